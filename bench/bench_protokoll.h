#pragma once
// The total protocol of a generated project of n sections (ten lines, soil
// disposal on or off), calculated once per size and kept for the process.
#include "calc/Berechnung.h"
#include "common/Message.h"
#include "print/Protokoll_Verbinden.h"
#include "project/Projekt.h"
#include "testing/Projekt_Generator.h"

#include <QString>
#include <map>
#include <utility>

// A generated project of n sections (ten lines), calculated.
inline void Bench_Projekt_Berechnet(Projekt& p, int haltungen, bool deponie = true)
{
    Projekt_Erzeugen(p, Generator_Optionen{10, haltungen, 7, deponie});
    Scripted_Messages messages;
    Fenster_Ohne_Anzeige ohne;
    Berechnung_Kontext k;
    k.messages = &messages;
    k.fenster = &ohne;
    Sub_Berechnung_V(p, k, 0, 0);
}

inline const QString& Bench_Gesamtprotokoll(int haltungen, bool deponie = true)
{
    static std::map<std::pair<int, bool>, QString> cache;
    auto it = cache.find({haltungen, deponie});
    if (it != cache.end()) return it->second;
    Projekt p;
    Bench_Projekt_Berechnet(p, haltungen, deponie);
    std::vector<Protokoll_Listenzeile> zeilen;
    for (int n = 1; n <= p.Strang_Anzahl(); ++n)
        for (int i = 1; i <= p.Strang(n).Anzahl_Haltung; ++i)
            zeilen.push_back({QStringLiteral("%1_%2").arg(n).arg(i), false, QStringLiteral("True")});
    return cache.emplace(std::pair{haltungen, deponie}, Protokoll_Gesamt(p, zeilen)).first->second;
}
