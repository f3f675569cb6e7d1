#pragma once
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace os {

// The largest picture the loaders decode: a file's header can claim 65500 × 65500
// pixels in a few bytes, and such a picture is refused before anything is allocated.
inline constexpr int kMaxPictureSide = 16384;
inline constexpr qint64 kMaxPicturePixels = 50'000'000;  // about 150 MB decoded
bool fitsPictureBounds(QSize size);

enum class PictureStatus { Read, Unreadable, TooLarge };

struct Picture {
    PictureStatus status = PictureStatus::Unreadable;
    QImage image;  // null unless read
    QSize size;    // the size the file claims, when known; also when too large
};

// Decodes a picture: JPEG through libjpeg, bitmaps, icons and the rest through Qt.
// Damaged data, data that is no picture and a picture beyond the bounds give no image.
Picture decodePicture(const QByteArray& data);
Picture readPicture(const QString& path);

// The same, for callers that only need the image (null when it cannot be read).
QImage decodeJpeg(const QByteArray& data);
QImage loadJpegFile(const QString& path);
QImage loadPicture(const QString& path);

}  // namespace os
