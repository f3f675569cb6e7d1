#include "shell/inputmethod.h"

#include "masterfiles/addjhhrform.h"
#include "masterfiles/ckszsingleform.h"
#include "masterfiles/fylxform.h"
#include "masterfiles/gzrysingleform.h"
#include "masterfiles/teditlbform.h"
#include "masterfiles/thpdaform.h"
#include "masterfiles/thpdasingleform.h"
#include "masterfiles/wldwcxform.h"
#include "masterfiles/wldwsingleform.h"
#include "os/inifile.h"
#include "os/programfolder.h"
#include "shell/userinfoform.h"

#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVariant>

#include <functional>

QString GInputMethodName;

namespace {
const char* const kProperty = "inputMethodName";

// One window of the list: its global and the fields it gives the name to.
struct FieldRow {
    std::function<QList<QWidget*>()> fields;
};

template <class Window, class Pick>
FieldRow fieldsOf(Window* const& window, Pick pick) {
    return {[&window, pick] { return window ? pick(*window) : QList<QWidget*>{}; }};
}

QList<QWidget*> editRange(QLineEdit* const* first, int count) {
    QList<QWidget*> fields;
    for (int i = 0; i < count; ++i) fields << first[i];
    return fields;
}

// The fixed list of fields, window by window. The payment and money-document windows
// join when they are built.
const std::vector<FieldRow>& fieldTable() {
    static const std::vector<FieldRow> table = {
        fieldsOf(AddJhhrForm, [](const TAddJhhrForm& w) { return QList<QWidget*>{w.Edit1}; }),
        fieldsOf(ckszsingleForm, [](const TckszsingleForm& w) { return QList<QWidget*>{w.Edit1, w.Edit2}; }),
        fieldsOf(fylxForm, [](const TfylxForm& w) { return QList<QWidget*>{w.Edit1, w.Edit2, w.Edit3}; }),
        fieldsOf(gzrysingleForm,
                 [](const TgzrysingleForm& w) { return QList<QWidget*>{w.Edit1, w.Edit2, w.Edit3, w.Edit4, w.Edit5}; }),
        fieldsOf(hpdasingleForm,
                 [](const ThpdasingleForm& w) {
                     return QList<QWidget*>{w.Edit1, w.Edit2, w.Edit3, w.Edit4, w.Edit5, w.Edit6};
                 }),
        fieldsOf(userinfoForm,
                 [](const TuserinfoForm& w) { return QList<QWidget*>{w.Edit1, w.Edit2, w.Edit3, w.Edit4, w.Edit5}; }),
        fieldsOf(wldwcxForm, [](const TwldwcxForm& w) { return editRange(&w.Edit[1], 11); }),
        fieldsOf(wldwsingleForm,
                 [](const TwldwsingleForm& w) {
                     return QList<QWidget*>{w.Edit1, w.Edit2, w.Edit3, w.Edit4, w.Edit5, w.Edit6,
                                            w.Edit7, w.Edit8, w.Edit9, w.Edit10, w.Edit11, w.Memo1};
                 }),
        fieldsOf(hpdaForm, [](const ThpdaForm& w) { return QList<QWidget*>{w.Edit1}; }),
        fieldsOf(editlbForm, [](const TeditlbForm& w) { return QList<QWidget*>{w.Edit1}; }),
    };
    return table;
}

const QString kPluginSuffix = QStringLiteral("platforminputcontextplugin");

}  // namespace

QString ReadInputMethodName() {
    return os::IniFile(os::programIniFile()).readString(QStringLiteral("mbx"), QStringLiteral("Input"));
}

bool WriteInputMethodName(const QString& name) {
    return os::IniFile(os::programIniFile()).writeString(QStringLiteral("mbx"), QStringLiteral("Input"), name);
}

QList<QWidget*> InputMethodFields() {
    QList<QWidget*> fields;
    for (const FieldRow& row : fieldTable()) fields << row.fields();
    return fields;
}

void ApplyInputMethod(const QString& name) {
    for (QWidget* field : InputMethodFields())
        if (field) field->setProperty(kProperty, name);
}

QString InputMethodNameOf(const QWidget* field) { return field ? field->property(kProperty).toString() : QString(); }

QStringList InputMethodNames(const QStringList& sessionModules, const QStringList& pluginFiles) {
    QStringList names;
    auto add = [&names](const QString& name) {
        if (!name.isEmpty() && !names.contains(name)) names << name;
    };
    for (const QString& modules : sessionModules)
        for (const QString& module : modules.split(QLatin1Char(';'))) add(module.trimmed());
    for (const QString& file : pluginFiles) {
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
