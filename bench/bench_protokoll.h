#pragma once
// The total protocol of a generated project of n sections (ten lines,
// calculated once per size and kept for the process).
#include "calc/Berechnung.h"
#include "common/Message.h"
#include "print/Protokoll_Verbinden.h"
#include "project/Projekt.h"
#include "testing/Projekt_Generator.h"

#include <QString>
#include <map>

inline const QString& Bench_Gesamtprotokoll(int haltungen)
{
    static std::map<int, QString> cache;
    auto it = cache.find(haltungen);
    if (it != cache.end()) return it->second;
    Projekt p;
    Projekt_Erzeugen(p, Generator_Optionen{10, haltungen, 7, true});
    Scripted_Messages messages;
    Fenster_Ohne_Anzeige ohne;
    Berechnung_Kontext k;
    k.messages = &messages;
    k.fenster = &ohne;
    Sub_Berechnung_V(p, k, 0, 0);
    std::vector<Protokoll_Listenzeile> zeilen;
    for (int n = 1; n <= p.Strang_Anzahl(); ++n)
        for (int i = 1; i <= p.Strang(n).Anzahl_Haltung; ++i)
            zeilen.push_back({QStringLiteral("%1_%2").arg(n).arg(i), false, QStringLiteral("True")});
    return cache.emplace(haltungen, Protokoll_Gesamt(p, zeilen)).first->second;
}
