#pragma once
// The records, as small as the planted cases need them.
#include "common/Protokoll_Puffer.h"

#include <QString>
#include <cstdint>
#include <vector>

struct Haltung_Daten {
    Protokoll_Puffer Berechnungsprotokoll;
    float Länge = 0;
    QString OZ;
    static constexpr int OZ_Anzahl = 26;
    QString& Text() { return OZ; }
    const QString& Text() const { return OZ; }
};

struct Strang_Daten {
    int16_t aktiv = 0;
    std::vector<Haltung_Daten> Haltungen;
};
