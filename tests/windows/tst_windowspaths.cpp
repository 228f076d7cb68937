// The Windows folder scan's parts: a path turned into the "\\?\" form
// Windows takes as it is, each error Windows gives turned into the text the
// Linux build gives for the same cause (refusals that Wine cannot make, an
// NTFS folder closed to the pupil or a share gone, are played here on the
// numbers), and the scan itself on folders whose names Windows would
// otherwise rewrite.
#include "files/folderscan.h"
#include "files/longpath_windows.h"
#include "files/names.h"
#include "files/paths.h"
#include "files/scanproblem_windows.h"
#include "rawpaths.h"

#include <QTemporaryDir>
#include <QTest>

#include <windows.h>

using namespace fabro;

namespace {

// A path of more than 260 characters: five folders of 60.
QString deepNames(QChar separator)
{
    // Four separators join the five names, so the result is 5 * 60 + 4 = 304 characters: over the
    // limit before any folder is put in front. Each name alone stays far below the 255 characters
    // NTFS allows for one, so it is the length of the whole path that is tried.
    QStringList names;
    for (char c : {'a', 'b', 'c', 'd', 'e'})
        names << QString(60, QLatin1Char(c));
    // The separator stands between names only; callers put the drive or folder in front. With '/'
    // it makes the path given, with '\\' the path expected.
    return names.join(separator);
}

} // namespace

// The tests of path and error texts compare strings and touch no disk. The scan tests work inside
// one temporary folder, each under a name of its own there, so what one leaves cannot show up in
// another's listing.
class tst_WindowsPaths : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before the tests. The file made here is the one that the "a file" row of
    // scanTellsWhyAFolderCannotBeRead tries to read as a folder.
    void initTestCase()
    {
        // If the temporary folder could not be made its path is empty, and "/plik.fab" would then
        // point at the root of the current drive.
        QVERIFY(m_dir.isValid());
        QVERIFY(test::makeRawFile(m_dir.path() + "/plik.fab"));
    }

    // Behind "\\?\" Windows no longer tidies a path: it does not resolve "." and "..", turn
    // slashes, merge doubled ones or trim names. The conversion has to do the first three itself
    // and must leave out the last.
    void longPathKeepsEveryName_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("native");
        // The root keeps its closing backslash: "\\?\C:" without it names the volume, not the
        // folder at its top.
        QTest::newRow("drive's root") << "c:/" << "\\\\?\\C:\\";
        // To Windows a bare "c:" means the current folder on that drive; here it is taken as the
        // root.
        QTest::newRow("drive alone") << "c:" << "\\\\?\\C:\\";
        QTest::newRow("folder") << "c:/gry/stare" << "\\\\?\\C:\\gry\\stare";
        // Below the root a closing slash is dropped, so a folder has one form however it was
        // written.
        QTest::newRow("slash at the end") << "C:/gry/" << "\\\\?\\C:\\gry";
        QTest::newRow("trailing dot") << "c:/gry/stare." << "\\\\?\\C:\\gry\\stare.";
        QTest::newRow("trailing space") << "c:/gry/stare " << "\\\\?\\C:\\gry\\stare ";
        QTest::newRow("trailing dots and spaces inside") << "c:/a. /b ./c" << "\\\\?\\C:\\a. \\b .\\c";
        QTest::newRow("device names") << "c:/CON/nul/Aux/PRN/COM1/lpt9.txt" << "\\\\?\\C:\\CON\\nul\\Aux\\PRN\\COM1\\lpt9.txt";
        // Traced: "gry" is kept, "." dropped, "stare" added and taken off again by "..", then
        // "nowe" added, which leaves C:\gry\nowe.
        QTest::newRow("dot and dot-dot") << "c:/gry/./stare/../nowe" << "\\\\?\\C:\\gry\\nowe";
        // There is nothing above the root to take off, so the ".." is simply dropped.
        QTest::newRow("dot-dot at the root") << "c:/../gry" << "\\\\?\\C:\\gry";
        QTest::newRow("three dots is a name") << "c:/gry/..." << "\\\\?\\C:\\gry\\...";
        QTest::newRow("doubled slashes") << "c:/gry//stare" << "\\\\?\\C:\\gry\\stare";
        QTest::newRow("backslashes") << "c:\\gry\\stare" << "\\\\?\\C:\\gry\\stare";
        // U+1D11E lies outside the 16-bit range and takes two QChars; both must come through, in
        // order.
        QTest::newRow("Polish letters and UTF-16 pairs") << QString("d:/zażółć/gęślą") + QString::fromUcs4(U"\U0001D11E")
                                                         << QString("\\\\?\\D:\\zażółć\\gęślą") + QString::fromUcs4(U"\U0001D11E");
        QTest::newRow("over 260 characters") << "c:/" + deepNames('/') << "\\\\?\\C:\\" + deepNames('\\');
        // The two leading slashes become "UNC\". Server and share together are the root, which
        // ends in a backslash whether or not one was given, as a drive's does.
        QTest::newRow("share's root") << "//serwer/gry" << "\\\\?\\UNC\\serwer\\gry\\";
        QTest::newRow("share's root with slash") << "//serwer/gry/" << "\\\\?\\UNC\\serwer\\gry\\";
        QTest::newRow("share's folder") << "//serwer/gry/zapisy/CON." << "\\\\?\\UNC\\serwer\\gry\\zapisy\\CON.";
        QTest::newRow("share in backslashes") << "\\\\serwer\\gry\\zapisy" << "\\\\?\\UNC\\serwer\\gry\\zapisy";
        // ".." may not take off the share's name: "gry" belongs to the root, so "inne" lands
        // inside it.
        QTest::newRow("dot-dot at a share's root") << "//serwer/gry/../inne" << "\\\\?\\UNC\\serwer\\gry\\inne";
        // A path that already has the prefix must not get a second one. In the next row, written
        // with slashes, only the slashes are turned.
        QTest::newRow("already long") << "\\\\?\\C:\\gry\\stare." << "\\\\?\\C:\\gry\\stare.";
        QTest::newRow("already long in slashes") << "//?/C:/gry" << "\\\\?\\C:\\gry";
        // "\\.\" is the way to ask for a device on purpose, so it is left as it is, unlike the
        // plain name COM1 in a folder.
        QTest::newRow("device") << "\\\\.\\COM1" << "\\\\.\\COM1";
        // From here on the path has no full root to put the prefix before: no share, no drive, or
        // a start in the current folder. Such paths get their slashes turned and nothing more.
        QTest::newRow("server without share") << "//serwer" << "\\\\serwer";
        QTest::newRow("relative") << "gry/stare" << "gry\\stare";
        QTest::newRow("rooted on no drive") << "/gry" << "\\gry";
    }
    void longPathKeepsEveryName()
    {
        QFETCH(QString, path);
        QFETCH(QString, native);
        // The comparison minds case, so it also holds the rule that the drive letter comes out as
        // a capital: "c:/gry/stare" gives "C:".
        QCOMPARE(windowsLongPath(path), native);
    }

    // A share named by its server is a root as a drive is: the folder list
    // climbs to it and no higher.
    void rootsOfDrivesAndShares_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("above");
        // Above a root is the root itself, never an empty path, so code that climbs has to stop
        // when the path no longer changes.
        QTest::newRow("drive's root") << "c:/" << "c:/" << "c:/";
        // The letter's case is kept here, while windowsLongPath makes it a capital.
        QTest::newRow("drive's folder") << "C:/gry" << "C:/" << "C:/";
        QTest::newRow("drive's deeper folder") << "c:/gry/stare" << "c:/" << "c:/gry";
        QTest::newRow("share's root") << "//serwer/programy" << "//serwer/programy" << "//serwer/programy";
        QTest::newRow("share's folder") << "//serwer/programy/FABRO" << "//serwer/programy" << "//serwer/programy";
        QTest::newRow("share's deeper folder") << "//serwer/uczniowie/jan/Dokumenty" << "//serwer/uczniowie"
                                               << "//serwer/uczniowie/jan";
        QTest::newRow("rooted on no drive") << "/gry" << "/" << "/";
        // A relative path has no root, which is told by an empty string, yet the folder above it
        // can still be named.
        QTest::newRow("relative") << "gry/stare" << "" << "gry";
    }
    void rootsOfDrivesAndShares()
    {
        QFETCH(QString, path);
        QFETCH(QString, root);
        QFETCH(QString, above);
        QCOMPARE(rootOf(path), root);
        QCOMPARE(folderAbove(path), above);
    }

    // Some numbers mean different things by where the path points, so they appear in several rows:
    // ERROR_PATH_NOT_FOUND is a missing folder inside a drive or share, a drive not ready at a
    // drive's root, and an unreachable share at a share's root. The casts are needed because the
    // ERROR_ constants are long, and a row's values must have exactly the column's type.
    void errorsSayWhatWindowsSays_data()
    {
        QTest::addColumn<quint32>("error");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("text");
        // The path is 3 + 100 + 1 + 100 + 1 + 6 = 211 characters. Shown, it is 60: "c:\" and 20
        // letters make the 23 in front, 29 letters and "\koniec" the 36 behind.
        const QString deep = "c:/" + QString(100, 'a') + "/" + QString(100, 'b') + "/koniec";
        // Cut in the middle: 23 characters, "…", the last 36.
        const QString deepShown = "c:\\" + QString(20, 'a') + "…" + QString(29, 'b') + "\\koniec";

        QTest::newRow("no access on NTFS") << quint32(ERROR_ACCESS_DENIED) << "c:/Users/uczeń/Dokumenty"
                                           << "Brak dostępu do folderu „c:\\Users\\uczeń\\Dokumenty”.";
        QTest::newRow("no access on a share") << quint32(ERROR_NETWORK_ACCESS_DENIED) << "//serwer/gry/zapisy"
                                              << "Brak dostępu do folderu „\\\\serwer\\gry\\zapisy”.";
        QTest::newRow("wrong password for a share") << quint32(ERROR_LOGON_FAILURE) << "//serwer/gry"
                                                    << "Brak dostępu do folderu „\\\\serwer\\gry”.";
        QTest::newRow("reader without its card") << quint32(ERROR_NOT_READY) << "e:/"
                                                 << "Napęd „e:” nie jest gotowy: nie ma w nim nośnika albo jest odłączony.";
        // The text names the drive alone, in a small letter, even when a folder on it was asked
        // for: "E:/Gry/stare" gives "e:".
        QTest::newRow("folder on a reader without its card") << quint32(ERROR_NOT_READY) << "E:/Gry/stare"
                                                             << "Napęd „e:” nie jest gotowy: nie ma w nim nośnika albo jest odłączony.";
        QTest::newRow("drive without its disc") << quint32(ERROR_NO_MEDIA_IN_DRIVE) << "d:/"
                                                << "Napęd „d:” nie jest gotowy: nie ma w nim nośnika albo jest odłączony.";
        QTest::newRow("folder gone") << quint32(ERROR_PATH_NOT_FOUND) << "c:/gry/stare."
                                     << "Folder „c:\\gry\\stare.” nie istnieje. Mógł zostać usunięty albo nośnik wyjęty.";
        QTest::newRow("name gone") << quint32(ERROR_FILE_NOT_FOUND) << "c:/gry/stare "
                                   << "Folder „c:\\gry\\stare ” nie istnieje. Mógł zostać usunięty albo nośnik wyjęty.";
        // A name with "?" cannot exist on Windows, so it is reported as a folder that is not
        // there.
        QTest::newRow("name Windows cannot hold") << quint32(ERROR_INVALID_NAME) << "c:/gry/a?b"
                                                  << "Folder „c:\\gry\\a?b” nie istnieje. Mógł zostać usunięty albo nośnik wyjęty.";
        QTest::newRow("letter that leads nowhere") << quint32(ERROR_PATH_NOT_FOUND) << "n:/"
                                                   << "Napęd „n:” nie jest gotowy: nie ma w nim nośnika albo jest odłączony.";
        QTest::newRow("letter gone") << quint32(ERROR_INVALID_DRIVE) << "q:"
                                     << "Napęd „q:” nie jest gotowy: nie ma w nim nośnika albo jest odłączony.";
        // The same error as in the row above, but with a folder in the path: the text then names
        // the folder whose medium is gone, not the drive.
        QTest::newRow("folder on a letter gone") << quint32(ERROR_INVALID_DRIVE) << "q:/gry"
                                                 << "Nośnik z folderem „q:\\gry” został wyjęty albo odłączony.";
        QTest::newRow("stick pulled out") << quint32(ERROR_DEVICE_NOT_CONNECTED) << "f:/gry"
                                          << "Nośnik z folderem „f:\\gry” został wyjęty albo odłączony.";
        QTest::newRow("file read as a folder") << quint32(ERROR_DIRECTORY) << "c:/gry/zapis.fab"
                                               << "„c:\\gry\\zapis.fab” nie jest folderem.";
        QTest::newRow("share's name gone") << quint32(ERROR_NETNAME_DELETED) << "//serwer/gry/zapisy"
                                           << "Udział sieciowy z folderem „\\\\serwer\\gry\\zapisy” jest niedostępny: serwer nie odpowiada albo połączenie zostało przerwane.";
        QTest::newRow("server not found") << quint32(ERROR_BAD_NETPATH) << "//serwer/gry"
                                          << "Udział sieciowy z folderem „\\\\serwer\\gry” jest niedostępny: serwer nie odpowiada albo połączenie zostało przerwane.";
        // The closing slash stays in the text shown, turned into a backslash.
        QTest::newRow("share not found") << quint32(ERROR_BAD_NET_NAME) << "//serwer/gry/"
                                         << "Udział sieciowy z folderem „\\\\serwer\\gry\\” jest niedostępny: serwer nie odpowiada albo połączenie zostało przerwane.";
        // The path has a drive letter, so here the error number alone tells that a network share
        // is behind it.
        QTest::newRow("network failed") << quint32(ERROR_UNEXP_NET_ERR) << "z:/gry"
                                        << "Udział sieciowy z folderem „z:\\gry” jest niedostępny: serwer nie odpowiada albo połączenie zostało przerwane.";
        QTest::newRow("share's root not there") << quint32(ERROR_PATH_NOT_FOUND) << "//serwer/gry"
                                                << "Udział sieciowy z folderem „\\\\serwer\\gry” jest niedostępny: serwer nie odpowiada albo połączenie zostało przerwane.";
        QTest::newRow("share's folder not there") << quint32(ERROR_PATH_NOT_FOUND) << "//serwer/gry/zapisy"
                                                  << "Folder „\\\\serwer\\gry\\zapisy” nie istnieje. Mógł zostać usunięty albo nośnik wyjęty.";
        QTest::newRow("share timed out") << quint32(ERROR_SEM_TIMEOUT) << "//serwer/gry/zapisy"
                                         << "Udział sieciowy z folderem „\\\\serwer\\gry\\zapisy” jest niedostępny: serwer nie odpowiada albo połączenie zostało przerwane.";
        QTest::newRow("read broken off") << quint32(ERROR_OPERATION_ABORTED) << "c:/gry"
                                         << "Odczyt folderu „c:\\gry” został przerwany przed końcem.";
        QTest::newRow("volume changed under the read") << quint32(ERROR_FILE_INVALID) << "f:/gry"
                                                       << "Odczyt folderu „f:\\gry” został przerwany przed końcem.";
        QTest::newRow("path too long") << quint32(ERROR_FILENAME_EXCED_RANGE) << deep
                                       << "Ścieżka „" + deepShown + "” jest za długa.";
        QTest::newRow("bad sector") << quint32(ERROR_CRC) << "f:/gry"
                                    << "Błąd urządzenia przy odczycie folderu „f:\\gry”.";
        QTest::newRow("device failed") << quint32(ERROR_IO_DEVICE) << "f:/gry"
                                       << "Błąd urządzenia przy odczycie folderu „f:\\gry”.";
        QTest::newRow("device not working") << quint32(ERROR_GEN_FAILURE) << "f:/"
                                            << "Błąd urządzenia przy odczycie folderu „f:\\”.";
        // An error with no sentence of its own is given by its number; ERROR_SHARING_VIOLATION is
        // 32.
        QTest::newRow("anything else") << quint32(ERROR_SHARING_VIOLATION) << "c:/gry"
                                       << "Nie można odczytać folderu „c:\\gry” (błąd systemu nr 32).";
        QTest::newRow("a number Windows does not know") << quint32(123456) << "c:/gry"
                                                        << "Nie można odczytać folderu „c:\\gry” (błąd systemu nr 123456).";
    }
    void errorsSayWhatWindowsSays()
    {
        QFETCH(quint32, error);
        QFETCH(QString, path);
        QFETCH(QString, text);
        QCOMPARE(scanProblem(error, path), text);
    }

    // The scan on real folders of the system (Wine's, in the tests' runs).
    void scanListsNamesAsTheyAre_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QStringList>("files");
        // The lists are compared in order, so the names in each row stand in the order in which
        // the scan must give them.
        QTest::newRow("device names") << "CON" << QStringList{"AUX", "NUL"} << QStringList{"COM1", "PRN.txt"};
        QTest::newRow("trailing dot") << "stare." << QStringList{"w środku."} << QStringList{"zapis.fab."};
        QTest::newRow("trailing space") << "stare " << QStringList{"w środku "} << QStringList{"zapis.fab "};
        QTest::newRow("over 260 characters") << deepNames('/') << QStringList{"głębiej"} << QStringList{"zapis.fab"};
        QTest::newRow("empty") << "pusty" << QStringList{} << QStringList{};
    }
    void scanListsNamesAsTheyAre()
    {
        QFETCH(QString, folder);
        QFETCH(QStringList, folders);
        QFETCH(QStringList, files);
        QVERIFY(m_dir.isValid());
        // Each row works in a folder named after its tag, so the tags have to differ and be
        // ordinary folder names themselves.
        const QString root = m_dir.path() + "/" + QTest::currentDataTag();
        QVERIFY(test::makeRawFolder(root));
        QString path = root;
        // Levels are made and checked one by one, so a failure shows which path was refused. A
        // single name such as "CON" gives one level, the long path five.
        for (const QString &name : folder.split('/')) {
            path += "/" + name;
            QVERIFY2(test::makeRawFolder(path), qPrintable(path));
        }
        for (const QString &name : folders)
            QVERIFY2(test::makeRawFolder(path + "/" + name), qPrintable(name));
        for (const QString &name : files)
            QVERIFY2(test::makeRawFile(path + "/" + name), qPrintable(name));

        // The single-path questions must agree with the scan: a file with an odd name exists, but
        // is not a folder.
        QVERIFY(isFolderPath(path));
        QVERIFY(existsPath(path));
        for (const QString &name : files) {
            QVERIFY2(existsPath(path + "/" + name), qPrintable(name));
            QVERIFY2(!isFolderPath(path + "/" + name), qPrintable(name));
        }
        // A scan is read once to its end, so each choice of what to keep gets a new one on the
        // same folder.
        for (const FolderScan::Keep keep : {FolderScan::Keep::Both, FolderScan::Keep::Folders, FolderScan::Keep::Files}) {
            FolderScan scan(path, keep);
            QVERIFY2(scan.ok(), qPrintable(scan.problem()));
            // One entry at a time, as a worker stopping part way would.
            while (!scan.readSome(1)) { }
            // Asked again after the loop, because readSome also returns true for a scan that has
            // failed; the end of the loop alone does not prove that the whole folder was read.
            QVERIFY2(scan.ok(), qPrintable(scan.problem()));
            // The kind that was not asked for must come back empty, though the folder may hold
            // entries of it.
            QCOMPARE(scan.takeFolders(), keep == FolderScan::Keep::Files ? QStringList() : folders);
            QCOMPARE(scan.takeFiles(), keep == FolderScan::Keep::Folders ? QStringList() : files);
        }
        // By ordinary paths Windows would trim "stare." or take CON for a device, so the tree is
        // taken down by the raw helper.
        QVERIFY(test::removeRawTree(root));
    }

    // Qt's own folder listing leaves out hidden and system entries unless told otherwise;
    // readFolder must give them all.
    void hiddenAndSystemEntriesAreListed()
    {
        QVERIFY(m_dir.isValid());
        const QString path = m_dir.path() + "/ukryte";
        QVERIFY(test::makeRawFolder(path));
        QVERIFY(test::makeRawFolder(path + "/systemowy"));
        QVERIFY(test::makeRawFile(path + "/ukryty.fab"));
        // A leading dot hides nothing on Windows, so this file gets no attribute and must be
        // listed too.
        QVERIFY(test::makeRawFile(path + "/.kropka"));
        QVERIFY(SetFileAttributesW(test::rawPath(path + "/systemowy").c_str(), FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_HIDDEN));
        QVERIFY(SetFileAttributesW(test::rawPath(path + "/ukryty.fab").c_str(), FILE_ATTRIBUTE_HIDDEN));
        // The attributes hold, or the rows below would prove nothing.
        QVERIFY(GetFileAttributesW(test::rawPath(path + "/systemowy").c_str()) & FILE_ATTRIBUTE_SYSTEM);
        QVERIFY(GetFileAttributesW(test::rawPath(path + "/ukryty.fab").c_str()) & FILE_ATTRIBUTE_HIDDEN);

        const FolderListing listing = readFolder(path);
        QVERIFY2(listing.readable, qPrintable(listing.problem));
        QCOMPARE(listing.folders, QStringList{"systemowy"});
        // The inner parentheses keep the macro from splitting its arguments at the comma between
        // the two names.
        QCOMPARE(listing.files, (QStringList{".kropka", "ukryty.fab"}));
        QVERIFY(test::removeRawTree(path));
    }

    void scanTellsWhyAFolderCannotBeRead_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("problem");
        // "%1" is filled in by the test, since the temporary folder's path is not known until the
        // run.
        QTest::newRow("missing") << "nie ma" << "Folder „%1” nie istnieje. Mógł zostać usunięty albo nośnik wyjęty.";
        QTest::newRow("a file") << "plik.fab" << "„%1” nie jest folderem.";
    }
    void scanTellsWhyAFolderCannotBeRead()
    {
        QFETCH(QString, name);
        QFETCH(QString, problem);
        const QString path = m_dir.path() + "/" + name;
        FolderScan scan(path, FolderScan::Keep::Both);
        // The constructor already finds the failure, before anything is read.
        QVERIFY(!scan.ok());
        // A failed scan counts as finished at once; otherwise a loop that reads until true would
        // never end.
        QVERIFY(scan.readSome(1));
        // The temporary path may be long enough to be cut in the middle, so the expected text is
        // built with shortPath too.
        QCOMPARE(scan.problem(), problem.arg(shortPath(path)));
        QVERIFY(scan.takeFolders().isEmpty());
        QVERIFY(scan.takeFiles().isEmpty());
    }

private:
    // Lives as long as the test object and is deleted with it, so plik.fab is there for every
    // test.
    QTemporaryDir m_dir;
};

// Makes the main() that runs the private slots, calling each name's _data slot first to fill its
// rows. The .moc must be included below because the Q_OBJECT class is defined in a .cpp, not in a
// header.
QTEST_MAIN(tst_WindowsPaths)
#include "tst_windowspaths.moc"
