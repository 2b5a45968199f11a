#pragma once
// The engine's run over one section: bound to the records for its length.
#include "project/Projekt.h"

struct Haltung_Lauf {
    Projekt& projekt;
    Strang_Daten& strang;
    Haltung_Daten& h;
    int32_t nummer = 0;
};

void Haltung_Rechnen(Haltung_Lauf& lauf);
