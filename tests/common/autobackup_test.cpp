/*
 * Runs BackupOnExit against the fixture's real database and looks at what is left in a folder
 * under the fixture's own. An empty return text means there is nothing to tell the operator, and
 * other text names why the copy failed. The tests with an earlier copy run the backup twice, with
 * a change or a disturbance in between, and compare the day's file before and after. The last two
 * tests cover where AutoBackupFolder gets its path from.
 */
#include "common/autobackup.h"

#include "data/query.h"
#include "os/clock.h"
#include "os/files.h"
#include "os/inifile.h"
#include "os/installsettings.h"
#include "os/programfolder.h"
#include "support/programfixture.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cerrno>

namespace {

class AutoBackupTest : public testing_support::DatabaseTest {
protected:
    // The hook is set through a free function and so outlives the test object. It goes first, so
    // that neither the fixture's own clean-up nor a later test runs with failing writes.
    void TearDown() override {
        os::setFaultHook({});
        testing_support::DatabaseTest::TearDown();
    }
    // A file that cannot be opened reads as empty, so two failed reads would compare equal; check
    // that the first result is not empty where that matters.
    static QByteArray bytesOf(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QString folder() const { return folder_->file("kwbak"); }
    // The folder must exist already, since opening a file for writing does not create it. A failed
    // assertion here leaves only this helper, and the calling test goes on.
    void touch(const QString& name) {
        QFile f(folder() + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
};

TEST_F(AutoBackupTest, CopiesTheClosedDatabaseIntoTheDaysFile) {
    db::Query("insert into [采购员] ([采购员]) values ('备份前')").execSQL();
    const QDate today = os::Clock::today();
    EXPECT_TRUE(BackupOnExit(folder(), today).isEmpty()) << "quiet when the copy is made";
    EXPECT_FALSE(db::mainADOC().isOpen()) << "the copy is made with the database closed";
    // The name is the day as two digits each of year, month and day, so this literal needs the
    // test clock to stand at 15 January 2025.
    const QString copy = folder() + "/mbx250115.kvk";
    ASSERT_TRUE(os::fileExists(copy));

    db::Connection restored;
    restored.open(copy, os::databasePassword());
    db::Query q(restored, "select count(*) from [采购员] where [采购员]='备份前'");
    q.open();
    EXPECT_EQ(q.value(0, 0).toInt(), 1);
}

// The first backup closes the main connection, so the insert after it also relies on a query
// opening the database again.
TEST_F(AutoBackupTest, TheLastExitOfADayWins) {
    BackupOnExit(folder(), QDate(2025, 1, 15));
    db::Query("insert into [采购员] ([采购员]) values ('第二次')").execSQL();
    BackupOnExit(folder(), QDate(2025, 1, 15));
    EXPECT_EQ(os::findFiles(folder(), "*.kvk"), QStringList({"mbx250115.kvk"}));
    db::Connection copy;
    copy.open(folder() + "/mbx250115.kvk", os::databasePassword());
    db::Query q(copy, "select count(*) from [采购员] where [采购员]='第二次'");
    q.open();
    EXPECT_EQ(q.value(0, 0).toInt(), 1);
}

TEST_F(AutoBackupTest, DeletesOnlyKvkFilesCreatedMoreThanFifteenDaysBefore) {
    // Files made now; the backup runs on later days (the creation time cannot be set).
    os::makeFolder(folder());
    touch("old.kvk");
    touch("keep.txt");
    // One day decides between kept and deleted, and around midnight the local date can differ from
    // the UTC one.
    const QDate created = QDateTime::currentDateTimeUtc().date();

    // For a file made on 1 March this run is on 16 March and the next on 17 March. Files are asked
    // for by name because the backups put copies of their own into the same folder.
    BackupOnExit(folder(), created.addDays(15));  // exactly fifteen days later: kept
    EXPECT_TRUE(os::fileExists(folder() + "/old.kvk"));

    BackupOnExit(folder(), created.addDays(16));  // sixteen days later: deleted
    EXPECT_FALSE(os::fileExists(folder() + "/old.kvk"));
    EXPECT_TRUE(os::fileExists(folder() + "/keep.txt")) << "other files are not touched";
}

// A path below a plain file cannot be created whatever rights the user has. Unlike a failed copy,
// this returns no text.
TEST_F(AutoBackupTest, AFolderThatCannotBeMadeEndsTheBackupSilently) {
    QFile blocker(folder_->file("blocker"));  // a file where a parent folder should be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString impossible = folder_->file("blocker") + "/kwbak";
    EXPECT_TRUE(BackupOnExit(impossible, QDate(2025, 1, 15)).isEmpty());
    EXPECT_FALSE(os::folderExists(impossible));
}

// The day's earlier copy is good; the copy at this exit cannot be made as one
// consistent, checked state: the earlier copy stays and the operator is told.
TEST_F(AutoBackupTest, AnUncommittedWriteOfAnotherProgramLeavesTheEarlierCopy) {
    ASSERT_TRUE(BackupOnExit(folder(), QDate(2025, 1, 15)).isEmpty());
    const QString copy = folder() + "/mbx250115.kvk";
    const QByteArray good = bytesOf(copy);
    ASSERT_FALSE(good.isEmpty());

    // Another program is half-way through a large write: with a small cache its pages
    // already went into the database file, the commit is still to come.
    db::Connection other;
    other.open(os::databaseFile(), os::databasePassword());
    // The insert writes 20000 texts of 200 characters, about 4 MB, far more than ten cached pages
    // hold, so SQLite must write changed pages out before the commit.
    other.exec("pragma cache_size=10");
    other.exec("begin exclusive");
    other.exec("with recursive c(i) as (select 1 union all select i+1 from c where i<20000) "
               "insert into [采购员] ([采购员]) select hex(randomblob(100)) from c");
    // The lock is released by the rollback further down in this same thread, so a longer wait
    // could not succeed and would just slow the test. The default is put back because the main
    // connection is shared.
    db::mainADOC().setBusyTimeout(100);
    const QString told = BackupOnExit(folder(), QDate(2025, 1, 15));
    db::mainADOC().setBusyTimeout(db::Connection::kDefaultBusyTimeout);
    other.exec("rollback");

    EXPECT_TRUE(told.contains("自动备份") && told.contains("其它程序")) << told.toStdString();
    EXPECT_EQ(bytesOf(copy), good) << "the earlier copy is kept as it was";
    EXPECT_EQ(os::findFiles(folder(), "*"), QStringList({"mbx250115.kvk"})) << "nothing half-made is left";
    EXPECT_FALSE(db::mainADOC().isOpen());
}

// The row added between the two backups makes the database differ from the first copy; without it,
// an overwritten file might go unnoticed in the byte comparison.
TEST_F(AutoBackupTest, AFailedCopyKeepsTheEarlierOneAndNamesTheCause) {
    ASSERT_TRUE(BackupOnExit(folder(), QDate(2025, 1, 15)).isEmpty());
    const QString copy = folder() + "/mbx250115.kvk";
    const QByteArray good = bytesOf(copy);
    db::Query("insert into [采购员] ([采购员]) values ('第二次')").execSQL();
    // The hook returns an errno value to make a step fail and 0 to let it pass; here each write
    // reports a full disk.
    os::setFaultHook([](os::FileStep step, const QString&) { return step == os::FileStep::Write ? ENOSPC : 0; });
    const QString told = BackupOnExit(folder(), QDate(2025, 1, 15));
    EXPECT_TRUE(told.contains("磁盘已满")) << told.toStdString();
    EXPECT_EQ(bytesOf(copy), good);
    EXPECT_EQ(os::findFiles(folder(), "*"), QStringList({"mbx250115.kvk"}));
}

TEST_F(AutoBackupTest, ARelativeFolderIsOneOfTheProgramFolder) {
    os::IniFile(os::installSettingsFile()).writeString("backup", "folder", "备份/每日");
    EXPECT_EQ(AutoBackupFolder(), QDir(os::programFolder()).filePath("备份/每日"));
    // Were the two folders the same, a path resolved against the working directory would pass as
    // well and the test would prove nothing.
    ASSERT_NE(QDir::currentPath(), QDir(os::programFolder()).absolutePath());
}

TEST_F(AutoBackupTest, FolderIsASettingWithAHomeDefault) {
    EXPECT_TRUE(AutoBackupFolder().endsWith("/kwbak"));
    os::IniFile(os::installSettingsFile()).writeString("backup", "folder", folder());
    EXPECT_EQ(AutoBackupFolder(), folder());
    EXPECT_FALSE(os::databasePassword().isEmpty()) << "writing the setting keeps the password";
}

}  // namespace
