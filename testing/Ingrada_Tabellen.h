#pragma once
// A project's manholes and sections as an imported INGRADA database holds
// them, in memory: each manhole of a line once in line order, each section
// from its start (upper) to its end (lower) manhole with its inverts,
// length, material, nominal width and description. For tests and the
// window gallery, which need tables without a data source.
#include "links/INGRADA_Modul.h"
#include "project/Projekt.h"

inline INGRADA_Tabellen Ingrada_Tabellen_Aus(const Projekt& p)
{
    INGRADA_Tabellen t;
    for (int32_t n = 1; n <= p.Strang_Anzahl(); ++n) {
        const Strang_Daten& s = p.Strang(n);
        const int32_t erster = t.KSch.Anzahl + 1;
        for (int32_t i = 1; i <= s.Anzahl_Haltung + 1; ++i) {
            const Schacht_Daten& m = s.Schächte(static_cast<std::size_t>(i));
            INGRADA_Schacht k;
            k.Ident = m.Schacht_Beschreibung;
            k.Ort = QStringLiteral("Musterstadt");
            k.Deckelhoehe = m.Deckelhöhe;
            k.Sohlenhoehe = m.Sohlhöhe_ab;
            k.Schachthoehe = m.Schachttiefe_ab;
            t.KSch.Array.push_back(k);
            ++t.KSch.Anzahl;
        }
        for (int32_t i = 1; i <= s.Anzahl_Haltung; ++i) {
            const Haltung_Daten& h = s.Haltungen(static_cast<std::size_t>(i));
            INGRADA_Haltung k;
            k.ksch_o_Index = erster + i - 1;
            k.ksch_u_Index = erster + i;
            k.ksch_o_Ident = t.KSch.Array[static_cast<std::size_t>(k.ksch_o_Index)].Ident;
            k.ksch_u_Ident = t.KSch.Array[static_cast<std::size_t>(k.ksch_u_Index)].Ident;
            k.Sohlh_o = s.Schächte(static_cast<std::size_t>(i)).Sohlhöhe_ab;
            k.Sohlh_u = s.Schächte(static_cast<std::size_t>(i + 1)).Sohlhöhe_an;
            k.Laengeh = h.Länge;
            k.Lagebez = h.Beschreibung;
            k.kMat_Ident = h.Material;
            k.Profilhoehe = h.Nennweite;
            k.Sammlerbez = s.Bezeichnung;
            t.KHal.Array.push_back(k);
            ++t.KHal.Anzahl;
        }
    }
    return t;
}
