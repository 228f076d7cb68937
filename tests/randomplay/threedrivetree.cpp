#include "threedrivetree.h"

#include <QDir>
#include <QFile>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fabro::test {

namespace {

bool touch(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write("FABRO\n") == 6;
}

#ifndef Q_OS_WIN
// A name given as bytes, so that it need not be UTF-8.
bool touchBytes(const QByteArray &path)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

// The Latin-2 name ("łódź") of a folder and a file in drive A.
const QByteArray NotUtf8 = QByteArrayLiteral("/\xb3\xf3" "d\xbc");
#endif

} // namespace

ThreeDriveTree::ThreeDriveTree()
{
    m_valid = m_dir.isValid() && make();
}

ThreeDriveTree::~ThreeDriveTree()
{
#ifndef Q_OS_WIN
    // QDir cannot name these, so they go first, by their bytes.
    const QByteArray a = QFile::encodeName(root() + QStringLiteral("/A"));
    ::unlink((a + NotUtf8 + ".fab").constData());
    ::rmdir((a + NotUtf8).constData());
#endif
}

QList<Drive> ThreeDriveTree::drives() const
{
    return {
        {root() + QStringLiteral("/A"), QStringLiteral("a:")},
        {root() + QStringLiteral("/B"), QStringLiteral("b:")},
        // A drive with no medium in it: its root does not exist.
        {root() + QStringLiteral("/Z"), QStringLiteral("z:")},
    };
}

bool ThreeDriveTree::contains(const QString &path) const
{
    const QString r = root();
    return path == r || path.startsWith(r + QLatin1Char('/'));
}

bool ThreeDriveTree::make()
{
    QDir top(root());
    const QStringList folders = {
        "A/Gry/Stare", "A/Żółty folder", "A/pusty", "A/zażółć gęślą jaźń", "B/x/y/z",
    };
    for (const QString &f : folders) {
        if (!top.mkpath(f))
            return false;
    }
    const QStringList files = {
        "A/gra1.fab", "A/gra2.fab", "A/zażółć gęślą jaźń.fab", "A/spacja w nazwie.txt", "A/.ukryty",
        "A/" + QString(120, QLatin1Char('d')) + ".fab", "A/Gry/Stare/stara.fab", "A/Żółty folder/ąę.fab",
        "A/zażółć gęślą jaźń/ŹRÓDŁO.FAB", "B/tylko.fab", "B/x/y/z/głęboko.fab",
    };
    for (const QString &f : files) {
        if (!touch(top.filePath(f)))
            return false;
    }
    for (int i = 1; i <= 40; ++i) {
        if (!touch(top.filePath(QStringLiteral("A/Gry/zapis%1.fab").arg(i, 2, 10, QLatin1Char('0')))))
            return false;
    }
#ifdef Q_OS_WIN
    // Windows names are UTF-16 and its links need rights a pupil lacks.
    return true;
#else
    // A folder link that leads back to its own folder, one that leads
    // nowhere, and a folder and a file named in Latin-2 bytes ("łódź").
    const QByteArray a = QFile::encodeName(top.filePath("A"));
    if (::symlink("..", (a + "/Gry/wstecz").constData()) != 0
        || ::symlink("nie-ma-takiego", (a + "/zniknal").constData()) != 0
        || ::mkdir((a + NotUtf8).constData(), 0755) != 0 || !touchBytes(a + NotUtf8 + ".fab"))
        return false;
    return true;
#endif
}

} // namespace fabro::test
