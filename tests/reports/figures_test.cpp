// The figures the report and journal grids show: every quantity and amount with two
// decimals and every unit price with four, whatever the sums and products the scratch
// tables hold (12.5 + 3.38 is held as 15.879999999999999).
#include "../stock/stock_fixture.h"

#include "common/stockposting.h"
#include "data/query.h"
#include "data/transaction.h"
#include "queries/hpkccxtjform.h"
#include "reports/ckkcrjzform.h"
#include "reports/ckkcyjzform.h"
#include "reports/hwjcrbbform.h"
#include "reports/hwjcwindow.h"
#include "reports/hwjcybbform.h"
#include "reports/qlglrbbform.h"
#include "reports/qlglrbbkinds.h"
#include "reports/qlglyjzform.h"
#include "reports/xshkrbbform.h"
#include "reports/xshkreportwindow.h"
#include "reports/xshkybbform.h"
#include "trade/moneykinds.h"
#include "ui/combo.h"
#include "ui/datagrid.h"
#include "ui/dateedit.h"
#include "ui/querymodel.h"
#include "ui/togglepanel.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

using testing_support::StockTest;

// Grid column titles that may show four decimals; figures() holds a floating-point column with
// another title to two.
const QStringList kUnitPrices = {"单价", "进货价格", "销售价格"};

class GridFiguresTest : public StockTest {
protected:
    // The openers used below check the operator's rights, so a superuser is logged in first.
    void SetUp() override {
        StockTest::SetUp();
        loginSuperuser();
    }
    void open(QDialog* window, const QString& handler, const std::function<void()>& steps) {
        openThrough(handler, window, steps);
    }
    // The grid's floating-point cells, each as "column=text"; the test fails for every one
    // whose text shows more decimals than its column (four for unit prices, else two).
    QStringList figures(ui::DataGrid* grid, const QString& where) {
        ui::QueryModel* m = grid->queryModel();
        QStringList cells;
        for (int r = 0; r < m->rowCount(); ++r) {
            for (int c = 0; c < m->columnCount(); ++c) {
                // The stored value decides whether a cell is checked, its displayed text decides
                // the result. Cells of another type, such as texts and integers, are skipped and
                // do not appear in the returned list.
                const QVariant raw = m->query()->value(r, c);
                if (raw.typeId() != QMetaType::Double) continue;
                const QString column = m->headerData(c, Qt::Horizontal).toString();
                const QString text = m->displayText(r, c);
                // Digits after the point: "19.60" has 5 characters with the point at 2, so 5 - 2 -
                // 1 = 2. A text without a point has none.
                const int decimals = text.contains('.') ? int(text.size() - text.indexOf('.') - 1) : 0;
                // This is an upper limit, so "19.6" would pass here; the tests compare texts such
                // as "19.60" to pin the exact number of decimals.
                EXPECT_LE(decimals, kUnitPrices.contains(column) ? 4 : 2)
                    << where.toStdString() << ": " << column.toStdString() << " shows " << text.toStdString();
                cells << column + "=" + text;
            }
        }
        return cells;
    }
    // Calls the click handler of the panel for kind 1, 2 or 3; another number does nothing.
    static void clickKind(GoodsReportWindow* window, int kind) {
        if (kind == 1) window->Panel8Click();
        if (kind == 2) window->Panel9Click();
        if (kind == 3) window->Panel10Click();
    }
    // Goods, day and warehouse are fixed, so lines added to one table fall into one report row.
    // The first arg call fills %1 and %2 in one pass with the table and date column; the next two
    // fill %3 and %4, the lowest markers left.
    void documentLine(const QString& table, const QString& dateColumn, double quantity, double amount) {
        db::Query(QString("insert into [%1] ([%2],[商品编号],[商品类型],[商品名称],[商品型号],[单位],[数量],[金额],[仓库]) "
                          "values('2025-01-15','P01','五金','螺栓','M8','个',%3,%4,'一号库')")
                      .arg(table, dateColumn)
                      .arg(quantity)
                      .arg(amount))
            .execSQL();
    }
};

TEST_F(GridFiguresTest, GoodsInAndOutReportsShowTwoDecimals) {
    const struct {
        const char* table;
        const char* dateColumn;
        const char* word;
    } kinds[] = {{"货品入库单", "入库日期", "入库"}, {"货品出库单", "出库日期", "出库"}, {"货品退库单", "退库日期", "退库"}};
    // Two lines per kind, so that each report has to add 12.5 and 3.38, whose binary sum is not
    // exactly 15.88.
    for (const auto& k : kinds) {
        documentLine(k.table, k.dateColumn, 12.5, 12.5);
        documentLine(k.table, k.dateColumn, 3.38, 3.38);
    }
    for (int kind = 1; kind <= 3; ++kind) {
        const QString word = QString::fromUtf8(kinds[kind - 1].word);
        // The cell is matched whole, column title included; the title is built from the kind's
        // word, as in 当日入库数量.
        open(hwjcrbbForm, "Panel62Click", [&] {
            clickKind(hwjcrbbForm, kind);
            EXPECT_TRUE(figures(hwjcrbbForm->DBGrid1, "daily " + word).contains("当日" + word + "数量=15.88"));
        });
        open(hwjcybbForm, "Panel65Click", [&] {
            clickKind(hwjcybbForm, kind);
            EXPECT_TRUE(figures(hwjcybbForm->DBGrid1, "monthly " + word).contains("本月" + word + "金额=15.88"));
        });
    }
}

TEST_F(GridFiguresTest, StockJournalsShowTwoDecimalsAndPricesFour) {
    // The four-decimal price is stored before the receipts are posted and must come out of the
    // journals unshortened.
    db::Query("update [货品档案] set [进货价格]=1.2345 where [商品编号]='P01'").execSQL();
    {
        // The block ends the transaction before the journals read the postings.
        db::Transaction t;
        for (double q : {12.5, 3.38})
            PostStockMovement({"P01", "五金", "螺栓", "M8", "个", q}, "一号库", "A01", QDate(2025, 1, 15), StockMove::Receipt);
        t.commit();
    }
    // These two windows are driven directly: inputs and modes are set first, then the button
    // handler computes with them.
    ckkcrjzForm->DateEdit1->setText("2025-01-15");
    ckkcrjzForm->setModes(1, 2);
    ckkcrjzForm->BitBtn1Click();
    // 15.88 at 1.2345 is 19.60386.
    EXPECT_TRUE(figures(ckkcrjzForm->DBGrid1, "daily").contains("期末库存金额=19.60"));
    EXPECT_TRUE(figures(ckkcrjzForm->DBGrid1, "daily").contains("单价=1.2345"));
    ckkcyjzForm->Edit1->setText("2025");
    ckkcyjzForm->Edit2->setText("1");
    ckkcyjzForm->setModes(1, 2);
    ckkcyjzForm->BitBtn1Click();
    EXPECT_TRUE(figures(ckkcyjzForm->DBGrid1, "monthly").contains("期末库存金额=19.60"));
}

TEST_F(GridFiguresTest, SalesAndCollectionReportsShowTwoDecimals) {
    for (double value : {12.5, 3.38}) {
        // %1 stands twice in the statement and one arg call replaces both, so quantity and amount
        // hold the same value. The second insert does the same with total and received amount, so
        // 15.88 is the sum in either case.
        db::Query(QString("insert into [销售开单] ([销售日期],[凭证号],[客户编号],[客户名称],[商品编号],[商品类型],[商品名称],"
                          "[商品型号],[单位],[数量],[金额]) values ('2025-01-15','XS','K01','华东公司','P01','五金','螺栓',"
                          "'M8','个',%1,%1)")
                      .arg(value))
            .execSQL();
        db::Query(QString("insert into [销售收款单] ([收款日期],[凭证号],[客户编号],[客户名称],[商品编号],[商品类型],[商品名称],"
                          "[商品型号],[单位],[总金额],[已收金额],[未收金额]) values ('2025-01-15','SK','K01','华东公司','P01',"
                          "'五金','螺栓','M8','个',%1,%1,0)")
                      .arg(value))
            .execSQL();
    }
    for (int kind = 1; kind <= 4; ++kind) {
        SCOPED_TRACE(kind);
        open(xshkrbbForm, "Panel63Click", [&] {
            xshkrbbForm->PanelClick(kind);
            // Only the value is matched, not the column it stands in; figures() still checks the
            // decimals of each floating-point cell.
            EXPECT_TRUE(figures(xshkrbbForm->DBGrid1, "daily").join('|').contains("=15.88"));
        });
        open(xshkybbForm, "Panel66Click", [&] {
            xshkybbForm->PanelClick(kind);
            EXPECT_TRUE(figures(xshkybbForm->DBGrid1, "monthly").join('|').contains("=15.88"));
        });
    }
}

// The stock query's all-warehouse list values the stock unrounded (15.88 at 1.2345).
TEST_F(GridFiguresTest, TheStockQueryShowsTwoDecimalsAndPricesFour) {
    // The stock row is written directly, so this test does not depend on posting.
    db::Query("insert into [最终库存] values ('P01','五金','螺栓','M8','个','一号库',15.88,1.2345,2.5)").execSQL();
    open(hpkccxtjForm, "Panel50Click", [&] {
        const QStringList cells = figures(hpkccxtjForm->DBGrid1, "stock query");
        EXPECT_TRUE(cells.contains("库存金额=19.60")) << cells.join('|').toStdString();
        EXPECT_TRUE(cells.contains("单价=1.2345")) << cells.join('|').toStdString();
    });
}

TEST_F(GridFiguresTest, MoneyJournalsShowTwoDecimals) {
    for (int kind = 1; kind <= 6; ++kind) {
        const MoneyKind& money = MoneyKindOf(kind);
        // 0.1 + 0.2 is held as 0.30000000000000004, which must show as 0.30. Both lines carry the
        // same day and group 甲, so each kind's journal adds them in one row.
        for (double debit : {0.1, 0.2})
            db::Query(QString("insert into [%1] ([序号],[录单日期],[单据编号],[%2],[借方金额],[贷方金额],[余额]) "
                              "values (1,'2025-01-15','V%3','甲',%4,0,0)")
                          .arg(money.table, qlgl::MoneyJournalKindOf(kind).groupColumn)
                          .arg(kind)
                          .arg(debit))
                .execSQL();
    }
    for (int kind = 1; kind <= 6; ++kind) {
        SCOPED_TRACE(kind);
        open(qlglrbbForm, "Panel61Click", [&] {
            // Calling the signal as a function emits it, so the panel's connected handler runs as
            // after a mouse click.
            qlglrbbForm->kindPanel(kind)->clicked();
            EXPECT_TRUE(figures(qlglrbbForm->DBGrid1, "daily").join('|').contains("=0.30")) << kind;
        });
        open(qlglyjzForm, "Panel64Click", [&] {
            qlglyjzForm->kindPanel(kind)->clicked();
            EXPECT_TRUE(figures(qlglyjzForm->DBGrid1, "monthly").join('|').contains("=0.30")) << kind;
        });
    }
}

}  // namespace
