#include "os/jpeg.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace os {
namespace {

// libjpeg's default error handler ends the process; this one jumps back to the
// frame of the libjpeg call that failed.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

[[noreturn]] void onError(j_common_ptr info) { std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1); }

void onMessage(j_common_ptr) {}  // libjpeg's warnings (such as a truncated stream) are not for the operator

bool looksLikeJpeg(const QByteArray& data) {
    return data.size() > 3 && uchar(data[0]) == 0xFF && uchar(data[1]) == 0xD8 && uchar(data[2]) == 0xFF;
}

// The libjpeg calls run in these two functions only. Each sets the jump target in its
// own frame, which holds nothing with a destructor, and answers false after a jump.
bool readJpegHeader(jpeg_decompress_struct* info, ErrorManager* errors, const QByteArray* data) {
    if (setjmp(errors->jump)) return false;
    jpeg_create_decompress(info);
    jpeg_mem_src(info, reinterpret_cast<const unsigned char*>(data->constData()), static_cast<unsigned long>(data->size()));
    jpeg_read_header(info, TRUE);
    info->out_color_space = JCS_RGB;
    jpeg_calc_output_dimensions(info);
    return true;
}

bool readJpegRows(jpeg_decompress_struct* info, ErrorManager* errors, QImage* image) {
    if (setjmp(errors->jump)) return false;
    jpeg_start_decompress(info);
    if (int(info->output_width) != image->width() || int(info->output_height) != image->height() ||
        info->output_components != 3)
        return false;
    while (info->output_scanline < info->output_height) {
        JSAMPROW row = image->scanLine(int(info->output_scanline));
        jpeg_read_scanlines(info, &row, 1);
    }
    jpeg_finish_decompress(info);
    return true;
}

Picture decodeJpegPicture(const QByteArray& data) {
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = onError;
    errors.base.output_message = onMessage;
    Picture picture;
    if (readJpegHeader(&info, &errors, &data)) {
        picture.size = QSize(int(info.output_width), int(info.output_height));
        if (!fitsPictureBounds(picture.size)) {
            picture.status = PictureStatus::TooLarge;
        } else {
            QImage image(picture.size, QImage::Format_RGB888);
            if (!image.isNull() && readJpegRows(&info, &errors, &image)) {
                picture.status = PictureStatus::Read;
                picture.image = std::move(image);
            }
        }
    }
    jpeg_destroy_decompress(&info);  // also after a failure: frees what libjpeg holds
    return picture;
}

Picture decodeOtherPicture(const QByteArray& data) {
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    Picture picture;
    picture.size = reader.size();  // from the header, where the format tells it
    if (picture.size.isValid() && !fitsPictureBounds(picture.size)) {
        picture.status = PictureStatus::TooLarge;
        return picture;
    }
    picture.image = reader.read();
    if (!picture.image.isNull()) {
        picture.status = PictureStatus::Read;
        picture.size = picture.image.size();
    }
    return picture;
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

bool fitsPictureBounds(QSize size) {
    return size.width() > 0 && size.height() > 0 && size.width() <= kMaxPictureSide &&
           size.height() <= kMaxPictureSide && qint64(size.width()) * size.height() <= kMaxPicturePixels;
}

Picture decodePicture(const QByteArray& data) {
    if (data.isEmpty()) return {};
    return looksLikeJpeg(data) ? decodeJpegPicture(data) : decodeOtherPicture(data);
}

Picture readPicture(const QString& path) { return decodePicture(readAll(path)); }

QImage decodeJpeg(const QByteArray& data) { return looksLikeJpeg(data) ? decodeJpegPicture(data).image : QImage(); }

QImage loadJpegFile(const QString& path) { return decodeJpeg(readAll(path)); }

QImage loadPicture(const QString& path) { return readPicture(path).image; }

}  // namespace os
