#pragma once
// The in-memory copy of seven tables of an INGRADA sewer database: the
// manholes (KSch) and sections (KHal) of the project's INGRADA folder and the
// five lookup tables whose texts are copied into every section. Imported
// anew only when INGRADA has rewritten the manhole or section file since the
// last import; read by the pick lists and the take-overs.
#include "links/DB_Modul.h"

#include <QString>
#include <cstdint>
#include <vector>

class Message_Service;
class Registry_Store;
class Rückmeldung;

struct INGRADA_Key {
    int32_t db_ID = 0;
    QString Ident;
    QString Description;
    QString Graph_Text;  // Kmat and Kprofart only
};

struct INGRADA_Schacht {
    int32_t db_id = 0;
    QString Ident;
    QString Bezeichnung;
    QString PLZ;
    QString Ort;
    QString Ortsteil;
    QString Lagebez;
    QString Lagebezkurz;
    int32_t Baujahr = 0;
    double Deckelhoehe = 0;
    double Sohlenhoehe = 0;
    double Schachtlaenge = 0;
    double Schachtbreite = 0;
    double Schachthoehe = 0;
    int32_t Anz_Hal_Zuf = 0;
    int32_t Anz_Hal_Ab = 0;
};

struct INGRADA_Haltung {
    int32_t db_ID = 0;
    QString Ident;
    QString Lagebez;
    QString Lagebezkurz;
    int32_t Baujahr = 0;
    QString Sammlerbez;
    int32_t Kanart_db_id = 0;
    QString kanart_Ident, kanart_Description;
    int32_t Kansys_db_id = 0;
    QString Kansys_Ident, Kansys_Description;
    int32_t kfunk_db_id = 0;
    QString kfunk_Ident, kfunk_Description;
    int32_t kmat_db_id = 0;
    QString kMat_Ident, kMat_Description, kMat_Graph_Text;
    int32_t Kprofart_db_id = 0;
    QString Kprofart_Ident, Kprofart_Description, Kprofart_Graph_Text;
    int32_t ksch_o_db_id = 0;
    int32_t ksch_o_Index = 0;
    QString ksch_o_Ident, ksch_o_Bezeichnung;
    int32_t ksch_u_db_id = 0;
    int32_t ksch_u_Index = 0;
    QString ksch_u_Ident, ksch_u_Bezeichnung;
    double Laengeh = 0;
    double Laenges = 0;
    double Laengeb = 0;
    double laenge_lh = 0;
    double gefaelle = 0;
    double Sohlh_o = 0;
    double Sohlh_u = 0;
    double Profilhoehe = 0;
    double Profilbreite = 0;
    double Rohrlaenge = 0;
    int32_t knet_db_id = 0;
};

// One table: rows at positions 1 to Anzahl (position 0 exists and stays
// empty) and the key collection db_ID -> position. Of rows with one db_ID
// the first is the one the key finds.
template <typename T>
struct INGRADA_Tabelle {
    std::vector<T> Array = std::vector<T>(1);
    int32_t Anzahl = 0;
    DB_Schlüssel Keys;

    void Clear()
    {
        Keys.clear();
        Anzahl = 0;
        Array.assign(1, T{});
    }
};

struct INGRADA_Tabellen {
    INGRADA_Tabelle<INGRADA_Key> KanSys, Kanart, Kfunk, Kmat, Kprofart;
    INGRADA_Tabelle<INGRADA_Schacht> KSch;
    INGRADA_Tabelle<INGRADA_Haltung> KHal;
};

// What the folder setting and the import show on the main window besides
// progress and status (those go through the feedback channel): the folder
// field, the pick buttons, the window's input and the mouse pointer. The
// main window implements it; tests record it.
class INGRADA_Fenster {
public:
    virtual ~INGRADA_Fenster() = default;
    virtual void Set_Dir_Get_Enabled(bool on) = 0;
    // The six pick buttons (INGRADA and GEOgraf, start and end manhole, section).
    virtual void Set_Pick_Buttons_Enabled(bool on) = 0;
    // The folder field: fore colour (0x00BBGGRR) and bold or regular.
    virtual void Set_Dir_Text_Look(uint32_t fore_color, bool bold) = 0;
    virtual void Set_Window_Enabled(bool on) = 0;
    virtual void Bring_To_Front() = 0;
    virtual void Set_Busy(bool on) = 0;
};

// No window (batch runs, tests that do not look).
class Ohne_INGRADA_Fenster : public INGRADA_Fenster {
public:
    void Set_Dir_Get_Enabled(bool) override {}
    void Set_Pick_Buttons_Enabled(bool) override {}
    void Set_Dir_Text_Look(uint32_t, bool) override {}
    void Set_Window_Enabled(bool) override {}
    void Bring_To_Front() override {}
    void Set_Busy(bool) override {}
};

// The colours of the folder field.
inline constexpr uint32_t INGRADA_Dir_Gültig = 42u | (86u << 8) | (143u << 16);
inline constexpr uint32_t INGRADA_Dir_Ungültig = 255u;

class INGRADA_Modul {
public:
    INGRADA_Modul(Message_Service& messages, const Registry_Store& registry, INGRADA_Fenster& window,
                  Rückmeldung& feedback);

    // The data source the tables are read from.
    QString DSN = QStringLiteral("SP_SUBPROJECT");

    // Takes the project's INGRADA folder (absolute), checks it and shows its
    // state; forgets the remembered file dates so that the next load imports.
    void INGRADA_Set_Dir(const QString& dir);
    // Empties the seven tables (the paths and dates stay).
    void INGRADA_Clear();
    // Brings the tables up to date from the project's INGRADA folder (empty:
    // nothing happens). Imports all seven tables when "KSch.DAT" or
    // "KHal.DAT" changed since the last import; the dates are remembered
    // before reading, so a table that cannot be opened or read is told once,
    // stays empty, and the others are read all the same; a failure that
    // every table meets the same way is told once per import. A data source
    // that cannot be reached is told once, with its name and the reason, and
    // ends the import; such an import, and one the user cancels, keeps the
    // tables it would have replaced and is tried again at the next load.
    // True when every table was read.
    bool INGRADA_Load(const QString& ingrada_dir);

    const INGRADA_Tabellen& Tabellen() const { return t_; }
    // False after a load that could not reach the data source: the tables
    // tell nothing of the database then, and that was told.
    bool Quelle_Erreicht() const { return quelle_erreicht_; }

    // The module's state, for the windows that show it.
    const QString& KSch_Datei() const { return ksch_datei_; }
    const QString& KHal_Datei() const { return khal_datei_; }
    const QString& KSch_Datum() const { return ksch_datum_; }
    const QString& KHal_Datum() const { return khal_datum_; }
    const DB_Ordner& Ordner() const { return ordner_; }

private:
    void INGRADA_Progress(QString text, int32_t count);
    template <typename T, typename Read>
    bool Import_Table(INGRADA_Tabelle<T>& table, const QString& name, const QString& status, Read read,
                      Message_Service& messages, QString& nicht_erreicht);

    Message_Service& messages_;
    const Registry_Store& registry_;
    INGRADA_Fenster& window_;
    Rückmeldung& feedback_;
    INGRADA_Tabellen t_;
    QString tables_dir_;  // the folder the tables were read from
    QString ksch_datei_, khal_datei_, ksch_datum_, khal_datum_;
    DB_Ordner ordner_;
    QString prog_path_;
    bool quelle_erreicht_ = true;
};

// The file of that name in folder, letter case ignored; empty when none.
QString Find_File_Ignoring_Case(const QString& folder, const QString& name);
