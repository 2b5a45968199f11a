// A page's own edit: it writes the records for the length of its call.
#include "project/Projekt_Dokument.h"

class Seite_Übernahme final : public Projekt_Änderung {
public:
    void Ausführen(Projekt& projekt, Dokument_Schlüssel) override
    {
        Strang_Daten& s = projekt.Strang(1);
        s.Haltungen[0].Länge = 12;
    }
};
