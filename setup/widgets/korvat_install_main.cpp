// korvat_install: the CD installer. Copies "UVO_Soft" beside it into a
// chosen folder and starts the copy's setup.
#include "common/Aufruf.h"
#include "common/Qt_Deutsch.h"
#include "common/Umgebung.h"
#include "common/Zahlenformat.h"
#include "common/widgets/Anzeige.h"
#include "common/widgets/Datei_Dialoge.h"
#include "common/widgets/Fokus.h"
#include "common/widgets/Message_Box.h"
#include "hosting/Schriften.h"
#include "platform/Shell_Start.h"
#include "setup/Installation.h"
#include "setup/widgets/Install_Fenster.h"

#include <QApplication>

#include <sys/stat.h>

int main(int argc, char** argv)
{
    const Aufruf aufruf =
        Aufruf_Lesen(argc, argv,
                     QStringLiteral("Aufruf: korvat_install\n"
                                    "Installiert KORVAT 1610 von der CD in einen Ordner für einen Arbeitsplatz oder\n"
                                    "ein Netzwerk und legt danach die Verknüpfungen an. Keine Angaben."),
                     0, 0);
    if (aufruf.Ende) return *aufruf.Ende;
    // What the installation lays out every user reads and runs, whatever the
    // administrator's umask; only its bits against writing count.
    ::umask(::umask(0) & 0022);
    const auto anwendung = Anwendung_Mit_Anzeige(argc, argv, "korvat_install", 1);
    QApplication& app = *anwendung;
    C_Zahlenformat_Setzen();
    Qt_Deutsch_Laden(app);
    Schriften_Ersetzen();
    // The window remembers its focus across the messages and dialogs it opens.
    Fokus_Wache_Einrichten();
    Message_Box_Service messages;
    Umgebung env = Init_Environment(false, false, messages);
    if (env.End_Program_Flag) return 1;
    Qt_Datei_Dialog_Anzeige dialoge;
    Desktop_Shell_Start shell;
    Installation_Dienste dienste;
    dienste.messages = &messages;
    dienste.dialoge = &dialoge;
    dienste.shell = &shell;
    dienste.pump = [] { QApplication::processEvents(); };
    Installation model({env.Path_Program, env.Path_Temp}, dienste);
    model.Laden();
    Install_Fenster fenster(model);
    messages.Set_Parent(&fenster);
    QObject::connect(&model, &Installation::Changed, &app, [&] {
        if (model.Aktuelle_Seite() == Installation::Seite::Beendet) app.quit();
    });
    fenster.show();
    return app.exec();
}
