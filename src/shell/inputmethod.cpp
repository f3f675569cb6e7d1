/*
 * Keeps a chosen input-method name in the INI file, passes it to Qt through an environment
 * variable and tags widgets with it as a dynamic property. For the list of available names,
 * InstalledInputMethods only gathers what the machine reports, and InputMethodNames works on those
 * texts alone.
 */
#include "shell/inputmethod.h"

#include "os/inifile.h"
#include "os/programfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVariant>

#include <functional>

QString GInputMethodName;

namespace {
const char* const kProperty = "inputMethodName";

const QString kPluginSuffix = QStringLiteral("platforminputcontextplugin");

}  // namespace

QString ChooseInputMethodModule(const QString& name) {
    const QString module = name.trimmed();
    // The name is trimmed first, so one made only of blanks counts as empty and leaves the
    // variable alone.
    if (!module.isEmpty()) qputenv("QT_IM_MODULE", module.toLocal8Bit());
    return qEnvironmentVariable("QT_IM_MODULE");
}

QString ReadInputMethodName() {
    return os::IniFile(os::programIniFile()).readString(QStringLiteral("mbx"), QStringLiteral("Input"));
}

bool WriteInputMethodName(const QString& name) {
    return os::IniFile(os::programIniFile()).writeString(QStringLiteral("mbx"), QStringLiteral("Input"), name);
}

QString InputMethodNameOf(const QWidget* field) { return field ? field->property(kProperty).toString() : QString(); }

void SetInputMethodName(QWidget* field, const QString& name) {
    if (field) field->setProperty(kProperty, name);
}

QStringList InputMethodNames(const QStringList& sessionModules, const QStringList& pluginFiles) {
    QStringList names;
    auto add = [&names](const QString& name) {
        // The first mention keeps its place, so session names stay ahead of plugin names. Letter
        // case counts in the comparison.
        if (!name.isEmpty() && !names.contains(name)) names << name;
    };
    for (const QString& modules : sessionModules)
        for (const QString& module : modules.split(QLatin1Char(';'))) add(module.trimmed());
    for (const QString& file : pluginFiles) {
        // "libibusplatforminputcontextplugin.so" loses its extension, then "lib", then the suffix,
        // which leaves "ibus".
        QString base = file.section(QLatin1Char('.'), 0, 0);
        if (base.startsWith(QLatin1String("lib"))) base.remove(0, 3);
        if (!base.endsWith(kPluginSuffix)) continue;  // not an input-context plugin
        base.chop(kPluginSuffix.size());
        add(base);
    }
    return names;
}

QStringList InstalledInputMethods() {
    const QStringList session = {qEnvironmentVariable("QT_IM_MODULE"), qEnvironmentVariable("QT_IM_MODULES")};
    QStringList plugins;
    for (const QString& folder : QCoreApplication::libraryPaths())
        plugins << QDir(folder + QStringLiteral("/platforminputcontexts")).entryList(QDir::Files, QDir::Name);
    return InputMethodNames(session, plugins);
}
