/*
 * Turns lines of another project file into records the open project can take over.
 * Import_Auflisten reads counts and names and refuses a damaged file; Import_Stränge_Lesen takes
 * the rows that were chosen, checks the totals against the limits and builds the lines in a vector
 * of its own; Import_Anhängen moves them into the project. Both reading steps go through the
 * cache's import slot and expect the file to be loaded there. The rows of the choice must keep the
 * order of the list, since a row's index is its line number less one.
 */
#include "project/Strang_Import.h"

#include "common/Ini.h"
#include "common/Str.h"
#include "project/Felder.h"
#include "project/Katalog.h"
#include "project/Projekt.h"
#include "project/Projektdatei.h"

#include <cmath>

namespace {
namespace hier {

constexpr int Import_Slot = Ini_Cache::Import;

// A count as the file gives it, rounded to a whole number (a half to the
// even neighbour); NaN reads as 0.
double Import_Anzahl(const QString& text)
{
    // In the default rounding mode 2.5 becomes 2 and 3.5 becomes 4. An infinity passes through
    // unchanged, so callers must check the range before they cast.
    const double w = std::nearbyint(Str_Val(text));
    return std::isnan(w) ? 0.0 : w;
}

QString Anzahl_Haltung_Text(Ini_Cache& cache, const QString& datei, int32_t n)
{
    // Returned as text, not as a number, so that a refusal can quote what the file says. A missing
    // entry reads as "0", a line without sections.
    return cache.Read(Strang_Sektion(n), QStringLiteral("Anzahl_Haltung"), datei, QStringLiteral("0"), Import_Slot);
}

}  // namespace hier
}  // namespace

Versions_Stand Version_Einordnen(const Projektdatei_Version& datei, float programm_version,
                                 const QString& programm_revision)
{
    const int v = Versionen_Vergleichen(datei.Version, programm_version);
    if (v < 0) return Versions_Stand::Älter;
    if (v > 0) return Versions_Stand::Neuer;
    const int r = datei.Revision.compare(programm_revision, Qt::CaseSensitive);
    if (r < 0) return Versions_Stand::Älter;
    if (r > 0) return Versions_Stand::Neuer;
    return Versions_Stand::Gleich;
}

Import_Auflistung Import_Auflisten(Ini_Cache& cache, const QString& datei)
{
    Import_Auflistung liste;
    // Empties the list before returning it, so a caller never gets the lines collected before the
    // damage was found.
    auto beschädigt = [&](const QString& grund) {
        liste.Ergebnis = Import_Auflistung::Art::Beschädigt;
        liste.Grund = grund;
        liste.Stränge.clear();
        return liste;
    };
    // A file without this entry counts as having one line.
    const QString anzahl_text = cache.Read(QStringLiteral("Allgemein"), QStringLiteral("Strang_Anzahl"), datei,
                                           QStringLiteral("1"), hier::Import_Slot);
    const double stränge = hier::Import_Anzahl(anzahl_text);
    // The test for infinity matters for the negative one: it is not above the limit and would
    // otherwise pass as an empty file below.
    if (stränge > Projektdatei_Max_Anzahl || std::isinf(stränge))
        return beschädigt(QStringLiteral("Die Anzahl der Stränge '") + Str_Trim(anzahl_text) +
                          QStringLiteral("' ist ungültig."));
    if (stränge < 1) return liste;  // Leer

    const int32_t n_max = static_cast<int32_t>(stränge);
    liste.Stränge.reserve(static_cast<std::size_t>(n_max));
    int64_t alle = 0;
    for (int32_t n = 1; n <= n_max; ++n) {
        const QString sektion = Strang_Sektion(n);
        const QString text = hier::Anzahl_Haltung_Text(cache, datei, n);
        const double wert = hier::Import_Anzahl(text);
        // Negative counts are let through, since the list shows such lines as locked; the lower
        // bound only keeps the cast to int32_t defined.
        if (wert > Projektdatei_Max_Anzahl || wert < -2147483648.0)
            return beschädigt(QStringLiteral("Die Anzahl der Haltungen '") + Str_Trim(text) +
                              QStringLiteral("' von Strang ") + QString::number(n) + QStringLiteral(" ist ungültig."));
        Import_Strang s;
        s.Anzahl_Haltung = static_cast<int32_t>(wert);
        // A negative count must not make room for others: 5, -3 and 4 add up to 9, not 6. The sum
        // is checked in each round, so the loop ends at the first line that exceeds the limit.
        if (s.Anzahl_Haltung > 0) alle += s.Anzahl_Haltung;
        if (alle > Projektdatei_Max_Haltungen)
            return beschädigt(QStringLiteral("Die Datei nennt mehr als ") +
                              QString::number(Projektdatei_Max_Haltungen) + QStringLiteral(" Haltungen."));
        s.Bezeichnung = Str_Trim(cache.Read(sektion, QStringLiteral("Bezeichnung"), datei, sektion, hier::Import_Slot));
        // The default in the read above covers a missing name; this covers one that is there but
        // blank.
        if (s.Bezeichnung.isEmpty()) s.Bezeichnung = sektion;
        if (s.Bezeichnung.size() > Feldtext_Max) s.Bezeichnung.truncate(Feldtext_Max);
        liste.Stränge.push_back(std::move(s));
    }
    // A file cut short offers nothing: its last line would come without
    // its later sections, the lines after the cut not at all. Nor does one
    // with records beyond its counts, which would be passed over unseen.
    std::vector<int32_t> haltungen;
    haltungen.reserve(liste.Stränge.size());
    for (const Import_Strang& s : liste.Stränge) haltungen.push_back(s.Anzahl_Haltung);
    if (const QString grund = Projektdatei_Beschädigt_Weil(cache, datei, true, haltungen, hier::Import_Slot);
        !grund.isEmpty())
        return beschädigt(grund);
    liste.Ergebnis = Import_Auflistung::Art::Lesbar;
    return liste;
}

Import_Übernahme Import_Stränge_Lesen(Ini_Cache& cache, const QString& datei, const Rohrtyp_Tabelle& katalog,
                                      const std::vector<Import_Wahl>& wahl, int32_t vorhandene_stränge,
                                      int64_t vorhandene_haltungen)
{
    Import_Übernahme ergebnis;
    // The counts first, so that a refusal has read nothing else.
    std::vector<std::pair<int32_t, int16_t>> gewählt;  // line of the file, its sections
    int64_t haltungen = 0;
    for (std::size_t r = 0; r < wahl.size(); ++r) {
        if (!wahl[r].Aktiv) continue;
        const int32_t n = static_cast<int32_t>(r) + 1;
        const double wert = hier::Import_Anzahl(hier::Anzahl_Haltung_Text(cache, datei, n));
        if (!(wert > 0)) continue;
        if (wert > Projektdatei_Max_Anzahl) {
            ergebnis.Fehler = QStringLiteral("Die Anzahl der Haltungen von Strang ") + QString::number(n) +
                              QStringLiteral(" ist ungültig.");
            return ergebnis;
        }
        // The cast keeps the value only because of the check above, so Projektdatei_Max_Anzahl has
        // to stay within the range of int16_t.
        gewählt.emplace_back(n, static_cast<int16_t>(wert));
        haltungen += static_cast<int64_t>(wert);
    }
    if (gewählt.empty()) return ergebnis;
    // Reaching the limit exactly is allowed. The sum is taken in 64 bits, so it cannot overflow
    // before it is compared.
    if (static_cast<int64_t>(vorhandene_stränge) + static_cast<int64_t>(gewählt.size()) > Projektdatei_Max_Anzahl) {
        ergebnis.Fehler = QStringLiteral("Mit den gewählten ") + QString::number(gewählt.size()) +
                          QStringLiteral(" Strängen hätte das Projekt mehr als ") +
                          QString::number(Projektdatei_Max_Anzahl) + QStringLiteral(" Stränge.");
        return ergebnis;
    }
    if (vorhandene_haltungen + haltungen > Projektdatei_Max_Haltungen) {
        ergebnis.Fehler = QStringLiteral("Mit den gewählten ") + QString::number(haltungen) +
                          QStringLiteral(" Haltungen hätte das Projekt mehr als ") +
                          QString::number(Projektdatei_Max_Haltungen) + QStringLiteral(" Haltungen.");
        return ergebnis;
    }

    ergebnis.Stränge.resize(gewählt.size());
    for (std::size_t k = 0; k < gewählt.size(); ++k) {
        // k is the place in the result, n the line in the file: with rows 1 and 3 chosen, k = 1
        // goes with n = 3, whose name is in wahl[2].
        const auto [n, anzahl] = gewählt[k];
        Strang_Daten& strang = ergebnis.Stränge[k];
        strang.aktiv = -1;
        strang.Bezeichnung = wahl[static_cast<std::size_t>(n - 1)].Bezeichnung;
        strang.Current_Index = Ganzzahl_Aus<int32_t>(Str_Val(cache.Read(
            Strang_Sektion(n), QStringLiteral("Current_Index"), datei, QStringLiteral("0"), hier::Import_Slot)));
        Projektdatei_Strang_Inhalt_Lesen(strang, katalog, cache, datei, n, anzahl, hier::Import_Slot, false);
        // With three sections, a stored 0 or 7 becomes 1; so does a missing entry, which was read
        // as 0.
        if (strang.Current_Index < 1 || strang.Current_Index > anzahl) strang.Current_Index = 1;
        // Comes after the name and contents have been filled in, so that the cut reaches them too.
        Lange_Texte_Kürzen(strang, Strang_Felder());
        for (Haltung_Daten& h : strang.Haltungen) Lange_Texte_Kürzen(h, Haltung_Felder());
        for (Schacht_Daten& m : strang.Schächte) Lange_Texte_Kürzen(m, Schacht_Felder());
    }
    return ergebnis;
}

int64_t Haltungen_Gesamt(const Projekt& projekt)
{
    int64_t n = 0;
    for (const Strang_Daten& s : projekt.Strang_Array) n += static_cast<int64_t>(s.Haltungen.size());
    return n;
}

void Import_Anhängen(Projekt& projekt, std::vector<Strang_Daten>&& stränge)
{
    // Room for all lines is made at once, so a failed allocation happens before the first line is
    // appended. References to lines of the project may no longer hold afterwards.
    projekt.Strang_Array.reserve(projekt.Strang_Array.size() + stränge.size());
    for (Strang_Daten& s : stränge) projekt.Strang_Array.push_back(std::move(s));
    // Leaves the caller an empty vector instead of one full of moved-from lines; appending it once
    // more adds nothing.
    stränge.clear();
}
