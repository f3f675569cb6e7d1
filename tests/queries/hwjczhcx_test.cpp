// The goods-flow combined query: seven tabs over the condition dialog and the shared layout.
#include "zhcx_fixture.h"

#include "queries/hwjczhcxform.h"
#include "queries/thwjcreportform.h"
#include "report/reportform.h"
#include "shell/mainform.h"
#include "ui/togglepanel.h"

#include <gtest/gtest.h>

namespace {

using namespace testing_support;

// Runs the goods-flow query window through its seven tabs, with tabCases() giving the table, date
// column and partner settings that differ between them. SetUp() fills each table with the same
// three vouchers, so one set of expected numbers and totals serves all tabs. A test picks a tab,
// passes its conditions through the dialog with query(), then reads the tab's list and the total
// boxes. The tabs share one window, one condition dialog and one print layout, so many checks are
// about what an earlier tab may leave behind.
struct TabCase {
    int tab;
    const char* table;
    const char* date;
    QList<std::pair<QString, QVariant>> party;  // partner / warehouse columns
    const char* partnerCaption;
    bool partnerEnabled;
    const char* partner;  // the partner list's only entry; "" : empty
};

// The list is built once, at the first call, and the returned reference stays valid for the rest
// of the run.
const QList<TabCase>& tabCases() {
    static const QList<TabCase> cases{
        {1, "货品入库单", "入库日期", {{"客户名称", "华东公司"}, {"仓库", "一号库"}}, "客户/部门名称", true, "华东公司"},
        {2, "货品出库单", "出库日期", {{"客户名称", "华北公司"}, {"仓库", "一号库"}}, "客户/部门名称", true, "华北公司"},
        {3, "货品退库单", "退库日期", {{"客户名称", "华南公司"}, {"仓库", "二号库"}}, "客户/部门名称", true, "华南公司"},
        {4, "货品借出单", "借货日期", {{"借货人", "赵六"}, {"仓库", "一号库"}}, "借货人", true, "赵六"},
        {5, "货品归还单", "还货日期", {{"还货人", "钱七"}, {"仓库", "一号库"}}, "还货人", true, "钱七"},
        {6, "货品调库单", "调库日期", {{"调出仓库", "一号库"}, {"调入仓库", "二号库"}}, "客户/部门名称", false, ""},
        {7, "仓库盘点单", "盘点日期", {{"仓库", "二号库"}}, "客户/部门名称", false, ""},
    };
    return cases;
}

class GoodsFlowQueryTest : public CombinedQueryTest {
protected:
    void SetUp() override {
        CombinedQueryTest::SetUp();
        // B goes in before A although its date is later, so the expected order A, B shows sorting
        // by date. Z is dated in the previous year and must stay out; its quantity of 100 would
        // show in the totals at once. A and B give 6 + 4 = 10 and 15 + 10 = 25.
        for (const TabCase& c : tabCases())
            for (const auto& [date, no, qty] : {std::tuple{"2025-01-09", "B", 4.0}, std::tuple{"2025-01-02", "A", 6.0},
                                               std::tuple{"2024-12-31", "Z", 100.0}}) {
                QList<std::pair<QString, QVariant>> row{{c.date, date},
                                                        {"凭证号", QString::fromUtf8(c.table) + no},
                                                        {"商品编号", "P01"}, {"商品名称", "螺栓"}, {"数量", qty},
                                                        {"单价", 2.5}, {"金额", qty * 2.5}, {"序号", 1}};
                row += c.party;
                insert(QString::fromUtf8(c.table), row);
            }
        window = hwjczhcxForm;
        // Does the opener's preparation without the main window, which leaves tab 1 current; tests
        // that do not click a tab rely on this.
        window->PrepareOpening();
    }
    ThwjczhcxForm* window = nullptr;
};

TEST_F(GoodsFlowQueryTest, EveryTabOpensItsListThroughTheDialogWithTotals) {
    for (const TabCase& c : tabCases()) {
        SCOPED_TRACE(c.tab);
        window->TabClick(c.tab);
        query(window, [&](TxscxtjForm* d) {
            // The dialog is shared and told its kind by number: tabs 1 to 7 use the modes 4 to 10.
            EXPECT_EQ(d->FQueryMode, c.tab + 3);
            // isVisibleTo() asks whether the panel would show along with the dialog, so the answer
            // does not depend on the dialog being on screen.
            EXPECT_FALSE(d->Panel7->isVisibleTo(d));
            EXPECT_EQ(d->height(), 312);
            EXPECT_EQ(d->BitBtn1->y(), 228);
            EXPECT_EQ(d->CheckBox4->text(), QString::fromUtf8(c.partnerCaption));
            EXPECT_EQ(d->CheckBox4->isEnabled(), c.partnerEnabled);
            EXPECT_EQ(d->ComboBox2->isEnabled(), c.partnerEnabled);
            d->ComboBox2DropDown();
            // *c.partner is the first character, which is zero for an empty name. The partner
            // stands on three rows but is expected once, so the list holds distinct names.
            EXPECT_EQ(d->ComboBox2->count(), *c.partner ? 1 : 0);
            if (*c.partner) EXPECT_EQ(d->ComboBox2->itemText(0), QString::fromUtf8(c.partner));
        });
        db::Query* list = window->listOfTab(c.tab);
        EXPECT_EQ(window->DBGrid1->query(), list);
        EXPECT_EQ(list->fieldName(0), QString::fromUtf8(c.date));
        EXPECT_EQ(column(list, "凭证号"), QStringList({QString::fromUtf8(c.table) + "A", QString::fromUtf8(c.table) + "B"}));
        EXPECT_EQ(totals(window), "10.00|25.00");
    }
}

TEST_F(GoodsFlowQueryTest, ConditionsCombineAndRowsAModeDoesNotUseHaveNoEffect) {
    window->TabClick(4);
    query(window, [](TxscxtjForm* d) {
        d->ComboBox2->setEditText("赵六");
        d->Edit5->setText("5");
        d->RadioButton6->setChecked(true);  // 数量 小于 5
        d->ComboBox7->setEditText("张三");  // a detail row: hidden, no effect
    });
    // Both rows belong to 赵六, so the quantity decides: 4 is below 5 and 6 is not. The total is 4 *
    // 2.5 = 10.
    EXPECT_EQ(column(&window->ADOQ_hpjccx, "凭证号"), QStringList({"货品借出单B"}));
    EXPECT_EQ(totals(window), "4.00|10.00");

    window->TabClick(6);
    query(window, [](TxscxtjForm* d) { d->ComboBox1->setEditText("不存在的库"); });
    EXPECT_EQ(window->ADOQ_hpdkcx.recordCount(), 2) << "a transfer has no warehouse condition";

    window->TabClick(7);
    // Here the warehouse does count: the rows of this tab lie in 二号库, so asking for another one
    // empties the list.
    query(window, [](TxscxtjForm* d) { d->ComboBox1->setEditText(" 一号库 "); });
    EXPECT_EQ(window->ADOQ_ckpdcx.recordCount(), 0);
    EXPECT_EQ(totals(window), "0.00|0.00");
}

TEST_F(GoodsFlowQueryTest, TabSwitchingClosesTheListAndLeavingDropsFilters) {
    query(window, [](TxscxtjForm* d) { d->Edit1->setText("货品入库单A"); });
    // Voucher A alone: 6 * 2.5 = 15.
    EXPECT_EQ(totals(window), "6.00|15.00");
    window->TabClick(2);
    EXPECT_FALSE(window->ADOQ_hprkcx.isOpen());
    EXPECT_EQ(totals(window), "0.00|0.00");
    query(window, [](TxscxtjForm* d) { d->Edit1->setText("货品出库单B"); });
    // Makes sure there is a filter to lose; without it the check after closing would prove
    // nothing.
    ASSERT_TRUE(window->ADOQ_hpckcx.filtered());
    window->close();  // the close box
    for (int tab = 1; tab <= 7; ++tab) {
        EXPECT_FALSE(window->listOfTab(tab)->isOpen()) << tab;
        EXPECT_FALSE(window->listOfTab(tab)->filtered()) << tab;
    }
    EXPECT_EQ(window->FCurrentTab, 2) << "kept while closed";
}

TEST_F(GoodsFlowQueryTest, PrintingRetargetsTheSharedLayoutSoNothingOfAnEarlierPrintSurvives) {
    report::Report& r = hwjcreportForm->QuickRep1;
    window->TabClick(6);
    query(window, {});
    window->BitBtn2->click();
    // The transfer is printed first because it fills both variable columns, 10 and 11, and so
    // leaves the most for the next prints to overwrite.
    report::Page page = onlyPage(r);
    EXPECT_EQ(page.textsOf("QRLabel15"), QStringList({report::companyName() + "调库查询单"}));
    EXPECT_EQ(page.textsOf("QRLabel10"), QStringList({"调出仓库"}));
    EXPECT_EQ(page.textsOf("QRLabel11"), QStringList({"调入仓库"}));
    EXPECT_EQ(page.textsOf("QRDBText10"), QStringList({"一号库", "一号库"}));
    EXPECT_EQ(page.textsOf("QRDBText11"), QStringList({"二号库", "二号库"}));

    window->TabClick(7);
    query(window, [](TxscxtjForm* d) { d->Edit1->setText("仓库盘点单B"); });
    window->BitBtn2->click();
    page = onlyPage(r);
    EXPECT_EQ(page.textsOf("QRLabel1"), QStringList({"盘点日期"}));
    // A stocktaking has one warehouse and no partner. It goes into column 11, and column 10 must
    // lose both the heading and the binding that the transfer gave it.
    EXPECT_EQ(page.textsOf("QRLabel10"), QStringList({""})) << "the tenth column stays blank";
    EXPECT_EQ(page.textsOf("QRDBText10"), QStringList({""}));
    EXPECT_EQ(page.textsOf("QRDBText1"), QStringList({"2025-01-09"}));
    EXPECT_EQ(page.textsOf("QRDBText11"), QStringList({"二号库"}));

    window->TabClick(1);  // a closed list: one page, one empty row
    window->BitBtn2->click();
    page = onlyPage(r);
    EXPECT_EQ(page.textsOf("QRLabel15"), QStringList({report::companyName() + "入库查询单"}));
    EXPECT_EQ(page.textsOf("QRLabel1"), QStringList({"入库日期"}));
    EXPECT_EQ(page.textsOf("QRLabel10"), QStringList({"客户名称"}));
    EXPECT_EQ(page.textsOf("QRLabel11"), QStringList({"仓库名称"}));
    for (int i = 1; i <= 13; ++i)
        EXPECT_EQ(page.textsOf(QStringLiteral("QRDBText%1").arg(i)), QStringList({""})) << i;
    // Blank texts alone could also come from a layout still bound to another closed list, so the
    // report and one of its fields are checked for the new query.
    EXPECT_EQ(r.dataSet(), &window->ADOQ_hprkcx);
    EXPECT_EQ(r.dataField("QRDBText5")->dataSet(), &window->ADOQ_hprkcx);
    EXPECT_TRUE(page.textsOf(report::BandKind::Summary).contains("数量合计："));
}

TEST_F(GoodsFlowQueryTest, TheOpenerChoosesTabOneAndZeroesTheTotals) {
    int openings = 0;
    onWindow = [&](QDialog* d) {
        // The hook is also called for other dialogs, such as the condition dialog opened by
        // query() below; those are passed over.
        if (d != window) return 0;
        ++openings;
        EXPECT_EQ(window->FCurrentTab, 1);
        EXPECT_EQ(totals(window), "0.00|0.00");
        EXPECT_EQ(window->DBGrid1->model()->rowCount(), 0);
        EXPECT_EQ(ui::lookOf(*window->Panel2), ui::chosenLook());
        // The first opening leaves tab 3 with totals of 10.00 and 25.00, so the second one has
        // something to reset when the checks above run again.
        if (openings == 1) {
            window->TabClick(3);
            query(window, {});
            EXPECT_EQ(totals(window), "10.00|25.00");
        }
        window->BitBtn4->click();
        return 0;
    };
    mainForm->RunOpener("Panel55Click");
    mainForm->RunOpener("Panel55Click");
    EXPECT_EQ(openings, 2);
}

}  // namespace
