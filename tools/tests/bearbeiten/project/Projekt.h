#pragma once
#include "project/Daten.h"
#include "project/Parameter.h"

struct Projekt {
    int32_t Current_Strang = 0;
    std::vector<Strang_Daten> Strang_Array{2};
    Deponie_Parameter Deponie;
    Strang_Daten& Strang(int32_t i) { return Strang_Array[static_cast<std::size_t>(i - 1)]; }
    const Strang_Daten& Strang(int32_t i) const { return Strang_Array[static_cast<std::size_t>(i - 1)]; }
};
