#include "setup/Setup_Lauf.h"

#include "common/Message.h"
#include "common/Shell.h"
#include "platform/Registry_Store.h"
#include "platform/Shell_Start.h"
#include "setup/Komponenten.h"
#include "setup/Setup_Module.h"

namespace {
namespace hier {

// Starts a program of the suite detached; a failure is told.
bool Starten(Setup_Umfeld& u, const QString& programm, const QString& ordner)
{
    int64_t pid = 0;
    const int32_t r = u.shell.Start_Program(programm, {}, ordner, pid);
    if (r > 32) return true;
    Show_Message(u.messages, Msg::OK | Msg::Kritisch,
                 QStringLiteral("Das Programm '") + programm + QStringLiteral("' konnte nicht gestartet werden: ") +
                     Shell_Error_Text(r),
                 QStringLiteral("Programm-Start"));
    return false;
}

// The machine's part of the tree's store takes a value (written and removed
// again); else the user is told that it takes an administrator.
bool Rechte_Da(Setup_Umfeld& u)
{
    const QString probe_key = QStringLiteral("SOFTWARE\\KORVAT_1610");
    if (Setup_Reg_Write(u.store, Reg_Hive::HKEY_LOCAL_MACHINE, probe_key, QStringLiteral("Test"), Setup_Version) ==
        Setup_Fehler::Zugriff_Verweigert) {
        Show_Message(
            u.messages, Msg::OK | Msg::Kritisch,
            QStringLiteral("Für die Installation von UVO-KORVAT 1610 © benötigen Sie Administratoren-Rechte "
                           "auf Ihrem System.") +
                Crlf +
                QStringLiteral("Bitte wenden Sie sich an Ihren System-Administrator um das Problem zu beheben.") +
                Crlf + Crlf + QStringLiteral("Das Setup-Programm wird beendet!"),
            QStringLiteral("Zugriffsrechte"));
        return false;
    }
    Setup_Reg_Delete_Value(u.store, Reg_Hive::HKEY_LOCAL_MACHINE, probe_key, QStringLiteral("Test"));
    return true;
}

}  // namespace hier
}  // namespace

int Setup_Run(Setup_Umfeld& u)
{
    const QString own = Setup_Add_Backslash(u.own_folder);

    // CD mode: the components go into the copy, whose store does not exist
    // yet; the copy's own setup registers them after the CD installer.
    const QString installer = own + Setup_Installer_Name;
    if (Setup_File_Exists(installer)) {
        const QString answer = Show_Message(u.messages, Msg::Ja_Nein | Msg::Frage,
                                            QStringLiteral("Möchten Sie UVO-KORVAT 1610 © jetzt installieren?"),
                                            QStringLiteral(" Setup KORVAT 1610"));
        if (answer != Antwort::Ja) {
            int64_t pid = 0;
            u.shell.Open_Document(QStringLiteral("open"), u.own_folder, u.own_folder, pid, {});
            return Setup_Ende::Abgebrochen;
        }
        return hier::Starten(u, installer, u.own_folder) ? Setup_Ende::Uebergeben : Setup_Ende::Abgebrochen;
    }
    const QString package_folder = own;

    // System components, in at most two passes. The package path keeps its
    // letter case: the file system tells names apart by it.
    const QString package = package_folder + Setup_Paket;
    const double wanted = Setup_Version_Number(Setup_Version);
    for (int pass = 1;; ++pass) {
        if (!Setup_File_Exists(package)) {
            Show_Message(u.messages, Msg::OK | Msg::Kritisch,
                         QStringLiteral("Die Microsoft-Installer-Datei '") + package +
                             QStringLiteral("' konnte nicht gefunden werden.") + Crlf +
                             QStringLiteral("Somit kann UVO-KORVAT 1610 © nicht auf Ihrem System installiert werden.") +
                             Crlf + QStringLiteral("Das Setup-Programm wird beendet!"),
                         QStringLiteral("UVO-System-Komponenten ©"));
            return Setup_Ende::Abgebrochen;
        }
        QString installed;
        const bool read =
            Setup_Reg_Read(u.store, Reg_Hive::HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\KORVAT_1610\\Version"),
                           QStringLiteral("CurrentVersion"), installed) == Setup_Fehler::Erfolg;
        if (read) installed.replace(QLatin1Char(','), QLatin1Char('.'));
        if (read && Setup_Version_Number(installed) == wanted) break;
        // Rights: the machine's part of the tree's store must take a value,
        // asked only when there is something to register: a further
        // workstation of a network installation, whose components are
        // registered already, goes on to its user's entries without them.
        if (pass == 1 && !hier::Rechte_Da(u)) return Setup_Ende::Abgebrochen;
        if (pass > 1) {
            Show_Message(
                u.messages, Msg::OK | Msg::Kritisch,
                QStringLiteral("Die UVO-System-Komponenten © 2018.1 konnten nicht auf Ihrem System installiert "
                               "werden.") +
                    Crlf + Crlf + QStringLiteral("Das Setup-Programm wird beendet"),
                QStringLiteral("UVO-System-Komponenten"));
            return Setup_Ende::Abgebrochen;
        }
        if (read) {
            Show_Message(u.messages, Msg::OK | Msg::Information,
                         QStringLiteral("Es werden nun die UVO-System-Komponenten © 2018.1 installiert.") + Crlf +
                             QStringLiteral("Bitte bestätigen Sie die hierfür notwendige Deinstallation der veralteten "
                                            "UVO-System-Komponenten © in der folgenden Installations-Routine!"),
                         QStringLiteral("UVO-System-Komponenten © 2018.1"));
            u.komponenten.Entfernen(package, u.store);
        }
        u.komponenten.Installieren(package, u.store);
    }

    // Hand over to the shortcut creator.
    const QString link = package_folder + Setup_Link_Name;
    if (!Setup_File_Exists(link)) {
        Show_Message(u.messages, Msg::OK | Msg::Kritisch,
                     QStringLiteral("Das Programm '") + link + QStringLiteral("' konnte nicht gefunden werden!"),
                     QStringLiteral("Programm-Verknüpfungen"));
        return Setup_Ende::Abgebrochen;
    }
    return hier::Starten(u, link, u.own_folder) ? Setup_Ende::Uebergeben : Setup_Ende::Abgebrochen;
}
