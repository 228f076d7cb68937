#include "controls/combobox.h"

#include <QLineEdit>

namespace fabro {

ComboBox::ComboBox(QWidget *parent)
    : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    // When editing ends, QComboBox looks the typed text up among the entries,
    // ignoring case, and replaces it with the entry it finds: typed text must
    // stay as typed.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    connect(this, &QComboBox::activated, this, [this] { emit Click(); });
}

void ComboBox::setEntries(const QStringList &entries)
{
    const QString typed = currentText();
    clear();
    addItems(entries);
    setCurrentIndex(-1);
    setEditText(typed);
}

} // namespace fabro
