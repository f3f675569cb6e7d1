#pragma once
#include "ui/form.h"
#include "ui/modal.h"

#include <functional>

namespace ui {

class Panel;

// A borderless please-wait window, 292 x 46, centred on the screen, filled by one
// panel: money green, green text at 20 pixels in 华文中宋 (or a CJK serif face).
class ProgressForm : public Form {
    Q_OBJECT
public:
    Panel* Panel1;

protected:
    ProgressForm(const QString& caption, const QString& text, const QColor& windowColor, QWidget* parent);
};

// The statistics progress window.
class TtjgcForm : public ProgressForm {
    Q_OBJECT
public:
    explicit TtjgcForm(QWidget* parent = nullptr);
};

// The maintenance progress window.
class TysgcForm : public ProgressForm {
    Q_OBJECT
public:
    explicit TysgcForm(QWidget* parent = nullptr);
};

// Shows a progress window for as long as it lives: caption and panel text set, shown
// modeless and centred over the window that is working, without taking the focus or
// the activation from it, pending events processed once so that it paints. It closes
// (hides) when the scope ends, also by an exception; close() ends it early (a caller
// that finds no data closes it before its own message box).
class ProgressScope {
public:
    ProgressScope(ProgressForm& window, const QString& caption, const QString& text);
    ~ProgressScope();
    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;
    void close();

private:
    ProgressForm* window_;
};

// Runs the work on this thread under a progress window; the window is not updated
// during the work and is closed afterwards, also when the work throws (the exception
// goes on to the caller).
void ShowProgress(ProgressForm& window, const QString& caption, const QString& text,
                  const std::function<void()>& work);

}  // namespace ui
