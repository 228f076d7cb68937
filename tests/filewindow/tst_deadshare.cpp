// The file window while a disk does not answer, as a network share whose
// server went away: the window is played with a stand-in file system that
// keeps chosen places waiting until the test lets them go, so that each case
// holds, plays, checks the window answers, and then releases.
#include "filesystem.h"
#include "filewindowfixture.h"
#include "form.h"
#include "form1.h"
#include "form2.h"
#include "game.h"
#include "heldfilesystem.h"
#include "player.h"
#include "playerinput.h"
#include "program.h"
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
        setFileSystem(m_fs);
        QVERIFY(startGame());
    }
    void cleanup()
    {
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
        m_fs->addDrive(m_tree->other(), "SERWER");
        m_fs->hold(m_tree->other());
        QVERIFY(test::clickMenu(m_main->window(), Form1Names::mnladuj));
        QVERIFY(test::pick(files(), "zapis1.fab"));
        QSignalSpy folderChanges(folders(), &DirList::Change);

        QVERIFY(test::choose(drives(), m_tree->other()));

        QCOMPARE(drives()->currentText(), m_tree->other());
        QCOMPARE(folders()->path(), m_tree->games());
        QCOMPARE(test::items(folders()), SavedGamesTree::chainTo(m_tree->games()) + SavedGamesTree::gameFolders());
        QCOMPARE(test::items(files()), SavedGamesTree::gameFiles());
        QCOMPARE(files()->fileName(), QString("zapis1.fab"));
        QCOMPARE(note(folders()), QString("Wczytywanie folderu…"));
        QCOMPARE(folderChanges.size(), 0);
        QVERIFY(test::shownMessages(m_files->window()).isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(note(folders()).contains("nie odpowiada"), 10000);
        QVERIFY(test::usable(folders(), "double-click"));

        QString where = m_tree->games() + "/stare";
        if (then == "folder") {
            QVERIFY(test::doubleClickItem(folders(), "stare"));
            QCOMPARE(test::items(files()), QStringList{"stary.fab"});
        } else if (then == "drive") {
            QVERIFY(test::choose(drives(), SavedGamesTree::systemDrive()));
            where = SavedGamesTree::systemRoot();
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
        m_fs->hold(m_tree->other());
        QVERIFY(test::clickMenu(m_main->window(), Form1Names::mnladuj));
        QVERIFY(test::choose(drives(), m_tree->other()));
        QVERIFY(folders()->isWaiting());
        QSignalSpy finished(m_program.get(), &Program::finished);

        QVERIFY(m_files->window()->close());
        QVERIFY(!m_files->isLoaded());
        QVERIFY(m_main->isShown());
        QVERIFY(m_main->window()->close());

        QCOMPARE(finished.size(), 1);
        QVERIFY(diskWorkersRunning() > 0);
    }

private:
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
