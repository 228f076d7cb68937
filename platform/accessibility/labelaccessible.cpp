/*
 * Presents a label to assistive tools, adding a press action when its click is handled. Listing
 * and running the action test the same three conditions, so what is offered can be done.
 */
#include "accessibility/labelaccessible.h"

#include "controls/label.h"

#include <QShortcut>

namespace fabro {

LabelAccessible::LabelAccessible(Label *label)
    : QAccessibleWidget(label, QAccessible::StaticText)
{
}

Label *LabelAccessible::label() const
{
    return static_cast<Label *>(widget());
}

QString LabelAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name) {
        // An explicit accessible name wins over the caption.
        const QString name = label()->accessibleName();
        return name.isEmpty() ? label()->text() : name;
    }
    return QAccessibleWidget::text(t);
}

QStringList LabelAccessible::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    if (label()->clickHandled() && label()->isVisible() && label()->isEnabled())
        names.prepend(pressAction());
    return names;
}

void LabelAccessible::doAction(const QString &actionName)
{
    if (actionName == pressAction()) {
        // Tested again, since the label may have been hidden or disabled after the action was
        // listed.
        if (label()->clickHandled() && label()->isVisible() && label()->isEnabled())
            emit label()->Click();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

QStringList LabelAccessible::keyBindingsForAction(const QString &actionName) const
{
    if (actionName != pressAction())
        return QAccessibleWidget::keyBindingsForAction(actionName);
    QStringList keys;
    // Direct children are enough: the label's own shortcuts are looked for, and without one the
    // list stays empty.
    for (const QShortcut *s : label()->findChildren<QShortcut *>(Qt::FindDirectChildrenOnly))
        keys.append(s->key().toString(QKeySequence::NativeText));
    return keys;
}

} // namespace fabro
