// The connection and the transaction guard.
#include "data/query.h"
#include "data/transaction.h"
#include "support/programfixture.h"

#include <gtest/gtest.h>

namespace {

class ConnectionTest : public testing_support::DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        db::Query("create table [t] ([a] integer)").execSQL();
    }
    void insert(int value) {
        db::Query q("insert into [t] ([a]) values(:a)");
        q.setParam("a", value);
        q.execSQL();
    }
};

TEST_F(ConnectionTest, MainConnectionOpensOnFirstUse) {
    db::mainADOC().close();
    EXPECT_FALSE(db::mainADOC().isOpen());
    EXPECT_EQ(count("t"), 0);
    EXPECT_TRUE(db::mainADOC().isOpen());
}

TEST_F(ConnectionTest, RolledBackTransactionLeavesNothing) {
    insert(1);
    try {
        db::Transaction transaction;
        insert(2);
        insert(3);
        throw db::Error("injected failure");
    } catch (const db::Error&) {
    }
    EXPECT_EQ(count("t"), 1);
    EXPECT_EQ(db::mainADOC().transactionDepth(), 0);
}

TEST_F(ConnectionTest, CommittedTransactionKeepsItsRows) {
    {
        db::Transaction transaction;
        insert(1);
        insert(2);
        transaction.commit();
    }
    EXPECT_EQ(count("t"), 2);
}

TEST_F(ConnectionTest, InnerGuardRollsBackOnlyItsOwnPart) {
    {
        db::Transaction outer;
        insert(1);
        {
            db::Transaction inner;
            insert(2);
        }
        insert(3);
        outer.commit();
    }
    EXPECT_EQ(scalar("select group_concat([a]) from [t]").toString(), "1,3");
}

TEST_F(ConnectionTest, CommittedRowsSurviveReopening) {
    {
        db::Transaction transaction;
        insert(7);
        transaction.commit();
    }
    db::mainADOC().close();
    EXPECT_EQ(scalar("select [a] from [t]").toInt(), 7);
    EXPECT_FALSE(QFile::exists(folder_->file("data/mbx.kvd-journal")));
}

TEST_F(ConnectionTest, FailingStatementReportsTheDatabaseError) {
    db::Query q("insert into [没有的表] values (1)");
    EXPECT_THROW(q.execSQL(), db::Error);
    db::Query bad("select from");
    EXPECT_THROW(bad.open(), db::Error);
}

}  // namespace
