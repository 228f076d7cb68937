#pragma once

// The main window's working area, as every test of it sees it: the groups
// that take turns there (each category button's list, the warehouse, the
// orders list and the product editor), which of them are shown, and whether
// the area is sound.
#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace fabro::test {

class WorkingArea {
public:
    struct Group {
        QString name; // the list's name, or "editor" for the product editor
        QStringList controls;
        QString button; // the category button that shows the group; empty for the rest
    };

    // The groups in the order the window declares them.
    static const QList<Group> &groups();
    static const Group &editor();
    // The editor's five choices, in the order the name is made of them.
    static const QStringList &editorBoxes();
    // The category buttons, in the order they stand.
    static const QStringList &categoryButtons();

    // The groups of the window with at least one control shown (as far as
    // the window goes: a control keeps this while its window is hidden). A
    // control the window lacks, as some programs do, is left aside.
    static QStringList shownGroups(const QWidget *window);
    // Empty when the area is sound: at most one group shown, and the product
    // editor shown whole or not at all. Otherwise what is wrong.
    static QString fault(const QWidget *window);
};

} // namespace fabro::test
