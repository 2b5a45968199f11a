// korvat_setup: the setup bootstrap. From a CD medium (korvat_install beside
// it) it asks and starts the CD installer; inside an installed tree (its
// SETUP folder) it registers the tree's system components and starts the
// shortcut creator. Message boxes only; exit code 0 after a hand-over, 1
// otherwise.
#include "common/Aufruf.h"
#include "common/Qt_Deutsch.h"
#include "common/Registry.h"
#include "common/Umgebung.h"
#include "common/Zahlenformat.h"
#include "common/widgets/Anzeige.h"
#include "common/widgets/Message_Box.h"
#include "platform/Shell_Start.h"
#include "setup/Komponenten_Register.h"
#include "setup/Setup_Lauf.h"

#include <QApplication>

#include <sys/stat.h>

int main(int argc, char** argv)
{
    const Aufruf aufruf =
        Aufruf_Lesen(argc, argv,
                     QStringLiteral("Aufruf: korvat_setup\n"
                                    "Richtet die Systemkomponenten von KORVAT 1610 ein und startet danach die\n"
                                    "Installation von der CD oder das Anlegen der Verknüpfungen. Keine Angaben."),
                     0, 0);
    if (aufruf.Ende) return *aufruf.Ende;
    // What the installation lays out every user reads and runs, whatever the
    // administrator's umask; only its bits against writing count.
    ::umask(::umask(0) & 0022);
    const auto anwendung = Anwendung_Mit_Anzeige(argc, argv, "korvat_setup", Setup_Ende::Abgebrochen);
    QApplication& app = *anwendung;
    C_Zahlenformat_Setzen();
    Qt_Deutsch_Laden(app);
    Message_Box_Service messages;
    Umgebung env = Init_Environment(false, false, messages);
    if (env.End_Program_Flag) return Setup_Ende::Abgebrochen;
    Registry_Store store = Open_Registry(env);
    Desktop_Shell_Start shell;
    Bibliotheken_Komponenten komponenten;
    Setup_Umfeld u{env.Path_Program, messages, shell, komponenten, store};
    return Setup_Run(u);
}
