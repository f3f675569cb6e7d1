#pragma once
#include "data/error.h"

#include <QString>
#include <QStringList>

#include <functional>

// Backup, restore and compaction of the database file. Every step that puts a new
// file in place of the database checks it first, writes it beside the database,
// swaps it in with one atomic rename and keeps the old file until the new one has
// opened; a failure is thrown as db::Error (with the operator's message) and leaves
// the old database in place and mainADOC connected to it.
namespace maintenance {

// program folder + "backup": the default folder of the backup and the restore.
QString defaultBackupFolder();
// The backup copy in a folder: folder + "/mbx.kvk".
QString backupFileIn(const QString& folder);
// The compaction's temporary file beside the database: data/mbx1.kvd.
QString compactionFile();

// The tables every database of this system holds.
const QStringList& systemTables();

// Throws unless the file opens with the installation's password, passes SQLite's
// quick check and holds every one of the tables.
void CheckDatabaseFile(const QString& path, const QStringList& requiredTables = systemTables());
// The same for a copy of a file: the messages name the file shown, not the copy.
void CheckDatabaseFileAs(const QString& path, const QString& shown, const QStringList& requiredTables);

// Before a step that deletes or replaces data, a consistent copy of the database goes
// into the default backup folder as mbx<occasion><yyyyMMddhhmmss>.kvk (the folder is
// made when missing); returns the copy's path. Throws when the copy cannot be made.
QString SafetyCopy(const QString& occasion);

// Copies the database into folder/mbx.kvk (the folder is made when missing). The copy
// is taken under a read lock, so it is one consistent state; it is checked before it
// replaces an earlier mbx.kvk there, and nothing else in the folder is touched.
void BackupDatabase(const QString& folder);

// Puts a copy of the chosen file in place of the database after checking that it is a
// database of this system; the database it replaces is kept as a safety copy (whose
// path is returned); mainADOC is connected to the restored file afterwards.
QString RestoreDatabase(const QString& source);

// Compacts the database: a consistent copy in data/mbx1.kvd is vacuumed, checked and
// swapped in; mainADOC is connected to the compacted file afterwards.
void CompactDatabaseFile();

// Tests break the swap at a step to see that the old database survives: the hook may
// throw db::Error.
enum class ReplaceStep {
    OldKept,     // the old database is kept beside, the new file not yet in place
    NewInPlace,  // the new file has the database's name, not yet opened
};
using ReplaceStepHook = std::function<void(ReplaceStep)>;
void setReplaceStepHook(ReplaceStepHook hook);

}  // namespace maintenance
