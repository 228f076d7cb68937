/*
 * Sets up a horizontal progress bar that shows no text and takes no focus.
 */
#include "controls/progressbar.h"

namespace fabro {

ProgressBar::ProgressBar(QWidget *parent)
    : QProgressBar(parent)
{
    setOrientation(Qt::Horizontal);
    setTextVisible(false);
    setFocusPolicy(Qt::NoFocus);
}

} // namespace fabro
