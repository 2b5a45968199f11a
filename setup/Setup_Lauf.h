#pragma once
// The setup bootstrap's one run: in CD mode (the CD installer beside it) it
// asks whether to install and hands over to the CD installer; otherwise,
// where the tree's registry store does not hold its package's version, it
// probes the rights on that store and installs or replaces the system
// components, and hands over to the shortcut creator.
// It shows message boxes only. Everything it needs comes in, so tests run it
// on temporary trees with scripted answers and a scripted shell.
#include <QString>
#include <cstdint>

class Komponenten_Dienst;
class Message_Service;
class Registry_Store;
class Shell_Start;

inline const QString Setup_Version = QStringLiteral("2018.1");
inline const QString Setup_Paket = QStringLiteral("Komponenten/KORVAT_V_2018_1.komp");
inline const QString Setup_Installer_Name = QStringLiteral("korvat_install");
inline const QString Setup_Link_Name = QStringLiteral("korvat_link");

struct Setup_Umfeld {
    QString own_folder;  // folder of the setup program, no trailing "/"
    Message_Service& messages;
    Shell_Start& shell;
    Komponenten_Dienst& komponenten;
    // The tree's store; only asked for outside CD mode.
    Registry_Store& store;
};

// Exit codes of the run.
namespace Setup_Ende {
constexpr int Uebergeben = 0;   // the next program was started
constexpr int Abgebrochen = 1;  // refused, declined or failed (the user has been told)
}  // namespace Setup_Ende

int Setup_Run(Setup_Umfeld& u);
