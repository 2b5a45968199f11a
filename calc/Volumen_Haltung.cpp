// Volumes by zone, manhole totals, soil improvement, shoring, break-up area,
// pipe length and pipe displacement of one section.
#include "calc/Volumen_Intern.h"
#include "project/Daten.h"

namespace {

inline double D(float wert) { return static_cast<double>(wert); }

// "<text>" area "*" red_L "=" volume " m³" for volume := Round3(area * red_L).
void Fläche_Mal_Länge(QString& p, QStringView text, float fläche, float red_länge, float& volumen)
{
    volumen = Rund3(D(fläche) * D(red_länge));
    Prot_Zeile(p, text, Zahl3(fläche), u"*", Zahl3(red_länge), u"=", Zahl3(volumen), u" m³");
}

// The values step 1 rounds before anything is multiplied: from here on the
// protocol and the formulas see the same three decimals.
void Runden(Haltung_Daten& h, Schacht_Anteil& a1, Schacht_Anteil& a2)
{
    a1.V_S_GA = Rund3(a1.V_S_GA);
    a2.V_S_GA = Rund3(a2.V_S_GA);
    h.A_Aushub_Gesamt = Rund3(h.A_Aushub_Gesamt);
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

void Volumen_Nach_Zonen(QString& p, Haltung_Daten& h, const Schacht_Anteil& a1, const Schacht_Anteil& a2)
{
    const float rl = h.red_Länge;

    h.V_Aushub_Gesamt = Rund3(D(h.A_Aushub_Gesamt) * D(rl) + D(h.V_Aushub_Gesamt));
    Prot_Zeile(p, u"{RB}Volumen Gesamt-Aushub (V_GA)=V_S_GA_1+V_S_GA_2+Fläche Gesamt_Aushub (A_GA)*red_L=",
               Zahl3(a1.V_S_GA), u"+", Zahl3(a2.V_S_GA), u"+", Zahl3(h.A_Aushub_Gesamt), u"*", Zahl3(rl), u"=",
               Zahl3(h.V_Aushub_Gesamt), u" m³");
    Prot_Zeile(p, u"{RB}Volumen Gesamt-Aushub-Schacht (V_S_GA)=V_S_GA_1+V_S_GA_2=", Zahl3(a1.V_S_GA), u"+",
               Zahl3(a2.V_S_GA), u"=", Zahl3(h.Aushub_Schacht), u" m³");
    Fläche_Mal_Länge(p, u"{RB}Volumen Gesamt-Aushub-Haltung (V_GA_H)=Fläche Gesamt_Aushub (A_GA)*red_L=",
                     h.A_Aushub_Gesamt, rl, h.V_Aushub_Haltung);
    Fläche_Mal_Länge(p, u"{RB}Volumen untere Bettung (V_uB)=Fläche untere Bettung (A_uB)*red_L=", h.A_uB, rl, h.V_uB);
    Fläche_Mal_Länge(p, u"{RB}Volumen obere Bettung (V_oB)=Fläche obere Bettung (A_oB)*red_L=", h.A_oB, rl, h.V_oB);
    Fläche_Mal_Länge(p, u"{RB}Volumen Seitenverfüllung (V_SV)=Fläche Seitenverfüllung (A_SV)*red_L=", h.A_SV, rl, h.V_SV);
    Fläche_Mal_Länge(p, u"Volumen Rohr (V_R)=Fläche Rohr (A_R)*red_L=", h.A_R, rl, h.V_R);
    Fläche_Mal_Länge(p, u"{RB}Volumen Abdeckung (V_AD)=Fläche Abdeckung (A_AD)*red_L=", h.A_AD, rl, h.V_AD);
    Prot_Leerzeile(p);
    Fläche_Mal_Länge(p, u"{RB}Volumen Hauptaushub (V_HA)=Fläche Hauptaushub (A_HA)*red_L=", h.A_HV, rl, h.V_HV);

    h.V_OA = Rund3(D(h.A_OA) * D(rl) + D(a1.V_S_OA) + D(a2.V_S_OA));
    Prot_Zeile(p, u"{RB}Volumen Oberfläche (Aushub) (V_OA)=Fläche Oberfläche (Aushub) (A_OA)*red_L+V_S_OA_1+V_S_OA_2=",
               Zahl3(h.A_OA), u"*", Zahl3(rl), u"+", Zahl3(a1.V_S_OA), u"+", Zahl3(a2.V_S_OA), u"=", Zahl3(h.V_OA),
               u" m³");
    Prot_Leerzeile(p);

    // The backfill areas are rounded for the product only; the record keeps
    // them as the cross-section left them.
    h.V_HV_Verfüllung = Rund3(D(Rund3(h.A_HV_Verfüllung)) * D(rl));
    Prot_Zeile(p, u"{RB}Volumen Hauptverfüllung (V_HV)=Fläche Hauptverfüllung (A_HV)*red_L=",
               Zahl3(h.A_HV_Verfüllung), u"*", Zahl3(rl), u"=", Zahl3(h.V_HV_Verfüllung), u" m³");
    h.V_OV = Rund3(D(Rund3(h.A_OV)) * D(rl) + D(a1.V_S_OV) + D(a2.V_S_OV));
    Prot_Zeile(p, u"{RB}Volumen Oberfläche (Verfüllung) (V_OV)=Fläche Oberfläche (Verfüllung) (A_OV)*red_L+V_OV_1+V_OV_2=",
               Zahl3(h.A_OV), u"*", Zahl3(rl), u"+", Zahl3(a1.V_S_OV), u"+", Zahl3(a2.V_S_OV), u"=", Zahl3(h.V_OV),
               u" m³");
    Prot_Leerzeile(p);

    h.V_RA = Rund3(D(h.V_uB) + D(h.V_oB));
    Prot_Zeile(p, u"{RB}Volumen Rohrauflager-Bettung (V_RA)=V_uB+V_oB=", Zahl3(h.V_uB), u"+", Zahl3(h.V_oB), u"=",
               Zahl3(h.V_RA), u" m³");
    h.V_RU = Rund3(D(h.V_SV) + D(h.V_AD));
    Prot_Zeile(p, u"{RB}Volumen Rohrumhüllung (V_RU)=V_SV+V_AD=", Zahl3(h.V_SV), u"+", Zahl3(h.V_AD), u"=",
               Zahl3(h.V_RU), u" m³");
    Prot_Leerzeile(p);

    h.V_LZ = Rund3(D(h.V_uB) + D(h.V_oB) + D(h.V_SV) + D(h.V_AD));
    Prot_Zeile(p, u"{RB}Volumen Leitungszone (V_LZ)=V_uB+V_oB+V_SV+V_AD=", Zahl3(h.V_uB), u"+", Zahl3(h.V_oB), u"+",
               Zahl3(h.V_SV), u"+", Zahl3(h.V_AD), u"=", Zahl3(h.V_LZ), u" m³");
    h.V_LZ_A = Rund3(D(h.V_LZ) + D(h.V_R));
    Prot_Zeile(p, u"{RB}Volumen Leitungszone Aushub (V_LZ_A)=V_LZ+V_R=", Zahl3(h.V_LZ), u"+", Zahl3(h.V_R), u"=",
               Zahl3(h.V_LZ_A), u" m³");
    Prot_Leerzeile(p);

    h.V_Verfüllung_Gesamt = Rund3(D(h.V_HV_Verfüllung) + D(h.Verfüllung_Schacht));
    Prot_Zeile(p, u"{RB}Volumen Schacht-Verfüllung(V_SV)=V_S_GV_1+V_S_GV_2=", Zahl3(a1.V_S_GV), u"+", Zahl3(a2.V_S_GV),
               u"=", Zahl3(h.Verfüllung_Schacht), u" m³");
    Prot_Zeile(p, u"{RB}Volumen Gesamt-Verfüllung (V_GV)=Volumen Hauptverfüllung (V_HV)+Volumen Schacht-Verfüllung (V_SV)=",
               Zahl3(h.V_HV_Verfüllung), u"+", Zahl3(h.Verfüllung_Schacht), u"=", Zahl3(h.V_Verfüllung_Gesamt), u" m³");
    Prot_Leerzeile(p);

    h.V_Sauber = Rund3(D(a1.V_S_SS) + D(a2.V_S_SS));
    Prot_Zeile(p, u"{RB}Volumen Sauberkeitsschicht Haltung (V_SS)=V_S_SS_1+V_S_SS_2=", Zahl3(a1.V_S_SS), u"+",
               Zahl3(a2.V_S_SS), u"=", Zahl3(h.V_Sauber), u" m³");
    h.V_Frost = Rund3(D(a1.V_S_FS) + D(a2.V_S_FS));
    Prot_Zeile(p, u"{RB}Volumen Frostschutzschicht Haltung (V_FS)=V_S_FS_1+V_S_FS_2=", Zahl3(a1.V_S_FS), u"+",
               Zahl3(a2.V_S_FS), u"=", Zahl3(h.V_Frost), u" m³");
    Prot_Leerzeile(p);

    Fläche_Mal_Länge(p, u"Volumen Haltung Oberfläche (Aushub) (V_H_OA)=Fläche Oberfläche (Aushub) (A_OA)*red_L=", h.A_OA,
                     rl, h.V_H_OA);
    // The manhole shares appear here in their general number form.
    h.V_S_OA = Rund3(D(a1.V_S_OA) + D(a2.V_S_OA));
    Prot_Zeile(p, u"Volumen Schacht Oberfläche (Aushub) (V_S_OA)=V_S_OA_1+V_S_OA_2=", Str_Value(a1.V_S_OA), u"+",
               Str_Value(a2.V_S_OA), u"=", Zahl3(h.V_S_OA), u" m³");
    h.V_S_HA = Rund3(D(Rund3(h.Aushub_Schacht)) - D(h.V_S_OA) - D(h.V_Sauber) - D(h.V_Frost));
    Prot_Zeile(p, u"Volumen Schacht-Hauptaushub (V_S_HA)=V_S_GA-V_S_OA-V_SS-V_FS=", Zahl3(h.Aushub_Schacht), u"-",
               Zahl3(h.V_S_OA), u"-", Zahl3(h.V_Sauber), u"-", Zahl3(h.V_Frost), u"=", Zahl3(h.V_S_HA), u" m³");
    Prot_Leerzeile(p);
}

void Bodenverbesserung(QString& p, Haltung_Daten& h, bool deponie)
{
    if (h.A_BV == 0) {
        h.V_BV = 0;
        h.V_Aus_BV = 0;
        return;
    }
    Fläche_Mal_Länge(p, u"{RB}Volumen Bodenverbesserung (V_BV)=Fläche Bodenverbesserung (A_BV)*red_L=", h.A_BV,
                     h.red_Länge, h.V_BV);
    if (deponie) {
        h.V_Aus_BV = Rund3(D(Rund3(h.A_Aus_BV)) * D(h.red_Länge));
        Prot_Zeile(p, u"Volumen Aushub Bodenverbesserung (V_Aus_BV)=Fläche Aushub Bodenverbesserung (A_Aus_BV)*red_L=",
                   Zahl3(h.A_Aus_BV), u"*", Zahl3(h.red_Länge), u"=", Zahl3(h.V_Aus_BV), u" m³");
    }
    Prot_Leerzeile(p);
}

void Verbau(QString& p, Haltung_Daten& h, const Schacht_Anteil& a1, const Schacht_Anteil& a2)
{
    const double rl = D(h.red_Länge);
    if (h.Verbau != 0) {
        h.A_VB = static_cast<float>(2 * (rl * (D(h.AT) + 0.05)));
        Prot_Zeile(p, u"Fläche Verbau Haltung (H_VB)=2*(red_L *(Aushubtiefe (AT)+0.05))=2*(", Zahl3(h.red_Länge), u"*(",
                   Zahl3(h.AT), u"+0.05))=", Zahl3(h.A_VB), u" m²");
        if (h.BV > 0) {
            h.A_VB_BV = static_cast<float>(2 * rl * D(h.BV));
            Prot_Zeile(p, u"Fläche Verbau Bodenverbesserung (H_VB_BV)=2*(red_L*Dicke_Bodenverbesserung (BV))=2*(",
                       Zahl3(h.red_Länge), u"*", Zahl3(h.BV), u")=", Zahl3(h.A_VB_BV), u" m²");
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

    h.A_G_VB = static_cast<float>(D(a1.S_A_VB) + D(a2.S_A_VB) + D(h.A_VB) + D(h.A_VB_BV));
    Prot_Zeile(p, u"{RB}Fläche Gesamt-Verbau (G_VB)=S_A_VB_1+H_VB+H_VB_BV+S_A_VB_2=", Zahl3(a1.S_A_VB), u"+",
               Zahl3(h.A_VB), u"+", Zahl3(h.A_VB_BV), u"+", Zahl3(a2.S_A_VB), u"=", Zahl3(h.A_G_VB), u" m²");

    // A shored trench is broken up over its width; an unshored one over the
    // top width of its surface excavation.
    const bool verbau = h.Verbau != 0;
    const float breite = verbau ? h.ab : h.B_SA_OK;
    h.A_Abf = static_cast<float>(D(breite) * rl + D(a1.S_A_Abf) + D(a2.S_A_Abf));
    Prot_Zeile(p, verbau ? u"{RB}Fläche Aufbruchfläche (A_Abf)=S_A_Abf_1+AB*red_L+S_A_Abf_2="
                         : u"{RB}Fläche Aufbruchfläche (A_Abf)=S_A_Abf_1+B_OA_OK*red_L+S_A_Abf_2=",
               Zahl3(a1.S_A_Abf), u"+", Zahl3(breite), u"*", Zahl3(h.red_Länge), u"+", Zahl3(a2.S_A_Abf), u"=",
               Zahl3(h.A_Abf), u" m²");
    Prot_Leerzeile(p);
}

void Rohr(QString& p, Haltung_Daten& h, const Schacht_Daten& anfang, const Schacht_Daten& ende)
{
    Prot_Zeile(p, u"Länge Anf.-Schacht (A_L): ", Zahl3(anfang.Länge), u" m");
    Prot_Zeile(p, u"Länge End-Schacht (E_L): ", Zahl3(ende.Länge), u" m");
    Prot_Zeile(p, u"Länge Haltung (H_L): ", Zahl3(h.Länge), u" m");
    h.RL = static_cast<float>(D(h.Länge) - D(anfang.Länge) / 2 - D(ende.Länge) / 2);
    Prot_Zeile(p, u"{RB}Rohrlänge (RL)=H_L-A_L/2-E_L/2=", Zahl3(h.Länge), u"-", Zahl3(anfang.Länge), u"/2-",
               Zahl3(ende.Länge), u"/2=", Zahl3(h.RL), u" m");

    h.RV = Rund3(D(h.A_R) * D(h.red_Länge));
    Prot_Zeile(p, u"{RB}Rohrverdrängung (RV)=Fläche Rohr (A_R)* red. Länge (red_L)=", Zahl3(h.A_R), u"*",
               Zahl3(h.red_Länge), u"=", Zahl3(h.RV), u" m³");
    Prot_Leerzeile(p);
}

}  // namespace

void Volumen_Haltung(Haltung_Daten& h, const Schacht_Daten& anfang, const Schacht_Daten& ende, Schacht_Anteil& a1,
                     Schacht_Anteil& a2, bool deponie)
{
    QString& p = h.Berechnungsprotokoll;
    Runden(h, a1, a2);
    Volumen_Nach_Zonen(p, h, a1, a2);
    Bodenverbesserung(p, h, deponie);
    Verbau(p, h, a1, a2);
    Rohr(p, h, anfang, ende);
}
