#pragma once
// What a Berechnung_Stand keeps between runs, shared by the differential
// run (Berechnung_Stand.cpp) and the protocols it writes when asked
// (Protokoll_Abruf.cpp). Not for other users.
#include "calc/Berechnung_Stand.h"
#include "calc/Protokoll.h"
#include "project/Katalog.h"
#include "project/Parameter.h"

#include <QString>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

// Where a record's fields lie: the numbers as runs of bytes without gaps
// (declared one after the other), the texts by their place. The copy of a
// record is its number bytes packed in run order and its texts.
struct Feld_Lage {
    struct Lauf {
        uint32_t von;
        uint32_t länge;
    };
    std::vector<Lauf> zahlen;
    uint32_t zahlen_bytes = 0;
    std::vector<uint32_t> texte;
};

// The inputs of sections and of manholes: every input field the stages
// read (the DA11 fields of a section are the checks' own).
const Feld_Lage& Haltung_Lage();
const Feld_Lage& Schacht_Lage();

// Runs are short (a few fields between two gaps), so they are compared in
// place rather than through a call each.
inline bool Bytes_Gleich(const unsigned char* a, const unsigned char* b, uint32_t n)
{
    uint64_t x = 0, y = 0;
    for (; n >= 8; n -= 8, a += 8, b += 8) {
        std::memcpy(&x, a, 8);
        std::memcpy(&y, b, 8);
        if (x != y) return false;
    }
    for (; n >= 2; n -= 2, a += 2, b += 2) {
        uint16_t u = 0, v = 0;
        std::memcpy(&u, a, 2);
        std::memcpy(&v, b, 2);
        if (u != v) return false;
    }
    return n == 0 || *a == *b;
}

// The copies of one kind of record of a line, one after the other.
struct Kopien {
    std::vector<unsigned char> zahlen;
    std::vector<QString> texte;

    void Anlegen(const Feld_Lage& lage, std::size_t anzahl)
    {
        zahlen.assign(anzahl * lage.zahlen_bytes, 0);
        texte.assign(anzahl * lage.texte.size(), QString());
    }

    template <typename R>
    void Merken(const Feld_Lage& lage, std::size_t i, const R& r)
    {
        const auto* basis = reinterpret_cast<const unsigned char*>(&r);
        unsigned char* ziel = zahlen.data() + (i - 1) * lage.zahlen_bytes;
        for (const auto& l : lage.zahlen) {
            std::memcpy(ziel, basis + l.von, l.länge);
            ziel += l.länge;
        }
        QString* t = texte.data() + (i - 1) * lage.texte.size();
        for (uint32_t von : lage.texte) *t++ = *reinterpret_cast<const QString*>(basis + von);
    }

    // Copy i back into a record: its inputs as they were remembered.
    template <typename R>
    void Zurückholen(const Feld_Lage& lage, std::size_t i, R& r) const
    {
        auto* basis = reinterpret_cast<unsigned char*>(&r);
        const unsigned char* von = zahlen.data() + (i - 1) * lage.zahlen_bytes;
        for (const auto& l : lage.zahlen) {
            std::memcpy(basis + l.von, von, l.länge);
            von += l.länge;
        }
        const QString* t = texte.data() + (i - 1) * lage.texte.size();
        for (uint32_t ort : lage.texte) *reinterpret_cast<QString*>(basis + ort) = *t++;
    }

    // A number field of copy i as if the record had held wert.
    template <typename T>
    void Zahl_Setzen(const Feld_Lage& lage, std::size_t i, uint32_t von, T wert)
    {
        uint32_t gepackt = 0;
        for (const auto& l : lage.zahlen) {
            if (von >= l.von && von < l.von + l.länge) {
                std::memcpy(zahlen.data() + (i - 1) * lage.zahlen_bytes + gepackt + (von - l.von), &wert, sizeof wert);
                return;
            }
            gepackt += l.länge;
        }
    }

    // Whether record r still holds the inputs of copy i.
    template <typename R>
    bool Wie_Gemerkt(const Feld_Lage& lage, std::size_t i, const R& r) const
    {
        const auto* basis = reinterpret_cast<const unsigned char*>(&r);
        const unsigned char* alt = zahlen.data() + (i - 1) * lage.zahlen_bytes;
        for (const auto& l : lage.zahlen) {
            if (!Bytes_Gleich(alt, basis + l.von, l.länge)) return false;
            alt += l.länge;
        }
        const QString* t = texte.data() + (i - 1) * lage.texte.size();
        for (uint32_t von : lage.texte)
            if (*t++ != *reinterpret_cast<const QString*>(basis + von)) return false;
        return true;
    }
};

struct Berechnung_Stand::Strang_Stand {
    QString Bezeichnung;
    int32_t n = 0;
    Kopien haltungen;
    Kopien schächte;
    // What each section's soil disposal handed on in the last run, and
    // where its part of the protocol begins.
    std::vector<std::optional<Prot_Dezimal>> dp;
    std::vector<qsizetype> dp_anfang;
    // The project parameters each section (1..n) and manhole (1..n+1) read
    // in its last calculation.
    std::vector<uint16_t> h_gelesen;
    std::vector<uint16_t> m_gelesen;
};

struct Berechnung_Stand::Projekt_Stand {
    Parameter_Daten parameter;
    Deponie_Parameter deponie;
    // The whole catalogue: a protocol written when asked looks its pipes up
    // as the run did.
    Rohrtyp_Tabelle katalog;
    QString Print_Strang_Space;
    int16_t DP_Dezimalstellen = 0;
    bool Protokolle = true;
    bool Auf_Abruf = false;
    // The run left its protocols to be written when asked
    // (calc/Protokoll_Abruf.h): every line was remembered.
    bool abrufbar = false;
};
