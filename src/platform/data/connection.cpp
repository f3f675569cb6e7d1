/*
 * Wraps one SQLite handle per Connection. ensureOpen opens the configured file on first use, and
 * exec and takeStatement go through it; open publishes the handle only after the key and settings
 * have worked. Transactions nest as numbered savepoints counted in depth_, and prepared statements
 * are kept for reuse between takeStatement and giveBackStatement. BackgroundOpen does the slow
 * opening on another thread and hands the finished handle to its target in finish. Failures are
 * thrown as Error with a text for the operator, except in rollback and the statistics functions.
 */
#include "data/connection.h"

#include "data/values.h"

#include "os/files.h"
#include "os/installsettings.h"
#include "os/programfolder.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <QElapsedTimer>

#include <sqlite3.h>

namespace db {

Connection::~Connection() { close(); }

namespace {

// The settings every connection runs with, applied on each open. Temporary tables,
// sorts and statement journals stay in memory: SQLCipher encrypts the database and
// its journal, never SQLite's temporary files.
const char* const kSettings =
    "pragma journal_mode=delete; pragma synchronous=extra; pragma temp_store=memory; pragma foreign_keys=off;";

bool isBusy(int code) {
    // Extended result codes keep the primary code in the low byte: SQLITE_BUSY_SNAPSHOT is 517,
    // and 517 & 0xff is 5, SQLITE_BUSY.
    const int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

QString inUseMessage(const QString& path) {
    return QStringLiteral("数据库正被其它程序使用，请稍后再试：%1").arg(path);
}

// "UNIQUE constraint failed: 工作人员.职员姓名" names the fields whose value a row
// repeats; empty when the text names no table field (an expression index, say).
QString repeatedFields(int sqliteCode, const QString& sqliteText) {
    if (sqliteCode != SQLITE_CONSTRAINT_UNIQUE && sqliteCode != SQLITE_CONSTRAINT_PRIMARYKEY) return {};
    static const QString kPrefix = QStringLiteral("UNIQUE constraint failed: ");
    if (!sqliteText.startsWith(kPrefix)) return {};
    QStringList fields;
    // A key over several columns is listed with commas: "t.a, t.b" becomes "a、b". One part without
    // a table and a field name gives up the whole list.
    for (const QString& column : sqliteText.mid(kPrefix.size()).split(QStringLiteral(", "))) {
        const qsizetype dot = column.indexOf(QLatin1Char('.'));
        if (dot <= 0 || dot == column.size() - 1) return {};
        fields << column.mid(dot + 1);
    }
    return fields.join(QStringLiteral("、"));
}

StoredWithDiskErrorNotice& storedWithDiskErrorNotice() {
    // Created on first use, so it can be set or read at any point of program start.
    static StoredWithDiskErrorNotice notice;
    return notice;
}

// ANALYZE creates sqlite_stat1, so its presence tells that statistics were gathered once, not that
// they are up to date.
bool hasStatistics(sqlite3* handle) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(handle, "select 1 from sqlite_master where type='table' and name='sqlite_stat1'", -1,
                           &statement, nullptr) != SQLITE_OK)
        return true;  // nothing to be learnt here; the open goes on
    const bool found = sqlite3_step(statement) == SQLITE_ROW;
    sqlite3_finalize(statement);
    return found;
}

}  // namespace

// Turns a SQLite failure into the operator's text. Repeated unique values come first, since they
// can name the fields; then the low byte is matched against the table, so SQLITE_IOERR_DIR_FSYNC
// (1290) is found as SQLITE_IOERR (10). SQLite's own text follows in brackets when there is one.
QString operatorErrorText(int sqliteCode, const QString& sqliteText) {
    if (const QString fields = repeatedFields(sqliteCode, sqliteText); !fields.isEmpty())
        return QStringLiteral("该%1已存在，不能重复。").arg(fields);
    // What the operator is told for the failures an operator can act on; others keep
    // SQLite's own text.
    struct Cause {
        int code;
        const char16_t* text;
    };
    static constexpr Cause kCauses[] = {
        {SQLITE_BUSY, u"数据库正被其它程序使用，请稍后再试。"},
        {SQLITE_LOCKED, u"数据库正被其它程序使用，请稍后再试。"},
        {SQLITE_FULL, u"磁盘已满，数据无法写入。"},
        {SQLITE_IOERR, u"读写数据库文件时发生磁盘错误。"},
        {SQLITE_READONLY, u"数据库文件是只读的，数据无法写入。"},
        {SQLITE_CORRUPT, u"数据库文件已损坏。"},
        {SQLITE_NOTADB, u"数据库文件已损坏。"},
        {SQLITE_CANTOPEN, u"无法打开数据库文件。"},
    };
    for (const Cause& c : kCauses) {
        if (c.code != (sqliteCode & 0xff)) continue;
        const QString cause = QString::fromUtf16(c.text);
        return sqliteText.isEmpty() ? cause : cause + QStringLiteral("（") + sqliteText + QStringLiteral("）");
    }
    return sqliteText;
}

void Connection::open(const QString& path, const QString& password) {
    close();
    // Counted before any check, so failed attempts are included.
    ++openAttempts_;
    if (!os::fileExists(path)) throw Error(QStringLiteral("找不到数据库文件：%1").arg(path));
    sqlite3* handle = nullptr;
    const QByteArray file = path.toUtf8();
    if (sqlite3_open_v2(file.constData(), &handle, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails; it holds the error text and
        // still has to be closed.
        const QString why =
            handle ? operatorErrorText(sqlite3_extended_errcode(handle), QString::fromUtf8(sqlite3_errmsg(handle)))
                   : QString();
        sqlite3_close(handle);
        throw Error(QStringLiteral("无法打开数据库文件：%1 (%2)").arg(path, why));
    }
    // Before the first statement: a database another program is writing is waited
    // for, not taken for a wrong password.
    sqlite3_busy_timeout(handle, busyTimeout_);
    const QByteArray key = password.toUtf8();
    // The key must be given before the first read. This call does not test it: a wrong one shows
    // only when a page is read.
    sqlite3_key(handle, key.constData(), key.size());
    // A failure now closes the file and says what kept it from opening.
    auto fail = [&](const char* sqliteText) {
        // Code and text are taken before the handle is closed, because both belong to it. Each
        // path through this lambda throws, so the code after a call to it does not run.
        const int code = sqlite3_extended_errcode(handle);
        const QString why = QString::fromUtf8(sqliteText ? sqliteText : sqlite3_errmsg(handle));
        sqlite3_close(handle);
        if (isBusy(code)) throw Error(inUseMessage(path), true);
        // A wrong key only shows as a file that is no database.
        if ((code & 0xff) == SQLITE_NOTADB || (code & 0xff) == SQLITE_CORRUPT)
            throw Error(QStringLiteral("数据库密码不对或数据库文件已损坏，无法打开：%1").arg(path));
        throw Error(QStringLiteral("无法打开数据库文件：%1 (%2)").arg(path, operatorErrorText(code, why)));
    };
    // The first real read of the file, made so that a wrong key or a lock shows here and not in
    // some later query.
    if (sqlite3_exec(handle, "select count(*) from sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK) fail(nullptr);
    char* message = nullptr;
    if (sqlite3_exec(handle, kSettings, nullptr, nullptr, &message) != SQLITE_OK) {
        // Copied, because the message is freed before fail uses the text.
        const std::string text = message ? message : "";
        sqlite3_free(message);
        fail(text.c_str());
    }
    // The members are set only now, so a failed open leaves the connection closed.
    handle_ = handle;
    path_ = path;
    depth_ = 0;
    installCallbacks();
}

void Connection::installCallbacks() {
    // Counts the commits that start, so a failure can be told apart as one of a commit.
    // The hook names this connection: a handle handed over from another one is hooked again.
    sqlite3_commit_hook(
        handle_,
        [](void* self) {
            ++static_cast<Connection*>(self)->commitsBegun_;
            // Zero lets the commit go ahead; any other value would turn it into a rollback.
            return 0;
        },
        this);
    installFunctions();
}

int refreshStatistics(sqlite3* handle) { return sqlite3_exec(handle, "analyze", nullptr, nullptr, nullptr); }

// Reports failure by its result and does not throw. Inside a transaction begun here it declines,
// so the statistics do not become part of a change that may be rolled back.
bool refreshStatistics(Connection& connection) {
    try {
        connection.ensureOpen();
    } catch (const Error&) {
        return false;
    }
    return connection.transactionDepth() == 0 && refreshStatistics(connection.handle()) == SQLITE_OK;
}

namespace {
void callNumberFunction(sqlite3_context* context, int, sqlite3_value** args) {
    auto function = reinterpret_cast<Connection::NumberFunction>(sqlite3_user_data(context));
    // A null number gives null, as in SQL's own arithmetic, and the function is not called.
    if (sqlite3_value_type(args[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    sqlite3_result_double(context, function(sqlite3_value_double(args[0]), sqlite3_value_int(args[1])));
}
}  // namespace

void Connection::addFunction(const QString& name, NumberFunction function) {
    // The first function registered under a name stays; a repeat is ignored. On a closed
    // connection the entry waits in functions_ until the next open installs it.
    for (const auto& f : functions_)
        if (f.first == name) return;
    functions_.append({name, function});
    if (handle_) installFunctions();
}

void Connection::installFunctions() {
    sqlite3_create_function_v2(
        handle_, kRowFunction, -1, SQLITE_UTF8, this,
        [](sqlite3_context* context, int count, sqlite3_value** values) {
            // The reader is looked up at each call, so this function works only while a read has
            // set rowReader_; at other times the statement fails with an error.
            RowReader* reader = static_cast<Connection*>(sqlite3_user_data(context))->rowReader_;
            if (!reader) return sqlite3_result_error(context, "no read is running", -1);
            // Nothing is thrown back through SQLite.
            try {
                if (!reader->row(count, values)) sqlite3_result_error(context, "the values are not a row of the read", -1);
            } catch (...) {
                sqlite3_result_error_nomem(context);
            }
        },
        nullptr, nullptr, nullptr);
    // Registered with exactly two arguments and as deterministic, which allows SQLite to reuse a
    // result: a NumberFunction must depend on nothing but its arguments.
    for (const auto& f : functions_)
        sqlite3_create_function_v2(handle_, f.first.toUtf8().constData(), 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                                   reinterpret_cast<void*>(f.second), callNumberFunction, nullptr, nullptr, nullptr);
}

void Connection::close() {
    if (!handle_) return;
    // Idle statements are finalized first. For those still in use, sqlite3_close_v2 keeps the old
    // handle alive until the last one is finalized, which giveBackStatement does.
    dropStatements();
    sqlite3_close_v2(handle_);
    handle_ = nullptr;
    path_.clear();
    depth_ = 0;
}

void Connection::setConnectionString(const QString& path, const QString& password) {
    // Unchanged settings keep the open connection. New ones close it, and the next ensureOpen
    // opens the new file.
    if (path == configuredPath_ && password == configuredPassword_) return;
    close();
    configuredPath_ = path;
    configuredPassword_ = password;
}

void Connection::ensureOpen() {
    if (handle_) return;
    if (configuredPath_.isEmpty()) throw Error(QStringLiteral("数据库连接尚未设置。"));
    open(configuredPath_, configuredPassword_);
    gatherMissingStatistics();
}

void Connection::gatherMissingStatistics() {
    // A database from before statistics were kept has none: the planner would guess every
    // table's size, and a large ledger's reads take the slow routes. Only the program's own
    // database is written so: a file opened to be checked or copied stays as it is.
    if (!hasStatistics(handle_)) refreshStatistics(handle_);
}

void Connection::exec(const QString& sql) {
    // May open the database first, so an Error from here can also be one of opening.
    ensureOpen();
    char* message = nullptr;
    if (sqlite3_exec(handle_, sql.toUtf8().constData(), nullptr, nullptr, &message) != SQLITE_OK) {
        const QString why = QString::fromUtf8(message ? message : "");
        sqlite3_free(message);
        const int code = sqlite3_extended_errcode(handle_);
        throw Error(operatorErrorText(code, why), isBusy(code));
    }
}

namespace {
// The most statements kept idle: giving back a 65th finalizes the one that has been idle longest.
constexpr int kIdleStatements = 64;
}

sqlite3_stmt* Connection::takeStatement(const QByteArray& sql, int* used) {
    ensureOpen();
    for (qsizetype i = 0; i < idleStatements_.size(); ++i) {
        if (idleStatements_[i].sql != sql) continue;
        // Taken out of the list, not shared: a second caller with the same SQL meanwhile gets a
        // statement of its own. The caller owns it until it is given back.
        const CachedStatement found = idleStatements_.takeAt(i);
        if (used) *used = found.used;
        return found.statement;
    }
    sqlite3_stmt* statement = nullptr;
    const char* rest = nullptr;
    if (sqlite3_prepare_v2(handle_, sql.constData(), int(sql.size()), &statement, &rest) !=
        SQLITE_OK) {
        const QString why = lastError();
        sqlite3_finalize(statement);
        throw Error(why);
    }
    // Tells how many bytes the first statement took, so that a caller can go on with the rest: for
    // "select 1; select 2" it is 9.
    if (used) *used = rest ? int(rest - sql.constData()) : int(sql.size());
    return statement;
}

void Connection::giveBackStatement(const QByteArray& sql, sqlite3_stmt* statement, int used) {
    if (!statement) return;
    // Resetting ends the statement's read, and clearing the bindings keeps old values out of the
    // next use, since a reset alone leaves them bound.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (sqlite3_db_handle(statement) != handle_) {  // prepared before the connection was reopened
        sqlite3_finalize(statement);
        return;
    }
    idleStatements_.prepend({sql, statement, used});
    while (idleStatements_.size() > kIdleStatements) sqlite3_finalize(idleStatements_.takeLast().statement);
}

void Connection::dropStatements() {
    // Covers only the idle statements; those handed out still belong to their callers.
    for (const CachedStatement& s : idleStatements_) sqlite3_finalize(s.statement);
    idleStatements_.clear();
}

qint64 Connection::lastInsertRowId() const { return handle_ ? sqlite3_last_insert_rowid(handle_) : 0; }
int Connection::changes() const { return handle_ ? sqlite3_changes(handle_) : 0; }
QString Connection::lastError() const {
    return handle_ ? operatorErrorText(sqlite3_extended_errcode(handle_), QString::fromUtf8(sqlite3_errmsg(handle_)))
                   : QString();
}

void Connection::begin() {
    // The outermost savepoint starts the transaction, and inner ones nest in it: two calls make
    // level1 and level2. The depth rises only after success, so a failed begin leaves nothing to
    // undo.
    exec(QStringLiteral("savepoint level%1").arg(depth_ + 1));
    ++depth_;
}

// Releasing an inner level only merges it into the one outside; releasing level1 is what writes to
// the file. When the failure is thrown on, depth_ is unchanged, so rollback can still undo that
// level.
void Connection::commit() {
    if (depth_ == 0) return;
    const quint64 commits = commitsBegun_;
    try {
        exec(QStringLiteral("release level%1").arg(depth_));
    } catch (const Error&) {
        if (depth_ != 1 || !storedDespiteFailure(commits)) throw;
    }
    --depth_;
}

void setStoredWithDiskErrorNotice(StoredWithDiskErrorNotice notice) { storedWithDiskErrorNotice() = std::move(notice); }

bool Connection::storedDespiteFailure(quint64 commitsBefore) {
    // An unchanged count means that no commit had started, so the failure came earlier and nothing
    // was stored.
    if (!handle_ || commitsBegun_ == commitsBefore) return false;
    // In rollback-journal mode the journal's deletion is the commit point; with
    // synchronous=extra the folder is synced after it, and only that sync reports this.
    if (sqlite3_extended_errcode(handle_) != SQLITE_IOERR_DIR_FSYNC) return false;
    if (!sqlite3_get_autocommit(handle_)) return false;  // the transaction is still open
    // A journal still on disk would be rolled back at the next open, so the commit cannot count as
    // stored.
    if (os::fileExists(path_ + QStringLiteral("-journal"))) return false;
    if (const StoredWithDiskErrorNotice& notice = storedWithDiskErrorNotice()) notice(lastError());
    return true;
}

void Connection::rollback() {
    if (depth_ == 0 || !handle_) return;
    // The name is taken before the depth drops. "rollback to" undoes the changes but keeps the
    // savepoint, so the release has to follow to remove it.
    const QString level = QStringLiteral("level%1").arg(depth_);
    --depth_;
    // Never throws: it runs from destructors.
    sqlite3_exec(handle_, ("rollback to " + level + "; release " + level).toUtf8().constData(), nullptr, nullptr, nullptr);
}

// Starts opening the configured file on a second thread. The worker uses a connection of its own
// and copies of path and password, so the target is not touched before finish. With the target
// already open or not configured nothing starts, and finish returns at once.
BackgroundOpen::BackgroundOpen(Connection& target) : target_(target) {
    if (target.isOpen() || target.configuredPath_.isEmpty()) return;
    file_ = std::make_unique<Connection>();
    file_->setBusyTimeout(target.busyTimeout());
    opened_ = std::async(std::launch::async, [file = file_.get(), path = target.configuredPath_,
                                              password = target.configuredPassword_] {
        QElapsedTimer clock;
        clock.start();
        file->open(path, password);
        // Needed here because a handle passed over by finish does not go through the opening
        // branch of ensureOpen, where this is done otherwise.
        file->gatherMissingStatistics();
        return double(clock.nsecsElapsed()) / 1e6;
    });
}

BackgroundOpen::~BackgroundOpen() {
    // The worker uses the connection in file_, so that must not be destroyed before it ends. An
    // error of the open is not thrown here.
    if (opened_.valid()) opened_.wait();
}

void BackgroundOpen::finish() {
    if (!opened_.valid()) return;
    QElapsedTimer clock;
    clock.start();
    opened_.wait();
    waitMilliseconds_ = double(clock.nsecsElapsed()) / 1e6;
    // Added before get(), which may throw, so a failed attempt is counted too.
    target_.openAttempts_ += file_->openAttempts_;
    // Also makes the future invalid, so a second finish does nothing. When it throws, the target's
    // handle is left as it was.
    openMilliseconds_ = opened_.get();  // throws the open's error
    target_.close();
    target_.handle_ = file_->handle_;
    target_.path_ = file_->path_;
    target_.depth_ = 0;
    // Ownership has passed to the target; without this the destructor of file_ would close the
    // handle in use.
    file_->handle_ = nullptr;
    file_->path_.clear();
    // The hook and functions still point at the connection in file_, so they are installed again
    // for the target, along with the functions registered there.
    target_.installCallbacks();
}

Connection& mainADOC() {
    // Created at the first call and shared by every caller.
    static Connection connection;
    return connection;
}

// Only stores the settings; the file is opened by the first ensureOpen. An empty password throws
// before anything is changed.
void configureMainADOC() {
    const QString password = os::databasePassword();
    if (password.isEmpty())
        throw Error(QStringLiteral("找不到数据库密码设置：%1").arg(os::installSettingsFile()));
    mainADOC().setConnectionString(os::databaseFile(), password);
}

// Parameter indexes start at 1 in SQLite, while the column numbers of columnValue start at 0.
void bindValue(sqlite3_stmt* statement, int index, const QVariant& value) {
    switch (storedKind(value)) {
        case StoredKind::Null: sqlite3_bind_null(statement, index); return;
        case StoredKind::Integer: sqlite3_bind_int64(statement, index, value.toLongLong()); return;
        case StoredKind::Real: sqlite3_bind_double(statement, index, value.toDouble()); return;
        case StoredKind::Blob: {
            const QByteArray bytes = value.toByteArray();
            // SQLITE_TRANSIENT makes SQLite copy the bytes during the call; the local array is
            // gone before the statement runs. The same holds for the text below.
            sqlite3_bind_blob(statement, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
            return;
        }
        case StoredKind::Text: {
            const QByteArray text = storedText(value).toUtf8();
            sqlite3_bind_text(statement, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
            return;
        }
    }
}

QVariant columnValue(sqlite3_stmt* statement, int column) {
    // Asked before any value is read, because reading may convert the value and leave the reported
    // type undefined.
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER:
            return QVariant(qlonglong(sqlite3_column_int64(statement, column)));
        case SQLITE_FLOAT:
            return QVariant(sqlite3_column_double(statement, column));
        case SQLITE_TEXT:
            // The length comes from SQLite, not from a terminating zero, so text with a zero
            // character inside is read whole.
            return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                                              sqlite3_column_bytes(statement, column)));
        case SQLITE_BLOB:
            return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(statement, column)),
                                       sqlite3_column_bytes(statement, column)));
        default:
            // SQL null becomes an invalid QVariant, which differs from an empty text.
            return QVariant();
    }
}

}  // namespace db
