#include "common/autobackup.h"

#include "data/query.h"
#include "os/clock.h"
#include "os/files.h"
#include "os/inifile.h"
#include "os/installsettings.h"
#include "support/programfixture.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

class AutoBackupTest : public testing_support::DatabaseTest {
protected:
    QString folder() const { return folder_->file("kwbak"); }
    void touch(const QString& name) {
        QFile f(folder() + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
};

TEST_F(AutoBackupTest, CopiesTheClosedDatabaseIntoTheDaysFile) {
    db::Query("insert into [采购员] ([采购员]) values ('备份前')").execSQL();
    const QDate today = os::Clock::today();
    BackupOnExit(folder(), today);
    EXPECT_FALSE(db::mainADOC().isOpen()) << "the copy is made with the database closed";
    const QString copy = folder() + "/mbx250115.kvk";
    ASSERT_TRUE(os::fileExists(copy));

    db::Connection restored;
    restored.open(copy, os::databasePassword());
    db::Query q(restored, "select count(*) from [采购员] where [采购员]='备份前'");
    q.open();
    EXPECT_EQ(q.value(0, 0).toInt(), 1);
}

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
    const QDate created = QDateTime::currentDateTimeUtc().date();

    BackupOnExit(folder(), created.addDays(15));  // exactly fifteen days later: kept
    EXPECT_TRUE(os::fileExists(folder() + "/old.kvk"));

    BackupOnExit(folder(), created.addDays(16));  // sixteen days later: deleted
    EXPECT_FALSE(os::fileExists(folder() + "/old.kvk"));
    EXPECT_TRUE(os::fileExists(folder() + "/keep.txt")) << "other files are not touched";
}

TEST_F(AutoBackupTest, AFolderThatCannotBeMadeEndsTheBackupSilently) {
    QFile blocker(folder_->file("blocker"));  // a file where a parent folder should be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString impossible = folder_->file("blocker") + "/kwbak";
    BackupOnExit(impossible, QDate(2025, 1, 15));
    EXPECT_FALSE(os::folderExists(impossible));
}

TEST_F(AutoBackupTest, FolderIsASettingWithAHomeDefault) {
    EXPECT_TRUE(AutoBackupFolder().endsWith("/kwbak"));
    os::IniFile(os::installSettingsFile()).writeString("backup", "folder", folder());
    EXPECT_EQ(AutoBackupFolder(), folder());
    EXPECT_FALSE(os::databasePassword().isEmpty()) << "writing the setting keeps the password";
}

}  // namespace
