#pragma once

#include <QString>

// The runtime's own Polish texts: what the drive, folder and file lists tell
// the player on their own, whichever program runs. A program's words (the
// message boxes' title and the like) are its own: see ProgramWords.
// Each path comes in already cut for a message (shortPath) or in full for
// the details (shownPath).
namespace fabro::runtimetexts {

// Why a folder cannot be read.
inline QString folderMissing(const QString &path)
{
    return QStringLiteral("Folder „%1” nie istnieje. Mógł zostać usunięty albo nośnik wyjęty.").arg(path);
}
inline QString notAFolder(const QString &path)
{
    return QStringLiteral("„%1” nie jest folderem.").arg(path);
}
inline QString noAccess(const QString &path)
{
    return QStringLiteral("Brak dostępu do folderu „%1”.").arg(path);
}
// A Windows drive letter whose root cannot be seen: a reader or a disc drive
// without its medium, or a share that is not connected.
inline QString driveNotReady(const QString &drive)
{
    return QStringLiteral("Napęd „%1” nie jest gotowy: nie ma w nim nośnika albo jest odłączony.").arg(drive);
}
inline QString noMedium(const QString &drive)
{
    return QStringLiteral("W napędzie „%1” nie ma nośnika.").arg(drive);
}
inline QString folderMediumGone(const QString &path)
{
    return QStringLiteral("Nośnik z folderem „%1” został wyjęty albo odłączony.").arg(path);
}
inline QString linkLoop(const QString &path)
{
    return QStringLiteral("Folderu „%1” nie można otworzyć: dowiązania symboliczne tworzą pętlę.").arg(path);
}
inline QString pathTooLong(const QString &path)
{
    return QStringLiteral("Ścieżka „%1” jest za długa.").arg(path);
}
inline QString deviceError(const QString &path)
{
    return QStringLiteral("Błąd urządzenia przy odczycie folderu „%1”.").arg(path);
}
// A folder on a network share whose server or connection went away, before
// the folder was opened or while it was read.
inline QString networkFolderGone(const QString &path)
{
    return QStringLiteral("Udział sieciowy z folderem „%1” jest niedostępny: serwer nie odpowiada albo połączenie "
                          "zostało przerwane.")
        .arg(path);
}
// A folder whose reading the system broke off part way.
inline QString readCutShort(const QString &path)
{
    return QStringLiteral("Odczyt folderu „%1” został przerwany przed końcem.").arg(path);
}
// Where the system says no more than that.
inline QString cannotReadFolder(const QString &path)
{
    return QStringLiteral("Nie można odczytać folderu „%1”.").arg(path);
}
inline QString systemError(const QString &path, int error)
{
    return QStringLiteral("Nie można odczytać folderu „%1” (błąd systemu nr %2).").arg(path).arg(error);
}
inline QString driveMediumGone(const QString &drive)
{
    return QStringLiteral("Nośnik z napędu „%1” został wyjęty albo odłączony.").arg(drive);
}
// A file name typed that leads nowhere.
inline QString nothingThere(const QString &path)
{
    return QStringLiteral("„%1” nie istnieje. Mógł zostać usunięty albo nośnik wyjęty.").arg(path);
}

// Added to a problem: where the lists stay.
inline QString listsStillShow(const QString &folder)
{
    return QStringLiteral("\nListy pokazują nadal folder „%1”.").arg(folder);
}
inline QString fileListStillShows(const QString &folder)
{
    return QStringLiteral("\nLista plików pokazuje nadal folder „%1”.").arg(folder);
}

// A problem's details, paths in full.
inline QString folderDetails(const QString &folder)
{
    return QStringLiteral("Folder: %1").arg(folder);
}
inline QString driveDetails(const QString &drive)
{
    return QStringLiteral("Napęd: %1").arg(drive);
}
inline QString folderAndListsDetails(const QString &folder, const QString &shown)
{
    return QStringLiteral("Folder: %1\nListy pokazują: %2").arg(folder, shown);
}
inline QString pathAndFileListDetails(const QString &path, const QString &shown)
{
    return QStringLiteral("Ścieżka: %1\nLista plików pokazuje: %2").arg(path, shown);
}

// Over a list while its folder is read or waited for.
inline QString readingFolder()
{
    return QStringLiteral("Wczytywanie folderu…");
}
inline QString driveNotAnswering(const QString &folder)
{
    return QStringLiteral("Napęd z folderem „%1” nie odpowiada. Można wybrać inny napęd albo folder.").arg(folder);
}
// The system gave no thread to read the folder on (its limit of threads or
// memory reached): a refusal for now, not for good.
inline QString noReaderThread(const QString &folder)
{
    return QStringLiteral("Folderu „%1” nie można teraz odczytać: system nie ma miejsca na kolejny wątek odczytu. "
                          "Można spróbować ponownie za chwilę.")
        .arg(folder);
}

} // namespace fabro::runtimetexts
