// The warehouse stock daily and monthly journals over a ledger built by real postings,
// their filter dialog, their mode panels, openers and printed pages.
#include "../stock/stock_fixture.h"
#include "support/ledgerinvariants.h"

#include "common/stockposting.h"
#include "data/query.h"
#include "masterfiles/dropdowncombo.h"
#include "data/transaction.h"
#include "os/clock.h"
#include "report/pagemodel.h"
#include "report/reportform.h"
#include "reports/ckkcrjzform.h"
#include "reports/ckkcrjzreportform.h"
#include "reports/ckkcyjzform.h"
#include "reports/stockjournal.h"
#include "reports/stockjournalfilter.h"
#include "shell/loginform.h"
#include "shell/mainform.h"
#include "shell/sharedwindows.h"
#include "ui/combo.h"
#include "ui/dateedit.h"
#include "ui/datagrid.h"
#include "ui/togglepanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

using namespace testing_support;

namespace {

// No price is given with the goods. The amounts expected below rest on unit prices the journals
// find for them: 1.5 for the bolt under price basis 1 and 2.5 under basis 2, and 0.5 for the nut
// under basis 1.
const StockLine kBolt{"P01", "五金", "螺栓", "M8", "个"};
const StockLine kNut{"P02", "五金", "螺母", "M8", "个"};
const QString kA = "一号库", kB = "二号库", kC = "三号库";

// The tests share one route: post builds the ledger, runDaily or runMonthly fills a journal form
// and presses its start button, and cell reads what the run left in the scratch table. The forms
// are shared globals, so the helpers set the period, modes and warehouse afresh on each call.
class StockJournalTest : public StockTest {
public:
    void SetUp() override {
        StockTest::SetUp();
        // kC is registered after the base fixture is set up and before a test posts to it, since
        // post asks for the code that belongs to the warehouse name.
        db::Query("insert into [仓库设置] ([仓库编号],[仓库名称]) values ('C01','三号库')").execSQL();
        loginSuperuser();
    }
    void TearDown() override {
        // The check comes before the base teardown, while the ledger left by the test's postings
        // is still there to examine. It runs for every test here, so postings written out of date
        // order are covered too.
        EXPECT_LEDGER_CONSISTENT();
        StockTest::TearDown();
    }
    // Commits each movement in its own transaction, so a later call builds on the earlier ones
    // just as separate postings would. The quantity goes into a copy, which leaves the shared
    // goods constants unchanged. The day must be written yyyy-MM-dd, or QDate::fromString yields
    // an invalid date.
    static void post(const StockLine& goods, const QString& warehouse, const QString& day, StockMove move, double q) {
        db::Transaction t;
        StockLine line = goods;
        line.quantity = q;
        PostStockMovement(line, warehouse, WarehouseCode(warehouse), QDate::fromString(day, "yyyy-MM-dd"), move);
        t.commit();
    }
    // A scratch row's values by column, for the goods name.
    static QVariant cell(const QString& name, const QString& column) {
        db::Query q(QString("select [%1] from [临时库存记帐单] where [商品名称]=:n").arg(column));
        q.setParam("n", name);
        q.open();
        return q.isEmpty() ? QVariant("<no row>") : q.field(0).value();
    }
    // Scope 1 takes the named warehouse and scope 2 takes them together; price selects the basis,
    // 1 or 2. The modes are set directly because clicking the mode panels raises a notice, which
    // would disturb the tests that expect no messages.
    void runDaily(const QString& day, int scope, const QString& warehouse = {}, int price = 1) {
        TckkcrjzForm* f = ckkcrjzForm;
        f->DateEdit1->setText(day);
        f->setModes(price, scope);
        ui::setComboText(f->ComboBox1, warehouse);
        f->BitBtn1Click();
    }
    // Year and month are passed as text, so that forms such as "02", "13" or an empty string reach
    // the form exactly as typed. The price basis is fixed at 1.
    void runMonthly(const QString& year, const QString& month, int scope, const QString& warehouse = {}) {
        TckkcyjzForm* f = ckkcyjzForm;
        f->Edit1->setText(year);
        f->Edit2->setText(month);
        f->setModes(1, scope);
        ui::setComboText(f->ComboBox1, warehouse);
        f->BitBtn1Click();
    }
};

TEST_F(StockJournalTest, TheDailyOpeningCountsEveryWarehouseHoldingTheItemAndOneWarehouseShowsItsDayRow) {
    post(kBolt, kC, "2025-01-10", StockMove::Receipt, 5);
    post(kBolt, kA, "2025-01-12", StockMove::Receipt, 4);
    post(kNut, kA, "2025-01-12", StockMove::Receipt, 9);  // stock, but no row on the 15th
    post(kBolt, kA, "2025-01-15", StockMove::Receipt, 10);
    post(kBolt, kA, "2025-01-15", StockMove::Issue, 3);
    post(kBolt, kB, "2025-01-15", StockMove::Receipt, 6);

    runDaily("2025-01-15", 2);
    EXPECT_TRUE(messages->empty()) << messages->texts().join("|").toStdString();
    // The two warehouses that moved bolts that day are merged into one row for the goods. The nut
    // has a stock of 9 but no movement on the 15th, and stock alone does not earn a row.
    EXPECT_EQ(count("临时库存记帐单"), 1);
    EXPECT_EQ(cell("螺母", "期初库存"), QVariant("<no row>"));
    // Opening: A's opening of the day 4 + B's 0 + C's latest earlier closing 5.
    EXPECT_DOUBLE_EQ(cell("螺栓", "期初库存").toDouble(), 9);
    // Receipts are A's 10 plus B's 6, and the issue is A's 3, so the closing is 9 + 16 - 3 = 22.
    // At 1.5 each the opening is worth 13.5 and the closing 33.
    EXPECT_DOUBLE_EQ(cell("螺栓", "本期入库").toDouble(), 16);
    EXPECT_DOUBLE_EQ(cell("螺栓", "本期出库").toDouble(), 3);
    EXPECT_DOUBLE_EQ(cell("螺栓", "期末库存").toDouble(), 22);
    EXPECT_DOUBLE_EQ(cell("螺栓", "单价").toDouble(), 1.5);
    EXPECT_DOUBLE_EQ(cell("螺栓", "期初库存金额").toDouble(), 13.5);
    EXPECT_DOUBLE_EQ(cell("螺栓", "期末库存金额").toDouble(), 33);
    ASSERT_TRUE(ckkcrjzForm->ADODS_kcjzd.isOpen());
    EXPECT_EQ(ckkcrjzForm->ADODS_kcjzd.recordCount(), 1);
    EXPECT_EQ(ckkcrjzForm->DBGrid1->columnWidth(0), 80);
    EXPECT_EQ(ckkcrjzForm->DBGrid1->columnWidth(2), 100);
    EXPECT_EQ(ckkcrjzForm->DBGrid1->columnWidth(15), 80);

    // With one warehouse, B's receipt and C's earlier stock drop out: 4 + 10 - 3 = 11.
    runDaily("2025-01-15", 1, "一号库");
    EXPECT_DOUBLE_EQ(cell("螺栓", "期初库存").toDouble(), 4);
    EXPECT_DOUBLE_EQ(cell("螺栓", "本期入库").toDouble(), 10);
    EXPECT_DOUBLE_EQ(cell("螺栓", "期末库存").toDouble(), 11);

    // The sales price values the same quantities.
    runDaily("2025-01-15", 2, {}, 2);
    // Opening 9 x 2.5 = 22.5 and closing 22 x 2.5 = 55.
    EXPECT_DOUBLE_EQ(cell("螺栓", "单价").toDouble(), 2.5);
    EXPECT_DOUBLE_EQ(cell("螺栓", "期初库存金额").toDouble(), 22.5);
    EXPECT_DOUBLE_EQ(cell("螺栓", "期末库存金额").toDouble(), 55);
}

// Guards the choice of rows when warehouses differ: one with no row in the period contributes its
// last earlier closing, while one with rows contributes the opening of its earliest dated row.
// Postings made out of date order show that the date decides, not the order of writing.
TEST_F(StockJournalTest, TheOpeningTakesTheLatestRowBeforeAndTheEarliestRowWithinThePeriod) {
    post(kBolt, kC, "2025-01-10", StockMove::Receipt, 5);
    post(kBolt, kC, "2025-01-20", StockMove::Receipt, 2);
    post(kBolt, kC, "2025-01-25", StockMove::Issue, 1);  // C closes January with 6
    post(kBolt, kB, "2025-02-10", StockMove::Receipt, 3);
    post(kBolt, kB, "2025-02-05", StockMove::Receipt, 4);  // written later, dated earlier: opening 0
    post(kBolt, kA, "2025-02-03", StockMove::Receipt, 1);

    // C has no February row and brings its January closing of 6; A and B open at 0. Receipts are 3
    // + 4 + 1 = 8, so the closing is 14.
    runMonthly("2025", "2", 2);
    EXPECT_DOUBLE_EQ(cell("螺栓", "期初库存").toDouble(), 6);
    EXPECT_DOUBLE_EQ(cell("螺栓", "本期入库").toDouble(), 8);
    EXPECT_DOUBLE_EQ(cell("螺栓", "期末库存").toDouble(), 14);
    // Taken by date, B runs from 0 to 4 on the 5th and to 7 on the 10th.
    runMonthly("2025", "2", 1, "二号库");
    EXPECT_DOUBLE_EQ(cell("螺栓", "期初库存").toDouble(), 0) << "the walk starts at the earliest day, not the first written";
    EXPECT_DOUBLE_EQ(cell("螺栓", "期末库存").toDouble(), 7);
    // The opening of 7 is 5 + 2 from C's two earlier days, and the issue of 1 leaves 6. The
    // February postings are already in the ledger but lie after the day, so they must not count.
    runDaily("2025-01-25", 2);
    EXPECT_DOUBLE_EQ(cell("螺栓", "期初库存").toDouble(), 7);
    EXPECT_DOUBLE_EQ(cell("螺栓", "期末库存").toDouble(), 6);
}

// Receipt, return to stock, transfer in and return of lent goods add; issue, transfer out and
// lending subtract. So 0 + 10 - 3 + 1 + 2 - 4 - 1 + 2 = 7, worth 10.5 at 1.5. The quantities are
// kept in separate columns, so a movement booked to the wrong one shows up even where the net
// agrees.
TEST_F(StockJournalTest, SevenMovementsOfOneDayGiveTheirNetMovement) {
    post(kBolt, kA, "2025-01-15", StockMove::Receipt, 10);
    post(kBolt, kA, "2025-01-15", StockMove::Issue, 3);
    post(kBolt, kA, "2025-01-15", StockMove::ReturnToStock, 1);
    post(kBolt, kA, "2025-01-15", StockMove::TransferIn, 2);
    post(kBolt, kA, "2025-01-15", StockMove::TransferOut, 4);
    post(kBolt, kA, "2025-01-15", StockMove::Lending, 1);
    post(kBolt, kA, "2025-01-15", StockMove::ReturnOfLent, 2);
    runDaily("2025-01-15", 1, "一号库");
    const struct {
        const char* column;
        double value;
    } cases[] = {{"期初库存", 0}, {"本期入库", 10}, {"本期出库", 3}, {"本期退库", 1}, {"本期调入", 2},
                 {"本期调出", 4}, {"本期借出", 1}, {"本期归还", 2}, {"期末库存", 7}, {"期末库存金额", 10.5}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(cell("螺栓", c.column).toDouble(), c.value) << c.column;
}

TEST_F(StockJournalTest, GoodsMissingFromTheGoodsFileHaveNoPriceAndNoValuesAndRowsSortByCodeAsText) {
    const StockLine a10{"A10", "杂项", "垫片", "S", "片"};
    const StockLine a9{"A9", "杂项", "弹簧", "S", "个"};
    post(a10, kA, "2025-01-15", StockMove::Receipt, 3);
    post(a9, kA, "2025-01-15", StockMove::Receipt, 2);
    runDaily("2025-01-15", 2);
    // Goods without a price keep their row and quantities, but price and amounts stay NULL rather
    // than 0, so that an unknown value is not mistaken for a worthless one.
    EXPECT_TRUE(cell("垫片", "单价").isNull());
    EXPECT_TRUE(cell("垫片", "期初库存金额").isNull());
    EXPECT_TRUE(cell("垫片", "期末库存金额").isNull());
    EXPECT_DOUBLE_EQ(cell("垫片", "期末库存").toDouble(), 3);
    db::Query& result = ckkcrjzForm->ADODS_kcjzd;
    // Codes compare character by character, so A10 comes before A9 because '1' sorts below '9'. A
    // numeric order would put A9 first.
    result.first();
    EXPECT_EQ(result.fieldByName("商品编号").asString(), "A10");
}

// What each journal does with a period that has no ledger row.
TEST_F(StockJournalTest, APeriodWithoutLedgerRowsIsToldAfterTheProgressWindowClosesAndLeavesNothing) {
    post(kBolt, kA, "2025-01-15", StockMove::Receipt, 10);
    // first is a run that finds rows and empty is one that finds none. form is a function rather
    // than a pointer, so the global form is read when the check is made.
    struct Case {
        const char* what;
        std::function<void(StockJournalTest&)> first, empty;
        StockJournalForm* (*form)();
        const char* message;
    };
    // A cleared warehouse box with scope 1 is not refused by the run: the empty name matches no
    // ledger row, and it ends in the same notice as a day without postings.
    const Case cases[] = {
        {"daily, another day", [](StockJournalTest& t) { t.runDaily("2025-01-15", 2); },
         [](StockJournalTest& t) { t.runDaily("2025-01-16", 2); }, [] -> StockJournalForm* { return ckkcrjzForm; },
         "当天无录入数据！"},
        {"daily, the warehouse box cleared", [](StockJournalTest& t) { t.runDaily("2025-01-15", 2); },
         [](StockJournalTest& t) { t.runDaily("2025-01-15", 1, ""); }, [] -> StockJournalForm* { return ckkcrjzForm; },
         "当天无录入数据！"},
        {"monthly, another month", [](StockJournalTest& t) { t.runMonthly("2025", "1", 2); },
         [](StockJournalTest& t) { t.runMonthly("2025", "2", 2); }, [] -> StockJournalForm* { return ckkcyjzForm; },
         "当月无录入数据！"},
        {"monthly, another warehouse", [](StockJournalTest& t) { t.runMonthly("2025", "1", 2); },
         [](StockJournalTest& t) { t.runMonthly("2025", "1", 1, "二号库"); },
         [] -> StockJournalForm* { return ckkcyjzForm; }, "当月无录入数据！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.first(*this);
        // The earlier run must have left a row, or the empty table checked at the end would prove
        // nothing.
        ASSERT_EQ(count("临时库存记帐单"), 1);
        // The message comes after the progress window has closed.
        QList<ShownMessage> shown;
        QList<bool> progressVisible;
        // This hook stands in for the scripted recorder because it must sample the progress window
        // at the very moment the message is raised; looking after the run would not show which
        // came first.
        ui::setMessageBoxHook([&](const QString& text, const QString& caption, ui::MessageKind kind) {
            shown.append({text, caption, kind});
            progressVisible.append(tjgcForm->isVisible());
            return true;
        });
        c.empty(*this);
        // The hook refers to lists that end with this pass of the loop, so it must not outlive the
        // pass. The old recorder is destroyed before its successor is built; assignment alone
        // would build the new one first and destroy the old one after it.
        messages.reset();
        messages = std::make_unique<ScriptedMessages>();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0].text, c.message);
        EXPECT_EQ(shown[0].caption, "Marbex");
        EXPECT_EQ(shown[0].kind, ui::MessageKind::Notice);
        EXPECT_EQ(progressVisible, QList<bool>({false}));
        // The row of the earlier run is gone and the grid's query is closed, so figures of another
        // period cannot remain on show under the new one.
        EXPECT_EQ(count("临时库存记帐单"), 0);
        EXPECT_FALSE(c.form()->ADODS_kcjzd.isOpen());
    }
}

TEST_F(StockJournalTest, TheMonthlyOpeningAddsEachWarehousesStartOfMonthAndOneWarehouseSumsItsRows) {
    post(kBolt, kB, "2004-04-20", StockMove::Receipt, 7);
    post(kBolt, kA, "2004-04-28", StockMove::Receipt, 5);
    post(kBolt, kA, "2004-05-10", StockMove::Receipt, 2);
    post(kNut, kA, "2004-04-05", StockMove::Receipt, 3);  // April stock, no May row
    runMonthly("2004", "5", 2);
    EXPECT_TRUE(messages->empty()) << messages->texts().join("|").toStdString();
    // B has no May row and brings its April closing of 7, while A's 10 May row opens at 5:
    // together 12, and 14 after the receipt of 2.
    EXPECT_DOUBLE_EQ(cell("螺栓", "期初库存").toDouble(), 12);
    EXPECT_DOUBLE_EQ(cell("螺栓", "期末库存").toDouble(), 14);
    EXPECT_EQ(cell("螺母", "期初库存"), QVariant("<no row>"));

    // This posting is dated before the existing 10 May row, so it becomes the earliest row of the
    // month. By date A then runs 5, 9, 11, 5.
    post(kBolt, kA, "2004-05-03", StockMove::Receipt, 4);
    post(kBolt, kA, "2004-05-17", StockMove::Issue, 6);
    runMonthly("2004", "5", 1, "一号库");
    EXPECT_DOUBLE_EQ(cell("螺栓", "期初库存").toDouble(), 5);   // the 3 May row's opening
    EXPECT_DOUBLE_EQ(cell("螺栓", "本期入库").toDouble(), 6);   // 3 and 10 May
    EXPECT_DOUBLE_EQ(cell("螺栓", "本期出库").toDouble(), 6);
    EXPECT_DOUBLE_EQ(cell("螺栓", "期末库存").toDouble(), 5);   // the 17 May row's closing
}

TEST_F(StockJournalTest, DecemberRunsUpToTheFirstOfJanuaryAndAnUnusableMonthChangesNothing) {
    post(kBolt, kA, "2004-11-30", StockMove::Receipt, 1);
    post(kBolt, kA, "2004-12-01", StockMove::Receipt, 2);
    post(kBolt, kA, "2004-12-31", StockMove::Receipt, 4);
    post(kBolt, kA, "2005-01-01", StockMove::Receipt, 8);
    // The month ends just before 1 January of the next year: 2 + 4 = 6 received on top of
    // November's 1 gives 7. The 31 December posting must count and the 8 of 1 January must not.
    runMonthly("2004", "12", 2);
    EXPECT_DOUBLE_EQ(cell("螺栓", "期初库存").toDouble(), 1);
    EXPECT_DOUBLE_EQ(cell("螺栓", "本期入库").toDouble(), 6);
    EXPECT_DOUBLE_EQ(cell("螺栓", "期末库存").toDouble(), 7);

    // Only the first entry names std::pair; the list's element type is deduced from it, and the
    // bare braces after it are converted to that type.
    for (const auto& [year, month] : {std::pair{"2004", "13"}, {"2004", "0"}, {"", "5"}, {"2004", ""}}) {
        messages->clear();
        runMonthly(year, month, 2);
        ASSERT_EQ(messages->shown().size(), 1) << year << "/" << month;
        EXPECT_EQ(messages->last().kind, ui::MessageKind::Error);
        // Unlike a period without rows, an unusable year or month is refused before anything is
        // cleared: the December row and its open query survive each attempt.
        EXPECT_EQ(count("临时库存记帐单"), 1);
        EXPECT_TRUE(ckkcyjzForm->ADODS_kcjzd.isOpen());
    }
}

TEST_F(StockJournalTest, TheYearAndMonthFieldsTakeDigitsOnly) {
    QLineEdit* year = ckkcyjzForm->Edit1;
    year->setText("2004");
    // The filter works on key presses, which is why setText can still load any text. Backspace is
    // refused like the letters, so the year stays 2004, and a fifth digit is accepted because the
    // length is not limited to four.
    for (const char* typed : {"a", " ", "-"}) QTest::keyClicks(year, typed);
    QTest::keyClick(year, Qt::Key_Backspace);
    EXPECT_EQ(year->text(), "2004");
    QTest::keyClicks(year, "5");
    EXPECT_EQ(year->text(), "20045");
}

// The mode panels of both journals: refusal of an empty warehouse, the notice after each
// change, and no effect on the value already chosen.
TEST_F(StockJournalTest, ModePanelsRefuseAnEmptyWarehouseAndTellEveryChange) {
    const QString notice = "变更统计后，请点击［开始统计］进行库存帐款统计.";
    // The two journals differ on purpose in this table: the kind of message with which Panel4
    // refuses an empty warehouse, and whether a click on Panel8 has an effect. Both must be kept
    // per form.
    struct Case {
        StockJournalForm* form;
        ui::MessageKind panel4Refusal;
        bool frameActs;
    };
    for (const Case& c : {Case{ckkcrjzForm, ui::MessageKind::Notice, true}, Case{ckkcyjzForm, ui::MessageKind::Error, false}}) {
        SCOPED_TRACE(c.form->windowTitle().toStdString());
        StockJournalForm* f = c.form;
        // Starts from price basis 1 and scope 2, so that Panel2 and Panel5 are the panels already
        // chosen and clicking them must stay silent.
        f->setModes(1, 2);
        ui::setComboText(f->ComboBox1, "");
        messages->clear();
        f->Panel4Click();
        ASSERT_EQ(messages->shown().size(), 1);
        EXPECT_EQ(messages->last().text, "仓库名称不能为空！");
        EXPECT_EQ(messages->last().kind, c.panel4Refusal);
        // A refused choice leaves the scope as it was.
        EXPECT_EQ(f->FWarehouseScope, 2);
        messages->clear();
        f->Panel8Click();
        EXPECT_EQ(messages->shown().size(), c.frameActs ? 1 : 0);
        if (c.frameActs) EXPECT_EQ(messages->last().kind, ui::MessageKind::Error);

        messages->clear();
        f->Panel5Click();  // already chosen
        f->Panel2Click();
        EXPECT_TRUE(messages->empty());
        ui::setComboText(f->ComboBox1, "一号库");
        f->Panel4Click();
        EXPECT_EQ(f->FWarehouseScope, 1);
        EXPECT_EQ(ui::lookOf(*f->Panel4), ui::chosenLook());
        f->Panel3Click();
        EXPECT_EQ(f->FPriceBasis, 2);
        // Going back to scope 2 also empties the warehouse box, so the name must be chosen again
        // before Panel4 is accepted.
        f->Panel5Click();
        EXPECT_EQ(f->FWarehouseScope, 2);
        EXPECT_EQ(f->ComboBox1->currentText(), "");
        // Three notices for three real changes: Panel4, Panel3 and Panel5. The repeated clicks and
        // the box edit add none.
        EXPECT_EQ(messages->texts(), QStringList({notice, notice, notice}));
    }
}

TEST_F(StockJournalTest, TheFilterKeepsGoodsEqualToTheFilledTextsAndEachRunStartsAfresh) {
    post(kBolt, kA, "2025-01-15", StockMove::Receipt, 10);
    post(kNut, kA, "2025-01-15", StockMove::Receipt, 4);
    TckkcrjzForm* f = ckkcrjzForm;
    messages->clear();
    // Before a run there is nothing to filter, so the button answers with a message and the dialog
    // is not opened.
    f->BitBtn3Click();
    EXPECT_EQ(messages->texts(), QStringList({"当前库存中无任何数据，请先进行库存帐统计！"}));
    EXPECT_TRUE(modal->shown().isEmpty());

    runDaily("2025-01-15", 2);
    struct Case {
        const char* what;
        QString code, type, name, model;
        bool handTick = false;  // tick the code box by hand, untick the name box
        QStringList expected;
    };
    // Filled texts are trimmed and must all match, and they alone decide. In the case ticked by
    // hand, the empty code is ignored although its box is ticked, and the name still filters
    // although its box is unticked. Bolt with model M9 finds nothing, as the bolt is M8. The last
    // case shows that a filter starts from the whole run, not from the previous selection.
    const Case cases[] = {
        {"nothing filled", "", "", "", "", false, {"P01", "P02"}},
        {"type and name", "", "五金", "螺母", "", false, {"P02"}},
        {"blanks around the value", "  P01 ", "", "", "", false, {"P01"}},
        {"boxes ticked or unticked by hand", "", "", "螺栓", "", true, {"P01"}},
        {"a name without a type", "", "", "螺栓", "M9", false, {}},
        {"again unfiltered", "", "", "", "", false, {"P01", "P02"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The callback plays the user while the dialog is open. Ticks from the previous case must
        // not carry over, and filling the name must tick its box by itself; both are checked
        // before the hand ticks change them.
        modal->setCallback([&](QDialog* dialog) {
            auto* d = qobject_cast<TkccxForm*>(dialog);
            EXPECT_EQ(d->FCallerKind, 1);
            EXPECT_FALSE(d->CheckBox1->isChecked());
            d->Edit1->setText(c.code);
            d->ComboBox1->setEditText(c.type);
            d->ComboBox2->setEditText(c.name);
            d->ComboBox3->setEditText(c.model);
            EXPECT_EQ(d->CheckBox3->isChecked(), !c.name.isEmpty());
            if (c.handTick) {
                d->CheckBox1->setChecked(true);
                d->CheckBox3->setChecked(false);
            }
            d->BitBtn1Click();
            return 1;
        });
        f->BitBtn3Click();
        db::Query& result = f->ADODS_kcjzd;
        QStringList codes;
        for (result.first(); !result.eof(); result.next()) codes << result.fieldByName("商品编号").asString();
        EXPECT_EQ(codes, c.expected);
        EXPECT_EQ(f->DBGrid1->columnWidth(4), 60);
    }
    // The next run drops the filter.
    modal->setCallback([](QDialog* dialog) {
        auto* d = qobject_cast<TkccxForm*>(dialog);
        d->Edit1->setText("P02");
        d->BitBtn1Click();
        return 1;
    });
    f->BitBtn3Click();
    EXPECT_EQ(f->ADODS_kcjzd.recordCount(), 1);
    // Pressing start again with the same day and modes brings back both goods.
    f->BitBtn1Click();
    EXPECT_EQ(f->ADODS_kcjzd.recordCount(), 2);
}

TEST_F(StockJournalTest, TheFilterNamesItsGoodsListsByTypeAndName) {
    kccxForm->Prepare(2);
    // Opening the popup is what fills the list, so it is shown and hidden before the items are
    // counted. Both goods share one type, which is therefore listed once.
    kccxForm->ComboBox1->showPopup();
    kccxForm->ComboBox1->hidePopup();
    EXPECT_EQ(kccxForm->ComboBox1->count(), 1);
    kccxForm->ComboBox2->showPopup();
    kccxForm->ComboBox2->hidePopup();
    EXPECT_EQ(kccxForm->ComboBox2->count(), 0);  // no type yet
    // The names depend on the type: none are offered while it is empty, and with it set the bolt
    // and the nut appear.
    kccxForm->ComboBox1->setEditText("五金");
    kccxForm->ComboBox2->showPopup();
    kccxForm->ComboBox2->hidePopup();
    EXPECT_EQ(kccxForm->ComboBox2->count(), 2);
}

TEST_F(StockJournalTest, ThePrintedJournalShowsTitlePeriodSixteenColumnsAndTheShownRows) {
    post(kBolt, kA, "2025-01-15", StockMove::Receipt, 10);
    post(kNut, kA, "2025-01-15", StockMove::Receipt, 4);
    const QString company = report::companyName();
    const QStringList headings{"商品编号", "商品名称", "商品型号", "单位",     "单价",     "期初库存",
                               "期初金额", "本期入库", "本期出库", "本期退库", "本期调出", "本期调入",
                               "本期借出", "本期归还", "期末库存", "期末金额"};

    // Before any run: title, date and headings, no rows.
    ckkcrjzForm->DateEdit1->setText("2025-01-15");
    ckkcrjzForm->BitBtn2Click();
    report::Document page = report::layout(ckkcrjzreportForm->QuickRep1);
    ASSERT_EQ(page.pageCount(), 1);
    EXPECT_EQ(page.pageSetup.orientation, report::Orientation::Landscape);
    EXPECT_EQ(page.pages[0].find("QRLabel17")->text, company + "库存日记帐");
    EXPECT_EQ(page.pages[0].find("QRLabel18")->text, "2025年 01月 15日");
    EXPECT_EQ(page.pages[0].textsOf(report::BandKind::ColumnHeader), headings);
    // The texts are joined because the detail band may still yield cells; what matters is that
    // they print nothing.
    EXPECT_EQ(page.pages[0].textsOf(report::BandKind::Detail).join(""), "");

    runDaily("2025-01-15", 2);
    modal->setCallback([](QDialog* dialog) {
        auto* d = qobject_cast<TkccxForm*>(dialog);
        d->ComboBox2->setEditText("螺母");
        d->BitBtn1Click();
        return 1;
    });
    ckkcrjzForm->BitBtn3Click();
    ckkcrjzForm->BitBtn2Click();
    page = report::layout(ckkcrjzreportForm->QuickRep1);
    const QStringList detail = page.pages[0].textsOf(report::BandKind::Detail);
    // One row of sixteen cells, so the filter applied on screen carries over to paper. Index 4 is
    // the unit price and index 14 the closing quantity, in the order of the headings above.
    ASSERT_EQ(detail.size(), 16);
    EXPECT_EQ(detail.mid(0, 4), QStringList({"P02", "螺母", "M8", "个"}));
    EXPECT_EQ(detail[4], "0.5");
    EXPECT_EQ(detail[14], "4");
    EXPECT_EQ(page.pages[0].textsOf(report::BandKind::Summary), QStringList());

    runMonthly("2025", "1", 2);
    ckkcyjzForm->BitBtn2Click();
    // The monthly journal prints through the same report form as the daily one, so title and
    // period must be replaced on each print. Its 32 cells are two rows of sixteen: the filter set
    // in the daily journal does not reach it.
    page = report::layout(ckkcrjzreportForm->QuickRep1);
    EXPECT_EQ(page.pages[0].find("QRLabel17")->text, company + "库存月记帐");
    EXPECT_EQ(page.pages[0].find("QRLabel18")->text, "2025年1月");
    EXPECT_EQ(page.pages[0].textsOf(report::BandKind::Detail).size(), 32);
}

// The date line names the period of the rows printed, not a period typed after the run.
TEST_F(StockJournalTest, ThePrintedPeriodIsThatOfTheShownRowsUntilTheNextRun) {
    post(kBolt, kA, "2025-01-15", StockMove::Receipt, 10);
    post(kBolt, kA, "2025-02-03", StockMove::Receipt, 5);
    // Lays the report out anew on each call, because each print changes the shared form. An empty
    // document gives an empty string, which fails the comparison instead of indexing a page that
    // does not exist.
    const auto printedPeriod = [] {
        const report::Document doc = report::layout(ckkcrjzreportForm->QuickRep1);
        return doc.pages.empty() ? QString() : doc.pages[0].find("QRLabel18")->text;
    };

    runDaily("2025-01-15", 2);
    ckkcrjzForm->DateEdit1->setText("2025-01-16");  // typed, not run
    ckkcrjzForm->BitBtn2Click();
    EXPECT_EQ(printedPeriod(), "2025年 01月 15日");
    runDaily("2025-02-03", 2);
    ckkcrjzForm->BitBtn2Click();
    EXPECT_EQ(printedPeriod(), "2025年 02月 03日");
    // A run without rows shows none: the date line is the field's.
    runDaily("2025-01-20", 2);
    ckkcrjzForm->BitBtn2Click();
    EXPECT_EQ(printedPeriod(), "2025年 01月 20日");

    runMonthly("2025", "1", 2);
    ckkcyjzForm->Edit1->setText("2024");
    ckkcyjzForm->Edit2->setText("12");
    ckkcyjzForm->BitBtn2Click();
    EXPECT_EQ(printedPeriod(), "2025年1月");
    // The month is printed as text, not as a number: "02" keeps its zero, while the earlier "1"
    // gets none.
    runMonthly("2025", "02", 2);
    ckkcyjzForm->Edit2->setText("3");
    ckkcyjzForm->BitBtn2Click();
    EXPECT_EQ(printedPeriod(), "2025年02月") << "the month as typed for the run";
}

TEST_F(StockJournalTest, OpenersSetTheDayOrMonthAndTheModesAndRefuseWithoutTheRight) {
    // Leaves the form with other modes and a warehouse, so that the defaults checked below can
    // only come from the opener.
    ckkcrjzForm->setModes(2, 1);
    ui::setComboText(ckkcrjzForm->ComboBox1, "一号库");
    mainForm->RunOpener("Panel51Click");
    ASSERT_EQ(modal->shown(), QList<QDialog*>({ckkcrjzForm}));
    EXPECT_EQ(ckkcrjzForm->DateEdit1->text(), os::Clock::today().toString("yyyy-MM-dd"));
    EXPECT_EQ(ckkcrjzForm->ComboBox1->currentText(), "");
    EXPECT_EQ(ckkcrjzForm->FPriceBasis, 1);
    EXPECT_EQ(ckkcrjzForm->FWarehouseScope, 2);
    EXPECT_EQ(ui::lookOf(*ckkcrjzForm->Panel5), ui::chosenLook());
    // An unchosen panel keeps its own look, built here from the colour of Panel4, which is also
    // unchosen.
    EXPECT_EQ(ui::lookOf(*ckkcrjzForm->Panel3), ui::normalLook(ui::lookOf(*ckkcrjzForm->Panel4).color));

    mainForm->RunOpener("Panel52Click");
    EXPECT_EQ(ckkcyjzForm->Edit1->text(), QString::number(os::Clock::today().year()));
    EXPECT_EQ(ckkcyjzForm->Edit2->text(), QString::number(os::Clock::today().month()));

    addStaff("张三", "pw");
    // A right stored as 0 is a refusal. The operator is switched after the forms have been opened
    // once, so the openers must check the current operator on each call.
    addRight("张三", "仓库库存日记帐管理", 0);
    addRight("张三", "仓库库存月记帐管理", 0);
    LoginForm->FOperatorName = "张三";
    messages->clear();
    mainForm->RunOpener("Panel51Click");
    mainForm->RunOpener("Panel52Click");
    EXPECT_EQ(messages->texts(), QStringList({"对不起，你无权进行仓库库存日记帐管理！", "对不起，你无权进行仓库库存月记帐管理！"}));
    // The two dialogs counted are those opened before the change of operator; the refused calls
    // add none.
    EXPECT_EQ(modal->shown().size(), 2);
}

}  // namespace
