#pragma once
// The INGRADA pick lists without widgets: which manholes or sections a list
// offers for what the section page holds (the searches fall back step by
// step to wider ones), the row that is pre-selected, the status texts shown
// meanwhile, the cells of a row and the lists' columns, and where a list
// floats over the main window. Read only from the imported tables.
#include "links/INGRADA_Modul.h"

#include <QRect>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

// The pick in progress (INGRADA_Pick_Mode).
inline const QString INGRADA_Pick_A = QStringLiteral("A_Schacht_INGRADA");
inline const QString INGRADA_Pick_E = QStringLiteral("E_Schacht_INGRADA");
inline const QString INGRADA_Pick_Haltung = QStringLiteral("Haltung");

// The page texts the searches start from, as they stand (not trimmed).
struct INGRADA_Suchtexte {
    QString A_Schacht;
    QString E_Schacht;
    QString Beschreibung;
};

// What a search found: positions in the table in the order they were added
// (each at most once), the key of the row to pre-select (empty: the first
// row of the sorted list) and the status texts in the order they were shown.
struct INGRADA_Treffer {
    std::vector<int32_t> Positionen;
    QString Exakt;
    QStringList Status;
};

// Each status text is handed to it as soon as its step begins (the window
// shows it in its status bar); may be empty.
using INGRADA_Status = std::function<void(const QString&)>;

// The manholes for the manhole list; pick_mode says which end is picked.
INGRADA_Treffer KSch_Suchen(const INGRADA_Tabellen& t, const QString& pick_mode, const INGRADA_Suchtexte& s,
                            const INGRADA_Status& status = {});
// The sections for the section list.
INGRADA_Treffer KHal_Suchen(const INGRADA_Tabellen& t, const INGRADA_Suchtexte& s, const INGRADA_Status& status = {});

// "_" and the position: the key of a row of either list.
QString INGRADA_Row_Key(int32_t position);
// The position a row key names; the key "_12" gives 12, anything unreadable 0.
int32_t INGRADA_Row_Position(const QString& key);

// A column of a pick list: its key, its caption, whether it holds numbers
// (sorted as numbers), its width in pixels at 12 twips per pixel, whether
// its cells and caption stand right, and the number format of its cells
// ("" none).
struct INGRADA_Spalte {
    const char* Key;  // UTF-8
    const char* Caption;
    bool Zahl;
    int32_t Breite;
    bool Rechts;
    const char* Format;
};
const std::array<INGRADA_Spalte, 13>& KSch_Spalten();
const std::array<INGRADA_Spalte, 22>& KHal_Spalten();
// The cells of a row, in the order of the columns above.
std::array<QString, 13> KSch_Zellen(const INGRADA_Schacht& s);
std::array<QString, 22> KHal_Zellen(const INGRADA_Haltung& h);

// Where an opened list stands, in screen pixels: below its button, three
// quarters of the work area wide but never reaching past 40 pixels before
// the work area's right edge, and down to 15 pixels above the bottom of the
// main window's tab strip.
QRect INGRADA_Listen_Platz(const QRect& knopf, const QRect& work_area, int32_t tab_strip_unten);
