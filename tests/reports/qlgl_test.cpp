// The money-flow daily and monthly journals: per kind the debit and credit sums of a
// day or a month, their totals, the no-data messages, refused months and the shared
// print layout retargeted per kind.
#include "../shell/shell_fixture.h"

#include "data/query.h"
#include "report/pagemodel.h"
#include "reports/aggregate.h"
#include "reports/qlglrbbform.h"
#include "reports/qlglrbbkinds.h"
#include "reports/qlglrbbreportform.h"
#include "reports/qlglyjzform.h"
#include "shell/loginform.h"
#include "shell/mainform.h"
#include "shell/sharedwindows.h"
#include "shell/userinfoform.h"
#include "trade/moneykinds.h"
#include "ui/datagrid.h"
#include "ui/dateedit.h"
#include "ui/togglepanel.h"

#include <QAbstractItemModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <functional>

#include <ostream>

// Readable values in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
// Both overloads stand in the global namespace beside the Qt types, because googletest looks
// PrintTo up by the argument's type and would not find them in the unnamed namespace below.
inline void PrintTo(const QStringList& list, std::ostream* os) { *os << '{' << list.join(" | ").toStdString() << '}'; }

using namespace testing_support;
using qlgl::JournalPeriod;
using qlgl::MoneyJournalKindOf;

namespace {

// The column a kind's journal groups by; it differs between kinds, as in 费用项目名称 for kind 1 and
// 单位名称 for 5 and 6.
QString groupOf(int kind) { return MoneyJournalKindOf(kind).groupColumn; }

// Shared steps for both windows: store document lines, open a window through its opener, then read
// the grid, the chosen panels and the print back as texts.
class MoneyJournalTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        LoginForm->FOperatorName = "超级用户";
        userinfoForm->FCompanyName = "东方贸易";
    }

    // One stored line of a money document of the kind.
    void addLine(int kind, const QString& date, const QString& voucher, const QString& group, QVariant debit,
                 QVariant credit) {
        const MoneyKind& money = MoneyKindOf(kind);
        // Names go into the text through arg since they cannot be bound; the values are bound. The
        // fixed line number 1 and balance 0 play no part in the debit and credit sums.
        db::Query q(QString("insert into [%1] ([序号],[录单日期],[单据编号],[%2],[借方金额],[贷方金额],[余额]) "
                            "values (1,:d,:n,:g,:db,:cr,0)")
                        .arg(money.table, groupOf(kind)));
        q.setParam("d", date);
        q.setParam("n", voucher);
        q.setParam("g", group);
        q.setParam("db", debit);
        q.setParam("cr", credit);
        q.execSQL();
    }

    // Opens a journal through its main-window opener and runs the steps while it is shown.
    void open(QDialog* window, const QString& handler, const std::function<void()>& steps) {
        openThrough(handler, window, steps);
    }
    void openDaily(const std::function<void()>& steps) { open(qlglrbbForm, "Panel61Click", steps); }
    void openMonthly(const std::function<void()>& steps) { open(qlglyjzForm, "Panel64Click", steps); }

    // The grid's rows as "group:debit:credit", sorted (the database's order is not given).
    static QStringList gridRows(const MoneyJournalForm& f) {
        QStringList rows;
        const QAbstractItemModel* m = f.DBGrid1->model();
        for (int r = 0; r < m->rowCount(); ++r) {
            QStringList cells;
            // Reads the displayed text, so amounts come with two decimals, as in 甲:15.50:2.00.
            for (int c = 0; c < m->columnCount(); ++c) cells << m->index(r, c).data().toString();
            rows << cells.join(":");
        }
        // Sorting goes by character code, which puts 乙 (U+4E59) before 甲 (U+7532) in the expected
        // lists.
        rows.sort();
        return rows;
    }

    // Goes through the six kind panels and returns the captions of those with the chosen look, so
    // one comparison shows both which panel is chosen and that no second one is.
    static QStringList chosenPanels(const MoneyJournalForm& f) {
        QStringList chosen;
        for (int k = 1; k <= 6; ++k)
            if (ui::lookOf(*f.kindPanel(k)) == ui::chosenLook()) chosen << f.kindPanel(k)->text();
        return chosen;
    }

    // One report serves both windows and keeps what the last print set until the next one changes
    // it.
    static report::Report& printed() { return qlglrbbreportForm->QuickRep1; }
    static QStringList printedTexts(report::BandKind band) {
        // The layout is made anew at each call from the report's data set, so call this while the
        // window is open: leaving the daily window closes the queries that the report reads.
        const report::Document doc = report::layout(printed());
        QStringList texts;
        for (const report::Page& page : doc.pages) texts << page.textsOf(band);
        // Drops empty texts as well, since a null QString compares equal to an empty one.
        texts.removeAll(QString());
        return texts;
    }
};

// ---------------------------------------------------------------- engine tables

TEST(MoneyJournalMonthBounds, GivesTheHalfOpenCalendarMonth) {
    // begin is the first day of the month and end the first day of the next, which no longer
    // belongs to it. Queries therefore compare with >= begin and < end.
    struct Case {
        const char* year;
        const char* month;
        QDate begin, end;
    };
    // The cases cover a leading zero, a leap February, December running into the next year and
    // blanks around the digits.
    const Case cases[] = {
        {"2025", "1", {2025, 1, 1}, {2025, 2, 1}},
        {"2025", "05", {2025, 5, 1}, {2025, 6, 1}},
        {"2025", "5", {2025, 5, 1}, {2025, 6, 1}},
        {"2024", "2", {2024, 2, 1}, {2024, 3, 1}},
        {"2025", "12", {2025, 12, 1}, {2026, 1, 1}},
        {" 2025 ", " 11 ", {2025, 11, 1}, {2025, 12, 1}},
    };
    for (const Case& c : cases) {
        const auto range = reports::MonthBounds(c.year, c.month);
        ASSERT_TRUE(range) << c.year << "-" << c.month;
        EXPECT_EQ(*range, (reports::MonthRange{c.begin, c.end})) << c.year << "-" << c.month;
    }
}

TEST(MoneyJournalMonthBounds, RefusesTextsThatGiveNoDate) {
    // Empty and blank texts, months outside 1 to 12, letters, signs, a point and an inner blank
    // are refused. QDate accepts negative years, so "-1" needs a check of its own; year 0 does not
    // exist in QDate.
    const std::pair<const char*, const char*> cases[] = {
        {"", "5"}, {"2025", ""}, {"   ", "5"}, {"2025", "0"}, {"2025", "13"}, {"2025", "00"},
        {"20a5", "5"}, {"2025", "5.0"}, {"-1", "5"}, {"2025", "-5"}, {"0", "5"}, {"2025", "1 2"},
    };
    for (const auto& [year, month] : cases) EXPECT_FALSE(reports::MonthBounds(year, month)) << year << "-" << month;
}

TEST(MoneyJournalKinds, GroupAndNameEachKindFromTheMoneyKinds) {
    struct Row {
        const char* group;
        const char* daily;
        const char* monthly;
        const char* monthlyTitle;
    };
    // Indexed by kind - 1. In the fourth row the monthly title word has 应收款帐 where the caption has
    // 应收帐款, so caption and titleWord are compared separately.
    const Row rows[] = {
        {"费用项目名称", "一般费用日记帐", "一般费用月记帐", "一般费用月记帐"},
        {"收入项目名称", "其它收入日记帐", "其它收入月记帐", "其它收入月记帐"},
        {"付款帐户名称", "应付帐款日记帐", "应付帐款月记帐", "应付帐款月记帐"},
        {"收款帐户名称", "应收帐款日记帐", "应收帐款月记帐", "应收款帐月记帐"},
        {"单位名称", "银行结算日记帐", "银行结算月记帐", "银行结算月记帐"},
        {"单位名称", "现金结算日记帐", "现金结算月记帐", "现金结算月记帐"},
    };
    for (int k = 1; k <= 6; ++k) {
        const auto& kind = MoneyJournalKindOf(k);
        const Row& r = rows[k - 1];
        EXPECT_EQ(kind.groupColumn, r.group) << k;
        EXPECT_EQ(kind.caption(JournalPeriod::Day), r.daily) << k;
        EXPECT_EQ(kind.titleWord(JournalPeriod::Day), r.daily) << k;
        EXPECT_EQ(kind.caption(JournalPeriod::Month), r.monthly) << k;
        EXPECT_EQ(kind.titleWord(JournalPeriod::Month), r.monthlyTitle) << k;
        EXPECT_TRUE(kind.sql(JournalPeriod::Day).contains("from [" + MoneyKindOf(k).table + "]")) << k;
    }
    // The day journal compares with one date; the month journal below uses a half-open range, so
    // the last day of the month counts and the first of the next does not. The parameter names
    // must match those used by the code that binds them.
    EXPECT_EQ(MoneyJournalKindOf(1).sql(JournalPeriod::Day),
              "select [费用项目名称],sum([借方金额]) as [借方金额合计],sum([贷方金额]) as [贷方金额合计] from [一般费用单] "
              "where [录单日期]=:ldrq group by [费用项目名称]");
    EXPECT_EQ(MoneyJournalKindOf(6).sql(JournalPeriod::Month),
              "select [单位名称],sum([借方金额]) as [借方金额合计],sum([贷方金额]) as [贷方金额合计] from [现金结算单] "
              "where [录单日期]>=:sBeginTime and [录单日期]<:sEndTime group by [单位名称]");
    // Kinds run from 1 to 6; the numbers on either side throw.
    EXPECT_THROW(MoneyJournalKindOf(0), std::out_of_range);
    EXPECT_THROW(MoneyJournalKindOf(7), std::out_of_range);
}

// ---------------------------------------------------------------- openers

TEST_F(MoneyJournalTest, OpenersRefuseWithoutTheRight) {
    const std::pair<const char*, const char*> cases[] = {{"Panel61Click", "钱流日记帐管理"},
                                                         {"Panel64Click", "钱流月记帐管理"}};
    addStaff("张三", "1");
    LoginForm->FOperatorName = "张三";
    for (const auto& [handler, right] : cases) {
        // 0 denies the right; the opener must then tell so once and show no window.
        addRight("张三", right, 0);
        messages->clear();
        mainForm->RunOpener(handler);
        ASSERT_EQ(messages->shown().size(), 1) << handler;
        EXPECT_EQ(messages->last().text, QString("对不起，你无权进行%1！").arg(right));
        EXPECT_EQ(messages->last().caption, "提示信息");
        EXPECT_EQ(messages->last().kind, ui::MessageKind::Error);
    }
    EXPECT_TRUE(modal->shown().isEmpty());
}

TEST_F(MoneyJournalTest, DailyOpensOnTodayWithNothingChosenAndPrintsNothing) {
    addLine(1, "2025-01-15", "FY1", "办公费", 10, 0);
    TqlglrbbForm* f = qlglrbbForm;
    openDaily([&] {
        // The first opening leaves a kind, totals and a row behind, which the second must not
        // show.
        f->Panel3Click();
        EXPECT_EQ(f->FMoneyKind, 1);
        f->BitBtn4->click();
    });
    // A marker text: a print sets this label to its title, so it stays only if nothing is printed.
    printed().label("QRLabel4")->setCaption("unchanged");
    // An old date, so that the today checked below must come from the opener.
    f->DateEdit1->setText("2020-01-01");
    openDaily([&] {
        EXPECT_EQ(f->windowTitle(), "钱流管理日记帐");
        EXPECT_EQ(f->DateEdit1->text(), "2025-01-15");
        EXPECT_EQ(f->Edit1->text(), "0.00");
        EXPECT_EQ(f->Edit2->text(), "0.00");
        EXPECT_EQ(f->FMoneyKind, 0);
        EXPECT_TRUE(chosenPanels(*f).isEmpty());
        EXPECT_EQ(f->DBGrid1->model()->rowCount(), 0);
        f->BitBtn1->click();
        EXPECT_EQ(printed().label("QRLabel4")->caption(), "unchanged") << "nothing printed without a kind";
        EXPECT_TRUE(messages->empty());
    });
}

TEST_F(MoneyJournalTest, MonthlyOpensOnTheCurrentMonthAndItsFieldsRunNothingBeforeAKind) {
    addLine(2, "2025-02-03", "SR1", "利息", 0, 8);
    TqlglyjzForm* f = qlglyjzForm;
    openMonthly([&] {
        f->Panel4Click();  // the previous opening chose a kind
        f->Edit2->setText("2");
        EXPECT_EQ(f->DBGrid1->model()->rowCount(), 1);
        f->BitBtn4->click();
    });
    messages->clear();
    openMonthly([&] {
        EXPECT_EQ(f->windowTitle(), "钱流管理月记帐");
        EXPECT_EQ(f->Edit1->text(), "2025");
        EXPECT_EQ(f->Edit2->text(), "1");
        EXPECT_EQ(f->Edit3->text(), "0.00");
        EXPECT_EQ(f->Edit4->text(), "0.00");
        EXPECT_EQ(f->FMoneyKind, 0);
        EXPECT_TRUE(chosenPanels(*f).isEmpty());
        EXPECT_EQ(f->DBGrid1->model()->rowCount(), 0) << "the opener's writes run no kind";
        // Without a kind even month 13 passes silently; the fields are checked when something is
        // to be computed.
        f->Edit2->setText("2");
        f->Edit1->setText("2024");
        f->Edit2->setText("13");
        EXPECT_EQ(f->DBGrid1->model()->rowCount(), 0);
        EXPECT_TRUE(messages->empty()) << messages->texts().join("|").toStdString();
        f->BitBtn1->click();
    });
}

// ---------------------------------------------------------------- one day per kind

class DailyKindTest : public MoneyJournalTest, public ::testing::WithParamInterface<int> {};

TEST_P(DailyKindTest, SumsTheDaysLinesPerGroupAndPrintsThem) {
    const int k = GetParam();
    // Another kind, filled with 1000 each, shows up if a query reads the wrong table.
    const int other = k == 1 ? 2 : 1;
    // 甲 gets 10 + 5.5 = 15.5 debit and 2 credit over two documents, 乙 gets 0 and 3; the totals are
    // 15.50 and 2 + 3 = 5.00.
    addLine(k, "2025-01-15", "V1", "甲", 10, 2);
    addLine(k, "2025-01-15", "V2", "甲", 5.5, 0);  // another document, same group
    addLine(k, "2025-01-15", "V2", "乙", 0, 3);
    addLine(k, "2025-01-14", "V0", "甲", 100, 100);  // another day
    addLine(other, "2025-01-15", "W1", "甲", 1000, 1000);  // another kind
    TqlglrbbForm* f = qlglrbbForm;
    openDaily([&] {
        f->kindPanel(k)->clicked();
        EXPECT_EQ(f->FMoneyKind, k);
        EXPECT_EQ(chosenPanels(*f), QStringList{MoneyJournalKindOf(k).dailyCaption});
        EXPECT_EQ(gridRows(*f), QStringList({"乙:0.00:3.00", "甲:15.50:2.00"}));
        EXPECT_EQ(f->DBGrid1->model()->headerData(0, Qt::Horizontal).toString(), groupOf(k));
        EXPECT_EQ(f->DBGrid1->columnWidth(0), 200);
        EXPECT_EQ(f->Edit1->text(), "15.50");
        EXPECT_EQ(f->Edit2->text(), "5.00");
        EXPECT_TRUE(messages->empty());

        f->BitBtn1->click();
        EXPECT_EQ(printed().label("QRLabel4")->caption(), "东方贸易" + MoneyJournalKindOf(k).dailyCaption);
        EXPECT_EQ(printed().label("QRLabel5")->caption(), "2025年 01月 15日");
        // The report reads the window's own query for the kind, not a copy of its rows.
        EXPECT_EQ(printed().dataSet(), &f->kindQuery(k));
        EXPECT_EQ(printedTexts(report::BandKind::ColumnHeader),
                  QStringList({groupOf(k), "借方金额合计", "贷方金额合计"}));
        // Two rows of three texts. The print shows plain numbers, 15.5 and 2, where the grid shows
        // 15.50 and 2.00.
        QStringList detail = printedTexts(report::BandKind::Detail);
        detail.sort();
        EXPECT_EQ(detail, QStringList({"0", "15.5", "2", "3", "乙", "甲"}));
        EXPECT_TRUE(printedTexts(report::BandKind::Summary).isEmpty()) << "no totals line in print";
        f->BitBtn4->click();
    });
    // BitBtn4 ended the modal run above, so this reads the state after leaving.
    EXPECT_FALSE(f->kindQuery(k).isOpen()) << "leaving closes the kind queries";
}

// The end of Range is left out, so this runs kinds 1 to 6.
INSTANTIATE_TEST_SUITE_P(Kinds, DailyKindTest, ::testing::Range(1, 7));

TEST_F(MoneyJournalTest, DailyDayWithoutRowsSaysSoAndPrintsOnlyTheHeadings) {
    addLine(1, "2025-01-15", "V1", "办公费", 7, 0);
    TqlglrbbForm* f = qlglrbbForm;
    openDaily([&] {
        // Totals of 7.00 are on show first, so the zeros below prove that the empty kind replaced
        // them.
        f->Panel3Click();
        ASSERT_EQ(f->Edit1->text(), "7.00");
        f->Panel5Click();  // nothing payable that day
        ASSERT_EQ(messages->shown().size(), 1);
        EXPECT_EQ(messages->last().text, "当天无录入数据！");
        EXPECT_EQ(messages->last().caption, "Marbex");
        EXPECT_EQ(messages->last().kind, ui::MessageKind::Notice);
        // The kind stays chosen although it found nothing, which is why the print below can still
        // name it.
        EXPECT_EQ(f->FMoneyKind, 3);
        EXPECT_EQ(chosenPanels(*f), QStringList{"应付帐款日记帐"});
        EXPECT_EQ(f->Edit1->text(), "0.00");
        EXPECT_EQ(f->Edit2->text(), "0.00");
        EXPECT_EQ(f->DBGrid1->model()->rowCount(), 0);

        f->BitBtn1->click();
        EXPECT_EQ(printed().label("QRLabel4")->caption(), "东方贸易应付帐款日记帐");
        EXPECT_EQ(printedTexts(report::BandKind::Title), QStringList({"东方贸易应付帐款日记帐", "2025年 01月 15日"}));
        EXPECT_EQ(printedTexts(report::BandKind::ColumnHeader),
                  QStringList({"付款帐户名称", "借方金额合计", "贷方金额合计"}));
        EXPECT_TRUE(printedTexts(report::BandKind::Detail).isEmpty());
    });
}

TEST_F(MoneyJournalTest, DailyChosenPanelIgnoresClicksAfterADateChange) {
    addLine(1, "2025-01-15", "V1", "办公费", 7, 0);
    addLine(1, "2025-01-16", "V2", "差旅费", 9, 0);
    TqlglrbbForm* f = qlglrbbForm;
    openDaily([&] {
        f->Panel3Click();
        // The repeated click after this write is ignored because the panel is already chosen, so
        // grid and totals stay with the 15th although the field shows the 16th.
        f->DateEdit1->setText("2025-01-16");
        f->Panel3Click();
        EXPECT_EQ(gridRows(*f), QStringList{"办公费:7.00:0.00"}) << "the change of date runs nothing";
        EXPECT_EQ(f->Edit1->text(), "7.00");
        f->BitBtn1->click();
        EXPECT_EQ(printed().label("QRLabel5")->caption(), "2025年 01月 15日") << "the day of the printed rows";

        // Choosing another kind and returning is what makes the new date take effect; 16 January
        // has 9 for 差旅费.
        f->Panel4Click();
        f->Panel3Click();
        EXPECT_EQ(gridRows(*f), QStringList{"差旅费:9.00:0.00"});
        EXPECT_EQ(f->Edit1->text(), "9.00");
    });
}

TEST_F(MoneyJournalTest, EachPrintRetargetsTheSharedLayout) {
    addLine(1, "2025-01-15", "V1", "办公费", 7, 0);
    addLine(5, "2025-01-15", "Y1", "华东公司", 0, 4);
    addLine(4, "2025-01-15", "S1", "工行", 2, 0);
    TqlglrbbForm* f = qlglrbbForm;
    openDaily([&] {
        // The expense print sets headings, fields and data set of the shared report; the bank
        // print after it has to replace each of them.
        f->Panel3Click();
        f->BitBtn1->click();
        f->Panel7Click();
        f->BitBtn1->click();
        EXPECT_EQ(printed().label("QRLabel1")->caption(), "单位名称");
        EXPECT_EQ(printed().dataField("QRDBText1")->field(), "单位名称");
        // Each data field holds its own data set, so it is not enough to switch the report's.
        for (const char* name : {"QRDBText1", "QRDBText2", "QRDBText3"})
            EXPECT_EQ(printed().dataField(name)->dataSet(), &f->ADOQ_yhjs) << name;
        EXPECT_EQ(printed().label("QRLabel4")->caption(), "东方贸易银行结算日记帐");
        QStringList detail = printedTexts(report::BandKind::Detail);
        detail.sort();
        EXPECT_EQ(detail, QStringList({"0", "4", "华东公司"})) << "nothing of the expense print survives";
        f->BitBtn4->click();
    });
    // The monthly window prints on the same layout with its own words.
    TqlglyjzForm* m = qlglyjzForm;
    openMonthly([&] {
        // Kind 4 is the one whose monthly title word differs from its caption, so this also checks
        // which of them is printed.
        m->Panel6Click();
        m->Edit2->setText("01");
        m->BitBtn1->click();
        EXPECT_EQ(printed().label("QRLabel4")->caption(), "东方贸易应收款帐月记帐");
        EXPECT_EQ(printed().label("QRLabel5")->caption(), "2025年01月") << "the month as typed";
        EXPECT_EQ(printed().label("QRLabel1")->caption(), "收款帐户名称");
        EXPECT_EQ(printed().dataSet(), &m->ADOQ_yszk);
        EXPECT_EQ(printedTexts(report::BandKind::Detail), QStringList({"工行", "2", "0"}));
        m->Edit2->setText("1");
        m->BitBtn1->click();
        EXPECT_EQ(printed().label("QRLabel5")->caption(), "2025年1月");
    });
}

TEST_F(MoneyJournalTest, ADatabaseFailureIsToldAndTheProgressWindowCloses) {
    db::Query("drop table [现金结算单]").execSQL();
    TqlglrbbForm* f = qlglrbbForm;
    openDaily([&] {
        // The query of kind 6 fails because its table is gone. The failure must reach the user as
        // an error message, not leave the handler as an exception. The progress window has to
        // close on this path too, and the kind stays chosen with zero totals and no rows.
        f->Panel8Click();
        ASSERT_EQ(messages->shown().size(), 1);
        EXPECT_EQ(messages->last().kind, ui::MessageKind::Error);
        EXPECT_FALSE(tjgcForm->isVisible());
        EXPECT_EQ(f->FMoneyKind, 6);
        EXPECT_EQ(f->Edit1->text(), "0.00");
        EXPECT_EQ(f->DBGrid1->model()->rowCount(), 0);
    });
}

// ---------------------------------------------------------------- one month per kind

class MonthlyKindTest : public MoneyJournalTest, public ::testing::WithParamInterface<int> {};

TEST_P(MonthlyKindTest, SumsTheMonthsLinesAndFollowsTheFields) {
    const int k = GetParam();
    // The lines sit on both edges: 1 and 31 January count, 31 December and 1 February do not.
    // January gives 甲 10 + 5 = 15 and 1.25, 乙 0 and 3, so the credit total is 4.25.
    addLine(k, "2024-12-31", "V0", "甲", 1, 0);
    addLine(k, "2025-01-01", "V1", "甲", 10, 0);
    addLine(k, "2025-01-31", "V2", "甲", 5, 1.25);
    addLine(k, "2025-01-20", "V3", "乙", 0, 3);
    addLine(k, "2025-02-01", "V4", "乙", 50, 0);
    TqlglyjzForm* f = qlglyjzForm;
    openMonthly([&] {
        f->kindPanel(k)->clicked();
        EXPECT_EQ(chosenPanels(*f), QStringList{MoneyJournalKindOf(k).monthlyCaption});
        EXPECT_EQ(gridRows(*f), QStringList({"乙:0.00:3.00", "甲:15.00:1.25"}));
        EXPECT_EQ(f->Edit3->text(), "15.00");
        EXPECT_EQ(f->Edit4->text(), "4.25");

        // After this write the fields give January 2024, which has no lines; that run is silent,
        // and the month write then makes it December 2024 with the single 1.00.
        f->Edit1->setText("2024");  // December of the year before: runs to 1 January
        f->Edit2->setText("12");
        EXPECT_EQ(gridRows(*f), QStringList({"甲:1.00:0.00"}));
        EXPECT_EQ(f->Edit3->text(), "1.00");

        f->Edit1->setText("2025");
        f->Edit2->setText("02");
        EXPECT_EQ(gridRows(*f), QStringList({"乙:50.00:0.00"}));

        f->Edit2->setText("3");  // no rows: no message after a field change
        EXPECT_EQ(f->DBGrid1->model()->rowCount(), 0);
        EXPECT_EQ(f->Edit3->text(), "0.00");
        EXPECT_TRUE(messages->empty()) << messages->texts().join("|").toStdString();
    });
}

INSTANTIATE_TEST_SUITE_P(Kinds, MonthlyKindTest, ::testing::Range(1, 7));

TEST_F(MoneyJournalTest, MonthlyMonthWithoutRowsSaysSo) {
    TqlglyjzForm* f = qlglyjzForm;
    openMonthly([&] {
        // No document line exists at all, so the click finds an empty month and says so, unlike
        // the field changes in the test above.
        f->Panel8Click();
        ASSERT_EQ(messages->shown().size(), 1);
        EXPECT_EQ(messages->last().text, "当月无录入数据！");
        EXPECT_EQ(messages->last().caption, "Marbex");
        EXPECT_EQ(f->FMoneyKind, 6);
        EXPECT_EQ(f->Edit3->text(), "0.00");
        EXPECT_EQ(f->DBGrid1->model()->rowCount(), 0);
    });
}

TEST_F(MoneyJournalTest, MonthlyRefusesAMonthThatGivesNoDateAndChangesNothing) {
    addLine(1, "2025-01-09", "V1", "办公费", 6, 0);
    TqlglyjzForm* f = qlglyjzForm;
    openMonthly([&] {
        f->Panel3Click();
        ASSERT_EQ(gridRows(*f), QStringList{"办公费:6.00:0.00"});

        f->Edit2->setText("");  // an emptied field runs nothing
        EXPECT_TRUE(messages->empty());
        EXPECT_EQ(gridRows(*f), QStringList{"办公费:6.00:0.00"});
        EXPECT_EQ(f->Edit3->text(), "6.00");

        // Writing a non-empty field checks the pair: 2026 with an empty month gives no date, so
        // the error comes now. Rows and totals are still those of January 2025.
        f->Edit1->setText("2026");  // the other field now gives no month
        ASSERT_EQ(messages->shown().size(), 1);
        EXPECT_EQ(messages->last().kind, ui::MessageKind::Error);
        EXPECT_EQ(messages->last().text, reports::NoMonthMessage("2026", ""));
        EXPECT_EQ(gridRows(*f), QStringList{"办公费:6.00:0.00"});
        EXPECT_EQ(f->Edit3->text(), "6.00");

        messages->clear();
        f->Edit2->setText("13");
        EXPECT_EQ(messages->texts(), QStringList{reports::NoMonthMessage("2026", "13")});
        f->Panel4Click();  // a kind is refused before it is chosen
        // One message from the field and one from the click; kind 1 and its rows stay as they
        // were.
        EXPECT_EQ(messages->shown().size(), 2);
        EXPECT_EQ(f->FMoneyKind, 1);
        EXPECT_EQ(chosenPanels(*f), QStringList{"一般费用月记帐"});
        EXPECT_EQ(gridRows(*f), QStringList{"办公费:6.00:0.00"});
        // The print names the month of those rows, not the fields' texts.
        f->BitBtn1->click();
        // The fields read 2026 and 13 here, while the heading keeps the texts of the last
        // successful run.
        EXPECT_EQ(printed().label("QRLabel5")->caption(), "2025年1月");
    });
}

TEST_F(MoneyJournalTest, MonthlyFieldsTakeDigitsAndBackspaceOnly) {
    TqlglyjzForm* f = qlglyjzForm;
    openMonthly([&] {
        for (QLineEdit* field : {f->Edit1, f->Edit2}) {
            // The opener has filled the fields; they are emptied so that the result holds just the
            // typed characters. No kind is chosen, so the changes compute nothing.
            field->clear();
            // Of the seven characters just 2 and 5 may arrive; the letters, blank, minus and point
            // are dropped.
            QTest::keyClicks(field, "2a -.x5");
            EXPECT_EQ(field->text(), "25") << field->objectName().toStdString();
            QTest::keyClick(field, Qt::Key_Backspace);
            EXPECT_EQ(field->text(), "2");
        }
    });
}

}  // namespace
