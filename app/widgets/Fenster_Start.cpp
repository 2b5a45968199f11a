/*
 * Runs the interactive session inside one function, whose locals hold the environment, splash and
 * window. The window reports its end through Programm_Ende, and the code it carries becomes the
 * return value. An end during loading returns before the event loop starts.
 */
#include "app/widgets/Fenster_Start.h"

#include "app/Hauptfenster_Regeln.h"
#include "app/Kommandozeile.h"
#include "app/Start.h"
#include "app/widgets/DIN_EN_1610.h"
#include "app/widgets/Geometrie_Log.h"
#include "app/widgets/Seiten.h"
#include "app/widgets/Start_Form.h"
#include "common/Dateien.h"
#include "common/Ini.h"
#include "common/widgets/Fenster.h"
#include "common/widgets/Message_Box.h"
#include "platform/Speicher.h"
#include "hosting/Schriften.h"

#include <QApplication>
#include <QTimer>

int Fenster_Start(const Kommandozeile& kommandozeile, const Umgebung_Start& start)
{
    Speicher_Für_Fenster();
    Schriften_Ersetzen();
    Message_Box_Service messages;
    Umgebung env = Init_Environment(true, true, messages, start);
    if (env.End_Program_Flag) return Exit_Umgebung;

    QString massen_datei = kommandozeile.Massen_Datei;
    // A named project that does not exist is dropped, so Form_Load gets the same empty name as
    // without one.
    if (!massen_datei.isEmpty() && !File_Exists(massen_datei)) massen_datei.clear();

    // By default Qt ends the loop when the last visible window closes; here Programm_Ende does
    // that.
    QApplication::setQuitOnLastWindowClosed(false);
    Ini_Cache cache;
    Fenster_Dienste dienste(cache, env, messages);
    const bool fades = Window_Opacity_Supported();
    Start_Form splash(Splash_Bild_Datei(env), env.Program_Version_Text);
    // Where the splash stands, for the tests that drive the program.
    if (const QString log = QString::fromLocal8Bit(qgetenv("KORVAT_GEOMETRIE_LOG")); !log.isEmpty())
        Geometrie_Log_Folgen(&splash, log + QStringLiteral(".Start_Form"));
    splash.Zeigen(dienste, fades);

    Hauptfenster_Dienste d;
    d.Fades = fades;
    // Captures locals by reference: they are declared before fenster and so outlive it.
    d.Splash_Schließen = [&] { splash.Schließen(dienste, fades); };
    DIN_EN_1610 fenster(env, std::move(d));
    messages.Set_Parent(&fenster);
    int code = Exit_OK;
    QObject::connect(&fenster, &DIN_EN_1610::Programm_Ende, &fenster, [&code](int c) {
        code = c;
        QCoreApplication::exit(c);
    });
    Seiten_Einsetzen(fenster);
    fenster.Form_Load(massen_datei);
    // QCoreApplication::exit has no effect before exec runs, so an end within Form_Load must be
    // caught here.
    if (fenster.Beendet()) return fenster.Exit_Code();
    QApplication::exec();
    return code;
}
