// The condition modes as data: which rows filter which columns, and how values enter.
#include "queries/zhcxmodes.h"

#include <gtest/gtest.h>

namespace {

using namespace zhcx;

// Builds the dialog's inputs as they stand with the given rows ticked. Rows not named keep their
// default input, and if a row is named twice the later entry replaces the earlier one.
RowInputs tick(std::initializer_list<std::tuple<Row, const char*, db::CompareOp>> rows) {
    RowInputs inputs;
    for (const auto& [row, text, op] : rows) inputs[size_t(row)] = {true, QString::fromUtf8(text), op};
    return inputs;
}

constexpr auto Eq = db::CompareOp::Equal;

TEST(ConditionModesTest, EachModeFiltersOnlyTheColumnsItsListHolds) {
    struct Case {
        int mode;
        Row row;
        const char* column;  // "" : no effect in that mode
    };
    const Case cases[] = {
        {1, Warehouse, ""},          {2, Warehouse, "仓库名称"}, {3, Warehouse, ""},
        {1, IssueMode, ""},          {2, IssueMode, "出库方式"}, {3, Collection, "收款方式"},
        {2, Collection, ""},         {3, Price, "总金额"},       {3, Quantity, "已收金额"},
        {3, Amount, "未收金额"},     {4, Partner, "客户名称"},   {7, Partner, "借货人"},
        {8, Partner, "还货人"},      {9, Partner, ""},           {9, Warehouse, ""},
        {10, Partner, ""},           {10, Warehouse, "仓库名称"}, {5, Salesperson, ""},
        {11, Warehouse, ""},         {12, Warehouse, "仓库名称"}, {13, Partner, "客户名称"},
    };
    for (const Case& c : cases) {
        const ConditionMode* mode = ConditionModeOf(c.mode);
        ASSERT_NE(mode, nullptr) << c.mode;
        // The text 5 is also a valid number, so the same input serves text rows and numeric rows.
        // A row without a column in the mode must add no clause, which leaves the filter text
        // empty.
        const BuiltFilter built = BuildConditionFilter(*mode, tick({{c.row, "5", Eq}}));
        const QString expected = *c.column ? QStringLiteral("[%1]='5'").arg(QString::fromUtf8(c.column)) : QString();
        EXPECT_EQ(built.filter.text(), expected) << "mode " << c.mode << " row " << int(c.row);
    }
    // The modes run from 1 to 13, and the numbers just outside give null, so a caller must check
    // before dereferencing.
    EXPECT_EQ(ConditionModeOf(0), nullptr);
    EXPECT_EQ(ConditionModeOf(14), nullptr);
}

TEST(ConditionModesTest, ClausesFollowTheRowOrderTrimmedAndJoinedByAnd) {
    // The rows are ticked in a different order from the one expected, so the clause order must
    // come from the Row values. Blanks around a value are dropped, turning " 100 " into '100', and
    // numbers are quoted as text is.
    const BuiltFilter built = BuildConditionFilter(
        *ConditionModeOf(2), tick({{Salesperson, " 张三 ", Eq},
                                   {VoucherNo, "XS1", Eq},
                                   {Amount, " 100 ", db::CompareOp::Greater},
                                   {Quantity, "3", db::CompareOp::Less}}));
    EXPECT_EQ(built.badRow, -1);
    EXPECT_EQ(built.filter.text(), "[凭证号]='XS1' and [数量]<'3' and [金额]>'100' and [业务员]='张三'");
}

TEST(ConditionModesTest, AQuoteInAValueIsMatchedAsACharacter) {
    const BuiltFilter built = BuildConditionFilter(*ConditionModeOf(1), tick({{Partner, "O'Brien' or 'a'='a", Eq}}));
    // Stands in for a list row: it returns a lookup that knows only the customer name and gives a
    // null value for any other field.
    const auto row = [](const QString& partner) {
        return [partner](const QString& field) { return field == "客户名称" ? QVariant(partner) : QVariant(); };
    };
    EXPECT_TRUE(built.filter.matches(row("O'Brien' or 'a'='a")));
    // If the quote ended the value, the part 'a'='a' would be true for any row and O would match.
    EXPECT_FALSE(built.filter.matches(row("O")));
    EXPECT_FALSE(built.filter.matches(row("a")));
}

TEST(ConditionModesTest, ANumericValueThatIsNoNumberIsRefused) {
    // The list mixes malformed text, blanks, special values and numbers that are well formed but
    // too large, such as 1e12. One refused value empties the whole filter, so the valid voucher
    // condition is not applied on its own.
    for (const char* text : {"1.2.3", "-", "", "  ", "12a", "1-", "nan", "inf", "-inf", "1e308", "1e12"}) {
        const BuiltFilter built = BuildConditionFilter(*ConditionModeOf(4), tick({{VoucherNo, "RK", Eq}, {Price, text, Eq}}));
        EXPECT_EQ(built.badRow, int(Price)) << text;
        EXPECT_TRUE(built.filter.isEmpty()) << text;
    }
    // A numeric row the mode does not use is never looked at.
    EXPECT_EQ(BuildConditionFilter(*ConditionModeOf(4), tick({{Quantity, "-1.5", Eq}})).badRow, -1);
}

TEST(ConditionModesTest, NumericClausesCompareAsNumbers) {
    const BuiltFilter built =
        BuildConditionFilter(*ConditionModeOf(3), tick({{Price, "1000", db::CompareOp::Greater}}));
    // The lookup ignores the field name and returns the number for whatever column is asked.
    const auto total = [](double v) { return [v](const QString&) { return QVariant(v); }; };
    EXPECT_TRUE(built.filter.matches(total(1200)));
    // Compared as text, 999 would come after 1000 because 9 sorts after 1. Rejecting it shows that
    // the quoted value is compared as a number, and 1000 itself fails because greater is strict.
    EXPECT_FALSE(built.filter.matches(total(999)));
    EXPECT_FALSE(built.filter.matches(total(1000)));
}

TEST(ConditionModesTest, GridWidthsFollowTheColumnName) {
    // The ending 名称 does not settle the width: 商品名称 gets 100, 客户名称 120 and 仓库名称 80.
    const std::pair<const char*, int> cases[] = {{"凭证号", 90}, {"商品名称", 100}, {"商品型号", 100}, {"单位", 60},
                                                 {"客户名称", 120}, {"收货地址", 120}, {"备注", 150}, {"订货日期", 80},
                                                 {"仓库名称", 80}};
    for (const auto& [column, width] : cases) EXPECT_EQ(GridColumnWidth(QString::fromUtf8(column)), width) << column;
}

}  // namespace
