// Soil disposal: the share of the excavated soil that goes to the disposal
// site, by zone percentages or as one percentage of the whole excavation.
//
// Unlike the other stages this one computes in single precision throughout
// (percentage / 100 first, then times the volume), as the disposal figures
// have always been billed.
#include "calc/Deponie.h"

#include "calc/Volumen_Zahlen.h"
#include "project/Projekt.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {
namespace hier {

// The eight zones in protocol order, and the total-volume switch last.
enum Zone { H_OA, H_HV, H_LZ_A, H_BV, S_OA, S_HA, S_SS, S_FS, Anzahl_Zonen, GA = Anzahl_Zonen };

// Texte is indexed by the Zone value, so its rows must stand in the order of the enum; a swapped
// row would put one zone's label on another zone's figures. The texts stop where a number follows:
// anteil before the percentage, formel before the percentage in its "/100*" form, nicht before the
// fixed zero volume.
struct Zonen_Text {
    std::u16string_view anteil;  // label when counted (ends with "=")
    std::u16string_view formel;  // follows the percentage
    std::u16string_view nicht;   // label when not counted (ends with "=")
};

// The not-counted text of the main excavation has always named DP_H_HA.
constexpr std::array<Zonen_Text, Anzahl_Zonen> Texte = {{
    {u"Anteil Volumen Oberfläche (Aushub) Haltungsbereich (DP_H_OA)=", u"%*V_H_OA=",
     u"Volumen Oberfläche (Aushub) Haltungsbereich (DP_H_OA) wird nicht berücksichtigt="},
    {u"Anteil Hauptaushub Haltungsbereich (DP_H_HV)=", u"%*V_HV=",
     u"Anteil Hauptaushub Haltungsbereich (DP_H_HA) wird nicht berücksichtigt="},
    {u"Anteil Leitungszone Haltungsbereich (DP_H_LZ_A)=", u"%*V_LZ_A=",
     u"Anteil Leitungszone Haltungsbereich (DP_H_LZ_A) wird nicht berücksichtigt="},
    {u"Anteil Bodenverbesserung Haltungsbereich (DP_H_BV)=", u"%*V_BV=",
     u"Anteil Bodenverbesserung Haltungsbereich (DP_H_BV) wird nicht berücksichtigt="},
    {u"Anteil Volumen Oberfläche (Aushub) Schachtbereich (DP_S_OA)=", u"%*V_OA=",
     u"Anteil Volumen Oberfläche (Aushub) Schachtbereich (DP_S_OA) wird nicht berücksichtigt="},
    {u"Anteil Hauptaushub Schachtbereich (DP_S_HA)=", u"%*V_S_HA=",
     u"Anteil Hauptaushub Schachtbereich (DP_S_HA) wird nicht berücksichtigt="},
    {u"Anteil Sauberkeitsschicht Schachtbereich (DP_S_SS)=", u"%*V_S_SS=",
     u"Anteil Sauberkeitsschicht Schachtbereich (DP_S_SS) wird nicht berücksichtigt="},
    {u"{UN}Anteil Frostschutzschicht Schachtbereich (DP_S_FS)=", u"%*V_S_FS=",
     u"{UN}Anteil Frostschutzschicht Schachtbereich (DP_S_FS) wird nicht berücksichtigt="},
}};

// The switches and percentages in force for one section, all from the same
// source: the section's own when it has them, else the project's.
struct Einstellung {
    // One slot more than there are zones: GA has the value Anzahl_Zonen, so index 8 holds the
    // total-volume switch and its percentage behind the eight zones at 0 to 7.
    std::array<bool, Anzahl_Zonen + 1> an{};
    std::array<float, Anzahl_Zonen + 1> prozent{};
};

// The source is chosen once by DP_Check and never mixed. A section with its own settings whose
// zone switch is 0 leaves that zone out, even when the project counts it.
Einstellung Einstellung_Für(const Haltung_Daten& h, const Deponie_Parameter& d)
{
    Einstellung e;
    // A nonzero switch counts as on. The percentage is stored for a zone that is off as well,
    // because the tab-stop line in Teile prints the one of H_OA without looking at its switch.
    auto setzen = [&e](int zone, int16_t an, float prozent) {
        e.an[static_cast<std::size_t>(zone)] = an != 0;
        e.prozent[static_cast<std::size_t>(zone)] = prozent;
    };
    if (h.DP_Check != 0) {
        // The field names differ from the zone names here: DP_SA feeds H_OA and DP_S_AS feeds
        // S_HA. The project branch below pairs its fields in the same way, so a new zone needs a
        // line in both.
        setzen(H_OA, h.DP_SA, h.DP_SA_Prozent);
        setzen(H_HV, h.DP_HV, h.DP_HV_Prozent);
        setzen(H_LZ_A, h.DP_LZ, h.DP_LZ_Prozent);
        setzen(H_BV, h.DP_BV, h.DP_BV_Prozent);
        setzen(S_OA, h.DP_S_SA, h.DP_S_SA_Prozent);
        setzen(S_HA, h.DP_S_AS, h.DP_S_AS_Prozent);
        setzen(S_SS, h.DP_S_SS, h.DP_S_SS_Prozent);
        setzen(S_FS, h.DP_S_FS, h.DP_S_FS_Prozent);
        setzen(GA, h.DP_GA, h.DP_GA_Prozent);
    } else {
        setzen(H_OA, d.SA, d.SA_Prozent);
        setzen(H_HV, d.HV, d.HV_Prozent);
        setzen(H_LZ_A, d.LZ, d.LZ_Prozent);
        setzen(H_BV, d.BV, d.BV_Prozent);
        setzen(S_OA, d.S_SA, d.S_SA_Prozent);
        setzen(S_HA, d.S_AS, d.S_AS_Prozent);
        setzen(S_SS, d.S_SS, d.S_SS_Prozent);
        setzen(S_FS, d.S_FS, d.S_FS_Prozent);
        setzen(GA, d.GA, d.GA_Prozent);
    }
    return e;
}

// The volumes stand in the order of Zone, since they are read with the same index as the switches,
// percentages and texts. The figure for H_BV is the excavated soil improvement, V_Aus_BV.
std::array<float, Anzahl_Zonen> Volumen_Der_Zonen(const Haltung_Daten& h)
{
    return {h.V_H_OA, h.V_HV, h.V_LZ_A, h.V_Aus_BV, h.V_S_OA, h.V_S_HA, h.V_Sauber, h.V_Frost};
}

// percentage / 100 times the volume in single precision, rounded to three
// decimals.
Wert3 Anteil(float prozent, float volumen)
{
    // The division comes first and its single-precision result is kept before the multiplication;
    // turning the order round can change the last digit. Example: 50 % of 12.346 m³ gives 0.5 *
    // 12.346 = 6.173.
    const float faktor = prozent / 100.0f;
    const float teil = faktor * volumen;
    return Gerundet(teil);
}

// The run of the stage over the whole project: the percentages' decimals and
// the part computed last (the tab-stop line of the part-volume protocol
// shows it).
struct Lauf {
    // Used for the percentages alone; both entry points overwrite it with the context's
    // DP_Dezimalstellen before the first section.
    int16_t dezimalen = 1;
    // Carried from section to section. Only a counted zone in Teile changes it, so sections
    // without excavation or with the total-volume way pass it on as it was.
    Prot_Dezimal letzter_anteil = Zahl3(0);

    Prot_Dezimal Prozent(float wert) const { return {wert, dezimalen}; }

    // Counted zone line: label, percentage, formula, percentage "/100*"
    // volume "=<TAB>" part " m³", after the given prefix.
    void Zonen_Zeile(Protokoll_Puffer& p, std::u16string_view vorsatz, Zone z, float prozent,
                     const Prot_Dezimal& volumen, const Prot_Dezimal& teil) const
    {
        const Prot_Dezimal pz = Prozent(prozent);
        const Zonen_Text& t = Texte[static_cast<std::size_t>(z)];
        Prot_Zeile(p, vorsatz, t.anteil, pz, t.formel, pz, u"/100*", volumen, u"=<TAB>", teil, u" m³");
    }

    // Takes one percentage of the whole excavation and ignores the zones. It is const because it
    // computes no zone part and so must leave letzter_anteil alone.
    void Gesamt(Protokoll_Puffer& p, Haltung_Daten& h, const Einstellung& e) const
    {
        const float prozent = e.prozent[GA];
        const Wert3 dp = Anteil(prozent, h.V_Aushub_Gesamt);
        // Assigned, not added, as there is just one share: 25 % of 200 m³ stores 50. The number
        // goes to the record and its text dp.t to the protocol line below.
        h.V_DP = dp.v;
        const Prot_Dezimal pz = Prozent(prozent);
        const Prot_Dezimal ga = Zahl3(h.V_Aushub_Gesamt);
        Prot_Leerzeile(p);
        Prot_Leerzeile(p);
        Prot_Leerzeile(p);
        Prot_Zeile(p, u"{BU}Berechnung Bodentransport und -deponie über Gesamt-Aushubmassen");
        Prot_Leerzeile(p);
        Prot_Zeile(p, u"Gesamtaushub (V_GA): <TAB>", ga, u" m³");
        Prot_Leerzeile(p);
        Prot_Zeile(p, u"davon ", pz, u"% auf die Bodendeponie");
        Prot_Zeile(p, u"Volumen Bodendeponie (V_DP)=", pz, u"%*V_GA=", pz, u"/100*", ga, u"=<TAB>", dp.t, u" m³");
        Prot_Leerzeile(p);
    }

    // Prints the zone volumes, checks their sum against the stored excavation and then adds up the
    // counted shares. It adds to V_DP, so the caller must have set that to 0 before.
    void Teile(Protokoll_Puffer& p, Haltung_Daten& h, const Einstellung& e)
    {
        const auto volumen = Volumen_Der_Zonen(h);
        const auto text = [&volumen](Zone z) { return Zahl3(volumen[static_cast<std::size_t>(z)]); };
        const Prot_Dezimal haltung = Zahl3(h.V_Aushub_Haltung);
        const Prot_Dezimal schacht = Zahl3(h.Aushub_Schacht);

        Prot_Leerzeile(p);
        Prot_Leerzeile(p);
        Prot_Leerzeile(p);
        // Sets the tab stop for the table below; its figures are not read.
        Zonen_Zeile(p, u"{TAB_INIT}", H_OA, e.prozent[H_OA], text(H_OA), letzter_anteil);
        Prot_Zeile(p, u"{BU}Berechnung Bodentransport und -deponie über Teil-Aushubmassen");
        Prot_Leerzeile(p);

        Prot_Zeile(p, u"{U}Haltung");
        Prot_Leerzeile(p);
        Prot_Zeile(p, u"Volumen Oberfläche (Aushub) Haltungsbereich (V_H_OA):<TAB>", text(H_OA), u" m³");
        Prot_Zeile(p, u"Hauptaushub Haltungsbereich (V_HV):<TAB>", text(H_HV), u" m³");
        Prot_Zeile(p, u"Leitungszone Haltungsbereich (V_LZ_A):<TAB>", text(H_LZ_A), u" m³");
        Prot_Zeile(p, u"{UN}Bodenverbesserung Haltungsbereich (V_BV):<TAB>", text(H_BV), u" m³");
        // Only the four zones of the section itself are summed; the manhole total below is printed
        // without such a check.
        const float summe = h.V_H_OA + h.V_HV + h.V_LZ_A + h.V_Aus_BV;
        // The comparison is exact, without a tolerance. Volumes of 1, 2, 3 and 0.5 against a
        // stored 6.5 take the short branch; against another stored value both totals and their
        // difference are printed.
        if (summe == h.V_Aushub_Haltung) {
            Prot_Zeile(p, u"Gesamtaushub Haltungsbereich (V_H_GA):<TAB>", haltung, u" m³");
            Prot_Leerzeile(p);
        } else {
            // Only reported: the disposal goes on with the zones as they are.
            Prot_Zeile(p, u"Gesamtaushub Haltungsbereich (V_H_GA):<TAB>", Zahl3(summe), u" m³");
            Prot_Leerzeile(p);
            Prot_Zeile(p, u"Gesamtaushub Haltungsbereich berechnet (V_H_GA):<TAB>", haltung, u" m³");
            Prot_Leerzeile(p);
            // The absolute value is taken because the sum can lie above or below the stored total.
            Prot_Zeile(p, u"Die rundungsbedingte Differenz beträgt ", Zahl3(std::fabs(summe - h.V_Aushub_Haltung)),
                       u" m³ und wird bei den weiteren Berechnungen nicht berücksichtigt!");
            Prot_Leerzeile(p);
        }

        Prot_Zeile(p, u"{U}Schächte");
        Prot_Leerzeile(p);
        Prot_Zeile(p, u"Volumen Oberfläche (Aushub) Schachtbereich (V_S_OA):<TAB>", text(S_OA), u" m³");
        Prot_Zeile(p, u"Hauptaushub Schachtbereich (V_S_HA):<TAB>", text(S_HA), u" m³");
        Prot_Zeile(p, u"Sauberkeitsschicht Schachtbereich (V_S_SS):<TAB>", text(S_SS), u" m³");
        Prot_Zeile(p, u"{UN}Frostschutz Schachtbereich (V_S_FS):<TAB>", text(S_FS), u" m³");
        Prot_Zeile(p, u"Gesamtaushub Schachtbereich (V_S_GA):<TAB>", schacht, u" m³");
        Prot_Leerzeile(p);

        Prot_Zeile(p, u"{U}Kontrolle");
        Prot_Leerzeile(p);
        Prot_Zeile(p, u"Gesamtaushub Haltungsbereich (V_H_GA):<TAB>", haltung, u" m³");
        Prot_Zeile(p, u"{UN}Gesamtaushub Schachtbereich (V_S_GA):<TAB>", schacht, u" m³");
        Prot_Zeile(p, u"Gesamtaushub (V_GA):<TAB>", Zahl3(h.V_Aushub_Gesamt), u" m³");
        Prot_Leerzeile(p);

        Prot_Zeile(p, u"{U}Berechung Deponie");
        Prot_Leerzeile(p);
        // The loop ends before GA, which is a switch of its own and has neither a volume nor a row
        // in Texte.
        for (int i = 0; i < Anzahl_Zonen; ++i) {
            const auto z = static_cast<Zone>(i);
            const auto k = static_cast<std::size_t>(i);
            if (e.an[k]) {
                const Wert3 teil = Anteil(e.prozent[k], volumen[k]);
                // Kept for the tab-stop line of the next section that takes this way; the line of
                // this section was already printed with the older value.
                letzter_anteil = teil.t;
                // The rounded parts are added, so the total follows from the printed lines: 1.234
                // and 2.345 give 3.579.
                h.V_DP = h.V_DP + teil.v;
                Zonen_Zeile(p, {}, z, e.prozent[k], text(z), teil.t);
            } else {
                // Only the text appears for a zone that is off; V_DP and letzter_anteil stay as
                // they are.
                Prot_Zeile(p, Texte[k].nicht, u"<TAB>0.000 m³");
            }
        }
        Prot_Zeile(p, u"Volumen Bodendeponie (V_DP):<TAB>", Zahl3(h.V_DP), u" m³");
        Prot_Leerzeile(p);
    }
};

// One section's share, with the part computed last before it.
void Deponie_Rechnen(Lauf& lauf, Haltung_Daten& h, const Deponie_Parameter& d)
{
    // Reset before the early return, so that a section without excavation ends with 0 and a
    // repeated calculation does not add to the earlier result.
    h.V_DP = 0;
    // Written as a negation so that a volume that is not a number leaves here too, like zero and
    // negative ones.
    if (!(h.V_Aushub_Gesamt > 0)) return;
    const Einstellung e = Einstellung_Für(h, d);
    // The total-volume switch wins over the zone switches, even when both are set.
    if (e.an[GA])
        lauf.Gesamt(h.Berechnungsprotokoll, h, e);
    else
        lauf.Teile(h.Berechnungsprotokoll, h, e);
}

}  // namespace hier
}  // namespace

void Sub_Berechnung_DP(Projekt& projekt, Berechnung_Kontext& kontext)
{
    // With the switch off, the sections keep the V_DP and the protocol they have.
    if (projekt.Deponie.Berechnung == 0) return;
    // One Lauf serves the whole project, since letzter_anteil has to pass from one line of
    // sections to the next.
    hier::Lauf lauf;
    lauf.dezimalen = kontext.DP_Dezimalstellen;
    const int32_t strang_anzahl = projekt.Strang_Anzahl();
    for (int32_t i = 1; i <= strang_anzahl; ++i) {
        Strang_Daten& strang = projekt.Strang(i);
        // Lines and sections count from 1. The smaller of the stated count and the stored records
        // is taken, so a stated count that is too high does not reach past the end.
        const int32_t n = std::min<int32_t>(strang.Anzahl_Haltung, static_cast<int32_t>(strang.Haltungen.size()));
        for (int32_t j = 1; j <= n; ++j) hier::Deponie_Rechnen(lauf, strang.Haltungen(j), projekt.Deponie);
    }
}

void Deponie_Berechnen(Projekt& projekt, Berechnung_Kontext& kontext, int32_t strang_nr, int32_t j,
                       Prot_Dezimal& letzter_anteil)
{
    if (projekt.Deponie.Berechnung == 0) return;
    hier::Lauf lauf;
    lauf.dezimalen = kontext.DP_Dezimalstellen;
    // The run is seeded with the caller's value and hands its own back at the end. Calling this
    // for the sections in the order of the full run therefore gives the same tab-stop lines.
    lauf.letzter_anteil = letzter_anteil;
    hier::Deponie_Rechnen(lauf, projekt.Strang(strang_nr).Haltungen(static_cast<std::size_t>(j)), projekt.Deponie);
    letzter_anteil = lauf.letzter_anteil;
}

// Repeats the decisions of Deponie_Rechnen and Teile without writing to the section. A change to
// the conditions, the zone order or the rounding there has to be made here as well.
std::optional<Prot_Dezimal> Deponie_Letzter_Anteil(const Haltung_Daten& h, const Deponie_Parameter& d)
{
    if (!(h.V_Aushub_Gesamt > 0)) return std::nullopt;
    const hier::Einstellung e = hier::Einstellung_Für(h, d);
    if (e.an[hier::GA]) return std::nullopt;
    const auto volumen = hier::Volumen_Der_Zonen(h);
    std::optional<Prot_Dezimal> letzter;
    // Each counted zone overwrites the one before, so the last in protocol order remains: with
    // H_OA and S_HA on, the result is the part of S_HA.
    for (std::size_t k = 0; k < hier::Anzahl_Zonen; ++k)
        if (e.an[k]) letzter = hier::Anteil(e.prozent[k], volumen[k]).t;
    return letzter;
}
