#pragma once
// The records, as small as the planted cases need them.
#include <cstdint>
#include <vector>

struct Haltung_Daten {
    int32_t Länge = 0;
};

struct Strang_Daten {
    int32_t aktiv = 0;
    std::vector<Haltung_Daten> Haltungen{2};
};
