#pragma once
#include "data/error.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include <future>
#include <memory>
#include <utility>

struct sqlite3;
struct sqlite3_stmt;
typedef struct Mem sqlite3_value;  // as sqlite3.h declares it

namespace db {

// One open SQLCipher database. Rollback journal, so the database stays one
// self-contained file that backup and restore can copy; synchronous=EXTRA, so the
// journal's deletion (the commit point) is on disk before a save is confirmed;
// temporary data in memory, so nothing decrypted is written to a temporary file.
class Connection {
public:
    Connection() = default;
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Opens and keys the file; throws db::Error with a clear message when the file is
    // missing, the password does not open it, or another program keeps it busy for
    // longer than the busy timeout. Never creates a file.
    void open(const QString& path, const QString& password);

    // How long a statement waits for a database another program is writing, in
    // milliseconds; in force from the first statement of the next open.
    static constexpr int kDefaultBusyTimeout = 5000;
    void setBusyTimeout(int milliseconds) { busyTimeout_ = milliseconds; }
    int busyTimeout() const { return busyTimeout_; }
    void close();
    bool isOpen() const { return handle_ != nullptr; }
    const QString& path() const { return path_; }

    // Opens this connection on first use when a path and password were configured
    // with setConnectionString(); keeps it open afterwards. Configuring it again with
    // the same path and password keeps an open connection: each open derives the key.
    void setConnectionString(const QString& path, const QString& password);
    void ensureOpen();
    // How many times open() has tried to open a file, for telling one open from two.
    int openAttempts() const { return openAttempts_; }

    // Runs one or more statements without parameters.
    void exec(const QString& sql);
    qint64 lastInsertRowId() const;
    int changes() const;

    sqlite3* handle() const { return handle_; }
    // The last failure as the operator reads it (see operatorErrorText).
    QString lastError() const;

    // A scalar SQL function of one number and one integer, such as a rounding rule, so
    // that a set-wise statement computes each row exactly as the program would. Kept
    // across reopening.
    using NumberFunction = double (*)(double, int);
    void addFunction(const QString& name, NumberFunction function);

    // A select that calls the row function, kRowFunction(value, ...), hands each row's
    // values to the reader set while it runs, in one call per row: the values are read
    // where the statement holds them, without taking the connection's lock for each.
    // A call while no reader is set, or one the reader refuses, fails the statement.
    static constexpr const char* kRowFunction = "__read_row";
    struct RowReader {
        virtual ~RowReader() = default;
        // False when the values are not a row of the read (the statement then fails).
        virtual bool row(int count, sqlite3_value** values) = 0;
    };
    // The reader for the select about to run; returns the one set before.
    RowReader* setRowReader(RowReader* reader) { return std::exchange(rowReader_, reader); }

    // Prepared statements kept for reuse, keyed by their SQL text (internal to the data
    // layer; use detail::Statement). takeStatement hands out a reset statement with no
    // bindings, prepared on first use; a statement taken twice at once is prepared anew.
    // giveBackStatement keeps it for the next use. All are finalized when the connection
    // closes.
    // *used receives the length of sql's first statement, which is the one prepared.
    sqlite3_stmt* takeStatement(const QByteArray& sql, int* used = nullptr);
    void giveBackStatement(const QByteArray& sql, sqlite3_stmt* statement, int used);

    // Transactions: nested levels use savepoints. Prefer db::Transaction.
    void begin();
    // Commits the innermost level. A commit of the outermost one that failed only after
    // its commit point returns as done (see storedDespiteFailure).
    void commit();
    void rollback();
    int transactionDepth() const { return depth_; }

    // How many commits of a write transaction this connection has begun so far.
    quint64 commitsBegun() const { return commitsBegun_; }
    // After a failed statement: whether it failed while committing, after the commit
    // point. That is so when a commit began since commitsBefore (a value of
    // commitsBegun() taken before the statement), SQLite reports the failed sync of the
    // folder after the journal's deletion, the connection is back in autocommit and no
    // journal is left that could undo the change. Then the change is in the database and
    // the operator is told so (setStoredWithDiskErrorNotice); a failure before the commit
    // point (a journal or database write or sync) was rolled back and is a plain failure.
    bool storedDespiteFailure(quint64 commitsBefore);

private:
    friend class BackgroundOpen;
    sqlite3* handle_ = nullptr;
    QString path_;
    QString configuredPath_;
    QString configuredPassword_;
    int depth_ = 0;
    quint64 commitsBegun_ = 0;
    int openAttempts_ = 0;
    int busyTimeout_ = kDefaultBusyTimeout;
    QList<QPair<QString, NumberFunction>> functions_;
    RowReader* rowReader_ = nullptr;
    void installFunctions();
    void installCallbacks();
    void gatherMissingStatistics();
    struct CachedStatement {
        QByteArray sql;
        sqlite3_stmt* statement = nullptr;
        int used = 0;  // the length of the first statement of sql
    };
    QList<CachedStatement> idleStatements_;  // most recently used first
    void dropStatements();
};

// Opens a closed connection's configured file on a second thread, on a connection of
// its own, for a caller that has other work meanwhile (the key derivation of an open
// takes tens of milliseconds). finish() waits for it and hands the open file to the
// connection, or throws what kept it from opening; an open connection is left as it is.
// A statement run on the connection before finish() would open the file a second time.
class BackgroundOpen {
public:
    explicit BackgroundOpen(Connection& target);
    ~BackgroundOpen();  // waits; an unfinished open is discarded
    BackgroundOpen(const BackgroundOpen&) = delete;
    BackgroundOpen& operator=(const BackgroundOpen&) = delete;
    void finish();
    // How long the open took on its thread, and how long finish() waited for it.
    double openMilliseconds() const { return openMilliseconds_; }
    double waitMilliseconds() const { return waitMilliseconds_; }

private:
    Connection& target_;
    std::unique_ptr<Connection> file_;
    std::future<double> opened_;  // the open's milliseconds
    double openMilliseconds_ = 0;
    double waitMilliseconds_ = 0;
};

// Gathers the statistics the query planner chooses its routes by (ANALYZE): after the
// delivered database is built, after compaction and cleanup, and at an open that finds
// none. Statistics change no data: a failure to gather them is returned, not thrown
// (SQLite's result code on the raw handle, false on a connection).
int refreshStatistics(sqlite3* handle);
bool refreshStatistics(Connection& connection);

// The one connection of the program, used by every query of every window.
Connection& mainADOC();

// Configures mainADOC from the program folder: data/mbx.kvd keyed with the password
// of the installation's settings. Throws db::Error when either is missing.
void configureMainADOC();

// Binds a value as the kind storedKind gives it (values.h): QDate and QDateTime as
// "yyyy-mm-dd", bool as 0/1.
void bindValue(sqlite3_stmt* statement, int index, const QVariant& value);
QVariant columnValue(sqlite3_stmt* statement, int column);

}  // namespace db
