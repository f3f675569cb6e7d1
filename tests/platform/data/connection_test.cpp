// The connection and the transaction guard.
#include "data/query.h"
#include "data/transaction.h"
#include "os/installsettings.h"
#include "os/programfolder.h"
#include "support/faultydisk.h"
#include "support/programfixture.h"
#include "ui/messagebox.h"

#include <QFile>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <thread>

namespace {

// Exercises the shared connection returned by db::mainADOC(), the transaction guard and the
// messages of db::Error against the fixture's database. ConnectionTest starts with a one-column
// table that its tests fill through insert() and read back through count() and scalar().
// BusyDatabaseTest closes the shared connection and can let a second one, other_, hold an
// exclusive lock, so that opens and statements meet a database in use. The table of error texts at
// the end needs no database, as it passes SQLite codes straight to db::operatorErrorText().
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
    // SetUp has already run a statement on this connection, so it is closed first; the count below
    // then has to open it by itself.
    db::mainADOC().close();
    EXPECT_FALSE(db::mainADOC().isOpen());
    EXPECT_EQ(count("t"), 0);
    EXPECT_TRUE(db::mainADOC().isOpen());
}

TEST_F(ConnectionTest, RolledBackTransactionLeavesNothing) {
    insert(1);
    try {
        // The throw destroys the guard without a commit(), which undoes 2 and 3. Row 1 was written
        // before the guard existed, so it stays and the count is 1.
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
            // Leaves its block uncommitted, which undoes 2 alone. The outer transaction must stay
            // usable, so 3 can still be written and the commit keeps 1 and 3.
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
    // The close makes the next read come from the file through a new connection, not from anything
    // the old one still held.
    db::mainADOC().close();
    EXPECT_EQ(scalar("select [a] from [t]").toInt(), 7);
    EXPECT_FALSE(QFile::exists(folder_->file("data/mbx.kvd-journal")));
}

// A commit that fails only after its commit point is done, and said to be; one that fails
// before it is rolled back and fails, though the connection ends in the same state.
TEST_F(ConnectionTest, ACommitIsTakenAsDoneExactlyWhenItFailedAfterTheCommitPoint) {
    using Fault = testing_support::FaultyDisk::Fault;
    struct Case {
        const char* what;
        Fault fault;
        bool inTransaction;
        // Decides what is expected: a stored change gives one notice and no exception, a lost one
        // gives an exception and no notice.
        bool stored;
    };
    const Case cases[] = {
        {"a transaction, folder sync after the journal's deletion", Fault::FolderSyncAfterJournalDeletion, true, true},
        {"a lone statement, folder sync after the journal's deletion", Fault::FolderSyncAfterJournalDeletion, false, true},
        {"a transaction, journal sync", Fault::JournalSync, true, false},
        {"a lone statement, journal sync", Fault::JournalSync, false, false},
    };
    QStringList notices;
    db::setStoredWithDiskErrorNotice([&](const QString& cause) { notices << cause; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one table, so each starts by emptying it.
        db::Query("delete from [t]").execSQL();
        notices.clear();
        bool failed = false;
        {
            testing_support::FaultyDisk disk;
            insert(1);  // opens the connection through the faulty disk
            // Armed only after row 1 is in, so that the fault is left for the write under test.
            // Row 1 is therefore part of both outcomes.
            disk.arm(c.fault);
            try {
                if (c.inTransaction) {
                    db::Transaction transaction;
                    insert(2);
                    insert(3);
                    transaction.commit();
                } else {
                    insert(2);
                }
            } catch (const db::Error& e) {
                failed = true;
                EXPECT_TRUE(e.message().contains("磁盘错误")) << e.message().toStdString();
            }
            // Without this check a case whose fault never struck could pass and prove nothing.
            EXPECT_EQ(disk.struck(), 1);
            EXPECT_EQ(db::mainADOC().transactionDepth(), 0);
            insert(9);  // the connection goes on working
        }
        EXPECT_EQ(failed, !c.stored);
        // Stops the case when the count is wrong, as the next check reads notices[0].
        ASSERT_EQ(notices.size(), c.stored ? 1 : 0);
        if (c.stored) {
            EXPECT_EQ(notices[0], "读写数据库文件时发生磁盘错误。（disk I/O error）");
        }
        // Read afresh from the file.
        const QString stored = c.inTransaction ? "1,2,3,9" : "1,2,9";
        // The inner select sorts the rows before they are joined. A stored transaction gives
        // 1,2,3,9 and a stored lone insert 1,2,9; where the write was rolled back only 1 and the
        // later 9 remain.
        EXPECT_EQ(scalar("select group_concat([a]) from (select [a] from [t] order by [a])").toString(),
                  c.stored ? stored : "1,9");
    }
    db::setStoredWithDiskErrorNotice(ui::ShowStoredWithDiskError);
}

TEST_F(ConnectionTest, FailingStatementReportsTheDatabaseError) {
    db::Query q("insert into [没有的表] values (1)");
    EXPECT_THROW(q.execSQL(), db::Error);
    db::Query bad("select from");
    EXPECT_THROW(bad.open(), db::Error);
}

}  // namespace

namespace {

using namespace std::chrono_literals;

// The file of the fixture's database opened a second time, by "another program"
// that holds an exclusive lock on it.
class BusyDatabaseTest : public testing_support::DatabaseTest {
protected:
    // The shared connection is closed so that a test that uses it has to open the file anew while
    // the lock is held.
    void SetUp() override {
        DatabaseTest::SetUp();
        db::mainADOC().close();
    }
    // The order matters: the thread uses other_, so it is joined before other_ is closed, and a
    // thread still joinable when destroyed would end the program. The fixture is taken down once
    // the second connection has let go of the file.
    void TearDown() override {
        if (releaser_.joinable()) releaser_.join();
        other_.close();
        DatabaseTest::TearDown();
    }
    // An exclusive transaction keeps other connections from reading as well as writing, until it
    // is rolled back or other_ is closed.
    void holdLock() {
        other_.open(os::databaseFile(), os::databasePassword());
        other_.exec("begin exclusive");
    }
    // Call it after holdLock(), as the rollback needs an open transaction, and at most once in a
    // test, as assigning over a running thread ends the program. Until TearDown has joined the
    // thread, the test must leave other_ alone.
    void releaseAfter(std::chrono::milliseconds delay) {
        releaser_ = std::thread([this, delay] {
            std::this_thread::sleep_for(delay);
            other_.exec("rollback");
        });
    }
    // Gives the error's message, or an empty string when the open went through. The timeout is set
    // first because the open itself may have to wait for the lock.
    static QString openError(db::Connection& connection, int timeout) {
        connection.setBusyTimeout(timeout);
        try {
            connection.open(os::databaseFile(), os::databasePassword());
        } catch (const db::Error& e) {
            return e.message();
        }
        return {};
    }

    db::Connection other_;
    std::thread releaser_;
};

TEST_F(BusyDatabaseTest, ALockHeldForAMomentIsWaitedFor) {
    holdLock();
    releaseAfter(300ms);
    db::Connection connection;
    // The lock goes after about 300 ms, well inside the 5000 ms allowed, so the open waits and
    // then succeeds.
    EXPECT_EQ(openError(connection, 5000), QString());
    EXPECT_TRUE(connection.isOpen());
}

TEST_F(BusyDatabaseTest, ALockHeldPastTheTimeoutIsReportedAsInUseNotAsAWrongPassword) {
    holdLock();
    db::Connection connection;
    // Nobody releases the lock here, so the wait of 150 ms must run out. A wrong key also shows
    // only when the file is first read, which is why the message must tell the two causes apart.
    const QString message = openError(connection, 150);
    EXPECT_TRUE(message.startsWith("数据库正被其它程序使用")) << message.toStdString();
    EXPECT_TRUE(message.contains(os::databaseFile())) << message.toStdString();
    EXPECT_FALSE(message.contains("密码")) << message.toStdString();
    EXPECT_FALSE(connection.isOpen());
}

TEST_F(BusyDatabaseTest, AWrongPasswordIsStillReportedAsSuch) {
    db::Connection connection;
    try {
        connection.open(os::databaseFile(), "not the password");
        FAIL() << "opened with a wrong password";
    } catch (const db::Error& e) {
        EXPECT_TRUE(e.message().startsWith("数据库密码不对")) << e.message().toStdString();
    }
}

TEST_F(BusyDatabaseTest, AStatementOnALockedDatabaseSaysSoInChinese) {
    db::Connection connection;
    // Opened before the lock is taken, so that the statement and not the open runs into it.
    ASSERT_EQ(openError(connection, 100), QString());
    holdLock();
    try {
        connection.exec("select count(*) from sqlite_master");
        FAIL() << "the read went through a held exclusive lock";
    } catch (const db::Error& e) {
        EXPECT_TRUE(e.message().startsWith("数据库正被其它程序使用")) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains("database is locked")) << e.message().toStdString();
    }
    other_.exec("rollback");
}

TEST_F(BusyDatabaseTest, AQueryOnADatabaseInUseIsReportedAfterOneWait) {
    holdLock();
    db::mainADOC().setBusyTimeout(50);
    // The fixture has opened this connection before, so the attempts are compared as a difference.
    // Reading a second time would need another open and another wait, and make the difference 2.
    const int before = db::mainADOC().openAttempts();
    db::Query users("select [职员姓名] from [工作人员]");  // editable: read with its rowid first
    try {
        users.open();
        FAIL() << "the query read through a held exclusive lock";
    } catch (const db::Error& e) {
        EXPECT_TRUE(e.busy());
        EXPECT_TRUE(e.message().startsWith("数据库正被其它程序使用")) << e.message().toStdString();
    }
    EXPECT_EQ(db::mainADOC().openAttempts() - before, 1) << "one open, one wait";
    // The connection is shared, so the short timeout must not stay on it.
    db::mainADOC().setBusyTimeout(db::Connection::kDefaultBusyTimeout);
    other_.exec("rollback");
}

TEST(OperatorErrorText, CommonCausesInChineseWithSqlitesTextAfter) {
    struct Case {
        // Extended codes must read like their primary code: SQLITE_BUSY_SNAPSHOT is 517, whose low
        // byte is 5, SQLITE_BUSY.
        int code;
        const char* text;
        // A known cause is followed by SQLite's text in brackets. A uniqueness error names its
        // columns without the table, several joined by "、"; where SQLite names an index instead of
        // columns, the text passes unchanged, as do the other errors listed.
        const char* expected;
    };
    const Case cases[] = {
        {SQLITE_BUSY, "database is locked", "数据库正被其它程序使用，请稍后再试。（database is locked）"},
        {SQLITE_LOCKED, "database table is locked", "数据库正被其它程序使用，请稍后再试。（database table is locked）"},
        {SQLITE_BUSY_SNAPSHOT, "database is locked", "数据库正被其它程序使用，请稍后再试。（database is locked）"},
        {SQLITE_FULL, "database or disk is full", "磁盘已满，数据无法写入。（database or disk is full）"},
        {SQLITE_IOERR_FSYNC, "disk I/O error", "读写数据库文件时发生磁盘错误。（disk I/O error）"},
        {SQLITE_READONLY, "attempt to write a readonly database",
         "数据库文件是只读的，数据无法写入。（attempt to write a readonly database）"},
        {SQLITE_CORRUPT, "database disk image is malformed", "数据库文件已损坏。（database disk image is malformed）"},
        {SQLITE_ERROR, "no such table: x", "no such table: x"},
        {SQLITE_CONSTRAINT_UNIQUE, "UNIQUE constraint failed: 工作人员.职员姓名", "该职员姓名已存在，不能重复。"},
        {SQLITE_CONSTRAINT_UNIQUE, "UNIQUE constraint failed: t.商品类型, t.商品名称", "该商品类型、商品名称已存在，不能重复。"},
        {SQLITE_CONSTRAINT_PRIMARYKEY, "UNIQUE constraint failed: t.编号", "该编号已存在，不能重复。"},
        {SQLITE_CONSTRAINT_UNIQUE, "UNIQUE constraint failed: index 'x'", "UNIQUE constraint failed: index 'x'"},
        {SQLITE_CONSTRAINT_NOTNULL, "NOT NULL constraint failed: t.a", "NOT NULL constraint failed: t.a"},
    };
    for (const Case& c : cases) EXPECT_EQ(db::operatorErrorText(c.code, c.text), QString(c.expected)) << c.text;
}

TEST_F(ConnectionTest, SettingsAreInForceOnEveryOpen) {
    // SQLite keeps synchronous, temp_store and busy_timeout per connection, so a close loses them.
    // The second round shows that a later open sets them again.
    for (int round = 0; round < 2; ++round) {
        db::mainADOC().close();
        EXPECT_EQ(scalar("pragma journal_mode").toString(), "delete");
        EXPECT_EQ(scalar("pragma synchronous").toInt(), 3);  // EXTRA
        EXPECT_EQ(scalar("pragma temp_store").toInt(), 2);   // MEMORY
        EXPECT_EQ(scalar("pragma busy_timeout").toInt(), db::Connection::kDefaultBusyTimeout);
    }
}

}  // namespace
