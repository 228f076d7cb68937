#include "watchedorderwindow.h"

#include "orderwindowrun.h"

#include <QEvent>
#include <QLabel>

namespace fabro::test {

void WatchedOrderWindow::Form_Load()
{
    LoadWatch &watch = loadWatch();
    QStringList shown;
    for (Form *f : program().forms()) {
        if (f->isShown())
            shown << f->name();
    }
    frmzamowienie::Form_Load();
    ++watch.loads;
    watch.captionAtLoad << label("lblnazwzam").caption();
    watch.shownAtLoad << shown.join(",");
    m_paintedSinceLoad = false;
    label("lblnazwzam").installEventFilter(this);
}

bool WatchedOrderWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint && !m_paintedSinceLoad) {
        m_paintedSinceLoad = true;
        loadWatch().firstPainted << static_cast<QLabel *>(watched)->text();
    }
    return false;
}

} // namespace fabro::test
