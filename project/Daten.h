/*
 * Holds the data of an open project as plain structs, with no calculation and no checking. The one
 * piece of logic serves a section's position numbers: each is a named field and can also be
 * reached by key number through two parallel tables of member pointers, which OZ and OZ_Fehler
 * index. Keeping the section count in step with the arrays and key numbers in range is left to the
 * code that uses the records. The field tables in project/Felder.cpp bind to the members by name,
 * so a new member also needs a row there before it can be read, written or cleared through them.
 */
#pragma once
// The records of an open project: lines (Strang_Daten), each with its
// sections (Haltung_Daten) and manholes (Schacht_Daten). Every field carries
// its project-file key as name and is declared in record order. A default
// constructed record is the fresh record every creator starts from: all
// numbers 0, all flags 0, all texts empty.
//
// Section i of a line runs from manhole i (prefix A_) to manhole i+1
// (prefix E_); a line with n sections holds n+1 manholes.
//
// Which fields the project file stores, under which key, with which default
// and whether they are inputs or results: project/Felder.h.
#include "common/Array1.h"
#include "common/Protokoll_Puffer.h"

#include <QString>
#include <array>
#include <cstdint>

// Every member except Berechnungsprotokoll has a row in Haltung_Felder, which gives its role as
// input, result or never stored. The initial zeros matter because most members are plain numbers,
// which would otherwise start undefined.
struct Haltung_Daten {
    Protokoll_Puffer Berechnungsprotokoll;
    QString Beschreibung;
    float m_Schachttiefe = 0;
    QString Material;
    int16_t DN = 0;
    int16_t DN_Exist = 0;
    float Länge = 0;
    float mind_Länge = 0;
    float red_Länge = 0;
    float SA = 0;
    float SA_Verfüllung = 0;
    float max_SA = 0;
    float B_SA_OK = 0;
    float B_SA_OK_Verfüllung = 0;
    float AD = 0;
    float BW = 0;
    int16_t Verbau = 0;
    float VD = 0;
    float Add_B = 0;
    float BV = 0;
    float WD = 0;
    float OD = 0;
    float GB = 0;
    int16_t GB_Check = 0;
    float Nennweite = 0;
    float uB = 0;
    float oB = 0;
    float SV = 0;
    float HV = 0;
    float HV_Verfüllung = 0;
    float TR = 0;
    float LZ = 0;
    float AT = 0;
    float ab = 0;
    float RL = 0;
    float RV = 0;
    int16_t DP_Check = 0;
    int16_t DP_GA = 0;
    // This and the other percentages start at 0 in a fresh record, while the field table names 100
    // as their default. A fresh record and one filled from the table's defaults therefore differ.
    float DP_GA_Prozent = 0;
    int16_t DP_SA = 0;
    float DP_SA_Prozent = 0;
    int16_t DP_HV = 0;
    float DP_HV_Prozent = 0;
    int16_t DP_LZ = 0;
    float DP_LZ_Prozent = 0;
    int16_t DP_BV = 0;
    float DP_BV_Prozent = 0;
    int16_t DP_S_SA = 0;
    float DP_S_SA_Prozent = 0;
    int16_t DP_S_AS = 0;
    float DP_S_AS_Prozent = 0;
    int16_t DP_S_SS = 0;
    float DP_S_SS_Prozent = 0;
    int16_t DP_S_FS = 0;
    float DP_S_FS_Prozent = 0;
    // Areas, m²
    float A_uB = 0;
    float A_oB = 0;
    float A_SV = 0;
    float A_AD = 0;
    float A_R = 0;
    float A_HV = 0;
    float A_HV_Verfüllung = 0;
    float A_OA = 0;
    float A_OV = 0;
    float A_BV = 0;
    float A_Aus_BV = 0;
    float A_Abf = 0;
    float A_VB = 0;
    float A_VB_BV = 0;
    float A_G_VB = 0;
    float A_Aushub_Gesamt = 0;
    float A_Verfüllung_Gesamt = 0;
    // Volumes, m³
    float V_uB = 0;
    float V_oB = 0;
    float V_RA = 0;
    float V_SV = 0;
    float V_AD = 0;
    float V_RU = 0;
    float V_R = 0;
    float V_LZ = 0;
    float V_LZ_A = 0;
    float V_HV = 0;
    float V_HV_Verfüllung = 0;
    float V_OA = 0;
    float V_OV = 0;
    float V_H_OA = 0;
    float V_H_OA_ges = 0;
    float V_H_OV = 0;
    int16_t O_Aushub_Check = 0;
    int16_t O_Verfüllung_Check = 0;
    float V_BV = 0;
    float V_Aus_BV = 0;
    float V_Aushub_Gesamt = 0;
    float V_OA_ges = 0;
    float V_Aushub_Haltung = 0;
    float V_Verfüllung_Gesamt = 0;
    float V_OV_ges = 0;
    float V_S_OA = 0;
    float V_S_HA = 0;
    float V_Sauber = 0;
    float V_Frost = 0;
    float Aushub_Schacht = 0;
    float Verfüllung_Schacht = 0;
    float V_DP = 0;
    // The field table's default is -1 here but 1 for a line's aktiv. Both are nonzero, so a
    // comparison with 1 would treat them differently.
    int16_t aktiv = 0;
    int32_t Bauteil = 0;
    int16_t Blattnummer = 0;
    QString Blattnummer_Fehler;
    // Position numbers (OZ), one per quantity key in quantity-key order.
    QString HA_OZ, GA_OZ, OA_OZ, OA_ges_OZ, uB_OZ, oB_OZ, RA_OZ, SV_OZ, AD_OZ, RU_OZ, LZ_OZ, RV_OZ, LZ_A_OZ, HV_OZ,
        OV_OZ, OV_ges_OZ, BV_OZ, RL_OZ, VB_OZ, S_GA_OZ, S_GV_OZ, Sauber_OZ, Frost_OZ, GV_OZ, Abf_OZ, DP_OZ;
    // Error texts of the OZ check, same order; never saved.
    QString HA_OZ_Fehler, GA_OZ_Fehler, OA_OZ_Fehler, OA_ges_OZ_Fehler, uB_OZ_Fehler, oB_OZ_Fehler, RA_OZ_Fehler,
        SV_OZ_Fehler, AD_OZ_Fehler, RU_OZ_Fehler, LZ_OZ_Fehler, RV_OZ_Fehler, LZ_A_OZ_Fehler, HV_OZ_Fehler,
        OV_OZ_Fehler, OV_ges_OZ_Fehler, BV_OZ_Fehler, RL_OZ_Fehler, VB_OZ_Fehler, S_GA_OZ_Fehler, S_GV_OZ_Fehler,
        Sauber_OZ_Fehler, Frost_OZ_Fehler, GV_OZ_Fehler, Abf_OZ_Fehler, DP_OZ_Fehler;

    // The number of quantity keys, and the OZ fields by key number k (1..26,
    // quantity-key order) for code that walks all keys.
    static constexpr int OZ_Anzahl = 26;
    // Key numbers count from 1 and the table from 0: OZ(1) is HA_OZ, OZ(5) reads entry 4 and is
    // uB_OZ, OZ(26) is DP_OZ. The index is not checked, so k must lie in 1..OZ_Anzahl. The result
    // refers into this record and lives no longer than it.
    QString& OZ(int k) { return this->*OZ_Felder[static_cast<std::size_t>(k - 1)]; }
    const QString& OZ(int k) const { return this->*OZ_Felder[static_cast<std::size_t>(k - 1)]; }
    // Takes the same k as OZ, so OZ_Fehler(5) is uB_OZ_Fehler, the text belonging to OZ(5).
    QString& OZ_Fehler(int k) { return this->*OZ_Fehler_Felder[static_cast<std::size_t>(k - 1)]; }
    const QString& OZ_Fehler(int k) const { return this->*OZ_Fehler_Felder[static_cast<std::size_t>(k - 1)]; }

    // Static, so the tables are shared by all records and add nothing to the size of each one.
    static const std::array<QString Haltung_Daten::*, OZ_Anzahl> OZ_Felder;
    static const std::array<QString Haltung_Daten::*, OZ_Anzahl> OZ_Fehler_Felder;
};

// The order here defines the key numbers, so a swap of two entries would silently give code that
// walks the keys the wrong field. Too many entries do not compile, but too few do: the rest become
// null member pointers. A new key therefore needs OZ_Anzahl, this table and the next one changed
// together. Inline lets several source files include the definition.
inline const std::array<QString Haltung_Daten::*, Haltung_Daten::OZ_Anzahl> Haltung_Daten::OZ_Felder = {
    &Haltung_Daten::HA_OZ,   &Haltung_Daten::GA_OZ,     &Haltung_Daten::OA_OZ,    &Haltung_Daten::OA_ges_OZ,
    &Haltung_Daten::uB_OZ,   &Haltung_Daten::oB_OZ,     &Haltung_Daten::RA_OZ,    &Haltung_Daten::SV_OZ,
    &Haltung_Daten::AD_OZ,   &Haltung_Daten::RU_OZ,     &Haltung_Daten::LZ_OZ,    &Haltung_Daten::RV_OZ,
    &Haltung_Daten::LZ_A_OZ, &Haltung_Daten::HV_OZ,     &Haltung_Daten::OV_OZ,    &Haltung_Daten::OV_ges_OZ,
    &Haltung_Daten::BV_OZ,   &Haltung_Daten::RL_OZ,     &Haltung_Daten::VB_OZ,    &Haltung_Daten::S_GA_OZ,
    &Haltung_Daten::S_GV_OZ, &Haltung_Daten::Sauber_OZ, &Haltung_Daten::Frost_OZ, &Haltung_Daten::GV_OZ,
    &Haltung_Daten::Abf_OZ,  &Haltung_Daten::DP_OZ};

// Must keep the order of OZ_Felder entry for entry, since nothing but the position links a number
// to its error text.
inline const std::array<QString Haltung_Daten::*, Haltung_Daten::OZ_Anzahl> Haltung_Daten::OZ_Fehler_Felder = {
    &Haltung_Daten::HA_OZ_Fehler,     &Haltung_Daten::GA_OZ_Fehler,    &Haltung_Daten::OA_OZ_Fehler,
    &Haltung_Daten::OA_ges_OZ_Fehler, &Haltung_Daten::uB_OZ_Fehler,    &Haltung_Daten::oB_OZ_Fehler,
    &Haltung_Daten::RA_OZ_Fehler,     &Haltung_Daten::SV_OZ_Fehler,    &Haltung_Daten::AD_OZ_Fehler,
    &Haltung_Daten::RU_OZ_Fehler,     &Haltung_Daten::LZ_OZ_Fehler,    &Haltung_Daten::RV_OZ_Fehler,
    &Haltung_Daten::LZ_A_OZ_Fehler,   &Haltung_Daten::HV_OZ_Fehler,    &Haltung_Daten::OV_OZ_Fehler,
    &Haltung_Daten::OV_ges_OZ_Fehler, &Haltung_Daten::BV_OZ_Fehler,    &Haltung_Daten::RL_OZ_Fehler,
    &Haltung_Daten::VB_OZ_Fehler,     &Haltung_Daten::S_GA_OZ_Fehler,  &Haltung_Daten::S_GV_OZ_Fehler,
    &Haltung_Daten::Sauber_OZ_Fehler, &Haltung_Daten::Frost_OZ_Fehler, &Haltung_Daten::GV_OZ_Fehler,
    &Haltung_Daten::Abf_OZ_Fehler,    &Haltung_Daten::DP_OZ_Fehler};

// As with sections, Berechnungsprotokoll is the one member without a row in the field table.
// Several names, such as Länge, WD and BW, also occur in Haltung_Daten, where they are separate
// values with their own defaults.
struct Schacht_Daten {
    int16_t Protokoll_gedruckt = 0;
    QString Schacht_Beschreibung;
    Protokoll_Puffer Berechnungsprotokoll;
    float Deckelhöhe = 0;
    float Geländehöhe = 0;
    float Straßenaufbau = 0;
    float Sohlhöhe_an = 0;
    float Sohlhöhe_ab = 0;
    float Schachttiefe_an = 0;
    float Schachttiefe_ab = 0;
    float Schachttiefe_min = 0;
    float Schachttiefe_ist = 0;
    int16_t V_Check = 0;
    int16_t Abmessungen_Check = 0;
    int16_t Rechteck = 0;
    float Breite = 0;
    float Länge = 0;
    float Höhe = 0;
    float min_Höhe = 0;
    float WD = 0;
    float AR = 0;
    float Add_B = 0;
    // The field table's default is 90, against 0 for a section's BW.
    float BW = 0;
    int16_t Verbau = 0;
    float VD = 0;
    float zT = 0;
    float Sauber = 0;
    float Frost = 0;
    // Never stored, unlike m_SA_Verfüllung next to it, which is stored as a result.
    float m_SA = 0;
    float m_SA_Verfüllung = 0;
    float max_Schachttiefe = 0;
    float max_DN = 0;
    float max_WD = 0;
    float AT = 0;
    float AT_BW = 0;
    float AL = 0;
    float AB = 0;
    float ID = 0;
    // Areas, m²
    float A_Sauber = 0;
    float A_Frost = 0;
    float A_Aushub_Gesamt = 0;
    float A_OA = 0;
    float A_OV = 0;
    float A_VB = 0;
    float A_Abf = 0;
    // Volumes, m³
    float V_Sauber = 0;
    float V_Frost = 0;
    float V_SV = 0;
    float V_OV = 0;
    float V_OA = 0;
    float V_Rohr = 0;
    float Aushub_Gesamt = 0;
    float Verfüllung_Gesamt = 0;
};

struct Strang_Daten {
    int16_t aktiv = 0;
    QString Bezeichnung;
    int32_t Current_Index = 0;
    // The field table carries this count but not the two arrays, so whoever changes it must size
    // them to match. With 3 sections, Haltungen runs 1..3 and Schächte 1..4, and section 3 lies
    // between manholes 3 and 4.
    int16_t Anzahl_Haltung = 0;
    Array1<Haltung_Daten> Haltungen;  // 1..Anzahl_Haltung
    Array1<Schacht_Daten> Schächte;   // 1..Anzahl_Haltung+1
};
