#pragma once
#include <QDialog>
#include <QList>
#include <QPointer>

class QAbstractButton;

namespace ui {

// How a window treats the Enter key (its key preview).
enum class EnterMode {
    None,         // Enter goes to the focused control as usual
    NextControl,  // Enter is swallowed and the focus moves to the next control in tab order
    MemoAware,    // as NextControl, except that in a multi-line text field Enter makes a new line
};

// The base of every window of the program.
class Form : public QDialog {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    // Shows the window modally through ui::ShowModal, the program's one modal show.
    int ShowModal();

    // Enter moves to the next control in the whole window (wrapping after the last).
    void setEnterMode(EnterMode mode) { enterMode_ = mode; }
    EnterMode enterMode() const { return enterMode_; }
    // Enter moves to the next control when pressed on this one control only.
    void addEnterToNextControl(QWidget* control);

    // Moves the focus to the next control in tab order, wrapping after the last.
    void focusNextControl();
    // The tab order of the controls, in the order given (Enter follows it too).
    void setTabChain(const QList<QWidget*>& controls);

    // A disabled close button: the title-bar close box, Alt+F4 and Escape do nothing;
    // the window leaves only through its own code (closeFromCode, accept, done).
    void DisableCloseButton(bool disabled = true);
    bool closeButtonDisabled() const { return closeDisabled_; }
    // Closes the window as its exit button does, also when the close button is disabled.
    bool closeFromCode();

    // Escape clicks this button; without one Escape does nothing (a window closes
    // through its buttons and its close box, not by a stray Escape).
    void setCancelButton(QAbstractButton* button);

    void reject() override;

    // The entry field that takes the focus whenever the window opens: the one set
    // here, else the top-left enabled, editable entry field (the top row first, then
    // the leftmost on it); null when
    // the window has none (the focus is then left as it was).
    void setFirstField(QWidget* field) { firstField_ = field; }
    QWidget* firstField() const;

    // A fixed single border: the window keeps the size its own code gives it, here and
    // through setClientSize; the operator can neither drag its edges nor maximise it
    // (window managers offer maximising only to a window whose smallest and largest
    // sizes agree). Without it a window is sized by resize() and the operator sizes it.
    void setFixedBorder(int width, int height);
    bool hasFixedBorder() const { return fixedBorder_; }
    // A new size from the window's own code, as when it changes size between its states;
    // a fixed border stays fixed, at the new size.
    void setClientSize(int width, int height);
    void setClientHeight(int height) { setClientSize(width(), height); }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Opening puts the focus in the first field; the window opens centred on the screen
    // the first time and where it was left after that.
    void showEvent(QShowEvent* event) override;

private:
    friend class EnterKeyPreview;
    // The Enter key pressed on a control of this window; true when it was swallowed.
    bool enterPressed(QWidget* control);

    EnterMode enterMode_ = EnterMode::None;
    QList<QPointer<QWidget>> enterControls_;
    QPointer<QAbstractButton> cancelButton_;
    QPointer<QWidget> firstField_;
    bool closeDisabled_ = false;
    bool fixedBorder_ = false;
    bool closingFromCode_ = false;
    Qt::WindowFlags flagsBeforeDisable_;
};

}  // namespace ui
