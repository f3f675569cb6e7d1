#pragma once
#include "data/error.h"

#include <QString>
#include <QStringList>

namespace db {
class Connection;
}

// Copies of the database file and their checks, shared by the maintenance windows and
// the backup on exit. Failures are thrown as db::Error with the operator's message.
namespace maintenance {

// The tables every database of this system holds.
const QStringList& systemTables();
// The tables of a connection's database.
QStringList tablesOf(db::Connection& connection);

// Throws unless the file opens with the installation's password, passes SQLite's
// quick check and holds every one of the tables.
void CheckDatabaseFile(const QString& path, const QStringList& requiredTables = systemTables());
// The same for a copy of a file: the messages name the file shown, not the copy.
void CheckDatabaseFileAs(const QString& path, const QString& shown, const QStringList& requiredTables);

// Copies the database of mainADOC to target as one consistent state: a read lock
// keeps any writer from committing while the bytes are copied.
void CopyDatabase(const QString& target);

// A checked copy of the database at target: copied beside it under the read lock,
// checked (it opens with the password, passes the quick check and holds the tables of
// the database), and only then put in place of an earlier target, which stays as it
// was when the copy fails.
void BackupDatabaseFile(const QString& target);

}  // namespace maintenance
