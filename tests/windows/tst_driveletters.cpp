// The file window on Windows drive letters: the drive list shows the letters
// the system has, a letter mapped to a folder is read like any drive, and a
// letter whose medium is missing is told as a drive that is not ready while
// the window goes on answering.
#include "controls/dirlist.h"
#include "controls/drivelist.h"
#include "controls/filelist.h"
#include "filewindowfixture.h"
#include "form1.h"
#include "form2.h"
#include "game.h"
#include "kernel/form.h"
#include "kernel/program.h"
#include "player.h"
#include "projectfabro2.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <windows.h>

using namespace fabro;

namespace {

// A drive letter for the test's life, as `subst` makes one, unless the
// system already has it (under Wine the test's runner maps M: and N:).
class MappedLetter {
public:
    MappedLetter(wchar_t letter, const QString &target, bool raw = false)
        : m_name{letter, L':', 0}
    {
        if (GetLogicalDrives() & (1u << (letter - L'A'))) {
            m_ok = true;
            m_ours = false;
            return;
        }
        const std::wstring t = (raw ? target : QDir::toNativeSeparators(target)).toStdWString();
        m_ok = DefineDosDeviceW(raw ? DDD_RAW_TARGET_PATH : 0, m_name, t.c_str());
    }
    ~MappedLetter()
    {
        if (m_ok && m_ours)
            DefineDosDeviceW(DDD_REMOVE_DEFINITION, m_name, nullptr);
    }
    bool ok() const { return m_ok; }

private:
    wchar_t m_name[3];
    bool m_ok = false;
    bool m_ours = true;
};

} // namespace

class tst_DriveLetters : public test::FileWindowFixture {
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(m_folder.isValid());
        QVERIFY(QDir(m_folder.path()).mkpath("Gry"));
        QFile game(m_folder.filePath("zapis.fab"));
        QVERIFY(game.open(QIODevice::WriteOnly));
        game.close();
        QVERIFY(startGame());
    }
    void cleanup()
    {
        endGame();
    }

    void driveListShowsTheSystemsLetters()
    {
        MappedLetter m(L'M', m_folder.path());
        QVERIFY(m.ok());
        QVERIFY(test::clickMenu(m_main->window(), Form1Names::mnladuj));
        QVERIFY(m_files->isShown());
        const QStringList letters = driveLetters();
        QVERIFY2(letters.contains("c:"), qPrintable(letters.join(' ')));
        QVERIFY2(letters.contains("m:"), qPrintable(letters.join(' ')));
        // The drive shown is the one that holds the current folder.
        QCOMPARE(drives()->currentText().left(2), QDir::currentPath().left(2).toLower());
    }

    void chosenLetterMovesBothLists()
    {
        MappedLetter m(L'M', m_folder.path());
        QVERIFY(m.ok());
        QVERIFY(test::clickMenu(m_main->window(), Form1Names::mnladuj));

        QVERIFY(test::choose(drives(), entryOf("m:")));

        QTRY_COMPARE(QDir::cleanPath(folders()->path()).toLower(), QString("m:/"));
        QTRY_VERIFY2(test::items(folders()).join('|').contains("Gry"), qPrintable(test::items(folders()).join('|')));
        QTRY_COMPARE(test::items(files()), QStringList{"zapis.fab"});
        QVERIFY(test::shownMessages(m_files->window()).isEmpty());
        QCOMPARE(drives()->currentText().left(2), QString("m:"));
    }

    void letterWithoutMediumIsToldAndTheListsStay()
    {
        // A letter that leads to no device: a card reader without its card.
        MappedLetter n(L'N', QStringLiteral("\\Device\\FabroNoMedium"), true);
        QVERIFY(n.ok());
        QVERIFY(test::clickMenu(m_main->window(), Form1Names::mnladuj));
        // The list is the system's letters, which no disk is asked for: all
        // there at once. Without N: the test would prove nothing, so it fails.
        QVERIFY2(driveLetters().contains("n:"), qPrintable(driveLetters().join(' ')));
        const QString before = folders()->path();

        QVERIFY(test::choose(drives(), entryOf("n:")));

        QTRY_COMPARE(test::shownMessages(m_files->window()).size(), 1);
        const QString text = test::shownMessages(m_files->window()).first()->text();
        QVERIFY2(text.contains("n:") && text.contains("nie jest gotowy"), qPrintable(text));
        test::dismissMessages(m_files->window());
        QCOMPARE(folders()->path(), before);
        QCOMPARE(drives()->currentText().left(2), before.left(2).toLower());
    }

private:
    QStringList driveLetters()
    {
        QStringList letters;
        for (int i = 0; i < drives()->count(); ++i)
            letters << drives()->itemText(i).left(2);
        return letters;
    }
    QString entryOf(const QString &letter)
    {
        for (int i = 0; i < drives()->count(); ++i) {
            if (drives()->itemText(i).startsWith(letter))
                return drives()->itemText(i);
        }
        return letter;
    }

    QTemporaryDir m_folder;
};

QTEST_MAIN(tst_DriveLetters)
#include "tst_driveletters.moc"
