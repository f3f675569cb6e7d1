#include "shell/dbmaintenance.h"

#include "data/connection.h"
#include "data/query.h"
#include "os/clock.h"
#include "os/files.h"
#include "os/installsettings.h"
#include "os/programfolder.h"

#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace maintenance {
namespace {

using db::Error;

ReplaceStepHook& stepHook() {
    static ReplaceStepHook hook;
    return hook;
}

void reach(ReplaceStep step) {
    if (stepHook()) stepHook()(step);
}

// The old database while its successor is being opened.
QString keptOldFile() { return os::databaseFile() + QStringLiteral(".old"); }

void removeWithJournal(const QString& path) {
    QFile::remove(path);
    QFile::remove(path + QStringLiteral("-journal"));
}

// The one copy of the system: synced file and folder; a failed copy leaves no target.
void copyBytes(const QString& source, const QString& target) {
    QString why;
    if (!os::copyFile(source, target, true, &why)) throw Error(why);
}

// One atomic step: the target, if any, is replaced by the source under its name, and
// the folder is synced so the new name survives a power cut. Returns why the folder's
// sync failed after the rename, which already happened; throws when it did not.
QString renameOver(const QString& from, const QString& to) {
    QString why;
    bool renamed = false;
    if (os::renameFile(from, to, &why, &renamed)) return {};
    if (!renamed) throw Error(why);
    return why;
}

// What a replacement must hold: every table of the database in use, or, when that
// cannot be read, the system's own tables.
QStringList requiredTables() {
    try {
        db::mainADOC().ensureOpen();
        const QStringList tables = tablesOf(db::mainADOC());
        if (!tables.isEmpty()) return tables;
    } catch (const Error&) {
    }
    return systemTables();
}

// The connection string of start-up again; a database that does not open now is
// reported by the next query.
void reconnectQuietly() {
    try {
        db::configureMainADOC();
        db::mainADOC().ensureOpen();
    } catch (const Error&) {
    }
}

// Puts a checked file beside the database in its place. The old file stays, by a
// second name, until the new one has opened; otherwise it is put back. done names the
// new database for the message when it is in use but its name may not be durable.
void installDatabase(const QString& incoming, const QString& done) {
    const QString database = os::databaseFile();
    const QString old = keptOldFile();
    db::mainADOC().close();
    QFile::remove(old);
    QString unsynced;
    try {
        std::error_code error;
        std::filesystem::create_hard_link(std::filesystem::path(QFile::encodeName(database).toStdString()),
                                          std::filesystem::path(QFile::encodeName(old).toStdString()), error);
        if (error) copyBytes(database, old);
        reach(ReplaceStep::OldKept);
        unsynced = renameOver(incoming, database);
    } catch (const Error&) {
        QFile::remove(old);
        removeWithJournal(incoming);
        reconnectQuietly();
        throw;
    }
    try {
        reach(ReplaceStep::NewInPlace);
        db::configureMainADOC();
        db::mainADOC().ensureOpen();
    } catch (const Error& e) {
        db::mainADOC().close();
        renameOver(old, database);
        reconnectQuietly();
        throw Error(e.message(), e.busy());
    }
    QFile::remove(old);
    if (!unsynced.isEmpty())
        throw DoneWithDiskError(
            QStringLiteral("%1，但磁盘报告了错误：%2\n断电可能使这一步失效。请检查磁盘，并尽快备份数据。").arg(done, unsynced));
}

}  // namespace

QString defaultBackupFolder() { return os::programFolder() + QStringLiteral("/backup"); }

QString backupFileIn(const QString& folder) { return folder + QStringLiteral("/mbx.kvk"); }

QString compactionFile() { return os::programFolder() + QStringLiteral("/data/mbx1.kvd"); }

void BackupDatabase(const QString& folder) {
    if (!os::folderExists(folder) && !os::makeFolder(folder))
        throw Error(QStringLiteral("无法建立备份路径：%1").arg(folder));
    BackupDatabaseFile(backupFileIn(folder));
}

QString SafetyCopy(const QString& occasion) {
    const QString folder = defaultBackupFolder();
    if (!os::folderExists(folder) && !os::makeFolder(folder))
        throw Error(QStringLiteral("无法建立备份路径：%1").arg(folder));
    const QString stem = folder + QStringLiteral("/mbx") + occasion + os::Clock::now().toString(QStringLiteral("yyyyMMddhhmmss"));
    // A safety copy is never overwritten, not even by one of the same second.
    QString target = stem + QStringLiteral(".kvk");
    for (int n = 2; QFileInfo::exists(target); ++n) target = stem + QStringLiteral("-%1.kvk").arg(n);
    try {
        CopyDatabase(target);
    } catch (const Error& e) {
        removeWithJournal(target);
        throw Error(QStringLiteral("无法把现有数据库另存为%1：%2").arg(target, e.message()));
    }
    return target;
}

QString RestoreDatabase(const QString& source) {
    if (!os::fileExists(source)) throw Error(QStringLiteral("找不到恢复文件：%1").arg(source));
    const QString incoming = compactionFile();
    // The restore writes its copy there: the file would be gone before it is read.
    if (QFileInfo(source).canonicalFilePath() == QFileInfo(incoming).canonicalFilePath())
        throw Error(QStringLiteral("%1 是恢复和压缩所用的临时文件，不能用来恢复。请先把它复制到别处，再从复制的文件恢复。")
                        .arg(source));
    const QStringList required = requiredTables();
    removeWithJournal(incoming);
    // Only the copy is opened and checked: the operator's file is read, never changed.
    try {
        copyBytes(source, incoming);
        CheckDatabaseFileAs(incoming, source, required);
        reach(ReplaceStep::Written);
    } catch (const Error&) {
        removeWithJournal(incoming);
        throw;
    }
    // The database being replaced stays, dated, beside the backups.
    QString kept;
    try {
        kept = SafetyCopy(QStringLiteral("恢复前"));
    } catch (const Error&) {
        removeWithJournal(incoming);
        throw;
    }
    installDatabase(incoming, QStringLiteral("所选的文件%1已经恢复为现在使用的数据库").arg(source));
    return kept;
}

namespace {

// Writes the database, compacted, into the empty file target: SQLCipher's export
// copies every table, index and setting page by page through the attached file's
// key, so every byte it writes is encrypted and its memory stays small.
void exportCompacted(const QString& target, int busyTimeout) {
    QString why;
    if (!os::createEmptyFileLike(target, os::databaseFile(), &why)) throw Error(why);
    db::Connection source;
    source.setBusyTimeout(busyTimeout);
    source.open(os::databaseFile(), os::databasePassword());
    db::Query attach(source, QStringLiteral("attach :file as compacted key :key"));
    attach.setParam(QStringLiteral("file"), target);
    attach.setParam(QStringLiteral("key"), os::databasePassword());
    attach.execSQL();
    try {
        source.exec(QStringLiteral("select sqlcipher_export('compacted')"));
    } catch (const Error& e) {
        throw Error(QStringLiteral("压缩%1时出错：%2").arg(target, e.message()), e.busy());
    }
    source.exec(QStringLiteral("detach compacted"));
}

}  // namespace

void CompactDatabaseFile() {
    const QStringList required = requiredTables();
    const QString incoming = compactionFile();
    removeWithJournal(incoming);  // left over from an earlier attempt
    const int busyTimeout = db::mainADOC().busyTimeout();
    db::mainADOC().close();
    // Held from before the export until the compacted file has replaced the database:
    // no other program can begin a write meanwhile, and one that waited for it finds
    // the old file moved and is refused, so no commit is lost with the old file.
    db::Connection writersOut;
    writersOut.setBusyTimeout(busyTimeout);
    try {
        writersOut.open(os::databaseFile(), os::databasePassword());
        writersOut.exec(QStringLiteral("begin immediate"));
        exportCompacted(incoming, busyTimeout);
        CheckDatabaseFile(incoming, required);
        reach(ReplaceStep::Written);
    } catch (const Error&) {
        removeWithJournal(incoming);
        reconnectQuietly();
        throw;
    }
    installDatabase(incoming, QStringLiteral("数据库已经压缩"));
    db::refreshStatistics(db::mainADOC());
}

void setReplaceStepHook(ReplaceStepHook hook) { stepHook() = std::move(hook); }

}  // namespace maintenance
