#pragma once

#include "listbox.h"

namespace fabro {

class FolderReader;

// The file list: every file of one folder, anything that is not a folder
// included. Setting the file name to a folder moves the list to that folder,
// or reads it again when it is the folder shown. A folder that cannot be
// opened is reported through problem, and the list stays where it was. The
// files are read without holding up the window (see FolderReader).
//
// Each file is known by its name as it is on disk: the list shows a name
// whose bytes are not all text with U+FFFD in their place, and fileName
// gives the name that leads back to the file.
class FileList : public ListBox {
    Q_OBJECT
public:
    explicit FileList(QWidget *parent = nullptr);

    QString path() const { return m_path; }
    // Moves to the folder, or reads it again; false, with the list left where
    // it was, when the folder cannot be opened.
    bool setPath(const QString &path);
    // The chosen file's bare name; empty when none is chosen.
    QString fileName() const;
    // A folder moves the list there; a file of the list, or a path to a file,
    // selects it without raising Click.
    void setFileName(const QString &name);
    // True until every file of the folder is in the list.
    bool isReading() const;

signals:
    // A message for the player, in Polish, and the details: paths in full.
    void problem(const QString &message, const QString &details);
    // Every file of the folder is in the list.
    void listed();

private:
    void addFiles(const QStringList &names, bool done);
    void select(const QString &name);
    void report(const QString &what, const QString &target);

    FolderReader *m_reader;
    QString m_path;
    QStringList m_names;
    // A file to select once the folder is read.
    QString m_wanted;
};

} // namespace fabro
