// Writes a picture as raw pixels (see platform/look/rawpicture.h), decoded here at
// build time by the same Qt image readers the program would use at start.
//
//   rawpicture INPUT OUTPUT
#include "look/rawpicture.h"

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: rawpicture INPUT OUTPUT\n");
        return 2;
    }
    QImageReader reader(args[1]);
    const QImage image = reader.read();
    if (image.isNull()) {
        std::fprintf(stderr, "rawpicture: %s: %s\n", qPrintable(args[1]), qPrintable(reader.errorString()));
        return 1;
    }
    QSaveFile out(args[2]);
    if (!out.open(QIODevice::WriteOnly) || out.write(fabro::toRawPicture(image)) < 0 || !out.commit()) {
        std::fprintf(stderr, "rawpicture: %s: %s\n", qPrintable(args[2]), qPrintable(out.errorString()));
        return 1;
    }
    return 0;
}
