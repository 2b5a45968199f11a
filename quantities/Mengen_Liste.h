#pragma once
// The quantity list without a grid: one row per section of every line with
// its 62 cells in column order, sorted by the chosen grouping, with a
// subtotal row after every group and the grand total at the end. The
// result-list pages, the DA11 export and the tools read it; the grid page
// also changes its rows, through its keeper (Mengen_Liste_Halter).
//
// Cells hold texts as the grid shows them (quantities with a decimal comma);
// sums are taken from these texts, so every subtotal is exactly the sum of
// what the rows above it show. The aktiv column is no text: a row's check
// box is its Aktiv flag.
#include "common/Farbe.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

struct Projekt;
struct Strang_Daten;

// Columns, numbered 1..62 in grid order.
namespace Spalte {
constexpr int aktiv = 1, Strang = 2, von = 3, nach = 4, NW = 5, DN = 6, RM = 7;
constexpr int Erste_Menge = 8;  // 8..33: the quantity keys in key order
constexpr int Bauteil = 34, Blattnummer = 35, AT = 36;
constexpr int Erster_OZ = 37;  // 37..62: "<key>_OZ" in key order
constexpr int Anzahl = 62;
}  // namespace Spalte

// The column keys in grid order (index 0 is column 1).
const std::array<QString, Spalte::Anzahl>& Spalten_Schlüssel();
// Column number 1..62 of a key (exact, with case); 0 for none.
int Spalten_Nummer(const QString& key);
// Columns that sort and compare as numbers (NW, DN, the quantities, AT).
bool Spalte_Numerisch(int spalte);
// Columns the subtotals add up: the 26 quantities.
bool Spalte_Summierbar(int spalte);

// The list's colours; Farbe_Normal (none): the grid's normal text colour or
// no back colour of its own.
inline constexpr Farbe Farbe_Normal{};
inline constexpr Farbe Farbe_Inaktiv = Farbe::RGB(127, 127, 127);
inline constexpr Farbe Farbe_Summe = Farbe::RGB(255, 253, 201);
inline constexpr Farbe Farbe_Blatt_Fehler = Farbe::RGB(255, 216, 216);
inline constexpr Farbe Farbe_OZ = Farbe::RGB(106, 140, 203);

enum class Zeilen_Art : uint8_t { Haltung, Zwischensumme, Gesamtsumme };

struct Mengen_Zeile {
    QString Schlüssel;  // "<line>_<section>", "ZS<n>" or "GS"
    Zeilen_Art Art = Zeilen_Art::Haltung;
    int32_t Strang = 0;  // section rows: line and section number
    int32_t Haltung = 0;
    std::array<QString, Spalte::Anzahl> Zellen;  // by column; the aktiv column's stays empty
    Farbe Textfarbe;                             // every cell but the OZ cells
    Farbe OZ_Textfarbe;                          // the 26 OZ cells
    Farbe Hintergrund;                           // every cell (summary rows)
    // Why the sheet number of a section that counts is wrong (the DA11
    // check's text), "" when it is right: the cell's tooltip, read by the
    // keys too, and its colour (Blatt_Hintergrund).
    QString Blatt_Fehler;
    bool Fett = false;  // summary rows
    // The aktiv check box ticked: the section counts in the sums, the total
    // protocol and the printed sheets. Never for a summary row or a section
    // of an inactive line, whose box is locked.
    bool Aktiv = false;
    bool aktiv_Gesperrt = false;  // the aktiv cell cannot be edited

    QString& Zelle(int spalte) { return Zellen[static_cast<std::size_t>(spalte - 1)]; }
    const QString& Zelle(int spalte) const { return Zellen[static_cast<std::size_t>(spalte - 1)]; }
};

// The Blattnummer cell's own colour: that of a wrong sheet number, else none.
Farbe Blatt_Hintergrund(const Mengen_Zeile& zeile);

// Sections a line really holds: its count, bounded by its arrays.
int32_t Haltungen_Im_Strang(const Strang_Daten& strang);

// The entries of the grouping choice, by index 0..8: "Keine", "Strang", "NW",
// "DN", "RM", "DN+RM", "Bauteil", "Strang+DN+RM", "Bauteil+DN+RM".
const QStringList& Gruppierung_Einträge();

struct Mengen_Liste {
    std::vector<Mengen_Zeile> Zeilen;
    // Rows a shorter rebuild left over, kept with their cells' storage for
    // the next longer one (a grouping with more groups).
    std::vector<Mengen_Zeile> Vorrat;
    // The grouping of the last build (-1: none yet), and how many builds
    // there were: a reader that keeps row numbers into the list (the grid
    // filled from it) knows whether they still name its rows.
    int32_t Gruppierung = -1;
    uint32_t Aufbau = 0;
    // Index of the row with this key, -1 when there is none.
    int32_t Zeile_Suchen(const QString& schlüssel) const;
};

// Who keeps the one quantity list of an open project (the session), as
// those that show it see it: the page builds it through the keeper and
// changes its rows by the keeper's edits, so that printing and the exports,
// which read the same list, read what the page shows.
class Mengen_Liste_Halter {
public:
    virtual ~Mengen_Liste_Halter() = default;
    // The list as it stands, without a rebuild.
    virtual const Mengen_Liste& Gebaute_Liste() = 0;
    // The list built anew from the records now, under the document's
    // grouping; mit_oz: the position-number cells filled, as the DA11 edit
    // mode shows them.
    virtual const Mengen_Liste& Liste_Neu_Aufbauen(bool mit_oz) = 0;
    // The page's edit of row zeile (from 0; none beyond the list): änderung
    // writes the row (a cell's text, the sheet number's back colour).
    virtual void Zeile_Ändern(std::size_t zeile, const std::function<void(Mengen_Zeile&)>& änderung) = 0;
    // The sums and row colours written anew from the cells (Summen_DN).
    virtual void Summen_Neu() = 0;
    // The rows dropped with the records they showed (a new or opened
    // project); the next reader has the list built anew.
    virtual void Liste_Leeren() = 0;
};

// Rebuilds the list from the records: rows, grouping (0..8; other values
// count as 0), subtotals and total, and in DA11 edit mode the OZ cells. The
// rows of the last build are written over: a list kept between rebuilds, as
// the session keeps it, takes little new storage.
void Load_DN(const Projekt& projekt, Mengen_Liste& liste, int32_t gruppierung, bool da11_bearbeitung = false);

// Subtotal rows after every group of equal texts in the three grouping
// columns (numbers 1..62, 0 for none) and the total row (ReCalc false); or
// only the sums of existing summary rows written anew (ReCalc true).
void Summen_DN(Mengen_Liste& liste, int32_t sort_col, int32_t sort_col1, int32_t sort_col2, bool ReCalc);

// The OZ cells of every section row from the records' position numbers.
void DN_set_OZ(const Projekt& projekt, Mengen_Liste& liste);

// A quantity as the list shows it: its general number text with "," as
// decimal sign (",25", "12,5", "0").
QString Mengen_Text(float wert);
// A cell read as a number: "," taken as ".", the leading number, 0 for none.
double Zellen_Wert(const QString& text);
// The aktiv cell as a text, for whoever writes the list out as text: "0"
// where the box is locked (summary rows, the sections of an inactive line),
// else "True" or "False".
QString Aktiv_Text(const Mengen_Zeile& zeile);
