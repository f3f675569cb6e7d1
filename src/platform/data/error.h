#pragma once
#include <QString>

#include <stdexcept>

namespace db {

// A failure of the data layer: the database could not be opened, a statement
// failed, a field does not exist. The text is for the operator's message box; it
// never carries the database password.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message, bool busy = false)
        : std::runtime_error(message.toStdString()), message_(message), busy_(busy) {}
    const QString& message() const { return message_; }
    // The database was in use by another program (busy or locked past the wait).
    bool busy() const { return busy_; }

private:
    QString message_;
    bool busy_ = false;
};

// The operator's text for a failure SQLite reports: the common causes (busy or locked,
// disk full, I/O error, read-only file, damaged file) in Chinese, SQLite's own text
// after it; other failures keep SQLite's text alone.
QString operatorErrorText(int sqliteCode, const QString& sqliteText);

}  // namespace db
