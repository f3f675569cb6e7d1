#include "ui/form.h"

#include "ui/modal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QAbstractSpinBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextEdit>

#include <algorithm>
#include <limits>

namespace ui {

// One application-wide key preview for all forms: it sees a key press before the
// focused control does, as a window's key preview does, and hands Enter to the
// control's window.
class EnterKeyPreview : public QObject {
public:
    static void install() {
        static QPointer<EnterKeyPreview> preview;  // goes with the application
        if (preview || !qApp) return;
        preview = new EnterKeyPreview(qApp);
        qApp->installEventFilter(preview);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
        auto* control = qobject_cast<QWidget*>(watched);
        // Only the first delivery (to the focused control), not the propagation to parents.
        if (!control || control != QApplication::focusWidget()) return false;
        auto* form = qobject_cast<Form*>(control->window());
        return form && form->enterPressed(control);
    }

private:
    using QObject::QObject;
};

namespace {
// A control the operator types or chooses a value in (an editor inside a combo box or
// spin box belongs to that control).
bool isEntryField(const QWidget* w) {
    if (qobject_cast<const QComboBox*>(w)) return true;
    if (const auto* edit = qobject_cast<const QLineEdit*>(w))
        return !edit->isReadOnly() && !qobject_cast<const QComboBox*>(w->parentWidget()) &&
               !qobject_cast<const QAbstractSpinBox*>(w->parentWidget());
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(w)) return !spin->isReadOnly();
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(w)) return !memo->isReadOnly();
    if (const auto* memo = qobject_cast<const QTextEdit*>(w)) return !memo->isReadOnly();
    return false;
}

// The field an operator reads first: the top row, then the leftmost field on it.
// Fields of one row may stand a few pixels apart in height (a combo box beside an
// edit), so a row reaches a little below the topmost field's top.
QWidget* topLeftOf(const QList<QWidget*>& fields, const QWidget* window) {
    constexpr int kRowTolerance = 8;
    auto at = [window](const QWidget* w) { return w->mapTo(window, QPoint(0, 0)); };
    int topY = std::numeric_limits<int>::max();
    for (const QWidget* w : fields) topY = std::min(topY, at(w).y());
    QWidget* first = nullptr;
    for (QWidget* w : fields) {
        const QPoint p = at(w);
        if (p.y() > topY + kRowTolerance) continue;
        if (!first || p.x() < at(first).x() || (p.x() == at(first).x() && p.y() < at(first).y())) first = w;
    }
    return first;
}

bool isMemo(QWidget* control, QWidget* window) {
    for (QWidget* w = control; w && w != window; w = w->parentWidget())
        if (qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w)) return true;
    return false;
}
}  // namespace

Form::Form(QWidget* parent) : QDialog(parent) { EnterKeyPreview::install(); }

Form::~Form() = default;

int Form::ShowModal() { return ui::ShowModal(this); }

void Form::addEnterToNextControl(QWidget* control) { enterControls_.append(control); }

void Form::focusNextControl() { focusNextPrevChild(true); }

bool Form::enterPressed(QWidget* control) {
    switch (enterMode_) {
        case EnterMode::None:
            if (!enterControls_.contains(control)) return false;
            break;
        case EnterMode::MemoAware:
            if (isMemo(control, this)) return false;
            break;
        case EnterMode::NextControl:
            break;
    }
    focusNextControl();
    return true;
}

void Form::DisableCloseButton(bool disabled) {
    if (disabled == closeDisabled_) return;
    closeDisabled_ = disabled;
    const bool shown = isVisible();
    if (disabled) {
        flagsBeforeDisable_ = windowFlags();
        // Where the window manager honours hints, the close box goes away.
        setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint) &
                       ~Qt::WindowCloseButtonHint);
    } else {
        setWindowFlags(flagsBeforeDisable_);
    }
    if (shown) show();  // changing the flags hides a shown window
}

bool Form::closeFromCode() {
    const bool before = closingFromCode_;
    closingFromCode_ = true;
    const bool closed = close();
    closingFromCode_ = before;
    return closed;
}

void Form::reject() {
    // The close box ends here.
    if (closeDisabled_ && !closingFromCode_) return;
    QDialog::reject();
}

void Form::setCancelButton(QAbstractButton* button) { cancelButton_ = button; }

void Form::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (cancelButton_ && cancelButton_->isVisible() && cancelButton_->isEnabled()) cancelButton_->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void Form::closeEvent(QCloseEvent* event) {
    if (closeDisabled_ && !closingFromCode_) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

QWidget* Form::firstField() const {
    auto takesFocus = [this](const QWidget* w) {
        return w->window() == this && w->isEnabled() && w->isVisibleTo(this) && (w->focusPolicy() & Qt::TabFocus);
    };
    if (firstField_ && takesFocus(firstField_)) return firstField_;
    QList<QWidget*> fields;
    for (QWidget* w : findChildren<QWidget*>())
        if (takesFocus(w) && isEntryField(w)) fields << w;
    return topLeftOf(fields, this);
}

void Form::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        // A window kept between openings would otherwise open with the focus where it
        // was left (often on its cancel button), and the first keys typed go astray.
        if (QWidget* field = firstField()) field->setFocus(Qt::OtherFocusReason);
        // The first opening centres the window on the screen. Placed once, it keeps its
        // place: Qt would re-centre it at every opening, over whichever window opened
        // it and a few pixels off each time (the window manager's frame).
        if (!testAttribute(Qt::WA_Moved) && !isMaximized() && !isFullScreen())
            if (const QScreen* screen = parentWidget() ? parentWidget()->screen() : this->screen())
                move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    }
    QDialog::showEvent(event);
}

void Form::setFixedBorder(int width, int height) {
    fixedBorder_ = true;
    setClientSize(width, height);
}

void Form::setClientSize(int width, int height) {
    if (fixedBorder_)
        setFixedSize(width, height);
    else
        resize(width, height);
}

void Form::setTabChain(const QList<QWidget*>& controls) {
    for (qsizetype i = 1; i < controls.size(); ++i) setTabOrder(controls[i - 1], controls[i]);
}

}  // namespace ui
