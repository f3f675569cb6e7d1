// The one file copy: the copy and its folder synced before it counts as made, a
// failed copy leaving the target as it was and naming the file and the step.
#include "os/files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

void write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        os::setSyncHook([this](const QString& path) { synced_ << QDir::cleanPath(path); });
    }
    void TearDown() override { os::setSyncHook({}); }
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
    EXPECT_EQ(synced_, QStringList({file("sub/b.kvk.part"), file("sub")})) << synced_.join(',').toStdString();
    EXPECT_FALSE(QFile::exists(file("sub/b.kvk.part")));
}

TEST_F(FilesTest, ARenameSyncsTheFolderOfTheNewName) {
    write(file("new"), "new");
    write(file("old"), "old");
    ASSERT_TRUE(os::renameFile(file("new"), file("old")));
    EXPECT_EQ(read(file("old")), "new");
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
        EXPECT_TRUE(why.contains(c.named)) << c.description << ": " << why.toStdString();
        EXPECT_EQ(read(file("target")), "kept") << c.description;
        EXPECT_FALSE(QFile::exists(c.target + ".part")) << c.description;
    }
}

}  // namespace
