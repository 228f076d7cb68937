#include "look/systemlook.h"

#include "look/rawpicture.h"

#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QHash>
#include <QLabel>
#include <QLineEdit>

namespace fabro {

namespace {

// In order of preference: the stored face, then faces of the same metrics
// (on Windows its own TrueType successor first), then any sans-serif face
// with every Polish letter.
const QStringList Families = {QStringLiteral("MS Sans Serif"),
#ifdef Q_OS_WIN
                              QStringLiteral("Microsoft Sans Serif"),
#endif
                              QStringLiteral("Liberation Sans"),      QStringLiteral("Arimo"),
                              QStringLiteral("DejaVu Sans"),          QStringLiteral("Noto Sans")};

QStringList installedFamilies()
{
    QStringList installed = QFontDatabase::families();
#ifdef Q_OS_WIN
    // Windows' own "MS Sans Serif" is a bitmap face of six sizes: it would
    // neither keep 8.25 pt nor grow sharp with the screen's scaling. Windows
    // itself draws it scaled with "Microsoft Sans Serif", and so does this.
    if (!QFontDatabase::isSmoothlyScalable(Families.first()))
        installed.removeIf(
            [](const QString &name) { return name.compare(Families.first(), Qt::CaseInsensitive) == 0; });
#endif
    return installed;
}

} // namespace

QString defaultFamily(const QStringList &installed)
{
    // The font database names a family made by several foundries with the
    // foundry in brackets.
    for (const QString &family : Families) {
        for (const QString &name : installed) {
            if (name.section(QStringLiteral(" ["), 0, 0).compare(family, Qt::CaseInsensitive) == 0)
                return family;
        }
    }
    return {};
}

QFont defaultFont()
{
    // Qt picks the same face from the whole list, but asks fontconfig for the
    // fallbacks of every family missing from it, at every size and style:
    // the face found once and named alone costs a small part of that.
    static const QString found = defaultFamily(installedFamilies());
    QFont f;
    if (found.isEmpty())
        f.setFamilies(Families);
    else
        f.setFamily(found);
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(8.25);
    return f;
}

QFont controlFont(const FontSpec &spec)
{
    QFont f = defaultFont();
    if (spec.points > 0)
        f.setPointSizeF(spec.points);
    f.setBold(spec.bold);
    f.setItalic(spec.italic);
    return f;
}

QColor systemColour(Colour::Kind kind)
{
    const QPalette p = QApplication::palette();
    switch (kind) {
    case Colour::Kind::ButtonFace:
        return p.color(QPalette::Active, QPalette::Button);
    case Colour::Kind::Menu:
        return p.color(QPalette::Active, QPalette::Window);
    case Colour::Kind::InactiveBorder:
        return p.color(QPalette::Inactive, QPalette::Midlight);
    case Colour::Kind::Default:
    case Colour::Kind::Rgb:
        break;
    }
    return p.color(QPalette::Window);
}

void applyBackground(QWidget *widget, const Colour &colour)
{
    // Labels are opaque: with no colour of their own they take the button face.
    Colour::Kind kind = colour.kind;
    if (kind == Colour::Kind::Default) {
        if (!qobject_cast<QLabel *>(widget))
            return;
        kind = Colour::Kind::ButtonFace;
    }
    const QColor c = kind == Colour::Kind::Rgb ? colour.rgb : systemColour(kind);
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, c);
    p.setColor(QPalette::Base, c);
    if (qobject_cast<QComboBox *>(widget))
        p.setColor(QPalette::Button, c);
    widget->setPalette(p);
    widget->setAutoFillBackground(true);
}

void applyAlignment(QWidget *widget, Align align)
{
    const Qt::Alignment h = align == Align::Centre ? Qt::AlignHCenter
        : align == Align::Right                    ? Qt::AlignRight
                                                   : Qt::AlignLeft;
    if (auto *l = qobject_cast<QLabel *>(widget))
        l->setAlignment(h | Qt::AlignTop);
    else if (auto *t = qobject_cast<QLineEdit *>(widget))
        t->setAlignment(h | Qt::AlignVCenter);
}

QImage picture(const QString &path)
{
    static QHash<QString, QImage> loaded;
    auto it = loaded.constFind(path);
    if (it == loaded.cend())
        it = loaded.insert(path, readPicture(path));
    return *it;
}

} // namespace fabro
