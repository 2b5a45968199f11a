#include "calc/Berechnung.h"

#include "common/Rueckmeldung.h"

#include "calc/Berechnung_Stand.h"
#include "calc/Deponie.h"
#include "calc/Haltung_Stufen.h"
#include "calc/Protokoll.h"
#include "calc/Schacht_Berechnung.h"
#include "calc/Volumen.h"
#include "common/Str.h"
#include "project/Felder.h"
#include "project/Projekt.h"
#include "quantities/DA11_Pruefung.h"

#include <algorithm>
#include <cmath>

int Strang_Space_Anzahl(const Berechnung_Kontext& kontext)
{
    const double n = std::nearbyint(Str_Val(kontext.Print_Strang_Space));
    if (!(n > 0)) return 0;
    return static_cast<int>(std::min(n, 1000.0));
}

void Haltung_Ergebnisse_Zurücksetzen(Haltung_Daten& h)
{
    // Every result the project file stores, not only those that the stages
    // are sure to write again: a section that ends early or takes the
    // zero-area path must not keep the pipe area, the soil-improvement
    // excavation or the heights of an earlier run.
    Ergebnisse_Leeren(h);
    h.DN_Exist = 0;
}

namespace {
namespace hier {

// Room for a section protocol the first time it is written (with volumes and
// soil disposal about 12,000 characters), so that it does not grow step by
// step; what it does not use is given back at the end of the recalculation.
constexpr qsizetype Haltung_Protokoll_Zeichen = 12288;

// Sections and manholes a line really holds: a count that disagrees with
// the arrays must not read past them.
int32_t Haltungen_Im_Strang(const Strang_Daten& strang)
{
    const auto haltungen = static_cast<int64_t>(strang.Haltungen.size());
    const auto schächte = static_cast<int64_t>(strang.Schächte.size());
    return static_cast<int32_t>(
        std::max<int64_t>(0, std::min<int64_t>({strang.Anzahl_Haltung, haltungen, schächte - 1})));
}

bool Stufen(Haltung_Lauf& lauf)
{
    if (!Haltung_Titel_Und_Tiefen(lauf)) return false;
    if (!Haltung_Rohrzone(lauf)) return false;
    if (!Haltung_Grabenbreite(lauf)) return false;
    Haltung_Querschnitt(lauf);
    Prot_Leerzeile(lauf.h.Berechnungsprotokoll);
    return true;
}

// Once every stage has written, each protocol gives back the room it does not
// need; the next recalculation writes into the same storage again.
void Protokolle_Zuschneiden(Projekt& projekt)
{
    for (Strang_Daten& strang : projekt.Strang_Array) {
        for (Haltung_Daten& h : strang.Haltungen) h.Berechnungsprotokoll.Zuschneiden();
        for (Schacht_Daten& s : strang.Schächte) s.Berechnungsprotokoll.Zuschneiden();
    }
}

}  // namespace hier
}  // namespace

bool Haltung_Berechnen(Projekt& projekt, Berechnung_Kontext& kontext, int32_t strang_nr, int32_t haltung_nr,
                       bool show_message)
{
    Strang_Daten& strang = projekt.Strang(strang_nr);
    Haltung_Lauf lauf{projekt,
                      kontext,
                      strang_nr,
                      haltung_nr,
                      strang,
                      strang.Haltungen(static_cast<std::size_t>(haltung_nr)),
                      strang.Schächte(static_cast<std::size_t>(haltung_nr)),
                      strang.Schächte(static_cast<std::size_t>(haltung_nr) + 1),
                      show_message};
    Prot_Leeren(lauf.h.Berechnungsprotokoll, kontext.Protokolle, hier::Haltung_Protokoll_Zeichen);
    const bool ganz = hier::Stufen(lauf);
    if (kontext.gelesen) kontext.gelesen->Haltung_Gelesen(strang_nr, haltung_nr, lauf.gelesen);
    return ganz;
}

Projektwerte_Leser Haltung_Lauf::Parameter() { return {projekt.Parameter, gelesen}; }

DA11_Prüfung_Ergebnis DA11_Prüfen(Projekt& projekt, Berechnung_Kontext& kontext)
{
    const DA11_Prüfung_Ergebnis da11 = Sub_Prüfe_DA11(projekt);
    if (!da11.Maske_Unbrauchbar) {
        kontext.DA11_Maske_Gemeldet.reset();
    } else if (kontext.DA11_Maske_Gemeldet != projekt.Parameter.DA11_OZ_Maske) {
        kontext.DA11_Maske_Gemeldet = projekt.Parameter.DA11_OZ_Maske;
        if (kontext.messages) Maske_Unbrauchbar_Melden(*kontext.messages, projekt.Parameter.DA11_OZ_Maske);
    }
    return da11;
}

Berechnung_Ergebnis Sub_Berechnung_V(Projekt& projekt, Berechnung_Kontext& kontext, int16_t show_message)
{
    return Sub_Berechnung_V(projekt, kontext, show_message, {});
}

Berechnung_Ergebnis Sub_Berechnung_V(Projekt& projekt, Berechnung_Kontext& kontext, int16_t show_message,
                                     const std::function<void(const Projekt&)>& vor_deponie)
{
    // Whatever a differential state remembered, this run recomputed it all,
    // and its protocols are in the records (or nowhere).
    if (kontext.stand) kontext.stand->Vergessen();
    projekt.Protokoll_Abruf.reset();

    const int32_t strang_anzahl = projekt.Strang_Anzahl();
    int64_t schritte = 0, erledigt = 0;
    if (kontext.rückmeldung)
        for (int32_t i = 1; i <= strang_anzahl; ++i) schritte += hier::Haltungen_Im_Strang(projekt.Strang(i));
    for (int32_t i = 1; i <= strang_anzahl; ++i) {
        const int32_t anzahl = hier::Haltungen_Im_Strang(projekt.Strang(i));
        for (int32_t j = 1; j <= anzahl; ++j) {
            Haltung_Ergebnisse_Zurücksetzen(projekt.Haltung(i, j));
            Haltung_Berechnen(projekt, kontext, i, j, show_message != 0);
            if (kontext.rückmeldung) kontext.rückmeldung->Set_Progress(++erledigt, schritte);
        }
    }

    Sub_Berechnung_Schächte(projekt, kontext);
    Sub_Berechnung_Volumen(projekt, kontext);
    if (vor_deponie) vor_deponie(projekt);
    if (projekt.Deponie.Berechnung != 0) Sub_Berechnung_DP(projekt, kontext);
    Berechnung_Ergebnis ergebnis;
    ergebnis.Geändert = DA11_Prüfen(projekt, kontext).Geändert;
    if (kontext.Protokolle) hier::Protokolle_Zuschneiden(projekt);
    return ergebnis;
}
