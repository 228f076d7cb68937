#pragma once

#include <QIcon>
#include <QString>

namespace fabro {

// The icon installed under that name in the hicolor theme's folders, at each
// size it is installed at; a null icon when none is installed.
QIcon installedIcon(const QString &name);

} // namespace fabro
