// The drive, folder and file lists on their own, on a folder tree made for
// each test: where they start, how they follow a path, and what they do with
// names and folders that cannot be read.
#include "controls/dirlist.h"
#include "controls/drivelist.h"
#include "controls/filelist.h"
#include "files/names.h"
#include "player.h"
#include "savedgamestree.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QScopeGuard>
#include <QTest>

#include <algorithm>
#include <sys/mount.h>
#include <sys/stat.h>
#include <memory>
#include <unistd.h>

using namespace fabro;

class tst_FileLists : public QObject {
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
        folders.resize(200, 400);
        folders.show();
        QVERIFY(QTest::qWaitForWindowExposed(&folders));
        QCOMPARE(folders.path(), m_tree->games());
        const QStringList chain = SavedGamesTree::chainTo(m_tree->games());
        QCOMPARE(test::items(&folders), chain + SavedGamesTree::gameFolders());
        // The folder shown is the selected one, indented below the one above;
        // its subfolders one step further.
        QCOMPARE(folders.currentRow(), chain.size() - 1);
        QCOMPARE(folders.currentFolderRow(), chain.size() - 1);
        const QList<int> indents = inkStarts(folders);
        for (int row = 1; row <= chain.size(); ++row)
            QVERIFY2(indents[row] > indents[row - 1], qPrintable(QString::number(row)));
        QCOMPARE(indents[chain.size() + 1], indents[chain.size()]);
    }

    // The old list kept each row's whole path and an icon as wide as the
    // row's depth: both grow with the square of the depth. What the list
    // holds must grow with the depth itself, and at any depth the folder
    // shown must be seen, its name starting in the list's left half.
    void deepChainIsHeldInLinearSpaceAndShown()
    {
        QList<qint64> held;
        for (const int depth : {150, 300}) {
            QString deepest = m_tree->root() + "/głęboki" + QString::number(depth);
            QVERIFY(QDir().mkpath(deepest + QString("/k").repeated(depth)));
            deepest += QString("/k").repeated(depth);
            QVERIFY(QDir::setCurrent(deepest));
            DirList folders;
            folders.resize(193, 186);
            folders.show();
            QVERIFY(QTest::qWaitForWindowExposed(&folders));
            QCOMPARE(folders.path(), deepest);
            QCOMPARE(folders.currentItem()->text(), QString("k"));
            QCOMPARE(folders.itemPath(folders.currentFolderRow()), deepest);
            QCOMPARE(folders.itemPath(folders.currentFolderRow() - depth), m_tree->root() + "/głęboki" + QString::number(depth));
            held.append(heldByItems(folders));
            const QRect shown = folders.visualItemRect(folders.currentItem());
            QVERIFY(folders.viewport()->rect().contains(shown));
            const int ink = inkStarts(folders).at(folders.currentFolderRow());
            QVERIFY2(ink >= 0 && ink < folders.viewport()->width() / 2, qPrintable(QString::number(ink)));
        }
        // Twice as deep: about twice as much, not four times.
        QVERIFY2(held[1] < held[0] * 3, qPrintable(QString("%1 then %2").arg(held[0]).arg(held[1])));
    }

    void settingThePathRaisesChangeInsideTheSet_data()
    {
        QTest::addColumn<QString>("to");
        QTest::addColumn<QStringList>("subfolders");
        QTest::newRow("a subfolder") << "stare" << QStringList();
        QTest::newRow("the folder above") << ".." << QStringList{"gry", "inne"};
        QStringList withNew = SavedGamesTree::gameFolders();
        withNew.insert(1, "nowy");
        QTest::newRow("the folder shown, read again") << "." << withNew;
        QTest::newRow("a link back to the folder") << "krąg" << withNew;
    }
    void settingThePathRaisesChangeInsideTheSet()
    {
        QFETCH(QString, to);
        QFETCH(QStringList, subfolders);
        DirList folders;
        QVERIFY(QDir(m_tree->games()).mkdir("nowy"));
        QSignalSpy changes(&folders, &DirList::Change);
        QSignalSpy problems(&folders, &DirList::problem);
        const QString target = QDir::cleanPath(m_tree->games() + '/' + to);
        // Inside the set, the new path is there already.
        QString pathInChange;
        connect(&folders, &DirList::Change, this, [&] { pathInChange = folders.path(); });

        QVERIFY(folders.setPath(target));
        QCOMPARE(changes.size(), 1);
        QCOMPARE(pathInChange, target);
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
        QTRY_VERIFY(!folders.isReading() && !files.isReading());
        const QStringList shownFolders = test::items(&folders);
        QSignalSpy changes(&folders, &DirList::Change);
        QSignalSpy folderProblems(&folders, &DirList::problem);
        QSignalSpy fileProblems(&files, &FileList::problem);

        // Refused at once; or, on a busy machine, still waited for when the
        // list's moment of waiting for the disk is over, and refused later.
        QVERIFY(!folders.setPath(path) || folders.isWaiting());
        QVERIFY(!files.setPath(path) || files.isWaiting());

        QTRY_COMPARE(folderProblems.size(), 1);
        QTRY_COMPARE(fileProblems.size(), 1);
        QCOMPARE(changes.size(), 0);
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

    // Two folders shown alike: one named U+FFFD in UTF-8, one whose name is
    // a byte that is no UTF-8. Each opens itself, and each file is picked by
    // the name it has on disk.
    void entriesAreToldApartByTheirBytes()
    {
        const QByteArray games = QFile::encodeName(m_tree->games());
        QVERIFY(::mkdir((games + "/\xef\xbf\xbd").constData(), 0755) == 0);
        QVERIFY(::mkdir((games + "/\xef\xbf\xbd/prawdziwy").constData(), 0755) == 0);
        QVERIFY(::mkdir((games + "/\xff").constData(), 0755) == 0);
        QVERIFY(::mkdir((games + "/\xff/bajt").constData(), 0755) == 0);
        DirList folders;
        folders.resize(300, 600);
        folders.show();
        QVERIFY(QTest::qWaitForWindowExposed(&folders));
        QSignalSpy problems(&folders, &DirList::problem);
        QStringList opened;
        for (int i : {0, 1}) {
            QVERIFY(folders.setPath(m_tree->games()));
            QList<int> alike;
            for (int row = folders.currentFolderRow() + 1; row < folders.count(); ++row) {
                if (folders.item(row)->text() == QString(QChar::ReplacementCharacter))
                    alike.append(row);
            }
            QCOMPARE(alike.size(), 2);
            test::doubleClick(folders.viewport(), folders.visualItemRect(folders.item(alike[i])).center());
            QCOMPARE(problems.size(), 0);
            opened.append(test::items(&folders).last());
        }
        opened.sort();
        QCOMPARE(opened, (QStringList{"bajt", "prawdziwy"}));

        FileList files;
        files.show();
        QTRY_VERIFY(!files.isReading());
        QVERIFY(test::pick(&files, SavedGamesTree::undecodableFile()));
        QCOMPARE(files.fileName(), SavedGamesTree::undecodableFileOnDisk());
        // The picked name leads back to the file: given as a path, it is found.
        QVERIFY(test::pick(&files, "a.fab"));
        files.setFileName(m_tree->games() + '/' + SavedGamesTree::undecodableFileOnDisk());
        QCOMPARE(files.fileName(), SavedGamesTree::undecodableFileOnDisk());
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
        // At once, or on a busy machine once the disk has answered.
        QTRY_COMPARE(list.path(), folder.replace("%1", m_tree->root()));
        QTRY_COMPARE(test::items(&list), files);
        QTRY_COMPARE(list.fileName(), chosen);
        QCOMPARE(clicks.size(), 0);
        QCOMPARE(problems.size(), 0);
    }

    void fileNameSetToAPathThatIsGoneIsReported()
    {
        FileList files;
        QSignalSpy problems(&files, &FileList::problem);
        files.setFileName(m_tree->root() + "/zniknięty");
        QTRY_COMPARE(problems.size(), 1);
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
            QCOMPARE(files.fileName(),
                     name == SavedGamesTree::undecodableFile() ? SavedGamesTree::undecodableFileOnDisk() : name);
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

    // A medium put in and taken out while the program runs, as a memory file
    // system mounted where desktops mount media, under a name with a space,
    // a newline, a Polish letter and a byte that is no UTF-8: the drive list
    // has it each time it is opened while it is there, and not after.
    void driveListFollowsTheSystemEachTimeItIsOpened()
    {
        const QByteArray where = "/media/fabro pen\ndrive \xc5\xbc\xff " + QByteArray::number(QCoreApplication::applicationPid());
        const bool madeMedia = ::mkdir("/media", 0755) == 0;
        if (::mkdir(where.constData(), 0755) != 0)
            QSKIP("cannot make a mount point under /media (run as root to try this)");
        const auto tidy = qScopeGuard([&] {
            ::umount2(where.constData(), MNT_DETACH);
            ::rmdir(where.constData());
            if (madeMedia)
                ::rmdir("/media");
        });
        const QString root = nameFromBytes(where);
        DriveList drives;
        drives.show();
        const auto offered = [&drives] {
            drives.showPopup();
            drives.hidePopup();
            return drives.drives();
        };
        const auto has = [&root](const QList<Drive> &list) {
            return std::any_of(list.cbegin(), list.cend(), [&](const Drive &d) { return d.root == root; });
        };
        QVERIFY(!has(offered()));
        if (::mount("fabro", where.constData(), "tmpfs", 0, "size=1m") != 0)
            QSKIP("this system does not let the tests mount a volume");

        const QList<Drive> withIt = offered();
        QVERIFY(has(withIt));
        const Drive stick = *std::find_if(withIt.cbegin(), withIt.cend(), [&](const Drive &d) { return d.root == root; });
        QVERIFY(!stick.label.contains('\n'));
        QVERIFY(stick.label.startsWith("/media/fabro pen"));
        DirList folders;
        folders.setDriveSource([&drives] { return drives.drives(); });
        QVERIFY(folders.setPath(root));
        QCOMPARE(test::items(&folders), QStringList{shownName(root)});

        QCOMPARE(::umount(where.constData()), 0);
        QVERIFY(!has(offered()));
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
    // Where each row's drawing starts from the left, as the player sees it:
    // the first column that differs from the row's right end.
    static QList<int> inkStarts(DirList &list)
    {
        const QImage shot = list.viewport()->grab().toImage();
        QList<int> starts;
        for (int row = 0; row < list.count(); ++row) {
            const QRect r = list.visualItemRect(list.item(row)).intersected(shot.rect());
            int start = -1;
            for (int x = r.left(); x <= r.right() && start < 0 && !r.isEmpty(); ++x) {
                for (int y = r.top(); y <= r.bottom(); ++y) {
                    if (shot.pixel(x, y) != list.palette().color(QPalette::Base).rgb()) {
                        start = x;
                        break;
                    }
                }
            }
            starts.append(start);
        }
        return starts;
    }

    // What the list's items hold: the characters of every text they keep and
    // the pixels of every icon.
    static qint64 heldByItems(const QListWidget &list)
    {
        qint64 held = 0;
        for (int row = 0; row < list.count(); ++row) {
            const QListWidgetItem *it = list.item(row);
            for (int role = 0; role <= Qt::UserRole + 16; ++role) {
                const QVariant v = it->data(role);
                if (v.typeId() == QMetaType::QString)
                    held += v.toString().size();
                else if (v.typeId() == QMetaType::QIcon) {
                    const QIcon icon = v.value<QIcon>();
                    for (const QSize &s : icon.availableSizes())
                        held += qint64(s.width()) * s.height();
                }
            }
        }
        return held;
    }

    std::unique_ptr<SavedGamesTree> m_tree;
};

QTEST_MAIN(tst_FileLists)
#include "tst_filelists.moc"
