#include "desktop/installedicon.h"

#include <QStandardPaths>

namespace fabro {

QIcon installedIcon(const QString &name)
{
    // The files themselves, where the desktop entry's Icon= finds them.
    // Asking the desktop's icon theme instead reads the theme's whole index
    // (and that of each theme it inherits), which costs more than the rest
    // of the program's start; the theme comes back to hicolor for an
    // application's own icon anyway.
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString file = QStandardPaths::locate(
            QStandardPaths::GenericDataLocation, QStringLiteral("icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(name));
        if (!file.isEmpty())
            icon.addFile(file, QSize(size, size));
    }
    return icon;
}

} // namespace fabro
