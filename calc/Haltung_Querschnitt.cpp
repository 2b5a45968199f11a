// Cross-section areas of the trench: rectangles with vertical walls,
// trapezoids with sloped walls, or all zero when the width is not known; then
// the pipe's own area taken off the layers around it and the soil
// improvement below the trench.
#include "calc/Berechnung_Kontext.h"
#include "calc/Haltung_Stufen.h"
#include "calc/Kurzzahlen.h"
#include "calc/Protokoll.h"
#include "common/Str.h"
#include "project/Projekt.h"

#include <cmath>

namespace {
namespace hier {

using namespace std::string_view_literals;

// Rounds in double precision first and narrows afterwards, so the stored value is the
// single-precision number nearest to the rounded decimal.
inline float Gerundet_Auf(double wert, int16_t dezimalen) { return F32(Round_Dec(wert, dezimalen)); }

// One layer of the vertical-wall cross-section: height × width.
float Rechteck(Protokoll_Puffer& p, const auto& text, float höhe, float ab)
{
    // The product is formed in double precision and narrowed once. The area is kept unrounded;
    // only the protocol line shows three decimals.
    const float a = F32(static_cast<double>(höhe) * ab);
    Prot_Zeile(p, text, Z(höhe, 3), u"*", Z(ab, 3), u"=", Z(a, 3), u" m²");
    return a;
}

// Computes the layers as rectangles of the same width. The areas of upper bedding and side fill
// still contain the pipe here; Rohrabzug takes it off afterwards.
void Senkrechte_Wände(Haltung_Daten& h)
{
    Protokoll_Puffer& p = h.Berechnungsprotokoll;
    const float ab = h.ab;
    Prot_Überschrift(p, h.Verbau != 0 ? u"Flächenberechnung mit Verbau" : u"Flächenberechnung ohne Böschung");
    if (h.BV != 0) {
        // Both products are summed in double precision and narrowed together. With AT 2.00, BV
        // 0.20 and AB 1.00 the area is 2.200 m², the soil improvement included.
        h.A_Aushub_Gesamt = F32(static_cast<double>(h.AT) * ab + static_cast<double>(h.BV) * ab);
        Prot_Eingabe(p, u"Bodenverbesserung", u"BV", Z(h.BV, 3), u" m");
        Prot_Leerzeile(p);
        Prot_Zeile(p, u"Fläche Gesamt-Aushub (A_GA)=AT*AB+BV*AB=", Z(h.AT, 3), u"*", Z(ab, 3), u"+", Z(h.BV, 3), u"*",
                   Z(ab, 3), u"=", Z(h.A_Aushub_Gesamt, 3), u" m²");
    } else {
        h.A_Aushub_Gesamt = Rechteck(p, u"Fläche Gesamt-Aushub (A_GA)=Aushubtiefe (AT)*Aushubbreite (AB)=", h.AT, ab);
    }
    h.A_uB = Rechteck(p, u"Fläche untere Bettung (A_uB)=Höhe untere Bettung (uB)*Aushubbreite (AB)=", h.uB, ab);
    h.A_oB = Rechteck(p, u"Fläche obere Bettung (A_oB)=Höhe obere Bettung (oB)*Aushubbreite (AB)=", h.oB, ab);
    h.A_SV = Rechteck(p, u"Fläche Seitenverfüllung (A_SV)=Höhe Seitenverfüllung (SV)*Aushubbreite (AB)=", h.SV, ab);
    h.A_AD = Rechteck(p, u"Fläche Abdeckung (A_AD)=Höhe Abdeckung (AD)*Aushubbreite (AB)=", h.AD, ab);
    Prot_Leerzeile(p);
    // Mind the names: what the protocol calls A_HA is stored in A_HV, while the protocol's A_HV is
    // the backfill and is stored in A_HV_Verfüllung.
    h.A_HV = Rechteck(p, u"Fläche Hauptaushub (A_HA)=Höhe Hauptaushub (H_HA)*Aushubbreite (AB)=", h.HV, ab);
    h.A_OA = Rechteck(p, u"Fläche Oberfläche (Aushub) (A_OA)=Oberflächendicke (H_OA)*Aushubbreite (AB)=", h.SA, ab);
    Prot_Leerzeile(p);
    h.A_HV_Verfüllung = Rechteck(p, u"Fläche Hauptverfüllung (A_HV)=Höhe Hauptverfüllung (H_HV)*Aushubbreite (AB)=",
                                 h.HV_Verfüllung, ab);
    h.A_OV = Rechteck(p, u"Fläche Oberfläche (Verfüllung) (A_OV)=Oberflächendicke (H_OV)*Aushubbreite (AB)=",
                      h.SA_Verfüllung, ab);
    Prot_Leerzeile(p);
}

// The layer chain of the sloped cross-section. Every working value is held
// in single precision before it is used again, as the areas have always
// been billed.
struct Schicht {
    float h = 0;   // height
    float l1 = 0;  // width at the bottom of the layer
    float l2 = 0;  // additional width on each side
    float a = 0;   // area
};

// The angle must not be 0, as its tangent is the divisor; Querschnitt_Wahl sends that case to the
// vertical walls. At 45° the addition equals the height, at 60° a height of 2.00 m gives 1.155 m
// on each side.
float Zusatzbreite(float höhe, float bw) { return F32(höhe / std::tan(Deg_To_Rad(bw))); }

// The layer is l1 wide at the bottom and l1+2*l2 at the top, so its mean width is l1+l2 and the
// area is the height times that. Example: height 2, l1 1 and 45° give l2 = 2 and an area of
// 2*(1+2) = 6.
Schicht Trapez(float höhe, float l1, float bw)
{
    Schicht s;
    s.h = höhe;
    s.l1 = l1;
    s.l2 = Zusatzbreite(höhe, bw);
    // The sum l1+l2 is narrowed before it is multiplied; computing it in double precision
    // throughout could change the last digits of the area.
    s.a = F32(static_cast<double>(höhe) * F32(static_cast<double>(l1) + s.l2));
    return s;
}

// Width at the top of a layer: the bottom width of the next one.
float Oben(const Schicht& s) { return F32(static_cast<double>(s.l1) + F32(2.0 * s.l2)); }

// "...=H/TAN(BW)=L2 m" and "...=H*(L1+L2)=A m²" of one layer.
void L2_Zeile(Protokoll_Puffer& p, const auto& text, const Schicht& s, const Prot_Dezimal& bw)
{
    // The angle arrives as a finished protocol number, so the formula lines of one section show it
    // alike.
    Prot_Zeile(p, text, Z(s.h, 3), u"/TAN(", bw, u")=", Z(s.l2, 3), u" m");
}
void Fläche_Zeile(Protokoll_Puffer& p, const auto& text, const Schicht& s)
{
    Prot_Zeile(p, text, Z(s.h, 3), u"*(", Z(s.l1, 3), u"+", Z(s.l2, 3), u")=", Z(s.a, 3), u" m²");
}
// "untere Breite ...=L1+2*L2=" of the layer above s.
void L1_Zeile(Protokoll_Puffer& p, const auto& text, const Schicht& s)
{
    // Here s is the layer underneath: the line shows how its top width becomes the bottom width of
    // the layer that is being described.
    Prot_Zeile(p, text, Z(s.l1, 3), u"+2*", Z(s.l2, 3), u"=", Z(Oben(s), 3), u" m");
}

// The protocol texts of one layer: its bottom width, its height, its
// additional width and its area, each up to the first number.
struct Schicht_Texte {
    // The members are views and own nothing, so they may only refer to texts that live on, such as
    // the literals passed in Böschung.
    std::u16string_view l1;
    std::u16string_view h;
    std::u16string_view l2;
    std::u16string_view a;
};

// A layer on top of the one below: its bottom width is that layer's top.
Schicht Mittelschicht(Protokoll_Puffer& p, const Schicht& unten, float höhe, float bw, const Prot_Dezimal& bw_text,
                      const Schicht_Texte& t)
{
    // Starting at the top width of the layer below keeps the slope continuous: a layer with l1
    // 1.000 and l2 0.100 hands on 1.200. A layer of height 0 has no addition and hands its own
    // width on unchanged.
    const Schicht s = Trapez(höhe, Oben(unten), bw);
    L1_Zeile(p, t.l1, unten);
    Prot_Zeile(p, t.h, Z(höhe, 3), u" m");
    L2_Zeile(p, t.l2, s, bw_text);
    Fläche_Zeile(p, t.a, s);
    Prot_Leerzeile(p);
    return s;
}

// A surface layer on a main layer: its thickness comes first, and its top
// width is kept rounded to millimetres.
Schicht Oberschicht(Protokoll_Puffer& p, const Schicht& unten, float höhe, float bw, const Prot_Dezimal& bw_text,
                    const Schicht_Texte& t, std::u16string_view b_ok_text, float& b_ok)
{
    const Schicht s = Trapez(höhe, Oben(unten), bw);
    // Only the copy for the record is rounded; the returned layer keeps its single-precision
    // widths. The reference b_ok points straight at the section's field, which is thus set before
    // the line that prints it.
    b_ok = Gerundet_Auf(Oben(s), 3);
    Prot_Zeile(p, t.h, Z(höhe, 3), u" m");
    L1_Zeile(p, t.l1, unten);
    L2_Zeile(p, t.l2, s, bw_text);
    Prot_Zeile(p, b_ok_text, Z(s.l1, 3), u"+2*", Z(s.l2, 3), u"=", Z(b_ok, 3), u" m");
    Fläche_Zeile(p, t.a, s);
    Prot_Leerzeile(p);
    return s;
}

// Builds the cross-section from the bottom upwards, with each layer taking its width from the one
// beneath: lower bedding, upper bedding, side fill, cover, main excavation, surface. The order of
// the calls is therefore fixed. The backfill branches off above the cover.
void Böschung(Haltung_Daten& h)
{
    Protokoll_Puffer& p = h.Berechnungsprotokoll;
    Prot_Überschrift(p, u"Flächenberechnung mit Böschung");
    Prot_Zeile(p, u"Böschungswinkel (BW): ", Z(h.BW, 0), u"°");
    if (h.BV != 0) Prot_Eingabe(p, u"Bodenverbesserung", u"BV", Z(h.BV, 3), u" m");
    Prot_Leerzeile(p);
    // The angle is read from the record for every layer.
    const Prot_Dezimal bw = Z(h.BW, 3);

    // The total is one trapezoid over the full depth AT and not the sum of the layers, so rounding
    // in the layers does not reach it.
    const Schicht ga = Trapez(h.AT, h.ab, h.BW);
    Prot_Zeile(p, u"Höhe Gesamt-Aushub (H_GA)=Aushubtiefe (AT)=", Z(h.AT, 3), u" m");
    Prot_Zeile(p, u"untere Breite Gesamt-Aushub (L1_GA)=Aushubbreite (AB)=", Z(h.ab, 3), u" m");
    L2_Zeile(p, u"zusätzliche Breite Gesamt-Aushub (L2_GA)=H_GA/TAN(Böschungswinkel (BW))=", ga, bw);
    if (h.BV != 0) {
        // The soil improvement lies below the trapezoid and is added as a rectangle of width AB,
        // without a slope. With a trapezoid of 6.000, BV 0.20 and AB 1.00 the total is 6.200 m².
        h.A_Aushub_Gesamt = F32(static_cast<double>(ga.a) + F32(static_cast<double>(h.BV) * h.ab));
        Prot_Zeile(p, u"Fläche Gesamt-Aushub (A_GA)=H_GA*(L1_GA+L2_GA)+BV*AB=", Z(ga.h, 3), u"*(", Z(ga.l1, 3), u"+",
                   Z(ga.l2, 3), u")+", Z(h.BV, 3), u"*", Z(h.ab, 3), u"=", Z(h.A_Aushub_Gesamt, 3), u" m²");
    } else {
        h.A_Aushub_Gesamt = ga.a;
        Fläche_Zeile(p, u"Fläche Gesamt-Aushub (A_GA)=H_GA*(L1_GA+L2_GA)=", ga);
    }
    Prot_Leerzeile(p);

    // The lowest layer starts at AB, like the total above; the layers after it start at the top of
    // their predecessor.
    const Schicht ub = Trapez(h.uB, h.ab, h.BW);
    h.A_uB = ub.a;
    Prot_Zeile(p, u"Höhe untere Bettung (H_uB)=", Z(h.uB, 3), u" m");
    Prot_Zeile(p, u"untere Breite untere Bettung (L1_uB)=Aushubbreite (AB)=", Z(h.ab, 3), u" m");
    L2_Zeile(p, u"zusätzliche Breite untere Bettung (L2_uB)=H_uB/TAN(Böschungswinkel (BW))=", ub, bw);
    Fläche_Zeile(p, u"Fläche untere Bettung (A_uB)=H_uB*(L1_uB+L2_uB)=", ub);
    Prot_Leerzeile(p);

    const Schicht ob =
        Mittelschicht(p, ub, h.oB, h.BW, bw,
                      {u"untere Breite obere Bettung (L1_oB)=L1_uB+2*L2_uB="sv, u"Höhe obere Bettung (H_oB)="sv,
                       u"zusätzliche Breite untere Bettung (L2_oB)=H_oB/TAN(Böschungswinkel (BW))="sv,
                       u"Fläche obere Bettung (A_oB)=H_oB*(L1_oB+L2_oB)="sv});
    h.A_oB = ob.a;
    const Schicht sv =
        Mittelschicht(p, ob, h.SV, h.BW, bw,
                      {u"untere Breite Seitenverfüllung (L1_SV)=L1_oB+2*L2_oB="sv, u"Höhe Seitenverfüllung (H_SV)="sv,
                       u"zusätzliche Breite Seitenverfüllung (L2_SV)=H_SV/TAN(Böschungswinkel (BW))="sv,
                       u"Fläche Seitenverfüllung (A_SV)=H_SV*(L1_SV+L2_SV)="sv});
    h.A_SV = sv.a;
    const Schicht ad = Mittelschicht(p, sv, h.AD, h.BW, bw,
                                     {u"untere Breite Abdeckung (L1_AD)=L1_SV+2*L2_SV="sv, u"Höhe Abdeckung (H_AD)="sv,
                                      u"zusätzliche Breite Abdeckung (L2_AD)=H_AD/TAN(Böschungswinkel (BW))="sv,
                                      u"Fläche Abdeckung (A_AD)=H_AD*(L1_AD+L2_AD)="sv});
    h.A_AD = ad.a;
    // The main layer uses the height of the excavation, h.HV; the backfill below repeats the step
    // with its own height from the same bottom width.
    const Schicht ha =
        Mittelschicht(p, ad, h.HV, h.BW, bw,
                      {u"untere Breite Hauptverfüllung (L1_HV)=L1_AD+2*L2_AD="sv, u"Höhe Hauptaushub (H_HA)="sv,
                       u"zusätzliche Breite Hauptaushub (L2_HV_A)=H_HA/TAN(Böschungswinkel (BW))="sv,
                       u"Fläche Hauptaushub  (A_HA)=H_HA*(L1_HV+L2_HV_A)="sv});
    h.A_HV = ha.a;
    const Schicht oa = Oberschicht(
        p, ha, h.SA, h.BW, bw,
        {u"untere Breite Oberfläche (Aushub) (L1_OA)=L1_HV+2*L2_HV_A="sv, u"Oberflächendicke (Aushub)  (H_OA)="sv,
         u"zusätzliche Breite Oberfläche (Aushub) (L2_OA)=H_OA/TAN(Böschungswinkel (BW))="sv,
         u"Fläche Oberfläche (Aushub) (A_OA)=H_OA*(L1_OA+L2_OA)="sv},
        u"obere Breite Oberfläche (Aushub) (B_OA_OK)=L1_OA+2*L2_OA="sv, h.B_SA_OK);
    h.A_OA = oa.a;

    // The backfill goes on from the top of the cover as the excavation does.
    const float l1_hv = ha.l1;
    // Its height may differ from that of the main excavation, so the slope reaches another width
    // at the top. The backfill surface must therefore build on hv and not on ha.
    const Schicht hv = Trapez(h.HV_Verfüllung, l1_hv, h.BW);
    h.A_HV_Verfüllung = hv.a;
    Prot_Zeile(p, u"untere Breite Hauptverfüllung (L1_HV)=", Z(l1_hv, 3), u" m");
    Prot_Zeile(p, u"Höhe Hauptverfüllung (H_HV)=", Z(h.HV_Verfüllung, 3), u" m");
    L2_Zeile(p, u"zusätzliche Breite Hauptverfüllung (L2_HV_V)=H_HV/TAN(Böschungswinkel (BW))=", hv, bw);
    Fläche_Zeile(p, u"Fläche Hauptverfüllung  (A_HV)=H_HV*(L1_HV+L2_HV_V)=", hv);
    Prot_Leerzeile(p);

    const Schicht ov =
        Oberschicht(p, hv, h.SA_Verfüllung, h.BW, bw,
                    {u"untere Breite Oberfläche (Verfüllung) (L1_OV)=L1_HV+2*L2_HV_V="sv,
                     u"Oberflächendicke (Verfüllung)  (H_OV)="sv,
                     u"zusätzliche Breite Oberfläche (Verfüllung) (L2_OV)=H_OV/TAN(Böschungswinkel (BW))="sv,
                     u"Fläche Oberfläche (Verfüllung) (A_OV)=H_OV*(L1_OV+L2_OV)="sv},
                    u"obere Breite Oberfläche (Verfüllung) (B_OV_OK)=L1_OV+2*L2_OV="sv, h.B_SA_OK_Verfüllung);
    h.A_OV = ov.a;
}

// Takes the pipe off the two layers that surround it, and works on the areas already in the
// record. It must run after they have been computed and only once for them, or the pipe would be
// deducted twice.
void Rohrabzug(Haltung_Lauf& lauf)
{
    Haltung_Daten& h = lauf.h;
    const Projektwerte_Leser par = lauf.Parameter();
    Protokoll_Puffer& p = h.Berechnungsprotokoll;
    const double aw = par.Auflagerwinkel();

    Prot_Überschrift(p, u"Fläche Rohr wird von der oberen Bettung und Seitenverfüllung abgezogen");
    Prot_Eingabe(p, u"Außenradius", u"R", Z(lauf.r, 3), u" m");
    Prot_Zeile(p, u"Auflagerwinkel (AW): ", Z(aw, 0), u"°");
    Prot_Leerzeile(p);

    float a2, a1;
    // The two parts are computed from the unrounded radius, while the pipe area below uses the
    // radius rounded to millimetres.
    Rohr_Teilflächen(lauf.r, aw, a2, a1);

    const float r = Gerundet_Auf(lauf.r, 3);
    // Both areas are rounded before the deduction, so that the subtraction uses the same figures
    // as the protocol line shows.
    h.A_oB = Gerundet_Auf(h.A_oB, 3);
    h.A_SV = Gerundet_Auf(h.A_SV, 3);
    // Example: a radius of 0.150 m gives 0.0225*Pi = 0.0707, stored as 0.071.
    h.A_R = Gerundet_Auf(std::pow(static_cast<double>(r), 2) * PI_UVO, 3);
    Prot_Zeile(p, u"Fläche Rohr (A_R)=R²*(Pi)=", Z(r, 3), u"²*Pi=", Z(h.A_R, 3), u" m²");

    // Construction contract rules: a pipe below 0.10 m² is not deducted.
    if (h.A_R < 0.1f && par.VOB()) {
        Prot_Leerzeile(p);
        Prot_Leerzeile(p);
        Prot_Zeile(p, u"{BB}Berechnung gem. der VOB (Teil C) ist aktiviert");
        Prot_Zeile(p,
                   u"{BB}Die berechnete 'Fläche Rohr (A_R)' ist kleiner als 0.10 m², wird gem. der VOB (Teil C) "
                   u"nicht zum Abzug gebracht und auf 0.00 m² gesetzt");
        Prot_Leerzeile(p);
        Prot_Leerzeile(p);
        // The pipe area is cleared together with its two parts, because the total backfill at the
        // end is reduced by A_R and would otherwise still lose the pipe.
        h.A_R = 0;
        a2 = 0;
        a1 = 0;
        Prot_Zeile(p, u"Fläche Rohr obere Bettung (A2)=", Z(a2, 3), u" m²");
        Prot_Zeile(p, u"Fläche Rohr Seitenverfüllung (A1)=", Z(a1, 3), u" m²");
    } else {
        Prot_Zeile(p, u"Fläche Rohr obere Bettung (A2)=0.5*R²*(Pi*AW/180-Sin(AW))=0.5*", Z(r, 3), u"²*(Pi*", Z(aw, 0),
                   u"/180-Sin(", Z(aw, 0), u"))=", Z(a2, 3), u" m²");
        Prot_Zeile(p, u"Fläche Rohr Seitenverfüllung (A1)=(R²*Pi)-A2=(", Z(r, 3), u"²*Pi)-", Z(a2, 3), u"=", Z(a1, 3),
                   u" m²");
    }
    Prot_Leerzeile(p);

    // The results wait in locals until the two lines below have printed the old areas as the first
    // operand; only then do they replace them.
    const float ob_neu = F32(static_cast<double>(h.A_oB) - a2);
    const float sv_neu = F32(static_cast<double>(h.A_SV) - a1);
    Prot_Zeile(p, u"Fläche obere Bettung (A_oB)=A_oB-A2=", Z(h.A_oB, 3), u"-", Z(a2, 3), u"=", Z(ob_neu, 3), u" m²");
    Prot_Zeile(p, u"Fläche Seitenverfüllung (A_SV)=A_SV-A1=", Z(h.A_SV, 3), u"-", Z(a1, 3), u"=", Z(sv_neu, 3), u" m²");
    h.A_oB = Gerundet_Auf(ob_neu, 3);
    h.A_SV = Gerundet_Auf(sv_neu, 3);
    // Uses the whole pipe area rather than the two parts, and starts from the total excavation,
    // which includes the soil improvement.
    h.A_Verfüllung_Gesamt = Gerundet_Auf(static_cast<double>(h.A_Aushub_Gesamt) - h.A_R, 3);
}

void Bodenverbesserung(Haltung_Lauf& lauf)
{
    Haltung_Daten& h = lauf.h;
    Protokoll_Puffer& p = h.Berechnungsprotokoll;
    // Without soil improvement both areas are set to 0, so that no value from an earlier
    // calculation stays behind.
    if (h.BV == 0) {
        h.A_BV = 0;
        h.A_Aus_BV = 0;
        return;
    }
    // In a shored trench the width already holds both shoring thicknesses.
    const double fläche = static_cast<double>(h.BV) * h.ab;
    // The same product is kept twice: A_BV unrounded in single precision, A_Aus_BV rounded to
    // three decimals. With BV 0.15 and AB 1.235 these are 0.18525 and 0.185.
    h.A_BV = F32(fläche);
    Prot_Leerzeile(p);
    Prot_Eingabe(p, u"Bodenverbesserung", u"BV", Z(h.BV, 3), u" m");
    if (h.Verbau != 0) Prot_Eingabe(p, u"Verbaudicke", u"VD", Z(h.VD, 3), u" m");
    Prot_Leerzeile(p);
    Prot_Zeile(p, u"Fläche Bodenverbesserung (A_BV)=BV*AB=", Z(h.BV, 3), u"*", Z(h.ab, 3), u"=", Z(h.A_BV, 3), u" m²");
    h.A_Aus_BV = Gerundet_Auf(fläche, 3);
    // The disposal switch decides only about the printed line; A_Aus_BV has been stored either
    // way.
    if (lauf.projekt.Deponie.Berechnung != 0)
        Prot_Zeile(p, u"Fläche Aushub Bodenverbesserung (A_Aus_BV)=BV*AB=", Z(h.BV, 3), u"*", Z(h.ab, 3), u"=",
                   Z(h.A_Aus_BV, 3), u" m²");
}

// Takes the place of the whole calculation when there is no width. The pipe deduction and the soil
// improvement do not run after it, so A_Verfüllung_Gesamt and A_BV, which they would set, are
// cleared here too.
void Keine_Fläche(Haltung_Daten& h)
{
    Protokoll_Puffer& p = h.Berechnungsprotokoll;
    Prot_Nicht_Bestimmt(p, u"Die", u"Aushubbreite", u"AB");
    Prot_Zeile(p, u"Fläche untere Bettung (A_uB)=0.000 m²");
    Prot_Zeile(p, u"Fläche obere Bettung (A_oB)=0.000 m²");
    Prot_Zeile(p, u"Fläche Seitenverfüllung (A_SV)=0.000 m²");
    Prot_Zeile(p, u"Fläche Abdeckung (A_AD)=0.000 m²");
    Prot_Zeile(p, u"Fläche Hauptaushub (A_HA)=0.000 m²");
    Prot_Zeile(p, u"Fläche Oberfläche (Aushub) (A_OA)=0.000 m²");
    Prot_Zeile(p, u"Fläche Hauptverfüllung (A_HV)=0.000 m²");
    Prot_Zeile(p, u"Fläche Oberfläche (Verfüllung) (A_OV)=0.000 m²");
    Prot_Zeile(p, u"Fläche Gesamt-Aushub(A_GA)=0.000 m²");
    h.A_Aushub_Gesamt = 0;
    h.A_Verfüllung_Gesamt = 0;
    h.A_uB = 0;
    h.A_oB = 0;
    h.A_SV = 0;
    h.A_AD = 0;
    h.A_HV = 0;
    h.A_OA = 0;
    h.A_HV_Verfüllung = 0;
    h.A_OV = 0;
    h.A_BV = 0;
}

}  // namespace hier
}  // namespace

// Splits the pipe's circle into the segment under the bearing angle aw, given in degrees, and the
// rest. For a radius of 0.2 m and 90° the segment is 0.5*0.04*(1.5708-1) = 0.0114 and the rest
// 0.1257-0.0114 = 0.1143.
void Rohr_Teilflächen(float r, double aw, float& a2, float& a1)
{
    const double r2 = std::pow(static_cast<double>(r), 2);
    a2 = hier::Gerundet_Auf(F32(0.5 * r2 * (aw * PI_UVO / 180 - std::sin(Deg_To_Rad(aw)))), 4);
    // Taken from the already rounded a2, so the two parts add up to the circle again, apart from
    // the rounding of a1 itself.
    a1 = hier::Gerundet_Auf(F32(r2 * PI_UVO - a2), 4);
}

// The order of the tests matters: a missing width comes before everything else, and an angle of 0
// is caught before it could reach the tangent of the sloped case.
Querschnitt_Art Querschnitt_Wahl(const Haltung_Daten& h)
{
    // The negated comparison also sends a width that is not a number to the case without areas.
    if (!(h.ab > 0)) return Querschnitt_Art::Keine_Fläche;
    if (h.BW == 0) return Querschnitt_Art::Senkrecht;
    // A shored trench has vertical walls whatever its angle: 60° with shoring is Senkrecht, 60°
    // without is Böschung. An unshored 90° also takes the sloped way, where the additional widths
    // come out as practically zero.
    if (h.Verbau == 0) return Querschnitt_Art::Böschung;
    return Querschnitt_Art::Senkrecht;
}

// Expects the width, the angle and the layer heights to be settled, since both the choice and the
// areas read them from the record.
void Haltung_Querschnitt(Haltung_Lauf& lauf)
{
    switch (Querschnitt_Wahl(lauf.h)) {
    case Querschnitt_Art::Keine_Fläche: hier::Keine_Fläche(lauf.h); return;
    case Querschnitt_Art::Senkrecht: hier::Senkrechte_Wände(lauf.h); break;
    case Querschnitt_Art::Böschung: hier::Böschung(lauf.h); break;
    }
    // Runs for both shapes of trench, after the layer areas it reduces. The soil improvement reads
    // only the thickness and the width and does not depend on the deduction.
    hier::Rohrabzug(lauf);
    hier::Bodenverbesserung(lauf);
}
