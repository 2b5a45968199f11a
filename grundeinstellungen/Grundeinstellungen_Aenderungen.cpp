/*
 * Carries out the edits of the line list on the project's records. Each edit that names a line
 * first checks its number against 1 to Strang_Anzahl and changes nothing when it is out of range.
 * Adding, removing and moving a line also set Current_Strang so that the choice fits the new list.
 */
#include "grundeinstellungen/Grundeinstellungen_Aenderungen.h"

#include "common/Str.h"
#include "project/Strang.h"

#include <utility>

namespace {
namespace hier {

bool Strang_Da(const Projekt& projekt, int32_t strang) { return strang >= 1 && strang <= projekt.Strang_Anzahl(); }

}  // namespace hier
}  // namespace

void Strang_Eintrag_Änderung::Ausführen(Projekt& projekt, Dokument_Schlüssel)
{
    if (!hier::Strang_Da(projekt, strang_)) return;
    Strang_Daten& s = projekt.Strang(strang_);
    if (aktiv_) s.aktiv = *aktiv_ ? -1 : 0;
    if (name_) s.Bezeichnung = *name_;
}

void Neuer_Strang::Ausführen(Projekt& projekt, Dokument_Schlüssel)
{
    const int32_t n = projekt.Strang_Anzahl() + 1;
    projekt.Strang_Array.resize(static_cast<std::size_t>(n));
    projekt.Current_Strang = n;
    Strang_Daten& s = projekt.Strang(n);
    s.aktiv = 1;
    s.Bezeichnung = QStringLiteral("Strang_") + Str_Value(static_cast<int64_t>(n));
    Strang_init(projekt, n);
}

void Strang_Entfernen::Ausführen(Projekt& projekt, Dokument_Schlüssel)
{
    if (!hier::Strang_Da(projekt, strang_)) return;
    projekt.Strang_Array.erase_at(static_cast<std::size_t>(strang_));
    // With 3 lines and the third chosen, removing one leaves 2 and the choice drops to 2.
    if (projekt.Strang_Anzahl() < projekt.Current_Strang) projekt.Current_Strang = projekt.Strang_Anzahl();
}

void Strang_Verschieben::Ausführen(Projekt& projekt, Dokument_Schlüssel)
{
    if (!hier::Strang_Da(projekt, von_) || !hier::Strang_Da(projekt, nach_)) return;
    std::swap(projekt.Strang(von_), projekt.Strang(nach_));
    projekt.Current_Strang = nach_;
}

void Frischer_Strang_Vorgabe::Ausführen(Projekt& projekt, Dokument_Schlüssel)
{
    if (!hier::Strang_Da(projekt, strang_)) return;
    Strang_Daten& s = projekt.Strang(strang_);
    if (haltung_ && s.Haltungen.size() >= 1) s.Haltungen(1).*haltung_ = wert_;
    // Fewer than two manholes leave both untouched, and a null member pointer skips its part.
    if (schacht_ && s.Schächte.size() >= 2) {
        s.Schächte(1).*schacht_ = wert_;
        s.Schächte(2).*schacht_ = wert_;
    }
}
