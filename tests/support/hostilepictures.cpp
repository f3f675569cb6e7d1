#include "support/hostilepictures.h"

#include <QBuffer>
#include <QImage>
#include <QtEndian>

#include <gtest/gtest.h>

#include <sys/resource.h>

namespace testing_support {

QByteArray smallJpeg(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x * 255 / width, y * 255 / height, (x ^ y) & 0xFF));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "JPG", 90)) << "Qt's JPEG writer is missing";
    return bytes;
}

QByteArray withJpegSize(QByteArray jpeg, int width, int height) {
    // Markers from the start: FF xx and a two-byte length, up to the frame header
    // (SOF0..SOF2), whose height and width follow its length and precision.
    for (qsizetype at = 2; at + 9 < jpeg.size();) {
        const uchar marker = uchar(jpeg[at + 1]);
        if (uchar(jpeg[at]) != 0xFF) break;
        if (marker >= 0xC0 && marker <= 0xC2) {
            qToBigEndian<quint16>(quint16(height), jpeg.data() + at + 5);
            qToBigEndian<quint16>(quint16(width), jpeg.data() + at + 7);
            return jpeg;
        }
        at += 2 + qFromBigEndian<quint16>(jpeg.constData() + at + 2);
    }
    ADD_FAILURE() << "no frame header in the JPEG";
    return jpeg;
}

QByteArray bitmapClaiming(int width, int height) {
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "BMP"));
    // BITMAPINFOHEADER after the 14-byte file header: size, then width and height.
    qToLittleEndian<qint32>(width, bytes.data() + 18);
    qToLittleEndian<qint32>(height, bytes.data() + 22);
    return bytes;
}

void useReRunDeathTests() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }

void capMemory(unsigned long long bytes) {
    const rlimit limit{bytes, bytes};
    setrlimit(RLIMIT_DATA, &limit);
}

}  // namespace testing_support
