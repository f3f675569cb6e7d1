// The purchase combined query: three tabs over the shared condition dialog, the payment tab
// over its own dialog, totals of the rows shown and the printed lists.
#include "zhcx_fixture.h"

#include "queries/cgzhcxform.h"
#include "queries/fkdjsinglecxform.h"
#include "queries/tfkdjreportform.h"
#include "queries/hwjczhcxform.h"
#include "queries/tcgdhzhcxreportform.h"
#include "queries/thwjcreportform.h"
#include "report/reportform.h"
#include "shell/mainform.h"
#include "ui/togglepanel.h"

#include <gtest/gtest.h>

namespace {

using namespace testing_support;

// The orders add up to quantity 3 + 9 = 12 and amount 30 + 90 = 120. Both receipts and the single
// stock-in also fall within the default January range, so a query without conditions shows them.
class PurchaseQueryTest : public CombinedQueryTest {
protected:
    void SetUp() override {
        CombinedQueryTest::SetUp();
        // The amount is ten times the quantity, giving 30 for DH1 and 90 for DH2.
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
        // Greater than 5 keeps DH2 with 9 and drops DH1 with 3. The warehouse typed above must be
        // ignored, since a clause on it would leave no order at all.
        d->RadioButton4->setChecked(true);
    });
    EXPECT_EQ(column(&window->ADOQ_cgdhcx, "凭证号"), QStringList({"DH2"}));
    EXPECT_EQ(totals(window), "9.00|90.00");

    window->TabClick(2);
    EXPECT_FALSE(window->ADOQ_cgdhcx.isOpen());
    EXPECT_EQ(totals(window), "0.00|0.00") << "the grid is empty";
    // Receipts do have a warehouse, so the same input that had no effect on the orders now selects
    // SH2.
    query(window, [](TxscxtjForm* d) { d->ComboBox1->setEditText("二号库"); });
    EXPECT_EQ(column(&window->ADOQ_cgshcx, "凭证号"), QStringList({"SH2"}));

    window->TabClick(3);
    query(window, {});
    EXPECT_EQ(window->DBGrid1->query(), &window->ADOQ_hprkcx);
    // Two windows have a list of the same name. They must be separate queries, or opening and
    // filtering one would change the other.
    EXPECT_NE(&window->ADOQ_hprkcx, &hwjczhcxForm->ADOQ_hprkcx);
    EXPECT_TRUE(window->ADOQ_hprkcx.hasField("经手人"));
    EXPECT_EQ(totals(window), "1.00|5.00");
}

// The payment tab: its own dialog (never the shared one), the conditions applied to the
// payments of the range, the paid total beside the grid and the printed payment list.
class PaymentTabTest : public PurchaseQueryTest {
protected:
    void SetUp() override {
        PurchaseQueryTest::SetUp();
        // The rows are out of date order to prove the sorting, and FK0 lies before the default
        // range. The note on FK3 is there so that the print test would notice if notes were
        // printed.
        const struct {
            const char *date, *no, *buyer, *supplier, *what;
            double amount;
            const char *mode, *note;
        } payments[] = {
            {"2025-01-12", "FK3", "孙八", "华东公司", "货款", 300.25, "电汇", "备注不印"},
            {"2025-01-03", "FK1", "孙八", "西北公司", "预付款", 100.5, "现金", ""},
            {"2025-01-08", "FK2", "周九", "北方商行", "货款", 200, "支票", ""},
            {"2024-12-28", "FK0", "孙八", "南方公司", "货款", 50, "现金", ""},  // before the range
        };
        for (const auto& p : payments)
            insert("采购付款单", {{"付款日期", p.date}, {"付款单号", p.no}, {"采购员", p.buyer}, {"供货商", p.supplier},
                                  {"款项说明", p.what}, {"付款金额", p.amount}, {"付款方式", p.mode}, {"备注", p.note}});
        // The fixture's hook handles the shared dialog before it asks onWindow, so this function
        // sees only other windows. The counter is what proves that the payment dialog was opened,
        // and how often.
        onWindow = [this](QDialog* d) {
            EXPECT_EQ(d, fkdjsinglecxForm) << "only the payment dialog serves the payment tab";
            if (d != fkdjsinglecxForm) return 0;
            ++paymentDialogs;
            if (paymentConditions) paymentConditions(fkdjsinglecxForm);
            (paymentOk ? fkdjsinglecxForm->BitBtn1 : fkdjsinglecxForm->BitBtn2)->click();
            return 0;
        };
        window->TabClick(4);
    }
    void TearDown() override {
        // The dialog is a global object, so its target is cleared here to keep it from carrying
        // over into another test.
        fkdjsinglecxForm->setTarget({});
        PurchaseQueryTest::TearDown();
    }
    // Unlike query(), this does not put the earlier steps back: conditions and ok stay in force
    // until the next call, so calls must not be nested.
    void payments(const std::function<void(TfkdjsinglecxForm*)>& conditions, bool ok = true) {
        paymentConditions = conditions;
        paymentOk = ok;
        window->BitBtn1->click();
    }
    std::function<void(TfkdjsinglecxForm*)> paymentConditions;
    bool paymentOk = true;
    int paymentDialogs = 0;
};

TEST_F(PaymentTabTest, TheConditionsNarrowTheMonthsPaymentsAndThePaidTotalFollows) {
    EXPECT_TRUE(window->Panel5->isEnabled());
    EXPECT_EQ(window->FCurrentTab, 4);
    payments([](TfkdjsinglecxForm* d) {
        // Prepared as this month up to today, nothing ticked, substring matching.
        EXPECT_EQ(d->DateEdit1->text(), "2025-01-01");
        EXPECT_EQ(d->DateEdit2->text(), "2025-01-20");
        EXPECT_TRUE(d->CheckBox9->isChecked());
    });
    EXPECT_EQ(paymentDialogs, 1);
    EXPECT_EQ(window->DBGrid1->query(), &window->ADOQ_cgfkcx);
    // Sorted by date, the 3rd, the 8th and the 12th, although FK3 was inserted first. FK0 of
    // December is left out.
    EXPECT_EQ(column(&window->ADOQ_cgfkcx, "付款单号"), QStringList({"FK1", "FK2", "FK3"}));
    EXPECT_TRUE(window->DBGrid1->isColumnHidden(window->ADOQ_cgfkcx.fieldIndex("编号")));
    // Payments have no quantity, so the first total is zero. The paid total is 100.5 + 200 +
    // 300.25 = 600.75.
    EXPECT_EQ(totals(window), "0.00|600.75");

    const struct {
        const char* name;
        std::function<void(TfkdjsinglecxForm*)> conditions;
        QStringList numbers;
        const char* totals;
    } cases[] = {
        {"supplier substring", [](auto d) { d->ComboBox2->setEditText("公司"); }, {"FK1", "FK3"}, "0.00|400.75"},
        {"buyer exact", [](auto d) {
             // The blanks must be trimmed for the name to match, because unticking CheckBox9 turns
             // substring matching off.
             d->ComboBox1->setEditText(" 孙八 ");
             d->CheckBox9->setChecked(false);
         }, {"FK1", "FK3"}, "0.00|400.75"},
        {"amount range", [](auto d) {
             // Both bounds belong to the range: FK1 at exactly 100.5 and FK2 at exactly 200 are
             // kept, which gives 300.50.
             d->Edit3->setText("100.5");
             d->Edit4->setText("200");
         }, {"FK1", "FK2"}, "0.00|300.50"},
        {"payment mode and an earlier begin", [](auto d) {
             // With the begin moved back, FK0 joins FK1 as a cash payment, and 50 + 100.5 =
             // 150.50.
             d->DateEdit1->setText("2024-12-01");
             d->ComboBox3->setCurrentText("现金");
         }, {"FK0", "FK1"}, "0.00|150.50"},
        {"nothing matches", [](auto d) { d->Edit1->setText("FK9"); }, {}, "0.00|0.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases depend on the dialog being prepared anew each time. If the supplier text 公司 of
        // the first case lingered, FK2 from 北方商行 could not appear in the amount case.
        payments(c.conditions);
        EXPECT_EQ(column(&window->ADOQ_cgfkcx, "付款单号"), c.numbers);
        EXPECT_EQ(totals(window), c.totals);
    }
    // One opening for the query without conditions and one for each case, so no query opened the
    // dialog twice or skipped it.
    EXPECT_EQ(paymentDialogs, 1 + int(std::size(cases)));
}

TEST_F(PaymentTabTest, CancelAndTabChangesLeaveTotalsOfTheRowsShown) {
    payments([](TfkdjsinglecxForm* d) { d->ComboBox1->setEditText("周九"); });
    EXPECT_EQ(totals(window), "0.00|200.00");
    // Here a cancel keeps the filtered list. The shared dialog behaves differently, since opening
    // it already drops the filter and a cancel then shows the whole range.
    payments({}, false);  // cancel: the list and its totals as they were
    EXPECT_EQ(column(&window->ADOQ_cgfkcx, "付款单号"), QStringList({"FK2"}));
    EXPECT_EQ(totals(window), "0.00|200.00");
    window->TabClick(1);  // the grid empties: so do the totals
    EXPECT_FALSE(window->ADOQ_cgfkcx.isOpen());
    EXPECT_EQ(totals(window), "0.00|0.00");
    // The shared dialog's tabs never open the payment dialog.
    query(window, {});
    // The two openings are the confirmed and the cancelled one above. The query on tab 1 adds
    // none.
    EXPECT_EQ(paymentDialogs, 2);
    EXPECT_EQ(totals(window), "12.00|120.00");
}

TEST_F(PaymentTabTest, ThePrintedPaymentListIsThePortraitLayoutOfTheRowsShown) {
    // FK1 is for 预付款, which does not contain 货款, so FK2 and FK3 remain with 200 + 300.25 = 500.25.
    payments([](TfkdjsinglecxForm* d) { d->Edit2->setText("货款"); });
    ASSERT_EQ(column(&window->ADOQ_cgfkcx, "付款单号"), QStringList({"FK2", "FK3"}));
    window->BitBtn2->click();
    const report::Document doc = report::layout(fkdjreportForm->QuickRep1);
    ASSERT_EQ(doc.pageCount(), 1);
    EXPECT_EQ(doc.pageSetup.orientation, report::Orientation::Portrait);
    EXPECT_EQ(doc.paperSize(), QSizeF(210, 297));
    const report::Page& page = doc.pages.front();
    EXPECT_EQ(page.textsOf("QRLabel1"), QStringList({report::companyName() + "付款登记单"}));

    const QStringList headings{"付款日期", "付款单号", "采购员", "供货商/部门", "款项说明", "付款金额", "付款方式"};
    // Column widths in millimetres. They add up to 180, which on paper 210 wide leaves 15 on each
    // side.
    const double widths[] = {21.2, 26.5, 15.9, 39.7, 39.7, 18.5, 18.5};
    // Each heading's box: the smallest drawn box around its text.
    const auto cellOf = [&page](const report::PageText& t) {
        QRectF cell;
        for (const report::PageBox& b : page.boxes)
            if (b.rect.contains(t.rect) && (cell.isNull() || b.rect.width() < cell.width())) cell = b.rect;
        return cell;
    };
    std::vector<QRectF> heads;
    QStringList headTexts;
    for (const report::PageText& t : page.texts)
        if (t.band == report::BandKind::ColumnHeader) {
            heads.push_back(cellOf(t));
            headTexts << t.text;
        }
    EXPECT_EQ(headTexts, headings);
    // Stops the test on a wrong count, because the loop below indexes widths by heading and a
    // later check reads heads[5].
    ASSERT_EQ(int(heads.size()), int(std::size(widths)));
    for (size_t i = 0; i < heads.size(); ++i) {
        SCOPED_TRACE(headings[int(i)].toStdString());
        EXPECT_NEAR(heads[i].width(), widths[i], 0.01);
        if (i > 0) {
            // Each cell must begin where the one before it ends, so the headings form one row
            // without gaps or overlaps.
            EXPECT_NEAR(heads[i].left(), heads[i - 1].right(), 0.01);
        }
    }
    // The left margin equals the right one exactly when left edge plus right edge gives the paper
    // width, here 15 + 195 = 210.
    EXPECT_NEAR(heads.front().left() + heads.back().right(), 210.0, 0.01) << "centred on the page";

    // The rows in date order, [备注] not printed; the summary sums the printed amounts.
    EXPECT_EQ(page.textsOf(report::BandKind::Detail),
              QStringList({"2025-01-08", "FK2", "周九", "北方商行", "货款", "200", "支票",
                           "2025-01-12", "FK3", "孙八", "华东公司", "货款", "300.25", "电汇"}));
    EXPECT_EQ(page.textsOf(report::BandKind::Summary), QStringList({"合计：", "500.25"}));
    const report::PageText* sum = page.find("QRExpr1");
    ASSERT_NE(sum, nullptr);
    // Index 5 is the sixth heading, 付款金额, so the sum must lie within the edges of that column.
    EXPECT_TRUE(heads[5].left() <= sum->rect.left() && sum->rect.right() <= heads[5].right())
        << "under the amount column";

    // Printing after a tab change: the closed list gives one empty row and the summary.
    window->TabClick(2);
    window->TabClick(4);
    window->BitBtn2->click();
    const report::Page empty = onlyPage(fkdjreportForm->QuickRep1);
    EXPECT_EQ(empty.textsOf("QRDBText1"), QStringList({""}));
    EXPECT_TRUE(empty.textsOf(report::BandKind::Summary).contains("合计："));
}

TEST_F(PurchaseQueryTest, PrintingTheReceiptTabAfterATransferPrintRetargetsTheSharedLayout) {
    hwjczhcxForm->PrepareOpening();
    hwjczhcxForm->TabClick(6);
    // Printing from the other window first leaves its captions and its list in the layout that
    // both windows use. The receipt print has to replace them all, which is why the title, the
    // headings and a data column are each checked below.
    hwjczhcxForm->BitBtn2->click();
    window->TabClick(2);
    query(window, {});
    window->BitBtn2->click();
    const report::Page page = onlyPage(hwjcreportForm->QuickRep1);
    EXPECT_EQ(page.textsOf("QRLabel15"), QStringList({report::companyName() + "收货查询单"}));
    EXPECT_EQ(page.textsOf("QRLabel1"), QStringList({"收货日期"}));
    EXPECT_EQ(page.textsOf("QRLabel10"), QStringList({"客户名称"}));
    EXPECT_EQ(page.textsOf("QRLabel11"), QStringList({"仓库名称"}));
    // The warehouse of SH1 and then of SH2, in date order. A layout still bound to the other
    // window's list could not give these values.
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
        // Runs a query while the window itself is being shown, so the dialog's hook is nested in
        // this one. It leaves the list of tab 1 open and filtered, which gives the closing
        // something to undo.
        query(window, [](TxscxtjForm* d) { d->Edit1->setText("DH1"); });
        window->close();
        return 0;
    };
    mainForm->RunOpener("Panel21Click");
    EXPECT_EQ(openings, 1);
    // The window is closed by now, so the check goes by tab number and covers the lists that this
    // test never opened as well.
    for (int tab = 1; tab <= 4; ++tab) {
        EXPECT_FALSE(window->listOfTab(tab)->isOpen()) << tab;
        EXPECT_FALSE(window->listOfTab(tab)->filtered()) << tab;
    }
}

}  // namespace
