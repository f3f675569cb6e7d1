/*
 * Checks the numeric input helpers on a real QLineEdit: which keys a filter lets through in three
 * variants, what is left of typed and input method text, and how finished text becomes a number.
 * Filtering and reading are separate stages. The filter judges characters as they arrive, so text
 * such as 1.2.3 can be typed, and the reading functions then refuse it with nullopt. The tests are
 * table driven: a case struct holds the input and the expected result, and PrintTo names the case
 * in a failure.
 */
#include "ui/numerickey.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

using ui::NumericKeys;

// Counts the presses of one key that get past the numeric filter to the field.
class KeyRecorder : public QObject {
public:
    explicit KeyRecorder(int key) : key_(key) {}
    int reached = 0;

protected:
    // Returns false so that the key goes on to the field after being counted; true would swallow
    // it and Backspace could no longer change the text. Releases are left out because keyClick
    // sends one after the press, which would double the count.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == key_) ++reached;
        return false;
    }

private:
    int key_;
};

struct KeyCase {
    NumericKeys variant;
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString text;  // what the key types; empty: as the keyboard gives it
    bool accepted;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    // Indexed by the integer value of the enum, so the names must stay in enumerator order.
    static const char* variants[] = {"decimal", "whole number", "digits only"};
    *os << variants[int(c.variant)] << " " << c.name;
}

class FilterNumericKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(FilterNumericKeyTest, RefusedKeysNeverReachTheField) {
    const KeyCase c = GetParam();
    QLineEdit field(QStringLiteral("12"));
    KeyRecorder recorder(c.key);
    field.installEventFilter(&recorder);  // installed first, so it runs after the filter
    // Qt runs the filter installed last first, and a filter that returns true ends the chain. The
    // recorder therefore counts a press only when the numeric filter let it go.
    ui::FilterNumericKey(&field, c.variant);
    const QString before = field.text();

    if (c.text.isEmpty()) {
        QTest::keyClick(&field, c.key, c.modifiers);
    } else {
        // keyClick derives the text from the key code, which cannot express a full-width digit or
        // a han character, so these events are built by hand with their text.
        QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers, c.text);
        QCoreApplication::sendEvent(&field, &press);
    }

    EXPECT_EQ(recorder.reached, c.accepted ? 1 : 0);
    if (!c.accepted) {
        EXPECT_EQ(field.text(), before);
    } else if (c.key == Qt::Key_Backspace) {
        // The cursor stands after the initial text, so Backspace on 12 removes the 2.
        EXPECT_EQ(field.text(), QStringLiteral("1"));
    }
}

const Qt::KeyboardModifiers none = Qt::NoModifier;
const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;

// The full-width digit is refused although Unicode classes it as a digit, so a check with
// QChar::isDigit would be too wide. Digits only also refuses Backspace, Enter, Escape and Ctrl+C,
// while Delete and Tab pass there because they type no text.
INSTANTIATE_TEST_SUITE_P(
    Keys, FilterNumericKeyTest,
    ::testing::Values(
        KeyCase{NumericKeys::Decimal, "7", Qt::Key_7, none, {}, true},
        KeyCase{NumericKeys::Decimal, "keypad 7", Qt::Key_7, Qt::KeypadModifier, {}, true},
        KeyCase{NumericKeys::Decimal, "-", Qt::Key_Minus, none, {}, true},
        KeyCase{NumericKeys::Decimal, ".", Qt::Key_Period, none, {}, true},
        KeyCase{NumericKeys::Decimal, "backspace", Qt::Key_Backspace, none, {}, true},
        KeyCase{NumericKeys::Decimal, "a", Qt::Key_A, none, {}, false},
        KeyCase{NumericKeys::Decimal, "+", Qt::Key_Plus, none, {}, false},
        KeyCase{NumericKeys::Decimal, "space", Qt::Key_Space, none, {}, false},
        KeyCase{NumericKeys::Decimal, "full-width digit", Qt::Key_unknown, none, QStringLiteral("７"), false},
        KeyCase{NumericKeys::Decimal, "han character", Qt::Key_unknown, none, QStringLiteral("中"), false},
        KeyCase{NumericKeys::Decimal, "enter", Qt::Key_Return, none, {}, true},
        KeyCase{NumericKeys::Decimal, "ctrl+v", Qt::Key_V, ctrl, {}, true},
        KeyCase{NumericKeys::Decimal, "left", Qt::Key_Left, none, {}, true},
        KeyCase{NumericKeys::WholeNumber, "7", Qt::Key_7, none, {}, true},
        KeyCase{NumericKeys::WholeNumber, "backspace", Qt::Key_Backspace, none, {}, true},
        KeyCase{NumericKeys::WholeNumber, "-", Qt::Key_Minus, none, {}, false},
        KeyCase{NumericKeys::WholeNumber, ".", Qt::Key_Period, none, {}, false},
        KeyCase{NumericKeys::WholeNumber, "x", Qt::Key_X, none, {}, false},
        KeyCase{NumericKeys::WholeNumber, "escape", Qt::Key_Escape, none, {}, true},
        KeyCase{NumericKeys::DigitsOnly, "7", Qt::Key_7, none, {}, true},
        KeyCase{NumericKeys::DigitsOnly, "-", Qt::Key_Minus, none, {}, false},
        KeyCase{NumericKeys::DigitsOnly, "backspace", Qt::Key_Backspace, none, {}, false},
        KeyCase{NumericKeys::DigitsOnly, "enter", Qt::Key_Return, none, {}, false},
        KeyCase{NumericKeys::DigitsOnly, "escape", Qt::Key_Escape, none, {}, false},
        KeyCase{NumericKeys::DigitsOnly, "ctrl+c", Qt::Key_C, ctrl, {}, false},
        KeyCase{NumericKeys::DigitsOnly, "delete types nothing", Qt::Key_Delete, none, {}, true},
        KeyCase{NumericKeys::DigitsOnly, "tab types nothing", Qt::Key_Tab, none, {}, true}));

// The x is dropped and the rest stays, which gives -1.2.-3. Signs and points are accepted wherever
// they stand, so whoever reads the field must still cope with text that is no number.
TEST(FilterNumericKeyTyping, SeveralSignsAndPointsMayBeTyped) {
    QLineEdit field;
    ui::FilterNumericKey(&field, NumericKeys::Decimal);
    QTest::keyClicks(&field, "-1x.2.-3");
    EXPECT_EQ(field.text(), QStringLiteral("-1.2.-3"));
}

// Input method text arrives in its own event type without a key press, so a key filter alone would
// miss it. The commit is thinned out, not refused as a whole: of its four characters 1 and 2
// remain and follow the 5.
TEST(FilterNumericKeyTyping, InputMethodCommitsKeepOnlyAcceptedCharacters) {
    QLineEdit field(QStringLiteral("5"));
    ui::FilterNumericKey(&field, NumericKeys::WholeNumber);
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("1中.2"));
    QCoreApplication::sendEvent(&field, &commit);
    EXPECT_EQ(field.text(), QStringLiteral("512"));
}

// Shared by both reading suites. An expected nullopt means that the text must be refused, which
// differs from reading as 0.
struct ValueCase {
    const char* text;
    std::optional<double> expected;
};

void PrintTo(const ValueCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class NumericFieldValueTest : public ::testing::TestWithParam<ValueCase> {};

// Blank text and a lone minus count as 0 here, but a lone point does not. A point with digits on
// one side is enough: "1." reads as 1 and ".5" as 0.5.
TEST_P(NumericFieldValueTest, EmptyAndLoneMinusReadAsZero) {
    const ValueCase c = GetParam();
    EXPECT_EQ(ui::NumericFieldValue(QString::fromUtf8(c.text)), c.expected) << c.text;
}

INSTANTIATE_TEST_SUITE_P(Texts, NumericFieldValueTest,
                         ::testing::Values(ValueCase{"", 0.0}, ValueCase{"  ", 0.0}, ValueCase{"-", 0.0},
                                           ValueCase{"12.5", 12.5}, ValueCase{"-3", -3.0}, ValueCase{"1.", 1.0},
                                           ValueCase{".5", 0.5}, ValueCase{"1.2.3", std::nullopt},
                                           ValueCase{"--1", std::nullopt}, ValueCase{".", std::nullopt},
                                           ValueCase{"1-", std::nullopt}, ValueCase{"inf", std::nullopt},
                                           ValueCase{"1e308", std::nullopt}, ValueCase{"nan", std::nullopt}));

class TypedNumberTest : public ::testing::TestWithParam<ValueCase> {};

// Every typed number, in fields and conditions: finite and below 10^12 in size.
TEST_P(TypedNumberTest, OnlyFiniteNumbersBelowTheBoundRead) {
    const ValueCase c = GetParam();
    EXPECT_EQ(ui::TypedNumber(QString::fromUtf8(c.text)), c.expected) << c.text;
}

// Unlike the field value above, empty text and a lone minus are refused here. The bound itself is
// outside: 999999999999.99 reads, 1000000000000 does not, and -1e12 shows that the sign and the
// notation make no difference. 1e308 is a finite double refused for its size, while 1e309 is
// already too large for a double.
INSTANTIATE_TEST_SUITE_P(
    Texts, TypedNumberTest,
    ::testing::Values(ValueCase{"12.5", 12.5}, ValueCase{" -3 ", -3.0}, ValueCase{"0", 0.0}, ValueCase{"1e3", 1000.0},
                      ValueCase{"999999999999.99", 999999999999.99}, ValueCase{"-999999999999.99", -999999999999.99},
                      ValueCase{"1000000000000", std::nullopt}, ValueCase{"-1e12", std::nullopt},
                      ValueCase{"1e308", std::nullopt}, ValueCase{"1e309", std::nullopt}, ValueCase{"nan", std::nullopt},
                      ValueCase{"NaN", std::nullopt}, ValueCase{"inf", std::nullopt}, ValueCase{"-inf", std::nullopt},
                      ValueCase{"infinity", std::nullopt}, ValueCase{"", std::nullopt}, ValueCase{"-", std::nullopt},
                      ValueCase{"abc", std::nullopt}, ValueCase{"1.2.3", std::nullopt}));

}  // namespace
