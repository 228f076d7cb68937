#include "playeraction.h"

#include <QKeySequence>

namespace fabro::test {

namespace {

QString quoted(const QString &s)
{
    return QLatin1Char('"') + s + QLatin1Char('"');
}

QString keyName(int key)
{
    return QKeySequence(key).toString();
}

} // namespace

QString PlayerAction::describe() const
{
    using K = Kind;
    const QString where = window + QStringLiteral(": ");
    switch (kind) {
    case K::Click:
        return where + QStringLiteral("click %1").arg(control);
    case K::PickItem:
        return where + QStringLiteral("pick %1 in %2").arg(quoted(text), control);
    case K::DoubleClickItem:
        return where + QStringLiteral("double-click %1 in %2").arg(quoted(text), control);
    case K::ListKey:
        return where + QStringLiteral("key %1 in %2").arg(keyName(key), control);
    case K::ChooseEntry:
        return where + QStringLiteral("choose %1 from %2").arg(quoted(text), control);
    case K::ComboKey:
        return where + QStringLiteral("key %1 in %2").arg(keyName(key), control);
    case K::Type:
        return where + QStringLiteral("type %1 into %2%3").arg(quoted(text), control,
                                                               over ? QStringLiteral(" over its text") : QString());
    case K::TextKey:
        return where + QStringLiteral("key %1 in %2").arg(keyName(key), control);
    case K::DoubleClick:
        return where + QStringLiteral("double-click %1").arg(control);
    case K::Menu:
        return where + QStringLiteral("menu entry %1").arg(control);
    case K::Close:
        return where + QStringLiteral("close box");
    case K::Dismiss:
        return QStringLiteral("message box: %1").arg(window);
    }
    return {};
}

} // namespace fabro::test
