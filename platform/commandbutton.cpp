#include "commandbutton.h"

namespace fabro {

CommandButton::CommandButton(QWidget *parent)
    : QPushButton(parent)
{
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { emit Click(m_index); });
}

void CommandButton::setCaption(const QString &caption)
{
    setText(caption);
    setAccessibleName(caption);
}

} // namespace fabro
