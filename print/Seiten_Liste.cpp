// Result list (kind 5): the quantity list as a ruled table, cut into column
// parts (one page width each) and row bands (one page height each), printed
// band by band with every part.
#include "common/Dateien.h"
#include "common/Ini.h"
#include "common/Str.h"
#include "print/Protokoll_Verbinden.h"
#include "print/Seiten_Komponist.h"

#include <cmath>

namespace {
namespace hier {

struct Gedruckte_Spalte {
    int32_t index;
    Druck_Spalte spalte;
    float breite;
};

// First and last position in the printed columns; rows first and last.
using Bereich = std::pair<int32_t, int32_t>;

int32_t Listen_Feld(const QString& schlüssel, int16_t n)
{
    return static_cast<int32_t>(std::nearbyint(Str_Val(Str_Field(schlüssel, n, QStringLiteral("_")))));
}

// Printed columns in display order, widths from "Print.ini" [Liste].
std::vector<Gedruckte_Spalte> Gedruckte_Spalten(const Druck_Auftrag& a, const Druck_Liste& liste)
{
    std::vector<Gedruckte_Spalte> spalten;
    // An installation for every user keeps Print.ini in a folder the user
    // may not write: the widths are printed all the same, only not noted.
    const bool notieren = Folder_Writable(Get_Parent_Path(a.Print_Ini));
    const int32_t anzahl = liste.Spalten();
    for (int32_t p = 1; p <= anzahl; ++p) {
        for (int32_t c = 1; c <= anzahl; ++c) {
            const Druck_Spalte s = liste.Spalte(c);
            if (s.position != p) continue;
            if (s.breite_twips > 0 && s.sichtbar) {
                bool gefunden = false;
                float breite = static_cast<float>(Str_Val(
                    Ini_Read(QStringLiteral("Liste"), s.schlüssel, a.Print_Ini, QStringLiteral("0"), gefunden)));
                if (breite == 0) {
                    breite = static_cast<float>(s.breite_twips / 567.0 * 10 + 1);
                    // A missing key is written, so that the width can be set
                    // there; a key that holds 0 is left as it is.
                    if (!gefunden && notieren)
                        Ini_Write(QStringLiteral("Liste"), s.schlüssel, a.Print_Ini, Str_Format_Dec(breite, 1), true,
                                  a.messages);
                }
                spalten.push_back({c, s, breite});
            }
            break;
        }
    }
    return spalten;
}

// Column parts of one page width each; an empty part when already the first
// column is wider than the page.
std::vector<Bereich> Spalten_Teile(const std::vector<Gedruckte_Spalte>& spalten, float seiten_breite)
{
    std::vector<Bereich> teile;
    float x = 0.125f;
    int erste = 0;
    for (int j = 0; j < int(spalten.size()); ++j) {
        if (x + spalten[size_t(j)].breite > seiten_breite) {
            teile.emplace_back(erste, j - 1);
            erste = j;
            x = spalten[size_t(j)].breite + 0.125f;
        } else {
            x += spalten[size_t(j)].breite;
        }
    }
    teile.emplace_back(erste, int(spalten.size()) - 1);
    return teile;
}

// Row bands of one page height each, from y on a first page whose body runs
// from oben to unten (heading of kopf_höhe on every page). Printed are the
// active sections, and a summary row after printed sections (the last row
// when any summary was printed); gedruckt marks them.
std::vector<Bereich> Zeilen_Bänder(const Druck_Liste& liste, const Druck_Layout& l, float y, float oben, float unten,
                                   float kopf_höhe, std::vector<char>& gedruckt)
{
    const int32_t zeilen = liste.Zeilen();
    gedruckt.assign(size_t(zeilen) + 1, 0);
    std::vector<Bereich> bänder;
    int32_t anfang = 1;
    bool abschnitt = false;
    int32_t summen = 0;
    for (int32_t i = 1; i <= zeilen; ++i) {
        const QString schlüssel = liste.Schlüssel(i);
        const int32_t s = Listen_Feld(schlüssel, 1), h = Listen_Feld(schlüssel, 2);
        float höhe = 0;
        if (s != 0 && h != 0) {
            if (liste.Aktiv_Gesperrt(i) || !liste.Aktiv(i)) continue;
            abschnitt = true;
            höhe = l.Höhe_L_Zeile;
        } else {
            if (i == zeilen) abschnitt = summen >= 1;
            const bool drucken = abschnitt;
            abschnitt = false;
            if (!drucken) continue;
            ++summen;
            höhe = l.Höhe_L_Summe;
        }
        gedruckt[size_t(i)] = 1;
        if (y + höhe > unten) {
            bänder.emplace_back(anfang, i - 1);
            anfang = i;
            y = oben + kopf_höhe + höhe;
        } else {
            y += höhe;
        }
    }
    bänder.emplace_back(anfang, zeilen);
    return bänder;
}

// One column of one part on a page: its heading cell at T and the cells of
// a band below it, with the rules; x and y move on.
class Spalten_Druck {
public:
    Spalten_Druck(Seiten_Komponist& k, const Gedruckte_Spalte& g, float links_breite, float rechts_breite)
        : k_(k), a_(k.Auftrag()), l_(k.Layout()), liste_(*a_.liste), g_(g), links_(links_breite), rechts_(rechts_breite)
    {}

    void Kopf(float T)
    {
        const float H = l_.Höhe_L_Zeile, HH = 4 * H + 1, w = g_.breite;
        k_.Y = T;
        k_.Select_Print_Font(a_.Printer_Font, 0.9f * l_.Höhe_L_Header_Text, 0, liste_.Kopf_Fett() ? -1 : 0);
        k_.Linie_MM(k_.X, T, k_.X + w, T + HH, 0, liste_.Kopf_Hintergrund().BGR(), u"F",
                    liste_.Kopf_Hintergrund().BGR());
        for (int16_t f = 1; f <= 4; ++f) {
            QString zeile = Str_Field(g_.spalte.titel, f, QStringLiteral("\r\n"));
            zeile.remove(u'\n');
            zeile.remove(u'\r');
            zeile = Str_Trim(zeile);
            if (f == 1) {
                if (!zeile.isEmpty()) k_.Draw_Text_Box(k_.X + 1, T + 0.5f, w - 2, H, zeile, 3, 2, false, true);
                k_.Y = T + H + 0.5f;
            } else {
                if (!zeile.isEmpty()) k_.Draw_Text_Box(k_.X + 1, k_.Y, w - 2, H, zeile, 3, 1, false, true);
                k_.Y += H + 0.5f;
            }
        }
        k_.Delete_Print_Font();
        k_.Linie_MM(k_.X, T, k_.X + w, T, 0.25f, 0);
        k_.Linie_MM(k_.X, T + HH, k_.X + w, T + HH, 0.25f, 0);
        k_.Linie_MM(k_.X, T, k_.X, T + HH, links_, 0);
        k_.Linie_MM(k_.X + w, T, k_.X + w, T + HH, rechts_, 0);
    }

    void Zellen(const Bereich& band, const std::vector<char>& gedruckt)
    {
        for (int32_t r = band.first; r <= band.second; ++r)
            if (gedruckt[size_t(r)]) Zelle(r);
    }

private:
    QString Zellen_Text(int32_t r) const
    {
        if (g_.spalte.check_box) return liste_.Aktiv(r) ? QStringLiteral("X") : QString();
        QString text = liste_.Zelle(r, g_.index);
        if (!g_.spalte.zahlenformat.isEmpty() && !text.isEmpty()) {
            QString z = text;
            z.remove(u'.');
            z.replace(u',', u'.');
            text = liste_.Zahl_Formatieren(Str_Val(z), g_.spalte.zahlenformat);
        }
        return text;
    }

    void Zelle(int32_t r)
    {
        const float H = l_.Höhe_L_Zeile, w = g_.breite;
        const QString text = Zellen_Text(r);
        const Farbe hinten = liste_.Zellen_Hintergrund(r, g_.index);
        if (hinten.Gesetzt()) k_.Linie_MM(k_.X, k_.Y, k_.X + w, k_.Y + H, 0.12f, 0, u"BF", hinten.BGR());
        k_.Select_Print_Font(a_.Printer_Font, l_.Höhe_L_Text,
                             liste_.Zellen_Textfarbe(r, g_.index).Oder(liste_.Textfarbe()).BGR(),
                             liste_.Zelle_Fett(r, g_.index) ? -1 : 0);
        const int16_t ausrichtung = g_.spalte.ausrichtung == 0   ? 1
                                    : g_.spalte.ausrichtung == 1 ? 2
                                    : g_.spalte.ausrichtung == 2 ? 3
                                                                 : 0;
        if (ausrichtung != 0) k_.Draw_Text_Box(k_.X + 1, k_.Y, w - 2, H, text, ausrichtung, 3, false, true);
        k_.Linie_MM(k_.X, k_.Y, k_.X + w, k_.Y, 0.12f, 0);
        k_.Linie_MM(k_.X, k_.Y + H, k_.X + w, k_.Y + H, 0.12f, 0);
        k_.Linie_MM(k_.X, k_.Y, k_.X, k_.Y + H, links_, 0);
        k_.Linie_MM(k_.X + w, k_.Y, k_.X + w, k_.Y + H, rechts_, 0);
        k_.Y += H;
        k_.Delete_Print_Font();
    }

    Seiten_Komponist& k_;
    const Druck_Auftrag& a_;
    const Druck_Layout& l_;
    const Druck_Liste& liste_;
    const Gedruckte_Spalte& g_;
    const float links_, rechts_;
};

}  // namespace hier
}  // namespace

void Ergebnisliste(Seiten_Komponist& k)
{
    const Druck_Auftrag& a = k.Auftrag();
    const Druck_Layout& l = k.Layout();
    if (!a.liste) return;
    const Druck_Liste& liste = *a.liste;
    const float HH = 4 * l.Höhe_L_Zeile + 1;

    // A first page laid out for the count of pages: parts times bands.
    k.Seiten_Anzahl = 1;
    k.n = 0;
    if (!k.NewPage()) return;
    k.PageFrame();
    const float oben = k.Y;
    const float unten = k.Body_Bottom();
    k.Y = oben + 5 + l.Höhe_Zeile1 + 5;
    const std::vector<hier::Gedruckte_Spalte> spalten = hier::Gedruckte_Spalten(a, liste);
    const std::vector<hier::Bereich> teile = hier::Spalten_Teile(spalten, k.PW);
    std::vector<char> gedruckt;
    const std::vector<hier::Bereich> bänder = hier::Zeilen_Bänder(liste, l, k.Y + HH, oben, unten, HH, gedruckt);
    k.Seiten_Anzahl = static_cast<int32_t>(teile.size() * bänder.size());

    // Drawing.
    k.X = 0;
    k.n = 0;
    if (!k.NewPage()) return;
    k.PageFrame();
    k.Y += 5;
    QString titel = QStringLiteral("Ergebnis-Liste");
    if (liste.Gruppierung_Index() > 0) titel += QStringLiteral(" [") + liste.Gruppierung_Text() + QStringLiteral("]");
    k.Select_Print_Font(a.Printer_Seite_Font, l.Höhe_Zeile1, 0, -1);
    k.Draw_Text_Box(k.X, k.Y, k.PW, l.Höhe_Zeile1, titel, 1, 1, false, false);
    k.Y += l.Höhe_Zeile1 + 5;
    k.Delete_Print_Font();
    float T = k.Y;

    // The table's outer rules are wider: left of the first column of the
    // first part, right of the last column of the last part.
    const int erste_spalte_teil1 = teile.front().first;
    const int letzte_spalte = teile.back().second;
    for (size_t b = 0; b < bänder.size(); ++b) {
        for (size_t t = 0; t < teile.size(); ++t) {
            k.X += 0.125f;
            for (int j = teile[t].first; j <= teile[t].second; ++j) {
                const bool links_außen = t == 0 && j == erste_spalte_teil1;
                const bool rechts_außen = t + 1 == teile.size() && j == letzte_spalte && !links_außen;
                hier::Spalten_Druck spalte(k, spalten[size_t(j)], links_außen ? 0.25f : 0.12f,
                                           rechts_außen ? 0.25f : 0.12f);
                spalte.Kopf(T);
                spalte.Zellen(bänder[b], gedruckt);
                k.X += spalten[size_t(j)].breite;
            }
            if (b + 1 < bänder.size() || t + 1 < teile.size()) {
                if (!k.NewPage()) return;
                k.PageFrame();
                T = k.Y + 5;
            }
        }
    }
}
