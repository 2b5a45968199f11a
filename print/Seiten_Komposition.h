#pragma once
// Page composition: every printed document (structure pictures, protocols,
// the result list, input-value sheets) is drawn in millimetres from the top
// left of the page rectangle into one page file per page (print/Seiten_Datei.h)
// in the temporary folder, named "<process id>_Seite<n>.KSEITE". One page is
// open at a time; opening the next closes and writes the previous one.
#include "common/Farbe.h"
#include "print/IEMF.h"
#include "print/Protokoll_RTF.h"
#include "print/Seiten_Datei.h"
#include "project/Parameter.h"

#include <QDate>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class Message_Service;
class Rückmeldung;
struct Projekt;

// Document kinds; kind 6 composes no page, it only deletes the old page files.
namespace Druck_Arten {
constexpr int16_t Haltungsbezeichnungen = 1, Schichten_Aufbau = 2, Berechnungsprotokoll = 3,
                  Gesamt_Berechnungsprotokoll = 4, Ergebnis_Liste = 5, Keine_Seiten = 6, Eingabewerte_Haltung = 7,
                  Eingabewerte_Alle = 8;
}

// Layout sizes of "Print.ini" in millimetres ([Allgemein], [Liste], [Eingabewerte]).
struct Druck_Layout {
    float Höhe_Zeile1 = 5, Höhe_Zeile2 = 4, Höhe_Datum = 3, Höhe_Seite = 3, Höhe_Dateiname = 3, Höhe_Beschreibung = 5,
          Höhe_Text = 2.5f, Höhe_Text_Beschreibung = 3.5f;
    float Höhe_L_Header_Text = 3, Höhe_L_Summe_Text = 2.8f, Höhe_L_Text = 2.5f, Höhe_L_Zeile = 4, Höhe_L_Summe = 5;
    float Breite_Label = 45, Breite_Wert = 15, Breite_Einheit = 15, Höhe_E_Text = 2.5f, Höhe_E_Zeile = 4;
};
Druck_Layout Druck_Layout_Lesen(const QString& print_ini);

// A column of the quantity list as the result list prints it.
struct Druck_Spalte {
    QString schlüssel;
    QString titel;         // lines separated by CR LF
    int32_t position = 0;  // display position, 1-based
    int32_t breite_twips = 0;
    bool sichtbar = true;
    bool check_box = false;   // cell type 2
    QString zahlenformat;     // "" none
    int16_t ausrichtung = 0;  // 0 left, 1 right, 2 centred
};

// The quantity list in the order and state it shows, as the printed
// documents read it (rows and columns 1-based).
class Druck_Liste {
public:
    virtual ~Druck_Liste() = default;
    virtual int32_t Zeilen() const = 0;
    virtual QString Schlüssel(int32_t zeile) const = 0;
    // The row's aktiv check box (the list's one check-box column): locked,
    // and ticked.
    virtual bool Aktiv_Gesperrt(int32_t zeile) const = 0;
    virtual bool Aktiv(int32_t zeile) const = 0;
    // The row with a key; 0 when there is none.
    virtual int32_t Zeile_Mit_Schlüssel(const QString& schlüssel) const = 0;

    // For the result list.
    virtual int32_t Spalten() const { return 0; }
    virtual Druck_Spalte Spalte(int32_t) const { return {}; }
    virtual QString Zelle(int32_t, int32_t) const { return {}; }
    // None when the cell has no colour of its own.
    virtual Farbe Zellen_Hintergrund(int32_t, int32_t) const { return {}; }
    virtual Farbe Zellen_Textfarbe(int32_t, int32_t) const { return {}; }
    virtual bool Zelle_Fett(int32_t, int32_t) const { return false; }
    virtual bool Kopf_Fett() const { return false; }
    virtual Farbe Kopf_Hintergrund() const { return Farbe::RGB(0xE4, 0xE4, 0xE4); }
    virtual Farbe Textfarbe() const { return Farbe::RGB(0, 0, 0); }
    // The grouping's index and text.
    virtual int32_t Gruppierung_Index() const { return 0; }
    virtual QString Gruppierung_Text() const { return {}; }
    // Formats a number with a column's number format.
    virtual QString Zahl_Formatieren(double wert, const QString&) const { return QString::number(wert); }
};

// A print job as the print dialog hands it to the composer.
struct Druck_Auftrag {
    int16_t Druck_Art = 0;
    // Page rectangle on the sheet in millimetres.
    float Druckbereich_Links = 0, Druckbereich_Oben = 0, Druckbereich_Rechts = 0, Druckbereich_Unten = 0;
    Druck_Kopf_Daten Druck_Kopf_Dialog;
    QString Massen_Datei;  // "" or "- ohne Namen -": no file name printed
    QString Drucker_Name;
    const Referenz_Gerät* EMF_Reference_DC = nullptr;  // nullptr: no page can be created
    QString Print_Ini;                                 // the program folder's "Print.ini"
    QString Path_Temp;
    int64_t Prozess_Id = 0;
    QString Printer_Font = QStringLiteral("Arial");
    QString Printer_Seite_Font = QStringLiteral("Arial");
    QString Protokoll_Text;
    QString Haltungs_Aufbau_Datei, Schichten_Aufbau_Datei;  // pictures of kinds 1 and 2
    const Projekt* projekt = nullptr;
    int32_t Current_Strang = 0, Current_Index = 0;  // section of kind 7
    const Druck_Liste* liste = nullptr;             // kinds 5 and 8 (and the state shown by kind 7)
    Message_Service* messages = nullptr;
    // Progress (page n of the total) and the user's cancel; nullptr: none.
    Rückmeldung* rückmeldung = nullptr;
    QDate heute;  // the date in the header
};

struct Druck_Ergebnis {
    // Pages written (left unchanged for a kind that composes nothing; 0
    // when a page could not be created or written).
    int32_t Seiten_Anzahl = 0;
    int16_t Vorschau_Seite = 0;  // set to 1 by kinds 1 and 2
    QString Schreibfehler;       // why a page file could not be written (a full temporary folder)
    // What the composer told when a page could not be created or written:
    // "Für den Drucker '<name>'", "konnte eine Seite nicht erstellt werden."
    // and the reason (the volume's, else the advice to check the driver).
    QString Fehlermeldung;
};

// The page file of page n: Seiten_Datei_Name (common/Seiten_Ordner.h).
// Deletes every page file of this program instance.
void Seiten_Dateien_Löschen(const QString& path_temp, int64_t prozess_id);

// The message a page that cannot be made tells, under the title "Drucker"
// with the information icon: "Für den Drucker '<drucker>'", "konnte eine
// Seite nicht erstellt werden." and the reason (empty: the advice to check
// the printer's driver). A page file that the preview or printing cannot
// read is told the same way (Seite_Nicht_Lesbar_Grund).
QString Seite_Nicht_Erstellt_Text(const QString& drucker, const QString& grund);
QString Seite_Nicht_Lesbar_Grund(int32_t seite, const QString& grund);

// Composes the document of auftrag.Druck_Art; grey turns every colour into
// the grey of its mean brightness. ergebnis keeps its Seiten_Anzahl for a
// kind that composes nothing.
void Compose_Print_Pages(const Druck_Auftrag& auftrag, bool grey, Druck_Ergebnis& ergebnis);

// Pieces of a protocol line wider than breite (millimetres, as messen
// measures): broken after "=" signs, then blanks; every continuation begins
// with "» ". A piece always makes progress: where no break position helps,
// the line is cut inside a word.
std::vector<QString> Protokoll_Umbruch(const QString& zeile, float breite,
                                       const std::function<float(const QString&)>& messen);
