// Posting one line into the day-by-day ledger and the current stock.
#include "common/stockposting.h"

#include "data/query.h"
#include "data/transaction.h"
#include "support/ledgerinvariants.h"
#include "support/programfixture.h"

#include <gtest/gtest.h>

namespace {

// The goods that post() moves; it sets the quantity on a copy, so the 0 here is never posted.
const StockLine kBolt{"P01", "五金", "螺栓", "M8", "个", 0};

// One day as rows() reads it: in is 本期入库 alone, while out is the sum of 本期出库, 本期借出 and 本期调出. Goods
// that come in by transfer or return therefore do not show in in, only in closing.
struct LedgerRow {
    QString date;
    double opening, in, out, closing;
};

class StockPostingTest : public testing_support::DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        // The prices 1.5 and 2.5 differ from those that ledger() and current() write by default,
        // so a test can tell whether a new row took its prices from here.
        db::Query("insert into [货品档案] ([商品编号],[商品类型],[商品名称],[商品型号],[单位],[进货价格],[销售价格]) "
                  "values ('P01','五金','螺栓','M8','个',1.5,2.5)")
            .execSQL();
        db::Query("insert into [仓库设置] ([仓库编号],[仓库名称]) values ('A01','一号库'), ('', '二号库')").execSQL();
    }
    // A ledger row of the bolt in 一号库 with the receipts and issues given.
    void ledger(const QString& date, double opening, double in, double out, double price = 1.0) {
        db::Query q("insert into [仓库清单] ([日期],[商品编号],[商品类型],[商品名称],[商品型号],[单位],[仓库编号],[存放仓库],"
                    "[期初库存],[本期入库],[本期出库],[本期借出],[本期归还],[本期调出],[本期调入],[本期退库],[库存数量],"
                    "[进货价格],[销售价格]) values(:rq,'P01','五金','螺栓','M8','个','A01','一号库',:o,:i,:x,0,0,0,0,0,:c,:p,:p)");
        q.setParam("rq", date);
        q.setParam("o", opening);
        q.setParam("i", in);
        q.setParam("x", out);
        // The closing comes from this row's own figures. The caller has to pass an opening equal
        // to the closing of the day before, and give current() the last closing, or the starting
        // data would not add up.
        q.setParam("c", opening + in - out);
        q.setParam("p", price);
        q.execSQL();
    }
    void current(double stock, const QString& warehouse = "一号库") {
        db::Query q("insert into [最终库存] values ('P01','五金','螺栓','M8','个',:w,:s,1,1)");
        q.setParam("w", warehouse);
        q.setParam("s", stock);
        q.execSQL();
    }
    // Posts one line of the bolt in a transaction of its own. If PostStockMovement throws, commit
    // is not reached, and the test of a refused issue relies on nothing being kept then.
    void post(double q, const QString& date, StockMove move, const QString& warehouse = "一号库") {
        StockLine line = kBolt;
        line.quantity = q;
        db::Transaction t;
        PostStockMovement(line, warehouse, WarehouseCode(warehouse), QDate::fromString(date, "yyyy-MM-dd"), move);
        t.commit();
    }
    QList<LedgerRow> rows(const QString& warehouse = "一号库") {
        // The dates are text in year-month-day order with leading zeros, so ordering by text is
        // ordering by day.
        db::Query q("select [日期],[期初库存],[本期入库],[本期出库]+[本期借出]+[本期调出],[库存数量] from [仓库清单] "
                    "where [存放仓库]=:w order by [日期]");
        q.setParam("w", warehouse);
        q.open();
        QList<LedgerRow> out;
        for (q.first(); !q.eof(); q.next())
            out.append({q.field(0).asString(), q.field(1).asFloat(), q.field(2).asFloat(), q.field(3).asFloat(), q.field(4).asFloat()});
        return out;
    }
    double stock(const QString& warehouse = "一号库") {
        db::Query q("select [最终库存] from [最终库存] where [存放仓库]=:w");
        q.setParam("w", warehouse);
        return scalarOf(q);
    }
    double scalarOf(db::Query& q) {
        q.open();
        // -999 stands for a missing row, so that a stock row that was never written cannot pass
        // for a stock of 0.
        return q.isEmpty() ? -999 : q.field(0).asFloat();
    }
};

void expectRows(const QList<LedgerRow>& actual, const QList<LedgerRow>& expected) {
    // A failed ASSERT leaves only this function: it keeps the loop from reading past a shorter
    // list, but the calling test goes on.
    ASSERT_EQ(actual.size(), expected.size());
    for (int i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(actual[i].date, expected[i].date);
        EXPECT_DOUBLE_EQ(actual[i].opening, expected[i].opening) << actual[i].date.toStdString();
        EXPECT_DOUBLE_EQ(actual[i].in, expected[i].in) << actual[i].date.toStdString();
        EXPECT_DOUBLE_EQ(actual[i].out, expected[i].out) << actual[i].date.toStdString();
        EXPECT_DOUBLE_EQ(actual[i].closing, expected[i].closing) << actual[i].date.toStdString();
    }
}

TEST_F(StockPostingTest, ReceiptOnADayWithARowShiftsTheLaterDays) {
    ledger("2025-01-10", 20, 5, 0);   // closing 25
    ledger("2025-01-12", 25, 5, 0);   // 30
    ledger("2025-01-14", 30, 0, 2);   // 28
    current(28);
    post(10, "2025-01-10", StockMove::Receipt);
    // The first day's receipts become 5 + 10 = 15 and its closing 20 + 15 = 35. The later days
    // keep their own receipts and issues, while their openings and closings each rise by 10.
    expectRows(rows(), {{"2025-01-10", 20, 15, 0, 35}, {"2025-01-12", 35, 5, 0, 40}, {"2025-01-14", 40, 0, 2, 38}});
    EXPECT_DOUBLE_EQ(stock(), 38);
    EXPECT_LEDGER_CONSISTENT();
}

TEST_F(StockPostingTest, FirstReceiptEverTakesTheGoodsFilePrices) {
    post(4, "2025-01-15", StockMove::Receipt);
    expectRows(rows(), {{"2025-01-15", 0, 4, 0, 4}});
    EXPECT_EQ(scalar("select [仓库编号]||'/'||[进货价格]||'/'||[销售价格] from [仓库清单]").toString(), "A01/1.5/2.5");
    EXPECT_EQ(scalar("select [进货价格]||'/'||[销售价格]||'/'||[最终库存] from [最终库存]").toString(), "1.5/2.5/4.0");
    EXPECT_LEDGER_CONSISTENT();
}

TEST_F(StockPostingTest, NewDayBetweenRowsOpensWithTheEarlierClosing) {
    // The two neighbours have different prices, 3.0 and 4.0, so the price check below shows which
    // of them the new day copied.
    ledger("2025-01-10", 0, 10, 0, 3.0);
    ledger("2025-01-20", 10, 0, 4, 4.0);
    current(6);
    post(2, "2025-01-15", StockMove::Issue);
    // The new day opens with 10 and closes with 8. The issue of 2 then moves the later day from 10
    // and 6 to 8 and 4.
    expectRows(rows(), {{"2025-01-10", 0, 10, 0, 10}, {"2025-01-15", 10, 0, 2, 8}, {"2025-01-20", 8, 0, 4, 4}});
    EXPECT_EQ(scalar("select [进货价格] from [仓库清单] where [日期]='2025-01-15'").toDouble(), 3.0) << "prices of the earlier row";
    EXPECT_DOUBLE_EQ(stock(), 4);
    EXPECT_LEDGER_CONSISTENT();
}

TEST_F(StockPostingTest, ReceiptBeforeTheFirstRowOpensWithItsOpening) {
    ledger("2025-01-10", 7, 3, 0, 9.0);
    current(10);
    post(5, "2025-01-05", StockMove::Receipt);
    // With no earlier closing to start from, the new day takes the opening 7 of the row after it
    // and closes with 7 + 5 = 12. That becomes the later row's opening, and its closing goes from
    // 10 to 15.
    expectRows(rows(), {{"2025-01-05", 7, 5, 0, 12}, {"2025-01-10", 12, 3, 0, 15}});
    EXPECT_EQ(scalar("select [进货价格] from [仓库清单] where [日期]='2025-01-05'").toDouble(), 9.0);
    EXPECT_DOUBLE_EQ(stock(), 15);
    EXPECT_LEDGER_CONSISTENT();
}

TEST_F(StockPostingTest, IssueAfterTheLastRowShiftsNothing) {
    ledger("2025-01-10", 0, 10, 0);
    current(10);
    post(3, "2025-01-20", StockMove::Issue);
    expectRows(rows(), {{"2025-01-10", 0, 10, 0, 10}, {"2025-01-20", 10, 0, 3, 7}});
    EXPECT_DOUBLE_EQ(stock(), 7);
    EXPECT_LEDGER_CONSISTENT();
}

TEST_F(StockPostingTest, TwoLinesOfOneDaySumInOneRow) {
    post(1.25, "2025-01-15", StockMove::Receipt);
    // The first posting made the day's row, so this one has to find it and add to it: 1.25 + 2.5 =
    // 3.75.
    post(2.5, "2025-01-15", StockMove::Receipt);
    expectRows(rows(), {{"2025-01-15", 0, 3.75, 0, 3.75}});
    EXPECT_LEDGER_CONSISTENT();
}

TEST_F(StockPostingTest, TransferPostsOutOfTheSourceAndIntoTheTarget) {
    ledger("2025-01-10", 0, 10, 0);
    current(10);
    post(3, "2025-01-15", StockMove::TransferOut, "一号库");
    // A transfer is two separate postings. The target has no row yet, so its first one starts from
    // 0 and takes the price 1.5 from the goods file.
    post(3, "2025-01-15", StockMove::TransferIn, "二号库");
    expectRows(rows("一号库"), {{"2025-01-10", 0, 10, 0, 10}, {"2025-01-15", 10, 0, 3, 7}});
    // Read directly because rows() does not select 本期调入.
    EXPECT_EQ(scalar("select [本期调入]||'/'||[库存数量]||'/'||[进货价格] from [仓库清单] where [存放仓库]='二号库'").toString(),
              "3.0/3.0/1.5");
    EXPECT_DOUBLE_EQ(stock("二号库"), 3);
    EXPECT_LEDGER_CONSISTENT();
}

TEST_F(StockPostingTest, ComputedQuantitiesAreRoundedToTwoDecimals) {
    ledger("2025-01-10", 0, 0.1, 0);
    ledger("2025-01-12", 0.1, 0, 0);
    current(0.1);
    post(0.2, "2025-01-10", StockMove::Receipt);
    // In double, 0.1 + 0.2 is slightly more than 0.3 and the SQL comparison would not match it, so
    // the count proves the rounding. Both closings are 0.3, but only the second day's opening is.
    EXPECT_EQ(scalar("select count(*) from [仓库清单] where [库存数量]=0.3").toInt(), 2) << "0.1 + 0.2 is stored as 0.3";
    EXPECT_EQ(scalar("select count(*) from [仓库清单] where [期初库存]=0.3").toInt(), 1);
    EXPECT_EQ(scalar("select [最终库存] from [最终库存]").toDouble(), 0.3);
    EXPECT_LEDGER_CONSISTENT();
}

TEST_F(StockPostingTest, EachMoveCountsInItsOwnColumnWithItsSign) {
    struct Case {
        StockMove move;
        const char* column;
        double closing;  // after 2 on an opening of 10
    };
    const Case cases[] = {{StockMove::Receipt, "本期入库", 12},     {StockMove::Issue, "本期出库", 8},
                          {StockMove::Lending, "本期借出", 8},      {StockMove::ReturnOfLent, "本期归还", 12},
                          {StockMove::TransferOut, "本期调出", 8},  {StockMove::TransferIn, "本期调入", 12},
                          {StockMove::ReturnToStock, "本期退库", 12}};
    // Each move gets a day of its own and so a new row, which means that the 2.0 found in a column
    // comes from that move alone.
    int day = 1;
    double closing = 10;
    ledger("2024-12-31", 0, 10, 0);
    current(10);
    for (const Case& c : cases) {
        const QString date = QString("2025-01-%1").arg(day++, 2, 10, QChar('0'));
        post(2, date, c.move);
        // The table gives closings on an opening of 10, but the stock here runs on from day to
        // day, so only the difference is added. From 10 it goes through 12, 10, 8, 10, 8, 10 and
        // 12.
        closing += c.closing - 10;
        EXPECT_EQ(scalar(QString("select [%1] from [仓库清单] where [日期]='%2'").arg(c.column, date)).toDouble(), 2.0) << c.column;
        EXPECT_DOUBLE_EQ(stock(), closing) << c.column;
    }
    EXPECT_LEDGER_CONSISTENT();
}

TEST_F(StockPostingTest, IssueOfGoodsTheWarehouseNeverHadIsRefused) {
    // The goods file knows the bolt, but this warehouse has neither a ledger row nor a stock row
    // for it. A receipt may start from that state, an issue may not.
    EXPECT_THROW(post(1, "2025-01-15", StockMove::Issue), db::Error);
    EXPECT_EQ(count("仓库清单"), 0) << "the failed posting's transaction left nothing";
    EXPECT_EQ(count("最终库存"), 0);
}

}  // namespace
