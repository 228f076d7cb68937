#pragma once

#include <QElapsedTimer>
#include <QObject>

#include <utility>
#include <vector>

class QWidget;

namespace fabro::test {

// A list, or a drop-down without a box to type in, goes to the item that
// starts with the keys typed there, a key that comes within the keyboard
// input interval of the one before adding to it. Timed by the clock, which
// keys count together would depend on how fast the machine runs the player.
// While a TypeAhead lasts the interval is none, and the player lets a
// millisecond go by before a key that may be looked up in a list that was
// sent one less than that ago: each key is a search of its own.
class TypeAhead : public QObject {
    Q_OBJECT
public:
    TypeAhead();
    ~TypeAhead() override;

    // Before a key goes to target, with the text it types (none for most
    // keys that are no character).
    void awaitKey(QWidget *target, int key, const QString &text);
    // Once the key is handled: the lists it came to are timed from now.
    void keyDone();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    const int m_interval;
    bool m_armed = false;
    // The lists that looked up the key under way.
    std::vector<const QObject *> m_reached;
    // The lists that looked up a key less than a millisecond ago, and since
    // when.
    std::vector<std::pair<const QObject *, QElapsedTimer>> m_typedInto;
};

} // namespace fabro::test
