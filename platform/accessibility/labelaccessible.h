#pragma once

#include <QAccessibleWidget>

namespace fabro {

class Label;

// A label as a screen reader sees it: static text named by its caption and,
// when the window handles its click, a press action that does the same, with
// the label's key, if it has one, as the action's key binding.
class LabelAccessible : public QAccessibleWidget {
public:
    explicit LabelAccessible(Label *label);

    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    Label *label() const;
};

} // namespace fabro
