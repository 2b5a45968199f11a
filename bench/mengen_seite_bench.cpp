// The quantity page on a generated, recalculated project of 10,000 sections:
// the rebuild with the grid fill, the groupings, the DA11 edit mode on and
// off, one check box, marking all, a position number typed into the total
// row; the position picker's first and later openings on a D83 file of
// 50,000 positions, its first paint of a position of 400,000 short-text
// records; the DA11 export from the dialog's answer to the
// success question. Memory per grid cell is reported.
#include "testing/Dokument_Zugang.h"
#include "bench/bench_fenster.h"
#include "calc/Berechnung.h"
#include "common/Dateidialog.h"
#include "common/Message.h"
#include "gridcontrol/widgets/Grid_Control.h"
#include "mengenseite/D83_Auswahl.h"
#include "mengenseite/DA11_Export_Befehl.h"
#include "mengenseite/Mengen_Seite_Modell.h"
#include "mengenseite/widgets/D83_OZ_Form.h"
#include "common/widgets/Fenster.h"
#include "common/Ini.h"
#include "common/Umgebung.h"
#include "project/Parameter.h"
#include "project/Projekt.h"
#include "project/Projekt_Dokument.h"
#include "quantities/DA11_Pruefung.h"
#include "testing/Installation.h"
#include "testing/Listen_Halter.h"
#include "testing/Projekt_Generator.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include "bench/bench_d83.h"

#include <benchmark/benchmark.h>

namespace {

Projekt_Dokument& Dokument()
{
    static Projekt_Dokument* d = [] {
        auto* dok = new Projekt_Dokument(QStringLiteral("BENCH"));
        Projekt& q = Bearbeiten(*dok);
        q.Vorgabe_Parameter = Vorgabe_Eingebaut();
        Projekt_Erzeugen(q, {200, 10000, 11, true});
        q.Parameter.DA11_OZ_Maske = QStringLiteral("1122PPP");
        Scripted_Messages m;
        Berechnung_Kontext k;
        k.messages = &m;
        Sub_Berechnung_V(q, k, 0);
        Sub_Prüfe_DA11(q);
        return dok;
    }();
    return *d;
}

struct Seite {
    Scripted_Messages messages;
    Dokument_Listen_Halter halter{Dokument()};
    Mengen_Seite_Modell m;
    Seite()
    {
        Mengen_Seite_Dienste d;
        d.dokument = &Dokument();
        d.liste = &halter;
        d.messages = &messages;
        m.Verbinden(d);
        m.Laden();
    }
};

// The page switch to the list: rebuild, fill, and the first paint of a grid on screen.
void BM_Seite_Laden(benchmark::State& state)
{
    Seite s;
    Grid_Control g(s.m.DN());
    g.resize(1000, 700);
    g.show();
    QApplication::processEvents();
    for (auto _ : state) {
        s.m.Laden();
        g.repaint();
    }
    const double zellen = double(s.m.DN().Row_Count()) * s.m.DN().Column_Count();
    state.counters["Bytes_je_Zelle"] = double(s.m.DN().Memory_Bytes()) / zellen;
}

void BM_Gruppierungen(benchmark::State& state)
{
    Seite s;
    int32_t g = 0;
    for (auto _ : state) {
        g = g == 7 ? 5 : 7;  // "Strang+DN+RM" and "DN+RM" in turn
        s.m.Gruppierung_Setzen(g, true);
    }
}

void BM_DA11_An_Aus(benchmark::State& state)
{
    Seite s;
    const bool an = state.range(0) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        s.m.DA11_Werkzeug_Setzen(!an);
        s.m.DA11_bearbeiten_Open(false, false);
        s.m.DA11_Werkzeug_Setzen(an);
        state.ResumeTiming();
        s.m.Werkzeug(QStringLiteral("DA11-Bearbeitung"), 1);
    }
}

void BM_Check_Box(benchmark::State& state)
{
    Seite s;
    const int32_t r = s.m.DN().Find_Row(QStringLiteral("50_3"));
    bool an = false;
    for (auto _ : state) {
        s.m.DN().Set_Cell_Checked(r, Spalte::aktiv, an);
        s.m.Check_Geändert(r);
        an = !an;
    }
}

void BM_Alle_Markieren(benchmark::State& state)
{
    Seite s;
    for (auto _ : state) s.m.Alle_Markieren_Klick();
    // The shared project leaves with every section marked, as it came.
    if (s.m.Sel_All_Text() == Mengen_Seite_Modell::Alle_Markieren) s.m.Alle_Markieren_Klick();
}

void BM_OZ_Gesamtzeile(benchmark::State& state)
{
    Seite s;
    s.m.DA11_Werkzeug_Setzen(true);
    s.m.Werkzeug(QStringLiteral("DA11-Bearbeitung"), 1);
    const int32_t gs = s.m.DN().Find_Row(QStringLiteral("GS"));
    int n = 0;
    for (auto _ : state) {
        s.m.DN().Set_Cell_Text(gs, Spalte::Erster_OZ, QStringLiteral("1.2.%1").arg(++n % 900 + 1));
        s.m.Zelle_Bearbeitet(gs, Spalte::Erster_OZ);
    }
}

struct Picker_Umfeld {
    QTemporaryDir dir;
    QString datei = dir.filePath(QStringLiteral("LV.D83"));
    Ini_Cache cache;
    Umgebung env;
    Scripted_Messages messages;
    Fenster_Dienste dienste{cache, env, messages};
    explicit Picker_Umfeld(const QByteArray& lv = Bench_D83_Datei())
    {
        QFile f(datei);
        if (f.open(QIODevice::WriteOnly)) f.write(lv);
    }
};

// First opening: the file read, the model and the window built and shown.
void BM_Picker_Erste(benchmark::State& state)
{
    Picker_Umfeld u;
    for (auto _ : state) {
        D83_Auswahl a;
        a.Laden(u.datei, QStringLiteral("1122PPP"), &u.messages);
        D83_OZ_Form f(a, u.dienste);
        f.show();
        QApplication::processEvents();
        f.hide();
    }
}

// A later opening: the file read again and found unchanged, the kept tree
// and window shown again.
void BM_Picker_Wieder(benchmark::State& state)
{
    Picker_Umfeld u;
    D83_Auswahl a;
    a.Laden(u.datei, QStringLiteral("1122PPP"), &u.messages);
    D83_OZ_Form f(a, u.dienste);
    for (auto _ : state) {
        a.Laden(u.datei, QStringLiteral("1122PPP"), &u.messages);
        f.show();
        QApplication::processEvents();
        f.hide();
    }
}

// The malformed tender of one position with 400,000 short-text records:
// the tree read (Laden) apart from the window's first paint, its position's
// row current and drawn with the line under the tree.
void BM_Picker_Langer_Kurztext(benchmark::State& state)
{
    Picker_Umfeld u(Bench_D83_Langer_Kurztext());
    for (auto _ : state) {
        state.PauseTiming();
        D83_Auswahl a;
        a.Laden(u.datei, QStringLiteral("1122PPP"), &u.messages);
        state.ResumeTiming();
        D83_OZ_Form f(a, u.dienste);
        f.Auf_Nummer(QStringLiteral("01.01.001"));
        f.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(f.grab());
        f.hide();
    }
}

// Reading that tender into the picker's tree.
void BM_Picker_Langer_Kurztext_Lesen(benchmark::State& state)
{
    Picker_Umfeld u(Bench_D83_Langer_Kurztext());
    for (auto _ : state) {
        D83_Auswahl a;
        a.Laden(u.datei, QStringLiteral("1122PPP"), &u.messages);
    }
}

class Antwort_Datei : public Datei_Dialog_Anzeige {
public:
    QString pfad;
    std::optional<QString> Choose_File(const Datei_Dialog_Anfrage&) override { return pfad; }
    std::optional<QString> Choose_Folder(const QString&, const QString&) override { return std::nullopt; }
};

class Seite_3 : public DA11_Export_Befehl::Fenster {
public:
    explicit Seite_3(Mengen_Seite_Modell& m) : m_(m) {}
    int32_t get_Tab_Index() override { return 3; }
    void set_Tab_Index(int32_t) override {}
    bool DA11_Bearbeitung() override { return m_.DA11_Bearbeitung(); }
    void DA11_Bearbeitung_Drücken() override {}
    const Mengen_Liste& Liste() override { return m_.Liste(); }

private:
    Mengen_Seite_Modell& m_;
};

// The export from the dialog's answer to the success question (answered "Nein").
void BM_DA11_Export(benchmark::State& state)
{
    Seite s;
    QTemporaryDir dir;
    Antwort_Datei dialog;
    dialog.pfad = dir.filePath(QStringLiteral("BENCH.D11"));
    Aufzeichnende_Shell shell;
    Seite_3 fenster(s.m);
    DA11_Export_Befehl befehl(s.messages, dialog, shell);
    s.messages.Set_Rule(QStringLiteral("Datenart 11 - Export"), Antwort::Nein);
    const QString ini = dir.filePath(QStringLiteral("DIN_EN_1610.ini"));
    for (auto _ : state) befehl.DA11_Export(Dokument().Daten(), fenster, ini);
    state.counters["Bytes"] = double(QFile(dialog.pfad).size());
}

BENCHMARK(BM_Seite_Laden)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Gruppierungen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DA11_An_Aus)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Check_Box)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Alle_Markieren)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OZ_Gesamtzeile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Picker_Erste)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Picker_Wieder)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Picker_Langer_Kurztext)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Picker_Langer_Kurztext_Lesen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DA11_Export)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return Fenster_Bench_Main(argc, argv); }
