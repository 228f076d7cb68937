#pragma once

#include <QLineEdit>

namespace fabro {

// A single-line text box. Ctrl+Enter does what a double click does; plain
// Enter does nothing.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget *parent = nullptr);
    // Whether the window reacts to a double click in the box.
    bool dblClickHandled() const;

signals:
    void DblClick();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // The last left press landed here, so a double click is its second half.
    bool m_firstHalf = false;
};

} // namespace fabro
