#include "installedicon.h"

#include <QStandardPaths>

namespace fabro {

QIcon installedIcon(const QString &name)
{
    QIcon icon = QIcon::fromTheme(name);
    if (!icon.isNull())
        return icon;
    // A bare system (no desktop, no hicolor-icon-theme) has no theme index, and
    // Qt then finds nothing; the files are where the desktop entry's Icon= says.
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString file = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                                    QStringLiteral("icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(name));
        if (!file.isEmpty())
            icon.addFile(file, QSize(size, size));
    }
    return icon;
}

} // namespace fabro
