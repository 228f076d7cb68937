/*
 * Turns declared fonts, colours and alignments into Qt settings on widgets, and serves pictures
 * through Qt's pixmap cache. controlFont builds on defaultFont, and applyBackground gets named
 * colours from systemColour, which reads the application palette at each call.
 */
#include "systemlook.h"

#include "label.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPixmapCache>

namespace fabro {

QFont defaultFont()
{
    QFont f;
    // Qt takes the first of these that is installed; the style hint guides its choice when none
    // is.
    f.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                   QStringLiteral("Arimo"), QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans")});
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(8.25);
    return f;
}

QFont controlFont(const FontSpec &spec)
{
    QFont f = defaultFont();
    // A size of zero or less keeps the default 8.25 pt.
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
        // Any other widget without a colour of its own keeps its palette and fill setting
        // untouched.
        if (!qobject_cast<Label *>(widget))
            return;
        kind = Colour::Kind::ButtonFace;
    }
    const QColor c = kind == Colour::Kind::Rgb ? colour.rgb : systemColour(kind);
    QPalette p = widget->palette();
    // Labels paint their background from Window and text boxes from Base, so both are set; a combo
    // box may use Button too.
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
                            : align == Align::Right ? Qt::AlignRight
                                                    : Qt::AlignLeft;
    if (auto *l = qobject_cast<Label *>(widget))
        l->setAlignment(h | Qt::AlignTop);
    else if (auto *t = qobject_cast<QLineEdit *>(widget))
        t->setAlignment(h | Qt::AlignVCenter);
}

QPixmap cachedPicture(const QString &path)
{
    QPixmap pm;
    // The cache has a size limit, so a picture it has dropped is loaded again here.
    if (!QPixmapCache::find(path, &pm)) {
        pm.load(path);
        QPixmapCache::insert(path, pm);
    }
    return pm;
}

} // namespace fabro
