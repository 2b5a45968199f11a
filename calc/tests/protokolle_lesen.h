#pragma once
// The protocols of a recalculated project as readers take them, for tests
// that compare them.
#include "project/Projekt.h"
#include "project/Protokoll_Quelle.h"

#include <QString>
#include <gtest/gtest.h>

#include <vector>

// The protocols of every section of the lines von..bis with its start and
// end manhole (three per section), as readers take them: from the records,
// or written now, in one request, where the run left them to be written
// when asked.
inline std::vector<QString> Protokolle(const Projekt& p, int32_t von, int32_t bis)
{
    std::vector<QString> texte;
    if (!p.Protokoll_Abruf) {
        for (int32_t i = von; i <= bis; ++i) {
            const Strang_Daten& s = p.Strang(i);
            for (std::size_t k = 1; k <= s.Haltungen.size(); ++k)
                for (const Protokoll_Puffer* t :
                     {&s.Schächte(k).Berechnungsprotokoll, &s.Schächte(k + 1).Berechnungsprotokoll,
                      &s.Haltungen(k).Berechnungsprotokoll})
                    texte.push_back(t->Text());
        }
        return texte;
    }
    std::vector<Protokoll_Quelle::Haltungsort> orte;
    for (int32_t i = von; i <= bis; ++i) {
        const Strang_Daten& s = p.Strang(i);
        for (int32_t k = 1; k <= static_cast<int32_t>(s.Haltungen.size()); ++k) orte.push_back({i, k});
        // Nothing of them was written in the run.
        for (std::size_t k = 1; k <= s.Haltungen.size(); ++k)
            EXPECT_TRUE(s.Haltungen(k).Berechnungsprotokoll.isEmpty());
    }
    texte.resize(3 * orte.size());
    p.Protokoll_Abruf->Schreiben(p, orte,
                                 [&texte](std::size_t o, const Protokoll_Puffer& anfang, const Protokoll_Puffer& ende,
                                          const Protokoll_Puffer& haltung) {
                                     texte[3 * o] = anfang.Text();
                                     texte[3 * o + 1] = ende.Text();
                                     texte[3 * o + 2] = haltung.Text();
                                 });
    return texte;
}

inline std::vector<QString> Protokolle(const Projekt& p, int32_t i) { return Protokolle(p, i, i); }
