#pragma once

#include <QString>

namespace fabro {

// A path as the lists hold it ('/' between names) in the form Windows takes
// without rewriting it: "\\?\C:\a\b" and "\\?\UNC\server\share\a". Windows
// trims a trailing dot or space from the last name of a plain path, reads
// CON, NUL, AUX, PRN, COM1… and LPT1… as devices in any folder, and stops
// at 260 characters; this form opens each name as it is listed. "." and ".."
// are resolved here, since Windows no longer does, and a root keeps its
// backslash. A relative path, or one rooted on no drive, is only given
// Windows' separators. Pure text: nothing is asked of the disk.
QString windowsLongPath(const QString &path);

} // namespace fabro
