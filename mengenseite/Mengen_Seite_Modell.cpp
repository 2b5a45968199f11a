#include "mengenseite/Mengen_Seite_Modell.h"

#include "quantities/Mengen_Spalten.h"

#include <algorithm>

Mengen_Seite_Modell::Mengen_Seite_Modell(int32_t twips_per_pixel)
{
    const auto& spalten = Mengen_Spalten();
    const std::vector<Spalten_Zustand> anfang = Mengen_Spalten_Anfang(twips_per_pixel);
    for (std::size_t i = 0; i < spalten.size(); ++i) {
        const Spalten_Definition& d = spalten[i];
        const int32_t c = model_.Add_Column(d.Key, d.Caption, anfang[i].Width);
        Grid_Model_Column& col = model_.Column(c);
        col.Alignment = d.Alignment;
        col.Header_Alignment = d.Caption_Alignment;
        col.Locked = true;
        if (d.Cell_Kind == Zellart::Check_Box) col.Type = Grid_Type::Checkbox;
        model_.Set_Column_Visible(c, anfang[i].Visible);
    }
}

void Mengen_Seite_Modell::Laden(const Projekt& projekt)
{
    Load_DN(projekt, liste_, gruppierung_);
    Füllen();
}

void Mengen_Seite_Modell::Gruppierung_Setzen(int32_t index, const Projekt* projekt)
{
    index = std::clamp(index, 0, Gruppierungen - 1);
    if (index == gruppierung_) return;
    gruppierung_ = index;
    if (projekt) Laden(*projekt);
}

void Mengen_Seite_Modell::Leeren()
{
    model_.Clear_Rows();
    liste_.Zeilen.clear();
}

void Mengen_Seite_Modell::Füllen()
{
    const int32_t alt = model_.Current_Row();
    const QString alt_schlüssel = alt >= 1 && alt <= model_.Row_Count() ? model_.Row_Key(alt) : QString();
    model_.Suspend_Drawing(true);
    model_.Clear_Rows();
    model_.Reserve_Rows(static_cast<int32_t>(liste_.Zeilen.size()));
    int32_t wieder = 0;
    for (const Mengen_Zeile& z : liste_.Zeilen) {
        const int32_t r = model_.Add_Row(z.Schlüssel);
        if (!alt_schlüssel.isEmpty() && wieder == 0 && z.Schlüssel == alt_schlüssel) wieder = r;
        for (int c = 1; c <= Spalte::Anzahl; ++c) {
            if (c == Spalte::aktiv) {
                // A check box on section rows; the summary rows leave it empty.
                if (z.Art == Zeilen_Art::Haltung) model_.Set_Cell_Checked(r, c, Aktiv_Wahr(z.Zelle(c)));
                continue;
            }
            model_.Set_Cell_Text(r, c, z.Zelle(c));
            const bool oz = c >= Spalte::Erster_OZ;
            const Farbe fore = oz ? z.OZ_Textfarbe : z.Textfarbe;
            if (fore.Gesetzt()) model_.Set_Cell_Fore_Color(r, c, fore);
            if (z.Hintergrund.Gesetzt()) model_.Set_Cell_Back_Color(r, c, z.Hintergrund);
        }
        if (z.Blatt_Hintergrund.Gesetzt()) model_.Set_Cell_Back_Color(r, Spalte::Blattnummer, z.Blatt_Hintergrund);
    }
    const int32_t n = model_.Row_Count();
    model_.Set_Current_Row(n == 0 ? 0 : wieder > 0 ? wieder : std::clamp(alt, 1, n));
    model_.Suspend_Drawing(false);
}
