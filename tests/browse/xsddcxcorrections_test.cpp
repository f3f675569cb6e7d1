// Corrections in the goods-document browser over the eleven kinds that take them: a
// line added from the line-entry row, a line modified in the line dialog, a line deleted
// with the rest numbered again, a document voided. Each is one transaction, changes the
// document's own rows only and leaves the stock ledger, the current stock and the money
// tables as they were.
#include "xsddcx_fixture.h"

#include "browse/tdjxgform.h"
#include "browse/xsddcxkinds.h"
#include "browse/xsddcxxgdyform.h"
#include "common/format.h"
#include "data/query.h"
#include "masterfiles/dropdowncombo.h"
#include "support/faultydisk.h"
#include "ui/combo.h"
#include "ui/datagrid.h"
#include "ui/dateedit.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

namespace {

using testing_support::BrowseTest;
using testing_support::buttonOf;
using testing_support::customer;
using testing_support::kCustomer;

// One goods-document kind under test. `button` is the number handed to buttonOf(), not the kind
// number that insertDocument() and insertLine() take: button 7 opens kind 4, button 8 opens kind 5
// and button 14 opens kind 1. Mixing the two stores the document in one table and opens another.
struct KindCase {
    const char* name;
    int button;
    QVariantMap header;   // the header values on every row of the stored document
    QVariantMap written;  // the header columns an added line must carry
};
// GoogleTest finds this overload by argument type and prints the name for a failing case; without
// it the parameter would be shown as raw bytes.
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }


// Each row runs through all the KindCorrectionTest cases, and AddInputTest looks its stored header
// up here by button. `written` is kept apart from `header` so that a kind whose added lines carry
// other columns than its stored ones can be described without changing the tests.
const QList<KindCase> kKinds = {
    {"sales order", 14, customer({{"业务员", "赵一"}, {"交货日期", "2025-01-20"}}),
     customer({{"业务员", "赵一"}, {"交货日期", "2025-01-20"}})},
    {"sales invoice", 15,
     customer({{"业务员", "赵一"}, {"仓库", "一号库"}, {"运输方式", "汽运"}, {"出库方式", "自提"}, {"收货地址", "上海路1号"}, {"付款方式", "现金"}}),
     customer({{"业务员", "赵一"}, {"仓库", "一号库"}, {"运输方式", "汽运"}, {"出库方式", "自提"}, {"收货地址", "上海路1号"}, {"付款方式", "现金"}})},
    {"goods receipt", 7, customer({{"仓库", "一号库"}, {"经手人", "钱二"}}), customer({{"仓库", "一号库"}, {"经手人", "钱二"}})},
    {"goods issue", 8, customer({{"仓库", "一号库"}, {"运输方式", "火车"}, {"出库方式", "送货"}, {"收货地址", "南京路5号"}, {"经手人", "钱二"}}),
     customer({{"仓库", "一号库"}, {"运输方式", "火车"}, {"出库方式", "送货"}, {"收货地址", "南京路5号"}, {"经手人", "钱二"}})},
    {"return to stock", 9, customer({{"仓库", "二号库"}, {"经手人", "孙三"}}), customer({{"仓库", "二号库"}, {"经手人", "孙三"}})},
    // The lending has no customer columns: the borrower stands in [借货人].
    {"lending", 10, {{"借货人", "李四"}, {"仓库", "一号库"}}, {{"借货人", "李四"}, {"仓库", "一号库"}}},
    {"return of lent goods", 11, {{"还货人", "李四"}, {"仓库", "二号库"}}, {{"还货人", "李四"}, {"仓库", "二号库"}}},
    {"transfer", 12, {{"调出仓库", "一号库"}, {"调入仓库", "二号库"}, {"经手人", "周六"}},
     {{"调出仓库", "一号库"}, {"调入仓库", "二号库"}, {"经手人", "周六"}}},
    // The stocktake has no partner at all.
    {"stocktake", 13, {{"仓库", "二号库"}}, {{"仓库", "二号库"}}},
    {"purchase order", 17, customer({{"采购员", "采购部"}, {"交货日期", "2025-01-25"}}),
     customer({{"采购员", "采购部"}, {"交货日期", "2025-01-25"}})},
    {"purchase receipt", 18, customer({{"仓库", "一号库"}, {"采购员", "采购部"}}), customer({{"仓库", "一号库"}, {"采购员", "采购部"}})},
};

// The tables no correction in the browser may touch.
const QStringList kUntouched = {"仓库清单", "最终库存", "一般费用单", "其它收入单", "应付帐款单", "应收帐款单",
                                "银行结算单", "现金结算单", "采购付款单", "销售收款单"};

// Fixture of all the correction tests. SetUp records the tables of kUntouched and TearDown
// compares them, so a test built on it checks for side effects on stock and money without a line
// of its own.
class CorrectionTest : public BrowseTest {
protected:
    void SetUp() override {
        // The base fixture is set up first, because the rows below need its database.
        BrowseTest::SetUp();
        // Stock and money that a posting or a balance update would change.
        insertRow("仓库清单", {{"日期", "2025-01-02"}, {"商品编号", "P01"}, {"商品类型", "五金"}, {"商品名称", "螺栓"}, {"商品型号", "M8"},
                               {"存放仓库", "一号库"}, {"期初库存", 0}, {"本期入库", 10}, {"库存数量", 10}});
        insertRow("最终库存", {{"商品编号", "P01"}, {"商品类型", "五金"}, {"商品名称", "螺栓"}, {"商品型号", "M8"},
                               {"存放仓库", "一号库"}, {"最终库存", 10}});
        insertRow("银行结算单", {{"序号", 1}, {"录单日期", "2025-01-03"}, {"单据编号", "YH-1"}, {"借方金额", 100}, {"余额", 100}});
        // Taken after the seeding, so the seeded rows are part of the expected state. A test that
        // itself stores rows in one of these tables must take the snapshot again before it acts,
        // or TearDown reports its own rows as a change.
        before_ = snapshot();
    }
    void TearDown() override {
        const std::map<QString, QString> after = snapshot();
        // Both maps are built from kUntouched, so at() finds each table. EXPECT is used rather
        // than ASSERT: every changed table is reported, and the base TearDown below still runs.
        for (const auto& [table, rows] : before_)
            EXPECT_EQ(after.at(table).toStdString(), rows.toStdString()) << table.toStdString() << " stays as it was";
        BrowseTest::TearDown();
    }

    // Content of each kUntouched table as one text, keyed by table name. Comparing whole dumps
    // catches a changed value as well as a row added or removed.
    std::map<QString, QString> snapshot() {
        std::map<QString, QString> tables;
        for (const QString& t : kUntouched) tables[t] = dump(t);
        return tables;
    }

    TxsddcxxgdyForm* form() { return xsddcxxgdyForm; }
    void open(int button) { form()->OpenKind(buttonOf(button), false); }
    // Line list of the kind that is open at the moment of the call. Call it anew after open()
    // instead of keeping the reference, since FDocKind then selects another query.
    db::Query& lines() { return form()->lineList(form()->FDocKind); }
    db::Query& list() { return form()->periodList(form()->FDocKind); }
    // Maps a button number to its row in the kind table. The result is dereferenced unchecked, so
    // the button must belong to a known kind.
    static const browse::GoodsBrowseKind& kindOf(int button) { return *browse::GoodsBrowseKindOf(buttonOf(button).kind); }

    // The stored lines of a voucher in [序号] order: "no:code:quantity:price:amount".
    QStringList stored(const QString& table, const QString& voucher) {
        // The table name is put into the text because SQL cannot bind an identifier; the voucher
        // is bound. Values are joined as the database gives them, without fixed decimals, so a
        // line of 2 at 2.5 reads "1:P01:2:2.5:5" and extra stored decimals would show.
        db::Query q(QString("select [序号],[商品编号],[数量],[单价],[金额] from [%1] where [凭证号]=:pzh order by [序号]").arg(table));
        q.setParam("pzh", voucher);
        q.open();
        QStringList rows;
        for (q.first(); !q.eof(); q.next()) {
            QStringList v;
            for (int c = 0; c < q.fieldCount(); ++c) v << q.field(c).asString();
            rows << v.join(':');
        }
        return rows;
    }
    int rowsOf(const QString& table, const QString& voucher) {
        // The voucher is placed between quotes as it stands, so the test data must not use a
        // number with an apostrophe in it.
        return scalar(QString("select count(*) from [%1] where [凭证号]='%2'").arg(table, voucher)).toInt();
    }
    // One line of a document, the header repeated on it.
    void insertLine(int kind, const QString& voucher, int no, const QString& code, double quantity, double price,
                    const QVariantMap& header) {
        // `kind` is the number in the kind table, not the button number; the kind supplies the
        // target table and the name of its date column.
        const browse::GoodsBrowseKind& k = *browse::GoodsBrowseKindOf(kind);
        // Works on a copy of the header. insert() replaces an existing key, so the line's own
        // values win over a header entry of the same name.
        QVariantMap row = header;
        row.insert("序号", no);
        row.insert(k.dateColumn, "2025-01-10");
        row.insert("凭证号", voucher);
        row.insert("原凭证号", "Y-" + voucher);
        row.insert("商品编号", code);
        row.insert("商品类型", "五金");
        row.insert("商品名称", "螺栓");
        row.insert("商品型号", "M8");
        row.insert("单位", "个");
        row.insert("数量", quantity);
        row.insert("单价", price);
        // Stored unrounded, unlike an amount written by the form: 2.5 at 1.25 goes in as 3.125.
        // Tests that need a certain stored amount set it afterwards or choose numbers whose
        // product is short.
        row.insert("金额", quantity * price);
        // Stored lines do carry an operator, which sets them apart from a line added through the
        // form, where the column is expected to be null.
        row.insert("操作员", "王五");
        insertRow(k.table, row);
    }
    // The line-entry row filled as the operator would, goods not in the goods file.
    void fillAddRow(const QString& quantity, const QString& price) {
        form()->RadioButton2MouseDown();
        ui::setComboText(form()->ComboBox2, "五金");
        ui::setComboText(form()->ComboBox3, "垫圈");
        ui::setComboText(form()->ComboBox4, "M6");
        form()->Edit10->setText("X9");
        form()->Edit11->setText("只");
        form()->Edit12->setText(quantity);
        form()->Edit13->setText(price);
    }
    // The dialog shown by the modify panel, driven by the callback.
    void modify(std::function<void(TdjxgForm*)> drive) {
        // Must be set before Panel7Click(), because the dialog is shown and driven inside that
        // call.
        modal->setCallback([drive](QDialog* dialog) {
            auto* d = dynamic_cast<TdjxgForm*>(dialog);
            EXPECT_NE(d, nullptr);
            if (d) drive(d);
            // Hands back the result that the driver's click or key left on the dialog, so the form
            // goes on as it would after a real confirm or cancel.
            return dialog->result();
        });
        form()->Panel7Click();
        // The driver usually captures locals of the calling test by reference. Clearing the
        // callback keeps a dialog shown later from running it after those locals are gone.
        modal->setCallback({});
    }
    // A statement on the table that fails as a full disk would, from its first matching row on.
    void failOn(const QString& table, const QString& event, const QString& when = {}) {
        // raise(abort) undoes the failing statement but leaves the surrounding transaction open,
        // so rolling back the earlier statements remains the form's work, which is what these
        // tests look at. The trigger is temporary, so it is not written into the database file.
        // Its name is fixed: drop it before calling failOn() a second time in one test.
        db::Query(QString("create temp trigger fail_once %1 on [%2] %3 begin select raise(abort, 'disk full'); end")
                      .arg(event, table, when))
            .execSQL();
    }

    // Expected content of the kUntouched tables at the end of the test, filled by SetUp and
    // compared in TearDown.
    std::map<QString, QString> before_;
};

// Runs a correction test once for each row of kKinds.
class KindCorrectionTest : public CorrectionTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(KindCorrectionTest, AddedLineRepeatsTheHeaderAndContinuesTheNumbers) {
    const KindCase& c = GetParam();
    const browse::GoodsBrowseKind& k = kindOf(c.button);
    // insertDocument() stores two lines, 2 of P01 and 3 of P02, both at 2.5, so the document
    // starts with amounts 5 and 7.5 and a total of 12.50. The sums expected in the tests below
    // start from these numbers.
    insertDocument(k.kind, "V1", QDate(2025, 1, 10), c.header);
    open(c.button);
    ASSERT_EQ(form()->Edit3->text(), "V1");
    // The blanks around the 3 must be dropped and not refused. The price 1.125 is chosen because
    // both the price and the amount then end in an exact half.
    fillAddRow(" 3 ", "1.125");
    form()->BitBtn4Click();
    EXPECT_TRUE(messages->empty()) << messages->texts().join(' ').toStdString();

    // Read back from the database with a query of its own, so the check does not depend on what
    // the form's list shows.
    db::Query row(QString("select * from [%1] where [凭证号]='V1' and [序号]=3").arg(k.table));
    row.open();
    ASSERT_EQ(row.recordCount(), 1);
    EXPECT_EQ(row.fieldByName(k.dateColumn).asString(), "2025-01-10");
    EXPECT_EQ(row.fieldByName("原凭证号").asString(), "Y-V1");
    for (auto it = c.written.begin(); it != c.written.end(); ++it)
        EXPECT_EQ(row.fieldByName(it.key()).asString(), it.value().toString()) << it.key().toStdString();
    // A kind that has the customer number column but no customer in its header must leave it null,
    // not store an empty text.
    if (!c.written.contains("客户编号") && row.hasField("客户编号")) {
        EXPECT_TRUE(row.fieldByName("客户编号").isNull());
    }
    EXPECT_EQ(row.fieldByName("商品编号").asString(), "X9");
    EXPECT_EQ(row.fieldByName("商品名称").asString(), "垫圈");
    EXPECT_EQ(row.fieldByName("单位").asString(), "只");
    EXPECT_DOUBLE_EQ(row.fieldByName("数量").asFloat(), 3);
    // The price is stored rounded, 1.125 to 1.12, but the amount comes from the price as typed: 3
    // x 1.125 = 3.375, which goes to 3.38. Computed from the stored price it would be 3 x 1.12 =
    // 3.36.
    EXPECT_DOUBLE_EQ(row.fieldByName("单价").asFloat(), 1.12) << "two decimals when added here";
    EXPECT_DOUBLE_EQ(row.fieldByName("金额").asFloat(), 3.38) << "337.5 goes to the even 338";
    // An added line stores an empty remark as an empty text, not as null; asString() alone could
    // not tell the two apart, hence both checks.
    EXPECT_FALSE(row.fieldByName("备注").isNull());
    EXPECT_EQ(row.fieldByName("备注").asString(), "");
    EXPECT_TRUE(row.fieldByName("操作员").isNull()) << "an added line has no operator";

    // After the third line was added the counter stands at 3, the number just used, and not at 4.
    EXPECT_EQ(form()->FNextLineNo, 3);
    EXPECT_EQ(lines().recordCount(), 3);
    // Totals include the new line: quantity 2 + 3 + 3 = 8, amount 5 + 7.5 + 3.38 = 15.88.
    EXPECT_EQ(form()->Edit8->text(), "8.00");
    EXPECT_EQ(form()->Edit9->text(), "15.88");
    // The entry row is emptied after a successful add, so pressing the button again cannot store
    // the same line twice.
    for (QLineEdit* e : {form()->Edit10, form()->Edit11, form()->Edit12, form()->Edit13}) EXPECT_EQ(e->text(), "");
    EXPECT_EQ(form()->ComboBox3->currentText(), "");
    EXPECT_EQ(form()->Edit3->text(), "V1") << "the document stays loaded";
}

TEST_P(KindCorrectionTest, ModifiedLineStoresTheTypedNumbersAndTheirAmount) {
    const KindCase& c = GetParam();
    const browse::GoodsBrowseKind& k = kindOf(c.button);
    insertDocument(k.kind, "V1", QDate(2025, 1, 10), c.header);
    open(c.button);
    // The top row of the line list differs by kind, so the line to be modified is read from the
    // list and the expectations below are chosen by it.
    const int first = lines().fieldByName("序号").asInteger();  // 1 for the receipts, else 2
    modify([&](TdjxgForm* d) {
        // The dialog carries this same title for every kind, not just for the sales order.
        EXPECT_EQ(d->windowTitle(), "销售订单数据修改");
        // The line number and the voucher number together identify the row to be updated, so both
        // must have reached the dialog before it is confirmed.
        EXPECT_EQ(d->FLineNo, first);
        EXPECT_EQ(d->FVoucherNo, "V1");
        EXPECT_EQ(d->Edit1->text(), first == 1 ? "P01" : "P02");
        // The dialog opens with quantities and amounts at two decimals and prices at four.
        EXPECT_EQ(d->Edit5->text(), first == 1 ? "2.00" : "3.00");
        EXPECT_EQ(d->Edit6->text(), "2.5000");
        EXPECT_EQ(d->Edit7->text(), first == 1 ? "5.00" : "7.50");
        d->Edit5->setText("3");
        d->Edit6->setText("1.125");
        // The amount follows the typing at once, before anything is confirmed: 3 x 1.125 = 3.375,
        // shown as 3.38.
        EXPECT_EQ(d->Edit7->text(), "3.38");
        d->BitBtn1->click();
    });
    EXPECT_TRUE(messages->empty());
    const QString other = first == 1 ? "2:P02:3:2.5:7.5" : "1:P01:2:2.5:5";
    // arg() fills both %1 marks, giving for example "1:P01:3:1.125:3.38". The price keeps its
    // three decimals here because the dialog rounds prices to four places, while the add row
    // rounds to two.
    QStringList expected = {QString("%1:P0%1:3:1.125:3.38").arg(first), other};
    // Sorting as text equals the [序号] order of stored() only while the line numbers have one
    // digit.
    expected.sort();
    EXPECT_EQ(stored(k.table, "V1"), expected);
    EXPECT_EQ(form()->Edit8->text(), first == 1 ? "6.00" : "5.00");
    EXPECT_EQ(form()->Edit9->text(), first == 1 ? "10.88" : "8.38");
    EXPECT_EQ(lines().currentRow(), 0);
}

TEST_P(KindCorrectionTest, DeletedLineLeavesTheOthersNumberedInOrder) {
    const KindCase& c = GetParam();
    const browse::GoodsBrowseKind& k = kindOf(c.button);
    // The database returns them 4, 2, 1, 3; the numbering follows [序号].
    for (int no : {4, 2, 1, 3}) insertLine(k.kind, "V1", no, QString("L%1").arg(no), no, 1, c.header);
    open(c.button);
    // Panel8Click() acts on the list's current row, so the cursor is placed on the line to be
    // deleted first.
    ASSERT_TRUE(lines().locate("序号", 2));
    form()->Panel8Click();
    // The confirmation is the one message; a deletion that went through is not announced
    // separately.
    ASSERT_EQ(messages->shown().size(), 1);
    EXPECT_EQ(messages->last().text, "您确定删除本记录吗？");
    EXPECT_EQ(messages->last().caption, "删除");
    EXPECT_EQ(messages->last().kind, ui::MessageKind::Confirmation);
    EXPECT_EQ(stored(k.table, "V1"), QStringList({"1:L1:1:1:1", "2:L3:3:1:3", "3:L4:4:1:4"}));
    EXPECT_EQ(form()->Edit8->text(), "8.00");
    EXPECT_EQ(form()->Edit9->text(), "8.00");
    EXPECT_EQ(form()->Edit3->text(), "V1") << "the header keeps showing the document";
}

TEST_P(KindCorrectionTest, VoidRemovesOnlyThisKindsRowsOfThisNumber) {
    const KindCase& c = GetParam();
    const browse::GoodsBrowseKind& k = kindOf(c.button);
    // A second table receives the same voucher number, to show that a void goes by kind and number
    // together. Any kind but the one under test will do, so kind 5 is used and kind 4 stands in
    // when 5 is being tested.
    const int otherKind = k.kind == 5 ? 4 : 5;
    const QString otherTable = browse::GoodsBrowseKindOf(otherKind)->table;
    insertDocument(k.kind, "V1", QDate(2025, 1, 10), c.header);
    insertDocument(k.kind, "V2", QDate(2025, 1, 11), c.header);
    insertDocument(otherKind, "V1", QDate(2025, 1, 10), customer({}));
    // The goods receipt saved with a purchase receipt is a document of its own.
    insertDocument(4, "RK250110-00001", QDate(2025, 1, 10), customer({}));
    open(c.button);
    ASSERT_TRUE(list().locate("凭证号", "V1"));
    // locate() moves the list's cursor; LoadDocument() then brings that document into the header,
    // which is what the void acts on.
    form()->LoadDocument();
    form()->Panel9Click();
    ASSERT_EQ(messages->shown().size(), 1);
    EXPECT_EQ(messages->last().text, "您确定该单据作废吗？");
    EXPECT_EQ(messages->last().caption, "作废");

    EXPECT_EQ(rowsOf(k.table, "V1"), 0);
    EXPECT_EQ(rowsOf(k.table, "V2"), 2);
    EXPECT_EQ(rowsOf(otherTable, "V1"), 2);
    EXPECT_EQ(rowsOf("货品入库单", "RK250110-00001"), 2);
    QStringList listed;
    for (int r = 0; r < list().recordCount(); ++r) listed << list().value(r, 0).toString();
    // The header list is read again without V1. Under kind 4 the RK document lies in the same
    // table and is therefore listed too, ahead of V2 in text order.
    EXPECT_EQ(listed, k.kind == 4 ? QStringList({"RK250110-00001", "V2"}) : QStringList({"V2"}));
    for (QLineEdit* e : {form()->Edit14, form()->Edit3, form()->Edit4, form()->Edit5, form()->Edit6})
        EXPECT_EQ(e->text(), "") << e->objectName().toStdString();
    EXPECT_EQ(form()->Edit8->text(), "0.00");
    EXPECT_EQ(form()->Edit9->text(), "0.00");
    // The line list is closed and not just empty, so no line of the voided document is left for a
    // later click to act on.
    EXPECT_FALSE(lines().isOpen());
}

TEST_P(KindCorrectionTest, CancelAndEscapeChangeNothing) {
    const KindCase& c = GetParam();
    const browse::GoodsBrowseKind& k = kindOf(c.button);
    insertDocument(k.kind, "V1", QDate(2025, 1, 10), c.header);
    open(c.button);
    // The whole table is compared, so a change to any row of the kind would show, not just one to
    // the line being edited.
    const QString before = dump(k.table);
    modify([](TdjxgForm* d) {
        d->Edit5->setText("99");
        d->BitBtn2->click();
    });
    modify([](TdjxgForm* d) {
        d->Edit6->setText("99");
        // Sent straight to the dialog, because the callback stands in for the dialog's own event
        // loop and no window needs the focus.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(d, &escape);
        EXPECT_EQ(d->result(), QDialog::Rejected);
    });
    // The question is to be answered with No. It is set anew before each panel, once for the
    // deletion and once for the void.
    messages->answer(false);
    form()->Panel8Click();
    messages->answer(false);
    form()->Panel9Click();
    EXPECT_EQ(dump(k.table), before);
    EXPECT_EQ(form()->Edit3->text(), "V1");
    EXPECT_EQ(lines().recordCount(), 2);
    EXPECT_EQ(form()->Edit9->text(), "12.50");
}

INSTANTIATE_TEST_SUITE_P(Kinds, KindCorrectionTest, ::testing::ValuesIn(kKinds));

// Pins the SQL text, in which columns and parameters must stay in the same order. The insert names
// no [操作员] column, which is why an added line has no operator. The update needs both the line
// number and the voucher: line numbers start again at 1 in each document, so the number alone
// would hit others.
TEST_F(CorrectionTest, StatementsAreBuiltFromTheKindTable) {
    EXPECT_EQ(kindOf(7).insertLineSql(),
              "insert into [货品入库单] ([序号],[入库日期],[凭证号],[原凭证号],[客户编号],[客户名称],[仓库],[经手人],[商品编号],[商品类型],"
              "[商品名称],[商品型号],[单位],[数量],[单价],[金额],[备注]) values(:xh,:rkrq,:pzh,:ypzh,:khbh,:khmc,:ck,:jsr,:spbh,"
              ":splx,:spmc,:spxh,:dw,:sl,:dj,:je,:bz)");
    EXPECT_EQ(kindOf(14).updateLineSql(), "update [销售订单] set [数量]=:sl,[单价]=:dj,[金额]=:je where [序号]=:xh and [凭证号]=:pzh");
    EXPECT_EQ(kindOf(14).voidSql(), "delete from [销售订单] where [凭证号]=:pzh");
    EXPECT_FALSE(kindOf(13).insertLineSql().contains("客户")) << "the stocktake writes no partner";
    // Empty statements mark a kind without corrections; button 16 opens the collection, which is
    // viewed and printed only.
    EXPECT_EQ(kindOf(16).insertLineSql(), "") << "the collection takes no corrections";
    EXPECT_EQ(kindOf(16).voidSql(), "");
}

// One way of filling the add row and its outcome. Cases with a message leave the two stored values
// empty, since nothing is written; cases without one must give both.
struct AddInputCase {
    const char* name;
    int button;
    std::function<void(TxsddcxxgdyForm*)> change;  // after the row is filled with 3 and 1.125
    QString message;                                // empty: the line is written
    QString quantity, amount;                       // what is stored when written
};
void PrintTo(const AddInputCase& c, std::ostream* os) { *os << c.name; }

class AddInputTest : public CorrectionTest, public ::testing::WithParamInterface<AddInputCase> {};

TEST_P(AddInputTest, RequiredFieldsAndTypedNumbersAreCheckedBeforeAnyWrite) {
    const AddInputCase& c = GetParam();
    const browse::GoodsBrowseKind& k = kindOf(c.button);
    // The header comes from the matching kKinds row. A button that is not listed there would store
    // no document, and the expected row counts could not hold.
    for (const KindCase& kc : kKinds)
        if (kc.button == c.button) insertDocument(k.kind, "V1", QDate(2025, 1, 10), kc.header);
    open(c.button);
    fillAddRow("3", "1.125");
    c.change(form());
    // Read after the case's change, so the later comparison is with what the operator left in the
    // field and not with the 3 from fillAddRow().
    const QString typedQuantity = form()->Edit12->text();
    form()->BitBtn4Click();
    // A refusal must be one error message, with the table, the entry row and the open line list
    // all left alone.
    if (!c.message.isEmpty()) {
        ASSERT_EQ(messages->shown().size(), 1);
        EXPECT_EQ(messages->last().text, c.message);
        EXPECT_EQ(messages->last().kind, ui::MessageKind::Error);
        EXPECT_EQ(rowsOf(k.table, "V1"), 2) << "nothing written";
        EXPECT_EQ(form()->Edit12->text(), typedQuantity) << "what was typed stays";
        EXPECT_TRUE(lines().isOpen());
        EXPECT_EQ(lines().recordCount(), 2);
        return;
    }
    EXPECT_TRUE(messages->empty()) << messages->texts().join(' ').toStdString();
    ASSERT_EQ(rowsOf(k.table, "V1"), 3);
    // stored() sorts by line number and the added line has the highest, so it is the last entry;
    // sections 2 and 4 of it are the quantity and the amount.
    const QStringList rows = stored(k.table, "V1");
    EXPECT_EQ(rows.last().section(':', 2, 2), c.quantity);
    EXPECT_EQ(rows.last().section(':', 4, 4), c.amount);
}

// Builds a change that sets one text field. It takes a pointer to member because the cases are
// made at registration; the form's field is looked up when the test runs. The text is captured by
// value and so outlives the case list's construction.
const auto setText = [](QLineEdit* TxsddcxxgdyForm::*field, QString text) {
    return [field, text](TxsddcxxgdyForm* f) { (f->*field)->setText(text); };
};
// The same for a combo box, which it empties.
const auto setCombo = [](DropDownComboBox* TxsddcxxgdyForm::*field) {
    return [field](TxsddcxxgdyForm* f) { ui::setComboText(f->*field, ""); };
};

// Blanking two fields at once pins the order of the checks: with quantity and price both empty the
// quantity is named, with type and name both empty the type. A blank counts as empty, and a lone
// minus counts as 0. Exact halves go to the even cent: 0.125 is stored as 0.12, and 1.5 x 0.01 =
// 0.015 as 0.02.
INSTANTIATE_TEST_SUITE_P(
    Inputs, AddInputTest,
    ::testing::Values(
        AddInputCase{"quantity first", 7, [](TxsddcxxgdyForm* f) { f->Edit12->setText(" "); f->Edit13->clear(); }, "数量不能为空！"},
        AddInputCase{"price", 7, setText(&TxsddcxxgdyForm::Edit13, ""), "单价不能为空！"},
        AddInputCase{"goods type", 7, [](TxsddcxxgdyForm* f) { ui::setComboText(f->ComboBox2, ""); ui::setComboText(f->ComboBox3, ""); },
                     "商品类型不能为空！"},
        AddInputCase{"goods name", 7, setCombo(&TxsddcxxgdyForm::ComboBox3), "商品名称不能为空！"},
        AddInputCase{"date", 7, setText(&TxsddcxxgdyForm::Edit14, ""), "日期不能为空！"},
        AddInputCase{"voucher", 7, setText(&TxsddcxxgdyForm::Edit3, " "), "凭证号不能为空！"},
        AddInputCase{"partner", 7, setText(&TxsddcxxgdyForm::Edit5, ""), "客户名称不能为空！"},
        AddInputCase{"borrower", 10, setText(&TxsddcxxgdyForm::Edit5, ""), "客户名称不能为空！"},
        AddInputCase{"stocktake needs no partner", 13, setText(&TxsddcxxgdyForm::Edit5, ""), "", "3", "3.38"},
        AddInputCase{"quantity no number", 7, setText(&TxsddcxxgdyForm::Edit12, "3a"), "数量必须是数字！"},
        AddInputCase{"price no number", 7, setText(&TxsddcxxgdyForm::Edit13, "1..2"), "单价必须是数字！"},
        AddInputCase{"date no date", 7, setText(&TxsddcxxgdyForm::Edit14, "2025-13-01"), "日期不是有效的日期（yyyy-mm-dd）！"},
        AddInputCase{"delivery date no date", 14, setText(&TxsddcxxgdyForm::Edit6, ""), "交货日期不是有效的日期（yyyy-mm-dd）！"},
        AddInputCase{"lone minus is zero", 7, setText(&TxsddcxxgdyForm::Edit12, "-"), "", "0", "0"},
        AddInputCase{"halves to even", 7, [](TxsddcxxgdyForm* f) { f->Edit12->setText("0.125"); f->Edit13->setText("1"); }, "",
                     "0.12", "0.12"},
        // The amount's products are formed in extended precision: in double these three
        // fall just below the half and would store 0.01.
        AddInputCase{"1.5 at 0.01", 7, [](TxsddcxxgdyForm* f) { f->Edit12->setText("1.5"); f->Edit13->setText("0.01"); }, "",
                     "1.5", "0.02"},
        AddInputCase{"3 at 0.005", 7, [](TxsddcxxgdyForm* f) { f->Edit12->setText("3"); f->Edit13->setText("0.005"); }, "",
                     "3", "0.02"},
        AddInputCase{"0.75 at 0.02", 12, [](TxsddcxxgdyForm* f) { f->Edit12->setText("0.75"); f->Edit13->setText("0.02"); }, "",
                     "0.75", "0.02"}));

TEST_F(CorrectionTest, AddedLineOnAnEmptyDocumentTakesNumberOne) {
    insertDocument(4, "V1", QDate(2025, 1, 10), customer({{"仓库", "一号库"}, {"经手人", "钱二"}}));
    open(7);
    // Both lines deleted: the document has no rows, the header still shows it.
    form()->Panel8Click();
    // The first deletion took the top line and numbered the other one 1; this one removes that
    // last line.
    form()->Panel8Click();
    ASSERT_EQ(rowsOf("货品入库单", "V1"), 0);
    EXPECT_EQ(form()->Edit9->text(), "0.00");
    fillAddRow("1", "2");
    form()->BitBtn4Click();
    // The header still holds date, voucher and partner, so the line can be added, and numbering
    // begins at 1 when no line is left to continue from.
    EXPECT_EQ(stored("货品入库单", "V1"), QStringList({"1:X9:1:2:2"}));
}

// One confirmation of the line dialog. The stored line has quantity 2 and the given price;
// `message` set means refused, otherwise `stored` is expected.
struct ModifyCase {
    const char* name;
    double storedPrice;
    QString quantity, price;  // typed; a null price is left as shown
    QString message;          // empty: written
    QString stored;           // "quantity:price:amount" when written
};
void PrintTo(const ModifyCase& c, std::ostream* os) { *os << c.name; }

class ModifyInputTest : public CorrectionTest, public ::testing::WithParamInterface<ModifyCase> {};

TEST_P(ModifyInputTest, StoresRoundedNumbersAndTheAmountOfTheFinalOnes) {
    const ModifyCase& c = GetParam();
    // Written as kind 5, which is the kind that button 8 opens on the next line.
    insertLine(5, "V1", 1, "P01", 2, c.storedPrice, customer({}));
    open(8);
    bool stayedOpen = false;
    modify([&](TdjxgForm* d) {
        d->Edit5->setText(c.quantity);
        // Null and empty differ here: a null price is left untouched in the dialog, while an empty
        // text would be typed into it.
        if (!c.price.isNull()) d->Edit6->setText(c.price);
        d->BitBtn1->click();
        // Must be read before reject(), which overwrites the result. The write happens within the
        // click, so rejecting afterwards does not take back an accepted line; it gives a refused
        // dialog a definite end.
        stayedOpen = d->result() != QDialog::Accepted;
        d->reject();
    });
    if (!c.message.isEmpty()) {
        EXPECT_TRUE(stayedOpen);
        ASSERT_EQ(messages->shown().size(), 1);
        EXPECT_EQ(messages->last().text, c.message);
        // After a refusal the line must be as insertLine() wrote it: quantity 2, the old price and
        // twice that price.
        EXPECT_EQ(stored("货品出库单", "V1"), QStringList({QString("1:P01:2:%1:%2").arg(c.storedPrice).arg(2 * c.storedPrice)}));
        EXPECT_TRUE(lines().isOpen()) << "the line list still shows the document";
        return;
    }
    EXPECT_FALSE(stayedOpen);
    EXPECT_TRUE(messages->empty());
    EXPECT_EQ(stored("货品出库单", "V1"), QStringList({"1:P01:" + c.stored}));
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, ModifyInputTest,
    ::testing::Values(ModifyCase{"four price decimals", 2.5, "2", "1.23456", "", "2:1.2346:2.47"},
                      ModifyCase{"unchanged price kept", 12.3456, "3", QString(), "", "3:12.3456:37.04"},
                      ModifyCase{"quantity rounded", 2.5, "1.005", "2", "", "1:2:2.01"},
                      ModifyCase{"empty quantity is zero", 2.5, "", "2", "", "0:2:0"},
                      ModifyCase{"negative stored", 2.5, "-1", "2", "", "-1:2:-2"},
                      ModifyCase{"quantity no number", 2.5, "1.2.3", "2", "数量必须是数字！"},
                      ModifyCase{"price no number", 2.5, "1", "-2-", "单价必须是数字！"}));

TEST_F(CorrectionTest, AmountIsComputedAtConfirmNotTakenFromTheShownText) {
    insertLine(5, "V1", 1, "P01", 2, 2.5, customer({}));
    open(8);
    modify([](TdjxgForm* d) {
        d->Edit5->setText("4");
        d->Edit6->setText("3.");  // a live amount of 12.00, then a text that is no number
        d->Edit6->setText("3..");
        // While the price is no number the amount keeps its last valid value, 4 x 3 = 12.00,
        // instead of going blank or to zero.
        EXPECT_EQ(d->Edit7->text(), "12.00");
        d->Edit6->setText("3");
        // A text put into the amount field must not reach the database: the stored amount is
        // worked out from quantity and price, 4 x 3 = 12.
        d->Edit7->setText("999.00");
        d->BitBtn1->click();
    });
    EXPECT_EQ(stored("货品出库单", "V1"), QStringList({"1:P01:4:3:12"}));
}

// What the dialog shows as the amount is what 确定 stores: products that end in an exact
// half go to the even cent in both, and so do products just beside the half.
TEST_F(CorrectionTest, TheShownAmountIsTheStoredAmount) {
    struct Pair {
        const char* quantity;
        const char* price;
        const char* amount;
    };
    // 2.5 x 1.25 = 3.125 is an exact half and goes to the even 3.12, 0.375 goes to 0.38. As a
    // double 2.675 lies just below the half and gives 2.67. The last pair gives 0.01 here, while
    // the add row stores 0.02 for the same numbers: the dialog's product does not use the add
    // row's extended precision.
    const Pair pairs[] = {{"2.5", "1.25", "3.12"}, {"1", "2.675", "2.67"}, {"0.125", "1", "0.12"},
                          {"0.375", "1", "0.38"},  {"3", "1.125", "3.38"}, {"-2.5", "1.25", "-3.12"},
                          {"1.5", "0.01", "0.01"}};
    insertLine(5, "V1", 1, "P01", 2, 2.5, customer({}));
    open(8);
    // The same stored line is modified again and again, so each pass opens with the numbers the
    // previous pair left.
    for (const Pair& p : pairs) {
        SCOPED_TRACE(std::string(p.quantity) + " x " + p.price);
        QString shownAmount;
        modify([&](TdjxgForm* d) {
            d->Edit5->setText(p.quantity);
            d->Edit6->setText(p.price);
            shownAmount = d->Edit7->text();
            d->BitBtn1->click();
        });
        EXPECT_EQ(shownAmount, p.amount);
        // The stored number is formatted the way the dialog shows it, so that the two can be
        // compared as text.
        EXPECT_EQ(FormatFloat("0.00", scalar("select [金额] from [货品出库单] where [凭证号]='V1'").toDouble()), shownAmount);
    }
}

// A line whose stored amount is not the dialog's product of its shown numbers (written
// elsewhere) opens with that amount, and confirming it unchanged keeps it.
TEST_F(CorrectionTest, ALineConfirmedAsOpenedKeepsTheAmountItShows) {
    insertLine(5, "V1", 1, "P01", 2.5, 1.25, customer({}));
    // The product 2.5 x 1.25 = 3.125 would round to 3.12; 3.13 is therefore an amount the dialog
    // could not have worked out itself. The table holds this one line, so no condition is needed.
    db::Query("update [货品出库单] set [金额]=3.13").execSQL();
    open(8);
    QString shownAmount;
    // Confirmed without touching a field: the dialog must show and keep the stored 3.13 and not
    // work the amount out again.
    modify([&](TdjxgForm* d) {
        shownAmount = d->Edit7->text();
        d->BitBtn1->click();
    });
    EXPECT_EQ(shownAmount, "3.13");
    EXPECT_EQ(stored("货品出库单", "V1"), QStringList({"1:P01:2.5:1.25:3.13"}));
    // Retyped, it takes the product's amount, shown before it is stored.
    modify([&](TdjxgForm* d) {
        d->Edit5->setText("2.50");
        // The price is shown with four decimals, so "1.25" changes the text although the value is
        // the same. That is enough for the amount to be worked out afresh as 3.12.
        d->Edit6->setText("1.25");
        shownAmount = d->Edit7->text();
        d->BitBtn1->click();
    });
    EXPECT_EQ(shownAmount, "3.12");
    EXPECT_EQ(stored("货品出库单", "V1"), QStringList({"1:P01:2.5:1.25:3.12"}));
}

TEST_F(CorrectionTest, DoubleClickOpensTheDialogAndEmptyOrCollectionListsDoNothing) {
    insertDocument(5, "V1", QDate(2025, 1, 10), customer({}));
    insertDocument(3, "S1", QDate(2025, 1, 10), customer({}));
    // The collection document above was stored in 销售收款单, one of the kUntouched tables, so the
    // expected state is recorded again to include it.
    before_ = snapshot();
    open(8);
    form()->DBGrid2DblClick();
    // Exactly one dialog, the shared line dialog, has been shown. The later checks that the count
    // is still 1 prove that no further dialog opened.
    EXPECT_EQ(modal->shown(), QList<QDialog*>({djxgForm}));
    // The collection is viewed and printed only.
    open(16);
    const QString collection = dump("销售收款单");
    form()->Panel7Click();
    form()->Panel8Click();
    form()->Panel9Click();
    EXPECT_EQ(modal->shown().size(), 1);
    EXPECT_TRUE(messages->empty());
    EXPECT_EQ(dump("销售收款单"), collection);
    // A month without documents: nothing to act on, nothing asked.
    open(9);
    form()->Panel7Click();
    form()->Panel8Click();
    form()->Panel9Click();
    EXPECT_EQ(modal->shown().size(), 1);
    EXPECT_TRUE(messages->empty());
}

TEST_F(CorrectionTest, FailedRenumberingLeavesTheDocumentAsItWas) {
    // Quantity equals line number, so the four lines add up to 10 and a lost or changed line shows
    // in the total.
    for (int no : {1, 2, 3, 4}) insertLine(5, "V1", no, QString("L%1").arg(no), no, 1, customer({}));
    open(8);
    const QStringList before = stored("货品出库单", "V1");
    // The second renumbered row fails, after the deletion and the first one went through.
    failOn("货品出库单", "before update of [序号]", "when new.[序号]=2");
    ASSERT_TRUE(lines().locate("序号", 1));
    form()->Panel8Click();
    // The confirmation comes first, then the error.
    EXPECT_EQ(messages->shown().size(), 2);
    EXPECT_EQ(messages->last().kind, ui::MessageKind::Error);
    EXPECT_EQ(stored("货品出库单", "V1"), before);
    EXPECT_EQ(lines().recordCount(), 4) << "the browser shows the document as stored";
    EXPECT_EQ(form()->Edit8->text(), "10.00");
}

TEST_F(CorrectionTest, FailedVoidLeavesTheDocumentAsItWas) {
    // Kind 12 is the purchase receipt, opened by button 18 below.
    for (int no : {1, 2, 3}) insertLine(12, "V1", no, QString("L%1").arg(no), no, 1, customer({}));
    open(18);
    const QString before = dump("采购收货单");
    // Only the row with number 3 fails, so rows deleted before it is reached must come back as
    // well.
    failOn("采购收货单", "before delete", "when old.[序号]=3");
    form()->Panel9Click();
    EXPECT_EQ(messages->last().kind, ui::MessageKind::Error);
    EXPECT_EQ(dump("采购收货单"), before);
    // A failed void must leave header, lines and total on screen, unlike a successful one, which
    // empties them.
    EXPECT_EQ(form()->Edit3->text(), "V1");
    EXPECT_EQ(lines().recordCount(), 3);
    EXPECT_EQ(form()->Edit9->text(), "6.00");
}

TEST_F(CorrectionTest, FailedAddOrModifyWritesNothingAndKeepsWhatWasTyped) {
    insertDocument(1, "V1", QDate(2025, 1, 10), customer({{"交货日期", "2025-01-20"}}));
    open(14);
    const QString before = dump("销售订单");
    failOn("销售订单", "before insert");
    fillAddRow("3", "1.125");
    form()->BitBtn4Click();
    EXPECT_EQ(messages->last().kind, ui::MessageKind::Error);
    // The entry row is emptied only after a successful add, so the operator can try again without
    // retyping.
    EXPECT_EQ(form()->Edit12->text(), "3");
    EXPECT_EQ(lines().recordCount(), 2);
    // The second failOn() uses the same trigger name, which would clash if the first trigger still
    // existed. Dropping it also lets inserts through again.
    db::Query("drop trigger fail_once").execSQL();
    failOn("销售订单", "before update");
    bool stayedOpen = false;
    modify([&](TdjxgForm* d) {
        d->Edit5->setText("7");
        d->BitBtn1->click();
        stayedOpen = d->result() != QDialog::Accepted;
        d->reject();
    });
    EXPECT_TRUE(stayedOpen);
    // One comparison for both failures: neither the refused insert nor the refused update has left
    // a trace.
    EXPECT_EQ(dump("销售订单"), before);
}

// Each correction whose commit the disk only half confirmed is in the database, told as
// done and shown as done: the add row is emptied (a second 增加 adds nothing), the
// dialog closes, the void empties the header.
TEST_F(CorrectionTest, ACorrectionTheDiskHalfConfirmedIsToldAndShownAsDone) {
    // One correction on its own document: `act` performs it, `stored` is what the table must hold
    // afterwards, and `shownAsDone` checks the screen.
    struct Case {
        const char* voucher;
        std::function<void()> act;
        QStringList stored;
        std::function<void()> shownAsDone;
    };
    // The lambdas use the running fixture by reference. Each case has its own voucher, so one
    // correction does not disturb the lines that the next expects.
    const Case cases[] = {
        {"V1",
         [&] {
             fillAddRow("3", "1.125");
             form()->BitBtn4Click();
         },
         {"1:P01:2:2.5:5", "2:P02:3:2.5:7.5", "3:X9:3:1.12:3.38"},
         [&] {
             EXPECT_EQ(form()->Edit12->text(), "");
             EXPECT_EQ(lines().recordCount(), 3);
             form()->BitBtn4Click();  // the emptied row is refused, nothing is added twice
             EXPECT_EQ(messages->last().text, "数量不能为空！");
         }},
        {"V2",
         [&] {
             ASSERT_TRUE(lines().locate("序号", 1));
             modify([](TdjxgForm* d) {
                 d->Edit5->setText("7");
                 d->BitBtn1->click();
                 // The dialog must close as accepted despite the disk's report; left open, it
                 // would invite a second confirmation of a change already stored.
                 EXPECT_EQ(d->result(), QDialog::Accepted);
             });
         },
         {"1:P01:7:2.5:17.5", "2:P02:3:2.5:7.5"},
         [&] { EXPECT_EQ(form()->Edit8->text(), "10.00"); }},
        {"V3",
         [&] {
             ASSERT_TRUE(lines().locate("序号", 1));
             form()->Panel8Click();
         },
         {"1:P02:3:2.5:7.5"},
         [&] { EXPECT_EQ(lines().recordCount(), 1); }},
        {"V4", [&] { form()->Panel9Click(); }, {},
         [&] {
             EXPECT_EQ(form()->Edit3->text(), "");
             EXPECT_FALSE(list().locate("凭证号", "V4"));
         }},
    };
    // Stored before the faulty disk exists, so the preparation cannot meet a fault.
    for (const Case& c : cases) insertDocument(4, c.voucher, QDate(2025, 1, 10), customer({{"仓库", "一号库"}}));
    testing_support::FaultyDisk disk;
    open(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.voucher);
        ASSERT_TRUE(list().locate("凭证号", c.voucher));
        form()->LoadDocument();
        ASSERT_EQ(form()->Edit3->text(), c.voucher);
        // The counter runs on over the cases, so the strike is measured as a difference: exactly
        // one for each correction.
        const int struck = disk.struck();
        // With a rollback journal, SQLite commits by deleting the journal. An error from the
        // folder sync after that comes too late to undo the change, so reporting the correction as
        // failed would be wrong.
        disk.arm(testing_support::FaultyDisk::Fault::FolderSyncAfterJournalDeletion);
        // Cleared after loading, so the last message examined below comes from the correction
        // itself.
        messages->clear();
        c.act();
        EXPECT_EQ(disk.struck(), struck + 1);
        ASSERT_FALSE(messages->empty());
        EXPECT_TRUE(messages->last().text.startsWith("数据已经保存，但磁盘报告了错误：")) << messages->texts().join("|").toStdString();
        // A notice and not an error, since the data is stored.
        EXPECT_EQ(messages->last().kind, ui::MessageKind::Notice);
        EXPECT_EQ(stored("货品入库单", c.voucher), c.stored);
        c.shownAsDone();
        // Compared a second time because the screen checks act too: the first case presses the add
        // button again, which must not store another line.
        EXPECT_EQ(stored("货品入库单", c.voucher), c.stored);
    }
}

// The document loaded is the one the header list highlights, whether the operator moved
// there with the keys or the mouse, so a correction acts on the document in sight.
TEST_F(CorrectionTest, TheHighlightedDocumentIsTheOneActedOn) {
    for (const char* v : {"V1", "V2", "V3"}) insertDocument(4, v, QDate(2025, 1, 10), customer({{"仓库", "一号库"}}));
    open(7);
    form()->DateEdit1->setText("2025-01-02");  // sorted: V1, V2, V3
    form()->show();
    // Key and mouse events and the cell positions used below need a window that is really on
    // screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form()));
    ASSERT_EQ(form()->Edit3->text(), "V1");
    form()->DBGrid1->setFocus();
    // Moves the highlight without any explicit load; the form itself has to load V2.
    QTest::keyClick(form()->DBGrid1, Qt::Key_Down);
    EXPECT_EQ(form()->Edit3->text(), "V2");
    EXPECT_EQ(lines().recordCount(), 2);

    form()->Panel9Click();
    // Just the confirmation was asked, so the void went through without an error or a notice.
    EXPECT_EQ(messages->texts(), QStringList({"您确定该单据作废吗？"}));
    EXPECT_EQ(rowsOf("货品入库单", "V2"), 0) << "the highlighted document is voided";
    EXPECT_EQ(rowsOf("货品入库单", "V1"), 2);
    EXPECT_EQ(rowsOf("货品入库单", "V3"), 2);

    // By the mouse: another row, then the row already highlighted, which is read again.
    const auto clickRow = [&](const char* voucher) {
        // ASSERT leaves only the lambda when it fails, and is allowed here because the lambda
        // returns nothing.
        ASSERT_TRUE(list().locate("凭证号", voucher));
        // The row's place on screen is worked out at each click, as the row numbers shift when a
        // document is voided.
        const QRect cell = form()->DBGrid1->visualRect(form()->DBGrid1->model()->index(list().currentRow(), 0));
        QTest::mouseClick(form()->DBGrid1->viewport(), Qt::LeftButton, {}, cell.center());
    };
    list().first();
    clickRow("V3");
    EXPECT_EQ(form()->Edit3->text(), "V3");
    // Removes a line behind the form's back. The second click on V3 does not change the selection,
    // so seeing one line instead of two proves that the document was read again.
    db::Query("delete from [货品入库单] where [凭证号]='V3' and [序号]=2").execSQL();
    clickRow("V3");
    EXPECT_EQ(lines().recordCount(), 1);
    // V2 was voided above, so the row above V3 is now V1.
    QTest::keyClick(form()->DBGrid1, Qt::Key_Up);
    EXPECT_EQ(form()->Edit3->text(), "V1");
    form()->hide();
}

// A document whose reading fails half way is not shown at all: no correction can act
// on the new voucher over the old document's lines.
TEST_F(CorrectionTest, AFailedLoadEmptiesTheHeaderAndTheLinesTogether) {
    insertDocument(4, "V1", QDate(2025, 1, 10), customer({{"仓库", "一号库"}, {"经手人", "钱二"}}));
    insertDocument(4, "V2", QDate(2025, 1, 11), customer({{"仓库", "二号库"}}));
    open(7);
    form()->DateEdit1->setText("2025-01-02");  // sorted: V1, V2
    ASSERT_EQ(form()->Edit3->text(), "V1");
    {
        testing_support::FaultyDisk disk;
        // Armed just before the click, so the fault meets the reading of V2. The block ends the
        // faulty disk's life, and the later steps read normally.
        disk.arm(testing_support::FaultyDisk::Fault::Read);
        ASSERT_TRUE(list().locate("凭证号", "V2"));
        // The signal is emitted directly with row 1, where V2 stands in the sorted list, which
        // runs the form's handler without a visible window.
        emit form()->DBGrid1->clicked(form()->DBGrid1->model()->index(1, 0));  // V2 is not read
        EXPECT_EQ(disk.struck(), 1);
    }
    ASSERT_EQ(messages->shown().size(), 1);
    EXPECT_TRUE(messages->last().text.startsWith("单据没有读出：读写数据库文件时发生磁盘错误。"))
        << messages->last().text.toStdString();
    for (QLineEdit* e : {form()->Edit14, form()->Edit3, form()->Edit4, form()->Edit5, form()->Edit6})
        EXPECT_EQ(e->text(), "") << e->objectName().toStdString();
    // The handler is a field of the form with no edit of its own in the list above. Left at V1's
    // value it could be written onto a line of another document.
    EXPECT_EQ(form()->FHandler, "") << "nothing of V1 stays either";
    EXPECT_FALSE(lines().isOpen());
    EXPECT_EQ(form()->DBGrid2->model()->rowCount(), 0);

    messages->clear();
    form()->Panel8Click();
    form()->Panel9Click();
    EXPECT_TRUE(messages->empty()) << "no line to delete, no document to void";
    fillAddRow("1", "1");
    form()->BitBtn4Click();
    // The goods fields are filled, so the emptied header is what stops the add, and the date is
    // the first of its fields to be reported.
    EXPECT_EQ(messages->last().text, "日期不能为空！");
    EXPECT_EQ(rowsOf("货品入库单", "V1"), 2);
    EXPECT_EQ(rowsOf("货品入库单", "V2"), 2);

    // The list's cursor stayed on V2, so clicking the current row is enough to load it once the
    // disk reads again.
    form()->DBGrid1CellClick();  // read again on a sound disk
    EXPECT_EQ(form()->Edit3->text(), "V2");
    EXPECT_EQ(lines().recordCount(), 2);
}

// A void that was committed stays told as done when the header list cannot be read
// again, and nothing of the voided document stays to add a line under its number.
TEST_F(CorrectionTest, AVoidWhoseListIsNotReadAgainIsToldAsDoneAndLeavesNothingShown) {
    insertDocument(4, "V1", QDate(2025, 1, 10), customer({{"仓库", "一号库"}}));
    open(7);
    ASSERT_EQ(form()->Edit3->text(), "V1");
    {
        testing_support::FaultyDisk disk;
        // The fault strikes the first read after the journal is deleted: the void is committed by
        // then, and what fails is the reading that follows it.
        disk.arm(testing_support::FaultyDisk::Fault::ReadAfterJournalDeletion);
        // The read error must end in a message inside the form and not leave the click handler as
        // an exception.
        EXPECT_NO_THROW(form()->Panel9Click());
        EXPECT_EQ(disk.struck(), 1);
    }
    EXPECT_EQ(rowsOf("货品入库单", "V1"), 0);
    // The confirmation and then the message that the void was done but the list was not read
    // again.
    ASSERT_EQ(messages->shown().size(), 2);
    EXPECT_TRUE(messages->last().text.startsWith("该单据已作废，但单据列表没有重新读出：")) << messages->last().text.toStdString();
    for (QLineEdit* e : {form()->Edit14, form()->Edit3, form()->Edit4, form()->Edit5, form()->Edit6})
        EXPECT_EQ(e->text(), "") << e->objectName().toStdString();
    EXPECT_FALSE(lines().isOpen());
    fillAddRow("1", "1");
    form()->BitBtn4Click();
    EXPECT_EQ(messages->last().text, "日期不能为空！");
    EXPECT_EQ(rowsOf("货品入库单", "V1"), 0) << "no line under the voided number";
}

TEST_F(CorrectionTest, VoidKeepsTheFilterAndSortsByVoucher) {
    const QVariantMap header = customer({{"仓库", "一号库"}});
    // Stored out of order, and with one number that does not begin with V, so that both the
    // sorting and the filter show in the result.
    for (const char* v : {"V3", "W1", "V1", "V2"}) insertDocument(6, v, QDate(2025, 1, 10), header);
    open(9);
    form()->Edit1->setText("V");
    ASSERT_TRUE(list().locate("凭证号", "V2"));
    form()->LoadDocument();
    form()->Panel9Click();
    QStringList listed;
    for (int r = 0; r < list().recordCount(); ++r) listed << list().value(r, 0).toString();
    // W1 is hidden by the filter and V2 is voided. V1 stands before V3 although V3 was stored
    // first.
    EXPECT_EQ(listed, QStringList({"V1", "V3"}));
    EXPECT_TRUE(list().filtered());
}

TEST_F(CorrectionTest, ADocumentWithoutRowsEmptiesTheHeaderSoNoLineMixesTwo) {
    insertDocument(4, "V1", QDate(2025, 1, 10), customer({{"仓库", "一号库"}, {"经手人", "钱二"}}));
    // V2 differs from V1 in partner, warehouse and handler and carries no customer number, so a
    // value left over from V1 would be noticed.
    insertDocument(4, "V2", QDate(2025, 1, 11), {{"客户名称", "南方公司"}, {"仓库", "二号库"}, {"经手人", "孙三"}});
    open(7);
    form()->DateEdit1->setText("2025-01-02");  // sorted: V1, V2
    ASSERT_TRUE(list().locate("凭证号", "V2"));
    form()->DBGrid1CellClick();
    form()->Panel8Click();
    form()->Panel8Click();
    ASSERT_EQ(rowsOf("货品入库单", "V2"), 0);
    // V2 is still listed; V1 fills the header, then the empty V2 is clicked.
    list().locate("凭证号", "V1");
    form()->DBGrid1CellClick();
    // Makes sure V1's handler really is loaded; otherwise finding the field empty later would
    // prove nothing.
    ASSERT_EQ(form()->FHandler, "钱二");
    ASSERT_TRUE(list().locate("凭证号", "V2"));
    form()->DBGrid1CellClick();
    for (QLineEdit* e : {form()->Edit14, form()->Edit3, form()->Edit4, form()->Edit5, form()->Edit6})
        EXPECT_EQ(e->text(), "") << e->objectName().toStdString();
    // Handler and customer number are held outside the edits, so they need clearing of their own;
    // left behind, V1's values could end up on a line of V2.
    EXPECT_EQ(form()->FHandler, "");
    EXPECT_EQ(form()->FCustomerCode, "");
    messages->clear();
    fillAddRow("1", "1");
    form()->BitBtn4Click();
    EXPECT_EQ(messages->last().text, "日期不能为空！");
    // The refused line must not have been stored under an empty voucher number, nor, as the next
    // check shows, under V1.
    EXPECT_EQ(rowsOf("货品入库单", ""), 0);
    EXPECT_EQ(rowsOf("货品入库单", "V1"), 2);
}

}  // namespace
