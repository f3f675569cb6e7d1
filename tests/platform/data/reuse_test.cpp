// Statements kept for reuse on the connection, rows shared until edited, sorts of rows
// that arrive in order, and the forward-only reader.
#include "data/query.h"
#include "support/programfixture.h"

#include <gtest/gtest.h>

namespace {

// Runs reads, edits and sorts over one small table and compares the results with what a fresh read
// would give. SetUp stores four rows holding a repeated text, nulls and an empty text. column()
// gathers a field by walking the query's cursor from the first row past the last, with a null read
// as an empty text, so an edit that follows it needs the cursor put back on a row first.
class ReuseTest : public testing_support::DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        // The real column turns '12.5' into the number 12.5 as it is stored, while '7' in the text
        // column stays a text.
        connection().exec(
            "create table [行] ([编号] integer primary key, [类别] text, [数量] real, [备注] text);"
            "insert into [行] values (1,'B',3,'x'), (2,'A',1.5,null), (3,'B','12.5',''), (4,null,null,'7')");
    }
    static QStringList column(db::Query& q, const QString& field) {
        QStringList out;
        for (q.first(); !q.eof(); q.next()) out << q.fieldByName(field).asString();
        return out;
    }
};

TEST_F(ReuseTest, AReusedStatementTakesNewParametersAndFollowsSchemaChanges) {
    db::Query q("select * from [行] where [编号]>=:n");
    q.setParam("n", 3);
    q.open();
    EXPECT_EQ(column(q, "编号"), QStringList({"3", "4"}));
    q.setParam("n", 2);
    q.open();
    EXPECT_EQ(column(q, "编号"), QStringList({"2", "3", "4"}));
    // The star has to expand anew: four columns before, five after, with n still 2.
    connection().exec("alter table [行] add column [新列] text default 'd'");
    q.open();
    EXPECT_EQ(q.fieldCount(), 5) << "the statement is prepared again for the changed table";
    EXPECT_EQ(q.fieldByName("新列").asString(), "d");
    // Opening puts the cursor on the first row read, which is row 2 while n is 2.
    q.setValue("新列", "e");
    q.post();
    EXPECT_EQ(scalar("select [新列] from [行] where [编号]=2").toString(), "e");
}

TEST_F(ReuseTest, TheSameTextRunsWhileAnotherReadOfItIsUnderWay) {
    db::Reader outer("select [编号] from [行] order by [编号]");
    QStringList pairs;
    // The outer read is still between steps when the inner query runs the same text. Were both to
    // step one statement, the inner read would move or end the outer one, and the four pairs would
    // not come out.
    while (outer.next()) {
        db::Query inner("select [编号] from [行] order by [编号]");
        inner.open();
        pairs << outer.asString(0) + ':' + QString::number(inner.recordCount());
        db::Query("update [行] set [备注]='已读' where [编号]=:n").execSQL();  // a write between steps
    }
    EXPECT_EQ(pairs, QStringList({"1:4", "2:4", "3:4", "4:4"}));
}

TEST_F(ReuseTest, StatementsDoNotOutliveTheConnection) {
    db::Query q("select [类别] from [行] where [编号]=1");
    q.open();
    // A prepared statement belongs to the connection it was made on, so the reopened one must
    // prepare this text again though q itself lives on.
    connection().close();
    connection().ensureOpen();
    q.open();
    EXPECT_EQ(q.field(0).asString(), "B");
    db::Query bad("select [没有] from [行]");
    EXPECT_THROW(bad.open(), db::Error);
    EXPECT_THROW(bad.open(), db::Error) << "a text that does not prepare is never kept";
}

TEST_F(ReuseTest, RowsSharingATextAreEditedOneByOne) {
    db::Query q("select * from [行]");
    q.setBatchMode(true);
    q.open();
    q.setValue("类别", "C");  // row 1 shares its text with row 3
    q.post();
    EXPECT_EQ(column(q, "类别"), QStringList({"C", "A", "B", ""}));
    q.cancelBatch();
    EXPECT_EQ(column(q, "类别"), QStringList({"B", "A", "B", ""}));
    // column() has left the cursor past the last row, so the edit needs it moved back to row 1.
    q.first();
    q.setValue("数量", 4);
    q.post();
    q.updateBatch();
    // The integer 4 becomes 4.0 in the real column, and B shows that the cancelled C was not
    // written along with it.
    EXPECT_EQ(scalar("select [类别]||'/'||[数量] from [行] where [编号]=1").toString(), "B/4.0")
        << "only the changed column is written";
    EXPECT_EQ(scalar("select [类别] from [行] where [编号]=3").toString(), "B");
}

TEST_F(ReuseTest, RowsReadInOrderAndRowsOutOfOrderSortAlike) {
    db::Query ordered("select * from [行] order by [类别],[编号] desc");
    ordered.open();
    // Sorting by the text alone leaves rows 3 and 1 equal, so they must stay in the order read, 3
    // before 1.
    ordered.setSort("[类别]");
    EXPECT_EQ(column(ordered, "编号"), QStringList({"4", "2", "3", "1"})) << "already in order: kept as read";
    db::Query unordered("select * from [行]");
    unordered.open();
    // Descending puts B before A and null last; within B, 3 comes before 12.5, giving 1, 3, 2, 4.
    unordered.setSort("[类别] desc,[数量]");
    EXPECT_EQ(column(unordered, "编号"), QStringList({"1", "3", "2", "4"}))
        << "the text 12.5 and the number 3 compare as texts";
}

TEST_F(ReuseTest, TheReaderReadsFieldsAsTheDataSetDoes) {
    db::Reader reader("select [编号],[类别],[数量],[备注] from [行] where [编号]>=:n order by [编号]");
    db::Query q("select [编号],[类别],[数量],[备注] from [行] order by [编号]");
    q.open();
    reader.setParam("n", 1);
    for (q.first(); !q.eof(); q.next()) {
        ASSERT_TRUE(reader.next());
        for (int c = 0; c < 4; ++c) {
            EXPECT_EQ(reader.asString(c), q.field(c).asString()) << c;
            EXPECT_EQ(reader.asFloat(c), q.field(c).asFloat()) << c;
            EXPECT_EQ(reader.isNull(c), q.field(c).isNull()) << c;
        }
    }
    EXPECT_FALSE(reader.next());
    EXPECT_FALSE(reader.next()) << "the end of the read stays the end";
    reader.setParam("n", 4);
    ASSERT_TRUE(reader.next()) << "a new parameter starts the read over";
    EXPECT_EQ(reader.asString(3), "7");
    EXPECT_FALSE(reader.next());
    EXPECT_FALSE(reader.next());
    // Rewinding keeps the parameter, so the read starts over with n at 4 and finds its one row
    // again.
    reader.rewind();
    EXPECT_TRUE(reader.next());
}

}  // namespace
