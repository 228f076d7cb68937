// The file window played against a real network share whose server went
// away: a FUSE file system of the test's own that never answers, mounted
// where the tests may mount (root and /dev/fuse; skipped elsewhere). The
// player opens the file window, moves between folders, opens the drive list,
// chooses the dead drive, chooses another, goes back and closes; and a
// program closed while a worker waits on the share ends at once.
#include "atoncefilesystem.h"
#include "controls/dirlist.h"
#include "controls/drivelist.h"
#include "controls/filelist.h"
#include "deadshare.h"
#include "files/filesystem.h"
#include "files/paths.h"
#include "form1.h"
#include "form2.h"
#include "game.h"
#include "kernel/form.h"
#include "kernel/processstart.h"
#include "player.h"
#include "playerinput.h"
#include "projectfabro2.h"
#include "savedgamestree.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <thread>

using namespace fabro;

namespace {

// In a child process: the real program, with the file window opened on the
// dead drive and both windows closed while the drive keeps a worker waiting.
int playAndClose(int &argc, char **argv, const QString &dead)
{
    return runProgram(argc, argv, "PROJECTFABRO2", "fabro-deadshare", game::words(), [dead](Program &program) {
        buildPROJECTFABRO2(program);
        QTimer::singleShot(0, &program, [&program, dead] {
            Form &main = *program.form("Form1");
            Form &files = *program.form("Form2");
            std::printf("%s\n", test::chooseMenu(main, "mnladuj") ? "opened" : "no menu");
            std::fflush(stdout);
            test::widget<DriveList>(files, Form2Names::Drive1)->setDrive(dead);
            std::printf("%s\n", test::widget<DirList>(files, "Dir1")->isWaiting() ? "waiting" : "not waiting");
            files.window()->close();
            main.window()->close();
            std::printf("closed\n");
            std::fflush(stdout);
        });
    });
}

// The system's disks answered at once, but for the share, which is asked as
// the program asks it: on the disk gatherer's threads.
class AtOnceButTheShare : public test::AtOnceFileSystem {
public:
    explicit AtOnceButTheShare(const QString &share)
        : m_share(share)
    {
    }
    bool answersAtOnce(const QString &path) override { return !isAtOrUnder(path, m_share); }

private:
    const QString m_share;
};

} // namespace

// Whether the process's main thread is gone, though another of its threads
// may still be held in the kernel.
bool mainThreadEnded(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray s = stat.readAll();
    const qsizetype close = s.lastIndexOf(')');
    return close > 0 && close + 2 < s.size() && (s[close + 2] == 'Z' || s[close + 2] == 'X');
}

class tst_DeadShareMount : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_tree = std::make_unique<SavedGamesTree>();
        QVERIFY(m_tree->isValid());
        const QString where = m_tree->root() + "/serwer";
        QVERIFY(QDir().mkdir(where));
        m_share = std::make_unique<DeadShare>(where);
        if (!m_share->mounted())
            QSKIP(qPrintable("cannot mount a file system here: " + m_share->why()));
    }
    void cleanup()
    {
        if (m_share)
            m_share->wake();
        QTRY_COMPARE(diskWorkersRunning(), 0);
        m_program.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_share.reset();
        m_tree.reset();
    }

    void windowAnswersThroughoutAgainstADeadShare()
    {
        // Should the window's thread wait on the share, nothing in the test
        // runs again; the share is woken then, and the test fails.
        bool stuck = false;
        std::mutex lock;
        std::condition_variable over;
        bool done = false;
        std::thread watchdog([&] {
            std::unique_lock<std::mutex> l(lock);
            if (!over.wait_for(l, std::chrono::seconds(60), [&] { return done; })) {
                stuck = true;
                m_share->wake();
            }
        });
        const auto finish = qScopeGuard([&] {
            {
                std::lock_guard<std::mutex> l(lock);
                done = true;
            }
            over.notify_all();
            watchdog.join();
        });
        const QString dead = m_share->mountPoint();
        setFileSystem(std::make_shared<AtOnceButTheShare>(dead));
        const auto systemDisks = qScopeGuard([] { setFileSystem(nullptr); });
        m_program = std::make_unique<Program>(game::words());
        buildPROJECTFABRO2(*m_program);
        m_program->start();
        Form *main = m_program->form("Form1");
        Form *files = m_program->form("Form2");
        QVERIFY(QTest::qWaitForWindowExposed(main->window()));
        const auto drives = [&] { return test::widget<DriveList>(*files, Form2Names::Drive1); };
        const auto folders = [&] { return test::widget<DirList>(*files, Form2Names::Dir1); };
        const auto fileList = [&] { return test::widget<FileList>(*files, Form2Names::File1); };

        QVERIFY(test::clickMenu(main->window(), Form1Names::mnladuj));
        QCOMPARE(folders()->path(), m_tree->games());
        QVERIFY(test::doubleClickItem(folders(), "stare"));
        QCOMPARE(fileList()->path(), m_tree->games() + "/stare");
        QVERIFY(test::doubleClickItem(folders(), "gry"));
        QCOMPARE(fileList()->path(), m_tree->games());
        drives()->showPopup();
        QVERIFY(drives()->findText(dead) >= 0);
        drives()->hidePopup();

        QVERIFY(test::choose(drives(), dead));
        QCOMPARE(folders()->path(), m_tree->games());
        QTRY_VERIFY(m_share->waiting() > 0);
        // The share has had the window's question for its name since the
        // window opened: on a busy machine it may be known not to answer
        // already, and then the pick says so at once.
        if (folders()->isWaiting()) {
            test::typeOver(test::widget<QLineEdit>(*files, Form2Names::Text1), "w trakcie");
            QCOMPARE(test::widget<QLineEdit>(*files, Form2Names::Text1)->text(), QString("w trakcie"));
            const QLabel *note = folders()->findChild<QLabel *>("reading");
            QVERIFY(note && note->isVisible());
            QTRY_VERIFY_WITH_TIMEOUT(note->text().contains("nie odpowiada"), 10000);
        } else {
            const QList<QMessageBox *> toldFirst = test::shownMessages(files->window());
            QCOMPARE(toldFirst.size(), 1);
            QVERIFY2(toldFirst.first()->text().contains("nie odpowiada"), qPrintable(toldFirst.first()->text()));
            test::dismissMessages(files->window());
        }

        QVERIFY(test::choose(drives(), "/"));
        QCOMPARE(folders()->path(), QString("/"));
        QCOMPARE(fileList()->path(), QString("/"));
        // Known by now not to answer: chosen again, it says so at once.
        QVERIFY(test::choose(drives(), dead));
        const QList<QMessageBox *> told = test::shownMessages(files->window());
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.first()->text().contains("nie odpowiada"), qPrintable(told.first()->text()));
        test::dismissMessages(files->window());
        QCOMPARE(folders()->path(), QString("/"));
        QVERIFY(test::click(test::widget<QLabel>(*files, Form2Names::Lblplikoperacja)));
        QVERIFY(main->isShown());
        QVERIFY(test::clickMenu(main->window(), Form1Names::mnzapisz));
        QCOMPARE(folders()->path(), QString("/"));
        QCOMPARE(drives()->currentText(), QString("/"));

        QSignalSpy finished(m_program.get(), &Program::finished);
        QVERIFY(files->window()->close());
        QVERIFY(!files->isLoaded());
        QVERIFY(main->window()->close());
        QCOMPARE(finished.size(), 1);
        QVERIFY2(!stuck, "the window stopped answering");
    }

    void programEndsAtOnceWhileAWorkerWaits()
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("FABRO_PLAY_DEAD_SHARE", m_share->mountPoint());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        child.setProcessEnvironment(env);
        child.setWorkingDirectory(m_tree->games());
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(child.waitForStarted());
        const qint64 pid = child.processId();
        // The program has ended once its main thread has: the kernel keeps
        // only the worker whose question is in the share's hands, and lets
        // it go when the share answers. Bounded, not measured: the program
        // either ends or waits on the share for good.
        QTRY_VERIFY_WITH_TIMEOUT(mainThreadEnded(pid), 30000);
        m_share->wake();
        // It may have ended already: the share had not taken up every
        // question yet, and the kernel let the rest go.
        const bool ended = child.state() == QProcess::NotRunning || child.waitForFinished(30000);
        if (!ended) {
            child.kill();
            child.waitForFinished();
        }
        const QString out = QString::fromUtf8(child.readAllStandardOutput());
        QVERIFY2(ended, qPrintable("the program did not end; it said: " + out));
        QCOMPARE(out.split('\n', Qt::SkipEmptyParts), (QStringList{"opened", "waiting", "closed"}));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
    }

private:
    std::unique_ptr<SavedGamesTree> m_tree;
    std::unique_ptr<DeadShare> m_share;
    std::unique_ptr<Program> m_program;
};

int main(int argc, char **argv)
{
    const QByteArray dead = qgetenv("FABRO_PLAY_DEAD_SHARE");
    if (!dead.isEmpty())
        return playAndClose(argc, argv, QString::fromLocal8Bit(dead));
    QApplication app(argc, argv);
    tst_DeadShareMount test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_deadsharemount.moc"
