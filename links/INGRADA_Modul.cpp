/*
 * Imports seven database tables into memory and swaps them in as one set. Setting the folder finds
 * the two data files and forgets their dates; a load compares the dates and, when one has changed,
 * reads the lookup tables, then the manholes, then the sections, which copy texts from the tables
 * before them. One template reads every table, with a small reader object supplying the columns,
 * the row and its key. The new set is built aside and replaces the old one only if the import was
 * not broken off, so until then callers see the previous tables.
 */
#include "links/INGRADA_Modul.h"

#include "common/Dateien.h"
#include "common/Dienste.h"
#include "common/Message.h"
#include "common/Registry.h"
#include "common/Rueckmeldung.h"
#include "common/Str.h"

#include <QDir>
#include <cmath>

// The exact spelling is tried first, which saves listing the folder. QDir takes the name as a
// wildcard pattern, so each entry is compared again in full before it counts as a match. Hidden
// and system files are included in the listing.
QString Find_File_Ignoring_Case(const QString& folder, const QString& name)
{
    if (folder.isEmpty()) return QString();
    const QString exact = Add_Backslash(folder) + name;
    if (File_Exists(exact, File_Kind::Datei)) return exact;
    const QDir dir(folder);
    for (const QString& entry : dir.entryList({name}, QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort))
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return Add_Backslash(folder) + entry;
    return QString();
}

INGRADA_Modul::INGRADA_Modul(Message_Service& messages, const Registry_Store& registry, INGRADA_Fenster& window,
                             Rückmeldung& feedback)
    : messages_(messages), registry_(registry), window_(window), feedback_(feedback)
{}

// Clearing the dates makes any date the next load finds count as a change. An empty folder also
// empties the tables and the file paths, which stops INGRADA_Load early. For another folder the
// old tables stay for now, and the load decides about them by comparing tables_dir_.
void INGRADA_Modul::INGRADA_Set_Dir(const QString& dir)
{
    quelle_erreicht_ = true;
    ksch_datum_.clear();
    khal_datum_.clear();
    ksch_datei_.clear();
    khal_datei_.clear();
    window_.Set_Dir_Get_Enabled(true);
    if (dir.isEmpty()) {
        window_.Set_Pick_Buttons_Enabled(false);
        INGRADA_Clear();
        return;
    }
    const QString ksch = Find_File_Ignoring_Case(dir, QStringLiteral("KSch.DAT"));
    const QString khal = Find_File_Ignoring_Case(dir, QStringLiteral("KHal.DAT"));
    // A file that was not found still gets a path in the standard spelling, so that both paths are
    // filled whenever a folder is set; the missing file shows only in valid.
    ksch_datei_ = ksch.isEmpty() ? Add_Backslash(dir) + QStringLiteral("KSch.DAT") : ksch;
    khal_datei_ = khal.isEmpty() ? Add_Backslash(dir) + QStringLiteral("KHal.DAT") : khal;
    const bool valid = Dir_Exists(dir) && !ksch.isEmpty() && !khal.isEmpty();
    window_.Set_Dir_Text_Look(valid ? INGRADA_Dir_Gültig : INGRADA_Dir_Ungültig, !valid);
    window_.Set_Pick_Buttons_Enabled(valid);
}

// tables_dir_ is emptied along with the tables, because it names the folder they came from.
void INGRADA_Modul::INGRADA_Clear()
{
    t_.KSch.Clear();
    t_.KHal.Clear();
    t_.KanSys.Clear();
    t_.Kanart.Clear();
    t_.Kfunk.Clear();
    t_.Kmat.Clear();
    t_.Kprofart.Clear();
    tables_dir_.clear();
}

// text is taken by value because it is extended here. A count other than 0 is added in brackets;
// with 0 only the request to wait follows. An empty text with count 0 clears the status and resets
// the bar, which is how Import_Table ends a table.
void INGRADA_Modul::INGRADA_Progress(QString text, int32_t count)
{
    if (!text.isEmpty()) {
        if (count != 0)
            text += QStringLiteral(" (") + Str_Value(count) + QStringLiteral(" Datensätze). Bitte warten ...");
        else
            text += QStringLiteral(". Bitte warten ...");
    }
    feedback_.Set_Progress(0, count > 0 ? count : 0);
    feedback_.Set_Status(text);
    Wait_Events(15);
}

namespace {
namespace hier {

// The messages of one import, each told once: a database that every table
// fails on the same way (a damaged file, say) says so once, not per table.
class Einmal_Melden : public Message_Service {
public:
    explicit Einmal_Melden(Message_Service& messages) : messages_(messages) {}
    void Pump_Events() override { messages_.Pump_Events(); }

protected:
    QString Fragen(int32_t style, const QString& prompt, const QString& title) override
    {
        // Title and prompt together identify a message; the style does not count. A repeated
        // message is not shown again but answered with the default answer for its style, so the
        // caller still gets a valid reply.
        const QString key = title + QLatin1Char('\n') + prompt;
        if (gesagt_.contains(key)) return Message_Default_Answer(style);
        gesagt_ << key;
        return messages_.Ask(style, prompt, title);
    }

private:
    Message_Service& messages_;
    QStringList gesagt_;
};

// The columns of a lookup table, found once per import.
struct Key_Spalten {
    int db_ID, Ident, Description, Graph_Text;
    // Looking the columns up by name happens here once, and the rows then use the numbers.
    explicit Key_Spalten(const DB_Abfrage& r)
        : db_ID(r.Column(QStringLiteral("db_ID"))),
          Ident(r.Column(QStringLiteral("Ident"))),
          Description(r.Column(QStringLiteral("Description"))),
          Graph_Text(r.Column(QStringLiteral("Graph_Text")))
    {}
};

int32_t Int_Of(DB_Abfrage& r, int column) { return DB_Integer(DB_Null_Value(r.Field(column), false)); }
double Double_Of(DB_Abfrage& r, int column) { return DB_Number(DB_Null_Value(r.Field(column), false)); }
QString Text_Of(DB_Abfrage& r, int column) { return DB_Text_Value(r.Field(column)); }

}  // namespace hier
}  // namespace

// Reads one table into the empty one it is given. Read must offer Columns (run once), Row (fills
// one row) and Id (gives its key). False means the table could not be opened, an error ended the
// reading or the user cancelled; rows read before an error or a cancel stay in the table.
template <typename T, typename Read>
bool INGRADA_Modul::Import_Table(INGRADA_Tabelle<T>& table, const QString& name, const QString& status, Read read,
                                 Message_Service& messages, QString& nicht_erreicht)
{
    INGRADA_Progress(status, 0);
    DB_Verbindung connection;
    DB_Abfrage recordset;
    QString data_path, suffix;
    int32_t count = 0;
    // If opening fails, the table keeps only its empty position 0. nicht_erreicht is handed on so
    // that the caller can tell an unreachable source from a failure of this one table.
    if (!DB_Open(ordner_, messages, DSN, connection, recordset, data_path, name, true, false, true, true, true, count,
                 suffix, &nicht_erreicht))
        return false;
    const bool large = name == QLatin1String("KSch") || name == QLatin1String("KHal");
    // KanSys is the first table INGRADA_Load reads, so the window comes to the front once per
    // import, after that table has opened. The status is then set again.
    if (name == QLatin1String("KanSys")) {
        window_.Bring_To_Front();
        INGRADA_Progress(status, 0);
    }
    bool ok = true;
    if (count > 0) {
        INGRADA_Progress(name == QLatin1String("KSch") ? QStringLiteral("Kanal-Schächte werden gelesen") : status,
                         count);
        // One more than the count, because position 0 is already taken by the empty row.
        table.Array.reserve(size_t(count) + 1);
        // The two large tables report about as often as a bar has pixels.
        const int32_t step = large ? int32_t(std::nearbyint(double(count) / 256)) : 0;
        int32_t threshold = step;
        auto columns = read.Columns(recordset);
        int32_t i = 0;
        while (!recordset.At_End()) {
            // Raised before the row is added, so i is the row's position in Array: the first row
            // goes to position 1.
            ++i;
            // The reference holds only until the next emplace_back, which may move the array if
            // more rows come than were counted.
            T& row = table.Array.emplace_back();
            read.Row(recordset, columns, row);
            // Of rows with one db_ID, the first keeps the key.
            table.Keys.emplace(read.Id(row), i);
            recordset.Move_Next();
            // With a step of 39 the first report comes at row 40, the threshold moves to 78 and
            // the next comes at row 79. The small tables report every row.
            if (!large || step == 0 || i > threshold) {
                // The maximum grows with i, so the bar never gets a value above its end when more
                // rows arrive than were counted.
                feedback_.Set_Progress(i, std::max(count, i));
                if (large) threshold += step;
            }
            // Every 64th row lets waiting events through; without that a cancel could not arrive
            // while rows are being read.
            if ((i & 63) == 0) {
                Wait_Events(1);
                // The main window's channel offers no cancel and never asks
                // this; a channel that does (tests) ends the import, and the
                // tables shown so far stay.
                if (feedback_.Cancel_Requested()) {
                    ok = false;
                    break;
                }
            }
        }
        // A table that yields more rows than it counted (rows added
        // meanwhile) keeps them all; Anzahl is what was read.
        table.Anzahl = i;
        // The loop just ends when reading fails, so the error has to be asked for afterwards to
        // tell a broken table from a complete one.
        const QString error = recordset.Error();
        if (!error.isEmpty()) {
            DB_Open_Fehler_Zeigen(messages, DSN, error);
            ok = false;
        }
    }
    INGRADA_Progress(QString(), 0);
    // The recordset is closed before the connection it was opened with.
    DB_Close_Recordset(recordset);
    DB_Close_Connection(connection);
    return ok;
}

namespace {
namespace hier {

// The reader for the five lookup tables. Graph_Text is read only when graph is set, and stays
// empty otherwise.
struct Key_Leser {
    bool graph;
    Key_Spalten Columns(const DB_Abfrage& r) const { return Key_Spalten(r); }
    void Row(DB_Abfrage& r, const Key_Spalten& c, INGRADA_Key& k) const
    {
        k.db_ID = Int_Of(r, c.db_ID);
        k.Ident = Text_Of(r, c.Ident);
        k.Description = Text_Of(r, c.Description);
        if (graph) k.Graph_Text = Text_Of(r, c.Graph_Text);
    }
    static int32_t Id(const INGRADA_Key& k) { return k.db_ID; }
};

// Columns fills this struct by position. All members are int, so a name moved in only one of the
// two places still compiles and puts values into the wrong fields.
struct Schacht_Spalten {
    int db_id, Ident, Bezeichnung, PLZ, Ort, Ortsteil, Lagebez, Lagebezkurz, Baujahr, Deckelhoehe, Sohlenhoehe,
        Schachtlaenge, Schachtbreite, Schachthoehe, Anz_Hal_Zuf, Anz_Hal_Ab;
};

struct Schacht_Leser {
    Schacht_Spalten Columns(const DB_Abfrage& r) const
    {
        auto c = [&](const char* n) { return r.Column(QString::fromLatin1(n)); };
        return {c("db_id"),         c("Ident"),        c("Bezeichnung"), c("PLZ"),
                c("Ort"),           c("Ortsteil"),     c("Lagebez"),     c("Lagebezkurz"),
                c("Baujahr"),       c("Deckelhoehe"),  c("Sohlenhoehe"), c("Schachtlaenge"),
                c("Schachtbreite"), c("Schachthoehe"), c("Anz_Hal_Zuf"), c("Anz_Hal_Ab")};
    }
    void Row(DB_Abfrage& r, const Schacht_Spalten& c, INGRADA_Schacht& s) const
    {
        s.db_id = Int_Of(r, c.db_id);
        s.Ident = Text_Of(r, c.Ident);
        s.Bezeichnung = Text_Of(r, c.Bezeichnung);
        s.PLZ = Text_Of(r, c.PLZ);
        s.Ort = Text_Of(r, c.Ort);
        s.Ortsteil = Text_Of(r, c.Ortsteil);
        s.Lagebez = Text_Of(r, c.Lagebez);
        s.Lagebezkurz = Text_Of(r, c.Lagebezkurz);
        s.Baujahr = Int_Of(r, c.Baujahr);
        s.Deckelhoehe = Double_Of(r, c.Deckelhoehe);
        s.Sohlenhoehe = Double_Of(r, c.Sohlenhoehe);
        s.Schachtlaenge = Double_Of(r, c.Schachtlaenge);
        s.Schachtbreite = Double_Of(r, c.Schachtbreite);
        s.Schachthoehe = Double_Of(r, c.Schachthoehe);
        s.Anz_Hal_Zuf = Int_Of(r, c.Anz_Hal_Zuf);
        s.Anz_Hal_Ab = Int_Of(r, c.Anz_Hal_Ab);
    }
    static int32_t Id(const INGRADA_Schacht& s) { return s.db_id; }
};

// Filled by position as well: the order here and the order of the names in Columns must be changed
// together.
struct Haltung_Spalten {
    int db_ID, Ident, Lagebez, Lagebezkurz, Baujahr, Sammlerbez, Kanart_db_id, Kansys_db_id, kfunk_db_id, kmat_db_id,
        Kprofart_db_id, ksch_o_db_id, ksch_u_db_id, Laengeh, Laenges, Laengeb, laenge_lh, gefaelle, Sohlh_o, Sohlh_u,
        Profilhoehe, Profilbreite, Rohrlaenge, knet_db_id;
};

// Reads a section; the texts of the rows its keys name come from the tables
// of the same import.
struct Haltung_Leser {
    // Refers to the set being built, not to the one in use. Import_Table copies the reader, but
    // the reference still leads to that same set.
    const INGRADA_Tabellen& t;

    Haltung_Spalten Columns(const DB_Abfrage& r) const
    {
        auto c = [&](const char* n) { return r.Column(QString::fromLatin1(n)); };
        return {c("db_ID"),          c("Ident"),        c("Lagebez"),      c("Lagebezkurz"), c("Baujahr"),
                c("Sammlerbez"),     c("Kanart_db_id"), c("Kansys_db_id"), c("kfunk_db_id"), c("kmat_db_id"),
                c("Kprofart_db_id"), c("ksch_o_db_id"), c("ksch_u_db_id"), c("Laengeh"),     c("Laenges"),
                c("Laengeb"),        c("laenge_lh"),    c("gefaelle"),     c("Sohlh_o"),     c("Sohlh_u"),
                c("Profilhoehe"),    c("Profilbreite"), c("Rohrlaenge"),   c("knet_db_id")};
    }

    // Null when no row has this id, since position 0 stands for "not found". The pointer leads
    // into the table's array, which no longer grows while the sections are read.
    static const INGRADA_Key* Key_Row(const INGRADA_Tabelle<INGRADA_Key>& table, int32_t id)
    {
        const int32_t i = DB_Key_Index(id, table.Keys);
        return i > 0 ? &table.Array[size_t(i)] : nullptr;
    }

    void Row(DB_Abfrage& r, const Haltung_Spalten& c, INGRADA_Haltung& h) const
    {
        h.db_ID = Int_Of(r, c.db_ID);
        h.Ident = Text_Of(r, c.Ident);
        h.Lagebez = Text_Of(r, c.Lagebez);
        h.Lagebezkurz = Text_Of(r, c.Lagebezkurz);
        h.Baujahr = Int_Of(r, c.Baujahr);
        h.Sammlerbez = Text_Of(r, c.Sammlerbez);
        h.Kanart_db_id = Int_Of(r, c.Kanart_db_id);
        // When the key finds no row, the texts keep their empty defaults while the id is stored
        // all the same. The other lookups below work alike.
        if (const INGRADA_Key* k = Key_Row(t.Kanart, h.Kanart_db_id)) {
            h.kanart_Ident = k->Ident;
            h.kanart_Description = k->Description;
        }
        h.Kansys_db_id = Int_Of(r, c.Kansys_db_id);
        if (const INGRADA_Key* k = Key_Row(t.KanSys, h.Kansys_db_id)) {
            h.Kansys_Ident = k->Ident;
            h.Kansys_Description = k->Description;
        }
        h.kfunk_db_id = Int_Of(r, c.kfunk_db_id);
        if (const INGRADA_Key* k = Key_Row(t.Kfunk, h.kfunk_db_id)) {
            h.kfunk_Ident = k->Ident;
            h.kfunk_Description = k->Description;
        }
        h.kmat_db_id = Int_Of(r, c.kmat_db_id);
        if (const INGRADA_Key* k = Key_Row(t.Kmat, h.kmat_db_id)) {
            h.kMat_Ident = k->Ident;
            h.kMat_Description = k->Description;
            h.kMat_Graph_Text = k->Graph_Text;
        }
        h.Kprofart_db_id = Int_Of(r, c.Kprofart_db_id);
        if (const INGRADA_Key* k = Key_Row(t.Kprofart, h.Kprofart_db_id)) {
            h.Kprofart_Ident = k->Ident;
            h.Kprofart_Description = k->Description;
            h.Kprofart_Graph_Text = k->Graph_Text;
        }
        h.ksch_o_db_id = Int_Of(r, c.ksch_o_db_id);
        // Besides the texts, the manhole's position is kept, so that it can be reached later
        // without another key search. It stays 0 when the manhole is unknown and is valid only
        // within the same set of tables.
        if (const int32_t i = DB_Key_Index(h.ksch_o_db_id, t.KSch.Keys); i > 0) {
            h.ksch_o_Index = i;
            h.ksch_o_Ident = t.KSch.Array[size_t(i)].Ident;
            h.ksch_o_Bezeichnung = t.KSch.Array[size_t(i)].Bezeichnung;
        }
        h.ksch_u_db_id = Int_Of(r, c.ksch_u_db_id);
        if (const int32_t i = DB_Key_Index(h.ksch_u_db_id, t.KSch.Keys); i > 0) {
            h.ksch_u_Index = i;
            h.ksch_u_Ident = t.KSch.Array[size_t(i)].Ident;
            h.ksch_u_Bezeichnung = t.KSch.Array[size_t(i)].Bezeichnung;
        }
        h.Laengeh = Double_Of(r, c.Laengeh);
        h.Laenges = Double_Of(r, c.Laenges);
        h.Laengeb = Double_Of(r, c.Laengeb);
        h.laenge_lh = Double_Of(r, c.laenge_lh);
        h.gefaelle = Double_Of(r, c.gefaelle);
        h.Sohlh_o = Double_Of(r, c.Sohlh_o);
        h.Sohlh_u = Double_Of(r, c.Sohlh_u);
        h.Profilhoehe = Double_Of(r, c.Profilhoehe);
        h.Profilbreite = Double_Of(r, c.Profilbreite);
        h.Rohrlaenge = Double_Of(r, c.Rohrlaenge);
        h.knet_db_id = Int_Of(r, c.knet_db_id);
    }
    static int32_t Id(const INGRADA_Haltung& h) { return h.db_ID; }
};

}  // namespace hier
}  // namespace

// Compares dates, imports into a separate set, then either swaps it in or restores the old dates.
// INGRADA_Set_Dir has to come first, because it supplies the file paths; without them, or with an
// empty folder, this returns false.
bool INGRADA_Modul::INGRADA_Load(const QString& ingrada_dir)
{
    ordner_.INGRADA_Data_Dir = ingrada_dir;
    if (ksch_datei_.isEmpty() || khal_datei_.isEmpty() || ingrada_dir.isEmpty()) return false;

    // The dates are remembered before the tables are read: an import that
    // fails is not repeated at every pick until a file changes again or the
    // folder is set again.
    const QString alt_ksch = ksch_datum_, alt_khal = khal_datum_;
    bool changed = false;
    // Works through pointers so that the members themselves are updated. Both files are visited
    // even if the first has changed; otherwise the second would trigger another import at the next
    // load.
    for (auto [datei, datum] : {std::pair{&ksch_datei_, &ksch_datum_}, std::pair{&khal_datei_, &khal_datum_}}) {
        const QString d = Get_File_Date(*datei);
        if (!d.isEmpty() && d != *datum) {
            *datum = d;
            changed = true;
        }
    }
    // No newer date, so the tables in memory stay as they are and nothing is opened.
    if (!changed) return true;

    // The import lets events through while it runs, so the window's input is switched off first;
    // otherwise the user could start something else in the middle of it.
    window_.Set_Window_Enabled(false);
    feedback_.Set_Status(QStringLiteral("Der INGRADA-Datenbank-Zugriff wird initialisiert. Bitte warten ..."));
    Wait_Events(15);
    window_.Set_Busy(true);

    // Emptied first, so that a folder from an earlier load does not remain when the registry has
    // no entry or the folder it leads to does not exist.
    ordner_.INGRADA_DB_Dir.clear();
    if (Reg_Read(registry_, Reg_Hive::HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\SOFTPLAN\\INGRADA\\SETTINGS"),
                 QStringLiteral("sp_progpath"), prog_path_, QString()) &&
        !prog_path_.isEmpty()) {
        ordner_.INGRADA_DB_Dir = Add_Backslash(prog_path_) + QStringLiteral("GERMAN/DB");
        if (!Dir_Exists(ordner_.INGRADA_DB_Dir)) ordner_.INGRADA_DB_Dir.clear();
    }

    // A table that cannot be read stays empty and the import goes on with
    // the next one; the sections then lack only that table's texts. A cancel
    // and a data source that cannot be reached end the import and keep the
    // tables shown so far (and the next load tries again): every other table
    // would only meet the same wall.
    INGRADA_Tabellen neu;
    const hier::Key_Leser plain{false}, graph{true};
    hier::Einmal_Melden melden(messages_);
    QString nicht_erreicht;
    bool ok = true, cancelled = false;
    auto run = [&](auto& table, const char* name, const char* status, const auto& reader) {
        if (cancelled) return;
        // Import_Table stands before "&& ok" so that it runs even after an earlier table has
        // failed. Turned round, one bad Kanart would skip all the tables after it. Once false, ok
        // stays false.
        ok =
            Import_Table(table, QString::fromLatin1(name), QString::fromUtf8(status), reader, melden, nicht_erreicht) &&
            ok;
        // A plain failure leaves cancelled false and the next table follows; only a cancel or an
        // unreachable source makes the remaining calls return at once.
        cancelled = !ok && (feedback_.Cancel_Requested() || !nicht_erreicht.isEmpty());
    };
    // The order matters: the sections come last because their reader looks up keys in the six
    // tables before them, and a table not yet read would leave its texts empty.
    run(neu.KanSys, "KanSys", "Die Kanal-Systeme werden gelesen", plain);
    run(neu.Kanart, "Kanart", "Die Kanal-Arten werden gelesen", plain);
    run(neu.Kfunk, "Kfunk", "Die Kanal-Funktionen werden gelesen", plain);
    run(neu.Kmat, "Kmat", "Die Kanal-Materialien werden gelesen", graph);
    run(neu.Kprofart, "Kprofart", "Die Kanal-Profile werden gelesen", graph);
    run(neu.KSch, "KSch", "Die Kanal-Schächte werden gelesen", hier::Schacht_Leser{});
    run(neu.KHal, "KHal", "Die Kanal-Haltungen werden gelesen", hier::Haltung_Leser{neu});

    quelle_erreicht_ = nicht_erreicht.isEmpty();
    if (!cancelled) {
        // The whole set changes in one step. t_ stays at its address, but positions remembered
        // from the former set may now mean other rows.
        t_ = std::move(neu);
        tables_dir_ = ingrada_dir;
    } else {
        // With the old dates back, the next load sees the change again and repeats the import. The
        // tables kept are emptied if they came from a different folder.
        ksch_datum_ = alt_ksch;
        khal_datum_ = alt_khal;
        // Tables of another folder are never shown for this one.
        if (tables_dir_ != ingrada_dir) INGRADA_Clear();
    }

    // Undoes the preparations in reverse: the status is cleared, then the busy state ends, then
    // the window takes input again.
    feedback_.Set_Status(QString());
    Wait_Events(15);
    window_.Set_Busy(false);
    window_.Set_Window_Enabled(true);
    Wait_Events(15);
    // Told over the window that takes input again.
    if (!quelle_erreicht_) DB_Open_Fehler_Zeigen(messages_, DSN, nicht_erreicht);
    // True only if every table was read to its end; false can still go with a new set in use, in
    // which one table is empty or incomplete.
    return ok;
}
