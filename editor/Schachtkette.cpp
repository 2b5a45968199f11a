/*
 * Inserts and deletes manholes in a line's chain, keeping its two 1-based arrays in step: n
 * sections need n + 1 manholes. Both operations check line, section and array sizes before they
 * touch anything, so a refusal leaves the project as it was. They then change both arrays, the
 * stored count and lastly Current_Index. An insert works on copies of existing records, resets
 * them, and finally completes the heights at both ends of the new section.
 */
#include "editor/Schachtkette.h"

#include "project/Projekt.h"
#include "project/Projektdatei.h"
#include "project/Strang.h"

#include <QString>
#include <iterator>

namespace {
namespace hier {

const QString Neuer_Schacht = QStringLiteral("neuer Schacht");

// A new section: a copy of the section it comes from, its own inputs reset.
void Haltung_Zurücksetzen(Haltung_Daten& h, const Parameter_Daten& p)
{
    // What is not assigned here comes along from the copied section, for example Material and DN.
    h.Länge = 0;
    h.SA = p.Straßenaufbau;
    h.SA_Verfüllung = p.Oberfläche_Verfüllung;
    h.AD = p.Abdeckung;
    h.BW = p.Böschungswinkel;
    h.VD = p.Verbaudicke;
    h.Verbau = 1;
    h.uB = 0.1f;
    h.aktiv = -1;
    h.DP_Check = 0;
    Deponie_Anteile_Vorgeben(h);
    h.Bauteil = 0;
    h.Blattnummer = 0;
    h.Blattnummer_Fehler.clear();
    // OZ counts from 1 up to and including OZ_Anzahl.
    for (int k = 1; k <= Haltung_Daten::OZ_Anzahl; ++k) {
        h.OZ(k).clear();
        h.OZ_Fehler(k).clear();
    }
}

// A new manhole: a copy of its neighbour, without heights and with the
// project's manhole defaults.
void Schacht_Zurücksetzen(Schacht_Daten& m, const Parameter_Daten& p)
{
    m.Schacht_Beschreibung = Neuer_Schacht;
    // Zero stands for "no value": Paar_Vervollständigen fills in a height or depth that is not
    // above zero.
    m.Deckelhöhe = m.Geländehöhe = m.Straßenaufbau = 0;
    m.Sohlhöhe_an = m.Sohlhöhe_ab = 0;
    m.Schachttiefe_an = m.Schachttiefe_ab = 0;
    m.Abmessungen_Check = 0;
    m.Rechteck = 0;
    m.Verbau = 1;
    m.WD = p.Wandstärke;
    m.AR = p.Arbeitsraum;
    m.VD = p.S_Verbaudicke;
    m.zT = p.Zusätzliche_Tiefe;
    m.BW = p.S_Böschungswinkel;
    m.Sauber = p.Sauberkeitsschicht;
    m.Frost = p.Frostschutzschicht;
}

// A manhole with only its inflow or only its outflow invert and depth (a
// line end) takes them for the other side too.
void Paar_Vervollständigen(Schacht_Daten& m)
{
    // Inflow is filled first, then outflow. With an = 0 and ab = 101.5, an becomes 101.5 and the
    // reverse line finds nothing to do. With both zero, both stay zero.
    if (!(m.Sohlhöhe_an > 0) && m.Sohlhöhe_ab > 0) m.Sohlhöhe_an = m.Sohlhöhe_ab;
    if (!(m.Schachttiefe_an > 0) && m.Schachttiefe_ab > 0) m.Schachttiefe_an = m.Schachttiefe_ab;
    if (!(m.Sohlhöhe_ab > 0) && m.Sohlhöhe_an > 0) m.Sohlhöhe_ab = m.Sohlhöhe_an;
    if (!(m.Schachttiefe_ab > 0) && m.Schachttiefe_an > 0) m.Schachttiefe_ab = m.Schachttiefe_an;
}

// The line number is tested before the line is fetched. The array sizes must agree with the stored
// count, so 3 sections need exactly 4 manholes; the inserts and erases below index by that count.
bool Kette_Gültig(const Projekt& projekt, int32_t strang, int32_t k)
{
    if (strang < 1 || strang > projekt.Strang_Anzahl()) return false;
    const Strang_Daten& s = projekt.Strang(strang);
    return s.Anzahl_Haltung >= 1 && k >= 1 && k <= s.Anzahl_Haltung &&
           static_cast<int32_t>(s.Haltungen.size()) == s.Anzahl_Haltung &&
           static_cast<int32_t>(s.Schächte.size()) == s.Anzahl_Haltung + 1;
}

// Summed in 64 bits, so many lines with 16-bit counts cannot overflow the total.
int64_t Haltungen_Im_Projekt(const Projekt& projekt)
{
    int64_t n = 0;
    for (const Strang_Daten& s : projekt.Strang_Array) n += s.Anzahl_Haltung;
    return n;
}

// Position i counts from 1, and i = size + 1 appends. T is deduced from both arguments, so t has
// to be an rvalue.
template <typename T>
void Einsetzen(Array1<T>& a, int32_t i, T&& t)
{
    auto& v = a.raw();
    v.insert(v.begin() + (i - 1), std::move(t));
}

template <typename T>
void Entfernen(Array1<T>& a, int32_t i)
{
    auto& v = a.raw();
    v.erase(v.begin() + (i - 1));
}

}  // namespace hier
}  // namespace

// Example with k = 2 of 3 sections and E_neu_nach: the new section becomes number 3, the new
// manhole number 4 is a copy of manhole 3, and Current_Index becomes 3.
Ketten_Ergebnis Schacht_Einfügen(Projekt& projekt, int32_t strang, int32_t k, Einfügen_Art art)
{
    if (!hier::Kette_Gültig(projekt, strang, k)) return Ketten_Ergebnis::Ungültig;
    Strang_Daten& s = projekt.Strang(strang);
    if (s.Anzahl_Haltung >= Strang_Max_Haltungen) return Ketten_Ergebnis::Strang_Voll;
    if (hier::Haltungen_Im_Projekt(projekt) >= Projektdatei_Max_Haltungen) return Ketten_Ergebnis::Projekt_Voll;
    const Parameter_Daten& p = projekt.Parameter;

    // Where the new section and the new manhole stand, which manhole is the
    // template, and which section is shown afterwards.
    int32_t neue_haltung = k + 1, neuer_schacht = k + 1, vorlage = k, zeigen = k;
    switch (art) {
    case Einfügen_Art::A_neu_vor: neue_haltung = k, neuer_schacht = k, vorlage = k, zeigen = k; break;
    // This case and the next change the arrays alike and differ in the section shown. For k = 2
    // the new manhole is number 3: here section 2 leads to it, in the next case section 3 leaves
    // it.
    case Einfügen_Art::A_neu_nach: neue_haltung = k + 1, neuer_schacht = k + 1, vorlage = k, zeigen = k; break;
    case Einfügen_Art::E_neu_vor: neue_haltung = k + 1, neuer_schacht = k + 1, vorlage = k, zeigen = k + 1; break;
    case Einfügen_Art::E_neu_nach: neue_haltung = k + 1, neuer_schacht = k + 2, vorlage = k + 1, zeigen = k + 1; break;
    }

    // Copied by value, because the inserts below move the records and may reallocate the arrays.
    Haltung_Daten h = s.Haltungen(static_cast<std::size_t>(k));
    hier::Haltung_Zurücksetzen(h, p);
    Schacht_Daten m = s.Schächte(static_cast<std::size_t>(vorlage));
    hier::Schacht_Zurücksetzen(m, p);
    // Reserve both before either grows, so a failing allocation leaves the
    // chain whole.
    s.Haltungen.reserve(s.Haltungen.size() + 1);
    s.Schächte.reserve(s.Schächte.size() + 1);
    hier::Einsetzen(s.Haltungen, neue_haltung, std::move(h));
    hier::Einsetzen(s.Schächte, neuer_schacht, std::move(m));
    s.Anzahl_Haltung = static_cast<int16_t>(s.Anzahl_Haltung + 1);

    // These are the two manholes of the new section. A former line end may hold a value for one
    // side only, and now that it has a section on both sides it needs both. The new manhole is all
    // zero and stays so.
    hier::Paar_Vervollständigen(s.Schächte(static_cast<std::size_t>(neue_haltung)));
    hier::Paar_Vervollständigen(s.Schächte(static_cast<std::size_t>(neue_haltung + 1)));
    s.Current_Index = zeigen;
    return Ketten_Ergebnis::Ausgeführt;
}

Ketten_Ergebnis Schacht_Löschen(Projekt& projekt, int32_t strang, int32_t k, Lösch_Seite seite)
{
    if (!hier::Kette_Gültig(projekt, strang, k)) return Ketten_Ergebnis::Ungültig;
    Strang_Daten& s = projekt.Strang(strang);
    const int32_t n = s.Anzahl_Haltung;
    if (n <= 1) return Ketten_Ergebnis::Letzte_Haltung;
    hier::Entfernen(s.Haltungen, k);
    // With manholes 40A to 40D and k = 2, Anfang removes 40B and leaves section 2 as 40C to 40D;
    // Ende removes 40C and leaves it as 40B to 40D.
    hier::Entfernen(s.Schächte, seite == Lösch_Seite::Anfang ? k : k + 1);
    s.Anzahl_Haltung = static_cast<int16_t>(n - 1);
    // n is still the count before the deletion. Deleting section 3 of 3 while it is shown moves
    // Current_Index to 2.
    if (s.Current_Index > n - 1) s.Current_Index = n - 1;
    if (s.Current_Index < 1) s.Current_Index = 1;
    return Ketten_Ergebnis::Ausgeführt;
}

QString Ketten_Meldung(Ketten_Ergebnis e)
{
    switch (e) {
    case Ketten_Ergebnis::Strang_Voll:
        return QStringLiteral(
                   "Ein Strang kann höchstens %1 Haltungen aufnehmen.\r\n\r\n"
                   "Es wurde kein Schacht eingefügt.")
            .arg(Strang_Max_Haltungen);
    case Ketten_Ergebnis::Projekt_Voll:
        return QStringLiteral(
                   "Ein Projekt kann höchstens %1 Haltungen aufnehmen.\r\n\r\n"
                   "Es wurde kein Schacht eingefügt.")
            .arg(Projektdatei_Max_Haltungen);
    default: return QString();
    }
}
