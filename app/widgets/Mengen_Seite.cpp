#include "app/widgets/Mengen_Seite.h"

#include "app/Hauptfenster_Regeln.h"
#include "grid/Grid_Registry.h"
#include "gridview/widgets/Grid_Control.h"
#include "quantities/Mengen_Spalten.h"

Mengen_Seite::Mengen_Seite(Grid_Registry& grids) : grids_(grids)
{
    const auto& spalten = Mengen_Spalten();
    const std::vector<Spalten_Zustand> anfang = Mengen_Spalten_Anfang(15);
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
    grids_.Grid_Register(model_);
}

Mengen_Seite::~Mengen_Seite() { grids_.Grid_Unregister(model_); }

QWidget* Mengen_Seite::Widget()
{
    if (!grid_) {
        grid_ = new Grid_Control(model_);
        grid_->setObjectName(QStringLiteral("DN"));
    }
    return grid_;
}

void Mengen_Seite::Laden(Projekt& projekt)
{
    Load_DN(projekt, liste_, Gruppierung_Listindex());
    const int32_t alt = model_.Current_Row();
    model_.Suspend_Drawing(true);
    model_.Clear_Rows();
    model_.Reserve_Rows(static_cast<int32_t>(liste_.Zeilen.size()));
    for (const Mengen_Zeile& z : liste_.Zeilen) {
        const int32_t r = model_.Add_Row(z.Schlüssel);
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
    model_.Set_Current_Row(model_.Row_Count() == 0 ? 0 : std::clamp(alt, 1, model_.Row_Count()));
    model_.Suspend_Drawing(false);
}

QWidget* Mengen_Seite::Fokus_Nach_Wechsel() { return Widget(); }

QString Mengen_Seite::Status_Text() { return Zeilen_Status(model_.Current_Row(), model_.Row_Count()); }

void Mengen_Seite::Grids_Leeren()
{
    model_.Clear_Rows();
    liste_.Zeilen.clear();
}

void Mengen_Seite::Größe_Geändert(int breite, int höhe)
{
    if (grid_) grid_->setGeometry(0, 0, std::max(0, breite - 3), std::max(0, höhe - 3));
}
