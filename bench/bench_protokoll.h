#pragma once
// The total protocol of a generated project of n sections (ten lines, soil
// disposal on or off), calculated once per size and kept for the process;
// with the project and the list rows it was joined from.
#include "calc/Berechnung.h"
#include "common/Message.h"
#include "print/Protokoll_Verbinden.h"
#include "project/Projekt.h"
#include "testing/Projekt_Generator.h"

#include <QString>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

// A generated project of n sections (ten lines), calculated.
inline void Bench_Projekt_Berechnet(Projekt& p, int haltungen, bool deponie = true)
{
    Projekt_Erzeugen(p, Generator_Optionen{10, haltungen, 7, deponie});
    Scripted_Messages messages;
    Berechnung_Kontext k;
    k.messages = &messages;
    Sub_Berechnung_V(p, k, 0);
}

struct Bench_Projekt {
    Projekt projekt;
    std::vector<Protokoll_Listenzeile> zeilen;  // every section active, in order
    QString gesamt;                             // Protokoll_Gesamt of them
};

// katalog: the pipes of the shipped catalogue instead of the generator's own choice.
inline const Bench_Projekt& Bench_Gesamt(int haltungen, bool deponie = true, bool katalog = false)
{
    static std::map<std::tuple<int, bool, bool>, std::unique_ptr<Bench_Projekt>> cache;
    auto& b = cache[{haltungen, deponie, katalog}];
    if (b) return *b;
    b = std::make_unique<Bench_Projekt>();
    Projekt& p = b->projekt;
    if (katalog) Mitgelieferten_Katalog_Laden(p);
    Bench_Projekt_Berechnet(p, haltungen, deponie);
    for (int n = 1; n <= p.Strang_Anzahl(); ++n)
        for (int i = 1; i <= p.Strang(n).Anzahl_Haltung; ++i)
            b->zeilen.push_back({QStringLiteral("%1_%2").arg(n).arg(i), false, true});
    b->gesamt = Protokoll_Gesamt(p, b->zeilen);
    return *b;
}

inline const QString& Bench_Gesamtprotokoll(int haltungen, bool deponie = true)
{
    return Bench_Gesamt(haltungen, deponie).gesamt;
}
