/*
 * Turns a player's action into one line of text and back, so that a run can be written down and
 * played again. toLine builds a step with toStep and escapes its text; fromLine undoes the
 * escapes, parses the step and hands it to fromStep, which answers nullopt for what it cannot
 * read. Both directions share the table of words and the few words beside it, so a change there
 * alters writing and reading alike. describe stands apart: its sentence has no reader here.
 */
#include "playeraction.h"

#include <QKeySequence>
#include <QList>

namespace fabro::test {

namespace {

QString quoted(const QString &s)
{
    return QLatin1Char('"') + s + QLatin1Char('"');
}

// The key's name in the platform's own form, for describe only; steps use PortableText, which does
// not vary with platform or language.
QString keyName(int key)
{
    return QKeySequence(key).toString();
}

// What each kind of action is called in a file of actions.
const std::pair<PlayerAction::Kind, QLatin1StringView> KindWords[] = {
    {PlayerAction::Kind::Click, QLatin1StringView("click")},
    {PlayerAction::Kind::PickItem, QLatin1StringView("pick")},
    {PlayerAction::Kind::DoubleClickItem, QLatin1StringView("double-click-item")},
    {PlayerAction::Kind::ListKey, QLatin1StringView("list-key")},
    {PlayerAction::Kind::ChooseEntry, QLatin1StringView("choose")},
    {PlayerAction::Kind::ComboKey, QLatin1StringView("combo-key")},
    {PlayerAction::Kind::Type, QLatin1StringView("type")},
    {PlayerAction::Kind::TextKey, QLatin1StringView("text-key")},
    {PlayerAction::Kind::DoubleClick, QLatin1StringView("double-click")},
    {PlayerAction::Kind::Menu, QLatin1StringView("menu")},
    {PlayerAction::Kind::Close, QLatin1StringView("close")},
    {PlayerAction::Kind::Dismiss, QLatin1StringView("dismiss")},
};
// Type with `over`: what the box holds is replaced.
const QLatin1StringView TypeOver("type-over");
// Key, for a key by its name and for a letter typed; neither names a control.
const QLatin1StringView KeyWord("key");
const QLatin1StringView KeyTypeWord("key-type");
const QLatin1StringView AltAlone("Alt");

// Alt alone is a modifier with no key to it, so it goes by a fixed word, which fromStep compares
// before it lets QKeySequence parse a name.
QString keyStepName(int key)
{
    return key == Qt::Key_Alt ? QString(AltAlone) : QKeySequence(key).toString(QKeySequence::PortableText);
}

// Kinds whose step value is a key's name instead of text. Kind::Key is left out because toStep and
// fromStep finish with it before they ask here.
bool isKey(PlayerAction::Kind kind)
{
    using K = PlayerAction::Kind;
    return kind == K::ListKey || kind == K::ComboKey || kind == K::TextKey;
}

// One action a line: a line break or a backslash in a typed text is
// written as an escape.
QByteArray escaped(const QString &text)
{
    QByteArray out;
    // Single bytes can be compared because UTF-8 writes characters beyond ASCII with bytes of 0x80
    // and above, which cannot pass for a backslash or line break.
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
        // A backslash that ends the field has nothing to escape and is kept as it is.
        if (field[i] != '\\' || i + 1 == field.size()) {
            out += field[i];
            continue;
        }
        const char next = field[++i];
        // Any other character after a backslash stands for itself, which is how a doubled
        // backslash becomes one.
        out += next == 't' ? '\t' : next == 'n' ? '\n' : next == 'r' ? '\r' : next;
    }
    return QString::fromUtf8(out);
}

} // namespace

PlayerStep PlayerAction::toStep() const
{
    PlayerStep step;
    if (kind == Kind::Key) {
        // A key of 0 means a typed letter: text "a" gives verb "key-type" and value "a".
        step.verb = key ? KeyWord : KeyTypeWord;
        step.value = key ? keyStepName(key) : text;
        return step;
    }
    for (const auto &[k, word] : KindWords) {
        if (k == kind)
            step.verb = kind == Kind::Type && over ? TypeOver : word;
    }
    // A message box belongs to no window; Dismiss keeps how it is answered
    // in `window`.
    step.target = kind == Kind::Dismiss || kind == Kind::Close ? window : window + QLatin1Char('/') + control;
    step.value = isKey(kind) ? QKeySequence(key).toString(QKeySequence::PortableText) : text;
    return step;
}

std::optional<PlayerAction> PlayerAction::fromStep(const PlayerStep &step)
{
    PlayerAction a;
    if (step.verb == KeyTypeWord) {
        a.kind = Kind::Key;
        a.text = step.value;
        // With key 0 and no text the action would name no key at all.
        return a.text.isEmpty() ? std::nullopt : std::optional(a);
    }
    if (step.verb == KeyWord) {
        a.kind = Kind::Key;
        if (step.value == AltAlone) {
            a.key = Qt::Key_Alt;
            return a;
        }
        const QKeySequence keys = QKeySequence::fromString(step.value, QKeySequence::PortableText);
        // A sequence can hold several keys or none: "Ctrl+K, Ctrl+B" counts two and an empty value
        // counts zero, and neither is one key press.
        if (keys.count() != 1)
            return std::nullopt;
        a.key = keys[0].toCombined();
        return a;
    }
    bool known = false;
    for (const auto &[k, word] : KindWords) {
        // "type-over" has no row of its own; it matches the row of Type and is told apart by over.
        if (step.verb == word || (k == Kind::Type && step.verb == TypeOver)) {
            a.kind = k;
            a.over = step.verb == TypeOver;
            known = true;
        }
    }
    if (!known)
        return std::nullopt;
    if (a.kind == Kind::Dismiss || a.kind == Kind::Close) {
        a.window = step.target;
    } else {
        // The first slash divides the target, so a control's name may contain one but a window's
        // may not. No slash (-1) or an empty window name (0) is refused.
        const qsizetype slash = step.target.indexOf(QLatin1Char('/'));
        if (slash <= 0)
            return std::nullopt;
        a.window = step.target.left(slash);
        a.control = step.target.mid(slash + 1);
    }
    if (isKey(a.kind)) {
        const QKeySequence keys = QKeySequence::fromString(step.value, QKeySequence::PortableText);
        if (keys.count() != 1)
            return std::nullopt;
        a.key = keys[0].toCombined();
    } else {
        a.text = step.value;
    }
    return a;
}

QByteArray PlayerAction::toLine() const
{
    return escaped(toStep().toString()) + '\n';
}

std::optional<PlayerAction> PlayerAction::fromLine(const QByteArray &line)
{
    // Only the line break goes: a typed text may end in spaces.
    QByteArray text = line;
    if (text.endsWith('\n'))
        text.chop(1);
    // Escapes are undone on the whole line before parsing, mirroring toLine, which escapes the
    // finished step.
    const std::optional<PlayerStep> step = PlayerStep::parse(unescaped(text));
    return step ? fromStep(*step) : std::nullopt;
}

QString PlayerAction::describe() const
{
    using K = Kind;
    const QString where = window + QStringLiteral(": ");
    switch (kind) {
    case K::Click:
        return where + QStringLiteral("click %1").arg(control);
    case K::PickItem:
        // Passing both strings to one arg call fills the places in a single pass, so a "%2" inside
        // the item's text is not replaced in turn.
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
    case K::Key:
        return key ? QStringLiteral("key %1").arg(keyName(key)) : QStringLiteral("key %1").arg(quoted(text));
    }
    // Reached only by a value outside the enumerators, since every case returns.
    return {};
}

} // namespace fabro::test
