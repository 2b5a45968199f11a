/*
 * Applies the section page's edits to the project's records. Each edit first checks its line, and
 * its place where it has one, and leaves the records unchanged when they do not hold it. Edits of
 * a single manhole share that check in Schacht_Änderung::Ausführen, which then hands the record
 * found to the edit's own Schreiben. Nothing is recalculated here; that stays with the caller.
 */
#include "editor/Haltungsseite_Aenderungen.h"

#include "editor/Abmessungen.h"

namespace {
namespace hier {

bool Strang_Da(const Projekt& projekt, int32_t strang) { return strang >= 1 && strang <= projekt.Strang_Anzahl(); }

}  // namespace hier
}  // namespace

void Strangwahl::Ausführen(Projekt& projekt, Dokument_Schlüssel)
{
    if (hier::Strang_Da(projekt, strang_)) projekt.Current_Strang = strang_;
}

void Haltungsbeschreibung::Ausführen(Projekt& projekt, Dokument_Schlüssel)
{
    if (!hier::Strang_Da(projekt, ort_.Strang)) return;
    Strang_Daten& s = projekt.Strang(ort_.Strang);
    // Section count and list size are separate values, so the place, counted from 1, has to fit
    // both.
    if (ort_.Index < 1 || ort_.Index > s.Anzahl_Haltung || static_cast<std::size_t>(ort_.Index) > s.Haltungen.size())
        return;
    s.Haltungen(static_cast<std::size_t>(ort_.Index)).Beschreibung = text_;
}

void Schacht_Änderung::Ausführen(Projekt& projekt, Dokument_Schlüssel)
{
    if (!hier::Strang_Da(projekt, ort_.Strang)) return;
    Strang_Daten& s = projekt.Strang(ort_.Strang);
    if (ort_.Index < 1 || static_cast<std::size_t>(ort_.Index) > s.Schächte.size()) return;
    Schreiben(s.Schächte(static_cast<std::size_t>(ort_.Index)), projekt);
}

void Schacht_Eingabe::Schreiben(Schacht_Daten& m, const Projekt& projekt)
{
    const bool an = seite_ == Schacht_Seite::An;
    // The value's side and the other one.
    float& tiefe = an ? m.Schachttiefe_an : m.Schachttiefe_ab;
    float& andere_tiefe = an ? m.Schachttiefe_ab : m.Schachttiefe_an;
    float& sohle = an ? m.Sohlhöhe_an : m.Sohlhöhe_ab;
    float& andere_sohle = an ? m.Sohlhöhe_ab : m.Sohlhöhe_an;
    // Whether a section leaves from (An) or arrives at (Ab) the other side.
    const bool geteilt = an ? ort_.Index <= projekt.Strang(ort_.Strang).Anzahl_Haltung : ort_.Index >= 2;
    if (art_ == Schacht_Eingabe_Art::Schachttiefe) {
        m.Deckelhöhe = 0;
        m.Geländehöhe = 0;
        m.Sohlhöhe_an = 0;
        m.Sohlhöhe_ab = 0;
        tiefe = wert_;
        // In a line of 3 sections manhole 4 has no section leaving it, so a depth typed on its An
        // side is not copied. The negated test also counts NaN as no depth.
        if (geteilt && !(andere_tiefe > 0)) andere_tiefe = wert_;
    } else {
        // Zero counts as a level, so this still holds after a typed depth has reset both to 0.
        const bool höhe = m.Deckelhöhe >= 0 || m.Geländehöhe >= 0;
        sohle = wert_;
        if (wert_ >= 0 && höhe && geteilt && !(andere_sohle > 0)) andere_sohle = wert_;
    }
}

void Schacht_Schalter::Schreiben(Schacht_Daten& m, const Projekt&)
{
    (art_ == Schacht_Schalter_Art::Abmessungen_Check ? m.Abmessungen_Check : m.V_Check) = wert_;
}

void Schacht_Vorgabe::Schreiben(Schacht_Daten& m, const Projekt& projekt)
{
    switch (art_) {
    case Schacht_Vorgabe_Art::Abmessungen:
        m.WD = projekt.Parameter.Wandstärke;
        m.zT = projekt.Parameter.Zusätzliche_Tiefe;
        break;
    case Schacht_Vorgabe_Art::Verbaudicke: m.VD = projekt.Parameter.S_Verbaudicke; break;
    case Schacht_Vorgabe_Art::Runde_Länge:
        if (m.Rechteck == 0) m.Länge = m.Breite;
        break;
    }
}

// modell_ is a reference, so the dialog's model must live until the edit has run.
void Abmessungen_Speichern::Schreiben(Schacht_Daten& m, const Projekt&) { modell_.Speichern(m); }
