#pragma once
// The 26 quantity keys that name a quantity everywhere: its column in the
// quantity list, its subtotal, its position-number column (key + "_OZ"), the
// section's stored position number and its DA11 quantity line. The order of
// the table is the order of every list over the quantities.
#include <QString>
#include <array>

struct Haltung_Daten;

struct Mengen_Schlüssel_Eintrag {
    const char16_t* Schlüssel;     // compared exactly, with case
    float Haltung_Daten::*Quelle;  // where the value is read
    const char16_t* Einheit;       // "[m³]", "[m²]", "[m]"
    const char16_t* Bezeichnung;   // single-line caption
    const char16_t* Zeile_1;       // header caption, first line
    const char16_t* Zeile_2;       // header caption, second line
    const char16_t* Kurz;          // header caption, fourth line
    const char16_t* Beschreibung;  // tooltip and DA11 comment
};

inline constexpr int Mengen_Anzahl = 26;
extern const std::array<Mengen_Schlüssel_Eintrag, Mengen_Anzahl> Mengen_Schlüssel;

// Quantity k (1..26) of a section, as its record holds it.
float Menge(const Haltung_Daten& h, int k);
// Number 1..26 of a quantity key, 0 when it is none.
int Mengen_Nummer(const QString& schlüssel);

// The caption of a column key: with einzeilig the single-line caption, else
// the header caption (lines joined by CR LF). The unit is always set ("" for
// keys without one). "?" and an empty unit for a key the tables do not hold.
QString Get_Column_Caption(const QString& key, QString& unit, bool einzeilig);
// The four-line header caption of an OZ column ("HA_OZ" … "DP_OZ"); "?" else.
QString Get_OZ_Caption(const QString& key);
// The description of a column key; "" for an OZ key, "?" for an unknown one.
QString Get_Column_Tooltip(const QString& key);
