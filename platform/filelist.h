#pragma once

#include "listbox.h"

namespace fabro {

// The file list: every file of one folder. Setting the file name to a folder
// moves the list to that folder.
class FileList : public ListBox {
    Q_OBJECT
public:
    explicit FileList(QWidget *parent = nullptr);

    QString path() const { return m_path; }
    bool setPath(const QString &path);
    // The chosen file's bare name.
    QString fileName() const { return text(); }
    void setFileName(const QString &name);

signals:
    void unreadable(const QString &path);

private:
    QString m_path;
};

} // namespace fabro
