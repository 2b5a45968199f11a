// The surface layer (road build-up) billed as an item of its own.
//
// The two switches act differently because the totals do: the total
// excavation already contains the surface excavation (its area covers the
// whole depth), the total backfill does not yet contain the surface backfill.
#include "calc/Volumen_Intern.h"
#include "project/Daten.h"

namespace {
namespace hier {

// Widens to double, so that sums and differences are formed there before Gerundet makes the stored
// value.
inline double D(float wert) { return static_cast<double>(wert); }

void Aushub(Protokoll_Puffer& p, Haltung_Daten& h, const Summen_Texte& t)
{
    // Here the surface stays part of the total excavation: V_OA and the totals are left alone, and
    // only the separate amounts are cleared.
    if (h.O_Aushub_Check == 0) {
        Prot_Zeile(p, u"{BB}Volumen Oberfläche (Aushub) wird nicht gesondert berücksichtigt");
        Prot_Zeile(p, u"Volumen Oberfläche (Aushub) gesondert (V_OA_ges)=0.000 m³");
        h.V_OA_ges = 0;
        h.V_H_OA_ges = 0;
        Prot_Leerzeile(p);
        return;
    }
    Prot_Zeile(p, u"{BB}Volumen Oberfläche (Aushub) wird gesondert berücksichtigt");
    Prot_Zeile(p,
               u"{RB}Das Volumen Oberfläche (Aushub) ist nicht im Gesamt-Aushub enthalten und wird nicht bei der "
               u"Berechnung Bodendeponie berücksichtigt");
    Prot_Leerzeile(p);

    // V_OA must be copied before it is set to zero, because the subtraction below uses the copy.
    // With V_GA 120 and V_OA 12.5, V_OA_ges becomes 12.5, V_OA 0 and V_GA 107.5. The texts in t
    // are not changed by this, so the protocol still shows the old amounts.
    h.V_OA_ges = h.V_OA;
    Prot_Zeile(p, u"{RB}Volumen Oberfläche (Aushub) gesondert (V_OA_ges)=V_OA=", t.V_OA, u" m³");
    Prot_Zeile(p, u"{RB}Volumen Oberfläche (Aushub) (V_OA)=0.000 m³");
    h.V_OA = 0;

    Prot_Text(p, u"{RB}Volumen Gesamt-Aushub (V_GA)=V_GA-V_OA_ges=", t.V_Aushub_Gesamt, u"-", t.V_OA, u"=");
    Wert3 w = Gerundet(D(h.V_Aushub_Gesamt) - D(h.V_OA_ges));
    h.V_Aushub_Gesamt = w.v;
    Prot_Zeile(p, w.t, u" m³");

    Prot_Text(p, u"{RB}Volumen Gesamt-Aushub-Schacht (V_S_GA)=V_S_GA-V_S_OA=", t.Aushub_Schacht, u"-", t.V_S_OA, u"=");
    // V_S_OA is subtracted first and cleared afterwards; in the other order the manhole total
    // would keep the surface share.
    w = Gerundet(D(h.Aushub_Schacht) - D(h.V_S_OA));
    h.Aushub_Schacht = w.v;
    Prot_Zeile(p, w.t, u" m³");
    Prot_Zeile(p, u"Oberfläche Schacht (Aushub) (V_S_OA)=0.000 m³");
    h.V_S_OA = 0;

    Prot_Text(p, u"Volumen Aushub-Haltung (V_H_GA)=V_H_GA-V_H_OA=", t.V_Aushub_Haltung, u"-", t.V_H_OA, u"=");
    w = Gerundet(D(h.V_Aushub_Haltung) - D(h.V_H_OA));
    h.V_Aushub_Haltung = w.v;
    Prot_Zeile(p, w.t, u" m³");

    // The section's share is kept as a separate amount before it is cleared.
    h.V_H_OA_ges = h.V_H_OA;
    Prot_Zeile(p, u"Oberfläche Haltung (Aushub) gesondert (V_H_OA_ges)=V_H_OA=", t.V_H_OA, u" m³");
    Prot_Zeile(p, u"Oberfläche Haltung (Aushub) (V_H_OA)=0.000 m³");
    h.V_H_OA = 0;
    Prot_Leerzeile(p);
}

void Verfüllung(Protokoll_Puffer& p, Haltung_Daten& h, const Summen_Texte& t)
{
    // Billed separately, the backfill only moves from V_OV to V_OV_ges. The total needs no
    // subtraction, as it never contained it.
    if (h.O_Verfüllung_Check != 0) {
        Prot_Zeile(p, u"{BB}Volumen Oberfläche (Verfüllung) wird gesondert berücksichtigt");
        Prot_Zeile(p, u"{RB}Das Volumen Oberfläche (Verfüllung) ist noch nicht in der Gesamt-Verfüllung enthalten");
        Prot_Leerzeile(p);
        h.V_OV_ges = h.V_OV;
        Prot_Zeile(p, u"{RB}Volumen Oberfläche (Verfüllung) gesondert (V_OV_ges)=V_OV=", t.V_OV, u" m³");
        Prot_Zeile(p, u"{RB}Volumen Oberfläche (Verfüllung) (V_OV)=0.000 m³");
        h.V_OV = 0;
    } else {
        Prot_Zeile(p, u"{BB}Volumen Oberfläche (Verfüllung) wird nicht gesondert berücksichtigt");
        Prot_Zeile(p,
                   u"{RB}Das Volumen Oberfläche (Verfüllung) ist noch nicht in der Gesamt-Verfüllung enthalten und "
                   u"wird zugewiesen");
        Prot_Text(p, u"{RB}Volumen Gesamt-Verfüllung (V_GV)=V_GV+V_OV=", t.V_Verfüllung_Gesamt, u"+", t.V_OV, u"=");
        // Otherwise the surface is added to the total: 80 + 9.5 gives 89.5. V_OV keeps its value
        // in this branch.
        const Wert3 w = Gerundet(D(h.V_Verfüllung_Gesamt) + D(h.V_OV));
        h.V_Verfüllung_Gesamt = w.v;
        Prot_Zeile(p, w.t, u" m³");
        Prot_Zeile(p, u"Volumen Oberfläche (Verfüllung) gesondert (V_OV_ges)=0.000 m³");
        h.V_OV_ges = 0;
    }
    Prot_Leerzeile(p);
}

}  // namespace hier
}  // namespace

// Run this once on freshly calculated sums. A second run on the same record would overwrite a
// separate amount with the zero left in V_OA or V_OV, or add V_OV to the total again.
void Oberfläche_Gesondert(Haltung_Daten& h, const Summen_Texte& texte)
{
    Protokoll_Puffer& p = h.Berechnungsprotokoll;
    hier::Aushub(p, h, texte);
    hier::Verfüllung(p, h, texte);
}
