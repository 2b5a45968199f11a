// Result list (kind 5): the quantity list as a ruled table, cut into column
// parts (one page width each) and row bands (one page height each), printed
// band by band with every part.
#include "common/Ini.h"
#include "common/Str.h"
#include "print/Protokoll_Verbinden.h"
#include "print/Seiten_Komponist.h"

#include <cmath>

namespace {

struct Gedruckte_Spalte {
    int32_t index;
    Druck_Spalte spalte;
    float breite;
};

int32_t Feld(const QString& schlüssel, int16_t n)
{
    return static_cast<int32_t>(std::nearbyint(Str_Val(Str_Field(schlüssel, n, QStringLiteral("_")))));
}

}  // namespace

void Ergebnisliste(Seiten_Komponist& k)
{
    const Druck_Auftrag& a = k.Auftrag();
    const Druck_Layout& l = k.Layout();
    if (!a.liste) return;
    const Druck_Liste& liste = *a.liste;
    const float H = l.Höhe_L_Zeile, HH = 4 * H + 1;

    k.Seiten_Anzahl = 1;
    k.n = 0;
    if (!k.NewPage()) return;
    k.PageFrame();
    const float oben = k.Y;
    const float unten = k.Body_Bottom();
    k.Y = oben + 5 + l.Höhe_Zeile1 + 5;

    // Printed columns in display order, widths from "Print.ini" [Liste].
    std::vector<Gedruckte_Spalte> spalten;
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
                    if (!gefunden)
                        Ini_Write(QStringLiteral("Liste"), s.schlüssel, a.Print_Ini, Str_Format_Dec(breite, 1), true,
                                  a.messages);
                }
                spalten.push_back({c, s, breite});
            }
            break;
        }
    }

    // Column parts: (first, last) positions in spalten; an empty part when
    // already the first column is wider than the page.
    std::vector<std::pair<int, int>> teile;
    {
        float x = 0.125f;
        int erste = 0;
        for (int j = 0; j < int(spalten.size()); ++j) {
            if (x + spalten[size_t(j)].breite > k.PW) {
                teile.emplace_back(erste, j - 1);
                erste = j;
                x = spalten[size_t(j)].breite + 0.125f;
            } else {
                x += spalten[size_t(j)].breite;
            }
        }
        teile.emplace_back(erste, int(spalten.size()) - 1);
    }

    // Row bands and printed rows.
    const int32_t zeilen = liste.Zeilen();
    std::vector<char> gedruckt(size_t(zeilen) + 1, 0);
    std::vector<std::pair<int32_t, int32_t>> bänder;
    {
        k.Y += HH;
        int32_t anfang = 1;
        bool abschnitt = false;
        int32_t summen = 0;
        for (int32_t i = 1; i <= zeilen; ++i) {
            const QString schlüssel = liste.Schlüssel(i);
            const int32_t s = Feld(schlüssel, 1), h = Feld(schlüssel, 2);
            float höhe = 0;
            if (s != 0 && h != 0) {
                if (liste.Aktiv_Gesperrt(i) || !Text_Ist_Wahr(liste.Aktiv_Text(i))) continue;
                abschnitt = true;
                höhe = H;
            } else {
                if (i == zeilen) abschnitt = summen >= 1;
                const bool drucken = abschnitt;
                abschnitt = false;
                if (!drucken) continue;
                ++summen;
                höhe = l.Höhe_L_Summe;
            }
            gedruckt[size_t(i)] = 1;
            if (k.Y + höhe > unten) {
                bänder.emplace_back(anfang, i - 1);
                anfang = i;
                k.Y = oben + HH + höhe;
            } else {
                k.Y += höhe;
            }
        }
        bänder.emplace_back(anfang, zeilen);
    }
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

    const int erste_spalte_teil1 = teile.front().first;
    const int letzte_spalte = teile.back().second;
    for (size_t b = 0; b < bänder.size(); ++b) {
        for (size_t t = 0; t < teile.size(); ++t) {
            k.X += 0.125f;
            for (int j = teile[t].first; j <= teile[t].second; ++j) {
                const Gedruckte_Spalte& g = spalten[size_t(j)];
                const float w = g.breite;
                const float links_breite = (t == 0 && j == erste_spalte_teil1) ? 0.25f : 0.12f;
                const float rechts_breite =
                    (t + 1 == teile.size() && j == letzte_spalte && !(t == 0 && j == erste_spalte_teil1)) ? 0.25f
                                                                                                          : 0.12f;
                // Heading cell.
                k.Y = T;
                k.Select_Print_Font(a.Printer_Font, 0.9f * l.Höhe_L_Header_Text, 0, liste.Kopf_Fett() ? -1 : 0);
                k.Linie_MM(k.X, T, k.X + w, T + HH, 0, liste.Kopf_Hintergrund().BGR(), u"F",
                           liste.Kopf_Hintergrund().BGR());
                for (int16_t f = 1; f <= 4; ++f) {
                    QString zeile = Str_Field(g.spalte.titel, f, QStringLiteral("\r\n"));
                    zeile.remove(u'\n');
                    zeile.remove(u'\r');
                    zeile = Str_Trim(zeile);
                    if (f == 1) {
                        if (!zeile.isEmpty()) k.Draw_Text_Box(k.X + 1, T + 0.5f, w - 2, H, zeile, 3, 2, false, true);
                        k.Y = T + H + 0.5f;
                    } else {
                        if (!zeile.isEmpty()) k.Draw_Text_Box(k.X + 1, k.Y, w - 2, H, zeile, 3, 1, false, true);
                        k.Y += H + 0.5f;
                    }
                }
                k.Delete_Print_Font();
                k.Linie_MM(k.X, T, k.X + w, T, 0.25f, 0);
                k.Linie_MM(k.X, T + HH, k.X + w, T + HH, 0.25f, 0);
                k.Linie_MM(k.X, T, k.X, T + HH, links_breite, 0);
                k.Linie_MM(k.X + w, T, k.X + w, T + HH, rechts_breite, 0);

                // Cells of band b.
                for (int32_t r = bänder[b].first; r <= bänder[b].second; ++r) {
                    if (!gedruckt[size_t(r)]) continue;
                    QString text;
                    if (g.spalte.check_box) {
                        text = Text_Ist_Wahr(liste.Zelle(r, g.index)) ? QStringLiteral("X") : QString();
                    } else {
                        text = liste.Zelle(r, g.index);
                        if (!g.spalte.zahlenformat.isEmpty() && !text.isEmpty()) {
                            QString z = text;
                            z.remove(u'.');
                            z.replace(u',', u'.');
                            text = liste.Zahl_Formatieren(Str_Val(z), g.spalte.zahlenformat);
                        }
                    }
                    const Farbe hinten = liste.Zellen_Hintergrund(r, g.index);
                    if (hinten.Gesetzt()) k.Linie_MM(k.X, k.Y, k.X + w, k.Y + H, 0.12f, 0, u"BF", hinten.BGR());
                    k.Select_Print_Font(a.Printer_Font, l.Höhe_L_Text,
                                        liste.Zellen_Textfarbe(r, g.index).Oder(liste.Textfarbe()).BGR(),
                                        liste.Zelle_Fett(r, g.index) ? -1 : 0);
                    const int16_t ausrichtung = g.spalte.ausrichtung == 0   ? 1
                                                : g.spalte.ausrichtung == 1 ? 2
                                                : g.spalte.ausrichtung == 2 ? 3
                                                                            : 0;
                    if (ausrichtung != 0) k.Draw_Text_Box(k.X + 1, k.Y, w - 2, H, text, ausrichtung, 3, false, true);
                    k.Linie_MM(k.X, k.Y, k.X + w, k.Y, 0.12f, 0);
                    k.Linie_MM(k.X, k.Y + H, k.X + w, k.Y + H, 0.12f, 0);
                    k.Linie_MM(k.X, k.Y, k.X, k.Y + H, links_breite, 0);
                    k.Linie_MM(k.X + w, k.Y, k.X + w, k.Y + H, rechts_breite, 0);
                    k.Y += H;
                    k.Delete_Print_Font();
                }
                k.X += w;
            }
            if (b + 1 < bänder.size() || t + 1 < teile.size()) {
                if (!k.NewPage()) return;
                k.PageFrame();
                T = k.Y + 5;
            }
        }
    }
}
