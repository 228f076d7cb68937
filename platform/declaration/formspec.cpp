/*
 * Looks up names in a window's declaration and makes reduced copies of it, leaving the original as
 * it was. Lookups are case-sensitive and take the first match.
 */
#include "declaration/formspec.h"

#include <algorithm>

namespace fabro {

bool FormSpec::has(const QString &name) const
{
    if (find(name))
        return true;
    for (const MenuSpec &m : menus) {
        if (m.name == name)
            return true;
        for (const MenuEntrySpec &e : m.entries) {
            if (e.name == name)
                return true;
        }
    }
    return false;
}

const ControlSpec *FormSpec::find(const QString &controlName) const
{
    auto it
        = std::find_if(controls.begin(), controls.end(), [&](const ControlSpec &c) { return c.name == controlName; });
    // Points into the vector, so it holds only until controls are added or removed.
    return it == controls.end() ? nullptr : &*it;
}

ControlSpec &FormSpec::control(const QString &controlName)
{
    auto it
        = std::find_if(controls.begin(), controls.end(), [&](const ControlSpec &c) { return c.name == controlName; });
    // The name must be a declared control; a menu's name, which has() accepts, does not count
    // here.
    Q_ASSERT_X(it != controls.end(), "FormSpec::control", qPrintable(controlName));
    return *it;
}

FormSpec FormSpec::without(std::initializer_list<QString> controlNames) const
{
    FormSpec copy = *this;
    for (const QString &n : controlNames) {
        // Checked against the original, not the copy, so a name listed twice passes and its second
        // erase finds nothing.
        Q_ASSERT_X(find(n), "FormSpec::without", qPrintable(n));
        std::erase_if(copy.controls, [&](const ControlSpec &c) { return c.name == n; });
    }
    return copy;
}

FormSpec FormSpec::withoutMenus() const
{
    FormSpec copy = *this;
    copy.menus.clear();
    return copy;
}

} // namespace fabro
