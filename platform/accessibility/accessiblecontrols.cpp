/*
 * Registers a factory with Qt that gives labels and text boxes their own accessible interfaces.
 */
#include "accessibility/accessiblecontrols.h"

#include "accessibility/labelaccessible.h"
#include "accessibility/textboxaccessible.h"
#include "controls/label.h"
#include "controls/textbox.h"

#include <QAccessible>

namespace fabro {

namespace {

QAccessibleInterface *describe(const QString &className, QObject *object)
{
    // The class name was compared, so the cast below fits.
    if (className == QLatin1String(Label::staticMetaObject.className()))
        return new LabelAccessible(static_cast<Label *>(object));
    if (className == QLatin1String(TextBox::staticMetaObject.className()))
        return new TextBoxAccessible(static_cast<TextBox *>(object));
    // Null leaves the object to Qt's other factories.
    return nullptr;
}

} // namespace

void AccessibleControls::install()
{
    // A static local runs its initialiser once, so repeated calls install one factory.
    static const bool installed = [] {
        QAccessible::installFactory(describe);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace fabro
