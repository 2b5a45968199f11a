/*
 * Keeps the lines in a vector and numbers them from 1: Strang(1) is element 0.
 */
#pragma once
#include "project/Daten.h"

struct Projekt {
    std::vector<Strang_Daten> Strang_Array;
    int32_t Current_Strang = 0;
    Strang_Daten& Strang(int32_t n) { return Strang_Array[static_cast<std::size_t>(n - 1)]; }
    const Strang_Daten& Strang(int32_t n) const { return Strang_Array[static_cast<std::size_t>(n - 1)]; }
};
