/*
 * Checks how a form treats Enter, Escape and closing, and what it does with focus, position and
 * owner when it opens. Keys and clicks are sent to real widgets in an active window, since the
 * application reports a focus widget only there. Two small windows stand in for real ones: one for
 * the keyboard and closing cases, and one with more kinds of field for finding where the focus
 * starts. Modal openings go through ShowModal, either with a hook that takes the place of the loop
 * and supplies the result, or inside a real loop that runs the case's steps. What holds only while
 * a dialog is open is noted inside the loop and often compared after it.
 */
#include "ui/form.h"

#include "support/realloop.h"
#include "support/scriptedui.h"
#include "ui/messagebox.h"
#include "ui/modal.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QScreen>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

// A window with two fields, a memo and a button, in that tab order.
class SampleForm : public ui::Form {
public:
    SampleForm() {
        auto* layout = new QVBoxLayout(this);
        // The casts give the braced list one element type; pointers of different widget classes
        // would not compile here.
        for (QWidget* w : {static_cast<QWidget*>(Edit1), static_cast<QWidget*>(Memo1), static_cast<QWidget*>(Edit2),
                           static_cast<QWidget*>(BitBtn1)})
            layout->addWidget(w);
        // Set outright because the default differs by platform: on macOS a push button does not
        // take the focus from a click. The Enter cases need to focus it.
        BitBtn1->setFocusPolicy(Qt::StrongFocus);
    }
    // Qt's default tab order is the order in which the children are created, so it comes from
    // these members and not from the layout. Reordering them changes where Enter leads.
    QLineEdit* Edit1 = new QLineEdit(this);
    QPlainTextEdit* Memo1 = new QPlainTextEdit(this);
    QLineEdit* Edit2 = new QLineEdit(this);
    QPushButton* BitBtn1 = new QPushButton(QStringLiteral("确定"), this);
};

class FormTest : public ::testing::Test {
protected:
    // An assertion that fails here keeps the case from running, so no case types into a window
    // that never became active.
    void SetUp() override {
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    // The assertion leaves only this helper: the failure is recorded, but the calling case goes
    // on.
    void focus(QWidget* w) {
        w->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), w);
    }
    SampleForm form;
};

TEST_F(FormTest, EnterInAMemoOfAMemoAwareFormMakesANewLine) {
    // In this mode a memo keeps Enter for itself, while a single-line field passes the focus on.
    // The second half shows that the choice is made by the focused control.
    form.setEnterMode(ui::EnterMode::MemoAware);
    focus(form.Memo1);
    QTest::keyClicks(form.Memo1, "ab");
    QTest::keyClick(form.Memo1, Qt::Key_Return);
    QTest::keyClicks(form.Memo1, "c");
    EXPECT_EQ(form.Memo1->toPlainText(), QStringLiteral("ab\nc"));
    EXPECT_EQ(QApplication::focusWidget(), form.Memo1);

    // Out of the memo, Enter still moves on.
    focus(form.Edit1);
    QTest::keyClick(form.Edit1, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), form.Memo1);
}

TEST_F(FormTest, EnterInAPlainFormMovesOnAndInsertsNothing) {
    form.setEnterMode(ui::EnterMode::NextControl);
    focus(form.Memo1);
    QTest::keyClicks(form.Memo1, "ab");
    QTest::keyClick(form.Memo1, Qt::Key_Return);
    EXPECT_EQ(form.Memo1->toPlainText(), QStringLiteral("ab"));
    // Edit2 follows the memo in the tab order. The text is still "ab", so the key was used up by
    // the move and did not reach the memo as well.
    EXPECT_EQ(QApplication::focusWidget(), form.Edit2);

    // The keypad's Enter is Enter too.
    QTest::keyClick(form.Edit2, Qt::Key_Enter, Qt::KeypadModifier);
    // Qt reports the keypad's key as Key_Enter and the main one as Key_Return, so a handler that
    // knows only one of them fails here.
    EXPECT_EQ(QApplication::focusWidget(), form.BitBtn1);
}

TEST_F(FormTest, EnterWrapsAfterTheLastControlAndSkipsDisabledOnes) {
    form.setEnterMode(ui::EnterMode::NextControl);
    // From the last control the focus wraps round to Edit1. The next step from there would be the
    // memo, but it is disabled, so Edit2 gets the focus.
    form.Memo1->setEnabled(false);
    focus(form.BitBtn1);
    QTest::keyClick(form.BitBtn1, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), form.Edit1);
    QTest::keyClick(form.Edit1, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), form.Edit2);
}

TEST_F(FormTest, EnterOnAButtonOfAPlainFormDoesNotPressIt) {
    form.setEnterMode(ui::EnterMode::NextControl);
    int clicks = 0;
    QObject::connect(form.BitBtn1, &QPushButton::clicked, [&] { ++clicks; });
    focus(form.BitBtn1);
    // A push button in a QDialog is an auto-default button, which Return would normally click. The
    // form has to take the key before that happens.
    QTest::keyClick(form.BitBtn1, Qt::Key_Return);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(form.isVisible());
}

// No mode is set here: by default Enter is left to the control, and the memo turns it into a new
// line.
TEST_F(FormTest, WithoutTheModeEnterStaysWithTheControl) {
    focus(form.Memo1);
    QTest::keyClick(form.Memo1, Qt::Key_Return);
    EXPECT_EQ(form.Memo1->toPlainText(), QStringLiteral("\n"));
    EXPECT_EQ(QApplication::focusWidget(), form.Memo1);
}

TEST_F(FormTest, EnterToNextControlOnOneControlOnly) {
    // Switches Enter on for the button alone. The memo keeps its own handling, and from the
    // button, the last control, the focus wraps to Edit1.
    form.addEnterToNextControl(form.BitBtn1);
    focus(form.Memo1);
    QTest::keyClick(form.Memo1, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), form.Memo1);
    focus(form.BitBtn1);
    QTest::keyClick(form.BitBtn1, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), form.Edit1);
}

// Uses a form of its own rather than the fixture's, which is already on show, because the flag has
// to be set before the first showing.
TEST(FormCloseTest, DisabledCloseButtonIgnoresCloseBoxAndEscapeButNotTheExitButton) {
    SampleForm form;
    form.DisableCloseButton();  // at creation, as the document windows do
    QObject::connect(form.BitBtn1, &QPushButton::clicked, &form, [&] { form.closeFromCode(); });
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_FALSE(form.windowFlags() & Qt::WindowCloseButtonHint);

    // close() answers false when the close event is ignored. closeFromCode(), which the button
    // calls, has to get past the same refusal.
    EXPECT_FALSE(form.close());  // the close box and Alt+F4 end here
    EXPECT_TRUE(form.isVisible());
    form.Edit1->setFocus();
    // A plain QDialog would reject and hide on Escape.
    QTest::keyClick(form.Edit1, Qt::Key_Escape);
    EXPECT_TRUE(form.isVisible());

    QTest::mouseClick(form.BitBtn1, Qt::LeftButton);  // the window's own exit button
    EXPECT_FALSE(form.isVisible());
}

TEST_F(FormTest, CloseBoxClosesAnOrdinaryFormAndCanBeEnabledAgain) {
    form.DisableCloseButton(true);
    form.DisableCloseButton(false);
    EXPECT_TRUE(form.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(form.close());
    EXPECT_FALSE(form.isVisible());
}

TEST_F(FormTest, EscapeClicksTheCancelButtonOrDoesNothing) {
    // Without a cancel button Escape is swallowed. With one it becomes a click on that button, and
    // what happens next is up to the button's handler; here it only counts.
    focus(form.Edit1);
    QTest::keyClick(form.Edit1, Qt::Key_Escape);
    EXPECT_TRUE(form.isVisible());

    int clicks = 0;
    QObject::connect(form.BitBtn1, &QPushButton::clicked, [&] { ++clicks; });
    form.setCancelButton(form.BitBtn1);
    QTest::keyClick(form.Edit1, Qt::Key_Escape);
    EXPECT_EQ(clicks, 1);
}

TEST(FormModalTest, ShowModalGoesThroughTheModalHook) {
    SampleForm form;
    form.DisableCloseButton();
    bool visibleInside = false;
    // The hook's function runs in place of the modal loop, and its return value becomes the result
    // of ShowModal. The form must already be visible and modal when it is called.
    testing_support::ModalHook hook([&](QDialog* dialog) {
        visibleInside = dialog->isVisible() && dialog->isModal();
        form.closeFromCode();
        return 7;
    });
    EXPECT_EQ(form.ShowModal(), 7);
    // An assertion that stops the case, because first() must not be called on an empty list.
    ASSERT_EQ(hook.shown().size(), 1);
    EXPECT_EQ(hook.shown().first(), &form);
    EXPECT_TRUE(visibleInside);
    EXPECT_FALSE(form.isVisible());
}

// --- opening: focus, position, owner -----------------------------------------------

// An entry window whose controls a case arranges: a voucher number field (read-only),
// a field that may be disabled or hidden, an editable combo box, a date field, a
// second field and the two buttons, in that tab order.
class EntryForm : public ui::Form {
public:
    // The read-only number field stands first in the layout as well as in the tab order, so each
    // search for the first entry field has to pass over it. Cancel closes through closeFromCode(),
    // and Escape leads to the same click.
    EntryForm() {
        auto* layout = new QVBoxLayout(this);
        for (QWidget* w : controls()) layout->addWidget(w);
        Number->setReadOnly(true);
        Combo->setEditable(true);
        for (QPushButton* b : {Save, Cancel}) b->setFocusPolicy(Qt::StrongFocus);
        connect(Cancel, &QPushButton::clicked, this, [this] { closeFromCode(); });
        setCancelButton(Cancel);
    }
    // In the order the members are created, so layout order and tab order agree until a case
    // changes one of them.
    QList<QWidget*> controls() const { return {Number, Field, Combo, Date, Edit2, Save, Cancel}; }

    QLineEdit* Number = new QLineEdit(this);
    QLineEdit* Field = new QLineEdit(this);
    QComboBox* Combo = new QComboBox(this);
    QDateEdit* Date = new QDateEdit(this);
    QLineEdit* Edit2 = new QLineEdit(this);
    QPushButton* Save = new QPushButton(QStringLiteral("确定"), this);
    QPushButton* Cancel = new QPushButton(QStringLiteral("取消"), this);
};

// One case of the table. Both steps are functions because the form they work on is created only
// when the test runs. An expected null means that the form has no entry field.
struct FirstFieldCase {
    const char* name;
    std::function<void(EntryForm&)> arrange;
    std::function<QWidget*(EntryForm&)> expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct. Without it a failure would print the parameter as raw bytes.
void PrintTo(const FirstFieldCase& c, std::ostream* out) { *out << c.name; }

// Places the fields by hand, as windows without a layout do; the rest go below them.
void placeFields(EntryForm& f, const QList<std::pair<QWidget*, QPoint>>& places) {
    // A layout would set the geometry again when the window is shown. Deleting it leaves the
    // widgets alone, as they belong to the form.
    delete f.layout();
    f.resize(400, 300);
    // Puts all the controls at y = 200 first, below the places the cases use; then the buttons and
    // the listed fields are moved to their own.
    for (QWidget* w : f.controls()) w->setGeometry(10, 200, 150, 24);
    f.Save->move(10, 240);
    f.Cancel->move(200, 240);
    for (const auto& [w, at] : places) w->setGeometry(QRect(at, QSize(150, 24)));
}

class FirstFieldTest : public ::testing::TestWithParam<FirstFieldCase> {};

TEST_P(FirstFieldTest, OpeningPutsTheFocusInTheFirstEntryField) {
    EntryForm form;
    GetParam().arrange(form);
    QWidget* expected = GetParam().expected(form);
    // Asked before the window is shown, when isVisible() is false for its children as well. A
    // field counts as hidden only if it was hidden itself.
    EXPECT_EQ(form.firstField(), expected);

    // Opened, left through 取消 (which took the focus), opened again: each time the
    // focus starts in the first field.
    for (int opening = 1; opening <= 2; ++opening) {
        bool ran = testing_support::runInsideModalLoop(
            [&](QDialog* modal) {
                ASSERT_EQ(modal, &form);
                if (expected) {
                    EXPECT_EQ(form.focusWidget(), expected) << "opening " << opening;
                    EXPECT_EQ(QApplication::focusWidget(), expected) << "opening " << opening;
                }
                form.Cancel->setFocus();
                // The click closes the form, which ends the modal loop and lets ShowModal return
                // for the next round.
                testing_support::clickThroughWindow(form.Cancel);
                EXPECT_FALSE(form.isVisible());
            },
            [&] { form.ShowModal(); });
        EXPECT_TRUE(ran);
    }
}

// The arrangements start from the form's single column, where Field is the first control that can
// be typed into. Each case changes only what could move the answer.
const FirstFieldCase kFirstFieldCases[] = {
    {"ReadOnlyFieldsAreSkipped", [](EntryForm&) {}, [](EntryForm& f) -> QWidget* { return f.Field; }},
    {"DisabledFieldsAreSkipped", [](EntryForm& f) { f.Field->setEnabled(false); },
     [](EntryForm& f) -> QWidget* { return f.Combo; }},
    {"HiddenFieldsAreSkipped", [](EntryForm& f) { f.Field->hide(); }, [](EntryForm& f) -> QWidget* { return f.Combo; }},
    {"ADateFieldIsAnEntryField",
     [](EntryForm& f) {
         f.Field->hide();
         f.Combo->hide();
     },
     [](EntryForm& f) -> QWidget* { return f.Date; }},
    {"ThePlaceDecidesNotTheTabOrder",
     [](EntryForm& f) { f.setTabChain({f.Number, f.Edit2, f.Field, f.Combo, f.Date, f.Save, f.Cancel}); },
     [](EntryForm& f) -> QWidget* { return f.Field; }},
    // Two columns: the fields of one row stand a few pixels apart in height.
    {"OnTheTopRowTheLeftmostComesFirst",
     [](EntryForm& f) {
         // Edit2 stands 3 pixels lower than Field, but both are 24 high, so they count as one row
         // and x = 10 comes before x = 200.
         placeFields(f, {{f.Field, {200, 12}}, {f.Edit2, {10, 15}}, {f.Combo, {10, 50}}, {f.Date, {200, 50}}});
     },
     [](EntryForm& f) -> QWidget* { return f.Edit2; }},
    {"TheTopRowComesBeforeTheLeftColumn",
     [](EntryForm& f) {
         // Field is 38 pixels lower than Edit2, more than a field's height, so it is in a later
         // row and being further left does not help it.
         placeFields(f, {{f.Field, {10, 50}}, {f.Edit2, {200, 12}}, {f.Combo, {10, 90}}, {f.Date, {200, 90}}});
     },
     [](EntryForm& f) -> QWidget* { return f.Edit2; }},
    {"ANamedFieldComesFirst", [](EntryForm& f) { f.setFirstField(f.Edit2); },
     [](EntryForm& f) -> QWidget* { return f.Edit2; }},
    {"ANamedFieldThatIsDisabledGivesWay",
     [](EntryForm& f) {
         // The search starts afresh and finds Field; it does not go on from the named field to
         // what follows it.
         f.setFirstField(f.Edit2);
         f.Edit2->setEnabled(false);
     },
     [](EntryForm& f) -> QWidget* { return f.Field; }},
    {"WithoutEntryFieldsTheFocusIsLeftAlone",
     [](EntryForm& f) {
         // Number is read-only already, and buttons are not entry fields, so nothing is left to
         // choose.
         for (QWidget* w : {static_cast<QWidget*>(f.Field), static_cast<QWidget*>(f.Combo),
                            static_cast<QWidget*>(f.Date), static_cast<QWidget*>(f.Edit2)})
             w->setEnabled(false);
     },
     [](EntryForm&) -> QWidget* { return nullptr; }},
};

// The case names become part of the test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Form, FirstFieldTest, ::testing::ValuesIn(kFirstFieldCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A small window standing in the top-left corner, as a list window that opens dialogs.
class OpenerTest : public ::testing::Test {
protected:
    // Made the active window, since the dialogs are expected to take it as their owner. The corner
    // position keeps its centre apart from the screen's.
    void SetUp() override {
        opener.setGeometry(0, 0, 300, 200);
        opener.show();
        opener.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&opener));
    }
    // Opens the dialog in a real modal loop and runs the steps inside it.
    void open(ui::Form& dialog, const std::function<void()>& steps = {}) {
        // Checks that the steps did run. Otherwise a loop that was never entered would leave the
        // expectations inside it untested.
        EXPECT_TRUE(testing_support::runInsideModalLoop(
            [&](QDialog*) {
                if (steps) steps();
            },
            [&] { dialog.ShowModal(); }));
    }
    SampleForm opener;
};

TEST_F(OpenerTest, ADialogIsOwnedByTheWindowThatOpensItWhileItIsShown) {
    SampleForm dialog, inner;
    // Noted inside the loops and compared after them, because the owner is let go once the dialog
    // closes.
    QWidget* ownerInside = nullptr;
    QWidget* innerOwner = nullptr;
    QWidget* boxOwner = nullptr;
    open(dialog, [&] {
        ownerInside = dialog.parentWidget();
        // Having a parent must not turn the dialog into a child widget drawn inside its owner.
        EXPECT_TRUE(dialog.isWindow());
        // A dialog opened from the dialog is owned by it in turn, and so is a message.
        open(inner, [&] { innerOwner = inner.parentWidget(); });
        testing_support::runInsideModalLoop([&](QDialog* box) { boxOwner = box->parentWidget(); },
                                            [] { ui::ShowError(QStringLiteral("仓库名称不能为空！")); });
    });
    EXPECT_EQ(ownerInside, &opener);
    EXPECT_EQ(innerOwner, &dialog);
    EXPECT_EQ(boxOwner, &dialog);
    // Released afterwards: the next opening picks its own owner, and no kept window
    // is deleted with another.
    EXPECT_EQ(dialog.parentWidget(), nullptr);
    EXPECT_EQ(inner.parentWidget(), nullptr);
}

TEST_F(OpenerTest, ADialogWithAParentKeepsIt) {
    SampleForm holder;
    // Created with new because the holder deletes it as its child. Passing the flags along keeps
    // it a window; setParent() without them would embed it. The holder is never shown, so the
    // active opener would be the wrong answer here.
    auto* dialog = new SampleForm();
    dialog->setParent(&holder, dialog->windowFlags());
    QWidget* ownerInside = nullptr;
    open(*dialog, [&] { ownerInside = dialog->parentWidget(); });
    EXPECT_EQ(ownerInside, &holder);
    EXPECT_EQ(dialog->parentWidget(), &holder);
}

TEST_F(OpenerTest, AWindowOpensCentredOnTheScreenAndReopensWhereItWasLeft) {
    SampleForm dialog;
    dialog.resize(200, 100);
    QRect first;
    open(dialog, [&] { first = dialog.frameGeometry(); });
    const QPoint screenCentre = dialog.screen()->availableGeometry().center();
    // Within the frame's few pixels, which are not known before the first showing.
    EXPECT_LE((first.center() - screenCentre).manhattanLength(), 6) << "centred on the screen, not on its opener";

    // Opened again from an opener elsewhere: where it first opened.
    opener.move(350, 260);
    QRect second;
    open(dialog, [&] { second = dialog.frameGeometry(); });
    EXPECT_EQ(second, first);

    // Moved by the operator: it reopens there.
    QRect third;
    open(dialog, [&] { dialog.move(40, 30); });
    open(dialog, [&] { third = dialog.frameGeometry(); });
    // move() places the frame's top left corner, so it is compared with the frame's geometry and
    // not with the inner area.
    EXPECT_EQ(third.topLeft(), QPoint(40, 30));
}

}  // namespace
