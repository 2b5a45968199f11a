#pragma once
// Project parameters: the defaults new lines, sections and manholes take
// their inputs from, the values the calculation reads directly, the DA11
// header, the soil-disposal options and the page titles of printouts.
// The global defaults (Vorgabe_Parameter) come from "UVO.INI"; a project file
// carries its own copy in six sections.
#include <QString>
#include <cstdint>

class Ini_Cache;
struct Projekt;

struct Parameter_Daten {
    // [Parameter-Haltung]
    float Straßenaufbau = 0;
    float Oberfläche_Verfüllung = 0;
    float Abdeckung = 0;
    float Böschungswinkel = 0;
    float Verbaudicke = 0;
    float Auflagerwinkel = 0;
    int16_t Untere_Bettung = 0;
    // [Parameter-Schacht]
    float Wandstärke = 0;
    float Arbeitsraum = 0;
    float S_Verbaudicke = 0;  // key "Verbaudicke"
    float Zusätzliche_Tiefe = 0;
    float S_Böschungswinkel = 0;  // key "Böschungswinkel"
    float Sauberkeitsschicht = 0;
    float Frostschutzschicht = 0;
    // [Allgemein] of the project file
    QString INGRADA_Dir;
    QString D83_Datei;
    // [Parameter-Allgemein]
    QString GUID;
    int16_t VOB = 0;
    // [Parameter-DA11]
    QString DA11_Auftrag;
    QString DA11_Überschrift;
    QString DA11_OZ_Maske;
};

struct Deponie_Parameter {
    int16_t Berechnung = 0;
    int16_t SA = 0;
    float SA_Prozent = 0;
    int16_t HV = 0;
    float HV_Prozent = 0;
    int16_t LZ = 0;
    float LZ_Prozent = 0;
    int16_t BV = 0;
    float BV_Prozent = 0;
    int16_t S_SA = 0;
    float S_SA_Prozent = 0;
    int16_t S_AS = 0;
    float S_AS_Prozent = 0;
    int16_t S_FS = 0;
    float S_FS_Prozent = 0;
    int16_t S_SS = 0;
    float S_SS_Prozent = 0;
    int16_t GA = 0;
    float GA_Prozent = 0;
};

struct Druck_Kopf_Daten {
    QString Text1;
    QString Text2;
    QString Text3;
    QString Text4;
    int16_t Text1_Flag = 0;
    int16_t Text2_Flag = 0;
    int16_t Text3_Flag = 0;
    int16_t Text4_Flag = 0;
    int16_t Line_Flag = 0;
};

// The built-in global defaults, used when "UVO.INI" is missing.
// Oberfläche_Verfüllung takes the same 0.35 m as Straßenaufbau, so that a new
// section's backfill surface equals its excavation surface.
Parameter_Daten Vorgabe_Eingebaut();

// Fills vorgabe and material_show from "UVO.INI" (path_uvo_ini) through cache
// slot 4, or with the built-in values when the file does not exist (then
// material_show is left as it is).
void Global_Vorgabe_Load(Ini_Cache& cache, const QString& path_uvo_ini, Parameter_Daten& vorgabe,
                         int16_t& material_show);

// Reads the six parameter sections of the project file projekt.Massen_Datei
// through cache slot 0 into projekt.Parameter (all but INGRADA_Dir and
// D83_Datei), projekt.Druck_Kopf and projekt.Deponie. Missing keys take the
// defaults; section and manhole defaults come from projekt.Vorgabe_Parameter.
// An empty GUID is replaced by a new one.
void Load_Parameter(Projekt& projekt, Ini_Cache& cache);

// Appends the six parameter sections to out, as the project file holds them:
// each line followed by "\r\n", starting with the empty line that separates
// them from the "[Allgemein]" block; nothing follows the last share line.
// The project-file writer appends out (as Windows-1252) after "D83_Datei=".
// Writes nothing when the project has no file name or is the sample
// project.
void Save_Parameter(const Projekt& projekt, QString& out);
// A project with a file of its own that has no GUID gets a new one: a save
// gives it before it writes (the sample and a project without a file keep
// none, as Save_Parameter writes none for them).
void Guid_Geben(Projekt& projekt);
