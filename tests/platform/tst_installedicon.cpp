// Where a program's window icon comes from: the icon installed under its
// name, found through the desktop's icon theme or, on a bare system with no
// theme index, in the hicolor folders themselves.
#include "desktop/installedicon.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace fabro;

class tst_InstalledIcon : public QObject {
    Q_OBJECT
private slots:
    void init();
    void found_data();
    void found();

private:
    std::unique_ptr<QTemporaryDir> m_data;
};

namespace {

const QColor drawn(23, 128, 143);

void installPng(const QString &share, const QString &name, int size)
{
    const QString dir = QStringLiteral("%1/icons/hicolor/%2x%2/apps").arg(share).arg(size);
    QVERIFY(QDir().mkpath(dir));
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(drawn);
    QVERIFY(image.save(dir + QLatin1Char('/') + name + QStringLiteral(".png")));
}

void installThemeIndex(const QString &share)
{
    QVERIFY(QDir().mkpath(share + QStringLiteral("/icons/hicolor")));
    QFile index(share + QStringLiteral("/icons/hicolor/index.theme"));
    QVERIFY(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=Hicolor\nDirectories=16x16/apps,48x48/apps\n\n"
                "[16x16/apps]\nSize=16\nType=Fixed\n\n[48x48/apps]\nSize=48\nType=Fixed\n");
}

} // namespace

void tst_InstalledIcon::init()
{
    // A data folder of its own for each case, and nothing of the machine's.
    m_data = std::make_unique<QTemporaryDir>();
    QVERIFY(m_data->isValid());
    const QString share = m_data->filePath(QStringLiteral("share"));
    QVERIFY(QDir().mkpath(share));
    qputenv("XDG_DATA_DIRS", share.toLocal8Bit());
    qputenv("XDG_DATA_HOME", m_data->filePath(QStringLiteral("home")).toLocal8Bit());
    QIcon::setThemeSearchPaths({share + QStringLiteral("/icons")});
    QIcon::setThemeName(QStringLiteral("hicolor"));
}

void tst_InstalledIcon::found_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("themeIndex");
    QTest::addColumn<QList<int>>("installed");

    QTest::newRow("desktop with the hicolor theme") << "test.one" << true << QList<int>{16, 48};
    QTest::newRow("bare system, no theme index") << "test.two" << false << QList<int>{16, 48};
    QTest::newRow("one size only, no theme index") << "test.three" << false << QList<int>{48};
    QTest::newRow("not installed") << "test.four" << true << QList<int>{};
}

void tst_InstalledIcon::found()
{
    QFETCH(QString, name);
    QFETCH(bool, themeIndex);
    QFETCH(QList<int>, installed);
    const QString share = m_data->filePath(QStringLiteral("share"));
    for (int size : installed)
        installPng(share, name, size);
    if (themeIndex)
        installThemeIndex(share);

    const QIcon icon = installedIcon(name);
    QCOMPARE(icon.isNull(), installed.isEmpty());
    for (int size : installed) {
        // The picture the window shows at that size is the file's own.
        const QImage shown = icon.pixmap(QSize(size, size)).toImage();
        QCOMPARE(shown.size(), QSize(size, size));
        QCOMPARE(shown.pixelColor(size / 2, size / 2), drawn);
    }
}

QTEST_MAIN(tst_InstalledIcon)
#include "tst_installedicon.moc"
