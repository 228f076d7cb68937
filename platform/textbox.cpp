#include "textbox.h"

#include <QMouseEvent>

namespace fabro {

TextBox::TextBox(QWidget *parent)
    : QLineEdit(parent)
{
}

void TextBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    QLineEdit::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        emit DblClick();
}

} // namespace fabro
