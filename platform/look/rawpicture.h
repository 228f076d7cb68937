#pragma once

#include <QByteArray>
#include <QImage>

namespace fabro {

// A picture as raw pixels, ready to draw: "RAWPICT1", then the width, the
// height, the bytes of a row and the QImage::Format, each a 32-bit number in
// this machine's byte order, then the rows. tools/build/rawpicture writes pictures
// in this form at build time, so that a window's picture is drawn straight
// from the program's resources instead of being decoded at every start.
QByteArray toRawPicture(const QImage &image);

// The picture those bytes hold, sharing them (they must outlive it); a null
// image when they are not a raw picture.
QImage fromRawPicture(const uchar *data, qsizetype size);

// The picture of that path: a raw picture among the resources is used where
// it lies, or unpacked if the resource is compressed; anything else is
// decoded. A name ending in "@2x" before its
// extension holds the picture for screens of twice the density, as Qt's
// image readers take it: it comes with a device pixel ratio of 2.
QImage readPicture(const QString &path);

// Where the picture of that path is kept for screens of that many times the
// density: "photograph.pixels" at 2 is "photograph@2x.pixels".
QString picturePathAt(const QString &path, int ratio);

} // namespace fabro
