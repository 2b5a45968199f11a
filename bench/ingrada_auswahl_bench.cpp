// The INGRADA pick lists and the GEOgraf pick over tables of 20,000 manholes
// and 20,000 sections built in memory. Targets: a name search under 5 ms;
// the manhole list in its widest fallback filled, sorted, autosized and
// shown under 200 ms; the section list of all sections under 300 ms; a
// take-over up to its recalculation under 1 ms; a section pick in GEOgraf
// (the stand-in library answering at once) from the click to the start of
// the recalculation under 30 ms; the 200 passes of the disconnect against a
// library that never disconnects under 100 ms.
#include "bench/bench_fenster.h"
#include "common/Ini.h"
#include "common/Message.h"
#include "common/Registry.h"
#include "editor/Feld_Protokoll.h"
#include "editor/Haltungsseite_Modell.h"
#include "grid/Grid_Host_Script.h"
#include "grid/Grid_Registry.h"
#include "gridcontrol/widgets/Grid_Control.h"
#include "links/GG_Link.h"
#include "links/INGRADA_Auswahl.h"
#include "links/INGRADA_Listen.h"
#include "links/INGRADA_Uebernahme.h"
#include "platform/Registry_Store.h"
#include "project/Projekt.h"
#include "testing/Projekt_Generator.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int32_t Anzahl = 20000;

// Built on the first call and kept until the program ends. The benchmark library may call a
// function several times while it looks for an iteration count, and the static keeps such calls
// from building 40,000 rows again.
const INGRADA_Tabellen& Tabellen()
{
    static const INGRADA_Tabellen t = [] {
        INGRADA_Tabellen t;
        // Row i is read back as Array[i], so the code counts on a new Array already holding a row
        // 0; hence the room for one row more.
        t.KSch.Array.reserve(Anzahl + 1);
        t.KHal.Array.reserve(Anzahl + 1);
        for (int32_t i = 1; i <= Anzahl; ++i) {
            INGRADA_Schacht s;
            // Five digits with leading zeros: row 7 is S00007 and row 20000 is S20000, so the
            // names sort in row order.
            s.Ident = QStringLiteral("S%1").arg(i, 5, 10, QLatin1Char('0'));
            s.Bezeichnung = QStringLiteral("Schacht %1 Süd").arg(i);
            s.Ort = QStringLiteral("Musterstadt");
            s.Lagebez = QStringLiteral("Straße %1").arg(i / 50);
            // The remainder is taken first: row 9 gives 100 + 2 * 0.125 = 100.25 here and 97 + 4 *
            // 0.25 = 98 below.
            s.Deckelhoehe = 100 + i % 7 * 0.125;
            s.Sohlenhoehe = 97 + i % 5 * 0.25;
            s.Schachthoehe = 3;
            t.KSch.Array.push_back(s);
        }
        t.KSch.Anzahl = Anzahl;
        for (int32_t i = 1; i <= Anzahl; ++i) {
            INGRADA_Haltung h;
            h.ksch_o_Index = i;
            // Leads to the next manhole; the last section gives 20000 % 20000 + 1 = 1 and closes
            // the ring, so the index stays within the table.
            h.ksch_u_Index = i % Anzahl + 1;
            // Section i already needs the name of manhole i + 1, so the manholes are filled in a
            // loop of their own before.
            h.ksch_o_Ident = t.KSch.Array[size_t(h.ksch_o_Index)].Ident;
            h.ksch_u_Ident = t.KSch.Array[size_t(h.ksch_u_Index)].Ident;
            h.Lagebez = t.KSch.Array[size_t(i)].Lagebez;
            h.Laengeh = 30 + i % 11;
            h.Sohlh_o = 97.5;
            h.Sohlh_u = 97.2;
            h.kMat_Ident = QStringLiteral("STZ");
            h.Profilhoehe = 300;
            t.KHal.Array.push_back(h);
        }
        t.KHal.Anzahl = Anzahl;
        return t;
    }();
    return t;
}

// Takes the calls of a take-over and does nothing, so the timings leave out the recalculation
// itself.
class Ziel : public Feld_Protokoll_Ziel {
public:
    void set_Save(bool) override {}
    void Neu_Berechnen(bool, bool) override {}
    void Felder_Übernehmen() override {}
};

// A section page over a generated project of 20 sections: the project stays small, so that the
// size of the INGRADA tables sets the load. Set_Values comes last, when the project is complete.
struct Seite {
    Projekt projekt;
    Haltungsseite_Modell seite;
    Ziel ziel;
    Scripted_Messages messages;
    Ini_Cache cache;
    Seite()
    {
        Mitgelieferten_Katalog_Laden(projekt);
        Generator_Optionen o;
        o.Haltungen = 20;
        Projekt_Erzeugen(projekt, o);
        Set_Values(projekt, seite);
    }
    INGRADA_Übernahme_Umfeld Umfeld()
    {
        return {projekt, seite, ziel, messages, cache, QStringLiteral("/nicht/da"), {}};
    }
};

void BM_Namenssuche(benchmark::State& state)
{
    const INGRADA_Tabellen& t = Tabellen();
    // The first text is in lower case and one digit short, so it equals no Ident exactly; the
    // second is the name of row 12350.
    INGRADA_Suchtexte s{QStringLiteral("s1234"), QStringLiteral("S12350"), QString()};
    for (auto _ : state) benchmark::DoNotOptimize(KSch_Suchen(t, INGRADA_Pick_A, s));
}
BENCHMARK(BM_Namenssuche)->Unit(benchmark::kMillisecond);

// Grid, list and control are built once before the loop; each pass fills the same list again.
void Liste(benchmark::State& state, bool schächte)
{
    Seite s;
    Scripted_Grid_Host host;
    Grid_Registry grids(s.messages, s.cache, host);
    INGRADA_Listen listen(grids, s.Umfeld(), [] { return &Tabellen(); }, {});
    Grid_Control control(schächte ? listen.KSch_List : listen.KHal_List);
    control.resize(1200, 700);
    // The widest fallback: every row.
    s.seite[Feld::A_Schacht_Text].Text.clear();
    s.seite[Feld::E_Schacht_Text].Text.clear();
    s.seite[Feld::Beschreibung_Text].Text.clear();
    for (auto _ : state) {
        // show() does nothing on a visible widget, so each pass hides it first; the hiding is
        // timed too.
        control.hide();
        if (schächte)
            listen.A_Schacht_INGRADA_Click();
        else
            listen.Haltung_INGRADA_Click();
        control.show();
        // Handles the events that showing the control has posted, so the drawing they cause counts
        // as well.
        QApplication::processEvents();
    }
    state.counters["Zeilen"] = (schächte ? listen.KSch_List : listen.KHal_List).Row_Count();
}

void BM_Schachtliste_Alle(benchmark::State& state) { Liste(state, true); }
BENCHMARK(BM_Schachtliste_Alle)->Unit(benchmark::kMillisecond);

void BM_Haltungsliste_Alle(benchmark::State& state) { Liste(state, false); }
BENCHMARK(BM_Haltungsliste_Alle)->Unit(benchmark::kMillisecond);

void BM_Übernahme_Bis_Zur_Rechnung(benchmark::State& state)
{
    Seite s;
    auto u = s.Umfeld();
    const INGRADA_Tabellen& t = Tabellen();
    bool genommen = false;
    // Section 10000 runs from S10000 to S10001. The flag keeps the result of the last pass.
    for (auto _ : state) genommen = INGRADA_Haltung_Übernehmen(u, t, Anzahl / 2);
    state.counters["genommen"] = genommen;
    // Nothing here clears the log between passes, so this is a sum over the run and not a count
    // per take-over.
    state.counters["Meldungen"] = double(s.messages.Log().size());
}
BENCHMARK(BM_Übernahme_Bis_Zur_Rechnung)->Unit(benchmark::kMicrosecond);

// Reports one open window and ignores the window commands, so the link can be timed without
// GEOgraf running.
class Ein_GEOgraf : public GG_Fenster {
public:
    std::vector<GG_Fenster_Info> Fenster() override
    {
        return {{5, QStringLiteral("GGMAIN"), QStringLiteral("kanal"), false}};
    }
    void Maximieren(uint32_t) override {}
    void Nach_Vorne(uint32_t) override {}
};

// dir stands first because the registry's paths are made from it and members are built in the
// order of their declaration; it is also destroyed last.
struct GG_Umgebung {
    QTemporaryDir dir;
    Registry_Store registry{dir.filePath("b.txt"), dir.filePath("r.txt")};
    Scripted_Messages messages;
    Ini_Cache cache;
    Ein_GEOgraf fenster;
    GG_Umfeld u;
    explicit GG_Umgebung(const QByteArray& skript)
    {
        Reg_Write(registry, Reg_Hive::HKEY_LOCAL_MACHINE, QStringLiteral("Software\\HHK Datentechnik\\GeoGraf"),
                  QStringLiteral("Path"), QStringLiteral(KORVAT_GGOLIBR_ATTRAPPE));
        QFile f(dir.filePath("skript.txt"));
        f.open(QIODevice::WriteOnly);
        f.write(skript);
        // Closing writes out the buffered text, which the library must find when it opens the
        // script.
        f.close();
        // The environment belongs to the whole process: the GG_Umgebung built last decides which
        // script is named.
        qputenv("KORVAT_GGOLIBR_SKRIPT", dir.filePath("skript.txt").toLocal8Bit());
        qunsetenv("KORVAT_GGOLIBR_PROTOKOLL");
        // u points at members of this object, so it must not be used after the object is gone.
        u.registry = &registry;
        u.messages = &messages;
        u.cache = &cache;
        u.uvo_ini = dir.filePath("UVO.INI");
        u.fenster = &fenster;
    }
};

void BM_GG_Haltung_Bis_Zur_Rechnung(benchmark::State& state)
{
    // These are the two ends of section 10001, so the pick names a section the tables hold.
    GG_Umgebung g("PNRA=S10001\nPNRE=S10002\n");
    Seite s;
    auto u = s.Umfeld();
    bool genommen = false;
    for (auto _ : state) genommen = GG_Haltung_Click(g.u, u, Tabellen());
    state.counters["genommen"] = genommen;
    state.counters["Meldungen"] = double(s.messages.Log().size() + g.messages.Log().size());
}
BENCHMARK(BM_GG_Haltung_Bis_Zur_Rechnung)->Unit(benchmark::kMillisecond);

void BM_GG_Disconnect_Nie(benchmark::State& state)
{
    GG_Umgebung g("verbindung=nie\n");
    for (auto _ : state) {
        // Each pass gets a new link; finding, opening and closing it stay out of the measured
        // time.
        state.PauseTiming();
        GG_Link link(g.u);
        link.GG_Find_Window();
        link.GG_Open_Link();
        state.ResumeTiming();
        benchmark::DoNotOptimize(link.GG_Disconnect());
        state.PauseTiming();
        link.GG_Close_Link();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GG_Disconnect_Nie)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return Fenster_Bench_Main(argc, argv); }
