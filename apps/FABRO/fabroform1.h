#pragma once

#include "form1.h"

namespace fabro {

// The first build's main window: no menu, firm name, date, orders list or
// product name; only the first two company-menu items act.
class FabroForm1 : public Form1 {
    Q_OBJECT
public:
    explicit FabroForm1(Program &program);
    static FormSpec declaration();

    std::vector<std::pair<QString, Procedure>> companyMenu() const override;
};

} // namespace fabro
