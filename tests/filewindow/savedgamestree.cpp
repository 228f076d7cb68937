/*
 * Lays out on disk a folder tree of awkward file names and tells what lists of it should show. The
 * constructor writes the tree and makes its games folder the process's current one; the destructor
 * goes back and deletes everything. The static lists repeat by hand the names the constructor
 * writes, so a name added there must be added to them too, at its sorted place. The fingerprint
 * turns any folder tree into sorted lines of bytes, so that two of them can be compared.
 */
#include "savedgamestree.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace {

// An empty file passes too: 0 bytes written equals size 0, while a failed write gives -1.
bool write(const QString &path, const QByteArray &contents)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(contents) == contents.size();
}

#ifndef Q_OS_WIN
// Names that are not UTF-8 cannot pass through QString: made from bytes.
bool writeRaw(const QByteArray &path)
{
    FILE *raw = std::fopen(path.constData(), "w");
    if (!raw)
        return false;
    std::fclose(raw);
    return true;
}
#endif

} // namespace

SavedGamesTree::SavedGamesTree()
    : m_previous(QDir::currentPath())
{
    if (!m_dir.isValid())
        return;
    QDir top(root());
    // Kept as bytes so that the raw name bytes appended below reach the system unchanged.
    const QByteArray games = QFile::encodeName(this->games());
#ifdef Q_OS_WIN
    Q_UNUSED(games);
#endif
    // The chain stops at the first failure, so folders come before the files inside them, and the
    // current folder changes only once the whole tree stands.
    m_valid = top.mkpath("gry/stare") && top.mkpath("gry/Złote") && top.mkpath("inne")
              && write(this->games() + "/zapis1.fab", "FIRMA ABC\nKASA 1000\n")
              && write(this->games() + "/Zażółć gęślą jaźń.fab", "gra\n") && write(this->games() + "/a.fab", "")
              && write(this->games() + "/B.fab", "") && write(this->games() + "/.ukryty", "ukryte\n")
              && write(this->games() + '/' + longName(), "długa\n")
              && write(this->games() + "/stare/stary.fab", "stara gra\n")
              && write(this->games() + "/Złote/złoto.fab", "złoto\n") && write(other() + "/inny.fab", "inna\n")
#ifdef Q_OS_WIN
              && write(this->games() + '/' + pairFile(), "para\n") && top.mkpath("gry/" + pairFolder())
#else
              // Windows names are UTF-16, and its links are no folder links.
              && writeRaw(games + "/z\xc5\x82\xff.fab")
              && ::mkdir((games + "/\xfe\xfdkatalog").constData(), 0755) == 0
              && QFile::link("nie-ma-takiego", this->games() + "/wiszący")
              && QFile::link("pętla", this->games() + "/pętla") && QFile::link(".", this->games() + "/krąg")
#endif
              && QDir::setCurrent(this->games());
}

SavedGamesTree::~SavedGamesTree()
{
    // Leave the tree before deleting it: Windows does not remove a process's current folder.
    QDir::setCurrent(m_previous);
    // QDir cannot remove what it cannot name.
    std::error_code ignored;
    // The error_code overload reports failure without throwing, which a destructor must not do.
    // Links are removed themselves, not what they point to.
    std::filesystem::remove_all(QFile::encodeName(root()).toStdString(), ignored);
}

QStringList SavedGamesTree::gameFiles()
{
#ifdef Q_OS_WIN
    return {".ukryty", "a.fab", "B.fab", "zapis1.fab", "Zażółć gęślą jaźń.fab", pairFile(), longName()};
#else
    // Case-insensitive order; the bytes that are not UTF-8 are shown as U+FFFD.
    return {".ukryty", "a.fab", "B.fab", "pętla", "wiszący", "zapis1.fab", "Zażółć gęślą jaźń.fab",
            undecodableFile(), longName()};
#endif
}

QStringList SavedGamesTree::gameFolders()
{
#ifdef Q_OS_WIN
    return {"stare", "Złote", pairFolder()};
#else
    // "krąg" points to ".", a folder, so it belongs here; "pętla" and "wiszący" lead to no folder
    // and are expected among the files.
    return {"krąg", "stare", "Złote", undecodableFolder()};
#endif
}

QString SavedGamesTree::systemRoot()
{
    return QDir::rootPath();
}

QString SavedGamesTree::systemDrive()
{
#ifdef Q_OS_WIN
    return QDir::rootPath().left(2).toLower();
#else
    return QStringLiteral("/");
#endif
}

QString SavedGamesTree::pairFile()
{
    // U+1D11E, the treble clef: between "Zażółć…" and the long name.
    return QStringLiteral("zł") + QString::fromUcs4(U"\U0001D11E") + QStringLiteral(".fab");
}

QString SavedGamesTree::pairFolder()
{
    return QString::fromUcs4(U"\U0001D11E") + QStringLiteral("katalog");
}

QStringList SavedGamesTree::chainTo(const QString &path, const QString &driveRoot)
{
    QStringList chain;
    // Climbs from path, putting each name in front: "/tmp/x" gives "x", then "tmp", then "/", so
    // the result is "/", "tmp", "x". Only the top is given as a full path. A parent that cannot be
    // entered ends the chain early.
    for (QDir d(path);;) {
        const bool top = d.isRoot() || d.absolutePath() == driveRoot;
        chain.prepend(top ? QDir::toNativeSeparators(d.absolutePath()) : d.dirName());
        if (top || !d.cdUp())
            break;
    }
    return chain;
}

QString SavedGamesTree::longName()
{
    // 120 two-byte letters and the extension: 244 bytes, near the limit of
    // 255 that most file systems set.
    return QString(120, QChar(u'ż')) + ".fab";
}

QString SavedGamesTree::undecodableFile()
{
    return QString::fromUtf8("zł\xef\xbf\xbd.fab");
}

QString SavedGamesTree::undecodableFileOnDisk()
{
    // The stray byte 0xFF is carried as 0xDC00 + 0xFF = 0xDCFF.
    return QStringLiteral("zł") + QChar(0xDCFF) + QStringLiteral(".fab");
}

QString SavedGamesTree::undecodableFolder()
{
    // Two stray bytes, 0xFE and 0xFD, so two replacement characters.
    return QString::fromUtf8("\xef\xbf\xbd\xef\xbf\xbdkatalog");
}

namespace {

// A path's name as its bytes (UTF-8 where the system names in UTF-16).
std::string bytesOf(const std::filesystem::path &p)
{
#ifdef Q_OS_WIN
    return QString::fromStdWString(p.native()).toStdString();
#else
    return p.native();
#endif
}

} // namespace

QList<QByteArray> SavedGamesTree::fingerprint(const QString &root)
{
    namespace fs = std::filesystem;
    QList<QByteArray> all;
    const fs::path top(QFile::encodeName(root).toStdString());
    for (auto it = fs::recursive_directory_iterator(top); it != fs::recursive_directory_iterator(); ++it) {
        const fs::directory_entry &e = *it;
        std::ostringstream line;
        line << bytesOf(e.path()) << ' ';
        // Asked first, since the other questions follow links: the time of a dangling link would
        // throw.
        if (e.is_symlink()) {
            line << "link " << bytesOf(fs::read_symlink(e.path()));
        } else {
            line << (e.is_directory() ? "folder " : "file ")
                 << e.last_write_time().time_since_epoch().count();
            if (e.is_regular_file()) {
                std::ifstream in(e.path(), std::ios::binary);
                // Contents go last: inserting an empty file's buffer sets the stream's fail bit,
                // and later output would be lost.
                line << ' ' << e.file_size() << ' ' << in.rdbuf();
            }
        }
        all.append(QByteArray::fromStdString(line.str()));
    }
    // Directory iteration has no set order.
    std::sort(all.begin(), all.end());
    return all;
}
