/*
 * Passes SQLite's calls on to the real default VFS, except that an armed fault makes one chosen
 * step return an I/O error. Files open through vfsOpen, which wraps each real file and marks it as
 * journal or database; fileRead, fileSync and vfsDelete then ask strike whether their fault is
 * due. The real VFS, the armed fault and the count are shared by the whole program, so only one
 * FaultyDisk may be alive at a time.
 */
#include "support/faultydisk.h"

#include "data/connection.h"

#include <sqlite3.h>

#include <cstring>
#include <optional>
#include <stdexcept>

namespace testing_support {
namespace {

sqlite3_vfs* real = nullptr;
sqlite3_vfs faulty;
std::optional<FaultyDisk::Fault> armed;
int struckCount = 0;

// Disarms on a match, so the next call of the same kind succeeds. Because asking uses the fault
// up, callers test their other conditions first and call this last.
bool strike(FaultyDisk::Fault fault) {
    if (armed != fault) return false;
    armed.reset();
    ++struckCount;
    return true;
}

// Compares the last 8 characters: for "mbx.kvd-journal", 15 long, the comparison starts at offset
// 7. A null name, which SQLite passes for temporary files, counts as length 0 and gives false.
bool isJournal(const char* name) {
    static constexpr char kSuffix[] = "-journal";
    const size_t n = name ? std::strlen(name) : 0;
    return n >= sizeof kSuffix - 1 && std::strcmp(name + n - (sizeof kSuffix - 1), kSuffix) == 0;
}

// A file of the real VFS, with the journal's sync and the database's reads open to faults.
struct File {
    // SQLite allocates this block, szOsFile bytes long, and knows it only as a sqlite3_file; base
    // must stay the first member for the casts to hold.
    sqlite3_file base;
    sqlite3_file* real;
    bool journal;
    bool database;
};
sqlite3_file* inner(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

// Frees only the inner file that vfsOpen allocated; the File around it belongs to SQLite.
int fileClose(sqlite3_file* f) {
    const int rc = inner(f)->pMethods->xClose(inner(f));
    sqlite3_free(inner(f));
    return rc;
}
int fileRead(sqlite3_file* f, void* b, int n, sqlite3_int64 o) {
    if (reinterpret_cast<File*>(f)->database && strike(FaultyDisk::Fault::Read)) return SQLITE_IOERR_READ;
    return inner(f)->pMethods->xRead(inner(f), b, n, o);
}
int fileWrite(sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
    return inner(f)->pMethods->xWrite(inner(f), b, n, o);
}
int fileTruncate(sqlite3_file* f, sqlite3_int64 size) { return inner(f)->pMethods->xTruncate(inner(f), size); }
int fileSync(sqlite3_file* f, int flags) {
    if (reinterpret_cast<File*>(f)->journal && strike(FaultyDisk::Fault::JournalSync)) return SQLITE_IOERR_FSYNC;
    return inner(f)->pMethods->xSync(inner(f), flags);
}
int fileSize(sqlite3_file* f, sqlite3_int64* size) { return inner(f)->pMethods->xFileSize(inner(f), size); }
int fileLock(sqlite3_file* f, int level) { return inner(f)->pMethods->xLock(inner(f), level); }
int fileUnlock(sqlite3_file* f, int level) { return inner(f)->pMethods->xUnlock(inner(f), level); }
int fileCheckReservedLock(sqlite3_file* f, int* out) { return inner(f)->pMethods->xCheckReservedLock(inner(f), out); }
int fileControl(sqlite3_file* f, int op, void* arg) { return inner(f)->pMethods->xFileControl(inner(f), op, arg); }
int fileSectorSize(sqlite3_file* f) { return inner(f)->pMethods->xSectorSize(inner(f)); }
int fileDeviceCharacteristics(sqlite3_file* f) { return inner(f)->pMethods->xDeviceCharacteristics(inner(f)); }

// Version 1 methods: no shared memory (the journal is a rollback journal) and no mapping.
const sqlite3_io_methods kFileMethods = {
    .iVersion = 1,
    .xClose = fileClose,
    .xRead = fileRead,
    .xWrite = fileWrite,
    .xTruncate = fileTruncate,
    .xSync = fileSync,
    .xFileSize = fileSize,
    .xLock = fileLock,
    .xUnlock = fileUnlock,
    .xCheckReservedLock = fileCheckReservedLock,
    .xFileControl = fileControl,
    .xSectorSize = fileSectorSize,
    .xDeviceCharacteristics = fileDeviceCharacteristics,
    .xShmMap = nullptr,
    .xShmLock = nullptr,
    .xShmBarrier = nullptr,
    .xShmUnmap = nullptr,
    .xFetch = nullptr,
    .xUnfetch = nullptr,
};

int vfsOpen(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags) {
    auto* file = reinterpret_cast<File*>(f);
    // SQLite calls xClose after a failed open if pMethods is set, so it stays null until the real
    // file is open and the wrapper is complete.
    file->base.pMethods = nullptr;
    file->real = static_cast<sqlite3_file*>(sqlite3_malloc(real->szOsFile));
    if (!file->real) return SQLITE_NOMEM;
    std::memset(file->real, 0, size_t(real->szOsFile));
    const int rc = real->xOpen(real, name, file->real, flags, outFlags);
    if (rc != SQLITE_OK) {
        // A real open may fail and still set its methods; such a file must be closed before its
        // memory is freed.
        if (file->real->pMethods) file->real->pMethods->xClose(file->real);
        sqlite3_free(file->real);
        return rc;
    }
    file->journal = isJournal(name);
    file->database = (flags & SQLITE_OPEN_MAIN_DB) != 0;
    file->base.pMethods = &kFileMethods;
    return rc;
}

int vfsDelete(sqlite3_vfs*, const char* name, int syncFolder) {
    // Turns into a plain read fault at the deletion and counts as struck only when the database is
    // next read.
    if (armed == FaultyDisk::Fault::ReadAfterJournalDeletion && isJournal(name)) armed = FaultyDisk::Fault::Read;
    // A deletion without a folder sync leaves the fault armed, since syncFolder is tested before
    // strike.
    if (syncFolder && isJournal(name) && strike(FaultyDisk::Fault::FolderSyncAfterJournalDeletion)) {
        // Deleted, as the real disk does; then the folder's sync fails.
        const int rc = real->xDelete(real, name, 0);
        // A deletion that really failed reports its own error instead of the simulated one.
        return rc == SQLITE_OK ? SQLITE_IOERR_DIR_FSYNC : rc;
    }
    return real->xDelete(real, name, syncFolder);
}
int vfsAccess(sqlite3_vfs*, const char* name, int flags, int* out) { return real->xAccess(real, name, flags, out); }
int vfsFullPathname(sqlite3_vfs*, const char* name, int n, char* out) { return real->xFullPathname(real, name, n, out); }
int vfsRandomness(sqlite3_vfs*, int n, char* out) { return real->xRandomness(real, n, out); }
int vfsSleep(sqlite3_vfs*, int microseconds) { return real->xSleep(real, microseconds); }
int vfsCurrentTime(sqlite3_vfs*, double* out) { return real->xCurrentTime(real, out); }
int vfsGetLastError(sqlite3_vfs*, int n, char* out) { return real->xGetLastError(real, n, out); }
int vfsCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return real->xCurrentTimeInt64(real, out); }

}  // namespace

FaultyDisk::FaultyDisk() {
    // A connection keeps the VFS it was opened with, so it must be closed before the default
    // changes.
    db::mainADOC().close();
    real = sqlite3_vfs_find(nullptr);
    // xCurrentTimeInt64, which is forwarded below, exists only from version 2 of the VFS
    // structure.
    if (!real || real->iVersion < 2) throw std::runtime_error("no default VFS to wrap");
    faulty = sqlite3_vfs{};
    faulty.iVersion = 2;
    faulty.szOsFile = int(sizeof(File));
    faulty.mxPathname = real->mxPathname;
    faulty.zName = "faultydisk";
    faulty.xOpen = vfsOpen;
    faulty.xDelete = vfsDelete;
    faulty.xAccess = vfsAccess;
    faulty.xFullPathname = vfsFullPathname;
    faulty.xRandomness = vfsRandomness;
    faulty.xSleep = vfsSleep;
    faulty.xCurrentTime = vfsCurrentTime;
    faulty.xGetLastError = vfsGetLastError;
    faulty.xCurrentTimeInt64 = vfsCurrentTimeInt64;
    armed.reset();
    struckCount = 0;
    sqlite3_vfs_register(&faulty, 1);
    db::mainADOC().ensureOpen();  // opening reads the file: done before any fault is armed
}

// The connection is closed first, while the wrapper's methods and the real VFS behind them are
// still in place for its open files.
FaultyDisk::~FaultyDisk() {
    db::mainADOC().close();
    sqlite3_vfs_unregister(&faulty);
    sqlite3_vfs_register(real, 1);
    armed.reset();
}

// Replaces a fault that is still waiting; the replaced one is never counted.
void FaultyDisk::arm(Fault fault) { armed = fault; }

int FaultyDisk::struck() const { return struckCount; }

}  // namespace testing_support
