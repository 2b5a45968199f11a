#include "quantities/grid/Mengen_Grid.h"

#include "gridview/Grid_Model.h"
#include "quantities/Mengen_Spalten.h"

void Mengen_Spalten_Anlegen(Grid_Model& grid)
{
    if (grid.Column_Count() > 0) return;
    grid.Suspend_Drawing(true);
    for (const Spalten_Definition& d : Mengen_Spalten()) {
        const int32_t i =
            grid.Add_Column(d.Key, d.Caption, Spalten_Breite_Twips(d.Width_Pixels, grid.Twips_Per_Pixel));
        Grid_Model_Column& c = grid.Column(i);
        c.Alignment = d.Alignment;
        c.Header_Alignment = d.Caption_Alignment;
        c.Type = d.Cell_Kind == Zellart::Check_Box      ? Grid_Type::Checkbox
                 : d.Cell_Kind == Zellart::Text_Mit_Bild ? Grid_Type::Text_Image
                                                         : Grid_Type::Text;
        c.Data_Type = d.Numeric ? Grid_Data_Type::Numeric : Grid_Data_Type::Text;
        c.Format = d.Format;
        c.Decimals = d.Decimals;
        c.Locked = d.Read_Only;
        c.Max_Length = d.Max_Length;
        grid.Set_Column_Visible(i, d.Visible);
    }
    grid.Suspend_Drawing(false);
}

void Mengen_Zeilen_Füllen(const Mengen_Liste& liste, Grid_Model& grid)
{
    const auto& spalten = Mengen_Spalten();
    grid.Suspend_Drawing(true);
    grid.Clear_Rows();
    grid.Reserve_Rows(static_cast<int32_t>(liste.Zeilen.size()));
    const int anzahl = std::min<int>(grid.Column_Count(), Spalte::Anzahl);
    for (const Mengen_Zeile& z : liste.Zeilen) {
        const int32_t r = grid.Add_Row(z.Schlüssel);
        for (int c = 1; c <= anzahl; ++c) {
            const Spalten_Definition& d = spalten[static_cast<std::size_t>(c - 1)];
            const QString& text = z.Zelle(c);
            if (d.Cell_Kind == Zellart::Check_Box) {
                grid.Set_Cell_Checked(r, c, z.Art == Zeilen_Art::Haltung && Aktiv_Wahr(text));
                if (z.aktiv_Gesperrt) grid.Set_Cell_Locked(r, c, true);
            } else if (!text.isEmpty()) {
                if (!d.Format.isEmpty())
                    grid.Set_Cell_Value(r, c, Zellen_Wert(text));
                else
                    grid.Set_Cell_Text(r, c, text);
            }
            const Farbe text_farbe = c >= Spalte::Erster_OZ ? z.OZ_Textfarbe : z.Textfarbe;
            if (text_farbe.Gesetzt()) grid.Set_Cell_Fore_Color(r, c, text_farbe);
            const Farbe hinten = c == Spalte::Blattnummer ? z.Hintergrund.Oder(z.Blatt_Hintergrund) : z.Hintergrund;
            if (hinten.Gesetzt()) grid.Set_Cell_Back_Color(r, c, hinten);
        }
        grid.Set_Row_In_Footer(r, z.Art == Zeilen_Art::Haltung && Aktiv_Wahr(z.Zelle(Spalte::aktiv)));
    }
    grid.Suspend_Drawing(false);
}
