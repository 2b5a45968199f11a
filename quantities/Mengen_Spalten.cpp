/*
 * Describes the 62 columns of the quantity grid and derives from this their starting state and the
 * displayed text of a cell. Mengen_Spalten builds the definitions on its first call, with keys
 * from Spalten_Schlüssel and captions from the key tables, and hands out the same array from then
 * on. Mengen_Spalten_Anfang takes widths and visibility from it, Mengen_Zellen_Text the number
 * format.
 */
#include "quantities/Mengen_Spalten.h"

#include "common/Str.h"
#include "quantities/Mengen_Schluessel.h"

#include <cmath>

namespace {
namespace hier {

// The unit is dropped because the header caption already contains it.
QString Kopf(const QString& key)
{
    QString unit;
    return Get_Column_Caption(key, unit, false);
}

Spalten_Definition Text_Spalte(const QString& key, int32_t pixels, int16_t ausrichtung)
{
    Spalten_Definition d;
    d.Key = key;
    d.Caption = Kopf(key);
    d.Width_Pixels = pixels;
    d.Alignment = ausrichtung;
    return d;
}

// A right-aligned text column with number handling added. Format is what Mengen_Zellen_Text
// applies; decimals is given separately and has to agree with it, as "0.000" with 3.
Spalten_Definition Zahlen_Spalte(const QString& key, int32_t pixels, const QString& format, int32_t decimals)
{
    Spalten_Definition d = Text_Spalte(key, pixels, Ausrichtung::Rechts);
    d.Numeric = true;
    d.Format = format;
    d.Decimals = decimals;
    return d;
}

}  // namespace hier
}  // namespace

const std::array<Spalten_Definition, Spalte::Anzahl>& Mengen_Spalten()
{
    // The lambda runs once, on the first call; references into the array stay valid afterwards.
    static const std::array<Spalten_Definition, Spalte::Anzahl> spalten = [] {
        std::array<Spalten_Definition, Spalte::Anzahl> s;
        const auto& keys = Spalten_Schlüssel();
        // Both helpers turn column numbers 1..62 into array indexes 0..61.
        auto at = [&s](int spalte) -> Spalten_Definition& { return s[static_cast<std::size_t>(spalte - 1)]; };
        auto key = [&keys](int spalte) -> const QString& { return keys[static_cast<std::size_t>(spalte - 1)]; };
        const QString drei = QStringLiteral("0.000"), ganz = QStringLiteral("0");

        Spalten_Definition& aktiv = at(Spalte::aktiv);
        aktiv.Key = key(Spalte::aktiv);
        aktiv.Width_Pixels = 50;
        aktiv.Alignment = Ausrichtung::Mitte;
        aktiv.Cell_Kind = Zellart::Check_Box;
        aktiv.Read_Only = false;  // the one column the user switches outside the DA11 edit mode

        at(Spalte::Strang) = hier::Text_Spalte(key(Spalte::Strang), 150, Ausrichtung::Links);
        at(Spalte::Strang).Cell_Kind = Zellart::Text_Mit_Bild;
        at(Spalte::von) = hier::Text_Spalte(key(Spalte::von), 150, Ausrichtung::Rechts);
        at(Spalte::nach) = hier::Text_Spalte(key(Spalte::nach), 150, Ausrichtung::Rechts);
        at(Spalte::NW) = hier::Zahlen_Spalte(key(Spalte::NW), 100, ganz, 0);
        at(Spalte::DN) = hier::Zahlen_Spalte(key(Spalte::DN), 100, ganz, 0);
        at(Spalte::RM) = hier::Text_Spalte(key(Spalte::RM), 100, Ausrichtung::Rechts);
        // k runs from 0 here, so the columns are 8..33.
        for (int k = 0; k < Mengen_Anzahl; ++k) {
            Spalten_Definition& m = at(Spalte::Erste_Menge + k);
            m = hier::Zahlen_Spalte(key(Spalte::Erste_Menge + k), 100, drei, 3);
            m.Summable = true;
        }
        for (int spalte : {Spalte::Bauteil, Spalte::Blattnummer}) {
            at(spalte) = hier::Text_Spalte(key(spalte), 200, Ausrichtung::Rechts);
            at(spalte).Max_Length = 4;
        }
        // Formatted like a quantity but not marked Summable: depths are not added up.
        at(Spalte::AT) = hier::Zahlen_Spalte(key(Spalte::AT), 125, drei, 3);
        for (int k = 0; k < Mengen_Anzahl; ++k) {
            Spalten_Definition& oz = at(Spalte::Erster_OZ + k);
            oz.Key = key(Spalte::Erster_OZ + k);
            // Get_Column_Caption does not know the "_OZ" keys and would answer "?".
            oz.Caption = Get_OZ_Caption(oz.Key);
            oz.Width_Pixels = 200;
            oz.Alignment = Ausrichtung::Rechts;
            oz.Cell_Kind = Zellart::Text_Mit_Bild;
            oz.Visible = false;  // shown in the DA11 edit mode only
            // No limit: a cell that refused the tenth character would cut
            // 01.01.1010 to 01.01.101, another position, before the DA11
            // check could tell that it does not fit the mask; and a mask of
            // eight digits and more needs ten characters and more.
            oz.Max_Length = 0;
            oz.Picture = 2;
        }
        return s;
    }();
    return spalten;
}

// Scales the width to whole screen pixels first and only then converts to twips, so the result is
// a multiple of twips_per_pixel. With 15 twips per pixel, 50 pixels give 62.5, rounded to 62,
// hence 930 twips; 150 give 187.5, rounded to 188, hence 2820.
int32_t Spalten_Breite_Twips(int32_t pixels, int32_t twips_per_pixel)
{
    // The default rounding mode rounds halves to the even neighbour.
    const double auf_schirm = std::nearbyint(twips_per_pixel / 12.0 * pixels);
    return static_cast<int32_t>(std::nearbyint(twips_per_pixel * auf_schirm));
}

// Positions count from 1 in column order. The hidden OZ columns get a position and a width as
// well, so showing them needs only the visible flag.
std::vector<Spalten_Zustand> Mengen_Spalten_Anfang(int32_t twips_per_pixel)
{
    std::vector<Spalten_Zustand> z;
    z.reserve(Spalte::Anzahl);
    int32_t position = 0;
    for (const Spalten_Definition& d : Mengen_Spalten())
        z.push_back({++position, Spalten_Breite_Twips(d.Width_Pixels, twips_per_pixel), d.Visible});
    return z;
}

QString Mengen_Zellen_Text(const Mengen_Zeile& zeile, int spalte)
{
    // Must come before the cell is read: the aktiv cell is empty, its state is in the row's flags.
    if (spalte == Spalte::aktiv) return Aktiv_Text(zeile);
    const QString& text = zeile.Zelle(spalte);
    const Spalten_Definition& d = Mengen_Spalten()[static_cast<std::size_t>(spalte - 1)];
    // An empty cell stays empty; Zellen_Wert would read it as 0 and a number would appear.
    if (d.Format.isEmpty() || text.isEmpty()) return text;
    // The stored text goes through its number value: "12,5" is read as 12.5 and written with the
    // column's format. The row itself is not changed.
    return Zahl_Im_Format(Zellen_Wert(text), d.Format);
}
