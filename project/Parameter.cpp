/*
 * Moves the parameters between "UVO.INI", the project file and the records. Tables pair a key with
 * a member pointer, and loading and saving loop over the same rows, so a row added there is read
 * and written alike. Global_Vorgabe_Load has to have filled projekt.Vorgabe_Parameter before
 * Load_Parameter runs, because those values become its fallbacks for sections and manholes.
 * Save_Parameter only writes what the records hold; a missing GUID must be given by Guid_Geben
 * beforehand.
 */
#include "project/Parameter.h"

#include "common/Dienste.h"
#include "common/Ini.h"
#include "common/Str.h"
#include "project/Felder.h"
#include "project/Projekt.h"

#include <QFileInfo>

namespace {
namespace hier {

// Key and field of the length and angle defaults; the same keys serve
// "UVO.INI" (with its own section names) and the project file.
struct Zahl_Schlüssel {
    // Held as UTF-8 bytes, since keys contain umlauts and ß; it has to pass through U() before it
    // is looked up or written.
    const char* Schlüssel;
    // A member pointer rather than an address, so that one row serves the global defaults, the
    // project's values and the const record being saved.
    float Parameter_Daten::*Feld;
    const char* Uvo_Vorgabe;  // default when "UVO.INI" lacks the key
};

// The row order is the order of the lines in the saved section. Untere_Bettung is an int16_t, does
// not fit the float member pointer and is therefore handled separately after each loop. The texts
// here apply when "UVO.INI" exists but lacks the key; without the file Vorgabe_Eingebaut counts.
// Böschungswinkel is thus 90 in the first case and 60 in the second.
const Zahl_Schlüssel Haltung_Schlüssel[] = {
    {"Straßenaufbau", &Parameter_Daten::Straßenaufbau, "0.5"},
    {"Oberfläche_Verfüllung", &Parameter_Daten::Oberfläche_Verfüllung, "0.5"},
    {"Abdeckung", &Parameter_Daten::Abdeckung, "0.3"},
    {"Böschungswinkel", &Parameter_Daten::Böschungswinkel, "90"},
    {"Verbaudicke", &Parameter_Daten::Verbaudicke, "0.15"},
    {"Auflagerwinkel", &Parameter_Daten::Auflagerwinkel, "120"},
};

// "Verbaudicke" and "Böschungswinkel" also occur in Haltung_Schlüssel but lead to other fields
// here. Only the section name keeps the two apart, so a lookup must name the section that belongs
// to its table.
const Zahl_Schlüssel Schacht_Schlüssel[] = {
    {"Wandstärke", &Parameter_Daten::Wandstärke, "0.25"},
    {"Arbeitsraum", &Parameter_Daten::Arbeitsraum, "0.50"},
    {"Verbaudicke", &Parameter_Daten::S_Verbaudicke, "0.15"},
    {"Zusätzliche_Tiefe", &Parameter_Daten::Zusätzliche_Tiefe, "0.30"},
    {"Böschungswinkel", &Parameter_Daten::S_Böschungswinkel, "90"},
    {"Sauberkeitsschicht", &Parameter_Daten::Sauberkeitsschicht, "0.00"},
    {"Frostschutzschicht", &Parameter_Daten::Frostschutzschicht, "0.20"},
};

// One row stands for two keys: the switch under Schlüssel itself and the share under Schlüssel
// with "_Prozent" appended.
struct Zone {
    const char* Schlüssel;
    int16_t Deponie_Parameter::*Schalter;
    float Deponie_Parameter::*Anteil;
    const char* Schalter_Vorgabe;
};

// In file order; GA is the only zone that is off by default.
const Zone Zonen[] = {
    {"SA", &Deponie_Parameter::SA, &Deponie_Parameter::SA_Prozent, "1"},
    {"HV", &Deponie_Parameter::HV, &Deponie_Parameter::HV_Prozent, "1"},
    {"LZ", &Deponie_Parameter::LZ, &Deponie_Parameter::LZ_Prozent, "1"},
    {"BV", &Deponie_Parameter::BV, &Deponie_Parameter::BV_Prozent, "1"},
    {"S_SA", &Deponie_Parameter::S_SA, &Deponie_Parameter::S_SA_Prozent, "1"},
    {"S_AS", &Deponie_Parameter::S_AS, &Deponie_Parameter::S_AS_Prozent, "1"},
    {"S_FS", &Deponie_Parameter::S_FS, &Deponie_Parameter::S_FS_Prozent, "1"},
    {"S_SS", &Deponie_Parameter::S_SS, &Deponie_Parameter::S_SS_Prozent, "1"},
    {"GA", &Deponie_Parameter::GA, &Deponie_Parameter::GA_Prozent, "0"},
};

QString U(const char* text) { return QString::fromUtf8(text); }

float Als_F32(const QString& text) { return F32_Aus(Str_Val(text)); }
int16_t Als_I16(const QString& text) { return Ganzzahl_Aus<int16_t>(Str_Val(text)); }

// White space of any kind (blanks, tabs, line ends) removed at the end.
QString Ohne_Leerraum_Am_Ende(const QString& text)
{
    // Only the end is cut, unlike Str_Trim for the other texts, so an indent that reaches this
    // point stays: "  Los 1 " becomes "  Los 1". Text of nothing but white space becomes empty.
    qsizetype n = text.size();
    while (n > 0 && text.at(n - 1).isSpace()) --n;
    return text.left(n);
}

// Appends "key=value" and CR LF.
void Zeile(QString& out, const QString& schlüssel, const QString& wert)
{
    out += schlüssel;
    out += QLatin1Char('=');
    out += wert;
    out += QStringLiteral("\r\n");
}

// Writes the text as it stands, for section heads; an empty text gives the blank line between
// sections.
void Zeile(QString& out, const QString& text)
{
    out += text;
    out += QStringLiteral("\r\n");
}

}  // namespace hier
}  // namespace

// Fields not set here keep their initial values, so GUID and the other DA11 texts are empty.
Parameter_Daten Vorgabe_Eingebaut()
{
    Parameter_Daten p;
    p.VOB = 1;
    p.Straßenaufbau = 0.35f;
    p.Oberfläche_Verfüllung = 0.35f;
    p.Abdeckung = 0.3f;
    p.Böschungswinkel = 60;
    p.Verbaudicke = 0.15f;
    p.Auflagerwinkel = 120;
    p.Untere_Bettung = 1;
    p.Wandstärke = 0.25f;
    p.Arbeitsraum = 0.5f;
    p.S_Verbaudicke = 0.15f;
    p.Zusätzliche_Tiefe = 0.3f;
    p.S_Böschungswinkel = 90;
    p.Sauberkeitsschicht = 0;
    p.Frostschutzschicht = 0.2f;
    p.DA11_OZ_Maske = QStringLiteral("1122PPP");
    return p;
}

void Global_Vorgabe_Load(Ini_Cache& cache, const QString& path_uvo_ini, Parameter_Daten& vorgabe,
                         int16_t& material_show)
{
    // A folder of that name counts as missing too, because isFile() is false for it.
    if (path_uvo_ini.isEmpty() || !QFileInfo(path_uvo_ini).isFile()) {
        vorgabe = Vorgabe_Eingebaut();
        return;
    }
    const int slot = Ini_Cache::UVO;
    auto lesen = [&](const char* sektion, const char* schlüssel, const char* vorgabe_text) {
        return cache.Read(hier::U(sektion), hier::U(schlüssel), path_uvo_ini, hier::U(vorgabe_text), slot);
    };

    // Starts from a fresh record, so that fields not read below, such as GUID, keep nothing from
    // an earlier load.
    vorgabe = Parameter_Daten{};
    // Reduced to 0 or 1: a stored 2 gives 1.
    material_show = Str_Val(lesen("Material", "Show", "0")) != 0 ? 1 : 0;
    vorgabe.VOB = hier::Als_I16(lesen("Parameter-Allgemein", "VOB", "1"));
    for (const auto& k : hier::Haltung_Schlüssel)
        vorgabe.*k.Feld = hier::Als_F32(lesen("DIN EN 1610-Haltung", k.Schlüssel, k.Uvo_Vorgabe));
    vorgabe.Untere_Bettung = hier::Als_I16(lesen("DIN EN 1610-Haltung", "Untere_Bettung", "1"));
    for (const auto& k : hier::Schacht_Schlüssel)
        vorgabe.*k.Feld = hier::Als_F32(lesen("DIN EN 1610-Schacht", k.Schlüssel, k.Uvo_Vorgabe));
    vorgabe.DA11_OZ_Maske = Str_Trim(lesen("DA11", "DA11_OZ_Maske", "1122PPP"));
}

// Overwrites projekt.Parameter field by field instead of resetting it; that is why INGRADA_Dir and
// D83_Datei survive the call.
void Load_Parameter(Projekt& projekt, Ini_Cache& cache)
{
    const int slot = Ini_Cache::Projekt;
    const QString& datei = projekt.Massen_Datei;
    const Parameter_Daten& vorgabe = projekt.Vorgabe_Parameter;
    auto lesen = [&](const char* sektion, const QString& schlüssel, const QString& vorgabe_text) {
        return cache.Read(hier::U(sektion), schlüssel, datei, vorgabe_text, slot);
    };

    Parameter_Daten& p = projekt.Parameter;
    p.GUID = Str_Trim(lesen("Parameter-Allgemein", hier::U("GUID"), QString()));
    // The new GUID exists only in the record until Save_Parameter writes it.
    if (p.GUID.isEmpty()) p.GUID = New_Guid_String();
    // The fallback is the fixed 1; vorgabe.VOB is not consulted.
    p.VOB = hier::Als_I16(lesen("Parameter-Allgemein", hier::U("VOB"), hier::U("1")));

    // The default is turned into text first, so it takes the same way through Read and Als_F32 as
    // a stored value. The project's own key wins; the global default counts only where the key is
    // absent.
    for (const auto& k : hier::Haltung_Schlüssel)
        p.*k.Feld = hier::Als_F32(lesen("Parameter-Haltung", hier::U(k.Schlüssel), Str_Value(vorgabe.*k.Feld)));
    p.Untere_Bettung =
        hier::Als_I16(lesen("Parameter-Haltung", hier::U("Untere_Bettung"), Str_Value(vorgabe.Untere_Bettung)));
    for (const auto& k : hier::Schacht_Schlüssel)
        p.*k.Feld = hier::Als_F32(lesen("Parameter-Schacht", hier::U(k.Schlüssel), Str_Value(vorgabe.*k.Feld)));

    p.DA11_Auftrag = Str_Trim(lesen("Parameter-DA11", hier::U("DA11_Auftrag"), QString()));
    p.DA11_Überschrift = Str_Trim(lesen("Parameter-DA11", hier::U("DA11_Überschrift"), QString()));
    p.DA11_OZ_Maske = Str_Trim(lesen("Parameter-DA11", hier::U("DA11_OZ_Maske"), Str_Trim(vorgabe.DA11_OZ_Maske)));

    Druck_Kopf_Daten& d = projekt.Druck_Kopf;
    d.Text1 = hier::Ohne_Leerraum_Am_Ende(lesen("Druck-Kopf", hier::U("Text1"), QString()));
    d.Text2 = hier::Ohne_Leerraum_Am_Ende(lesen("Druck-Kopf", hier::U("Text2"), QString()));
    d.Text3 = hier::Ohne_Leerraum_Am_Ende(lesen("Druck-Kopf", hier::U("Text3"), QString()));
    d.Text4 = hier::Ohne_Leerraum_Am_Ende(lesen("Druck-Kopf", hier::U("Text4"), QString()));
    d.Text1_Flag = hier::Als_I16(lesen("Druck-Kopf", hier::U("Text1_Flag"), hier::U("0")));
    d.Text2_Flag = hier::Als_I16(lesen("Druck-Kopf", hier::U("Text2_Flag"), hier::U("0")));
    d.Text3_Flag = hier::Als_I16(lesen("Druck-Kopf", hier::U("Text3_Flag"), hier::U("0")));
    d.Text4_Flag = hier::Als_I16(lesen("Druck-Kopf", hier::U("Text4_Flag"), hier::U("0")));
    d.Line_Flag = hier::Als_I16(lesen("Druck-Kopf", hier::U("Line_Flag"), hier::U("0")));

    Deponie_Parameter& dp = projekt.Deponie;
    dp.Berechnung = hier::Als_I16(lesen("Deponie", hier::U("Berechnung"), hier::U("0")));
    // For the row "HV" this reads "HV" with fallback 1 and "HV_Prozent" with fallback 100. A
    // project file without this section thus ends with Berechnung 0, GA off, the other eight zones
    // on and all shares at 100.
    for (const auto& z : hier::Zonen) {
        dp.*z.Schalter = hier::Als_I16(lesen("Deponie", hier::U(z.Schlüssel), hier::U(z.Schalter_Vorgabe)));
        dp.*z.Anteil =
            hier::Als_F32(lesen("Deponie", hier::U(z.Schlüssel) + QStringLiteral("_Prozent"), hier::U("100")));
    }
}

void Guid_Geben(Projekt& projekt)
{
    // The same condition guards Save_Parameter; the two must stay alike, or a record could get a
    // GUID that is not written, or be written without one.
    if (projekt.Massen_Datei.isEmpty() || projekt.Demo_Projekt != 0) return;
    // A GUID of blanks counts as missing; an existing one is kept, so repeated saves do not change
    // it.
    if (Str_Trim(projekt.Parameter.GUID).isEmpty()) projekt.Parameter.GUID = New_Guid_String();
}

// Appends to out without clearing it, so the caller's earlier text stays in front. Section names
// and keys must match those in Load_Parameter, otherwise a saved value is not found and the
// default silently takes its place.
void Save_Parameter(const Projekt& projekt, QString& out)
{
    if (projekt.Massen_Datei.isEmpty() || projekt.Demo_Projekt != 0) return;

    const Parameter_Daten& p = projekt.Parameter;

    hier::Zeile(out, QString());
    hier::Zeile(out, QStringLiteral("[Parameter-Allgemein]"));
    // Texts pass through Zeilenwert, or Einzeilig for the print header, before they are written: a
    // line break left in a value would begin a new line of the file.
    hier::Zeile(out, hier::U("GUID"), Zeilenwert(p.GUID));
    hier::Zeile(out, hier::U("VOB"), Str_Value(p.VOB));

    hier::Zeile(out, QString());
    hier::Zeile(out, QStringLiteral("[Parameter-Haltung]"));
    for (const auto& k : hier::Haltung_Schlüssel) hier::Zeile(out, hier::U(k.Schlüssel), Str_Value(p.*k.Feld));
    hier::Zeile(out, hier::U("Untere_Bettung"), Str_Value(p.Untere_Bettung));

    hier::Zeile(out, QString());
    hier::Zeile(out, QStringLiteral("[Parameter-Schacht]"));
    for (const auto& k : hier::Schacht_Schlüssel) hier::Zeile(out, hier::U(k.Schlüssel), Str_Value(p.*k.Feld));

    // The DA11 section follows the manhole section without an empty line.
    hier::Zeile(out, QStringLiteral("[Parameter-DA11]"));
    hier::Zeile(out, hier::U("DA11_Auftrag"), Zeilenwert(p.DA11_Auftrag));
    hier::Zeile(out, hier::U("DA11_Überschrift"), Zeilenwert(p.DA11_Überschrift));
    hier::Zeile(out, hier::U("DA11_OZ_Maske"), Zeilenwert(p.DA11_OZ_Maske));

    const Druck_Kopf_Daten& d = projekt.Druck_Kopf;
    hier::Zeile(out, QString());
    hier::Zeile(out, QStringLiteral("[Druck-Kopf]"));
    hier::Zeile(out, hier::U("Text1"), Einzeilig(d.Text1));
    hier::Zeile(out, hier::U("Text2"), Einzeilig(d.Text2));
    hier::Zeile(out, hier::U("Text3"), Einzeilig(d.Text3));
    hier::Zeile(out, hier::U("Text4"), Einzeilig(d.Text4));
    hier::Zeile(out, hier::U("Text1_Flag"), Str_Value(d.Text1_Flag));
    hier::Zeile(out, hier::U("Text2_Flag"), Str_Value(d.Text2_Flag));
    hier::Zeile(out, hier::U("Text3_Flag"), Str_Value(d.Text3_Flag));
    hier::Zeile(out, hier::U("Text4_Flag"), Str_Value(d.Text4_Flag));
    hier::Zeile(out, hier::U("Line_Flag"), Str_Value(d.Line_Flag));

    const Deponie_Parameter& dp = projekt.Deponie;
    hier::Zeile(out, QString());
    hier::Zeile(out, QStringLiteral("[Deponie]"));
    hier::Zeile(out, hier::U("Berechnung"), Str_Value(dp.Berechnung));
    // Writes two lines for each zone in table order, switch before share, so the block ends with
    // "GA_Prozent".
    for (const auto& z : hier::Zonen) {
        hier::Zeile(out, hier::U(z.Schlüssel), Str_Value(dp.*z.Schalter));
        // The soil-improvement share has always carried a blank after "=";
        // readers trim values, so it reads back the same.
        const QString anteil = Str_Value(dp.*z.Anteil);
        hier::Zeile(out, hier::U(z.Schlüssel) + QStringLiteral("_Prozent"),
                    qstrcmp(z.Schlüssel, "BV") == 0 ? QLatin1Char(' ') + anteil : anteil);
    }
}
