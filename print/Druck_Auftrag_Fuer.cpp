/*
 * Gathers into one Druck_Auftrag what a document needs from the project, the settings and the
 * quantity list. The session overload commits open edits, fills a Druck_Quelle and passes it to
 * the other overload, which does the work. Titles, fonts and paths are copied as values, while
 * project, list and message service stay pointers into the caller's data. Protocol text is joined
 * here for the two protocol kinds.
 */
#include "print/Druck_Auftrag_Fuer.h"

#include "calc/Projekt_Sitzung.h"
#include "common/Dateien.h"
#include "common/Ini.h"
#include "common/Umgebung.h"
#include "print/Protokoll_RTF.h"
#include "print/Protokoll_Verbinden.h"
#include "print/Seiten_Satz.h"
#include "project/Projekt.h"

#include <algorithm>

std::vector<Protokoll_Listenzeile> Protokoll_Zeilen_Von(const Druck_Liste& liste)
{
    std::vector<Protokoll_Listenzeile> zeilen;
    // A negative row count cast to size_t would ask for a huge reservation, so it counts as 0; the
    // loop, which counts rows from 1, then adds nothing.
    zeilen.reserve(size_t(std::max(0, liste.Zeilen())));
    for (int32_t r = 1; r <= liste.Zeilen(); ++r)
        zeilen.push_back({liste.Schlüssel(r), liste.Aktiv_Gesperrt(r), liste.Aktiv(r)});
    return zeilen;
}

Druck_Auftrag Druck_Auftrag_Für(const Druck_Quelle& q, int16_t art, const Seiten_Satz& satz)
{
    Druck_Auftrag a;
    a.Druck_Art = art;
    a.Path_Temp = satz.Ordner();
    a.Prozess_Id = satz.Prozess_Id();
    a.messages = q.messages;
    a.liste = q.liste;
    a.heute = QDate::currentDate();
    // Without an environment the ini path, fonts and picture files keep the defaults of
    // Druck_Auftrag.
    if (q.env) {
        const Umgebung& env = *q.env;
        a.Print_Ini = Add_Backslash(env.Path_Program) + QStringLiteral("Print.ini");
        const RTF_Einstellungen schriften = RTF_Einstellungen_Lesen(a.Print_Ini);
        a.Printer_Font = schriften.Printer_Font;
        a.Printer_Seite_Font = schriften.Printer_Seite_Font;
        const auto bild = [&](const QString& abschnitt) {
            const QString datei = Ini_Read(abschnitt, QStringLiteral("Datei"), env.Path_UVO_INI);
            // An empty entry stays empty; joined with the data path it would name the folder
            // instead of a picture.
            return datei.isEmpty() ? QString() : Add_Backslash(env.Path_Data) + datei;
        };
        a.Haltungs_Aufbau_Datei = bild(QStringLiteral("Haltungs-Aufbau"));
        a.Schichten_Aufbau_Datei = bild(QStringLiteral("Schichten-Aufbau"));
    }
    if (!q.projekt) return a;
    const Projekt& p = *q.projekt;
    a.projekt = &p;
    a.Druck_Kopf_Dialog = p.Druck_Kopf;
    a.Massen_Datei = p.Massen_Datei;
    a.Current_Strang = std::max(1, p.Current_Strang);
    // Strang() is asked only for a section that exists. With no sections, a Current_Strang of 0 is
    // raised to 1, 1 <= 0 fails, and the index becomes 1.
    a.Current_Index = a.Current_Strang <= p.Strang_Anzahl() ? std::max(1, p.Strang(a.Current_Strang).Current_Index) : 1;
    if (art == Druck_Arten::Berechnungsprotokoll)
        a.Protokoll_Text = Protokoll_Haltung(p, a.Current_Strang, a.Current_Index);
    if (art == Druck_Arten::Gesamt_Berechnungsprotokoll && q.liste)
        a.Protokoll_Text = Protokoll_Gesamt(p, Protokoll_Zeilen_Von(*q.liste));
    return a;
}

Druck_Auftrag Druck_Auftrag_Für(Projekt_Sitzung& sitzung, int16_t art, const Druck_Liste* liste,
                                const Seiten_Satz& satz)
{
    // This has to come before the job is built, because titles and protocol text are copied from
    // the records there and later edits would be missing from them.
    sitzung.Eingaben_Übernehmen();
    Druck_Quelle q;
    q.projekt = &sitzung.Daten();
    q.env = &sitzung.Env();
    q.messages = &sitzung.Messages();
    q.liste = liste;
    return Druck_Auftrag_Für(q, art, satz);
}
