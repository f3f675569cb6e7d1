#pragma once
#include <QString>

#include <functional>

namespace ui {
class Form;
}

// The rights check of the openers: true when the logged-in operator may use the
// function; otherwise the refusal is shown (error icon) and the caller stops.
bool CheckPermission(const QString& right, const QString& message, const QString& caption);
// With the main window's usual refusal for that right.
bool CheckPermission(const QString& right);

// The skeleton of every opener: check the right (none when empty), prepare the
// target, show it modally. Returns false when the right refused.
bool OpenModule(const QString& right, ui::Form* target, const std::function<void()>& prepare = {});
