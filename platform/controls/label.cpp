#include "controls/label.h"

#include <QMetaMethod>
#include <QMouseEvent>

namespace fabro {

Label::Label(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(true);
    setWordWrap(true);
    setFocusPolicy(Qt::NoFocus);
}

void Label::setCaption(const QString &caption)
{
    setText(caption);
    setAccessibleName(caption);
}

bool Label::clickHandled() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&Label::Click));
}

void Label::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    m_firstHalf = m_pressed;
    QLabel::mousePressEvent(event);
}

void Label::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        emit Click();
}

// A double click is one Click, not two. When its first press went to another
// control that then uncovered this label, the second press is a press of its
// own.
void Label::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (m_firstHalf && event->button() == Qt::LeftButton) {
        m_firstHalf = false;
        event->accept();
        return;
    }
    mousePressEvent(event);
}

void Label::hideEvent(QHideEvent *event)
{
    m_pressed = m_firstHalf = false;
    QLabel::hideEvent(event);
}

} // namespace fabro
