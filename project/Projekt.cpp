#include "project/Projekt.h"

#include "common/Nur_Werte.h"
#include "project/Protokoll_Quelle.h"

// The records hold values only, however deep (common/Nur_Werte.h says what
// the compiler sees of it): a const record, as the document hands them out,
// gives nothing writable, and a copy reaches nothing of its original.
// Checked here once, not in every unit that includes the records.
static_assert(Nur_Werte<Projekt>,
              "a record holds a pointer or a reference (the first type of the chain above that is no value)");

void Projekt_Leeren(Projekt& projekt)
{
    projekt.Strang_Array.clear();
    projekt.Current_Strang = 0;
    projekt.Current_List_Index.clear();
    projekt.Massen_Datei.clear();
    projekt.Def_Datei.clear();
    projekt.Demo_Projekt = 0;
    projekt.Massen_Revision.clear();
    projekt.Parameter = Parameter_Daten{};
    projekt.Deponie = Deponie_Parameter{};
    projekt.Druck_Kopf = Druck_Kopf_Daten{};
    projekt.Protokoll_Abruf.reset();
}

void Strang_Dimensionieren(Strang_Daten& strang, int16_t n)
{
    if (n < 0) n = 0;
    strang.Haltungen.clear();
    strang.Schächte.clear();
    strang.Haltungen.resize(static_cast<std::size_t>(n));
    strang.Schächte.resize(static_cast<std::size_t>(n) + 1);
    strang.Anzahl_Haltung = n;
}
