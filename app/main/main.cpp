// KORVAT 1610. The command line is read first, without Qt's own options,
// which the application object then takes (app/Kommandozeile.h): a batch run
//   korvat1610 "<file>.Massen" -CALC
// stays without a display (no GUI application object at all), as do
// "--help" and "--version", which only answer; any other start shows the
// main window, and without a display says so and ends.
#include "app/Kommandozeile.h"
#include "app/Start.h"
#include "app/widgets/Fenster_Start.h"
#include "common/widgets/Anzeige.h"
#include "common/widgets/Fenster.h"
#include "common/Qt_Deutsch.h"
#include "common/Zahlenformat.h"
#include "hosting/Control_Environment.h"
#include "project/Exit_Codes.h"
#include "platform/Prozesse.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    QStringList argumente;
    for (int i = 1; i < argc; ++i) argumente << QString::fromLocal8Bit(argv[i]);
    argumente = Ohne_Qt_Optionen(argumente);
    const Kommandozeile kommandozeile = Kommandozeile_Lesen(argumente);
    if (kommandozeile.Hilfe || kommandozeile.Version)
        return Exit_Nach_Standardkanälen(Auskunft_Geben(kommandozeile), "korvat1610");
    if (kommandozeile.Batch_Modus) {
        QCoreApplication app(argc, argv);
        C_Zahlenformat_Setzen();
        return Exit_Nach_Standardkanälen(Programm_Start(argumente, {}, {}), "korvat1610");
    }
    const auto app = Anwendung_Mit_Anzeige(argc, argv, "korvat1610", Exit_Keine_Anzeige);
    C_Zahlenformat_Setzen();
    Qt_Deutsch_Laden(*app);
    Klassische_Farben_Nehmen();
    return Programm_Start(argumente, {}, Fenster_Start, System_Beep);
}
