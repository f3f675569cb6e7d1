// Client-side filters: a table of cases over a small list.
#include "data/query.h"
#include "support/programfixture.h"

#include <gtest/gtest.h>

namespace {

using db::CompareOp;
using db::Filter;
using db::LikeMode;

// Runs db::Filter over a list already read from the database. SetUp stores six rows that differ in
// letter case, quotes, stars, sign and Null, and opens the list; pass() then sets a filter on it,
// switches filtering on and collects the names still shown. The remaining tests cover the filter's
// text form, switching it off and on again, and a field the list lacks.
class FilterTest : public testing_support::DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        db::Query("create table [t] ([名称] text, [数量] real, [日期] text)").execSQL();
        db::Query("insert into [t] values ('ab', 1, '2025-01-01'), ('A''b', 2.5, '2025-01-15'), ('a*b', 10, '2025-02-01'),"
                  " ('xaby', -3, null), (null, null, '2025-01-31'), ('AB', 2, '2025-01-15')")
            .execSQL();
        list.open();
    }
    // The names of the rows the filter lets through, in order.
    QStringList pass(const Filter& filter) {
        // On the first call the filter takes effect at the next line; once filtering is on,
        // setting another one applies it at once.
        list.setFilter(filter);
        list.setFiltered(true);
        QStringList names;
        // A Null name reads as an empty string, so it is written as "<null>" to stay visible in
        // the expected lists.
        for (list.first(); !list.eof(); list.next())
            names << (list.fieldByName("名称").isNull() ? QString("<null>") : list.fieldByName("名称").asString());
        return names;
    }
    // Built before SetUp has created the table, which works because the table is read only by
    // open().
    db::Query list{"select * from [t]"};
};

struct Case {
    const char* description;
    Filter filter;
    // In the order the rows were inserted, as no sort is set.
    QStringList expected;
};

TEST_F(FilterTest, TableOfClauses) {
    // The quantities are 1, 2.5, 10, -3, Null and 2. Compared as text, "10" would come before "2"
    // and a*b would wrongly pass the clause "at most 2". The date range takes in its lower end and
    // leaves out its upper one: a*b, dated 2025-02-01, falls out, while the row without a name,
    // dated 2025-01-31, stays.
    const QList<Case> cases = {
        {"equality ignores letter case", Filter().equals("名称", "ab"), {"ab", "AB"}},
        {"a typed quote is a character", Filter().equals("名称", "A'b"), {"A'b"}},
        {"a typed star is a character", Filter().equals("名称", "a*b"), {"a*b"}},
        {"like contains, star matched literally", Filter().like("名称", "*", LikeMode::Contains), {"a*b"}},
        {"like contains", Filter().like("名称", "ab", LikeMode::Contains), {"ab", "xaby", "AB"}},
        {"like prefix", Filter().like("名称", "a", LikeMode::Prefix), {"ab", "A'b", "a*b", "AB"}},
        {"like suffix with a quote", Filter().like("名称", "'b", LikeMode::Suffix), {"A'b"}},
        {"like whole", Filter().like("名称", "xaby", LikeMode::Whole), {"xaby"}},
        {"numbers compare as numbers", Filter().where("数量", CompareOp::Greater, 2), {"A'b", "a*b"}},
        {"a number typed as text", Filter().where("数量", CompareOp::LessEqual, "2"), {"ab", "xaby", "AB"}},
        {"not equal leaves out Null", Filter().where("数量", CompareOp::NotEqual, 1), {"A'b", "a*b", "xaby", "AB"}},
        {"greater or equal", Filter().where("数量", CompareOp::GreaterEqual, 2.5), {"A'b", "a*b"}},
        {"less than", Filter().where("数量", CompareOp::Less, 0), {"xaby"}},
        {"date range joined by and",
         Filter().where("日期", CompareOp::GreaterEqual, QDate(2025, 1, 15)).where("日期", CompareOp::Less, "2025-02-01"),
         {"A'b", "<null>", "AB"}},
        {"text that is no number never equals a number", Filter().equals("数量", "abc"), {}},
    };
    for (const Case& c : cases) EXPECT_EQ(pass(c.filter), c.expected) << c.description;
}

TEST_F(FilterTest, TextShowsTheSystemsFormWithQuotesDoubled) {
    const Filter f = Filter().equals("客户名称", "O'Neil").like("商品名称", "a*", LikeMode::Contains).where("数量", CompareOp::Greater, 3);
    // The typed star stands unescaped between the two that mean "contains", giving '*a**'. Numbers
    // carry no quotes, and the quote in the name is doubled.
    EXPECT_EQ(f.text(), "[客户名称]='O''Neil' and [商品名称] like '*a**' and [数量]>3");
}

TEST_F(FilterTest, TurningTheFilterOffShowsEveryRowAgain) {
    EXPECT_EQ(pass(Filter().equals("名称", "ab")).size(), 2);
    list.setFiltered(false);
    EXPECT_EQ(list.recordCount(), 6);
    list.setFiltered(true);
    EXPECT_EQ(list.recordCount(), 2) << "the filter is kept while off";
}

TEST_F(FilterTest, UnknownFieldIsAnError) {
    // Filtering is still off, so the unknown field is accepted here and refused only when the
    // filter is to be applied.
    list.setFilter(Filter().equals("不存在", "x"));
    EXPECT_THROW(list.setFiltered(true), db::Error);
}

}  // namespace
