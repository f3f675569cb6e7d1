// Queries and data sets: parameters, Null, navigation, sort, editing and batches.
#include "data/query.h"
#include "support/programfixture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Exercises db::Query as a runner of statements and as a data set held in memory. Each test starts
// from five rows numbered 1 to 5. Opening a query reads its rows, and filter and sort then decide
// which are shown and in what order; an edit belongs to the current row until it is posted, and in
// batch mode until updateBatch(). The tests compare what the query shows with scalar() and
// count(), which ask the database itself.
class QueryTest : public testing_support::DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        db::Query("create table [货品] ([编号] integer primary key autoincrement, [名称] text, [类别] text,"
                  " [数量] real, [日期] text)")
            .execSQL();
        db::Query("insert into [货品] ([名称],[类别],[数量],[日期]) values"
                  " ('甲','B',3,'2025-01-15'), ('乙','A',1,'2025-01-14'), ('丙','B',2,'2025-01-15'),"
                  " ('丁','A',1,null), ('戊',null,null,'2025-01-16')")
            .execSQL();
    }
    // Gives the names in the order shown. It moves the current row and ends at eof(), so a test
    // that needs a position must check it before or set it again after.
    QStringList names(db::Query& q) {
        QStringList out;
        for (q.first(); !q.eof(); q.next()) out << q.fieldByName("名称").asString();
        return out;
    }
};

TEST_F(QueryTest, NamedParametersBindTextNumbersDatesAndNull) {
    // In SQL "and" binds tighter than "or", so the Null category is an alternative of its own. It
    // is tested with "is" because "=" is never true for Null.
    db::Query q("select [名称] from [货品] where [日期]=:rq and [数量]>=:sl or [类别] is :lb");
    q.setParam(":rq", QDate(2025, 1, 15));
    q.setParam("sl", 2.5);
    q.open();
    EXPECT_EQ(names(q), QStringList({"甲", "戊"})) << "an unset parameter is Null";
    // Replaces the value set as "sl" and leaves the date in place. Opening again reads with the
    // new value: lowering the limit from 2.5 to 1 lets in 丙, whose quantity is 2.
    q.setParam("SL", 1);
    q.open();
    EXPECT_EQ(names(q), QStringList({"甲", "丙", "戊"})) << "parameter names ignore case and colon";
}

TEST_F(QueryTest, NullFieldsReadAsEmptyOrZeroButReportNull) {
    db::Query q("select * from [货品] where [名称]='戊'");
    q.open();
    // A field is found with or without the brackets around its name.
    EXPECT_TRUE(q.fieldByName("[数量]").isNull());
    EXPECT_EQ(q.fieldByName("数量").asFloat(), 0.0);
    EXPECT_EQ(q.fieldByName("类别").asString(), "");
    EXPECT_EQ(q.fieldByName("日期").asDate(), QDate(2025, 1, 16));
    EXPECT_EQ(q.fieldByName("编号").asInteger(), 5);
    EXPECT_FALSE(q.fieldNames().contains("__rowid__")) << "the rowid used for posting is not a field";
    EXPECT_THROW(q.fieldByName("没有"), db::Error);
}

TEST_F(QueryTest, NavigationFollowsTheDataSetRules) {
    db::Query q("select [名称] from [货品]");
    EXPECT_THROW(q.first(), db::Error) << "a closed data set cannot move";
    q.open();
    EXPECT_EQ(q.recordCount(), 5);
    EXPECT_TRUE(q.bof());
    EXPECT_EQ(q.recNo(), 1);
    // After last() the final row is current and readable although eof() is already true, so a loop
    // on !eof() started from here would not run at all.
    q.last();
    EXPECT_TRUE(q.eof());
    EXPECT_EQ(q.fieldByName("名称").asString(), "戊");
    q.next();
    EXPECT_EQ(q.recNo(), 5) << "next at the end stays on the last row";
    q.first();
    q.prior();
    EXPECT_TRUE(q.bof());
    EXPECT_EQ(q.recNo(), 1);

    db::Query none("select [名称] from [货品] where 0");
    none.open();
    EXPECT_TRUE(none.eof());
    EXPECT_TRUE(none.bof());
    // Row numbers start at 1; 0 means there is no current row. Fields can still be asked for and
    // read as Null.
    EXPECT_EQ(none.recNo(), 0);
    EXPECT_TRUE(none.fieldByName("名称").isNull());
}

TEST_F(QueryTest, LocateMovesToTheFirstMatchOrStays) {
    db::Query q("select * from [货品]");
    q.open();
    EXPECT_TRUE(q.locate("类别", "A"));
    EXPECT_EQ(q.fieldByName("名称").asString(), "乙");
    EXPECT_FALSE(q.locate("类别", "C"));
    EXPECT_EQ(q.fieldByName("名称").asString(), "乙");
    // Letter case counts unless the third argument says otherwise, and a failed search leaves the
    // current row where it was.
    EXPECT_FALSE(q.locate("类别", "b"));
    EXPECT_TRUE(q.locate("类别", "b", true));
    EXPECT_TRUE(q.locate("数量", 2));
    EXPECT_EQ(q.fieldByName("名称").asString(), "丙");
}

TEST_F(QueryTest, SortIsStableAndPutsNullFirst) {
    db::Query q("select * from [货品]");
    q.open();
    // 乙 and 丁 share category A, 甲 and 丙 share B; each pair stays in the order read, behind the
    // Null category of 戊.
    q.setSort("[类别]");
    EXPECT_EQ(names(q), QStringList({"戊", "乙", "丁", "甲", "丙"})) << "equal keys keep the order read";
    // "desc" belongs to its own field only: the categories run backwards, which puts Null last,
    // while the quantities within B still rise, 丙 with 2 before 甲 with 3.
    q.setSort("[类别] desc,数量");
    EXPECT_EQ(names(q), QStringList({"丙", "甲", "乙", "丁", "戊"}));
    // An empty sort brings back the order read, not the order of the previous sort.
    q.setSort(QString());
    EXPECT_EQ(names(q), QStringList({"甲", "乙", "丙", "丁", "戊"}));
}

TEST_F(QueryTest, FilterAndSortWorkTogether) {
    db::Query q("select * from [货品]");
    // Filter and sort may be set before the query is open; they take effect when it opens.
    q.setFilter(db::Filter().equals("类别", "B"));
    q.setFiltered(true);
    q.setSort("[数量]");
    q.open();
    EXPECT_EQ(names(q), QStringList({"丙", "甲"}));
}

// A filter or sort naming a field the query lacks is refused, whether or not a row
// would have been tested, and the rows shown, the current row and the settings stay.
TEST_F(QueryTest, AFilterOrSortOnAnUnknownFieldIsRefusedAndChangesNothing) {
    // The known field comes first on purpose: a row that fails on its category need not be tested
    // on the second field, so an unknown name must be found without relying on the rows.
    const db::Filter unknown = db::Filter().equals("类别", "B").equals("没有", "x");
    db::Query q("select * from [货品]");
    q.setFilter(db::Filter().equals("类别", "B"));
    q.setFiltered(true);
    q.open();
    q.setSort("[日期]");
    // The two rows of category B have the same date and keep the order read, so the last one is 丙
    // at position 2. A refused change that moved to the first row would be noticed.
    q.last();
    // An ASSERT in here leaves only the lambda; the test itself goes on with its next step.
    const auto unchanged = [&](const char* step) {
        ASSERT_EQ(q.recordCount(), 2) << step;
        EXPECT_EQ(q.recNo(), 2) << step;
        EXPECT_EQ(q.fieldByName("名称").asString(), "丙") << step;
        EXPECT_EQ(q.filter().text(), "[类别]='B'") << step;
        EXPECT_TRUE(q.filtered()) << step;
        ASSERT_EQ(q.sort().size(), 1) << step;
        EXPECT_EQ(q.sort().first().field, "日期") << step;
    };
    EXPECT_THROW(q.setFilter(unknown), db::Error);
    unchanged("filter");
    EXPECT_THROW(q.setSort("[没有] desc"), db::Error);
    unchanged("sort");
    q.setFiltered(false);
    q.setFilter(unknown);  // held while not applied
    EXPECT_THROW(q.setFiltered(true), db::Error);
    EXPECT_FALSE(q.filtered());
    EXPECT_EQ(q.recordCount(), 5);

    db::Query empty("select * from [货品] where 0");
    empty.setFilter(unknown);
    empty.setFiltered(true);
    EXPECT_THROW(empty.open(), db::Error) << "also where no row is tested";
    EXPECT_FALSE(empty.isOpen()) << "a query that cannot apply its filter stays closed";
    // The unknown filter is still set; switching filtering off is enough for the query to open.
    empty.setFiltered(false);
    empty.open();
    EXPECT_TRUE(empty.eof());
    EXPECT_EQ(empty.recNo(), 0);
}

// A period list opened afresh reads its period, applies the filter (an empty one shows
// every row) and the sort, and its views see the rows replaced once: one reset and one
// change of the current row, with no close in between.
TEST_F(QueryTest, APeriodListOpensAfreshInOneStep) {
    // OpenForPeriod() is given the two dates but no parameter names, so the statement has to use
    // the names it fills in.
    db::Query list("select * from [货品] where [日期]>=:sBeginTime and [日期]<=:sEndTime");
    struct Step {
        const char* what;
        db::Filter filter;
        QString begin, end, sort;
        QStringList names;
    };
    const Step steps[] = {
        {"closed before", {}, "2025-01-14", "2025-01-15", "[数量]", {"乙", "丙", "甲"}},
        {"open before, filtered", db::Filter().equals("类别", "B"), "2025-01-01", "2025-01-31", "[日期] desc,[数量]",
         {"丙", "甲"}},
        {"the filter dropped, in the order read", {}, "2025-01-15", "2025-01-16", "", {"甲", "丙", "戊"}},
    };
    for (const Step& step : steps) {
        // Taken before the call, because opened() is expected only from a list that was closed; an
        // open one has its rows replaced in place.
        const bool wasOpen = list.isOpen();
        // New spies for each step, so that every count starts at zero.
        QSignalSpy reset(&list, &db::Query::rowsReset), current(&list, &db::Query::currentChanged),
            opened(&list, &db::Query::opened), closed(&list, &db::Query::closed);
        db::OpenForPeriod(list, step.filter, step.begin, step.end, step.sort);
        EXPECT_EQ(reset.count(), 1) << step.what;
        EXPECT_EQ(current.count(), 1) << step.what;
        EXPECT_EQ(closed.count(), 0) << step.what;
        EXPECT_EQ(opened.count(), wasOpen ? 0 : 1) << step.what;
        EXPECT_EQ(list.recNo(), 1) << step.what;
        EXPECT_EQ(list.filtered(), !step.filter.isEmpty()) << step.what;
        // Checked last, since names() moves the current row and would add signals to those counted
        // above. Both ends of the period count: the first step covers the 14th and the 15th and
        // gives 乙, 丙, 甲 by quantity 1, 2, 3. 丁 has no date and so is in no period.
        EXPECT_EQ(names(list), step.names) << step.what;
    }
}

// A filter or sort on a field the list lacks is refused with the data layer's error: the
// list is closed and its views told, it holds the filter given and the sort it had, and
// opened again with fields it has it reads as asked.
TEST_F(QueryTest, APeriodListWithAnUnknownFieldIsRefusedAndLeftClosed) {
    db::Query list("select * from [货品] where [日期]>=:sBeginTime and [日期]<=:sEndTime");
    struct Case {
        const char* what;
        db::Filter filter;
        QString sort;
    };
    const Case cases[] = {
        {"filter", db::Filter().equals("没有", "x"), "[名称]"},
        {"sort", db::Filter().equals("类别", "B"), "[没有] desc"},
    };
    for (const Case& c : cases) {
        // Each case starts from an open list sorted by quantity. The spies are made after this
        // call, so they count only the signals of the refusal.
        db::OpenForPeriod(list, {}, "2025-01-01", "2025-01-31", "[数量]");
        QSignalSpy reset(&list, &db::Query::rowsReset), closed(&list, &db::Query::closed);
        EXPECT_THROW(db::OpenForPeriod(list, c.filter, "2025-01-01", "2025-01-31", c.sort), db::Error) << c.what;
        EXPECT_FALSE(list.isOpen()) << c.what;
        EXPECT_EQ(list.recordCount(), 0) << c.what;
        EXPECT_EQ(list.recNo(), 0) << c.what;
        EXPECT_TRUE(list.eof()) << c.what;
        EXPECT_EQ(reset.count(), 1) << c.what;
        EXPECT_EQ(closed.count(), 1) << c.what;
        // Filter and sort differ after a refusal: the filter just given is held even when it was
        // the sort that was refused, while the sort stays the one from before.
        EXPECT_EQ(list.filter().text(), c.filter.text()) << c.what;
        EXPECT_TRUE(list.filtered()) << c.what;
        ASSERT_EQ(list.sort().size(), 1) << c.what;
        EXPECT_EQ(list.sort().first().field, "数量") << c.what;
        db::OpenForPeriod(list, {}, "2025-01-01", "2025-01-31", "[数量]");
        // The Null quantity of 戊 comes first, then 1, 2 and 3; 丁 is missing because it has no
        // date.
        EXPECT_EQ(names(list), QStringList({"戊", "乙", "丙", "甲"})) << c.what;
    }
}

TEST_F(QueryTest, EditedRowIsPostedToItsTableThroughAnAlias) {
    db::Query q("select [编号],[名称] as [货品名],[数量] from [货品] where [类别]=:lb");
    q.setParam("lb", "A");
    q.open();
    ASSERT_TRUE(q.isEditable());
    // Setting a value starts the edit by itself, with no call to edit(). The field goes by its
    // alias, yet post() has to write the table's own column.
    q.fieldByName("货品名").setValue("乙改");
    EXPECT_EQ(q.state(), db::Query::State::Edit);
    q.post();
    EXPECT_EQ(scalar("select [名称] from [货品] where [编号]=2").toString(), "乙改");
    q.next();
    q.fieldByName("数量").setValue(9.5);
    // Throws away the edit before it is posted, so the row shown and the table both keep the
    // quantity 1.
    q.cancel();
    EXPECT_EQ(q.fieldByName("数量").asFloat(), 1.0);
    EXPECT_EQ(scalar("select [数量] from [货品] where [编号]=4").toDouble(), 1.0);
}

TEST_F(QueryTest, MovingAwayPostsTheEditedRow) {
    db::Query q("select * from [货品]");
    q.open();
    q.setValue("数量", 7);
    // Neither edit() nor post() is called: moving to the next row is what writes the quantity of
    // the first.
    q.next();
    EXPECT_EQ(scalar("select [数量] from [货品] where [编号]=1").toDouble(), 7.0);
}

TEST_F(QueryTest, AppendedRowGetsItsAutonumberAndDeleteRemovesIt) {
    db::Query q("select * from [货品]");
    q.open();
    q.append();
    q.setValue("名称", "己");
    q.setValue("数量", 4);
    q.post();
    // The number comes from the database when the row is posted: five rows were stored, so the new
    // one gets 6, and it can be read from the current row without opening the query again.
    EXPECT_EQ(q.fieldByName("编号").asInteger(), 6);
    EXPECT_EQ(q.recordCount(), 6);
    EXPECT_EQ(scalar("select [名称] from [货品] where [编号]=6").toString(), "己");

    ASSERT_TRUE(q.locate("名称", "甲"));
    q.deleteRecord();
    EXPECT_EQ(q.recordCount(), 5);
    EXPECT_EQ(q.fieldByName("名称").asString(), "乙") << "the next row becomes current";
    // The record count above covers the rows in memory; this one shows that the row has left the
    // table too.
    EXPECT_EQ(count("货品"), 5);
    EXPECT_EQ(scalar("select count(*) from [货品] where [名称]='甲'").toInt(), 0);
}

TEST_F(QueryTest, JoinsAndAggregatesAreReadOnly) {
    db::Query grouped("select [类别], sum([数量]) as [合计] from [货品] group by [类别]");
    grouped.open();
    // A group stands for several stored rows, so there is no single row a change could be posted
    // to. A join is refused as well, even when both sides are the same table.
    EXPECT_FALSE(grouped.isEditable());
    EXPECT_THROW(grouped.edit(), db::Error);
    db::Query joined("select a.[名称] from [货品] a join [货品] b on a.[编号]=b.[编号]");
    joined.open();
    EXPECT_FALSE(joined.isEditable());
}

TEST_F(QueryTest, BatchHoldsChangesUntilUpdateBatch) {
    db::Query q("select * from [货品]");
    q.setBatchMode(true);
    q.open();
    q.setValue("数量", 100);
    // In batch mode post() only adds the change to those held; the table is untouched until
    // updateBatch().
    q.post();
    q.next();
    // Removes 乙, the second row, from the rows shown. Together with the edit before and the row
    // appended after, the batch holds one change of each kind.
    q.deleteRecord();
    q.append();
    q.setValue("名称", "新");
    q.post();
    EXPECT_TRUE(q.hasPendingChanges());
    EXPECT_EQ(scalar("select [数量] from [货品] where [编号]=1").toDouble(), 3.0) << "nothing written yet";
    EXPECT_EQ(count("货品"), 5);

    q.updateBatch();
    EXPECT_FALSE(q.hasPendingChanges());
    EXPECT_EQ(scalar("select [数量] from [货品] where [编号]=1").toDouble(), 100.0);
    EXPECT_EQ(scalar("select count(*) from [货品] where [名称]='乙'").toInt(), 0);
    EXPECT_EQ(scalar("select count(*) from [货品] where [名称]='新'").toInt(), 1);
}

TEST_F(QueryTest, CancelBatchRestoresTheRowsRead) {
    db::Query q("select * from [货品]");
    q.setBatchMode(true);
    q.open();
    q.setValue("数量", 100);
    q.post();
    q.append();
    q.setValue("名称", "新");
    q.post();
    // Also takes back changes that were already posted to the batch: the appended row goes, and
    // the first quantity is 3 again.
    q.cancelBatch();
    EXPECT_EQ(q.recordCount(), 5);
    q.first();
    EXPECT_EQ(q.fieldByName("数量").asFloat(), 3.0);
}

TEST_F(QueryTest, FailedBatchWritesNothingAndKeepsTheChangesHeld) {
    // The index is what makes the batch fail: the first held change is valid, and the second gives
    // row 2 a name that row 1 already has.
    db::Query("create unique index [名称唯一] on [货品] ([名称])").execSQL();
    db::Query q("select * from [货品]");
    q.setBatchMode(true);
    q.open();
    q.setValue("数量", 50);
    q.post();
    q.next();
    q.setValue("名称", "甲");  // collides with the first row
    q.post();
    EXPECT_THROW(q.updateBatch(), db::Error);
    // The change to 50 was valid on its own but must not be stored when a later one in the same
    // batch fails.
    EXPECT_EQ(scalar("select [数量] from [货品] where [编号]=1").toDouble(), 3.0) << "the batch is all or nothing";
    EXPECT_TRUE(q.hasPendingChanges());
    // The second row is still current, so only the colliding name is corrected. The quantity held
    // from the first attempt goes out with the next updateBatch().
    q.setValue("名称", "乙二");
    q.post();
    q.updateBatch();
    EXPECT_EQ(scalar("select [数量] from [货品] where [编号]=1").toDouble(), 50.0);
}

TEST_F(QueryTest, SignalsTellViewsWhatChanged) {
    db::Query q("select * from [货品]");
    // Connected before the query opens, so that the reset sent by the open is counted.
    QSignalSpy reset(&q, &db::Query::rowsReset);
    QSignalSpy changed(&q, &db::Query::rowChanged);
    q.open();
    EXPECT_GE(reset.count(), 1);
    q.setValue("名称", "x");
    EXPECT_EQ(changed.count(), 1);
    q.cancel();
    q.close();
    EXPECT_FALSE(q.isOpen());
}

TEST_F(QueryTest, ExecSqlRunsSeveralStatementsWithParameters) {
    db::Query q("update [货品] set [数量]=:sl where [类别]='A'; delete from [货品] where [类别] is null");
    q.setParam("sl", 8);
    // Adds up the rows of both statements: the update changes 乙 and 丁, the delete removes 戊, which
    // makes 3. What is left is 3 + 8 + 2 + 8 = 21.
    EXPECT_EQ(q.execSQL(), 3);
    EXPECT_EQ(scalar("select sum([数量]) from [货品]").toDouble(), 21.0);
}

}  // namespace
