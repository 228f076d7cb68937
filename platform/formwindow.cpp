/*
 * Draws a window's picture behind its controls and turns Escape and the frame's close button into
 * signals, so that the owner of the window decides what follows. A key reaches keyPressEvent only
 * when the focused control did not accept it, while eventFilter sees the keys of a watched menu
 * before the menu does.
 */
#include "formwindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>

namespace fabro {

ClientArea::ClientArea(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("clientArea"));
}

void ClientArea::setPicture(const QImage &picture)
{
    m_picture = picture;
    update();
}

void ClientArea::paintEvent(QPaintEvent *)
{
    if (!m_picture.isNull()) {
        QPainter p(this);
        // A picture 800 pixels wide with a ratio of 2 covers 400 units of the window; the source
        // rectangle stays in pixels.
        const qreal dpr = m_picture.devicePixelRatio();
        p.drawImage(QRectF(0, 0, m_picture.width() / dpr, m_picture.height() / dpr), m_picture,
                    QRectF(m_picture.rect()));
    }
    // Sent even without a picture: Form waits for the first one to make its hidden controls.
    emit painted();
}

FormWindow::FormWindow(QWidget *parent)
    : QMainWindow(parent)
    , m_client(new ClientArea(this))
{
    setCentralWidget(m_client);
}

void FormWindow::openMenu()
{
    QMenuBar *bar = qobject_cast<QMenuBar *>(menuWidget());
    if (!bar || bar->actions().isEmpty())
        return;
    bar->setActiveAction(bar->actions().first());
}

// Escape in a menu of the window closes it and gives the focus back to the
// control that had it; left to itself the menu bar would keep the focus for a
// second Escape.
bool FormWindow::eventFilter(QObject *watched, QEvent *event)
{
    auto *menu = qobject_cast<QMenu *>(watched);
    if (menu && event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        menu->hide();
        if (QWidget *bar = menuWidget(); bar && bar->hasFocus()) {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(bar, &escape);
        }
        // The key ends here, so the menu does not handle it a second time.
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void FormWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        emit escapePressed();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void FormWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    emit closedFromFrame();
}

} // namespace fabro
