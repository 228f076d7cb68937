#include "controls/textbox.h"

#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>

namespace fabro {

TextBox::TextBox(QWidget *parent)
    : QLineEdit(parent)
{
}

bool TextBox::dblClickHandled() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&TextBox::DblClick));
}

void TextBox::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier) {
        event->accept();
        emit DblClick();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TextBox::mousePressEvent(QMouseEvent *event)
{
    m_firstHalf = event->button() == Qt::LeftButton;
    QLineEdit::mousePressEvent(event);
}

// The window turns a quick second press into a double click for whatever is
// under the pointer, even when the first press went to another control that
// then showed this box in its place. Only both presses on the box make its
// DblClick; otherwise the second one is an ordinary press.
void TextBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    const bool pair = m_firstHalf && event->button() == Qt::LeftButton;
    m_firstHalf = false;
    if (!pair) {
        mousePressEvent(event);
        return;
    }
    QLineEdit::mouseDoubleClickEvent(event);
    emit DblClick();
}

void TextBox::hideEvent(QHideEvent *event)
{
    m_firstHalf = false;
    QLineEdit::hideEvent(event);
}

} // namespace fabro
