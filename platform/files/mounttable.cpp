#include "files/mounttable.h"

#include "files/names.h"

namespace fabro {

namespace {

bool isOctal(const QByteArray &s, qsizetype at)
{
    return s[at] >= '0' && s[at] <= '3' && s[at + 1] >= '0' && s[at + 1] <= '7' && s[at + 2] >= '0' && s[at + 2] <= '7';
}

// The mount table writes space, tab, newline and backslash as \ooo.
QByteArray unescapeMountField(const QByteArray &field)
{
    QByteArray out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size() && isOctal(field, i + 1)) {
            out += char((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0'));
            i += 3;
        } else {
            out += field[i];
        }
    }
    return out;
}

} // namespace

QList<Drive> drivesFromMountTable(const QByteArray &table)
{
    // Memory, kernel and container file systems hold no files of the player.
    static const QByteArrayList pseudo = {
        "autofs",    "binfmt_misc", "bpf",      "cgroup",  "cgroup2",         "configfs",    "debugfs",
        "devpts",    "devtmpfs",    "efivarfs", "fusectl", "fuse.gvfsd-fuse", "fuse.portal", "hugetlbfs",
        "mqueue",    "nsfs",        "proc",     "pstore",  "ramfs",           "rpc_pipefs",  "securityfs",
        "selinuxfs", "sysfs",       "tmpfs",    "tracefs", "overlay",
    };
    // Network shares name a server, not a device.
    static const QByteArrayList network = {"nfs", "nfs4", "cifs", "smb3", "fuse.sshfs", "9p"};

    QList<Drive> drives;
    drives.append({QStringLiteral("/"), QStringLiteral("/")});
    for (const QByteArray &line : table.split('\n')) {
        const QByteArrayList f = line.split(' ');
        if (f.size() < 3)
            continue;
        const QByteArray device = unescapeMountField(f[0]);
        const QByteArray where = unescapeMountField(f[1]);
        const QByteArray &type = f[2];
        if (where == "/" || !where.startsWith('/'))
            continue;
        // Desktops mount removable media there; a memory file system there
        // stands for one.
        const bool media = where.startsWith("/media/") || where.startsWith("/run/media/");
        if (pseudo.contains(type) && !(media && (type == "tmpfs" || type == "ramfs")))
            continue;
        if (!device.startsWith('/') && !network.contains(type) && !media)
            continue;
        // Snap packages are mounted images, not volumes of the player.
        if (type == "squashfs" && where.startsWith("/snap/"))
            continue;
        const QString root = nameFromBytes(where);
        QString label = shownName(root);
        // One line in the list, whatever the name holds.
        for (QChar &c : label) {
            if (c.unicode() < 0x20)
                c = QChar::ReplacementCharacter;
        }
        // A later mount on the same folder hides the earlier one.
        drives.removeIf([&](const Drive &d) { return d.root == root; });
        drives.append({root, label});
    }
    return drives;
}

} // namespace fabro
