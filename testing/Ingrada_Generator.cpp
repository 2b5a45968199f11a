/*
 * Fills a new SQLite file with INGRADA's seven tables, either from a project or from seeded random
 * numbers. The public functions that write a database hold a Sqlite object for the connection and
 * let Open_New replace the file and create the tables. The two that add rows then prepare one
 * insert each for manholes and sections, run it per row inside a single transaction, and write the
 * lookup tables last before the commit. Rows refer to each other by plain numbers counted from 1,
 * and 0 stands for no partner. Failures travel back as false with the text in error.
 */
#include "testing/Ingrada_Generator.h"

#include "project/Projekt.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>
#include <map>
#include <random>

namespace {
namespace hier {

// The inserts further down name no columns, so the column order here is the order in which values
// must be bound. A column added, removed or moved needs the same change in the placeholders and in
// the value arrays. No foreign keys are declared, so rows may be written before the rows they
// refer to.
const char* const Schema[] = {
    "CREATE TABLE KanSys (db_ID INTEGER, Ident TEXT, Description TEXT)",
    "CREATE TABLE Kanart (db_ID INTEGER, Ident TEXT, Description TEXT)",
    "CREATE TABLE Kfunk (db_ID INTEGER, Ident TEXT, Description TEXT)",
    "CREATE TABLE Kmat (db_ID INTEGER, Ident TEXT, Description TEXT, Graph_Text TEXT)",
    "CREATE TABLE Kprofart (db_ID INTEGER, Ident TEXT, Description TEXT, Graph_Text TEXT)",
    "CREATE TABLE KSch (db_id INTEGER, Ident TEXT, Bezeichnung TEXT, PLZ TEXT, Ort TEXT, Ortsteil TEXT, "
    "Lagebez TEXT, Lagebezkurz TEXT, Baujahr INTEGER, Deckelhoehe REAL, Sohlenhoehe REAL, Schachtlaenge REAL, "
    "Schachtbreite REAL, Schachthoehe REAL, Anz_Hal_Zuf INTEGER, Anz_Hal_Ab INTEGER)",
    "CREATE TABLE KHal (db_ID INTEGER, Ident TEXT, Lagebez TEXT, Lagebezkurz TEXT, Baujahr INTEGER, "
    "Sammlerbez TEXT, Kanart_db_id INTEGER, Kansys_db_id INTEGER, kfunk_db_id INTEGER, kmat_db_id INTEGER, "
    "Kprofart_db_id INTEGER, ksch_o_db_id INTEGER, ksch_u_db_id INTEGER, Laengeh REAL, Laenges REAL, "
    "Laengeb REAL, laenge_lh REAL, gefaelle REAL, Sohlh_o REAL, Sohlh_u REAL, Profilhoehe REAL, "
    "Profilbreite REAL, Rohrlaenge REAL, knet_db_id INTEGER)",
};

// One connection of its own per call, removed again afterwards.
class Sqlite {
public:
    // Only names the file; nothing is opened yet, which lets Open_New delete an old file first. Qt
    // keeps connections in a list shared by the whole process, and a name used twice would replace
    // the earlier connection, hence the fresh UUID.
    explicit Sqlite(const QString& file) : name_(QUuid::createUuid().toString())
    {
        db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db_.setDatabaseName(file);
    }
    ~Sqlite()
    {
        // The order matters: Qt wants no handle or query left on a connection when its name is
        // removed, so the member is replaced by an empty handle first. Callers must keep their
        // queries shorter-lived than this object, which they do by declaring them after it.
        db_.close();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(name_);
    }
    QSqlDatabase& Db() { return db_; }

private:
    QString name_;
    QSqlDatabase db_;
};

// For prepared queries whose values are already bound; the query stays usable for the next row.
bool Run(QSqlQuery& q, QString& error)
{
    if (q.exec()) return true;
    error = q.lastError().text();
    return false;
}

bool Exec(QSqlDatabase& db, const QString& sql, QString& error)
{
    QSqlQuery q(db);
    if (q.exec(sql)) return true;
    error = q.lastError().text();
    return false;
}

bool Open_New(Sqlite& s, const QString& db_file, QString& error)
{
    // The statements are plain CREATE TABLE, so a file that still held these tables would make the
    // first one fail.
    QFile::remove(db_file);
    if (!s.Db().open()) {
        error = s.Db().lastError().text();
        return false;
    }
    for (const char* sql : Schema)
        if (!Exec(s.Db(), QString::fromLatin1(sql), error)) return false;
    return true;
}

// Numbers the rows from 1 in the order given, so a row's position is the key that sections use:
// the second material gets db_ID 2. With graph the table has a fourth column, filled from the
// third string; without it that string is ignored. The table name goes into the text because SQL
// cannot bind names.
bool Insert_Keys(QSqlDatabase& db, const QString& table, const std::vector<std::array<QString, 3>>& rows, bool graph,
                 QString& error)
{
    QSqlQuery q(db);
    q.prepare(graph ? QStringLiteral("INSERT INTO %1 VALUES (?, ?, ?, ?)").arg(table)
                    : QStringLiteral("INSERT INTO %1 VALUES (?, ?, ?)").arg(table));
    int id = 1;
    for (const auto& r : rows) {
        q.bindValue(0, id++);
        q.bindValue(1, r[0]);
        q.bindValue(2, r[1]);
        if (graph) q.bindValue(3, r[2]);
        if (!Run(q, error)) return false;
    }
    return true;
}

// The order of the rows is fixed by the section writers, which refer to them by number: system 1
// is MW, kind 1 is HK, function 1 is F and profile 1 is KR. Inserting a row in front would
// silently change what existing sections mean.
bool Lookup_Tables(QSqlDatabase& db, const std::vector<std::array<QString, 3>>& materials, QString& error)
{
    return Insert_Keys(db, QStringLiteral("KanSys"),
                       {{"MW", "Mischwasser", ""}, {"SW", "Schmutzwasser", ""}, {"RW", "Regenwasser", ""}}, false,
                       error) &&
           Insert_Keys(db, QStringLiteral("Kanart"), {{"HK", "Hauptkanal", ""}, {"AL", "Anschlussleitung", ""}}, false,
                       error) &&
           Insert_Keys(db, QStringLiteral("Kfunk"), {{"F", "Freispiegel", ""}, {"D", "Druckleitung", ""}}, false,
                       error) &&
           Insert_Keys(db, QStringLiteral("Kmat"), materials, true, error) &&
           Insert_Keys(db, QStringLiteral("Kprofart"), {{"KR", "Kreisprofil", "DN"}, {"EI", "Eiprofil", "Ei"}}, true,
                       error);
}

// SQLite compiles the statement here, so the table must already exist: call it after Open_New. The
// 16 placeholders match KSch's columns.
QSqlQuery Manhole_Insert(QSqlDatabase& db)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO KSch VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    return q;
}

// Has the same precondition as Manhole_Insert; the 24 placeholders match KHal's columns.
QSqlQuery Section_Insert(QSqlDatabase& db)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral(
        "INSERT INTO KHal VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    return q;
}

// Filled by position, so the order of the fields is part of the contract with both callers.
// Columns that are the same for each manhole, such as the postcode, are added by Insert_Manhole.
struct Schacht_Werte {
    int id;
    QString ident, bezeichnung, ort, lage;
    int baujahr;
    double deckel, sohle, laenge, breite, hoehe;
    int zu, ab;
};

bool Insert_Manhole(QSqlQuery& q, const Schacht_Werte& s, QString& error)
{
    // In KSch's column order. The short location is the first eight characters of the long one:
    // "Hauptstraße 12" becomes "Hauptstr".
    const QVariant values[] = {s.id,          s.ident,
                               s.bezeichnung, QStringLiteral("12345"),
                               s.ort,         QStringLiteral("Mitte"),
                               s.lage,        s.lage.left(8),
                               s.baujahr,     s.deckel,
                               s.sohle,       s.laenge,
                               s.breite,      s.hoehe,
                               s.zu,          s.ab};
    for (int i = 0; i < 16; ++i) q.bindValue(i, values[i]);
    return Run(q, error);
}

// Also filled by position. The five numbers from kanart to kprofart and oben are keys into other
// tables, as is unten; profil serves as both height and width.
struct Haltung_Werte {
    int id;
    QString ident, lage, sammler;
    int baujahr, kanart, kansys, kfunk, kmat, kprofart, oben, unten;
    double laenge, sohle_o, sohle_u, profil;
};

bool Insert_Section(QSqlQuery& q, const Haltung_Werte& h, QString& error)
{
    // Slope in per mille: from 98.00 down to 97.75 over 50 m gives 0.25 / 50 * 1000 = 5. A length
    // of zero or less gives 0 instead of a division by zero.
    const double gefaelle = h.laenge > 0 ? (h.sohle_o - h.sohle_u) / h.laenge * 1000.0 : 0.0;
    // In KHal's column order. The one length fills all four length columns, and the last two
    // values are a fixed pipe length and network key.
    const QVariant values[] = {h.id,     h.ident,  h.lage,     h.lage.left(8), h.baujahr, h.sammler, h.kanart, h.kansys,
                               h.kfunk,  h.kmat,   h.kprofart, h.oben,         h.unten,   h.laenge,  h.laenge, h.laenge,
                               h.laenge, gefaelle, h.sohle_o,  h.sohle_u,      h.profil,  h.profil,  2.0,      1};
    for (int i = 0; i < 24; ++i) q.bindValue(i, values[i]);
    return Run(q, error);
}

}  // namespace hier
}  // namespace

bool Ingrada_Tabellen_Anlegen(const QString& db_file, QString& error)
{
    hier::Sqlite s(db_file);
    return hier::Open_New(s, db_file, error);
}

bool Ingrada_Datendateien(const QString& folder, QString& error)
{
    if (!QDir().mkpath(folder)) {
        error = QStringLiteral("Ordner '%1' kann nicht angelegt werden").arg(folder);
        return false;
    }
    for (const char* name :
         {"KanSys.dat", "Kanart.dat", "Kfunk.dat", "Kmat.dat", "Kprofart.dat", "KSch.DAT", "KHal.DAT"}) {
        QFile f(QDir(folder).filePath(QString::fromLatin1(name)));
        // Append creates a missing file and keeps the content of one that is there; WriteOnly
        // alone would empty it.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) {
            error = f.errorString();
            return false;
        }
        f.write("");
        f.close();
        f.setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime);
    }
    return true;
}

bool Ingrada_Aus_Projekt(const Projekt& p, const QString& db_file, QString& error)
{
    hier::Sqlite s(db_file);
    if (!hier::Open_New(s, db_file, error)) return false;
    QSqlDatabase& db = s.Db();
    // One transaction spares SQLite a separate commit per row. A return before the commit drops
    // the rows when the connection closes, while the tables, created earlier, stay.
    db.transaction();

    std::map<QString, int> materials;
    std::vector<std::array<QString, 3>> material_rows;
    // Kept across all lines, so a manhole shared by two lines becomes one row that sections of
    // both refer to.
    std::map<QString, int> manholes;
    QSqlQuery ksch = hier::Manhole_Insert(db), khal = hier::Section_Insert(db);
    int section_id = 0;
    for (int32_t l = 1; l <= p.Strang_Anzahl(); ++l) {
        const Strang_Daten& st = p.Strang(l);
        // Returns the key of the line's i-th manhole, inserting it at first sight: 0 when it has
        // no name, -1 when the insert failed. The trimmed name identifies it, and later
        // occurrences change nothing, so heights and the inflow and outflow counts come from the
        // first one.
        auto manhole = [&](int32_t i) -> int {
            const Schacht_Daten& sd = st.Schächte(size_t(i));
            const QString name = sd.Schacht_Beschreibung.trimmed();
            if (name.isEmpty()) return 0;
            const auto it = manholes.find(name);
            if (it != manholes.end()) return it->second;
            const int id = int(manholes.size()) + 1;
            manholes.emplace(name, id);
            const bool rund = sd.Rechteck == 0;
            // The lower of the two inverts counts as the bottom: cover 100.00 with inverts 97.50
            // and 97.40 gives bottom 97.40 and height 2.60. Missing plan dimensions become 1.0.
            // The first manhole of a line has no inflow, the last no outflow.
            const hier::Schacht_Werte w{id,
                                        name,
                                        QStringLiteral("Schacht ") + name,
                                        QStringLiteral("Musterstadt"),
                                        st.Bezeichnung,
                                        1998,
                                        sd.Deckelhöhe,
                                        std::min(sd.Sohlhöhe_an, sd.Sohlhöhe_ab),
                                        sd.Länge > 0 ? sd.Länge : 1.0,
                                        sd.Breite > 0 ? sd.Breite : 1.0,
                                        sd.Deckelhöhe - std::min(sd.Sohlhöhe_an, sd.Sohlhöhe_ab),
                                        i > 1 ? 1 : 0,
                                        i < int32_t(st.Schächte.size()) ? 1 : 0};
            (void)rund;
            if (!hier::Insert_Manhole(ksch, w, error)) return -1;
            return id;
        };
        // Section i runs from manhole i to i + 1, so a line needs one manhole more than it has
        // sections. The second condition stops at the stored sections if the count claims more.
        for (int32_t i = 1; i <= st.Anzahl_Haltung && size_t(i) <= st.Haltungen.size(); ++i) {
            const Haltung_Daten& h = st.Haltungen(size_t(i));
            const int oben = manhole(i), unten = manhole(i + 1);
            if (oben < 0 || unten < 0) return false;
            int mat = 0;
            if (!h.Material.isEmpty()) {
                // The new key is worked out before the insertion and dropped if the material is
                // known: Beton, PVC, Beton gives 1, 2, 1 and two rows. The rows are collected in
                // key order, as Insert_Keys numbers them. An empty material keeps 0.
                auto [it, neu] = materials.emplace(h.Material, int(materials.size()) + 1);
                if (neu) material_rows.push_back({h.Material, h.Material, h.Material});
                mat = it->second;
            }
            const Schacht_Daten& so = st.Schächte(size_t(i));
            const Schacht_Daten& su = st.Schächte(size_t(i + 1));
            // The numbering runs on across lines. The upper invert is the start manhole's outgoing
            // one, the lower the end manhole's incoming one.
            const hier::Haltung_Werte w{++section_id,
                                        QStringLiteral("%1-%2").arg(so.Schacht_Beschreibung, su.Schacht_Beschreibung),
                                        h.Beschreibung,
                                        st.Bezeichnung,
                                        2001,
                                        1,
                                        1,
                                        1,
                                        mat,
                                        1,
                                        oben,
                                        unten,
                                        h.Länge,
                                        so.Sohlhöhe_ab,
                                        su.Sohlhöhe_an,
                                        h.Nennweite};
            if (!hier::Insert_Section(khal, w, error)) return false;
        }
    }
    // Comes last because the materials are known only after all sections have been read.
    if (!hier::Lookup_Tables(db, material_rows, error)) return false;
    return db.commit() || (error = db.lastError().text(), false);
}

bool Ingrada_Synthetisch(int32_t schächte, int32_t haltungen, const QString& db_file, QString& error, uint32_t saat)
{
    hier::Sqlite s(db_file);
    if (!hier::Open_New(s, db_file, error)) return false;
    QSqlDatabase& db = s.Db();
    // Both settings trade protection against a crash for speed and must precede the transaction,
    // since SQLite does not change them inside one.
    hier::Exec(db, QStringLiteral("PRAGMA journal_mode=OFF"), error);
    hier::Exec(db, QStringLiteral("PRAGMA synchronous=OFF"), error);
    db.transaction();
    std::mt19937 z(saat);
    std::uniform_real_distribution<double> höhe(95.0, 130.0), tiefe(1.5, 5.0), länge(20.0, 60.0);
    QSqlQuery ksch = hier::Manhole_Insert(db), khal = hier::Section_Insert(db);
    for (int32_t i = 1; i <= schächte; ++i) {
        // The draws are made in a fixed order, so a seed repeats its database with the same
        // standard library; another draw in between would shift all later values.
        const double d = höhe(z), t = tiefe(z);
        const hier::Schacht_Werte w{int(i),
                                    QStringLiteral("S%1").arg(i, 6, 10, QLatin1Char('0')),
                                    QStringLiteral("Schacht %1").arg(i),
                                    QStringLiteral("Musterstadt"),
                                    QStringLiteral("Hauptstraße %1").arg(i % 500),
                                    1960 + int(i % 60),
                                    d,
                                    d - t,
                                    1.0,
                                    1.0,
                                    t,
                                    1,
                                    1};
        if (!hier::Insert_Manhole(ksch, w, error)) return false;
    }
    for (int32_t i = 1; i <= haltungen; ++i) {
        // Joins consecutive manholes and wraps round: with three manholes the sections run 1-2,
        // 2-3, 3-1, 1-2. Without manholes both ends are 0, which also avoids a remainder by zero.
        const int oben = schächte > 0 ? int((i - 1) % schächte) + 1 : 0;
        const int unten = schächte > 0 ? int(i % schächte) + 1 : 0;
        const double l = länge(z), so = höhe(z) - 3.0;
        // The remainders keep the keys within the lookup tables: two kinds, three systems, four
        // materials. Section 5 gets kind 2, system 3 and material 2. The fall is 5 per mille, 0.20
        // m over 40 m.
        const hier::Haltung_Werte w{int(i),
                                    QStringLiteral("H%1").arg(i, 6, 10, QLatin1Char('0')),
                                    QStringLiteral("Hauptstraße %1").arg(i % 500),
                                    QStringLiteral("Sammler %1").arg(i % 40),
                                    1970 + int(i % 50),
                                    1 + int(i % 2),
                                    1 + int(i % 3),
                                    1,
                                    1 + int(i % 4),
                                    1,
                                    oben,
                                    unten,
                                    l,
                                    so,
                                    so - l * 0.005,
                                    400.0};  // a nominal width every material of the table has
        if (!hier::Insert_Section(khal, w, error)) return false;
    }
    const std::vector<std::array<QString, 3>> materials = {
        {"STZ", "Steinzeug", "STZ"}, {"B", "Beton", "B"}, {"PVC", "PVC-U", "PVC"}, {"PP", "Polypropylen", "PP"}};
    if (!hier::Lookup_Tables(db, materials, error)) return false;
    // The comma expression stores the error text and yields false when the commit fails.
    return db.commit() || (error = db.lastError().text(), false);
}
