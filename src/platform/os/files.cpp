/*
 * Copies, renames and syncs files over POSIX calls, reporting failure as false plus a readable
 * reason. Steps that can be made to fail run through attempt(), which yields 0 or an errno value,
 * so they chain as early returns. copyFile() fills a temporary file beside the target, syncs and
 * closes it, then hands it to renameFile(), which swaps it in and syncs the folder. The two hooks
 * are process-wide statics without a lock.
 */
#include "os/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace os {

bool fileExists(const QString& path) {
    const QFileInfo info(path);
    return info.exists() && info.isFile();
}

bool folderExists(const QString& path) {
    const QFileInfo info(path);
    return info.exists() && info.isDir();
}

// mkpath() also succeeds when the folder is there already, so repeating the call is harmless.
bool makeFolder(const QString& path) { return QDir().mkpath(path) && folderExists(path); }

bool removeFile(const QString& path) { return QFile::remove(path); }

namespace {

SyncHook& syncHook() {
    static SyncHook hook;
    return hook;
}

FaultHook& faultHook() {
    static FaultHook hook;
    return hook;
}

void tell(QString* why, const QString& text) {
    if (why) *why = text;
}

// The error a step is made to fail with by a test, or 0.
int injected(FileStep step, const QString& path) { return faultHook() ? faultHook()(step, path) : 0; }

// Runs one system call of a step: 0 when it succeeded, otherwise its error number.
template <typename Call>
int attempt(FileStep step, const QString& path, Call call) {
    // An injected error returns before the call runs, so a faulted step has no effect on the disk.
    if (const int fault = injected(step, path)) return fault;
    int result;
    // A signal can interrupt a call before it does anything; EINTR therefore means try again, not
    // failure.
    do {
        result = call();
    } while (result < 0 && errno == EINTR);
    return result < 0 ? errno : 0;
}

// An open file descriptor, closed when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    void reset(int fd) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
    }
    // Closes now: a delayed write error of the file system shows here.
    int close() {
        const int result = ::close(fd_);
        // The number is forgotten even when close fails: the destructor must not close it again,
        // since the system may have given it to another file.
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

QByteArray nativePath(const QString& path) { return QFile::encodeName(path); }

// Opens the file for a step; 0 or the error number.
int openFile(Descriptor& fd, const QString& path, int flags, mode_t mode = 0) {
    return attempt(FileStep::Open, path, [&] {
        const int opened = ::open(nativePath(path).constData(), flags | O_CLOEXEC, mode);
        // The descriptor is stored inside the call, because attempt() hands back an error number
        // and not the call's result.
        if (opened >= 0) fd.reset(opened);
        return opened;
    });
}

int syncFileError(const QString& path, int fd) {
    // The hook hears of the sync before it is tried, so it is also called for one that then fails.
    if (syncHook()) syncHook()(path);
    return attempt(FileStep::SyncFile, path, [fd] { return ::fsync(fd); });
}

int syncFolderError(const QString& path) {
    if (syncHook()) syncHook()(path);
    Descriptor fd;
    // A folder is opened for reading just to have a descriptor to sync; this is what puts a
    // renamed entry itself on disk.
    if (const int error = openFile(fd, path, O_RDONLY | O_DIRECTORY)) return error;
    return attempt(FileStep::SyncFolder, path, [&fd] { return ::fsync(fd.get()); });
}

// The permission bits a copy of the file takes.
int permissionsOf(int fd, mode_t* mode) {
    struct stat info;
    if (::fstat(fd, &info) != 0) return errno;
    *mode = info.st_mode & 0777;
    return 0;
}

// Creates path, which must not exist, with exactly the given permission bits (the
// umask can only narrow them, never widen).
int createExclusive(Descriptor& fd, const QString& path, mode_t mode) {
    if (const int error = openFile(fd, path, O_WRONLY | O_CREAT | O_EXCL, mode)) return error;
    // Restores the bits the umask took: a mode of 0664 under umask 022 is created as 0644, then
    // set to 0664.
    return ::fchmod(fd.get(), mode) == 0 ? 0 : errno;
}

}  // namespace

QString errorText(int errorNumber) {
    struct Cause {
        int error;
        const char16_t* text;
    };
    static constexpr Cause kCauses[] = {
        {ENOSPC, u"磁盘已满"},
        {EDQUOT, u"磁盘空间配额已用完"},
        {EACCES, u"没有访问权限"},
        {EPERM, u"没有访问权限"},
        {EROFS, u"磁盘或文件系统是只读的"},
        {EIO, u"磁盘读写错误"},
        {ENOENT, u"找不到文件或文件夹"},
        {ENOTDIR, u"路径中有一项不是文件夹"},
        {EISDIR, u"这是一个文件夹，不是文件"},
        {EEXIST, u"文件已存在"},
        {EBUSY, u"文件正被其它程序使用"},
        {EMFILE, u"同时打开的文件太多"},
        {ENFILE, u"同时打开的文件太多"},
        {ENAMETOOLONG, u"文件名太长"},
        {EXDEV, u"不能跨磁盘改名"},
    };
    // An error not in the table falls through to the system's own text.
    for (const Cause& c : kCauses)
        if (c.error == errorNumber) return QString::fromUtf16(c.text);
    return QString::fromLocal8Bit(std::strerror(errorNumber));
}

void setSyncHook(SyncHook hook) { syncHook() = std::move(hook); }

void setFaultHook(FaultHook hook) { faultHook() = std::move(hook); }

bool syncFile(const QString& path) {
    Descriptor fd;
    if (openFile(fd, path, O_RDWR) != 0) return false;
    return syncFileError(path, fd.get()) == 0;
}

bool syncFolder(const QString& path) { return syncFolderError(path) == 0; }

// A false result has two meanings, told apart by renamed: false there means the target is
// untouched, true means it was replaced but the folder could not be synced.
bool renameFile(const QString& from, const QString& to, QString* why, bool* renamed) {
    if (renamed) *renamed = false;
    if (const int error = attempt(FileStep::Rename, to, [&] {
            return ::rename(nativePath(from).constData(), nativePath(to).constData());
        })) {
        tell(why, QStringLiteral("无法以%1替换%2：%3").arg(from, to, errorText(error)));
        return false;
    }
    if (renamed) *renamed = true;
    const QString folder = QFileInfo(to).absolutePath();
    if (const int error = syncFolderError(folder)) {
        tell(why, QStringLiteral("无法把文件夹写入磁盘：%1（%2）").arg(folder, errorText(error)));
        return false;
    }
    return true;
}

bool createEmptyFileLike(const QString& path, const QString& model, QString* why) {
    Descriptor source;
    mode_t mode = 0600;
    int error = openFile(source, model, O_RDONLY);
    // Each step runs only while error is 0, so the first failure is the one reported.
    if (!error) error = permissionsOf(source.get(), &mode);
    if (error) {
        tell(why, QStringLiteral("无法读取文件：%1（%2）").arg(model, errorText(error)));
        return false;
    }
    ::unlink(nativePath(path).constData());
    Descriptor created;
    // The old file was unlinked first and that result ignored: a missing file is fine, and one
    // that could not be removed makes the exclusive create fail with EEXIST.
    error = createExclusive(created, path, mode);
    if (!error && created.close() != 0) error = errno;
    if (error) {
        tell(why, QStringLiteral("无法写入文件：%1（%2）").arg(path, errorText(error)));
        return false;
    }
    return true;
}

bool copyFile(const QString& source, const QString& target, bool replaceExisting, QString* why) {
    if (!fileExists(source)) {
        tell(why, QStringLiteral("找不到文件：%1").arg(source));
        return false;
    }
    // Tests for anything at the target, a folder included, unlike the source check, which accepts
    // files alone.
    if (!replaceExisting && QFileInfo::exists(target)) {
        tell(why, QStringLiteral("文件已存在：%1").arg(target));
        return false;
    }
    auto cannotRead = [&](int error) {
        tell(why, QStringLiteral("无法读取文件：%1（%2）").arg(source, errorText(error)));
        return false;
    };
    Descriptor in;
    mode_t mode = 0600;
    if (const int error = openFile(in, source, O_RDONLY)) return cannotRead(error);
    if (const int error = permissionsOf(in.get(), &mode)) return cannotRead(error);

    // Being in the target's folder keeps the rename within one file system, where it replaces the
    // target in one step; readers see the old contents or the new, not a half-written file.
    const QString temporary = target + QStringLiteral(".part");
    ::unlink(nativePath(temporary).constData());
    QString failure;
    {
        // The inner block ends the life of out before the temporary file is renamed or removed.
        Descriptor out;
        auto cannotWrite = [&](int error) {
            failure = QStringLiteral("无法写入文件：%1（%2）").arg(temporary, errorText(error));
        };
        if (const int error = createExclusive(out, temporary, mode)) {
            tell(why, QStringLiteral("无法写入文件：%1（%2）").arg(temporary, errorText(error)));
            return false;
        }
        QByteArray chunk(1 << 20, Qt::Uninitialized);
        while (failure.isEmpty()) {
            // The byte count leaves through got, since the lambda's return value carries just
            // success or failure; a count of 0 is the end of the file.
            ssize_t got = 0;
            if (const int error = attempt(FileStep::Read, source, [&] {
                    got = ::read(in.get(), chunk.data(), size_t(chunk.size()));
                    return int(got < 0 ? -1 : 0);
                })) {
                failure = QStringLiteral("无法读取文件：%1（%2）").arg(source, errorText(error));
                break;
            }
            if (got == 0) break;
            // A write may take less than asked: if 400000 of 1048576 bytes go out, the next round
            // starts at 400000 and asks for 648576.
            for (ssize_t done = 0; failure.isEmpty() && done < got;) {
                ssize_t wrote = 0;
                if (const int error = attempt(FileStep::Write, temporary, [&] {
                        wrote = ::write(out.get(), chunk.constData() + done, size_t(got - done));
                        return int(wrote < 0 ? -1 : 0);
                    }))
                    cannotWrite(error);
                else
                    done += wrote;
            }
        }
        if (failure.isEmpty()) {
            // Must come before the rename, otherwise after a power loss the target's name could
            // point at contents that never reached the disk.
            if (const int error = syncFileError(temporary, out.get()))
                failure = QStringLiteral("无法把文件写入磁盘：%1（%2）").arg(temporary, errorText(error));
        }
        // Closed by hand because the destructor would discard an error; errno is read at once,
        // before another call can change it.
        if (failure.isEmpty() && out.close() != 0) cannotWrite(errno);
    }
    if (!failure.isEmpty()) {
        ::unlink(nativePath(temporary).constData());
        tell(why, failure);
        return false;
    }
    // When the rename itself failed, the unlink below removes the leftover. When just the folder
    // sync failed, the temporary name is already gone and the target holds the new contents,
    // though the result is false.
    if (!renameFile(temporary, target, why)) {
        ::unlink(nativePath(temporary).constData());
        return false;
    }
    return true;
}

QDateTime fileCreationTime(const QString& path) {
    const QFileInfo info(path);
    const QDateTime born = info.birthTime();
    // Some file systems record no creation time; the last modification stands in for it.
    return born.isValid() ? born : info.lastModified();
}

QStringList findFiles(const QString& folder, const QString& wildcard) {
    // Gives bare names without the folder, sorted by name; a folder that does not exist gives an
    // empty list.
    return QDir(folder).entryList({wildcard}, QDir::Files, QDir::Name);
}

}  // namespace os
