#pragma once

#include <QIcon>
#include <QString>

namespace fabro {

// The icon installed under that name in the desktop's icon theme, or in the
// hicolor theme's folders when the system has no theme to look it up in.
// A null icon when none is installed.
QIcon installedIcon(const QString &name);

} // namespace fabro
