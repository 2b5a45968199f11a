#pragma once
// The print dialog's model over the total protocol of a generated project:
// A4 across, the printer "KORVAT PDF" alone, the definition file and the
// page files in a temporary folder of its own. Composes from Load on.
#include "bench/bench_protokoll.h"
#include "common/Message.h"
#include "print/Druck_Dialog_Modell.h"

#include <QTemporaryDir>
#include <ctime>
#include <memory>

// The processor time of this thread in ms: on a machine busy with other
// work the wall clock says more about the neighbours than about us.
inline double CPU_ms(clockid_t uhr)
{
    timespec t{};
    clock_gettime(uhr, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}
inline double Thread_CPU_ms() { return CPU_ms(CLOCK_THREAD_CPUTIME_ID); }
// ... and of all threads of the process (writers working beside it).
inline double Prozess_CPU_ms() { return CPU_ms(CLOCK_PROCESS_CPUTIME_ID); }

struct Bench_Druckauftrag {
    QTemporaryDir dir;
    Druck_Zustand z;
    Beschriebene_Drucker drucker{{KORVAT_PDF_Drucker()}};
    Scripted_Messages messages;
    std::unique_ptr<Druck_Dialog_Modell> m;

    explicit Bench_Druckauftrag(int haltungen)
    {
        z.Druck_Art = Druck_Arten::Gesamt_Berechnungsprotokoll;
        z.DD_Datei = dir.filePath(QStringLiteral("DDUVO/Protokoll.DDUVO"));
        z.DD_Orientierung = 2;
        const QString& text = Bench_Gesamtprotokoll(haltungen);
        m = std::make_unique<Druck_Dialog_Modell>(z, drucker, messages, dir.filePath(QStringLiteral("Standard")));
        m->Auftrag = [this, &text] {
            Druck_Auftrag a;
            a.Print_Ini = dir.filePath(QStringLiteral("Print.ini"));
            a.Path_Temp = dir.path();
            a.Prozess_Id = 1;
            a.Protokoll_Text = text;
            a.Printer_Font = a.Printer_Seite_Font = QStringLiteral("Arial");
            a.heute = QDate(2026, 1, 1);
            return a;
        };
    }
};
