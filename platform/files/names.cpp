#include "files/names.h"

#include <QDir>
#include <QTextBoundaryFinder>
#include <QUtf8StringView>

#include <algorithm>

namespace fabro {

namespace {

constexpr char16_t FirstKeptByte = 0xDC80;
constexpr char16_t LastKeptByte = 0xDCFF;

// A byte kept as a code point of its own, not the second half of a pair.
bool isKeptByte(QStringView s, qsizetype i)
{
    const char16_t u = s[i].unicode();
    return u >= FirstKeptByte && u <= LastKeptByte && !(i > 0 && QChar::isHighSurrogate(s[i - 1].unicode()));
}

bool hasKeptBytes(QStringView s)
{
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (isKeptByte(s, i))
            return true;
    }
    return false;
}

} // namespace

QString nameFromBytes(const QByteArray &bytes)
{
    // 0xED starts the UTF-8 form of a surrogate, which is no character:
    // such names take the long way, so that they cannot be mistaken for
    // kept bytes.
    if (!bytes.contains('\xed') && QUtf8StringView(bytes).isValidUtf8())
        return QString::fromUtf8(bytes);
    QString out;
    out.reserve(bytes.size());
    const auto *s = reinterpret_cast<const uchar *>(bytes.constData());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        const uchar b = s[i];
        if (b < 0x80) {
            out += QChar(b);
            ++i;
            continue;
        }
        int length = 0;
        char32_t cp = 0;
        char32_t least = 0;
        if ((b & 0xE0) == 0xC0) {
            length = 2, cp = b & 0x1F, least = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            length = 3, cp = b & 0x0F, least = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            length = 4, cp = b & 0x07, least = 0x10000;
        }
        bool good = length > 0 && i + length <= n;
        for (int k = 1; good && k < length; ++k) {
            good = (s[i + k] & 0xC0) == 0x80;
            cp = cp << 6 | (s[i + k] & 0x3F);
        }
        good = good && cp >= least && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
        if (!good) {
            out += QChar(char16_t(0xDC00 + b));
            ++i;
        } else if (QChar::requiresSurrogates(cp)) {
            out += QChar(QChar::highSurrogate(cp));
            out += QChar(QChar::lowSurrogate(cp));
            i += length;
        } else {
            out += QChar(char16_t(cp));
            i += length;
        }
    }
    return out;
}

QByteArray bytesOfName(const QString &name)
{
    if (!hasKeptBytes(name))
        return name.toUtf8();
    QByteArray out;
    qsizetype run = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (!isKeptByte(name, i))
            continue;
        out += QStringView(name).mid(run, i - run).toUtf8();
        out += char(name[i].unicode() - 0xDC00);
        run = i + 1;
    }
    out += QStringView(name).mid(run).toUtf8();
    return out;
}

QString shownName(const QString &name)
{
    if (!hasKeptBytes(name))
        return name;
    QString shown = name;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (isKeptByte(name, i))
            shown[i] = QChar::ReplacementCharacter;
    }
    return shown;
}

QStringList shownNames(const QStringList &names)
{
    // Most folders hold text names only: the list is shared, not copied.
    if (std::none_of(names.cbegin(), names.cend(), [](const QString &n) { return hasKeptBytes(n); }))
        return names;
    QStringList shown;
    shown.reserve(names.size());
    for (const QString &n : names)
        shown.append(shownName(n));
    return shown;
}

QString shownPath(const QString &path)
{
    return QDir::toNativeSeparators(shownName(path));
}

QString shortPath(const QString &path, int maxChars)
{
    const QString full = shownPath(path);
    // Where each character as a reader sees it begins.
    QList<qsizetype> starts;
    QTextBoundaryFinder f(QTextBoundaryFinder::Grapheme, full);
    for (qsizetype at = 0; at >= 0 && at < full.size(); at = f.toNextBoundary())
        starts.append(at);
    if (starts.size() <= maxChars)
        return full;
    // The end names the folder itself: it keeps the larger part.
    const qsizetype head = (maxChars - 1) * 2 / 5;
    const qsizetype tail = maxChars - 1 - head;
    return full.left(starts[head]) + QChar(0x2026) + full.mid(starts[starts.size() - tail]);
}

} // namespace fabro
