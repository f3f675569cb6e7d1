// The sales and collection daily and monthly reports on their real windows: the four
// kinds computed from stored invoices and collections, day and month figures, totals,
// the empty-month message, recomputation by the date or year/month fields, printing.
#include "../stock/stock_fixture.h"

#include "data/query.h"
#include "os/clock.h"
#include "report/pagemodel.h"
#include "report/report.h"
#include "reports/xshkrbbform.h"
#include "reports/xshkreportforms.h"
#include "reports/xshkybbform.h"
#include "shell/loginform.h"
#include "shell/mainform.h"
#include "shell/sharedwindows.h"
#include "shell/userinfoform.h"
#include "ui/colors.h"
#include "ui/datagrid.h"
#include "ui/dateedit.h"
#include "ui/progress.h"
#include "ui/togglepanel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using testing_support::StockTest;

// The tests write invoice and collection lines straight into the tables, open a report window
// through the main form's opener, act on it while it is shown, and compare the scratch table that
// the chosen kind fills with the totals fields and the grid. March 2025 is the common data set, so
// the expected figures in the tests below all come from march() unless a test inserts its own
// lines.
class SalesReportTest : public StockTest {
protected:
    // The company name is set after the login. The printing test relies on it, because each
    // printed title starts with this name.
    void SetUp() override {
        StockTest::SetUp();
        loginSuperuser();
        userinfoForm->FCompanyName = "东方贸易";
    }
    // One invoice line: date, customer code and name, goods (code, type, name, model,
    // unit), quantity and amount.
    static void invoice(const QString& date, const QVariant& customerCode, const QVariant& customer,
                        const QString& code, const QString& name, double quantity, double amount) {
        // The customer code and name are variants so that a test can store a null with QVariant()
        // or an empty string with "", which the reports treat as different customers. Voucher,
        // goods type, model and unit are the same on every line, so rows can differ only by goods,
        // customer and date.
        db::Query q("insert into [销售开单] ([销售日期],[凭证号],[客户编号],[客户名称],[商品编号],[商品类型],[商品名称],"
                    "[商品型号],[单位],[数量],[金额]) values (:d,'XS',:kb,:km,:c,'五金',:n,'M8','个',:q,:a)");
        q.setParam("d", date);
        q.setParam("kb", customerCode);
        q.setParam("km", customer);
        q.setParam("c", code);
        q.setParam("n", name);
        q.setParam("q", quantity);
        q.setParam("a", amount);
        q.execSQL();
    }
    // The received amount is bound to both the total and the received column and the open amount
    // is 0, so every line counts as paid in full.
    static void collection(const QString& date, const QVariant& customerCode, const QVariant& customer,
                           const QString& code, const QString& name, double received) {
        db::Query q("insert into [销售收款单] ([收款日期],[凭证号],[客户编号],[客户名称],[商品编号],[商品类型],"
                    "[商品名称],[商品型号],[单位],[总金额],[已收金额],[未收金额]) values "
                    "(:d,'SK',:kb,:km,:c,'五金',:n,'M8','个',:r,:r,0)");
        q.setParam("d", date);
        q.setParam("kb", customerCode);
        q.setParam("km", customer);
        q.setParam("c", code);
        q.setParam("n", name);
        q.setParam("r", received);
        q.execSQL();
    }
    // March 2025: two lines of 螺栓 on the 10th, 螺母 on the 20th (after the chosen
    // day), lines in February and April that fall outside the month; two customers,
    // 华东公司 once under another code.
    static void march() {
        // The two lines of the 10th give the day's figures: quantity 2 + 3 = 5 and amount 5 + 7.5
        // = 12.5. With the 20th the month comes to 15 and 20.50.
        invoice("2025-03-10", "K01", "华东公司", "P01", "螺栓", 2, 5);
        invoice("2025-03-10", "K09", "华东公司", "P01", "螺栓", 3, 7.5);
        invoice("2025-03-20", "K02", "华北公司", "P02", "螺母", 10, 8);
        // These two lie directly outside the month on either side and are large, so a wrong date
        // bound would show at once as 250 too much in the amount.
        invoice("2025-02-28", "K01", "华东公司", "P01", "螺栓", 100, 250);
        invoice("2025-04-01", "K01", "华东公司", "P01", "螺栓", 100, 250);
        // Collections add up differently by goods and by customer: P01 has 4 + 6 = 10 and P02 1.5,
        // while 华东公司 has 4 and 华北公司 6 + 1.5 = 7.5. The line of the 31st checks that the last day
        // belongs to the month.
        collection("2025-03-10", "K01", "华东公司", "P01", "螺栓", 4);
        collection("2025-03-15", "K02", "华北公司", "P01", "螺栓", 6);
        collection("2025-03-31", "K02", "华北公司", "P02", "螺母", 1.5);
        collection("2025-04-01", "K02", "华北公司", "P02", "螺母", 99);
    }
    // The steps run inside the modal callback, that is, while the opener is still waiting for the
    // dialog. They are captured by value because the callback stays registered after this function
    // returns. Any other dialog that appears is answered with 0 and gets no steps.
    void openDaily(const std::function<void(TxshkrbbForm*)>& steps) {
        modal->setCallback([steps](QDialog* dialog) {
            if (dialog == xshkrbbForm) steps(xshkrbbForm);
            return 0;
        });
        mainForm->RunOpener("Panel63Click");
    }
    // Works as openDaily does, and replaces the callback set there, so a test can use both windows
    // one after the other.
    void openMonthly(const std::function<void(TxshkybbForm*)>& steps) {
        modal->setCallback([steps](QDialog* dialog) {
            if (dialog == xshkybbForm) steps(xshkybbForm);
            return 0;
        });
        mainForm->RunOpener("Panel66Click");
    }
    // Kinds count from 1 and the list from 0, so kind 3 gives Panel5. The kind must be 1 to 4; 0,
    // the value for nothing chosen, has no panel.
    static ui::TogglePanel* panel(SalesReportWindow* w, int kind) {
        return QList<ui::TogglePanel*>{w->Panel3, w->Panel4, w->Panel5, w->Panel6}[kind - 1];
    }
    // Lays the report out in memory and gathers the texts of all pages into one flat list.
    // Positions and page breaks are lost, so a test can ask only whether a text occurs.
    static QStringList printedTexts(report::Report& r) {
        const report::Document document = report::layout(r);
        QStringList texts;
        for (const auto& page : document.pages)
            for (const report::PageText& t : page.texts) texts << t.text;
        return texts;
    }
};

// The rows are written as dump() returns them, with "|" between columns and a line break between
// rows. The column count of the grid equals the number of fields in such a row, for instance 9 for
// kind 1.
struct DailyCase {
    int kind;
    const char* table;
    const char* rows;
    const char* totals;  // Edit1|Edit2|Edit3|Edit4
    bool quantityShown;
    int gridColumns;
};

TEST_F(SalesReportTest, EachDailyKindSumsTheDayAndTheWholeMonthPerKey) {
    march();
    // The day's figures come before the month's. P02 was not sold on the 10th but still has a row,
    // "0|0|10|8", because the month decides which keys appear. Kinds without quantities leave
    // Edit1 and Edit3 at 0.00 and put the day and month amounts in Edit2 and Edit4.
    const DailyCase cases[] = {
        {1, "商品销售日报表临时表", "P01|五金|螺栓|M8|个|5|12.5|5|12.5\nP02|五金|螺母|M8|个|0|0|10|8", "5.00|12.50|15.00|20.50",
         true, 9},
        {2, "商品销售回款日报表临时表", "P01|五金|螺栓|M8|个|4|10\nP02|五金|螺母|M8|个|0|1.5", "0.00|4.00|0.00|11.50",
         false, 7},
        // One row per customer name, with the code of its first line.
        {3, "客户销售日报表临时表", "K01|华东公司|12.5|12.5\nK02|华北公司|0|8", "0.00|12.50|0.00|20.50", false, 4},
        {4, "客户回款日报表临时表", "K01|华东公司|4|4\nK02|华北公司|0|7.5", "0.00|4.00|0.00|11.50", false, 4},
    };
    openDaily([&](TxshkrbbForm* w) {
        EXPECT_EQ(w->FReportKind, 0);
        // The date is set while no kind is chosen; the click on the panel then computes with it.
        w->DateEdit1->setText("2025-03-10");
        for (const DailyCase& c : cases) {
            SCOPED_TRACE(c.kind);
            panel(w, c.kind)->clicked();
            EXPECT_EQ(w->FReportKind, c.kind);
            EXPECT_EQ(ui::lookOf(*panel(w, c.kind)), ui::chosenLook());
            EXPECT_EQ(dump(c.table).toStdString(), c.rows);
            EXPECT_EQ((QStringList{w->Edit1->text(), w->Edit2->text(), w->Edit3->text(), w->Edit4->text()}.join('|'))
                          .toStdString(),
                      c.totals);
            // isHidden() tells whether the field itself was hidden, whatever the state of the
            // window around it, so the check does not depend on the dialog being on screen.
            EXPECT_EQ(!w->Edit1->isHidden(), c.quantityShown);
            EXPECT_EQ(!w->Label4->isHidden(), c.quantityShown);
            EXPECT_FALSE(w->Edit2->isHidden());
            // The grid has to show the set of the kind just clicked. An ASSERT leaves only this
            // lambda, so the opener still returns normally.
            ASSERT_EQ(w->DBGrid1->query(), &w->scratchSet(c.kind));
            EXPECT_EQ(w->DBGrid1->model()->columnCount(), c.gridColumns);
            EXPECT_EQ(w->DBGrid1->model()->rowCount(), 2);
            EXPECT_FALSE(tjgcForm->isVisible());
        }
        EXPECT_TRUE(messages->empty()) << messages->texts().join("|").toStdString();
    });
}

// In the monthly window Edit1 and Edit2 hold the year and the month, which leaves Edit3 and Edit4
// for the totals.
struct MonthlyCase {
    int kind;
    const char* table;
    const char* rows;
    const char* totals;  // Edit3|Edit4
    bool quantityShown;
};

TEST_F(SalesReportTest, EachMonthlyKindSumsTheMonthPerKey) {
    march();
    // There are no day columns here, so each row carries the month's sums alone. In kind 3 华东公司
    // has quantity 2 + 3 = 5 and amount 12.5, although its lines carry two different codes.
    const MonthlyCase cases[] = {
        {1, "商品销售月报表临时表", "P01|五金|螺栓|M8|个|5|12.5\nP02|五金|螺母|M8|个|10|8", "15.00|20.50", true},
        {2, "商品销售回款月报表临时表", "P01|五金|螺栓|M8|个|10\nP02|五金|螺母|M8|个|1.5", "0.00|11.50", false},
        // The customer-sales kind counts quantities as well.
        {3, "客户销售月报表临时表", "K01|华东公司|5|12.5\nK02|华北公司|10|8", "15.00|20.50", true},
        {4, "客户回款月报表临时表", "K01|华东公司|4\nK02|华北公司|7.5", "0.00|11.50", false},
    };
    openMonthly([&](TxshkybbForm* w) {
        // The window opens on the current month, written without a leading zero, so both fields
        // must be set before the first panel is clicked.
        EXPECT_EQ(w->Edit1->text(), QString::number(os::Clock::today().year()));
        EXPECT_EQ(w->Edit2->text(), QString::number(os::Clock::today().month()));
        w->Edit1->setText("2025");
        w->Edit2->setText("3");
        for (const MonthlyCase& c : cases) {
            SCOPED_TRACE(c.kind);
            panel(w, c.kind)->clicked();
            EXPECT_EQ(dump(c.table).toStdString(), c.rows);
            EXPECT_EQ((w->Edit3->text() + "|" + w->Edit4->text()).toStdString(), c.totals);
            EXPECT_EQ(!w->Edit3->isHidden(), c.quantityShown);
            EXPECT_FALSE(w->Edit4->isHidden());
            EXPECT_EQ(w->DBGrid1->model()->rowCount(), 2);
        }
        EXPECT_TRUE(messages->empty()) << messages->texts().join("|").toStdString();
    });
}

TEST_F(SalesReportTest, ChangingTheDayRecomputesSilentlyAndAnEmptyMonthIsToldOnlyOnAClick) {
    march();
    openDaily([&](TxshkrbbForm* w) {
        // No line falls in May, so the click gives the notice, but the kind stays chosen. The
        // later date changes depend on that, as they recompute whichever kind is current.
        w->DateEdit1->setText("2025-05-10");
        panel(w, 1)->clicked();
        EXPECT_EQ(messages->texts(), QStringList{"当月无录入数据！"});
        EXPECT_EQ(messages->last().caption, "Marbex");
        EXPECT_EQ(messages->last().kind, ui::MessageKind::Notice);
        EXPECT_FALSE(tjgcForm->isVisible());
        EXPECT_EQ(w->FReportKind, 1);
        EXPECT_EQ(ui::lookOf(*w->Panel3), ui::chosenLook());
        EXPECT_EQ(dump("商品销售日报表临时表"), "");
        EXPECT_EQ(w->DBGrid1->model()->rowCount(), 0);
        EXPECT_EQ(w->Edit4->text(), "0.00");

        // The 20th: the day columns follow the new day, the month stays March.
        messages->clear();
        // Setting the text is enough to recompute. P01 keeps its month figures 5 and 12.5 while
        // its day figures drop to 0, and P02 now has 10 and 8 in both pairs.
        w->DateEdit1->setText("2025-03-20");
        EXPECT_EQ(dump("商品销售日报表临时表"), "P01|五金|螺栓|M8|个|0|0|5|12.5\nP02|五金|螺母|M8|个|10|8|10|8");
        EXPECT_EQ(w->Edit1->text() + "|" + w->Edit4->text(), "10.00|20.50");
        // Back to an empty month: no message, the grid and totals emptied.
        w->DateEdit1->setText("2025-06-01");
        EXPECT_TRUE(messages->empty());
        EXPECT_EQ(w->Edit4->text(), "0.00");
        EXPECT_EQ(w->DBGrid1->model()->rowCount(), 0);
        EXPECT_EQ(w->FReportKind, 1);
    });
}

TEST_F(SalesReportTest, DecemberEndsBeforeTheFirstOfJanuary) {
    // The month after December lies in the next year. The line of the 31st must count and that of
    // 1 January must not, which gives 2 + 3 = 5 for the month and 3 for the day.
    invoice("2025-12-01", "K01", "华东公司", "P01", "螺栓", 1, 2);
    invoice("2025-12-31", "K01", "华东公司", "P01", "螺栓", 1, 3);
    invoice("2026-01-01", "K01", "华东公司", "P01", "螺栓", 1, 100);
    openDaily([&](TxshkrbbForm* w) {
        w->DateEdit1->setText("2025-12-31");
        panel(w, 3)->clicked();
        EXPECT_EQ(dump("客户销售日报表临时表"), "K01|华东公司|3|5");
    });
    openMonthly([&](TxshkybbForm* w) {
        w->Edit1->setText("2025");
        w->Edit2->setText("12");
        panel(w, 3)->clicked();
        // The first number is the quantity here, 1 + 1 = 2, where the daily row above had the
        // day's amount.
        EXPECT_EQ(dump("客户销售月报表临时表"), "K01|华东公司|2|5");
        // A leading zero selects the same month.
        w->Edit2->setText("012");
        EXPECT_EQ(dump("客户销售月报表临时表"), "K01|华东公司|2|5");
        EXPECT_EQ(w->Edit4->text(), "5.00");
    });
}

TEST_F(SalesReportTest, ASecondClickOnTheChosenKindDoesNotRecomputeButAnotherKindAndBackDoes) {
    march();
    openDaily([&](TxshkrbbForm* w) {
        w->DateEdit1->setText("2025-03-10");
        panel(w, 4)->clicked();
        // Added while the window is open, so the totals show whether a click read the table again:
        // 4.00 means it did not, 5.00 means it did.
        collection("2025-03-10", "K03", "西南公司", "P01", "螺栓", 1);
        panel(w, 4)->clicked();
        EXPECT_EQ(w->Edit2->text(), "4.00");
        panel(w, 2)->clicked();
        panel(w, 4)->clicked();
        EXPECT_EQ(w->Edit2->text(), "5.00");
        // In the order the lines are read: by date, the new line of the 10th second.
        EXPECT_EQ(dump("客户回款日报表临时表").toStdString(), "K01|华东公司|4|4\nK03|西南公司|1|1\nK02|华北公司|0|7.5");
    });
}

TEST_F(SalesReportTest, LinesWithoutACustomerShareOneRow) {
    // Each line has its own customer code, so the code in a result row tells which line opened it.
    // The two nulls give quantity 2 and amount 2 + 3 = 5 under K07, and the empty name keeps its
    // own row.
    invoice("2025-03-10", "K07", QVariant(), "P01", "螺栓", 1, 2);
    invoice("2025-03-11", "K08", QVariant(), "P01", "螺栓", 1, 3);
    invoice("2025-03-12", "K09", "", "P01", "螺栓", 1, 7);
    openMonthly([&](TxshkybbForm* w) {
        w->Edit1->setText("2025");
        w->Edit2->setText("3");
        panel(w, 3)->clicked();
        EXPECT_EQ(dump("客户销售月报表临时表"), "K07||2|5\nK09||1|7")
            << "the lines without a name are summed under the first one's code; an empty name is a name";
    });
}

TEST_F(SalesReportTest, MonthlyFieldsRefuseAMonthThatIsNoneAndIgnoreAnEmptiedField) {
    march();
    openMonthly([&](TxshkybbForm* w) {
        w->Edit1->setText("2025");
        w->Edit2->setText("3");
        panel(w, 1)->clicked();
        ASSERT_EQ(w->Edit4->text(), "20.50");
        // The month 13: told, and the report stays as it was.
        w->Edit2->setText("13");
        ASSERT_EQ(messages->shown().size(), 1);
        EXPECT_EQ(messages->last().kind, ui::MessageKind::Error);
        EXPECT_EQ(w->Edit4->text(), "20.50");
        EXPECT_EQ(w->DBGrid1->model()->rowCount(), 2);
        // Emptying a field does nothing.
        w->Edit2->setText("");
        EXPECT_EQ(messages->shown().size(), 1);
        EXPECT_EQ(w->Edit4->text(), "20.50");
        // Nor can a panel be chosen while the month is no month.
        ASSERT_EQ(w->Edit2->text(), "");
        // The click is refused with a second message before anything changes: kind 1 stays current
        // and the table of kind 2 stays empty.
        panel(w, 2)->clicked();
        EXPECT_EQ(messages->shown().size(), 2);
        EXPECT_EQ(w->FReportKind, 1);
        EXPECT_EQ(dump("商品销售回款月报表临时表"), "");
        // A valid month recomputes the kind that was still current, now for April, where only the
        // line of the 1st with 100 and 250 exists.
        w->Edit2->setText("4");
        EXPECT_EQ(dump("商品销售月报表临时表").toStdString(), "P01|五金|螺栓|M8|个|100|250");
        EXPECT_FALSE(tjgcForm->isVisible());
    });
}

TEST_F(SalesReportTest, PrintingPrintsTheCurrentContentWithTitleAndDate) {
    march();
    openDaily([&](TxshkrbbForm* w) {
        // Nothing chosen: nothing printed.
        w->BitBtn1->click();
        EXPECT_EQ(xsrbbForm->titleLabel()->caption(), "销售日报表");

        w->DateEdit1->setText("2025-03-10");
        panel(w, 1)->clicked();
        w->BitBtn1->click();
        const QStringList texts = printedTexts(xsrbbForm->QuickRep1);
        // Each entry must match a whole printed text, not a part of one. 12.5 is the amount of
        // P01, 15 the month's quantity 5 + 10 and 20.5 the month's amount; printed numbers drop
        // the trailing zero that the totals fields show.
        for (const char* shown : {"东方贸易销售日报表", "2025年 03月 10日", "商品编号", "单位", "当日销售数量", "本月销售金额",
                                  "合计：", "P01", "螺母", "12.5", "20.5", "15"})
            EXPECT_TRUE(texts.contains(shown)) << shown << " in " << texts.join("|").toStdString();
        // The goods type is a column of the scratch table but is left out of the printed layout.
        EXPECT_FALSE(texts.contains("商品类型"));
        EXPECT_FALSE(texts.contains("五金"));

        // The collection kind after an empty month: its layout without detail rows.
        w->DateEdit1->setText("2025-05-10");
        panel(w, 4)->clicked();
        w->BitBtn1->click();
        // Each kind prints through its own report form, so this reads another form than the sales
        // report above.
        const QStringList empty = printedTexts(khhkrbbreportForm->QuickRep1);
        EXPECT_TRUE(empty.contains("东方贸易客户回款日报表"));
        EXPECT_TRUE(empty.contains("2025年 05月 10日"));
        EXPECT_TRUE(empty.contains("客户／部门名称"));
        EXPECT_FALSE(empty.contains("华东公司"));
    });
    openMonthly([&](TxshkybbForm* w) {
        w->Edit1->setText("2025");
        // The month typed with a leading zero selects March as well. The total 11.5 is 10 for P01
        // and 1.5 for P02.
        w->Edit2->setText("03");
        panel(w, 2)->clicked();
        w->BitBtn1->click();
        const QStringList texts = printedTexts(xshkybbreportForm->QuickRep1);
        for (const char* shown : {"东方贸易销售回款月报表", "2025年03月", "回款金额", "11.5", "螺栓", "1.5"})
            EXPECT_TRUE(texts.contains(shown)) << shown << " in " << texts.join("|").toStdString();
    });
}

TEST_F(SalesReportTest, OpeningResetsTheKindTheTotalsAndTheQuantityFields) {
    march();
    openDaily([&](TxshkrbbForm* w) {
        w->DateEdit1->setText("2025-03-10");
        // Kind 2 hides the quantity fields and the date is in March, so the first opening leaves a
        // state that the second one has to undo.
        panel(w, 2)->clicked();
        EXPECT_TRUE(w->Edit1->isHidden());
        w->BitBtn4->click();
    });
    openDaily([&](TxshkrbbForm* w) {
        EXPECT_EQ(w->FReportKind, 0);
        EXPECT_EQ(w->DateEdit1->text(), os::Clock::today().toString("yyyy-MM-dd"));
        for (QLineEdit* e : {w->Edit1, w->Edit2, w->Edit3, w->Edit4}) EXPECT_EQ(e->text(), "0.00");
        EXPECT_FALSE(w->Edit1->isHidden());
        EXPECT_FALSE(w->Label2->isHidden());
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(ui::lookOf(*panel(w, k)), ui::normalLook(ui::colors::btnFace()));
        EXPECT_EQ(w->DBGrid1->model()->rowCount(), 0);
    });
    EXPECT_TRUE(messages->empty()) << messages->texts().join("|").toStdString();
}

TEST_F(SalesReportTest, TheOpenersCheckTheirRights) {
    addStaff("张三", "1");
    addRight("张三", "销售情况日报表管理", 0);
    addRight("张三", "销售情况月报表管理", 0);
    // The operator is switched by name alone, without another login. The rights were added with 0,
    // which the openers take as refused.
    LoginForm->FOperatorName = "张三";
    modal->setCallback([](QDialog*) { return 0; });
    mainForm->RunOpener("Panel63Click");
    mainForm->RunOpener("Panel66Click");
    EXPECT_EQ(messages->texts(),
              QStringList({"对不起，你无权进行销售情况日报表管理！", "对不起，你无权进行销售情况月报表管理！"}));
    // A refusal must come before the window is shown, so neither dialog may appear among those run
    // modally.
    EXPECT_FALSE(modal->shown().contains(xshkrbbForm));
    EXPECT_FALSE(modal->shown().contains(xshkybbForm));
}

}  // namespace
