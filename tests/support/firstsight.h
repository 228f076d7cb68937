#pragma once

// What the player saw first. While it lives, a FirstSight watches every
// widget of the application and notes the caption or text of each named
// label and text box the first time it is painted, and the title of each
// window the first time it comes on screen.
#include <QHash>
#include <QObject>
#include <QString>

namespace fabro::test {

class FirstSight : public QObject {
public:
    FirstSight();
    ~FirstSight() override;

    // By control name: the caption or text at the control's first paint.
    QHash<QString, QString> painted;
    // By window name: the title when the window was first shown.
    QHash<QString, QString> titles;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace fabro::test
