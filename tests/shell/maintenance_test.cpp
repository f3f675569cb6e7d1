// Backup, restore, compaction and cleanup through their windows, and the openers of
// the maintenance functions: a failure is told and leaves the database as it was.
#include "maintenance_fixture.h"

#include "common/autobackup.h"
#include "os/files.h"
#include "os/installsettings.h"
#include "os/programfolder.h"
#include "shell/dbmaintenance.h"
#include "shell/loginform.h"
#include "shell/mainform.h"
#include "shell/sharedwindows.h"
#include "shell/tbackupform.h"
#include "shell/tczszform.h"
#include "shell/trestoreform.h"
#include "shell/tselctdirectoryform.h"
#include "shell/tsjqlform.h"
#include "shell/tsjysform.h"
#include "ui/filedialogs.h"
#include "ui/panel.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <QTreeView>

#include <cerrno>
#include <sys/stat.h>
#include <thread>

namespace {

using testing_support::MaintenanceTest;

// The company name stored in a database file, read with the installation's password.
QString companyNameIn(const QString& path) {
    // Uses a connection of its own, so a file can be read by its path while the main connection
    // stays on the database. That lets a test compare what the main connection wrote with what the
    // named file holds.
    db::Connection file;
    file.open(path, os::databasePassword());
    db::Query q(file, "select [用户名称] from [用户信息]");
    q.open();
    return q.isEmpty() ? QString() : q.value(0, 0).toString();
}

// ---- openers ------------------------------------------------------------------

struct OpenerCase {
    const char* handler;
    // Used both as the key in the rights table and as the word put into the refusal text.
    const char* right;
    // A function and not a pointer, so the global form pointer is read when the test runs rather
    // than when the parameter list is built.
    std::function<QDialog*()> target;
};

// Without this, a failing case would be printed by googletest as the raw bytes of the struct.
void PrintTo(const OpenerCase& c, std::ostream* os) { *os << c.handler; }

class MaintenanceOpenerTest : public MaintenanceTest, public testing::WithParamInterface<OpenerCase> {};

// One rights row is used for both halves, first with 0 and then with 1, so the value of the right
// is the sole difference between refusal and opening.
TEST_P(MaintenanceOpenerTest, RefusedWithoutTheRightOpenedWithIt) {
    const OpenerCase& c = GetParam();
    addStaff("张一", "1");
    addRight("张一", c.right, 0);
    LoginForm->FOperatorName = "张一";
    mainForm->RunOpener(c.handler);
    ASSERT_EQ(messages->shown().size(), 1);
    // For the right 数据备份 the text becomes 对不起，你无权进行数据备份！
    EXPECT_EQ(messages->last().text, QStringLiteral("对不起，你无权进行%1！").arg(c.right));
    EXPECT_EQ(messages->last().caption, "提示信息");
    EXPECT_EQ(messages->last().kind, ui::MessageKind::Error);
    EXPECT_TRUE(modal->shown().isEmpty());

    // The update has no condition and sets all rights rows to 1. The operator does not log in
    // again, so the opener has to read the right at the time of the call.
    db::Query("update [工作人员操作权限] set [操作权限]=1").execSQL();
    messages->clear();
    mainForm->RunOpener(c.handler);
    EXPECT_TRUE(messages->empty()) << messages->texts().join('/').toStdString();
    ASSERT_EQ(modal->shown().size(), 1);
    EXPECT_EQ(modal->shown().first(), c.target());
}

// The casts give the lambdas one common return type, since the forms are of different classes.
INSTANTIATE_TEST_SUITE_P(
    Openers, MaintenanceOpenerTest,
    testing::Values(OpenerCase{"BitBtn13Click", "权限设置", [] { return static_cast<QDialog*>(czszForm); }},
                    OpenerCase{"BitBtn14Click", "数据备份", [] { return static_cast<QDialog*>(backupForm); }},
                    OpenerCase{"BitBtn15Click", "数据恢复", [] { return static_cast<QDialog*>(restoreForm); }},
                    OpenerCase{"BitBtn16Click", "数据压缩", [] { return static_cast<QDialog*>(sjysForm); }},
                    OpenerCase{"BitBtn17Click", "数据清理", [] { return static_cast<QDialog*>(sjqlForm); }}));

// ---- backup -------------------------------------------------------------------

class BackupTest : public MaintenanceTest {
protected:
    // The optional step runs inside the shown window, before the click, so a test can read the
    // fields as the window filled them or change them.
    void backUp(std::function<void()> beforeClick = {}) {
        whenShown(backupForm, [&, beforeClick] {
            // Calling an empty std::function throws, hence the test.
            if (beforeClick) beforeClick();
            backupForm->BitBtn1->click();
        });
        mainForm->RunOpener("BitBtn14Click");
    }
};

// The company name is changed between the two backups, so the name read back from the copy tells
// which state of the database it holds.
TEST_F(BackupTest, CopiesIntoTheDefaultFolderAndReplacesOnlyItsOwnCopy) {
    setCompanyName("第一次");
    QString shownFolder;
    backUp([&] { shownFolder = backupForm->Edit1->text(); });
    EXPECT_EQ(shownFolder, os::programFolder() + "/backup");
    EXPECT_EQ(messages->texts(), QStringList({"恭喜，您已经备份数据成功！"}));
    EXPECT_EQ(messages->last().kind, ui::MessageKind::Notice);
    EXPECT_FALSE(backupForm->isVisible());
    const QString copy = shownFolder + "/mbx.kvk";
    EXPECT_EQ(companyNameIn(copy), "第一次") << "the copy opens with the password and holds the data";
    EXPECT_NO_THROW(maintenance::CheckDatabaseFile(copy));

    // A file that does not belong to the backup. The listing and its bytes afterwards show that
    // the second backup replaced its own copy, removed nothing else and left no working file in
    // the folder.
    QFile other(shownFolder + "/其它.txt");
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("keep");
    other.close();
    setCompanyName("第二次");
    backUp();
    EXPECT_EQ(companyNameIn(copy), "第二次") << "a second backup replaces the first";
    EXPECT_EQ(QDir(shownFolder).entryList(QDir::Files), QStringList({"mbx.kvk", "其它.txt"}));
    EXPECT_EQ(bytesOf(shownFolder + "/其它.txt"), "keep");
    EXPECT_EQ(companyName(), "第二次") << "the database is still connected";
}

TEST_F(BackupTest, FolderChosenInTheFolderWindow) {
    QTemporaryDir chosen;
    // The two windows nest: BitBtn2 of the backup window shows the folder window, whose script
    // runs before that click returns. It therefore has to be registered first, and Edit1 can be
    // read right after the click.
    whenShown(selctdirectoryForm, [&] {
        QFileSystemModel* model = selctdirectoryForm->ShellModel;
        // Inside a lambda, ASSERT returns from the lambda and not from the test. It keeps the next
        // line from using a null model.
        ASSERT_NE(model, nullptr);
        selctdirectoryForm->ShellTreeView1->setCurrentIndex(model->index(chosen.path()));
        selctdirectoryForm->BitBtn1->click();
    });
    QString shown;
    backUp([&] {
        backupForm->BitBtn2->click();
        shown = backupForm->Edit1->text();
    });
    // The field shows the path with the platform's separators, so the expected path is converted
    // as well.
    EXPECT_EQ(shown, QDir::toNativeSeparators(chosen.path()));
    EXPECT_EQ(messages->texts(), QStringList({"恭喜，您已经备份数据成功！"}));
    EXPECT_EQ(companyNameIn(chosen.filePath("mbx.kvk")), companyName());
}

TEST_F(BackupTest, CancelInTheFolderWindowKeepsThePath) {
    whenShown(selctdirectoryForm, [] { selctdirectoryForm->BitBtn2->click(); });
    QString shown;
    whenShown(backupForm, [&] {
        backupForm->BitBtn2->click();
        shown = backupForm->Edit1->text();
        // Leaves the window without pressing BitBtn1, so a file found below could not come from a
        // regular backup.
        backupForm->BitBtn3->click();
    });
    mainForm->RunOpener("BitBtn14Click");
    EXPECT_EQ(shown, maintenance::defaultBackupFolder());
    EXPECT_FALSE(QFileInfo::exists(maintenance::defaultBackupFolder() + "/mbx.kvk"));
}

TEST_F(BackupTest, FolderThatCannotBeMadeIsToldAndTheWindowStays) {
    // A plain file stands where a folder is needed, so 文件/备份 cannot be created. Unlike a folder
    // without write permission, this also fails for a user whom permission bits do not stop.
    const QString blocker = os::programFolder() + "/文件";
    QFile f(blocker);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    bool stillOpen = false;
    whenShown(backupForm, [&] {
        backupForm->Edit1->setText(blocker + "/备份");
        backupForm->BitBtn1->click();
        // Read between the two clicks, so it tells what the first failure did to the window.
        stillOpen = backupForm->isVisible();
        // Blanks must count as an empty path and not as the name of a folder.
        backupForm->Edit1->setText("   ");
        backupForm->BitBtn1->click();
    });
    mainForm->RunOpener("BitBtn14Click");
    // The entries are read by position below: the failed folder first, the empty path second.
    ASSERT_EQ(messages->shown().size(), 2);
    EXPECT_TRUE(messages->shown()[0].text.startsWith("备份失败：")) << messages->shown()[0].text.toStdString();
    EXPECT_EQ(messages->shown()[0].kind, ui::MessageKind::Error);
    EXPECT_EQ(messages->shown()[1].text, "备份路径不能为空！");
    EXPECT_TRUE(stillOpen);
    EXPECT_FALSE(companyName().isEmpty());
}

// ---- restore ------------------------------------------------------------------

class RestoreTest : public MaintenanceTest {
protected:
    // Builds two states that can be told apart by company name: the backup holds 备份时的公司 and the
    // live database 现在的公司. before_ is read last, because the second change alters the file and
    // earlier bytes would make expectUnchanged fail.
    void SetUp() override {
        MaintenanceTest::SetUp();
        setCompanyName("备份时的公司");
        maintenance::BackupDatabase(backupFolder());
        setCompanyName("现在的公司");
        before_ = bytesOf(os::databaseFile());
    }
    // The hooks are set through free functions and outlive the test object, so they are cleared
    // here even when an ASSERT has ended the test early. Otherwise the next test would meet this
    // one's faults.
    void TearDown() override {
        ui::setOpenFileHook({});
        maintenance::setReplaceStepHook({});
        os::setFaultHook({});
        MaintenanceTest::TearDown();
    }
    QString backupFolder() { return os::programFolder() + "/backup"; }
    // Restores the file through the window; returns whether the window closed.
    bool restore(const QString& file) {
        // The path is typed into Edit1 and not chosen in a dialog, so a test can pass blanks, a
        // folder or a missing file.
        return runInWindow("BitBtn15Click", restoreForm, [&] {
            restoreForm->Edit1->setText(file);
            restoreForm->BitBtn1->click();
        });
    }
    // A copy of the database changed by a statement on the copy.
    QString alteredCopy(const QString& name, const QString& statement) {
        const QString path = backupFolder() + "/" + name;
        // The statement runs on the copy, so the live database keeps the bytes held in before_.
        EXPECT_TRUE(os::copyFile(os::databaseFile(), path, true));
        db::Connection c;
        c.open(path, os::databasePassword());
        c.exec(statement);
        return path;
    }
    // Checks the old database from three sides: the open connection reads it, its bytes on disk
    // are the same, and the data folder holds no working file. The bytes also reveal a change that
    // would leave the company name alone.
    void expectUnchanged() {
        EXPECT_EQ(companyName(), "现在的公司") << "the connection works on the old database";
        EXPECT_EQ(bytesOf(os::databaseFile()), before_);
        EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(',').toStdString();
    }
    QByteArray before_;
};

TEST_F(RestoreTest, FileChosenInTheDialogReplacesTheDatabase) {
    QString askedFolder, askedFilter;
    // Stands in for the file dialog and notes what the window asked for. The returned path plays
    // the operator's choice.
    ui::setOpenFileHook([&](const QString& folder, const QString& filter) {
        askedFolder = folder;
        askedFilter = filter;
        return backupFolder() + "/mbx.kvk";
    });
    const QByteArray source = bytesOf(backupFolder() + "/mbx.kvk");
    const bool closed = runInWindow("BitBtn15Click", restoreForm, [&] {
        // The field starts with the folder alone and holds a full file path after the dialog.
        EXPECT_EQ(restoreForm->Edit1->text(), backupFolder());
        restoreForm->BitBtn2->click();
        EXPECT_EQ(restoreForm->Edit1->text(), backupFolder() + "/mbx.kvk");
        restoreForm->BitBtn1->click();
    });
    EXPECT_EQ(askedFolder, backupFolder());
    EXPECT_EQ(askedFilter, "*.kvk|*.kvk");
    EXPECT_EQ(told(), QStringList({"恭喜，您已经恢复数据成功！"}));
    EXPECT_TRUE(closed);
    EXPECT_TRUE(connection().isOpen());
    EXPECT_EQ(connection().path(), os::databaseFile());
    EXPECT_EQ(companyName(), "备份时的公司");
    // Written through the main connection, then read from the path by a second one. A connection
    // still attached to the replaced file would leave the old name at that path, although its own
    // reads looked right.
    setCompanyName("恢复后写入");
    EXPECT_EQ(companyNameIn(os::databaseFile()), "恢复后写入") << "the connection works on the restored file";
    EXPECT_EQ(bytesOf(backupFolder() + "/mbx.kvk"), source) << "the chosen file is only read";
    EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(',').toStdString();
}

TEST_F(RestoreTest, DialogCancelledChangesNothing) {
    // An empty string is how the dialog reports a cancel. It must not overwrite the folder already
    // in Edit1.
    ui::setOpenFileHook([](const QString&, const QString&) { return QString(); });
    QString after;
    whenShown(restoreForm, [&] {
        restoreForm->BitBtn2->click();
        after = restoreForm->Edit1->text();
    });
    mainForm->RunOpener("BitBtn15Click");
    EXPECT_EQ(after, backupFolder());
}

TEST_F(RestoreTest, EmptyFileNameIsRefused) {
    // Two blanks count as no name, so the refusal comes before any file is looked for.
    EXPECT_FALSE(restore("  "));
    EXPECT_EQ(messages->texts(), QStringList({"恢复文件名称不能为空！"}));
    EXPECT_EQ(messages->last().kind, ui::MessageKind::Error);
    EXPECT_TRUE(connection().isOpen());
    expectUnchanged();
}

// Declared ahead because the two types need each other: RefusedFile takes the fixture by
// reference, and the fixture names RefusedFile in its base class.
class RestoreRefusalTest;
struct RefusedFile {
    const char* name;
    // Called within the test, since the file is made from the fixture's database and in its backup
    // folder.
    std::function<QString(RestoreRefusalTest&)> make;
};

class RestoreRefusalTest : public RestoreTest, public testing::WithParamInterface<RefusedFile> {
public:
    // Public, because the lambdas in the parameter list stand outside the class and cannot reach
    // the protected helpers these methods wrap.
    QString altered(const QString& statement) { return alteredCopy("other.kvk", statement); }
    QString folder() { return backupFolder(); }
    QString garbage() {
        const QString path = backupFolder() + "/garbage.kvk";
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // Long enough that the refusal cannot rest on the file being empty or very short.
        f.write(QByteArray(8192, 'x'));
        return path;
    }
};

TEST_P(RestoreRefusalTest, FileIsRefusedAndTheDatabaseStays) {
    const QString file = GetParam().make(*this);
    // For the missing file and the folder this is empty both before and after, so the later
    // comparison says something for the other three cases.
    const QByteArray chosen = bytesOf(file);
    EXPECT_FALSE(restore(file));
    // told() leaves out the question asked first, so one entry means one outcome.
    ASSERT_EQ(told().size(), 1);
    EXPECT_TRUE(messages->last().text.startsWith("恢复失败，原数据库未作改动：")) << messages->last().text.toStdString();
    EXPECT_TRUE(messages->last().text.contains(file)) << "names the chosen file: " << messages->last().text.toStdString();
    // mbx1.kvd is the working file in the data folder. The operator did not choose it, so its name
    // must not appear in the reason.
    EXPECT_FALSE(messages->last().text.contains("mbx1.kvd")) << messages->last().text.toStdString();
    EXPECT_EQ(messages->last().kind, ui::MessageKind::Error);
    expectUnchanged();
    EXPECT_EQ(bytesOf(file), chosen);
    EXPECT_TRUE(backupFiles("mbx恢复前*.kvk").isEmpty()) << "nothing replaced, nothing kept";
}

// The cases fail for different reasons. The rekeyed copy is a whole database under another
// password, while the copy without 工作人员 opens with the right password and has to be refused for
// its content.
INSTANTIATE_TEST_SUITE_P(
    Files, RestoreRefusalTest,
    testing::Values(RefusedFile{"NoDatabase", [](RestoreRefusalTest& t) { return t.garbage(); }},
                    RefusedFile{"WrongPassword",
                                [](RestoreRefusalTest& t) { return t.altered("pragma rekey='another-password'"); }},
                    RefusedFile{"OtherSystemsDatabase",
                                [](RestoreRefusalTest& t) { return t.altered("drop table [工作人员]"); }},
                    RefusedFile{"MissingFile", [](RestoreRefusalTest& t) { return t.folder() + "/无.kvk"; }},
                    RefusedFile{"Folder", [](RestoreRefusalTest& t) { return t.folder(); }}),
    [](const testing::TestParamInfo<RefusedFile>& info) { return std::string(info.param.name); });

class RestoreFailureTest : public RestoreTest, public testing::WithParamInterface<maintenance::ReplaceStep> {};

TEST_P(RestoreFailureTest, FailureDuringTheReplacementLeavesTheOldDatabase) {
    const maintenance::ReplaceStep failing = GetParam();
    // Throws at one step and lets the others pass, so the replacement really proceeds to that
    // point and then has to be undone. The thrown text must reappear after the fixed opening of
    // the message.
    maintenance::setReplaceStepHook([failing](maintenance::ReplaceStep step) {
        if (step == failing) throw db::Error("磁盘已满");
    });
    EXPECT_FALSE(restore(backupFolder() + "/mbx.kvk"));
    EXPECT_EQ(told(), QStringList({"恢复失败，原数据库未作改动：磁盘已满"}));
    expectUnchanged();
    // A failed replacement must end with the main connection open again, so the operator can go on
    // working.
    EXPECT_TRUE(connection().isOpen());
}

INSTANTIATE_TEST_SUITE_P(Steps, RestoreFailureTest,
                         testing::Values(maintenance::ReplaceStep::OldKept, maintenance::ReplaceStep::NewInPlace),
                         [](const testing::TestParamInfo<maintenance::ReplaceStep>& info) {
                             // googletest allows no spaces or punctuation in a test name, so the
                             // step is turned into a plain word.
                             return std::string(info.param == maintenance::ReplaceStep::OldKept ? "OldKept" : "NewInPlace");
                         });

TEST_F(RestoreTest, AskedFirstNamingTheFileAndCancelChangesNothing) {
    const QString file = backupFolder() + "/mbx.kvk";
    // Answers the question with Cancel. As neither an outcome nor a dated copy may follow, the
    // question has to come before the first change to a file.
    messages->answer(false);
    EXPECT_FALSE(restore(file)) << "the window stays";
    ASSERT_EQ(asked().size(), 1);
    EXPECT_TRUE(asked()[0].contains(file)) << asked()[0].toStdString();
    EXPECT_TRUE(told().isEmpty()) << told().join('/').toStdString();
    expectUnchanged();
    EXPECT_TRUE(backupFiles("mbx恢复前*.kvk").isEmpty());
}

TEST_F(RestoreTest, TheReplacedDatabaseIsKeptDatedBesideTheBackups) {
    EXPECT_TRUE(restore(backupFolder() + "/mbx.kvk"));
    EXPECT_EQ(asked().size(), 1);
    EXPECT_EQ(told(), QStringList({"恭喜，您已经恢复数据成功！"}));
    EXPECT_EQ(companyName(), "备份时的公司");
    // The fourteen digits are the date and time down to the second, so the exact comparison relies
    // on the clock standing still during the test.
    EXPECT_EQ(backupFiles("mbx恢复前*.kvk"), QStringList({"mbx恢复前20250115100000.kvk"}));
    const QString kept = backupFolder() + "/mbx恢复前20250115100000.kvk";
    // The kept file must be a complete database that could itself be restored, not merely a file
    // with the right name.
    EXPECT_NO_THROW(maintenance::CheckDatabaseFile(kept));
    EXPECT_EQ(companyNameIn(kept), "现在的公司") << "the work since the backup is still there";
}

TEST_F(RestoreTest, AFolderSyncFailingAfterTheSwapTellsThatTheChosenFileIsInUse) {
    // Only the sync of the data folder after the chosen file took the database's name
    // fails: the restore is done, but the disk reported an error.
    bool swapping = false;
    // The flag turns true at OldKept, so folder syncs before that point succeed and those after it
    // report EIO. Without the flag, an earlier sync could fail and the restore would be undone
    // instead of finished.
    maintenance::setReplaceStepHook([&](maintenance::ReplaceStep step) {
        if (step == maintenance::ReplaceStep::OldKept) swapping = true;
    });
    os::setFaultHook([&](os::FileStep step, const QString&) {
        return swapping && step == os::FileStep::SyncFolder ? EIO : 0;
    });
    const QString file = backupFolder() + "/mbx.kvk";
    EXPECT_TRUE(restore(file)) << "done: the window closes";
    ASSERT_EQ(told().size(), 1);
    const QString text = told()[0];
    // The usual opening of a restore failure would be false here, since the database has been
    // exchanged. The message must say which file is now in use and still report the disk error,
    // hence the Error kind although the window closes.
    EXPECT_FALSE(text.contains("未作改动")) << text.toStdString();
    EXPECT_TRUE(text.contains(file) && text.contains("已经恢复为现在使用的数据库")) << text.toStdString();
    EXPECT_TRUE(text.contains("磁盘读写错误") && text.contains("请检查磁盘")) << text.toStdString();
    EXPECT_EQ(messages->last().kind, ui::MessageKind::Error);
    EXPECT_TRUE(connection().isOpen());
    EXPECT_EQ(companyName(), "备份时的公司") << "the chosen file is the database in use";
    EXPECT_EQ(backupFiles("mbx恢复前*.kvk").size(), 1) << "the replaced database is kept";
    EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(',').toStdString();
}

TEST_F(RestoreTest, TheRestoresOwnTemporaryFileIsRefusedAndKept) {
    // The restore works through this same file name, so choosing it as the source would let the
    // restore overwrite its own input.
    const QString temporary = maintenance::compactionFile();
    ASSERT_TRUE(os::copyFile(backupFolder() + "/mbx.kvk", temporary, true));
    const QByteArray bytes = bytesOf(temporary);
    // Another spelling of the same path: data/../data/mbx1.kvd leads to data/mbx1.kvd. A plain
    // comparison of the two strings would miss that they are one file.
    EXPECT_FALSE(restore(QDir(os::programFolder()).filePath("data/../data/mbx1.kvd")));
    ASSERT_EQ(told().size(), 1);
    EXPECT_TRUE(told()[0].startsWith("恢复失败，原数据库未作改动：")) << told()[0].toStdString();
    EXPECT_TRUE(told()[0].contains("临时文件")) << told()[0].toStdString();
    // A message that the file was not found would mean that it had been cleared away as a leftover
    // before it was read.
    EXPECT_FALSE(told()[0].contains("找不到")) << told()[0].toStdString();
    EXPECT_EQ(bytesOf(temporary), bytes) << "the operator's file is still there";
    // expectUnchanged does not fit here: it demands an empty leftovers(), while mbx1.kvd has to
    // stay in the data folder.
    EXPECT_EQ(companyName(), "现在的公司");
    EXPECT_EQ(bytesOf(os::databaseFile()), before_);
    EXPECT_TRUE(backupFiles("mbx恢复前*.kvk").isEmpty());
}

// The connection's settings are in force on the file it reconnects to.
void expectConnectionSettings(db::Connection& connection) {
    auto pragma = [&connection](const QString& name) {
        db::Query q(connection, "pragma " + name);
        q.open();
        return q.value(0, 0);
    };
    EXPECT_EQ(pragma("journal_mode").toString(), "delete");
    EXPECT_EQ(pragma("synchronous").toInt(), 3) << "EXTRA";
    EXPECT_EQ(pragma("temp_store").toInt(), 2) << "MEMORY: nothing decrypted in temporary files";
    EXPECT_EQ(pragma("busy_timeout").toInt(), db::Connection::kDefaultBusyTimeout);
}

TEST_F(RestoreTest, SettingsAreInForceAfterTheRestoreReconnects) {
    EXPECT_TRUE(restore(backupFolder() + "/mbx.kvk"));
    ASSERT_TRUE(connection().isOpen());
    expectConnectionSettings(connection());
}

// ---- compaction ---------------------------------------------------------------

class CompactionTest : public MaintenanceTest {
protected:
    // Some of these hooks refer to a test's local variables, so none may remain for a later
    // compaction.
    void TearDown() override {
        maintenance::setReplaceStepHook({});
        MaintenanceTest::TearDown();
    }
    // Compacts through the window; returns whether the window closed.
    bool compact() {
        return runInWindow("BitBtn16Click", sjysForm, [] { sjysForm->BitBtn1->click(); });
    }
    // Inserts 3000 rows with long random names, then deletes those whose rowid is not a multiple
    // of 10. The rows 10, 20 and so on up to 3000 stay, 300 in all, and the freed pages give the
    // compaction something to win.
    void fillAndThinOut() {
        db::Query("with recursive c(i) as (select 1 union all select i+1 from c where i<3000) "
                  "insert into [往来单位] ([单位名称]) select '单位'||i||'-'||substr(hex(randomblob(200)),1,300) from c")
            .execSQL();
        db::Query("delete from [往来单位] where rowid % 10 <> 0").execSQL();
    }
};

TEST_F(CompactionTest, DataSurviveInASmallerValidFile) {
    fillAndThinOut();
    // A table the thinning does not touch, counted to show that the compaction carries over the
    // rest of the database too.
    const int templateRows = count("操作权限集合表");
    const qint64 sizeBefore = QFileInfo(os::databaseFile()).size();
    // Junk under the working file's name must be replaced. If it stopped the compaction, one
    // interrupted attempt would block the later ones.
    QFile leftover(maintenance::compactionFile());  // from an earlier attempt
    ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
    leftover.write("junk");
    leftover.close();

    EXPECT_TRUE(compact());
    EXPECT_EQ(messages->texts(), QStringList({"恭喜，您已经压缩数据成功！"}));
    EXPECT_EQ(messages->last().kind, ui::MessageKind::Notice);
    // The progress window keeps its last title and text once hidden, so they can still be read
    // after the run.
    EXPECT_EQ(ysgcForm->windowTitle(), "压缩数据");
    EXPECT_EQ(ysgcForm->Panel1->text(), "正在压缩，请稍候......");
    EXPECT_FALSE(ysgcForm->isVisible());
    EXPECT_TRUE(connection().isOpen());
    EXPECT_EQ(count("往来单位"), 300);
    // Row 3000 is a multiple of 10 and so outlived the thinning. Finding it shows that the end of
    // the table was copied too.
    EXPECT_EQ(scalar("select count(*) from [往来单位] where [单位名称] like '单位3000-%'").toInt(), 1);
    EXPECT_EQ(count("操作权限集合表"), templateRows);
    EXPECT_LT(QFileInfo(os::databaseFile()).size(), sizeBefore);
    EXPECT_NO_THROW(maintenance::CheckDatabaseFile(os::databaseFile()));
    EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(',').toStdString();
    // With 300 rows left, a highest number of 3000 means that the rows kept their numbers and were
    // not counted anew.
    EXPECT_EQ(scalar("select max([编号]) from [往来单位]").toInt(), 3000) << "the autonumber goes on";
}

TEST_F(CompactionTest, ThePlannersStatisticsAreThoseOfTheCompactedData) {
    fillAndThinOut();
    EXPECT_TRUE(compact());
    // The first figure is the number of rows in the index, the second the average number of rows
    // for one value: 300 rows, and each name occurs once. Statistics gathered before the thinning
    // would begin with 3000.
    EXPECT_EQ(scalar("select [stat] from sqlite_stat1 where [idx]='往来单位_单位名称'").toString(), "300 1");
}

TEST_F(CompactionTest, CompactFileIsNeverLarger) {
    const qint64 sizeBefore = QFileInfo(os::databaseFile()).size();
    EXPECT_TRUE(compact());
    // Equal size is accepted here, because a database without deleted rows may have nothing to
    // give back.
    EXPECT_LE(QFileInfo(os::databaseFile()).size(), sizeBefore);
    EXPECT_FALSE(companyName().isEmpty());
}

TEST_F(CompactionTest, FailureIsToldAndTheDatabaseStaysConnected) {
    fillAndThinOut();
    const QByteArray before = bytesOf(os::databaseFile());
    maintenance::setReplaceStepHook([](maintenance::ReplaceStep step) {
        // Fails at NewInPlace, so the compaction has to bring the old database back. The byte
        // comparison below would reveal a compacted file left under its name.
        if (step == maintenance::ReplaceStep::NewInPlace) throw db::Error("无法打开");
    });
    EXPECT_FALSE(compact()) << "the window stays open";
    EXPECT_EQ(messages->texts(), QStringList({"压缩失败：无法打开"})) << "the real cause, not another program";
    // This window tells its failure as a Notice, whereas backup and restore use the Error kind.
    EXPECT_EQ(messages->last().kind, ui::MessageKind::Notice);
    EXPECT_FALSE(ysgcForm->isVisible()) << "closed before the message";
    EXPECT_EQ(bytesOf(os::databaseFile()), before);
    // Read through the main connection, so it also shows that the connection works again after the
    // failure.
    EXPECT_EQ(count("往来单位"), 300);
    EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(',').toStdString();
}

TEST_F(CompactionTest, SettingsAreInForceAfterTheCompactionReconnects) {
    EXPECT_TRUE(compact());
    ASSERT_TRUE(connection().isOpen());
    expectConnectionSettings(connection());
}

TEST_F(CompactionTest, ABusyDatabaseIsBlamedOnAnotherProgram) {
    const QByteArray before = bytesOf(os::databaseFile());
    // The main connection is closed so that it holds nothing on the file when the other one takes
    // the exclusive lock. The timeout of 100 ms spares the test the full default wait.
    connection().close();
    connection().setBusyTimeout(100);
    db::Connection other;
    other.open(os::databaseFile(), os::databasePassword());
    other.exec("begin exclusive");
    const bool closed = compact();
    // The lock must be released before the checks, and the default timeout is put back for
    // whatever uses the connection next.
    other.exec("rollback");
    other.close();
    connection().setBusyTimeout(db::Connection::kDefaultBusyTimeout);
    connection().close();
    EXPECT_FALSE(closed);
    // A locked database has a text of its own. Other causes are told as 压缩失败： followed by the
    // reason, as in the test with the failing step.
    EXPECT_EQ(messages->texts(), QStringList({"压缩失败,可能是其它程序也打开了此数据库，请退出其它程序后再试。"}));
    EXPECT_EQ(bytesOf(os::databaseFile()), before);
    EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(',').toStdString();
}

// Another program commits a row while the compaction runs: either its commit fails,
// or the row is in the compacted database. A commit told as done and then lost with
// the old file is the fault.
struct CommitDuringCompaction {
    const char* name;
    // The point within the compaction at which the hook starts the write.
    maintenance::ReplaceStep step;
    bool waits;  // the writer waits for the database longer than the compaction takes
};

class CompactionWriterTest : public CompactionTest, public testing::WithParamInterface<CommitDuringCompaction> {};

TEST_P(CompactionWriterTest, ACommitMeanwhileIsKeptOrRefused) {
    const CommitDuringCompaction& c = GetParam();
    // The other program had the database open before the compaction began.
    db::Connection other;
    // With 10 seconds the writer outlasts the compaction and gets its turn afterwards; with 100 ms
    // it gives up while the database is still held.
    other.setBusyTimeout(c.waits ? 10000 : 100);
    other.open(os::databaseFile(), os::databasePassword());
    // In the waiting cases this is filled by the writer's thread and read after join(), so it
    // needs no lock.
    struct Outcome {
        bool committed = false;
        QString error;
    } outcome;
    auto write = [&other, &outcome] {
        // Caught inside the function, because an exception that leaves a thread's function ends
        // the whole process.
        try {
            db::Query insert(other, "insert into [往来单位] ([单位名称]) values ('压缩时写入')");
            insert.execSQL();
            outcome.committed = true;
        } catch (const db::Error& e) {
            outcome.error = e.message();
        }
    };
    std::thread writer;
    maintenance::setReplaceStepHook([&](maintenance::ReplaceStep step) {
        if (step != c.step) return;
        // The hook runs inside the compaction. A long wait on this thread would hold up the very
        // work it is waiting for, so that writer gets a thread of its own. The short wait can run
        // in place, as it soon gives up and lets the compaction go on.
        if (c.waits) {
            writer = std::thread(write);
            QThread::msleep(200);  // the writer is waiting before the compaction goes on
        } else {
            write();
        }
    });
    EXPECT_TRUE(compact());
    // Joined before outcome is read and before other and outcome go out of scope. In the cases
    // without a thread, joinable() is false.
    if (writer.joinable()) writer.join();
    EXPECT_EQ(messages->texts(), QStringList({"恭喜，您已经压缩数据成功！"}));
    const int rows = scalar("select count(*) from [往来单位] where [单位名称]='压缩时写入'").toInt();
    // Either result is accepted as long as the data agree with it: a reported commit needs exactly
    // 1 row and a reported error needs 0. A commit with 0 rows would mean that the insert went
    // into the file that was swapped away.
    EXPECT_EQ(rows, outcome.committed ? 1 : 0) << "committed: " << outcome.committed
                                                << ", error: " << outcome.error.toStdString();
    EXPECT_NO_THROW(maintenance::CheckDatabaseFile(os::databaseFile()));
}

// Crosses two steps with two waits. Both steps lie within the replacement, so the writer is tried
// at an earlier and at a later point of it.
INSTANTIATE_TEST_SUITE_P(
    Writers, CompactionWriterTest,
    testing::Values(CommitDuringCompaction{"RefusedBusyBeforeTheSwap", maintenance::ReplaceStep::Written, false},
                    CommitDuringCompaction{"WaitingFromBeforeTheSwap", maintenance::ReplaceStep::Written, true},
                    CommitDuringCompaction{"RefusedBusyDuringTheSwap", maintenance::ReplaceStep::OldKept, false},
                    CommitDuringCompaction{"WaitingFromDuringTheSwap", maintenance::ReplaceStep::OldKept, true}),
    [](const testing::TestParamInfo<CommitDuringCompaction>& info) { return std::string(info.param.name); });

// ---- a full disk ----------------------------------------------------------------

// Every window whose file copy fails on a full disk says so in the operator's words,
// leaves the database as it was and the window open.
struct FullDiskCase {
    const char* name;
    const char* handler;
    std::function<QDialog*()> window;
    // Runs while the window is shown, and has to fill the fields as well as press the button.
    std::function<void()> act;
    const char* failure;  // how the window's message begins
};

void PrintTo(const FullDiskCase& c, std::ostream* os) { *os << c.name; }

class FullDiskTest : public MaintenanceTest, public testing::WithParamInterface<FullDiskCase> {
protected:
    // Cleared here too, since an ASSERT may end the test before it clears the hook itself.
    void TearDown() override {
        os::setFaultHook({});
        MaintenanceTest::TearDown();
    }
};

TEST_P(FullDiskTest, TheFailureNamesTheFullDiskAndChangesNothing) {
    const FullDiskCase& c = GetParam();
    // Made before the hook is set, because this backup needs a working disk. The restore case uses
    // the file; the other cases do not need it.
    maintenance::BackupDatabase(os::programFolder() + "/backup");  // a file to restore
    setCompanyName("现在的公司");
    const QByteArray before = bytesOf(os::databaseFile());
    // A Write step fails for any path. Opening fails for mbx1.kvd alone, so work that goes through
    // this file meets the full disk even where no Write step is reported for it.
    os::setFaultHook([](os::FileStep step, const QString& path) {
        return (step == os::FileStep::Write || (step == os::FileStep::Open && path.endsWith("mbx1.kvd"))) ? ENOSPC : 0;
    });
    EXPECT_FALSE(runInWindow(c.handler, c.window(), c.act)) << "the window stays";
    // The checks below read files and the database, so the disk has to work again by then.
    os::setFaultHook({});
    ASSERT_EQ(told().size(), 1) << told().join('/').toStdString();
    EXPECT_TRUE(told()[0].startsWith(c.failure)) << told()[0].toStdString();
    EXPECT_TRUE(told()[0].contains("磁盘已满")) << told()[0].toStdString();
    // The C library uses this wording for error codes it does not know. Its presence would mean
    // that the code was not translated for the operator.
    EXPECT_FALSE(told()[0].contains("Unknown error")) << told()[0].toStdString();
    EXPECT_EQ(bytesOf(os::databaseFile()), before);
    EXPECT_EQ(companyName(), "现在的公司") << "connected to the database as it was";
    EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(',').toStdString();
}

// The cleanup case begins with another text because it fails at the copy made before the deletion,
// not at the deletion itself.
INSTANTIATE_TEST_SUITE_P(
    Windows, FullDiskTest,
    testing::Values(
        FullDiskCase{"Backup", "BitBtn14Click", [] { return static_cast<QDialog*>(backupForm); },
                     [] { backupForm->BitBtn1->click(); }, "备份失败："},
        FullDiskCase{"Restore", "BitBtn15Click", [] { return static_cast<QDialog*>(restoreForm); },
                     [] {
                         // The window opens with the folder in this field, so the file has to be
                         // filled in before the click.
                         restoreForm->Edit1->setText(os::programFolder() + "/backup/mbx.kvk");
                         restoreForm->BitBtn1->click();
                     },
                     "恢复失败，原数据库未作改动："},
        FullDiskCase{"Compaction", "BitBtn16Click", [] { return static_cast<QDialog*>(sjysForm); },
                     [] { sjysForm->BitBtn1->click(); }, "压缩失败："},
        FullDiskCase{"Cleanup", "BitBtn17Click", [] { return static_cast<QDialog*>(sjqlForm); },
                     [] { sjqlForm->BitBtn1->click(); }, "无法把现有数据库另存为"}),
    [](const testing::TestParamInfo<FullDiskCase>& info) { return std::string(info.param.name); });

// ---- permissions of the copies ------------------------------------------------

mode_t permissionsOf(const QString& path) {
    struct stat info;
    // The mask drops the file type and keeps the nine permission bits. If stat fails the result is
    // 0, which differs from 0600, so a copy that was not made fails the check as well.
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 0777 : 0;
}

TEST_F(MaintenanceTest, CopiesOfAPrivateDatabaseArePrivate) {
    // A new file commonly gets wider rights, such as 0644 under a umask of 022. Finding 0600 on a
    // copy therefore shows that the rights were taken over from the database.
    ASSERT_EQ(::chmod(QFile::encodeName(os::databaseFile()).constData(), 0600), 0);
    const QString safety = maintenance::SafetyCopy("清理前");
    EXPECT_EQ(permissionsOf(safety), 0600u) << "safety copy";
    const QString folder = os::programFolder() + "/备份";
    maintenance::BackupDatabase(folder);
    EXPECT_EQ(permissionsOf(maintenance::backupFileIn(folder)), 0600u) << "backup";
    // Compaction puts a new file under the database's name, so the rights could be lost here just
    // as with a copy.
    maintenance::CompactDatabaseFile();
    EXPECT_EQ(permissionsOf(os::databaseFile()), 0600u) << "compacted database";
    // The returned text is empty when the backup succeeded.
    EXPECT_TRUE(BackupOnExit(folder, QDate(2025, 1, 15)).isEmpty());
    EXPECT_EQ(permissionsOf(folder + "/mbx250115.kvk"), 0600u) << "backup on exit";
}

// ---- cleanup ------------------------------------------------------------------

class CleanupTest : public MaintenanceTest {
protected:
    QStringList presentCleanupTables() {
        QStringList present;
        // The list may name tables this database does not have. They are left out, because an
        // insert or a count on a missing table would fail.
        for (const QString& t : TsjqlForm::CleanupTables())
            if (scalar("select count(*) from sqlite_master where type='table' and name='" + t + "'").toInt()) present << t;
        return present;
    }
    void fill() {
        // One row of defaults goes into each present table, so the expected total equals the
        // number of tables: five tables would give 5 rows.
        for (const QString& t : presentCleanupTables()) db::Query("insert into [" + t + "] default values").execSQL();
        // These tables are not among those to be emptied. They receive rows so that a deletion by
        // mistake would show up in keptCounts().
        for (const QString t : {QStringLiteral("往来单位"), QStringLiteral("货品档案"), QStringLiteral("商品类型"),
                                QStringLiteral("仓库设置"), QStringLiteral("临时销售订单")})
            db::Query("insert into [" + t + "] default values").execSQL();
        addStaff("张一", "1");
        addRight("张一", "仓库设置", 1);
    }
    // Row counts of the tables the cleanup keeps.
    QList<int> keptCounts() {
        // The order of the tables is fixed, so the lists taken before and after a cleanup can be
        // compared entry by entry.
        QList<int> counts;
        for (const QString t : {QStringLiteral("往来单位"), QStringLiteral("货品档案"), QStringLiteral("商品类型"),
                                QStringLiteral("仓库设置"), QStringLiteral("工作人员"), QStringLiteral("工作人员操作权限"),
                                QStringLiteral("操作权限集合表"), QStringLiteral("用户信息"), QStringLiteral("采购员"),
                                QStringLiteral("临时销售订单")})
            counts << count(t);
        return counts;
    }
    bool cleanUp() {
        return runInWindow("BitBtn17Click", sjqlForm, [] { sjqlForm->BitBtn1->click(); });
    }
    int rowsInCleanupTables() {
        int rows = 0;
        for (const QString& t : presentCleanupTables()) rows += count(t);
        return rows;
    }
};

TEST_F(CleanupTest, EmptiesTheDocumentLedgerAndMoneyTablesAndKeepsTheMasterFiles) {
    fill();
    const QList<int> kept = keptCounts();
    // Guards the test itself: with hardly any tables present, the sums below could agree without
    // proving much.
    ASSERT_GE(presentCleanupTables().size(), 4);
    EXPECT_EQ(rowsInCleanupTables(), presentCleanupTables().size());
    // Compared with the count afterwards, so a cleanup that creates a missing table in order to
    // empty it would be noticed.
    const int tablesBefore = scalar("select count(*) from sqlite_master where type='table'").toInt();

    EXPECT_TRUE(cleanUp());
    EXPECT_EQ(told(), QStringList({"数据清理完毕！"}));
    EXPECT_EQ(messages->last().kind, ui::MessageKind::Notice);
    EXPECT_EQ(ysgcForm->windowTitle(), "清理数据");
    EXPECT_EQ(ysgcForm->Panel1->text(), "正在清理，请稍候......");
    EXPECT_FALSE(ysgcForm->isVisible());
    EXPECT_EQ(rowsInCleanupTables(), 0);
    EXPECT_EQ(keptCounts(), kept);
    EXPECT_EQ(scalar("select count(*) from sqlite_master where type='table'").toInt(), tablesBefore)
        << "tables of later subsystems are not made up";
}

TEST_F(CleanupTest, ThePlannersStatisticsNoLongerCountTheDeletedRows) {
    fill();
    // Gathers statistics on the filled tables first, so that there is an entry for 最终库存 which the
    // cleanup can make disappear.
    db::refreshStatistics(connection());
    ASSERT_FALSE(scalar("select [stat] from sqlite_stat1 where [tbl]='最终库存'").isNull());
    EXPECT_TRUE(cleanUp());
    // SQLite writes no statistics row for an empty table, so the missing value shows that they
    // were gathered again after the deletion.
    EXPECT_TRUE(scalar("select [stat] from sqlite_stat1 where [tbl]='最终库存'").isNull());
    EXPECT_FALSE(scalar("select [stat] from sqlite_stat1 where [tbl]='工作人员操作权限'").isNull())
        << "the tables kept keep theirs";
}

TEST_F(CleanupTest, FailingStatementLeavesEveryTableAsItWas) {
    fill();
    // The last table refuses: the tables emptied before it must come back.
    connection().exec("create temp trigger refuse before delete on [最终库存] begin select raise(abort,'删除被拒绝'); end");
    // A temporary trigger belongs to the connection that made it and is not stored in the database
    // file, so the cleanup meets it by working on the main connection.
    EXPECT_FALSE(cleanUp());
    EXPECT_EQ(told(), QStringList({"删除被拒绝"}));
    EXPECT_EQ(messages->last().kind, ui::MessageKind::Error);
    EXPECT_FALSE(ysgcForm->isVisible());
    // One row per table again, which takes a rollback of the whole cleanup and not just of the
    // failed statement.
    EXPECT_EQ(rowsInCleanupTables(), presentCleanupTables().size());
    // A transaction left open would take in later work, which could then be lost with it.
    EXPECT_EQ(connection().transactionDepth(), 0);
}

TEST_F(CleanupTest, EmptyDatabaseAndASecondRunSucceed) {
    EXPECT_TRUE(cleanUp());
    // The tables are already empty on this run, which must count as success and not as an error.
    EXPECT_TRUE(cleanUp());
    EXPECT_EQ(told(), QStringList({"数据清理完毕！", "数据清理完毕！"}));
    // Both copies want the same name, so the second gets -2 before its ending. It comes first in
    // the sorted list because the hyphen sorts before the full stop.
    EXPECT_EQ(backupFiles("*.kvk"), QStringList({"mbx清理前20250115100000-2.kvk", "mbx清理前20250115100000.kvk"}))
        << "the second copy of the same second does not overwrite the first";
}

TEST_F(CleanupTest, AskedFirstAndCancelDeletesNothing) {
    fill();
    const QList<int> kept = keptCounts();
    // Cancels the question. Neither rows nor backup folder may change, so the copy has to be made
    // after the question and not before it.
    messages->answer(false);
    EXPECT_FALSE(cleanUp()) << "the window stays";
    ASSERT_EQ(asked().size(), 1);
    EXPECT_EQ(messages->shown()[0].kind, ui::MessageKind::CautiousConfirmation) << "Cancel is the default";
    EXPECT_TRUE(told().isEmpty()) << told().join('/').toStdString();
    EXPECT_EQ(rowsInCleanupTables(), presentCleanupTables().size());
    EXPECT_EQ(keptCounts(), kept);
    EXPECT_TRUE(backupFiles("*.kvk").isEmpty());
}

TEST_F(CleanupTest, ACopyOfTheDatabaseIsKeptBeforeAnythingIsDeleted) {
    fill();
    // Counted before the cleanup, since the live tables are empty afterwards and nothing would be
    // left to compare the copy with.
    const int rows = rowsInCleanupTables();
    EXPECT_TRUE(cleanUp());
    EXPECT_EQ(rowsInCleanupTables(), 0);
    ASSERT_EQ(backupFiles("*.kvk"), QStringList({"mbx清理前20250115100000.kvk"}));
    const QString copy = os::programFolder() + "/backup/mbx清理前20250115100000.kvk";
    EXPECT_NO_THROW(maintenance::CheckDatabaseFile(copy));
    db::Connection file;
    file.open(copy, os::databasePassword());
    int copied = 0;
    // The table names come from the live database, which still has these tables after the cleanup;
    // the rows are counted in the copy.
    for (const QString& t : presentCleanupTables()) {
        db::Query q(file, "select count(*) from [" + t + "]");
        q.open();
        copied += q.value(0, 0).toInt();
    }
    EXPECT_EQ(copied, rows) << "the copy holds what the cleanup deleted";
}

TEST_F(CleanupTest, NoCopyNoCleanup) {
    fill();
    // A file where the backup folder should be: the copy cannot be made.
    QFile blocker(os::programFolder() + "/backup");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(cleanUp());
    ASSERT_EQ(told().size(), 1);
    // The message has to name the folder, so the operator can find what stands in the way.
    EXPECT_TRUE(told()[0].contains(os::programFolder() + "/backup")) << told()[0].toStdString();
    // The rows are still there, so the copy is a condition for the deletion and not just an
    // attempt made beside it.
    EXPECT_EQ(rowsInCleanupTables(), presentCleanupTables().size());
}

}  // namespace
