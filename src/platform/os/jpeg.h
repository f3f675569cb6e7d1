#pragma once
#include <QByteArray>
#include <QImage>
#include <QString>

namespace os {

// Decodes a JPEG picture with libjpeg. A null image when the data is no JPEG or is damaged.
QImage decodeJpeg(const QByteArray& data);
QImage loadJpegFile(const QString& path);

// Loads a picture file: JPEG through libjpeg, bitmaps, icons and the rest through Qt.
QImage loadPicture(const QString& path);

}  // namespace os
