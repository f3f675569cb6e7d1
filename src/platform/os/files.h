#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

namespace os {

bool fileExists(const QString& path);
bool folderExists(const QString& path);
// Creates the folder and its parents; true when it exists afterwards.
bool makeFolder(const QString& path);
bool removeFile(const QString& path);
// Copies source to target, replacing an existing target only when asked. The copy is
// written beside the target first, synced, renamed into place and the folder synced,
// so a failed copy never leaves a damaged target and a finished one survives a power
// cut. The copy has the source's permission bits, so it is never more readable than
// the source. On failure, why (when given) names the file, the step that failed and
// the system's cause (see errorText).
bool copyFile(const QString& source, const QString& target, bool replaceExisting, QString* why = nullptr);
// Renames from over to (replacing it) in one atomic step and syncs the folder of to,
// so the new name survives a power cut. When only the folder's sync failed, the file
// already has its new name: renamed (when given) tells that apart from a rename that
// did not happen.
bool renameFile(const QString& from, const QString& to, QString* why = nullptr, bool* renamed = nullptr);
// Creates an empty file with the permission bits of model (which must exist); an
// existing file of that name is replaced.
bool createEmptyFileLike(const QString& path, const QString& model, QString* why = nullptr);
// Puts what was written to the file, or to the folder's list of names, on disk.
bool syncFile(const QString& path);
bool syncFolder(const QString& path);
// Tests see every sync: the hook gets the path synced.
using SyncHook = std::function<void(const QString& path)>;
void setSyncHook(SyncHook hook);
// Tests make a step of the file functions fail as the system would: the hook returns
// the error number (errno) the step fails with, or 0 to let it run.
enum class FileStep { Open, Read, Write, SyncFile, Rename, SyncFolder };
using FaultHook = std::function<int(FileStep step, const QString& path)>;
void setFaultHook(FaultHook hook);
// The operator's words for a system error number: the causes an operator can act on
// (disk full, no permission, read-only, disk error, ...) in Chinese, others in the
// system's own words.
QString errorText(int errorNumber);
// When the file was created; file systems that keep no creation time give the time
// of its last change instead.
QDateTime fileCreationTime(const QString& path);
// Names (not paths) of the files in a folder that match a wildcard such as "mbx*.kvk".
QStringList findFiles(const QString& folder, const QString& wildcard);

}  // namespace os
