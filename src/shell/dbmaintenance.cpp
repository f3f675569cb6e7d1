#include "shell/dbmaintenance.h"

#include "data/connection.h"
#include "data/query.h"
#include "data/transaction.h"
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
// the folder is synced so the new name survives a power cut.
void renameOver(const QString& from, const QString& to) {
    QString why;
    if (!os::renameFile(from, to, &why)) throw Error(why);
}

// The database as one consistent state: the read lock keeps any writer from
// committing while the bytes are copied.
void copyDatabase(const QString& target) {
    db::Connection& connection = db::mainADOC();
    connection.ensureOpen();
    if (connection.transactionDepth() > 0) throw Error(QStringLiteral("数据库正在写入，请稍后再试。"));
    db::Transaction readLock(connection);
    connection.exec(QStringLiteral("select count(*) from sqlite_master"));
    copyBytes(os::databaseFile(), target);
}

QStringList tablesOf(db::Connection& connection) {
    db::Query q(connection, QStringLiteral("select name from sqlite_master where type='table' and name not like 'sqlite%'"));
    q.open();
    QStringList names;
    for (q.first(); !q.eof(); q.next()) names << q.field(0).asString();
    return names;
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
// second name, until the new one has opened; otherwise it is put back.
void installDatabase(const QString& incoming) {
    const QString database = os::databaseFile();
    const QString old = keptOldFile();
    db::mainADOC().close();
    QFile::remove(old);
    try {
        std::error_code error;
        std::filesystem::create_hard_link(std::filesystem::path(QFile::encodeName(database).toStdString()),
                                          std::filesystem::path(QFile::encodeName(old).toStdString()), error);
        if (error) copyBytes(database, old);
        reach(ReplaceStep::OldKept);
        renameOver(incoming, database);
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
}

}  // namespace

QString defaultBackupFolder() { return os::programFolder() + QStringLiteral("/backup"); }

QString backupFileIn(const QString& folder) { return folder + QStringLiteral("/mbx.kvk"); }

QString compactionFile() { return os::programFolder() + QStringLiteral("/data/mbx1.kvd"); }

const QStringList& systemTables() {
    static const QStringList tables = {QStringLiteral("用户信息"), QStringLiteral("工作人员"),
                                       QStringLiteral("工作人员操作权限"), QStringLiteral("操作权限集合表")};
    return tables;
}

void CheckDatabaseFile(const QString& path, const QStringList& required) { CheckDatabaseFileAs(path, path, required); }

void CheckDatabaseFileAs(const QString& path, const QString& shown, const QStringList& required) {
    if (!os::fileExists(path)) throw Error(QStringLiteral("找不到文件：%1").arg(shown));
    db::Connection file;
    try {
        file.open(path, os::databasePassword());
    } catch (const Error&) {
        throw Error(QStringLiteral("%1 不是本系统的数据库，或其数据库密码与本系统不同。").arg(shown));
    }
    QStringList tables;
    try {
        db::Query check(file, QStringLiteral("pragma quick_check"));
        check.open();
        if (check.isEmpty() || check.field(0).asString() != QStringLiteral("ok")) throw Error({});
        tables = tablesOf(file);
    } catch (const Error&) {
        throw Error(QStringLiteral("%1 已损坏。").arg(shown));
    }
    for (const QString& table : required)
        if (!tables.contains(table))
            throw Error(QStringLiteral("%1 不是本系统的数据库：缺少数据表[%2]。").arg(shown, table));
}

void BackupDatabase(const QString& folder) {
    if (!os::folderExists(folder) && !os::makeFolder(folder))
        throw Error(QStringLiteral("无法建立备份路径：%1").arg(folder));
    const QString target = backupFileIn(folder);
    const QString part = target + QStringLiteral(".part");
    try {
        copyDatabase(part);
        CheckDatabaseFileAs(part, target, tablesOf(db::mainADOC()));
        renameOver(part, target);
    } catch (const Error&) {
        removeWithJournal(part);
        throw;
    }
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
        copyDatabase(target);
    } catch (const Error& e) {
        removeWithJournal(target);
        throw Error(QStringLiteral("无法把现有数据库另存为%1：%2").arg(target, e.message()));
    }
    return target;
}

QString RestoreDatabase(const QString& source) {
    if (!os::fileExists(source)) throw Error(QStringLiteral("找不到恢复文件：%1").arg(source));
    const QStringList required = requiredTables();
    const QString incoming = compactionFile();
    removeWithJournal(incoming);
    // Only the copy is opened and checked: the operator's file is read, never changed.
    try {
        copyBytes(source, incoming);
        CheckDatabaseFileAs(incoming, source, required);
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
    installDatabase(incoming);
    return kept;
}

void CompactDatabaseFile() {
    const QStringList required = requiredTables();
    const QString incoming = compactionFile();
    removeWithJournal(incoming);  // left over from an earlier attempt
    try {
        copyDatabase(incoming);
        db::mainADOC().close();
        {
            db::Connection copy;
            copy.open(incoming, os::databasePassword());
            try {
                copy.exec(QStringLiteral("vacuum"));
            } catch (const Error& e) {
                throw Error(QStringLiteral("压缩%1时出错：%2").arg(incoming, e.message()));
            }
        }
        CheckDatabaseFile(incoming, required);
    } catch (const Error&) {
        removeWithJournal(incoming);
        reconnectQuietly();
        throw;
    }
    installDatabase(incoming);
    db::refreshStatistics(db::mainADOC());
}

void setReplaceStepHook(ReplaceStepHook hook) { stepHook() = std::move(hook); }

}  // namespace maintenance
