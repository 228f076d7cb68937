#include "controls/commandbutton.h"

#include <QKeyEvent>

namespace fabro {

CommandButton::CommandButton(QWidget *parent)
    : QPushButton(parent)
{
    setAutoDefault(false);
    // Enter and the button's key press it for a moment and click when it
    // comes up: by then the player may have left its window. A button no
    // longer on screen, or disabled meanwhile, does nothing.
    connect(this, &QPushButton::clicked, this, [this] {
        if (isVisible() && isEnabled())
            emit Click(m_index);
    });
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
