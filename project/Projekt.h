#pragma once
// The open project as one object: its lines with their sections and
// manholes, its parameters, the pipe catalogue, the global defaults and the
// current line. The document owns it (project/Projekt_Dokument.h) and hands
// it out to read; nothing of it lives in globals. The page shown and the
// quantity list's grouping are the document's view state
// (Projekt_Dokument::Ansicht).
#include "common/Array1.h"
#include "project/Daten.h"
#include "project/Katalog.h"
#include "project/Parameter.h"

#include <QString>
#include <cstdint>
#include <memory>

class Protokoll_Quelle;

struct Projekt {
    // Lines 1..Strang_Anzahl(); at least one while a project is open.
    Array1<Strang_Daten> Strang_Array;
    int16_t Strang_Anzahl() const { return static_cast<int16_t>(Strang_Array.size()); }

    // View state
    int32_t Current_Strang = 0;  // current line (1..Strang_Anzahl)
    QString Current_List_Index;  // list position, written back unchanged

    // Files
    QString Massen_Datei;      // full path of the project file; empty while it has none
    QString Def_Datei;         // project path with extension "Def"; empty with Massen_Datei
    int16_t Demo_Projekt = 0;  // the open project is the sample project
    QString Massen_Revision;   // revision text of the file being read (capitals)

    // Parameters of the project
    Parameter_Daten Parameter;
    Deponie_Parameter Deponie;
    Druck_Kopf_Daten Druck_Kopf;

    // Set by a recalculation that left the records' protocols to be written
    // when asked (project/Protokoll_Quelle.h); readers take them there.
    std::shared_ptr<const Protokoll_Quelle> Protokoll_Abruf;

    // Program-wide, kept when a project is replaced (Projekt_Leeren):
    // the global defaults from "UVO.INI", the pipe catalogue and the paths
    // the main window sets when it loads.
    Parameter_Daten Vorgabe_Parameter;
    Rohrtyp_Tabelle Katalog;
    QString Path_Demo_Projekt;     // "Demo/Demo.Massen" in the data root
    QString Path_DIN_EN_1610_Ini;  // the user's "DIN_EN_1610.ini"
    QString Path_Standard_Lst;     // the standard quantity-list layout "Standard.lst"

    // Line n, section i of line n, manhole i of line n (all 1-based).
    Strang_Daten& Strang(int32_t n) { return Strang_Array(static_cast<std::size_t>(n)); }
    const Strang_Daten& Strang(int32_t n) const { return Strang_Array(static_cast<std::size_t>(n)); }
    Haltung_Daten& Haltung(int32_t n, int32_t i) { return Strang(n).Haltungen(static_cast<std::size_t>(i)); }
    const Haltung_Daten& Haltung(int32_t n, int32_t i) const
    {
        return Strang(n).Haltungen(static_cast<std::size_t>(i));
    }
    Schacht_Daten& Schacht(int32_t n, int32_t i) { return Strang(n).Schächte(static_cast<std::size_t>(i)); }
    const Schacht_Daten& Schacht(int32_t n, int32_t i) const { return Strang(n).Schächte(static_cast<std::size_t>(i)); }
};

// Empties the project part (lines, view state, file names, parameters) and
// keeps the program-wide part (global defaults, catalogue, paths). New and
// open start from here.
void Projekt_Leeren(Projekt& projekt);

// Re-dimensions a line to n sections and n+1 manholes, all fresh records,
// and sets Anzahl_Haltung; aktiv, Bezeichnung and Current_Index are kept.
void Strang_Dimensionieren(Strang_Daten& strang, int16_t n);
