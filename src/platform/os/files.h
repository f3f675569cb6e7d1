#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace os {

bool fileExists(const QString& path);
bool folderExists(const QString& path);
// Creates the folder and its parents; true when it exists afterwards.
bool makeFolder(const QString& path);
bool removeFile(const QString& path);
// Copies source to target, replacing an existing target only when asked. The copy is
// written beside the target first and renamed into place, so a failed copy never
// leaves a damaged target.
bool copyFile(const QString& source, const QString& target, bool replaceExisting);
// When the file was created; file systems that keep no creation time give the time
// of its last change instead.
QDateTime fileCreationTime(const QString& path);
// Names (not paths) of the files in a folder that match a wildcard such as "mbx*.kvk".
QStringList findFiles(const QString& folder, const QString& wildcard);

}  // namespace os
