#pragma once

#include <QLabel>

namespace fabro {

// An opaque label; its caption is plain text, never markup.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget *parent = nullptr);

    QString caption() const { return text(); }
    void setCaption(const QString &caption);
    // Whether the window reacts to a click on the label.
    bool clickHandled() const;

signals:
    void Click();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    bool m_pressed = false;
    // The last left press landed here, so a double click is its second half.
    bool m_firstHalf = false;
};

} // namespace fabro
