#include "shell/dbmaintenance.h"

#include "data/connection.h"
#include "data/query.h"
#include "data/transaction.h"
#include "os/files.h"
#include "os/installsettings.h"
#include "os/programfolder.h"

#include <QFile>

#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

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

std::filesystem::path fsPath(const QString& path) { return std::filesystem::path(QFile::encodeName(path).toStdString()); }

void removeWithJournal(const QString& path) {
    QFile::remove(path);
    QFile::remove(path + QStringLiteral("-journal"));
}

// A byte copy, on disk before it returns; a failed copy leaves no target.
void copyBytes(const QString& source, const QString& target) {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) throw Error(QStringLiteral("无法读取文件：%1").arg(source));
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw Error(QStringLiteral("无法写入文件：%1").arg(target));
    bool ok = true;
    while (ok && !in.atEnd()) {
        const QByteArray chunk = in.read(1 << 20);
        ok = !chunk.isEmpty() && out.write(chunk) == chunk.size();
    }
    ok = ok && out.flush();
#ifdef Q_OS_UNIX
    ok = ok && ::fsync(out.handle()) == 0;
#endif
    if (!ok) {
        out.remove();
        throw Error(QStringLiteral("无法写入文件：%1").arg(target));
    }
}

// One atomic step: the target, if any, is replaced by the source under its name.
void renameOver(const QString& from, const QString& to) {
    std::error_code error;
    std::filesystem::rename(fsPath(from), fsPath(to), error);
    if (error)
        throw Error(QStringLiteral("无法以%1替换%2：%3").arg(from, to, QString::fromStdString(error.message())));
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
        std::filesystem::create_hard_link(fsPath(database), fsPath(old), error);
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
        throw Error(e.message());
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

void CheckDatabaseFile(const QString& path, const QStringList& required) {
    if (!os::fileExists(path)) throw Error(QStringLiteral("找不到文件：%1").arg(path));
    db::Connection file;
    try {
        file.open(path, os::databasePassword());
    } catch (const Error&) {
        throw Error(QStringLiteral("%1 不是本系统的数据库，或其数据库密码与本系统不同。").arg(path));
    }
    QStringList tables;
    try {
        db::Query check(file, QStringLiteral("pragma quick_check"));
        check.open();
        if (check.isEmpty() || check.field(0).asString() != QStringLiteral("ok")) throw Error({});
        tables = tablesOf(file);
    } catch (const Error&) {
        throw Error(QStringLiteral("%1 已损坏。").arg(path));
    }
    for (const QString& table : required)
        if (!tables.contains(table))
            throw Error(QStringLiteral("%1 不是本系统的数据库：缺少数据表[%2]。").arg(path, table));
}

void BackupDatabase(const QString& folder) {
    if (!os::folderExists(folder) && !os::makeFolder(folder))
        throw Error(QStringLiteral("无法建立备份路径：%1").arg(folder));
    const QString target = backupFileIn(folder);
    const QString part = target + QStringLiteral(".part");
    try {
        copyDatabase(part);
        CheckDatabaseFile(part, tablesOf(db::mainADOC()));
        renameOver(part, target);
    } catch (const Error&) {
        removeWithJournal(part);
        throw;
    }
}

void RestoreDatabase(const QString& source) {
    if (!os::fileExists(source)) throw Error(QStringLiteral("找不到恢复文件：%1").arg(source));
    const QStringList required = requiredTables();
    const QString incoming = compactionFile();
    removeWithJournal(incoming);
    // Only the copy is opened and checked: the operator's file is read, never changed.
    try {
        copyBytes(source, incoming);
        CheckDatabaseFile(incoming, required);
    } catch (const Error&) {
        removeWithJournal(incoming);
        throw;
    }
    installDatabase(incoming);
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
            copy.exec(QStringLiteral("vacuum"));
        }
        CheckDatabaseFile(incoming, required);
    } catch (const Error&) {
        removeWithJournal(incoming);
        reconnectQuietly();
        throw;
    }
    installDatabase(incoming);
}

void setReplaceStepHook(ReplaceStepHook hook) { stepHook() = std::move(hook); }

}  // namespace maintenance
