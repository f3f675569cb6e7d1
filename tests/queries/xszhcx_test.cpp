// The sales combined query over the shared condition dialog, with its three print layouts.
#include "zhcx_fixture.h"

#include "queries/tskcxreportform.h"
#include "queries/txsddzhcxreportform.h"
#include "queries/txskdcxreportform.h"
#include "queries/xszhcxform.h"
#include "report/reportform.h"
#include "shell/mainform.h"
#include "ui/datagrid.h"
#include "ui/togglepanel.h"

#include <gtest/gtest.h>

namespace {

using namespace testing_support;

// The expected counts and totals of the tests rest on the rows inserted here. The order tab by
// default shows the two orders of January, quantities 10 + 5 = 15 and amounts 20 + 50 = 70, which
// is the 15.00|70.00 checked in several tests. Changing or adding a row means recalculating those
// figures.
class SalesQueryTest : public CombinedQueryTest {
protected:
    void SetUp() override {
        CombinedQueryTest::SetUp();
        // The unit price is derived as amount / qty, for example 20 / 10 = 2, so qty must not be
        // zero.
        auto order = [](const char* date, const char* no, const char* partner, double qty, double amount,
                        const char* salesperson) {
            insert("销售订单", {{"订货日期", date}, {"凭证号", no}, {"客户名称", QString::fromUtf8(partner)},
                                {"商品编号", "P01"}, {"商品类型", "五金"}, {"商品名称", "螺栓"}, {"商品型号", "M8"},
                                {"单位", "个"}, {"数量", qty}, {"单价", amount / qty}, {"金额", amount},
                                {"业务员", QString::fromUtf8(salesperson)}, {"序号", 1}});
        };
        // The January orders go in with the later date first, so a list that comes back as 03, 05
        // has really been sorted. The third order lies before the default begin of 2025-01-01 and
        // shows up only when a test moves the begin back.
        order("2025-01-05", "DD250105-00001", "华东公司", 10, 20, "张三");
        order("2025-01-03", "DD250103-00001", "O'Brien 公司", 5, 50, "李四");
        order("2024-12-30", "DD241230-00001", "华东公司", 7, 70, "张三");
        auto invoice = [](const char* no, const char* issueMode, double amount) {
            insert("销售开单", {{"销售日期", "2025-01-08"}, {"凭证号", no}, {"客户名称", "华东公司"}, {"仓库", "一号库"},
                                {"出库方式", QString::fromUtf8(issueMode)}, {"数量", 1}, {"金额", amount}, {"序号", 1}});
        };
        invoice("XS250108-00001", "正常出库", 100);
        // This is the only row with the issue mode 赠品出库, so filtering on that mode must leave
        // exactly one invoice.
        invoice("XS250108-00002", "赠品出库", 0);
        auto collection = [](const char* no, double total, double received) {
            // The open amount is what remains of the total: 1500 - 600 = 900 and 800 - 300 = 500.
            insert("销售收款单", {{"收款日期", "2025-01-10"}, {"凭证号", no}, {"客户名称", "西南公司"},
                                  {"总金额", total}, {"已收金额", received}, {"未收金额", total - received}, {"序号", 1}});
        };
        collection("SK250110-00001", 1500, 600);
        collection("SK250110-00002", 800, 300);
        window = xszhcxForm;
        // Prepares the window without showing it. The tests that use the order tab rely on this
        // leaving tab 1 current, as they query without a TabClick first.
        window->PrepareOpening();
    }
    TxszhcxForm* window = nullptr;
};

TEST_F(SalesQueryTest, WithoutConditionsTheTabListsTheDateRangeSortedByDateWithTotals) {
    // The steps run after the dialog has been prepared and before it is confirmed, so the values
    // read here are the defaults: the first of the month up to the fixed date.
    query(window, [](TxscxtjForm* d) {
        EXPECT_EQ(d->DateEdit1->text(), "2025-01-01");
        EXPECT_EQ(d->DateEdit2->text(), "2025-01-20");
        EXPECT_TRUE(d->Panel7->isVisibleTo(d));
        EXPECT_EQ(d->height(), 386);
        EXPECT_EQ(d->BitBtn1->y(), 302);
        EXPECT_EQ(d->CheckBox4->text(), "客户/部门名称");
        EXPECT_EQ(d->CheckBox9->text(), "单价");
    });
    EXPECT_EQ(window->DBGrid1->query(), &window->ADOQ_xsddcx);
    EXPECT_EQ(column(&window->ADOQ_xsddcx, "凭证号"), QStringList({"DD250103-00001", "DD250105-00001"}));
    // The two figures are the quantity and the amount of the rows shown, 10 + 5 and 20 + 50. The
    // December order would make them 22.00|140.00.
    EXPECT_EQ(totals(window), "15.00|70.00");
    EXPECT_EQ(window->DBGrid1->columnWidth(window->DBGrid1->columnOf("凭证号")), ui::voucherColumnWidth(window->DBGrid1))
        << "90 widened to hold a whole voucher number";
    EXPECT_EQ(window->DBGrid1->columnWidth(window->DBGrid1->columnOf("客户名称")), 120);
    EXPECT_EQ(window->DBGrid1->columnWidth(window->DBGrid1->columnOf("备注")), 150);
}

TEST_F(SalesQueryTest, CombinedConditionsNarrowTheListAndTypedQuotesMatchThemselves) {
    query(window, [](TxscxtjForm* d) {
        // The surrounding blanks must be trimmed and the apostrophe kept as part of the name,
        // otherwise the order of O'Brien 公司 would not be found.
        d->ComboBox2->setEditText("  O'Brien 公司 ");
        EXPECT_TRUE(d->CheckBox4->isChecked()) << "typing ticks the row";
        d->CheckBox3->setChecked(true);  // 仓库名称: sales orders carry none, no effect
        d->ComboBox11->setEditText("现金");  // 收款方式: no effect in this mode
    });
    EXPECT_EQ(column(&window->ADOQ_xsddcx, "凭证号"), QStringList({"DD250103-00001"}));
    EXPECT_EQ(totals(window), "5.00|50.00");

    query(window, [](TxscxtjForm* d) {
        EXPECT_FALSE(d->CheckBox4->isChecked()) << "the preparation unticks every row";
        d->Edit5->setText("6");
        d->RadioButton4->setChecked(true);  // 数量 大于 6
        d->ComboBox7->setEditText("张三");
        // Erasing has to untick the row and typing again has to tick it, because a ticked numeric
        // row without a number would be refused on confirming.
        d->Edit5->setText("");
        EXPECT_FALSE(d->CheckBox10->isChecked()) << "erasing unticks";
        d->Edit5->setText("6");
    });
    // Order DD250105-00001 meets both conditions, with quantity 10 > 6 and salesperson 张三. The
    // other January order, quantity 5 by 李四, meets neither.
    EXPECT_EQ(column(&window->ADOQ_xsddcx, "凭证号"), QStringList({"DD250105-00001"}));

    // If the quote ended the value, the part '1'='1' would let both rows through. An empty list
    // shows that the whole text was compared as one customer name.
    query(window, [](TxscxtjForm* d) { d->ComboBox2->setEditText("O'Brien' or '1'='1"); });
    EXPECT_TRUE(column(&window->ADOQ_xsddcx, "凭证号").isEmpty());
    EXPECT_EQ(totals(window), "0.00|0.00");
}

TEST_F(SalesQueryTest, ANumberThatDoesNotParseIsRefusedAndChangesNothing) {
    // Fills the list with both January orders first, so that the checks in the loop have a state
    // that must survive the refusal.
    query(window, {});
    // The last two values can be read as floating-point numbers, so being parseable is not enough
    // to be accepted.
    for (const char* bad : {"1.2.3", "-", "nan", "1e308"}) {
        messages->clear();
        query(window, [&](TxscxtjForm* d) {
            // A valid voucher condition goes along with the bad price. Were the good condition
            // applied on its own, the list would shrink to one row and the size check below would
            // fail.
            d->Edit1->setText("DD250105-00001");
            d->Edit4->setText(QString::fromUtf8(bad));
            // Confirms from within the steps, while the dialog is still open to be examined. The
            // query is passed false so that the fixture then cancels the dialog that the refusal
            // left open.
            d->BitBtn1->click();
            EXPECT_TRUE(d->isVisible()) << "the dialog stays open with its inputs";
            EXPECT_EQ(d->Edit4->text(), bad);
        }, false);
        EXPECT_EQ(messages->texts(), QStringList({"单价必须是数字！"})) << bad;
        EXPECT_EQ(totals(window), "15.00|70.00");
        EXPECT_EQ(column(&window->ADOQ_xsddcx, "凭证号").size(), 2) << "the list was not refiltered";
    }
}

TEST_F(SalesQueryTest, ABeginAfterTheEndGivesAnEmptyListAndZeroTotals) {
    query(window, [](TxscxtjForm* d) {
        d->DateEdit1->setText("2025-01-31");
        d->DateEdit2->setText("2025-01-01");
    });
    // The list is open with no rows, which differs from the closed list after a tab change
    // although the totals read the same.
    EXPECT_TRUE(window->ADOQ_xsddcx.isOpen());
    EXPECT_EQ(window->ADOQ_xsddcx.recordCount(), 0);
    EXPECT_EQ(totals(window), "0.00|0.00");
    // Only the begin is set, so the end must have been prepared again as 2025-01-20. Had
    // 2025-01-01 stayed from the query before, only the December order would be listed, not three.
    query(window, [](TxscxtjForm* d) { d->DateEdit1->setText("2024-12-01"); });
    EXPECT_EQ(window->ADOQ_xsddcx.recordCount(), 3);
}

TEST_F(SalesQueryTest, InvoiceAndCollectionModesFilterTheirOwnColumnsAndTotals) {
    window->TabClick(2);
    query(window, [](TxscxtjForm* d) { d->ComboBox8->setEditText("赠品出库"); });
    EXPECT_EQ(window->DBGrid1->query(), &window->ADOQ_xskdcx);
    EXPECT_EQ(column(&window->ADOQ_xskdcx, "凭证号"), QStringList({"XS250108-00002"}));

    window->TabClick(3);
    query(window, [](TxscxtjForm* d) {
        // The three numeric rows of the dialog are relabelled for collections. Edit4, the unit
        // price on the order tab, therefore takes the total amount here, and 1500 > 1000 passes
        // while 800 does not.
        EXPECT_EQ(d->CheckBox9->text() + d->CheckBox10->text() + d->CheckBox11->text(), "总金额已收金额未收金额");
        d->Edit4->setText("1000");
        d->RadioButton1->setChecked(true);  // 总金额 大于 1000
    });
    EXPECT_EQ(column(&window->ADOQ_xsskcx, "凭证号"), QStringList({"SK250110-00001"}));
    // Collections have no quantity, so the first total stays zero. The second sums the received
    // amounts, 600 for the one row here and 600 + 300 = 900 once the condition is gone.
    EXPECT_EQ(totals(window), "0.00|600.00");
    query(window, {});
    EXPECT_EQ(totals(window), "0.00|900.00");
}

TEST_F(SalesQueryTest, ThePartnerListFollowsTheModesTableAndTheDialogsDates) {
    window->TabClick(3);
    query(window, [](TxscxtjForm* d) {
        d->ComboBox2DropDown();
        // Both collections belong to 西南公司, and the name is offered once.
        EXPECT_EQ(d->ComboBox2->count(), 1);
        EXPECT_EQ(d->ComboBox2->itemText(0), "西南公司");
        // Both collections are dated 2025-01-10, so a begin one day later leaves no partner. The
        // dropdown must use the date typed in the open dialog, before anything is confirmed.
        d->DateEdit1->setText("2025-01-11");
        d->ComboBox2DropDown();
        EXPECT_EQ(d->ComboBox2->count(), 0);
    }, false);
}

TEST_F(SalesQueryTest, ATabChangeClosesTheListAndZeroesTheTotalsWithIt) {
    query(window, {});
    window->TabClick(1);  // the current tab: nothing happens
    EXPECT_TRUE(window->ADOQ_xsddcx.isOpen());
    window->TabClick(2);
    EXPECT_EQ(window->FCurrentTab, 2);
    EXPECT_FALSE(window->ADOQ_xsddcx.isOpen());
    EXPECT_EQ(window->DBGrid1->model()->rowCount(), 0);
    EXPECT_EQ(totals(window), "0.00|0.00") << "no rows shown, nothing totalled";
    // In this form Panel2 is the panel of tab 2, while in the purchase form Panel2 is the one
    // marked for tab 1.
    EXPECT_EQ(ui::lookOf(*window->Panel2), ui::chosenLook());
}

TEST_F(SalesQueryTest, PreparingTheDialogDropsTheEarlierConditionsAndCancelTotalsTheRowsNowShown) {
    query(window, [](TxscxtjForm* d) { d->Edit1->setText("DD250105-00001"); });
    EXPECT_EQ(window->ADOQ_xsddcx.recordCount(), 1);
    // Opening the dialog already removes the filter, before the cancel. The totals must then be
    // taken again, since those of the filtered row, 10.00|20.00, would no longer match the two
    // rows shown.
    query(window, {}, false);
    EXPECT_FALSE(window->ADOQ_xsddcx.filtered());
    EXPECT_EQ(window->ADOQ_xsddcx.recordCount(), 2);
    EXPECT_EQ(totals(window), "15.00|70.00") << "both rows of the range are shown again";
}

TEST_F(SalesQueryTest, LeavingDropsTheFiltersAndReopeningStartsOnTabOneWithZeroTotals) {
    bool checked = false;
    window->TabClick(2);
    query(window, [](TxscxtjForm* d) { d->Edit1->setText("XS250108-00001"); });
    ASSERT_TRUE(window->ADOQ_xskdcx.filtered());
    window->BitBtn4->click();
    EXPECT_FALSE(window->ADOQ_xskdcx.isOpen());
    EXPECT_FALSE(window->ADOQ_xskdcx.filtered());

    // The opener shows the window modally and the hook answers in place of a user, so the state on
    // opening has to be checked in here. The flag proves that the hook ran for this window and
    // that its checks were not skipped.
    onWindow = [&](QDialog* d) {
        if (d == xszhcxForm) {
            EXPECT_EQ(window->FCurrentTab, 1);
            EXPECT_EQ(totals(window), "0.00|0.00");
            EXPECT_FALSE(window->ADOQ_xsddcx.isOpen());
            checked = true;
        }
        return 0;
    };
    mainForm->RunOpener("Panel54Click");
    EXPECT_TRUE(checked);
}

TEST_F(SalesQueryTest, TheOpenerRefusesWithoutTheRight) {
    addStaff("王五", "1");
    // The 0 withholds the right, so the opener must answer with the message and never show the
    // window.
    addRight("王五", "销售类数据综合查询", 0);
    ASSERT_TRUE(login("王五", "1"));
    mainForm->RunOpener("Panel54Click");
    EXPECT_EQ(messages->texts().last(), "对不起，你无权进行销售类数据综合查询！");
    EXPECT_FALSE(modal->shown().contains(window));
}

TEST_F(SalesQueryTest, PrintingATabPrintsTheGridsRowsAndAnEmptyListPrintsOneEmptyRow) {
    // The earlier begin brings in the December order, so both orders of 张三 are printed in date
    // order and the summary quantity is 7 + 10 = 17.
    query(window, [](TxscxtjForm* d) { d->ComboBox7->setEditText("张三"); d->DateEdit1->setText("2024-12-01"); });
    window->BitBtn2->click();
    report::Page page = onlyPage(xsddzhcxreportForm->QuickRep1);
    EXPECT_EQ(page.textsOf("QRLabel15"), QStringList({report::companyName() + "订货查询单"}));
    EXPECT_EQ(page.textsOf("QRDBText2"), QStringList({"DD241230-00001", "DD250105-00001"}));
    EXPECT_TRUE(page.textsOf(report::BandKind::Summary).contains("17")) << page.textsOf(report::BandKind::Summary).join("|").toStdString();

    window->TabClick(3);  // closed list
    window->BitBtn2->click();
    page = onlyPage(skcxreportForm->QuickRep1);
    EXPECT_EQ(page.textsOf("QRLabel13"), QStringList({report::companyName() + "收款查询单"}));
    EXPECT_EQ(page.textsOf("QRDBText2"), QStringList({""})) << "one empty detail row";
    EXPECT_TRUE(page.textsOf(report::BandKind::Summary).contains("合计："));

    window->TabClick(2);
    // No voucher has this number, so the list is open but without rows. It prints one empty detail
    // row, just as the closed list of tab 3 does above.
    query(window, [](TxscxtjForm* d) { d->Edit1->setText("none"); });
    window->BitBtn2->click();
    page = onlyPage(xskdcxreportForm->QuickRep1);
    EXPECT_EQ(page.textsOf("QRLabel13"), QStringList({report::companyName() + "销售查询单"}));
    EXPECT_EQ(page.textsOf("QRDBText12"), QStringList({""}));
}

}  // namespace
