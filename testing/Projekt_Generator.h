#pragma once
// Synthetic projects for tests and benchmarks, and the shipped sample
// project. Everything is derived from a seed by a fixed generator, so the
// same options give the same project on every machine.
#include <cstdint>

struct Projekt;

struct Generator_Optionen {
    int32_t Stränge = 1;     // lines (at least 1)
    int32_t Haltungen = 10;  // sections of the whole project, spread over the lines (at least one per line)
    uint32_t Saat = 1;       // seed
    // Switches the project's soil disposal on (zones and a few sections with
    // settings of their own).
    bool Deponie = true;
};

// Replaces the project part of projekt (lines, view state, parameters) by a
// synthetic project; keeps the program-wide part (global defaults,
// catalogue, paths). Pipes are taken from projekt.Katalog when it holds any,
// else from a small built-in choice. The mix covers shored and sloped
// trenches (90°, 60°, 45°), deviating trench widths, soil improvement,
// separately billed surfaces, round and rectangular manholes with table or
// entered dimensions, depths from levels and entered depths, sections with
// soil-disposal settings of their own, position numbers, descriptions with
// umlauts, and inactive lines and sections.
void Projekt_Erzeugen(Projekt& projekt, const Generator_Optionen& optionen);

// Reads the shipped pipe catalogue (data/Material.txt) into projekt's
// catalogue; false when the file cannot be read.
bool Mitgelieferten_Katalog_Laden(Projekt& projekt);

// The sample project "Demo.Massen": a small sewer project of three lines
// with twelve sections in a street of a made-up town; inputs only (the
// results come from a recalculation). Parameters start from
// projekt.Vorgabe_Parameter.
void Demo_Projekt_Erzeugen(Projekt& projekt);
