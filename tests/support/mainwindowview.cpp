/*
 * Finds the main window's controls by name and turns parts of the window into lines of text. What
 * belongs to the working area is asked of WorkingArea, so the tests and the window share one set
 * of names. The lines of frame, editorState and selections can be kept before an action and
 * compared with those after it.
 */
#include "mainwindowview.h"

#include "form1.h"
#include "kernel/form.h"
#include "workingarea.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace fabro::test {

MainWindowView::MainWindowView(Form &form1)
    : m_window(form1.window())
{
}

// The search goes through all levels of the window. A name that is not found ends the test
// program, so the result is never null; the typed getters built on this still give null when the
// control is of another class.
QWidget *MainWindowView::control(const QString &name) const
{
    QWidget *w = m_window->findChild<QWidget *>(name);
    if (!w)
        qFatal("The main window has no control %s", qPrintable(name));
    return w;
}

QPushButton *MainWindowView::button(const QString &name) const { return qobject_cast<QPushButton *>(control(name)); }
QListWidget *MainWindowView::list(const QString &name) const { return qobject_cast<QListWidget *>(control(name)); }
QComboBox *MainWindowView::combo(const QString &name) const { return qobject_cast<QComboBox *>(control(name)); }
QLabel *MainWindowView::label(const QString &name) const { return qobject_cast<QLabel *>(control(name)); }
QLineEdit *MainWindowView::textBox(const QString &name) const { return qobject_cast<QLineEdit *>(control(name)); }

// Shown as far as the window goes: a control keeps this while its window is
// hidden.
bool MainWindowView::shown(const QString &name) const { return !control(name)->isHidden(); }

const QStringList &MainWindowView::editorBoxes()
{
    return WorkingArea::editorBoxes();
}

const QStringList &MainWindowView::editorControls()
{
    return WorkingArea::editor().controls;
}

const QStringList &MainWindowView::groups()
{
    // Built at the first call and kept, so that the reference returned stays valid.
    static const QStringList names = [] {
        QStringList n;
        for (const WorkingArea::Group &g : WorkingArea::groups())
            n << g.name;
        return n;
    }();
    return names;
}

const QStringList &MainWindowView::categoryButtons()
{
    return WorkingArea::categoryButtons();
}

QStringList MainWindowView::shownGroups() const
{
    return WorkingArea::shownGroups(m_window);
}

QString MainWindowView::workingAreaFault() const
{
    return WorkingArea::fault(m_window);
}

QStringList MainWindowView::frame() const
{
    QStringList lines;
    // A shown control X with the text abc, at 8,16 and 120 by 20 pixels, gives: X "abc" shown 8,16
    // 120x20. A control that moves or changes size alters its line just as a new text does.
    auto line = [&](const QString &name, const QString &text) {
        QWidget *w = control(name);
        lines << QStringLiteral("%1 \"%2\" %3 %4,%5 %6x%7")
                     .arg(name, text, shown(name) ? "shown" : "hidden")
                     .arg(w->x())
                     .arg(w->y())
                     .arg(w->width())
                     .arg(w->height());
    };
    line(Form1Names::LBLNAZWAFIRMY, label(Form1Names::LBLNAZWAFIRMY)->text());
    line(Form1Names::TXTNAZWAFIRMY, textBox(Form1Names::TXTNAZWAFIRMY)->text());
    line(Form1Names::LBLDATA, label(Form1Names::LBLDATA)->text());
    line(Form1Names::Label1, label(Form1Names::Label1)->text());
    line(Form1Names::LBLKASA2, label(Form1Names::LBLKASA2)->text());
    // The mark for a disabled button makes a change of its enabled state show up as well.
    for (const QString &b : categoryButtons())
        line(b, button(b)->text() + (button(b)->isEnabled() ? "" : " disabled"));
    return lines;
}

QStringList MainWindowView::editorState() const
{
    QStringList state;
    // Text and index are both noted, since an editable combo box can show a text that is not its
    // current entry. The index is -1 when no entry is current.
    for (const QString &b : editorBoxes())
        state << QStringLiteral("%1 \"%2\" entry %3").arg(b, combo(b)->currentText()).arg(combo(b)->currentIndex());
    state << QStringLiteral("LBLNAZWA \"%1\"").arg(label(Form1Names::LBLNAZWA)->text());
    return state;
}

QStringList MainWindowView::selections() const
{
    QStringList state;
    for (const QString &g : groups()) {
        // The editor is a group of several controls, not one list that could have a selected item.
        if (g == WorkingArea::editor().name)
            continue;
        QListWidget *l = list(g);
        const QList<QListWidgetItem *> selected = l->selectedItems();
        // A list without a selection is noted as "-"; of several selected items only the first is
        // named.
        state << QStringLiteral("%1: %2").arg(g, selected.isEmpty() ? QStringLiteral("-") : selected.first()->text());
    }
    return state;
}

} // namespace fabro::test
