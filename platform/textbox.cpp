#include "textbox.h"

#include <QMouseEvent>

namespace fabro {

TextBox::TextBox(QWidget *parent)
    : QLineEdit(parent)
{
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
