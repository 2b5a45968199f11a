/*
 * Turns an errno value into a German sentence for the user: a switch returns fixed texts for the
 * numbers it lists, and every other number falls through to the C library's own description with
 * the number in front.
 */
#include "platform/System_Fehler.h"

#include <cerrno>
#include <cstring>
#include <string>

QString System_Error_Text(int err)
{
    switch (err) {
    // Without this case, 0 would reach the fallback and be shown as a system error with the number
    // 0.
    case 0: return QStringLiteral("Kein Fehler");
    case EPERM: return QStringLiteral("Der Vorgang ist nicht zulässig.");
    case ENOENT: return QStringLiteral("Die Datei oder das Verzeichnis wurde nicht gefunden.");
    case EIO: return QStringLiteral("Ein- oder Ausgabefehler auf dem Datenträger.");
    case EACCES: return QStringLiteral("Zugriff verweigert.");
    case EBUSY: return QStringLiteral("Die Datei oder das Gerät wird verwendet.");
    case EEXIST: return QStringLiteral("Die Datei ist bereits vorhanden.");
    case EXDEV: return QStringLiteral("Die Datei kann nicht auf einen anderen Datenträger verschoben werden.");
    case ENOTDIR: return QStringLiteral("Ein Teil des Pfades ist kein Verzeichnis.");
    case EISDIR: return QStringLiteral("Der Pfad ist ein Verzeichnis.");
    case EINVAL: return QStringLiteral("Ungültiges Argument.");
    // EMFILE is the process's own limit on open files, ENFILE the whole system's; both get the
    // same text.
    case EMFILE:
    case ENFILE: return QStringLiteral("Es sind zu viele Dateien geöffnet.");
    case ETXTBSY: return QStringLiteral("Die Programmdatei wird verwendet.");
    // A file size limit ("ulimit -f") or the volume's largest file: the
    // volume may have room enough.
    case EFBIG: return QStringLiteral("Die Datei überschreitet die größte erlaubte Dateigröße.");
    case ENOSPC: return QStringLiteral("Auf dem Datenträger ist nicht genügend Speicherplatz vorhanden.");
    case EROFS: return QStringLiteral("Der Datenträger ist schreibgeschützt.");
    case ENAMETOOLONG: return QStringLiteral("Der Datei- oder Verzeichnisname ist zu lang.");
    case ENOTEMPTY: return QStringLiteral("Das Verzeichnis ist nicht leer.");
    case ELOOP: return QStringLiteral("Zu viele symbolische Verknüpfungen im Pfad.");
    case EDQUOT:
        return QStringLiteral(
            "Auf dem Datenträger ist nicht genügend Speicherplatz vorhanden: Ihr "
            "Speicherkontingent ist erschöpft.");
    // On Linux EAGAIN is the same number, so it gets this text too, and a case of its own would be
    // a duplicate label that does not compile.
    case EWOULDBLOCK: return QStringLiteral("Die Datei ist von einem anderen Prozess gesperrt.");
    case ESTALE: return QStringLiteral("Die Verbindung zur Netzwerkdatei ist nicht mehr gültig.");
    default: break;
    }
    // strerror may reuse its buffer on the next call, so the text is copied into the QString at
    // once. It comes in the locale's encoding, hence fromLocal8Bit. On Linux, 111 gives
    // "Systemfehler 111: " and then the library's words.
    const char* text = std::strerror(err);
    return QStringLiteral("Systemfehler ") + QString::fromStdString(std::to_string(err)) + QStringLiteral(": ") +
           QString::fromLocal8Bit(text ? text : "");
}
