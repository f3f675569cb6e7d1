// The purchase order, the purchase receipt in both receive modes and the purchase-order
// chooser, driven through their openers and the shared line dialog.
#include "../stock/stock_fixture.h"

#include "common/stockposting.h"
#include "data/query.h"
#include "data/transaction.h"
#include "report/report.h"
#include "shell/loginform.h"
#include "shell/mainform.h"
#include "shell/userinfoform.h"
#include "stock/thprkreportform.h"
#include "stock/txsddsingleform.h"
#include "support/ledgerinvariants.h"
#include "trade/tcgdhform.h"
#include "trade/tcgshform.h"
#include "trade/tdjxzform.h"
#include "trade/txsddreportform.h"
#include "ui/colors.h"
#include "ui/datagrid.h"
#include "ui/dateedit.h"
#include "ui/togglepanel.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using testing_support::StockTest;

// The values stay text because they are typed into the dialog's edits and so pass through its own
// handling, a negative quantity such as -5 included.
struct LineInput {
    QString code;
    QString quantity;
    QString price;  // empty: the proposed price
};

// The fixture runs a whole document from opening to saving. One modal callback serves the document
// window and the dialogs opened from it: the window runs the test's steps, while the line dialog
// and the chooser run whatever script is set at that moment. The typed lines sit in the scratch
// table 临时销售订单, which the order and the receipt share, until the window saves them.
class PurchaseTest : public StockTest {
protected:
    void SetUp() override {
        StockTest::SetUp();
        loginSuperuser();
    }
    // Opens a window through its opener and runs the steps while it is shown.
    void open(const QString& handler, QDialog* window, const std::function<void()>& steps) {
        // Dialogs opened by the steps come back to this same callback while the window is still
        // shown. Capturing this, rather than copies of the scripts, lets a script set during the
        // steps take effect. A dialog without a script returns 0 at once.
        modal->setCallback([this, window, steps](QDialog* dialog) {
            if (dialog == window) steps();
            else if (dialog == xsddsingleForm && lineScript) lineScript();
            else if (dialog == djxzForm && chooserScript) chooserScript();
            return 0;
        });
        mainForm->RunOpener(handler);
    }
    void openOrder(const std::function<void()>& steps) { open("BitBtn34Click", cgdhForm, steps); }
    void openReceipt(const std::function<void()>& steps) { open("BitBtn35Click", cgshForm, steps); }

    // Adds lines through the line dialog, which stays open for the next one.
    void addLines(QPushButton* addButton, const QList<LineInput>& inputs) {
        // The script must be in place before the click, because the click opens the dialog and
        // returns only after the script has run. The inputs are copied into it.
        lineScript = [inputs] {
            for (const LineInput& in : inputs) {
                // The goods number goes in first, since it brings the proposed price; a given
                // price is typed last and so replaces the proposal.
                xsddsingleForm->Edit1->setText(in.code);
                xsddsingleForm->Edit3->setText(in.quantity);
                if (!in.price.isEmpty()) xsddsingleForm->Edit4->setText(in.price);
                xsddsingleForm->BitBtn1->click();
            }
            xsddsingleForm->BitBtn2->click();
        };
        addButton->click();
        // Clearing the script keeps a line dialog opened later from entering these lines again.
        lineScript = nullptr;
    }
    void chooseWarehouse(const QString& name = "一号库") {
        // A freshly opened receipt has an empty warehouse list, so it is filled before the name is
        // looked up. For a name not found, findText gives -1 and nothing would be selected.
        cgshForm->FillWarehouseList(cgshForm->ComboBox1);
        cgshForm->ComboBox1->setCurrentIndex(cgshForm->ComboBox1->findText(name));
    }
    // A stored purchase order of the supplier, one row per line.
    void storeOrder(const QString& number, const QString& supplier, const QList<std::pair<QString, double>>& lines) {
        int n = 1;
        for (const auto& [name, quantity] : lines) {
            db::Query q("insert into [采购订货单] ([序号],[订货日期],[凭证号],[原凭证号],[客户名称],[采购员],[商品编号],"
                        "[商品类型],[商品名称],[商品型号],[单位],[数量],[单价],[金额],[备注]) values "
                        "(:xh,'2025-01-10',:pzh,'Y1',:khmc,'李四',:spbh,'五金',:spmc,'M8','个',:sl,1.5,:je,:bz)");
            q.setParam("xh", n);
            q.setParam("pzh", number);
            q.setParam("khmc", supplier);
            // Only two goods are supported: 螺栓 becomes P01 and any other name is stored under P02.
            q.setParam("spbh", name == "螺栓" ? "P01" : "P02");
            q.setParam("spmc", name);
            q.setParam("sl", quantity);
            // The factor must match the price 1.5 written in the statement above; a quantity of 3
            // gives 4.5.
            q.setParam("je", quantity * 1.5);
            // The remark records the line's place in its order, so a test can recognise the line
            // after it has been copied under another number.
            q.setParam("bz", QString("line %1").arg(n));
            q.execSQL();
            ++n;
        }
    }
    // Only the first field of each row is read, so callers join the columns they want with ||. One
    // NULL among them makes the whole joined value NULL, and the row then fails to match its
    // expected text.
    QStringList column(const QString& sql) {
        db::Query q(sql);
        q.open();
        QStringList out;
        for (q.first(); !q.eof(); q.next()) out << q.field(0).asString();
        return out;
    }
    // A line reads as number, goods and quantity, for example "1:螺母:4.0", which shows order and
    // numbering in one comparison.
    QStringList scratchLines() {
        return column("select [序号]||':'||[商品名称]||':'||[数量] from [临时销售订单] order by [序号]");
    }
    // Old messages are dropped first, so that afterwards the texts hold just the question and any
    // refusal. The answer is given before the click because the question is asked during it.
    void saveAnswering(QPushButton* exitButton) {
        messages->clear();
        messages->answer(true);
        exitButton->click();
    }

    // This script is set only while addLines runs. chooserScript below is set by the tests
    // themselves and stays until the fixture goes.
    std::function<void()> lineScript;
    std::function<void()> chooserScript;
};

TEST_F(PurchaseTest, OpenersRefuseWithoutTheRightAndPrepareANewDocumentWithIt) {
    addStaff("张一", "1");
    // The value 0 denies the right; each of the two openers is refused on its own entry.
    addRight("张一", "采购订货管理", 0);
    addRight("张一", "采购收货管理", 0);
    LoginForm->FOperatorName = "张一";
    // The leftover scratch row tells the two outcomes apart: it must survive a refusal and be gone
    // once the order window is properly opened.
    db::Query("insert into [临时销售订单] ([序号]) values (1)").execSQL();
    mainForm->RunOpener("BitBtn34Click");
    mainForm->RunOpener("BitBtn35Click");
    EXPECT_EQ(messages->texts(), QStringList({"对不起，你无权进行采购订货管理！", "对不起，你无权进行采购收货管理！"}));
    for (const auto& m : messages->shown()) EXPECT_EQ(m.caption, "Marbex");
    EXPECT_TRUE(modal->shown().isEmpty());
    EXPECT_EQ(count("临时销售订单"), 1) << "a refusal prepares nothing";

    loginSuperuser();
    cgdhForm->Edit5->setText("old");
    openOrder([&] {
        EXPECT_EQ(cgdhForm->Edit1->text(), "DH250115-00001");
        EXPECT_EQ(cgdhForm->DateEdit1->text(), "2025-01-15");
        EXPECT_EQ(cgdhForm->DateEdit2->text(), "2025-01-15");
        EXPECT_TRUE(cgdhForm->Edit5->text().isEmpty());
        EXPECT_EQ(cgdhForm->Edit6->text(), "超级用户");
        EXPECT_EQ(cgdhForm->Edit7->text(), "0.00");
        EXPECT_EQ(cgdhForm->Edit8->text(), "0.00");
        EXPECT_EQ(count("临时销售订单"), 0) << "the scratch table is emptied";
    });
    // The mode is 0 until the opener sets it to 2, so the check below proves that the opener chose
    // it.
    EXPECT_EQ(cgshForm->FReceiveMode, 0) << "as created";
    cgshForm->Edit8->setText("old");
    openReceipt([&] {
        EXPECT_EQ(cgshForm->Edit1->text(), "SH250115-00001");
        EXPECT_EQ(cgshForm->DateEdit1->text(), "2025-01-15");
        EXPECT_TRUE(cgshForm->Edit8->text().isEmpty());
        EXPECT_EQ(cgshForm->Edit5->text(), "超级用户");
        EXPECT_EQ(cgshForm->Edit6->text(), "0.00");
        EXPECT_EQ(cgshForm->ComboBox1->count(), 0);
        // Mode 2 only records the receipt and belongs to Panel4; mode 1 also takes the goods into
        // stock and belongs to Panel3. The chosen panel is yellow and lowered, the other one plain
        // and raised.
        EXPECT_EQ(cgshForm->FReceiveMode, 2);
        EXPECT_EQ(cgshForm->Panel4->color(), ui::colors::yellow());
        EXPECT_EQ(cgshForm->Panel4->bevelOuter(), ui::Bevel::Lowered);
        EXPECT_EQ(cgshForm->Panel3->color(), ui::colors::btnFace());
        EXPECT_EQ(cgshForm->Panel3->bevelOuter(), ui::Bevel::Raised);
    });
}

TEST_F(PurchaseTest, AnOrderIsCheckedSavedNumberedFromOneAndMovesNoGoods) {
    // This row occupies the number that the third step below types in, so that the save is refused
    // as a duplicate.
    db::Query("insert into [采购订货单] ([凭证号],[订货日期]) values ('DH250115-00009','2025-01-14')").execSQL();
    openOrder([&] {
        addLines(cgdhForm->BitBtn1, {{"P01", "10", ""}, {"P02", "4", "0.25"}, {"P01", "2", ""}});
        EXPECT_EQ(cgdhForm->Edit7->text(), "16.00");
        EXPECT_EQ(cgdhForm->Edit8->text(), "19.00") << "the purchase price is proposed: 15 + 1 + 3";
        // Rows count from 0, so the line of 10 is deleted. The 螺母 line of 4 and the 螺栓 line of 2
        // move up to numbers 1 and 2, and only they are saved.
        cgdhForm->linesQuery().setCurrentRow(0);
        messages->answer(true);
        cgdhForm->BitBtn3->click();
        EXPECT_EQ(scratchLines(), QStringList({"1:螺母:4.0", "2:螺栓:2.0"})) << "the lines are renumbered";

        struct Step {
            std::function<void()> change;
            const char* message;
        };
        // Each step cures the previous complaint, and all run against the same open window. The
        // expected texts show that the question whether to save comes before the checks, so a
        // refusal is always the second message here.
        const Step steps[] = {
            {[] {}, "客户名称不能为空！"},
            {[] { cgdhForm->Edit4->setText("华东公司"); }, "采购员不能为空！"},
            {[] {
                 cgdhForm->Edit5->setText("李四");
                 cgdhForm->Edit1->setText("DH250115-00009");
             },
             "该凭证号已使用，请输入其它凭证号！"},
        };
        for (const Step& s : steps) {
            s.change();
            saveAnswering(cgdhForm->BitBtn6);
            EXPECT_EQ(messages->texts(), QStringList({"请确定对采购订货单是否保存？", s.message}));
            EXPECT_EQ(messages->last().kind, ui::MessageKind::Error);
            EXPECT_TRUE(cgdhForm->isVisible()) << "the window stays with its lines";
        }
        // A number other than the proposed one is accepted as long as it is unused.
        cgdhForm->Edit1->setText("DH250115-00010");
        cgdhForm->DateEdit2->setText("2025-01-20");
        saveAnswering(cgdhForm->BitBtn6);
        EXPECT_FALSE(cgdhForm->isVisible());
    });
    // Only the supplier's name was typed, so K01 shows that the save looked up its number. The
    // amounts are 4 × 0.25 = 1.0 and 2 × 1.5 = 3.0, and the date set in DateEdit2 arrives as 交货日期.
    EXPECT_EQ(column("select [序号]||'|'||[订货日期]||'|'||[客户编号]||'|'||[客户名称]||'|'||[采购员]||'|'||[交货日期]||'|'||"
                     "[商品名称]||'|'||[金额]||'|'||[操作员] from [采购订货单] where [凭证号]='DH250115-00010' order by [序号]"),
              QStringList({"1|2025-01-15|K01|华东公司|李四|2025-01-20|螺母|1.0|超级用户",
                           "2|2025-01-15|K01|华东公司|李四|2025-01-20|螺栓|3.0|超级用户"}));
    // The three counts are added up, so a sum of 0 means that each table is empty.
    EXPECT_EQ(count("仓库清单") + count("最终库存") + count("货品入库单"), 0);
}

TEST_F(PurchaseTest, AnOrderPrintsOnTheSalesOrderLayoutUnderItsOwnTitle) {
    userinfoForm->FCompanyName = "东方贸易";
    openOrder([&] {
        cgdhForm->Edit4->setText("华东公司");
        // The blanks around the original number are trimmed before printing, as the caption Y7
        // shows.
        cgdhForm->Edit2->setText(" Y7 ");
        cgdhForm->DateEdit2->setText("2025-02-01");
        addLines(cgdhForm->BitBtn1, {{"P01", "2", ""}});
        // Printing happens from the open window and before any save, so the report works on the
        // scratch lines.
        cgdhForm->BitBtn4->click();
        const report::Report& r = xsddreportForm->QuickRep1;
        EXPECT_EQ(r.label("QRLabel24")->caption(), "东方贸易采购订货单");
        EXPECT_EQ(r.label("QRLabel18")->caption(), "2025-01-15");
        EXPECT_EQ(r.label("QRLabel19")->caption(), "DH250115-00001");
        EXPECT_EQ(r.label("QRLabel20")->caption(), "Y7");
        EXPECT_EQ(r.label("QRLabel21")->caption(), "华东公司");
        EXPECT_EQ(r.label("QRLabel22")->caption(), "2025-02-01");
        EXPECT_EQ(r.label("QRLabel23")->caption(), "超级用户");
        // Comparing addresses proves that the report reads the window's own query and not a second
        // one.
        EXPECT_EQ(r.dataSet(), &cgdhForm->linesQuery());
        EXPECT_EQ(r.detailRowCount(), 1);
    });
}

TEST_F(PurchaseTest, ReceiveOnlyWritesThePurchaseReceiptAlone) {
    openReceipt([&] {
        cgshForm->Edit4->setText("华东公司");
        cgshForm->Edit8->setText("李四");
        // The mode is left as the opener set it, 2, which is what makes this a receipt without
        // stock.
        chooseWarehouse();
        addLines(cgshForm->BitBtn1, {{"P01", "3", ""}, {"P02", "5", ""}});
        saveAnswering(cgshForm->BitBtn6);
        // A single text means that the question was asked and no check complained.
        EXPECT_EQ(messages->texts(), QStringList({"请确定对采购收货单是否保存？"}));
        EXPECT_FALSE(cgshForm->isVisible());
    });
    EXPECT_EQ(column("select [序号]||'|'||[收货日期]||'|'||[凭证号]||'|'||[客户编号]||'|'||[仓库]||'|'||[采购员]||'|'||[商品名称]"
                     " from [采购收货单] order by [序号]"),
              QStringList({"1|2025-01-15|SH250115-00001|K01|一号库|李四|螺栓", "2|2025-01-15|SH250115-00001|K01|一号库|李四|螺母"}));
    // Neither a goods receipt nor a stock row may appear in this mode.
    EXPECT_EQ(count("货品入库单") + count("仓库清单") + count("最终库存"), 0);
}

TEST_F(PurchaseTest, ReceiveIntoStockAlsoWritesOneGoodsReceiptUnderTheNextRkNumberAndPosts) {
    // With 00002 taken on 2025-05-06, the goods receipt saved below has to become RK250506-00003.
    db::Query("insert into [货品入库单] ([凭证号],[入库日期]) values ('RK250506-00002','2025-05-06')").execSQL();
    // This row, stored under another date, holds the number that is typed below to provoke the
    // duplicate refusal.
    db::Query("insert into [采购收货单] ([凭证号],[收货日期]) values ('SH250115-00001','2025-01-14')").execSQL();
    openReceipt([&] {
        // Mode toggles: clicking the chosen panel keeps it; the other switches back.
        cgshForm->Panel3Click();
        cgshForm->Panel3Click();
        EXPECT_EQ(cgshForm->FReceiveMode, 1);
        EXPECT_EQ(cgshForm->Panel3->color(), ui::colors::yellow());
        cgshForm->Panel4Click();
        EXPECT_EQ(cgshForm->FReceiveMode, 2);
        cgshForm->Panel3Click();

        cgshForm->DateEdit1->setText("2025-05-06");
        EXPECT_EQ(cgshForm->Edit1->text(), "SH250506-00001");
        // The number is typed after the date because a change of date replaces it, as the check
        // above shows.
        cgshForm->Edit1->setText("SH250115-00001");
        cgshForm->Edit4->setText("华东公司");
        cgshForm->Edit8->setText("李四");
        chooseWarehouse();
        addLines(cgshForm->BitBtn1, {{"P01", "3", ""}, {"P02", "5", ""}, {"P01", "1", "2"}});
        saveAnswering(cgshForm->BitBtn6);
        EXPECT_EQ(messages->texts().last(), "该凭证号已使用，请输入其它凭证号！");
        EXPECT_TRUE(cgshForm->isVisible());
        // After the refusal only the number is changed; the lines are still there and the same
        // window saves them.
        cgshForm->Edit1->setText("SH250506-00001");
        saveAnswering(cgshForm->BitBtn6);
        EXPECT_FALSE(cgshForm->isVisible());
    });
    // The date filter leaves out the seeded receipt, which is dated 2025-01-14.
    EXPECT_EQ(column("select [序号]||'|'||[凭证号] from [采购收货单] where [收货日期]='2025-05-06' order by [序号]"),
              QStringList({"1|SH250506-00001", "2|SH250506-00001", "3|SH250506-00001"}));
    // The seeded goods receipt has no line number, so the condition on 序号 leaves it out. The
    // amounts are 3 × 1.5 = 4.5, 5 × 0.5 = 2.5 and 1 × 2 = 2.0, and the receipt's buyer is stored
    // as 经手人.
    EXPECT_EQ(column("select [序号]||'|'||[入库日期]||'|'||[凭证号]||'|'||[客户编号]||'|'||[仓库]||'|'||[经手人]||'|'||"
                     "[商品名称]||'|'||[金额]||'|'||[操作员] from [货品入库单] where [序号] is not null order by [序号]"),
              QStringList({"1|2025-05-06|RK250506-00003|K01|一号库|李四|螺栓|4.5|超级用户",
                           "2|2025-05-06|RK250506-00003|K01|一号库|李四|螺母|2.5|超级用户",
                           "3|2025-05-06|RK250506-00003|K01|一号库|李四|螺栓|2.0|超级用户"}));
    // Both P01 lines fall on the same day and warehouse, so they end up in one stock row: 3 + 1 =
    // 4.0. The name 一号库 is stored as its number A01.
    EXPECT_EQ(column("select [商品编号]||'|'||[日期]||'|'||[本期入库]||'|'||[仓库编号] from [仓库清单] order by [商品编号]"),
              QStringList({"P01|2025-05-06|4.0|A01", "P02|2025-05-06|5.0|A01"}));
    EXPECT_EQ(scalar("select [最终库存] from [最终库存] where [商品编号]='P01'").toDouble(), 4.0);
    EXPECT_LEDGER_CONSISTENT();
}

// A negative line received into stock takes goods as an issue does: on its day and on
// every later day the stock must stay at zero or more. Received only, it moves no stock.
TEST_F(PurchaseTest, ANegativeReceiptIntoStockMayNotTakeWhatALaterDayNeeds) {
    {
        db::Transaction t;
        // The stock is 10 from the 10th and 2 from the 12th on. Taking 5 on the 11th would leave 5
        // that day but -3 on the 12th, so only a look at later days can refuse it.
        PostStockMovement({"P01", "五金", "螺栓", "M8", "个", 10}, "一号库", "A01", QDate(2025, 1, 10), StockMove::Receipt);
        PostStockMovement({"P01", "五金", "螺栓", "M8", "个", 8}, "一号库", "A01", QDate(2025, 1, 12), StockMove::Issue);
        t.commit();
    }
    // Both stock tables are kept as text, so that any later change shows up in one comparison.
    const QString before = dump("仓库清单") + dump("最终库存");
    // The message names the day that falls short, the 12th with 2.00, and not the day of the
    // receipt.
    const QString shortfall = "一号库中商品 五金/螺栓/M8 库存不足：2025-01-12 的库存 2.00，出库 5.00！";
    openReceipt([&] {
        cgshForm->DateEdit1->setText("2025-01-11");
        // The buyer stays empty in this test and the last save still succeeds; unlike an order, a
        // receipt does not insist on one.
        cgshForm->Edit4->setText("华东公司");
        chooseWarehouse();
        cgshForm->Panel3Click();
        messages->clear();
        // In mode 1 the line is checked as soon as it is entered, so it does not reach the scratch
        // table.
        addLines(cgshForm->BitBtn1, {{"P01", "-5", ""}});
        EXPECT_EQ(messages->texts(), QStringList({shortfall}));
        EXPECT_TRUE(scratchLines().isEmpty());

        // Entered while receiving only, then saved into stock: the save refuses.
        cgshForm->Panel4Click();
        addLines(cgshForm->BitBtn1, {{"P01", "-5", ""}});
        EXPECT_EQ(scratchLines(), QStringList({"1:螺栓:-5.0"}));
        // Switching the mode after the line was accepted gets past the check at entry, so the save
        // has to check again. Its message carries the same shortfall behind a prefix.
        cgshForm->Panel3Click();
        saveAnswering(cgshForm->BitBtn6);
        EXPECT_EQ(messages->texts().last(), "单据没有保存：" + shortfall);
        EXPECT_TRUE(cgshForm->isVisible());
        EXPECT_EQ(dump("仓库清单") + dump("最终库存"), before);

        // Back in mode 2 the same line is saved, and the counts below show one purchase receipt,
        // no goods receipt and unchanged stock.
        cgshForm->Panel4Click();
        saveAnswering(cgshForm->BitBtn6);
        EXPECT_FALSE(cgshForm->isVisible());
    });
    EXPECT_EQ(count("采购收货单"), 1);
    EXPECT_EQ(count("货品入库单"), 0);
    EXPECT_EQ(dump("仓库清单") + dump("最终库存"), before);
}

TEST_F(PurchaseTest, AFailureInTheMiddleOfAReceiptIntoStockWritesNothingAndKeepsTheLines) {
    // All four tables that this save writes to are recorded, so that a rollback missing one of
    // them would be noticed.
    const QString before = dump("仓库清单") + dump("最终库存") + dump("货品入库单") + dump("采购收货单");
    // The trigger stops only the stock row for 螺母, the second line, and lets the one for 螺栓
    // through. The save thus fails on one line of a document that is otherwise valid.
    db::Query("create temp trigger fail_nuts before insert on [仓库清单] when new.[商品名称]='螺母' "
              "begin select raise(abort, 'disk full'); end")
        .execSQL();
    openReceipt([&] {
        cgshForm->Panel3Click();
        cgshForm->Edit4->setText("华东公司");
        chooseWarehouse();
        addLines(cgshForm->BitBtn1, {{"P01", "3", ""}, {"P02", "2", ""}});
        saveAnswering(cgshForm->BitBtn6);
        // Only the beginning is compared, because the rest of the message depends on the error
        // that was raised.
        EXPECT_TRUE(messages->texts().last().startsWith("单据没有保存")) << messages->texts().join("|").toStdString();
        EXPECT_TRUE(cgshForm->isVisible());
        EXPECT_EQ(dump("仓库清单") + dump("最终库存") + dump("货品入库单") + dump("采购收货单"), before)
            << "the database is exactly as before";
        EXPECT_EQ(cgshForm->linesQuery().recordCount(), 2) << "nothing typed is lost";

        db::Query("drop trigger fail_nuts").execSQL();
        saveAnswering(cgshForm->BitBtn6);  // the retry under the same numbers
        EXPECT_FALSE(cgshForm->isVisible());
    });
    EXPECT_EQ(count("采购收货单"), 2);
    // The goods receipt still gets 00001, so the failed attempt used up no number; both of its
    // lines share that number.
    EXPECT_EQ(column("select distinct [凭证号] from [货品入库单]"), QStringList({"RK250115-00001"}));
    EXPECT_LEDGER_CONSISTENT();
}

TEST_F(PurchaseTest, TheChooserAppendsTheOrdersLinesAfterTheTypedOnesAndLeavesTheOrderAsItIs) {
    storeOrder("DH250110-00001", "华东公司", {{"螺栓", 1}, {"螺母", 2}, {"螺栓", 3}});
    storeOrder("DH250110-00002", "华东公司 ", {{"螺母", 9}});  // another name: not listed
    const QString order = dump("采购订货单");
    openReceipt([&] {
        // Without a supplier the chooser has nothing to list, so the handler must stop with a
        // notice before opening it.
        cgshForm->BitBtn5Click();
        EXPECT_EQ(messages->texts(), QStringList({"请先选择好客户/部门！"}));
        EXPECT_EQ(messages->last().kind, ui::MessageKind::Notice);
        EXPECT_FALSE(modal->shown().contains(djxzForm));

        cgshForm->Edit4->setText("华东公司");
        // Two typed lines come first, so the chooser has to start numbering the copied ones at 3.
        addLines(cgshForm->BitBtn1, {{"P02", "7", ""}, {"P01", "8", ""}});
        chooserScript = [&] {
            EXPECT_EQ(djxzForm->windowTitle(), "采购订货单选择");
            EXPECT_EQ(djxzForm->FCallerKind, 1);
            EXPECT_EQ(djxzForm->FNextLineNo, 3);
            // One row stands for the whole order although three lines are stored. A failed ASSERT
            // leaves only this script, not the test, and the code after the click below would
            // still run.
            ASSERT_EQ(djxzForm->ADOQ_dhd.recordCount(), 1);
            EXPECT_EQ(djxzForm->ADOQ_dhd.fieldByName("凭证号").asString(), "DH250110-00001");
            djxzForm->BitBtn1->click();
            EXPECT_FALSE(djxzForm->isVisible());
        };
        cgshForm->BitBtn5->click();
        EXPECT_EQ(scratchLines(),
                  QStringList({"1:螺母:7.0", "2:螺栓:8.0", "3:螺栓:1.0", "4:螺母:2.0", "5:螺栓:3.0"}));
        // The total covers typed and copied lines alike: 7 + 8 + 1 + 2 + 3 = 21.
        EXPECT_EQ(cgshForm->Edit6->text(), "21.00");
        EXPECT_EQ(cgshForm->linesQuery().recordCount(), 5);
        EXPECT_EQ(column("select [备注] from [临时销售订单] where [序号]=4"), QStringList({"line 2"}));

        // A copied line is deleted like a typed one: the rest are renumbered.
        cgshForm->linesQuery().setCurrentRow(2);
        messages->answer(true);
        cgshForm->BitBtn3->click();
        EXPECT_EQ(scratchLines(), QStringList({"1:螺母:7.0", "2:螺栓:8.0", "3:螺母:2.0", "4:螺栓:3.0"}));
    });
    EXPECT_EQ(dump("采购订货单"), order) << "the order is unchanged";
}

TEST_F(PurchaseTest, TheChooserOfASupplierWithoutOrdersCopiesNothing) {
    openReceipt([&] {
        cgshForm->Edit4->setText("华东公司");
        chooserScript = [&] {
            EXPECT_TRUE(djxzForm->ADOQ_dhd.isEmpty());
            djxzForm->BitBtn1->click();
            EXPECT_TRUE(djxzForm->isVisible()) << "确定 does nothing";
            // The dialog has to be left through its cancel button here, because the confirming one
            // keeps it open while the list is empty.
            djxzForm->BitBtn2->click();
            EXPECT_FALSE(djxzForm->isVisible());
        };
        cgshForm->BitBtn5->click();
        EXPECT_EQ(count("临时销售订单"), 0);
    });
}

TEST_F(PurchaseTest, AReceiptPrintsOnTheGoodsReceiptLayout) {
    userinfoForm->FCompanyName = "东方贸易";
    openReceipt([&] {
        cgshForm->Edit4->setText("华东公司");
        cgshForm->Edit2->setText("Y9");
        cgshForm->Edit8->setText("李四");
        // No warehouse is chosen and nothing is saved in this test; printing needs only the
        // heading and the scratch lines.
        addLines(cgshForm->BitBtn1, {{"P01", "2", ""}, {"P02", "1", ""}});
        cgshForm->BitBtn4->click();
        const report::Report& r = hprkreportForm->QuickRep1;
        EXPECT_EQ(r.label("QRLabel16")->caption(), "东方贸易采购收货单");
        EXPECT_EQ(r.label("QRLabel18")->caption(), "2025-01-15");
        EXPECT_EQ(r.label("QRLabel19")->caption(), "SH250115-00001");
        EXPECT_EQ(r.label("QRLabel20")->caption(), "Y9");
        EXPECT_EQ(r.label("QRLabel21")->caption(), "华东公司");
        // On this layout the operator is in QRLabel22 and the buyer in QRLabel24, whereas the
        // order's layout has the operator in QRLabel23.
        EXPECT_EQ(r.label("QRLabel22")->caption(), "超级用户");
        EXPECT_EQ(r.label("QRLabel24")->caption(), "李四");
        EXPECT_EQ(r.dataSet(), &cgshForm->linesQuery());
        EXPECT_EQ(r.detailRowCount(), 2);
    });
}

}  // namespace
