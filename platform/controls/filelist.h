#pragma once

#include "controls/listbox.h"

#include <memory>

namespace fabro {

class FileSystem;
class FolderReader;

// The file list: every file of one folder, anything that is not a folder
// included. Setting the file name to a folder moves the list to that folder,
// or reads it again when it is the folder shown. A folder that cannot be
// opened is reported through problem, and the list stays where it was. The
// files are read without holding up the window (see FolderReader); a folder
// whose disk does not answer at once is waited for while the list goes on
// showing the folder it showed, and the list moves when it answers.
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
    // True until every file of the folder is in the list, and while a
    // folder asked for has not answered.
    bool isReading() const;
    // True while a folder asked for has not answered.
    bool isWaiting() const;

signals:
    // A message for the player, in Polish, and the details: paths in full.
    void problem(const QString &message, const QString &details);
    // Every file of the folder is in the list.
    void listed();

private:
    void moveTo(const QString &path);
    // The name set was no folder that opens.
    void notAFolder(const QString &target, bool bare);
    void addFiles(const QStringList &names, bool done);
    void select(const QString &name);
    void report(const QString &what, const QString &target);

    std::shared_ptr<FileSystem> m_fs;
    FolderReader *m_reader;
    QString m_path;
    // The path asked for last; for a file name set, the name as given.
    QString m_asked;
    QString m_askedName;
    QStringList m_names;
    // A file to select once the folder is read.
    QString m_wanted;
};

} // namespace fabro
