#include "commandbutton.h"

#include <QKeyEvent>

namespace fabro {

CommandButton::CommandButton(QWidget *parent)
    : QPushButton(parent)
{
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { emit Click(m_index); });
}

// Enter presses the button that has the focus, as Space does.
void CommandButton::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        animateClick();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void CommandButton::setCaption(const QString &caption)
{
    setText(caption);
    setAccessibleName(caption);
}

} // namespace fabro
