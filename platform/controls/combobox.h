#pragma once

#include <QComboBox>

namespace fabro {

// A drop-down combo box with an editable text field. Its entry list is fixed:
// typed text stays exactly as typed, is never added as an entry and never
// completed into one. Click comes when an entry is chosen from the list, with
// the mouse, the keyboard or the wheel, and text() then holds that entry;
// typing raises nothing.
class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(QWidget *parent = nullptr);

    QString text() const { return currentText(); }
    void setText(const QString &text) { setEditText(text); }
    // The fixed entries, with none chosen.
    void setEntries(const QStringList &entries);

signals:
    void Click();
};

} // namespace fabro
