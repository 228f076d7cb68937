// The file window while a disk does not answer, as a network share whose
// server went away: the window is played with a stand-in file system that
// keeps chosen places waiting until the test lets them go, so that each case
// holds, plays, checks the window answers, and then releases.
#include "files/diskgatherer.h"
#include "files/filesystem.h"
#include "filewindowfixture.h"
#include "form1.h"
#include "form2.h"
#include "game.h"
#include "heldfilesystem.h"
#include "kernel/form.h"
#include "kernel/program.h"
#include "player.h"
#include "playerinput.h"
#include "projectfabro2.h"
#include "savedgamestree.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace fabro;

class tst_DeadShare : public test::FileWindowFixture {
    Q_OBJECT

private slots:
    void init()
    {
        m_tree = std::make_unique<SavedGamesTree>();
        QVERIFY(m_tree->isValid());
        m_fs = std::make_shared<HeldFileSystem>();
        // What is not held answers at once: each case's order of events is
        // the same on a busy machine.
        m_fs->answerAtOnce(true);
        setFileSystem(m_fs);
        QVERIFY(startGame());
    }
    void cleanup()
    {
        DiskGatherer::instance().setThreadStarter({});
        DiskGatherer::instance().setIdleExpiry(std::chrono::seconds(30));
        m_fs->release();
        QTRY_COMPARE(diskWorkersRunning(), 0);
        endGame();
        setFileSystem(nullptr);
        m_fs.reset();
        m_tree.reset();
    }

    // The current folder does not answer: the window opens at once, the
    // folder list shows the way down to it, and both lists say they wait.
    void windowOpensOnAFolderThatDoesNotAnswer()
    {
        m_fs->hold(m_tree->games());

        QVERIFY(test::clickMenu(m_main->window(), Form1Names::mnladuj));

        QVERIFY(m_files->isShown());
        QCOMPARE(drives()->currentText(), SavedGamesTree::systemDrive());
        QCOMPARE(test::items(folders()), SavedGamesTree::chainTo(m_tree->games()));
        QCOMPARE(files()->count(), 0);
        QCOMPARE(note(folders()), QString("Wczytywanie folderu…"));
        QCOMPARE(note(files()), QString("Wczytywanie folderu…"));
        QCOMPARE(folders()->viewport()->cursor().shape(), Qt::BusyCursor);
        QCOMPARE(files()->viewport()->cursor().shape(), Qt::BusyCursor);
        test::typeOver(nameBox(), "w trakcie");
        QCOMPARE(nameBox()->text(), QString("w trakcie"));

        m_fs->release();
        QTRY_VERIFY(!folders()->isWaiting() && !files()->isWaiting() && !folders()->isReading()
                    && !files()->isReading());
        QCOMPARE(test::items(folders()), SavedGamesTree::chainTo(m_tree->games()) + SavedGamesTree::gameFolders());
        QCOMPARE(folders()->viewport()->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(test::items(files()), SavedGamesTree::gameFiles());
        QCOMPARE(note(folders()), QString());
        QCOMPARE(note(files()), QString());
    }

    // A drive that does not answer: the lists keep the folder they showed
    // and say they wait, then that the drive does not answer; the player goes
    // on elsewhere, and the drive's late answer changes nothing.
    void driveThatDoesNotAnswerLetsThePlayerGoOn_data()
    {
        QTest::addColumn<QString>("then");
        QTest::newRow("another folder") << "folder";
        QTest::newRow("another drive") << "drive";
        QTest::newRow("leaving the window") << "leave";
    }
    void driveThatDoesNotAnswerLetsThePlayerGoOn()
    {
        QFETCH(QString, then);
        m_fs->addDrive(m_tree->other(), "");
        QVERIFY(test::clickMenu(m_main->window(), Form1Names::mnladuj));
        QVERIFY(test::pick(files(), "zapis1.fab"));
        // Held from here: a drive held since the window asked its name would
        // be known not to answer by now on a busy machine, and said so at once.
        m_fs->hold(m_tree->other());
        QSignalSpy folderChanges(folders(), &DirList::Change);

        QVERIFY(test::choose(drives(), m_tree->other()));

        bool toldAtOnce = false;
        checkPickOfHeldDrive(toldAtOnce);
        if (QTest::currentTestFailed())
            return;
        if (!toldAtOnce) {
            QCOMPARE(drives()->currentText(), m_tree->other());
            QCOMPARE(note(folders()), QString("Wczytywanie folderu…"));
            QTRY_VERIFY_WITH_TIMEOUT(note(folders()).contains("nie odpowiada"), 60000);
        }
        QCOMPARE(folders()->path(), m_tree->games());
        QCOMPARE(test::items(folders()), SavedGamesTree::chainTo(m_tree->games()) + SavedGamesTree::gameFolders());
        QCOMPARE(test::items(files()), SavedGamesTree::gameFiles());
        QCOMPARE(files()->fileName(), QString("zapis1.fab"));
        QCOMPARE(folderChanges.size(), 0);
        QVERIFY(test::shownMessages(m_files->window()).isEmpty());
        QVERIFY(test::usable(folders(), "double-click"));

        QString where = m_tree->games() + "/stare";
        if (then == "folder") {
            QVERIFY(test::doubleClickItem(folders(), "stare"));
            QCOMPARE(test::items(files()), QStringList{"stary.fab"});
        } else if (then == "drive") {
            QVERIFY(test::choose(drives(), SavedGamesTree::systemDrive()));
            // Told at once, the drive list went back to the drive the lists
            // show: choosing it again leaves them where they are.
            where = toldAtOnce ? m_tree->games() : SavedGamesTree::systemRoot();
        } else {
            QVERIFY(test::click(operationLabel()));
            QVERIFY(m_main->isShown());
            QVERIFY(test::clickMenu(m_main->window(), Form1Names::mnzapisz));
            where = m_tree->games();
            QCOMPARE(files()->fileName(), QString("zapis1.fab"));
        }
        QCOMPARE(folders()->path(), where);
        QCOMPARE(files()->path(), where);
        QCOMPARE(drives()->currentText(), SavedGamesTree::systemDrive());
        QCOMPARE(note(folders()), QString());
        const QStringList seen = test::look(m_files->window());

        m_fs->release();
        QTRY_COMPARE(diskWorkersRunning(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(test::look(m_files->window()), seen);
        QVERIFY(test::shownMessages(m_files->window()).isEmpty());
    }

    // A folder that answers late opens when it answers: the file list
    // follows inside the folder list's Change, as always.
    void folderThatAnswersLateOpensThen()
    {
        const QString old = m_tree->games() + "/stare";
        m_fs->hold(old);
        QVERIFY(test::clickMenu(m_main->window(), Form1Names::mnladuj));
        QStringList happened;
        connect(folders(), &DirList::Change, this, [&] { happened << "Dir1 Change, files at " + files()->path(); });

        QVERIFY(test::doubleClickItem(folders(), "stare"));

        QCOMPARE(folders()->path(), m_tree->games());
        QCOMPARE(note(folders()), QString("Wczytywanie folderu…"));
        QVERIFY(happened.isEmpty());
        m_fs->release();
        QTRY_COMPARE(folders()->path(), old);
        QCOMPARE(happened, QStringList{"Dir1 Change, files at " + old});
        QTRY_VERIFY(!files()->isReading() && !folders()->isReading());
        QCOMPARE(test::items(folders()), SavedGamesTree::chainTo(old));
        QCOMPARE(test::items(files()), QStringList{"stary.fab"});
        QCOMPARE(note(folders()), QString());
        QCOMPARE(drives()->currentText(), SavedGamesTree::systemDrive());
    }

    // A folder still being read when the player asks for a place that
    // cannot be opened: the message says the lists still show it, and so
    // they do, read to its end, not cut where the reading stood.
    void folderShownIsReadToItsEndWhenTheNextCannotBeOpened_data()
    {
        QTest::addColumn<QString>("next");
        QTest::newRow("drive that cannot be read") << "drive";
        QTest::newRow("folder above that is gone") << "above";
    }
    void folderShownIsReadToItsEndWhenTheNextCannotBeOpened()
    {
        QFETCH(QString, next);
        const QString big = m_tree->games() + "/duży";
        QVERIFY(QDir().mkpath(big));
        QStringList fileNames, folderNames;
        for (int i = 0; i < 300; ++i) {
            fileNames.append(QString("gra%1.fab").arg(i, 3, 10, QChar('0')));
            QVERIFY(QFile(big + '/' + fileNames.last()).open(QIODevice::WriteOnly));
        }
        for (int i = 0; i < 20; ++i) {
            folderNames.append(QString("folder%1").arg(i, 2, 10, QChar('0')));
            QVERIFY(QDir(big).mkdir(folderNames.last()));
        }
        const QStringList chain = SavedGamesTree::chainTo(big);
        QVERIFY(test::clickMenu(m_main->window(), Form1Names::mnladuj));
        drives()->setSource([this] {
            return QList<Drive>{{SavedGamesTree::systemRoot(), SavedGamesTree::systemDrive()},
                                {m_tree->root() + "/brak-płyty", "e:"}};
        });
        m_fs->holdReading(big);
        QVERIFY(test::doubleClickItem(folders(), "duży"));
        // Both lists have opened the folder (on a loaded machine a moment
        // after the double click) and are held reading it.
        QTRY_COMPARE(folders()->path(), big);
        QTRY_COMPARE(files()->path(), big);
        QVERIFY(folders()->isReading());
        QVERIFY(files()->isReading());

        if (next == "drive") {
            QVERIFY(test::choose(drives(), "e:"));
        } else {
#ifdef Q_OS_WIN
            // Windows renames no folder that is a program's current folder.
            QVERIFY(QDir::setCurrent(m_tree->root()));
#endif
            QVERIFY(QDir(m_tree->root()).rename("gry", "gry-stare"));
            QVERIFY(test::doubleClickItem(folders(), "gry"));
        }

        const QList<QMessageBox *> messages = test::shownMessages(m_files->window());
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first()->text().contains("Listy pokazują nadal folder „" + QDir::toNativeSeparators(big) + "”"),
                 qPrintable(messages.first()->text()));
        test::dismissMessages(m_files->window());
        m_fs->release();
        QTRY_VERIFY(!files()->isReading() && !folders()->isReading());
        QCOMPARE(folders()->path(), big);
        QCOMPARE(test::items(folders()), chain + folderNames);
        QCOMPARE(files()->path(), big);
        QCOMPARE(test::items(files()), fileNames);
        QCOMPARE(drives()->currentText(), SavedGamesTree::systemDrive());
    }

    // Every drive of the mount table at once, before any disk answers; what
    // only a disk tells comes when it answers: a volume's name, and that a
    // "drive" is a single file bound into place.
    void driveListShowsEveryDriveAtOnce()
    {
        const QString file = m_tree->root() + "/plik";
        QVERIFY(QFile(file).open(QIODevice::WriteOnly));
        m_fs->addDrive(m_tree->other(), "SERWER");
        m_fs->addDrive(file, "");
        m_fs->hold(m_tree->other());
        m_fs->hold(file);
        QVERIFY(test::clickMenu(m_main->window(), Form1Names::mnladuj));

        const QString system = SavedGamesTree::systemDrive();
        QCOMPARE(offered(), (QStringList{system, m_tree->other(), file}));
        m_fs->release();
        QTRY_COMPARE(offered(), (QStringList{system, m_tree->other() + " [SERWER]"}));
        QCOMPARE(drives()->currentText(), SavedGamesTree::systemDrive());
    }

    // Closing the window while a drive keeps a worker waiting: the window
    // goes at once, and closing the main window ends the program.
    void closingWhileADriveDoesNotAnswer()
    {
        m_fs->addDrive(m_tree->other(), "");
        QVERIFY(test::clickMenu(m_main->window(), Form1Names::mnladuj));
        m_fs->hold(m_tree->other());
        QVERIFY(test::choose(drives(), m_tree->other()));
        bool toldAtOnce = false;
        checkPickOfHeldDrive(toldAtOnce);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(toldAtOnce || folders()->isWaiting());
        QSignalSpy finished(m_program.get(), &Program::finished);

        QVERIFY(m_files->window()->close());
        QVERIFY(!m_files->isLoaded());
        QVERIFY(m_main->isShown());
        QVERIFY(m_main->window()->close());

        QCOMPARE(finished.size(), 1);
        QVERIFY(diskWorkersRunning() > 0);
    }

    // An impatient player: the dead share chosen again and again, each time
    // followed by the system's drive. The share keeps one thread waiting,
    // however often it is chosen; once it is known not to answer, choosing it
    // says so at once, and the lists stay where they were.
    void deadShareChosenAgainAndAgainCostsOneThread()
    {
        m_fs->addDrive(m_tree->other(), "");
        QVERIFY(test::clickMenu(m_main->window(), Form1Names::mnladuj));
        m_fs->hold(m_tree->other());
        const QString system = SavedGamesTree::systemDrive();
        QVERIFY(test::choose(drives(), m_tree->other()));
        bool toldAtOnce = false;
        checkPickOfHeldDrive(toldAtOnce);
        if (QTest::currentTestFailed())
            return;
        if (!toldAtOnce)
            QTRY_VERIFY_WITH_TIMEOUT(note(folders()).contains("nie odpowiada"), 60000);
        QVERIFY(test::choose(drives(), system));
        const QString shown = folders()->path();

        for (int pick = 0; pick < 200; ++pick) {
            QVERIFY(test::choose(drives(), m_tree->other()));
            const QList<QMessageBox *> told = test::shownMessages(m_files->window());
            QCOMPARE(told.size(), 1);
            QVERIFY2(told.first()->text().contains("nie odpowiada"), qPrintable(told.first()->text()));
            test::dismissMessages(m_files->window());
            // Back on the drive whose folder the lists still show.
            QCOMPARE(drives()->currentText(), system);
            QCOMPARE(folders()->path(), shown);
            QCOMPARE(files()->path(), shown);
        }

        QCOMPARE(m_fs->waiting(), 1);
        // The pool, the thread that watches for silence, and the share's.
        QVERIFY2(DiskGatherer::instance().threads() <= DiskGatherer::PoolSize + 2,
                 qPrintable(QString::number(DiskGatherer::instance().threads())));
        // The share comes back: it is asked afresh, and opens.
        m_fs->release();
        QTRY_COMPARE(diskWorkersRunning(), 0);
        QVERIFY(test::choose(drives(), m_tree->other()));
        QTRY_COMPARE(files()->path(), m_tree->other());
        QCOMPARE(test::items(files()), QStringList{"inny.fab"});
    }

    // The system gives no thread for a question (its limit of threads or of
    // memory reached): the player is told at once, the lists stay, and the
    // next pick is asked afresh.
    void threadTheSystemRefusesIsToldAtOnce()
    {
        m_fs->answerAtOnce(false);
        QVERIFY(test::clickMenu(m_main->window(), Form1Names::mnladuj));
        QTRY_VERIFY(!folders()->isReading() && !files()->isReading());
        // No thread of the pool is left to fall back on.
        DiskGatherer::instance().setIdleExpiry(std::chrono::milliseconds(0));
        QTRY_COMPARE(DiskGatherer::instance().asking(), 0);
        DiskGatherer::instance().setThreadStarter([](std::function<void()>) { return false; });
        QTRY_VERIFY(DiskGatherer::instance().threads() <= 1);

        QVERIFY(test::doubleClickItem(folders(), "stare"));

        const QList<QMessageBox *> told = test::shownMessages(m_files->window());
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.first()->text().contains("nie ma miejsca na kolejny wątek"), qPrintable(told.first()->text()));
        test::dismissMessages(m_files->window());
        QCOMPARE(folders()->path(), m_tree->games());
        QCOMPARE(files()->path(), m_tree->games());

        DiskGatherer::instance().setThreadStarter({});
        QVERIFY(test::doubleClickItem(folders(), "stare"));
        QTRY_COMPARE(folders()->path(), m_tree->games() + "/stare");
        QTRY_COMPARE(files()->path(), m_tree->games() + "/stare");
        QVERIFY(test::shownMessages(m_files->window()).isEmpty());
    }

    // The player leaves the window while its first folder is still being
    // read, and comes back when it has been: the whole folder shows.
    void leavingDuringTheFirstReadShowsTheWholeFolderOnReturn()
    {
        m_fs->hold(m_tree->games());
        QVERIFY(test::clickMenu(m_main->window(), Form1Names::mnladuj));
        QCOMPARE(test::items(folders()), SavedGamesTree::chainTo(m_tree->games()));
        QVERIFY(test::click(operationLabel()));
        QVERIFY(m_main->isShown());

        m_fs->release();
        QTRY_VERIFY(!folders()->isReading() && !files()->isReading());
        QVERIFY(test::clickMenu(m_main->window(), Form1Names::mnladuj));

        QCOMPARE(test::items(folders()), SavedGamesTree::chainTo(m_tree->games()) + SavedGamesTree::gameFolders());
        QCOMPARE(test::items(files()), SavedGamesTree::gameFiles());
        QCOMPARE(note(folders()), QString());
    }

    // Minimising the window is not leaving it: a folder picked on a slow
    // disk opens when it answers, the window minimised meanwhile.
    void minimisingKeepsAPickWaiting()
    {
        const QString old = m_tree->games() + "/stare";
        m_fs->hold(old);
        QVERIFY(test::clickMenu(m_main->window(), Form1Names::mnladuj));
        QVERIFY(test::doubleClickItem(folders(), "stare"));
        QVERIFY(folders()->isWaiting());

        m_files->window()->showMinimized();
        QTRY_VERIFY(m_files->window()->isMinimized());
        m_files->window()->showNormal();
        QTRY_VERIFY(!m_files->window()->isMinimized());
        m_fs->release();

        QTRY_COMPARE(folders()->path(), old);
        QTRY_COMPARE(files()->path(), old);
        QCOMPARE(test::items(files()), QStringList{"stary.fab"});
    }

    // One action, one read: the file list set to the folder that the folder
    // list has just opened takes its files from the same read, and on a disk
    // that takes its time it has moved whenever the folder list has.
    void eachFolderIsReadOnceForBothLists()
    {
        QVERIFY(test::clickMenu(m_main->window(), Form1Names::mnladuj));
        const QString old = m_tree->games() + "/stare";
        QVERIFY(test::doubleClickItem(folders(), "stare"));
        QCOMPARE(files()->path(), old);
        QCOMPARE(m_fs->opens(old), 1);
        // The folder shown, opened again, is read afresh: once.
        QVERIFY(test::doubleClickItem(folders(), "stare"));
        QCOMPARE(m_fs->opens(old), 2);
        QCOMPARE(test::items(files()), QStringList{"stary.fab"});
    }

    void fileListMovesWithTheFolderListOnADiskThatTakesItsTime()
    {
        m_fs->answerAtOnce(false);
        m_fs->answerAfter(30);
        m_fs->addDrive(m_tree->other(), "");
        QVERIFY(test::clickMenu(m_main->window(), Form1Names::mnladuj));
        QTRY_VERIFY(!folders()->isReading() && !files()->isReading());
        QStringList happened;
        connect(folders(), &DirList::Change, this, [&] { happened << "Dir1 Change, files at " + files()->path(); });

        QVERIFY(test::choose(drives(), m_tree->other()));

        QTRY_COMPARE(happened, QStringList{"Dir1 Change, files at " + m_tree->other()});
        QTRY_COMPARE(test::items(files()), QStringList{"inny.fab"});
        QCOMPARE(m_fs->opens(m_tree->other()), 1);
    }

private:
    // Whether the pick of a held drive was told at once that the drive does
    // not answer, in a message (then dismissed), with the drive list back on
    // the drive the lists show. The drop-down asks every drive its name as
    // it opens: on a busy machine the held drive may keep that question past
    // its time before the pick comes. Otherwise the lists wait for the pick.
    void checkPickOfHeldDrive(bool &toldAtOnce)
    {
        const QList<QMessageBox *> told = test::shownMessages(m_files->window());
        toldAtOnce = !told.isEmpty();
        if (!toldAtOnce)
            return;
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.first()->text().contains("nie odpowiada"), qPrintable(told.first()->text()));
        test::dismissMessages(m_files->window());
        QCOMPARE(drives()->currentText(), SavedGamesTree::systemDrive());
    }

    // What a list says over its rows, empty when it says nothing.
    static QString note(QWidget *list)
    {
        const QLabel *n = list->findChild<QLabel *>("reading");
        return n && !n->isHidden() ? n->text() : QString();
    }

    // The drives the drive list offers when the player opens it.
    QStringList offered()
    {
        drives()->showPopup();
        QStringList texts;
        for (int i = 0; i < drives()->count(); ++i)
            texts.append(drives()->itemText(i));
        drives()->hidePopup();
        return texts;
    }

    std::unique_ptr<SavedGamesTree> m_tree;
    std::shared_ptr<HeldFileSystem> m_fs;
};

QTEST_MAIN(tst_DeadShare)
#include "tst_deadshare.moc"
