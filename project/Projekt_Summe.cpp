/*
 * Reduces a whole Projekt to one number, so that two states of it can be compared without keeping
 * a copy. The sum starts at 0 and is handed from member to member: each value is hashed with the
 * running sum as its seed, and the result seeds the next. Records unfold into their members,
 * arrays into their elements, until an overload for a plain value, a string, a string list or a
 * protocol does the hashing. The overloads keep no state and change nothing in the project.
 * Because the address of the protocol offer goes in, sums are comparable only within one run of
 * the program.
 */
#include "project/Projekt_Summe.h"

#include "project/Projekt.h"
#include "project/Protokoll_Quelle.h"

#include <QHash>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace {
namespace hier {

// Each record is taken apart into one name per member: a member added to a
// record without its name here does not compile, so no member goes
// unsummed. Numbers are summed by their bits (a NaN equals itself).
std::size_t Summe(std::size_t summe, const Haltung_Daten& r);
// The overloads for the records must be declared ahead of the templates below. A template finds
// Summe by ordinary lookup only where it is written, and the later lookup by argument type does
// not search this unnamed namespace, so an overload declared after them would not be found for an
// array's elements.
std::size_t Summe(std::size_t summe, const Schacht_Daten& r);
std::size_t Summe(std::size_t summe, const Strang_Daten& r);
std::size_t Summe(std::size_t summe, const Parameter_Daten& r);
std::size_t Summe(std::size_t summe, const Deponie_Parameter& r);
std::size_t Summe(std::size_t summe, const Druck_Kopf_Daten& r);
std::size_t Summe(std::size_t summe, const Rohrtyp_Daten& r);
std::size_t Summe(std::size_t summe, const Material_Daten& r);
std::size_t Summe(std::size_t summe, const Rohrtyp_Tabelle& r);
std::size_t Summe(std::size_t summe, const Projekt& r);

// The bits decide, not the comparison: 0 and -0 are equal to == but give different sums.
std::size_t Summe(std::size_t summe, float w) { return qHashBits(&w, sizeof w, summe); }
std::size_t Summe(std::size_t summe, int16_t w) { return qHash(w, summe); }
// Takes types that promote to int as well, such as bool. A double fits none of the number
// overloads better than another, so a member of that type does not compile until it gets its own
// overload.
std::size_t Summe(std::size_t summe, int32_t w) { return qHash(w, summe); }
std::size_t Summe(std::size_t summe, const QString& w) { return qHash(w, summe); }
// The order of the strings counts: the same entries rearranged give another sum.
std::size_t Summe(std::size_t summe, const QStringList& w) { return qHashRange(w.begin(), w.end(), summe); }

// A protocol by its text and its two flags; its members are those three.
std::size_t Summe(std::size_t summe, const Protokoll_Puffer& w)
{
    // Binds a temporary only to have the compiler count the members of Werte: a fourth one breaks
    // this line and points to the sum below, which must then take it in. The bound values are not
    // used, hence maybe_unused.
    [[maybe_unused]] const auto& [bytes, breit, an] = Protokoll_Puffer::Werte{};
    return qHashMulti(summe, w.Text(), w.Breit(), w.Schreibt());
}

// The protocols readers are given when asked: which offer, and which state
// of the last run it writes from (what the offer gives lies outside the
// records).
std::size_t Summe(std::size_t summe, const std::shared_ptr<const Protokoll_Quelle>& w)
{
    // The offer is told apart by its address, not by its content, so another object counts as a
    // change even if it would give the same protocols. Without an offer both parts are 0, and
    // Stand is not called.
    return qHashMulti(summe, reinterpret_cast<quintptr>(w.get()), w ? w->Stand() : 0);
}

template <class T>
std::size_t Summe(std::size_t summe, const Array1<T>& w)
{
    // The size goes in first to mark where an array ends. Without it, the neighbouring arrays {1,
    // 2} and {3} would run through the same chain as {1} and {2, 3}. An empty array still
    // contributes its 0.
    summe = qHash(w.size(), summe);
    for (const T& t : w) summe = Summe(summe, t);
    return summe;
}

// Hands the sum through the members from left to right: Alle(s, a, b) gives Summe(Summe(s, a), b).
// The comma fold fixes that order, and the overload is chosen by each member's own type.
template <class... W>
std::size_t Alle(std::size_t summe, const W&... w)
{
    ((summe = Summe(summe, w)), ...);
    return summe;
}

std::size_t Summe(std::size_t summe, const Haltung_Daten& r)
{
    // The names are bound by position, not by the member names in the record, and the reference
    // avoids copying it. The compiler checks only that their number fits.
    const auto& [Berechnungsprotokoll, Beschreibung, m_Schachttiefe, Material, DN, DN_Exist, Länge, mind_Länge,
                 red_Länge, SA, SA_Verfüllung, max_SA, B_SA_OK, B_SA_OK_Verfüllung, AD, BW, Verbau, VD, Add_B, BV, WD,
                 OD, GB, GB_Check, Nennweite, uB, oB, SV, HV, HV_Verfüllung, TR, LZ, AT, ab, RL, RV, DP_Check, DP_GA,
                 DP_GA_Prozent, DP_SA, DP_SA_Prozent, DP_HV, DP_HV_Prozent, DP_LZ, DP_LZ_Prozent, DP_BV, DP_BV_Prozent,
                 DP_S_SA, DP_S_SA_Prozent, DP_S_AS, DP_S_AS_Prozent, DP_S_SS, DP_S_SS_Prozent, DP_S_FS, DP_S_FS_Prozent,
                 A_uB, A_oB, A_SV, A_AD, A_R, A_HV, A_HV_Verfüllung, A_OA, A_OV, A_BV, A_Aus_BV, A_Abf, A_VB, A_VB_BV,
                 A_G_VB, A_Aushub_Gesamt, A_Verfüllung_Gesamt, V_uB, V_oB, V_RA, V_SV, V_AD, V_RU, V_R, V_LZ, V_LZ_A,
                 V_HV, V_HV_Verfüllung, V_OA, V_OV, V_H_OA, V_H_OA_ges, V_H_OV, O_Aushub_Check, O_Verfüllung_Check,
                 V_BV, V_Aus_BV, V_Aushub_Gesamt, V_OA_ges, V_Aushub_Haltung, V_Verfüllung_Gesamt, V_OV_ges, V_S_OA,
                 V_S_HA, V_Sauber, V_Frost, Aushub_Schacht, Verfüllung_Schacht, V_DP, aktiv, Bauteil, Blattnummer,
                 Blattnummer_Fehler, HA_OZ, GA_OZ, OA_OZ, OA_ges_OZ, uB_OZ, oB_OZ, RA_OZ, SV_OZ, AD_OZ, RU_OZ, LZ_OZ,
                 RV_OZ, LZ_A_OZ, HV_OZ, OV_OZ, OV_ges_OZ, BV_OZ, RL_OZ, VB_OZ, S_GA_OZ, S_GV_OZ, Sauber_OZ, Frost_OZ,
                 GV_OZ, Abf_OZ, DP_OZ, HA_OZ_Fehler, GA_OZ_Fehler, OA_OZ_Fehler, OA_ges_OZ_Fehler, uB_OZ_Fehler,
                 oB_OZ_Fehler, RA_OZ_Fehler, SV_OZ_Fehler, AD_OZ_Fehler, RU_OZ_Fehler, LZ_OZ_Fehler, RV_OZ_Fehler,
                 LZ_A_OZ_Fehler, HV_OZ_Fehler, OV_OZ_Fehler, OV_ges_OZ_Fehler, BV_OZ_Fehler, RL_OZ_Fehler, VB_OZ_Fehler,
                 S_GA_OZ_Fehler, S_GV_OZ_Fehler, Sauber_OZ_Fehler, Frost_OZ_Fehler, GV_OZ_Fehler, Abf_OZ_Fehler,
                 DP_OZ_Fehler] = r;
    // A name bound above but left out here still compiles, and changes to that member would then
    // go unnoticed. A new member has to be entered in both lists.
    return Alle(
        summe, Berechnungsprotokoll, Beschreibung, m_Schachttiefe, Material, DN, DN_Exist, Länge, mind_Länge, red_Länge,
        SA, SA_Verfüllung, max_SA, B_SA_OK, B_SA_OK_Verfüllung, AD, BW, Verbau, VD, Add_B, BV, WD, OD, GB, GB_Check,
        Nennweite, uB, oB, SV, HV, HV_Verfüllung, TR, LZ, AT, ab, RL, RV, DP_Check, DP_GA, DP_GA_Prozent, DP_SA,
        DP_SA_Prozent, DP_HV, DP_HV_Prozent, DP_LZ, DP_LZ_Prozent, DP_BV, DP_BV_Prozent, DP_S_SA, DP_S_SA_Prozent,
        DP_S_AS, DP_S_AS_Prozent, DP_S_SS, DP_S_SS_Prozent, DP_S_FS, DP_S_FS_Prozent, A_uB, A_oB, A_SV, A_AD, A_R, A_HV,
        A_HV_Verfüllung, A_OA, A_OV, A_BV, A_Aus_BV, A_Abf, A_VB, A_VB_BV, A_G_VB, A_Aushub_Gesamt, A_Verfüllung_Gesamt,
        V_uB, V_oB, V_RA, V_SV, V_AD, V_RU, V_R, V_LZ, V_LZ_A, V_HV, V_HV_Verfüllung, V_OA, V_OV, V_H_OA, V_H_OA_ges,
        V_H_OV, O_Aushub_Check, O_Verfüllung_Check, V_BV, V_Aus_BV, V_Aushub_Gesamt, V_OA_ges, V_Aushub_Haltung,
        V_Verfüllung_Gesamt, V_OV_ges, V_S_OA, V_S_HA, V_Sauber, V_Frost, Aushub_Schacht, Verfüllung_Schacht, V_DP,
        aktiv, Bauteil, Blattnummer, Blattnummer_Fehler, HA_OZ, GA_OZ, OA_OZ, OA_ges_OZ, uB_OZ, oB_OZ, RA_OZ, SV_OZ,
        AD_OZ, RU_OZ, LZ_OZ, RV_OZ, LZ_A_OZ, HV_OZ, OV_OZ, OV_ges_OZ, BV_OZ, RL_OZ, VB_OZ, S_GA_OZ, S_GV_OZ, Sauber_OZ,
        Frost_OZ, GV_OZ, Abf_OZ, DP_OZ, HA_OZ_Fehler, GA_OZ_Fehler, OA_OZ_Fehler, OA_ges_OZ_Fehler, uB_OZ_Fehler,
        oB_OZ_Fehler, RA_OZ_Fehler, SV_OZ_Fehler, AD_OZ_Fehler, RU_OZ_Fehler, LZ_OZ_Fehler, RV_OZ_Fehler,
        LZ_A_OZ_Fehler, HV_OZ_Fehler, OV_OZ_Fehler, OV_ges_OZ_Fehler, BV_OZ_Fehler, RL_OZ_Fehler, VB_OZ_Fehler,
        S_GA_OZ_Fehler, S_GV_OZ_Fehler, Sauber_OZ_Fehler, Frost_OZ_Fehler, GV_OZ_Fehler, Abf_OZ_Fehler, DP_OZ_Fehler);
}

std::size_t Summe(std::size_t summe, const Schacht_Daten& r)
{
    const auto& [Protokoll_gedruckt, Schacht_Beschreibung, Berechnungsprotokoll, Deckelhöhe, Geländehöhe, Straßenaufbau,
                 Sohlhöhe_an, Sohlhöhe_ab, Schachttiefe_an, Schachttiefe_ab, Schachttiefe_min, Schachttiefe_ist,
                 V_Check, Abmessungen_Check, Rechteck, Breite, Länge, Höhe, min_Höhe, WD, AR, Add_B, BW, Verbau, VD, zT,
                 Sauber, Frost, m_SA, m_SA_Verfüllung, max_Schachttiefe, max_DN, max_WD, AT, AT_BW, AL, AB, ID,
                 A_Sauber, A_Frost, A_Aushub_Gesamt, A_OA, A_OV, A_VB, A_Abf, V_Sauber, V_Frost, V_SV, V_OV, V_OA,
                 V_Rohr, Aushub_Gesamt, Verfüllung_Gesamt] = r;
    return Alle(summe, Protokoll_gedruckt, Schacht_Beschreibung, Berechnungsprotokoll, Deckelhöhe, Geländehöhe,
                Straßenaufbau, Sohlhöhe_an, Sohlhöhe_ab, Schachttiefe_an, Schachttiefe_ab, Schachttiefe_min,
                Schachttiefe_ist, V_Check, Abmessungen_Check, Rechteck, Breite, Länge, Höhe, min_Höhe, WD, AR, Add_B,
                BW, Verbau, VD, zT, Sauber, Frost, m_SA, m_SA_Verfüllung, max_Schachttiefe, max_DN, max_WD, AT, AT_BW,
                AL, AB, ID, A_Sauber, A_Frost, A_Aushub_Gesamt, A_OA, A_OV, A_VB, A_Abf, V_Sauber, V_Frost, V_SV, V_OV,
                V_OA, V_Rohr, Aushub_Gesamt, Verfüllung_Gesamt);
}

std::size_t Summe(std::size_t summe, const Strang_Daten& r)
{
    const auto& [aktiv, Bezeichnung, Current_Index, Anzahl_Haltung, Haltungen, Schächte] = r;
    // Haltungen and Schächte bring in everything below this record. Current_Index counts too, so a
    // change to it alone gives another sum.
    return Alle(summe, aktiv, Bezeichnung, Current_Index, Anzahl_Haltung, Haltungen, Schächte);
}

std::size_t Summe(std::size_t summe, const Parameter_Daten& r)
{
    const auto& [Straßenaufbau, Oberfläche_Verfüllung, Abdeckung, Böschungswinkel, Verbaudicke, Auflagerwinkel,
                 Untere_Bettung, Wandstärke, Arbeitsraum, S_Verbaudicke, Zusätzliche_Tiefe, S_Böschungswinkel,
                 Sauberkeitsschicht, Frostschutzschicht, INGRADA_Dir, D83_Datei, GUID, VOB, DA11_Auftrag,
                 DA11_Überschrift, DA11_OZ_Maske] = r;
    return Alle(summe, Straßenaufbau, Oberfläche_Verfüllung, Abdeckung, Böschungswinkel, Verbaudicke, Auflagerwinkel,
                Untere_Bettung, Wandstärke, Arbeitsraum, S_Verbaudicke, Zusätzliche_Tiefe, S_Böschungswinkel,
                Sauberkeitsschicht, Frostschutzschicht, INGRADA_Dir, D83_Datei, GUID, VOB, DA11_Auftrag,
                DA11_Überschrift, DA11_OZ_Maske);
}

std::size_t Summe(std::size_t summe, const Deponie_Parameter& r)
{
    const auto& [Berechnung, SA, SA_Prozent, HV, HV_Prozent, LZ, LZ_Prozent, BV, BV_Prozent, S_SA, S_SA_Prozent, S_AS,
                 S_AS_Prozent, S_FS, S_FS_Prozent, S_SS, S_SS_Prozent, GA, GA_Prozent] = r;
    // Position matters among members of the same kind: exchanging two different values, say those
    // of SA and HV, changes the sum although the set of values is the same.
    return Alle(summe, Berechnung, SA, SA_Prozent, HV, HV_Prozent, LZ, LZ_Prozent, BV, BV_Prozent, S_SA, S_SA_Prozent,
                S_AS, S_AS_Prozent, S_FS, S_FS_Prozent, S_SS, S_SS_Prozent, GA, GA_Prozent);
}

std::size_t Summe(std::size_t summe, const Druck_Kopf_Daten& r)
{
    const auto& [Text1, Text2, Text3, Text4, Text1_Flag, Text2_Flag, Text3_Flag, Text4_Flag, Line_Flag] = r;
    // A text moved from Text1 to Text2 is seen as a change, since each text is hashed on top of a
    // different running sum.
    return Alle(summe, Text1, Text2, Text3, Text4, Text1_Flag, Text2_Flag, Text3_Flag, Text4_Flag, Line_Flag);
}

std::size_t Summe(std::size_t summe, const Rohrtyp_Daten& r)
{
    const auto& [DN, WD, GB, NW] = r;
    // Written out, this is Summe(Summe(Summe(Summe(summe, DN), WD), GB), NW).
    return Alle(summe, DN, WD, GB, NW);
}

std::size_t Summe(std::size_t summe, const Material_Daten& r)
{
    const auto& [Material, Rohrtypen] = r;
    return Alle(summe, Material, Rohrtypen);
}

std::size_t Summe(std::size_t summe, const Rohrtyp_Tabelle& r)
{
    const auto& [Materialien, Material_Datei, Material_Stempel, Material_Lokal, Material_Show, Lade_Hinweise] = r;
    return Alle(summe, Materialien, Material_Datei, Material_Stempel, Material_Lokal, Material_Show, Lade_Hinweise);
}

std::size_t Summe(std::size_t summe, const Projekt& r)
{
    const auto& [Strang_Array, Current_Strang, Current_List_Index, Massen_Datei, Def_Datei, Demo_Projekt,
                 Massen_Revision, Parameter, Deponie, Druck_Kopf, Protokoll_Abruf, Vorgabe_Parameter, Katalog,
                 Path_Demo_Projekt, Path_DIN_EN_1610_Ini, Path_Standard_Lst] = r;
    // Positions, file names and paths count like the rest, so a different sum tells that some
    // member changed, not which one or whether it was entered data.
    return Alle(summe, Strang_Array, Current_Strang, Current_List_Index, Massen_Datei, Def_Datei, Demo_Projekt,
                Massen_Revision, Parameter, Deponie, Druck_Kopf, Protokoll_Abruf, Vorgabe_Parameter, Katalog,
                Path_Demo_Projekt, Path_DIN_EN_1610_Ini, Path_Standard_Lst);
}

}  // namespace hier
}  // namespace

// The fixed start value 0 makes two calls comparable. Different sums prove that something differs;
// equal sums make equality very likely but, as with every hash, do not prove it. Each call walks
// the entire project, so its cost grows with the project's size.
std::size_t Projekt_Summe(const Projekt& projekt) { return hier::Summe(0, projekt); }
