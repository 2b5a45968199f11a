#pragma once
// The ".Massen" project file: an INI-form text file (Windows-1252, CR LF)
// that holds the whole project, inputs and results alike, in a fixed order.
// Writing builds the complete file in memory; reading goes through INI cache
// slot 0 and takes back only the inputs (results are recomputed after every
// open).
//
// Two generations exist. The current one (version above 2, or any revision
// text) keeps every line in "[Strang_<n>]" with its manholes and sections in
// "[Strang_<n>_Schacht <i>]" and "[Strang_<n>_Haltung <i>]". The old one held
// one line's data in "[Schacht <i>]" / "[Haltung <i>]" and listed further line
// files, which are not opened: every line gets the same sections.
#include "common/Fremde_Zeichen.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class Ini_Cache;
struct Projekt;

// The file section of line n in either generation: "Strang_<n>". (The
// line import reads another project's file by it too.)
QString Strang_Sektion(int32_t n);

// What the file holds but the window shows: the page of the tab strip, the
// grouping chosen for the quantity list, and the two fields of the parameter
// page that are written as they stand there.
// The groupings of the quantity list ("Keine" … "Bauteil+DN+RM"), the
// values 0..Gruppierung_Anzahl-1 of Current_Gruppierung.
inline constexpr int32_t Gruppierung_Anzahl = 9;

struct Projektdatei_Ansicht {
    int32_t Current_Tab = 0;
    int32_t Current_Gruppierung = 0;
    QString INGRADA_Dir_Text;  // written exactly as shown (line breaks aside)
    QString D83_Datei_Text;    // written relative to the project's folder when below it
};

// The whole file as bytes. projekt.Massen_Datei names the file (the D83 path
// is made relative to its folder); the parameter sections come from
// Save_Parameter. Gives the project its GUID first (Guid_Geben), as a save
// does (for the files tests and benchmarks write).
QByteArray Projektdatei_Text(Projekt& projekt, const Projektdatei_Ansicht& ansicht, const QString& version_text);

// The same bytes handed to schreiben in pieces of about stück bytes, so
// that a large project is never held as a whole file in memory. False as
// soon as schreiben has returned false (nothing is handed over after that).
// The save has given the project its GUID before (Guid_Geben).
bool Projektdatei_Schreiben(const Projekt& projekt, const Projektdatei_Ansicht& ansicht, const QString& version_text,
                            const std::function<bool(const char* bytes, qsizetype size)>& schreiben,
                            qsizetype stück = qsizetype{1} << 20);

// Largest count of lines, and of sections per line, that a file may claim.
// The counts are 16-bit in the records; anything beyond is a damaged file.
inline constexpr int32_t Projektdatei_Max_Anzahl = 32767;
// Largest number of sections a file may announce in all its lines together.
// The largest real projects have a few thousand sections; each takes about
// 2 KB of records before its protocol, so this bound keeps a damaged or
// hostile count far below the memory of any computer the program runs on,
// and is checked before anything is allocated.
inline constexpr int64_t Projektdatei_Max_Haltungen = 100000;
// Largest project file that is opened at all (1 GiB): far above the file of
// the largest count above.
inline constexpr int64_t Projektdatei_Max_Bytes = int64_t{1} << 30;

struct Projektdatei_Version {
    float Version = 1.0f;  // "[File]" "Version", default "1.0"
    QString Revision;      // "[File]" "Revision" in capitals
    // No "[File]", but the current generation's records and none of the
    // old one's: a file of the current generation that lost its first
    // lines (by hand).
    bool Aktuell_Ohne_Kopf = false;
    // Current generation: version above 2 or any revision text.
    bool Aktuell() const { return Version > 2.0f || !Revision.isEmpty() || Aktuell_Ohne_Kopf; }
};

// Reads version and revision of datei through cache slot 0 (or another).
// A file without "[File]" counts as version 1.0, and as of the old
// generation unless it holds the current one's count of lines or one of
// its manholes or sections, and neither the old one's count nor a record:
// then it is read as the current generation (Aktuell_Ohne_Kopf), and as
// an older version is asked about and saved again with its head.
Projektdatei_Version Projektdatei_Version_Lesen(Ini_Cache& cache, const QString& datei, int slot = 0);

// A version as the messages show it: in tenths (one decimal), so that a
// version read from a file and the program's compare as the user reads them
// ("2018.0" written is 2018.0 read, whatever the float's last bits).
int64_t Version_Zehntel(float version);
// -1: datei older than programm, 0: the same, 1: newer; at one decimal.
int Versionen_Vergleichen(float datei, float programm);

// Why datei is not read at all, or empty: only a regular file (a link to
// one included) of at most Projektdatei_Max_Bytes that this user may read
// is read; a pipe would
// wait forever and a device could be read without end. Empty also for a
// file that does not exist (the caller tells that itself).
QString Projektdatei_Nicht_Lesbar_Weil(const QString& datei);

// Why datei (loaded into the cache slot) is damaged by a NUL byte, naming
// its line, or empty. No project file holds one where its text is (a
// damaged disk or a copy that failed leaves them; ^Z and NUL after the
// last line end are its end, Ini_Cache::File_End): asked before the
// version and by Projektdatei_Planen. Bytes that hold nothing of a project
// (no "[File]", "[Allgemein]" or record) are not told so, but as no
// project (Projektdatei_Planen).
QString Projektdatei_Nullbyte_Weil(Ini_Cache& cache, const QString& datei, int slot = 0);

// What a file holds, judged before its version is asked about and before
// anything of the open project is replaced. Every way in (the open, the
// batch run, korvat_export, the line import) asks here.
struct Projektdatei_Plan {
    enum class Art {
        Lesbar,       // lines and counts are sound, and the file holds what they name
        Leer,         // nothing but blank lines: opens as a new project under its name
        Ohne_Inhalt,  // the only line has no section and nothing else is there: the same
        Beschädigt,   // no project in it, a count out of range, records beyond the counts,
                      // or cut short (Projektdatei_Beschädigt_Weil)
    };
    Art Ergebnis = Art::Ohne_Inhalt;
    bool Aktuelle_Generation = true;
    std::vector<int16_t> Anzahl_Haltung;  // sections per line, index 0 = line 1
    QString Grund;                        // German reason when Beschädigt
};

// Reads the counts of datei (already loaded into the cache slot) and judges
// the file by them. Damaged is a file
// - that holds a NUL byte (Projektdatei_Nullbyte_Weil);
// - that holds bytes but none of a project's records: neither the count of
//   its generation ("[Allgemein]" "Strang_Anzahl", of the old one
//   "Anzahl_Haltung") nor a line, manhole or section. Any bytes would
//   otherwise be taken for an old version's project without content, and
//   its first save would replace them by an empty project. Where they are
//   the head of a project file ("[File]" or the first bytes of it), the
//   file was cut before its project: "unvollständig", one reason for every
//   such cut;
// - whose line count is not within 1..Projektdatei_Max_Anzahl, a section
//   count beyond it, or all sections together beyond
//   Projektdatei_Max_Haltungen (checked before anything is allocated);
// - that Projektdatei_Beschädigt_Weil finds cut short or holding records
//   beyond its counts;
// - one of whose further lines has no section (its record or its count
//   missing, or below 1), or whose first line has none while it names more.
// Records and keys a whole file lacks are read with their defaults.
Projektdatei_Plan Projektdatei_Planen(Ini_Cache& cache, const QString& datei, const Projektdatei_Version& version,
                                      int slot = 0);

// Why the records of datei (loaded into cache slot) do not agree with its
// counts, in German, or empty when they do. haltungen: the sections of each
// line as the counts give them (index 0 = line 1; the old generation's
// lines share those of line 1; a line of fewer than 1 holds none).
//
// Cut short (a copy or sync that stopped part-way: "Die Datei ist
// unvollständig: ..."), only where a cut can have left the file, which
// keeps the start of what the program writes (head, then line by line its
// record, its manholes, its sections, each record's keys in one order):
// - the last record the counts name is missing: from the one after the
//   last record the file holds (named by the counts or not) on, every
//   record they name is gone;
// - the last line stops part-way (Ini_Cache::File_End::Line_Cut);
// - the file's last section is a manhole or section whose keys are the
//   first ones, not all, of the record of its kind before it, or a line's
//   record without its count of sections.
// A record or key missing while one written after it is there was not cut:
// it is read with its defaults, as hand-made files and other tools write
// them.
//
// Beyond its counts: a line beyond the count of lines, a manhole or section
// beyond its line's count of sections. The reader takes only what the counts
// name, so a count lowered by hand would drop the rest unseen, and the next
// save would lose it; the first such record (in file order) is named.
QString Projektdatei_Beschädigt_Weil(Ini_Cache& cache, const QString& datei, bool aktuell,
                                     const std::vector<int32_t>& haltungen, int slot);

// Reads the lines of a planned file into projekt.Strang_Array (replaced):
// line fields, manholes and sections with their defaults; the catalogue is
// applied to each section right after its nominal width (without protocol
// note); V_Check is taken only for a line's first and last manhole.
void Projektdatei_Stränge_Lesen(Projekt& projekt, Ini_Cache& cache, const QString& datei,
                                const Projektdatei_Plan& plan);

// Manholes 1..anzahl+1 and sections 1..anzahl of line n of a current
// generation file, read into strang (dimensioned to anzahl first) through
// cache slot, by the same tables and rules as the open; mit_oz false clears
// the position numbers instead of taking them. The line's own fields
// (aktiv, Bezeichnung, Current_Index) are the caller's.
struct Rohrtyp_Tabelle;
struct Strang_Daten;
void Projektdatei_Strang_Inhalt_Lesen(Strang_Daten& strang, const Rohrtyp_Tabelle& katalog, Ini_Cache& cache,
                                      const QString& datei, int32_t n, int16_t anzahl, int slot, bool mit_oz);

// "[Allgemein]" "INGRADA_Dir" as read, and "D83_Datei" trimmed.
QString Projektdatei_INGRADA_Dir(Ini_Cache& cache, const QString& datei);
QString Projektdatei_D83_Datei(Ini_Cache& cache, const QString& datei);

// The view state, read and limited: into ansicht Current_Tab (outside 1..3
// it becomes 2) and Current_Gruppierung (held within 0..gruppierung_max),
// into projekt Current_Strang (outside 1..Strang_Anzahl it becomes 1) and
// Current_List_Index (kept as read). ansicht's texts stay as they are.
void Projektdatei_Ansicht_Lesen(Projekt& projekt, Projektdatei_Ansicht& ansicht, Ini_Cache& cache, const QString& datei,
                                int32_t gruppierung_max);

// Where a line (n counted from 1), its section i or its manhole i stands as
// the user finds it: "Strang 1 'Nord'", "Strang 1 'Nord', Haltung 2 von 'S2'
// nach 'S3'", "Strang 1 'Nord', Schacht 2 'S2'".
QString Ort_Strang(const Strang_Daten& strang, int32_t n);
QString Ort_Haltung(const Strang_Daten& strang, int32_t n, std::size_t i);
QString Ort_Schacht(const Strang_Daten& strang, int32_t n, std::size_t i);

// The characters of everything a save of projekt writes (as
// Projektdatei_Schreiben would write it) that Windows-1252 lacks, in file
// order, at most höchstens of them; anzahl: how many there are in all. A
// save would write each as "?": the save asks first.
std::vector<Fremdes_Zeichen> Projektdatei_Fremde_Zeichen(const Projekt& projekt, const Projektdatei_Ansicht& ansicht,
                                                         const QString& version_text, qsizetype höchstens,
                                                         qsizetype* anzahl = nullptr);
