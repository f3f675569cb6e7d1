#include "os/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace os {

bool fileExists(const QString& path) {
    const QFileInfo info(path);
    return info.exists() && info.isFile();
}

bool folderExists(const QString& path) {
    const QFileInfo info(path);
    return info.exists() && info.isDir();
}

bool makeFolder(const QString& path) { return QDir().mkpath(path) && folderExists(path); }

bool removeFile(const QString& path) { return QFile::remove(path); }

bool copyFile(const QString& source, const QString& target, bool replaceExisting) {
    if (!fileExists(source)) return false;
    if (!replaceExisting && QFileInfo::exists(target)) return false;
    const QString temporary = target + QStringLiteral(".part");
    QFile::remove(temporary);
    if (!QFile::copy(source, temporary)) return false;
    {
        // Flush the copy to disk before it replaces the target.
        QFile f(temporary);
        if (f.open(QIODevice::ReadWrite)) f.flush();
    }
    if (QFileInfo::exists(target) && !QFile::remove(target)) {
        QFile::remove(temporary);
        return false;
    }
    if (!QFile::rename(temporary, target)) {
        QFile::remove(temporary);
        return false;
    }
    return true;
}

QDateTime fileCreationTime(const QString& path) {
    const QFileInfo info(path);
    const QDateTime born = info.birthTime();
    return born.isValid() ? born : info.lastModified();
}

QStringList findFiles(const QString& folder, const QString& wildcard) {
    return QDir(folder).entryList({wildcard}, QDir::Files, QDir::Name);
}

}  // namespace os
