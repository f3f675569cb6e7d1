#include "shell/inputmethod.h"

#include "os/inifile.h"
#include "os/programfolder.h"
#include "shell/userinfoform.h"

#include <QLineEdit>
#include <QVariant>

QString GInputMethodName;

namespace {
const char* const kProperty = "inputMethodName";

void give(QWidget* field, const QString& name) {
    if (field) field->setProperty(kProperty, name);
}
}  // namespace

QString ReadInputMethodName() {
    return os::IniFile(os::programIniFile()).readString(QStringLiteral("mbx"), QStringLiteral("Input"));
}

void ApplyInputMethod(const QString& name) {
    // The fields of each window, as the windows are built; the others keep their own.
    if (userinfoForm)
        for (QLineEdit* edit : {userinfoForm->Edit1, userinfoForm->Edit2, userinfoForm->Edit3, userinfoForm->Edit4,
                                userinfoForm->Edit5})
            give(edit, name);
}

QString InputMethodNameOf(const QWidget* field) { return field ? field->property(kProperty).toString() : QString(); }
