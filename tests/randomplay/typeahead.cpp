#include "typeahead.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QThread>

#include <algorithm>

namespace fabro::test {

namespace {

constexpr qint64 OneMs = 1000 * 1000;
constexpr qint64 AwakeNs = 200 * 1000;

// The list that looks up what is typed into w: w itself, or the list of a
// drop-down without a box to type in; none for the rest.
const QObject *lookerOf(const QObject *w)
{
    if (qobject_cast<const QAbstractItemView *>(w))
        return w;
    if (auto *combo = qobject_cast<const QComboBox *>(w); combo && !combo->isEditable())
        return combo->view();
    return nullptr;
}

// Whether a list looks the key up: a key that types something; Tab in a
// drop-down's open list, where it has nowhere else to take the focus; and
// Backspace in a closed drop-down without a box. Enter, Escape and the rest
// act or do nothing.
bool looksUp(const QObject *receiver, int key, const QString &text)
{
    if (!text.isEmpty() && text.at(0).isPrint())
        return true;
    auto *w = qobject_cast<const QWidget *>(receiver);
    return (key == Qt::Key_Tab && w && w->window()->windowType() == Qt::Popup)
           || (key == Qt::Key_Backspace && qobject_cast<const QComboBox *>(receiver));
}

} // namespace

TypeAhead::TypeAhead()
    : m_interval(QApplication::keyboardInputInterval())
{
    QApplication::setKeyboardInputInterval(0);
    qApp->installEventFilter(this);
}

TypeAhead::~TypeAhead()
{
    qApp->removeEventFilter(this);
    QApplication::setKeyboardInputInterval(m_interval);
}

bool TypeAhead::eventFilter(QObject *watched, QEvent *event)
{
    if (m_armed && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const QObject *looker = lookerOf(watched);
        if (looker && looksUp(watched, key->key(), key->text()))
            m_reached.push_back(looker);
    }
    return false;
}

void TypeAhead::awaitKey(QWidget *target, int key, const QString &text)
{
    std::erase_if(m_typedInto, [](const auto &typed) { return typed.second.nsecsElapsed() >= OneMs; });
    m_armed = true;
    const QObject *looker = looksUp(target, key, text) ? lookerOf(target) : nullptr;
    const auto last = std::find_if(m_typedInto.cbegin(), m_typedInto.cend(),
                                   [looker](const auto &typed) { return typed.first == looker; });
    if (!looker || last == m_typedInto.cend())
        return;
    // Asleep for most of it, and the last moment awake: a sleep ends a good
    // while after it is due.
    for (qint64 left = OneMs - last->second.nsecsElapsed(); left > 0; left = OneMs - last->second.nsecsElapsed()) {
        if (left > 2 * AwakeNs)
            QThread::usleep(static_cast<unsigned long>((left - AwakeNs) / 1000));
        else
            QThread::yieldCurrentThread();
    }
    m_typedInto.erase(last);
}

void TypeAhead::keyDone()
{
    m_armed = false;
    for (const QObject *looker : m_reached) {
        std::erase_if(m_typedInto, [looker](const auto &typed) { return typed.first == looker; });
        m_typedInto.emplace_back(looker, QElapsedTimer());
        m_typedInto.back().second.start();
    }
    m_reached.clear();
}

} // namespace fabro::test
