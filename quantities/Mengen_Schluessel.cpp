/*
 * Finds by column key the texts a quantity column shows, its unit and the record field its value
 * is read from. Two constant tables hold the data: one for the 26 quantities and one for the ten
 * other columns. Captions and tooltips search the quantity table first, then the other, and answer
 * "?" when neither holds the key. Position-number keys have no row of their own: their "_OZ"
 * ending is cut off and the rest is looked up as a quantity. The tables are never written, so the
 * lookups need no order of calls.
 */
#include "quantities/Mengen_Schluessel.h"

#include "project/Daten.h"
#include "common/Message.h"

namespace {
namespace hier {

// Get_Column_Caption gives these texts out as the unit and also puts them on the third header
// line, so a change here shows in both places.
constexpr const char16_t* m3 = u"[m³]";
constexpr const char16_t* m2 = u"[m²]";
constexpr const char16_t* m = u"[m]";

// Reads up to the terminating zero and copies, so the result does not depend on the table text.
QString T(const char16_t* s) { return QString::fromUtf16(s); }

// The columns that are not quantities, with what the lookups answer for them.
struct Weitere_Spalte {
    // Compared exactly, with case, by Weitere_Suchen.
    const char16_t* Schlüssel;
    const char16_t* Einheit;
    const char16_t* Bezeichnung;
    // The unit is part of this text, unlike the quantities' header, which is put together from
    // Einheit. A changed unit has to be written in both fields, as "[mm]" for DN.
    const char16_t* Kopf;          // header caption, lines separated by '\n'
    const char16_t* Beschreibung;  // nullptr: none ("?")
};

// Rows are found by key only, so their order carries no meaning. An empty line in a header holds
// the place of the unit, which keeps the short name on the fourth line.
const Weitere_Spalte Weitere[] = {
    {u"aktiv", u"", u"aktiv", u"aktiv", u"aktiviert eine Haltung"},
    {u"Strang", u"", u"Strang-Bezeichnung", u"Strang-\nBezeichnung", u"die Strang-Bezeichnung"},
    {u"von", u"", u"Anfangs-Schacht", u"Anfangs-\nSchacht\n\nvon", u"Anfangs-Schacht"},
    {u"nach", u"", u"End-Schacht", u"End-\nSchacht\n\nnach", u"End-Schacht"},
    {u"NW", u"", u"Nennweite", u"Nenn-\nweite\n\nNW", u"gibt die Rohrnennweite an - [mm]"},
    {u"DN", u"[mm]", u"Durchmesser", u"Durch-\nmesser\n[mm]\nDN", u"Durchmesser - [mm]"},
    {u"RM", u"", u"Rohrmaterial", u"Rohr-\nmaterial\n\nRM", u"Rohrmaterial"},
    {u"Bauteil", u"", u"Bauteil", u"Bauteil", u"Bauteil"},
    {u"Blattnummer", u"", u"Blattnummer", u"Blatt-\nnummer", u"Blattnummer"},
    {u"AT", u"[m]", u"Aushubtiefe", u"Aushub-\ntiefe\n[m]\nAT", nullptr},
};

// The answer points into the constant table and stays valid for the whole run. An unknown or empty
// key gives nullptr, which callers test before use.
const Weitere_Spalte* Weitere_Suchen(const QString& key)
{
    for (const Weitere_Spalte& w : Weitere)
        if (key == QStringView(w.Schlüssel)) return &w;
    return nullptr;
}

}  // namespace hier
}  // namespace

// The place in the table is the quantity's number: GA at index 1 is quantity 2 and stands in grid
// column 9. Moving a row therefore renumbers the quantities. The array would also accept fewer
// than 26 rows and leave the last entries with null pointers, so a row and Mengen_Anzahl change
// together. The key and the short header text may differ: Sauber is shown as S-SS, OA_ges as
// OA-ges.
const std::array<Mengen_Schlüssel_Eintrag, Mengen_Anzahl> Mengen_Schlüssel = {{
    {u"HA", &Haltung_Daten::V_Aushub_Haltung, hier::m3, u"Haltung-Aushub", u"Haltung-", u"aushub", u"HA",
     u"Haltung-Aushub in Gesamt-Aushub enthalten - [m³]"},
    {u"GA", &Haltung_Daten::V_Aushub_Gesamt, hier::m3, u"Gesamt-Aushub", u"Gesamt-", u"aushub", u"GA",
     u"Gesamt-Aushub inkl. Schacht-Gesamt-Aushub - [m³]"},
    {u"OA", &Haltung_Daten::V_OA, hier::m3, u"Oberflächen-Aushub", u"Oberflächen-", u"Aushub", u"OA",
     u"Oberflächen-Aushub inkl. Schacht-Oberflächen-Aushub (z.B. Straßenaufbau/Oberboden) - in Gesamt-Aushub "
     u"enthalten - [m³]"},
    {u"OA_ges", &Haltung_Daten::V_OA_ges, hier::m3, u"gesonderter Oberflächen-Aushub", u"gesonderter",
     u"Oberflächen-Aushub", u"OA-ges",
     u"gesonderter Oberflächen-Aushub inkl. Schacht-Oberflächen-Aushub (z.B. Straßenaufbau/Oberboden) - nicht in "
     u"Gesamt-Aushub enthalten - [m³]"},
    {u"uB", &Haltung_Daten::V_uB, hier::m3, u"untere Bettung", u"untere", u"Bettung", u"uB", u"untere Bettung - [m³]"},
    {u"oB", &Haltung_Daten::V_oB, hier::m3, u"obere Bettung", u"obere", u"Bettung", u"oB", u"obere Bettung - [m³]"},
    {u"RA", &Haltung_Daten::V_RA, hier::m3, u"Rohrauflager (Bettung)", u"Rohrauflager", u"(Bettung)", u"RA",
     u"Rohrauflager (Bettung) - [m³]"},
    {u"SV", &Haltung_Daten::V_SV, hier::m3, u"Seitenverfüllung", u"Seiten-", u"verfüllung", u"SV",
     u"Seitenverfüllung - [m³]"},
    {u"AD", &Haltung_Daten::V_AD, hier::m3, u"Abdeckung", u"Ab-", u"deckung", u"AD", u"Abdeckung - [m³]"},
    {u"RU", &Haltung_Daten::V_RU, hier::m3, u"Rohrumhüllung", u"Rohrum-", u"hüllung", u"RU", u"Rohrumhüllung - [m³]"},
    {u"LZ", &Haltung_Daten::V_LZ, hier::m3, u"Leitungszone", u"Leitungs-", u"zone", u"LZ", u"Leitungszone - [m³]"},
    {u"RV", &Haltung_Daten::RV, hier::m3, u"Rohrverdrängung", u"Rohr-", u"verdrängung", u"RV",
     u"verdrängtes Rohrvolumen im Haltungsbereich - [m³]"},
    {u"LZ_A", &Haltung_Daten::V_LZ_A, hier::m3, u"Leitungszone-Aushub", u"Leitungs-", u"zone-Aushub", u"LZ-A",
     u"Leistungszone-Aushub - [m³]"},
    {u"HV", &Haltung_Daten::V_HV_Verfüllung, hier::m3, u"Hauptverfüllung", u"Haupt-", u"verfüllung", u"HV",
     u"Hauptverfüllung - [m³]"},
    {u"OV", &Haltung_Daten::V_OV, hier::m3, u"Oberflächen-Verfüllung", u"Oberflächen-", u"Verfüllung", u"OV",
     u"Oberflächen-Verfüllung inkl. Schacht-Oberflächen-Verfüllung (z.B. Straßenaufbau/Oberboden) - in "
     u"Gesamt-Verfüllung enthalten - [m³]"},
    {u"OV_ges", &Haltung_Daten::V_OV_ges, hier::m3, u"gesonderte Oberflächen-Verfüllung", u"gesonderte",
     u"Oberflächen-Verfüllung", u"OV-ges",
     u"gesonderte Oberflächen-Verfüllung inkl. Schacht-Oberflächen-Verfüllung (z.B. Straßenaufbau/Oberboden) - "
     u"nicht in Gesamt-Verfüllung enthalten - [m³]"},
    {u"BV", &Haltung_Daten::V_BV, hier::m3, u"Bodenverbesserung", u"Bodenver-", u"besserung", u"BV",
     u"Bodenverbesserung - [m³]"},
    {u"RL", &Haltung_Daten::RL, hier::m, u"Rohrlänge", u"Rohr-", u"länge", u"RL", u"Rohrlänge - [m]"},
    {u"VB", &Haltung_Daten::A_G_VB, hier::m2, u"Fläche Gesamtverbau", u"Fläche", u"Gesamtverbau", u"VB",
     u"Fläche Gesamt-Verbau inkl. Schachtverbau - [m²]"},
    {u"S_GA", &Haltung_Daten::Aushub_Schacht, hier::m3, u"Schacht-Gesamtaushub", u"Schacht-", u"Gesamtaushub", u"S-GA",
     u"Schacht-Gesamt-Aushub - in Gesamt-Aushub enthalten - [m³]"},
    {u"S_GV", &Haltung_Daten::Verfüllung_Schacht, hier::m3, u"Schacht-Gesamtverfüllung", u"Schacht-",
     u"Gesamtverfüllung", u"S-GV", u"Schacht-Gesamt-Verfüllung - in Gesamt-Verfüllung enthalten - [m³]"},
    {u"Sauber", &Haltung_Daten::V_Sauber, hier::m3, u"Schacht-Sauberkeitsschicht", u"Schacht-", u"Sauberkeitsschicht",
     u"S-SS", u"Schacht-Sauberkeitsschicht - [m³]"},
    {u"Frost", &Haltung_Daten::V_Frost, hier::m3, u"Schacht-Frostschutz", u"Schacht-", u"Frostschutz", u"S-FS",
     u"Schacht-Frostschutz - [m³]"},
    {u"GV", &Haltung_Daten::V_Verfüllung_Gesamt, hier::m3, u"Gesamt-Verfüllung", u"Gesamt-", u"verfüllung", u"GV",
     u"Gesamt-Verfüllung inkl. Schacht-Gesamt-Verfüllung - [m³]"},
    {u"Abf", &Haltung_Daten::A_Abf, hier::m2, u"Aufbruchfläche", u"Aufbruch-", u"fläche", u"Abf",
     u"Gesamtaufbruchfläche im Haltungs- und Schachtbereich - [m²]"},
    {u"DP", &Haltung_Daten::V_DP, hier::m3, u"Bodendeponie", u"Boden-", u"deponie", u"DP", u"Bodendeponie - [m³]"},
}};

// Reads the field through the entry's member pointer. k is not checked: the 0 that Mengen_Nummer
// gives for an unknown key must be sorted out before, since k - 1 would then lie outside the
// table.
float Menge(const Haltung_Daten& h, int k) { return h.*(Mengen_Schlüssel[static_cast<std::size_t>(k - 1)].Quelle); }

// Counting from 1 leaves 0 free for "none", so callers can use the result directly as a condition:
// "RL" gives 18, "rl" gives 0.
int Mengen_Nummer(const QString& schlüssel)
{
    for (int k = 1; k <= Mengen_Anzahl; ++k)
        if (schlüssel == QStringView(Mengen_Schlüssel[static_cast<std::size_t>(k - 1)].Schlüssel)) return k;
    return 0;
}

QString Get_Column_Caption(const QString& key, QString& unit, bool einzeilig)
{
    // Emptied before any lookup, so that a string the caller uses again does not keep the unit of
    // the previous key when this one is unknown.
    unit.clear();
    if (const int k = Mengen_Nummer(key)) {
        const Mengen_Schlüssel_Eintrag& e = Mengen_Schlüssel[static_cast<std::size_t>(k - 1)];
        unit = hier::T(e.Einheit);
        if (einzeilig) return hier::T(e.Bezeichnung);
        // Always four lines; for HA these are "Haltung-", "aushub", "[m³]" and "HA".
        return hier::T(e.Zeile_1) + Crlf + hier::T(e.Zeile_2) + Crlf + unit + Crlf + hier::T(e.Kurz);
    }
    if (const hier::Weitere_Spalte* w = hier::Weitere_Suchen(key)) {
        unit = hier::T(w->Einheit);
        if (einzeilig) return hier::T(w->Bezeichnung);
        // The table separates lines by a bare line feed; here they get the same line ends as the
        // quantity captions.
        return hier::T(w->Kopf).replace(QLatin1Char('\n'), Crlf);
    }
    return QStringLiteral("?");
}

QString Get_OZ_Caption(const QString& key)
{
    // A bare "_OZ" passes this test, but leaves an empty key that Mengen_Nummer answers with 0, so
    // it ends as "?" too.
    if (!key.endsWith(QLatin1String("_OZ"))) return QStringLiteral("?");
    // Cuts the three characters of the ending: "HA_OZ" becomes "HA". Only quantities are searched,
    // so "DN_OZ" gives "?" although DN is a column.
    const int k = Mengen_Nummer(key.left(key.size() - 3));
    if (k == 0) return QStringLiteral("?");
    const Mengen_Schlüssel_Eintrag& e = Mengen_Schlüssel[static_cast<std::size_t>(k - 1)];
    // Same build as a quantity's header, with "OZ" on the third line in place of the unit.
    return hier::T(e.Zeile_1) + Crlf + hier::T(e.Zeile_2) + Crlf + QStringLiteral("OZ") + Crlf + hier::T(e.Kurz);
}

QString Get_Column_Tooltip(const QString& key)
{
    // The length test keeps a bare "_OZ" from counting as a position-number key; it runs on to the
    // "?" at the end.
    if (key.size() > 3 && key.endsWith(QLatin1String("_OZ"))) return QString();
    if (const int k = Mengen_Nummer(key))
        return hier::T(Mengen_Schlüssel[static_cast<std::size_t>(k - 1)].Beschreibung);
    // AT is in the table without a description. Testing the pointer here lets it fall through to
    // "?" instead of handing nullptr to T.
    if (const hier::Weitere_Spalte* w = hier::Weitere_Suchen(key); w && w->Beschreibung)
        return hier::T(w->Beschreibung);
    return QStringLiteral("?");
}
