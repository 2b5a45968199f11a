// Volumes by zone, manhole totals, soil improvement, shoring, break-up area,
// pipe length and pipe displacement of one section.
#include "calc/Volumen_Intern.h"
#include "project/Daten.h"

namespace {
namespace hier {

// Widens a stored float before any arithmetic, so products and sums here run in double and are
// narrowed to single precision once, when the result is stored.
inline double D(float wert) { return static_cast<double>(wert); }

// The reduced length as every line of this part uses it.
struct Länge3 {
    // Built from h.red_Länge after Runden has rounded it, so the factor used in the products
    // matches the text t printed beside them.
    double v;
    Prot_Dezimal t;
};

// "<text>" area "*" red_L "=" volume " m³" for volume := Round3(area * red_L).
Wert3 Fläche_Mal_Länge(Protokoll_Puffer& p, const auto& text, const Wert3& fläche, const Länge3& rl, float& volumen)
{
    // The product is rounded once and the same result goes to the record, the protocol line and
    // the caller. With an area of 1.234 and a length of 12.34 the product 15.22756 becomes 15.228.
    Wert3 w = Gerundet(D(fläche.v) * rl.v);
    volumen = w.v;
    Prot_Zeile(p, text, fläche.t, u"*", rl.t, u"=", w.t, u" m³");
    return w;
}

// For areas held as plain floats in the record. The callers pass fields that Runden has already
// rounded, so the printed area is the one that is multiplied.
Wert3 Fläche_Mal_Länge(Protokoll_Puffer& p, const auto& text, float fläche, const Länge3& rl, float& volumen)
{
    return Fläche_Mal_Länge(p, text, Gespeichert(fläche), rl, volumen);
}

// "<text>" a "+" b "=" sum " m³" for sum := Round3(a + b).
Wert3 Summe(Protokoll_Puffer& p, const auto& text, const Wert3& a, const Wert3& b, float& summe)
{
    // Returns value and text together, so that a later total can reuse this sum as an operand
    // without formatting it again.
    Wert3 w = Gerundet(D(a.v) + D(b.v));
    summe = w.v;
    Prot_Zeile(p, text, a.t, u"+", b.t, u"=", w.t, u" m³");
    return w;
}

// The values that are rounded before anything is multiplied: from here on
// the protocol and the formulas see the same three decimals.
void Runden(Haltung_Daten& h, Schacht_Anteil& a1, Schacht_Anteil& a2)
{
    // Shares and areas are overwritten in place, so the caller's a1 and a2 change too. The
    // backfill shares V_S_GV are left as they are because they are only printed from here on;
    // their sum Verfüllung_Schacht is what enters a total.
    a1.V_S_GA = Rund3(a1.V_S_GA);
    a2.V_S_GA = Rund3(a2.V_S_GA);
    h.A_Aushub_Gesamt = Rund3(h.A_Aushub_Gesamt);
    // Has to happen before Volumen_Haltung builds rl, since practically every length-dependent
    // product takes its factor from there.
    h.red_Länge = Rund3(h.red_Länge);
    h.A_uB = Rund3(h.A_uB);
    h.A_oB = Rund3(h.A_oB);
    h.A_SV = Rund3(h.A_SV);
    h.A_R = Rund3(h.A_R);
    h.A_AD = Rund3(h.A_AD);
    h.A_HV = Rund3(h.A_HV);
    h.A_OA = Rund3(h.A_OA);
    a1.V_S_OV = Rund3(a1.V_S_OV);
    a2.V_S_OV = Rund3(a2.V_S_OV);
    a1.V_S_OA = Rund3(a1.V_S_OA);
    a2.V_S_OA = Rund3(a2.V_S_OA);
    h.Verfüllung_Schacht = Rund3(h.Verfüllung_Schacht);
    a1.V_S_SS = Rund3(a1.V_S_SS);
    a2.V_S_SS = Rund3(a2.V_S_SS);
    a1.V_S_FS = Rund3(a1.V_S_FS);
    a2.V_S_FS = Rund3(a2.V_S_FS);
    h.A_BV = Rund3(h.A_BV);
}

// The cleanliness and frost layers of the two manholes, the section's share
// of the surface, and what is left of the manholes' main excavation.
void Schacht_Schichten(Protokoll_Puffer& p, Haltung_Daten& h, const Schacht_Anteil& a1, const Schacht_Anteil& a2,
                       const Länge3& rl, const Wert3& a_oa, const Wert3& schacht, Summen_Texte& texte)
{
    // Besides printing the line, this call fills h.V_Sauber, and the next one h.V_Frost. Both are
    // subtracted again for V_S_HA below, so these sums must come first.
    const Wert3 ss = Summe(p, u"{RB}Volumen Sauberkeitsschicht Haltung (V_SS)=V_S_SS_1+V_S_SS_2=",
                           Gespeichert(a1.V_S_SS), Gespeichert(a2.V_S_SS), h.V_Sauber);
    const Wert3 fs = Summe(p, u"{RB}Volumen Frostschutzschicht Haltung (V_FS)=V_S_FS_1+V_S_FS_2=",
                           Gespeichert(a1.V_S_FS), Gespeichert(a2.V_S_FS), h.V_Frost);
    Prot_Leerzeile(p);

    // The surface excavation of the section alone, without manhole shares; V_OA, computed earlier,
    // includes them.
    texte.V_H_OA =
        Fläche_Mal_Länge(p, u"Volumen Haltung Oberfläche (Aushub) (V_H_OA)=Fläche Oberfläche (Aushub) (A_OA)*red_L=",
                         a_oa, rl, h.V_H_OA)
            .t;
    // The manhole shares appear here in their general number form.
    Wert3 w = Gerundet(D(a1.V_S_OA) + D(a2.V_S_OA));
    h.V_S_OA = w.v;
    // Kept under its own name because w is reused for V_S_HA, whose protocol line still needs this
    // text.
    const Wert3 s_oa = w;
    texte.V_S_OA = s_oa.t;
    Prot_Zeile(p, u"Volumen Schacht Oberfläche (Aushub) (V_S_OA)=V_S_OA_1+V_S_OA_2=", Str_Value(a1.V_S_OA), u"+",
               Str_Value(a2.V_S_OA), u"=", s_oa.t, u" m³");
    // Aushub_Schacht is rounded only for this subtraction and stays unrounded in the record. With
    // 12.000 excavated, 1.500 surface, 0.400 blinding and 0.600 frost layer, 9.500 remains as main
    // excavation.
    w = Gerundet(D(Rund3(h.Aushub_Schacht)) - D(h.V_S_OA) - D(h.V_Sauber) - D(h.V_Frost));
    h.V_S_HA = w.v;
    Prot_Zeile(p, u"Volumen Schacht-Hauptaushub (V_S_HA)=V_S_GA-V_S_OA-V_SS-V_FS=", schacht.t, u"-", s_oa.t, u"-", ss.t,
               u"-", fs.t, u"=", w.t, u" m³");
    Prot_Leerzeile(p);
}

// The zone volumes are computed first and then combined into bedding, pipe surround, pipe zone and
// backfill totals. The operands must keep this order, because the later sums read fields and texts
// set by the earlier lines.
void Volumen_Nach_Zonen(Protokoll_Puffer& p, Haltung_Daten& h, const Schacht_Anteil& a1, const Schacht_Anteil& a2,
                        const Länge3& rl, Summen_Texte& texte)
{
    const Prot_Dezimal ga_1 = Zahl3(a1.V_S_GA);
    const Prot_Dezimal ga_2 = Zahl3(a2.V_S_GA);
    const Wert3 a_ga = Gespeichert(h.A_Aushub_Gesamt);

    // The right-hand total holds the manhole shares added before, unrounded.
    Wert3 w = Gerundet(D(h.A_Aushub_Gesamt) * rl.v + D(h.V_Aushub_Gesamt));
    // Replaces the manhole sum that the field carried until now with the complete total. A second
    // pass without resetting the field would count the old total as manhole excavation. The
    // printed shares are rounded, so the last decimal can differ: 25.000 plus two shares of 1.0004
    // gives 27.001, while the printed terms add up to 27.000.
    h.V_Aushub_Gesamt = w.v;
    Prot_Zeile(p, u"{RB}Volumen Gesamt-Aushub (V_GA)=V_S_GA_1+V_S_GA_2+Fläche Gesamt_Aushub (A_GA)*red_L=", ga_1, u"+",
               ga_2, u"+", a_ga.t, u"*", rl.t, u"=", w.t, u" m³");
    texte.V_Aushub_Gesamt = w.t;
    const Wert3 schacht = Gespeichert(h.Aushub_Schacht);
    Prot_Zeile(p, u"{RB}Volumen Gesamt-Aushub-Schacht (V_S_GA)=V_S_GA_1+V_S_GA_2=", ga_1, u"+", ga_2, u"=", schacht.t,
               u" m³");
    texte.Aushub_Schacht = schacht.t;
    texte.V_Aushub_Haltung =
        Fläche_Mal_Länge(p, u"{RB}Volumen Gesamt-Aushub-Haltung (V_GA_H)=Fläche Gesamt_Aushub (A_GA)*red_L=", a_ga, rl,
                         h.V_Aushub_Haltung)
            .t;
    const Wert3 ub = Fläche_Mal_Länge(p, u"{RB}Volumen untere Bettung (V_uB)=Fläche untere Bettung (A_uB)*red_L=",
                                      h.A_uB, rl, h.V_uB);
    const Wert3 ob =
        Fläche_Mal_Länge(p, u"{RB}Volumen obere Bettung (V_oB)=Fläche obere Bettung (A_oB)*red_L=", h.A_oB, rl, h.V_oB);
    const Wert3 sv = Fläche_Mal_Länge(p, u"{RB}Volumen Seitenverfüllung (V_SV)=Fläche Seitenverfüllung (A_SV)*red_L=",
                                      h.A_SV, rl, h.V_SV);
    const Wert3 r = Fläche_Mal_Länge(p, u"Volumen Rohr (V_R)=Fläche Rohr (A_R)*red_L=", h.A_R, rl, h.V_R);
    const Wert3 ad =
        Fläche_Mal_Länge(p, u"{RB}Volumen Abdeckung (V_AD)=Fläche Abdeckung (A_AD)*red_L=", h.A_AD, rl, h.V_AD);
    Prot_Leerzeile(p);
    // The field names and the protocol symbols cross here: A_HV and V_HV in the record are the
    // main excavation, printed as A_HA and V_HA. The printed A_HV and V_HV further down come from
    // A_HV_Verfüllung and V_HV_Verfüllung.
    Fläche_Mal_Länge(p, u"{RB}Volumen Hauptaushub (V_HA)=Fläche Hauptaushub (A_HA)*red_L=", h.A_HV, rl, h.V_HV);

    const Wert3 a_oa = Gespeichert(h.A_OA);
    // Area times length and both manhole shares are added before the single rounding, so V_OA can
    // differ by a thousandth from the separately rounded V_H_OA plus V_S_OA.
    w = Gerundet(D(h.A_OA) * rl.v + D(a1.V_S_OA) + D(a2.V_S_OA));
    h.V_OA = w.v;
    texte.V_OA = w.t;
    Prot_Zeile(p, u"{RB}Volumen Oberfläche (Aushub) (V_OA)=Fläche Oberfläche (Aushub) (A_OA)*red_L+V_S_OA_1+V_S_OA_2=",
               a_oa.t, u"*", rl.t, u"+", Zahl3(a1.V_S_OA), u"+", Zahl3(a2.V_S_OA), u"=", w.t, u" m³");
    Prot_Leerzeile(p);

    // The backfill areas are rounded for the product only; the record keeps
    // them as the cross-section left them.
    w = Gerundet(D(Rund3(h.A_HV_Verfüllung)) * rl.v);
    h.V_HV_Verfüllung = w.v;
    const Wert3 hv_v = w;
    Prot_Zeile(p, u"{RB}Volumen Hauptverfüllung (V_HV)=Fläche Hauptverfüllung (A_HV)*red_L=", Zahl3(h.A_HV_Verfüllung),
               u"*", rl.t, u"=", hv_v.t, u" m³");
    w = Gerundet(D(Rund3(h.A_OV)) * rl.v + D(a1.V_S_OV) + D(a2.V_S_OV));
    h.V_OV = w.v;
    texte.V_OV = w.t;
    Prot_Zeile(p,
               u"{RB}Volumen Oberfläche (Verfüllung) (V_OV)=Fläche Oberfläche (Verfüllung) (A_OV)*red_L+V_OV_1+V_OV_2=",
               Zahl3(h.A_OV), u"*", rl.t, u"+", Zahl3(a1.V_S_OV), u"+", Zahl3(a2.V_S_OV), u"=", w.t, u" m³");
    Prot_Leerzeile(p);

    Summe(p, u"{RB}Volumen Rohrauflager-Bettung (V_RA)=V_uB+V_oB=", ub, ob, h.V_RA);
    Summe(p, u"{RB}Volumen Rohrumhüllung (V_RU)=V_SV+V_AD=", sv, ad, h.V_RU);
    Prot_Leerzeile(p);

    // Adds the four zone volumes directly, each already rounded. The pipe is not part of it; the
    // next line adds V_R to get the excavation of the pipe zone.
    w = Gerundet(D(h.V_uB) + D(h.V_oB) + D(h.V_SV) + D(h.V_AD));
    h.V_LZ = w.v;
    const Wert3 lz = w;
    Prot_Zeile(p, u"{RB}Volumen Leitungszone (V_LZ)=V_uB+V_oB+V_SV+V_AD=", ub.t, u"+", ob.t, u"+", sv.t, u"+", ad.t,
               u"=", lz.t, u" m³");
    Summe(p, u"{RB}Volumen Leitungszone Aushub (V_LZ_A)=V_LZ+V_R=", lz, r, h.V_LZ_A);
    Prot_Leerzeile(p);

    const Wert3 schacht_v = Gespeichert(h.Verfüllung_Schacht);
    // The printed symbol V_SV means the manhole backfill here and in the next total, but the side
    // fill in the lines above.
    Prot_Zeile(p, u"{RB}Volumen Schacht-Verfüllung(V_SV)=V_S_GV_1+V_S_GV_2=", Zahl3(a1.V_S_GV), u"+", Zahl3(a2.V_S_GV),
               u"=", schacht_v.t, u" m³");
    // Main backfill plus manhole backfill. The surface backfill V_OV is not included in this
    // total.
    texte.V_Verfüllung_Gesamt =
        Summe(p,
              u"{RB}Volumen Gesamt-Verfüllung (V_GV)=Volumen Hauptverfüllung (V_HV)+Volumen Schacht-Verfüllung (V_SV)=",
              hv_v, schacht_v, h.V_Verfüllung_Gesamt)
            .t;
    Prot_Leerzeile(p);

    Schacht_Schichten(p, h, a1, a2, rl, a_oa, schacht, texte);
}

void Bodenverbesserung(Protokoll_Puffer& p, Haltung_Daten& h, const Länge3& rl, bool deponie)
{
    // A_BV was rounded by Runden, so an area that rounds to 0.000 counts as no soil improvement:
    // both volumes become zero and no protocol line is written.
    if (h.A_BV == 0) {
        h.V_BV = 0;
        h.V_Aus_BV = 0;
        return;
    }
    Fläche_Mal_Länge(p, u"{RB}Volumen Bodenverbesserung (V_BV)=Fläche Bodenverbesserung (A_BV)*red_L=", h.A_BV, rl,
                     h.V_BV);
    // The excavation volume for the soil improvement is computed only when the landfill
    // calculation is switched on. A_Aus_BV is rounded for the product alone and keeps its value in
    // the record.
    if (deponie) {
        const Wert3 w = Gerundet(D(Rund3(h.A_Aus_BV)) * rl.v);
        h.V_Aus_BV = w.v;
        Prot_Zeile(p, u"Volumen Aushub Bodenverbesserung (V_Aus_BV)=Fläche Aushub Bodenverbesserung (A_Aus_BV)*red_L=",
                   Zahl3(h.A_Aus_BV), u"*", rl.t, u"=", w.t, u" m³");
    }
    Prot_Leerzeile(p);
}

void Verbau(Protokoll_Puffer& p, Haltung_Daten& h, const Schacht_Anteil& a1, const Schacht_Anteil& a2, const Länge3& rl)
{
    const bool verbau = h.Verbau != 0;
    Prot_Dezimal vb = Zahl3(0);
    Prot_Dezimal vb_bv = Zahl3(0);
    if (verbau) {
        // Both trench walls, with 0.05 added to the depth: a length of 10 and a depth of 2 give
        // 2*(10*2.05) = 41. Unlike the volumes, the stored area is not rounded; only its text has
        // three decimals.
        h.A_VB = static_cast<float>(2 * (rl.v * (D(h.AT) + 0.05)));
        vb = Zahl3(h.A_VB);
        Prot_Zeile(p, u"Fläche Verbau Haltung (H_VB)=2*(red_L *(Aushubtiefe (AT)+0.05))=2*(", rl.t, u"*(", Zahl3(h.AT),
                   u"+0.05))=", vb, u" m²");
        if (h.BV > 0) {
            h.A_VB_BV = static_cast<float>(2 * rl.v * D(h.BV));
            vb_bv = Zahl3(h.A_VB_BV);
            Prot_Zeile(p, u"Fläche Verbau Bodenverbesserung (H_VB_BV)=2*(red_L*Dicke_Bodenverbesserung (BV))=2*(", rl.t,
                       u"*", Zahl3(h.BV), u")=", vb_bv, u" m²");
        } else {
            h.A_VB_BV = 0;
            Prot_Zeile(p, u"Fläche Verbau Bodenverbesserung (H_VB_BV)=0.000", u" m²");
        }
    } else {
        h.A_VB = 0;
        h.A_VB_BV = 0;
        Prot_Zeile(p, u"Fläche Verbau Haltung (H_VB)=0.000", u" m²");
        Prot_Zeile(p, u"Fläche Verbau Bodenverbesserung (H_VB_BV)=0.000", u" m²");
    }

    // The manhole shares count even when the section itself has no shoring, in which case H_VB and
    // H_VB_BV enter as zero.
    h.A_G_VB = static_cast<float>(D(a1.S_A_VB) + D(a2.S_A_VB) + D(h.A_VB) + D(h.A_VB_BV));
    Prot_Zeile(p, u"{RB}Fläche Gesamt-Verbau (G_VB)=S_A_VB_1+H_VB+H_VB_BV+S_A_VB_2=", Zahl3(a1.S_A_VB), u"+", vb, u"+",
               vb_bv, u"+", Zahl3(a2.S_A_VB), u"=", Zahl3(h.A_G_VB), u" m²");

    // A shored trench is broken up over its width; an unshored one over the
    // top width of its surface excavation.
    const float breite = verbau ? h.ab : h.B_SA_OK;
    // A width of 1.2 over a length of 10 with two manhole shares of 0.8 gives 13.6. The shares
    // were already rounded when the manhole blocks were written.
    h.A_Abf = static_cast<float>(D(breite) * rl.v + D(a1.S_A_Abf) + D(a2.S_A_Abf));
    Prot_Zeile(p,
               verbau ? u"{RB}Fläche Aufbruchfläche (A_Abf)=S_A_Abf_1+AB*red_L+S_A_Abf_2="
                      : u"{RB}Fläche Aufbruchfläche (A_Abf)=S_A_Abf_1+B_OA_OK*red_L+S_A_Abf_2=",
               Zahl3(a1.S_A_Abf), u"+", Zahl3(breite), u"*", rl.t, u"+", Zahl3(a2.S_A_Abf), u"=", Zahl3(h.A_Abf),
               u" m²");
    Prot_Leerzeile(p);
}

void Rohr(Protokoll_Puffer& p, Haltung_Daten& h, const Schacht_Daten& anfang, const Schacht_Daten& ende,
          const Länge3& rl)
{
    const Prot_Dezimal hl = Zahl3(h.Länge);
    const Prot_Dezimal al = Zahl3(anfang.Länge);
    const Prot_Dezimal el = Zahl3(ende.Länge);
    Prot_Zeile(p, u"Länge Anf.-Schacht (A_L): ", al, u" m");
    Prot_Zeile(p, u"Länge End-Schacht (E_L): ", el, u" m");
    Prot_Zeile(p, u"Länge Haltung (H_L): ", hl, u" m");
    // Starts from the full section length, not red_L, and subtracts half the structure length of
    // each manhole rather than half its excavation length AL. With 50 and two manholes of 1.0 the
    // pipe is 49 long. The halves also come off for an end manhole that is left out of the
    // volumes.
    h.RL = static_cast<float>(D(h.Länge) - D(anfang.Länge) / 2 - D(ende.Länge) / 2);
    Prot_Zeile(p, u"{RB}Rohrlänge (RL)=H_L-A_L/2-E_L/2=", hl, u"-", al, u"/2-", el, u"/2=", Zahl3(h.RL), u" m");

    // The same area and length as for V_R, so RV holds the same value; a change to one formula has
    // to be made in the other.
    const Wert3 w = Gerundet(D(h.A_R) * rl.v);
    h.RV = w.v;
    Prot_Zeile(p, u"{RB}Rohrverdrängung (RV)=Fläche Rohr (A_R)* red. Länge (red_L)=", Zahl3(h.A_R), u"*", rl.t, u"=",
               w.t, u" m³");
    Prot_Leerzeile(p);
}

}  // namespace hier
}  // namespace

// Expects the manhole blocks to have filled a1, a2, the manhole sums and the reduced length.
// Rounding comes first because each later step relies on it; the steps then append to the protocol
// in call order. The texts collected in texte are handed by the caller to Oberfläche_Gesondert
// afterwards.
void Volumen_Haltung(Haltung_Daten& h, const Schacht_Daten& anfang, const Schacht_Daten& ende, Schacht_Anteil& a1,
                     Schacht_Anteil& a2, bool deponie, Summen_Texte& texte)
{
    Protokoll_Puffer& p = h.Berechnungsprotokoll;
    hier::Runden(h, a1, a2);
    const hier::Länge3 rl{hier::D(h.red_Länge), Zahl3(h.red_Länge)};
    hier::Volumen_Nach_Zonen(p, h, a1, a2, rl, texte);
    hier::Bodenverbesserung(p, h, rl, deponie);
    hier::Verbau(p, h, a1, a2, rl);
    hier::Rohr(p, h, anfang, ende, rl);
}
