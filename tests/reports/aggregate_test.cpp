/*
 * Tests the call that refills a scratch table from a source query, one row per key. The fixture
 * creates a source and a scratch table and describes the latter's columns by role; the tests add
 * source lines, run the fill and compare a dump of the scratch table with the expected rows. They
 * cover values carried from the first line, sums limited to one day, Null keys, a source without
 * rows and a fill that fails halfway.
 */
#include "reports/aggregate.h"

#include "data/query.h"
#include "support/programfixture.h"

#include <QDate>

#include <gtest/gtest.h>

namespace {

using reports::ScratchColumn;
using Role = ScratchColumn::Role;

// A goods scratch table with a day column that counts only the lines of 2025-01-15.
class AggregateTest : public testing_support::DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        connection().exec(
            "create table [试算来源] ([日期] date, [编号] text, [类型] text, [名称] text, [单位] text, [数量] real);"
            "create table [试算临时表] ([编号] text, [类型] text, [名称] text, [单位] text, [当日数量] real, "
            "[本月数量] real)");
        scratch.table = "试算临时表";
        // Key columns decide which lines share a row, Carried ones keep the first line's value,
        // Sum ones add up the named source column. A Sum with a date column and a day adds a line
        // only when its date matches; the last column has neither and adds each line.
        scratch.columns = {
            {"编号", Role::Carried},
            {"类型", Role::Key},
            {"名称", Role::Key},
            {"单位", Role::Carried},
            {"当日数量", Role::Sum, "数量", "日期", QDate(2025, 1, 15)},
            {"本月数量", Role::Sum, "数量"},
        };
    }
    void line(const QString& date, const QString& code, const QString& type, const QString& name,
              const QString& unit, double quantity) {
        db::Query insert(connection(), "insert into [试算来源] values(:d,:c,:t,:n,:u,:q)");
        insert.setParam("d", date);
        insert.setParam("c", code);
        insert.setParam("t", type);
        insert.setParam("n", name);
        insert.setParam("u", unit);
        insert.setParam("q", quantity);
        insert.execSQL();
    }
    QString dump() {
        // Stored order shows that rows appear in the order in which their keys are first met.
        db::Query rows(connection(), "select * from [试算临时表] order by rowid");
        rows.open();
        QStringList out;
        for (rows.first(); !rows.eof(); rows.next()) {
            QStringList values;
            for (int c = 0; c < rows.fieldCount(); ++c) values << rows.field(c).asString();
            out << values.join('|');
        }
        return out.join('\n');
    }
    reports::ScratchTable scratch;
};

TEST_F(AggregateTest, SumsPerKeyCarryingTheFirstCodeAndUnitAndCountingDayColumnsOnlyOnTheirDay) {
    // 螺栓 of type 五金 gets 2 + 0.25 + 0.5 = 2.75 for the month and 0.25 for the day.
    line("2025-01-03", "P01", "五金", "螺栓", "个", 2);
    line("2025-01-15", "P09", "五金", "螺栓", "箱", 0.25);   // same key, other code and unit
    line("2025-01-15", "P02", "五金", "螺母", "个", 4);
    line("2025-01-20", "P01", "五金", "螺栓", "个", 0.5);   // after the day: month only
    line("2025-01-20", "P03", "工具", "螺栓", "把", 1);     // other type: other key
    db::Query source(connection(), "select * from [试算来源]");
    // The result counts the source lines read, 5, not the 3 rows written.
    EXPECT_EQ(reports::AggregateIntoTempTable(scratch, source), 5);
    EXPECT_EQ(dump().toStdString(),
              "P01|五金|螺栓|个|0.25|2.75\n"
              "P02|五金|螺母|个|4|4\n"
              "P03|工具|螺栓|把|0|1");
}

TEST_F(AggregateTest, LinesWithoutAKeyShareOneRowApartFromEmptyTexts) {
    // Powers of two make each sum show which lines it holds: 11 is 1 + 2 + 8, 20 is 4 + 16 and 96
    // is 32 + 64.
    connection().exec(
        "insert into [试算来源] values ('2025-01-15','N1',null,'螺栓','个',1), ('2025-01-16','N2',null,'螺栓','箱',2),"
        " ('2025-01-15','E1','','螺栓','个',4), ('2025-01-17','N3',null,'螺栓','个',8),"
        " ('2025-01-15','E2','','螺栓','个',16), ('2025-01-15','M1',null,null,'个',32),"
        " ('2025-01-18','M2',null,null,'个',64)");
    db::Query source(connection(), "select * from [试算来源] order by rowid");
    EXPECT_EQ(reports::AggregateIntoTempTable(scratch, source), 7);
    EXPECT_EQ(dump().toStdString(),
              "N1||螺栓|个|1|11\n"
              "E1||螺栓|个|20|20\n"
              "M1|||个|32|96");
    // The dump prints Null and empty text alike, so the Nulls of N1 and M1 are counted here.
    EXPECT_EQ(scalar("select count(*) from [试算临时表] where [类型] is null").toInt(), 2)
        << "a line without a key keeps its Null";
}

TEST_F(AggregateTest, NoSourceRowsLeavesTheTableEmpty) {
    // A leftover row proves that the fill empties the table even when no line follows.
    connection().exec("insert into [试算临时表] values('X','a','b','c',1,1)");
    db::Query source(connection(), "select * from [试算来源]");
    EXPECT_EQ(reports::AggregateIntoTempTable(scratch, source), 0);
    EXPECT_EQ(count("试算临时表"), 0);
}

TEST_F(AggregateTest, AFailingFillKeepsThePreviousContent) {
    connection().exec("insert into [试算临时表] values('X','a','b','c',1,1)");
    line("2025-01-15", "P01", "五金", "螺栓", "个", 2);
    // The source lacks the quantity: the fill fails after emptying the table.
    db::Query source(connection(), "select [日期],[编号],[类型],[名称],[单位] from [试算来源]");
    EXPECT_ANY_THROW(reports::AggregateIntoTempTable(scratch, source));
    // The old row is still there, so emptying and filling must stay one unit that is undone
    // together.
    EXPECT_EQ(dump().toStdString(), "X|a|b|c|1|1");
}

}  // namespace
