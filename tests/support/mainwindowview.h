#pragma once

// The main window as the player sees it: its controls by name, which group
// of the working area is shown, and the parts of the screen that no change of
// the working area may touch.
#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

namespace fabro {
class Form;
}

namespace fabro::test {

class MainWindowView {
public:
    // The window of the main window's form, loaded by this reference.
    explicit MainWindowView(Form &form1);

    QWidget *window() const { return m_window; }
    QPushButton *button(const QString &name) const;
    QListWidget *list(const QString &name) const;
    QComboBox *combo(const QString &name) const;
    QLabel *label(const QString &name) const;
    QLineEdit *textBox(const QString &name) const;
    bool shown(const QString &name) const;

    // The editor's five choices, in the order the name is made of them.
    static const QStringList &editorBoxes();
    // The fourteen controls of the product editor.
    static const QStringList &editorControls();
    // The groups of the working area: the seven lists by their names and
    // "editor" for the product editor.
    static const QStringList &groups();
    static const QStringList &categoryButtons();

    // The groups that have at least one control shown.
    QStringList shownGroups() const;
    // Empty when the working area is sound: at most one group shown, and the
    // product editor shown whole or not at all. Otherwise what is wrong.
    QString workingAreaFault() const;
    // Texts and visibility of the firm's name, its edit box, the date, the
    // cash and the category buttons, one line each.
    QStringList frame() const;
    // What the editor shows: its five texts with their selected entries, and
    // the name.
    QStringList editorState() const;
    // Every list of the window with its selected item.
    QStringList selections() const;

private:
    QWidget *control(const QString &name) const;
    QWidget *m_window;
};

} // namespace fabro::test
