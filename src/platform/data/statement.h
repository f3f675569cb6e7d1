#pragma once
// A prepared statement of the connection's statement cache: taken when made, reset and
// given back for the next use of the same SQL text when it goes out of scope. Internal
// to the data layer.
#include "data/connection.h"

#include <QByteArray>
#include <QHash>

#include <algorithm>
#include <vector>

#include <sqlite3.h>

namespace db::detail {

class Statement {
public:
    // Prepares (or reuses) the first statement of sql; used() is its length in bytes.
    Statement(Connection& connection, QByteArray sql);
    ~Statement() { connection_.giveBackStatement(sql_, handle_, used_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    sqlite3_stmt* handle() const { return handle_; }
    bool empty() const { return handle_ == nullptr; }  // only blanks or a comment
    int used() const { return used_; }
    // Binds named parameters (":name") from the map; a parameter that was not set is Null.
    void bindNamed(const QHash<QString, QVariant>& params);
    void bind(int index, const QVariant& value) { bindValue(handle_, index, value); }
    // True while a row is available; throws on failure.
    bool step();

private:
    Connection& connection_;
    QByteArray sql_;
    sqlite3_stmt* handle_ = nullptr;
    int used_ = 0;
    std::vector<QString> keys_;  // the parameters' keys by index, read on the first binding
};

// Parameter names are kept without their colon and in lower case.
inline QString paramKey(const QString& name) {
    const bool plain = std::all_of(name.cbegin(), name.cend(), [](QChar c) {
        return !c.isSpace() && c != QLatin1Char(':') && c.toLower() == c;
    });
    if (plain) return name;  // already a key: no copy
    QString key = name.trimmed();
    if (key.startsWith(QLatin1Char(':'))) key.remove(0, 1);
    return key.toLower();
}

}  // namespace db::detail
