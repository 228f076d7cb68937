// The file window on folders whose names Windows rewrites unless asked
// through "\\?\": named as a device (CON, COM1...), ending in a dot or a
// space, and a path over 260 characters. Each is listed as it is named, and
// opens in both lists, played on the real lists with the player's double
// clicks.
#include "controls/dirlist.h"
#include "controls/filelist.h"
#include "filewindowfixture.h"
#include "form1.h"
#include "form2.h"
#include "kernel/form.h"
#include "kernel/program.h"
#include "player.h"
#include "rawpaths.h"

#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

using namespace fabro;

namespace {

// Five folders of 60 characters: the last one's path is over 260.
QStringList deepChain()
{
    QStringList names;
    for (char c : {'a', 'b', 'c', 'd', 'e'})
        names << QString(60, QLatin1Char(c));
    return names;
}

// The folder list's row that stands for path, or -1: the name as the list
// holds it, not as it shows it (a trailing space is not seen).
int rowOf(const DirList *list, const QString &path)
{
    for (int row = 0; row < list->count(); ++row) {
        if (list->itemPath(row) == path)
            return row;
    }
    return -1;
}

// The file list's names, each exactly as the list holds it.
QStringList fileNames(const QListWidget *list)
{
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    return names;
}

} // namespace

class tst_OddFolders : public test::FileWindowFixture {
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_root = m_dir.path() + "/" + QString::number(++m_round);
        QVERIFY(test::makeRawFolder(m_root));
        const QList<QStringList> chains = {{"CON"}, {"COM1"}, {"nul.fab"}, {"stare."}, {"stare "}, {"stare. ."}, deepChain()};
        for (const QStringList &chain : chains) {
            QString path = m_root;
            for (const QString &name : chain) {
                path += "/" + name;
                QVERIFY2(test::makeRawFolder(path), qPrintable(path));
            }
            QVERIFY2(test::makeRawFolder(path + "/głębiej"), qPrintable(path));
            QVERIFY2(test::makeRawFile(path + "/zapis.fab"), qPrintable(path));
        }
        // What Windows would open for "stare." and "stare " if it trimmed
        // them: another folder, with other contents.
        QVERIFY(test::makeRawFolder(m_root + "/stare"));
        QVERIFY(test::makeRawFolder(m_root + "/stare/obok"));
        QVERIFY(test::makeRawFile(m_root + "/stare/inny.fab"));
        // The lists start in the folder that holds them.
        m_previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_root));
        QVERIFY(startGame());
    }
    void cleanup()
    {
        endGame();
        QDir::setCurrent(m_previous);
        QVERIFY(test::removeRawTree(m_root));
    }

    void folderOpensAsListed_data()
    {
        QTest::addColumn<QStringList>("chain");
        QTest::newRow("device name") << QStringList{"CON"};
        QTest::newRow("device name with a number") << QStringList{"COM1"};
        QTest::newRow("device name with an extension") << QStringList{"nul.fab"};
        QTest::newRow("trailing dot") << QStringList{"stare."};
        QTest::newRow("trailing space") << QStringList{"stare "};
        QTest::newRow("dot, space and dot") << QStringList{"stare. ."};
        QTest::newRow("path over 260 characters") << deepChain();
    }
    void folderOpensAsListed()
    {
        QFETCH(QStringList, chain);
        QVERIFY(test::clickMenu(m_main->window(), Form1Names::mnladuj));
        QVERIFY(m_files->isShown());
        QTRY_COMPARE(folders()->path(), m_root);

        QString path = m_root;
        for (const QString &name : chain) {
            const QString inner = path + "/" + name;
            // Listed as it is named, then opened with a double click.
            QTRY_VERIFY2(rowOf(folders(), inner) >= 0, qPrintable(test::items(folders()).join('|')));
            QListWidgetItem *item = folders()->item(rowOf(folders(), inner));
            folders()->scrollToItem(item);
            test::doubleClick(folders()->viewport(), folders()->visualItemRect(item).center());
            QTRY_COMPARE(folders()->path(), inner);
            path = inner;
        }
        QTRY_VERIFY2(rowOf(folders(), path + "/głębiej") >= 0, qPrintable(test::items(folders()).join('|')));
        QCOMPARE(folders()->itemPath(folders()->currentFolderRow()), path);
        QTRY_COMPARE(files()->path(), path);
        QTRY_COMPARE(fileNames(files()), QStringList{"zapis.fab"});
        QVERIFY(test::shownMessages(m_files->window()).isEmpty());

        // The file in it is picked like any other.
        QVERIFY(test::pick(files(), "zapis.fab"));
        QCOMPARE(files()->fileName(), QString("zapis.fab"));
        QCOMPARE(nameBox()->text(), QString("zapis.fab"));
        QVERIFY(test::shownMessages(m_files->window()).isEmpty());
    }

private:
    QTemporaryDir m_dir;
    QString m_root;
    QString m_previous;
    int m_round = 0;
};

QTEST_MAIN(tst_OddFolders)
#include "tst_oddfolders.moc"
