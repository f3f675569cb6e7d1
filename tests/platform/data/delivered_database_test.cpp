// The delivered database: encrypted, and holding the shell's tables and seed rows.
#include "common/passwords.h"
#include "data/query.h"
#include "os/installsettings.h"
#include "os/programfolder.h"
#include "support/programfixture.h"

#include <QFile>

#include <sqlite3.h>

#include <gtest/gtest.h>

namespace {

using testing_support::DatabaseTest;

// Opens the file with the given key (none when empty) and tries to read its schema.
bool readable(const QString& path, const QByteArray& key) {
    sqlite3* handle = nullptr;
    // Opening read-only neither creates a missing file nor changes an existing one.
    sqlite3_open_v2(path.toUtf8().constData(), &handle, SQLITE_OPEN_READONLY, nullptr);
    if (!key.isEmpty()) sqlite3_key(handle, key.constData(), key.size());
    // SQLite checks a key only when it first reads a page, so opening and keying tell nothing yet;
    // this read decides the result.
    const bool ok = sqlite3_exec(handle, "select count(*) from sqlite_master", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(handle);
    return ok;
}

class DeliveredDatabase : public DatabaseTest {};

TEST_F(DeliveredDatabase, OpensOnlyWithTheInstallationPassword) {
    const QString file = folder_->file("data/mbx.kvd");
    EXPECT_FALSE(readable(file, {}));
    EXPECT_FALSE(readable(file, "wrong"));
    EXPECT_TRUE(readable(file, os::databasePassword().toUtf8()));

    db::Connection other;
    try {
        other.open(file, "wrong");
        FAIL() << "a wrong password must not open the database";
    } catch (const db::Error& e) {
        EXPECT_TRUE(e.message().contains("密码")) << e.message().toStdString();
        // The message may speak of the password but must not show the right one.
        EXPECT_FALSE(e.message().contains(os::databasePassword()));
    }
}

TEST_F(DeliveredDatabase, MissingFileGivesAClearMessage) {
    db::Connection other;
    try {
        other.open(folder_->file("data/none.kvd"), os::databasePassword());
        FAIL();
    } catch (const db::Error& e) {
        EXPECT_TRUE(e.message().contains("找不到数据库文件"));
    }
    EXPECT_FALSE(QFile::exists(folder_->file("data/none.kvd"))) << "opening never creates a file";
}

TEST_F(DeliveredDatabase, HoldsTheShellTablesAndSeedRows) {
    EXPECT_EQ(count("用户信息"), 1);
    EXPECT_EQ(count("操作权限集合表"), 65);
    // Equal to the row count above, so no name occurs twice, and none is Null, since
    // count(distinct) passes over Null.
    EXPECT_EQ(scalar("select count(distinct [系统功能名称]) from [操作权限集合表]").toInt(), 65);
    EXPECT_EQ(count("工作人员操作权限"), 0);
    EXPECT_GE(count("采购员"), 1);
    for (const char* right : {"往来单位设置", "货品盘点清理管理", "数据清理", "采购入库单查询修改打印", "一般费用单查询修改打印"})
        EXPECT_EQ(scalar(QString("select count(*) from [操作权限集合表] where [系统功能名称]='%1'").arg(right)).toInt(), 1)
            << right;
    // Both tests are needed: comparing Null with '' is not true in SQL, so a Null category would
    // slip past the second alone.
    EXPECT_EQ(scalar("select count(*) from [操作权限集合表] where [系统功能类别] is null or [系统功能类别]=''").toInt(), 0);
}

TEST_F(DeliveredDatabase, SuperuserPasswordIsAHashOfTheInitialPassword) {
    db::Query q("select [操作密码] from [工作人员] where [职员姓名]=:zyxm");
    q.setParam("zyxm", "超级用户");
    q.open();
    ASSERT_EQ(q.recordCount(), 1);
    const QString stored = q.fieldByName("操作密码").asString();
    // The encoded hash begins with its algorithm and carries its own salt, so it is checked
    // through VerifyPassword() and not against a fixed text.
    EXPECT_TRUE(stored.startsWith("$argon2"));
    EXPECT_TRUE(VerifyPassword(stored, "8888"));
}

TEST_F(DeliveredDatabase, IsOneSelfContainedFile) {
    // In this mode committed data lies in the main file, with no write-ahead log beside it that
    // would have to be copied along.
    EXPECT_EQ(scalar("pragma journal_mode").toString(), "delete");
    EXPECT_EQ(scalar("pragma synchronous").toInt(), 3) << "synchronous=EXTRA: the journal's deletion is synced";
}

// The query planner's statistics: delivered with the file, and gathered at an open
// that finds none (a file from before they were kept).
TEST_F(DeliveredDatabase, CarriesThePlannersStatistics) {
    EXPECT_GT(scalar("select count(*) from sqlite_stat1").toInt(), 0);
    // The first number is the rows in the index, the second the average number of rows per
    // distinct value: one person with one name gives "1 1".
    EXPECT_EQ(scalar("select [stat] from sqlite_stat1 where [idx]='工作人员_职员姓名'").toString(), "1 1")
        << "the delivered superuser";
}

TEST_F(DeliveredDatabase, AnOpenThatFindsNoStatisticsGathersThem) {
    db::Query("insert into [仓库设置] values ('A01','一号库'), ('A02','二号库'), ('A03','三号库')").execSQL();
    connection().exec("drop table sqlite_stat1");
    // Statistics are looked for at an open, so the connection must be closed after the table is
    // dropped; the next scalar() opens it again and finds none.
    connection().close();
    // Three warehouses, each name occurring once, give "3 1".
    EXPECT_EQ(scalar("select [stat] from sqlite_stat1 where [idx]='仓库设置_仓库名称'").toString(), "3 1");
    const QString before = scalar("select group_concat([idx]||[stat]) from sqlite_stat1").toString();
    // A fourth row makes the kept statistics out of date on purpose: gathered again they would
    // read "4 1" and differ from the text saved before.
    db::Query("insert into [仓库设置] values ('A04','四号库')").execSQL();
    connection().close();
    EXPECT_EQ(scalar("select group_concat([idx]||[stat]) from sqlite_stat1").toString(), before)
        << "statistics that exist are kept at an open; compaction and cleanup renew them";
}

// Only the program's own database gathers them: a file opened to be checked (a backup
// chosen for restore, a fresh copy) is not written by opening it.
TEST_F(DeliveredDatabase, AnotherFileOpenedWithoutStatisticsIsLeftAsItIs) {
    const QString copy = os::databaseFile() + ".copy";
    ASSERT_TRUE(QFile::copy(os::databaseFile(), copy));
    {
        // The block closes this connection before the bytes are read, so that the comparison
        // starts from a finished file that has no statistics.
        db::Connection file;
        file.open(copy, os::databasePassword());
        file.exec("drop table sqlite_stat1");
    }
    QFile before(copy);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray bytes = before.readAll();
    before.close();
    {
        db::Connection file;
        file.open(copy, os::databasePassword());
        // The connection is named here because the query must read the copy and not the program's
        // own database.
        db::Query q(file, "select count(*) from [仓库设置]");
        q.open();
    }
    QFile after(copy);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    // Comparing the whole content catches any write, even one that leaves the rows as they were.
    EXPECT_EQ(after.readAll(), bytes);
    QFile::remove(copy);
}

}  // namespace
