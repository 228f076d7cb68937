#pragma once

#include "frmzamowienie.h"
#include "orderwindowrun.h"

namespace fabro::test {

// The order window with a watch on its Load handler.
class WatchedOrderWindow : public frmzamowienie {
    Q_OBJECT
public:
    WatchedOrderWindow(Program &program, LoadWatch &watch);

protected:
    void Form_Load() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    LoadWatch &m_watch;
    bool m_paintedSinceLoad = false;
};

} // namespace fabro::test
