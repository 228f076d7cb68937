#pragma once

#include <QProgressBar>

namespace fabro {

// A horizontal progress bar without a percentage text.
class ProgressBar : public QProgressBar {
    Q_OBJECT
public:
    explicit ProgressBar(QWidget *parent = nullptr);
};

} // namespace fabro
