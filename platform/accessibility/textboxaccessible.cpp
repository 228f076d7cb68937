/*
 * Lets assistive tools read, select and edit the contents of a text box. Calls go straight to the
 * widget, which holds the text, caret and selection, so nothing is cached here that could go
 * stale. Offsets count from 0 and an end offset is exclusive. The three editing calls meet in
 * replaceText, where the read-only check sits.
 */
#include "accessibility/textboxaccessible.h"

#include "controls/textbox.h"

namespace fabro {

TextBoxAccessible::TextBoxAccessible(TextBox *box)
    : QAccessibleWidget(box, QAccessible::EditableText)
{
}

TextBox *TextBoxAccessible::box() const
{
    return static_cast<TextBox *>(widget());
}

void *TextBoxAccessible::interface_cast(QAccessible::InterfaceType t)
{
    // The result is a void pointer, so the cast must pick the right base first: with several
    // bases, each has its own address inside the object, and a plain this would lead to the wrong
    // virtual table.
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (t == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(t);
}

QString TextBoxAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return box()->text();
    return QAccessibleWidget::text(t);
}

void TextBoxAccessible::setText(QAccessible::Text t, const QString &text)
{
    // A read-only box keeps its text; that request goes to the base class, as do texts other than
    // the value.
    if (t == QAccessible::Value && !box()->isReadOnly())
        box()->setText(text);
    else
        QAccessibleWidget::setText(t, text);
}

QAccessible::State TextBoxAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    // Starts from the widget's general state and sets these two as opposites, so they cannot
    // contradict each other.
    s.editable = !box()->isReadOnly();
    s.readOnly = box()->isReadOnly();
    s.selectableText = true;
    return s;
}

QStringList TextBoxAccessible::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    if (box()->dblClickHandled() && box()->isVisible() && box()->isEnabled())
        names.append(pressAction());
    return names;
}

void TextBoxAccessible::doAction(const QString &actionName)
{
    if (actionName == pressAction()) {
        // The conditions match those in actionNames. If they fail, the press is dropped and not
        // passed to the base class.
        if (box()->dblClickHandled() && box()->isVisible() && box()->isEnabled())
            emit box()->DblClick();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

QStringList TextBoxAccessible::keyBindingsForAction(const QString &actionName) const
{
    // Reports the key for display; it does not bind it.
    if (actionName == pressAction())
        return {QKeySequence(Qt::CTRL | Qt::Key_Return).toString(QKeySequence::NativeText)};
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

void TextBoxAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    // The box has at most one selection, number 0. Without it both offsets stay 0, in step with
    // selectionCount.
    if (selectionIndex != 0 || !box()->hasSelectedText())
        return;
    *startOffset = box()->selectionStart();
    *endOffset = box()->selectionEnd();
}

int TextBoxAccessible::selectionCount() const
{
    return box()->hasSelectedText() ? 1 : 0;
}

void TextBoxAccessible::addSelection(int startOffset, int endOffset)
{
    // Replaces the current selection, as there is no room for a second.
    setSelection(0, startOffset, endOffset);
}

void TextBoxAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        box()->deselect();
}

void TextBoxAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    // The box wants a start and a length: offsets 2 and 5 become start 2, length 3.
    if (selectionIndex == 0)
        box()->setSelection(startOffset, endOffset - startOffset);
}

int TextBoxAccessible::cursorPosition() const
{
    return box()->cursorPosition();
}

void TextBoxAccessible::setCursorPosition(int position)
{
    box()->setCursorPosition(position);
}

QString TextBoxAccessible::text(int startOffset, int endOffset) const
{
    // A negative length would make mid return everything from startOffset on. In order, 1 and 4 on
    // JEANS give EAN.
    if (startOffset > endOffset)
        return {};
    return box()->text().mid(startOffset, endOffset - startOffset);
}

int TextBoxAccessible::characterCount() const
{
    // Counts UTF-16 units, so an emoji outside the basic plane counts as two.
    return int(box()->text().size());
}

// Where the character stands on screen, the text laid out in the box as
// aligned, when it fits.
QRect TextBoxAccessible::characterRect(int offset) const
{
    const QFontMetrics metrics = box()->fontMetrics();
    const QString text = box()->text();
    const QRect area = box()->contentsRect().marginsRemoved(box()->textMargins());
    int left = area.left();
    // Half the spare width goes to the left: in an area 100 wide, a text 40 wide starts 30 in.
    if (box()->alignment() & Qt::AlignHCenter)
        left += (area.width() - metrics.horizontalAdvance(text)) / 2;
    else if (box()->alignment() & Qt::AlignRight)
        left = area.right() - metrics.horizontalAdvance(text);
    // The width of the text before the character gives its left edge. At the end of the text, mid
    // is empty and the rectangle has no width.
    const QRect at(left + metrics.horizontalAdvance(text.left(offset)),
                   area.top() + (area.height() - metrics.height()) / 2, metrics.horizontalAdvance(text.mid(offset, 1)),
                   metrics.height());
    return QRect(box()->mapToGlobal(at.topLeft()), at.size());
}

int TextBoxAccessible::offsetAtPoint(const QPoint &point) const
{
    return box()->cursorPositionAt(box()->mapFromGlobal(point));
}

void TextBoxAccessible::scrollToSubstring(int startIndex, int)
{
    // Moving the caret brings the place into view; the end index is not used.
    box()->setCursorPosition(startIndex);
}

QString TextBoxAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    // The text has one uniform format, so any offset gets the whole range: 0 to 5 for JEANS.
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void TextBoxAccessible::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, {});
}

void TextBoxAccessible::insertText(int offset, const QString &text)
{
    // An empty range replaces nothing, so the text is put in before offset.
    replaceText(offset, offset, text);
}

void TextBoxAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    if (box()->isReadOnly())
        return;
    QString t = box()->text();
    // Works on a copy, so the box gets the finished text in a single setText.
    t.replace(startOffset, endOffset - startOffset, text);
    box()->setText(t);
}

} // namespace fabro
