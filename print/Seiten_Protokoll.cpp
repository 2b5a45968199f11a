// Structure pictures (kinds 1 and 2) and calculation protocols (kinds 3 and 4).
#include "common/Dateien.h"
#include "common/Str.h"
#include "platform/Datei_Lesen.h"
#include "print/Protokoll_Zeilen.h"
#include "print/Seiten_Komponist.h"

#include <QFile>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

namespace {
namespace hier {

const QString Fortsetzung = QStringLiteral("\u00BB ");

}  // namespace hier
}  // namespace

std::vector<QString> Protokoll_Umbruch(const QString& eingabe, float breite,
                                       const std::function<float(const QString&)>& messen)
{
    std::vector<QString> teile;
    QString zeile = Str_Trim(eingabe);
    const QString gleich = QStringLiteral("=");
    // A line of unbounded length still ends: every piece takes at least one
    // character of it.
    for (;;) {
        if (messen(zeile) <= breite) {
            teile.push_back(zeile);
            break;
        }
        const bool fortsetzung = zeile.startsWith(hier::Fortsetzung);
        const qsizetype mindest = fortsetzung ? hier::Fortsetzung.size() + 1 : 1;
        QString kopf;
        bool ganz = false;
        for (int16_t n = 1;; ++n) {
            const QString h = Str_Up_To_Field(zeile, n, gleich);
            if (h.isEmpty()) {
                if (n == 1)
                    ganz = true;
                else
                    kopf = Str_Up_To_Field(zeile, static_cast<int16_t>(n - 1), gleich);
                break;
            }
            if (h.size() >= mindest && messen(h) > breite) {
                kopf = Str_Up_To_Field(zeile, static_cast<int16_t>(n - 1), gleich);
                if (kopf.size() < mindest) kopf = Str_Up_To_Field(zeile, 1, QStringLiteral("+"));
                if (kopf.size() < mindest) kopf = Str_Up_To_Field(zeile, 1, QStringLiteral("-"));
                if (kopf.size() < mindest) kopf = Str_Up_To_Field(zeile, 1, QStringLiteral(" "));
                if (kopf.isEmpty()) ganz = true;
                break;
            }
            if (n == INT16_MAX) break;
        }
        if (ganz && !fortsetzung) {
            // No break position at all: the line is drawn whole.
            teile.push_back(zeile);
            break;
        }
        if (kopf.size() < mindest || kopf.size() >= zeile.size()) {
            // Only the continuation mark (or nothing, or everything) would
            // go: cut inside the word, as much as fits, at least one character.
            qsizetype k = mindest;
            while (k < zeile.size() && messen(zeile.left(k + 1)) <= breite) ++k;
            if (k >= zeile.size()) {
                teile.push_back(zeile);
                break;
            }
            kopf = zeile.left(k);
        }
        teile.push_back(kopf);
        const QString rest = Str_Trim(zeile.mid(kopf.size()));
        if (rest.isEmpty()) break;
        zeile = hier::Fortsetzung + rest;
    }
    return teile;
}

void Bildseite(Seiten_Komponist& k)
{
    const Druck_Auftrag& a = k.Auftrag();
    const Druck_Layout& l = k.Layout();
    const bool schichten = a.Druck_Art == Druck_Arten::Schichten_Aufbau;
    k.Seiten_Anzahl = 1;
    k.n = 0;
    if (!k.NewPage()) return;
    k.PictureFrame();
    k.Select_Print_Font(a.Printer_Seite_Font, l.Höhe_Zeile1, 0, -1, false, true);
    k.Draw_Text_Box(k.X, k.Y, k.PW, l.Höhe_Zeile1,
                    schichten ? QStringLiteral("Schichten-Aufbau") : QStringLiteral("Haltungsbezeichnungen"), 1, 1,
                    false, false);
    k.Y += l.Höhe_Zeile1 + 5;
    k.Delete_Print_Font();
    const float AH = k.Body_Bottom(true) - k.Y;
    const QString datei = schichten ? a.Schichten_Aufbau_Datei : a.Haltungs_Aufbau_Datei;
    if (!File_Exists(datei)) return;
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) return;
    QByteArray svg;
    if (Bis_Zum_Ende_Lesen(f.handle(), svg) != 0) return;
    QSvgRenderer r(svg);
    if (!r.isValid()) return;
    const QRectF box = r.viewBoxF();
    const double w = box.width(), h = box.height();
    if (w <= 0 || h <= 0 || AH <= 0) return;
    double W = k.PW, V = k.PW * h / w;
    if (V > AH) {
        V = AH;
        W = AH * w / h;
    }
    k.Bild(svg, 0, k.Y, static_cast<float>(W), static_cast<float>(V));
}

namespace {
namespace hier {

struct Protokoll_Lauf {
    Seiten_Komponist& k;
    const bool zählen;
    const float oben;          // body top
    float T = 0;               // tab reference in millimetres
    QStringView text;          // the lines laid out
    bool mit_vorlage = false;  // a template has set T
    float schrift = 0;         // the cell height of the font in force (millimetres)

    const Druck_Auftrag& a() const { return k.Auftrag(); }
    const Druck_Layout& l() const { return k.Layout(); }

    void Schrift(const QString& face, float höhe, uint32_t farbe, int16_t gewicht, bool unterstrichen = false)
    {
        k.Select_Print_Font(face, höhe, farbe, gewicht, false, unterstrichen);
        schrift = höhe;
    }
    void Schlicht(float h) { Schrift(a().Printer_Font, h, 0, 0); }

    // The style of a line after a page change (the frame left its own font).
    void Stil_Wieder(const Protokoll_Zeile& z, float H)
    {
        if (z.fett && z.unterstrichen)
            Schrift(a().Printer_Seite_Font, H + 1, 0, -1, true);
        else if (z.fett && z.rot)
            Schrift(a().Printer_Font, H, RGB_Rot, 1000);
        else if (z.fett && z.blau)
            Schrift(a().Printer_Font, H, RGB_Blau, 1000);
        else if (z.fett)
            Schrift(a().Printer_Seite_Font, H + 1, 0, -1);
        else if (z.unterstrichen)
            Schrift(a().Printer_Font, H, 0, 0, true);
        else
            Schlicht(H);
    }

    static constexpr uint32_t RGB_Rot = 0x0000FF, RGB_Blau = 0xFF0000;

    // Starts a new page; false when the composer ended.
    bool Neue_Seite()
    {
        if (zählen) {
            if (k.Abbruch_Verlangt()) return false;
            ++k.Seiten_Anzahl;
            k.Y = oben;
            return true;
        }
        if (!k.NewPage()) return false;
        k.PageFrame();
        return true;
    }

    bool Zeilen()
    {
        Protokoll_Leser leser(text);
        Protokoll_Zeile z;
        while (leser.Nächste(z)) {
            float H = l().Höhe_Text;
            if (z.größer) H = l().Höhe_Text_Beschreibung;
            Marken_Schrift(z);
            const bool markiert = z.fett || z.unterstrichen || z.rot || z.blau;
            if (z.art == Protokoll_Zeilen_Art::Tab_Vorlage) {
                if (zählen) {
                    const float lb = k.Text_Breite(z.label.toString());
                    const float wb = k.Text_Breite(z.wert.toString());
                    T = std::min(lb + 10 + wb, k.PW);
                    mit_vorlage = true;
                }
                continue;
            }
            if (z.art == Protokoll_Zeilen_Art::Seitenumbruch) {
                if (!Neue_Seite()) return false;
                Schlicht(l().Höhe_Text);
                continue;
            }
            const float unten = k.Body_Bottom();
            if (k.Y + H > unten) {
                if (!Neue_Seite()) return false;
                if (!zählen) Stil_Wieder(z, H);
            }
            if (z.art == Protokoll_Zeilen_Art::Trennlinie) {
                k.Y += H / 2 - 0.2f;
                k.Linie_MM(0, k.Y, k.PW, k.Y, 0.12f, 0);
                k.Y += 0.4f;
                k.Linie_MM(0, k.Y, k.PW, k.Y, 0.12f, 0);
                k.Y += H / 2 - 0.2f;
            } else if (z.art == Protokoll_Zeilen_Art::Label_Wert) {
                if (!Label_Wert(z, H)) return false;
            } else {
                const QStringView sicht = Str_Trim_View(z.rumpf);
                if (k.Passt(sicht, k.PW)) {
                    if (!zählen) k.Draw_Text_Box(k.X, k.Y, k.PW, H, sicht.toString(), 1, 1, false, false);
                    k.Y += H;
                } else {
                    const QString text = sicht.toString();
                    const auto teile =
                        Protokoll_Umbruch(text, k.PW, [this](const QString& t) { return k.Text_Breite(t); });
                    // A heading's font is a size up from its line height:
                    // its pieces stand on the font's height, or each would
                    // run into the next and its underline through the next
                    // one's capitals (as the plain lines after a title
                    // would on theirs).
                    const float zeile = std::max(H, schrift);
                    for (std::size_t i = 0; i < teile.size(); ++i) {
                        if (i > 0 && k.Y + zeile > unten) {
                            if (!Neue_Seite()) return false;
                            if (!zählen) Stil_Wieder(z, H);
                        }
                        k.Draw_Text_Box(k.X, k.Y, k.PW, zeile, teile[i], 1, 1, false, false);
                        k.Y += zeile;
                    }
                }
            }
            // The plain lines after a section title are drawn at the text
            // size, as every plain line: in the title's larger size they
            // would overlap on their line spacing.
            if (markiert) {
                k.Delete_Print_Font();
                Schlicht(l().Höhe_Text);
            }
        }
        return true;
    }

    // The marks select their fonts in table order: the last one's stays.
    void Marken_Schrift(const Protokoll_Zeile& z)
    {
        const QString& seite = a().Printer_Seite_Font;
        const QString& text = a().Printer_Font;
        const float t = l().Höhe_Text;
        switch (z.letzte_marke) {
        case 1: Schrift(seite, t + 1, 0, -1); break;
        case 2: Schrift(seite, t + 1, 0, -1, true); break;
        case 3: Schrift(seite, l().Höhe_Text_Beschreibung + 1, 0, -1, true); break;
        case 4: Schrift(text, t, RGB_Rot, 1000); break;
        case 5: Schrift(text, t, RGB_Blau, 1000); break;
        case 6:
        case 7: Schrift(text, t, 0, 0, true); break;
        default: break;
        }
    }

    bool Label_Wert(const Protokoll_Zeile& z, float H)
    {
        // Counting needs only the line's height: it is never wrapped.
        if (zählen) {
            k.Y += H;
            return true;
        }
        const float x = k.X;
        const QString label = Str_Trim_View(z.label).toString();
        const QString wert = Str_Trim_View(z.wert).toString();
        if (z.unterstrichen) {
            // Underlined blanks from 10 mm before the label's end to T.
            const float L = T - (k.Text_Breite(label) - 10);
            const float blank = k.Text_Breite(QStringLiteral(" "));
            qsizetype anzahl = blank > 0 ? static_cast<qsizetype>(std::floor(L / blank)) + 1 : 1;
            if (anzahl < 1) anzahl = 1;
            QString blanks(anzahl, u' ');
            while (anzahl > 1 && k.Text_Breite(QString(anzahl - 1, u' ')) > L) blanks = QString(--anzahl, u' ');
            while (k.Text_Breite(blanks) <= L && anzahl < 100000) blanks = QString(++anzahl, u' ');
            k.X = T - k.Text_Breite(blanks);
            k.Draw_Text_Box(k.X, k.Y, k.PW, H, blanks, 1, 1, false, false);
            k.X = x;
        }
        k.Draw_Text_Box(k.X, k.Y, k.PW, H, label, 1, 1, false, false);
        k.X = T - k.Text_Breite(wert);
        k.Draw_Text_Box(k.X, k.Y, k.PW, H, wert, 1, 1, false, false);
        k.X = x;
        k.Y += H;
        return true;
    }
};

// Where a long protocol is cut to be counted in parts side by side: at the
// start of a page-break line. After a break the layout is the same whatever
// came before it: body top, plain font (a break is never taken for a
// heading's rule line). Each part but the first begins with its break.
std::vector<qsizetype> Schnitte(QStringView text, int teile)
{
    std::vector<qsizetype> schnitte;
    qsizetype ab = 0;
    for (int i = 1; i < teile; ++i) {
        ab = std::max(ab, text.size() / teile * i);
        const qsizetype p = text.indexOf(u"\r\n<NP>", ab);
        if (p < 0) break;
        schnitte.push_back(p + 2);
        ab = p + 2;
    }
    return schnitte;
}

// The counting pass: k at its first line's position and font. Adds the
// pages to k.Seiten_Anzahl and leaves the tab reference of the last
// template in T; false when the user stopped it. A long protocol is
// counted in parts on threads of their own.
bool Zählen(Seiten_Komponist& k, float oben, float& T)
{
    const QStringView text = k.Auftrag().Protokoll_Text;
    constexpr qsizetype Lang = 1000000;
    const int teile = text.size() >= Lang ? int(std::clamp(std::thread::hardware_concurrency(), 1u, 4u)) : 1;
    const std::vector<qsizetype> schnitte = Schnitte(text, teile);
    std::vector<std::unique_ptr<Seiten_Komponist>> zähler;
    std::vector<Protokoll_Lauf> läufe;
    läufe.reserve(schnitte.size() + 1);
    for (std::size_t i = 0; i <= schnitte.size(); ++i) {
        const qsizetype anfang = i == 0 ? 0 : schnitte[i - 1];
        const qsizetype ende = i < schnitte.size() ? schnitte[i] - 2 : text.size();
        Seiten_Komponist* z = &k;
        if (i > 0) {
            zähler.push_back(std::make_unique<Seiten_Komponist>(k, Seiten_Komponist::Nur_Zählen{}));
            z = zähler.back().get();
        }
        läufe.push_back(Protokoll_Lauf{*z, true, oben, 0, text.mid(anfang, ende - anfang)});
    }
    std::vector<char> fertig(läufe.size(), 0);
    std::vector<std::thread> threads;
    for (std::size_t i = 1; i < läufe.size(); ++i)
        threads.emplace_back([&läufe, &fertig, i] { fertig[i] = läufe[i].Zeilen(); });
    fertig[0] = läufe[0].Zeilen();
    for (std::thread& t : threads) t.join();
    for (std::size_t i = 0; i < läufe.size(); ++i) {
        if (!fertig[i]) {
            k.ende = true;
            return false;
        }
        if (i > 0) k.Seiten_Anzahl += läufe[i].k.Seiten_Anzahl;
        if (läufe[i].mit_vorlage) T = läufe[i].T;
    }
    return true;
}

}  // namespace hier
}  // namespace

void Protokollseiten(Seiten_Komponist& k)
{
    const Druck_Auftrag& a = k.Auftrag();
    const Druck_Layout& l = k.Layout();
    k.Seiten_Anzahl = 1;
    k.n = 0;
    if (!k.NewPage()) return;
    k.PageFrame();
    const float oben = k.Y;

    // Counting pass: the same layout, nothing drawn.
    k.zeichnen = false;
    k.Y = oben + 5 + l.Höhe_Zeile1 + 5;
    k.Select_Print_Font(a.Printer_Font, l.Höhe_Text, 0, 0);
    float T = 0;
    if (!hier::Zählen(k, oben, T)) return;
    k.zeichnen = true;

    k.n = 0;
    if (!k.NewPage()) return;
    k.PageFrame();
    k.Y += 5;
    k.Select_Print_Font(a.Printer_Seite_Font, l.Höhe_Zeile1, 0, -1);
    k.Draw_Text_Box(k.X, k.Y, k.PW, l.Höhe_Zeile1,
                    a.Druck_Art == Druck_Arten::Berechnungsprotokoll ? QStringLiteral("Berechnungsprotokoll")
                                                                     : QStringLiteral("Gesamt-Berechnungsprotokoll"),
                    1, 1, false, false);
    k.Y += l.Höhe_Zeile1 + 5;
    k.Select_Print_Font(a.Printer_Font, l.Höhe_Text, 0, 0);
    hier::Protokoll_Lauf zeichnen{k, false, oben, T, a.Protokoll_Text};
    zeichnen.Zeilen();
    k.Delete_Print_Font();
}
