#pragma once

#include <QPushButton>

namespace fabro {

// A command button; a member of a control array passes its index with Click.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    explicit CommandButton(QWidget *parent = nullptr);

    int index() const { return m_index; }
    void setIndex(int index) { m_index = index; }

    QString caption() const { return text(); }
    void setCaption(const QString &caption);

signals:
    void Click(int index);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    int m_index = -1;
};

} // namespace fabro
