#include "quantities/grid/Mengen_Grid.h"

#include "gridcontrol/Grid_Model.h"
#include "quantities/Mengen_Spalten.h"

void Mengen_Spalten_Anlegen(Grid_Model& grid)
{
    if (grid.Column_Count() > 0) return;
    grid.Suspend_Drawing(true);
    for (const Spalten_Definition& d : Mengen_Spalten()) {
        const int32_t i = grid.Add_Column(d.Key, d.Caption, Spalten_Breite_Twips(d.Width_Pixels, grid.Twips_Per_Pixel));
        Grid_Model_Column& c = grid.Column(i);
        c.Alignment = d.Alignment;
        c.Header_Alignment = d.Caption_Alignment;
        c.Type = d.Cell_Kind == Zellart::Check_Box       ? Grid_Type::Checkbox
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
    const std::size_t anzahl = std::min<std::size_t>(static_cast<std::size_t>(grid.Column_Count()), Spalte::Anzahl);
    std::vector<int32_t> fehler;  // rows with a wrong sheet number
    // The rows of the last fill are used again and written cell by cell in
    // one pass: a rebuild of a long list allocates no cells.
    grid.Refill_Rows(static_cast<int32_t>(liste.Zeilen.size()), [&](int32_t r, Grid_Row& row) {
        const Mengen_Zeile& z = liste.Zeilen[static_cast<std::size_t>(r - 1)];
        row.Key = z.Schlüssel;
        for (std::size_t i = 0; i < anzahl; ++i) {
            const int c = static_cast<int>(i) + 1;
            const Spalten_Definition& d = spalten[i];
            Grid_Cell& cell = row.Cells[i];
            const QString& text = z.Zelle(c);
            if (d.Cell_Kind == Zellart::Check_Box) {
                if (z.Art == Zeilen_Art::Haltung && z.Aktiv) cell.Flags |= Grid_Cell::Checked;
                if (z.aktiv_Gesperrt) cell.Flags |= Grid_Cell::Locked;
                // A sum is never switched on or off: it shows no box.
                if (z.Art != Zeilen_Art::Haltung) cell.Flags |= Grid_Cell::No_Check_Box;
            } else if (!text.isEmpty()) {
                if (!d.Format.isEmpty()) {
                    cell.Value = Zellen_Wert(text);
                    cell.Flags |= Grid_Cell::Has_Value;
                } else {
                    cell.Text = text;
                    cell.Flags |= Grid_Cell::Has_Text;
                }
            }
            cell.Fore = c >= Spalte::Erster_OZ ? z.OZ_Textfarbe : z.Textfarbe;
            cell.Back = c == Spalte::Blattnummer ? z.Hintergrund.Oder(Blatt_Hintergrund(z)) : z.Hintergrund;
            // A wrong sheet number's colour shows in the current row too,
            // and its reason as its tooltip (below).
            if (c == Spalte::Blattnummer && !z.Blatt_Fehler.isEmpty()) cell.Flags |= Grid_Cell::Error;
            if (z.Fett) cell.Flags |= Grid_Cell::Bold;
        }
        row.In_Footer = z.Art == Zeilen_Art::Haltung && z.Aktiv;
        if (!z.Blatt_Fehler.isEmpty()) fehler.push_back(r);
    });
    // The grid keeps its tooltip texts in a table of its own: set once the rows stand.
    for (const int32_t r : fehler)
        grid.Set_Cell_Tooltip(r, Spalte::Blattnummer, liste.Zeilen[static_cast<std::size_t>(r - 1)].Blatt_Fehler);
    grid.Suspend_Drawing(false);
}

std::vector<Spalten_Zustand> Mengen_Spalten_Zustand(const Grid_Model& grid, bool oz_spalten)
{
    // A grid without the list's columns shows them as they start.
    if (grid.Column_Count() != Spalte::Anzahl) return Mengen_Spalten_Anfang(grid.Twips_Per_Pixel);
    std::vector<Spalten_Zustand> z(Spalte::Anzahl);
    for (int32_t c = 1; c <= Spalte::Anzahl; ++c) {
        Spalten_Zustand& s = z[static_cast<std::size_t>(c - 1)];
        s.Position = grid.Column_Position(c);
        s.Width = grid.Column(c).Width;
        s.Visible = grid.Column(c).Visible && (oz_spalten || c < Spalte::Erster_OZ);
    }
    return z;
}
