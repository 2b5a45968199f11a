#include "calc/Volumen.h"
#include "common/Str.h"

#include "calc/Haltung_Stufen.h"
#include "calc/Volumen_Intern.h"
#include "project/Projekt.h"

#include <algorithm>

namespace {
namespace hier {

enum class Anteil_Art { Keiner, Ganz, Halb };

// How much of a manhole a section takes: an end manhole of the line counts
// whole or not at all as its V_Check says; a manhole between two sections is
// shared half and half.
Anteil_Art Art_Des_Anteils(bool randschacht, const Schacht_Daten& schacht)
{
    if (!randschacht) return Anteil_Art::Halb;
    return schacht.V_Check != 0 ? Anteil_Art::Ganz : Anteil_Art::Keiner;
}

// Heading "{U}" + text + "'" name "'" with its underline.
void Schacht_Überschrift(Protokoll_Puffer& p, const auto& text, const QString& name)
{
    Prot_Überschrift(p, text, u'\'', name, u'\'');
}

// One share line: "<anfang><nr>)=<formel>=" value [ "=" value ] unit for a
// manhole taken whole, "<anfang><nr>)=<formel>/2=" value "/2=" half unit for
// one taken half. Returns the share (half of a single-precision value is
// one too).
float Anteil_Zeile(Protokoll_Puffer& p, const auto& anfang, QChar nr, const auto& formel, float wert, Anteil_Art art,
                   const auto& einheit, bool wert_doppelt = false)
{
    Prot_Text(p, anfang, nr, u")=", formel);
    const Prot_Dezimal text = Zahl3(wert);
    if (art == Anteil_Art::Ganz) {
        if (wert_doppelt)
            Prot_Zeile(p, u"=", text, u"=", text, einheit);
        else
            Prot_Zeile(p, u"=", text, einheit);
        return wert;
    }
    const float halb = static_cast<float>(static_cast<double>(wert) / 2);
    Prot_Zeile(p, u"/2=", text, u"/2=", Zahl3(halb), einheit);
    return halb;
}

// The block of the start (nr '1') or end (nr '2') manhole: its shares of
// the volumes and areas, the manhole parts of the section's sums and the
// reduction of the section length. al: the text of the manhole's AL; dl
// receives the text of the reduction.
void Schacht_Block(Protokoll_Puffer& p, Haltung_Daten& h, const Schacht_Daten& s, Anteil_Art art, QChar nr,
                   const Prot_Dezimal& al, Prot_Dezimal& dl, Schacht_Anteil& a)
{
    Schacht_Überschrift(p, nr == u'1' ? u"Anfangs-Schacht " : u"End-Schacht ", s.Schacht_Beschreibung);
    a = Schacht_Anteil{};
    if (art == Anteil_Art::Keiner) {
        constexpr std::u16string_view wird{u" wird bei der Volumen- und Flächenberechnung nicht berücksichtigt!"};
        if (nr == u'1')
            Prot_Zeile(p, u"Der Anfangs-Schacht", wird);
        else
            Prot_Zeile(p, u"Der End-Schacht", wird);
        Prot_Leerzeile(p);
        Prot_Leerzeile(p);
        dl = Zahl3(0);
        return;
    }

    a.V_S_GA = Anteil_Zeile(p, u"{RB}Volumen Schacht-Aushub (V_S_GA_", nr, u"V_S_GA", s.Aushub_Gesamt, art, u" m³");
    h.Aushub_Schacht = static_cast<float>(static_cast<double>(h.Aushub_Schacht) + a.V_S_GA);
    a.V_S_GV =
        Anteil_Zeile(p, u"{RB}Volumen Schacht-Verfüllung (V_S_GV_", nr, u"V_S_GV", s.Verfüllung_Gesamt, art, u" m³");
    h.Verfüllung_Schacht = static_cast<float>(static_cast<double>(h.Verfüllung_Schacht) + a.V_S_GV);
    a.V_S_SS =
        Anteil_Zeile(p, u"{RB}Volumen Sauberkeitsschicht (V_S_SS_", nr, u"V_S_SS", s.V_Sauber, art, u" m³", true);
    a.V_S_FS = Anteil_Zeile(p, u"{RB}Volumen Frostschutzschicht (V_S_FS_", nr, u"V_S_FS", s.V_Frost, art, u" m³");
    a.V_S_OA = Anteil_Zeile(p, u"{RB}Volumen Oberfläche (Aushub) (V_S_OA_", nr, u"V_S_OA", s.V_OA, art, u" m³");
    a.V_S_OV = Anteil_Zeile(p, u"{RB}Volumen Oberfläche (Verfüllung) (V_S_OV_", nr, u"V_S_OV", s.V_OV, art, u" m³");
    Prot_Leerzeile(p);
    h.V_Aushub_Gesamt = static_cast<float>(static_cast<double>(h.V_Aushub_Gesamt) + a.V_S_GA);

    a.S_A_VB = Rund3(Anteil_Zeile(p, u"Fläche Schacht-Verbau (S_A_VB_", nr, u"Schacht A_VB", s.A_VB, art, u" m²"));
    a.S_A_Abf = Rund3(Anteil_Zeile(p, u"Fläche Aufbruchfläche (S_A_Abf_", nr, u"Schacht A_Abf", s.A_Abf, art, u" m²"));

    const double halbe_al = static_cast<double>(s.AL) / 2;
    a.dL = static_cast<float>(halbe_al);
    dl = Zahl3(a.dL);
    Prot_Zeile(p, u"Längen-Reduktion (dL_", nr, u")=Aushub-Länge Schacht (AL)/2=", al, u"/2=", dl, u" m");
    h.red_Länge = static_cast<float>(static_cast<double>(h.red_Länge) - halbe_al);
    Prot_Leerzeile(p);
}

void Nicht_Berücksichtigt(Protokoll_Puffer& p, const auto& wer, const QString& name)
{
    Prot_Zeile(p, wer, name, u"' wird bei der Volumenberechnung nicht berücksichtigt");
}

// Minimum section length from the halves of the excavation lengths of the
// manholes that count, with its protocol lines.
void Mindestlänge(Protokoll_Puffer& p, Haltung_Daten& h, const Schacht_Daten& anfang, const Schacht_Daten& ende,
                  const Prot_Dezimal& al_1, const Prot_Dezimal& al_2, bool anfang_zählt, bool ende_zählt)
{
    h.red_Länge = h.Länge;
    double mind = 0;
    if (anfang_zählt) mind = static_cast<double>(anfang.AL) / 2 + mind;
    if (ende_zählt) mind = static_cast<double>(ende.AL) / 2 + mind;
    h.mind_Länge = static_cast<float>(mind);

    if (anfang_zählt && ende_zählt) {
        Prot_Zeile(
            p, u"min. Haltungslänge (min_HL)=Aushub_Länge Anfangs_Schacht (AL_1)/2+Aushub_Länge End_Schacht (AL_2)/2=",
            al_1, u"/2+", al_2, u"/2=", Zahl3(h.mind_Länge), u" m");
    } else if (anfang_zählt) {
        Nicht_Berücksichtigt(p, u"Der Endschacht '", ende.Schacht_Beschreibung);
        Prot_Zeile(p, u"min. Haltungslänge (min_HL)=Aushub_Länge Anfangs_Schacht (AL_1)/2=", al_1, u"/2=",
                   Zahl3(h.mind_Länge), u" m");
    } else if (ende_zählt) {
        Nicht_Berücksichtigt(p, u"Der Anfangsschacht '", anfang.Schacht_Beschreibung);
        Prot_Zeile(p, u"min. Haltungslänge (min_HL)=Aushub_Länge End_Schacht (AL_2)/2=", al_2, u"/2=",
                   Zahl3(h.mind_Länge), u" m");
    } else {
        Nicht_Berücksichtigt(p, u"Der Anfangsschacht '", anfang.Schacht_Beschreibung);
        Nicht_Berücksichtigt(p, u"Der Endschacht '", ende.Schacht_Beschreibung);
        Prot_Zeile(p, u"Eine mindest Haltungslänge (min_HL) wird somit nicht berücksichtigt!");
    }
    Prot_Leerzeile(p);
}

// False (with the reason in the protocol) when the section has no length or
// is shorter than its minimum length.
bool Länge_Ausreichend(Protokoll_Puffer& p, const Haltung_Daten& h)
{
    if (!(h.Länge > 0)) {
        Prot_Leerzeile(p);
        Prot_Zeile(p, u"Es wurde noch keine Länge eingetragen!");
        return false;
    }
    if (!(h.Länge >= h.mind_Länge)) {
        Prot_Leerzeile(p);
        Prot_Zeile(p, u"Die mindest Haltungslänge beträgt: ", Zahl3(h.mind_Länge), u" m");
        Prot_Zeile(p, u"Die eingegebene Haltungslänge von ", Zahl3(h.Länge),
                   u" m ist kleiner als die mindest Haltungslänge");
        Prot_Zeile(p, u"Die weitere Berechnung wird abgebrochen!");
        Prot_Leerzeile(p);
        return false;
    }
    return true;
}

// Warnings for manholes entered shallower than their computed minimum depth.
// The end manhole's warning has always gone without the computed depth.
void Tiefen_Warnungen(Protokoll_Puffer& p, const Schacht_Daten& anfang, const Schacht_Daten& ende)
{
    if (anfang.Schachttiefe_ist < anfang.Schachttiefe_min) {
        Prot_Leerzeile(p);
        Prot_Zeile(p, u"minimal eingegebene Schachttiefe Schacht '", anfang.Schacht_Beschreibung, u"': ",
                   Zahl3(anfang.Schachttiefe_ist), u" m");
        Prot_Zeile(p, u"minimal berechnete Schachttiefe Schacht '", anfang.Schacht_Beschreibung, u"': ",
                   Zahl3(anfang.Schachttiefe_min), u" m");
        Prot_Zeile(p, u"Die minimal eingegebene Schachttiefe ist kleiner als die minimale berechnete Schachttiefe!");
        Prot_Zeile(p, u"{RB}Bitte überprüfen Sie die eingegebenen Schachttiefen!");
    }
    if (ende.Schachttiefe_ist < ende.Schachttiefe_min) {
        Prot_Leerzeile(p);
        Prot_Zeile(p, u"minimal eingegebene Schachttiefe '", ende.Schacht_Beschreibung, u"': ",
                   Zahl3(ende.Schachttiefe_ist), u" m");
        Prot_Zeile(p, u"Die minimal eingegebene Schachttiefe ist kleiner als die berechnete minimale Schachttiefe!");
        Prot_Zeile(p, u"{RB}Bitte überprüfen Sie die eingegebenen Schachttiefen!");
        Prot_Leerzeile(p);
    }
}

// Section s of a line with n sections, between manholes s and s+1.
void Volumen_Abschnitt(Haltung_Daten& h, const Schacht_Daten& anfang, const Schacht_Daten& ende, int32_t s, int32_t n,
                       bool deponie)
{
    // Only blanks make a name empty, as in the section and manhole stages.
    if (Str_Blank(anfang.Schacht_Beschreibung) || Str_Blank(ende.Schacht_Beschreibung)) {
        h.V_OA_ges = 0;
        h.V_OV_ges = 0;
        return;
    }
    Protokoll_Puffer& p = h.Berechnungsprotokoll;
    Prot_Leerzeile(p);
    Prot_Überschrift(p, u"Haltungslänge abhängige Berechnungen");

    const Anteil_Art art_1 = Art_Des_Anteils(s == 1, anfang);
    const Anteil_Art art_2 = Art_Des_Anteils(s == n, ende);
    const Prot_Dezimal al_1 = Zahl3(anfang.AL);
    const Prot_Dezimal al_2 = Zahl3(ende.AL);
    Mindestlänge(p, h, anfang, ende, al_1, al_2, art_1 != Anteil_Art::Keiner, art_2 != Anteil_Art::Keiner);
    if (!Länge_Ausreichend(p, h)) {
        h.V_OA_ges = 0;
        h.V_OV_ges = 0;
        return;
    }
    Tiefen_Warnungen(p, anfang, ende);

    Schacht_Anteil a1;
    Schacht_Anteil a2;
    Prot_Dezimal dl_1 = Zahl3(0);
    Prot_Dezimal dl_2 = Zahl3(0);
    Schacht_Block(p, h, anfang, art_1, u'1', al_1, dl_1, a1);
    Schacht_Block(p, h, ende, art_2, u'2', al_2, dl_2, a2);

    Prot_Überschrift(p, u"Haltung von '", anfang.Schacht_Beschreibung, u"' nach '", ende.Schacht_Beschreibung, u"'");
    Prot_Zeile(p, u"red. Länge (red_L)=Haltungslänge (HL)-dL_1-dL_2=", Zahl3(h.Länge), u"-", dl_1, u"-", dl_2, u"=",
               Zahl3(h.red_Länge), u" m");
    Prot_Leerzeile(p);

    Summen_Texte texte;
    Volumen_Haltung(h, anfang, ende, a1, a2, deponie, texte);
    Oberfläche_Gesondert(h, texte);
}

}  // namespace hier
}  // namespace

namespace {
namespace hier {

// A line read from a damaged file may claim more sections than it holds:
// only those that have both their manholes are worked.
int32_t Haltungen_Mit_Schächten(const Strang_Daten& strang)
{
    return std::min<int32_t>({strang.Anzahl_Haltung, static_cast<int32_t>(strang.Haltungen.size()),
                              static_cast<int32_t>(strang.Schächte.size()) - 1});
}

}  // namespace hier
}  // namespace

void Sub_Berechnung_Volumen(Projekt& projekt, Berechnung_Kontext&)
{
    const bool deponie = projekt.Deponie.Berechnung != 0;
    const int32_t strang_anzahl = projekt.Strang_Anzahl();
    for (int32_t i = 1; i <= strang_anzahl; ++i) {
        Strang_Daten& strang = projekt.Strang(i);
        const int32_t n = hier::Haltungen_Mit_Schächten(strang);
        for (int32_t s = 1; s <= n; ++s)
            hier::Volumen_Abschnitt(strang.Haltungen(s), strang.Schächte(s), strang.Schächte(s + 1), s, n, deponie);
    }
}

void Volumen_Berechnen(Projekt& projekt, int32_t strang_nr, int32_t s)
{
    Strang_Daten& strang = projekt.Strang(strang_nr);
    const int32_t n = hier::Haltungen_Mit_Schächten(strang);
    if (s < 1 || s > n) return;
    hier::Volumen_Abschnitt(strang.Haltungen(s), strang.Schächte(s), strang.Schächte(s + 1), s, n,
                            projekt.Deponie.Berechnung != 0);
}
