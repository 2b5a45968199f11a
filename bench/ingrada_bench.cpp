// Import of an INGRADA database with 100,000 manholes and 100,000 sections
// through the ODBC driver manager and the SQLite ODBC driver (target: under
// 2 s), with the memory the tables hold per row; and of one manhole whose
// name is a text of 4 MB (target: well under a second; the time grows with
// the text's length).
#include "common/Message.h"
#include "common/Rueckmeldung.h"
#include "common/Zahlenformat.h"
#include "links/INGRADA_Modul.h"
#include "platform/Registry_Store.h"
#include "testing/Ingrada_Generator.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>
#include <benchmark/benchmark.h>

namespace {

constexpr int32_t Schächte = 100000, Haltungen = 100000;

struct Datenquelle {
    QTemporaryDir dir;
    QString folder;
    bool ok = false;

    // lang: the first manhole's name becomes a text of that many characters.
    Datenquelle(int32_t schächte, int32_t haltungen, qsizetype lang = 0)
    {
        const QString db = dir.filePath("ingrada.sqlite");
        folder = dir.filePath("Projekt");
        QString error;
        ok = Ingrada_Synthetisch(schächte, haltungen, db, error) && Ingrada_Datendateien(folder, error);
        if (ok && lang > 0) {
            QSqlDatabase sql = QSqlDatabase::addDatabase("QSQLITE", "lang");
            sql.setDatabaseName(db);
            ok = sql.open();
            QSqlQuery q(sql);
            q.prepare("UPDATE KSch SET Bezeichnung = ? WHERE db_id = 1");
            QString text;
            text.reserve(lang);
            while (text.size() < lang) text += QStringLiteral("Schacht Süd am Weg %1 ").arg(text.size());
            text.truncate(lang);
            q.addBindValue(text);
            ok = ok && q.exec();
            q.finish();
            sql.close();
        }
        QFile inst(dir.filePath("odbcinst.ini"));
        ok = ok && inst.open(QIODevice::WriteOnly);
        inst.write("[SQLite3]\nDriver=" KORVAT_SQLITE_ODBC "\n");
        inst.close();
        QFile ini(dir.filePath("odbc.ini"));
        ok = ok && ini.open(QIODevice::WriteOnly);
        ini.write("[SP_SUBPROJECT]\nDriver=SQLite3\nDatabase=" + db.toUtf8() + "\n");
        ini.close();
    }
    // The driver manager reads its files from the folders the environment names.
    void Aktivieren() const
    {
        qputenv("ODBCSYSINI", dir.path().toUtf8());
        qputenv("ODBCINSTINI", "odbcinst.ini");
        qputenv("ODBCINI", dir.filePath("odbc.ini").toUtf8());
    }
};

// Imports quelle once per iteration (its data files touched in between) and
// hands the tables of the last import to danach.
template <typename Danach>
void Importieren(benchmark::State& state, Datenquelle& quelle, Danach&& danach)
{
    if (!quelle.ok) {
        state.SkipWithError("Datenbank oder Datenquelle nicht angelegt");
        return;
    }
    quelle.Aktivieren();
    Scripted_Messages messages;
    Registry_Store registry(quelle.dir.filePath("user.txt"), quelle.dir.filePath("machine.txt"));
    Ohne_INGRADA_Fenster fenster;
    Keine_Rückmeldung feedback;
    INGRADA_Modul modul(messages, registry, fenster, feedback);
    int sekunde = 0;
    for (auto _ : state) {
        state.PauseTiming();
        modul.INGRADA_Set_Dir(quelle.folder);
        QFile f(QDir(quelle.folder).filePath("KSch.DAT"));
        f.open(QIODevice::ReadWrite);
        f.setFileTime(QDateTime::currentDateTime().addSecs(++sekunde), QFileDevice::FileModificationTime);
        f.close();
        state.ResumeTiming();
        if (!modul.INGRADA_Load(quelle.folder)) {
            state.SkipWithError("Import fehlgeschlagen");
            return;
        }
    }
    danach(modul.Tabellen());
}

// Bytes a text holds beyond its object; a text shared with a lookup row costs nothing per row.
size_t Text(const QString& s) { return s.isDetached() ? size_t(s.capacity()) * 2 : 0; }

size_t Bytes(const INGRADA_Schacht& s)
{
    return sizeof s + Text(s.Ident) + Text(s.Bezeichnung) + Text(s.PLZ) + Text(s.Ort) + Text(s.Ortsteil) +
           Text(s.Lagebez) + Text(s.Lagebezkurz);
}

size_t Bytes(const INGRADA_Haltung& h)
{
    return sizeof h + Text(h.Ident) + Text(h.Lagebez) + Text(h.Lagebezkurz) + Text(h.Sammlerbez) +
           Text(h.kanart_Ident) + Text(h.kanart_Description) + Text(h.Kansys_Ident) + Text(h.Kansys_Description) +
           Text(h.kfunk_Ident) + Text(h.kfunk_Description) + Text(h.kMat_Ident) + Text(h.kMat_Description) +
           Text(h.kMat_Graph_Text) + Text(h.Kprofart_Ident) + Text(h.Kprofart_Description) +
           Text(h.Kprofart_Graph_Text) + Text(h.ksch_o_Ident) + Text(h.ksch_o_Bezeichnung) + Text(h.ksch_u_Ident) +
           Text(h.ksch_u_Bezeichnung);
}

void BM_INGRADA_Import(benchmark::State& state)
{
    static Datenquelle quelle(Schächte, Haltungen);
    Importieren(state, quelle, [&](const INGRADA_Tabellen& t) {
        size_t schacht_bytes = 0, haltung_bytes = 0;
        for (const auto& s : t.KSch.Array) schacht_bytes += Bytes(s);
        for (const auto& h : t.KHal.Array) haltung_bytes += Bytes(h);
        // The key collections: a node and a bucket per row.
        const size_t key_bytes = t.KSch.Keys.size() * (sizeof(void*) * 2 + sizeof(std::pair<int32_t, int32_t>)) +
                                 t.KSch.Keys.bucket_count() * sizeof(void*);
        state.counters["Zeilen"] = double(t.KSch.Anzahl + t.KHal.Anzahl);
        state.counters["Bytes_je_Schacht"] = double(schacht_bytes + key_bytes) / std::max(1, t.KSch.Anzahl);
        state.counters["Bytes_je_Haltung"] = double(haltung_bytes + key_bytes) / std::max(1, t.KHal.Anzahl);
    });
}
BENCHMARK(BM_INGRADA_Import)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_INGRADA_Langer_Text(benchmark::State& state)
{
    constexpr qsizetype Zeichen = 4 * 1024 * 1024;
    static Datenquelle quelle(1, 0, Zeichen);
    Importieren(state, quelle, [&](const INGRADA_Tabellen& t) {
        if (t.KSch.Anzahl != 1 || t.KSch.Array[1].Bezeichnung.size() != Zeichen)
            state.SkipWithError("Der lange Text kam nicht vollständig an");
        state.counters["Zeichen"] = double(Zeichen);
    });
}
BENCHMARK(BM_INGRADA_Langer_Text)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    C_Zahlenformat_Setzen();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
