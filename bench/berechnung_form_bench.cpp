// The protocol window over the total protocol of a generated project of
// 10,000 sections (the generator of protokoll_rtf_bench; about 1.5 million
// shown lines): the joined text, the window opened (index, window, first
// screen painted), the memory the index takes beside the text, a search for
// a term that does not occur (both passes), the next hit shown, a page down
// and a jump to the end repainted, and saving the whole as text and as RTF.
//
// The argument 1 takes the pipes of the shipped catalogue instead of the
// generator's own choice (a larger protocol).
#include "bench/bench_fenster.h"
#include "bench/bench_protokoll.h"
#include "common/Dateidialog.h"
#include "common/Message.h"
#include "hosting/Control_Environment.h"
#include "print/Berechnung_Form_Modell.h"
#include "print/Protokoll_Ansicht.h"
#include "print/widgets/Berechnung_Form.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int Haltungen = 10000;

const Bench_Projekt& Projekt_Von(const benchmark::State& state)
{
    return Bench_Gesamt(Haltungen, false, state.range(0) != 0);
}

class Ein_Dialog final : public Datei_Dialog_Anzeige {
public:
    QString datei;
    std::optional<QString> Choose_File(const Datei_Dialog_Anfrage&) override { return datei; }
    std::optional<QString> Choose_Folder(const QString&, const QString&) override { return std::nullopt; }
};

// The window as the print toolbar opens it, without a main window.
struct Fenster {
    const QString& text;
    Qt_Text_Messer messer;
    Protokoll_Ansicht ansicht;
    Scripted_Messages messages;
    Ein_Dialog dialoge;
    QString suchbegriff;
    Berechnung_Form_Modell modell;
    Berechnung_Form form;

    static Berechnung_Umfeld Umfeld(Fenster& f)
    {
        Berechnung_Umfeld u;
        u.messages = &f.messages;
        u.dialoge = &f.dialoge;
        u.Suchbegriff = &f.suchbegriff;
        return u;
    }
    static Control_Environment Env()
    {
        Control_Environment env = Control_Environment::Desktop();
        env.Timers = std::make_shared<Manual_Timers>();
        return env;
    }

    explicit Fenster(const QString& protokoll)
        : text(protokoll),
          ansicht(protokoll, RTF_Einstellungen(), messer),
          modell(ansicht, protokoll, QString::fromUtf16(Protokoll_Gesamt_Titel), Umfeld(*this)),
          form(modell, Env())
    {
        form.Load(QRect(0, 0, 1280, 800));
    }

    // The text box painted as the screen shows it.
    QImage Malen()
    {
        QWidget* v = form.Berechnung_Text()->viewport();
        QImage bild(v->size(), QImage::Format_ARGB32_Premultiplied);
        v->render(&bild);
        return bild;
    }
    void Taste(int key, Qt::KeyboardModifiers mod = Qt::NoModifier)
    {
        QKeyEvent e(QEvent::KeyPress, key, mod);
        QApplication::sendEvent(form.Berechnung_Text(), &e);
    }
};

void BM_Gesamtprotokoll_Text(benchmark::State& state)
{
    const Bench_Projekt& b = Projekt_Von(state);
    for (auto _ : state) benchmark::DoNotOptimize(Protokoll_Gesamt(b.projekt, b.zeilen));
    state.counters["Zeichen"] = double(b.gesamt.size());
    state.counters["Zeilen"] = double(b.gesamt.count(QStringLiteral("\r\n")) + 1);
    state.counters["Wertzeilen"] = double(b.gesamt.count(QStringLiteral("<TAB>")));
}
BENCHMARK(BM_Gesamtprotokoll_Text)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// The index alone.
void BM_Index(benchmark::State& state)
{
    const QString& text = Projekt_Von(state).gesamt;
    Qt_Text_Messer messer;
    for (auto _ : state) benchmark::DoNotOptimize(Protokoll_Ansicht(text, RTF_Einstellungen(), messer).Zeilen());
}
BENCHMARK(BM_Index)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);

// Index, window built and placed, the whole window painted once.
void BM_Fenster_Öffnen(benchmark::State& state)
{
    const QString& text = Projekt_Von(state).gesamt;
    int64_t zeilen = 0;
    double bytes = 0;
    for (auto _ : state) {
        Fenster f(text);
        QImage bild(f.form.size(), QImage::Format_ARGB32_Premultiplied);
        f.form.render(&bild);
        benchmark::DoNotOptimize(bild.bits());
        zeilen = f.ansicht.Zeilen();
        bytes = double(f.ansicht.Index_Bytes());
    }
    state.counters["Zeilen"] = double(zeilen);
    // What the window holds beside the protocol text, per shown line.
    state.counters["Bytes_je_Zeile"] = bytes / double(std::max<int64_t>(1, zeilen));
}
BENCHMARK(BM_Fenster_Öffnen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

std::unique_ptr<Fenster>& Offen(const benchmark::State& state)
{
    static std::map<int64_t, std::unique_ptr<Fenster>> fenster;
    auto& f = fenster[state.range(0)];
    if (!f) f = std::make_unique<Fenster>(Projekt_Von(state).gesamt);
    return f;
}

// Both passes: from the selection to the end, then from the start; the message.
void BM_Suchen_Nicht_Gefunden(benchmark::State& state)
{
    Fenster& f = *Offen(state);
    f.suchbegriff = QStringLiteral("Kein Schacht hier");
    f.modell.Auswahl_Setzen(f.ansicht.Länge() / 2, 0);
    for (auto _ : state) f.modell.Suche_Text();
    if (f.messages.Log().empty()) state.SkipWithError("gefunden");
    f.messages.Clear_Log();
}
BENCHMARK(BM_Suchen_Nicht_Gefunden)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_Suchen_Kurzer_Begriff_Nicht_Gefunden(benchmark::State& state)
{
    Fenster& f = *Offen(state);
    f.suchbegriff = QStringLiteral("xq");
    f.modell.Auswahl_Setzen(0, 0);
    for (auto _ : state) f.modell.Suche_Text();
    if (f.messages.Log().empty()) state.SkipWithError("gefunden");
    f.messages.Clear_Log();
}
BENCHMARK(BM_Suchen_Kurzer_Begriff_Nicht_Gefunden)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(5);

// F3 on a term of every section: the next hit selected, scrolled to and painted.
void BM_Suchen_Nächster_Treffer(benchmark::State& state)
{
    Fenster& f = *Offen(state);
    f.suchbegriff = QStringLiteral("Haltung von");
    f.modell.Auswahl_Setzen(0, 0);
    for (auto _ : state) {
        f.modell.Suche_Text();
        benchmark::DoNotOptimize(f.Malen().bits());
    }
}
BENCHMARK(BM_Suchen_Nächster_Treffer)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_Bild_Ab(benchmark::State& state)
{
    Fenster& f = *Offen(state);
    f.Taste(Qt::Key_Home, Qt::ControlModifier);
    for (auto _ : state) {
        f.Taste(Qt::Key_PageDown);
        benchmark::DoNotOptimize(f.Malen().bits());
    }
}
BENCHMARK(BM_Bild_Ab)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(200);

// Ctrl+End and Ctrl+Home in turn, each painted.
void BM_Sprung_Ans_Ende(benchmark::State& state)
{
    Fenster& f = *Offen(state);
    bool ende = true;
    for (auto _ : state) {
        f.Taste(ende ? Qt::Key_End : Qt::Key_Home, Qt::ControlModifier);
        benchmark::DoNotOptimize(f.Malen().bits());
        ende = !ende;
    }
    if (f.form.Berechnung_Text()->verticalScrollBar()->maximum() <= 0) state.SkipWithError("nichts zu rollen");
}
BENCHMARK(BM_Sprung_Ans_Ende)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(100);

// The save command without a selection: the whole protocol written beside and renamed.
void Speichern(benchmark::State& state, bool rtf)
{
    Fenster& f = *Offen(state);
    QTemporaryDir dir;
    f.dialoge.datei = dir.filePath(rtf ? QStringLiteral("p.rtf") : QStringLiteral("p.txt"));
    f.modell.Auswahl_Setzen(0, 0);
    for (auto _ : state) f.modell.Speichern(rtf);
    state.counters["MB"] = double(QFile(f.dialoge.datei).size()) / 1e6;
    f.messages.Clear_Log();
}
void BM_Speichern_Text(benchmark::State& state) { Speichern(state, false); }
void BM_Speichern_RTF(benchmark::State& state) { Speichern(state, true); }
BENCHMARK(BM_Speichern_Text)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Speichern_RTF)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) { return Fenster_Bench_Main(argc, argv); }
