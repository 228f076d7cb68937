/*
 * Records in a LoadWatch what the player could see as the order window loads: the forms shown
 * beforehand, the caption afterwards and the first text painted since.
 */
#include "watchedorderwindow.h"
#include "frmzamowienie.h"

#include <QEvent>
#include <QLabel>

namespace fabro::test {

WatchedOrderWindow::WatchedOrderWindow(Program &program, LoadWatch &watch)
    : frmzamowienie(program)
    , m_watch(watch)
{
}

void WatchedOrderWindow::Form_Load()
{
    // Gathered before the base handler runs, which may itself change what is shown.
    QStringList shown;
    for (Form *f : program().forms()) {
        if (f->isShown())
            shown << f->name();
    }
    frmzamowienie::Form_Load();
    ++m_watch.loads;
    m_watch.captionAtLoad << label(frmzamowienieNames::lblnazwzam).caption();
    m_watch.shownAtLoad << shown.join(",");
    m_paintedSinceLoad = false;
    // Installing again at a later Load does not double the filter: Qt moves the one already there.
    label(frmzamowienieNames::lblnazwzam).installEventFilter(this);
}

bool WatchedOrderWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint && !m_paintedSinceLoad) {
        m_paintedSinceLoad = true;
        m_watch.firstPainted << static_cast<QLabel *>(watched)->text();
    }
    return false;
}

} // namespace fabro::test
