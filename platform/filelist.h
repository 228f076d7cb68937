#pragma once

#include "listbox.h"

namespace fabro {

// The file list: every file of one folder, anything that is not a folder
// included. Setting the file name to a folder moves the list to that folder.
// A folder that cannot be read is reported through problem, and the list
// stays where it was.
class FileList : public ListBox {
    Q_OBJECT
public:
    explicit FileList(QWidget *parent = nullptr);

    QString path() const { return m_path; }
    // Moves to the folder (reads it again when it is the one shown); false,
    // with the list left where it was, when the folder cannot be read.
    bool setPath(const QString &path);
    // The chosen file's bare name; empty when none is chosen.
    QString fileName() const { return text(); }
    // A folder moves the list there; a file of the list, or a path to a file,
    // selects it without raising Click.
    void setFileName(const QString &name);

signals:
    // A message for the player, in Polish.
    void problem(const QString &message);

private:
    void fill(const QString &path, const QStringList &files);
    void report(const QString &what);

    QString m_path;
};

} // namespace fabro
