#pragma once
// The pipe-material catalogue "Material.txt": per material the pipe types
// that exist, each with DN, wall thickness, trench width and nominal width.
// A section names its pipe by material and nominal width and takes DN, wall
// thickness and (when it has none of its own) the trench width from here.
#include "common/Array1.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class Message_Service;
struct Projekt;

struct Rohrtyp_Daten {
    int32_t DN = 0;  // mm
    float WD = 0;    // pipe wall thickness, mm
    float GB = 0;    // trench width of the pipe type, m
    float NW = 0;    // nominal width, mm
};

struct Material_Daten {
    QString Material;                 // in capitals
    Array1<Rohrtyp_Daten> Rohrtypen;  // in order of first appearance of their DN; every DN once
    int16_t Anzahl() const { return static_cast<int16_t>(Rohrtypen.size()); }
};

// The table with the state of the file in use. It lives as long as the
// program runs; opening another project only changes which file the next
// check finds.
struct Rohrtyp_Tabelle {
    Array1<Material_Daten> Materialien;  // in order of first appearance; names unique
    int16_t Material_Anzahl() const { return static_cast<int16_t>(Materialien.size()); }
    Material_Daten& operator()(std::size_t k) { return Materialien(k); }
    const Material_Daten& operator()(std::size_t k) const { return Materialien(k); }

    QString Material_Datei;      // full path of the catalogue in use; empty when none was found
    QString Material_Stempel;    // "<length>|<date and time>" of the file in use
    int16_t Material_Lokal = 0;  // the catalogue in use lies in the project's folder
    int16_t Material_Show = 0;   // show the old/new report at every load ("UVO.INI" [Material] Show)

    // What the last load found wrong in the file (one German line each,
    // with its line number); the entries were still taken as far as readable.
    QStringList Lade_Hinweise;

    // The first material equal to material in capitals (1-based; 0 = none).
    int16_t Material_Suchen(const QString& material) const;
    // The whole lookup: first material equal to material without regard to
    // case, first entry with that nominal width. The out values are left
    // untouched when nothing is found.
    bool Nennweite_Exist_Ex(const QString& material, float nennweite, float& gb, float& dn, float& wd) const;
};

// A place in the catalogue, moved by the lookups of who keeps it: a
// material and one of its entries (1-based; 0 = none). The section page
// keeps the material of the section it shows, whose widths its list
// offers; a lookup that is done with its entry at once keeps it for the
// length of its call. The table itself is only read.
struct Katalog_Stelle {
    int16_t Material_Index = 0;
    int16_t Rohrtyp_Index = 0;

    // Material_Index := first material equal to material in capitals (0 = none).
    bool Material_Exist(const Rohrtyp_Tabelle& tabelle, const QString& material);
    // Within material Material_Index: Rohrtyp_Index := first entry with this
    // DN (0 = none). With no current material: false, Rohrtyp_Index unchanged.
    bool DN_Exist(const Rohrtyp_Tabelle& tabelle, float dn);
    // As DN_Exist, comparing the nominal width.
    bool Nennweite_Exist(const Rohrtyp_Tabelle& tabelle, float nennweite);
    // The material Material_Index, or nullptr when there is none.
    const Material_Daten* Material(const Rohrtyp_Tabelle& tabelle) const;
    // The entry Material_Index/Rohrtyp_Index, or nullptr when either is 0.
    const Rohrtyp_Daten* Aktueller_Rohrtyp(const Rohrtyp_Tabelle& tabelle) const;

private:
    bool Rohrtyp_Suchen(const Rohrtyp_Tabelle& tabelle, const std::function<bool(const Rohrtyp_Daten&)>& passt);
};

// Reads catalogue text into the table (emptied first) by the file rules:
// TAB and non-breaking space count as blanks, lines are trimmed and put into
// capitals, empty lines and lines starting with "*" or "'" are comments,
// other lines hold material, DN, WD, GB, NW; the last line for a material and
// DN wins. Malformed lines are taken as far as they can be read and noted in
// Lade_Hinweise.
void Material_Liste_Lesen(Rohrtyp_Tabelle& tabelle, const QString& text);

// What Load_Material_List needs from its surroundings.
struct Katalog_Umgebung {
    QString Path_Data;  // data root, second place to look for "Material.txt"
    QString User_Name;  // for the catalogue log
    Message_Service* messages = nullptr;
    // Called once before the old/new report is shown (the start form hides
    // its splash there); may be empty.
    std::function<void()> Vor_Bericht;
};

// Finds "Material.txt" (project folder of projekt.Massen_Datei, else the data
// root) and (re)loads it into projekt.Katalog when it is not loaded yet or
// its path or stamp changed. True when the table was (re)loaded. A file that
// cannot be read, or holds no entry with a nominal width above 0 (empty, only
// comments), is reported and changes nothing: it is tried again at the next
// check.
bool Load_Material_List(Projekt& projekt, Katalog_Umgebung& umgebung, bool show_hint, bool write_log);

// Where the catalogue in use lies: "Material.txt" in the folder of
// massen_datei, else in the data root; empty when neither exists. lokal
// tells the first case.
QString Material_Datei_Finden(const QString& massen_datei, const QString& path_data, bool& lokal);
// Whether pfad (as Material_Datei_Finden gives it) names the catalogue in
// use, whatever its stamp.
bool Katalog_In_Gebrauch(const Rohrtyp_Tabelle& tabelle, const QString& pfad);
// The stamp of a file: its length in the general number form, "|", and its
// last-modified date and time. Empty when the file does not exist.
QString Material_Stempel_Von(const QString& datei);

// Applies the catalogue to section H_Nr of line Strang_Nr: a zero Nennweite
// takes DN; when the catalogue holds material and nominal width, DN_Exist is
// -1 and DN, WD (and GB when the section has none) come from the catalogue;
// else DN_Exist is 0 and, with set_Berechnung, the protocol gets a note.
bool Check_Nennweite(Projekt& projekt, int32_t Strang_Nr, int32_t H_Nr, bool set_Berechnung);
// The same for one section read from a file, without protocol note.
struct Haltung_Daten;
bool Check_Nennweite(const Rohrtyp_Tabelle& katalog, Haltung_Daten& h);

// Every section the last recalculation computed without its pipe (DN_Exist
// 0: material or nominal width not in the catalogue), one line each as the
// section's protocol names the gap: what the batch run and korvat_export
// write to standard error before they end with Exit_Mit_Lücken.
QStringList Haltungen_Ohne_Rohr(const Projekt& projekt);
// The closing words of such a run: how many sections lack their pipe.
QString Ohne_Rohr_Anzahl(qsizetype anzahl);
