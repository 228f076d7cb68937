// The drives the file window offers, as read from the mount table's text:
// what each kind of mount becomes, on any machine, mounting nothing.

#include "files/mounttable.h"
#include "files/names.h"

#include <QTest>

using namespace fabro;

namespace {

// Keeps the order of the list, so comparing the result also checks the order in which the drives
// are offered.
QStringList roots(const QList<Drive> &drives)
{
    QStringList r;
    for (const Drive &d : drives)
        r << d.root;
    return r;
}

QStringList labels(const QList<Drive> &drives)
{
    QStringList l;
    for (const Drive &d : drives)
        l << d.label;
    return l;
}

// What a label shows in place of a tab, a newline or a byte that is not UTF-8.
const QString replaced(QChar::ReplacementCharacter);

} // namespace

// Holds no state: each row is a table's text with the drives expected from it, and one function
// checks them all.
class tst_MountTable : public QObject {
    Q_OBJECT
private slots:
    void drivesOfTheTable_data()
    {
        // Root and label have a column each because they differ for some names: the root must
        // still name the folder on disk, the label must be readable on one line.
        QTest::addColumn<QByteArray>("table");
        QTest::addColumn<QStringList>("roots");
        QTest::addColumn<QStringList>("labels");

        // The root comes first in every row, even where the table does not name it, as here.
        QTest::newRow("empty table: the root alone") << QByteArray() << QStringList{"/"} << QStringList{"/"};
        QTest::newRow("the root's own mount is not listed twice")
            << QByteArray("/dev/sda1 / ext4 rw,relatime 0 0\n") << QStringList{"/"} << QStringList{"/"};
        QTest::newRow("a disk of its own")
            << QByteArray("/dev/sda1 / ext4 rw 0 0\n/dev/sda2 /home ext4 rw 0 0\n") << QStringList{"/", "/home"}
            << QStringList{"/", "/home"};
        // The table writes a space inside a name as a backslash and three octal digits (040 is
        // 32), since a plain space ends the field. The doubled backslash puts that escape into the
        // text itself.
        QTest::newRow("escaped space")
            << QByteArray("/dev/sdb1 /media/ola/Mój\\040dysk vfat rw 0 0\n")
            << QStringList{"/", "/media/ola/Mój dysk"} << QStringList{"/", "/media/ola/Mój dysk"};
        // Octal 011 is 9, a tab, and 012 is 10, a newline. The root gets the real characters; the
        // label gets one replacement character for each.
        QTest::newRow("escaped tab and newline shown on one line")
            << QByteArray("/dev/sdb1 /mnt/a\\011b\\012c ext4 rw 0 0\n") << QStringList{"/", "/mnt/a\tb\nc"}
            << QStringList{"/", "/mnt/a" + replaced + "b" + replaced + "c"};
        QTest::newRow("escaped backslash")
            << QByteArray("/dev/sdb1 /mnt/a\\134b ext4 rw 0 0\n") << QStringList{"/", "/mnt/a\\b"}
            << QStringList{"/", "/mnt/a\\b"};
        // An escape needs three octal digits: \04 has only two before the space, and 9 is not an
        // octal digit. Both names come through unchanged.
        QTest::newRow("a backslash that escapes nothing stays")
            << QByteArray("/dev/sdb1 /mnt/a\\04 ext4 rw 0 0\n/dev/sdc1 /mnt/b\\9xy ext4 rw 0 0\n")
            << QStringList{"/", "/mnt/a\\04", "/mnt/b\\9xy"} << QStringList{"/", "/mnt/a\\04", "/mnt/b\\9xy"};
        // Each such byte becomes 0xDC00 plus its value, so 0xFF gives 0xDCFF. Valid UTF-8 never
        // decodes to a lone surrogate, so the byte can be told apart and recovered.
        QTest::newRow("bytes that are not UTF-8 kept, shown replaced")
            << QByteArray("/dev/sdc1 /media/pendrive\xff\xfe vfat rw 0 0\n")
            << QStringList{"/", "/media/pendrive" + QString(QChar(0xDCFF)) + QChar(0xDCFE)}
            << QStringList{"/", "/media/pendrive" + replaced + replaced};
        QTest::newRow("pseudo file systems")
            << QByteArray("proc /proc proc rw 0 0\n"
                          "sysfs /sys sysfs rw 0 0\n"
                          "cgroup2 /sys/fs/cgroup cgroup2 rw 0 0\n"
                          "tmpfs /run tmpfs rw 0 0\n"
                          "tmpfs /dev/shm tmpfs rw 0 0\n"
                          "devpts /dev/pts devpts rw 0 0\n"
                          "overlay /var/lib/docker/overlay2/x/merged overlay rw 0 0\n"
                          "gvfsd-fuse /run/user/1000/gvfs fuse.gvfsd-fuse rw 0 0\n")
            << QStringList{"/"} << QStringList{"/"};
        // The same tmpfs type is skipped in the row above; here the mount point under /media or
        // /run/media decides.
        QTest::newRow("a memory file system where media go stands for one")
            << QByteArray("tmpfs /media/ram tmpfs rw 0 0\nramfs /run/media/ola/R ramfs rw 0 0\n")
            << QStringList{"/", "/media/ram", "/run/media/ola/R"} << QStringList{"/", "/media/ram", "/run/media/ola/R"};
        // Two of these devices do not start with a slash, and sshfs is a fuse type like the
        // skipped gvfsd-fuse, so neither sign alone may drop a mount.
        QTest::newRow("network shares")
            << QByteArray("server:/export /mnt/nfs nfs4 rw 0 0\n"
                          "//serwer/dane /mnt/smb cifs rw 0 0\n"
                          "ola@host:/ /home/ola/zdalny fuse.sshfs rw 0 0\n")
            << QStringList{"/", "/mnt/nfs", "/mnt/smb", "/home/ola/zdalny"}
            << QStringList{"/", "/mnt/nfs", "/mnt/smb", "/home/ola/zdalny"};
        QTest::newRow("media")
            << QByteArray("/dev/sdb1 /media/ola/PENDRIVE vfat rw 0 0\n/dev/sr0 /run/media/ola/PLYTA iso9660 ro 0 0\n")
            << QStringList{"/", "/media/ola/PENDRIVE", "/run/media/ola/PLYTA"}
            << QStringList{"/", "/media/ola/PENDRIVE", "/run/media/ola/PLYTA"};
        QTest::newRow("a device that is no path, not a share nor media")
            << QByteArray("none /mnt/x ext4 rw 0 0\n") << QStringList{"/"} << QStringList{"/"};
        QTest::newRow("snap packages")
            << QByteArray("/dev/loop3 /snap/core22/1380 squashfs ro 0 0\n") << QStringList{"/"} << QStringList{"/"};
        // The text cannot tell a file from a folder: availableDrives() drops it.
        QTest::newRow("bind-mounted file kept for the caller to drop")
            << QByteArray("/dev/sda1 /etc/hosts ext4 rw 0 0\n") << QStringList{"/", "/etc/hosts"}
            << QStringList{"/", "/etc/hosts"};
        // The second /mnt/dane replaces the first and takes the later place, so /mnt/inne now
        // comes before it.
        QTest::newRow("later mounts hide earlier ones")
            << QByteArray("/dev/sdb1 /mnt/dane ext4 rw 0 0\n"
                          "/dev/sdc1 /mnt/inne ext4 rw 0 0\n"
                          "/dev/sdd1 /mnt/dane xfs rw 0 0\n")
            << QStringList{"/", "/mnt/inne", "/mnt/dane"} << QStringList{"/", "/mnt/inne", "/mnt/dane"};
        // In turn: a single word, an empty line, a relative mount point and a missing one. The
        // last line has no newline at its end and must still be read.
        QTest::newRow("lines that are no mount")
            << QByteArray("garbage\n\n/dev/sdb1 wzgledna ext4 rw 0 0\n/dev/sdc1\n/dev/sdd1 /mnt/ok ext4 rw 0 0")
            << QStringList{"/", "/mnt/ok"} << QStringList{"/", "/mnt/ok"};
    }

    void drivesOfTheTable()
    {
        QFETCH(QByteArray, table);
        QFETCH(QStringList, roots);
        QFETCH(QStringList, labels);

        const QList<Drive> drives = drivesFromMountTable(table);

        // The leading :: is needed because the fetched columns, named alike, hide the two helper
        // functions.
        QCOMPARE(::roots(drives), roots);
        QCOMPARE(::labels(drives), labels);
    }

    // A mount point whose name is not UTF-8 opens the same folder on disk.
    void mountPointKeepsEveryByte()
    {
        // Here \\040 is the table's own escape, while \377 and \351 are raw bytes put in by the
        // compiler. An octal escape ends after three digits, so the b stays a letter; a
        // hexadecimal one would take it in.
        const QList<Drive> drives = drivesFromMountTable("/dev/sdc1 /media/a\\040\377\351b vfat rw 0 0\n");

        // A mismatch leaves the test here, before the second drive is indexed.
        QCOMPARE(drives.size(), 2);
        QCOMPARE(bytesOfName(drives[1].root), QByteArray("/media/a \377\351b"));
    }
};

QTEST_MAIN(tst_MountTable)
#include "tst_mounttable.moc"
