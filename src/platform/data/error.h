#pragma once
#include <QString>

#include <functional>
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
// after it; a value that a unique field already holds by the field's name; other
// failures keep SQLite's text alone.
QString operatorErrorText(int sqliteCode, const QString& sqliteText);

// A change the disk only half confirmed: its commit passed the commit point (the
// journal was deleted) and only the sync of the folder after it failed. The change is in
// the database, so the data layer takes the commit as done and has the operator told,
// through this notice, that it was stored and that the disk reported an error. The
// windows' layer installs the notice; the cause is the operator's text of the failure.
using StoredWithDiskErrorNotice = std::function<void(const QString& cause)>;
void setStoredWithDiskErrorNotice(StoredWithDiskErrorNotice notice);

}  // namespace db
