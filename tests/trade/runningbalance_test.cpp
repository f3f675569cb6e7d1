// The running balance of the money tables, from a table of cases over stored rows.
#include "data/query.h"
#include "support/programfixture.h"
#include "trade/moneykinds.h"
#include "trade/runningbalance.h"

#include <gtest/gtest.h>

namespace {

struct StoredRow {
    const char* date;   // "2025-05-01"
    const char* group;  // item or account name; for kinds 5 and 6 the partner, which is no group
    double balance;
};

// One case seeds the table with stored, makes a single RunningBalance call with group, date, debit
// and credit, then checks the returned balance and the seeded rows. The two banks of numbers are
// independent: a call can return the right balance and still shift the wrong rows.
struct BalanceCase {
    const char* name;
    int kind;
    std::vector<StoredRow> stored;
    const char* group;
    const char* date;
    double debit, credit;
    double expectedNew;
    std::vector<double> expectedStored;  // the stored rows' balances afterwards, in order
};

// GoogleTest finds this overload by argument lookup and prints the case name on a failure instead
// of the raw bytes of the struct.
void PrintTo(const BalanceCase& c, std::ostream* os) { *os << c.name; }

class RunningBalanceTest : public testing_support::DatabaseTest, public ::testing::WithParamInterface<BalanceCase> {
protected:
    void store(const MoneyKind& kind, const StoredRow& row) {
        const QString groupColumn = kind.hasItems() ? kind.itemNameColumn : QStringLiteral("单位名称");
        // Table and column names cannot be bound as parameters, so they go into the text; the
        // row's values are bound.
        db::Query insert(QString("insert into [%1] ([录单日期],[%2],[余额]) values(:d,:g,:b)").arg(kind.table, groupColumn));
        insert.setParam("d", QString::fromUtf8(row.date));
        insert.setParam("g", QString::fromUtf8(row.group));
        insert.setParam("b", row.balance);
        insert.execSQL();
    }
    // Rows come back by [编号], so comparing them by index with expectedStored relies on that number
    // rising in the order of the inserts.
    std::vector<double> balances(const MoneyKind& kind) {
        db::Query q(QString("select [余额] from [%1] order by [编号]").arg(kind.table));
        q.open();
        std::vector<double> out;
        for (q.first(); !q.eof(); q.next()) out.push_back(q.field(0).asFloat());
        return out;
    }
};

TEST_P(RunningBalanceTest, ShiftsLaterRowsOfTheGroupAndContinuesTheBalanceBefore) {
    const BalanceCase& c = GetParam();
    const MoneyKind& kind = MoneyKindOf(c.kind);
    for (const StoredRow& row : c.stored) store(kind, row);
    // The call adds no row of its own, which is why the row count is compared unchanged below. In
    // the first case it continues from 100, the last balance up to 05-05, returns 100 + 30 = 130,
    // and moves the later 150 to 180.
    const double balance = RunningBalance(kind, QString::fromUtf8(c.group), QDate::fromString(c.date, "yyyy-MM-dd"),
                                          c.debit, c.credit);
    EXPECT_DOUBLE_EQ(balance, c.expectedNew);
    const std::vector<double> after = balances(kind);
    // A fatal check, because the loop below indexes both vectors with the same i.
    ASSERT_EQ(after.size(), c.expectedStored.size());
    for (size_t i = 0; i < after.size(); ++i) EXPECT_DOUBLE_EQ(after[i], c.expectedStored[i]) << "stored row " << i;
}

// Debit raises the balance for kinds 1, 4, 5 and 6 and lowers it for 2 and 3. Rows of the same day
// count as earlier: with 130 already stored on 05-05, a credit of 20 gives 110, leaves that 130
// alone and takes the 05-10 row from 180 to 160.
const BalanceCase kCases[] = {
    {"WorkedExampleFirstDocument", 1, {{"2025-05-01", "办公费", 100}, {"2025-05-10", "办公费", 150}},
     "办公费", "2025-05-05", 30, 0, 130, {100, 180}},
    {"SecondDocumentOfTheSameDayComesAfterTheFirst", 1,
     {{"2025-05-01", "办公费", 100}, {"2025-05-05", "办公费", 130}, {"2025-05-10", "办公费", 180}},
     "办公费", "2025-05-05", 0, 20, 110, {100, 130, 160}},
    {"IncomeMovesTheOtherWay", 2, {{"2025-05-01", "利息", 100}, {"2025-05-10", "利息", 150}},
     "利息", "2025-05-05", 30, 0, 70, {100, 120}},
    {"PayableCreditRaises", 3, {{"2025-05-01", "工行", 200}}, "工行", "2025-05-02", 50, 80, 230, {200}},
    {"ReceivableDebitRaises", 4, {{"2025-05-01", "工行", 200}}, "工行", "2025-05-02", 50, 0, 250, {200}},
    {"OtherGroupsAreUntouched", 1, {{"2025-05-01", "差旅费", 40}, {"2025-05-20", "差旅费", 60}},
     "办公费", "2025-05-05", 10, 0, 10, {40, 60}},
    {"AfterEveryRowShiftsNothing", 4, {{"2025-05-01", "建行", 10}, {"2025-05-03", "建行", 25}},
     "建行", "2025-05-09", 5, 1, 29, {10, 25}},
    {"BankSettlementIsOneGroupWhateverThePartner", 5, {{"2025-05-03", "甲公司", 70}, {"2025-05-04", "乙公司", 90}},
     "", "2025-05-01", 12.5, 2.5, 10, {80, 100}},
    {"CashSettlementContinuesTheLastRowOfTheDay", 6,
     {{"2025-05-01", "甲公司", 5}, {"2025-05-01", "乙公司", 8}, {"2025-05-02", "甲公司", 9}},
     "", "2025-05-01", 2, 0, 10, {5, 8, 11}},
    {"NoRowBeforeStartsAtZero", 2, {{"2025-06-01", "租金", -30}}, "租金", "2025-05-01", 0, 30, 30, {0}},
};

// The case name becomes part of the test name, so it must be unique and hold letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, RunningBalanceTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PreviewBalanceTest, RoundsOnceFromTheAmountsAsEntered) {
    struct Case {
        int kind;
        double before, debit, credit, expected;
    };
    // The tie cases work because 10.125 is exact in binary. For 0.004 the sum 10.129 rounds to
    // 10.13, while rounding each amount first would give 0.00 + 10.12 = 10.12.
    const Case cases[] = {
        {4, 200, 50, 0, 250},         // receivable: debit raises
        {3, 200, 50, 0, 150},         // payable: debit lowers
        {1, 0, 10.125, 0, 10.12},     // the half goes to the even neighbour
        {1, 0.004, 10.125, 0, 10.13}, // rounded once over the sum, not per amount
        {2, 10, 0, 2.5, 12.5},
        {5, 1, 0, 0, 1},
        {6, -3, 0, 4, -7},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(PreviewBalance(MoneyKindOf(c.kind), c.before, c.debit, c.credit), c.expected)
            << "kind " << c.kind << " before " << c.before;
}

}  // namespace
