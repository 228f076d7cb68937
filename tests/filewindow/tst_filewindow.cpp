// The file window as the player meets it: opened from the game menu's
// "ładuj" and "zapisz jako", its drive, folder and file lists following one
// another, the name box, the operation that leads back to the main window,
// the close box, and drives and folders that cannot be read. Each test works
// in a folder tree of its own, which is the current folder.
#include "filewindowfixture.h"
#include "form1.h"
#include "form2.h"
#include "game.h"
#include "kernel/form.h"
#include "kernel/program.h"
#include "player.h"
#include "playerinput.h"
#include "projectfabro2.h"
#include "savedgamestree.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace fabro;

// Drives the game's two windows together through simulated clicks and keys, then compares what
// they show with what the folder tree on disk should give. init makes the tree before the game
// starts, because the lists begin at the current folder, and cleanup ends the game before the tree
// goes. A test opens the file window through openFiles, which loads it on first use, and may then
// give the drive list a made-up source. Snapshots taken with look before an action and compared
// after it show that nothing else changed. Rows from the _data functions feed the test of the same
// name.
class tst_FileWindow : public test::FileWindowFixture {
    Q_OBJECT

private slots:
    // The tree comes first because making it also sets the current folder, and the paths the tests
    // expect are built from m_tree->games(). A failed check here keeps the test body from running,
    // so the tests use m_tree without looking for null.
    void init()
    {
        m_tree = std::make_unique<SavedGamesTree>();
        QVERIFY(m_tree->isValid());
        QVERIFY(startGame());
    }
    // The reverse order of init. Drive sources set by the tests read m_tree when they are called,
    // so the lists that hold them have to be gone before the tree is reset.
    void cleanup()
    {
        endGame();
        m_tree.reset();
    }

    void firstOpeningLoadsTheWindowAfresh_data()
    {
        // Just the title and the word on the label depend on the menu entry. Everything else the
        // test checks has to come out the same for both rows.
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("operation");
        QTest::newRow("ładuj") << Form1Names::mnladuj << "FABRO ŁADOWANIE NAGRANEJ" << "ŁADUJ";
        QTest::newRow("zapisz jako") << Form1Names::mnzapisz << "FABRO ZAPIS GRY" << "ZAPISZ";
    }
    void firstOpeningLoadsTheWindowAfresh()
    {
        QFETCH(QString, entry);
        QFETCH(QString, title);
        QFETCH(QString, operation);
        // Starting the game does not load the file window; the menu entry does. Were it loaded
        // earlier, the checks below would say nothing about a fresh load.
        QVERIFY(!m_files->isLoaded());

        QVERIFY(openFiles(entry));

        QVERIFY(m_files->isShown());
        QVERIFY(!m_main->isShown());
        // The main window is hidden, not unloaded, while the file window is up. The tests that
        // compare its look before and after depend on that.
        QVERIFY(m_main->isLoaded());
        QCOMPARE(shownWindows(), QStringList{"Form2"});
        QCOMPARE(m_files->window()->windowTitle(), title);
        QCOMPARE(operationLabel()->text(), operation);
        QCOMPARE(nameBox()->text(), QString("fabromojagra"));
        // isHidden asks for the bar's own setting, not whether it can be seen on the screen. That
        // lets the same question be asked later while the whole window is hidden, when isVisible
        // would be false in either case.
        QVERIFY(bar()->isHidden());
        QVERIFY(!timer()->isRunning());
        // The lists are at the current folder, nothing chosen in them.
        QCOMPARE(shownDrive(), SavedGamesTree::systemDrive());
        QCOMPARE(folders()->path(), m_tree->games());
        QCOMPARE(test::items(folders()), SavedGamesTree::chainTo(m_tree->games()) + SavedGamesTree::gameFolders());
        QCOMPARE(files()->path(), m_tree->games());
        QCOMPARE(test::items(files()), SavedGamesTree::gameFiles());
        QCOMPARE(files()->fileName(), QString());
    }

    void focusStartsOnTheDriveListAndFollowsTheTabOrder()
    {
        QVERIFY(openFiles(Form1Names::mnladuj));
        // Keyboard focus goes to the active window, so the walk has to wait for that; being shown
        // is not enough.
        QVERIFY(QTest::qWaitForWindowActive(m_files->window()));
        // Four presses give five names: the control that has the focus at the start, then the one
        // reached by each press. The fifth equals the first, which proves that the tab order is a
        // ring of exactly these four controls and that no label or bar takes a stop.
        QCOMPARE(test::walk(m_files->window(), Qt::Key_Tab, 4),
                 (QStringList{Form2Names::Drive1, Form2Names::Dir1, Form2Names::File1, Form2Names::Text1, Form2Names::Drive1}));
    }

    void operationReturnsToTheMainWindowAndTouchesNoFile_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::newRow("ŁADUJ") << Form1Names::mnladuj;
        QTest::newRow("ZAPISZ") << Form1Names::mnzapisz;
    }
    void operationReturnsToTheMainWindowAndTouchesNoFile()
    {
        QFETCH(QString, entry);
        // The main window with the company menu open, and a saved game whose
        // text names another firm and other cash.
        QVERIFY(test::click(test::widget(*m_main, Form1Names::CMDFIRMA)));
        // Taken with the company menu already open, so the comparison after the return also covers
        // the open menu and the control that had the focus.
        const QStringList mainBefore = look(m_main);
        // Covers the tree from its root, not just the folder shown, so a file written or altered
        // in a neighbouring folder would be noticed too.
        const QList<QByteArray> treeBefore = SavedGamesTree::fingerprint(m_tree->root());

        QVERIFY(openFiles(entry));
        QVERIFY(test::pick(files(), "zapis1.fab"));
        // Typed after the pick, because picking a file overwrites the box. The operation thus runs
        // with an existing file chosen in the list and a different, new name in the box; neither
        // may lead to a read into the game or a write to the disk.
        test::typeOver(nameBox(), "moja firma 2006");
        QVERIFY(test::click(operationLabel()));

        QVERIFY(m_main->isShown());
        // The operation hides the window and keeps it loaded, which is what lets the next opening
        // find the folder, the file and the name as they were left.
        QVERIFY(m_files->isLoaded());
        QVERIFY(!m_files->isShown());
        QCOMPARE(shownWindows(), QStringList{"Form1"});
        QCOMPARE(look(m_main), mainBefore);
        QCOMPARE(SavedGamesTree::fingerprint(m_tree->root()), treeBefore);
        QVERIFY(!QFileInfo::exists(m_tree->games() + "/moja firma 2006"));
        // Made visible while the window is hidden; nothing moves it.
        QVERIFY(!bar()->isHidden());
        QCOMPARE(bar()->value(), 0);
        QCOMPARE(timer()->interval(), 1);
    }

    void reopeningShowsTheWindowAsItWasLeft()
    {
        QVERIFY(openFiles(Form1Names::mnladuj));
        // Kept as a guarded pointer, which turns null if the widget is destroyed. The comparison
        // after the second opening therefore fails if the window was built anew, even if the new
        // one had landed at the same address.
        QPointer<QWidget> window = m_files->window();
        QVERIFY(test::doubleClickItem(folders(), "stare"));
        QVERIFY(test::pick(files(), "stary.fab"));
        QVERIFY(test::click(operationLabel()));

        QVERIFY(openFiles(Form1Names::mnzapisz));
        QCOMPARE(m_files->window(), window.data());
        QCOMPARE(window->windowTitle(), QString("FABRO ZAPIS GRY"));
        QCOMPARE(operationLabel()->text(), QString("ZAPISZ"));
        // The name comes from the pick made before the window was hidden. The title and the label
        // are set on each opening here, but the default name is given at loading and does not come
        // back.
        QCOMPARE(nameBox()->text(), QString("stary.fab"));
        // On the first opening the bar was hidden; the first operation switched it on and it stays
        // on. Since the window is on the screen again, isVisible can be asked directly.
        QVERIFY(bar()->isVisible());
        QCOMPARE(bar()->value(), 0);
        QCOMPARE(folders()->path(), m_tree->games() + "/stare");
        QCOMPARE(files()->fileName(), QString("stary.fab"));
        QVERIFY(!m_main->isShown());

        // And back to loading: the title and label follow the menu entry.
        QVERIFY(test::click(operationLabel()));
        QVERIFY(openFiles(Form1Names::mnladuj));
        QCOMPARE(window->windowTitle(), QString("FABRO ŁADOWANIE NAGRANEJ"));
        QCOMPARE(operationLabel()->text(), QString("ŁADUJ"));
        QCOMPARE(nameBox()->text(), QString("stary.fab"));
    }

    void pickedFileNameReplacesTheName_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("byKeyboard");
        QTest::addColumn<QString>("picked");
        // The first column is the text of the row, the last one what the list gives as the file's
        // name. They differ where a name on disk cannot be decoded: its row shows a replacement
        // character, while the name box must receive a form that still leads back to the file.
        QTest::newRow("plain name") << "zapis1.fab" << false << "zapis1.fab";
        QTest::newRow("Polish letters") << "Zażółć gęślą jaźń.fab" << false << "Zażółć gęślą jaźń.fab";
        QTest::newRow("very long name") << SavedGamesTree::longName() << false << SavedGamesTree::longName();
#ifdef Q_OS_WIN
        QTest::newRow("name in UTF-16 pairs") << SavedGamesTree::pairFile() << false << SavedGamesTree::pairFile();
#else
        // Shown with U+FFFD, picked with every byte it has on disk.
        QTest::newRow("name not in UTF-8") << SavedGamesTree::undecodableFile() << false
                                           << SavedGamesTree::undecodableFileOnDisk();
#endif
        QTest::newRow("link that dangles") << "wiszący" << false << "wiszący";
        QTest::newRow("link to itself") << "pętla" << false << "pętla";
        QTest::newRow("hidden file") << ".ukryty" << false << ".ukryty";
        QTest::newRow("by keyboard") << "B.fab" << true << "B.fab";
    }
    void pickedFileNameReplacesTheName()
    {
        QFETCH(QString, file);
        QFETCH(bool, byKeyboard);
        QFETCH(QString, picked);
        if (linkRowOnWindows(file))
            QSKIP("Windows links need rights a pupil lacks: the tree has none there");
        QVERIFY(openFiles(Form1Names::mnzapisz));
        // Puts a text in the box that is neither the default nor a file's name, so a pick that
        // failed to replace it could not pass unnoticed.
        test::typeOver(nameBox(), "wpisane przez gracza");

        if (byKeyboard) {
            files()->setFocus(Qt::TabFocusReason);
            // Steps down until the wanted name is reached. The second condition stops at the last
            // row: if the name is not in the list, the loop ends there and the comparisons below
            // fail, where otherwise the keys would be pressed for ever.
            while (files()->fileName() != picked && files()->currentRow() < files()->count() - 1)
                QTest::keyClick(files(), Qt::Key_Down);
        } else {
            QVERIFY(test::pick(files(), file));
        }

        QCOMPARE(files()->currentItem()->text(), file);
        QCOMPARE(files()->fileName(), picked);
        QCOMPARE(nameBox()->text(), picked);
        QCOMPARE(folders()->path(), m_tree->games());
        QVERIFY(test::shownMessages(m_files->window()).isEmpty());
    }

    void openingAFolderMovesTheFileListOnly_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("byKeyboard");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("subfolders");
        QTest::addColumn<QStringList>("fileNames");
        // %1 stands for the root of the tree. Qt Test calls this function before init, when the
        // row's tree does not exist yet, so the test puts the real path in later. The static lists
        // of SavedGamesTree need no tree and can be used here.
        QTest::newRow("double click on a subfolder") << "stare" << false << "%1/gry/stare" << QStringList()
                                                     << QStringList{"stary.fab"};
        QTest::newRow("Enter on a subfolder") << "Złote" << true << "%1/gry/Złote" << QStringList()
                                              << QStringList{"złoto.fab"};
        QTest::newRow("the folder above") << "gry" << false << "%1" << QStringList{"gry", "inne"} << QStringList();
        // A link is opened under its own path: the result ends in gry/krąg and is not resolved to
        // gry. The chain grows by one row, while the subfolders and files are those of gry itself.
        QTest::newRow("a link back to the folder")
            << "krąg" << false << "%1/gry/krąg" << SavedGamesTree::gameFolders() << SavedGamesTree::gameFiles();
    }
    void openingAFolderMovesTheFileListOnly()
    {
        QFETCH(QString, folder);
        QFETCH(bool, byKeyboard);
        QFETCH(QString, path);
        QFETCH(QStringList, subfolders);
        QFETCH(QStringList, fileNames);
        path.replace("%1", m_tree->root());
        if (linkRowOnWindows(folder))
            QSKIP("Windows links need rights a pupil lacks: the tree has none there");
        QVERIFY(openFiles(Form1Names::mnladuj));
        test::typeOver(nameBox(), "moja gra");
        // Leaves a chosen file and its name in the box, so that the two can be seen to part below:
        // moving to another folder clears the choice in the list, but the name box keeps a.fab.
        QVERIFY(test::pick(files(), "a.fab"));
        // "gry" names the folder above the one shown: its parent.
        const QString item = folder == "gry" ? QDir(m_tree->root()).dirName() : folder;

        QVERIFY(byKeyboard ? test::enterOnItem(folders(), item) : test::doubleClickItem(folders(), item));

        QCOMPARE(folders()->path(), path);
        QCOMPARE(test::items(folders()), SavedGamesTree::chainTo(path) + subfolders);
        // The rows are the chain from the drive down, then the subfolders. The selected row is the
        // last of the chain: with a chain of four rows, row 3 is the folder shown and its first
        // subfolder is row 4.
        QCOMPARE(folders()->currentRow(), SavedGamesTree::chainTo(path).size() - 1);
        QCOMPARE(files()->path(), path);
        QCOMPARE(test::items(files()), fileNames);
        QCOMPARE(files()->fileName(), QString());
        QCOMPARE(nameBox()->text(), QString("a.fab"));
        QCOMPARE(shownDrive(), SavedGamesTree::systemDrive());
    }

    void anotherDriveMovesBothListsInOneAction()
    {
        QVERIFY(openFiles(Form1Names::mnladuj));
        // Offers a plain folder of the tree under a drive's label, so a change of drive can be
        // played without mounting anything.
        drives()->setSource([this] { return QList<Drive>{systemDrive(), {m_tree->other(), "inne"}}; });
        QStringList happened;
        // Connected after the window's own handlers, so each runs when the
        // window's handler of the same change has ended.
        connect(folders(), &DirList::Change, this,
                [&] { happened << "Dir1 Change, files " + test::items(files()).join(','); });
        connect(drives(), &DriveList::Change, this, [&] { happened << "Drive1 Change"; });

        QVERIFY(test::choose(drives(), "inne"));

        // Shows the nesting of the handlers. The drive's Change makes the window move the folder
        // list, whose own Change moves the file list, and all that ends before the drive's Change
        // reaches this test. Hence the folder entry comes first, with inny.fab already in the file
        // list.
        QCOMPARE(happened, (QStringList{"Dir1 Change, files inny.fab", "Drive1 Change"}));
        // The drive's chain begins at its root: nothing above it to climb to.
        QCOMPARE(folders()->path(), m_tree->other());
        QCOMPARE(test::items(folders()), QStringList{QDir::toNativeSeparators(m_tree->other())});
        QCOMPARE(files()->path(), m_tree->other());
        QCOMPARE(test::items(files()), QStringList{"inny.fab"});
        QCOMPARE(nameBox()->text(), QString("fabromojagra"));

        // The system's root may hold more than the moment of waiting for
        // its disk reads on a loaded machine (Windows' C: under Wine): both
        // lists move there, at once or when it has been read.
        happened.clear();
        QVERIFY(test::choose(drives(), SavedGamesTree::systemDrive()));
        QTRY_COMPARE(folders()->path(), SavedGamesTree::systemRoot());
        QTRY_COMPARE(files()->path(), SavedGamesTree::systemRoot());
        // One change from each list, counted from the clear above. Waiting for the paths alone
        // would not show that both handlers had finished.
        QTRY_COMPARE(happened.size(), 2);
    }

    // A drive's chain begins at its root; a folder that is another drive's
    // root moves the drive shown to that drive, without raising its Change;
    // the drive shown, chosen again, raises nothing and leaves the folder.
    void driveShownIsTheOneThatHoldsTheFolder()
    {
        QVERIFY(QDir(m_tree->other()).mkdir("głębiej"));
        QVERIFY(openFiles(Form1Names::mnladuj));
        drives()->setSource([this] {
            // The three roots lie inside one another: the folder inne is under the system's root,
            // under skrzynia and is itself pendrive. The drive that holds a folder has to be the
            // one with the deepest root, or the later steps would stay on skrzynia.
            return QList<Drive>{systemDrive(), {m_tree->root(), "skrzynia"}, {m_tree->other(), "pendrive"}};
        });
        QSignalSpy driveChanges(drives(), &DriveList::Change);
        QSignalSpy folderChanges(folders(), &DirList::Change);
        QVERIFY(test::choose(drives(), "skrzynia"));
        const QString root = QDir::toNativeSeparators(m_tree->root());
        const QString other = QDir::toNativeSeparators(m_tree->other());
        QCOMPARE(test::items(folders()), (QStringList{root, "gry", "inne"}));
        QCOMPARE(driveChanges.size(), 1);

        QVERIFY(test::doubleClickItem(folders(), "gry"));
        QCOMPARE(drives()->currentText(), QString("skrzynia"));
        QCOMPARE(test::items(folders()), (QStringList{root, "gry"} + SavedGamesTree::gameFolders()));
        // Climbs back to the drive's root, whose row carries the whole path and not a bare name,
        // as the first row of a chain does.
        QVERIFY(test::doubleClickItem(folders(), root));
        QVERIFY(test::doubleClickItem(folders(), "inne"));
        QCOMPARE(drives()->currentText(), QString("pendrive"));
        QCOMPARE(test::items(folders()), (QStringList{other, "głębiej"}));
        QVERIFY(test::doubleClickItem(folders(), "głębiej"));
        // The same two texts as before the double click, with another meaning: głębiej was a
        // subfolder below the chain and is now the chain's last row, having no subfolders of its
        // own.
        QCOMPARE(test::items(folders()), (QStringList{other, "głębiej"}));
        QCOMPARE(driveChanges.size(), 1);
        // Five moves of the folder list: skrzynia chosen, then gry, the root, inne and głębiej
        // opened. The drive list counts one, since the move to pendrive came from the folder and
        // not from a choice of drive.
        QCOMPARE(folderChanges.size(), 5);

        // The drive is already the one shown, so the folder stays at głębiej. Had the choice
        // counted as a change, the lists would have jumped to the drive's root.
        QVERIFY(test::choose(drives(), "pendrive"));
        QCOMPARE(driveChanges.size(), 1);
        QCOMPARE(folderChanges.size(), 5);
        QCOMPARE(folders()->path(), m_tree->other() + "/głębiej");
        QVERIFY(test::shownMessages(m_files->window()).isEmpty());
    }

    // The start folder's drive too is the one that holds it.
    void windowStartsOnTheDriveThatHoldsTheCurrentFolder()
    {
        QVERIFY(openFiles(Form1Names::mnladuj));
        // The expected drive is worked out from the system's own list, so the test also holds on a
        // machine where the tree is on a volume other than the root.
        QCOMPARE(drives()->drive(), driveOf(m_tree->games(), availableDrives()));
        QCOMPARE(test::items(folders()).first(), QDir::toNativeSeparators(drives()->drive()));
    }

    // Re-reading the folder shown (a double click on it) reads both lists
    // again: files added or removed from outside show as they are.
    void folderShownReadAgainReadsBothLists()
    {
        QVERIFY(openFiles(Form1Names::mnladuj));
        QVERIFY(test::pick(files(), "a.fab"));
        // Opening for writing is enough to create the file; the temporary object closes it at the
        // end of the statement. These changes come after the window has read the folder, so the
        // lists can learn of them just by reading again.
        QVERIFY(QFile(m_tree->games() + "/nowa.fab").open(QIODevice::WriteOnly));
        QVERIFY(QFile::remove(m_tree->games() + "/zapis1.fab"));
        QVERIFY(QDir(m_tree->games()).mkdir("nowy"));
        QSignalSpy folderChanges(folders(), &DirList::Change);

        QVERIFY(test::doubleClickItem(folders(), "gry"));

        // Opening the folder already shown still raises Change, and that is what carries the
        // second reading on to the file list.
        QCOMPARE(folderChanges.size(), 1);
        QStringList expectedFiles = SavedGamesTree::gameFiles();
        expectedFiles.removeAll("zapis1.fab");
        // The new file must appear at its place in the order, right after B.fab, and not at the
        // end where a mere addition to the old rows would put it.
        expectedFiles.insert(expectedFiles.indexOf("B.fab") + 1, "nowa.fab");
        QCOMPARE(test::items(files()), expectedFiles);
        QVERIFY(test::items(folders()).contains("nowy"));
        QVERIFY(test::pick(files(), "nowa.fab"));
        QCOMPARE(nameBox()->text(), QString("nowa.fab"));
    }

    // A medium taken out while the lists show it, its mount point left
    // behind as an empty folder: the player is told, and the lists stay.
    void mediumTakenOutIsToldToThePlayer_data()
    {
        QTest::addColumn<bool>("byDriveList");
        QTest::newRow("folder shown opened again") << false;
        QTest::newRow("drive shown chosen again") << true;
    }
    void mediumTakenOutIsToldToThePlayer()
    {
        QFETCH(bool, byDriveList);
        QList<Drive> mounted = {systemDrive(), {m_tree->other(), "pendrive"}};
        QVERIFY(openFiles(Form1Names::mnladuj));
        // The source holds the list by reference, so removing an entry from mounted later changes
        // what the drive list is told, as when a medium is pulled out.
        drives()->setSource([&mounted] { return mounted; });
        QVERIFY(test::choose(drives(), "pendrive"));
        QCOMPARE(test::items(files()), QStringList{"inny.fab"});
        const QStringList before = test::look(m_files->window());

        mounted.removeLast();
        // The folder itself stays and can be read, being empty now. The message therefore cannot
        // come from a failed reading; it has to come from the drive missing among those the system
        // offers.
        QVERIFY(QFile::remove(m_tree->other() + "/inny.fab"));
        QSignalSpy folderChanges(folders(), &DirList::Change);
        QVERIFY(byDriveList ? test::choose(drives(), "pendrive")
                            : test::doubleClickItem(folders(), QDir::toNativeSeparators(m_tree->other())));

        const QList<QMessageBox *> messages = test::shownMessages(m_files->window());
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first()->text().contains("wyjęty"), qPrintable(messages.first()->text()));
        test::dismissMessages(m_files->window());
        QCOMPARE(folderChanges.size(), 0);
        // The snapshot still has the row of inny.fab, although the file is gone. Had the file list
        // been read again, it would be empty and this comparison would fail.
        QCOMPARE(test::look(m_files->window()), before);
    }

    // A path longer than the system allows: the message names it cut in the
    // middle, fits the screen, and holds it in full in its details.
    void pathTooLongIsToldInABoxThatFitsTheScreen()
    {
#ifdef Q_OS_WIN
        QSKIP("the limit played here is Linux's, 4096 bytes; Windows takes paths of 32767 characters");
#endif
        // The letter takes two bytes in UTF-8, so a name has 120 × 2 + 1 = 241 bytes before its
        // number. That stays below the 255 bytes Linux allows for one name, so it is the whole
        // path that becomes too long and not a single part of it.
        const QString name = QString(120, QChar(u'ś')) + "_" ;
        QString deep = m_tree->games();
        int levels = 0;
        // Made from the folder above each time: the last one's path is
        // beyond what the system takes whole.
        while (QFile::encodeName(deep + '/' + name + QString::number(levels)).size() < 4095) {
            QVERIFY(QDir::setCurrent(deep));
            QVERIFY(QDir().mkdir(name + QString::number(levels)));
            deep += '/' + name + QString::number(levels++);
        }
        QVERIFY(QDir::setCurrent(deep));
        QVERIFY(QDir().mkdir(name + "ostatni"));
        const QString tooDeep = deep + '/' + name + "ostatni";
        // The loop stops when the next numbered folder would bring the path to 4095 bytes or more.
        // The word at the end of this name has seven letters against a number of one or two
        // digits, so the path is at least five bytes longer than that: 4100 or more.
        QVERIFY(QFile::encodeName(tooDeep).size() >= 4096);
        QVERIFY(openFiles(Form1Names::mnladuj));
        QCOMPARE(folders()->path(), deep);

        QVERIFY(test::doubleClickItem(folders(), name + "ostatni"));

        const QList<QMessageBox *> messages = test::shownMessages(m_files->window());
        QCOMPARE(messages.size(), 1);
        QMessageBox *box = messages.first();
        QVERIFY2(box->text().contains("za długa"), qPrintable(box->text()));
        // The character is the ellipsis that marks the cut. The details below must hold both paths
        // uncut: the one that was refused and the one the lists stay on.
        QVERIFY(box->text().contains(QChar(0x2026)));
        QVERIFY(box->detailedText().contains(tooDeep));
        QVERIFY(box->detailedText().contains(deep));
        const QRect screen = box->screen()->availableGeometry();
        QVERIFY2(box->width() <= screen.width() && box->height() <= screen.height(),
                 qPrintable(QString("%1 x %2").arg(box->width()).arg(box->height())));
        QVERIFY(box->button(QMessageBox::Ok)->isVisible());
        test::dismissMessages(m_files->window());
        QCOMPARE(folders()->path(), deep);
    }

    // More than a moment's reading: the double click returns before the
    // lists are full, the handlers have run in their order, the window
    // answers meanwhile, and the lists fill in the folder's order.
    void largeFolderFillsWhileTheWindowAnswers()
    {
        const QString big = m_tree->games() + "/duży";
        QVERIFY(QDir().mkpath(big));
        QStringList names;
        for (int i = 0; i < 5000; ++i) {
            // Five digits with leading zeros, so 7 gives gra00007.fab. The order of the names is
            // then the order in which they are made, and the filled list can be compared with
            // names as it stands.
            names.append(QString("gra%1.fab").arg(i, 5, 10, QChar('0')));
            QVERIFY(QFile(big + '/' + names.last()).open(QIODevice::WriteOnly));
        }
        for (int i = 0; i < 2500; ++i)
            QVERIFY(QDir(big).mkdir(QString("folder%1").arg(i, 5, 10, QChar('0'))));
        QVERIFY(openFiles(Form1Names::mnladuj));
        QStringList happened;
        connect(folders(), &DirList::Change, this, [&] { happened << "Dir1 Change, files at " + files()->path(); });

        QVERIFY(test::doubleClickItem(folders(), "duży"));

        // The file list already gives the new path when the handlers run, although its rows are
        // still coming. Code in a Change handler can rely on the path, but not on the rows being
        // complete.
        QCOMPARE(happened, QStringList{"Dir1 Change, files at " + big});
        QCOMPARE(folders()->path(), big);
        QVERIFY(files()->isReading());
        // Together with the check above, this proves that the double click returned before the
        // reading was over; without it the typing below would not show that the window answers
        // meanwhile.
        QVERIFY(files()->count() < names.size());
        // The window answers while the lists fill: the name box takes typing.
        test::typeOver(nameBox(), "w trakcie");
        QCOMPARE(nameBox()->text(), QString("w trakcie"));
        QTRY_VERIFY_WITH_TIMEOUT(!files()->isReading() && !folders()->isReading(), 20000);
        QCOMPARE(test::items(files()), names);
        // Rows below the folder shown are its subfolders. With a chain of n rows the current one
        // is n - 1 and the count is n + 2500, which leaves 2500.
        QCOMPARE(folders()->count() - folders()->currentFolderRow() - 1, 2500);
        QCOMPARE(test::items(folders()).last(), QString("folder02499"));
        QVERIFY(m_files->window()->findChild<QLabel *>("reading") == nullptr
                || m_files->window()->findChild<QLabel *>("reading")->isHidden());
    }

    void unreadablePlaceLeavesTheListsWhereTheyWere_data()
    {
        QTest::addColumn<QString>("trouble");
        QTest::addColumn<QString>("says");
        QTest::newRow("drive with no medium") << "drive" << "nie istnieje";
        QTest::newRow("folder removed while shown") << "removed" << "nie istnieje";
        QTest::newRow("folder that became a file") << "file" << "nie jest folderem";
        QTest::newRow("folder shown removed while shown") << "shown removed" << "nie istnieje";
    }
    void unreadablePlaceLeavesTheListsWhereTheyWere()
    {
        QFETCH(QString, trouble);
        QFETCH(QString, says);
        QVERIFY(openFiles(Form1Names::mnladuj));
        // The second drive's root is a path that does not exist, as for a drive with nothing in
        // it. The source is set for all rows, but just the first one chooses that drive.
        drives()->setSource([this] { return QList<Drive>{systemDrive(), {m_tree->root() + "/brak-płyty", "e:"}}; });
        QVERIFY(test::pick(files(), "zapis1.fab"));
        const QStringList before = test::look(m_files->window());

        if (trouble == "drive") {
            QVERIFY(test::choose(drives(), "e:"));
        } else if (trouble == "removed") {
            QVERIFY(QDir(m_tree->games() + "/stare").removeRecursively());
            QVERIFY(test::doubleClickItem(folders(), "stare"));
        } else if (trouble == "file") {
            QVERIFY(QDir(m_tree->games() + "/stare").removeRecursively());
            // A file takes the place of the folder under the same name. The list was read earlier
            // and still offers it as a folder, so the trouble shows when it is opened.
            QVERIFY(QFile(m_tree->games() + "/stare").open(QIODevice::WriteOnly));
            QVERIFY(test::enterOnItem(folders(), "stare"));
        } else if (trouble == "shown removed") {
#ifdef Q_OS_WIN
            // Windows renames no folder that is a program's current folder.
            QVERIFY(QDir::setCurrent(m_tree->root()));
#endif
            QVERIFY(QDir(m_tree->games()).rename("Złote", "../Złote"));
            // The path of the folder shown stops existing, though its contents live on under the
            // new name. The program's current folder follows such a rename on Linux, so the lists
            // have to go by the path they hold to notice it.
            QVERIFY(QDir(m_tree->root()).rename("gry", "gry-stare"));
            QVERIFY(test::doubleClickItem(folders(), "stare"));
        }

        const QList<QMessageBox *> messages = test::shownMessages(m_files->window());
        // One message for one action, although two lists follow the move: the folder list refuses
        // first and the file list is not sent anywhere.
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.first()->windowTitle(), QString("FABRO"));
        QCOMPARE(messages.first()->icon(), QMessageBox::Warning);
        QVERIFY2(messages.first()->text().contains(says), qPrintable(messages.first()->text()));
        QVERIFY(messages.first()->text().contains("Listy pokazują nadal folder „"
                                                  + QDir::toNativeSeparators(m_tree->games()) + "”"));
        test::dismissMessages(m_files->window());
        QVERIFY(test::shownMessages(m_files->window()).isEmpty());
        // Everything the player sees is as before, and the window goes on.
        QCOMPARE(test::look(m_files->window()), before);
        QVERIFY(m_files->isShown());
        QVERIFY(!m_main->isShown());
        // The parent's row still works after the refusal, even when the folder shown has itself
        // disappeared, so the player is not trapped in a place that no longer exists.
        QVERIFY(test::doubleClickItem(folders(), QDir(m_tree->root()).dirName()));
        QCOMPARE(files()->path(), m_tree->root());
        QVERIFY(test::click(operationLabel()));
        QVERIFY(m_main->isShown());
    }

    void mainWindowComesBackExactlyAsLeft_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("entry");
        QTest::newRow("name shown, ładuj") << "" << Form1Names::mnladuj;
        QTest::newRow("name being edited, ładuj") << "editing" << Form1Names::mnladuj;
        QTest::newRow("name being edited, zapisz jako") << "editing" << Form1Names::mnzapisz;
        QTest::newRow("name committed, sub-menu open") << "committed" << Form1Names::mnzapisz;
    }
    void mainWindowComesBackExactlyAsLeft()
    {
        QFETCH(QString, state);
        QFETCH(QString, entry);
        // The states build on one another: a committed name has first been edited, then is
        // confirmed with a double click, after which the bank's button opens its sub-menu. The
        // empty state leaves the main window as it started.
        if (state == "editing" || state == "committed") {
            QVERIFY(test::click(test::widget(*m_main, Form1Names::LBLNAZWAFIRMY)));
            test::typeOver(test::widget(*m_main, Form1Names::TXTNAZWAFIRMY), "Szwalnia pod Lipą");
        }
        if (state == "committed") {
            QVERIFY(test::doubleClick(test::widget(*m_main, Form1Names::TXTNAZWAFIRMY)));
            QVERIFY(test::click(test::widget(*m_main, Form1Names::CMDBANK)));
        }
        // Taken after the state is set up and before the menu is used, so it includes the text
        // typed so far and the box that has the focus.
        const QStringList before = look(m_main);

        QVERIFY(openFiles(entry));
        test::typeOver(nameBox(), "inna nazwa");
        QVERIFY(test::doubleClickItem(folders(), "stare"));
        QVERIFY(test::click(operationLabel()));

        QVERIFY(m_main->isShown());
        QCOMPARE(look(m_main), before);
    }

    void closeBoxUnloadsAndTheNextOpeningLoadsAfresh()
    {
        QVERIFY(test::click(test::widget(*m_main, Form1Names::LBLNAZWAFIRMY)));
        test::typeOver(test::widget(*m_main, Form1Names::TXTNAZWAFIRMY), "w trakcie");
        const QStringList mainBefore = look(m_main);
        // Opened twice, so that the bar is shown before the close box is used.
        QVERIFY(openFiles(Form1Names::mnladuj));
        // The first return switches the bar on. Without this round the bar would be hidden before
        // the close anyway, and finding it hidden after the new load would prove nothing.
        QVERIFY(test::click(operationLabel()));
        QVERIFY(openFiles(Form1Names::mnzapisz));
        test::typeOver(nameBox(), "zapamiętana");
        QVERIFY(test::doubleClickItem(folders(), "stare"));
        QVERIFY(bar()->isVisible());
        QPointer<QWidget> window = m_files->window();

        QVERIFY(window->close());

        QVERIFY(!m_files->isLoaded());
        QVERIFY(m_main->isShown());
        QCOMPARE(look(m_main), mainBefore);
        // The window's deletion is put off until an event loop takes it up. Sending the pending
        // deletions here carries it out, so the guarded pointer can show that the old widget is
        // really gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(window.isNull());

        QVERIFY(openFiles(Form1Names::mnladuj));
        QCOMPARE(m_files->window()->windowTitle(), QString("FABRO ŁADOWANIE NAGRANEJ"));
        // The defaults are back in place of what was left behind: the typed name, the folder stare
        // and the visible bar went with the old window. This is the opposite of a reopening after
        // the operation, which keeps them.
        QCOMPARE(nameBox()->text(), QString("fabromojagra"));
        QVERIFY(bar()->isHidden());
        QVERIFY(!timer()->isRunning());
        QCOMPARE(folders()->path(), m_tree->games());
        QCOMPARE(files()->path(), m_tree->games());
    }

    void closingTheMainWindowWhileTheFileWindowIsHiddenEndsTheProgram()
    {
        QVERIFY(openFiles(Form1Names::mnladuj));
        QVERIFY(test::click(operationLabel()));
        QVERIFY(m_files->isLoaded());
        QSignalSpy finished(m_program.get(), &Program::finished);

        QVERIFY(m_main->window()->close());

        // The hidden file window is still loaded, yet it does not keep the program running. The
        // signal has come by the time close returns, so no waiting is needed, and it comes once
        // although two windows are unloaded.
        QCOMPARE(finished.size(), 1);
        QVERIFY(!m_main->isLoaded());
        QVERIFY(!m_files->isLoaded());
        QVERIFY(shownWindows().isEmpty());
    }

private:
    // The file window opened from the main window's menu. Its disks answer
    // at once (see FileWindowFixture).
    bool openFiles(const QString &entry)
    {
        return test::clickMenu(m_main->window(), entry);
    }

    // The drive the list shows, without the name a volume gives itself,
    // which Windows adds to a letter.
    QString shownDrive()
    {
#ifdef Q_OS_WIN
        // Cuts at the first space and bracket: a text such as "c: [DANE]" gives "c:", and a text
        // without a bracket comes back whole.
        return drives()->currentText().section(" [", 0, 0);
#else
        return drives()->currentText();
#endif
    }
    static Drive systemDrive() { return {SavedGamesTree::systemRoot(), SavedGamesTree::systemDrive()}; }
    // The rows played on a link, which a pupil cannot make on Windows.
    static bool linkRowOnWindows(const QString &name)
    {
#ifdef Q_OS_WIN
        return name == "wiszący" || name == "pętla" || name == "krąg";
#else
        Q_UNUSED(name);
        return false;
#endif
    }
    // What the player sees of a window, the control with the focus included.
    static QStringList look(Form *form)
    {
        // Asks the window and not the application, because the window remembers its focused
        // control even when it is not the active one. If it has none, the line holds an empty
        // name.
        QWidget *focus = form->window()->focusWidget();
        return test::look(form->window()) << "focus " + (focus ? focus->objectName() : QString());
    }

    static QStringList shownWindows()
    {
        QStringList shown;
        // The application's list also has hidden windows, hence the check. Its order is not fixed,
        // so a comparison with more than one name would need sorting; the tests here expect one
        // name or none.
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->isVisible())
                shown.append(w->objectName());
        }
        return shown;
    }

    std::unique_ptr<SavedGamesTree> m_tree;
};

QTEST_MAIN(tst_FileWindow)
#include "tst_filewindow.moc"
