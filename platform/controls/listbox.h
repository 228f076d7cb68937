#pragma once

#include <QListWidget>

namespace fabro {

// A list box with at most one selected item. Click comes once for every pick
// the player makes, with the mouse or with the keyboard, also when the item
// picked is the one already selected (a click on it, or Space or Enter on
// the item with the focus frame). The second press of a double click is a
// pick when it lands on another item than the first, and then only.
class ListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ListBox(QWidget *parent = nullptr);

    // The selected item's text; empty when none is selected.
    QString text() const;
    int listCount() const { return count(); }
    QString list(int i) const;
    // Setting the item at the count appends a new item.
    void setList(int i, const QString &text);
    // Index of the selected item, -1 when none.
    int listIndex() const;

signals:
    void Click();

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event = nullptr) const override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    int m_pickedOnPress = -1;
};

} // namespace fabro
