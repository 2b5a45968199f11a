#include "calc/Protokoll_Abruf.h"

#include "calc/Berechnung.h"
#include "calc/Berechnung_Stand_Intern.h"
#include "calc/Deponie.h"
#include "calc/Schacht_Berechnung.h"
#include "calc/Volumen.h"
#include "calc/Volumen_Zahlen.h"
#include "project/Projekt.h"

#include <algorithm>
#include <utility>

class Berechnung_Stand::Abruf final : public Protokoll_Quelle {
public:
    explicit Abruf(const Berechnung_Stand& stand) : stand_(&stand) {}
    // The stand has moved on: nothing is written any more.
    void Beenden() { stand_ = nullptr; }

    void Schreiben(const Projekt& projekt, std::span<const Haltungsort> orte, const Nehmen& nehmen) const override;
    uint64_t Stand() const override { return stand_ ? stand_->änderungen_ : 0; }

private:
    // The bench: a project of one line holding the records around one
    // section, with the parameters and catalogue of the run. Its protocols
    // keep their storage from one section to the next.
    struct Bank {
        Projekt projekt;
        Berechnung_Kontext kontext;
    };
    void Bank_Einrichten(Bank& bank) const;
    // Sections von..bis of line i and their manholes on the bench; returns
    // the place of section von there.
    int32_t Haltungen_Schreiben(Bank& bank, int32_t i, int32_t von, int32_t bis) const;

    const Berechnung_Stand* stand_;
};

namespace {
namespace hier {

// A record of the bench set back to the inputs remembered, its protocol's
// storage kept.
template <typename R>
void Zurücksetzen(R& r, const Kopien& kopien, const Feld_Lage& lage, std::size_t i)
{
    Protokoll_Puffer p = std::move(r.Berechnungsprotokoll);
    r = R{};
    kopien.Zurückholen(lage, i, r);
    r.Berechnungsprotokoll = std::move(p);
}

}  // namespace hier
}  // namespace

void Berechnung_Stand::Abruf::Bank_Einrichten(Bank& bank) const
{
    const Projekt_Stand& ps = *stand_->projekt_;
    bank.projekt.Parameter = ps.parameter;
    bank.projekt.Deponie = ps.deponie;
    bank.projekt.Katalog = ps.katalog;
    bank.projekt.Strang_Array.resize(1);
    // No window, no messages, no reads told: the bench only writes text.
    bank.kontext.Print_Strang_Space = ps.Print_Strang_Space;
    bank.kontext.DP_Dezimalstellen = ps.DP_Dezimalstellen;
}

int32_t Berechnung_Stand::Abruf::Haltungen_Schreiben(Bank& bank, int32_t i, int32_t von, int32_t bis) const
{
    const Strang_Stand& st = stand_->stränge_[static_cast<std::size_t>(i - 1)];
    // Sections a..b: those asked for and one neighbour on each side, whose
    // cross-section the manholes between read; manholes a..b+1 around them.
    const int32_t a = std::max(1, von - 1), b = std::min(st.n, bis + 1);
    const auto z = [](int32_t x) { return static_cast<std::size_t>(x); };
    Strang_Daten& l = bank.projekt.Strang(1);
    l.Bezeichnung = st.Bezeichnung;
    l.Anzahl_Haltung = static_cast<int16_t>(b - a + 1);
    l.Haltungen.resize(z(b - a + 1));
    l.Schächte.resize(z(b - a + 2));
    for (int32_t j = a; j <= b; ++j) hier::Zurücksetzen(l.Haltungen(z(j - a + 1)), st.haltungen, Haltung_Lage(), z(j));
    for (int32_t j = a; j <= b + 1; ++j)
        hier::Zurücksetzen(l.Schächte(z(j - a + 1)), st.schächte, Schacht_Lage(), z(j));

    // The engine's own steps in the run's order: cross-sections, manholes,
    // volumes, soil disposal.
    const int32_t h = von - a + 1, h_bis = bis - a + 1;
    Berechnung_Kontext& kontext = bank.kontext;
    for (int32_t j = 1; j <= b - a + 1; ++j) {
        kontext.Protokolle = j >= h && j <= h_bis;
        Haltung_Ergebnisse_Zurücksetzen(bank.projekt.Haltung(1, j));
        Haltung_Berechnen(bank.projekt, kontext, 1, j, false);
    }
    kontext.Protokolle = true;
    for (int32_t j = h; j <= h_bis + 1; ++j) Schacht_Berechnen(bank.projekt, kontext, 1, j);
    for (int32_t j = h; j <= h_bis; ++j) Volumen_Berechnen(bank.projekt, 1, j);
    if (bank.projekt.Deponie.Berechnung != 0)
        for (int32_t j = h; j <= h_bis; ++j) {
            Prot_Dezimal übergabe = stand_->Übergabe_Bis(i, a + j - 2);
            Deponie_Berechnen(bank.projekt, kontext, 1, j, übergabe);
        }
    return h;
}

void Berechnung_Stand::Abruf::Schreiben(const Projekt& projekt, std::span<const Haltungsort> orte,
                                        const Nehmen& nehmen) const
{
    if (!stand_ || !stand_->projekt_ || !stand_->projekt_->abrufbar) return;
    const auto& stränge = stand_->stränge_;
    Bank bank;
    Bank_Einrichten(bank);
    // Sections asked for one after the other in a line are written together
    // (each cross-section once, not once more for each neighbour), a few
    // dozen at a time so that the bench stays small.
    constexpr std::size_t Am_Stück = 32;
    for (std::size_t o = 0; o < orte.size();) {
        const auto [i, k] = orte[o];
        std::size_t m = 1;
        while (o + m < orte.size() && m < Am_Stück && orte[o + m].strang == i &&
               int64_t{orte[o + m].haltung} == int64_t{k} + int64_t(m))
            ++m;
        const std::size_t erster = o;
        o += m;
        if (i < 1 || i > projekt.Strang_Anzahl() || static_cast<std::size_t>(i) > stränge.size()) continue;
        const Strang_Stand& st = stränge[static_cast<std::size_t>(i - 1)];
        const Strang_Daten& s = projekt.Strang(i);
        // Records inserted or removed since the run are not the ones it
        // computed.
        if (s.Anzahl_Haltung != st.n || s.Haltungen.size() != static_cast<std::size_t>(st.n)) continue;
        const int32_t von = std::max(k, 1), bis = int32_t(std::min(int64_t{k} + int64_t(m) - 1, int64_t{st.n}));
        if (von > bis) continue;
        const int32_t h = Haltungen_Schreiben(bank, i, von, bis);
        const Strang_Daten& l = bank.projekt.Strang(1);
        for (int32_t j = von; j <= bis; ++j) {
            const auto x = static_cast<std::size_t>(h + j - von);
            nehmen(erster + static_cast<std::size_t>(j - k), l.Schächte(x).Berechnungsprotokoll,
                   l.Schächte(x + 1).Berechnungsprotokoll, l.Haltungen(x).Berechnungsprotokoll);
        }
    }
}

void Berechnung_Stand::Abruf_Anbieten(Projekt& projekt)
{
    Abruf_Beenden();
    if (!projekt_ || !projekt_->abrufbar) return;
    abruf_ = std::make_shared<Abruf>(*this);
    projekt.Protokoll_Abruf = abruf_;
}

void Berechnung_Stand::Abruf_Beenden()
{
    if (abruf_) abruf_->Beenden();
    abruf_.reset();
}
