// What takes room in the manhole pit and is not backfilled: the structure,
// the connected pipes where they cross the working space, and the entry
// shaft above the structure; the backfill is what remains of the excavation.
//
// Single precision like the pit: the squares of the diameters, pi and the
// entry shaft are the double parts.
#include "calc/Kurzzahlen.h"
#include "calc/Schacht_Stufen.h"

namespace {
namespace hier {

using D = double;

// Pipes of less than 0.10 m² cross-section are not deducted under VOB Part C.
constexpr float VOB_Grenze = 0.1f;

float Bauwerksvolumen(Schacht_Daten& s)
{
    Protokoll_Puffer& p = s.Berechnungsprotokoll;
    const bool rechteck = Wahr(s.Rechteck);
    Prot_Zeile(p, rechteck ? u"Schacht ist ein Rechteck-Schacht" : u"Schacht ist kein Rechteck-Schacht");
    Prot_Zeile(p, u"Bauwerks-Höhe(BW_H): ", Z3(s.Höhe));
    Prot_Leerzeile(p);
    if (!rechteck) {
        // Measured over the walls; a round structure has no length of its own.
        const float d = 2.0f * s.WD + s.Breite;
        const float bv = F32(D(d) * d / 4 * PI_UVO * s.Höhe);
        Prot_Zeile(p, u"Durchmesser (D)=Schacht-Breite+2*WD=", Z3(s.Breite), u"+2*", Z3(s.WD), u"=", Z3(d), u" m");
        Prot_Zeile(p, u"Bauwerks-Volumen (BV)=D^2/4*PI*BW_H=", Z3(d), u"^2/4*PI*", Z3(s.Höhe), u"=", Z3(bv), u" m³");
        return bv;
    }
    const float bw_b = 2.0f * s.WD + s.Breite;
    const float bw_l = 2.0f * s.WD + s.Länge;
    const float bv = bw_b * bw_l * s.Höhe;
    Prot_Zeile(p, u"Bauwerks-Breite (BW_B)=Schacht-Breite+2*WD=", Z3(s.Breite), u"+2*", Z3(s.WD), u"=", Z3(bw_b),
               u" m");
    Prot_Zeile(p, u"Bauwerks-Länge (BW_L)=Schacht-Länge+2*WD=", Z3(s.Länge), u"+2*", Z3(s.WD), u"=", Z3(bw_l), u" m");
    Prot_Zeile(p, u"Bauwerks-Volumen (BV)=BW_B*BW_L*BW_H=", Z3(bw_b), u"*", Z3(bw_l), u"*", Z3(s.Höhe), u"=", Z3(bv),
               u" m³");
    return bv;
}

struct Rohr {
    float RD;   // outer diameter, m
    float R_A;  // cross-section, m²
};

Rohr Rohr_Maße(const Haltung_Daten& h)
{
    Rohr r;
    r.RD = (2.0f * h.WD + static_cast<float>(h.DN)) / 1000.0f;
    r.R_A = F32(D(r.RD) * r.RD / 4 * PI_UVO);
    return r;
}

void Durchmesser_Zeile(Protokoll_Puffer& p, const auto& name, const Haltung_Daten& h, float rd)
{
    Prot_Zeile(p, name, u"=(Haltung_DN+2*Wanddicke-Rohr (WD_R))/1000=(", Prot_Dezimal(static_cast<int>(h.DN), 0),
               u"+2*", Prot_Dezimal(h.WD, 1), u")/1000=", Z3(rd), u" m");
}

// Small pipes are not deducted when the project bills by VOB.
void VOB_Regel(Protokoll_Puffer& p, const Projektwerte_Leser& parameter, float& r_a)
{
    // The switch is read only where it decides something.
    if (!(r_a < VOB_Grenze) || !parameter.VOB()) return;
    Prot_Leerzeile(p);
    Prot_Leerzeile(p);
    Prot_Zeile(p, u"{BB}Berechnung gem. der VOB (Teil C) ist aktiviert");
    Prot_Zeile(p,
               u"{BB}Die berechnete Rohr_Fläche (R_A) ist kleiner als 0.10 m², wird gem. der VOB (Teil C) nicht "
               u"zum Abzug gebracht und auf 0.00 m² gesetzt");
    Prot_Leerzeile(p);
    Prot_Leerzeile(p);
    r_a = 0;
}

void Ein_Rohr(Schacht_Daten& s, const Haltung_Daten& h, const Projektwerte_Leser& parameter)
{
    Protokoll_Puffer& p = s.Berechnungsprotokoll;
    Rohr r = Rohr_Maße(h);
    Durchmesser_Zeile(p, u"Rohr_Durchmesser (RD)", h, r.RD);
    VOB_Regel(p, parameter, r.R_A);
    s.V_Rohr = r.R_A * s.AR;
    Prot_Zeile(p, u"Rohr_Fläche (R_A)=RD^2/4*Pi=", Z3(r.RD), u"^2/4*Pi=", Z3(r.R_A), u" m²");
    Prot_Zeile(p, u"Rohr_Volumen (R_V)=R_A*Arbeitsraum (AR)=", Z3(r.R_A), u"*", Z3(s.AR), u"=", Z3(s.V_Rohr), u" m³");
}

void Zwei_Rohre(Schacht_Daten& s, const Haltung_Daten& an, const Haltung_Daten& ab, const Projektwerte_Leser& parameter)
{
    Protokoll_Puffer& p = s.Berechnungsprotokoll;
    Rohr r1 = Rohr_Maße(an);
    Durchmesser_Zeile(p, u"Rohr_Durchmesser 1(RD1)", an, r1.RD);
    Prot_Zeile(p, u"Rohr_Fläche 1(R_A1)=RD^2/4*Pi=", Z3(r1.RD), u"^2/4*Pi=", Z3(r1.R_A), u" m²");
    VOB_Regel(p, parameter, r1.R_A);
    const float r_v1 = r1.R_A * s.AR;
    Prot_Zeile(p, u"Rohr_Volumen 1 (R_V1)=R_A*Arbeitsraum (AR)=", Z3(r1.R_A), u"*", Z3(s.AR), u"=", Z3(r_v1), u" m³");

    Rohr r2 = Rohr_Maße(ab);
    Durchmesser_Zeile(p, u"Rohr_Durchmesser 2(RD2)", ab, r2.RD);
    VOB_Regel(p, parameter, r2.R_A);
    Prot_Zeile(p, u"Rohr_Fläche 2(R_A2)=RD^2/4*Pi=", Z3(r2.RD), u"^2/4*Pi=", Z3(r2.R_A), u" m²");
    const float r_v2 = r2.R_A * s.AR;
    Prot_Zeile(p, u"Rohr_Volumen 2 (R_V2)=R_A*Arbeitsraum (AR)=", Z3(r2.R_A), u"*", Z3(s.AR), u"=", Z3(r_v2), u" m³");

    s.V_Rohr = r_v1 + r_v2;
    Prot_Zeile(p, u"Rohr_Volumen Gesamt (R_V)=Rohr_Volumen 1(R_V1)+Rohr_Volumen 2 (R_V2)=", Z3(r_v1), u"+", Z3(r_v2),
               u"=", Z3(s.V_Rohr), u" m³");
}

}  // namespace hier
}  // namespace

void Sub_Schacht_Bauwerk(const Schacht_Ort& ort, const Projektwerte_Leser& parameter)
{
    Schacht_Daten& s = ort.Schacht();
    Protokoll_Puffer& p = s.Berechnungsprotokoll;
    const float bv = hier::Bauwerksvolumen(s);

    // Only the manhole's own line brings pipes; an end manhole sees only its
    // arriving section, a start manhole only its leaving one.
    const Strang_Daten& strang = ort.strang;
    const auto haltung = [&strang](int32_t i) -> const Haltung_Daten& {
        return strang.Haltungen(static_cast<std::size_t>(i));
    };
    if (ort.Anfang())
        hier::Ein_Rohr(s, haltung(1), parameter);
    else if (ort.Ende())
        hier::Ein_Rohr(s, haltung(ort.n), parameter);
    else
        hier::Zwei_Rohre(s, haltung(ort.j - 1), haltung(ort.j), parameter);
    Prot_Leerzeile(p);

    s.AT_BW = s.max_Schachttiefe + s.zT;
    const float he = s.AT_BW - s.Höhe;
    Prot_Zeile(p, u"Unterkante Schacht (UK_S)=max. Schachttiefe (max_ST)+zusätzliche Tiefe (zT)=",
               Z3(s.max_Schachttiefe), u"+", Z3(s.zT), u"=", Z3(s.AT_BW), u" m");
    Prot_Zeile(p, u"Höhe Einstieg (HE)=UK_S-BW_H=", Z3(s.AT_BW), u"-", Z3(s.Höhe), u"= ", Z3(he), u" m");

    const hier::D ve = Einstieg_Querschnitt() * he;
    s.V_SV = F32(Einstieg_Querschnitt() * he + hier::D(bv));
    Prot_Zeile(p, u"Volumen Einstieg (VE)=(1.0+2*0.15)^2/4*Pi*HE=(1.0+2*0.15)^2/4*Pi*", Z3(he), u"=", Z3(ve), u" m³");
    Prot_Zeile(p, u"Schacht-Volumen (SV)=BV+VE=", Z3(bv), u"+", Z3(ve), u"=", Z3(s.V_SV), u" m³");
    Prot_Leerzeile(p);

    s.Verfüllung_Gesamt = s.Aushub_Gesamt - s.V_SV - s.V_Frost - s.V_Sauber - s.V_OV - s.V_Rohr;
    Prot_Zeile(p, u"{RB}Volumen Schacht-Verfüllung (V_S_GV)=V_S_GA-SV-V_S_FS-V_S_SS-V_S_OV-R_V=", Z3(s.Aushub_Gesamt),
               u"-", Z3(s.V_SV), u"-", Z3(s.V_Frost), u"-", Z3(s.V_Sauber), u"-", Z3(s.V_OV), u"-", Z3(s.V_Rohr), u"=",
               Z3(s.Verfüllung_Gesamt), u" m³");
}
