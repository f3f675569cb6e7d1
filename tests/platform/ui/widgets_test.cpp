/*
 * Checks smaller interface helpers: the date field, setting a combo box by code, the application
 * and print fonts, and the message functions. Several tests attach a QSignalSpy first and count
 * signals afterwards, because the point is whether a change made by code is announced. Messages
 * run through a scripted hook that records them and supplies the answers, so no dialog waits for a
 * user.
 */
#include "ui/combo.h"
#include "ui/dateedit.h"
#include "ui/fonts.h"
#include "ui/messagebox.h"

#include "support/scriptedui.h"

#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

TEST(DateEditTest, ShowsAndTakesYearMonthDay) {
    ui::DateEdit edit;
    QSignalSpy changes(&edit, &ui::DateEdit::changed);
    EXPECT_TRUE(edit.calendarPopup());
    ASSERT_TRUE(edit.setText(QStringLiteral("2025-01-05")));
    EXPECT_EQ(edit.date(), QDate(2025, 1, 5));
    EXPECT_EQ(edit.text(), QStringLiteral("2025-01-05"));
    // DateEdit has a text() of its own; the cast reaches the one of the base class, which returns
    // what the field displays.
    EXPECT_EQ(static_cast<QAbstractSpinBox&>(edit).text(), QStringLiteral("2025-01-05"));  // as shown
    EXPECT_EQ(changes.count(), 1);  // a change by code is a change

    // A refused text returns false, keeps the old date and sends no signal. The first one has the
    // right form but names a day that does not exist.
    for (const char* bad : {"2025-02-30", "2025-1-5x", "", "05/01/2025"}) {
        EXPECT_FALSE(edit.setText(QString::fromLatin1(bad))) << bad;
        EXPECT_EQ(edit.text(), QStringLiteral("2025-01-05"));
    }
    EXPECT_EQ(changes.count(), 1);
}

// February 2024 has 29 days. Which date results from typing 31 is left open; it must be valid and
// not the 31st.
TEST(DateEditTest, TypingAnImpossibleDayDoesNotTakeIt) {
    ui::DateEdit edit;
    edit.setText(QStringLiteral("2024-02-10"));
    edit.setCurrentSection(QDateTimeEdit::DaySection);
    QTest::keyClicks(&edit, "31");
    EXPECT_TRUE(edit.date().isValid());
    EXPECT_NE(edit.text(), QStringLiteral("2024-02-31"));
}

TEST(ComboTextTest, SettingTheTextByCodeRunsNoChangeHandler) {
    QComboBox combo;
    combo.setEditable(true);
    combo.addItems({QStringLiteral("一号仓"), QStringLiteral("二号仓")});
    QSignalSpy edited(&combo, &QComboBox::editTextChanged);
    QSignalSpy current(&combo, &QComboBox::currentTextChanged);
    // This text is not among the items, whereas the next one is; both ways must stay silent.
    ui::setComboText(&combo, QStringLiteral("三号仓"));
    EXPECT_EQ(combo.currentText(), QStringLiteral("三号仓"));
    ui::setComboText(&combo, QStringLiteral("二号仓"));
    EXPECT_EQ(combo.currentText(), QStringLiteral("二号仓"));
    EXPECT_EQ(edited.count(), 0);
    EXPECT_EQ(current.count(), 0);

    // Also proves that the signals work again after the silent calls.
    QTest::keyClicks(combo.lineEdit(), "x");  // typing does run it
    EXPECT_EQ(edited.count(), 1);

    // A combo box that is not editable can only show one of its items, so setting the text means
    // selecting the matching index.
    QComboBox fixed;
    fixed.addItems({QStringLiteral("甲"), QStringLiteral("乙")});
    QSignalSpy index(&fixed, &QComboBox::currentIndexChanged);
    ui::setComboText(&fixed, QStringLiteral("乙"));
    EXPECT_EQ(fixed.currentIndex(), 1);
    EXPECT_EQ(index.count(), 0);
}

TEST(FontsTest, TheApplicationFontIsTheSimplifiedChineseFace) {
    const QFont before = QApplication::font();
    ui::applyApplicationFonts(*qApp);
    const QFont font = QApplication::font();
    EXPECT_EQ(font.families().value(0), QStringLiteral("Noto Sans CJK SC"));
    EXPECT_EQ(font.families().value(1), QStringLiteral("WenQuanYi Micro Hei"));
    EXPECT_EQ(font.pointSizeF(), before.pointSizeF());
    EXPECT_EQ(QFontInfo(QLineEdit().font()).family(), QStringLiteral("Noto Sans CJK SC"));
    // The font belongs to the whole application and would carry over into later tests. The checks
    // above use EXPECT, which goes on after a failure, so this line is still reached.
    QApplication::setFont(before);

    const QFont print = ui::printFont(10.5);
    EXPECT_EQ(QFontInfo(print).family(), QStringLiteral("WenQuanYi Micro Hei"));
    EXPECT_EQ(print.pointSizeF(), 10.5);
}

TEST(MessageBoxConventionTest, EveryKindGoesThroughTheHook) {
    testing_support::ScriptedMessages messages;
    // Queues a single answer. The error and the notice come first but do not use it up; it goes to
    // the first confirmation.
    messages.answer(false);
    ui::ShowError(QStringLiteral("凭证号不能为空！"));
    ui::ShowNotice(QStringLiteral("货品档案增加成功！"));
    EXPECT_FALSE(ui::Confirm(QStringLiteral("您确定删除本记录吗？"), QStringLiteral("删除")));
    EXPECT_TRUE(ui::Confirm(QStringLiteral("保存吗？"), QStringLiteral("保存单据")));  // script used up: OK
    EXPECT_TRUE(ui::MessageBoxConvention(QStringLiteral("无权限"), QStringLiteral("提示信息"), ui::MessageKind::Error));

    // ASSERT, because the lines below index into the list.
    ASSERT_EQ(messages.shown().size(), 5);
    const auto& shown = messages.shown();
    EXPECT_EQ(shown[0].kind, ui::MessageKind::Error);
    EXPECT_EQ(shown[0].caption, QStringLiteral("Marbex"));
    EXPECT_EQ(shown[1].kind, ui::MessageKind::Notice);
    EXPECT_EQ(shown[1].caption, QStringLiteral("Marbex"));
    EXPECT_EQ(shown[2].kind, ui::MessageKind::Confirmation);
    EXPECT_EQ(shown[2].caption, QStringLiteral("删除"));
    EXPECT_EQ(shown[4].caption, QStringLiteral("提示信息"));
}

}  // namespace
