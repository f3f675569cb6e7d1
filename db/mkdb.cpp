// Builds the delivered database from the schema files:
//   mkdb --settings install.ini --out <folder>/data/mbx.kvd schema1.sql schema2.sql ...
// The file is written beside the target and renamed into place, encrypted with the
// installation's database password, which is also written to data/database.ini.
#include "common/passwords.h"
#include "data/connection.h"
#include "os/inifile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <cstdio>

namespace {

int fail(const QString& message) {
    std::fprintf(stderr, "mkdb: %s\n", message.toUtf8().constData());
    return 1;
}

// Runs all statements in the text and stops at the first that fails. The error is written only on
// failure; SQLite allocates the message, so it is copied before sqlite3_free releases it.
bool exec(sqlite3* db, const QByteArray& sql, QString* error) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, &message) == SQLITE_OK) return true;
    *error = QString::fromUtf8(message ? message : "unknown error");
    sqlite3_free(message);
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString settingsPath, outPath;
    QStringList schemas;
    // An argument that is not an option with a value counts as a schema file. Their order is kept,
    // so a file may build on tables from an earlier one.
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == "--settings" && i + 1 < args.size()) settingsPath = args[++i];
        else if (args[i] == "--out" && i + 1 < args.size()) outPath = args[++i];
        else schemas << args[i];
    }
    if (settingsPath.isEmpty() || outPath.isEmpty() || schemas.isEmpty())
        return fail("usage: mkdb --settings install.ini --out data/mbx.kvd schema.sql...");

    // Both passwords are checked before anything is written, so incomplete settings leave an
    // existing database untouched.
    const os::IniFile settings(settingsPath);
    const QString password = settings.readString("database", "password");
    const QString initial = settings.readString("superuser", "initial_password");
    if (password.isEmpty()) return fail("no [database] password in " + settingsPath);
    if (initial.isEmpty()) return fail("no [superuser] initial_password in " + settingsPath);

    const QFileInfo out(outPath);
    QDir().mkpath(out.absolutePath());
    const QString temporary = out.absoluteFilePath() + ".new";
    // SQLite would open a leftover file from an earlier run and apply the schemas on top of its
    // tables.
    QFile::remove(temporary);

    sqlite3* db = nullptr;
    if (sqlite3_open_v2(temporary.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        return fail("cannot create " + temporary);
    const QByteArray key = password.toUtf8();
    // The key has to be set before the first statement reads or writes the file.
    sqlite3_key(db, key.constData(), key.size());

    QString error;
    // The journal mode is set before the transaction opens. Everything up to the commit below is
    // one transaction, so the schema files must not begin or commit one themselves.
    bool ok = exec(db, "pragma journal_mode=delete; begin;", &error);
    for (const QString& path : schemas) {
        if (!ok) break;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            error = "cannot read " + path;
            ok = false;
            break;
        }
        ok = exec(db, file.readAll(), &error);
        if (!ok) error = QFileInfo(path).fileName() + ": " + error;
    }
    if (ok) {
        sqlite3_stmt* statement = nullptr;
        const QByteArray hash = HashPassword(initial).toLatin1();
        // An update that matches no row also ends in SQLITE_DONE, so the change count is what
        // shows that exactly one superuser row was there.
        ok = sqlite3_prepare_v2(db, "update [工作人员] set [操作密码]=? where [职员姓名]='超级用户'", -1, &statement, nullptr) == SQLITE_OK &&
             sqlite3_bind_text(statement, 1, hash.constData(), hash.size(), SQLITE_TRANSIENT) == SQLITE_OK &&
             sqlite3_step(statement) == SQLITE_DONE && sqlite3_changes(db) == 1;
        sqlite3_finalize(statement);
        if (!ok) error = "the schema files hold no superuser row";
    }
    if (ok) ok = exec(db, "commit;", &error);
    // The planner's statistics of the delivered tables, so that every copy starts with them.
    if (ok && db::refreshStatistics(db) != SQLITE_OK) {
        // The message belongs to the connection and has to be read before it is closed.
        error = QStringLiteral("cannot gather statistics: ") + QString::fromUtf8(sqlite3_errmsg(db));
        ok = false;
    }
    // Closing comes before the remove or rename, and after a failure it also rolls back the open
    // transaction.
    sqlite3_close(db);
    if (!ok) {
        QFile::remove(temporary);
        return fail(error);
    }

    // QFile::rename does not overwrite an existing file, so the old database has to go first.
    QFile::remove(out.absoluteFilePath());
    if (!QFile::rename(temporary, out.absoluteFilePath())) return fail("cannot replace " + outPath);

    const QString ini = out.absolutePath() + "/database.ini";
    // Starting from no file means that no entry of an earlier database.ini is carried over.
    QFile::remove(ini);
    if (!os::IniFile(ini).writeString("database", "password", password)) return fail("cannot write " + ini);
    QFile::setPermissions(ini, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return 0;
}
