// The purchase combined query: three tabs over the condition dialog, the payment tab disabled.
#include "zhcx_fixture.h"

#include "queries/cgzhcxform.h"
#include "queries/hwjczhcxform.h"
#include "queries/tcgdhzhcxreportform.h"
#include "queries/thwjcreportform.h"
#include "report/reportform.h"
#include "shell/mainform.h"
#include "ui/togglepanel.h"

#include <gtest/gtest.h>

namespace {

using namespace testing_support;

class PurchaseQueryTest : public CombinedQueryTest {
protected:
    void SetUp() override {
        CombinedQueryTest::SetUp();
        for (const auto& [no, qty] : {std::pair{"DH1", 3.0}, std::pair{"DH2", 9.0}})
            insert("采购订货单", {{"订货日期", "2025-01-06"}, {"凭证号", no}, {"客户名称", "供货甲"}, {"采购员", "孙八"},
                                  {"数量", qty}, {"金额", qty * 10}, {"序号", 1}});
        insert("采购收货单", {{"收货日期", "2025-01-07"}, {"凭证号", "SH1"}, {"客户名称", "供货甲"}, {"仓库", "一号库"},
                              {"数量", 2}, {"金额", 30}, {"序号", 1}});
        insert("采购收货单", {{"收货日期", "2025-01-08"}, {"凭证号", "SH2"}, {"客户名称", "供货乙"}, {"仓库", "二号库"},
                              {"数量", 4}, {"金额", 50}, {"序号", 1}});
        insert("货品入库单", {{"入库日期", "2025-01-09"}, {"凭证号", "RK1"}, {"客户名称", "供货乙"}, {"仓库", "一号库"},
                              {"经手人", "孙八"}, {"数量", 1}, {"金额", 5}, {"序号", 1}});
        window = cgzhcxForm;
        window->PrepareOpening();
    }
    TcgzhcxForm* window = nullptr;
};

TEST_F(PurchaseQueryTest, EachTabQueriesItsOwnListWithThePurchaseModes) {
    query(window, [](TxscxtjForm* d) {
        EXPECT_EQ(d->FQueryMode, 11);
        EXPECT_FALSE(d->Panel7->isVisibleTo(d));
        EXPECT_TRUE(d->CheckBox4->isEnabled());
        d->ComboBox1->setEditText("一号库");  // orders carry no warehouse: no effect
        d->Edit5->setText("5");
        d->RadioButton4->setChecked(true);
    });
    EXPECT_EQ(column(&window->ADOQ_cgdhcx, "凭证号"), QStringList({"DH2"}));
    EXPECT_EQ(totals(window), "9.00|90.00");

    window->TabClick(2);
    EXPECT_FALSE(window->ADOQ_cgdhcx.isOpen());
    EXPECT_EQ(totals(window), "0.00|0.00") << "the grid is empty";
    query(window, [](TxscxtjForm* d) { d->ComboBox1->setEditText("二号库"); });
    EXPECT_EQ(column(&window->ADOQ_cgshcx, "凭证号"), QStringList({"SH2"}));

    window->TabClick(3);
    query(window, {});
    EXPECT_EQ(window->DBGrid1->query(), &window->ADOQ_hprkcx);
    EXPECT_NE(&window->ADOQ_hprkcx, &hwjczhcxForm->ADOQ_hprkcx);
    EXPECT_TRUE(window->ADOQ_hprkcx.hasField("经手人"));
    EXPECT_EQ(totals(window), "1.00|5.00");
}

TEST_F(PurchaseQueryTest, ThePaymentTabIsPresentButCannotBeChosen) {
    EXPECT_EQ(window->Panel5->text(), "付款查询");
    EXPECT_FALSE(window->Panel5->isEnabled());
}

TEST_F(PurchaseQueryTest, PrintingTheReceiptTabAfterATransferPrintRetargetsTheSharedLayout) {
    hwjczhcxForm->PrepareOpening();
    hwjczhcxForm->TabClick(6);
    hwjczhcxForm->BitBtn2->click();
    window->TabClick(2);
    query(window, {});
    window->BitBtn2->click();
    const report::Page page = onlyPage(hwjcreportForm->QuickRep1);
    EXPECT_EQ(page.textsOf("QRLabel15"), QStringList({report::companyName() + "收货查询单"}));
    EXPECT_EQ(page.textsOf("QRLabel1"), QStringList({"收货日期"}));
    EXPECT_EQ(page.textsOf("QRLabel10"), QStringList({"客户名称"}));
    EXPECT_EQ(page.textsOf("QRLabel11"), QStringList({"仓库名称"}));
    EXPECT_EQ(page.textsOf("QRDBText11"), QStringList({"一号库", "二号库"}));

    window->TabClick(1);  // closed list
    window->BitBtn2->click();
    const report::Page orders = onlyPage(cgdhzhcxreportForm->QuickRep1);
    EXPECT_EQ(orders.textsOf("QRLabel15"), QStringList({report::companyName() + "订货查询单"}));
    EXPECT_EQ(orders.textsOf("QRDBText1"), QStringList({""}));
}

TEST_F(PurchaseQueryTest, TheOpenerChoosesTabOneAndLeavingClosesEveryList) {
    int openings = 0;
    onWindow = [&](QDialog* d) {
        if (d != window) return 0;
        ++openings;
        EXPECT_EQ(window->FCurrentTab, 1);
        EXPECT_EQ(totals(window), "0.00|0.00");
        EXPECT_EQ(ui::lookOf(*window->Panel2), ui::chosenLook());
        query(window, [](TxscxtjForm* d) { d->Edit1->setText("DH1"); });
        window->close();
        return 0;
    };
    mainForm->RunOpener("Panel21Click");
    EXPECT_EQ(openings, 1);
    for (int tab = 1; tab <= 4; ++tab) {
        EXPECT_FALSE(window->listOfTab(tab)->isOpen()) << tab;
        EXPECT_FALSE(window->listOfTab(tab)->filtered()) << tab;
    }
}

}  // namespace
