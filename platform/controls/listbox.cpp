#include "controls/listbox.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace fabro {

ListBox::ListBox(QWidget *parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(false);
}

QString ListBox::text() const
{
    const int i = listIndex();
    return i < 0 ? QString() : item(i)->text();
}

QString ListBox::list(int i) const
{
    const QListWidgetItem *it = item(i);
    return it ? it->text() : QString();
}

void ListBox::setList(int i, const QString &text)
{
    if (i == count())
        addItem(text);
    else if (QListWidgetItem *it = item(i))
        it->setText(text);
    else
        qWarning("ListBox %s: no item %d to set", qPrintable(objectName()), i);
}

int ListBox::listIndex() const
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

// Once an item is picked, one stays selected: a click beside the items or a
// Ctrl+click on the selected one does not clear the selection.
QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex &index, const QEvent *event) const
{
    if (!index.isValid())
        return QItemSelectionModel::NoUpdate;
    QItemSelectionModel::SelectionFlags flags = QListWidget::selectionCommand(index, event);
    if (flags & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))
        flags = QItemSelectionModel::ClearAndSelect;
    return flags;
}

// The item view hands the second press of a double click back here as a
// press when it lands on another item than the first; on the same item it
// picks nothing new.
void ListBox::mousePressEvent(QMouseEvent *event)
{
    m_pickedOnPress = -1;
    // Only the left button picks; the others would select without a Click.
    if (event->button() != Qt::LeftButton)
        return;
    QListWidget::mousePressEvent(event);
    const QListWidgetItem *under = itemAt(event->position().toPoint());
    if (under && under->isSelected()) {
        m_pickedOnPress = row(under);
        emit Click();
    }
}

// Dragging with the button held moves the selection; the item under the
// pointer when the button is released counts as one more pick.
void ListBox::mouseReleaseEvent(QMouseEvent *event)
{
    QListWidget::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || m_pickedOnPress < 0)
        return;
    const int now = listIndex();
    const int before = m_pickedOnPress;
    m_pickedOnPress = -1;
    if (now >= 0 && now != before)
        emit Click();
}

namespace {

// Space and Enter (the keypad's too) with no other modifier.
bool isPickKey(const QKeyEvent *event)
{
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    return event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

} // namespace

void ListBox::keyPressEvent(QKeyEvent *event)
{
    // Space and Enter pick the item with the focus frame, also when it is the
    // one selected: a keyboard player can pick it again as a click does.
    if (isPickKey(event) && currentIndex().isValid()) {
        selectionModel()->select(currentIndex(), QItemSelectionModel::ClearAndSelect);
        event->accept();
        emit Click();
        return;
    }
    const int before = listIndex();
    QListWidget::keyPressEvent(event);
    const int now = listIndex();
    if (now >= 0 && now != before)
        emit Click();
}

} // namespace fabro
