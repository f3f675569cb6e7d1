#include "os/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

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

namespace {

SyncHook& syncHook() {
    static SyncHook hook;
    return hook;
}

void tell(QString* why, const QString& text) {
    if (why) *why = text;
}

// fsync of an open descriptor; on platforms without one, what Qt flushed stays.
bool syncDescriptor(int fd) {
#ifdef Q_OS_UNIX
    return ::fsync(fd) == 0;
#else
    Q_UNUSED(fd);
    return true;
#endif
}

}  // namespace

void setSyncHook(SyncHook hook) { syncHook() = std::move(hook); }

bool syncFile(const QString& path) {
    if (syncHook()) syncHook()(path);
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite)) return false;
    return syncDescriptor(f.handle());
}

bool syncFolder(const QString& path) {
    if (syncHook()) syncHook()(path);
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
#else
    return folderExists(path);
#endif
}

bool renameFile(const QString& from, const QString& to, QString* why) {
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(QFile::encodeName(from).toStdString()),
                            std::filesystem::path(QFile::encodeName(to).toStdString()), error);
    if (error) {
        tell(why, QStringLiteral("无法以%1替换%2：%3").arg(from, to, QString::fromLocal8Bit(error.message().c_str())));
        return false;
    }
    if (!syncFolder(QFileInfo(to).absolutePath())) {
        tell(why, QStringLiteral("无法把文件夹写入磁盘：%1").arg(QFileInfo(to).absolutePath()));
        return false;
    }
    return true;
}

bool copyFile(const QString& source, const QString& target, bool replaceExisting, QString* why) {
    if (!fileExists(source)) {
        tell(why, QStringLiteral("找不到文件：%1").arg(source));
        return false;
    }
    if (!replaceExisting && QFileInfo::exists(target)) {
        tell(why, QStringLiteral("文件已存在：%1").arg(target));
        return false;
    }
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        tell(why, QStringLiteral("无法读取文件：%1（%2）").arg(source, in.errorString()));
        return false;
    }
    const QString temporary = target + QStringLiteral(".part");
    QFile::remove(temporary);
    {
        QFile out(temporary);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            tell(why, QStringLiteral("无法写入文件：%1（%2）").arg(temporary, out.errorString()));
            return false;
        }
        QString failure;
        while (failure.isEmpty() && !in.atEnd()) {
            const QByteArray chunk = in.read(1 << 20);
            if (chunk.isEmpty() && in.error() != QFileDevice::NoError)
                failure = QStringLiteral("无法读取文件：%1（%2）").arg(source, in.errorString());
            else if (out.write(chunk) != chunk.size())
                failure = QStringLiteral("无法写入文件：%1（%2）").arg(temporary, out.errorString());
        }
        if (failure.isEmpty() && !out.flush())
            failure = QStringLiteral("无法写入文件：%1（%2）").arg(temporary, out.errorString());
        if (failure.isEmpty()) {
            if (syncHook()) syncHook()(temporary);
            if (!syncDescriptor(out.handle())) failure = QStringLiteral("无法把文件写入磁盘：%1").arg(temporary);
        }
        if (!failure.isEmpty()) {
            out.close();
            QFile::remove(temporary);
            tell(why, failure);
            return false;
        }
    }
    if (!renameFile(temporary, target, why)) {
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
