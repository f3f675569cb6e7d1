// The stock query and statistics with its condition dialog and printed list.
#include "../stock/stock_fixture.h"

#include "data/query.h"
#include "masterfiles/dropdowncombo.h"
#include "queries/hpkccxtjform.h"
#include "queries/kctjcxtjform.h"
#include "queries/kctjreportform.h"
#include "report/pagemodel.h"
#include "report/reportform.h"
#include "shell/loginform.h"
#include "shell/mainform.h"
#include "ui/combo.h"
#include "ui/datagrid.h"
#include "ui/togglepanel.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

using namespace testing_support;

namespace {

// Drives the stock query window against rows written straight into [最终库存] and checks its lists,
// totals, condition dialog and printout. The warehouse scope and the price basis together select
// one of four queries, and DS_ckqd points at the one shown. column() reads through that pointer
// and totals() reads the four boxes, so both follow a switch of panels. Rows have to be inserted
// before open(), because the opener already fills the all-warehouse lists. condition() installs
// its dialog callback before it presses the button, as the dialog runs inside that click.
class StockQueryTest : public StockTest {
protected:
    void SetUp() override {
        // The superuser login lets the opener's right check pass; the refusal test puts another
        // operator name in its place to get the other outcome.
        StockTest::SetUp();
        loginSuperuser();
    }
    static void stock(const QString& code, const QString& type, const QString& name, const QString& warehouse, double q,
                      QVariant purchase, QVariant sales) {
        // No column list is given, so the nine values must stay in the table's own column order.
        // The model X1 and the unit 台 are the same for every row.
        db::Query insert("insert into [最终库存] values (:bh,:lx,:mc,'X1','台',:ck,:kc,:jj,:xj)");
        insert.setParam("bh", code);
        insert.setParam("lx", type);
        insert.setParam("mc", name);
        insert.setParam("ck", warehouse);
        insert.setParam("kc", q);
        insert.setParam("jj", purchase);
        insert.setParam("xj", sales);
        insert.execSQL();
    }
    // T01 lies in two warehouses, so a list by warehouse row can be told from one summed by
    // article. At the purchase price the rows are worth 0.3702, 0.2468, 16, 0 and -20.
    void seed() {
        stock("T01", "电视", "彩电", "一号库", 3, 0.1234, 5);
        stock("T01", "电视", "彩电", "二号库", 2, 0.1234, 5);
        stock("T02", "电视", "黑白", "一号库", 4, 4, 6);
        stock("F01", "冰箱", "双门", "一号库", 0, 100, 150);  // not listed
        stock("F02", "冰箱", "单门", "二号库", -2, 10, 12);   // listed, lowers the totals
    }
    void open() {
        mainForm->RunOpener("Panel50Click");
        // A fatal assertion leaves just this helper: a failed opening is recorded, but the calling
        // test carries on after open().
        ASSERT_EQ(modal->shown().last(), static_cast<QDialog*>(hpkccxtjForm));
    }
    static QStringList column(const QString& field) {
        QStringList values;
        db::Query& list = *hpkccxtjForm->DS_ckqd;
        for (int r = 0; r < list.recordCount(); ++r) values << list.value(r, list.fieldIndex(field)).toString();
        return values;
    }
    // The order is quantity, value, quantity, value: the second pair of boxes repeats the first,
    // with the value at the price basis in force.
    static QStringList totals() {
        ThpkccxtjForm* f = hpkccxtjForm;
        return {f->Edit1->text(), f->Edit2->text(), f->Edit3->text(), f->Edit4->text()};
    }
    // The defaults are checked before fill runs, so each use also shows that the price comparison
    // and its tick did not survive the previous run. The callback keeps its own copy of fill, and
    // BitBtn1Click then confirms the input.
    void condition(const std::function<void(TkctjcxtjForm*)>& fill) {
        modal->setCallback([fill](QDialog* dialog) {
            auto* d = qobject_cast<TkctjcxtjForm*>(dialog);
            EXPECT_TRUE(d->RadioButton2->isChecked());
            EXPECT_FALSE(d->CheckBox5->isChecked());
            fill(d);
            d->BitBtn1Click();
            return 1;
        });
        hpkccxtjForm->BitBtn2Click();
    }
};

TEST_F(StockQueryTest, TheOpenerListsEveryWarehouseRowAtThePurchasePriceWithTotals) {
    seed();
    open();
    ThpkccxtjForm* f = hpkccxtjForm;
    EXPECT_EQ(f->DS_ckqd, &f->ADODS_ckhs1);
    EXPECT_EQ(column("商品编号"), QStringList({"F02", "T01", "T01", "T02"}));
    EXPECT_EQ(column("存放仓库"), QStringList({"二号库", "一号库", "二号库", "一号库"}));
    // This list keeps the unrounded products, 3 * 0.1234 = 0.3702 and 2 * 0.1234 = 0.2468. mid(1,
    // 2) picks the two T01 rows that follow F02.
    EXPECT_EQ(column("库存金额").mid(1, 2), QStringList({"0.3702", "0.2468"}));
    // 5 + 4 - 2 = 7; 0.617 + 16 - 20 = -3.383.
    EXPECT_EQ(totals(), QStringList({"7.00", "-3.38", "7.00", "-3.38"}));
    EXPECT_EQ(f->FWarehouseScope, 2);
    EXPECT_EQ(f->FPriceBasis, 1);
    EXPECT_EQ(ui::lookOf(*f->Panel3), ui::chosenLook());
    EXPECT_EQ(ui::lookOf(*f->Panel6), ui::chosenLook());
    EXPECT_EQ(f->DBGrid1->columnWidth(8), 120);
    EXPECT_TRUE(f->ADODS_ckhs2.isOpen());
}

// The one row has quantity 0, so it is in the table but not in the list. With no rows to add, the
// boxes must still read 0.00 and not stay blank.
TEST_F(StockQueryTest, AnEmptyStockOpensWithZeroTotals) {
    stock("F01", "冰箱", "双门", "一号库", 0, 100, 150);
    open();
    EXPECT_EQ(hpkccxtjForm->DS_ckqd->recordCount(), 0);
    EXPECT_EQ(totals(), QStringList({"0.00", "0.00", "0.00", "0.00"}));
}

// Scope and price panels: each list with its values and totals.
TEST_F(StockQueryTest, ScopeAndPricePanelsShowTheirListWithItsValuesAndTotals) {
    seed();
    open();
    ThpkccxtjForm* f = hpkccxtjForm;
    // Typing a warehouse while all warehouses are shown changes nothing.
    f->ComboBox1->setEditText("一号库");  // as typed
    EXPECT_EQ(f->DS_ckqd, &f->ADODS_ckhs1);
    f->Panel4Click();
    EXPECT_EQ(f->DS_ckqd, &f->ADOQ_ckhs1);
    EXPECT_EQ(f->DS_ckqd->fieldCount(), 8);
    EXPECT_EQ(column("商品编号"), QStringList({"T01", "T02"}));
    // With one warehouse the value is rounded row by row, 0.3702 to 0.37, and the total adds the
    // rounded rows: 0.37 + 16 = 16.37.
    EXPECT_EQ(column("库存金额"), QStringList({"0.37", "16"}));
    EXPECT_EQ(totals(), QStringList({"7.00", "16.37", "7.00", "16.37"}));
    f->Panel7Click();
    EXPECT_EQ(f->DS_ckqd, &f->ADOQ_ckhs2);
    // At the sales price: 3 * 5 + 4 * 6 = 39.
    EXPECT_EQ(totals()[1], "39.00");
    // Choosing another warehouse in the one-warehouse view re-queries.
    f->ComboBox1->setEditText("二号库");
    EXPECT_EQ(column("商品编号"), QStringList({"F02", "T01"}));
    // The two rows cancel out, -2 + 2 = 0, so the row check above is what proves that the list is
    // not empty.
    EXPECT_EQ(totals()[0], "0.00");
    // An emptied box and 按销售价: an empty list with zero totals.
    f->ComboBox1->lineEdit()->clear();
    f->Panel7Click();
    EXPECT_EQ(f->DS_ckqd->recordCount(), 0);
    EXPECT_EQ(totals(), QStringList({"0.00", "0.00", "0.00", "0.00"}));
    f->Panel4Click();
    // Exactly one message is expected, so Panel7Click stayed silent about the empty box and the
    // refusal comes from Panel4Click.
    EXPECT_EQ(messages->texts(), QStringList({"未选择仓库，不能核算！"}));
    EXPECT_EQ(messages->last().kind, ui::MessageKind::Error);
    f->Panel3Click();
    // The sales price chosen before the refusal still holds, so going back to all warehouses lands
    // on the sales list.
    EXPECT_EQ(f->DS_ckqd, &f->ADODS_ckhs2);
    // The width goes with the list: the same column is 120 wide in the purchase list.
    EXPECT_EQ(f->DBGrid1->columnWidth(8), 80);
    EXPECT_EQ(totals()[1], "25.00");  // 15 + 10 + 24 - 24
    f->Panel6Click();
    EXPECT_EQ(f->DS_ckqd, &f->ADODS_ckhs1);
}

TEST_F(StockQueryTest, BlanksAroundATypedWarehouseNameAreNotPartOfIt) {
    seed();
    open();
    ThpkccxtjForm* f = hpkccxtjForm;
    const struct {
        const char* typed;
        QStringList codes;
        QString quantity;
    } cases[] = {
        {" 一号库 ", {"T01", "T02"}, "7.00"},
        {"一号库   ", {"T01", "T02"}, "7.00"},
        {"  二号库", {"F02", "T01"}, "0.00"},
        {"一 号库", {}, "0.00"},  // a blank inside the name is part of it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Back to all warehouses first: there, typing a name runs no query, so the list checked
        // below comes from Panel4Click.
        f->Panel3Click();
        f->ComboBox1->setEditText(QString::fromUtf8(c.typed));
        f->Panel4Click();
        ASSERT_EQ(f->DS_ckqd, &f->ADOQ_ckhs1);
        EXPECT_EQ(column("商品编号"), c.codes);
        EXPECT_EQ(totals()[0], c.quantity);
        f->Panel7Click();  // the sales-price list binds the same name
        EXPECT_EQ(column("商品编号"), c.codes);
        // Returns to the purchase price, otherwise the next case's Panel4Click would not end on
        // ADOQ_ckhs1.
        f->Panel6Click();
    }
}

TEST_F(StockQueryTest, OneWarehouseValuesRoundHalvesToEven) {
    // Both prices are exact in binary, so with quantity 1 the values are true halves. 0.125 goes
    // down to 0.12 and 0.375 up to 0.38; rounding halves up would give 0.13 for the first.
    stock("R01", "五金", "垫圈", "三号库", 1, 0.125, 0.375);
    open();
    ThpkccxtjForm* f = hpkccxtjForm;
    f->ComboBox1->setEditText("三号库");
    f->Panel4Click();
    EXPECT_EQ(column("库存金额"), QStringList({"0.12"}));
    f->Panel7Click();
    EXPECT_EQ(column("库存金额"), QStringList({"0.38"}));
}

TEST_F(StockQueryTest, ConditionsFilterTheShownListOnlyAndEachRunStartsAfresh) {
    seed();
    open();
    ThpkccxtjForm* f = hpkccxtjForm;
    struct Case {
        const char* what;
        std::function<void(TkctjcxtjForm*)> fill;
        QStringList codes;
        QString quantity;
    };
    // The quantities follow from seed(): below 3.5 leaves the T01 rows, 3 + 2 = 5, and above 5
    // leaves F02 at 10 with -2, since T02 costs 4.
    const Case cases[] = {
        {"type and a price below 3.5",
         [](TkctjcxtjForm* d) {
             d->ComboBox1->setEditText("电视");
             d->RadioButton3->setChecked(true);
             d->Edit2->setText("3.5");
             // Typing a value or choosing a comparison has ticked the rows by itself; the test
             // sets neither box.
             EXPECT_TRUE(d->CheckBox2->isChecked() && d->CheckBox5->isChecked());
         },
         {"T01", "T01"}, "5.00"},
        {"price greater than 5", [](TkctjcxtjForm* d) { d->RadioButton1->setChecked(true), d->Edit2->setText("5"); },
         {"F02"}, "-2.00"},
        {"a box unticked by hand counts nothing",
         [](TkctjcxtjForm* d) {
             // Typing ticks the box, so the untick has to come after the text.
             d->Edit1->setText("T02");
             d->CheckBox1->setChecked(false);
         },
         {"F02", "T01", "T01", "T02"}, "7.00"},
        {"a box ticked by hand beside an empty field matches empty texts",
         [](TkctjcxtjForm* d) { d->CheckBox3->setChecked(true); }, {}, "0.00"},
        {"a quote is part of the value", [](TkctjcxtjForm* d) { d->Edit1->setText("T01' or '1'='1"); }, {}, "0.00"},
        {"nothing ticked", [](TkctjcxtjForm*) {}, {"F02", "T01", "T01", "T02"}, "7.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        condition(c.fill);
        EXPECT_EQ(column("商品编号"), c.codes);
        EXPECT_EQ(f->Edit1->text(), c.quantity);
        EXPECT_EQ(f->Edit3->text(), c.quantity);
    }
    condition([](TkctjcxtjForm* d) { d->Edit1->setText("T02"); });
    EXPECT_TRUE(f->ADODS_ckhs1.filtered());
    EXPECT_FALSE(f->ADODS_ckhs2.filtered());
    f->Panel7Click();
    EXPECT_EQ(f->DS_ckqd->recordCount(), 4);  // the other list keeps no filter
    f->Panel6Click();
    EXPECT_EQ(column("商品编号"), QStringList({"T02"}));  // the filter stays on its list
    EXPECT_EQ(totals()[0], "4.00");

    // A unit price that is no number is told and changes nothing.
    messages->clear();
    modal->setCallback([](QDialog* dialog) {
        auto* d = qobject_cast<TkctjcxtjForm*>(dialog);
        d->Edit2->setText("1.2.3");
        d->BitBtn1Click();
        return 1;
    });
    f->BitBtn2Click();
    EXPECT_EQ(messages->texts(), QStringList({"单价必须是数字！"}));
    // The T02 filter from the earlier run is still in force: the refused input neither replaced
    // nor removed it.
    EXPECT_EQ(column("商品编号"), QStringList({"T02"}));

    f->BitBtn4Click();
    // Leaving must reset all four queries, also those not shown, or a filter could reappear at the
    // next opening.
    for (db::Query* q : {&f->ADOQ_ckhs1, &f->ADOQ_ckhs2, &f->ADODS_ckhs1, &f->ADODS_ckhs2}) {
        EXPECT_FALSE(q->isOpen());
        EXPECT_FALSE(q->filtered());
    }
}

TEST_F(StockQueryTest, ThePrintedListShowsTheWarehouseOnlyForOneAndSumsThePrintedRows) {
    seed();
    open();
    ThpkccxtjForm* f = hpkccxtjForm;
    const QString company = report::companyName();
    f->BitBtn1Click();
    report::Document doc = report::layout(kctjreportForm->QuickRep1);
    ASSERT_EQ(doc.pageCount(), 1);
    const report::Page& page = doc.pages[0];
    EXPECT_EQ(page.find("QRLabel11")->text, company + "库存单");
    EXPECT_EQ(page.find("QRLabel12")->text, "");
    EXPECT_EQ(page.find("QRLabel13")->text, "");
    EXPECT_EQ(page.textsOf(report::BandKind::ColumnHeader),
              QStringList({"商品编号", "商品类型", "商品名称", "商品型号", "单位", "库存数量", "单价", "库存金额"}));
    // Four rows of eight columns make 32 texts.
    EXPECT_EQ(page.textsOf(report::BandKind::Detail).size(), 32);  // no warehouse column
    EXPECT_FALSE(page.textsOf(report::BandKind::Detail).contains("一号库"));
    // The printed sum adds the unrounded rows, while the window's box shows the same total as
    // -3.38.
    EXPECT_EQ(page.textsOf(report::BandKind::Summary), QStringList({"数量合计：", "7", "金额合计：", "-3.383"}));

    ui::setComboText(f->ComboBox1, "一号库");
    f->Panel4Click();
    f->BitBtn1Click();
    // page refers into the document replaced here, so the checks from now on go through
    // doc.pages[0].
    doc = report::layout(kctjreportForm->QuickRep1);
    EXPECT_EQ(doc.pages[0].find("QRLabel12")->text, "仓库名称：");
    EXPECT_EQ(doc.pages[0].find("QRLabel13")->text, "一号库");
    EXPECT_EQ(doc.pages[0].textsOf(report::BandKind::Summary), QStringList({"数量合计：", "7", "金额合计：", "16.37"}));
}

TEST_F(StockQueryTest, TheOpenerRefusesWithoutTheRight) {
    addStaff("张三", "pw");
    // The value 0 stores the right as not granted; the opener must then stop before it shows a
    // window.
    addRight("张三", "仓库库存查询", 0);
    LoginForm->FOperatorName = "张三";
    mainForm->RunOpener("Panel50Click");
    EXPECT_EQ(messages->texts(), QStringList({"对不起，你无权进行仓库库存查询！"}));
    EXPECT_EQ(messages->last().caption, "提示信息");
    EXPECT_TRUE(modal->shown().isEmpty());
}

}  // namespace
