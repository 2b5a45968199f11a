// A committed field on generated projects of 1,000, 10,000 and 50,000
// sections in ten lines (protocols on, shipped catalogue), from the commit
// (Feld_Protokoll::Text_Change of the section page's model) to the page's
// values and result labels set again (Set_Values; nothing painted), once
// with the whole recalculation ("Ganz", as before) and once through a
// Berechnung_Stand ("Teil"), in the same run:
// - a section length: under 16 ms at 10,000 sections;
// - a project-wide soil-disposal percentage: under 60 ms at 10,000 sections;
// - a project-wide value: under 60 ms at 10,000 sections. The project's
//   trench slope angle reaches only the sections that read it (those
//   without an angle of their own); the support angle is read by every
//   section with a pipe (most of the project: the whole way); a default
//   for new sections (working space) is read by none;
// - a line name (every protocol title of the line);
// - the whole protocol of one section for the protocol window: under 5 ms;
// - the quantity list rebuilt after a commit, for comparison.
// A counter "haltungen" tells how many sections the last commit computed.
#include "calc/Berechnung.h"
#include "calc/Berechnung_Stand.h"
#include "common/Message.h"
#include "editor/Feld_Protokoll.h"
#include "editor/Haltungsseite.h"
#include "editor/Haltungsseite_Rechnung.h"
#include "print/Protokoll_Ansicht.h"
#include "print/Protokoll_Verbinden.h"
#include "project/Projekt.h"
#include "project/Projekt_Dokument.h"
#include "quantities/Mengen_Liste.h"
#include "testing/Projekt_Generator.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <memory>

namespace {

using F = Feld;

struct Seite_Bank {
    Scripted_Messages messages;
    Projekt_Dokument dokument{QStringLiteral("BENCH")};
    Berechnung_Kontext kontext;
    Berechnung_Stand stand;
    Haltungsseite seite;
    std::unique_ptr<Haltungsseite_Rechnung> rechnung;
    std::unique_ptr<Feld_Protokoll> protokoll;

    Seite_Bank(int haltungen, bool teil)
    {
        Projekt& p = dokument.Bearbeiten();
        Mitgelieferten_Katalog_Laden(p);
        Projekt_Erzeugen(p, Generator_Optionen{10, haltungen, 7, true});
        kontext.messages = &messages;
        if (teil) kontext.stand = &stand;
        rechnung = std::make_unique<Haltungsseite_Rechnung>(dokument, kontext, seite);
        protokoll = std::make_unique<Feld_Protokoll>(*rechnung);
        p.Current_Strang = 5;
        p.Strang(5).Current_Index = p.Strang(5).Anzahl_Haltung / 2;
        // The project as an open leaves it: recalculated, the generated
        // inputs settled, the page showing the section.
        for (int i = 0; i < 2; ++i) Berechnung_Nach_Änderung(p, kontext, 0, 0);
        rechnung->Set_Values();
    }

    // Types text into the page's field and leaves it.
    void Eingeben(F feld, const QString& name, const QString& text)
    {
        protokoll->Text_Init(name, seite[feld].Text);
        seite[feld].Text = text;
        protokoll->Text_Change(name, text, false, true);
    }
};

Seite_Bank& Bank(int haltungen, bool teil)
{
    static std::map<std::pair<int, bool>, std::unique_ptr<Seite_Bank>> banken;
    auto& b = banken[{haltungen, teil}];
    if (!b) b = std::make_unique<Seite_Bank>(haltungen, teil);
    return *b;
}

void Zähler(benchmark::State& state, const Seite_Bank& b)
{
    state.counters["haltungen"] = static_cast<double>(b.stand.Haltungen_Berechnet());
}

void Länge(benchmark::State& state, bool teil)
{
    Seite_Bank& b = Bank(static_cast<int>(state.range(0)), teil);
    int k = 0;
    for (auto _ : state)
        b.Eingeben(F::Länge_Text, QStringLiteral("Länge_Text"), QString::number(20 + (++k % 7)) + QStringLiteral(".125"));
    Zähler(state, b);
}
void BM_Commit_Länge_Ganz(benchmark::State& state) { Länge(state, false); }
void BM_Commit_Länge_Teil(benchmark::State& state) { Länge(state, true); }

// A manhole field the section shares with its neighbour.
void Deckelhöhe(benchmark::State& state, bool teil)
{
    Seite_Bank& b = Bank(static_cast<int>(state.range(0)), teil);
    int k = 0;
    for (auto _ : state)
        b.Eingeben(F::A_Deckelhöhe_Text, QStringLiteral("A_Deckelhöhe_Text"),
                   QString::number(100 + (++k % 5)) + QStringLiteral(".25"));
    Zähler(state, b);
}
void BM_Commit_Deckelhöhe_Ganz(benchmark::State& state) { Deckelhöhe(state, false); }
void BM_Commit_Deckelhöhe_Teil(benchmark::State& state) { Deckelhöhe(state, true); }

// A value outside the section page, changed the k-th time, then the
// recalculation after an edit.
void Ändern_Und_Rechnen(benchmark::State& state, bool teil, const std::function<void(Projekt&, int)>& änderung)
{
    Seite_Bank& b = Bank(static_cast<int>(state.range(0)), teil);
    int k = 0;
    for (auto _ : state) {
        änderung(b.dokument.Bearbeiten(), ++k);
        Berechnung_Nach_Änderung(b.dokument.Bearbeiten(), b.kontext, 0, 0);
    }
    Zähler(state, b);
}

// A line-level value: the line's name stands in every protocol title of it.
void Strangname(benchmark::State& state, bool teil)
{
    Ändern_Und_Rechnen(state, teil, [](Projekt& p, int k) { p.Strang(5).Bezeichnung = QStringLiteral("Strang %1").arg(k); });
}
void BM_Strangname_Ganz(benchmark::State& state) { Strangname(state, false); }
void BM_Strangname_Teil(benchmark::State& state) { Strangname(state, true); }

// The project's trench slope angle, read by the unshored sections without
// an angle of their own (the first run gives each its angle).
void Projektwert(benchmark::State& state, bool teil)
{
    Ändern_Und_Rechnen(state, teil, [](Projekt& p, int k) {
        p.Parameter.Böschungswinkel = static_cast<float>(45 + (k % 3) * 15);
    });
}
void BM_Projektwert_Ganz(benchmark::State& state) { Projektwert(state, false); }
void BM_Projektwert_Teil(benchmark::State& state) { Projektwert(state, true); }

// The support angle, which the upper bedding of every pipe reads.
void Auflagerwinkel(benchmark::State& state, bool teil)
{
    Ändern_Und_Rechnen(state, teil, [](Projekt& p, int k) {
        p.Parameter.Auflagerwinkel = static_cast<float>(90 + (k % 3) * 30);
    });
}
void BM_Auflagerwinkel_Ganz(benchmark::State& state) { Auflagerwinkel(state, false); }
void BM_Auflagerwinkel_Teil(benchmark::State& state) { Auflagerwinkel(state, true); }

// A default for new sections and manholes (the page-1 working space).
void Vorgabe(benchmark::State& state, bool teil)
{
    Ändern_Und_Rechnen(state, teil, [](Projekt& p, int k) {
        p.Parameter.Arbeitsraum = static_cast<float>(0.5 + (k % 3) * 0.25);
    });
}
void BM_Vorgabe_Ganz(benchmark::State& state) { Vorgabe(state, false); }
void BM_Vorgabe_Teil(benchmark::State& state) { Vorgabe(state, true); }

// A project-wide soil-disposal percentage (its own handler recalculates).
void Deponie_Prozent(benchmark::State& state, bool teil)
{
    Ändern_Und_Rechnen(state, teil, [](Projekt& p, int k) {
        p.Deponie.HV_Prozent = static_cast<float>(40 + (k % 5) * 10);
    });
}
void BM_Deponie_Prozent_Ganz(benchmark::State& state) { Deponie_Prozent(state, false); }
void BM_Deponie_Prozent_Teil(benchmark::State& state) { Deponie_Prozent(state, true); }

// The protocol window's text of the section on the page after a commit.
void BM_Protokoll_Einer_Haltung(benchmark::State& state)
{
    Seite_Bank& b = Bank(static_cast<int>(state.range(0)), true);
    b.Eingeben(F::Länge_Text, QStringLiteral("Länge_Text"), QStringLiteral("33.5"));
    const Projekt& p = b.dokument.Daten();
    const Haltung_Daten& h = p.Haltung(p.Current_Strang, p.Strang(p.Current_Strang).Current_Index);
    for (auto _ : state) benchmark::DoNotOptimize(Protokoll_Von(h).Text());
}

// What the protocol window opens with after a commit: the section's
// protocol joined with its two manholes' (as the print toolbar's command
// joins them) and indexed as the window's line view, its tab templates
// measured with the window's font.
void BM_Protokoll_Fenster(benchmark::State& state)
{
    Seite_Bank& b = Bank(static_cast<int>(state.range(0)), true);
    b.Eingeben(F::Länge_Text, QStringLiteral("Länge_Text"), QStringLiteral("34.5"));
    const Projekt& p = b.dokument.Daten();
    const RTF_Einstellungen e = RTF_Einstellungen_Lesen(QStringLiteral(KORVAT_SOURCE_DIR "/print/Print.ini"));
    int64_t zeilen = 0;
    for (auto _ : state) {
        Qt_Text_Messer messer;
        const Protokoll_Ansicht ansicht(Protokoll_Haltung(p, p.Current_Strang, p.Strang(p.Current_Strang).Current_Index),
                                        e, messer);
        zeilen = ansicht.Zeilen();
    }
    state.counters["zeilen"] = static_cast<double>(zeilen);
}

// The quantity list rebuilt from the records after a commit (Load_DN over
// the whole project, as a list in use follows every recalculation), beside
// the commit itself.
void BM_Liste_Nach_Commit(benchmark::State& state)
{
    Seite_Bank& b = Bank(static_cast<int>(state.range(0)), true);
    Mengen_Liste liste;
    Load_DN(b.dokument.Daten(), liste, 0);
    for (auto _ : state) Load_DN(b.dokument.Daten(), liste, 0);
    state.counters["zeilen"] = static_cast<double>(liste.Zeilen.size());
}

void Größen(benchmark::internal::Benchmark* b) { b->Arg(1000)->Arg(10000)->Arg(50000); }

BENCHMARK(BM_Commit_Länge_Ganz)->Apply(Größen)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(BM_Commit_Länge_Teil)->Apply(Größen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Commit_Deckelhöhe_Ganz)->Apply(Größen)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(BM_Commit_Deckelhöhe_Teil)->Apply(Größen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Strangname_Ganz)->Apply(Größen)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(BM_Strangname_Teil)->Apply(Größen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Projektwert_Ganz)->Apply(Größen)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(BM_Projektwert_Teil)->Apply(Größen)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(BM_Auflagerwinkel_Ganz)->Apply(Größen)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(BM_Auflagerwinkel_Teil)->Apply(Größen)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(BM_Vorgabe_Ganz)->Apply(Größen)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(BM_Vorgabe_Teil)->Apply(Größen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Deponie_Prozent_Ganz)->Apply(Größen)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(BM_Deponie_Prozent_Teil)->Apply(Größen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Protokoll_Einer_Haltung)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Protokoll_Fenster)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Liste_Nach_Commit)->Apply(Größen)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // The protocol window measures its lines with the window's font.
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
