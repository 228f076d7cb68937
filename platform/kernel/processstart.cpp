#include "kernel/processstart.h"

#include "desktop/installedicon.h"
#include "fabroconfig.h"
#include "files/filesystem.h"
#ifdef Q_OS_WASM
#include "kernel/webpage.h"
#endif

#include <QApplication>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>
#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#if FABRO_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace fabro {

namespace {

// Without a display Qt aborts with a long message; say it in one line instead.
bool displayMissing(QString *why)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS) && !defined(Q_OS_WASM)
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

QString desktopName(const QProcessEnvironment &environment)
{
    const QString current = environment.value(QStringLiteral("XDG_CURRENT_DESKTOP"));
    if (!current.isEmpty())
        return current.toUpper();
    if (!environment.value(QStringLiteral("KDE_FULL_SESSION")).isEmpty())
        return QStringLiteral("KDE");
    if (!environment.value(QStringLiteral("GNOME_DESKTOP_SESSION_ID")).isEmpty())
        return QStringLiteral("GNOME");
    const QString session = environment.value(QStringLiteral("DESKTOP_SESSION"));
    if (session == QStringLiteral("gnome"))
        return QStringLiteral("GNOME");
    if (session == QStringLiteral("xfce"))
        return QStringLiteral("XFCE");
    if (session == QStringLiteral("kde"))
        return QStringLiteral("KDE");
    return {};
}

QString platformThemeFor(const QString &desktop, const QString &chosen)
{
    if (!chosen.isEmpty())
        return {};
    // The desktops for which Qt tries its GTK theme first.
    static const QStringList gtkBased = {QStringLiteral("GNOME"), QStringLiteral("X-CINNAMON"), QStringLiteral("UNITY"),
                                         QStringLiteral("MATE"),  QStringLiteral("XFCE"),       QStringLiteral("LXDE")};
    for (const QString &name : desktop.toUpper().split(u':')) {
        if (name == QStringLiteral("KDE"))
            return {};
        if (gtkBased.contains(name))
            return QStringLiteral("gnome");
    }
    return {};
}

namespace {

// Names the platform theme the windows are to have, and hides the desktop's
// name, for Qt loads the GTK theme for a GTK desktop even when another theme
// is named. Nothing is put back: Qt's other threads may read the environment
// from the moment the application is made, and changing it then would race
// with them; the program starts no other program and reads none of these
// names itself.
void chooseTheme(const QString &theme)
{
    if (theme.isEmpty())
        return;
    for (const char *name : {"XDG_CURRENT_DESKTOP", "GNOME_DESKTOP_SESSION_ID", "DESKTOP_SESSION"})
        qunsetenv(name);
    qputenv("QT_QPA_PLATFORMTHEME", theme.toLatin1());
}

// Runs its work once, as soon as the first frame of a window is on the
// screen: what has no part in that frame does not hold it up.
class AfterFirstFrame : public QObject {
public:
    AfterFirstFrame(std::function<void()> work, QObject *parent)
        : QObject(parent)
        , m_work(std::move(work))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            qApp->removeEventFilter(this);
            // Queued: the frame being painted reaches the screen first.
            QTimer::singleShot(0, this, [this] {
                m_work();
                deleteLater();
            });
        }
        return false;
    }

private:
    std::function<void()> m_work;
};

#if FABRO_HAVE_FONTCONFIG
// Qt takes the launch's startup id out of the environment while it connects
// to the display, when fontconfig may be reading the environment on the other
// thread. Taking a variable out moves down every one after it, which a reader
// could step over; put last, nothing else moves.
void putStartupIdLast()
{
    static const char name[] = "DESKTOP_STARTUP_ID";
    if (!qEnvironmentVariableIsSet(name))
        return;
    const QByteArray id = qgetenv(name);
    qunsetenv(name);
    qputenv(name, id);
}
#endif

} // namespace

void prepareEnvironment()
{
    chooseTheme(platformThemeFor(desktopName(QProcessEnvironment::systemEnvironment()),
                                 qEnvironmentVariable("QT_QPA_PLATFORMTHEME")));
    // On an X server Qt draws each window into a segment of memory shared
    // with the server, made when the window is made and dropped with it:
    // several milliseconds each time a window is loaded afresh, where sending
    // the drawing of a window this size costs a fraction of one.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
}

int runProgram(int &argc, char **argv, const char *programName, const char *desktopId, const ProgramWords &words,
               const ProgramBuilder &build)
{
    QString why;
    if (displayMissing(&why)) {
        std::fprintf(stderr, "%s: %s: %s\n", programName, words.noDisplay.toLocal8Bit().constData(),
                     why.toLocal8Bit().constData());
        return 1;
    }
    prepareEnvironment();
#if FABRO_HAVE_FONTCONFIG
    // Most of the first font lookup is fontconfig reading its configuration;
    // on another core while Qt connects to the display, it is done by the time
    // the first window needs a font. Joined before anything else reads fonts.
    putStartupIdLast();
#ifdef __GLIBC__
    // One heap for all threads: the configuration, read on the second thread,
    // would otherwise start a heap of its own, kept to the end of the run.
    mallopt(M_ARENA_MAX, 1);
#endif
    std::thread fontconfig([] { FcInit(); });
    QApplication app(argc, argv);
    fontconfig.join();
#else
    QApplication app(argc, argv);
#endif
    // The application name is the class in each window's WM_CLASS, which the
    // desktop entry's StartupWMClass names; the desktop file name is the
    // Wayland app id.
#ifdef Q_OS_WASM
    prepareWebPage();
#endif
    QApplication::setApplicationName(QString::fromUtf8(programName));
    QApplication::setDesktopFileName(QString::fromUtf8(desktopId));
    // Looking the icon up in the desktop's icon theme reads the theme's whole
    // index, which takes longer than the rest of the first frame together;
    // the window manager takes the icon as well a moment later.
    new AfterFirstFrame([id = QString::fromUtf8(desktopId)] { QApplication::setWindowIcon(installedIcon(id)); }, &app);
    // The menus stay in their windows (see Form); told so before any menu bar
    // is made, Qt does not ask the session bus whether the desktop shows menus
    // in a bar of its own, a call it waits on before the first frame.
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    // The program decides itself when it ends: see Program.
    QApplication::setQuitOnLastWindowClosed(false);
    Program program(words);
    build(program);
    QObject::connect(&program, &Program::finished, &app, &QCoreApplication::quit, Qt::QueuedConnection);
#ifdef Q_OS_WASM
    // In a page the event loop never returns: the page is told instead.
    QObject::connect(&program, &Program::finished, &app, [] { tellPageEnded(0); }, Qt::QueuedConnection);
#endif
    program.start();
    const int code = app.exec();
    // A worker may still wait on a disk that does not answer, a network
    // share whose server went away, for as long as it stays away. The windows
    // are gone already; nothing left to tidy is worth waiting for it.
    if (diskWorkersRunning() > 0) {
        std::fflush(nullptr);
        std::_Exit(code);
    }
    return code;
}

} // namespace fabro
