// The money-flow combined query: its opener, the condition window per tab, tab
// changes, the close and the printed list.
#include "../shell/shell_fixture.h"

#include "data/query.h"
#include "masterfiles/dropdowncombo.h"
#include "queries/qlcxtjform.h"
#include "queries/qlglcxreportform.h"
#include "queries/qlglzhcxform.h"
#include "report/pagemodel.h"
#include "report/preview.h"
#include "shell/loginform.h"
#include "shell/mainform.h"
#include "ui/datagrid.h"
#include "ui/dateedit.h"
#include "ui/panel.h"
#include "ui/togglepanel.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

// Tests the money-flow query window over its six tabs, whose tables, captions and item columns
// come from MoneyQueryTabOf(). insertLines() writes the same four lines into a tab's table, so the
// expected voucher numbers hold for each tab. A test prepares the window, picks a tab, and passes
// conditions through runConditions(), which answers the modal dialog from a callback.
// shownNumbers() then reads the list now on display. Printing uses one layout that is fitted to
// the current tab, and the expected sums follow from the lines in kLines.
struct Line {
    const char* date;
    const char* number;
    const char* partner;
    const char* handler;
    const char* itemNo;
    const char* itemName;
    double debit, credit, balance;
    const char* op;
};

// Lines of one money kind, out of date order; the last one is outside January.
const Line kLines[] = {
    {"2025-01-12", "D3", "华东公司", "张三", "F02", "差旅费", 30, 0, 130, "王五"},
    {"2025-01-03", "D1", "A'B", "李四", "F01", "办公费", 100, 0, 100, "王五"},
    {"2025-01-05", "D2", "A'B", "张三", "F01", "办公费", 0, 20, -20, "赵六"},
    {"2024-12-30", "D0", "A'B", "张三", "F01", "办公费", 500, 0, 500, "王五"},
};

// The superuser name lets the opener pass its right check. Most tests skip the opener and call
// PrepareOpen() directly, which is enough to start on the first tab with closed lists.
class MoneyQueryTest : public testing_support::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        LoginForm->FOperatorName = "超级用户";
    }
    void TearDown() override {
        // Printing leaves preview windows behind, which must be gone before the base class takes
        // its fixture down. topLevelWidgets() returns a list of its own, so closing windows does
        // not disturb the loop.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<report::TVornPreview*>(w)) w->close();
        // Deferred deletes wait for an event loop, and none is running here, so they are delivered
        // by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ShellTest::TearDown();
    }
    void insertLines(int tabNo) {
        // Table and column names cannot be bound as parameters, so they are put into the statement
        // from the tab's description. The values are bound, which lets the partner A'B pass with
        // its quote.
        const MoneyQueryTab& tab = MoneyQueryTabOf(tabNo);
        for (const Line& l : kLines) {
            QString columns = QString("[录单日期],[单据编号],[%1],[经手人],[借方金额],[贷方金额],[余额],[操作员]").arg(tab.partnerColumn);
            QString values = ":d,:n,:p,:h,:de,:cr,:ba,:op";
            // Tabs without items have no such columns, so the names, the placeholders and the
            // parameters further down must be left out together.
            if (tab.hasItems()) {
                columns += QString(",[%1],[%2]").arg(tab.itemNumberColumn, tab.itemNameColumn);
                values += ",:ino,:ina";
            }
            db::Query q(QString("insert into [%1] (%2) values (%3)").arg(tab.table, columns, values));
            q.setParam("d", l.date);
            q.setParam("n", l.number);
            q.setParam("p", l.partner);
            q.setParam("h", l.handler);
            q.setParam("de", l.debit);
            q.setParam("cr", l.credit);
            q.setParam("ba", l.balance);
            q.setParam("op", l.op);
            if (tab.hasItems()) {
                q.setParam("ino", l.itemNo);
                q.setParam("ina", l.itemName);
            }
            q.execSQL();
        }
    }
    // Opens the window from the main window, runs steps inside it.
    void openQuery(const std::function<void()>& steps) {
        // The steps run while the window counts as open, inside RunOpener(). The modal fixture
        // holds one callback at a time, so a runConditions() call within the steps would replace
        // this one.
        modal->setCallback([steps](QDialog* dialog) {
            if (dialog == qlglzhcxForm) steps();
            return 0;
        });
        mainForm->RunOpener("Panel56Click");
    }
    // Runs the condition window from the query window's button with the given input.
    void runConditions(const std::function<void()>& fill, bool ok = true) {
        // The callback must be in place before the click, because the dialog opens and ends within
        // it. ok selects the button pressed after filling: BitBtn1 confirms, BitBtn2 cancels.
        modal->setCallback([fill, ok](QDialog* dialog) {
            if (dialog == qlcxtjForm) {
                fill();
                (ok ? qlcxtjForm->BitBtn1 : qlcxtjForm->BitBtn2)->click();
            }
            return 0;
        });
        qlglzhcxForm->BitBtn1->click();
    }
    // A closed list and an open one without rows both give an empty result; tests that need the
    // difference ask isOpen() as well.
    QStringList shownNumbers() {
        QStringList out;
        db::Query* list = qlglzhcxForm->shownList();
        if (!list || !list->isOpen()) return out;
        for (int r = 0; r < list->recordCount(); ++r) out << list->value(r, list->fieldIndex("单据编号")).toString();
        return out;
    }
    // The dialog proposes 2025-01-01 to 2025-01-15; this extends it to the whole month. Either
    // range holds D1, D2 and D3, and D0 falls outside.
    static void setJanuary() {
        qlcxtjForm->DateEdit1->setText("2025-01-01");
        qlcxtjForm->DateEdit2->setText("2025-01-31");
    }
};

TEST_F(MoneyQueryTest, OpenerChecksItsRightAndStartsOnTheFirstTab) {
    addStaff("张一", "1");
    addRight("张一", "钱流管理类数据综合查询", 0);
    LoginForm->FOperatorName = "张一";
    mainForm->RunOpener("Panel56Click");
    EXPECT_EQ(messages->texts(), QStringList({"对不起，你无权进行钱流管理类数据综合查询！"}));
    EXPECT_EQ(messages->last().caption, "提示信息");
    EXPECT_TRUE(modal->shown().isEmpty());

    LoginForm->FOperatorName = "超级用户";
    // A tab other than the first is set beforehand, so the check for tab 1 shows that the opener
    // resets it.
    qlglzhcxForm->FCurrentTab = 4;
    // The checks sit in a callback; without this flag the test would also pass if the window had
    // never opened.
    bool shown = false;
    openQuery([&] {
        shown = true;
        EXPECT_EQ(qlglzhcxForm->windowTitle(), "钱流管理数据综合查询");
        EXPECT_EQ(qlglzhcxForm->FCurrentTab, 1);
        EXPECT_EQ(ui::lookOf(*qlglzhcxForm->tabPanels[0]), ui::chosenLook());
        for (int i = 1; i < 6; ++i) EXPECT_NE(ui::lookOf(*qlglzhcxForm->tabPanels[i]), ui::chosenLook());
        EXPECT_EQ(qlglzhcxForm->shownList(), &qlglzhcxForm->ADOQ_ybfycx);
        // Opening the window runs no query; a list opens when the condition window is confirmed.
        EXPECT_FALSE(qlglzhcxForm->ADOQ_ybfycx.isOpen());
    });
    EXPECT_TRUE(shown);
}

// Each tab through its condition window: captions and blocks by kind, combined
// conditions (a quote typed into a value matches itself), the date range, the
// date order and the grid layout.
TEST_F(MoneyQueryTest, EveryTabQueriesItsOwnLinesThroughTheConditionWindow) {
    for (int tabNo = 1; tabNo <= 6; ++tabNo) {
        SCOPED_TRACE(tabNo);
        const MoneyQueryTab& tab = MoneyQueryTabOf(tabNo);
        insertLines(tabNo);
        // PrepareOpen() puts the window back on tab 1 after the previous round, and PanelClick()
        // then moves on to the tab under test.
        qlglzhcxForm->PrepareOpen();
        qlglzhcxForm->PanelClick(tabNo);
        ASSERT_EQ(qlglzhcxForm->FCurrentTab, tabNo);

        // No condition: the range's lines by date.
        runConditions([&] {
            EXPECT_EQ(qlcxtjForm->FQueryMode, tabNo);
            EXPECT_EQ(qlcxtjForm->CheckBox2->text(), tab.partnerColumn);
            EXPECT_EQ(qlcxtjForm->Panel2->isVisibleTo(qlcxtjForm), tab.hasItems());
            // Without the item block the dialog is 54 lower, 270 against 324.
            EXPECT_EQ(qlcxtjForm->height(), tab.hasItems() ? 324 : 270);
            EXPECT_EQ(qlcxtjForm->DateEdit1->text(), "2025-01-01");
            EXPECT_EQ(qlcxtjForm->DateEdit2->text(), "2025-01-15");
            if (tab.hasItems()) EXPECT_EQ(qlcxtjForm->CheckBox5->text(), tab.itemNameColumn);
        });
        db::Query* list = qlglzhcxForm->listOf(tabNo);
        EXPECT_EQ(qlglzhcxForm->shownList(), list);
        // D3 was inserted first but has the latest date, so this order comes from sorting by date.
        EXPECT_EQ(shownNumbers(), QStringList({"D1", "D2", "D3"}));
        // The two extra fields are the item number and the item name.
        EXPECT_EQ(list->fieldCount(), tab.hasItems() ? 13 : 11);
        EXPECT_EQ(qlglzhcxForm->DBGrid1->columnWidth(1), ui::voucherColumnWidth(qlglzhcxForm->DBGrid1))
            << "90 widened to hold a whole voucher number";
        EXPECT_EQ(qlglzhcxForm->DBGrid1->columnWidth(2), 120);

        // Counterparty with a quote, handler and a debit comparison, combined.
        runConditions([] {
            setJanuary();
            qlcxtjForm->ComboBox1->setEditText(" A'B ");
            EXPECT_TRUE(qlcxtjForm->CheckBox2->isChecked());
            qlcxtjForm->ComboBox2->setEditText("张三");
            qlcxtjForm->RadioButtons[2]->setChecked(true);  // 借方金额 小于
            qlcxtjForm->Edit3->setText("50");
        });
        // A'B leaves D1 and D2. D1 then fails on the handler 李四 and on its debit of 100, while D2
        // has 张三 and 0, below 50. The blanks typed around A'B are not part of the name.
        EXPECT_EQ(shownNumbers(), QStringList({"D2"}));
        EXPECT_TRUE(list->filtered());

        // The balance greater than 0 over a wider range.
        runConditions([] {
            qlcxtjForm->DateEdit1->setText("2024-12-01");
            qlcxtjForm->DateEdit2->setText("2025-01-31");
            qlcxtjForm->RadioButtons[6]->setChecked(true);
            qlcxtjForm->Edit5->setText("0");
        });
        // D2 drops out with -20; the others have 500, 100 and 130. D3 belongs to another partner,
        // so its presence also shows that the previous partner condition is gone.
        EXPECT_EQ(shownNumbers(), QStringList({"D0", "D1", "D3"}));

        // The item rows count on tabs 1 to 4 and are ignored on the settlements.
        runConditions([] {
            setJanuary();
            qlcxtjForm->Edit2->setText("F02");
            qlcxtjForm->CheckBox4->setChecked(true);
        });
        // Just D3 carries item F02. On the tabs without items the hidden row is filled and ticked
        // all the same, and must not narrow the list.
        EXPECT_EQ(shownNumbers(), tab.hasItems() ? QStringList({"D3"}) : QStringList({"D1", "D2", "D3"}));

        // A begin after the end: nothing.
        runConditions([] {
            qlcxtjForm->DateEdit1->setText("2025-01-31");
            qlcxtjForm->DateEdit2->setText("2025-01-01");
        });
        // A reversed range is not swapped.
        EXPECT_TRUE(shownNumbers().isEmpty());
        qlglzhcxForm->BitBtn4->click();
        EXPECT_FALSE(list->isOpen());
        EXPECT_FALSE(list->filtered());
    }
}

TEST_F(MoneyQueryTest, AmountsThatAreNoNumberAreRefusedAndChangeNothing) {
    insertLines(1);
    qlglzhcxForm->PrepareOpen();
    runConditions([] { setJanuary(); });
    ASSERT_EQ(shownNumbers().size(), 3);
    const struct {
        int edit;
        const char* text;
        const char* message;
    } cases[] = {{3, "1.2.3", "借方金额必须是数字！"}, {4, "-", "贷方金额必须是数字！"}, {5, ".", "余额必须是数字！"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        messages->clear();
        runConditions([&] {
            // The edit number leads to the amount whose name the message must give: 3 debit, 4
            // credit, 5 balance.
            QLineEdit* edit = c.edit == 3 ? qlcxtjForm->Edit3 : c.edit == 4 ? qlcxtjForm->Edit4 : qlcxtjForm->Edit5;
            edit->setText(c.text);
            // A valid condition goes along with the bad amount. If it were applied in spite of the
            // refusal, one line would be left instead of three.
            qlcxtjForm->Edit1->setText("D1");
        });
        EXPECT_EQ(messages->texts(), QStringList({c.message}));
        EXPECT_EQ(shownNumbers().size(), 3) << "the earlier list stays";
    }
    // A row ticked by hand with an empty amount is refused too.
    messages->clear();
    // The tick alone makes the row count, and an empty text is no number.
    runConditions([] { qlcxtjForm->CheckBox6->setChecked(true); });
    EXPECT_EQ(messages->texts(), QStringList({"借方金额必须是数字！"}));
}

TEST_F(MoneyQueryTest, TypingTicksARowAndTheListsOfferTheKindsNames) {
    insertLines(3);
    // One name goes into each of two tables, so the drop-down of tab 3 shows which it reads: 工行
    // must be offered and 办公费 must not.
    db::Query("insert into [银行帐户] ([科目简名]) values ('工行')").execSQL();
    db::Query("insert into [费用类型] ([科目简名]) values ('办公费')").execSQL();
    qlglzhcxForm->PrepareOpen();
    qlglzhcxForm->PanelClick(3);
    // The dialog is cancelled at the end, so the texts typed here, among them those that are no
    // sensible condition, never reach a query.
    runConditions(
        [] {
            qlcxtjForm->Edit1->setText("x");
            EXPECT_TRUE(qlcxtjForm->CheckBox1->isChecked());
            qlcxtjForm->Edit1->setText("  ");
            // Blanks count as an empty field, so the tick goes away with the text.
            EXPECT_FALSE(qlcxtjForm->CheckBox1->isChecked());
            qlcxtjForm->Edit4->setText("1");
            EXPECT_TRUE(qlcxtjForm->CheckBox7->isChecked());
            qlcxtjForm->ComboBox3DropDown();
            EXPECT_EQ(qlcxtjForm->ComboBox3->findText("工行") >= 0, true);
            EXPECT_EQ(qlcxtjForm->ComboBox3->findText("办公费"), -1);
            // Counterparties of the dialog's dates only, refreshed on every drop-down.
            qlcxtjForm->ComboBox1DropDown();
            // Three lines fall into the proposed dates, two of them for A'B, so the names are
            // listed once each.
            EXPECT_EQ(qlcxtjForm->ComboBox1->count(), 2);
            qlcxtjForm->DateEdit1->setText("2024-12-01");
            qlcxtjForm->DateEdit2->setText("2024-12-31");
            qlcxtjForm->ComboBox1DropDown();
            // D0 is the December line. A count of 1 also shows that the drop-down replaces its
            // entries: A'B remains and 华东公司 is gone.
            EXPECT_EQ(qlcxtjForm->ComboBox1->count(), 1);
        },
        false);
}

TEST_F(MoneyQueryTest, TabChangesCloseTheShownListAndCancelLeavesListsUnfiltered) {
    insertLines(1);
    qlglzhcxForm->PrepareOpen();
    runConditions([] {
        setJanuary();
        qlcxtjForm->Edit1->setText("D3");
    });
    EXPECT_EQ(shownNumbers(), QStringList({"D3"}));
    // Clicking the current tab must not be treated as a change, or it would close the list and
    // lose the filter.
    qlglzhcxForm->PanelClick(1);  // the current tab: nothing
    EXPECT_EQ(shownNumbers(), QStringList({"D3"}));
    // Cancel: the preparation unfiltered the open list.
    runConditions([] {}, false);
    // Confirming would have filtered again; after a cancel the list stays open with the January
    // rows of the last query and no condition.
    EXPECT_EQ(shownNumbers(), QStringList({"D1", "D2", "D3"}));
    qlglzhcxForm->PanelClick(2);
    EXPECT_EQ(qlglzhcxForm->FCurrentTab, 2);
    EXPECT_FALSE(qlglzhcxForm->ADOQ_ybfycx.isOpen());
    // The grid must let go of the rows too, not just the query behind it.
    EXPECT_EQ(qlglzhcxForm->DBGrid1->model()->rowCount(), 0);
    EXPECT_EQ(ui::lookOf(*qlglzhcxForm->tabPanels[1]), ui::chosenLook());

    // The close box resets the lists as 退出 does.
    qlglzhcxForm->PanelClick(1);
    runConditions([] { setJanuary(); });
    ASSERT_TRUE(qlglzhcxForm->ADOQ_ybfycx.isOpen());
    qlglzhcxForm->close();
    EXPECT_FALSE(qlglzhcxForm->ADOQ_ybfycx.isOpen());
}

// Printing follows the current tab: title, the two variable columns, the bindings
// and the debit, credit and balance sums over the printed lines.
TEST_F(MoneyQueryTest, PrintingIsRetargetedPerTab) {
    for (int tabNo = 1; tabNo <= 6; ++tabNo) {
        SCOPED_TRACE(tabNo);
        const MoneyQueryTab& tab = MoneyQueryTabOf(tabNo);
        insertLines(tabNo);
        qlglzhcxForm->PrepareOpen();
        qlglzhcxForm->PanelClick(tabNo);
        runConditions([] {
            setJanuary();
            qlcxtjForm->ComboBox1->setEditText("A'B");
        });
        qlglzhcxForm->BitBtn2->click();
        const report::Document doc = report::layout(qlglcxreportForm->QuickRep1);
        ASSERT_EQ(doc.pageCount(), 1);
        const report::Page& page = doc.pages[0];
        EXPECT_EQ(page.find("QRLabel10")->text, report::companyName() + tab.printTitle);
        EXPECT_EQ(page.find("QRLabel3")->text, tab.partnerColumn);
        // January and the partner A'B leave D1 and D2. D0 has the same partner but lies in
        // December, so its 500 would show up in the sums if the printout ignored the range.
        EXPECT_EQ(page.textsOf("QRDBText3"), QStringList({"A'B", "A'B"}));
        EXPECT_EQ(page.textsOf("QRDBText2"), QStringList({"D1", "D2"}));
        EXPECT_EQ(page.textsOf("QRDBText9"), QStringList({"王五", "赵六"}));
        if (tab.hasItems()) {
            EXPECT_EQ(page.find("QRLabel5")->text, tab.itemNameColumn);
            EXPECT_EQ(page.textsOf("QRDBText5"), QStringList({"办公费", "办公费"}));
        } else {
            // On a tab without items the heading may be absent or blank, and both are accepted.
            // The detail texts must be blank too, since the four tabs printed before had bound
            // this column.
            const report::PageText* heading = page.find("QRLabel5");
            EXPECT_TRUE(!heading || heading->text.isEmpty());
            for (const QString& t : page.textsOf("QRDBText5")) EXPECT_TRUE(t.isEmpty());
        }
        // The sums cover D1 and D2: debit 100 + 0 = 100, credit 0 + 20 = 20, balance 100 - 20 =
        // 80.
        EXPECT_EQ(page.find("QRExpr1")->text, "100");
        EXPECT_EQ(page.find("QRExpr2")->text, "20");
        EXPECT_EQ(page.find("QRExpr3")->text, "80");
        qlglzhcxForm->BitBtn4->click();
    }
    // Right after a tab change: one page without data.
    qlglzhcxForm->PrepareOpen();
    runConditions([] { setJanuary(); });
    // The lines inserted for tab 6 are still in its table, but the change of tab leaves its list
    // closed, so the page must have one blank row and a sum of 0.
    qlglzhcxForm->PanelClick(6);
    qlglzhcxForm->BitBtn2->click();
    const report::Document doc = report::layout(qlglcxreportForm->QuickRep1);
    ASSERT_EQ(doc.pageCount(), 1);
    EXPECT_EQ(doc.pages[0].textsOf("QRDBText2"), QStringList({""}));
    EXPECT_EQ(doc.pages[0].find("QRExpr1")->text, "0");
}

}  // namespace
