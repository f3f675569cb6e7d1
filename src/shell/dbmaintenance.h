#pragma once
#include "common/databasefile.h"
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

// The new database is in place and in use, but the disk reported an error while its
// new name was being made durable: the work is done; the message says so and asks the
// operator to check the disk.
class DoneWithDiskError : public db::Error {
public:
    using db::Error::Error;
};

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
// path is returned); mainADOC is connected to the restored file afterwards. The
// restore's own temporary file (compactionFile) is refused.
QString RestoreDatabase(const QString& source);

// Compacts the database: it is exported, page by page encrypted, into data/mbx1.kvd,
// which is checked and swapped in; mainADOC is connected to the compacted file
// afterwards. From the start of the export until the swap no other program can write:
// a writer waits and then finds the old file moved, or is refused busy.
void CompactDatabaseFile();

// Tests break the swap at a step to see that the old database survives: the hook may
// throw db::Error.
enum class ReplaceStep {
    Written,     // the new file is written and checked, the database still the old one
    OldKept,     // the old database is kept beside, the new file not yet in place
    NewInPlace,  // the new file has the database's name, not yet opened
};
using ReplaceStepHook = std::function<void(ReplaceStep)>;
void setReplaceStepHook(ReplaceStepHook hook);

}  // namespace maintenance
