#include "kernel/program.h"

#include "accessibility/accessiblecontrols.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace fabro {

Program::Program(ProgramWords words, QObject *parent)
    : QObject(parent)
    , m_words(std::move(words))
{
    AccessibleControls::install();
    if (m_words.language.isEmpty())
        return;
    // Qt's own translation as the system installs it, or as the program
    // carries it where nothing is installed (a web browser); without it Qt's
    // English texts stay, and nothing else differs.
    auto *qt = new QTranslator(this);
    const QString name = QStringLiteral("qtbase_") + m_words.language;
    if (qt->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || qt->load(name, QStringLiteral(":/translations")))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
}

Program::~Program()
{
    // Windows go before the program; none is told about the others' unloading.
    for (auto &f : m_forms)
        f->disconnect(this);
}

void Program::adopt(std::unique_ptr<Form> form)
{
    Form *f = form.get();
    f->setMessageTitle(m_words.messageTitle);
    connect(f, &Form::unloaded, this, [this, f] { formUnloaded(f); });
    m_forms.push_back(std::move(form));
}

Form *Program::form(const QString &name) const
{
    for (const auto &f : m_forms) {
        if (f->name() == name)
            return f.get();
    }
    return nullptr;
}

Form &Program::startupForm() const
{
    Q_ASSERT(!m_forms.empty());
    return *m_forms.front();
}

QList<Form *> Program::forms() const
{
    QList<Form *> all;
    for (const auto &f : m_forms)
        all.append(f.get());
    return all;
}

void Program::start()
{
    startupForm().setVisible(true);
}

void Program::formUnloaded(Form *form)
{
    if (m_ended)
        return;
    if (form == &startupForm()) {
        m_ended = true;
        for (auto &f : m_forms)
            f->unload();
        emit finished();
        return;
    }
    for (auto &f : m_forms) {
        if (f->isShown())
            return;
    }
    startupForm().setVisible(true);
}

} // namespace fabro
