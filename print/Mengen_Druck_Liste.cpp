/*
 * Answers the questions of the printed documents from the quantity list, without copying its rows.
 * Rows and columns are numbered from 1, and Z() and Spalte() take off the 1 before indexing. Cell
 * contents and colours are read from the list at each call, whereas the lookup by key uses an
 * index built once in the constructor, so rows must not be added, removed or reordered while this
 * object is in use.
 */
#include "print/Mengen_Druck_Liste.h"

#include <algorithm>

Mengen_Druck_Liste::Mengen_Druck_Liste(const Mengen_Liste& liste, std::vector<Spalten_Zustand> spalten,
                                       int32_t gruppierung)
    : liste_(liste), spalten_(std::move(spalten)), gruppierung_(gruppierung)
{
    // The input-value sheets look every section up by its key.
    zeile_von_.reserve(static_cast<qsizetype>(liste_.Zeilen.size()));
    // Runs backwards because insert replaces an earlier entry: for the keys A, B, A it stores A as
    // 3, B as 2, then A as 1, so the first row of a repeated key wins.
    for (std::size_t i = liste_.Zeilen.size(); i-- > 0;) zeile_von_.insert(liste_.Zeilen[i].Schlüssel, int32_t(i) + 1);
}

int32_t Mengen_Druck_Liste::Zeilen() const { return static_cast<int32_t>(liste_.Zeilen.size()); }

QString Mengen_Druck_Liste::Schlüssel(int32_t zeile) const { return Z(zeile).Schlüssel; }

bool Mengen_Druck_Liste::Aktiv_Gesperrt(int32_t zeile) const { return Z(zeile).aktiv_Gesperrt; }

bool Mengen_Druck_Liste::Aktiv(int32_t zeile) const { return Z(zeile).Aktiv; }

int32_t Mengen_Druck_Liste::Zeile_Mit_Schlüssel(const QString& schlüssel) const
{
    // 0 means no such row, which cannot clash with a row number.
    return zeile_von_.value(schlüssel, 0);
}

int32_t Mengen_Druck_Liste::Spalten() const
{
    return static_cast<int32_t>(std::min<std::size_t>(spalten_.size(), ::Spalte::Anzahl));
}

Druck_Spalte Mengen_Druck_Liste::Spalte(int32_t spalte) const
{
    // The layout and the state are matched by index alone, so spalten_ must be in the same order
    // as Mengen_Spalten(), and spalte must lie between 1 and Spalten().
    const Spalten_Definition& d = Mengen_Spalten()[static_cast<std::size_t>(spalte - 1)];
    const Spalten_Zustand& z = spalten_[static_cast<std::size_t>(spalte - 1)];
    return {d.Key, d.Caption, z.Position, z.Width, z.Visible, d.Cell_Kind == Zellart::Check_Box, d.Format, d.Alignment};
}

// The cell as the grid shows it: numbers already in their column's format.
QString Mengen_Druck_Liste::Zelle(int32_t zeile, int32_t spalte) const { return Mengen_Zellen_Text(Z(zeile), spalte); }

Farbe Mengen_Druck_Liste::Zellen_Hintergrund(int32_t zeile, int32_t spalte) const
{
    const Mengen_Zeile& z = Z(zeile);
    // The leading :: is needed, since the method Spalte hides the global name inside this class.
    if (spalte == ::Spalte::Blattnummer) return z.Hintergrund.Oder(Blatt_Hintergrund(z));
    return z.Hintergrund;
}

Farbe Mengen_Druck_Liste::Zellen_Textfarbe(int32_t zeile, int32_t spalte) const
{
    const Mengen_Zeile& z = Z(zeile);
    return spalte >= ::Spalte::Erster_OZ ? z.OZ_Textfarbe : z.Textfarbe;
}

bool Mengen_Druck_Liste::Zelle_Fett(int32_t zeile, int32_t) const { return Z(zeile).Fett; }

QString Mengen_Druck_Liste::Gruppierung_Text() const
{
    const QStringList& e = Gruppierung_Einträge();
    // An index outside the choices gives an empty text.
    return gruppierung_ >= 0 && gruppierung_ < e.size() ? e[gruppierung_] : QString();
}

QString Mengen_Druck_Liste::Zahl_Formatieren(double wert, const QString& format) const
{
    return Zahl_Im_Format(wert, format);
}

std::vector<Protokoll_Listenzeile> Mengen_Druck_Liste::Protokoll_Zeilen() const
{
    std::vector<Protokoll_Listenzeile> v;
    v.reserve(liste_.Zeilen.size());
    for (const Mengen_Zeile& z : liste_.Zeilen) v.push_back({z.Schlüssel, z.aktiv_Gesperrt, z.Aktiv});
    return v;
}
