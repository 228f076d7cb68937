#include "kernel/formwindow.h"

#include "look/systemlook.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QtMath>

namespace fabro {

ClientArea::ClientArea(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("clientArea"));
}

void ClientArea::setPicture(const QImage &picture, const QString &sharperPath)
{
    m_picture = picture;
    m_sharperPath = sharperPath;
    m_sharper = QImage();
    m_fitted = QImage();
    update();
}

const QImage &ClientArea::pictureAt(qreal ratio)
{
    if (m_picture.isNull() || ratio <= 1)
        return m_picture;
    // Unpacked only now, so that a window on a screen at 100 % never pays for
    // it; the picture is shared by every window that draws it.
    if (!m_sharperPath.isEmpty()) {
        m_sharper = fabro::picture(m_sharperPath);
        m_sharperPath.clear();
    }
    if (m_sharper.isNull())
        return m_picture;
    if (qFuzzyCompare(ratio, m_sharper.devicePixelRatio()))
        return m_sharper;
    // At 125 % or 150 % (or beyond 200 %) the sharper picture is scaled
    // smoothly, once, to the screen's own pixels; drawn, it is then only
    // copied.
    if (m_fitted.isNull() || !qFuzzyCompare(m_fitted.devicePixelRatio(), ratio)) {
        const QSizeF logical = m_sharper.deviceIndependentSize();
        const QSize pixels(qCeil(logical.width() * ratio), qCeil(logical.height() * ratio));
        m_fitted = m_sharper.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        m_fitted.setDevicePixelRatio(ratio);
    }
    return m_fitted;
}

void ClientArea::paintEvent(QPaintEvent *)
{
    if (!m_picture.isNull()) {
        QPainter p(this);
        const QImage &picture = pictureAt(devicePixelRatioF());
        const qreal dpr = picture.devicePixelRatio();
        p.drawImage(QRectF(0, 0, picture.width() / dpr, picture.height() / dpr), picture, QRectF(picture.rect()));
    }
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
