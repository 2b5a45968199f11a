#pragma once
// Small hand-made projects for the quantity list and the DA11 file: lines of
// sections whose quantities are set directly (no calculation).
#include "common/Message.h"
#include "project/Projekt.h"

#include <QString>
#include <initializer_list>

struct Mengen_Projekt {
    Projekt projekt;
    Scripted_Messages messages;

    Mengen_Projekt() { projekt.Parameter.DA11_OZ_Maske = QStringLiteral("1122PPP"); }

    // A line of n sections between the manholes <prefix>1 … <prefix>n+1,
    // all active, pipe "SB" DN 300; returns its number.
    int32_t Strang(const QString& name, int16_t n, const QString& schacht = QStringLiteral("S"), int16_t aktiv = 1)
    {
        Strang_Daten s;
        s.aktiv = aktiv;
        s.Bezeichnung = name;
        Strang_Dimensionieren(s, n);
        for (int16_t j = 1; j <= n + 1; ++j)
            s.Schächte(static_cast<std::size_t>(j)).Schacht_Beschreibung = schacht + QString::number(j);
        for (int16_t j = 1; j <= n; ++j) {
            Haltung_Daten& h = s.Haltungen(static_cast<std::size_t>(j));
            h.aktiv = 1;
            h.Material = QStringLiteral("SB");
            h.DN = 300;
            h.Nennweite = 300;
        }
        projekt.Strang_Array.push_back(s);
        return projekt.Strang_Anzahl();
    }
    Haltung_Daten& h(int32_t i, int32_t j) { return projekt.Haltung(i, j); }
};
