// The drive, folder and file lists on their own, on a folder tree made for
// each test: where they start, how they follow a path, and what they do with
// names and folders that cannot be read.
#include "dirlist.h"
#include "drivelist.h"
#include "filelist.h"
#include "player.h"
#include "savedgamestree.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace fabro;

class FileListsTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_tree = std::make_unique<SavedGamesTree>();
        QVERIFY(m_tree->isValid());
    }
    void cleanup() { m_tree.reset(); }

    void fileListStartsOnEveryFileOfTheCurrentFolder()
    {
        FileList files;
        QCOMPARE(files.path(), m_tree->games());
        QCOMPARE(test::items(&files), SavedGamesTree::gameFiles());
        QCOMPARE(files.listIndex(), -1);
        QCOMPARE(files.fileName(), QString());
    }

    void folderListStartsOnTheChainToTheCurrentFolderThenItsSubfolders()
    {
        DirList folders;
        QCOMPARE(folders.path(), m_tree->games());
        const QStringList chain = SavedGamesTree::chainTo(m_tree->games());
        QCOMPARE(test::items(&folders), chain + SavedGamesTree::gameFolders());
        // The folder shown is the selected one, indented below the one above.
        QCOMPARE(folders.currentRow(), chain.size() - 1);
        QCOMPARE(folders.currentFolderRow(), chain.size() - 1);
        const auto indent = [&folders](int row) {
            return folders.item(row)->icon().actualSize(folders.iconSize()).width();
        };
        for (int row = 1; row <= chain.size(); ++row)
            QVERIFY(indent(row) > indent(row - 1));
        QCOMPARE(indent(chain.size() + 1), indent(chain.size()));
    }

    void settingThePathRaisesChangeInsideTheSet_data()
    {
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("moves");
        QTest::addColumn<QStringList>("subfolders");
        QTest::newRow("a subfolder") << "stare" << true << QStringList();
        QTest::newRow("the folder above") << ".." << true << QStringList{"gry", "inne"};
        QStringList withNew = SavedGamesTree::gameFolders();
        withNew.insert(1, "nowy");
        QTest::newRow("the folder shown, read again") << "." << false << withNew;
        QTest::newRow("a link back to the folder") << "krąg" << true << withNew;
    }
    void settingThePathRaisesChangeInsideTheSet()
    {
        QFETCH(QString, to);
        QFETCH(bool, moves);
        QFETCH(QStringList, subfolders);
        DirList folders;
        QVERIFY(QDir(m_tree->games()).mkdir("nowy"));
        QSignalSpy changes(&folders, &DirList::Change);
        QSignalSpy problems(&folders, &DirList::problem);
        const QString target = QDir::cleanPath(m_tree->games() + '/' + to);

        QVERIFY(folders.setPath(target));
        QCOMPARE(changes.size(), moves ? 1 : 0);
        QCOMPARE(problems.size(), 0);
        QCOMPARE(folders.path(), target);
        QCOMPARE(test::items(&folders), SavedGamesTree::chainTo(target) + subfolders);
    }

    void folderThatCannotBeReadLeavesTheListWhereItWas_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("says");
        QTest::newRow("missing") << "/nie/ma/takiego/folderu" << "nie istnieje";
        QTest::newRow("a file") << "zapis1.fab" << "nie jest folderem";
        QTest::newRow("a dangling link") << "wiszący" << "nie istnieje";
        QTest::newRow("a link to itself") << "pętla" << "pętlę";
    }
    void folderThatCannotBeReadLeavesTheListWhereItWas()
    {
        QFETCH(QString, path);
        QFETCH(QString, says);
        DirList folders;
        FileList files;
        const QStringList shownFolders = test::items(&folders);
        QSignalSpy changes(&folders, &DirList::Change);
        QSignalSpy folderProblems(&folders, &DirList::problem);
        QSignalSpy fileProblems(&files, &FileList::problem);

        QVERIFY(!folders.setPath(path));
        QVERIFY(!files.setPath(path));

        QCOMPARE(changes.size(), 0);
        QCOMPARE(folderProblems.size(), 1);
        QCOMPARE(fileProblems.size(), 1);
        for (const QSignalSpy *spy : {&folderProblems, &fileProblems}) {
            const QString message = spy->first().first().toString();
            QVERIFY2(message.contains(says), qPrintable(message));
            QVERIFY2(message.contains(QDir::toNativeSeparators(m_tree->games())), qPrintable(message));
        }
        QCOMPARE(folders.path(), m_tree->games());
        QCOMPARE(test::items(&folders), shownFolders);
        QCOMPARE(files.path(), m_tree->games());
        QCOMPARE(test::items(&files), SavedGamesTree::gameFiles());
    }

    void folderWhoseNameIsNotUtf8IsShownButNotOpened()
    {
        DirList folders;
        QSignalSpy changes(&folders, &DirList::Change);
        QSignalSpy problems(&folders, &DirList::problem);
        folders.show();
        QVERIFY(test::doubleClickItem(&folders, SavedGamesTree::undecodableFolder()));
        QCOMPARE(changes.size(), 0);
        QCOMPARE(problems.size(), 1);
        QVERIFY(problems.first().first().toString().contains("nieznanym kodowaniu"));
        QCOMPARE(folders.path(), m_tree->games());
        QCOMPARE(folders.currentRow(), folders.currentFolderRow());
    }

    void fileNameSetToAFolderMovesTheList_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("chosen");
        const QStringList games = SavedGamesTree::gameFiles();
        QTest::newRow("a folder's path") << "%1/gry/stare" << "%1/gry/stare" << QStringList{"stary.fab"} << "";
        QTest::newRow("a subfolder's name") << "Złote" << "%1/gry/Złote" << QStringList{"złoto.fab"} << "";
        QTest::newRow("a link to the folder") << "krąg" << "%1/gry/krąg" << games << "";
        QTest::newRow("a file of the list") << "zapis1.fab" << "%1/gry" << games << "zapis1.fab";
        QTest::newRow("a link that dangles") << "wiszący" << "%1/gry" << games << "wiszący";
        QTest::newRow("a file of another folder") << "%1/inne/inny.fab" << "%1/inne" << QStringList{"inny.fab"}
                                                  << "inny.fab";
        QTest::newRow("a name not in the list") << "nowa gra.fab" << "%1/gry" << games << "";
    }
    void fileNameSetToAFolderMovesTheList()
    {
        QFETCH(QString, name);
        QFETCH(QString, folder);
        QFETCH(QStringList, files);
        QFETCH(QString, chosen);
        FileList list;
        QSignalSpy clicks(&list, &FileList::Click);
        QSignalSpy problems(&list, &FileList::problem);
        list.setFileName(name.replace("%1", m_tree->root()));
        QCOMPARE(list.path(), folder.replace("%1", m_tree->root()));
        QCOMPARE(test::items(&list), files);
        QCOMPARE(list.fileName(), chosen);
        QCOMPARE(clicks.size(), 0);
        QCOMPARE(problems.size(), 0);
    }

    void fileNameSetToAPathThatIsGoneIsReported()
    {
        FileList files;
        QSignalSpy problems(&files, &FileList::problem);
        files.setFileName(m_tree->root() + "/zniknięty");
        QCOMPARE(problems.size(), 1);
        QVERIFY(problems.first().first().toString().contains("zniknięty"));
        QCOMPARE(files.path(), m_tree->games());
        QCOMPARE(test::items(&files), SavedGamesTree::gameFiles());
    }

    void everyNameIsPickedOnceByMouseOrKeyboard()
    {
        FileList files;
        files.resize(400, 300);
        files.show();
        QVERIFY(QTest::qWaitForWindowExposed(&files));
        QSignalSpy clicks(&files, &FileList::Click);
        const QStringList names = SavedGamesTree::gameFiles();
        for (const QString &name : names) {
            QVERIFY(test::pick(&files, name));
            QCOMPARE(files.fileName(), name);
        }
        QCOMPARE(clicks.size(), names.size());
        QTest::keyClick(&files, Qt::Key_Home);
        QCOMPARE(files.fileName(), names.first());
        QCOMPARE(clicks.size(), names.size() + 1);
    }

    void driveListStartsOnTheDriveOfTheCurrentFolder()
    {
        DriveList drives;
        const QList<Drive> fake = {{"/", "/"}, {m_tree->root(), "skrzynia"}, {m_tree->other(), "inne"}};
        drives.setSource([fake] { return fake; });
        // The source came after the start: the list stays on the system's drive.
        QCOMPARE(drives.drive(), driveOf(m_tree->games(), availableDrives()));

        DriveList fresh;
        QSignalSpy changes(&fresh, &DriveList::Change);
        fresh.setSource([fake] { return fake; });
        fresh.showDriveOf(m_tree->games());
        QCOMPARE(fresh.drive(), m_tree->root());
        QCOMPARE(fresh.currentText(), QString("skrzynia"));
        QCOMPARE(changes.size(), 0);

        fresh.setDrive(m_tree->root());
        QCOMPARE(changes.size(), 0);
        fresh.setDrive(m_tree->other());
        QCOMPARE(changes.size(), 1);
        QCOMPARE(fresh.currentText(), QString("inne"));
    }

    void driveThatWentAwayStaysUntilAnotherIsChosen()
    {
        QList<Drive> fake = {{"/", "/"}, {m_tree->other(), "pendrive"}};
        DriveList drives;
        drives.setSource([&fake] { return fake; });
        drives.setDrive(m_tree->other());
        drives.show();
        fake = {{"/", "/"}, {m_tree->root(), "płyta"}};
        QVERIFY(test::choose(&drives, "płyta"));
        QCOMPARE(drives.drive(), m_tree->root());
        // Opened again, the list no longer offers the drive that went away.
        drives.showPopup();
        drives.hidePopup();
        QCOMPARE(drives.drives(), fake);
    }

    void systemDrivesAreTheRootAndRealVolumes()
    {
        const QList<Drive> drives = availableDrives();
        QVERIFY(!drives.isEmpty());
        QCOMPARE(drives.first().root, QString("/"));
        QFile mounts("/proc/self/mounts");
        QVERIFY(mounts.open(QIODevice::ReadOnly));
        QHash<QString, QString> typeOf;
        for (const QByteArray &line : mounts.readAll().split('\n')) {
            const QList<QByteArray> f = line.split(' ');
            if (f.size() > 2)
                typeOf.insert(QString::fromUtf8(f[1]).replace("\\040", " "), QString::fromLatin1(f[2]));
        }
        const QStringList pseudo = {"proc", "sysfs", "tmpfs", "devtmpfs", "devpts", "cgroup", "cgroup2", "mqueue",
                                    "debugfs", "tracefs", "securityfs", "pstore", "bpf", "overlay"};
        for (const Drive &d : drives) {
            QVERIFY2(QFileInfo(d.root).isDir(), qPrintable(d.root));
            if (d.root != "/")
                QVERIFY2(!pseudo.contains(typeOf.value(d.root)), qPrintable(d.root + " " + typeOf.value(d.root)));
        }
    }

private:
    std::unique_ptr<SavedGamesTree> m_tree;
};

QTEST_MAIN(FileListsTest)
#include "tst_filelists.moc"
