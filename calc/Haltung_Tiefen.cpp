// Section title, pipe check, manhole depths and the pipe zone with the
// excavation depth: the heights everything after them is built on.
#include "calc/Berechnung_Kontext.h"
#include "calc/Haltung_Stufen.h"
#include "calc/Kurzzahlen.h"
#include "calc/Protokoll.h"
#include "common/Str.h"
#include "project/Katalog.h"
#include "project/Projekt.h"

#include <cmath>

namespace {
namespace hier {

// The depth of one manhole at this section: from its levels when they are
// set, else as entered. seite is "Anfangsschacht" or "Endschacht".
void Schachttiefe(Protokoll_Puffer& p, const Schacht_Daten& s, float sohlhöhe, float& tiefe, const auto& seite)
{
    // A level of zero or below counts as not set. Without an invert level, or without both a
    // ground and a cover level, the function only logs the depth and leaves tiefe as entered, so
    // the entered value goes on into the mean depth.
    if (sohlhöhe <= 0 || (s.Deckelhöhe <= 0 && s.Geländehöhe <= 0)) {
        Prot_Zeile(p, u"Schachttiefe ", seite, u": ", Z(tiefe, 3), u" m");
        return;
    }
    float bezug;
    // The ground level wins over the cover level when both are set: with ground 105.250 and cover
    // 105.400 the depth is measured from 105.250.
    if (s.Geländehöhe > 0) {
        bezug = s.Geländehöhe;
        Prot_Zeile(p, u"Geländehöhe ", seite, u": ", Z(bezug, 3), u" müNN");
    } else {
        bezug = s.Deckelhöhe;
        Prot_Zeile(p, u"Deckelhöhe ", seite, u": ", Z(bezug, 3), u" müNN");
    }
    Prot_Zeile(p, u"Sohlhöhe ", seite, u": ", Z(sohlhöhe, 3), u" müNN");
    // The difference is formed in double and then rounded to millimetres: 105.250 - 102.100 gives
    // 3.150. tiefe refers to the manhole's record, so the result replaces the entered depth there.
    // An invert above the reference level gives a negative depth, which the caller's test for > 0
    // then treats as missing.
    const float roh = F32(static_cast<double>(bezug) - sohlhöhe);
    tiefe = F32(Round_Dec(roh, 3));
    Prot_Zeile(p, u"Schachttiefe ", seite, u"=", Z(bezug, 3), u"-", Z(sohlhöhe, 3), u"=", Z(tiefe, 3), u" m");
}

}  // namespace hier
}  // namespace

bool Haltung_Titel_Und_Tiefen(Haltung_Lauf& lauf)
{
    Haltung_Daten& h = lauf.h;
    Protokoll_Puffer& p = h.Berechnungsprotokoll;

    // The title is written before the first check, so a section that ends early still has its
    // heading in the protocol.
    Prot_Titel(p, u"Haltung von '", lauf.anfang.Schacht_Beschreibung, u"' nach '", lauf.ende.Schacht_Beschreibung, u"'",
               Prot_Blanks{Strang_Space_Anzahl(lauf.kontext)}, u"Strang: '", lauf.strang.Bezeichnung, u"'");

    if (!Str_Blank(h.Beschreibung)) {
        Prot_Zeile(p, u"Lagebezeichnung: ", h.Beschreibung);
        Prot_Leerzeile(p);
    }

    // A failed pipe check ends the section before this function works out a depth; m_Schachttiefe
    // is then not set here.
    if (!Check_Nennweite(lauf.projekt, lauf.strang_nr, lauf.haltung_nr, true)) return false;

    Prot_Eingabe(p, u"Haltungslänge", u"HL", Z(h.Länge, 3), u" m");
    Prot_Leerzeile(p);

    // Both manholes need a name before their depths are worked out. The start manhole is tested
    // first, so with both names blank only that one is reported.
    if (Str_Blank(lauf.anfang.Schacht_Beschreibung)) {
        Prot_Zeile(p, u"Für den Anfangs-Schacht wurde noch keine Schachtbezeichnung eingegeben!");
        Prot_Zeile(p, u"Die Berechnungen für die Haltung werden beendet");
        Prot_Leerzeile(p);
        return false;
    }
    if (Str_Blank(lauf.ende.Schacht_Beschreibung)) {
        Prot_Zeile(p, u"Für den End-Schacht wurde noch keine Schachtbezeichnung eingegeben!");
        Prot_Zeile(p, u"Die Berechnungen für die Haltung werden beendet");
        Prot_Leerzeile(p);
        return false;
    }

    // The section leaves its start manhole at the "_ab" level and reaches its end manhole at the
    // "_an" level. A manhole between two sections therefore keeps two depths, and each section
    // writes only the one on its own side.
    hier::Schachttiefe(p, lauf.anfang, lauf.anfang.Sohlhöhe_ab, lauf.anfang.Schachttiefe_ab, u"Anfangsschacht");
    hier::Schachttiefe(p, lauf.ende, lauf.ende.Sohlhöhe_an, lauf.ende.Schachttiefe_an, u"Endschacht");

    // Read only after both Schachttiefe calls, because these may have replaced the entered depths.
    const float ta = lauf.anfang.Schachttiefe_ab;
    const float te = lauf.ende.Schachttiefe_an;
    // The mean needs both depths; a single one is not used in its place. 3.150 and 2.850 give
    // 3.000.
    if (ta > 0 && te > 0) {
        h.m_Schachttiefe = F32((static_cast<double>(ta) + te) / 2);
        Prot_Zeile(p, u"mittlere Schachttiefe=(", Z(ta, 3), u"+", Z(te, 3), u")/2=", Z(h.m_Schachttiefe, 3), u" m");
    } else {
        // Zero marks the mean depth as not determined. The function still returns true, so the
        // pipe zone is calculated, and Aushubtiefe then sets its depth and heights to zero.
        h.m_Schachttiefe = 0;
        Prot_Zeile(p, u"Die mittlere Schachttiefe konnte nicht ermittelt werden und wird auf 0.000 m gesetzt");
    }
    Prot_Leerzeile(p);
    return true;
}

namespace {
namespace hier {

// Lower bedding: from DN when the project computes it, else as entered.
void Untere_Bettung(Haltung_Daten& h, const Projektwerte_Leser& par, Protokoll_Puffer& p)
{
    // The computed bedding overwrites the entered uB. DN is in mm and uB in m: DN 300 gives (30 +
    // 100) / 1000 = 0.130 m.
    if (par.Untere_Bettung()) {
        if (h.DN >= 1) {
            h.uB = F32((1.0 / 10 * h.DN + 100) / 1000);
            Prot_Zeile(p, u"untere Bettung (uB)=(100+1/10*DN)/1000=(100+1/10*", Z(h.DN, 0), u")/1000=", Z(h.uB, 3),
                       u" m");
        } else {
            // With uB at zero, Leitungszone takes its fallback branch too.
            h.uB = 0;
            Prot_Zeile(p,
                       u"Der Durchmesser (DN) ist nicht bestimmt. Die untere Bettung (uB) wird auf 0.000 m gesetzt!");
        }
    } else {
        Prot_Eingabe(p, u"untere Bettung", u"uB", Z(h.uB, 3), u" m");
    }
    Prot_Leerzeile(p);
}

// Pipe zone: outside diameter, depth below the invert, pipe zone height and
// outside radius.
void Leitungszone(Haltung_Lauf& lauf, Protokoll_Puffer& p)
{
    Haltung_Daten& h = lauf.h;
    // All three values must be present, since each goes into the sums below. The cover AD is not
    // tested, so a cover of zero is accepted.
    if (h.WD > 0 && h.DN >= 1 && h.uB > 0) {
        // DN, WD and OD are in mm, the other values in m, hence the divisions by 1000. DN 300, WD
        // 50, uB 0.130 and AD 0.300 give OD 400, TR 0.180, LZ 0.830 and r 0.200.
        h.OD = F32(h.DN + 2.0 * h.WD);
        h.TR = F32(h.WD / 1000.0 + h.uB);
        h.LZ = F32(h.uB + h.OD / 1000.0 + h.AD);
        lauf.r = F32(h.OD / 2000.0);
        Prot_Eingabe(p, u"Nennweite", u"NW", Z(h.Nennweite, 0), u" mm");
        Prot_Eingabe(p, u"{RB}Durchmesser", u"DN", Z(h.DN, 0), u" mm");
        Prot_Eingabe(p, u"{RB}Material", u"RM", Str_Trim(h.Material));
        Prot_Eingabe(p, u"Wanddicke-Rohr", u"WD_R", Z(h.WD, 1), u" mm");
        Prot_Eingabe(p, u"Abdeckung", u"AD", Z(h.AD, 3), u" m");
        Prot_Zeile(p, u"Rohr-Außendurchmesser (OD)=DN+2*WD_R=", Z(h.DN, 0), u"+2*", Z(h.WD, 1), u"=", Z(h.OD, 1),
                   u" mm");
        Prot_Zeile(p, u"zus. Tiefe ab Rohrsohle (zT)=WD_R/1000+uB=", Z(h.WD, 1), u"/1000+", Z(h.uB, 3), u"=",
                   Z(h.TR, 3), u" m");
        Prot_Zeile(p, u"Leitungszone (LZ)=uB+OD/1000+AD=", Z(h.uB, 3), u"+", Z(h.OD, 1), u"/1000+", Z(h.AD, 3), u"=",
                   Z(h.LZ, 3), u" m");
        Prot_Zeile(p, u"Außenradius (r)=OD/2000=", Z(h.OD, 3), u"/2000=", Z(lauf.r, 3), u" m");
    } else {
        // Separate tests rather than a chain, so that the protocol names each missing value.
        if (h.DN < 1) Prot_Nicht_Bestimmt(p, u"Der", u"Durchmesser", u"DN");
        if (h.WD <= 0) Prot_Nicht_Bestimmt(p, u"Die", u"Wanddicke-Rohr", u"WD_R");
        if (h.uB <= 0) Prot_Nicht_Bestimmt(p, u"Die", u"untere Bettung", u"uB");
        // Zeros replace the results of an earlier run. OD = 0 sends Obere_Bettung to its fallback,
        // and TR = 0 does the same for Aushubtiefe.
        h.OD = 0;
        h.TR = 0;
        h.LZ = 0;
        lauf.r = 0;
        Prot_Zeile(p, u"Rohr-Außendurchmesser (OD)=0.0 mm");
        Prot_Zeile(p, u"zus. Tiefe ab Rohrsohle (zT)=0.000 m");
        Prot_Zeile(p, u"Leitungszone (LZ)=0.000 m");
        Prot_Zeile(p, u"Außenradius (r)=0.000 m");
    }
    Prot_Leerzeile(p);
}

// Upper bedding and side fill from the bedding angle.
void Obere_Bettung(Haltung_Lauf& lauf, const Projektwerte_Leser& par, Protokoll_Puffer& p)
{
    Haltung_Daten& h = lauf.h;
    // OD is above zero only when Leitungszone has succeeded in this run, so lauf.r is set here as
    // well.
    if (h.OD > 0) {
        const double aw = par.Auflagerwinkel();
        // oB is the height of the pipe's bottom segment that the support angle cuts off; sin(90 -
        // aw/2) equals cos(aw/2). For aw = 90 and r = 0.200, beta is 45 and oB = 0.200 - 0.7071 *
        // 0.200 = 0.059 after rounding.
        const double beta = 90 - aw / 2;
        const double sin_beta = std::sin(Deg_To_Rad(beta));
        h.oB = F32(Round_Dec(lauf.r - sin_beta * lauf.r, 3));
        // SV uses the rounded oB, so the two heights add up to the outside diameter: 0.400 - 0.059
        // = 0.341.
        h.SV = F32(h.OD / 1000.0 - h.oB);
        Prot_Eingabe(p, u"Auflagerwinkel", u"AW", Z(aw, 0));
        Prot_Eingabe(p, u"Außenradius", u"r", Z(lauf.r, 3), u" m");
        Prot_Zeile(p, u"beta=90-AW/2=90-", Z(aw, 0), u"/2=", Z(beta, 0), u"°");
        Prot_Zeile(p, u"obere Bettung (oB)=r-Sin(beta)*r=", Z(lauf.r, 3), u"-", Z(sin_beta, 4), u"*", Z(lauf.r, 3),
                   u"=", Z(h.oB, 3), u" m");
        Prot_Zeile(p, u"Seitenverfüllung (SV)=OD/1000-oB=", Z(h.OD, 1), u"/1000-", Z(h.oB, 3), u"=", Z(h.SV, 3), u" m");
    } else {
        h.oB = 0;
        h.SV = 0;
        Prot_Nicht_Bestimmt(p, u"Der", u"Rohr-Außendurchmesser", u"OD");
        Prot_Zeile(p, u"Die obere Bettung (oB) wird auf 0.000 m gesetzt!");
        Prot_Zeile(p, u"Die Seitenverfüllung (SV) wird auf 0.000 m gesetzt!");
    }
    Prot_Leerzeile(p);
}

// Excavation depth and the heights of the main layers. False when a surface
// layer is thicker than the trench allows: the section ends here.
bool Aushubtiefe(Haltung_Daten& h, Protokoll_Puffer& p)
{
    if (h.TR > 0 && h.m_Schachttiefe > 0) {
        // The mean depth reaches down to the invert, and TR adds the wall and bedding below it:
        // 3.000 + 0.180 = 3.180. With SA 0.200 and LZ 0.830, HV is 2.150.
        h.AT = F32(static_cast<double>(h.m_Schachttiefe) + h.TR);
        h.HV = F32(static_cast<double>(h.AT) - h.SA - h.LZ);
        h.HV_Verfüllung = F32(static_cast<double>(h.AT) - h.SA_Verfüllung - h.LZ);
        // This limit equals AT - LZ, here 3.000 - 0.300 - 0.050 - 0.300 = 2.350. A surface layer
        // of that thickness leaves a main layer of height zero.
        h.max_SA = F32(h.m_Schachttiefe - h.DN / 1000.0 - h.WD / 1000.0 - h.AD);
        Prot_Eingabe(p, u"zus. Tiefe ab Rohrsohle", u"zT", Z(h.TR, 3), u" m");
        Prot_Eingabe(p, u"Leitungszone", u"LZ", Z(h.LZ, 3), u" m");
        Prot_Eingabe(p, u"Oberflächendicke (Aushub)", u"H_OA", Z(h.SA, 3), u" m");
        Prot_Eingabe(p, u"Oberflächendicke (Verfüllung)", u"H_OV", Z(h.SA_Verfüllung, 3), u" m");
        Prot_Zeile(p,
                   u"max. Oberflächendicke (Aushub/Verfüllung) (max_H_OAV)=mittlere Schachttiefe-DN/1000-WD_R/1000-AD=",
                   Z(h.m_Schachttiefe, 3), u"-", Z(h.DN, 0), u"/1000-", Z(h.WD, 1), u"/1000-", Z(h.AD, 3), u"=",
                   Z(h.max_SA, 3), u" m");
        Prot_Zeile(p, u"Aushubtiefe (AT)=mittlere Schachttiefe+zT=", Z(h.m_Schachttiefe, 3), u"+", Z(h.TR, 3), u"=",
                   Z(h.AT, 3), u" m");
        Prot_Zeile(p, u"Höhe Hauptaushub (H_HA)=AT-H_OA-LZ=", Z(h.AT, 3), u"-", Z(h.SA, 3), u"-", Z(h.LZ, 3), u"=",
                   Z(h.HV, 3), u" m");
        Prot_Zeile(p, u"Höhe Hauptverfüllung (H_HV)=AT-H_OV-LZ=", Z(h.AT, 3), u"-", Z(h.SA_Verfüllung, 3), u"-",
                   Z(h.LZ, 3), u"=", Z(h.HV_Verfüllung, 3), u" m");

        // A thickness up to a millimetre above the limit still passes.
        const float grenze = F32(h.max_SA + 0.001);
        // If both layers are too thick, only the excavation layer is named in the protocol.
        const bool oa_zu_dick = h.SA > grenze;
        if (oa_zu_dick || h.SA_Verfüllung > grenze) {
            Prot_Leerzeile(p);
            if (oa_zu_dick)
                Prot_Zeile(
                    p,
                    u"Die Oberflächendicke (Aushub) (H_OA) ist größer als die maximale Oberflächendicke (max_H_OAV)");
            else
                Prot_Zeile(p,
                           u"Die Oberflächendicke (Verfüllung) (H_OV) ist größer als die maximale Oberflächendicke "
                           u"(max_H_OAV)");
            Prot_Zeile(p, u"Die Berechnungen für diese Haltung werden beendet");
            Prot_Leerzeile(p);
            return false;
        }
        // Thicker layers have already ended the section, so only a negative height from the
        // millimetre of tolerance, or from float rounding, gets here. With a limit of 2.350, SA
        // 2.3505 gives -0.0005, which becomes 0.
        if (h.HV < 0) {
            h.HV = 0;
            Prot_Leerzeile(p);
            Prot_Zeile(p, u"Die Höhe Hauptaushub (H_HA) ist < 0.000 m und wird auf 0.000 m zurückgesetzt!");
        }
        if (h.HV_Verfüllung < 0) {
            h.HV_Verfüllung = 0;
            Prot_Leerzeile(p);
            Prot_Zeile(p, u"Die Höhe Hauptverfüllung (H_HV) ist < 0.000 m und wird auf 0.000 m zurückgesetzt!");
        }
    } else {
        // A missing depth does not end the section: the heights become zero and the function
        // returns true.
        if (h.TR <= 0) Prot_Nicht_Bestimmt(p, u"Die", u"zus. Tiefe ab Rohrsohle", u"zT");
        if (h.m_Schachttiefe <= 0) Prot_Zeile(p, u"Die mittlere Schachttiefe ist nicht bestimmt!");
        h.AT = 0;
        h.HV = 0;
        h.HV_Verfüllung = 0;
        Prot_Zeile(p, u"Aushubtiefe (AT)=0.000 m");
        Prot_Zeile(p, u"Höhe Hauptaushub (H_HA)=0.000 m");
        Prot_Zeile(p, u"Höhe Hauptverfüllung (H_HV)=0.000 m");
    }
    Prot_Leerzeile(p);
    return true;
}

}  // namespace hier
}  // namespace

// The order matters: Untere_Bettung supplies uB, Leitungszone turns it into OD, TR, LZ and r,
// Obere_Bettung needs OD and r, and Aushubtiefe needs TR and LZ. Only the last step can end the
// section.
bool Haltung_Rohrzone(Haltung_Lauf& lauf)
{
    Haltung_Daten& h = lauf.h;
    const Projektwerte_Leser par = lauf.Parameter();
    Protokoll_Puffer& p = h.Berechnungsprotokoll;
    hier::Untere_Bettung(h, par, p);
    hier::Leitungszone(lauf, p);
    hier::Obere_Bettung(lauf, par, p);
    return hier::Aushubtiefe(h, p);
}
