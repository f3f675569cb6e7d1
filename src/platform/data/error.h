#pragma once
#include <QString>

#include <stdexcept>

namespace db {

// A failure of the data layer: the database could not be opened, a statement
// failed, a field does not exist. The text is for the operator's message box; it
// never carries the database password.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

}  // namespace db
