#include "formwindow.h"

#include <QCloseEvent>
#include <QPainter>

namespace fabro {

ClientArea::ClientArea(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("clientArea"));
}

void ClientArea::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    update();
}

void ClientArea::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    QPainter p(this);
    const qreal dpr = m_picture.devicePixelRatio();
    p.drawPixmap(QRectF(0, 0, m_picture.width() / dpr, m_picture.height() / dpr), m_picture,
                 QRectF(m_picture.rect()));
}

FormWindow::FormWindow(QWidget *parent)
    : QMainWindow(parent)
    , m_client(new ClientArea(this))
{
    setCentralWidget(m_client);
}

void FormWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    emit closedFromFrame();
}

} // namespace fabro
