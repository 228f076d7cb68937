/*
 * Chains a filter in front of Qt's current message handler.
 */
#include "quietplatform.h"

#include <QString>

namespace fabro::test {

namespace {

QtMessageHandler next = nullptr;

void filter(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
        return;
    next(type, context, message);
}

} // namespace

void quietPlatform()
{
    // Installing twice would set next to filter itself, which would then recurse endlessly.
    if (!next)
        next = qInstallMessageHandler(filter);
}

} // namespace fabro::test
