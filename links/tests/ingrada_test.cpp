// The INGRADA import on the real ODBC driver manager with the SQLite ODBC
// driver: a data source written by the tests into a folder of their own.
#include "links/INGRADA_Modul.h"
#include "links/INGRADA_Uebernahme.h"

#include "common/Ini.h"
#include "common/Message.h"
#include "common/Rueckmeldung.h"
#include "platform/Registry_Store.h"
#include "project/Projekt.h"
#include "testing/Ingrada_Generator.h"
#include "testing/Projekt_Generator.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>
#include <gtest/gtest.h>

#include <atomic>
#include <dlfcn.h>
#include <sql.h>
#include <sqlext.h>

namespace ingrada_test {

namespace {

// The data source SP_SUBPROJECT over <odbc folder>/ingrada.sqlite, set up
// once for the whole run (the driver manager reads its files from the
// folders the environment names).
class Odbc_Umgebung : public ::testing::Environment {
public:
    static inline QTemporaryDir* dir = nullptr;
    static QString Db() { return dir->filePath("ingrada.sqlite"); }

    void SetUp() override
    {
        dir = new QTemporaryDir;
        QFile inst(dir->filePath("odbcinst.ini"));
        ASSERT_TRUE(inst.open(QIODevice::WriteOnly));
        inst.write("[SQLite3]\nDescription=SQLite3 ODBC Driver\nDriver=" KORVAT_SQLITE_ODBC "\n");
        inst.close();
        QFile ini(dir->filePath("odbc.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[SP_SUBPROJECT]\nDriver=SQLite3\nDatabase=" + Db().toUtf8() + "\n");
        ini.close();
        qputenv("ODBCSYSINI", dir->path().toUtf8());
        qputenv("ODBCINSTINI", "odbcinst.ini");
        qputenv("ODBCINI", dir->filePath("odbc.ini").toUtf8());
    }
    void TearDown() override { delete dir; }
};
const auto* const odbc_umgebung = ::testing::AddGlobalTestEnvironment(new Odbc_Umgebung);

// Every read of a field through the driver manager, counted on its way.
std::atomic<long> Lesungen{0};

}  // namespace

// Declared again in the namespace the test bundle wraps this file in, where
// the driver manager's own declaration is not seen.
extern "C" SQLRETURN SQL_API SQLGetData(SQLHSTMT, SQLUSMALLINT, SQLSMALLINT, SQLPOINTER, SQLLEN, SQLLEN*);
extern "C" SQLRETURN SQL_API SQLGetData(SQLHSTMT stmt, SQLUSMALLINT col, SQLSMALLINT type, SQLPOINTER value,
                                        SQLLEN length, SQLLEN* ind)
{
    using Lesen = SQLRETURN(SQL_API*)(SQLHSTMT, SQLUSMALLINT, SQLSMALLINT, SQLPOINTER, SQLLEN, SQLLEN*);
    static const auto weiter = reinterpret_cast<Lesen>(::dlsym(RTLD_NEXT, "SQLGetData"));
    ++Lesungen;
    return weiter(stmt, col, type, value, length, ind);
}

namespace {

// Runs SQL on an SQLite file through its own connection.
void Sql(const QString& file, const QStringList& statements)
{
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(file);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        for (const QString& s : statements)
            ASSERT_TRUE(q.exec(s)) << s.toStdString() << q.lastError().text().toStdString();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

struct Fenster_Protokoll : INGRADA_Fenster {
    bool dir_get = false, picks = false, window_enabled = true, busy = false;
    uint32_t color = 0;
    bool bold = false;
    int busy_count = 0, front = 0;
    void Set_Dir_Get_Enabled(bool on) override { dir_get = on; }
    void Set_Pick_Buttons_Enabled(bool on) override { picks = on; }
    void Set_Dir_Text_Look(uint32_t c, bool b) override
    {
        color = c;
        bold = b;
    }
    void Set_Window_Enabled(bool on) override { window_enabled = on; }
    void Bring_To_Front() override { ++front; }
    void Set_Busy(bool on) override
    {
        busy = on;
        if (on) ++busy_count;
    }
};

// A small hand-made database: every column type, Nulls, umlauts, blanks
// around texts, a text in a number column, a fraction in a whole-number
// column, two manholes with one db_id, keys without rows.
const QStringList Kleine_Datenbank = {
    "INSERT INTO KanSys VALUES (1, 'MW', 'Mischwasser'), (2, 'RW', 'Regenwasser')",
    "INSERT INTO Kanart VALUES (1, 'HK', 'Hauptkanal')",
    "INSERT INTO Kfunk VALUES (1, 'F', 'Freispiegel')",
    "INSERT INTO Kmat VALUES (1, 'STZ', 'Steinzeug', 'St'), (2, 'B', 'Beton', NULL)",
    "INSERT INTO Kprofart VALUES (1, 'KR', 'Kreisprofil', 'DN')",
    "INSERT INTO KSch VALUES (10, '  S1  ', 'Schacht Süd', '50667', 'Köln', NULL, 'Große Straße', 'Gr.Str.', NULL, "
    "NULL, 98.5, 1.2, 1, 3.25, 1, 2)",
    "INSERT INTO KSch VALUES (11, 'S2', 'Schacht Nord', '50667', 'Köln', 'Mülheim', '', '', '1987', 102.75, 99.125, "
    "1.5, 1.5, 2.5, 2.5, 3.5)",
    "INSERT INTO KSch VALUES (10, 'S1 doppelt', 'zweite Zeile', NULL, NULL, NULL, NULL, NULL, 2000, 1, 1, 1, 1, 1, 1, "
    "1)",
    "INSERT INTO KHal VALUES (100, 'H1', 'Große Straße', 'Gr.Str.', 1999, 'Sammler Ö', 1, 2, 1, 2, 1, 10, 11, "
    "35.25, 35.3, 35.2, 35.25, 4.5, 98.5, 98.34, 0.3, 0.3, 2.5, 7)",
    "INSERT INTO KHal VALUES (101, 'H2', NULL, NULL, NULL, NULL, 9, 1, 1, 7, 1, 11, 99, NULL, NULL, NULL, NULL, "
    "NULL, NULL, NULL, NULL, NULL, NULL, NULL)",
};

class Ingrada_Test : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString projekt;  // the INGRADA project folder
    Scripted_Messages messages;
    Registry_Store registry{dir.filePath("user.txt"), dir.filePath("machine.txt")};
    Fenster_Protokoll fenster;
    Scripted_Rückmeldung feedback;
    INGRADA_Modul modul{messages, registry, fenster, feedback};

    void SetUp() override
    {
        projekt = dir.filePath("Ingrada/Projekt 1");
        QString error;
        ASSERT_TRUE(Ingrada_Datendateien(projekt, error)) << error.toStdString();
        Neue_Datenbank(Kleine_Datenbank);
    }

    void Neue_Datenbank(const QStringList& rows)
    {
        QString error;
        ASSERT_TRUE(Ingrada_Tabellen_Anlegen(Odbc_Umgebung::Db(), error)) << error.toStdString();
        Sql(Odbc_Umgebung::Db(), rows);
    }

    void Touch(const QString& name, int seconds)
    {
        QFile f(QDir(projekt).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(seconds), QFileDevice::FileModificationTime));
    }

    const INGRADA_Tabellen& T() const { return modul.Tabellen(); }

    std::vector<QString> Titles() const
    {
        std::vector<QString> t;
        for (const auto& e : messages.Log()) t.push_back(e.title);
        return t;
    }
};

}  // namespace

TEST_F(Ingrada_Test, ImportsASmallDatabase)
{
    modul.INGRADA_Set_Dir(projekt);
    EXPECT_TRUE(fenster.dir_get);
    EXPECT_TRUE(fenster.picks);
    EXPECT_EQ(fenster.color, (42u | 86u << 8 | 143u << 16));
    EXPECT_FALSE(fenster.bold);
    ASSERT_TRUE(modul.INGRADA_Load(projekt));
    EXPECT_TRUE(messages.Log().empty());

    EXPECT_EQ(T().KanSys.Anzahl, 2);
    EXPECT_EQ(T().Kmat.Array[1].Graph_Text, "St");
    EXPECT_EQ(T().Kmat.Array[2].Graph_Text, "");

    // Three manhole rows; the key 10 finds the first of the two.
    ASSERT_EQ(T().KSch.Anzahl, 3);
    ASSERT_EQ(T().KSch.Array.size(), 4u);
    EXPECT_EQ(DB_Key_Index(10, T().KSch.Keys), 1);
    EXPECT_EQ(DB_Key_Index(11, T().KSch.Keys), 2);
    const INGRADA_Schacht& s1 = T().KSch.Array[1];
    EXPECT_EQ(s1.Ident, "S1");  // blanks removed
    EXPECT_EQ(s1.Bezeichnung, "Schacht Süd");
    EXPECT_EQ(s1.Ort, "Köln");
    EXPECT_EQ(s1.Ortsteil, "");  // Null
    EXPECT_EQ(s1.Baujahr, 0);    // Null
    EXPECT_EQ(s1.Deckelhoehe, 0);
    EXPECT_EQ(s1.Sohlenhoehe, 98.5);
    EXPECT_EQ(s1.Schachtbreite, 1);
    const INGRADA_Schacht& s2 = T().KSch.Array[2];
    EXPECT_EQ(s2.Baujahr, 1987);  // a text in a number column
    EXPECT_EQ(s2.Deckelhoehe, 102.75);
    EXPECT_EQ(s2.Ortsteil, "Mülheim");
    EXPECT_EQ(s2.Anz_Hal_Zuf, 2);
    EXPECT_EQ(T().KSch.Array[3].Ident, "S1 doppelt");

    ASSERT_EQ(T().KHal.Anzahl, 2);
    const INGRADA_Haltung& h1 = T().KHal.Array[1];
    EXPECT_EQ(h1.Sammlerbez, "Sammler Ö");
    EXPECT_EQ(h1.kanart_Ident, "HK");
    EXPECT_EQ(h1.Kansys_Ident, "RW");
    EXPECT_EQ(h1.Kansys_Description, "Regenwasser");
    EXPECT_EQ(h1.kfunk_Description, "Freispiegel");
    EXPECT_EQ(h1.kMat_Ident, "B");
    EXPECT_EQ(h1.kMat_Graph_Text, "");
    EXPECT_EQ(h1.Kprofart_Graph_Text, "DN");
    EXPECT_EQ(h1.ksch_o_Index, 1);
    EXPECT_EQ(h1.ksch_o_Ident, "S1");
    EXPECT_EQ(h1.ksch_u_Index, 2);
    EXPECT_EQ(h1.ksch_u_Bezeichnung, "Schacht Nord");
    EXPECT_EQ(h1.Laengeh, 35.25);
    EXPECT_EQ(h1.Sohlh_u, 98.34);
    EXPECT_EQ(h1.knet_db_id, 7);
    // Keys without rows: texts empty, manhole position 0.
    const INGRADA_Haltung& h2 = T().KHal.Array[2];
    EXPECT_EQ(h2.Kanart_db_id, 9);
    EXPECT_EQ(h2.kanart_Ident, "");
    EXPECT_EQ(h2.kmat_db_id, 7);
    EXPECT_EQ(h2.kMat_Ident, "");
    EXPECT_EQ(h2.kMat_Description, "");
    EXPECT_EQ(h2.ksch_u_db_id, 99);
    EXPECT_EQ(h2.ksch_u_Index, 0);
    EXPECT_EQ(h2.ksch_u_Ident, "");
    EXPECT_EQ(h2.Laengeh, 0);
    EXPECT_EQ(h2.Baujahr, 0);

    // The window is given back; the status was shown and cleared.
    EXPECT_TRUE(fenster.window_enabled);
    EXPECT_FALSE(fenster.busy);
    EXPECT_EQ(fenster.front, 1);
    const QStringList& status = feedback.Status();
    EXPECT_TRUE(status.contains("Der INGRADA-Datenbank-Zugriff wird initialisiert. Bitte warten ..."));
    EXPECT_TRUE(status.contains("Die Kanal-Systeme werden gelesen. Bitte warten ..."));
    EXPECT_TRUE(status.contains("Kanal-Schächte werden gelesen (3 Datensätze). Bitte warten ..."));
    EXPECT_TRUE(status.contains("Die Kanal-Haltungen werden gelesen (2 Datensätze). Bitte warten ..."));
    EXPECT_EQ(status.back(), "");
}

// A text of a million characters in one field arrives whole, and in a few
// calls to the driver rather than one per piece of the buffer: the reads of
// an import without it and of the same import with it are counted.
TEST_F(Ingrada_Test, ALongTextArrivesWholeInAFewReads)
{
    QString lang;
    lang.reserve(1000000);
    while (lang.size() < 1000000) lang += QStringLiteral("Straße am Weg %1 ").arg(lang.size());
    lang.truncate(1000000);
    lang += QStringLiteral("Ende");

    int zuletzt = 0;
    auto importieren = [&] {
        modul.INGRADA_Set_Dir(projekt);
        Touch("KSch.DAT", zuletzt += 10);
        const long vorher = Lesungen.load();
        EXPECT_TRUE(modul.INGRADA_Load(projekt));
        return Lesungen.load() - vorher;
    };
    const long ohne = importieren();
    Sql(Odbc_Umgebung::Db(), {"UPDATE KSch SET Bezeichnung = '" + lang + "' WHERE Ident = 'S2'"});
    const long mit = importieren();
    ASSERT_GT(ohne, 0);
    EXPECT_EQ(T().KSch.Array[2].Bezeichnung, lang);
    EXPECT_LE(mit - ohne, 3) << ohne << " / " << mit;
}

TEST_F(Ingrada_Test, ImportsAgainOnlyWhenAFileChanged)
{
    modul.INGRADA_Set_Dir(projekt);
    ASSERT_TRUE(modul.INGRADA_Load(projekt));
    ASSERT_EQ(fenster.busy_count, 1);
    Sql(Odbc_Umgebung::Db(), {"INSERT INTO KSch (db_id, Ident) VALUES (12, 'S3')"});

    EXPECT_TRUE(modul.INGRADA_Load(projekt));
    EXPECT_EQ(fenster.busy_count, 1);
    EXPECT_EQ(T().KSch.Anzahl, 3);

    Touch("KHal.DAT", 10);  // only the section file
    EXPECT_TRUE(modul.INGRADA_Load(projekt));
    EXPECT_EQ(fenster.busy_count, 2);
    EXPECT_EQ(T().KSch.Anzahl, 4);

    // An empty project folder changes nothing.
    Touch("KSch.DAT", 20);
    EXPECT_FALSE(modul.INGRADA_Load(""));
    EXPECT_EQ(fenster.busy_count, 2);

    // Setting the folder again forgets the dates.
    modul.INGRADA_Set_Dir(projekt);
    EXPECT_TRUE(modul.INGRADA_Load(projekt));
    EXPECT_EQ(fenster.busy_count, 3);
}

// A table that cannot be read stays empty, the others are read, its
// message comes once: the dates were remembered before reading, so the next
// loads do not try again until a file changes. A failure every table meets
// alike is told once.
TEST_F(Ingrada_Test, AFailingTableStaysEmptyAndIsToldOnce)
{
    modul.INGRADA_Set_Dir(projekt);
    ASSERT_TRUE(modul.INGRADA_Load(projekt));
    ASSERT_EQ(T().KSch.Anzahl, 3);

    struct Fall {
        const char* name;
        std::function<void()> break_it;
        size_t messages;
        int32_t ksch, khal, kanSys, kmat;  // rows read afterwards
    };
    const Fall fälle[] = {
        // The material table only: the manholes and sections are there,
        // without the material texts (the section's key finds no row).
        {"missing table",
         [&] {
             Sql(Odbc_Umgebung::Db(), {"DROP TABLE Kmat", "INSERT INTO KSch (db_id) VALUES (50)"});
         },
         1, 4, 2, 2, 0},
        // Its data file gone: the folder of the table cannot be found.
        {"missing data file", [&] { ASSERT_TRUE(QFile::remove(QDir(projekt).filePath("Kmat.dat"))); }, 1, 3, 2, 2, 0},
        {"broken database",
         [&] {
             QFile f(Odbc_Umgebung::Db());
             ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
             f.write(QByteArray(4096, 'x'));
         },
         1, 0, 0, 0, 0},
    };
    int seconds = 10;
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        QString error;
        ASSERT_TRUE(Ingrada_Datendateien(projekt, error)) << error.toStdString();
        Neue_Datenbank(Kleine_Datenbank);
        modul.DSN = "SP_SUBPROJECT";
        f.break_it();
        messages.Clear_Log();
        Touch("KSch.DAT", seconds += 10);
        const int busy = fenster.busy_count;
        EXPECT_FALSE(modul.INGRADA_Load(projekt));
        ASSERT_EQ(messages.Log().size(), f.messages);
        const QString prefix =
            "Beim Öffnen der DSN-Verbindung '" + modul.DSN + "' ist folgender Fehler aufgetreten:\n\r\n\r";
        for (const auto& m : messages.Log()) {
            EXPECT_EQ(m.style & 0xFF, Msg::Kritisch + Msg::OK);
            if (m.title == "INGRADA-Datenbank") {
                EXPECT_EQ(m.prompt, "Das Datenverzeichnis der gewählten Tabel 'Kmat' kann nicht bestimmt werden!");
                continue;
            }
            EXPECT_EQ(m.title, "Datenbank öffnen");
            EXPECT_TRUE(m.prompt.startsWith(prefix)) << m.prompt.toStdString();
            EXPECT_GT(m.prompt.size(), prefix.size());
        }
        EXPECT_EQ(T().KSch.Anzahl, f.ksch);
        EXPECT_EQ(T().KHal.Anzahl, f.khal);
        EXPECT_EQ(T().KanSys.Anzahl, f.kanSys);
        EXPECT_EQ(T().Kmat.Anzahl, f.kmat);
        if (f.khal > 0) {
            const INGRADA_Haltung& h1 = T().KHal.Array[1];
            EXPECT_EQ(h1.kmat_db_id, 2);
            EXPECT_EQ(h1.kMat_Ident, "");
            EXPECT_EQ(h1.Kansys_Ident, "RW");
            EXPECT_EQ(h1.ksch_u_Ident, "S2");
        }
        EXPECT_TRUE(fenster.window_enabled);
        EXPECT_FALSE(fenster.busy);
        EXPECT_EQ(fenster.busy_count, busy + 1);

        // Remembered as imported: the next load neither reads nor tells.
        messages.Clear_Log();
        EXPECT_TRUE(modul.INGRADA_Load(projekt));
        EXPECT_TRUE(messages.Log().empty());
        EXPECT_EQ(fenster.busy_count, busy + 1);
        EXPECT_EQ(T().KSch.Anzahl, f.ksch);
    }
    // Mended, the same files import once one of them changed.
    Neue_Datenbank(Kleine_Datenbank);
    modul.DSN = "SP_SUBPROJECT";
    messages.Clear_Log();
    Touch("KHal.DAT", seconds += 10);
    EXPECT_TRUE(modul.INGRADA_Load(projekt));
    EXPECT_TRUE(messages.Log().empty());
    EXPECT_EQ(T().Kmat.Anzahl, 2);
    EXPECT_EQ(T().KHal.Array[1].kMat_Ident, "B");
}

// A data source that cannot be reached is told once per import, with its
// name and the driver's reason, and ends the import; the next load tries
// again, and once it is there the tables are read.
TEST_F(Ingrada_Test, AnUnreachableDataSourceIsToldOncePerImport)
{
    modul.DSN = "KEIN_SP_SUBPROJECT";
    modul.INGRADA_Set_Dir(projekt);
    for (int versuch = 1; versuch <= 2; ++versuch) {
        SCOPED_TRACE(versuch);
        messages.Clear_Log();
        EXPECT_FALSE(modul.INGRADA_Load(projekt));
        ASSERT_EQ(messages.Log().size(), 1u);
        const QString prefix =
            "Beim Öffnen der DSN-Verbindung 'KEIN_SP_SUBPROJECT' ist folgender Fehler aufgetreten:\n\r\n\r";
        EXPECT_EQ(messages.Log()[0].title, "Datenbank öffnen");
        EXPECT_TRUE(messages.Log()[0].prompt.startsWith(prefix)) << messages.Log()[0].prompt.toStdString();
        EXPECT_GT(messages.Log()[0].prompt.size(), prefix.size());  // the driver's reason
        EXPECT_FALSE(modul.Quelle_Erreicht());
        EXPECT_EQ(T().KSch.Anzahl, 0);
        EXPECT_TRUE(fenster.window_enabled);
        EXPECT_FALSE(fenster.busy);
    }
    modul.DSN = "SP_SUBPROJECT";
    messages.Clear_Log();
    EXPECT_TRUE(modul.INGRADA_Load(projekt));
    EXPECT_TRUE(messages.Log().empty());
    EXPECT_TRUE(modul.Quelle_Erreicht());
    EXPECT_EQ(T().KSch.Anzahl, 3);
}

TEST_F(Ingrada_Test, FolderStateAndClearing)
{
    modul.INGRADA_Set_Dir(projekt);
    ASSERT_TRUE(modul.INGRADA_Load(projekt));

    // A folder without "KHal.DAT": red and bold, picks off, tables kept.
    const QString halb = dir.filePath("halb");
    QDir().mkpath(halb);
    QFile(halb + "/KSch.DAT").open(QIODevice::WriteOnly);
    modul.INGRADA_Set_Dir(halb);
    EXPECT_EQ(fenster.color, 255u);
    EXPECT_TRUE(fenster.bold);
    EXPECT_FALSE(fenster.picks);
    EXPECT_EQ(T().KSch.Anzahl, 3);
    EXPECT_TRUE(modul.KSch_Datum().isEmpty());

    // An empty folder empties the tables.
    modul.INGRADA_Set_Dir("");
    EXPECT_FALSE(fenster.picks);
    EXPECT_TRUE(fenster.dir_get);
    EXPECT_EQ(T().KSch.Anzahl, 0);
    EXPECT_EQ(T().KHal.Array.size(), 1u);
    EXPECT_TRUE(T().KSch.Keys.empty());
}

TEST_F(Ingrada_Test, AFailedImportOfAnotherFolderShowsNoTablesOfTheOldOne)
{
    modul.INGRADA_Set_Dir(projekt);
    ASSERT_TRUE(modul.INGRADA_Load(projekt));
    const QString anderer = dir.filePath("Ingrada/Projekt 2");
    QString error;
    ASSERT_TRUE(Ingrada_Datendateien(anderer, error));
    modul.INGRADA_Set_Dir(anderer);
    modul.DSN = "KEIN_SP_SUBPROJECT";
    EXPECT_FALSE(modul.INGRADA_Load(anderer));
    EXPECT_EQ(T().KSch.Anzahl, 0);
}

TEST_F(Ingrada_Test, CancelKeepsTheTables)
{
    modul.INGRADA_Set_Dir(projekt);
    ASSERT_TRUE(modul.INGRADA_Load(projekt));
    QStringList rows;
    for (int i = 1; i <= 300; ++i) rows << QString("INSERT INTO KSch (db_id, Ident) VALUES (%1, 'X%1')").arg(1000 + i);
    Sql(Odbc_Umgebung::Db(), rows);
    const QString datum = modul.KSch_Datum();
    Touch("KSch.DAT", 10);
    feedback.Cancel_At(100);
    EXPECT_FALSE(modul.INGRADA_Load(projekt));
    EXPECT_EQ(T().KSch.Anzahl, 3);
    EXPECT_TRUE(fenster.window_enabled);
    // A cancelled import is not remembered: the next load reads again.
    EXPECT_EQ(modul.KSch_Datum(), datum);
}

TEST(DB_Modul, ConnectionStringsWithAwkwardFolders)
{
    struct Fall {
        const char* path;
        const char* expected;  // nullptr: refused
    };
    const Fall fälle[] = {
        {"/daten/ingrada/Projekt 1", "DSN=SP_SUBPROJECT;datapath=/daten/ingrada/Projekt 1"},
        {"/daten/Straße (alt)", "DSN=SP_SUBPROJECT;datapath=/daten/Straße (alt)"},
        {"/daten/a}b", "DSN=SP_SUBPROJECT;datapath={/daten/a}}b}"},
        {"/daten/{a}", "DSN=SP_SUBPROJECT;datapath={/daten/{a}}}"},
        {"/daten/a=b", "DSN=SP_SUBPROJECT;datapath={/daten/a=b}"},
        {" /daten/blank ", "DSN=SP_SUBPROJECT;datapath={ /daten/blank }"},
        {"", "DSN=SP_SUBPROJECT;datapath="},
    };
    for (const Fall& f : fälle) {
        QString s;
        EXPECT_TRUE(Connection_String("SP_SUBPROJECT", QString::fromUtf8(f.path), s)) << f.path;
        EXPECT_EQ(s, QString::fromUtf8(f.expected));
    }
    QString s;
    EXPECT_FALSE(Connection_String("SP_SUBPROJECT", "/daten/a;Database=/tmp/x", s));
    EXPECT_FALSE(Connection_String("SP_SUBPROJECT", QString("/a") + QChar(0) + "b", s));
    EXPECT_TRUE(s.isEmpty());
    EXPECT_FALSE(Connection_String("SP;Database=x", "/a", s));
    EXPECT_FALSE(Connection_String("", "/a", s));
}

TEST_F(Ingrada_Test, AFolderNameCannotRedirectTheConnection)
{
    // A second database in the working folder that a folder name tries to
    // name through an attribute of its own.
    const QString evil = dir.filePath("evil.sqlite");
    QString error;
    ASSERT_TRUE(Ingrada_Tabellen_Anlegen(evil, error));
    Sql(evil, {"INSERT INTO KSch (db_id, Ident) VALUES (666, 'EVIL')"});
    const QString folder = dir.filePath("x;Database=evil.sqlite");
    ASSERT_TRUE(Ingrada_Datendateien(folder, error));
    const QString cwd = QDir::currentPath();
    QDir::setCurrent(dir.path());
    modul.INGRADA_Set_Dir(folder);
    const bool ok = modul.INGRADA_Load(folder);
    QDir::setCurrent(cwd);
    // Refused as a connection that cannot be made, told once; nothing of
    // the other database is read.
    EXPECT_FALSE(ok);
    ASSERT_EQ(messages.Log().size(), 1u);
    EXPECT_EQ(messages.Log()[0].title, "Datenbank öffnen");
    EXPECT_EQ(T().KSch.Anzahl, 0);
}

TEST(DB_Modul, OpenWithoutPathAndTableSaysNothing)
{
    Scripted_Messages messages;
    DB_Verbindung c;
    DB_Abfrage r;
    QString path, suffix;
    int32_t count = 5;
    EXPECT_FALSE(DB_Open({}, messages, "SP_SUBPROJECT", c, r, path, "", true, false, true, true, true, count, suffix));
    EXPECT_TRUE(messages.Log().empty());
    EXPECT_FALSE(DB_Close_Recordset(r));
    EXPECT_FALSE(DB_Close_Connection(c));

    // No folder holds the table's file.
    EXPECT_FALSE(DB_Open(DB_Ordner{QStringLiteral("/nirgends"), QString()}, messages, "SP_SUBPROJECT", c, r, path,
                         "KSch", true, false, true, true, true, count, suffix));
    ASSERT_EQ(messages.Log().size(), 1u);
    EXPECT_EQ(messages.Log()[0].prompt, "Das Datenverzeichnis der gewählten Tabel 'KSch' kann nicht bestimmt werden!");
    EXPECT_EQ(messages.Log()[0].title, "INGRADA-Datenbank");
}

TEST_F(Ingrada_Test, OpenCountsWithTheSuffixAndTellsOfEmptyTables)
{
    DB_Verbindung c;
    DB_Abfrage r;
    QString path = projekt, suffix = "WHERE db_id = 11";
    int32_t count = 0;
    ASSERT_TRUE(
        DB_Open({}, messages, "SP_SUBPROJECT", c, r, path, "KSch", true, true, true, true, true, count, suffix));
    EXPECT_EQ(suffix, " WHERE db_id = 11");
    EXPECT_EQ(count, 1);
    // The whole table is read all the same.
    int rows = 0;
    for (; !r.At_End(); r.Move_Next()) ++rows;
    EXPECT_EQ(rows, 3);
    EXPECT_TRUE(DB_Close_Recordset(r));
    EXPECT_TRUE(DB_Close_Connection(c));
    EXPECT_FALSE(DB_Close_Connection(c));

    Sql(Odbc_Umgebung::Db(), {"DELETE FROM Kfunk"});
    suffix.clear();
    ASSERT_TRUE(
        DB_Open({}, messages, "SP_SUBPROJECT", c, r, path, "Kfunk", true, false, true, true, true, count, suffix));
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(r.At_End());
    ASSERT_EQ(messages.Log().size(), 1u);
    EXPECT_EQ(messages.Log()[0].prompt, "In der gewählten Datenbank 'Kfunk.dat' sind keine Datensätze enthalten!");
    EXPECT_EQ(DB_Connection_Mode(true, true), 1);
    EXPECT_EQ(DB_Connection_Mode(false, true), 12);
    EXPECT_EQ(DB_Connection_Mode(false, false), 3);
}

TEST(DB_Modul, TheProjectFolderWinsOverTheCommonOne)
{
    QTemporaryDir dir;
    const QString projekt = dir.filePath("p/q"), gemein = dir.filePath("GERMAN/DB");
    QDir().mkpath(projekt);
    QDir().mkpath(gemein);
    QFile(gemein + "/Kmat.dat").open(QIODevice::WriteOnly);
    QFile(dir.filePath("p/KSCH.DAT")).open(QIODevice::WriteOnly);
    const DB_Ordner o{projekt, gemein};
    EXPECT_EQ(DB_Find_Data_Path(o, "Kmat"), gemein);
    EXPECT_EQ(DB_Find_Data_Path(o, "KSch"), dir.filePath("p"));  // the parent, letter case ignored
    EXPECT_EQ(DB_Find_Data_Path(o, "KHal"), "");
    QFile(projekt + "/Kmat.dat").open(QIODevice::WriteOnly);
    EXPECT_EQ(DB_Find_Data_Path(o, "Kmat"), projekt);
    EXPECT_EQ(DB_Find_Data_Path({projekt, ""}, "Kprofart"), "");
}

TEST(DB_Modul, ValueRoutines)
{
    EXPECT_EQ(DB_Format_Value(DB_Wert{}, 2, 8, false, false), "    0.00");
    EXPECT_EQ(DB_Format_Value(QString("12,5"), 1, 0, false, false), "12.5");
    EXPECT_EQ(DB_Format_Value(int64_t(0), 2, 0, false, true), " ");
    EXPECT_EQ(DB_Format_Value(QString(""), -1, 0, false, false), " ");
    EXPECT_EQ(DB_Format_Value(DB_Wert{}, -1, 0, false, false), " ");
    EXPECT_EQ(DB_Format_Value(QString("H 12"), -1, 0, false, false), "H 12");
    EXPECT_EQ(DB_Format_Value(12345.5, 2, 0, true, false), "12 345.50");
    QString t = "12345.5";
    EXPECT_EQ(DB_Group_Thousands(t, " ", 2), "12 345.50");
    t = "123456";
    EXPECT_EQ(DB_Group_Thousands(t, " ", 0), "123 456");
    t = "1234567.25";
    EXPECT_EQ(DB_Group_Thousands(t, " ", 0), "1 234 567.25");
    t = "";
    EXPECT_EQ(DB_Group_Thousands(t, " ", 1), "0.0");
    EXPECT_EQ(t, "0.00");
    t = "999";
    EXPECT_EQ(DB_Group_Thousands(t, " ", 0), "999");

    EXPECT_EQ(std::get<QString>(DB_Null_Value(DB_Wert{}, true)), "");
    EXPECT_EQ(std::get<int64_t>(DB_Null_Value(DB_Wert{}, false)), 0);
    EXPECT_EQ(std::get<double>(DB_Null_Value(2.5, false)), 2.5);
    EXPECT_EQ(DB_Text_Value(QString("  a b  ")), "a b");
    EXPECT_EQ(DB_Text_Value(DB_Wert{}), "");
    EXPECT_EQ(DB_Text_Value(int64_t(42)), "42");
    EXPECT_EQ(DB_Integer(double(1e12)), INT32_MAX);
    EXPECT_EQ(DB_Integer(QString("x")), 0);

    const DB_Schlüssel keys{{7, 3}};
    EXPECT_EQ(DB_Key_Index(7, keys), 3);
    EXPECT_EQ(DB_Key_Index(8, keys), 0);
}

// The trial database written from the sample project holds what INGRADA's
// tables hold: the profile height is the nominal width in millimetres (the
// sample's first section: SB of nominal width 400, Profilhoehe 400, not
// 0.4), so every section taken from it finds its pipe type in the catalogue.
TEST_F(Ingrada_Test, TheTrialDatabaseOfTheSampleHoldsNominalWidthsTheCatalogueKnows)
{
    Projekt demo;
    ASSERT_TRUE(Mitgelieferten_Katalog_Laden(demo));
    Demo_Projekt_Erzeugen(demo);
    QString error;
    ASSERT_TRUE(Ingrada_Aus_Projekt(demo, Odbc_Umgebung::Db(), error)) << error.toStdString();
    modul.INGRADA_Set_Dir(projekt);
    ASSERT_TRUE(modul.INGRADA_Load(projekt));

    std::vector<const Haltung_Daten*> haltungen;
    for (int32_t l = 1; l <= demo.Strang_Anzahl(); ++l)
        for (int32_t i = 1; i <= demo.Strang(l).Anzahl_Haltung; ++i)
            haltungen.push_back(&demo.Strang(l).Haltungen(size_t(i)));
    ASSERT_EQ(T().KHal.Anzahl, int32_t(haltungen.size()));
    EXPECT_EQ(T().KHal.Array[1].Profilhoehe, 400.0);
    Ini_Cache cache;
    for (int32_t i = 1; i <= T().KHal.Anzahl; ++i) {
        const INGRADA_Haltung& h = T().KHal.Array[size_t(i)];
        EXPECT_EQ(h.Profilhoehe, double(haltungen[size_t(i - 1)]->Nennweite)) << i;
        const QString material = Material_Konvert(cache, dir.filePath("UVO.INI"), h.kMat_Ident);
        float gb = 0, dn = 0, wd = 0;
        EXPECT_TRUE(demo.Katalog.Nennweite_Exist_Ex(material, float(h.Profilhoehe), gb, dn, wd))
            << i << " " << material.toStdString() << " " << h.Profilhoehe;
    }
}

}  // namespace ingrada_test
