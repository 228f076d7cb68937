/*
 * Turns a reader's busy state into a line of text over the bottom of the list's viewport and a
 * busy cursor, redone each time busyChanged comes.
 */
#include "controls/readingnote.h"

#include "controls/folderreader.h"
#include "files/names.h"
#include "texts/runtimetexts.h"

#include <QAbstractScrollArea>
#include <QLabel>

namespace fabro {

ReadingNote::ReadingNote(QAbstractScrollArea *list, const FolderReader *reader)
    : QObject(list)
    , m_list(list)
    , m_reader(reader)
{
    connect(reader, &FolderReader::busyChanged, this, &ReadingNote::update);
}

void ReadingNote::update()
{
    QString text;
    switch (m_reader->busy()) {
    case FolderReader::Busy::Idle:
        break;
    case FolderReader::Busy::Reading:
        text = runtimetexts::readingFolder();
        break;
    case FolderReader::Busy::NotAnswering:
        text = runtimetexts::driveNotAnswering(shortPath(m_reader->waitedPath(), 40));
        break;
    }
    QWidget *view = m_list->viewport();
    // Idle leaves the text empty, so the note goes and the viewport drops its own cursor.
    if (text.isEmpty()) {
        if (m_note)
            m_note->hide();
        view->unsetCursor();
        return;
    }
    // Made when first needed; the viewport owns it, and the QPointer turns null if it is deleted.
    if (!m_note) {
        m_note = new QLabel(view);
        m_note->setObjectName(QStringLiteral("reading"));
        m_note->setAutoFillBackground(true);
        m_note->setWordWrap(true);
        m_note->setMargin(2);
    }
    m_note->setText(text);
    m_note->setFixedWidth(view->width());
    // The text wraps, so the height depends on the width, and the move below needs that height: a
    // 30-pixel note in a 200-pixel view goes to 170.
    m_note->setFixedHeight(m_note->heightForWidth(view->width()));
    m_note->move(0, view->height() - m_note->height());
    m_note->show();
    view->setCursor(Qt::BusyCursor);
}

} // namespace fabro
