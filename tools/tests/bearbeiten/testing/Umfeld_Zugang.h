/*
 * Builds a Projekt_Umfeld for tests through its private constructor, as a friend.
 */
#pragma once
#include "project/Projekt_Umfeld.h"

struct Umfeld_Zugang {
    static Projekt_Umfeld Machen(Projekt_Dokument& d) { return Projekt_Umfeld(d); }
};
