/*
 * Carries out the edits that touch single sections. Each Ausführen here resolves its places
 * through Haltung_An and skips those that no longer exist, so an outdated place causes no change
 * and no failure.
 */
#include "project/Projekt_Aenderung.h"

namespace {
namespace hier {

Haltung_Daten* Haltung_An(Projekt& projekt, const Haltung_Ort& ort)
{
    if (ort.Strang < 1 || ort.Strang > projekt.Strang_Anzahl()) return nullptr;
    Strang_Daten& s = projekt.Strang(ort.Strang);
    // Anzahl_Haltung and the array size are separate values, so the index must lie within both
    // before the element is taken.
    if (ort.Index < 1 || ort.Index > s.Anzahl_Haltung || static_cast<std::size_t>(ort.Index) > s.Haltungen.size())
        return nullptr;
    return &s.Haltungen(static_cast<std::size_t>(ort.Index));
}

}  // namespace hier
}  // namespace

void Haltungswahl::Ausführen(Projekt& projekt, Dokument_Schlüssel)
{
    if (!hier::Haltung_An(projekt, ort_)) return;
    projekt.Current_Strang = ort_.Strang;
    projekt.Strang(ort_.Strang).Current_Index = ort_.Index;
}

void Aktiv_Änderung::Ausführen(Projekt& projekt, Dokument_Schlüssel)
{
    for (const Haltung_Ort& ort : orte_)
        if (Haltung_Daten* h = hier::Haltung_An(projekt, ort)) h->aktiv = aktiv_ ? -1 : 0;
}

void Positionsnummern_Änderung::Ausführen(Projekt& projekt, Dokument_Schlüssel)
{
    for (Positionsnummern& w : werte_) {
        Haltung_Daten* h = hier::Haltung_An(projekt, w.Ort);
        if (!h) continue;
        // Comparing first keeps geändert_ false for equal values, and Meldung then answers Still.
        if (w.Bauteil && *w.Bauteil != h->Bauteil) {
            h->Bauteil = *w.Bauteil;
            geändert_ = true;
        }
        if (w.Blattnummer && *w.Blattnummer != h->Blattnummer) {
            h->Blattnummer = *w.Blattnummer;
            geändert_ = true;
        }
        // OZ counts from 1 in the record but from 0 in the edit's array: k = 1 takes w.OZ[0].
        for (int k = 1; k <= Haltung_Daten::OZ_Anzahl; ++k) {
            std::optional<QString>& oz = w.OZ[static_cast<std::size_t>(k - 1)];
            if (!oz || *oz == h->OZ(k)) continue;
            h->OZ(k) = std::move(*oz);
            geändert_ = true;
        }
    }
}
