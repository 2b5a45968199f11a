/*
 * Finds the manholes and sections that fit the typed search texts and prepares them for a list:
 * columns, cell texts, row keys and the place of the list on the screen. KSch_Suchen and
 * KHal_Suchen are cascades in which each further search runs only while the result is still empty,
 * with the whole table as a fallback. Both collect through Sammler, which drops duplicates and
 * reports the steps. Hits are array positions, with table rows counted from 1; INGRADA_Row_Key
 * turns one into a list key and INGRADA_Row_Position turns it back. The cell functions return
 * their texts in the order of the column functions.
 */
#include "links/INGRADA_Auswahl.h"

#include "common/Str.h"

#include <cmath>

namespace {
namespace hier {

// Gives one character for one character, so positions in the compared texts stay aligned. 'ä'
// (0xE4) becomes 'Ä' (0xC4) through Qt's Unicode mapping; the ASCII letters take the shorter way
// of subtracting 32.
char16_t Groß(char16_t c)
{
    if (c >= u'a' && c <= u'z') return static_cast<char16_t>(c - 32);
    if (c >= 0x80) return QChar(c).toUpper().unicode();
    return c;
}

// s (already in capitals) against the first Len(s) characters of t in capitals.
bool Präfix(const QString& s, const QString& t)
{
    // Keeps the loop inside t. An empty s would match any t, which is why the searches test their
    // texts with Str_Blank first.
    if (t.size() < s.size()) return false;
    // QChar and char16_t have the same layout; reading t in place saves an upper-case copy for
    // each comparison.
    const char16_t* a = reinterpret_cast<const char16_t*>(s.constData());
    const char16_t* b = reinterpret_cast<const char16_t*>(t.constData());
    for (qsizetype i = 0; i < s.size(); ++i)
        if (Groß(b[i]) != a[i]) return false;
    return true;
}

// With equal lengths a full prefix is the whole text. As in Präfix, s must already be in capitals.
bool Gleich(const QString& s, const QString& t) { return s.size() == t.size() && Präfix(s, t); }

// Adds a position at most once; the marks are indexed by position, so a row
// reached again costs one look-up.
class Sammler {
public:
    // One mark more than anzahl, because rows count from 1: three rows give the marks 0 to 3. The
    // result and the callback are held by reference and must outlive the collector.
    Sammler(INGRADA_Treffer& r, int32_t anzahl, const INGRADA_Status& status)
        : r_(r), dabei_(static_cast<std::size_t>(std::max(anzahl, 0)) + 1, 0), status_(status)
    {}
    // Drops positions outside the marks as well as repeats, so callers can pass an index from
    // another table unchecked. Hits keep the order of their first arrival.
    void Add(int32_t p)
    {
        if (p < 0 || static_cast<std::size_t>(p) >= dabei_.size() || dabei_[static_cast<std::size_t>(p)]) return;
        dabei_[static_cast<std::size_t>(p)] = 1;
        r_.Positionen.push_back(p);
    }
    // Decides in the searches whether the next step of the cascade runs.
    bool Leer() const { return r_.Positionen.empty(); }
    // The text is kept in the result even when no callback is set.
    void Status(const QString& text)
    {
        r_.Status.push_back(text);
        if (status_) status_(text);
    }

private:
    INGRADA_Treffer& r_;
    std::vector<char> dabei_;
    const INGRADA_Status& status_;
};

const QString Status_Anfang = QStringLiteral("Suche Schächte über die Anfangsschacht-Bezeichnung. Bitte warten ...");
const QString Status_Ende = QStringLiteral("Suche Schächte über die Endschacht-Bezeichnung. Bitte warten ...");

// Swaps the point for a comma: a text of "12.5" reads "12,5". The number is not rounded to its
// column's format here.
QString Zahl(double v) { return Str_Value(v).replace(QLatin1Char('.'), QLatin1Char(',')); }
QString Ganz(int32_t v) { return Str_Value(v); }
QString Text(const QString& t) { return Str_Trim(t); }

}  // namespace hier
}  // namespace

// INGRADA_Row_Position skips exactly one leading character, so a longer prefix here would need a
// change there too.
QString INGRADA_Row_Key(int32_t position) { return QStringLiteral("_") + Str_Value(position); }

int32_t INGRADA_Row_Position(const QString& key)
{
    // The first character is skipped without a look at it: "_7" gives 7.
    const double v = Str_Val(key.mid(1));
    // The range is tested before rounding, so the result fits int32_t. 0 stands for no valid row,
    // as table rows start at 1.
    if (!std::isfinite(v) || v < 0 || v > 2147483647.0) return 0;
    return static_cast<int32_t>(std::lround(v));
}

// Exakt can be set in the first step only: an exact Ident is also a prefix hit, so the list is no
// longer empty and the later steps are skipped.
INGRADA_Treffer KSch_Suchen(const INGRADA_Tabellen& t, const QString& pick_mode, const INGRADA_Suchtexte& s,
                            const INGRADA_Status& status)
{
    INGRADA_Treffer r;
    hier::Sammler liste(r, t.KSch.Anzahl, status);
    // A mode other than INGRADA_Pick_A is taken as the pick of the end manhole.
    const bool anfang = pick_mode == INGRADA_Pick_A;
    // eigen is the text for the end being picked, andere the one for the opposite end.
    const QString& eigen = anfang ? s.A_Schacht : s.E_Schacht;
    const QString& andere = anfang ? s.E_Schacht : s.A_Schacht;
    const auto& ksch = t.KSch.Array;
    const auto& khal = t.KHal.Array;

    if (!Str_Blank(eigen)) {
        liste.Status(anfang ? hier::Status_Anfang : hier::Status_Ende);
        const QString such = Str_Upper(eigen);
        for (int32_t i = 1; i <= t.KSch.Anzahl; ++i) {
            const INGRADA_Schacht& m = ksch[static_cast<std::size_t>(i)];
            if (hier::Präfix(such, m.Ident) || hier::Präfix(such, m.Bezeichnung)) liste.Add(i);
            // Only an equal Ident counts as exact, not an equal Bezeichnung, and the first one
            // stays. With "12" typed, the rows "12" and "120" are both listed and the key of "12"
            // is kept.
            if (r.Exakt.isEmpty() && hier::Gleich(such, m.Ident)) r.Exakt = INGRADA_Row_Key(i);
        }
    }
    // When the own text finds nothing, the opposite end leads along the sections: where it matches
    // one manhole, the one at the other end is added. With "10" typed for the opposite end, a
    // section with 10 above and 11 below offers 11. If both ends match, only the lower manhole is
    // added.
    if (liste.Leer() && !Str_Blank(andere)) {
        // The message names the end whose text is searched, so the two texts are swapped against
        // the first step.
        liste.Status(anfang ? hier::Status_Ende : hier::Status_Anfang);
        const QString such = Str_Upper(andere);
        for (int32_t i = 1; i <= t.KHal.Anzahl; ++i) {
            const INGRADA_Haltung& h = khal[static_cast<std::size_t>(i)];
            if (hier::Präfix(such, h.ksch_o_Ident) || hier::Präfix(such, h.ksch_o_Bezeichnung))
                liste.Add(h.ksch_u_Index);
            else if (hier::Präfix(such, h.ksch_u_Ident) || hier::Präfix(such, h.ksch_u_Bezeichnung))
                liste.Add(h.ksch_o_Index);
        }
    }
    // A section with a fitting location brings in both its manholes, then manholes with a fitting
    // location of their own follow. The hits are therefore not in ascending order, and one already
    // added through a section is not repeated.
    if (liste.Leer() && !Str_Blank(s.Beschreibung)) {
        liste.Status(QStringLiteral("Suche Schächte über die Lagebezeichnung. Bitte warten ..."));
        const QString such = Str_Upper(s.Beschreibung);
        for (int32_t i = 1; i <= t.KHal.Anzahl; ++i) {
            const INGRADA_Haltung& h = khal[static_cast<std::size_t>(i)];
            if (!hier::Präfix(such, h.Lagebez)) continue;
            liste.Add(h.ksch_u_Index);
            liste.Add(h.ksch_o_Index);
        }
        for (int32_t i = 1; i <= t.KSch.Anzahl; ++i)
            if (hier::Präfix(such, ksch[static_cast<std::size_t>(i)].Lagebez)) liste.Add(i);
    }
    // Reached with no search text at all as well as when the typed ones found nothing, so the list
    // offers the whole table instead of staying blank.
    if (liste.Leer()) {
        liste.Status(QStringLiteral("Lade alle Schächte. Bitte warten ..."));
        for (int32_t i = 1; i <= t.KSch.Anzahl; ++i) liste.Add(i);
    }
    if (liste.Leer()) {
        liste.Status(QStringLiteral("Lade alle Schächte der Haltungen. Bitte warten ..."));
        for (int32_t i = 1; i <= t.KHal.Anzahl; ++i) {
            liste.Add(khal[static_cast<std::size_t>(i)].ksch_u_Index);
            liste.Add(khal[static_cast<std::size_t>(i)].ksch_o_Index);
        }
    }
    return r;
}

// Manholes are compared by Ident alone, unlike in KSch_Suchen, which also looks at Bezeichnung.
INGRADA_Treffer KHal_Suchen(const INGRADA_Tabellen& t, const INGRADA_Suchtexte& s, const INGRADA_Status& status)
{
    INGRADA_Treffer r;
    hier::Sammler liste(r, t.KHal.Anzahl, status);
    const auto& khal = t.KHal.Array;
    const bool a_da = !Str_Blank(s.A_Schacht);
    const bool e_da = !Str_Blank(s.E_Schacht);

    // The two texts may name the ends in either direction: "10" and "20" find a section with 10
    // above and 20 below as well as the reverse. Both must fit the same section.
    if (a_da && e_da) {
        liste.Status(QStringLiteral("Suche Haltungen über die Schacht-Bezeichnung. Bitte warten ..."));
        const QString a = Str_Upper(s.A_Schacht);
        const QString e = Str_Upper(s.E_Schacht);
        for (int32_t i = 1; i <= t.KHal.Anzahl; ++i) {
            const INGRADA_Haltung& h = khal[static_cast<std::size_t>(i)];
            if (!((hier::Präfix(a, h.ksch_o_Ident) && hier::Präfix(e, h.ksch_u_Ident)) ||
                  (hier::Präfix(a, h.ksch_u_Ident) && hier::Präfix(e, h.ksch_o_Ident))))
                continue;
            liste.Add(i);
            // The first exact section stays; later ones are listed but do not replace it.
            if (!r.Exakt.isEmpty()) continue;
            // The reverse direction need not be tried when a equals the upper end: if a equalled
            // both ends, the reverse would require e to equal them too, and the first test covers
            // that.
            const bool a_oben = hier::Gleich(a, h.ksch_o_Ident);
            if ((a_oben && hier::Gleich(e, h.ksch_u_Ident)) ||
                (!a_oben && hier::Gleich(a, h.ksch_u_Ident) && hier::Gleich(e, h.ksch_o_Ident)))
                r.Exakt = INGRADA_Row_Key(i);
        }
    }
    // Looks for one manhole at either end of a section. Exakt is left alone, so hits found this
    // way carry no exact row.
    auto über_schacht = [&](const QString& name, const QString& text) {
        liste.Status(text);
        const QString such = Str_Upper(name);
        for (int32_t i = 1; i <= t.KHal.Anzahl; ++i) {
            const INGRADA_Haltung& h = khal[static_cast<std::size_t>(i)];
            if (hier::Präfix(such, h.ksch_o_Ident) || hier::Präfix(such, h.ksch_u_Ident)) liste.Add(i);
        }
    };
    // The first search when only the start was typed, and the wider one when start and end
    // together found no section. The start text is tried before the end text.
    if (liste.Leer() && a_da)
        über_schacht(s.A_Schacht,
                     QStringLiteral("Suche Haltungen über die Anfangsschacht-Bezeichnung. Bitte warten ..."));
    if (liste.Leer() && e_da)
        über_schacht(s.E_Schacht, QStringLiteral("Suche Haltungen über die Endschacht-Bezeichnung. Bitte warten ..."));
    if (liste.Leer() && !Str_Blank(s.Beschreibung)) {
        liste.Status(QStringLiteral("Suche Haltungen über die Lagebezeichnung. Bitte warten ..."));
        const QString such = Str_Upper(s.Beschreibung);
        for (int32_t i = 1; i <= t.KHal.Anzahl; ++i)
            if (hier::Präfix(such, khal[static_cast<std::size_t>(i)].Lagebez)) liste.Add(i);
    }
    // With the texts blank or without a hit, the list falls back on all sections.
    if (liste.Leer()) {
        liste.Status(QStringLiteral("Lade alle Haltungen. Bitte warten ..."));
        for (int32_t i = 1; i <= t.KHal.Anzahl; ++i) liste.Add(i);
    }
    return r;
}

// The entries must stay in step with KSch_Zellen, which fills the same 13 places by position and
// not by name.
const std::array<INGRADA_Spalte, 13>& KSch_Spalten()
{
    // The postcode stays text: a number format would drop the leading zero
    // of 01067; it sorts and stands as a number all the same.
    static const std::array<INGRADA_Spalte, 13> s{{
        {"Ident", "Schacht-Ident", false, 150, true, ""},
        {"Bezeichnung", "Schacht-Bezeichnung", false, 150, true, ""},
        {"Lagebez", "Lage-Bezeichnung", false, 150, false, ""},
        {"Ortsteil", "Ortsteil", false, 150, false, ""},
        {"Lagebezkurz", "Lage-Bezeichnung (kurz)", false, 150, false, ""},
        {"PLZ", "PLZ", true, 100, true, ""},
        {"Ort", "Ort", false, 150, false, ""},
        {"Deckelhoehe", "Deckelhöhe", true, 100, true, "0.000"},
        {"Sohlenhoehe", "Sohlhöhe", true, 100, true, "0.000"},
        {"Schachthoehe", "Schachttiefe", true, 100, true, "0.000"},
        {"Baujahr", "Baujahr", true, 100, true, "0"},
        {"Anz_Hal_Zuf", "Haltungszuflüsse", true, 100, true, "0"},
        {"Anz_Hal_Ab", "Haltungsabflüsse", true, 100, true, "0"},
    }};
    return s;
}

// Paired by position with the 22 cells of KHal_Zellen. The first column is not read from a single
// field: its cell is put together from the names of the two manholes. "Länge" is filled from
// Laengeh.
const std::array<INGRADA_Spalte, 22>& KHal_Spalten()
{
    static const std::array<INGRADA_Spalte, 22> s{{
        {"Ident", "Haltung-Ident", false, 150, false, ""},
        {"Lagebez", "Lage-Bezeichnung", false, 150, false, ""},
        {"Lagebezkurz", "Lage-Bezeichnung (kurz)", false, 150, false, ""},
        {"Sammlerbez", "Sammlerbezeichnung", false, 150, false, ""},
        {"ksch_u_Ident", "Schacht unten", false, 150, true, ""},
        {"Sohlh_u", "Sohlhöhe unten", true, 100, true, "0.000"},
        {"ksch_o_Ident", "Schacht oben", false, 150, true, ""},
        {"Sohlh_o", "Sohlhöhe oben", true, 100, true, "0.000"},
        {"Länge", "Länge", true, 100, true, "0.000"},
        {"gefaelle", "Gefälle", true, 100, true, "0.00"},
        {"Profilhoehe", "Profilhöhe", true, 100, true, "0"},
        {"Baujahr", "Baujahr", true, 100, true, "0"},
        {"Kprofart_Ident", "Kanal-Profil", false, 100, true, ""},
        {"Kprofart_Description", "Kanal-Profil-Beschreibung", false, 150, false, ""},
        {"kanart_Ident", "Art", false, 100, true, ""},
        {"kanart_Description", "Art-Beschreibung", false, 150, false, ""},
        {"Kansys_Ident", "System", false, 100, true, ""},
        {"Kansys_Description", "System-Beschreibung", false, 150, false, ""},
        {"kMat_Ident", "Material", false, 100, true, ""},
        {"kMat_Description", "Material-Beschreibung", false, 150, false, ""},
        {"kfunk_Ident", "Funktion", false, 100, true, ""},
        {"kfunk_Description", "Funktion-Beschreibung", false, 150, false, ""},
    }};
    return s;
}

// A column added, removed or moved in KSch_Spalten needs the same change here; with equal counts
// the compiler would not notice a wrong order. The postcode goes through Text, not through a
// number conversion.
std::array<QString, 13> KSch_Zellen(const INGRADA_Schacht& s)
{
    return {hier::Text(s.Ident),       hier::Text(s.Bezeichnung),  hier::Text(s.Lagebez), hier::Text(s.Ortsteil),
            hier::Text(s.Lagebezkurz), hier::Text(s.PLZ),          hier::Text(s.Ort),     hier::Zahl(s.Deckelhoehe),
            hier::Zahl(s.Sohlenhoehe), hier::Zahl(s.Schachthoehe), hier::Ganz(s.Baujahr), hier::Ganz(s.Anz_Hal_Zuf),
            hier::Ganz(s.Anz_Hal_Ab)};
}

std::array<QString, 22> KHal_Zellen(const INGRADA_Haltung& h)
{
    // An empty name counts as one blank, so two empty names read "-".
    auto name = [](const QString& n) { return DB_Format_Value(DB_Wert(n), -1, 0, false, false); };
    // The lower manhole stands first: 11 below and 10 above read "11 - 10". The outer trim drops
    // the blank of an empty name, so with no lower name the cell reads "- 10".
    return {Str_Trim(name(h.ksch_u_Ident) + QStringLiteral(" - ") + name(h.ksch_o_Ident)),
            hier::Text(h.Lagebez),
            hier::Text(h.Lagebezkurz),
            hier::Text(h.Sammlerbez),
            hier::Text(h.ksch_u_Ident),
            hier::Zahl(h.Sohlh_u),
            hier::Text(h.ksch_o_Ident),
            hier::Zahl(h.Sohlh_o),
            hier::Zahl(h.Laengeh),
            hier::Zahl(h.gefaelle),
            hier::Zahl(h.Profilhoehe),
            hier::Ganz(h.Baujahr),
            hier::Text(h.Kprofart_Ident),
            hier::Text(h.Kprofart_Description),
            hier::Text(h.kanart_Ident),
            hier::Text(h.kanart_Description),
            hier::Text(h.Kansys_Ident),
            hier::Text(h.Kansys_Description),
            hier::Text(h.kMat_Ident),
            hier::Text(h.kMat_Description),
            hier::Text(h.kfunk_Ident),
            hier::Text(h.kfunk_Description)};
}

// The list hangs below the button, three quarters of the work area wide, and is pushed left where
// it would come nearer than 40 to the right edge. With a work area from 0 to 1920 and a button at
// 600, breite is 1440 and grenze 1880; 600 + 1440 = 2040 is 160 too far, so links becomes 440.
QRect INGRADA_Listen_Platz(const QRect& knopf, const QRect& work_area, int32_t tab_strip_unten)
{
    const int32_t breite = static_cast<int32_t>(std::lround(work_area.width() * 0.75));
    int32_t links = knopf.left();
    // Top plus height is the first line below the button; QRect's bottom() would be one less.
    const int32_t oben = knopf.top() + knopf.height();
    const int32_t grenze = work_area.left() + work_area.width() - 40;
    if (links + breite > grenze) links -= links + breite - grenze;
    // Leaves 15 free above tab_strip_unten: with oben at 125 and the strip's lower edge at 900 the
    // height is 760. The height is positive only if that edge lies more than 15 below oben.
    const int32_t höhe = tab_strip_unten - oben - 15;
    return QRect(links, oben, breite, höhe);
}
