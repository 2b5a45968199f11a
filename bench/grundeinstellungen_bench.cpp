// Page 1 without widgets over a generated project of 1,000 lines with
// 10,000 sections:
// - Strang_in_List: under 5 ms;
// - moving a line up and down, the refill included: under 5 ms each;
// - a new line and its deletion, refills included: under 10 ms together;
// - Set_BW and Set_DP: under 0.1 ms each;
// - leaving an unchanged default: no recalculation, microseconds;
// - the section dialog's "Speichern" without a change: no recalculation.
#include "common/Message.h"
#include "common/Zahlenformat.h"
#include "grundeinstellungen/Deponie_Haltung.h"
#include "grundeinstellungen/Grundeinstellungen.h"
#include "project/Projekt.h"
#include "project/Projekt_Aenderung.h"
#include "project/Projekt_Dokument.h"
#include "testing/Dokument_Zugang.h"
#include "testing/Projekt_Generator.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

// Times the model of page 1 without widgets, against a target that stands in for the main window.
// Ziel applies changes straight to its project and merely counts requested recalculations, so the
// timings contain the page's own work and no calculation. Seite joins target, scripted messages,
// field protocol and model over a generated project, and S() hands the same Seite to all
// benchmarks. What one of them changes is therefore still there for the next.
struct Ziel : Grundeinstellungen_Ziel {
    Projekt_Dokument dokument{QStringLiteral("BENCH")};
    // Bound to the document above it, so dokument has to stay declared first.
    Projekt& projekt = Bearbeiten(dokument);
    int berechnungen = 0;
    const Projekt& Daten() const override { return projekt; }
    // The change is carried out at once and destroyed on return; nothing is kept for an undo.
    void Ändern(std::unique_ptr<Projekt_Änderung> änderung) override { Dokument_Zugang::Ausführen(*änderung, projekt); }
    void Ansicht_INGRADA_Dir_Text(const QString&) override {}
    void Ansicht_D83_Datei_Text(const QString&) override {}
    void set_Save(bool) override {}
    // Only counts. The benchmarks of unchanged input compare the count before and after their
    // loop.
    void Neu_Berechnen(bool, bool) override { ++berechnungen; }
    void Felder_Übernehmen() override {}
    void Felder_Übernehmen_Und_Vergessen() override {}
    void Haltung_Melden() override {}
    void Stränge_Melden() override {}
};

// The member order matters: protokoll is built on ziel, and m, which is handed ziel, protokoll and
// messages, is declared last so that it is destroyed first.
struct Seite {
    Ziel ziel;
    Scripted_Messages messages;
    Feld_Protokoll protokoll{ziel};
    std::unique_ptr<Grundeinstellungen> m;
    Seite()
    {
        Generator_Optionen o;
        o.Stränge = 1000;
        o.Haltungen = 10000;
        Projekt_Erzeugen(ziel.projekt, o);
        ziel.projekt.Current_Strang = 500;
        m = std::make_unique<Grundeinstellungen>(ziel, protokoll, messages);
        m->Strang_in_List();
        m->Set_Parameter();
    }
};

Seite& S()
{
    // Built on the first call, before the caller's timed loop, and kept until the program ends;
    // the 10,000 sections are generated once.
    static Seite s;
    return s;
}

void BM_Strang_in_List(benchmark::State& state)
{
    Seite& s = S();
    for (auto _ : state) s.m->Strang_in_List();
}
BENCHMARK(BM_Strang_in_List)->Unit(benchmark::kMillisecond);

void BM_Strang_Hoch_Runter(benchmark::State& state)
{
    Seite& s = S();
    s.m->Mouse_Down(1, 0, 500, 2);
    for (auto _ : state) {
        // One iteration holds both moves, so its time is that of two; the pair brings the line
        // back to where it was.
        s.m->Up_Button_Click();
        s.m->Down_Button_Click();
    }
}
BENCHMARK(BM_Strang_Hoch_Runter)->Unit(benchmark::kMillisecond);

void BM_Strang_Neu_Löschen(benchmark::State& state)
{
    Seite& s = S();
    for (auto _ : state) {
        s.m->Strang_neu_Click();
        // The answer has to be queued before the click that asks for it, one for each deletion.
        // Deleting the new line keeps the project from growing with the iterations.
        s.messages.Queue_Answer(Antwort::Ja);
        s.m->Strang_löschen_Click();
    }
}
BENCHMARK(BM_Strang_Neu_Löschen)->Unit(benchmark::kMillisecond);

void BM_Set_BW(benchmark::State& state)
{
    Seite& s = S();
    for (auto _ : state) s.m->Set_BW();
}
BENCHMARK(BM_Set_BW)->Unit(benchmark::kMicrosecond);

void BM_Set_DP(benchmark::State& state)
{
    Seite& s = S();
    for (auto _ : state) {
        // Alternates the value, for instance 0, 1, 0, so that each Set_DP meets a changed one.
        s.ziel.projekt.Deponie.GA = static_cast<int16_t>(1 - s.ziel.projekt.Deponie.GA);
        s.m->Set_DP();
    }
}
BENCHMARK(BM_Set_DP)->Unit(benchmark::kMicrosecond);

void BM_Vorgabe_Unverändert(benchmark::State& state)
{
    Seite& s = S();
    // The target is shared, so the count need not be zero here; only its difference counts.
    const int vorher = s.ziel.berechnungen;
    const QString text = (*s.m)[GF::S_WD_Text].Text;
    for (auto _ : state) {
        // Entering and leaving with the same text is what makes the field unchanged.
        s.m->Fokus_Eintritt(GF::S_WD_Text, text);
        s.m->Fokus_Austritt(GF::S_WD_Text, text);
    }
    if (s.ziel.berechnungen != vorher) state.SkipWithError("ein unveränderter Wert hat neu berechnet");
}
BENCHMARK(BM_Vorgabe_Unverändert)->Unit(benchmark::kMicrosecond);

void BM_DP_H_Speichern_Unverändert(benchmark::State& state)
{
    Seite& s = S();
    const int vorher = s.ziel.berechnungen;
    for (auto _ : state) {
        Deponie_Haltung d;
        // Takes the user's place in the dialog: it presses OK without editing anything.
        Get_H_DP(s.ziel, s.ziel.dokument, 1, d, [](Deponie_Haltung& m) { m.OK_Click(); });
    }
    if (s.ziel.berechnungen != vorher) state.SkipWithError("Speichern ohne Änderung hat neu berechnet");
}
BENCHMARK(BM_DP_H_Speichern_Unverändert)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Comes after the application object, whose constructor takes over the system's locale on Unix
    // and could undo an earlier setting.
    C_Zahlenformat_Setzen();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
