#pragma once
// The project commands' surroundings over a test's own document, window and
// services, for the tests and benchmarks of the commands; in the program
// only the session makes them (the one writer: docs/ARCHITECTURE.md).
#include "project/Projekt_Umfeld.h"

struct Umfeld_Zugang {
    Umfeld_Zugang(Projekt_Dokument& dokument, Projekt_Fenster& fenster, Message_Service& messages, Ini_Cache& cache,
                  const Umgebung& umgebung, bool batch_modus = false)
        : u(dokument, fenster, messages, cache, umgebung, batch_modus)
    {}
    Projekt_Umfeld u;
};
