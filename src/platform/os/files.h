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
// cut. On failure, why (when given) names the file and the step that failed.
bool copyFile(const QString& source, const QString& target, bool replaceExisting, QString* why = nullptr);
// Renames from over to (replacing it) in one atomic step and syncs the folder of to,
// so the new name survives a power cut.
bool renameFile(const QString& from, const QString& to, QString* why = nullptr);
// Puts what was written to the file, or to the folder's list of names, on disk.
bool syncFile(const QString& path);
bool syncFolder(const QString& path);
// Tests see every sync: the hook gets the path synced.
using SyncHook = std::function<void(const QString& path)>;
void setSyncHook(SyncHook hook);
// When the file was created; file systems that keep no creation time give the time
// of its last change instead.
QDateTime fileCreationTime(const QString& path);
// Names (not paths) of the files in a folder that match a wildcard such as "mbx*.kvk".
QStringList findFiles(const QString& folder, const QString& wildcard);

}  // namespace os
