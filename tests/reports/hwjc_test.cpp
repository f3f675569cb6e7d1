// The goods in/out daily and monthly reports: each kind from its documents, the day
// and month columns, one warehouse or all, totals, empty months, recomputation on
// every input change, the openers and the prints.
#include "../stock/stock_fixture.h"

#include "data/query.h"
#include "masterfiles/dropdowncombo.h"
#include "report/pagemodel.h"
#include "report/report.h"
#include "reports/hwjcrbbform.h"
#include "reports/hwjcybbform.h"
#include "reports/rkdrbbreportform.h"
#include "reports/rkdybbreportform.h"
#include "shell/loginform.h"
#include "shell/mainform.h"
#include "shell/sharedwindows.h"
#include "shell/userinfoform.h"
#include "stock/thprkform.h"
#include "stock/txsddsingleform.h"
#include "ui/datagrid.h"
#include "ui/dateedit.h"
#include "ui/progress.h"
#include "ui/togglepanel.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using testing_support::StockTest;

// One document kind and what its reports use. kind is the number the daily window keeps in
// FReportKind, and word is the part of the field names that changes, as in 当日入库数量.
struct KindCase {
    int kind;
    const char* table;
    const char* dateColumn;
    const char* daily;    // daily scratch table
    const char* monthly;  // monthly scratch table
    const char* word;
};

// Googletest finds this beside the type and prints the word for a parameter instead of its raw
// bytes.
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.word; }

// Ordered by kind, so kKinds[0] is kind 1. Tests for a single kind pick their entry by this
// position.
const KindCase kKinds[] = {
    {1, "货品入库单", "入库日期", "入库单日报表临时表", "入库单月报表临时表", "入库"},
    {2, "货品出库单", "出库日期", "出库单日报表临时表", "出库单月报表临时表", "出库"},
    {3, "货品退库单", "退库日期", "退库单日报表临时表", "退库单月报表临时表", "退库"},
};

class GoodsReportTest : public StockTest {
protected:
    // The openers need an operator with the rights, and the company name heads the printed titles.
    void SetUp() override {
        StockTest::SetUp();
        loginSuperuser();
        userinfoForm->FCompanyName = "东方贸易";
    }
    // One document line.
    void line(const KindCase& k, const QString& date, const QString& code, const QString& name, double quantity,
              double amount, const QString& warehouse = "一号库", const QString& unit = "个") {
        // Table and column names cannot be bound as parameters, so they are put into the text and
        // the values are bound. Type 五金 and model M8 are fixed, so two lines belong to the same
        // goods exactly when their names match.
        db::Query insert(QString("insert into [%1] ([%2],[商品编号],[商品类型],[商品名称],[商品型号],[单位],[数量],[金额],[仓库]) "
                                 "values(:d,:c,'五金',:n,'M8',:u,:q,:a,:w)")
                             .arg(k.table, k.dateColumn));
        insert.setParam("d", date);
        insert.setParam("c", code);
        insert.setParam("n", name);
        insert.setParam("u", unit);
        insert.setParam("q", quantity);
        insert.setParam("a", amount);
        insert.setParam("w", warehouse);
        insert.execSQL();
    }
    // Opens a report through its opener and runs the steps while it is shown.
    void open(const QString& handler, QDialog* window, const std::function<void()>& steps) {
        openThrough(handler, window, steps);
    }
    // A panel's choice is read from its look, which is what the user sees.
    static bool chosen(ui::Panel* panel) { return ui::lookOf(*panel) == ui::chosenLook(); }
    static QStringList totals(const QList<QLineEdit*>& edits) {
        QStringList out;
        for (QLineEdit* e : edits) out << e->text();
        return out;
    }
    // A month of lines around 2025-01-15: the day, before and after it, the months
    // either side, the other warehouse, and a second line of 螺栓 with another code
    // and unit.
    void monthOfLines(const KindCase& k) {
        // In January 螺栓 adds up to a quantity of 2 + 1 + 8 = 11 and an amount of 3 + 1.5 + 12 =
        // 16.5, 螺母 to 4 and 2. This line comes first, so its code P01 and unit 个 are the ones the
        // reports show.
        line(k, "2025-01-03", "P01", "螺栓", 2, 3, "一号库", "个");
        line(k, "2025-01-15", "P09", "螺栓", 1, 1.5, "一号库", "箱");
        line(k, "2025-01-15", "P02", "螺母", 4, 2, "二号库", "个");
        line(k, "2025-01-28", "P01", "螺栓", 8, 12, "一号库", "个");
        // The lines outside January are 100 each, so one that slipped into a sum would stand out
        // at once.
        line(k, "2024-12-31", "P01", "螺栓", 100, 100, "一号库", "个");
        line(k, "2025-02-01", "P01", "螺栓", 100, 100, "一号库", "个");
    }
    // The rows of a scratch table in stored order.
    QString rows(const QString& table) { return dump(table); }
};

class EveryKindTest : public GoodsReportTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(EveryKindTest, DailyReportComputesTheDayAndTheWholeMonthInAllOrOneWarehouse) {
    const KindCase& k = GetParam();
    monthOfLines(k);
    ThwjcrbbForm* f = hwjcrbbForm;
    open("Panel62Click", f, [&] {
        EXPECT_EQ(f->DateEdit1->text(), "2025-01-15");
        // Scope 2 means all warehouses and 1 means one.
        EXPECT_EQ(f->FWarehouseScope, 2);
        EXPECT_EQ(f->FReportKind, 0);
        EXPECT_TRUE(chosen(f->Panel6));
        EXPECT_FALSE(chosen(f->Panel5));
        EXPECT_EQ(totals({f->Edit1, f->Edit2, f->Edit3, f->Edit4}), QStringList({"0.00", "0.00", "0.00", "0.00"}));

        // The panel is picked by kind number and its signal emitted, so the connection to the
        // handler is tested as well.
        ui::TogglePanel* panel = k.kind == 1 ? f->Panel8 : k.kind == 2 ? f->Panel9 : f->Panel10;
        emit panel->clicked();
        EXPECT_TRUE(chosen(panel));
        EXPECT_EQ(f->FReportKind, k.kind);
        // One row per goods triple: the first line's code and unit; the day counts only
        // its own lines; the month includes the days after the chosen one.
        EXPECT_EQ(rows(k.daily), "P01|五金|螺栓|M8|个|1|1.5|11|16.5\n"
                                 "P02|五金|螺母|M8|个|4|2|4|2");
        // Day quantity and amount, then month quantity and amount: 1 + 4 = 5, 1.5 + 2 = 3.5, 11 +
        // 4 = 15, 16.5 + 2 = 18.5.
        EXPECT_EQ(totals({f->Edit1, f->Edit2, f->Edit3, f->Edit4}), QStringList({"5.00", "3.50", "15.00", "18.50"}));
        ASSERT_NE(f->DBGrid1->query(), nullptr);
        EXPECT_EQ(f->DBGrid1->query()->recordCount(), 2);
        // Fields 0 to 4 are code, type, name, model and unit, so the figures start at 5.
        EXPECT_EQ(f->DBGrid1->query()->fieldNames().at(5), QString("当日%1数量").arg(k.word));
        EXPECT_EQ(f->DBGrid1->columnWidth(4), 60);
        EXPECT_TRUE(messages->empty()) << "the daily report never tells of an empty month";

        // One warehouse: refused without a name, then computed for the name.
        emit f->Panel5->clicked();
        EXPECT_EQ(messages->texts(), QStringList({"仓库名称不能为空！"}));
        // The refusal comes before any change: the scope stays at all warehouses.
        EXPECT_EQ(f->FWarehouseScope, 2);
        f->ComboBox1->setEditText("一号库");  // while all warehouses are chosen: nothing
        EXPECT_EQ(f->Edit3->text(), "15.00");
        emit f->Panel5->clicked();
        EXPECT_TRUE(chosen(f->Panel5));
        EXPECT_EQ(rows(k.daily), "P01|五金|螺栓|M8|个|1|1.5|11|16.5");
        // Typing another name recomputes on every change.
        f->ComboBox1->setEditText("二号库");
        EXPECT_EQ(rows(k.daily), "P02|五金|螺母|M8|个|4|2|4|2");
        // A warehouse without lines empties the scratch table, the grid and the totals; the row of
        // 二号库 must not linger.
        f->ComboBox1->setEditText("三号库");
        EXPECT_EQ(count(k.daily), 0);
        EXPECT_EQ(totals({f->Edit1, f->Edit2, f->Edit3, f->Edit4}), QStringList({"0.00", "0.00", "0.00", "0.00"}));
        EXPECT_EQ(f->DBGrid1->model()->rowCount(), 0);

        // All warehouses again empties the name; another day of the same month moves
        // only the day columns.
        emit f->Panel6->clicked();
        EXPECT_EQ(f->ComboBox1->currentText(), "");
        EXPECT_EQ(f->Edit3->text(), "15.00");
        f->DateEdit1->setText("2025-01-03");
        // On 3 January 螺栓 has 2 for 3; 螺母 keeps its row with a zero day because the month still
        // has its line.
        EXPECT_EQ(rows(k.daily), "P01|五金|螺栓|M8|个|2|3|11|16.5\n"
                                 "P02|五金|螺母|M8|个|0|0|4|2");
        EXPECT_EQ(f->Edit1->text(), "2.00");
        EXPECT_EQ(messages->texts(), QStringList({"仓库名称不能为空！"}));
    });
}

TEST_P(EveryKindTest, MonthlyReportSumsTheMonthInAllOrOneWarehouse) {
    const KindCase& k = GetParam();
    monthOfLines(k);
    ThwjcybbForm* f = hwjcybbForm;
    open("Panel65Click", f, [&] {
        EXPECT_EQ(f->Edit1->text(), "2025");
        EXPECT_EQ(f->Edit2->text(), "1");
        ui::TogglePanel* panel = k.kind == 1 ? f->Panel8 : k.kind == 2 ? f->Panel9 : f->Panel10;
        emit panel->clicked();
        EXPECT_EQ(rows(k.monthly), "P01|五金|螺栓|M8|个|11|16.5\n"
                                   "P02|五金|螺母|M8|个|4|2");
        EXPECT_EQ(totals({f->Edit3, f->Edit4}), QStringList({"15.00", "18.50"}));
        // Behind the five goods fields come the month quantity at 5 and the month amount at 6.
        EXPECT_EQ(f->DBGrid1->query()->fieldNames().at(6), QString("本月%1金额").arg(k.word));

        f->ComboBox1->setEditText("二号库");
        emit f->Panel5->clicked();
        EXPECT_EQ(rows(k.monthly), "P02|五金|螺母|M8|个|4|2");
        emit f->Panel6->clicked();
        EXPECT_EQ(totals({f->Edit3, f->Edit4}), QStringList({"15.00", "18.50"}));

        // December of the year before: only its own line, not January's.
        f->Edit2->setText("12");
        // The month was set first, so the fields pass through December 2025, which has no lines;
        // that step must stay silent too. This write then gives December 2024.
        f->Edit1->setText("2024");
        EXPECT_EQ(rows(k.monthly), "P01|五金|螺栓|M8|个|100|100");
        EXPECT_TRUE(messages->empty()) << "a field change tells nothing";
    });
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryKindTest, ::testing::ValuesIn(kKinds));

// The month of 31 December must end before 1 January of the next year: the day has 2, the month 1
// + 2 = 3, and the 4 of New Year's Day stays out.
TEST_F(GoodsReportTest, DailyReportOfADecemberDayEndsWithTheYear) {
    const KindCase& k = kKinds[0];
    line(k, "2024-12-01", "P01", "螺栓", 1, 1);
    line(k, "2024-12-31", "P01", "螺栓", 2, 2);
    line(k, "2025-01-01", "P01", "螺栓", 4, 4);
    ThwjcrbbForm* f = hwjcrbbForm;
    open("Panel62Click", f, [&] {
        // A kind is chosen first, so that the date write after it recomputes.
        f->Panel8Click();
        f->DateEdit1->setText("2024-12-31");
        EXPECT_EQ(rows(k.daily), "P01|五金|螺栓|M8|个|2|2|3|3");
    });
}

TEST_F(GoodsReportTest, AnEmptyMonthEmptiesTheTableAndOnlyTheMonthlyKindPanelsSaySo) {
    const KindCase& k = kKinds[1];
    // Stale rows in both scratch tables show that computing an empty month clears them. The daily
    // table takes five goods values and four figures, the monthly one five and two.
    db::Query(QString("insert into [%1] values('X','a','b','c','d',1,1,1,1)").arg(k.daily)).execSQL();
    db::Query(QString("insert into [%1] values('X','a','b','c','d',1,1)").arg(k.monthly)).execSQL();
    // November has the one line; the month the windows open on, January, has none.
    line(k, "2025-11-05", "P01", "螺栓", 1, 1);
    open("Panel62Click", hwjcrbbForm, [&] {
        hwjcrbbForm->Panel9Click();
        EXPECT_EQ(count(k.daily), 0);
        EXPECT_EQ(hwjcrbbForm->Edit4->text(), "0.00");
        EXPECT_TRUE(messages->empty());
        EXPECT_FALSE(tjgcForm->isVisible());
    });
    open("Panel65Click", hwjcybbForm, [&] {
        ThwjcybbForm* f = hwjcybbForm;
        f->Panel9Click();
        EXPECT_EQ(messages->texts(), QStringList({"当月无录入数据！"}));
        EXPECT_EQ(messages->last().kind, ui::MessageKind::Notice);
        EXPECT_EQ(messages->last().caption, "Marbex");
        EXPECT_EQ(count(k.monthly), 0);
        EXPECT_FALSE(tjgcForm->isVisible());
        // Cleared here so that the last check sees just the messages of the field changes. The
        // warehouse name is then typed before its panel is clicked, since a refusal would leave a
        // message too.
        messages->clear();
        f->ComboBox1->setEditText("一号库");
        f->Panel5Click();
        // November finds the line of quantity 1; October empties the table again, this time
        // without a message.
        f->Edit2->setText("11");
        EXPECT_EQ(f->Edit3->text(), "1.00");
        f->Edit2->setText("10");
        EXPECT_EQ(count(k.monthly), 0);
        EXPECT_TRUE(messages->empty()) << "only the kind panels tell of an empty month";
    });
}

TEST_F(GoodsReportTest, MonthlyFieldsTakeDigitsOnlyAndABadMonthChangesNothing) {
    const KindCase& k = kKinds[2];
    line(k, "2025-01-09", "P01", "螺栓", 3, 4.5);
    ThwjcybbForm* f = hwjcybbForm;
    open("Panel65Click", f, [&] {
        f->Panel10Click();
        EXPECT_EQ(f->Edit3->text(), "3.00");
        // "01" and "1" are the same month.
        f->Edit2->setText("01");
        // The leading zero changes the text but not the month, so the rows stay the same.
        EXPECT_EQ(rows(k.monthly), "P01|五金|螺栓|M8|个|3|4.5");

        // The message joins the year, the month as typed and day 01, hence 2025-13-01. The month
        // is checked before the scratch table is emptied, so the last rows and totals survive.
        f->Edit2->setText("13");
        EXPECT_EQ(messages->texts(), QStringList({"“2025-13-01”不是有效的日期，请输入正确的年份和月份！"}));
        EXPECT_EQ(messages->last().kind, ui::MessageKind::Error);
        EXPECT_EQ(rows(k.monthly), "P01|五金|螺栓|M8|个|3|4.5") << "a bad month writes nothing";
        EXPECT_EQ(f->Edit3->text(), "3.00");
        EXPECT_FALSE(tjgcForm->isVisible());

        // Clearing a field computes nothing; the other field is used as it stands.
        messages->clear();
        f->Edit2->setText("1");
        // With the year empty nothing runs, though the month is valid, so the totals still show
        // January's 3.00.
        f->Edit1->setText("");
        EXPECT_TRUE(messages->empty());
        EXPECT_EQ(f->Edit3->text(), "3.00");
        f->Edit1->setText("2");  // a year typed digit by digit: year 2 has no lines
        EXPECT_EQ(count(k.monthly), 0);

        // Only digits and backspace reach the fields.
        f->Edit1->setText("202");
        f->Edit1->setFocus();
        // The refused characters come before the 5, so the text would show one that got through.
        // The 5 turns 202 into 2025, which recomputes January 2025 and brings back 3.00.
        for (const QString& typed : {QString("a"), QString("-"), QString("."), QString(" "), QString("5")}) {
            // The key code is 0, so the character is known only from the event's text.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, typed);
            QApplication::sendEvent(f->Edit1, &press);
        }
        EXPECT_EQ(f->Edit1->text(), "2025");
        EXPECT_EQ(f->Edit3->text(), "3.00");
        // Backspace arrives as character 8, which the digit filter has to let through.
        QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QString(QChar(8)));
        QApplication::sendEvent(f->Edit1, &backspace);
        EXPECT_EQ(f->Edit1->text(), "202");
    });
}

TEST_F(GoodsReportTest, ChosenPanelsAndScopeChangesWithoutAKindComputeNothing) {
    const KindCase& k = kKinds[0];
    line(k, "2025-01-15", "P01", "螺栓", 1, 1);
    ThwjcrbbForm* f = hwjcrbbForm;
    open("Panel62Click", f, [&] {
        f->ComboBox1->setEditText("一号库");
        f->Panel5Click();
        EXPECT_EQ(f->FWarehouseScope, 1);
        EXPECT_EQ(count(k.daily), 0) << "no kind chosen: only the scope changes";
        f->Panel8Click();
        EXPECT_EQ(count(k.daily), 1);
        // Emptying the table behind the window's back makes a recomputation visible: if a click on
        // a chosen panel ran again, the count would be 1.
        db::Query("delete from [入库单日报表临时表]").execSQL();
        f->Panel8Click();  // already chosen
        f->Panel5Click();  // already chosen
        EXPECT_EQ(count(k.daily), 0);
    });
}

TEST_F(GoodsReportTest, ReceiptsSavedThroughTheEntryWindowAreReported) {
    // A receipt of 2 × P01 (at 1.5) into 一号库, entered and saved in its window.
    modal->setCallback([](QDialog* dialog) {
        // The callback stands in for the user in each modal dialog. It fills the receipt window
        // first; AddLine then brings up the line dialog, and the callback is entered again for
        // that one.
        if (dialog == hprkForm) {
            hprkForm->Edit4->setText("华东公司");
            QComboBox* box = qobject_cast<QComboBox*>(hprkForm->control("ComboBox1"));
            box->addItem("一号库");
            box->setCurrentIndex(box->findText("一号库"));
            // setCurrentIndex does not emit activated, the signal of a user's choice, so it is
            // emitted by hand.
            emit box->activated(box->currentIndex());
            hprkForm->AddLine();
        } else if (dialog == xsddsingleForm) {
            xsddsingleForm->Edit1->setText("P01");
            xsddsingleForm->Edit3->setText("2");
            xsddsingleForm->BitBtn1->click();
            xsddsingleForm->BitBtn2->click();
        }
        return 0;
    });
    hprkForm->PrepareNewDocument();
    hprkForm->ShowModal();
    // Set before the save, so that a question it asks is answered with yes.
    messages->answer(true);
    hprkForm->SaveDocumentOnExit();
    // Stops here when nothing was saved and lists the messages, since the report check below would
    // say little about the cause.
    ASSERT_EQ(count("货品入库单"), 1) << messages->texts().join(";").toStdString();

    open("Panel62Click", hwjcrbbForm, [&] {
        hwjcrbbForm->Panel8Click();
        // 2 at 1.5 is 3. The receipt falls on the day the report opens on, so day and month
        // figures are equal.
        EXPECT_EQ(rows("入库单日报表临时表"), "P01|五金|螺栓|M8|个|2|3|2|3");
    });
}

TEST_F(GoodsReportTest, ReopeningRecomputesTheLastKindForANewDateAndResetsTheChoices) {
    const KindCase& k = kKinds[0];
    line(k, "2025-01-15", "P01", "螺栓", 1, 1);
    line(k, "2025-01-16", "P01", "螺栓", 2, 2);
    ThwjcrbbForm* f = hwjcrbbForm;
    open("Panel62Click", f, [&] {
        f->Panel8Click();
        f->DateEdit1->setText("2025-01-16");
        EXPECT_EQ(rows(k.daily), "P01|五金|螺栓|M8|个|2|2|3|3");
    });
    open("Panel62Click", f, [&] {
        // The opener's date write ran the last kind for today, then reset the choices.
        EXPECT_EQ(rows(k.daily), "P01|五金|螺栓|M8|个|1|1|3|3");
        // The choices are reset after that run: the scratch table still holds its rows while the
        // totals show zero.
        EXPECT_EQ(f->FReportKind, 0);
        EXPECT_FALSE(chosen(f->Panel8));
        EXPECT_EQ(f->Edit1->text(), "0.00");
    });
}

TEST_F(GoodsReportTest, OpenersRefuseWithoutTheRight) {
    addStaff("张三", "1");
    // A right entered as 0 denies the window.
    addRight("张三", "货物进出日报表管理", 0);
    addRight("张三", "货物进出月报表管理", 0);
    LoginForm->FOperatorName = "张三";
    mainForm->RunOpener("Panel62Click");
    mainForm->RunOpener("Panel65Click");
    EXPECT_TRUE(modal->shown().isEmpty());
    EXPECT_EQ(messages->texts(), QStringList({"对不起，你无权进行货物进出日报表管理！", "对不起，你无权进行货物进出月报表管理！"}));
    EXPECT_EQ(messages->last().caption, "提示信息");
}

TEST_F(GoodsReportTest, PrintsTheScratchTableOfTheChosenKind) {
    line(kKinds[1], "2025-01-15", "P01", "螺栓", 2, 5);
    line(kKinds[1], "2025-01-20", "P02", "螺母", 4, 3.2);
    open("Panel62Click", hwjcrbbForm, [&] {
        hwjcrbbForm->BitBtn1->click();  // no kind: nothing
        EXPECT_TRUE(rkdrbbreportForm->QuickRep1.label("QRLabel10")->caption().isEmpty());
        hwjcrbbForm->Panel9Click();
        // The print shows the last computation as it stands, without recomputing.
        line(kKinds[1], "2025-01-15", "P01", "螺栓", 100, 100);
        hwjcrbbForm->BitBtn1->click();
        const report::Report& r = rkdrbbreportForm->QuickRep1;
        EXPECT_EQ(r.label("QRLabel10")->caption(), "东方贸易出库情况日报表");
        EXPECT_EQ(r.label("QRLabel11")->caption(), "2025年 01月 15日");
        const report::Document doc = report::layout(r);
        ASSERT_EQ(doc.pageCount(), 1);
        const report::Page& page = doc.pages[0];
        EXPECT_EQ(page.textsOf(report::BandKind::ColumnHeader),
                  QStringList({"商品编号", "商品名称", "商品型号", "单位", "当日出库数量", "当日出库金额", "本月出库数量", "本月出库金额"}));
        EXPECT_EQ(page.textsOf("QRDBText2"), QStringList({"螺栓", "螺母"}));
        // 螺母 has a line on the 20th but none on the 15th, so its day quantity prints as 0.
        EXPECT_EQ(page.textsOf("QRDBText5"), QStringList({"2", "0"}));
        EXPECT_EQ(page.textsOf("QRDBText8"), QStringList({"5", "3.2"}));
        EXPECT_EQ(r.expression("QRExpr4")->expression(), "sum([本月出库金额])");
        // Sum of the month quantity, 2 + 4. The late line of 100 would make it 106.
        EXPECT_DOUBLE_EQ(r.expression("QRExpr3")->value(r), 6);
    });
    open("Panel65Click", hwjcybbForm, [&] {
        // This click computes afresh, so the late line counts here: 5 + 3.2 + 100 = 108.2.
        hwjcybbForm->Panel9Click();
        // The heading repeats the month as typed, so 01 gives 2025年01月.
        hwjcybbForm->Edit2->setText("01");
        hwjcybbForm->BitBtn1->click();
        const report::Report& r = rkdybbreportForm->QuickRep1;
        EXPECT_EQ(r.label("QRLabel8")->caption(), "东方贸易出库情况月报表");
        EXPECT_EQ(r.label("QRLabel9")->caption(), "2025年01月");
        EXPECT_EQ(r.label("QRLabel6")->caption(), "本月出库金额");
        EXPECT_EQ(r.dataField("QRDBText6")->field(), "本月出库金额");
        EXPECT_NEAR(r.expression("QRExpr2")->value(r), 108.2, 1e-9);
    });
}

}  // namespace
