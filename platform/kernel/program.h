#pragma once

#include "kernel/form.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace fabro {

// What the runtime says for the program that runs on it, in that program's
// words. The few texts the runtime has of its own, those of the drive,
// folder and file lists, are in runtimetexts.h.
struct ProgramWords {
    // The title of every message box.
    QString messageTitle;
    // Printed after the program's name, and before the reason, when there
    // is no display to open a window on.
    QString noDisplay;
    // The language of the texts that Qt shows on its own (the buttons of a
    // message box, a text box's right-click menu), "pl" for instance, the
    // same whatever the system's locale. Qt's English when empty or when
    // Qt's translation into it is not installed.
    QString language;
};

// The windows of one program, and Qt's own texts in the program's language
// while it lasts. The first window added is the start-up window.
// Closing it from its frame ends the program, whatever else is loaded;
// closing another window from its frame brings the start-up window back when
// nothing else is on screen, so the program never runs with no window shown.
class Program : public QObject {
    Q_OBJECT
public:
    explicit Program(ProgramWords words = {}, QObject *parent = nullptr);
    ~Program() override;

    const ProgramWords &words() const { return m_words; }

    template <class F, class... Args> F &add(Args &&...args)
    {
        auto form = std::make_unique<F>(*this, std::forward<Args>(args)...);
        F &ref = *form;
        adopt(std::move(form));
        return ref;
    }

    // The window of that name, or nullptr when this program has none.
    Form *form(const QString &name) const;
    Form &startupForm() const;
    QList<Form *> forms() const;
    // Loads and shows the start-up window.
    void start();
    bool hasEnded() const { return m_ended; }

signals:
    void finished();

private:
    void adopt(std::unique_ptr<Form> form);
    void formUnloaded(Form *form);

    const ProgramWords m_words;
    std::vector<std::unique_ptr<Form>> m_forms;
    bool m_ended = false;
};

// Adds a program's windows; a test may capture what its windows report to.
using ProgramBuilder = std::function<void(Program &)>;

} // namespace fabro
