#include "playeraction.h"

#include <QKeySequence>
#include <QList>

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

// Fields are separated by tabs; a tab, a line break or a backslash in a
// text is written as an escape.
QByteArray escaped(const QString &text)
{
    QByteArray out;
    for (const char c : text.toUtf8()) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\t')
            out += "\\t";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    return out;
}

QString unescaped(const QByteArray &field)
{
    QByteArray out;
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] != '\\' || i + 1 == field.size()) {
            out += field[i];
            continue;
        }
        const char next = field[++i];
        out += next == 't' ? '\t' : next == 'n' ? '\n' : next == 'r' ? '\r' : next;
    }
    return QString::fromUtf8(out);
}

} // namespace

QByteArray PlayerAction::toLine() const
{
    return QByteArray::number(int(kind)) + '\t' + escaped(window) + '\t' + escaped(control) + '\t' + escaped(text)
           + '\t' + QByteArray::number(key) + '\t' + (over ? '1' : '0') + '\n';
}

std::optional<PlayerAction> PlayerAction::fromLine(const QByteArray &line)
{
    const QList<QByteArray> f = line.trimmed().split('\t');
    bool kindOk = false, keyOk = false;
    const int kind = f.value(0).toInt(&kindOk);
    if (f.size() != 6 || !kindOk || kind < int(Kind::Click) || kind > int(Kind::Dismiss))
        return std::nullopt;
    PlayerAction a{Kind(kind), unescaped(f[1]), unescaped(f[2]), unescaped(f[3]), f[4].toInt(&keyOk), f[5] == "1"};
    return keyOk ? std::optional(a) : std::nullopt;
}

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
