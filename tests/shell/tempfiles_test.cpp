// SQLCipher encrypts the database and its journal, never SQLite's temporary files: a
// large sort, a report's scratch-table fill and a compaction must leave nothing of
// the data in a temporary file. SQLite opens its temporary files in SQLITE_TMPDIR (or
// TMPDIR) and unlinks them at once, so the folder is watched through a VFS over the
// default one: before SQLite closes a temporary file, every file open in the folder is
// read back from the process's descriptors.
#include "data/query.h"
#include "os/installsettings.h"
#include "os/programfolder.h"
#include "reports/aggregate.h"
#include "shell/dbmaintenance.h"
#include "support/programfixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <unistd.h>

namespace {

// The folder SQLite is told to put its temporary files in during a test.
const QString& watchedFolder() {
    static QTemporaryDir dir;
    static const QString path = dir.path();
    return path;
}

// What the watch saw: temporary files opened, and the files of the folder whose
// content held the plaintext.
struct Sightings {
    QByteArray plaintext;
    int temporaryFiles = 0;
    QStringList holdingPlaintext;
};
Sightings sightings;

// Every file currently open in the watched folder, read through /proc/self/fd.
void inspectFolder() {
    const QString folder = QDir(watchedFolder()).canonicalPath();
    for (const QString& fd : QDir("/proc/self/fd").entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot)) {
        const QString link = "/proc/self/fd/" + fd;
        const QString target = QFile::symLinkTarget(link);
        if (!target.startsWith(folder + "/")) continue;
        QFile file(link);
        if (!file.open(QIODevice::ReadOnly)) continue;
        if (file.readAll().contains(sightings.plaintext)) sightings.holdingPlaintext << target;
    }
}

sqlite3_vfs* realVfs = nullptr;

struct WatchedFile {
    sqlite3_file base;
    sqlite3_file* real;
    bool temporary;
};

sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<WatchedFile*>(f)->real; }

int watchedClose(sqlite3_file* f) {
    if (reinterpret_cast<WatchedFile*>(f)->temporary) inspectFolder();
    return real(f)->pMethods->xClose(real(f));
}
int watchedRead(sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return real(f)->pMethods->xRead(real(f), b, n, o); }
int watchedWrite(sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
    return real(f)->pMethods->xWrite(real(f), b, n, o);
}
int watchedTruncate(sqlite3_file* f, sqlite3_int64 s) { return real(f)->pMethods->xTruncate(real(f), s); }
int watchedSync(sqlite3_file* f, int flags) { return real(f)->pMethods->xSync(real(f), flags); }
int watchedFileSize(sqlite3_file* f, sqlite3_int64* s) { return real(f)->pMethods->xFileSize(real(f), s); }
int watchedLock(sqlite3_file* f, int l) { return real(f)->pMethods->xLock(real(f), l); }
int watchedUnlock(sqlite3_file* f, int l) { return real(f)->pMethods->xUnlock(real(f), l); }
int watchedCheckReservedLock(sqlite3_file* f, int* r) { return real(f)->pMethods->xCheckReservedLock(real(f), r); }
int watchedFileControl(sqlite3_file* f, int op, void* a) { return real(f)->pMethods->xFileControl(real(f), op, a); }
int watchedSectorSize(sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); }
int watchedDeviceCharacteristics(sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); }
int watchedShmMap(sqlite3_file* f, int i, int s, int e, void volatile** p) {
    return real(f)->pMethods->xShmMap(real(f), i, s, e, p);
}
int watchedShmLock(sqlite3_file* f, int o, int n, int flags) { return real(f)->pMethods->xShmLock(real(f), o, n, flags); }
void watchedShmBarrier(sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); }
int watchedShmUnmap(sqlite3_file* f, int d) { return real(f)->pMethods->xShmUnmap(real(f), d); }
int watchedFetch(sqlite3_file* f, sqlite3_int64 o, int n, void** p) { return real(f)->pMethods->xFetch(real(f), o, n, p); }
int watchedUnfetch(sqlite3_file* f, sqlite3_int64 o, void* p) { return real(f)->pMethods->xUnfetch(real(f), o, p); }

const sqlite3_io_methods watchedMethods = {
    3,         watchedClose,    watchedRead,        watchedWrite,      watchedTruncate,  watchedSync,
    watchedFileSize,  watchedLock, watchedUnlock,   watchedCheckReservedLock, watchedFileControl, watchedSectorSize,
    watchedDeviceCharacteristics, watchedShmMap, watchedShmLock, watchedShmBarrier, watchedShmUnmap, watchedFetch,
    watchedUnfetch,
};

int watchedOpen(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags) {
    auto* w = reinterpret_cast<WatchedFile*>(f);
    w->real = reinterpret_cast<sqlite3_file*>(w + 1);
    w->temporary = name == nullptr || (flags & (SQLITE_OPEN_TEMP_DB | SQLITE_OPEN_TEMP_JOURNAL | SQLITE_OPEN_SUBJOURNAL |
                                                SQLITE_OPEN_TRANSIENT_DB));
    const int rc = realVfs->xOpen(realVfs, name, w->real, flags, outFlags);
    if (rc != SQLITE_OK) {
        w->base.pMethods = nullptr;
        return rc;
    }
    // Only the methods the real file has.
    static sqlite3_io_methods byVersion[4];
    const int version = w->real->pMethods->iVersion;
    byVersion[version] = watchedMethods;
    byVersion[version].iVersion = version;
    w->base.pMethods = &byVersion[version];
    if (w->temporary) {
        ++sightings.temporaryFiles;
        inspectFolder();
    }
    return rc;
}

sqlite3_vfs watchVfs;

// Makes the watch the default VFS of the connections opened from now on.
void startWatching() {
    if (!realVfs) {
        realVfs = sqlite3_vfs_find(nullptr);
        watchVfs = *realVfs;
        watchVfs.zName = "watch-temporary-files";
        watchVfs.szOsFile = int(sizeof(WatchedFile)) + realVfs->szOsFile;
        watchVfs.xOpen = watchedOpen;
    }
    sqlite3_vfs_register(&watchVfs, 1);
}

void stopWatching() {
    sqlite3_vfs_unregister(&watchVfs);
    if (realVfs) sqlite3_vfs_register(realVfs, 1);
}

class TemporaryFilesTest : public testing_support::DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();  // the program folder is not in the watched folder
        savedTmpdir_ = qgetenv("TMPDIR");
        qputenv("SQLITE_TMPDIR", QFile::encodeName(watchedFolder()));
        qputenv("TMPDIR", QFile::encodeName(watchedFolder()));
        sightings = Sightings{"明文客户", 0, {}};
        startWatching();
        connection().close();  // reopened on the watch
        // Far more than the page cache holds, so a sort or a journal would spill.
        db::Query("with recursive c(i) as (select 1 union all select i+1 from c where i<60000) "
                  "insert into [往来单位] ([单位名称], [地址]) "
                  "select '明文客户' || i, substr(hex(randomblob(60)), 1, 100) from c")
            .execSQL();
    }
    void TearDown() override {
        connection().close();
        stopWatching();
        qunsetenv("SQLITE_TMPDIR");
        if (savedTmpdir_.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", savedTmpdir_);
        DatabaseTest::TearDown();
    }
    QByteArray savedTmpdir_;
    void expectNothingInClear(const char* what) {
        EXPECT_TRUE(sightings.holdingPlaintext.isEmpty())
            << what << " left the data in clear in: " << sightings.holdingPlaintext.join(", ").toStdString();
        EXPECT_EQ(sightings.temporaryFiles, 0) << what << " opened temporary files";
        EXPECT_TRUE(QDir(watchedFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    }
};

TEST_F(TemporaryFilesTest, ALargeSortedListKeepsItsSortInMemory) {
    db::Query list("select [单位名称], [地址] from [往来单位] order by [地址] desc, [单位名称]");
    list.open();
    ASSERT_EQ(list.recordCount(), 60000);
    expectNothingInClear("the sorted list");
}

TEST_F(TemporaryFilesTest, AReportFillKeepsItsJournalsInMemory) {
    const reports::ScratchTable scratch{
        "泄漏检查临时表",
        {{"名称", reports::ScratchColumn::Role::Key}, {"数量", reports::ScratchColumn::Role::Sum}}};
    connection().exec("create table [泄漏检查临时表] ([名称] text, [数量] real)");
    for (int round = 0; round < 2; ++round) {  // the second fill empties a full table first
        db::Query source("select [单位名称] as [名称], 1 as [数量] from [往来单位] order by [地址]");
        ASSERT_EQ(reports::AggregateIntoTempTable(scratch, source), 60000);
    }
    expectNothingInClear("the report fill");
}

TEST_F(TemporaryFilesTest, ACompactionWritesOnlyEncryptedFiles) {
    db::Query("delete from [往来单位] where rowid % 3 <> 0").execSQL();
    maintenance::CompactDatabaseFile();
    EXPECT_EQ(scalar("select count(*) from [往来单位] where [单位名称] like '明文客户%'").toInt(), 20000);
    expectNothingInClear("the compaction");
    // The compacted database is encrypted.
    QFile database(os::databaseFile());
    ASSERT_TRUE(database.open(QIODevice::ReadOnly));
    EXPECT_FALSE(database.readAll().contains(sightings.plaintext));
}

TEST_F(TemporaryFilesTest, EveryConnectionKeepsTemporaryDataInMemory) {
    EXPECT_EQ(scalar("pragma temp_store").toInt(), 2);
    db::Connection other;
    other.open(os::databaseFile(), os::databasePassword());
    db::Query q(other, "pragma temp_store");
    q.open();
    EXPECT_EQ(q.value(0, 0).toInt(), 2);
}

}  // namespace
