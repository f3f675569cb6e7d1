// The money-document browser: its six openers from the selector and the menu, the
// period list, loading a document, the partner filter, the period refresh, the
// partner drop-down, printing and closing.
#include "../shell/shell_fixture.h"

#include "browse/moneybrowsekinds.h"
#include "browse/qlglcxxgdyform.h"
#include "data/query.h"
#include "masterfiles/dropdowncombo.h"
#include "report/report.h"
#include "shell/loginform.h"
#include "shell/mainform.h"
#include "shell/userinfoform.h"
#include "support/faultydisk.h"
#include "trade/moneyreportform.h"
#include "ui/datagrid.h"
#include "ui/dateedit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

using testing_support::ShellTest;

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

// What each kind must look like; written out here, not read from the kinds table.
struct KindCase {
    // Also the number in the opener's button name: kind 3 is run as BitBtn3.
    int kind;
    const char* table;
    // Serves twice: as the column name in the stored rows and as the text expected on Label6.
    const char* partner;
    const char* itemNumber;  // empty: the kind's lines name no item
    const char* itemName;
    const char* account;     // empty: no account line
    // Empty where the kind stores no amount. Account and amount are independent: kind 5 has an
    // account but no amount.
    const char* amount;
    const char* title;
    // The name the right is stored under. The refusal message repeats it, so it is compared letter
    // by letter.
    const char* right;
    // The line grid is 174 high where an account line needs room (kinds 1, 2 and 5) and 199 where
    // there is none (3, 4 and 6).
    int gridHeight;
    // Follows the company name on the printed title, so kind 1 prints 东方贸易一般费用单.
    const char* printTitle;
    int firstLabel;          // the printed date label; number, partner, handler follow
    const char* accountLabel;
    const char* amountLabel;
    const char* titleLabel;
};

// The texts are spelled out because they do not follow from one another: the window title of kind
// 4 says 应收款帐单 while its table and right say 应收帐款单. A new kind needs a row here and the loops from
// 1 to 6 below need a new upper bound.
const KindCase kKinds[] = {
    {1, "一般费用单", "收费单位", "费用项目编号", "费用项目名称", "付款帐户", "实付金额", "一般费用单查询打印",
     "一般费用单查询修改打印", 174, "一般费用单", 13, "QRLabel17", "QRLabel18", "QRLabel19"},
    {2, "其它收入单", "付款单位", "收入项目编号", "收入项目名称", "收款帐户", "实收金额", "其它收入单查询打印",
     "其它收入单查询修改打印", 174, "其它收入单", 13, "QRLabel17", "QRLabel18", "QRLabel19"},
    {3, "应付帐款单", "收款单位", "付款帐户编号", "付款帐户名称", "", "", "应付帐款单查询打印", "应付帐款单查询修改打印",
     199, "应付帐款单", 11, "", "", "QRLabel15"},
    {4, "应收帐款单", "付款单位", "收款帐户编号", "收款帐户名称", "", "", "应收款帐单查询打印", "应收帐款单查询修改打印",
     199, "应收帐款单", 11, "", "", "QRLabel15"},
    {5, "银行结算单", "单位名称", "", "", "帐户名称", "", "银行结算单查询打印", "银行结算单查询修改打印", 174,
     "银行结算单", 9, "QRLabel15", "", "QRLabel13"},
    {6, "现金结算单", "单位名称", "", "", "", "", "现金结算单查询打印", "现金结算单查询修改打印", 199, "现金结算单", 9, "",
     "", "QRLabel13"},
};

// Found by GoogleTest through the argument's namespace, so a failing case is reported by its kind
// number instead of a dump of bytes.
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.kind; }

// Builds the handler name that RunOpener is given: kind 2 gives TdjcxxgdyForm.BitBtn2Click.
QString handlerOf(int kind) { return QString("TdjcxxgdyForm.BitBtn%1Click").arg(kind); }

// Tests store rows with addLine first, then call open with their checks as steps. The accessors
// list() and lines() follow FMoneyKind, so they mean the kind that was opened last.
class MoneyBrowseTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // Under this operator the tests open the browser without storing a right. The refusal test
        // logs in a staff member instead.
        LoginForm->FOperatorName = "超级用户";
        userinfoForm->FCompanyName = "东方贸易";
    }

    // One stored line of a document, the header repeated as the money window saves it.
    void addLine(const KindCase& c, const QString& number, const QString& date, const QString& partner, int line,
                 double debit, const QString& handler = "王五", const QString& account = "建行",
                 double amount = 12.5) {
        // Columns and values grow side by side and are matched by position, so whatever is
        // appended to one must be appended to the other at the same point.
        QStringList columns = {"序号", "录单日期", "单据编号", c.partner, "经手人", "借方金额", "贷方金额", "余额", "备注"};
        // The balance is stored as ten times the debit, a figure no addition of the lines would
        // give. A debit of 5 stores 50, which lets a test tell a stored balance from a computed
        // one.
        QVariantList values = {line, date, number, partner, handler, debit, 0.0, debit * 10, "备" + QString::number(line)};
        // An empty name would put [] into the statement, so the optional columns are added only
        // for kinds that have them.
        if (*c.itemNumber) {
            columns << c.itemNumber << c.itemName;
            values << QString("X%1").arg(line) << QString("项目%1").arg(line);
        }
        if (*c.account) {
            columns << c.account;
            values << account;
        }
        if (*c.amount) {
            columns << c.amount;
            values << amount;
        }
        QStringList params;
        for (int i = 0; i < columns.size(); ++i) params << QString(":p%1").arg(i);
        // The outer brackets and the "],[" separator together bracket each name: 序号 and 录单日期
        // become [序号],[录单日期].
        db::Query q(QString("insert into [%1] ([%2]) values (%3)").arg(c.table, columns.join("],["), params.join(",")));
        // Values are bound, not pasted into the text, so a partner such as O'Brien商行 is stored
        // with its quote intact.
        for (int i = 0; i < values.size(); ++i) q.setParam(QString("p%1").arg(i), values[i]);
        q.execSQL();
    }

    // Runs the opener; steps run while the browser is shown, then 退出 closes it.
    void open(int kind, const std::function<void()>& steps) {
        // Stays false if the opener refuses or another dialog appears. Without the check at the
        // end, steps that never ran would let a test pass with nothing examined.
        bool shown = false;
        modal->setCallback([&](QDialog* dialog) {
            shown = dialog == qlglcxxgdyForm;
            if (shown && steps) steps();
            // A step may have closed the browser itself, as the close box test does. The button is
            // then left alone.
            if (qlglcxxgdyForm->isVisible()) qlglcxxgdyForm->BitBtn3->click();
            return 0;
        });
        mainForm->RunOpener(handlerOf(kind));
        EXPECT_TRUE(shown) << "the browser was shown";
    }

    TqlglcxxgdyForm* f() const { return qlglcxxgdyForm; }
    // Looked up again on each call, because FMoneyKind is 0 until an opener has prepared a kind.
    db::Query& list() const { return f()->periodList(f()->FMoneyKind); }
    db::Query& lines() const { return f()->lineList(f()->FMoneyKind); }
    // Column 0 is the document number, as the period list selects number, partner and handler.
    // Rows come in list order, so callers sort the result when that order is not under test.
    QStringList listed(int column = 0) const {
        QStringList out;
        db::Query& q = list();
        for (int r = 0; r < q.recordCount(); ++r) out << q.value(r, column).toString();
        return out;
    }
    // Gives an empty list for a grid without a query, so a comparison fails cleanly instead of
    // reading through a null pointer.
    QList<int> widths(ui::DataGrid* grid) const {
        QList<int> out;
        db::Query* q = grid->query();
        for (int i = 0; q && i < q->fieldCount(); ++i) out << grid->columnWidth(i);
        return out;
    }
    // In order: date, document number, partner, handler, account, amount. Comparing the six at
    // once shows a document mixed from two others.
    QStringList header() const {
        return {f()->Edit1->text(), f()->Edit2->text(), f()->Edit3->text(),
                f()->Edit4->text(), f()->Edit5->text(), f()->Edit6->text()};
    }
};

// Runs its tests once for each row of kKinds.
class MoneyBrowseKindTest : public MoneyBrowseTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(MoneyBrowseKindTest, OpenerRefusesWithoutTheRight) {
    const KindCase& c = GetParam();
    addStaff("张一", "1");
    LoginForm->FOperatorName = "张一";
    // A right stored as no refuses, and so does a missing row.
    for (const bool stored : {true, false}) {
        // The first pass stores the right with 0. The second empties the whole table, which also
        // removes that row, so the operator then has no entry at all.
        if (stored) addRight("张一", c.right, 0);
        else db::Query("delete from [工作人员操作权限]").execSQL();
        // Cleared in each pass, since the exact list of texts is compared and a message of the
        // first pass would count in the second.
        messages->clear();
        mainForm->RunOpener(handlerOf(c.kind));
        EXPECT_EQ(messages->texts(), QStringList({QString("对不起，你无权进行%1！").arg(c.right)}));
        EXPECT_EQ(messages->last().caption, "Marbex");
        EXPECT_EQ(messages->last().kind, ui::MessageKind::Error);
        EXPECT_TRUE(modal->shown().isEmpty());
        EXPECT_EQ(f()->FMoneyKind, 0) << "a refusal prepares nothing";
    }
    // The counterpart: with the same operator and the right at 1 the browser opens, so the
    // refusals above came from the right and not from the operator.
    addRight("张一", c.right, 1);
    messages->clear();
    open(c.kind, {});
    EXPECT_TRUE(messages->empty());
    EXPECT_EQ(f()->FMoneyKind, c.kind);
}

// The period runs from the first of the month to the fixed today, 2025-01-01 to 2025-01-15, both
// days included. A-1 lies on the last day, while A-0 and A-9 each miss the period by one day.
TEST_P(MoneyBrowseKindTest, OpenerPreparesThePeriodAndLoadsTheFirstDocument) {
    const KindCase& c = GetParam();
    addLine(c, "A-2", "2025-01-03", "华东公司", 1, 3.5);
    addLine(c, "A-2", "2025-01-03", "华东公司", 2, 4);
    addLine(c, "A-1", "2025-01-15", "华西公司", 1, 1, "李四");
    addLine(c, "A-0", "2024-12-31", "华北公司", 1, 1);  // before the period
    addLine(c, "A-9", "2025-01-16", "华北公司", 1, 1);  // after today
    // What an earlier opening left behind is reset.
    f()->Edit5->setText("旧");
    f()->Edit6->setText("旧");
    f()->ComboBox1->setEditText("旧");
    open(c.kind, [&] {
        EXPECT_EQ(f()->windowTitle(), c.title);
        EXPECT_EQ(f()->Label6->text(), c.partner);
        EXPECT_EQ(f()->DateEdit1->text(), "2025-01-01");
        EXPECT_EQ(f()->DateEdit2->text(), "2025-01-15");
        EXPECT_TRUE(f()->ComboBox1->currentText().isEmpty());
        // isVisible is true only while the window itself is shown, so these checks have to run
        // inside the steps.
        EXPECT_EQ(f()->Label14->isVisible(), *c.account != 0);
        EXPECT_EQ(f()->Edit5->isVisible(), *c.account != 0);
        EXPECT_EQ(f()->Label15->isVisible(), *c.amount != 0);
        EXPECT_EQ(f()->Edit6->isVisible(), *c.amount != 0);
        if (*c.account) EXPECT_EQ(f()->Label14->text(), c.account);
        if (*c.amount) EXPECT_EQ(f()->Label15->text(), c.amount);
        EXPECT_EQ(f()->DBGrid2->height(), c.gridHeight);

        // Compares addresses: the grid must show the very query that periodList returns, because
        // the tests move that query's current row.
        EXPECT_EQ(f()->DBGrid1->query(), &list());
        EXPECT_EQ(listed().size(), 2) << "a document of several lines is listed once";
        // The opener's select has no order by, so the numbers are sorted before they are compared.
        QStringList numbers = listed();
        numbers.sort();
        EXPECT_EQ(numbers, QStringList({"A-1", "A-2"}));
        // The handler column is 80 wide after opening. A period refresh makes it 60, as the
        // refresh test checks.
        EXPECT_EQ(widths(f()->DBGrid1), QList<int>({ui::voucherColumnWidth(f()->DBGrid1), 130, 80}))
            << "the number column widened to hold a whole voucher number";

        // The first listed document, as the database returned it.
        list().first();
        // Either document may come first, so the expected header follows from the row actually
        // found: A-2 has two lines and partner 华东公司, A-1 has one line and 华西公司.
        const QString first = list().value(0, 0).toString();
        const bool two = first == "A-2";
        EXPECT_EQ(f()->Edit2->text(), first);
        EXPECT_EQ(f()->Edit1->text(), two ? "2025-01-03" : "2025-01-15");
        EXPECT_EQ(f()->Edit3->text(), two ? "华东公司" : "华西公司");
        EXPECT_EQ(f()->Edit4->text(), two ? "王五" : "李四");
        // For kinds without an account the field is hidden but must still have lost the 旧 put
        // there before opening.
        EXPECT_EQ(f()->Edit5->text(), *c.account ? "建行" : "");
        EXPECT_EQ(f()->Edit6->text(), *c.amount ? "12.50" : "") << "the amount with two decimals";
        EXPECT_EQ(f()->DBGrid2->query(), &lines());
        EXPECT_EQ(lines().recordCount(), two ? 2 : 1);
        // Seven columns where lines name an item, five where they do not: item number (100) and
        // name (120) drop out and the other widths stay.
        EXPECT_EQ(widths(f()->DBGrid2), *c.itemNumber ? QList<int>({30, 100, 120, 60, 60, 60, 150})
                                                      : QList<int>({30, 60, 60, 60, 150}));
    });
    // The browser has been closed by now, so the two queries of all six kinds must be closed, not
    // just those of the kind opened.
    for (int k = 1; k <= 6; ++k) {
        EXPECT_FALSE(f()->periodList(k).isOpen());
        EXPECT_FALSE(f()->lineList(k).isOpen());
    }
}

TEST_P(MoneyBrowseKindTest, ClickLoadsTheDocumentAndPrintFillsTheKindsLayout) {
    const KindCase& c = GetParam();
    addLine(c, "B-1", "2025-01-02", "华东公司", 1, 3, "王五", "工行", 7);
    // 8.125 is exact in binary and lies midway between 8.12 and 8.13. The expected 8.13 fixes that
    // a tie goes up, where rounding to the even digit would give 8.12.
    addLine(c, "B-2", "2025-01-05", "华西公司", 1, 5, "李四", "建行", 8.125);
    addLine(c, "B-2", "2025-01-05", "华西公司", 2, 6, "李四", "建行", 8.125);
    open(c.kind, [&] {
        // locate only moves the current row. The click handler called next is what loads the
        // document, so a failed locate must end the test here.
        ASSERT_TRUE(list().locate("单据编号", "B-2"));
        f()->DBGrid1CellClick();
        EXPECT_EQ(header(), QStringList({"2025-01-05", "B-2", "华西公司", "李四", *c.account ? "建行" : "",
                                         *c.amount ? "8.13" : ""}));
        EXPECT_EQ(lines().recordCount(), 2);
        // The line with debit 5 was stored with balance 50. A balance worked out from the debits
        // would be 5.
        EXPECT_EQ(lines().fieldByName("余额").asFloat(), 50) << "the stored balance, not recomputed";

        f()->BitBtn1->click();
        MoneyReportForm* form = MoneyReportFor(c.kind);
        report::Report& r = form->QuickRep1;
        const auto labelText = [&](int n) { return r.label(QString("QRLabel%1").arg(n))->caption(); };
        EXPECT_EQ(form->titleLabel()->caption(), QString("东方贸易") + c.printTitle);
        EXPECT_EQ(QString(c.titleLabel), form->kind().print.titleLabel);
        // The four header labels are numbered in a row: with 13 as the first, QRLabel13 to
        // QRLabel16 hold date, number, partner and handler. For kinds 5 and 6 they are QRLabel9 to
        // QRLabel12.
        EXPECT_EQ(labelText(c.firstLabel), "2025-01-05");
        EXPECT_EQ(labelText(c.firstLabel + 1), "B-2");
        EXPECT_EQ(labelText(c.firstLabel + 2), "华西公司");
        EXPECT_EQ(labelText(c.firstLabel + 3), "李四");
        if (*c.accountLabel) EXPECT_EQ(r.label(c.accountLabel)->caption(), "建行");
        if (*c.amountLabel) EXPECT_EQ(r.label(c.amountLabel)->caption(), "8.13");
        // The report walks the browser's own line query, so it prints the lines on screen and the
        // query must stay open until printing is done.
        EXPECT_EQ(r.dataSet(), &lines());
        EXPECT_EQ(r.detailRowCount(), 2);
    });
}

TEST_P(MoneyBrowseKindTest, ADocumentWithoutRowsShowsNothingOfTheOneBefore) {
    const KindCase& c = GetParam();
    addLine(c, "B-1", "2025-01-02", "华东公司", 1, 3, "王五", "工行", 7);
    addLine(c, "B-2", "2025-01-05", "华西公司", 1, 5, "李四", "建行", 8);
    open(c.kind, [&] {
        // B-2 is still listed after its rows are gone; B-1 was shown last.
        db::Query(QString("delete from [%1] where [单据编号]='B-2'").arg(c.table)).execSQL();
        // B-1 is loaded first to fill the header. Without it, the empty fields checked below could
        // simply never have been filled.
        ASSERT_TRUE(list().locate("单据编号", "B-1"));
        f()->DBGrid1CellClick();
        ASSERT_EQ(f()->Edit1->text(), "2025-01-02");
        ASSERT_TRUE(list().locate("单据编号", "B-2"));
        f()->DBGrid1CellClick();
        EXPECT_EQ(header(), QStringList({"", "", "", "", "", ""}));
        EXPECT_EQ(lines().recordCount(), 0);
    });
}

// The document shown is the one the list highlights, also when the keys moved there; a
// document whose reading fails is not shown at all, header and lines alike.
TEST_F(MoneyBrowseTest, TheHighlightedDocumentIsShownWholeOrNotAtAll) {
    const KindCase& c = kKinds[0];
    addLine(c, "B-1", "2025-01-02", "华东公司", 1, 3, "王五", "工行", 7);
    addLine(c, "B-2", "2025-01-05", "华西公司", 1, 5, "李四", "建行", 8);
    addLine(c, "B-2", "2025-01-05", "华西公司", 2, 6, "李四", "建行", 8);
    addLine(c, "B-3", "2025-01-06", "华南公司", 1, 4, "赵一", "建行", 9);
    open(c.kind, [&] {
        // Setting the date runs the period refresh, which sorts by number and loads the first
        // document. The key presses below rely on that order.
        f()->DateEdit1->setText("2025-01-02");  // sorted: B-1, B-2, B-3
        ASSERT_EQ(f()->Edit2->text(), "B-1");
        // No click handler is called here: moving the highlight by key must load the document by
        // itself.
        QTest::keyClick(f()->DBGrid1, Qt::Key_Down);
        EXPECT_EQ(header(), QStringList({"2025-01-05", "B-2", "华西公司", "李四", "建行", "8.00"}));
        EXPECT_EQ(lines().recordCount(), 2);

        messages->clear();
        {
            // The inner scope keeps the disk object for this one key press, so the checks after it
            // run without it.
            testing_support::FaultyDisk disk;
            disk.arm(testing_support::FaultyDisk::Fault::Read);
            QTest::keyClick(f()->DBGrid1, Qt::Key_Down);
            // Proves that the armed fault really hit a read. Otherwise the checks below could pass
            // for another reason.
            EXPECT_EQ(disk.struck(), 1);
        }
        ASSERT_EQ(messages->shown().size(), 1);
        EXPECT_TRUE(messages->last().text.startsWith("单据没有读出：")) << messages->last().text.toStdString();
        // The highlight has moved on to B-3, but B-2 was on screen before the failed read, so both
        // header and lines must have been emptied.
        EXPECT_EQ(header(), QStringList({"", "", "", "", "", ""}));
        EXPECT_FALSE(lines().isOpen()) << "no lines of B-2 under an empty header";
        EXPECT_EQ(f()->DBGrid2->model()->rowCount(), 0);
    });
}

// The kind number becomes the test's suffix. GoogleTest needs these suffixes unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, MoneyBrowseKindTest, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::to_string(info.param.kind); });

// The row for kind 1, so tests that store lines with it must open kind 1.
const KindCase& expense = kKinds[0];

TEST_F(MoneyBrowseTest, PartnerFilterMatchesTypedTextAsData) {
    addLine(expense, "C-1", "2025-01-02", "华东公司", 1, 1);
    addLine(expense, "C-2", "2025-01-03", "O'Brien商行", 1, 2);
    addLine(expense, "C-3", "2025-01-04", "华西公司", 1, 3);
    addLine(expense, "C-3", "2025-01-04", "华西公司", 2, 3);
    open(1, [&] {
        struct Case {
            const char* typed;
            QStringList numbers;
        };
        // Each text is typed over the one before, so a case also shows that the previous filter is
        // gone. The last one would match all rows if its quotes ended the value inside a filter
        // expression. Taken as data it matches none.
        const Case cases[] = {
            {"东公", {"C-1"}},             // the middle characters of a name
            {"  华西 ", {"C-3"}},          // blanks around the value removed
            {"'", {"C-2"}},                // a quote is a character of the value
            {"O'Brien", {"C-2"}},
            {"*", {}},                     // a star is no wildcard
            {"公司' or '1'='1", {}},
        };
        for (const Case& k : cases) {
            SCOPED_TRACE(k.typed);
            // The edit's change handler filters at once, and nothing else has to be called before
            // the list is read.
            f()->ComboBox1->setEditText(k.typed);
            QStringList got = listed();
            got.sort();
            EXPECT_EQ(got, k.numbers);
            if (k.numbers.isEmpty()) {
                EXPECT_EQ(header(), QStringList(6, QString())) << "nothing loaded";
                EXPECT_FALSE(lines().isOpen()) << "no lines shown";
            } else {
                EXPECT_EQ(f()->Edit2->text(), k.numbers.first());
                EXPECT_TRUE(lines().isOpen());
                // Only C-3 was stored with two lines.
                EXPECT_EQ(lines().recordCount(), k.numbers.first() == "C-3" ? 2 : 1);
            }
        }
        // Emptying the partner shows the whole period again and loads its first document.
        f()->ComboBox1->setEditText("");
        EXPECT_EQ(listed().size(), 3);
        // An empty partner switches the filter off instead of filtering on an empty text.
        EXPECT_FALSE(list().filtered());
        list().first();
        EXPECT_EQ(f()->Edit2->text(), list().value(0, 0).toString());
        EXPECT_TRUE(lines().isOpen());
    });
}

TEST_F(MoneyBrowseTest, PeriodRefreshSortsKeepsThePartnerAndOffersThePeriodsPartners) {
    // Stored out of number order on purpose, so the ascending list below can only come from
    // sorting. D-3 and D-1 fall in January, the other three in December.
    addLine(expense, "D-3", "2025-01-02", "华东公司", 1, 1);
    addLine(expense, "D-1", "2025-01-03", "华东二厂", 1, 2);
    addLine(expense, "D-0", "2024-12-20", "华东三厂", 1, 3);
    addLine(expense, "D-2", "2024-12-21", "西部公司", 1, 4);
    addLine(expense, "D-4", "2024-12-22", "", 1, 5);
    open(1, [&] {
        // Typed before the date changes, so the refresh has to apply the filter again to the rows
        // it has just read.
        f()->ComboBox1->setEditText("华东");
        f()->DateEdit1->setText("2024-12-01");
        EXPECT_EQ(listed(), QStringList({"D-0", "D-1", "D-3"})) << "ascending numbers, the partner applied";
        EXPECT_EQ(f()->ComboBox1->currentText(), "华东");
        EXPECT_EQ(f()->Edit2->text(), "D-0") << "the smallest number loaded";
        EXPECT_EQ(f()->Edit3->text(), "华东三厂");
        EXPECT_EQ(widths(f()->DBGrid1), QList<int>({ui::voucherColumnWidth(f()->DBGrid1), 130, 60}));

        // The drop-down offers the partners of the dates, not of the filtered list, and
        // keeps the typed text.
        f()->ComboBox1DropDown();
        QStringList items;
        for (int i = 0; i < f()->ComboBox1->count(); ++i) items << f()->ComboBox1->itemText(i);
        items.sort();
        // 西部公司 is offered although the filter hides it from the list. The empty partner of D-4 is
        // not offered, and each name appears once.
        QStringList expected = {"华东三厂", "华东二厂", "华东公司", "西部公司"};
        expected.sort();
        EXPECT_EQ(items, expected);
        EXPECT_EQ(f()->ComboBox1->currentText(), "华东");

        // A partner change filters without re-reading or re-sorting.
        f()->ComboBox1->setEditText("");
        f()->DateEdit2->setText("2024-12-31");
        // The period is now December only. D-3, whose partner 华东公司 also contains 公司, is dated in
        // January, which leaves D-2.
        f()->ComboBox1->setEditText("公司");
        EXPECT_EQ(listed(), QStringList({"D-2"}));
    });
}

TEST_F(MoneyBrowseTest, EmptyPeriodOpensWithNothingLoadedAndPrintsAnEmptyDocument) {
    addLine(expense, "E-1", "2024-12-30", "华东公司", 1, 1);
    open(1, [&] {
        // The period list is open with no rows, while the line query was not opened at all, as
        // there was no document to load.
        EXPECT_TRUE(list().isOpen());
        EXPECT_EQ(list().recordCount(), 0);
        EXPECT_EQ(header(), QStringList(6, QString()));
        EXPECT_FALSE(lines().isOpen());
        f()->DBGrid1CellClick();  // a click in the empty list does nothing
        EXPECT_EQ(header(), QStringList(6, QString()));

        f()->BitBtn1->click();
        MoneyReportForm* form = MoneyReportFor(1);
        EXPECT_EQ(form->titleLabel()->caption(), "东方贸易一般费用单");
        // QRLabel14 is the number label of kind 1, one after the date label QRLabel13. Printing
        // must not need a loaded document.
        EXPECT_TRUE(form->QuickRep1.label("QRLabel14")->caption().isEmpty());
        EXPECT_EQ(form->QuickRep1.dataSet(), &lines());
        EXPECT_TRUE(messages->empty());
    });
}

TEST_F(MoneyBrowseTest, ClosingByTheCloseBoxClosesAndUnfiltersEveryList) {
    addLine(expense, "F-1", "2025-01-02", "华东公司", 1, 1);
    open(1, [&] {
        f()->ComboBox1->setEditText("华东");
        EXPECT_TRUE(list().filtered());
        // Closes the window without the 退出 button, so the clean-up has to hang on closing itself
        // and not on the button's handler.
        f()->close();
        EXPECT_FALSE(f()->isVisible());
        for (int k = 1; k <= 6; ++k) {
            EXPECT_FALSE(f()->periodList(k).isOpen());
            EXPECT_FALSE(f()->periodList(k).filtered());
            EXPECT_FALSE(f()->lineList(k).isOpen());
        }
    });
    // The next opening starts unfiltered with the partner field empty.
    open(1, [&] {
        EXPECT_FALSE(list().filtered());
        EXPECT_EQ(listed(), QStringList({"F-1"}));
    });
}

// Needs no fixture: the statement texts are built from the kinds alone.
TEST(MoneyBrowseKinds, ListTextsPerKind) {
    struct Texts {
        int kind;
        const char* lookup;
        const char* lines;
    };
    // The lookup names only what the period list lacks: the date, plus account and amount where
    // the kind has them. Kind 5 drops the amount, and kinds 3, 4 and 6 ask for the date alone.
    const Texts texts[] = {
        {1, "select [录单日期],[付款帐户],[实付金额] from [一般费用单] where [单据编号]=:djbh",
         "select [序号],[费用项目编号],[费用项目名称],[借方金额],[贷方金额],[余额],[备注] from [一般费用单] where [单据编号]=:djbh"},
        {2, "select [录单日期],[收款帐户],[实收金额] from [其它收入单] where [单据编号]=:djbh",
         "select [序号],[收入项目编号],[收入项目名称],[借方金额],[贷方金额],[余额],[备注] from [其它收入单] where [单据编号]=:djbh"},
        {3, "select [录单日期] from [应付帐款单] where [单据编号]=:djbh",
         "select [序号],[付款帐户编号],[付款帐户名称],[借方金额],[贷方金额],[余额],[备注] from [应付帐款单] where [单据编号]=:djbh"},
        {4, "select [录单日期] from [应收帐款单] where [单据编号]=:djbh",
         "select [序号],[收款帐户编号],[收款帐户名称],[借方金额],[贷方金额],[余额],[备注] from [应收帐款单] where [单据编号]=:djbh"},
        {5, "select [录单日期],[帐户名称] from [银行结算单] where [单据编号]=:djbh",
         "select [序号],[借方金额],[贷方金额],[余额],[备注] from [银行结算单] where [单据编号]=:djbh"},
        {6, "select [录单日期] from [现金结算单] where [单据编号]=:djbh",
         "select [序号],[借方金额],[贷方金额],[余额],[备注] from [现金结算单] where [单据编号]=:djbh"},
    };
    for (const Texts& t : texts) {
        const MoneyBrowseKind* k = MoneyBrowseKindOf(t.kind);
        // Asserted because the pointer is followed on the next lines.
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(k->lookupSql(), t.lookup);
        EXPECT_EQ(k->lineListSql(), t.lines);
    }
    EXPECT_EQ(MoneyBrowseKindOf(1)->periodListSql(),
              "select distinct [单据编号],[收费单位],[经手人] from [一般费用单] where [录单日期]>=:sBeginTime and "
              "[录单日期]<=:sEndTime");
    EXPECT_EQ(MoneyBrowseKindOf(3)->partnerListSql(),
              "select distinct([收款单位]) from [应付帐款单] where [录单日期]>=:sBeginTime and [录单日期]<=:sEndTime");
    // 0 and 7 lie just outside the valid numbers 1 to 6 and give a null pointer, so callers with
    // an unchecked number must test for it.
    EXPECT_EQ(MoneyBrowseKindOf(0), nullptr);
    EXPECT_EQ(MoneyBrowseKindOf(7), nullptr);
}

}  // namespace
