#include "look/rawpicture.h"

#include <QFileInfo>
#include <QResource>

#include <cstring>
#include <utility>

namespace fabro {

namespace {

const char Magic[8] = {'R', 'A', 'W', 'P', 'I', 'C', 'T', '1'};

struct Header {
    char magic[8];
    quint32 width, height, bytesPerLine, format;
};
static_assert(sizeof(Header) == 24);

} // namespace

QByteArray toRawPicture(const QImage &image)
{
    if (image.isNull())
        return {};
    Header h;
    std::memcpy(h.magic, Magic, sizeof Magic);
    h.width = quint32(image.width());
    h.height = quint32(image.height());
    h.bytesPerLine = quint32(image.bytesPerLine());
    h.format = quint32(image.format());
    QByteArray bytes(reinterpret_cast<const char *>(&h), sizeof h);
    bytes.append(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes());
    return bytes;
}

QImage fromRawPicture(const uchar *data, qsizetype size)
{
    Header h;
    if (!data || size < qsizetype(sizeof h))
        return {};
    std::memcpy(&h, data, sizeof h);
    if (std::memcmp(h.magic, Magic, sizeof Magic) != 0 || h.width == 0 || h.height == 0
        || h.format <= QImage::Format_Invalid || h.format >= QImage::NImageFormats || h.bytesPerLine % 4 != 0)
        return {};
    const auto format = QImage::Format(h.format);
    const qint64 rowBits = qint64(h.width) * QImage::toPixelFormat(format).bitsPerPixel();
    if (qint64(h.bytesPerLine) * 8 < rowBits || size - qsizetype(sizeof h) < qint64(h.bytesPerLine) * h.height)
        return {};
    const uchar *pixels = data + sizeof h;
    const QImage image(pixels, int(h.width), int(h.height), qsizetype(h.bytesPerLine), format);
    // Rows are read as whole 32-bit words: pixels that do not start on one
    // are copied to a place that does.
    return reinterpret_cast<quintptr>(pixels) % 4 == 0 ? image : image.copy();
}

namespace {

// A raw picture read out of a compressed resource: its pixels stay where
// they were unpacked, kept alive by the picture.
QImage fromUnpackedPicture(QByteArray bytes)
{
    const QImage view = fromRawPicture(reinterpret_cast<const uchar *>(bytes.constData()), bytes.size());
    if (view.isNull() || view.constBits() != reinterpret_cast<const uchar *>(bytes.constData()) + sizeof(Header))
        return view;
    auto *kept = new QByteArray(std::move(bytes));
    return QImage(
        reinterpret_cast<uchar *>(kept->data()) + sizeof(Header), view.width(), view.height(), view.bytesPerLine(),
        view.format(), [](void *bytes) { delete static_cast<QByteArray *>(bytes); }, kept);
}

} // namespace

QImage readPicture(const QString &path)
{
    const QResource resource(path);
    if (resource.isValid()) {
        // An uncompressed one is drawn from where it lies in the program; a
        // compressed one is unpacked here, once for each time it is read.
        QImage raw = resource.compressionAlgorithm() == QResource::NoCompression
            ? fromRawPicture(resource.data(), resource.size())
            : fromUnpackedPicture(resource.uncompressedData());
        if (!raw.isNull()) {
            // Set while the picture is not shared yet: later it would be
            // copied for it.
            const QString name = QFileInfo(path).baseName();
            const qsizetype n = name.size();
            if (n > 3 && name.at(n - 3) == u'@' && name.at(n - 2) >= u'2' && name.at(n - 2) <= u'9'
                && name.at(n - 1) == u'x')
                raw.setDevicePixelRatio(name.at(n - 2).digitValue());
            return raw;
        }
    }
    return QImage(path);
}

QString picturePathAt(const QString &path, int ratio)
{
    if (ratio == 1)
        return path;
    const qsizetype slash = path.lastIndexOf(u'/');
    qsizetype dot = path.indexOf(u'.', slash + 1);
    if (dot < 0)
        dot = path.size();
    return path.left(dot) + u'@' + QString::number(ratio) + u'x' + path.mid(dot);
}

} // namespace fabro
