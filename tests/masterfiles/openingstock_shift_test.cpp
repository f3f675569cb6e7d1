// The opening stock's shift of the stock ledger, as a table of cases.
#include "goods_fixture.h"

#include "masterfiles/goodsledger.h"

#include <optional>

namespace {

using goods_testing::GoodsTest;

struct Row {
    const char* date;
    double opening, in, out;
};

struct ShiftCase {
    const char* name;
    std::vector<Row> before;         // ledger rows of 电视 in 一号库 (current stock = latest closing)
    double quantity;                 // entered, or the stored quantity being deleted
    OpeningShift shift;
    std::vector<std::pair<double, double>> after;  // opening, closing by date
    std::optional<double> current;   // nothing: no current-stock row
};

const ShiftCase kShiftCases[] = {
    {"NoLedgerRowsYet", {}, 10, OpeningShift::Entered, {{10, 10}}, 10},
    {"RowsExist", {{"2025-01-03", 0, 5, 0}, {"2025-01-08", 5, 0, 2}}, 10, OpeningShift::Entered, {{10, 15}, {15, 13}}, 13},
    {"ChangedQuantity", {{"2025-01-03", 10, 5, 0}, {"2025-01-08", 15, 0, 2}}, 12, OpeningShift::Entered, {{12, 17}, {17, 15}}, 15},
    {"Delete", {{"2025-01-03", 12, 5, 0}, {"2025-01-08", 17, 0, 2}}, 12, OpeningShift::Deleted, {{0, 5}, {5, 3}}, 3},
    {"DeleteWithoutLedgerRows", {}, 12, OpeningShift::Deleted, {}, std::nullopt},
    // The difference is unrounded; each shifted value is rounded, halves to even.
    {"UnroundedQuantity", {{"2025-01-03", 0, 0, 0}}, 1.125, OpeningShift::Entered, {{1.12, 1.12}}, 1.12},
};

class ShiftOpeningStockTest : public GoodsTest, public testing::WithParamInterface<ShiftCase> {};

TEST_P(ShiftOpeningStockTest, ShiftsEveryRowAndTheCurrentStock) {
    const ShiftCase& c = GetParam();
    for (const Row& r : c.before) addLedgerRow(r.date, "电视", "一号库", r.opening, r.in, r.out);
    if (!c.before.empty()) {
        const Row& last = c.before.back();
        setCurrentStock("电视", "一号库", last.opening + last.in - last.out);
    }
    // Another warehouse's ledger of the same goods stays as it is.
    addLedgerRow("2025-01-05", "电视", "二号库", 0, 7, 0);
    setCurrentStock("电视", "二号库", 7);
    ASSERT_LEDGER_CONSISTENT();

    OpeningStockEntry entry{"TV01", {"电器", "电视", "X1"}, "台", "01", "一号库", c.quantity, 1500, 1999};
    ShiftOpeningStock(entry, c.shift);

    const auto rows = ledger("电视", "一号库");
    ASSERT_EQ(rows.size(), qsizetype(c.after.size()));
    for (size_t i = 0; i < c.after.size(); ++i) {
        EXPECT_DOUBLE_EQ(rows[i].first, c.after[i].first) << "row " << i;
        EXPECT_DOUBLE_EQ(rows[i].second, c.after[i].second) << "row " << i;
    }
    const QVariant current = currentStock("电视", "一号库");
    if (c.current) EXPECT_DOUBLE_EQ(current.toDouble(), *c.current);
    else EXPECT_TRUE(current.isNull());
    EXPECT_EQ(ledger("电视", "二号库"), (QList<std::pair<double, double>>{{0, 7}}));
    EXPECT_LEDGER_CONSISTENT();
}

INSTANTIATE_TEST_SUITE_P(Cases, ShiftOpeningStockTest, testing::ValuesIn(kShiftCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GoodsTest, FirstOpeningStockCreatesTodaysRowWithTheGoodsFilePrices) {
    ShiftOpeningStock({"TV01", {"电器", "电视", "X1"}, "台", "01", "一号库", 10, 1500, 1999}, OpeningShift::Entered);
    db::Query row("select * from [仓库清单]");
    row.open();
    ASSERT_EQ(row.recordCount(), 1);
    EXPECT_EQ(row.fieldByName("日期").asString(), "2025-01-15");
    EXPECT_EQ(row.fieldByName("商品编号").asString(), "TV01");
    EXPECT_EQ(row.fieldByName("单位").asString(), "台");
    EXPECT_EQ(row.fieldByName("仓库编号").asString(), "01");
    for (const char* m : {"本期入库", "本期出库", "本期借出", "本期归还", "本期调出", "本期调入", "本期退库"}) {
        EXPECT_FALSE(row.fieldByName(m).isNull()) << m;
        EXPECT_EQ(row.fieldByName(m).asFloat(), 0) << m;
    }
    EXPECT_EQ(row.fieldByName("进货价格").asFloat(), 1500);
    EXPECT_EQ(row.fieldByName("销售价格").asFloat(), 1999);
    db::Query current("select * from [最终库存]");
    current.open();
    ASSERT_EQ(current.recordCount(), 1);
    EXPECT_EQ(current.fieldByName("最终库存").asFloat(), 10);
    EXPECT_EQ(current.fieldByName("进货价格").asFloat(), 1500);
    EXPECT_EQ(current.fieldByName("商品编号").asString(), "TV01");
    EXPECT_LEDGER_CONSISTENT();
}

// The checker itself: each invariant broken once is reported.
TEST_F(GoodsTest, LedgerCheckerReportsEachBrokenInvariant) {
    addLedgerRow("2025-01-03", "电视", "一号库", 0, 5, 0);
    addLedgerRow("2025-01-08", "电视", "一号库", 5, 0, 2);
    setCurrentStock("电视", "一号库", 3);
    EXPECT_TRUE(testing_support::LedgerViolations().isEmpty());

    exec("update [仓库清单] set [库存数量]=6 where [日期]='2025-01-03'");  // row sum, and the next opening
    exec("update [最终库存] set [最终库存]=4");                             // latest closing
    addLedgerRow("2025-01-04", "冰箱", "一号库", 0, 1, 0);                  // no current stock
    exec("insert into [最终库存] values('', '电器', '空调', 'X1', '个', '一号库', 1, 0, 0)");  // no ledger
    const QStringList v = testing_support::LedgerViolations();
    ASSERT_EQ(v.size(), 5) << v.join("\n").toStdString();
    EXPECT_EQ(v.filter("冰箱").size(), 1);
    EXPECT_EQ(v.filter("ledger rows without a current-stock row").size(), 1);
    EXPECT_EQ(v.filter("closing 6 != opening plus movements 5").size(), 1);
    EXPECT_EQ(v.filter("opening 5 != closing 6").size(), 1);
    EXPECT_EQ(v.filter("current stock 4 != latest closing 3").size(), 1);
    EXPECT_EQ(v.filter("空调").size(), 1);
    EXPECT_FALSE(testing_support::LedgerIsConsistent());
}

}  // namespace

namespace {

// Every written value is a two-decimal one, so a row whose closing is a cent away from
// its opening plus movements was computed wrongly (a rounded shift of an unrounded
// opening, for one) and is reported.
TEST_F(GoodsTest, LedgerCheckerAllowsLessThanHalfACentInARow) {
    addLedgerRow("2025-01-03", "电视", "一号库", 1.12, 3.33, 0);
    setCurrentStock("电视", "一号库", 4.45);
    EXPECT_TRUE(testing_support::LedgerViolations().isEmpty()) << "1.12 + 3.33 in binary is not exactly 4.45";
    exec("update [仓库清单] set [库存数量]=4.46");
    setCurrentStock("电视", "一号库", 4.46);
    const QStringList v = testing_support::LedgerViolations();
    ASSERT_EQ(v.size(), 1) << v.join("\n").toStdString();
    EXPECT_TRUE(v[0].contains("closing 4.46 != opening plus movements 4.45")) << v[0].toStdString();
}

}  // namespace
