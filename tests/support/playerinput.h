#pragma once

// Typing as a player does. QTest::keyClicks only takes ASCII; Polish letters
// and other characters come as key events that carry their text.
#include <QTest>
#include <QTextBoundaryFinder>

namespace fabro::test {

inline void typeText(QWidget *widget, const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    for (qsizetype end = finder.toNextBoundary(); end > 0; end = finder.toNextBoundary()) {
        const QString character = text.mid(start, end - start);
        start = end;
        if (character.size() == 1 && character.at(0).unicode() < 128) {
            QTest::keyClick(widget, character.at(0).toLatin1());
            continue;
        }
        QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, character, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, character, Qt::NoModifier);
    }
}

} // namespace fabro::test
