// The pit dug around a manhole structure: a prism of length AL, with shoring
// a rectangle AB x AT in cross-section, without it a trapezoid whose long
// sides slope at the angle BW (the two ends stay vertical).
//
// Like the rest of the manhole calculation the pit is computed in single
// precision: every sum, product and quotient of two floats is a float. Only
// the tangent, pi and the shaft's 1.3² bring doubles in.
#include "calc/Kurzzahlen.h"
#include "calc/Schacht_Stufen.h"

#include <cmath>

namespace {
namespace hier {

using D = double;

// Additional width counts only when it widens the pit.
float Zusatzbreite(const Schacht_Daten& s) { return s.Add_B > 0 ? s.Add_B : 0.0f; }

// Puts the width formula together piece by piece, so that a term appears in words exactly when it
// also appears in figures. AB itself comes ready from the caller and is not recomputed here. With
// SB 1.0, WD 0.15, AR 0.5, VD 0.1 and no Add_B the line ends in 1.0+2*(0.15+0.5+0.1)=2.5.
void Aushubbreite_Zeile(Protokoll_Puffer& p, const Schacht_Daten& s, bool verbau)
{
    // The same test as in Zusatzbreite: a zero or negative Add_B is left out of the sum and must
    // be left out of the text too.
    const bool add = s.Add_B > 0;
    Prot_Text(p, u"Aushub-Breite (AB)=SB+2*(WD+AR", verbau ? u"+VD" : u"", add ? u")+Add_B=" : u")=", Z3(s.Breite),
              u"+2*(", Z3(s.WD), u"+", Z3(s.AR));
    if (verbau) Prot_Text(p, u"+", Z3(s.VD));
    Prot_Text(p, u")");
    if (add) Prot_Text(p, u"+", Z3(s.Add_B));
    Prot_Zeile(p, u"=", Z3(s.AB), u" m");
}

// AT and AL are set by Sub_Schacht_Grube before it picks a variant, so both variants can share
// these lines.
void Tiefe_Länge_Zeilen(Protokoll_Puffer& p, const Schacht_Daten& s)
{
    Prot_Zeile(p, u"Aushub-Tiefe (AT)=max_ST+zT+SD+FD=", Z3(s.max_Schachttiefe), u"+", Z3(s.zT), u"+", Z3(s.Sauber),
               u"+", Z3(s.Frost), u"=", Z3(s.AT), u" m");
    Prot_Zeile(p, u"Aushub-Länge (AL)=SL+2*(WD+AR)=", Z3(s.Länge), u"+2*(", Z3(s.WD), u"+", Z3(s.AR), u")=", Z3(s.AL),
               u" m");
    Prot_Leerzeile(p);
}

// Reads A_Frost, so Schichten must have run before.
void Frostfläche_Zeile(Protokoll_Puffer& p, const Schacht_Daten& s)
{
    Prot_Zeile(p, u"Fläche Frostschutzschicht (A_FS)=(SL+2*WD)*(SB+2*WD)=(", Z3(s.Länge), u"+2*", Z3(s.WD), u")*(",
               Z3(s.Breite), u"+2*", Z3(s.WD), u")=", Z3(s.A_Frost), u" m²");
}

void Schichtvolumen_Zeilen(Protokoll_Puffer& p, const Schacht_Daten& s)
{
    Prot_Zeile(p, u"{RB}Volumen Frostschutzschicht (V_S_FS)=A_FS*FD=", Z3(s.A_Frost), u"*", Z3(s.Frost), u"=",
               Z3(s.V_Frost), u" m³");
    Prot_Zeile(p, u"{RB}Volumen Sauberkeitsschicht (V_S_SS)=A_SS*SD=", Z3(s.A_Sauber), u"*", Z3(s.Sauber), u"=",
               Z3(s.V_Sauber), u" m³");
}

// The volume is passed in because the record has no field for it here; it is an intermediate value
// of the two variants.
void Einstieg_Zeile(Protokoll_Puffer& p, const Schacht_Daten& s, float ve_ov)
{
    Prot_Zeile(p,
               u"Volumen Einstieg-Schacht-Oberfläche (Verfüllung) (VE_OV)=(1.0+2*0.15)^2/4*Pi*mittlere "
               u"Oberflächendicke (Verfüllung) (m_H_OV)=(1.0+2*0.15)^2/4*Pi*",
               Z3(s.m_SA_Verfüllung), u"=", Z3(ve_ov), u" m³");
}

// Frost and blinding layer lie under the structure and its walls.
void Schichten(Schacht_Daten& s)
{
    // The layers reach to the outer face of the walls and leave out the working space. With SL and
    // SB 1.0 and WD 0.15 the area is 1.3*1.3=1.69 m², and a frost layer of 0.2 m gives 0.338 m³.
    s.A_Frost = (s.Länge + 2.0f * s.WD) * (s.Breite + 2.0f * s.WD);
    s.A_Sauber = s.A_Frost;
    s.V_Frost = s.A_Frost * s.Frost;
    s.V_Sauber = s.A_Sauber * s.Sauber;
}

// Expects AT, AL and the two mean surface thicknesses in the record. All results are computed
// before the first line of text, so the protocol prints the stored values. The trapezoid areas
// A_Aushub_Gesamt, A_OA and A_OV are not written on this path.
void Mit_Verbau(Schacht_Daten& s)
{
    Protokoll_Puffer& p = s.Berechnungsprotokoll;
    s.AB = s.Breite + 2.0f * (s.WD + s.AR + s.VD) + Zusatzbreite(s);
    Schichten(s);
    // Base and top opening are the same with vertical walls, so one area serves the excavation,
    // both surface volumes and the broken-up surface. AB 2.5 and AL 2.3 give 5.75 m², at AT 3.0 an
    // excavation of 17.25 m³.
    const float grundfläche = s.AB * s.AL;
    s.Aushub_Gesamt = grundfläche * s.AT;
    // The entry shaft passes through the restored surface, so its share comes off V_OV. V_OA, the
    // surface dug away, takes the full area. At a thickness of 0.2 m the shaft takes about 0.265
    // m³ of the 1.15 m³ over 5.75 m².
    const float ve_ov = F32(Einstieg_Querschnitt() * s.m_SA_Verfüllung);
    s.V_OV = grundfläche * s.m_SA_Verfüllung - ve_ov;
    s.V_OA = grundfläche * s.m_SA;
    // Two walls along the pit; the ends are not counted. The constant 0.05
    // makes the rest of this formula double.
    s.A_VB = F32(2.0 * (D(s.AL) * (D(s.AT) + 0.05)));
    s.A_Abf = grundfläche;

    Aushubbreite_Zeile(p, s, true);
    Tiefe_Länge_Zeilen(p, s);
    Frostfläche_Zeile(p, s);
    Prot_Zeile(p, u"Fläche Sauberkeitsschicht (A_SS)=Fläche Frostschutzschicht (A_FS)=", Z3(s.A_Frost), u" m²");
    Prot_Leerzeile(p);
    Schichtvolumen_Zeilen(p, s);
    Prot_Zeile(p, u"{RB}Volumen Schacht-Gesamt-Aushub (V_S_GA)=AB*AL*AT=", Z3(s.AB), u"*", Z3(s.AL), u"*", Z3(s.AT),
               u"=", Z3(s.Aushub_Gesamt), u" m³");
    Prot_Leerzeile(p);
    Einstieg_Zeile(p, s, ve_ov);
    Prot_Zeile(p, u"{RB}Volumen Oberfläche (Aushub) (V_S_OA)=AB*AL*mittlere Oberflächendicke (Aushub) (m_H_OA)=",
               Z3(s.AB), u"*", Z3(s.AL), u"*", Z3(s.m_SA), u"=", Z3(s.V_OA), u" m³");
    Prot_Zeile(p,
               u"{RB}Volumen Oberfläche (Verfüllung) (V_S_OV)=AB*AL*mittlere Oberflächendicke (Verfüllung) "
               u"(m_H_OV)-VE_OV=",
               Z3(s.AB), u"*", Z3(s.AL), u"*", Z3(s.m_SA_Verfüllung), u"-", Z3(ve_ov), u"=", Z3(s.V_OV), u" m³");
    Prot_Leerzeile(p);
    Prot_Zeile(p, u"Fläche Schacht-Verbau (S_A_VB)=2*(AL*(AT+0.05))=2*(", Z3(s.AL), u"*(", Z3(s.AT), u"+0.05))=",
               Z3(s.A_VB), u"m²");
    Prot_Zeile(p, u"Fläche Aufbruchfläche (S_A_Abf)=AB*AL=", Z3(s.AB), u"*", Z3(s.AL), u"=", Z3(s.A_Abf), u" m²");
    Prot_Leerzeile(p);
}

// Divides by the tangent of BW and relies on Sub_Schacht_Maße having replaced a missing or
// unusable angle beforehand. At 90° the added width shrinks to practically nothing and the
// trapezoid becomes a rectangle.
void Ohne_Verbau(Schacht_Daten& s)
{
    Protokoll_Puffer& p = s.Berechnungsprotokoll;
    s.AB = s.Breite + 2.0f * (s.WD + s.AR) + Zusatzbreite(s);
    Schichten(s);
    s.A_VB = 0;

    // The slope widens the pit by depth / tan(BW) on each long side.
    const D t = std::tan(Deg_To_Rad(s.BW));
    // The base is l1 wide and the top l1+2*l2, so the mean width is l1+l2. With AB 2.3, AT 3.0 and
    // BW 60° l2 is 1.732, the area 3.0*4.032=12.096 m².
    const float l1 = s.AB;
    const float l2 = F32(s.AT / t);
    s.A_Aushub_Gesamt = s.AT * (l1 + l2);
    s.Aushub_Gesamt = s.A_Aushub_Gesamt * s.AL;

    // The surface layer is the top slice of the trapezoid. Its underside lies AT-m_SA above the
    // pit floor, and the width there follows from that height. With the figures above and m_SA 0.2
    // it is 5.533 m wide below and 5.764 m above, giving an area of about 1.130 m².
    const float b_oa_uk = 2.0f * F32((s.AT - s.m_SA) / t) + s.AB;
    const float b_oa_ok = 2.0f * l2 + s.AB;
    s.A_OA = (b_oa_uk + b_oa_ok) / 2.0f * s.m_SA;
    const float b_ov_uk = 2.0f * F32((s.AT - s.m_SA_Verfüllung) / t) + s.AB;
    // Both layers end at ground level and so share the top width; they differ in thickness and
    // hence at the underside.
    const float b_ov_ok = b_oa_ok;
    s.A_OV = (b_ov_uk + b_ov_ok) / 2.0f * s.m_SA_Verfüllung;

    const float ve_ov = F32(Einstieg_Querschnitt() * s.m_SA_Verfüllung);
    s.V_OV = s.A_OV * s.AL - ve_ov;
    s.V_OA = s.A_OA * s.AL;
    // The surface is broken up over the pit's top width.
    s.A_Abf = b_oa_ok * s.AL;

    Aushubbreite_Zeile(p, s, false);
    Tiefe_Länge_Zeilen(p, s);
    Prot_Zeile(p, u"untere Breite (L1)=Aushubbreite (AB)=", Z3(s.AB), u" m");
    Prot_Zeile(p, u"zusätzliche Breite  (L2)=AT/TAN(Böschungswinkel (BW))=", Z3(s.AT), u"/TAN(", Z3(s.BW), u")=",
               Z3(l2), u" m");
    Prot_Zeile(p, u"Breite Unterkante Oberfläche (Aushub) (B_OA_UK)=", Z3(b_oa_uk), u" m");
    Prot_Zeile(p, u"Breite Oberkante Oberfläche (Aushub) (B_OA_OK)=", Z3(b_oa_ok), u" m");
    Prot_Zeile(p, u"Breite Unterkante Oberfläche (Verfüllung) (B_OV_UK)=", Z3(b_ov_uk), u" m");
    Prot_Zeile(p, u"Breite Oberkante Oberfläche (Verfüllung) (B_OV_OK)=", Z3(b_ov_ok), u" m");
    Prot_Leerzeile(p);
    Prot_Zeile(p, u"Fläche Gesamt-Aushub (A_GA)=AT*(L1+L2)=", Z3(s.AT), u"*(", Z3(l1), u"+", Z3(l2), u")=",
               Z3(s.A_Aushub_Gesamt), u" m²");
    Frostfläche_Zeile(p, s);
    Prot_Zeile(p, u"Fläche Sauberkeitsschicht (A_SS)=Fläche Frostschutzschicht (A_FS)=", Z3(s.A_Frost), u" m²");
    Prot_Zeile(p,
               u"Fläche Oberfläche (Aushub) (A_OA)=(B_OA_UK+B_OA_OK)/2*mittlere Oberflächendicke (Aushub)  "
               u"(m_H_OA)=(",
               Z3(b_oa_uk), u"+", Z3(b_oa_ok), u")/2*", Z3(s.m_SA), u"=", Z3(s.A_OA), u" m²");
    Prot_Zeile(p,
               u"Fläche Oberfläche (Verfüllung) (A_OV)=(B_OV_UK+B_OV_OK)/2*mittlere Oberflächendicke (Verfüllung) "
               u"(m_H_OV)=(",
               Z3(b_ov_uk), u"+", Z3(b_ov_ok), u")/2*", Z3(s.m_SA_Verfüllung), u"=", Z3(s.A_OV), u" m²");
    Prot_Leerzeile(p);
    Schichtvolumen_Zeilen(p, s);
    Prot_Zeile(p, u"{RB}Volumen Schacht-Gesamt-Aushub (V_S_GA)=A_GA*AL=", Z3(s.A_Aushub_Gesamt), u"*", Z3(s.AL), u"=",
               Z3(s.Aushub_Gesamt), u" m³");
    Prot_Leerzeile(p);
    Einstieg_Zeile(p, s, ve_ov);
    Prot_Zeile(p, u"{RB}Volumen Oberfläche (Aushub) (V_S_OA)=A_OA*AL=", Z3(s.A_OA), u"*", Z3(s.AL), u"=", Z3(s.V_OA),
               u" m³");
    Prot_Zeile(p, u"{RB}Volumen Oberfläche (Verfüllung) (V_S_OV)=A_OV*AL-VE_OV=", Z3(s.A_OV), u"*", Z3(s.AL), u"-",
               Z3(ve_ov), u"=", Z3(s.V_OV), u" m³");
    Prot_Leerzeile(p);
    Prot_Zeile(p, u"Fläche Schacht-Verbau (S_A_VB)=0.000 m²");
    Prot_Zeile(p, u"Fläche Aufbruchfläche (S_A_Abf)=B_OA_OK*AL=", Z3(b_oa_ok), u"*", Z3(s.AL), u"=", Z3(s.A_Abf),
               u" m²");
    Prot_Leerzeile(p);
}

}  // namespace hier
}  // namespace

// Second stage of a manhole, run only when Sub_Schacht_Maße returned true. It leaves the
// excavation, layer and surface volumes in the record, from which Sub_Schacht_Bauwerk then works
// out the backfill.
void Sub_Schacht_Grube(Schacht_Daten& s)
{
    Protokoll_Puffer& p = s.Berechnungsprotokoll;
    Prot_Überschrift(p, u"Berechnungen:");
    // AT and AL must be set before the branch, since both variants read them. The depth comes from
    // the same function that decides in Verbau_Oder_Böschung whether vertical walls are allowed,
    // so decision and volume rest on one value.
    s.AT = Schacht_Aushubtiefe(s);
    // The shoring thickness widens the pit, not its length.
    s.AL = s.Länge + 2.0f * (s.WD + s.AR);
    if (Wahr(s.Verbau))
        hier::Mit_Verbau(s);
    else
        hier::Ohne_Verbau(s);
}
