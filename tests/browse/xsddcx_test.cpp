// The goods-document browser over the twelve kinds: loading the first document with
// its header, hidden values, lines and totals; the period refresh; the filter fields;
// the partner pick list; the two states; printing on the entry windows' layouts.
#include "xsddcx_fixture.h"

#include "browse/xsddcxkinds.h"
#include "browse/xsddcxxgdyform.h"
#include "masterfiles/dropdowncombo.h"
#include "report/report.h"
#include "report/reportform.h"
#include "shell/userinfoform.h"
#include "stock/thpckreportform.h"
#include "ui/datagrid.h"
#include "ui/dateedit.h"
#include "ui/panel.h"
#include "ui/togglepanel.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

using testing_support::BrowseTest;
using testing_support::buttonOf;
using testing_support::customer;
using testing_support::kCustomer;

using HiddenField = QString TxsddcxxgdyForm::*;

// One selector button with the document stored for it and what the browser and the printed form
// must then show.
struct KindCase {
    const char* name;
    int button;
    // Values beyond those insertDocument adds itself, keyed by column name and repeated on both
    // lines.
    QVariantMap header;
    // What the two fields show depends on the kind: Edit6 holds a delivery date for orders, a
    // payment mode for collections and a warehouse for most others.
    QString edit5, edit6;
    // Pairs a pointer to a form member with the value it must hold after loading, so one loop can
    // check different members for each kind.
    QList<std::pair<HiddenField, QString>> hidden;
    QString title, label5, label8, label10;  // an empty label10: Edit5 hidden
    QString titleLabel, titleWord;
    // Label name and expected text. The same content sits on different labels from layout to
    // layout, so each case lists its own.
    QList<std::pair<QString, QString>> printed;
};

// Names the case in a failure report by its words rather than by its bytes.
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

// The operator logged in by the fixture. Stored documents carry 王五 instead, so the two can be told
// apart on screen and on paper.
const QString kOperator = "超级用户";

// Thirteen cases for twelve kinds, because buttons 7 and 19 both open the goods receipts, under
// different window titles.
const QList<KindCase> kKinds = {
    {"sales order", 14, customer({{"业务员", "赵一"}, {"交货日期", "2025-01-20"}}), kCustomer, "2025-01-20",
     {{&TxsddcxxgdyForm::FCustomerCode, "K01"}, {&TxsddcxxgdyForm::FSalesperson, "赵一"}},
     "销售订单查询打印", "客户／部门", "交货日期", "客户／部门", "QRLabel24", "销售订货单",
     {{"QRLabel18", "2025-01-10"}, {"QRLabel19", "V1"}, {"QRLabel20", "Y-V1"}, {"QRLabel21", kCustomer},
      {"QRLabel22", "2025-01-20"}, {"QRLabel23", kOperator}}},
    {"sales invoice", 15,
     customer({{"业务员", "赵一"}, {"仓库", "一号库"}, {"运输方式", "汽运"}, {"出库方式", "自提"}, {"收货地址", "上海路1号"}, {"付款方式", "现金"}}),
     kCustomer, "一号库",
     {{&TxsddcxxgdyForm::FSalesperson, "赵一"}, {&TxsddcxxgdyForm::FTransportMode, "汽运"}, {&TxsddcxxgdyForm::FIssueMode, "自提"},
      {&TxsddcxxgdyForm::FShipAddress, "上海路1号"}, {&TxsddcxxgdyForm::FPaymentMode, "现金"}},
     "销售单查询打印", "客户／部门", "仓库名称", "客户／部门", "QRLabel22", "销售单",
     {{"QRLabel17", "2025-01-10"}, {"QRLabel18", "V1"}, {"QRLabel19", "Y-V1"}, {"QRLabel20", kCustomer}, {"QRLabel21", kOperator}}},
    {"sales collection", 16, customer({{"业务员", "赵一"}, {"收款方式", "支票"}}), kCustomer, "支票",
     {{&TxsddcxxgdyForm::FCustomerCode, "K01"}, {&TxsddcxxgdyForm::FSalesperson, "赵一"}},
     "销售收款单查询打印", "客户／部门", "收款方式", "客户／部门", "QRLabel22", "销售收款单",
     {{"QRLabel17", "2025-01-10"}, {"QRLabel18", "V1"}, {"QRLabel19", "Y-V1"}, {"QRLabel20", kCustomer}, {"QRLabel21", kOperator}}},
    {"goods receipt", 7, customer({{"仓库", "一号库"}, {"经手人", "钱二"}}), kCustomer, "一号库",
     {{&TxsddcxxgdyForm::FCustomerCode, "K01"}, {&TxsddcxxgdyForm::FHandler, "钱二"}},
     "货品入库单查询打印", "客户/部门", "仓库名称", "客户／部门", "QRLabel16", "入库单",
     {{"QRLabel18", "2025-01-10"}, {"QRLabel19", "V1"}, {"QRLabel20", "Y-V1"}, {"QRLabel21", kCustomer},
      {"QRLabel22", kOperator}, {"QRLabel24", "钱二"}}},
    {"purchase-side goods receipt", 19, customer({{"仓库", "一号库"}, {"经手人", "钱二"}}), kCustomer, "一号库",
     {{&TxsddcxxgdyForm::FHandler, "钱二"}},
     "采购入库单查询打印", "客户／部门", "仓库名称", "客户／部门", "QRLabel16", "入库单",
     {{"QRLabel21", kCustomer}, {"QRLabel24", "钱二"}}},
    {"goods issue", 8,
     customer({{"仓库", "一号库"}, {"运输方式", "火车"}, {"出库方式", "送货"}, {"收货地址", "南京路5号"}, {"经手人", "钱二"}}),
     kCustomer, "一号库",
     {{&TxsddcxxgdyForm::FTransportMode, "火车"}, {&TxsddcxxgdyForm::FIssueMode, "送货"},
      {&TxsddcxxgdyForm::FShipAddress, "南京路5号"}, {&TxsddcxxgdyForm::FHandler, "钱二"}},
     "货品出库单查询打印", "客户/部门", "仓库名称", "客户／部门", "QRLabel24", "出库单",
     {{"QRLabel18", "2025-01-10"}, {"QRLabel19", "V1"}, {"QRLabel20", "Y-V1"}, {"QRLabel21", kCustomer},
      {"QRLabel22", "南京路5号"}, {"QRLabel23", kOperator}, {"QRLabel26", "钱二"}}},
    {"return to stock", 9, customer({{"仓库", "二号库"}, {"经手人", "孙三"}}), kCustomer, "二号库",
     {{&TxsddcxxgdyForm::FHandler, "孙三"}},
     "货品退库单查询打印", "客户／部门", "仓库名称", "客户／部门", "QRLabel23", "退库单",
     {{"QRLabel18", "2025-01-10"}, {"QRLabel19", "V1"}, {"QRLabel20", "Y-V1"}, {"QRLabel21", kCustomer},
      {"QRLabel22", kOperator}, {"QRLabel24", "孙三"}}},
    {"lending", 10, {{"借货人", "李四"}, {"仓库", "一号库"}}, "李四", "一号库", {},
     "货品借出单查询打印", "借货人", "仓库名称", "借货人", "QRLabel24", "货品借出单",
     {{"QRLabel18", "2025-01-10"}, {"QRLabel19", "V1"}, {"QRLabel20", "Y-V1"}, {"QRLabel21", "李四"},
      {"QRLabel22", "一号库"}, {"QRLabel23", kOperator}}},
    {"return of lent goods", 11, {{"还货人", "李四"}, {"仓库", "二号库"}}, "李四", "二号库", {},
     "货品归还单查询打印", "还货人", "仓库名称", "还货人", "QRLabel25", "货品归还单",
     {{"QRLabel19", "2025-01-10"}, {"QRLabel20", "V1"}, {"QRLabel21", "Y-V1"}, {"QRLabel22", "李四"},
      {"QRLabel23", "二号库"}, {"QRLabel24", kOperator}}},
    {"transfer", 12, {{"调出仓库", "一号库"}, {"调入仓库", "二号库"}, {"经手人", "周六"}}, "一号库", "二号库",
     {{&TxsddcxxgdyForm::FHandler, "周六"}},
     "货品调库单查询打印", "客户／部门", "调入仓库", "调出仓库", "QRLabel25", "调库单",
     {{"QRLabel19", "2025-01-10"}, {"QRLabel20", "V1"}, {"QRLabel21", "Y-V1"}, {"QRLabel22", "一号库"},
      {"QRLabel23", "二号库"}, {"QRLabel24", kOperator}, {"QRLabel26", "周六"}}},
    {"stocktake", 13, {{"仓库", "二号库"}}, "", "二号库", {},
     "仓库盘点单查询打印", "客户／部门", "仓库名称", "", "QRLabel22", "盘点单",
     {{"QRLabel17", "2025-01-10"}, {"QRLabel18", "V1"}, {"QRLabel19", "Y-V1"}, {"QRLabel20", "二号库"}, {"QRLabel21", kOperator}}},
    {"purchase order", 17, customer({{"采购员", "采购部"}, {"交货日期", "2025-01-25"}}), kCustomer, "2025-01-25",
     {{&TxsddcxxgdyForm::FCustomerCode, "K01"}, {&TxsddcxxgdyForm::FSalesperson, "采购部"}},
     "采购订货单查询修改打印", "客户／部门", "交货日期", "客户／部门", "QRLabel24", "采购订货单",
     {{"QRLabel18", "2025-01-10"}, {"QRLabel21", kCustomer}, {"QRLabel22", "2025-01-25"}, {"QRLabel23", kOperator}}},
    {"purchase receipt", 18, customer({{"仓库", "一号库"}, {"采购员", "采购部"}}), kCustomer, "一号库",
     {{&TxsddcxxgdyForm::FCustomerCode, "K01"}, {&TxsddcxxgdyForm::FSalesperson, "采购部"}},
     "采购收货单查询打印", "客户／部门", "仓库名称", "客户／部门", "QRLabel16", "采购收货单",
     {{"QRLabel18", "2025-01-10"}, {"QRLabel19", "V1"}, {"QRLabel21", kCustomer}, {"QRLabel22", kOperator},
      {"QRLabel24", "采购部"}}},
};

// Opens kinds directly on the form, without the selector or a modal loop, so a test can open
// several in a row and see what one leaves for the next.
class BrowserTest : public BrowseTest {
protected:
    void SetUp() override {
        BrowseTest::SetUp();
        userinfoForm->FCompanyName = "东方贸易";
    }
    TxsddcxxgdyForm* form() { return xsddcxxgdyForm; }
    void open(int button) { form()->OpenKind(buttonOf(button), false); }
    // Follows FDocKind, which is 0 until a kind has been opened, so call it only after open.
    db::Query& list() { return form()->periodList(form()->FDocKind); }
    db::Query& lines() { return form()->lineList(form()->FDocKind); }
    // Column 0 of the period list is the voucher number. The order is that of the list, and
    // callers sort where it is not fixed.
    QStringList listedVouchers() {
        QStringList v;
        for (int r = 0; r < list().recordCount(); ++r) v << list().value(r, 0).toString();
        return v;
    }
    // The empty state of the header: texts are blank, but the two totals read 0.00. Edit7 is left
    // out because it shows the operator and not a part of the document.
    void expectEmptyHeader() {
        for (QLineEdit* e : {form()->Edit14, form()->Edit3, form()->Edit4, form()->Edit5, form()->Edit6})
            EXPECT_EQ(e->text(), "") << e->objectName().toStdString();
        EXPECT_EQ(form()->Edit8->text(), "0.00");
        EXPECT_EQ(form()->Edit9->text(), "0.00");
    }
};

class BrowserKindTest : public BrowserTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(BrowserKindTest, LoadsTheFirstDocumentOfTheMonthAndPrintsItOnTheEntryLayout) {
    const KindCase& c = GetParam();
    const browse::GoodsBrowseButton& b = buttonOf(c.button);
    // The 10th lies inside the period from the 1st to the 15th. No original number is given for
    // it, so Y-V1 is filled in.
    insertDocument(b.kind, "V1", QDate(2025, 1, 10), c.header);
    // Hidden values the kind does not load keep what they held.
    form()->FPaymentMode = "earlier";
    if (b.kind != 2 && b.kind != 5) form()->FShipAddress = "earlier";
    open(c.button);

    EXPECT_EQ(form()->windowTitle(), c.title);
    EXPECT_EQ(form()->FDocKind, b.kind);
    EXPECT_EQ(form()->DateEdit1->text(), "2025-01-01");
    EXPECT_EQ(form()->DateEdit2->text(), "2025-01-15");
    EXPECT_EQ(form()->Label5->text(), c.label5);
    EXPECT_EQ(form()->Label8->text(), c.label8);
    // isHidden tells what was set on the control itself, whether or not the window is on screen.
    // Only the stocktake has an empty label10.
    EXPECT_EQ(form()->Edit5->isHidden(), c.label10.isEmpty());
    if (!c.label10.isEmpty()) {
        EXPECT_EQ(form()->Label10->text(), c.label10);
    }
    EXPECT_EQ(form()->DBGrid1->query(), &list());
    EXPECT_EQ(form()->DBGrid1->horizontalHeader()->sectionSize(0), ui::voucherColumnWidth(form()->DBGrid1))
        << "90 widened to hold a whole voucher number";
    // The third column, the partner, is 160 wide. Kind 9, the transfer, gets 90.
    EXPECT_EQ(form()->DBGrid1->horizontalHeader()->sectionSize(2), b.kind == 9 ? 90 : 160);

    EXPECT_EQ(form()->Edit14->text(), "2025-01-10");
    EXPECT_EQ(form()->Edit3->text(), "V1");
    EXPECT_EQ(form()->Edit4->text(), "Y-V1");
    EXPECT_EQ(form()->Edit5->text(), c.edit5);
    EXPECT_EQ(form()->Edit6->text(), c.edit6);
    EXPECT_EQ(form()->Edit7->text(), kOperator) << "the logged-in operator, not the one who saved it";
    for (const auto& [field, value] : c.hidden) EXPECT_EQ(form()->*field, value);
    // Only kind 2, the sales invoice, loads a payment mode. For the others the value set before
    // opening must survive.
    if (b.kind != 2) {
        EXPECT_EQ(form()->FPaymentMode, "earlier");
    }

    EXPECT_EQ(form()->DBGrid2->query(), &lines());
    const bool collection = b.kind == 3;
    // Collection lines carry one received amount where the others have quantity, price and amount,
    // hence two columns fewer.
    EXPECT_EQ(lines().fieldCount(), collection ? 8 : 10);
    // Quantities 3 and 2 add up to 5.00. A collection has no quantity to add, so its total stays
    // 0.00 and the field is hidden.
    EXPECT_EQ(form()->Edit8->text(), collection ? "0.00" : "5.00");
    // Amounts 7.5 and 5 give 12.50. For a collection the received 6 and 4 give 10.00.
    EXPECT_EQ(form()->Edit9->text(), collection ? "10.00" : "12.50");
    EXPECT_EQ(form()->Edit8->isHidden(), collection);
    EXPECT_EQ(form()->Panel7->isHidden(), collection);
    EXPECT_EQ(form()->RadioButton2->isHidden(), collection);
    EXPECT_EQ(form()->DBGrid2->width(), collection ? 746 : 698);
    const bool sorted = b.kind == 4 || b.kind == 12;
    EXPECT_EQ(lines().value(0, 0).toInt(), sorted ? 1 : 2) << "only receipts show their lines by [序号]";

    // Taken before printing but read afterwards: the print handler fills this same report object,
    // so the reference sees the new captions.
    const report::Report& r = browse::GoodsBrowseKindOf(b.kind)->report()->QuickRep1;
    form()->BitBtn1Click();
    EXPECT_EQ(r.label(c.titleLabel)->caption(), "东方贸易" + c.titleWord);
    for (const auto& [label, value] : c.printed) EXPECT_EQ(r.label(label)->caption(), value) << label.toStdString();
    // The report reads the browser's own line query, so its two detail rows are the two lines on
    // screen.
    EXPECT_EQ(r.dataSet(), &lines());
    EXPECT_EQ(r.detailRowCount(), 2);
    EXPECT_EQ(form()->Edit3->text(), "V1") << "printing changes nothing in the browser";
}

// No naming function is given, so the cases are numbered from 0 in the order of kKinds.
INSTANTIATE_TEST_SUITE_P(Kinds, BrowserKindTest, ::testing::ValuesIn(kKinds));

TEST_F(BrowserTest, SqlTextsAreTheStoredOnes) {
    const browse::GoodsBrowseKind& receipt = *browse::GoodsBrowseKindOf(4);
    // The customer column is renamed in the result, and both ends of the period are included by >=
    // and <=.
    EXPECT_EQ(receipt.periodListSql(),
              "select distinct [凭证号],[原凭证号],[客户名称] as [客户名称／部门名称] from [货品入库单] where [入库日期]>=:sBeginTime and [入库日期]<=:sEndTime");
    EXPECT_EQ(receipt.lineListSql(),
              "select [序号],[商品编号],[商品类型],[商品名称],[商品型号],[单位],[数量],[单价],[金额],[备注] from [货品入库单] where [凭证号]=:pzh");
    EXPECT_EQ(browse::GoodsBrowseKindOf(7)->pickListSql(),
              "select distinct([借货人]) from [货品借出单] where [借货日期]>=:sBeginTime and [借货日期]<=:sEndTime");
    // A transfer has no partner to pick, which an empty statement stands for. Callers must test
    // for it before running a query.
    EXPECT_EQ(browse::GoodsBrowseKindOf(9)->pickListSql(), "");
    // The numbers on either side of 1 to 12 give a null pointer.
    EXPECT_EQ(browse::GoodsBrowseKindOf(0), nullptr);
    EXPECT_EQ(browse::GoodsBrowseKindOf(13), nullptr);
}

// Four documents around the two limits: the 1st and the 15th are listed, while 31 December and the
// 16th fall just outside.
TEST_F(BrowserTest, ListsTheCurrentMonthUpToTodayBothEndsIncluded) {
    insertDocument(4, "RK-TODAY", today(), customer({}));
    insertDocument(4, "RK-FIRST", QDate(2025, 1, 1), customer({}));
    insertDocument(4, "RK-TOMORROW", today().addDays(1), customer({}));
    insertDocument(4, "RK-LASTMONTH", QDate(2024, 12, 31), customer({}));
    open(7);
    QStringList listed = listedVouchers();
    listed.sort();
    EXPECT_EQ(listed, QStringList({"RK-FIRST", "RK-TODAY"}));
    // The receipt buttons of both groups list the same documents.
    open(19);
    listed = listedVouchers();
    listed.sort();
    EXPECT_EQ(listed, QStringList({"RK-FIRST", "RK-TODAY"}));
}

TEST_F(BrowserTest, AnEmptyMonthOpensWithAnEmptyHeader) {
    insertDocument(4, "RK-1", today(), customer({}));
    open(7);
    // Makes sure a document was on screen. Otherwise the empty header after the next opening would
    // prove nothing.
    ASSERT_EQ(form()->Edit3->text(), "RK-1");
    open(8);  // no goods issue this month
    expectEmptyHeader();
    // An empty month is an open list with no rows, which differs from a list that was never read.
    EXPECT_TRUE(list().isOpen());
    EXPECT_TRUE(list().isEmpty());
}

// Voucher order differs from both date order and storage order: RK-A is the smallest, yet RK-C is
// the earliest and RK-B was stored first.
TEST_F(BrowserTest, PeriodRefreshReadsTheNewPeriodSortedAndLoadsTheSmallestVoucher) {
    insertDocument(4, "RK-B", QDate(2025, 1, 10), customer({{"仓库", "一号库"}}));
    insertDocument(4, "RK-C", QDate(2024, 12, 1), customer({}));
    insertDocument(4, "RK-A", QDate(2024, 12, 31), customer({{"仓库", "二号库"}}));
    open(7);
    ASSERT_EQ(form()->Edit3->text(), "RK-B");
    form()->DateEdit1->setText("2024-12-01");  // the change handler runs
    EXPECT_EQ(listedVouchers(), QStringList({"RK-A", "RK-B", "RK-C"}));
    EXPECT_EQ(form()->Edit3->text(), "RK-A");
    // RK-B came from 一号库, so this shows that the rest of the header was loaded again along with
    // the number.
    EXPECT_EQ(form()->Edit6->text(), "二号库");
    // Start and end are now the same day, 2024-12-01. It still counts, as both ends belong to the
    // period.
    form()->DateEdit2->setText("2024-12-01");
    EXPECT_EQ(listedVouchers(), QStringList({"RK-C"}));

    // A start after the end: nothing listed, nothing loaded, no message.
    form()->DateEdit1->setText("2025-01-20");
    EXPECT_TRUE(list().isEmpty());
    expectEmptyHeader();
    EXPECT_FALSE(lines().isOpen());
    EXPECT_TRUE(messages->empty());
}

// With FDocKind at 0 there is no list to read. The date handler must notice that before it looks
// for a query, yet still empty the header.
TEST_F(BrowserTest, PeriodRefreshBeforeAnyKindOnlyEmptiesTheHeader) {
    form()->Edit3->setText("x");
    form()->Edit8->setText("9");
    form()->DateEdit1->setText("2024-06-01");
    EXPECT_EQ(form()->FDocKind, 0);
    expectEmptyHeader();
}

struct FilterCase {
    const char* name;
    int button;
    // Typed into Edit1, Edit2 and ComboBox1 in this order. An empty text leaves that field out of
    // the filter.
    QString voucher, original, partner;
    QStringList listed;  // sorted
};
void PrintTo(const FilterCase& c, std::ostream* os) { *os << c.name; }

class BrowserFilterTest : public BrowserTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(BrowserFilterTest, TypedValuesMatchAnywhereAsWritten) {
    const FilterCase& c = GetParam();
    const int kind = buttonOf(c.button).kind;
    // The partner is stored under another column name for lendings (7) and returns (8). This must
    // match the column the kind filters on.
    const QString person = kind == 7 ? "借货人" : kind == 8 ? "还货人" : "客户名称";
    struct Doc {
        const char* voucher;
        const char* original;
        const char* partner;
    };
    // The last two documents differ only by a star against an X in the same place: if the star
    // were a wildcard, A*B would find AXB as well.
    for (const Doc& d : {Doc{"RK250512-00001", "A7-1", "华东公司"}, Doc{"RK250110-00002", "B8", "O'Brien"},
                         Doc{"RK250110-00003", "A*B", "南方*公司"}, Doc{"RK250110-00004", "AXB", "南方X公司"}}) {
        QVariantMap header{{"原凭证号", d.original}};
        // Transfers and stocktakes have no partner column, so naming one would make the insert
        // fail.
        if (kind != 9 && kind != 10) header.insert(person, d.partner);
        insertDocument(kind, d.voucher, QDate(2025, 1, 5), header);
    }
    open(c.button);
    // Each of the three edits filters again, so only the state after the last one is compared.
    form()->Edit1->setText(c.voucher);
    form()->Edit2->setText(c.original);
    form()->ComboBox1->setEditText(c.partner);
    QStringList listed = listedVouchers();
    listed.sort();
    EXPECT_EQ(listed, c.listed);
    if (c.listed.isEmpty()) {
        expectEmptyHeader();
        EXPECT_FALSE(lines().isOpen());
    } else {
        EXPECT_EQ(form()->Edit3->text(), list().value(0, 0).toString());
        EXPECT_TRUE(lines().isOpen());
    }
    // A period refresh applies the same filter again.
    form()->DateEdit1->setText("2025-01-02");
    // The documents are dated 5 January and stay in the period when it starts on the 2nd, so the
    // result must not change.
    listed = listedVouchers();
    listed.sort();
    EXPECT_EQ(listed, c.listed);
}

// Kept in ascending order, because the test sorts what it found before comparing.
const QStringList kAll = {"RK250110-00002", "RK250110-00003", "RK250110-00004", "RK250512-00001"};

// Filled fields must all match: RK25, A and 公司 drop only RK250110-00002, whose original number is
// B8. With 0512, A7 and 南方 each field finds a document alone, but none fits all three. The last
// two cases type a partner for kinds without one, which must not narrow the list.
INSTANTIATE_TEST_SUITE_P(
    Filters, BrowserFilterTest,
    ::testing::Values(FilterCase{"none", 7, "", "", "", kAll},
                      FilterCase{"voucher anywhere", 7, "0512", "", "", {"RK250512-00001"}},
                      FilterCase{"voucher trimmed", 7, "  0512 ", "", "", {"RK250512-00001"}},
                      FilterCase{"original voucher", 7, "", "A7", "", {"RK250512-00001"}},
                      FilterCase{"partner", 7, "", "", "华东", {"RK250512-00001"}},
                      FilterCase{"all three", 7, "RK25", "A", "公司", {"RK250110-00003", "RK250110-00004", "RK250512-00001"}},
                      FilterCase{"all three narrowing", 7, "0512", "A7", "南方", {}},
                      FilterCase{"quote is a character", 7, "", "", "O'Brien", {"RK250110-00002"}},
                      FilterCase{"star is a character", 7, "", "A*B", "", {"RK250110-00003"}},
                      FilterCase{"star in partner", 7, "", "", "南方*", {"RK250110-00003"}},
                      FilterCase{"nothing matches", 7, "ZZ", "", "", {}},
                      FilterCase{"borrower", 10, "", "", "O'Brien", {"RK250110-00002"}},
                      FilterCase{"returner", 11, "", "", "华东", {"RK250512-00001"}},
                      FilterCase{"transfer ignores partner", 12, "", "", "华东", kAll},
                      FilterCase{"stocktake ignores partner", 13, "00004", "", "华东", {"RK250110-00004"}}));

TEST_F(BrowserTest, PartnerListOffersTheDistinctPartnersOfThePeriod) {
    // 李四 borrows twice and must be offered once. The loan of 王五 lies in December, outside the
    // period, and must not be offered.
    insertDocument(7, "J1", QDate(2025, 1, 5), {{"借货人", "李四"}});
    insertDocument(7, "J2", QDate(2025, 1, 6), {{"借货人", "李四"}});
    insertDocument(7, "J3", QDate(2025, 1, 7), {{"借货人", "张三"}});
    insertDocument(7, "J4", QDate(2024, 12, 7), {{"借货人", "王五"}});
    insertDocument(9, "D1", QDate(2025, 1, 7), {{"调出仓库", "一号库"}});
    open(10);
    form()->ComboBox1DropDown();
    QStringList items;
    for (int i = 0; i < form()->ComboBox1->count(); ++i) items << form()->ComboBox1->itemText(i);
    items.sort();
    EXPECT_EQ(items, QStringList({"张三", "李四"}));
    open(12);
    form()->ComboBox1DropDown();
    // The two names offered for lendings must be gone, although a transfer has no statement to
    // replace them with.
    EXPECT_EQ(form()->ComboBox1->count(), 0);
}

TEST_F(BrowserTest, ClickingAListedDocumentLoadsIt) {
    insertDocument(5, "CK-1", QDate(2025, 1, 5), customer({{"收货地址", "地址一"}}));
    insertDocument(5, "CK-2", QDate(2025, 1, 6), customer({{"收货地址", "地址二"}, {"原凭证号", "O2"}}));
    open(8);
    // The refresh sorts by voucher, which opening does not do, so row 1 is sure to be CK-2 below.
    form()->DateEdit1->setText("2025-01-02");  // sorted by voucher
    ASSERT_EQ(listedVouchers(), QStringList({"CK-1", "CK-2"}));
    // Rows count from 0. Moving the row and then calling the click handler stands for a mouse
    // click on the second document.
    list().setCurrentRow(1);
    form()->DBGrid1CellClick();
    EXPECT_EQ(form()->Edit3->text(), "CK-2");
    EXPECT_EQ(form()->Edit4->text(), "O2");
    EXPECT_EQ(form()->FShipAddress, "地址二");
}

// Both kinds keep the address in the same member, FShipAddress, so opening the issue has to
// replace what the invoice left before it is printed.
TEST_F(BrowserTest, GoodsIssuePrintsItsOwnAddressAfterAnInvoiceWithAnother) {
    insertDocument(2, "XS-1", QDate(2025, 1, 5), customer({{"收货地址", "发票地址"}}));
    insertDocument(5, "CK-1", QDate(2025, 1, 5), customer({{"收货地址", "出库地址"}}));
    open(15);
    ASSERT_EQ(form()->FShipAddress, "发票地址");
    open(8);
    form()->BitBtn1Click();
    EXPECT_EQ(hpckreportForm->QuickRep1.label("QRLabel22")->caption(), "出库地址");
}

TEST_F(BrowserTest, StatesSwitchTheHeightAndEmptyTheAddLineRow) {
    open(7);
    EXPECT_TRUE(form()->RadioButton1->isChecked());
    // 446 is the height in the query state. The second state needs 520 to show the row for adding
    // a line.
    EXPECT_EQ(form()->height(), 446);
    // Left-over text in the row for adding a line, which the switch of state must remove.
    form()->Edit11->setText("个");
    form()->RadioButton2MouseDown();
    EXPECT_TRUE(form()->RadioButton2->isChecked());
    EXPECT_FALSE(form()->RadioButton1->isChecked());
    EXPECT_EQ(form()->height(), 520);
    EXPECT_EQ(form()->Edit11->text(), "");
    // The chosen state is marked by colour, here a yellow background, and a red text for the other
    // button below.
    EXPECT_EQ(form()->RadioButton2->palette().color(QPalette::Window), QColor(255, 255, 0));
    form()->RadioButton1MouseDown();
    EXPECT_EQ(form()->height(), 446);
    EXPECT_EQ(form()->RadioButton1->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    // A new selector action starts in the query state.
    form()->RadioButton2MouseDown();
    // Opening a kind returns to the query state by itself, so the taller window is not carried
    // over to the next document kind.
    open(8);
    EXPECT_EQ(form()->height(), 446);
}

TEST_F(BrowserTest, ControlsHiddenForOneKindReturnForTheNext) {
    open(16);
    // A collection hides controls that other kinds need, and the form is reused, so each opening
    // has to show again what an earlier kind had hidden.
    EXPECT_TRUE(form()->Panel9->isHidden());
    open(13);
    EXPECT_FALSE(form()->Panel9->isHidden());
    EXPECT_TRUE(form()->Edit5->isHidden());
    open(7);
    EXPECT_FALSE(form()->Edit5->isHidden());
    EXPECT_FALSE(form()->Label10->isHidden());
}

TEST_F(BrowserTest, ClosingClosesEveryListAndSwitchesFiltersOff) {
    insertDocument(4, "RK-1", today(), customer({}));
    open(7);
    form()->Edit1->setText("RK");
    // Asserted so that the unfiltered lists below are known to come from closing and not from a
    // filter that was never on.
    ASSERT_TRUE(list().filtered());
    form()->BitBtn3Click();
    // Runs over all twelve kinds, since lists of kinds opened earlier could otherwise stay open.
    for (int k = 1; k <= 12; ++k) {
        EXPECT_FALSE(form()->periodList(k).isOpen());
        EXPECT_FALSE(form()->periodList(k).filtered());
        EXPECT_FALSE(form()->lineList(k).isOpen());
    }
    // The next entry starts unfiltered.
    open(7);
    EXPECT_EQ(form()->Edit1->text(), "");
    EXPECT_EQ(listedVouchers(), QStringList({"RK-1"}));
}

TEST_F(BrowserTest, GoodsNumberFillsTheAddLineRow) {
    open(7);
    form()->RadioButton2MouseDown();
    form()->Edit10->setText(" P01 ");
    // The number is looked up without the blanks around it, while Edit10 itself keeps what was
    // typed. The price 2.5 is shown with four decimals.
    EXPECT_EQ(form()->ComboBox2->currentText(), "五金");
    EXPECT_EQ(form()->ComboBox3->currentText(), "螺栓");
    EXPECT_EQ(form()->ComboBox4->currentText(), "M8");
    EXPECT_EQ(form()->Edit13->text(), "2.5000");
    EXPECT_EQ(form()->Edit10->text(), " P01 ");
    // The goods found for P01 stay in the row, so a caller cannot take filled fields as a sign
    // that the number now typed exists.
    form()->Edit10->setText("NOPE");
    EXPECT_EQ(form()->ComboBox3->currentText(), "螺栓") << "an unknown number changes nothing";
}

}  // namespace
