/*
 * Copies the live SQLite file and tests whether a file is a usable database. BackupDatabaseFile
 * chains the two: CopyDatabase writes a .part file, CheckDatabaseFileAs opens it on a connection
 * of its own, and a rename puts it at the target. A db::Error in these steps removes the .part
 * file and reaches the caller.
 */
#include "common/databasefile.h"

#include "data/connection.h"
#include "data/query.h"
#include "data/transaction.h"
#include "os/files.h"
#include "os/installsettings.h"
#include "os/programfolder.h"

#include <QFile>

namespace maintenance {

using db::Error;

const QStringList& systemTables() {
    static const QStringList tables = {QStringLiteral("用户信息"), QStringLiteral("工作人员"),
                                       QStringLiteral("工作人员操作权限"), QStringLiteral("操作权限集合表")};
    return tables;
}

QStringList tablesOf(db::Connection& connection) {
    db::Query q(connection, QStringLiteral("select name from sqlite_master where type='table' and name not like 'sqlite%'"));
    q.open();
    QStringList names;
    for (q.first(); !q.eof(); q.next()) names << q.field(0).asString();
    return names;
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
        // The empty error never leaves this function: the handler below replaces it, so a bad
        // result and a failing query give the same message.
        if (check.isEmpty() || check.field(0).asString() != QStringLiteral("ok")) throw Error({});
        tables = tablesOf(file);
    } catch (const Error&) {
        throw Error(QStringLiteral("%1 已损坏。").arg(shown));
    }
    for (const QString& table : required)
        if (!tables.contains(table))
            throw Error(QStringLiteral("%1 不是本系统的数据库：缺少数据表[%2]。").arg(shown, table));
}

void CopyDatabase(const QString& target) {
    db::Connection& connection = db::mainADOC();
    connection.ensureOpen();
    if (connection.transactionDepth() > 0) throw Error(QStringLiteral("数据库正在写入，请稍后再试。"));
    db::Transaction readLock(connection);
    // A plain SQLite BEGIN takes no lock until the first read, so this select obtains the shared
    // lock before the bytes are copied.
    connection.exec(QStringLiteral("select count(*) from sqlite_master"));
    QString why;
    if (!os::copyFile(os::databaseFile(), target, true, &why)) throw Error(why);
}

void BackupDatabaseFile(const QString& target) {
    const QString part = target + QStringLiteral(".part");
    try {
        CopyDatabase(part);
        // The required tables come from the live database, not from systemTables(), so a copy
        // lacking one of them is refused.
        CheckDatabaseFileAs(part, target, tablesOf(db::mainADOC()));
        QString why;
        if (!os::renameFile(part, target, &why)) throw Error(why);
    } catch (const Error&) {
        QFile::remove(part);
        // SQLite names a rollback journal after its database file, so one left by the copy goes
        // with it.
        QFile::remove(part + QStringLiteral("-journal"));
        throw;
    }
}

}  // namespace maintenance
