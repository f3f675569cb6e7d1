// The goods-line dialog on its own, with a stand-in for the calling window.
#include "stock_fixture.h"

#include "common/stockposting.h"
#include "data/transaction.h"

#include "data/query.h"
#include "masterfiles/dropdowncombo.h"
#include "stock/scratchlines.h"
#include "stock/txsddsingleform.h"
#include "ui/datagrid.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// A calling window: its lines, totals, price basis and the warehouse of a stock check.
class StandInCaller : public LineDialogCaller {
public:
    db::Query& linesQuery() override { return lines; }
    ui::DataGrid* linesGrid() override { return &grid; }
    QLineEdit* quantityTotal() override { return &quantity; }
    QLineEdit* amountTotal() override { return &amount; }
    QList<StockSide> stockSides() const override {
        // Without a warehouse the caller has no side to name, so the list is empty. With one it
        // holds a single side that moves goods in the direction of `move`.
        return warehouse.isEmpty() ? QList<StockSide>() : QList<StockSide>({{warehouse, move}});
    }
    QDate stockCheckDate() const override { return date; }
    int proposedPriceBasis() const override { return basis; }

    // Declared before the grid, and so destroyed after it, because SetUp hands the grid a pointer
    // to this query.
    db::Query lines{kScratchLinesSql};
    ui::DataGrid grid;
    QLineEdit quantity, amount;
    QString warehouse;
    StockMove move = StockMove::Issue;
    QDate date{2025, 1, 15};
    // The first test shows the meaning: 1 proposes the purchase price, 2 the selling price.
    int basis = 1;
};

class LineDialogTest : public testing_support::StockTest {
protected:
    // The form is reached through a global pointer, so its caller, mode and line number are set
    // anew for each test. FAddMode 1 appends a line; the last test sets 0 to rewrite one.
    void SetUp() override {
        StockTest::SetUp();
        grid().setQuery(&caller.lines);
        d = xsddsingleForm;
        d->FCaller = &caller;
        d->FAddMode = 1;
        d->FLineNo = 1;
        d->ClearFields();
    }
    ui::DataGrid& grid() { return caller.grid; }
    QString line(const QString& columns) {
        // Reads the line just added: a successful add moves FLineNo on by one, so after the first
        // add it is 2 and the row wanted is 1. It holds only in add mode.
        return scalar("select " + columns + " from [临时销售订单] where [序号]=" + QString::number(d->FLineNo - 1)).toString();
    }
    StandInCaller caller;
    TxsddsingleForm* d = nullptr;
};

TEST_F(LineDialogTest, GoodsCodeFillsTheGoodsAndProposesThePriceOfTheBasis) {
    d->Edit1->setText("P01");
    EXPECT_EQ(d->ComboBox1->currentText(), "五金");
    EXPECT_EQ(d->ComboBox2->currentText(), "螺栓");
    EXPECT_EQ(d->ComboBox3->currentText(), "M8");
    EXPECT_EQ(d->Edit2->text(), "个");
    EXPECT_EQ(d->Edit4->text(), "1.5000") << "purchase price";
    // The basis has to change before the next code is set, since setting the code is what proposes
    // the price. No button is involved.
    caller.basis = 2;
    d->Edit1->setText("P02");
    EXPECT_EQ(d->Edit4->text(), "0.8000") << "selling price";
    d->Edit1->setText("P99");
    EXPECT_EQ(d->ComboBox2->currentText(), "螺母") << "an unknown code changes nothing";
}

TEST_F(LineDialogTest, TheCascadeListsAndClearsWhatFollows) {
    d->ComboBox1->dropDown();
    ASSERT_EQ(d->ComboBox1->count(), 1);
    d->Edit1->setText("P01");
    d->Edit3->setText("2");
    d->Memo1->setPlainText("备注");
    d->ComboBox2->dropDown();
    EXPECT_EQ(d->ComboBox2->count(), 2);
    d->ComboBox1->setCurrentIndex(0);
    // QComboBox emits activated only for a choice made by the user, not for setCurrentIndex, so
    // the test emits it itself.
    emit d->ComboBox1->activated(0);  // the operator chose a type
    EXPECT_TRUE(d->ComboBox2->currentText().isEmpty());
    EXPECT_TRUE(d->Edit1->text().isEmpty());
    EXPECT_TRUE(d->Edit3->text().isEmpty());
    EXPECT_EQ(d->Memo1->toPlainText(), "备注") << "the remarks stay";

    d->ComboBox2->setEditText("螺母");
    // Both goods have model M8, so the model alone can't tell them apart; the name typed just
    // above leads to P02.
    d->ComboBox3->setEditText("M8");
    emit d->ComboBox3->activated(0);  // the model chosen: the goods is looked up
    EXPECT_EQ(d->Edit1->text(), "P02");
}

TEST_F(LineDialogTest, WrittenValuesAreRoundedAndTheAmountIsTheOneShown) {
    // Both inputs lie exactly halfway and go to the even digit: 0.125 becomes 0.12 and 1.03125
    // becomes 1.0312. The amount comes from the unrounded values, 0.12890625, shown as 0.13.
    // Multiplying the stored values would give 0.123744, or 0.12, so the stored 0.13 proves that
    // the shown amount is kept.
    d->Edit1->setText("P01");
    d->Edit3->setText("0.125");
    d->Edit4->setText("1.03125");
    EXPECT_EQ(d->Edit5->text(), "0.13") << "the amount shown while typing";
    d->BitBtn1->click();
    EXPECT_EQ(line("[数量]||'/'||[单价]||'/'||[金额]"), "0.12/1.0312/0.13");
    EXPECT_EQ(messages->texts(), QStringList({"货品已成功录入单据！"}));
    EXPECT_EQ(d->FLineNo, 2) << "the next line's number";
    EXPECT_TRUE(d->Edit1->text().isEmpty()) << "fields emptied for the next line";
    EXPECT_EQ(caller.quantity.text(), "0.12");
    EXPECT_EQ(caller.amount.text(), "0.13");

    d->Edit1->setText("P02");
    d->Edit3->setText("-");
    d->Edit4->clear();
    d->BitBtn1->click();
    EXPECT_EQ(line("[数量]||'/'||[单价]||'/'||[金额]"), "0.0/0.0/0.0") << "empty or a lone '-' is 0";
}

TEST_F(LineDialogTest, RefusalsWriteNothing) {
    // Each case starts from emptied fields and fills just enough to pass the checks before the one
    // it names. Setting P01 brings type, name, model and price 1.5000 with it.
    struct Case {
        std::function<void()> fill;
        const char* message;
    };
    const Case cases[] = {
        {[&] {}, "商品类型不能为空！"},
        {[&] { d->ComboBox1->setEditText("五金"); }, "商品名称不能为空！"},
        {[&] {
             d->ComboBox1->setEditText("五金");
             d->ComboBox2->setEditText("螺栓");
             d->ComboBox3->setEditText("M10");
         },
         "该商品未建立货品档案，无法录入！"},
        {[&] {
             d->Edit1->setText("P01");
             d->Edit3->setText("1.2.3");
         },
         "数量必须是一个数字！"},
        // A number too large for any stock names its own field, not the amount it gives.
        {[&] {
             d->Edit1->setText("P01");
             d->Edit3->setText("1e308");
         },
         "数量必须是一个数字！"},
        {[&] {
             // 2 times 1e308 overflows a double, so the amount is out of range as well; the
             // message must still name the price.
             d->Edit1->setText("P01");
             d->Edit3->setText("2");
             d->Edit4->setText("1e308");
         },
         "单价必须是一个数字！"},
        {[&] {
             d->Edit1->setText("P01");
             d->Edit3->setText("1");
             d->Edit4->setText("1");
             d->Edit5->setText("nan");
         },
         "金额必须是一个数字！"},
    };
    for (const Case& c : cases) {
        d->ClearFields();
        c.fill();
        messages->clear();
        d->BitBtn1->click();
        EXPECT_EQ(messages->texts(), QStringList({c.message}));
        EXPECT_EQ(count("临时销售订单"), 0) << c.message;
    }
}

// An outgoing line may take only what the warehouse holds on the document's date and
// on every later day: later documents already took their goods.
TEST_F(LineDialogTest, OutgoingLinesAreCheckedAgainstTheStockOfTheirDayAndEveryLaterDay) {
    {
        // The ledger now holds nothing before the 10th, 5 bolts from the 10th and 2 from the 20th.
        db::Transaction t;
        const StockLine bolts{"P01", "五金", "螺栓", "M8", "个", 5};
        PostStockMovement(bolts, "一号库", "A01", QDate(2025, 1, 10), StockMove::Receipt);
        PostStockMovement({"P01", "五金", "螺栓", "M8", "个", 3}, "一号库", "A01", QDate(2025, 1, 20), StockMove::Issue);
        t.commit();
    }
    caller.warehouse = "一号库";
    struct Case {
        QDate date;
        const char* code;
        const char* quantity;
        QString message;  // empty: accepted
    };
    // Taking 3 on the 15th leaves 2 that day but would leave -1 on the 20th, so the message names
    // the 20th and its stock of 2.00. The quantity 2.001 is compared as typed; rounded to 2.00 it
    // would pass. Accepted lines are not posted, so each case meets the same ledger: the three
    // accepted ones take 6 together, though the last day holds 2.
    const Case cases[] = {
        {{2025, 1, 15}, "P01", "2", ""},  // 5 on the day, 2 after the later issue: both stay at 0 or more
        {{2025, 1, 15}, "P01", "3", "一号库中商品 五金/螺栓/M8 库存不足：2025-01-20 的库存 2.00，出库 3.00！"},
        {{2025, 1, 5}, "P01", "1", "一号库中商品 五金/螺栓/M8 库存不足：2025-01-05 的库存 0.00，出库 1.00！"},
        {{2025, 1, 10}, "P01", "2", ""},
        {{2025, 1, 25}, "P01", "2", ""},  // equal to the stock passes
        {{2025, 1, 25}, "P01", "2.001", "一号库中商品 五金/螺栓/M8 库存不足：2025-01-25 的库存 2.00，出库 2.001！"},
        {{2025, 1, 15}, "P02", "1", "一号库中不存在该商品！"},
    };
    const QString ledgerBefore = scalar("select group_concat([日期]||':'||[库存数量]) from [仓库清单]").toString();
    int accepted = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date.toString(Qt::ISODate).toStdString() + " " + c.quantity);
        messages->clear();
        caller.date = c.date;
        d->Edit1->setText(c.code);
        d->Edit3->setText(c.quantity);
        d->BitBtn1->click();
        if (c.message.isEmpty()) {
            ++accepted;
            EXPECT_EQ(messages->texts(), QStringList({"货品已成功录入单据！"}));
        } else {
            EXPECT_EQ(messages->texts(), QStringList({c.message}));
            EXPECT_EQ(messages->last().caption, "提示");
            if (c.message.contains("不足")) EXPECT_TRUE(d->Edit3->text().isEmpty()) << "a shortfall empties the quantity";
        }
    }
    // One scratch line for each acceptance, so the refused cases added none.
    EXPECT_EQ(count("临时销售订单"), accepted);
    EXPECT_EQ(scalar("select group_concat([日期]||':'||[库存数量]) from [仓库清单]").toString(), ledgerBefore)
        << "the check writes nothing";
}

TEST_F(LineDialogTest, ModifyRewritesTheLineAndCloses) {
    d->Edit1->setText("P01");
    d->Edit3->setText("1");
    d->BitBtn1->click();
    d->FAddMode = 0;
    // The add above moved the number on to 2, so it is set back to the line to be rewritten.
    d->FLineNo = 1;
    d->Edit1->setText("P02");
    d->Edit3->setText("3");
    d->BitBtn1->click();
    // A count of 1 shows that the line was replaced and no second one appended.
    EXPECT_EQ(scalar("select count(*)||[商品名称]||[数量] from [临时销售订单]").toString(), "1螺母3.0");
}

}  // namespace
