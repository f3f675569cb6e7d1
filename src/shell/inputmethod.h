#pragma once
#include <QString>

class QWidget;

// The input method the operator chose (the INI file's [mbx] Input), read at start.
extern QString GInputMethodName;

// Reads the name from the program's INI file; empty when none is set.
QString ReadInputMethodName();

// Gives the fixed list of text fields of the existing windows that input method; an
// empty name forces none. The desktop's input-method framework chooses the engine on
// this platform, so the name is kept on each field for that framework to read.
void ApplyInputMethod(const QString& name);

// The input-method name a field was given (empty when none).
QString InputMethodNameOf(const QWidget* field);
