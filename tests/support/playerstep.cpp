/*
 * Splits a step's text at its first ':' and the first '=' after that, and joins the parts again.
 */
#include "playerstep.h"

namespace fabro::test {

std::optional<PlayerStep> PlayerStep::parse(const QString &text)
{
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    if (colon <= 0)
        return std::nullopt;
    const QString rest = text.mid(colon + 1);
    const qsizetype equals = rest.indexOf(QLatin1Char('='));
    if (equals < 0)
        return PlayerStep{text.left(colon), rest, QString()};
    return PlayerStep{text.left(colon), rest.left(equals), rest.mid(equals + 1)};
}

QString PlayerStep::toString() const
{
    // An empty value drops the '=' too: "type:box=" once parsed comes back as "type:box".
    return value.isEmpty() ? verb + QLatin1Char(':') + target : verb + QLatin1Char(':') + target + QLatin1Char('=') + value;
}

} // namespace fabro::test
