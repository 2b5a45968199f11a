// The section page over a generated project of 10,000 sections in one line
// (protocols, shipped catalogue), shown offscreen:
// - a changed numeric field, from its focus leave to the redrawn page, with
//   the whole recalculation: under 150 ms; and with the recalculation after
//   an edit through a Berechnung_Stand, as the main window's session runs
//   it: under 16 ms;
// - the page's own share of it (commit, transfer, display, control
//   updates), measured apart without the recalculation: under 3 ms;
// - leaving an unchanged field: under 20 µs;
// - Vor_Button to the shown page: under 3 ms at any size;
// - opening the section chooser on the 10,000-section line: under 50 ms;
// - inserting or deleting a manhole in the middle of the line: the array
//   work under 2 ms, the whole button with recalculation and redisplay
//   under 150 ms;
// - the manhole dimensions dialog, from its creation to shown: under 50 ms.
#include "testing/Dokument_Zugang.h"
#include "bench/bench_fenster.h"
#include "calc/Berechnung.h"
#include "calc/Berechnung_Stand.h"
#include "calc/Projekt_Sitzung.h"
#include "common/Umgebung.h"
#include "common/Message.h"
#include "controls/entry/list/UVO_2013_List.h"
#include "editor/Haltungsseite_Rechnung.h"
#include "editor/Schachtkette.h"
#include "editor/widgets/Abmessungen_Form.h"
#include "editor/widgets/Haltungsseite_Widget.h"
#include "project/Projekt_Dokument.h"
#include "testing/Projekt_Generator.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

using F = Feld;

// The page without the recalculation: a commit only transfers and shows.
class Nur_Seite : public Feld_Protokoll_Ziel {
public:
    Nur_Seite(Projekt& p, Haltungsseite_Modell& s) : projekt(p), seite(s) {}
    void set_Save(bool) override {}
    void Neu_Berechnen(bool, bool get_value) override
    {
        if (get_value) ::Get_Values(seite, projekt);
        ::Set_Values(projekt, seite);
        if (anzeigen) anzeigen();
    }
    void Felder_Übernehmen() override { ::Get_Values(seite, projekt, Behalten::Ja); }
    Projekt& projekt;
    Haltungsseite_Modell& seite;
    std::function<void()> anzeigen;
};

struct Seite_Offscreen {
    Scripted_Messages messages;
    std::shared_ptr<Manual_Timers> timers = std::make_shared<Manual_Timers>();
    Umgebung umgebung;
    Projekt_Sitzung sitzung{umgebung, messages, QStringLiteral("BENCH")};
    Projekt_Dokument& dokument = sitzung.Dokument();
    Berechnung_Stand stand;
    Berechnung_Kontext& kontext = sitzung.Kontext();
    Haltungsseite_Modell seite;
    Haltungsseite_Rechnung rechnung{sitzung, seite};
    Nur_Seite nur_seite{Bearbeiten(dokument), seite};
    Feld_Protokoll protokoll;
    std::unique_ptr<Haltungsseite_Widget> widget;

    explicit Seite_Offscreen(bool mit_rechnung, bool teil = false)
        : protokoll(mit_rechnung ? static_cast<Feld_Protokoll_Ziel&>(rechnung)
                                 : static_cast<Feld_Protokoll_Ziel&>(nur_seite))
    {
        Mitgelieferten_Katalog_Laden(Bearbeiten(dokument));
        Generator_Optionen o;
        o.Stränge = 1;
        o.Haltungen = 10000;
        Projekt_Erzeugen(Bearbeiten(dokument), o);
        // The whole recalculation, or through a state writing its protocols
        // in the run.
        kontext.stand = teil ? &stand : nullptr;
        kontext.Protokolle_Auf_Abruf = false;
        Control_Environment env = Control_Environment::Desktop();
        env.Timers = timers;
        env.Messages = &messages;
        widget = std::make_unique<Haltungsseite_Widget>(
            dokument, seite, protokoll,
            mit_rechnung ? static_cast<Feld_Protokoll_Ziel&>(rechnung) : static_cast<Feld_Protokoll_Ziel&>(nur_seite),
            [this] { rechnung.Set_Values(); }, env);
        rechnung.Bei_Anzeige([this] { widget->Anzeigen(); });
        nur_seite.anzeigen = [this] { widget->Anzeigen(); };
        rechnung.Neu_Berechnen(false, false);
        // The state's first edit settles what the first run wrote into inputs.
        if (teil) rechnung.Neu_Berechnen(false, false);
        Bearbeiten(dokument)->Strang(1).Current_Index = 5000;
        rechnung.Set_Values();
        widget->Strang_in_List();
        widget->show();
        QApplication::processEvents();
    }
};

// Types a new length into the page and leaves the field.
void Länge_Ändern(Seite_Offscreen& s, int k)
{
    s.widget->Steuerung().Fokus_Eintritt(F::Länge_Text);
    s.seite[F::Länge_Text].Text = QString::number(20 + (k % 7)) + QStringLiteral(".125");
}

// Each iteration types a new length and leaves the field (the typing untimed).
void Längen_Committen(benchmark::State& state, Seite_Offscreen& s)
{
    int k = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Länge_Ändern(s, ++k);
        state.ResumeTiming();
        s.widget->Steuerung().Fokus_Austritt(F::Länge_Text, QString());
        QApplication::processEvents();
    }
}

void BM_Feld_Commit_Mit_Berechnung(benchmark::State& state)
{
    Seite_Offscreen s(true);
    Längen_Committen(state, s);
}
BENCHMARK(BM_Feld_Commit_Mit_Berechnung)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_Feld_Commit_Mit_Teilberechnung(benchmark::State& state)
{
    Seite_Offscreen s(true, true);
    Längen_Committen(state, s);
    state.counters["haltungen"] = static_cast<double>(s.stand.Haltungen_Berechnet());
}
BENCHMARK(BM_Feld_Commit_Mit_Teilberechnung)->Unit(benchmark::kMillisecond);

void BM_Feld_Commit_Seitenanteil(benchmark::State& state)
{
    Seite_Offscreen s(false);
    Längen_Committen(state, s);
}
BENCHMARK(BM_Feld_Commit_Seitenanteil)->Unit(benchmark::kMicrosecond);

void BM_Feld_Unverändert(benchmark::State& state)
{
    Seite_Offscreen s(true);
    s.widget->Steuerung().Fokus_Eintritt(F::A_AR_Text);
    for (auto _ : state) s.widget->Steuerung().Fokus_Austritt(F::A_AR_Text, QString());
}
BENCHMARK(BM_Feld_Unverändert)->Unit(benchmark::kMicrosecond);

void BM_Vor_Button(benchmark::State& state)
{
    Seite_Offscreen s(true);
    bool vor = true;
    for (auto _ : state) {
        if (vor)
            s.widget->Steuerung().Vor_Click();
        else
            s.widget->Steuerung().Zurück_Click();
        vor = !vor;
        QApplication::processEvents();
    }
}
BENCHMARK(BM_Vor_Button)->Unit(benchmark::kMicrosecond);

// The same steps apart: the model alone, and the model with the control updates.
void BM_Vor_Nur_Modell(benchmark::State& state)
{
    Seite_Offscreen s(true);
    Strang_Daten& strang = Bearbeiten(s.dokument)->Strang(1);
    for (auto _ : state) {
        strang.Current_Index = strang.Current_Index == 5000 ? 5001 : 5000;
        Set_Values(Bearbeiten(s.dokument), s.seite);
    }
}
BENCHMARK(BM_Vor_Nur_Modell)->Unit(benchmark::kMicrosecond);

void BM_Vor_Ohne_Zeichnen(benchmark::State& state)
{
    Seite_Offscreen s(true);
    Strang_Daten& strang = Bearbeiten(s.dokument)->Strang(1);
    for (auto _ : state) {
        strang.Current_Index = strang.Current_Index == 5000 ? 5001 : 5000;
        Set_Values(Bearbeiten(s.dokument), s.seite);
        s.widget->Anzeigen();
    }
    state.counters["Schreibvorgänge"] = s.widget->Letzte_Schreibvorgänge();
}
BENCHMARK(BM_Vor_Ohne_Zeichnen)->Unit(benchmark::kMicrosecond);

void BM_Haltungsliste_Öffnen(benchmark::State& state)
{
    Seite_Offscreen s(true);
    auto* liste = static_cast<UVO_2013_List_*>(s.widget->Control(F::Haltungsliste_Text));
    for (auto _ : state) {
        liste->DropDown();
        QApplication::processEvents();
        benchmark::DoNotOptimize(liste->ListCount());
        state.PauseTiming();
        liste->Popup()->hide();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["Einträge"] = liste->ListCount();
}
BENCHMARK(BM_Haltungsliste_Öffnen)->Unit(benchmark::kMillisecond);

void BM_Schacht_Einfügen_Arrays(benchmark::State& state)
{
    Seite_Offscreen s(false);
    Projekt& p = Bearbeiten(s.dokument);
    for (auto _ : state) {
        Schacht_Einfügen(p, 1, 5000, Einfügen_Art::E_neu_vor);
        state.PauseTiming();
        Schacht_Löschen(p, 1, 5001, Lösch_Seite::Anfang);
        state.ResumeTiming();
    }
    state.counters["Haltungen"] = p.Strang(1).Anzahl_Haltung;
}
BENCHMARK(BM_Schacht_Einfügen_Arrays)->Unit(benchmark::kMillisecond);

void BM_Schacht_Löschen_Arrays(benchmark::State& state)
{
    Seite_Offscreen s(false);
    Projekt& p = Bearbeiten(s.dokument);
    for (auto _ : state) {
        state.PauseTiming();
        Schacht_Einfügen(p, 1, 5000, Einfügen_Art::E_neu_vor);
        state.ResumeTiming();
        Schacht_Löschen(p, 1, 5001, Lösch_Seite::Anfang);
    }
    state.counters["Haltungen"] = p.Strang(1).Anzahl_Haltung;
}
BENCHMARK(BM_Schacht_Löschen_Arrays)->Unit(benchmark::kMillisecond);

// The buttons as the user presses them: insert, recalculation, redisplay.
void BM_Schacht_Einfügen_Knopf(benchmark::State& state)
{
    Seite_Offscreen s(true);
    Projekt& p = Bearbeiten(s.dokument);
    for (auto _ : state) {
        p.Strang(1).Current_Index = 5000;
        s.widget->Aktionen().Einfügen_Click(Einfügen_Art::E_neu_vor);
        QApplication::processEvents();
        state.PauseTiming();
        Schacht_Löschen(p, 1, 5001, Lösch_Seite::Anfang);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Schacht_Einfügen_Knopf)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_Schacht_Löschen_Knopf(benchmark::State& state)
{
    Seite_Offscreen s(true);
    Projekt& p = Bearbeiten(s.dokument);
    for (auto _ : state) {
        state.PauseTiming();
        Schacht_Einfügen(p, 1, 5000, Einfügen_Art::E_neu_vor);
        p.Strang(1).Current_Index = 5001;
        s.messages.Queue_Answer(QStringLiteral("Ja"));
        state.ResumeTiming();
        s.widget->Aktionen().Löschen_Click(Lösch_Seite::Anfang);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_Schacht_Löschen_Knopf)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_Abmessungen_Öffnen(benchmark::State& state)
{
    Seite_Offscreen s(false);
    const Schacht_Daten& m = s.dokument.Daten().Schacht(1, 5000);
    for (auto _ : state) {
        Abmessungen_Modell modell;
        modell.Laden(m);
        auto form = std::make_unique<Abmessungen_Form>(modell, s.widget->Environment(), nullptr, s.widget.get());
        form->show();
        QApplication::processEvents();
        state.PauseTiming();
        form.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Abmessungen_Öffnen)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return Fenster_Bench_Main(argc, argv); }
