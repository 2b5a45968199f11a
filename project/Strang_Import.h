#pragma once
// Lines of another project file taken into the open project, without any
// window: the file's version against the program's, the list of its lines
// for the choice, and the chosen lines read as the open reads its own (same
// field tables and defaults), through the INI cache's slot Import. The
// records of the open project are not touched here: the lines are built
// aside, checked against the project's limits and handed to the caller,
// who appends them in one edit (Import_Anhängen) and recalculates.
#include "project/Daten.h"
#include "project/Projekt_Aenderung.h"
#include "project/Projektdatei.h"

#include <QString>
#include <cstdint>
#include <vector>

class Ini_Cache;
struct Projekt;
struct Rohrtyp_Tabelle;

// The file against the running program, compared as the messages show the
// versions (one decimal) and, at the same version, by the revision texts'
// character codes. The program's revision is empty, so any revision of the
// program's version counts as newer.
enum class Versions_Stand : uint8_t { Älter, Gleich, Neuer };
Versions_Stand Version_Einordnen(const Projektdatei_Version& datei, float programm_version,
                                 const QString& programm_revision);

// One line of the other file as the choice shows it.
struct Import_Strang {
    QString Bezeichnung;         // trimmed; empty gives the section name "Strang_<i>"
    int32_t Anzahl_Haltung = 0;  // as the file counts; negative: cannot be imported
    // A line with a negative count is shown unchecked, locked and grey.
    bool Wählbar() const { return Anzahl_Haltung >= 0; }
};

struct Import_Auflistung {
    enum class Art : uint8_t {
        Lesbar,      // Stränge holds every line of the file
        Leer,        // the file lists no line
        Beschädigt,  // a count is out of range, the file is cut short or holds records beyond its
                     // counts (Grund says which): nothing is offered
    };
    Art Ergebnis = Art::Leer;
    std::vector<Import_Strang> Stränge;  // index 0 = line 1 of the file
    QString Grund;
};

// The lines of datei, already in cache slot Import. The counts are checked
// by the rules of the open: at most Projektdatei_Max_Anzahl lines and
// sections per line, all sections together at most
// Projektdatei_Max_Haltungen; a damaged count is refused before anything
// is allocated for it, and so is a file cut short or holding records beyond
// its counts (Projektdatei_Beschädigt_Weil).
Import_Auflistung Import_Auflisten(Ini_Cache& cache, const QString& datei);

// What the user chose: per row of the list (index 0 = line 1), checked and
// the name in the row (the take-over uses the row's name).
struct Import_Wahl {
    bool Aktiv = false;
    QString Bezeichnung;
};

struct Import_Übernahme {
    std::vector<Strang_Daten> Stränge;  // in file order, each active with its sections and manholes
    QString Fehler;                     // not empty: nothing is taken (German, for the message)
};

// Reads the chosen lines that have sections (the file's count read again);
// rows not checked, and lines without sections, are passed over. Each line
// is active, named after its row, keeps its Current_Index (1 when outside
// its sections), its sections' sheet numbers and components, and no
// position numbers. Refused as a whole (Fehler) when the project would then
// hold more than Projektdatei_Max_Anzahl lines or Projektdatei_Max_Haltungen
// sections, so that the saved file can be opened again.
Import_Übernahme Import_Stränge_Lesen(Ini_Cache& cache, const QString& datei, const Rohrtyp_Tabelle& katalog,
                                      const std::vector<Import_Wahl>& wahl, int32_t vorhandene_stränge,
                                      int64_t vorhandene_haltungen);

// Sections of all lines of projekt.
int64_t Haltungen_Gesamt(const Projekt& projekt);

// Appends the lines at the end of the project; the current line and every
// existing line stay as they are.
void Import_Anhängen(Projekt& projekt, std::vector<Strang_Daten>&& stränge);

// The same as an edit: reaches every line (the count of lines changes).
class Stränge_Anhängen final : public Projekt_Änderung {
public:
    explicit Stränge_Anhängen(std::vector<Strang_Daten>&& stränge) : stränge_(std::move(stränge)) {}
    void Ausführen(Projekt& projekt, Dokument_Schlüssel) override { Import_Anhängen(projekt, std::move(stränge_)); }

private:
    std::vector<Strang_Daten> stränge_;
};
