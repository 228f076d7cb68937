#pragma once

#include "files/drives.h"

#include <QTemporaryDir>

namespace fabro::test {

// A folder tree for the file window to wander in, with three drives of its
// own: two that hold folders and files (Polish names, spaces, hidden files,
// a folder of many files, links that dangle or loop, names that are not
// UTF-8) and one whose medium is missing. The programs start in drive A.
class ThreeDriveTree {
public:
    ThreeDriveTree();
    ~ThreeDriveTree();
    ThreeDriveTree(const ThreeDriveTree &) = delete;
    ThreeDriveTree &operator=(const ThreeDriveTree &) = delete;

    bool isValid() const { return m_valid; }
    QString root() const { return m_dir.path(); }
    QString startFolder() const { return m_dir.path() + QStringLiteral("/A"); }
    QList<Drive> drives() const;
    // True for the tree's root and everything under it.
    bool contains(const QString &path) const;

private:
    bool make();

    QTemporaryDir m_dir;
    bool m_valid = false;
};

} // namespace fabro::test
