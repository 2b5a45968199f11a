// korvat_link: the shortcut creator. Writes the desktop and menu entries for
// korvat1610 in the folder above its own, with the project file type, and
// offers to start the program.
#include "common/Aufruf.h"
#include "common/Qt_Deutsch.h"
#include "common/Umgebung.h"
#include "common/Zahlenformat.h"
#include "common/widgets/Anzeige.h"
#include "common/widgets/Fokus.h"
#include "common/widgets/Message_Box.h"
#include "hosting/Schriften.h"
#include "platform/Shell_Start.h"
#include "setup/Verknuepfung.h"
#include "setup/widgets/Link_Fenster.h"

#include <QApplication>

int main(int argc, char** argv)
{
    const Aufruf aufruf =
        Aufruf_Lesen(argc, argv,
                     QStringLiteral("Aufruf: korvat_link\n"
                                    "Legt die Verknüpfungen zu KORVAT 1610 und seinen Werkzeugen an. Keine Angaben."),
                     0, 0);
    if (aufruf.Ende) return *aufruf.Ende;
    const auto anwendung = Anwendung_Mit_Anzeige(argc, argv, "korvat_link", 1);
    QApplication& app = *anwendung;
    C_Zahlenformat_Setzen();
    Qt_Deutsch_Laden(app);
    Schriften_Ersetzen();
    // The window remembers its focus across the messages and dialogs it opens.
    Fokus_Wache_Einrichten();
    Message_Box_Service messages;
    Umgebung env = Init_Environment(false, false, messages);
    if (env.End_Program_Flag) return 1;
    Desktop_Shell_Start shell;
    Verknüpfung_Dienste dienste;
    dienste.messages = &messages;
    dienste.shell = &shell;
    Verknuepfung model(Verknüpfung_Orte(env.Path_Program), dienste);
    model.Laden();
    Link_Fenster fenster(model);
    messages.Set_Parent(&fenster);
    QObject::connect(&model, &Verknuepfung::Changed, &app, [&] {
        if (model.Beendet()) app.quit();
    });
    if (!model.Beendet()) fenster.show();
    return model.Beendet() ? 0 : app.exec();
}
