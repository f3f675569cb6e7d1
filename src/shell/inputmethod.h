#pragma once
#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

// The input method the operator chose (the INI file's [mbx] Input), read at start.
extern QString GInputMethodName;

// Reads the name from the program's INI file; empty when none is set.
QString ReadInputMethodName();
// Writes the name into the program's INI file, keeping its other lines; false when the
// file cannot be written.
bool WriteInputMethodName(const QString& name);

// Qt chooses its input method once for the whole program, from QT_IM_MODULE as it is
// when the application object is created: a chosen name is put there before that (an
// empty name leaves the session's choice). Returns the variable's value afterwards.
QString ChooseInputMethodModule(const QString& name);

// Gives the fixed list of text fields of the existing windows that input method; an
// empty name forces none. Qt cannot switch the input method per field, so the name is
// kept on each field; the method itself is the one chosen before start.
void ApplyInputMethod(const QString& name);
// The fields ApplyInputMethod gives the name to (those of windows that exist).
QList<QWidget*> InputMethodFields();

// The input-method name a field was given (empty when none).
QString InputMethodNameOf(const QWidget* field);
void SetInputMethodName(QWidget* field, const QString& name);

// The input methods Qt can use on this machine: the ones the session names for Qt
// (QT_IM_MODULE, the one in use, and QT_IM_MODULES), then the input-context plugins
// installed for Qt, each name once.
QStringList InstalledInputMethods();
// The same from what the machine reports: the session's module texts and the file
// names of the installed input-context plugins ("libibusplatforminputcontextplugin.so").
QStringList InputMethodNames(const QStringList& sessionModules, const QStringList& pluginFiles);
