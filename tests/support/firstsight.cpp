/*
 * Filters the events of the whole application from construction to destruction, and keeps the
 * first text or title found under each object name, later ones being ignored.
 */
#include "firstsight.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>

namespace fabro::test {

FirstSight::FirstSight()
{
    qApp->installEventFilter(this);
}

FirstSight::~FirstSight()
{
    qApp->removeEventFilter(this);
}

bool FirstSight::eventFilter(QObject *watched, QEvent *event)
{
    auto *w = qobject_cast<QWidget *>(watched);
    if (!w || w->objectName().isEmpty())
        return false;
    const QString name = w->objectName();
    if (event->type() == QEvent::Show && w->isWindow() && !titles.contains(name))
        titles.insert(name, w->windowTitle());
    // A filter runs before the widget handles the event, so this is the text about to be drawn.
    if (event->type() == QEvent::Paint && !painted.contains(name)) {
        if (auto *l = qobject_cast<QLabel *>(w))
            painted.insert(name, l->text());
        else if (auto *t = qobject_cast<QLineEdit *>(w))
            painted.insert(name, t->text());
    }
    // False lets the event go on to its widget.
    return false;
}

} // namespace fabro::test
