// The picture loader over hostile files: a header that claims a huge size, damaged and
// cut-off streams, files that are no picture. Each file is read in a child process with
// capped memory, so that a crash or a runaway allocation fails its case instead of
// ending the run.
#include "os/jpeg.h"

#include "support/hostilepictures.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

using namespace testing_support;

// Turns the loader's result into one line of text, because a child process hands its findings back
// through stderr and its exit code. Each case in the table pairs bytes, made when asked for, with
// the line expected; the first test writes them to a file, has a child read it and matches that
// line. The second test decodes in the test process itself and compares pixels.
std::string describe(const os::Picture& p) {
    const char* status = p.status == os::PictureStatus::Read       ? "read"
                         : p.status == os::PictureStatus::TooLarge ? "too large"
                                                                   : "unreadable";
    // The prefix matters to the match, which accepts the expected text anywhere in the output:
    // "picture: read" is not found in "picture: unreadable".
    std::string text = "picture: " + std::string(status);
    if (p.size.isValid()) text += " " + std::to_string(p.size.width()) + "x" + std::to_string(p.size.height());
    if (!p.image.isNull()) text += " image " + std::to_string(p.image.width()) + "x" + std::to_string(p.image.height());
    // The closing semicolon ends the last number, so an expected 20000x2 does not match 20000x25,
    // and "unreadable;" also shows that no size was given.
    return text + ";";
}

struct PictureCase {
    const char* name;
    std::function<QByteArray()> bytes;  // empty function: no file at all
    const char* found;                  // what the child reports
};

// Encoded once, at the first call, and shared by the cases that cut it or change its claimed size.
const QByteArray& goodJpeg() {
    static const QByteArray bytes = smallJpeg(64, 48);
    return bytes;
}

// Side and pixel count are bounded separately: 20000 x 2 is only 40,000 pixels but too wide, 10000
// x 10000 is refused for its 100,000,000 pixels, and 10000 x 5000 with 50,000,000 is read. A JPEG
// cut in its picture data still gives an image of full size, while one cut in its header gives
// nothing.
const PictureCase kCases[] = {
    {"a good JPEG", [] { return goodJpeg(); }, "picture: read 64x48 image 64x48;"},
    {"a JPEG claiming 65500 x 65500", [] { return withJpegSize(goodJpeg(), 65500, 65500); }, "picture: too large 65500x65500;"},
    {"a JPEG claiming a side beyond the bound", [] { return withJpegSize(goodJpeg(), 20000, 2); }, "picture: too large 20000x2;"},
    {"a JPEG claiming more pixels than the bound", [] { return withJpegSize(goodJpeg(), 10000, 10000); },
     "picture: too large 10000x10000;"},
    {"a JPEG claiming the largest size within the bounds", [] { return withJpegSize(goodJpeg(), 10000, 5000); },
     "picture: read 10000x5000 image 10000x5000;"},
    {"a JPEG cut off in its header", [] { return goodJpeg().left(40); }, "picture: unreadable;"},
    {"a JPEG cut off in its picture data", [] { return goodJpeg().left(goodJpeg().size() * 4 / 5); },
     "picture: read 64x48 image 64x48;"},
    {"a JPEG start followed by garbage", [] { return QByteArray("\xFF\xD8\xFF") + QByteArray(200, 'x'); },
     "picture: unreadable;"},
    {"zero bytes", [] { return QByteArray(); }, "picture: unreadable;"},
    {"a text file", [] { return QByteArray("这不是图片，只是一行文字。"); }, "picture: unreadable;"},
    {"a bitmap claiming more pixels than the bound", [] { return bitmapClaiming(12000, 12000); },
     "picture: too large 12000x12000;"},
    {"a bitmap claiming 65500 x 65500", [] { return bitmapClaiming(65500, 65500); }, "picture: unreadable;"},
    {"a good bitmap", [] { return bitmapClaiming(4, 4); }, "picture: read 4x4 image 4x4;"},
    {"a missing file", {}, "picture: unreadable;"},
};

TEST(PictureLoaderTest, HostileFilesAreRefusedWithoutACrash) {
    useReRunDeathTests();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const PictureCase& c : kCases) {
        SCOPED_TRACE(c.name);
        // Bitmaps and texts get the .jpg ending too, so the result has to come from the content
        // and not from the name.
        const QString path = dir.filePath(QString::fromUtf8(c.name) + ".jpg");
        // A case without a function writes no file, which differs from the zero-byte case, where
        // an empty file exists.
        if (c.bytes) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.bytes());
        }
        // The memory cap is set inside the child, so the test process keeps its own limits. A
        // crash ends the child by a signal and not with code 0, so it fails the case even if the
        // line was already printed.
        EXPECT_EXIT(
            {
                capMemory();
                std::fprintf(stderr, "%s\n", describe(os::readPicture(path)).c_str());
                std::fflush(stderr);
                std::_Exit(0);
            },
            testing::ExitedWithCode(0), c.found);
    }
}

TEST(PictureLoaderTest, AGoodJpegDecodesToItsColours) {
    const QImage image = os::decodeJpeg(goodJpeg());
    ASSERT_EQ(image.size(), QSize(64, 48));
    // Points near the four corners pair low and high values of both colours, so swapped channels
    // or a flipped picture would show. At (60, 4) red should be near 60 * 255 / 64 = 239 and green
    // near 4 * 255 / 48 = 21; the tolerance of 24 allows for lossy compression.
    for (const QPoint at : {QPoint(2, 2), QPoint(60, 4), QPoint(4, 44), QPoint(60, 44)}) {
        const QRgb pixel = image.pixel(at);
        EXPECT_NEAR(qRed(pixel), at.x() * 255 / 64, 24) << at.x() << "," << at.y();
        EXPECT_NEAR(qGreen(pixel), at.y() * 255 / 48, 24) << at.x() << "," << at.y();
    }
    // The same bitmap is read by readPicture in the table above, so other formats are handled
    // there and not in decodeJpeg.
    EXPECT_TRUE(os::decodeJpeg(bitmapClaiming(4, 4)).isNull()) << "only JPEG data";
}

}  // namespace
