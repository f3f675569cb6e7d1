// The one file copy: the copy and its folder synced before it counts as made, a
// failed copy leaving the target as it was and naming the file and the step.
#include "os/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>

namespace {

// Copies and renames small files in a temporary folder and checks contents, permissions, error
// texts and the order of syncs. Two hooks give the view inside: the sync hook records each path as
// it is synced, and the fault hook is asked at a step and returns an errno to make it fail, or 0
// to let it go on. A copy is written to the target's name plus ".part", synced, renamed over the
// target, and then the folder is synced; the tests check the state left behind when one of these
// steps fails.
void write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A file that cannot be opened reads as empty, so the tests compare against contents that are not
// empty.
QByteArray read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        // Paths are cleaned here and in file(), so that the two can be compared as plain strings.
        os::setSyncHook([this](const QString& path) { synced_ << QDir::cleanPath(path); });
    }
    // The sync hook captures this fixture and must be gone before it is destroyed; a fault hook
    // left set would make file steps of later tests fail.
    void TearDown() override {
        os::setSyncHook({});
        os::setFaultHook({});
    }
    // An empty name gives the temporary folder itself, without a closing slash.
    QString file(const QString& name) const { return QDir::cleanPath(dir_.filePath(name)); }

    QTemporaryDir dir_;
    QStringList synced_;
};

TEST_F(FilesTest, ACopySyncsTheFileThenItsFolderAfterTheRename) {
    QDir().mkpath(file("sub"));
    const QByteArray bytes(3 << 20, 'k');  // more than one read chunk
    write(file("a.kvd"), bytes);
    QString why;
    ASSERT_TRUE(os::copyFile(file("a.kvd"), file("sub/b.kvk"), true, &why)) << why.toStdString();
    EXPECT_EQ(read(file("sub/b.kvk")), bytes);
    // The order is the point: data synced before the rename means the final name never stands for
    // unwritten bytes, and the folder synced after it makes the new name last through a power cut.
    EXPECT_EQ(synced_, QStringList({file("sub/b.kvk.part"), file("sub")})) << synced_.join(',').toStdString();
    EXPECT_FALSE(QFile::exists(file("sub/b.kvk.part")));
}

TEST_F(FilesTest, ARenameSyncsTheFolderOfTheNewName) {
    write(file("new"), "new");
    write(file("old"), "old");
    ASSERT_TRUE(os::renameFile(file("new"), file("old")));
    EXPECT_EQ(read(file("old")), "new");
    // Just the folder is synced; the renamed file's own contents are not.
    EXPECT_EQ(synced_, QStringList({file("")}));
}

TEST_F(FilesTest, AFailedCopyLeavesTheTargetAndSaysWhy) {
    write(file("target"), "kept");
    write(file("source"), "new");
    struct Case {
        const char* description;
        QString source;
        QString target;
        bool replace;
        QString named;
    };
    const Case cases[] = {
        {"missing source", file("none"), file("target"), true, file("none")},
        {"existing target not to be replaced", file("source"), file("target"), false, file("target")},
        {"source that is a folder", dir_.path(), file("target"), true, QDir::cleanPath(dir_.path())},
        {"target folder missing", file("source"), file("no/such/target"), true, file("no/such/target")},
    };
    for (const Case& c : cases) {
        QString why;
        EXPECT_FALSE(os::copyFile(c.source, c.target, c.replace, &why)) << c.description;
        // This looks for a part of the text, so a message naming the target with ".part" added
        // would match as well.
        EXPECT_TRUE(why.contains(c.named)) << c.description << ": " << why.toStdString();
        // Checked on the fixed target also in the last case, whose own target cannot exist.
        EXPECT_EQ(read(file("target")), "kept") << c.description;
        EXPECT_FALSE(QFile::exists(c.target + ".part")) << c.description;
    }
}

// Gives 0 when the file cannot be read, which equals none of the modes tested, so a missing copy
// fails the comparison.
mode_t permissionsOf(const QString& path) {
    struct stat info;
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 0777 : 0;
}

TEST_F(FilesTest, ACopyIsNeverMoreReadableThanItsSource) {
    // A file created plainly under the common umask 022 gets 0644, which is wider than each of
    // these three modes.
    for (const mode_t mode : {mode_t(0600), mode_t(0640), mode_t(0400)}) {
        write(file("source"), "secret");
        ASSERT_EQ(::chmod(QFile::encodeName(file("source")).constData(), mode), 0);
        write(file("copy"), "old");  // an earlier, wider copy is replaced with the source's bits
        ::chmod(QFile::encodeName(file("copy")).constData(), 0666);
        QString why;
        ASSERT_TRUE(os::copyFile(file("source"), file("copy"), true, &why)) << why.toStdString();
        EXPECT_EQ(permissionsOf(file("copy")), mode) << std::oct << mode;
        // From the second round on the empty file already exists with the previous mode, so the
        // call has to replace its bits as well as leave its size at 0.
        ASSERT_TRUE(os::createEmptyFileLike(file("empty"), file("source"), &why)) << why.toStdString();
        EXPECT_EQ(permissionsOf(file("empty")), mode) << std::oct << mode;
        EXPECT_EQ(QFileInfo(file("empty")).size(), 0);
        ::chmod(QFile::encodeName(file("source")).constData(), 0600);
    }
}

// A failing step of the copy says in the operator's words what the system reported,
// names the file and leaves the earlier target as it was.
TEST_F(FilesTest, AFailedStepNamesTheSystemsCause) {
    write(file("target"), "kept");
    write(file("source"), QByteArray(3 << 20, 's'));
    struct Case {
        os::FileStep step;
        int error;
        const char* cause;
        QString named;
    };
    // EACCES and EPERM share one wording, while a full disk and a used-up quota are told apart.
    // Write and sync failures name the ".part" file, since that is the one being written.
    const Case cases[] = {
        {os::FileStep::Write, ENOSPC, "磁盘已满", file("target.part")},
        {os::FileStep::Write, EDQUOT, "磁盘空间配额已用完", file("target.part")},
        {os::FileStep::Open, EACCES, "没有访问权限", file("source")},
        {os::FileStep::Open, EROFS, "磁盘或文件系统是只读的", file("source")},
        {os::FileStep::Read, EIO, "磁盘读写错误", file("source")},
        {os::FileStep::SyncFile, EIO, "磁盘读写错误", file("target.part")},
        {os::FileStep::Rename, EPERM, "没有访问权限", file("target")},
    };
    for (const Case& c : cases) {
        // The path is ignored, so a fault at Open strikes the first file opened, which is the
        // source.
        os::setFaultHook([&c](os::FileStep step, const QString&) { return step == c.step ? c.error : 0; });
        QString why;
        EXPECT_FALSE(os::copyFile(file("source"), file("target"), true, &why)) << c.cause;
        EXPECT_TRUE(why.contains(c.cause)) << why.toStdString();
        EXPECT_TRUE(why.contains(c.named)) << why.toStdString();
        EXPECT_FALSE(why.contains("Unknown error")) << why.toStdString();
        EXPECT_EQ(read(file("target")), "kept") << c.cause;
        EXPECT_FALSE(QFile::exists(file("target.part"))) << c.cause;
    }
}

TEST_F(FilesTest, ARenameWhoseFolderSyncFailedIsDoneAndSaysSo) {
    write(file("new"), "new");
    write(file("old"), "old");
    os::setFaultHook([](os::FileStep step, const QString&) { return step == os::FileStep::SyncFolder ? EIO : 0; });
    QString why;
    // The return value alone cannot tell a rename that failed from one that was done but not
    // synced. A caller that gets false has to look at this flag before it assumes the old file is
    // still there.
    bool renamed = false;
    EXPECT_FALSE(os::renameFile(file("new"), file("old"), &why, &renamed));
    EXPECT_TRUE(renamed);
    EXPECT_TRUE(why.contains("磁盘读写错误")) << why.toStdString();
    EXPECT_EQ(read(file("old")), "new");

    os::setFaultHook([](os::FileStep step, const QString&) { return step == os::FileStep::Rename ? EACCES : 0; });
    write(file("new"), "newer");
    // The flag is still true from the call above, so this also shows that the call resets it. The
    // old file keeps "new" and does not become "newer".
    EXPECT_FALSE(os::renameFile(file("new"), file("old"), &why, &renamed));
    EXPECT_FALSE(renamed);
    EXPECT_EQ(read(file("old")), "new");
}

TEST(FileErrorText, CommonCausesInChineseOthersInTheSystemsWords) {
    EXPECT_EQ(os::errorText(ENOSPC), "磁盘已满");
    EXPECT_EQ(os::errorText(EROFS), "磁盘或文件系统是只读的");
    // ECHILD stands for causes without a wording of their own; the system's text varies by
    // platform, so it need only not be empty.
    EXPECT_FALSE(os::errorText(ECHILD).isEmpty());
}

}  // namespace
