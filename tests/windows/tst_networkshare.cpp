// The file window started in a folder of a network share named by its
// server, "\\serwer\programy\FABRO", as a school runs the game from its
// server or redirects a pupil's Documents there: the share is the drive,
// listed as Windows lists it, with its folders in the folder list, and every
// move from there works. Under Wine the test's runner maps the shares
// (FABRO_WINE_SHARES); a share whose server is gone is played by taking the
// share's folder away while the window shows another drive.
#include "filewindowfixture.h"
#include "form1.h"
#include "player.h"

#include "controls/dirlist.h"
#include "controls/drivelist.h"
#include "controls/filelist.h"
#include "files/paths.h"
#include "kernel/form.h"

#include <QDir>
#include <QMessageBox>
#include <QTest>

#include <windows.h>

using namespace fabro;

namespace {

const QString Share = QStringLiteral("//serwer/programy");
const QString ShareShown = QStringLiteral("\\\\serwer\\programy");
const QString Pupils = QStringLiteral("//serwer/uczniowie");

// The folder lists' rows as the player reads them.
QStringList rows(DirList *list)
{
    return test::items(list);
}

} // namespace

class tst_NetworkShare : public test::FileWindowFixture {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_before = QDir::currentPath();
        // Without the runner's shares the test would prove nothing: it fails.
        QVERIFY2(QDir(Share + "/FABRO/Gry").exists(), "the share \\\\serwer\\programy is not mapped");
        QVERIFY2(QDir(Pupils + "/jan").exists(), "the share \\\\serwer\\uczniowie is not mapped");
    }
    void cleanup()
    {
        endGame();
        QDir::setCurrent(m_before);
    }

    void startedOnAShareShowsItsThreeLists_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QStringList>("chain");
        QTest::addColumn<QString>("subfolder");
        QTest::addColumn<QString>("file");
        QTest::newRow("programs' folder") << Share + "/FABRO" << QStringList{ShareShown, "FABRO"} << "Gry"
                                          << "zapis.fab";
        QTest::newRow("share's root") << Share << QStringList{ShareShown} << "FABRO" << "wspolny.fab";
        QTest::newRow("named with backslashes") << QString("\\\\serwer\\programy\\FABRO")
                                                << QStringList{ShareShown, "FABRO"} << "Gry" << "zapis.fab";
    }
    void startedOnAShareShowsItsThreeLists()
    {
        QFETCH(QString, start);
        QFETCH(QStringList, chain);
        QFETCH(QString, subfolder);
        QFETCH(QString, file);
        QVERIFY(QDir::setCurrent(start));
        QVERIFY(startGame());
        QVERIFY(test::clickMenu(m_main->window(), Form1Names::mnladuj));
        QVERIFY(m_files->isShown());

        QCOMPARE(drives()->currentText(), ShareShown);
        QCOMPARE(rows(folders()).mid(0, chain.size()), chain);
        QVERIFY2(rows(folders()).mid(chain.size()).contains(subfolder), qPrintable(rows(folders()).join('|')));
        QCOMPARE(folders()->currentRow(), chain.size() - 1);
        QVERIFY2(test::items(files()).contains(file), qPrintable(test::items(files()).join('|')));
        // The letters are all there beside it.
        QVERIFY2(drives()->findText("c:", Qt::MatchStartsWith) >= 0, qPrintable(driveTexts().join(' ')));
        QVERIFY(test::shownMessages(m_files->window()).isEmpty());
    }

    void everyMoveFromTheShareWorks()
    {
        QVERIFY(QDir::setCurrent(Share + "/FABRO"));
        QVERIFY(startGame());
        QVERIFY(test::clickMenu(m_main->window(), Form1Names::mnladuj));

        // Down into a folder, and up to the share's root, never above it.
        QVERIFY(test::doubleClickItem(folders(), "Gry"));
        QCOMPARE(rows(folders()).mid(0, 3), (QStringList{ShareShown, "FABRO", "Gry"}));
        QCOMPARE(test::items(files()), QStringList{"stara.fab"});
        QVERIFY(test::doubleClickItem(folders(), ShareShown));
        QCOMPARE(rows(folders()).first(), ShareShown);
        QCOMPARE(folders()->currentRow(), 0);
        QVERIFY2(rows(folders()).contains("FABRO"), qPrintable(rows(folders()).join('|')));
        QCOMPARE(QDir::fromNativeSeparators(folders()->path()), Share);

        // Another drive, and back.
        QVERIFY(test::choose(drives(), drives()->itemText(drives()->findText("c:", Qt::MatchStartsWith))));
        QCOMPARE(QDir::cleanPath(folders()->path()).left(2).toLower(), QString("c:"));
        QVERIFY(test::choose(drives(), ShareShown));
        QCOMPARE(QDir::fromNativeSeparators(folders()->path()), Share);
        QCOMPARE(rows(folders()).first(), ShareShown);
        QVERIFY2(rows(folders()).contains("FABRO"), qPrintable(rows(folders()).join('|')));
        QVERIFY(test::shownMessages(m_files->window()).isEmpty());
    }

    void shareThatWentAwayIsToldAndTheListsStay()
    {
        const QString pupil = Pupils + "/jan";
        QVERIFY(QDir::setCurrent(pupil));
        QVERIFY(startGame());
        QVERIFY(test::clickMenu(m_main->window(), Form1Names::mnladuj));
        QCOMPARE(drives()->currentText(), QString("\\\\serwer\\uczniowie"));
        QVERIFY(test::choose(drives(), drives()->itemText(drives()->findText("c:", Qt::MatchStartsWith))));
        const QString shown = folders()->path();

        // The server takes the share away: its folder is no longer there.
        QVERIFY(QDir::setCurrent(m_before));
        const QString host = qEnvironmentVariable("FABRO_TEST_PUPILS_SHARE");
        QVERIFY2(!host.isEmpty(), "FABRO_TEST_PUPILS_SHARE is not set");
        QVERIFY(QDir().rename(host, host + ".gone"));
        const auto back = qScopeGuard([&] { QDir().rename(host + ".gone", host); });

        QVERIFY(test::choose(drives(), QString("\\\\serwer\\uczniowie")));
        QTRY_COMPARE(test::shownMessages(m_files->window()).size(), 1);
        const QString text = test::shownMessages(m_files->window()).first()->text();
        QVERIFY2(text.startsWith("Udział sieciowy z folderem „\\\\serwer\\uczniowie” jest niedostępny"), qPrintable(text));
        test::dismissMessages(m_files->window());
        QCOMPARE(folders()->path(), shown);
        QCOMPARE(drives()->currentText().left(2), QString("c:"));
    }

private:
    QStringList driveTexts() const
    {
        QStringList texts;
        for (int i = 0; i < drives()->count(); ++i)
            texts << drives()->itemText(i);
        return texts;
    }

    QString m_before;
};

QTEST_MAIN(tst_NetworkShare)
#include "tst_networkshare.moc"
