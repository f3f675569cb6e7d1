// The condition filter of the condition windows, on its own controls.
#include "masterfiles/crudlistfilter.h"

#include "support/scriptedui.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// One text condition and one numeric condition, as a goods query has them.
class ConditionFilterTest : public testing::Test {
protected:
    // The window owns the controls as their parent. The three radio buttons share that parent, so
    // Qt keeps them exclusive and checking one clears the others. A condition given radio buttons
    // is numeric, one without them is text.
    ConditionFilterTest() {
        for (QRadioButton*& r : radios) r = new QRadioButton(&window);
        conditions = {{new QCheckBox("商品类型", &window), new QLineEdit(&window), "商品类型"},
                      {new QCheckBox("进货价格", &window), new QLineEdit(&window), "进货价格", {radios[0], radios[1], radios[2]}}};
        AutoTickConditions(conditions);
    }
    // The cast holds because the constructor puts a line edit into each condition.
    QLineEdit* edit(int i) { return static_cast<QLineEdit*>(conditions[size_t(i)].field); }

    QWidget window;
    QRadioButton* radios[3];
    std::vector<Condition> conditions;
    testing_support::ScriptedMessages messages;
};

TEST_F(ConditionFilterTest, ClausesOfTheTickedConditionsInOrder) {
    struct Case {
        QString type, price;
        int radio;  // 0 大于, 1 等于, 2 小于
        TextMatch match;
        QString text;
    };
    const std::vector<Case> cases = {
        {"T", " 100 ", 0, TextMatch::Strict, "[商品类型]='T' and [进货价格]>'100'"},
        {"", "100", 1, TextMatch::Strict, "[进货价格]='100'"},
        {"", "-", 2, TextMatch::Strict, "[进货价格]<'0'"},  // a lone "-" counts as 0
        {" a'b ", "", 0, TextMatch::Fuzzy, "[商品类型] like '*a''b*'"},
        {"", "", 0, TextMatch::Fuzzy, ""},
    };
    // The cases reuse the same controls, so each sets both texts. The second empties the type that
    // the first typed, and its clause must vanish with it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        edit(0)->setText(c.type);
        edit(1)->setText(c.price);
        radios[c.radio]->setChecked(true);
        const auto filter = BuildConditionFilter(conditions, c.match);
        // With nothing ticked the result is still a filter, one with empty text; no value at all
        // is kept for input that was refused.
        ASSERT_TRUE(filter.has_value());
        EXPECT_EQ(filter->text(), c.text);
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(ConditionFilterTest, ANumberThatDoesNotParseIsToldAndBuildsNothing) {
    edit(1)->setText("12a");
    EXPECT_TRUE(conditions[1].box->isChecked());
    EXPECT_FALSE(BuildConditionFilter(conditions, TextMatch::Strict).has_value());
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.last().text, "进货价格必须是数字！");
    EXPECT_EQ(messages.last().kind, ui::MessageKind::Error);
}

// As text "10" sorts before "9", so a comparison of strings would fail the first check although
// the filter's text puts the number in quotes.
TEST_F(ConditionFilterTest, ANumericConditionComparesNumbers) {
    edit(1)->setText("9");
    radios[0]->setChecked(true);
    const db::Filter filter = *BuildConditionFilter(conditions, TextMatch::Strict);
    EXPECT_TRUE(filter.matches([](const QString&) { return QVariant(10.0); }));
    EXPECT_FALSE(filter.matches([](const QString&) { return QVariant(8.5); }));
}

}  // namespace
