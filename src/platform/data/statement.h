#pragma once
// A prepared statement, finalized when it goes out of scope. Internal to the data layer.
#include "data/connection.h"

#include <QHash>

#include <sqlite3.h>

namespace db::detail {

class Statement {
public:
    // Prepares the first statement of sql; *tail receives the rest (may be null).
    Statement(Connection& connection, const QByteArray& sql) : Statement(connection, sql.constData(), int(sql.size())) {}
    Statement(Connection& connection, const char* sql, int length, const char** tail = nullptr);
    ~Statement() { sqlite3_finalize(handle_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    sqlite3_stmt* handle() const { return handle_; }
    bool empty() const { return handle_ == nullptr; }  // only blanks or a comment
    // Binds named parameters (":name") from the map; a parameter that was not set is Null.
    void bindNamed(const QHash<QString, QVariant>& params);
    void bind(int index, const QVariant& value) { bindValue(handle_, index, value); }
    // True while a row is available; throws on failure.
    bool step();

private:
    Connection& connection_;
    sqlite3_stmt* handle_ = nullptr;
};

// Parameter names are kept without their colon and in lower case.
inline QString paramKey(const QString& name) {
    QString key = name.trimmed();
    if (key.startsWith(QLatin1Char(':'))) key.remove(0, 1);
    return key.toLower();
}

}  // namespace db::detail
