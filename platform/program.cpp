#include "program.h"

#include "installedicon.h"

#include <QApplication>
#include <QFileInfo>

#include <cstdio>
#include <thread>

#ifdef FABRO_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace fabro {

Program::Program(ProgramWords words, QObject *parent)
    : QObject(parent)
    , m_words(std::move(words))
{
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

namespace {

// Without a display Qt aborts with a long message; say it in one line instead.
bool displayMissing(QString *why)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return false;
    const QString display = qEnvironmentVariable("DISPLAY");
    if (display.isEmpty()) {
        *why = QStringLiteral("zmienna DISPLAY nie jest ustawiona / DISPLAY is not set");
        return true;
    }
    if (display.startsWith(':')) {
        const QString number = display.mid(1).section('.', 0, 0);
        if (!QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X") + number)) {
            *why = QStringLiteral("ekran %1 nie odpowiada / display %1 is not running").arg(display);
            return true;
        }
    }
#else
    Q_UNUSED(why);
#endif
    return false;
}

} // namespace

QString platformThemeFor(const QString &desktop, const QString &chosen)
{
    if (!chosen.isEmpty())
        return {};
    // The desktops for which Qt tries its GTK theme first.
    static const QStringList gtkBased = {QStringLiteral("GNOME"), QStringLiteral("X-CINNAMON"),
                                         QStringLiteral("UNITY"), QStringLiteral("MATE"), QStringLiteral("XFCE"),
                                         QStringLiteral("LXDE")};
    for (const QString &name : desktop.toUpper().split(u':')) {
        if (name == QStringLiteral("KDE"))
            return {};
        if (gtkBased.contains(name))
            return QStringLiteral("gnome");
    }
    return {};
}

int runProgram(int &argc, char **argv, const char *programName, const char *desktopId,
               const ProgramWords &words, const ProgramBuilder &build)
{
    QString why;
    if (displayMissing(&why)) {
        std::fprintf(stderr, "%s: %s: %s\n", programName, words.noDisplay.toLocal8Bit().constData(),
                     why.toLocal8Bit().constData());
        return 1;
    }
    const QString theme =
        platformThemeFor(qEnvironmentVariable("XDG_CURRENT_DESKTOP"), qEnvironmentVariable("QT_QPA_PLATFORMTHEME"));
    if (!theme.isEmpty())
        qputenv("QT_QPA_PLATFORMTHEME", theme.toLatin1());
#ifdef FABRO_HAVE_FONTCONFIG
    // Most of the first font lookup is fontconfig reading its configuration;
    // on another core while Qt connects to the display, it is done by the time
    // the first window needs a font. Joined before anything else reads fonts.
    std::thread fontconfig([] { FcInit(); });
    QApplication app(argc, argv);
    fontconfig.join();
#else
    QApplication app(argc, argv);
#endif
    // The application name is the class in each window's WM_CLASS, which the
    // desktop entry's StartupWMClass names; the desktop file name is the
    // Wayland app id.
    QApplication::setApplicationName(QString::fromUtf8(programName));
    QApplication::setDesktopFileName(QString::fromUtf8(desktopId));
    QApplication::setWindowIcon(installedIcon(QString::fromUtf8(desktopId)));
    // The program decides itself when it ends: see Program.
    QApplication::setQuitOnLastWindowClosed(false);
    Program program(words);
    build(program);
    QObject::connect(&program, &Program::finished, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    program.start();
    return app.exec();
}

} // namespace fabro
