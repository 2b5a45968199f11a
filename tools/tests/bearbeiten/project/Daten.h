#pragma once
// The records, as small as the planted cases need them.
#include <QString>
#include <cstdint>
#include <vector>

struct Haltung_Daten {
    int32_t Länge = 0;
};

struct Strang_Daten {
    int32_t aktiv = 0;
    std::vector<Haltung_Daten> Haltungen{2};
    QString Name;
    int32_t& Wert() { return aktiv; }
    const int32_t& Wert() const { return aktiv; }
};
