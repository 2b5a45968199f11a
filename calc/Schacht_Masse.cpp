// Manhole presets from the adjoining sections, structure dimensions (entered
// or by the largest connected DN), slope angle and the minimum depth check.
#include "calc/Berechnung_Kontext.h"
#include "common/Str.h"
#include "calc/Schacht_Stufen.h"
#include "project/Felder.h"
#include "project/Parameter.h"

#include <algorithm>
#include <cmath>

// The number j counts from 1 along the line. The reference leads into the project itself, so the
// stages hand their results on through this one record.
Schacht_Daten& Schacht_Ort::Schacht() const { return strang.Schächte(static_cast<std::size_t>(j)); }

namespace {
namespace hier {

// Sections also count from 1: section j-1 arrives at manhole j and section j leaves it. Callers
// ask for 1 at the start, n at the end and these two in between, which stays within the records as
// long as n is at least 1.
const Haltung_Daten& Haltung(const Schacht_Ort& ort, int32_t i)
{
    return ort.strang.Haltungen(static_cast<std::size_t>(i));
}

// A slope angle that is missing, zero, negative or not a number at all leaves
// the pit without a slope to divide by: such an angle counts as not given.
bool Winkel_Gegeben(float winkel) { return winkel > 0 && std::isfinite(winkel); }

// The project's manhole slope angle, 90 (vertical walls) when the project has
// no usable one. Only the parameter page keeps it within 1 to 90; a project
// file can hold anything.
float Projekt_Winkel(const Projektwerte_Leser& parameter)
{
    const float winkel = parameter.S_Böschungswinkel();
    return Winkel_Gegeben(winkel) ? winkel : 90.0f;
}

// For manholes that end early: the volumes appear as zero in the protocol, matching the fields
// that Masse_Zurücksetzen cleared. The two surface volumes are not included; the branch for
// excluded manholes adds them itself.
void Null_Volumen(Protokoll_Puffer& p)
{
    Prot_Zeile(p, u"{RB}Volumen Sauberkeitsschicht (V_S_SS)=0.000 m³");
    Prot_Zeile(p, u"{RB}Volumen Frostschutzschicht (V_S_FS)=0.000 m³");
    Prot_Zeile(p, u"{RB}Volumen Schacht-Gesamt-Aushub (V_S_GA)=0.000 m³");
    Prot_Zeile(p, u"{RB}Volumen Schacht-Verfüllung (V_S_GV)=0.000 m³");
}

void Null_Flächen(Protokoll_Puffer& p)
{
    Prot_Zeile(p, u"Fläche Schacht-Verbau (S_A_VB)=0.000 m²");
    Prot_Zeile(p, u"Fläche Aufbruchfläche (S_A_Abf)=0.000 m²");
}

void Masse_Zurücksetzen(Schacht_Daten& s, const Schacht_Ort& ort)
{
    // Leaving a manhole out is a choice for the two ends of a line. An end manhole that was
    // switched off and has become an inner one, because a section was added, is counted again.
    if (!ort.Anfang() && !ort.Ende()) s.V_Check = -1;
    // Every result starts from zero, as after opening the file: a manhole that
    // ends early (no name, no depth) must not keep the pit length or the
    // volumes of an earlier run, which the section volumes would bill again.
    Ergebnisse_Leeren(s);
    s.m_SA = 0;
}

// Room for a manhole protocol the first time it is written (about 3,800
// characters).
constexpr qsizetype Schacht_Protokoll_Zeichen = 4096;

// Empties the protocol and passes on whether this run wants text, so it has to come before the
// first line written. The calculation itself does not depend on that switch.
void Titel(Protokoll_Puffer& p, const Schacht_Daten& s, const Schacht_Ort& ort, const Berechnung_Kontext& kontext)
{
    Prot_Leeren(p, kontext.Protokolle, Schacht_Protokoll_Zeichen);
    Prot_Zeile(p, u"{BU^}Schacht '", s.Schacht_Beschreibung, u"'", Prot_Blanks{Strang_Space_Anzahl(kontext)},
               u"Strang: '", ort.strang.Bezeichnung, u"'");
    Prot_Leerzeile(p);
}

void Straßenaufbau_Zeile(Protokoll_Puffer& p, const Schacht_Daten& s)
{
    Prot_Zeile(p, u"{RB}Der Straßenaufbau von ", Z3(s.Straßenaufbau),
               u" m wird als mittlere Oberflächendicke (Verfüllung) (m_H_OV) verwendet");
    Prot_Leerzeile(p);
}

// Depth, DN, wall thickness and surface thicknesses from the one or two
// sections that meet at the manhole.
void Vorgaben(Schacht_Daten& s, const Schacht_Ort& ort)
{
    Protokoll_Puffer& p = s.Berechnungsprotokoll;
    // An end manhole has one section and one depth: the leaving one at the start, the arriving one
    // at the end. In a line with a single section both manholes take their values from section 1.
    if (ort.Anfang() || ort.Ende()) {
        const Haltung_Daten& h = Haltung(ort, ort.Anfang() ? 1 : ort.n);
        s.max_Schachttiefe = ort.Anfang() ? s.Schachttiefe_ab : s.Schachttiefe_an;
        // A road structure entered at the manhole replaces the thickness for the backfill only.
        // The thickness dug away, m_SA, still comes from the sections.
        if (s.Straßenaufbau > 0) {
            s.m_SA_Verfüllung = s.Straßenaufbau;
            Straßenaufbau_Zeile(p, s);
        } else {
            s.m_SA_Verfüllung = h.SA_Verfüllung;
        }
        s.m_SA = h.SA;
        s.max_DN = h.DN;
        s.max_WD = h.WD;
        return;
    }
    const Haltung_Daten& an = Haltung(ort, ort.j - 1);
    const Haltung_Daten& ab = Haltung(ort, ort.j);
    // The pit must reach the deeper of the two connections: 2.40 arriving and 2.55 leaving give
    // 2.55.
    s.max_Schachttiefe = std::max(s.Schachttiefe_an, s.Schachttiefe_ab);
    // The wall thickness goes with the larger pipe and is not a maximum of its own: DN 300 with a
    // 40 mm wall beside DN 500 with 30 mm gives 500 and 30. At equal DN the leaving section
    // decides.
    const Haltung_Daten& größer = an.DN > ab.DN ? an : ab;
    s.max_DN = größer.DN;
    s.max_WD = größer.WD;
    if (s.Straßenaufbau > 0) {
        s.m_SA_Verfüllung = s.Straßenaufbau;
        Straßenaufbau_Zeile(p, s);
    } else {
        // The sum and the halving are done in double and rounded to float once at the end.
        s.m_SA_Verfüllung = static_cast<float>((static_cast<double>(an.SA_Verfüllung) + ab.SA_Verfüllung) / 2);
    }
    s.m_SA = static_cast<float>((static_cast<double>(an.SA) + ab.SA) / 2);
}

// Standard manhole by the largest connected DN; above DN 1000 a tangential
// manhole sits on the pipe and its height follows the pipe.
struct Tabellen_Zeile {
    // Inclusive upper limit in mm; the dimensions below are in m. The text repeats the limit in
    // words, so the two have to be changed together.
    double bis_DN;
    float WD, zT, SL, SB, BH;
    std::u16string_view text;
};
// Rows must stay in ascending order, because Abmessungen takes the first one whose limit is not
// exceeded: DN 400 gets the first row, DN 450 the second.
constexpr Tabellen_Zeile Tabelle[] = {
    {400, 0.19f, 0.18f, 1.0f, 1.0f, 0.88f, u" mm <= 400 mm. Daraus ergibt sich:"},
    {600, 0.24f, 0.18f, 1.0f, 1.0f, 1.08f, u" mm <= 600 mm. Daraus ergibt sich:"},
    {800, 0.33f, 0.20f, 1.2f, 1.2f, 1.40f, u" mm <= 800 mm. Daraus ergibt sich:"},
    {1000, 0.37f, 0.26f, 1.5f, 1.5f, 1.66f, u" mm <= 1000 mm. Daraus ergibt sich:"},
};

// Entered dimensions are kept, otherwise WD, zT, length, width and height in the record are
// overwritten. Needs max_DN and max_WD from Vorgaben, and must run before the slope and depth
// checks, which read zT and the height.
void Abmessungen(Schacht_Daten& s)
{
    Protokoll_Puffer& p = s.Berechnungsprotokoll;
    bool tangential = false;
    if (Wahr(s.Abmessungen_Check)) {
        Prot_Zeile(p, u"Die Abmessungen des Schachts wurden eingegeben!");
        Prot_Leerzeile(p);
        if (Wahr(s.Rechteck)) {
            Prot_Zeile(p, u"Schacht ist ein Rechteck-Schacht");
        } else {
            Prot_Zeile(p, u"Schacht ist kein Rechteck-Schacht");
            // A round manhole is entered by its width alone. The pit length and the layer areas
            // are computed from Länge, so it takes over the diameter.
            s.Länge = s.Breite;
        }
    } else {
        Prot_Zeile(p, u"Die Abmessungen des Schachts werden berechnet!");
        Prot_Leerzeile(p);
        Prot_Zeile(p, u"Schacht ist kein Rechteck-Schacht");
        Prot_Leerzeile(p);
        const Tabellen_Zeile* zeile = nullptr;
        for (const Tabellen_Zeile& z : Tabelle) {
            if (s.max_DN <= z.bis_DN) {
                zeile = &z;
                break;
            }
        }
        if (zeile) {
            s.WD = zeile->WD;
            s.zT = zeile->zT;
            s.Länge = zeile->SL;
            s.Breite = zeile->SB;
            s.Höhe = zeile->BH;
            Prot_Zeile(p, u"max. DN=", Prot_Dezimal(s.max_DN, 0), zeile->text);
        } else {
            tangential = true;
            s.WD = 0.15f;
            s.zT = 0.15f;
            s.Länge = 1.0f;
            s.Breite = 1.0f;
            // The height grows with the pipe: DN 1200 with a 135 mm wall gives
            // 1335/1000+0.35=1.685 m.
            s.Höhe = static_cast<float>(static_cast<double>((s.max_DN + s.max_WD) / 1000.0f) + 0.35);
            Prot_Zeile(p, u"max. DN=", Prot_Dezimal(s.max_DN, 0), u" mm > 1000 mm. Daraus ergibt sich:");
            Prot_Leerzeile(p);
            Prot_Zeile(p, u"Schacht wird als Tangential-Schacht hergestellt!");
            Prot_Leerzeile(p);
        }
    }
    Prot_Zeile(p, u"max. Wanddicke-Rohr (WD_R):", Prot_Dezimal(s.max_WD, 1), u" mm");
    Prot_Zeile(p, u"Wanddicke (WD): ", Z3(s.WD), u" m");
    Prot_Zeile(p, u"zusätzliche Tiefe (zT): ", Z3(s.zT), u" m");
    Prot_Zeile(p, u"Schacht-Länge (SL): ", Z3(s.Länge), u" m");
    Prot_Zeile(p, u"Schacht-Breite (SB): ", Z3(s.Breite), u" m");
    if (tangential)
        Prot_Zeile(p, u"Bauwerkshöhe (BH)=(max. DN+WD_R)/1000+0.35=(", Prot_Dezimal(s.max_DN, 0), u"+",
                   Prot_Dezimal(s.max_WD, 1), u")/1000+0.35=", Z3(s.Höhe), u" m");
    else
        Prot_Zeile(p, u"Bauwerkshöhe (BH):", Z3(s.Höhe), u" m");

    // Outer diameter of the largest pipe, the least a structure must enclose: DN 500 with a 50 mm
    // wall gives 0.6 m. It is only noted here; Tiefen_Prüfen compares it with the height.
    s.min_Höhe = (2.0f * s.max_WD + s.max_DN) / 1000.0f;
    Prot_Zeile(p, u"min. Bauwerkshöhe (min_BH)=(max. DN+2*WD_R)/1000=(", Prot_Dezimal(s.max_DN, 0), u"+2*",
               Prot_Dezimal(s.max_WD, 1), u")/1000=", Z3(s.min_Höhe), u" m");
    Prot_Leerzeile(p);
}

// Settles the angle that Ohne_Verbau divides by. With shoring BW is neither read nor changed.
void Verbau_Oder_Böschung(Schacht_Daten& s, const Projektwerte_Leser& parameter)
{
    Protokoll_Puffer& p = s.Berechnungsprotokoll;
    if (Wahr(s.Verbau)) {
        Prot_Zeile(p, u"Schacht wird mit Verbau hergestellt");
        Prot_Zeile(p, u"Verbau-Dicke (VD): ", Z3(s.VD), u" m");
    } else {
        // The replacement is written into the manhole's record, so the later stages see the angle
        // actually used and not the unusable one.
        if (!Winkel_Gegeben(s.BW)) s.BW = Projekt_Winkel(parameter);
        Prot_Zeile(p, u"Schacht wird ohne Verbau hergestellt");
        Prot_Zeile(p, u"Böschungswinkel (BW): ", Z3(s.BW), u" °");
        // The same excavation depth the pit computation stores.
        const float at = Schacht_Aushubtiefe(s);
        // Vertical walls without shoring are accepted up to and including 1.25 m. The comparison
        // is with exactly 90°, so an entered 80° stays at any depth.
        if (at > 1.25f && s.BW == 90.0f) {
            const float winkel = Projekt_Winkel(parameter);
            // The project's angle comes first; 60° steps in only when that is 90° too, or
            // unusable. At a depth of 1.28 m a project angle of 45° gives 45°, one of 90° gives
            // 60°.
            s.BW = winkel == 90.0f ? 60.0f : winkel;
            Prot_Leerzeile(p);
            Prot_Zeile(p, u"Die Schacht-Aushubtiefe (AT) ist ", Z3(at), u" m und somit > 1.25 m.");
            Prot_Zeile(p, u"Der Böschungswinkel (BW) ist 90°. Der Böschungswinkel wird auf ", Str_Value(s.BW),
                       u"° gesetzt!");
            Prot_Leerzeile(p);
        }
    }
    Prot_Leerzeile(p);
    Prot_Zeile(p, u"zusätzl. Tiefe (zT): ", Z3(s.zT), u" m");
}

// Both sides of the depth comparison are brought to whole millimetres, so that 1.2001 against
// 1.2004 does not raise a message that the printed three decimals could not explain.
float Auf_3_Dezimalen(float wert) { return static_cast<float>(Round_Dec(wert, 3)); }

// Only reports: a height or depth that is too small puts a message in the protocol, but changes no
// dimension and does not stop the calculation.
void Tiefen_Prüfen(Schacht_Daten& s, const Schacht_Ort& ort)
{
    Protokoll_Puffer& p = s.Berechnungsprotokoll;
    if (s.Höhe < s.min_Höhe) {
        Prot_Zeile(p, u"Die eingegebene Bauwerkshöhe (BH) ist kleiner als die minimale Bauwerkshöhe (min_BH)");
        Prot_Zeile(p, u"{RB}Bitte überprüfen Sie die eingegebene Bauwerkshöhe!");
        Prot_Leerzeile(p);
    }
    const float a = s.Höhe - s.zT;
    const float b = (s.max_DN + s.max_WD) / 1000.0f;
    // The depth must satisfy both the structure without its part below the manhole depth and the
    // pipe with one wall. Height 0.88, zT 0.18, DN 300 and a 50 mm wall give 0.70 against 0.35,
    // hence 0.700 m. The same comparison picks the formula printed below; a tie prints the pipe's.
    s.Schachttiefe_min = Auf_3_Dezimalen(a > b ? a : b);
    if (a > b)
        Prot_Zeile(p, u"minimale Schachttiefe (min_ST)=Bauwerkshöhe (BH)-zusätzliche Tiefe (zT)=", Z3(s.Höhe), u"-",
                   Z3(s.zT), u"=", Z3(s.Schachttiefe_min), u" m");
    else
        Prot_Zeile(p, u"minimale Schachttiefe (min_ST)=(max_DN+WD_R)/1000=(", Prot_Dezimal(s.max_DN, 0), u"+",
                   Prot_Dezimal(s.max_WD, 1), u")/1000=", Z3(s.Schachttiefe_min), u" m");
    Prot_Leerzeile(p);

    // The shallower side counts here, while Vorgaben takes the deeper one for the pit. Depths of
    // 2.40 and 0.60 dig to 2.40 but are checked with 0.60.
    const float ist = ort.Anfang() ? s.Schachttiefe_ab
                      : ort.Ende() ? s.Schachttiefe_an
                                   : std::min(s.Schachttiefe_an, s.Schachttiefe_ab);
    s.Schachttiefe_ist = Auf_3_Dezimalen(ist);
    if (s.Schachttiefe_ist < s.Schachttiefe_min) {
        Prot_Zeile(p, u"minimal eingegebene Schachttiefe: ", Z3(s.Schachttiefe_ist), u" m");
        Prot_Zeile(p, u"Die minimal eingegebene Schachttiefe ist kleiner als die minimale berechnete Schachttiefe!");
        Prot_Leerzeile(p);
        Prot_Zeile(p, u"Die eingegebene Schachttiefe ist kleiner als die lichte Bauwerkshöhe");
        Prot_Zeile(p, u"{RB}Bitte überprüfen Sie die eingegebenen Schachttiefen!");
        Prot_Leerzeile(p);
    }
}

}  // namespace hier
}  // namespace

// First stage of a manhole. False tells Schacht_Rechnen to leave out pit and structure: the name
// is blank, an end manhole is switched off, or there is no positive depth. The volumes then keep
// the zeros set at the start.
bool Sub_Schacht_Maße(const Schacht_Ort& ort, const Projektwerte_Leser& parameter, const Berechnung_Kontext& kontext)
{
    Schacht_Daten& s = ort.Schacht();
    Protokoll_Puffer& p = s.Berechnungsprotokoll;

    // Comes before the early returns, since each of them relies on cleared results and an emptied
    // protocol.
    hier::Masse_Zurücksetzen(s, ort);
    hier::Titel(p, s, ort, kontext);

    if (Str_Blank(s.Schacht_Beschreibung)) {
        Prot_Zeile(p, u"Für den Schacht wurde noch keine Schachtbezeichnung eingegeben!");
        Prot_Zeile(p, u"Die Berechnungen für diesen Schacht werden beendet");
        return false;
    }

    const bool ausgeschlossen_anfang = ort.Anfang() && !Wahr(s.V_Check);
    const bool ausgeschlossen_ende = !ort.Anfang() && ort.Ende() && !Wahr(s.V_Check);
    if (ausgeschlossen_anfang || ausgeschlossen_ende) {
        // Vorgaben is not reached on this path, so the DN of the one adjoining section is filled
        // in here.
        s.max_DN = hier::Haltung(ort, ausgeschlossen_anfang ? 1 : ort.n).DN;
        Prot_Zeile(p, ausgeschlossen_anfang ? u"Volumen Anfangsschacht wird nicht berücksichtigt!"
                                            : u"Volumen Endschacht wird nicht berücksichtigt!");
        Prot_Leerzeile(p);
        hier::Null_Volumen(p);
        Prot_Zeile(p, u"{RB}Volumen Oberfläche (Aushub) (V_S_OA)=0.000 m³");
        Prot_Zeile(p, u"{RB}Volumen Oberfläche (Verfüllung) (V_S_OV)=0.000 m³");
        Prot_Leerzeile(p);
        hier::Null_Flächen(p);
        return false;
    }

    hier::Vorgaben(s, ort);

    // Written as a negation so that a depth that is not a number ends here as well, together with
    // zero and negative ones.
    if (!(s.max_Schachttiefe > 0)) {
        Prot_Zeile(p, u"Die max. Schachttiefe konnte nicht ermittelt werden!");
        hier::Null_Volumen(p);
        Prot_Leerzeile(p);
        hier::Null_Flächen(p);
        return false;
    }

    Prot_Überschrift_Ohne_Linie(p, u"Vorgabewerte:");
    Prot_Zeile(p, u"max. Schachttiefe (max_ST)=", Z3(s.max_Schachttiefe), u" m");
    Prot_Zeile(p, u"max. DN=", Prot_Dezimal(s.max_DN, 0), u" mm");
    Prot_Zeile(p, u"mittlere Oberflächendicke (Aushub) (m_H_OA)=", Z3(s.m_SA), u" m");
    Prot_Zeile(p, u"mittlere Oberflächendicke (Verfüllung) (m_H_OV)=", Z3(s.m_SA_Verfüllung), u" m");
    Prot_Leerzeile(p);

    // The order matters: the slope check needs zT for the excavation depth, and the depth check
    // needs the height, zT and min_Höhe that Abmessungen leaves behind.
    hier::Abmessungen(s);
    hier::Verbau_Oder_Böschung(s, parameter);
    hier::Tiefen_Prüfen(s, ort);

    Prot_Zeile(p, u"Arbeitsraum (AR): ", Z3(s.AR), u" m");
    // Shown under the same condition under which the pit adds it, so a zero or negative value does
    // not appear as an input.
    if (s.Add_B > 0) Prot_Zeile(p, u"Additionsbreite (Add_B): ", Z3(s.Add_B), u" m");
    Prot_Zeile(p, u"Frostschutzschicht-Dicke (FD): ", Z3(s.Frost), u" m");
    Prot_Zeile(p, u"Sauberkeitsschicht-Dicke (SD): ", Z3(s.Sauber), u" m");
    Prot_Leerzeile(p);
    return true;
}
