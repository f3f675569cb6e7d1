/*
 * Adds up columns of an open query, either returned as numbers or written into line edits. The
 * fixture creates a temporary table, each test inserts its rows before opening the query, and
 * SumColumns then walks the rows to the end. The tests fix what that walk does with Null, filters,
 * an empty result and an unknown field.
 */
#include "ui/sumcolumns.h"

#include "data/query.h"
#include "support/programfixture.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

class SumColumnsTest : public testing_support::DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        db::Query(QStringLiteral("create temp table [样品]([编号] integer primary key, [数量] real, [金额] real)")).execSQL();
    }
    void insert(const QString& values) {
        db::Query(QStringLiteral("insert into [样品]([数量],[金额]) values ") + values).execSQL();
    }
    // Constructed before SetUp has created the table, which works because the statement is run
    // only by open().
    db::Query query{QStringLiteral("select * from [样品] order by [编号]")};
};

TEST_F(SumColumnsTest, AddsEveryRowAndLeavesTheDataSetAtItsEnd) {
    // The first column gives 2 + 3 - 1 + 0 = 4.
    insert(QStringLiteral("(2, 10.25), (3, 0.1), (-1, 0.2), (null, 1000000)"));  // Null counts as 0
    query.open();
    // A field may be named with or without its brackets.
    const std::vector<double> totals = ui::SumColumns(query, {QStringLiteral("数量"), QStringLiteral("[金额]")});
    ASSERT_EQ(totals.size(), 2u);
    EXPECT_DOUBLE_EQ(totals[0], 4.0);
    EXPECT_DOUBLE_EQ(totals[1], 1000010.55);
    EXPECT_TRUE(query.eof());
    // Rows count from 0, so 3 is the last of the four.
    EXPECT_EQ(query.currentRow(), 3);
}

TEST_F(SumColumnsTest, WritesTotalsWithTwoDecimalsAndNoSeparator) {
    // The sum 1234567.125 + 0.005 is rounded once, to 1234567.13; rounding each row half up first
    // would give 1234567.14.
    insert(QStringLiteral("(2, 1234567.125), (1, 0.005)"));
    query.open();
    QLineEdit quantity, amount;
    ui::SumColumns(query, {{QStringLiteral("数量"), &quantity}, {QStringLiteral("金额"), &amount}});
    EXPECT_EQ(quantity.text(), QStringLiteral("3.00"));
    EXPECT_EQ(amount.text(), QStringLiteral("1234567.13"));
}

TEST_F(SumColumnsTest, AnEmptyDataSetTotalsZero) {
    query.open();
    QLineEdit amount(QStringLiteral("99"));
    ui::SumColumns(query, {{QStringLiteral("金额"), &amount}});
    EXPECT_EQ(amount.text(), QStringLiteral("0.00"));
    EXPECT_TRUE(query.eof());
}

TEST_F(SumColumnsTest, SumsOnlyTheFilteredRows) {
    insert(QStringLiteral("(1, 5), (2, 7), (3, 9)"));
    query.open();
    query.setFilter(db::Filter().where(QStringLiteral("数量"), db::CompareOp::GreaterEqual, 2));
    query.setFiltered(true);
    EXPECT_DOUBLE_EQ(ui::SumColumns(query, {QStringLiteral("金额")})[0], 16.0);
}

// The data set has no rows, so the name itself must be checked even when there is no value to
// read.
TEST_F(SumColumnsTest, AnUnknownFieldIsAnError) {
    query.open();
    EXPECT_THROW(ui::SumColumns(query, {QStringLiteral("单价")}), db::Error);
}

}  // namespace
