#pragma once

#include "frmzamowienie.h"

namespace fabro::test {

// The order window with a watch on its Load handler.
class WatchedOrderWindow : public frmzamowienie {
    Q_OBJECT
public:
    using frmzamowienie::frmzamowienie;

protected:
    void Form_Load() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_paintedSinceLoad = false;
};

} // namespace fabro::test
