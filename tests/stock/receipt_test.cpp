// The goods receipt end to end: openers, the line dialog, the save and its postings.
#include "stock_fixture.h"

#include "data/query.h"
#include "shell/loginform.h"
#include "shell/mainform.h"
#include "stock/thprkform.h"
#include "stock/thprkreportform.h"
#include "stock/txsddsingleform.h"
#include "support/faultydisk.h"
#include "support/ledgerinvariants.h"
#include "ui/dateedit.h"
#include "masterfiles/dropdowncombo.h"
#include "shell/userinfoform.h"
#include "report/report.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using testing_support::StockTest;

// The values are text, just as an operator would type them into the edits.
struct LineInput {
    QString code;
    QString quantity;
    QString price;  // empty: keep the proposed price
};

// Drives the windows without an operator: the modal callback runs in place of each dialog's own
// loop. The receipt window runs the steps of the test; the line dialog, opened from within those
// steps, runs whatever lineScript holds at that moment.
class ReceiptTest : public StockTest {
protected:
    // Opens the receipt through its warehouse opener and runs the steps inside it.
    void openReceipt(const std::function<void()>& steps, const QString& handler = "BitBtn22Click") {
        // Both dialogs arrive at this one callback, nested when the line dialog opens over the
        // receipt. `steps` is captured by copy because the callback is not cleared here and may
        // outlive the argument.
        modal->setCallback([this, steps](QDialog* dialog) {
            if (dialog == hprkForm) steps();
            else if (dialog == xsddsingleForm && lineScript) lineScript();
            return 0;
        });
        mainForm->RunOpener(handler);
    }
    // Adds lines through the line dialog, which stays open for the next one.
    void addLines(const QList<LineInput>& inputs) {
        // The script has to be in place before the click on the receipt's BitBtn1, which opens the
        // line dialog and returns only when the script is done.
        lineScript = [inputs] {
            for (const LineInput& in : inputs) {
                xsddsingleForm->Edit1->setText(in.code);
                xsddsingleForm->Edit3->setText(in.quantity);
                if (!in.price.isEmpty()) xsddsingleForm->Edit4->setText(in.price);
                xsddsingleForm->BitBtn1->click();
            }
            xsddsingleForm->BitBtn2->click();
        };
        hprkForm->BitBtn1->click();
        // Cleared so that a later opening of the line dialog does not enter the same lines again.
        lineScript = nullptr;
    }
    void fillHeader(const QString& partner = "华东公司", const QString& warehouse = "一号库") {
        hprkForm->Edit4->setText(partner);
        // The list is filled on demand and must be filled before the search. A name that is not
        // listed gives index -1, which leaves no warehouse chosen.
        hprkForm->FillWarehouseList(hprkForm->ComboBox1);
        hprkForm->ComboBox1->setCurrentIndex(hprkForm->ComboBox1->findText(warehouse));
    }
    QStringList storedLines() {
        // In SQL a null joined with || makes the whole result null, so a column left null would
        // show up as an empty line here.
        db::Query q("select [序号]||':'||[商品编号]||':'||[数量]||':'||[金额]||':'||[仓库]||':'||[客户编号]||':'||[操作员] "
                    "from [货品入库单] order by [序号]");
        q.open();
        QStringList out;
        for (q.first(); !q.eof(); q.next()) out << q.field(0).asString();
        return out;
    }
    // Looked up at each opening of the line dialog; while it is empty the dialog returns at once
    // with nothing done.
    std::function<void()> lineScript;
};

TEST_F(ReceiptTest, OpenersCheckTheirRightsAndPrepareANewDocument) {
    addStaff("张一", "1");
    addRight("张一", "货品入库管理", 0);
    addRight("张一", "采购入库管理", 0);
    LoginForm->FOperatorName = "张一";
    // A leftover scratch line: the refused openers must leave it alone, and the first permitted
    // one must remove it.
    db::Query("insert into [临时销售订单] ([序号]) values (1)").execSQL();
    mainForm->RunOpener("BitBtn22Click");
    mainForm->RunOpener("BitBtn36Click");
    EXPECT_EQ(messages->texts(), QStringList({"对不起，你无权进行货品入库管理！", "对不起，你无权进行采购入库管理！"}));
    // The two openers lead to the same window but caption their refusals differently.
    EXPECT_EQ(messages->shown()[0].caption, "提示信息");
    EXPECT_EQ(messages->shown()[1].caption, "Marbex");
    EXPECT_EQ(count("临时销售订单"), 1) << "a refusal prepares nothing";

    loginSuperuser();
    for (const QString handler : {"BitBtn22Click", "BitBtn36Click"}) {
        // Planted so that the check for an empty field inside the window means something. Nothing
        // is saved in either pass, so both propose number 00001 of 2025-01-15.
        hprkForm->Edit2->setText("old");
        openReceipt([&] {
            EXPECT_EQ(hprkForm->Edit1->text(), "RK250115-00001");
            EXPECT_EQ(hprkForm->DateEdit1->text(), "2025-01-15");
            EXPECT_TRUE(hprkForm->Edit2->text().isEmpty());
            EXPECT_EQ(hprkForm->Edit5->text(), "超级用户");
            EXPECT_EQ(hprkForm->Edit6->text(), "0.00");
            EXPECT_EQ(hprkForm->ComboBox1->count(), 0);
            EXPECT_EQ(count("临时销售订单"), 0) << "the scratch table is emptied";
        }, handler);
    }
}

TEST_F(ReceiptTest, ThreeLinesOneChangedOneDeletedAreSavedAndPosted) {
    loginSuperuser();
    openReceipt([&] {
        fillHeader();
        addLines({{"P01", "10", ""}, {"P02", "4", "0.25"}, {"P01", "2.5", ""}});
        EXPECT_EQ(messages->texts().count("货品已成功录入单据！"), 3);
        EXPECT_EQ(hprkForm->linesQuery().recordCount(), 3);
        EXPECT_EQ(hprkForm->Edit6->text(), "16.50");
        EXPECT_EQ(hprkForm->Edit7->text(), "19.75");  // 15 + 1 + 3.75

        // Change line 2: 4 nuts become 6.
        hprkForm->linesQuery().setCurrentRow(1);
        // Checks first that the dialog was loaded with the selected line, then changes only the
        // quantity. The price stays 0.25.
        lineScript = [] {
            EXPECT_EQ(xsddsingleForm->ComboBox2->currentText(), "螺母");
            EXPECT_EQ(xsddsingleForm->Edit3->text(), "4.00");
            xsddsingleForm->Edit3->setText("6");
            xsddsingleForm->BitBtn1->click();
        };
        hprkForm->BitBtn2->click();
        lineScript = nullptr;
        // 15 + 6 x 0.25 + 3.75 = 20.25.
        EXPECT_EQ(hprkForm->Edit7->text(), "20.25");

        // Delete line 1; the others move up.
        hprkForm->linesQuery().setCurrentRow(0);
        // The answer is queued before the click, because the question is asked and answered inside
        // it.
        messages->answer(true);
        hprkForm->BitBtn3->click();
        EXPECT_EQ(scalar("select group_concat([序号]||[商品名称]) from (select * from [临时销售订单] order by [序号])").toString(),
                  "1螺母,2螺栓");

        messages->clear();
        messages->answer(true);
        hprkForm->BitBtn6->click();
        EXPECT_EQ(messages->texts(), QStringList({"请确定对货品入库单是否保存？"}));
        EXPECT_EQ(messages->last().caption, "保存单据");
        EXPECT_FALSE(hprkForm->isVisible());
    });
    // The rows follow the renumbered scratch lines: the deleted 10 bolts are gone, and 华东公司,
    // entered by name only, has brought its code K01.
    EXPECT_EQ(storedLines(), QStringList({"1:P02:6.0:1.5:一号库:K01:超级用户", "2:P01:2.5:3.75:一号库:K01:超级用户"}));
    EXPECT_EQ(scalar("select count(distinct [凭证号]||[入库日期]) from [货品入库单]").toInt(), 1);
    // Only what was left at the save is posted: 6 nuts, not 4, and 2.5 bolts, not 12.5.
    EXPECT_EQ(scalar("select [最终库存] from [最终库存] where [商品名称]='螺母'").toDouble(), 6.0);
    EXPECT_EQ(scalar("select [本期入库]||'/'||[仓库编号]||'/'||[日期] from [仓库清单] where [商品名称]='螺栓'").toString(),
              "2.5/A01/2025-01-15");
    EXPECT_LEDGER_CONSISTENT();
}

// Two partners of one name: the typed code is the one stored, and its name is filled in;
// typing a name fills the code of the first partner of that name.
TEST_F(ReceiptTest, ATypedPartnerCodeStaysWhenAnotherPartnerHasTheSameName) {
    db::Query("insert into [往来单位] ([单位编号],[单位名称]) values ('K02','华东公司'), ('K03','西南公司')").execSQL();
    loginSuperuser();
    openReceipt([&] {
        struct Case {
            QString field, typed;
            QString code, name;  // the two edits afterwards
        };
        // The cases run one after another in the same window, so each starts from the fields the
        // previous one left. Typing K02 fills in a name that K01 has too; if that filled name
        // looked up a code in turn, K02 would become K01. K99 finds no partner, so the name from
        // the case before it remains.
        const Case cases[] = {
            {"code", "K02", "K02", "华东公司"},
            {"code", "K03", "K03", "西南公司"},
            {"name", "华东公司", "K01", "华东公司"},
            {"code", "K02", "K02", "华东公司"},
            {"code", "K99", "K99", "华东公司"},  // no such partner: kept as typed
        };
        for (const Case& c : cases) {
            (c.field == "code" ? hprkForm->Edit3 : hprkForm->Edit4)->setText(c.typed);
            EXPECT_EQ(hprkForm->Edit3->text(), c.code) << c.typed.toStdString();
            EXPECT_EQ(hprkForm->Edit4->text(), c.name) << c.typed.toStdString();
        }
        hprkForm->Edit3->setText("K02");
        // The name is already in the field, and QLineEdit reports no change when the same text is
        // set again, so no lookup by name replaces K02.
        fillHeader("华东公司");
        EXPECT_EQ(hprkForm->Edit3->text(), "K02") << "the name is unchanged, so is the code";
        addLines({{"P01", "1", ""}});
        messages->answer(true);
        hprkForm->BitBtn6->click();
        EXPECT_FALSE(hprkForm->isVisible());
    });
    EXPECT_EQ(scalar("select [客户编号]||[客户名称] from [货品入库单]").toString(), "K02华东公司");
}

TEST_F(ReceiptTest, ExitWithoutLinesClosesAndCancelDiscards) {
    loginSuperuser();
    openReceipt([&] {
        hprkForm->BitBtn6->click();
        EXPECT_TRUE(messages->empty()) << "no line: no question";
        EXPECT_FALSE(hprkForm->isVisible());
    });
    openReceipt([&] {
        fillHeader();
        addLines({{"P01", "1", ""}});
        // Answering no to the question about saving still closes the window, but the line is
        // dropped and neither receipt nor ledger gets a row.
        messages->answer(false);
        hprkForm->BitBtn6->click();
        EXPECT_FALSE(hprkForm->isVisible());
    });
    EXPECT_EQ(count("货品入库单"), 0);
    EXPECT_EQ(count("仓库清单"), 0);
}

TEST_F(ReceiptTest, RequiredFieldsAndAnExistingNumberAreRefused) {
    loginSuperuser();
    db::Query("insert into [货品入库单] ([凭证号],[入库日期]) values ('RK250115-00007','2025-01-14')").execSQL();
    openReceipt([&] {
        addLines({{"P01", "1", ""}});
        struct Step {
            std::function<void()> change;
            const char* message;
        };
        // The steps build on each other: each supplies what the previous message asked for, so the
        // next check is the one that refuses. The last enters a number that is already stored.
        const Step steps[] = {
            {[] {}, "客户名称不能为空！"},
            {[&] { hprkForm->Edit4->setText("散客"); }, "仓库名称不能为空！"},
            {[&] {
                 fillHeader("散客");
                 hprkForm->Edit1->setText("RK250115-00007");
             },
             "该凭证号已存在！"},
        };
        for (const Step& s : steps) {
            s.change();
            messages->clear();
            messages->answer(true);
            hprkForm->BitBtn6->click();
            // Only the last message is compared, as the question about saving may come before the
            // refusal.
            EXPECT_EQ(messages->texts().last(), QString(s.message));
            EXPECT_EQ(messages->last().kind, ui::MessageKind::Error);
            EXPECT_TRUE(hprkForm->isVisible()) << "the window stays with its lines";
        }
        hprkForm->Edit1->setText("RK250115-00008");
        messages->answer(true);
        hprkForm->BitBtn6->click();
    });
    // The code must be stored as empty text, not null: a null would make the joined result null
    // and lose the name as well.
    EXPECT_EQ(scalar("select [客户名称]||[客户编号] from [货品入库单] where [凭证号]='RK250115-00008'").toString(), "散客")
        << "a partner typed by name that is not in the list has no code";
}

TEST_F(ReceiptTest, AFailureInTheMiddleOfTheSaveWritesNothingAndKeepsTheLines) {
    loginSuperuser();
    // The starting stock of 5 bolts is entered in both the daily ledger and the final stock, which
    // have to agree for the consistency check at the end.
    db::Query("insert into [仓库清单] ([日期],[商品编号],[商品类型],[商品名称],[商品型号],[单位],[仓库编号],[存放仓库],[期初库存],"
              "[本期入库],[本期出库],[本期借出],[本期归还],[本期调出],[本期调入],[本期退库],[库存数量],[进货价格],[销售价格]) "
              "values ('2025-01-10','P01','五金','螺栓','M8','个','A01','一号库',0,5,0,0,0,0,0,0,5,1.5,2.5)")
        .execSQL();
    db::Query("insert into [最终库存] values ('P01','五金','螺栓','M8','个','一号库',5,1.5,2.5)").execSQL();
    const QString before = dump("仓库清单") + dump("最终库存");
    // The second line's posting fails.
    db::Query("create temp trigger fail_second before insert on [仓库清单] when new.[商品名称]='螺母' "
              "begin select raise(abort, 'disk full'); end")
        .execSQL();
    openReceipt([&] {
        fillHeader();
        // The bolts come first and meet no trigger; the nuts then abort the save. The comparison
        // with `before` therefore also shows that the posting already made for the bolts was taken
        // back.
        addLines({{"P01", "3", ""}, {"P02", "2", ""}});
        messages->clear();
        messages->answer(true);
        hprkForm->BitBtn6->click();
        EXPECT_TRUE(messages->texts().last().contains("单据没有保存")) << messages->texts().join("|").toStdString();
        EXPECT_TRUE(hprkForm->isVisible());
        EXPECT_EQ(count("货品入库单"), 0);
        EXPECT_EQ(dump("仓库清单") + dump("最终库存"), before) << "the database is exactly as before";
        EXPECT_EQ(hprkForm->linesQuery().recordCount(), 2) << "nothing typed is lost";

        db::Query("drop trigger fail_second").execSQL();
        messages->answer(true);
        hprkForm->BitBtn6->click();  // the retry under the same number
        EXPECT_FALSE(hprkForm->isVisible());
    });
    // Two rows for two lines, so the failed attempt left none behind. The bolts are the 5 from the
    // start plus 3.
    EXPECT_EQ(count("货品入库单"), 2);
    EXPECT_EQ(scalar("select [最终库存] from [最终库存] where [商品名称]='螺栓'").toDouble(), 8.0);
    EXPECT_LEDGER_CONSISTENT();
}

// The disk fails one step of the save's commit: after the commit point the receipt is
// saved and said to be, and the window closes; before it nothing is stored, the window
// says so and keeps the lines for a second try.
TEST_F(ReceiptTest, ASaveIsToldAsWhatTheDiskMadeOfIt) {
    using Fault = testing_support::FaultyDisk::Fault;
    struct Case {
        Fault fault;
        const char* voucher;
        bool saved;
    };
    // SQLite commits by deleting its rollback journal. A folder sync that fails after that comes
    // too late to undo anything, while a failed journal sync comes before the database file is
    // touched. The second number is 00002 because the first receipt was stored despite its fault.
    const Case cases[] = {
        {Fault::FolderSyncAfterJournalDeletion, "RK250115-00001", true},
        {Fault::JournalSync, "RK250115-00002", false},
    };
    loginSuperuser();
    testing_support::FaultyDisk disk;
    double stock = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.voucher);
        // Compared after the window is done: exactly one more strike proves that the fault really
        // hit this save and did not hit the retry.
        const int struck = disk.struck();
        openReceipt([&] {
            fillHeader();
            addLines({{"P01", "3", ""}, {"P02", "2", ""}});
            ASSERT_EQ(hprkForm->Edit1->text(), c.voucher);
            // Armed only once the lines are in, so that the fault meets the save and not the
            // writing of the scratch lines.
            disk.arm(c.fault);
            messages->clear();
            messages->answer(true);
            hprkForm->BitBtn6->click();
            // Two messages: the question about saving, then the outcome. The retry further down
            // shows only the question.
            ASSERT_EQ(messages->shown().size(), 2) << messages->texts().join("|").toStdString();
            const testing_support::ShownMessage told = messages->last();
            if (c.saved) {
                EXPECT_TRUE(told.text.startsWith("数据已经保存，但磁盘报告了错误：")) << told.text.toStdString();
                EXPECT_TRUE(told.text.contains("请检查磁盘，并尽快备份数据。"));
                EXPECT_EQ(told.kind, ui::MessageKind::Notice);
                EXPECT_FALSE(hprkForm->isVisible()) << "treated as saved";
            } else {
                EXPECT_TRUE(told.text.startsWith("单据没有保存：")) << told.text.toStdString();
                EXPECT_EQ(told.kind, ui::MessageKind::Error);
                EXPECT_TRUE(hprkForm->isVisible());
                EXPECT_EQ(scalar(QString("select count(*) from [货品入库单] where [凭证号]='%1'").arg(c.voucher)).toInt(), 0);
                EXPECT_EQ(hprkForm->linesQuery().recordCount(), 2) << "nothing typed is lost";
                messages->clear();
                messages->answer(true);
                hprkForm->BitBtn6->click();  // the retry on a sound disk
                EXPECT_EQ(messages->texts().size(), 1) << messages->texts().join("|").toStdString();
                EXPECT_FALSE(hprkForm->isVisible());
            }
        });
        EXPECT_EQ(disk.struck(), struck + 1);
        // Each receipt is stored once in the end and brings 3 bolts, so the stock is 3 after the
        // first case and 6 after the second. A double posting would show here.
        stock += 3;
        EXPECT_EQ(scalar(QString("select count(*) from [货品入库单] where [凭证号]='%1'").arg(c.voucher)).toInt(), 2)
            << "stored once";
        EXPECT_EQ(scalar("select [最终库存] from [最终库存] where [商品名称]='螺栓'").toDouble(), stock);
    }
    EXPECT_LEDGER_CONSISTENT();
}

TEST_F(ReceiptTest, DroppingTheWarehouseListDownAgainKeepsTheChoice) {
    loginSuperuser();
    openReceipt([&] {
        fillHeader("华东公司", "二号库");
        // Filling rebuilds the list, so the earlier choice has to be found again by its name; once
        // that warehouse is deleted there is nothing to find.
        hprkForm->FillWarehouseList(hprkForm->ComboBox1);
        EXPECT_EQ(hprkForm->ComboBox1->currentText(), "二号库");
        db::Query("delete from [仓库设置] where [仓库名称]='二号库'").execSQL();
        hprkForm->FillWarehouseList(hprkForm->ComboBox1);
        EXPECT_EQ(hprkForm->ComboBox1->currentIndex(), -1) << "a warehouse no longer listed is no longer chosen";
    });
}

TEST_F(ReceiptTest, ChangingTheDateProposesThatDaysNumber) {
    loginSuperuser();
    db::Query("insert into [货品入库单] ([凭证号],[入库日期]) values ('RK250110-00004','2025-01-10')").execSQL();
    openReceipt([&] {
        // The window opened with a number for the 15th. The highest one stored for the 10th is
        // 00004, so the new date proposes 00005.
        hprkForm->DateEdit1->setText("2025-01-10");
        EXPECT_EQ(hprkForm->Edit1->text(), "RK250110-00005");
        EXPECT_TRUE(hprkForm->Edit1->isReadOnly());
    });
}

TEST_F(ReceiptTest, PrintShowsTheHeaderAndTheScratchLines) {
    loginSuperuser();
    db::Query("update [用户信息] set [用户名称]='东方贸易'").execSQL();
    // The company name is set in the table and in the form's own field alike; the report's title
    // is that name followed by 入库单.
    userinfoForm->FCompanyName = "东方贸易";
    openReceipt([&] {
        fillHeader();
        hprkForm->Edit8->setText("王五");
        addLines({{"P01", "2", ""}});
        hprkForm->BitBtn4->click();
        const report::Report& r = hprkreportForm->QuickRep1;
        EXPECT_EQ(r.label("QRLabel16")->caption(), "东方贸易入库单");
        EXPECT_EQ(r.label("QRLabel19")->caption(), "RK250115-00001");
        EXPECT_EQ(r.label("QRLabel21")->caption(), "华东公司");
        EXPECT_EQ(r.label("QRLabel24")->caption(), "王五");
        // Compares addresses: the report reads the window's own query, so it prints the one line
        // entered here although nothing has been saved.
        EXPECT_EQ(r.dataSet(), &hprkForm->linesQuery());
        EXPECT_EQ(r.detailRowCount(), 1);
    });
}

}  // namespace
