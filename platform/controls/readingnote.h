#pragma once

#include <QObject>
#include <QPointer>

class QAbstractScrollArea;
class QLabel;

namespace fabro {

class FolderReader;

// What a folder or file list shows while its reader is busy: a line at the
// foot of the list, and the busy cursor over it.
class ReadingNote : public QObject {
    Q_OBJECT
public:
    ReadingNote(QAbstractScrollArea *list, const FolderReader *reader);

private:
    void update();

    QAbstractScrollArea *const m_list;
    const FolderReader *const m_reader;
    QPointer<QLabel> m_note;
};

} // namespace fabro
