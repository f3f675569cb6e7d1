#include "ui/form.h"

#include "support/scriptedui.h"

#include <QApplication>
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
        for (QWidget* w : {static_cast<QWidget*>(Edit1), static_cast<QWidget*>(Memo1), static_cast<QWidget*>(Edit2),
                           static_cast<QWidget*>(BitBtn1)})
            layout->addWidget(w);
        BitBtn1->setFocusPolicy(Qt::StrongFocus);
    }
    QLineEdit* Edit1 = new QLineEdit(this);
    QPlainTextEdit* Memo1 = new QPlainTextEdit(this);
    QLineEdit* Edit2 = new QLineEdit(this);
    QPushButton* BitBtn1 = new QPushButton(QStringLiteral("确定"), this);
};

class FormTest : public ::testing::Test {
protected:
    void SetUp() override {
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    void focus(QWidget* w) {
        w->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), w);
    }
    SampleForm form;
};

TEST_F(FormTest, EnterInAMemoOfAMemoAwareFormMakesANewLine) {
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
    EXPECT_EQ(QApplication::focusWidget(), form.Edit2);

    // The keypad's Enter is Enter too.
    QTest::keyClick(form.Edit2, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(QApplication::focusWidget(), form.BitBtn1);
}

TEST_F(FormTest, EnterWrapsAfterTheLastControlAndSkipsDisabledOnes) {
    form.setEnterMode(ui::EnterMode::NextControl);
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
    QTest::keyClick(form.BitBtn1, Qt::Key_Return);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(form.isVisible());
}

TEST_F(FormTest, WithoutTheModeEnterStaysWithTheControl) {
    focus(form.Memo1);
    QTest::keyClick(form.Memo1, Qt::Key_Return);
    EXPECT_EQ(form.Memo1->toPlainText(), QStringLiteral("\n"));
    EXPECT_EQ(QApplication::focusWidget(), form.Memo1);
}

TEST_F(FormTest, EnterToNextControlOnOneControlOnly) {
    form.addEnterToNextControl(form.BitBtn1);
    focus(form.Memo1);
    QTest::keyClick(form.Memo1, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), form.Memo1);
    focus(form.BitBtn1);
    QTest::keyClick(form.BitBtn1, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), form.Edit1);
}

TEST(FormCloseTest, DisabledCloseButtonIgnoresCloseBoxAndEscapeButNotTheExitButton) {
    SampleForm form;
    form.DisableCloseButton();  // at creation, as the document windows do
    QObject::connect(form.BitBtn1, &QPushButton::clicked, &form, [&] { form.closeFromCode(); });
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_FALSE(form.windowFlags() & Qt::WindowCloseButtonHint);

    EXPECT_FALSE(form.close());  // the close box and Alt+F4 end here
    EXPECT_TRUE(form.isVisible());
    form.Edit1->setFocus();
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
    testing_support::ModalHook hook([&](QDialog* dialog) {
        visibleInside = dialog->isVisible() && dialog->isModal();
        form.closeFromCode();
        return 7;
    });
    EXPECT_EQ(form.ShowModal(), 7);
    ASSERT_EQ(hook.shown().size(), 1);
    EXPECT_EQ(hook.shown().first(), &form);
    EXPECT_TRUE(visibleInside);
    EXPECT_FALSE(form.isVisible());
}

}  // namespace
