/*
 * Gives the records of a new line their starting values. Strang_init sizes the line, fills its
 * manholes and its single section from the project parameters and fixed defaults, and last looks
 * up the default pipe in the catalogue, whose trench width may replace the one set before. The
 * line must already stand in the project's array, because nothing is added to it here.
 */
#include "project/Strang.h"

#include "project/Projekt.h"

void Deponie_Anteile_Vorgeben(Haltung_Daten& h)
{
    h.DP_GA = 0;
    h.DP_GA_Prozent = 100;
    h.DP_SA = h.DP_HV = h.DP_LZ = h.DP_BV = 1;
    h.DP_S_SA = h.DP_S_AS = h.DP_S_SS = h.DP_S_FS = 1;
    h.DP_SA_Prozent = h.DP_HV_Prozent = h.DP_LZ_Prozent = h.DP_BV_Prozent = 100;
    h.DP_S_SA_Prozent = h.DP_S_AS_Prozent = h.DP_S_SS_Prozent = h.DP_S_FS_Prozent = 100;
}

void Strang_init(Projekt& projekt, int32_t strang_nr)
{
    // Lines count from 1: with three lines in the project, 1 to 3 pass, while 0, a negative number
    // or 4 returns with the project unchanged.
    if (strang_nr < 1 || static_cast<std::size_t>(strang_nr) > projekt.Strang_Array.size()) return;
    Strang_Daten& strang = projekt.Strang(strang_nr);
    const Parameter_Daten& p = projekt.Parameter;

    // Has to come first: the loop over the manholes and Haltungen(1) below work on the records
    // this call provides.
    Strang_Dimensionieren(strang, 1);
    strang.Current_Index = 1;

    for (Schacht_Daten& s : strang.Schächte) {
        s.Schacht_Beschreibung = QStringLiteral("neuer Schacht");
        s.V_Check = 1;
        s.Verbau = 1;
        s.Abmessungen_Check = 0;
        s.Rechteck = 0;
        // The project's wall thickness and additional depth are given to a
        // manhole only when its own dimensions are switched on.
        s.WD = 0;
        s.AR = p.Arbeitsraum;
        s.Add_B = 0;
        s.VD = p.S_Verbaudicke;
        s.zT = 0;
        s.Sauber = p.Sauberkeitsschicht;
        s.Frost = p.Frostschutzschicht;
        s.BW = p.S_Böschungswinkel;
    }

    Haltung_Daten& h = strang.Haltungen(1);
    h.Länge = 0;
    h.SA = p.Straßenaufbau;
    h.SA_Verfüllung = p.Oberfläche_Verfüllung;
    h.O_Aushub_Check = 0;
    h.O_Verfüllung_Check = 1;
    h.AD = p.Abdeckung;
    h.VD = p.Verbaudicke;
    h.GB = 0;
    h.GB_Check = 0;
    h.BW = p.Böschungswinkel;
    h.uB = 0.1f;
    h.Verbau = 1;
    h.aktiv = -1;
    h.Material = QStringLiteral("SB");
    h.DN = 300;
    h.Nennweite = 300;
    Deponie_Anteile_Vorgeben(h);
    h.Bauteil = 0;
    h.Blattnummer = 0;

    // The default pipe: wall thickness and (when given) trench width of the
    // catalogue's "SB" DN 300.
    const Rohrtyp_Tabelle& k = projekt.Katalog;
    Katalog_Stelle stelle;
    stelle.Material_Exist(k, h.Material);
    // Material, diameter and catalogue row are looked up through the same stelle, in this order.
    // Without a match WD is not set here and GB stays 0, as it does when the row gives no width.
    if (stelle.DN_Exist(k, 300)) {
        const Rohrtyp_Daten* r = stelle.Aktueller_Rohrtyp(k);
        h.WD = r->WD;
        if (r->GB > 0) h.GB = r->GB;
    }
}
