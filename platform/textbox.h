#pragma once

#include <QLineEdit>

namespace fabro {

// A single-line text box.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget *parent = nullptr);

signals:
    void DblClick();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // The last left press landed here, so a double click is its second half.
    bool m_firstHalf = false;
};

} // namespace fabro
