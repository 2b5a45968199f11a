// Input-value sheets (kinds 7 and 8): one page per section with the start
// manhole, the section and the end manhole side by side.
#include "common/Message.h"
#include "common/Str.h"
#include "common/Umgebung.h"
#include "print/Protokoll_Verbinden.h"
#include "print/Seiten_Komponist.h"
#include "project/Projekt.h"

#include <cmath>

namespace {
namespace hier {

// Composes the input-value pages: Eingabewerte gathers pairs of line and section numbers, then
// lays out a page for each pair. Blatt draws one column at a time on the shared Seiten_Komponist,
// whose X and Y act as the drawing cursor, and Schachtspalte and Haltungsspalte feed it rows. The
// order of calls matters: block_oben, unten and links must be set before a column is drawn, and
// Trenner relies on the X that the last row left behind. Values outside their limits get a yellow
// or red row background; nothing here changes the project's data.
constexpr uint32_t Weiß = Color_White;

// Rows are built by brace lists in this field order, so reordering the fields would silently swap
// texts. A list that stops after the unit leaves the background white.
struct Zeile {
    QString label, wert, einheit;
    uint32_t hintergrund = Weiß;
};

QString Dez(float v, int16_t d) { return Str_Format_Dec(v, d); }
// Any nonzero switch counts as yes, not just 1.
QString Ja_Nein(int16_t schalter) { return schalter != 0 ? QStringLiteral("Ja") : QStringLiteral("Nein"); }

// Keeps the position of the current column and draws titles, rows and the rule between columns. It
// holds references to the composer, its job and its layout, so the composer must outlive it.
class Blatt {
public:
    Blatt(Seiten_Komponist& k) : k_(k), a_(k.Auftrag()), l_(k.Layout()) {}

    float links = 0;       // the column's left edge
    float block_oben = 0;  // top of the three column titles
    float unten = 0;       // body bottom

    void Spaltentitel(const QString& titel)
    {
        k_.Delete_Print_Font();
        k_.Select_Print_Font(a_.Printer_Seite_Font, l_.Höhe_Zeile2, 0, -1);
        k_.Draw_Text_Box(links, k_.Y, k_.PW, l_.Höhe_Zeile2, titel, 1, 1, false, false);
        k_.Y += l_.Höhe_Zeile2 + 1;
    }

    void Kopfzeile(const QString& label, uint32_t hintergrund = Weiß)
    {
        // The heading's label takes the width of all three cells and is not shrunk, unlike the
        // label of a normal row.
        Draw_Input_Row({label, {}, {}, hintergrund}, true);
    }
    void Zeile_Zeichnen(const Zeile& z) { Draw_Input_Row(z, false); }
    void Leerzeile() { k_.Y += l_.Höhe_E_Zeile; }

    // The thin grey rule after a column; the next column starts 11 mm right.
    void Trenner()
    {
        // X still stands at the right end of the last row, so a column must have drawn at least
        // one row before. With cells of 50, 15 and 12 mm from links = 0, a row ends at 78 (1 mm
        // lies between value and unit); the rule is drawn at 83 and the next column starts at 89.
        k_.Linie_MM(k_.X + 5, block_oben, k_.X + 5, unten, 0.12f, RGB_Farbe(228, 228, 228));
        // Back to the top of the block, so the next column stands beside this one and not below
        // it.
        k_.Y = block_oben;
        links = k_.X + 11;
    }

private:
    // Draws label, value and unit from links and moves Y down one row. X is reset at the start and
    // left at the row's right end, which Trenner uses.
    void Draw_Input_Row(const Zeile& z, bool kopf)
    {
        const float L = l_.Breite_Label, W = l_.Breite_Wert, E = l_.Breite_Einheit, R = l_.Höhe_E_Zeile;
        k_.Delete_Print_Font();
        k_.Select_Print_Font(a_.Printer_Font, l_.Höhe_E_Text, 0, 0);
        k_.X = links;
        // Both colours are compared after the grey conversion, so a background that comes out the
        // same as white is not painted. The fill comes before the texts, which would otherwise be
        // covered.
        if (Color_To_Grey(k_.Grau(), z.hintergrund) != Color_To_Grey(k_.Grau(), Weiß))
            k_.Linie_MM(k_.X, k_.Y, k_.X + L + W + E, k_.Y + R, 0, z.hintergrund, u"F", z.hintergrund);
        if (kopf) {
            k_.Select_Print_Font(a_.Printer_Font, l_.Höhe_E_Text, 0, 0);
            k_.Draw_Text_Box(k_.X, k_.Y, L + W + E, R, z.label, 1, 3, false, true);
        } else {
            // A label too wide for its cell is set smaller in steps of 0.1 until it fits. The
            // search ends before a size of 1.5 or less is selected, so a very long label keeps the
            // last size tried even if it is still too wide.
            if (k_.Text_Breite(z.label) > L) {
                float größe = l_.Höhe_E_Text;
                for (;;) {
                    größe = größe - 0.1f;
                    if (größe <= 1.5f) break;
                    k_.Select_Print_Font(a_.Printer_Font, größe, 0, 0);
                    if (k_.Text_Breite(z.label) < L) break;
                }
            }
            k_.Draw_Text_Box(k_.X, k_.Y, L, R, z.label, 1, 3, false, true);
        }
        // Returns to the normal size, since a shrunk label would otherwise shrink the value and
        // unit too.
        k_.Select_Print_Font(a_.Printer_Font, l_.Höhe_E_Text, 0, 0);
        k_.X += L;
        const QString wert = Str_Trim(z.wert), einheit = Str_Trim(z.einheit);
        if (!wert.isEmpty()) k_.Draw_Text_Box(k_.X, k_.Y, W, R, wert, 2, 3, false, true);
        k_.X += W + 1;
        if (!einheit.isEmpty()) k_.Draw_Text_Box(k_.X, k_.Y, E, R, einheit, 1, 3, false, true);
        k_.X += E;
        k_.Y += R;
    }

    Seiten_Komponist& k_;
    const Druck_Auftrag& a_;
    const Druck_Layout& l_;
};

// Prints one manhole as the start or the end of a section. A manhole between two sections appears
// on both sheets: as the end with its _an depth and bottom height, as the start with its _ab
// values.
void Schachtspalte(Blatt& b, const Schacht_Daten& s, bool anfang, bool volumen_zeile)
{
    const float D = anfang ? s.Schachttiefe_ab : s.Schachttiefe_an;
    const float sohle = anfang ? s.Sohlhöhe_ab : s.Sohlhöhe_an;
    const QString name = Str_Trim(s.Schacht_Beschreibung);
    b.Kopfzeile(name.isEmpty() ? QStringLiteral("Schachtbezeichnung:")
                               : QStringLiteral("Schachtbezeichnung: '") + name + QStringLiteral("'"),
                name.isEmpty() ? Color_Light_Red : Weiß);
    const QString m_nn = QStringLiteral("[m ü. NN]"), m = QStringLiteral("[m]");
    // Red is tested first and wins: a depth of 6.5 with a minimum of 7 is red, with a minimum of 3
    // yellow. Exactly 6.0 is already yellow.
    const uint32_t tiefe_farbe =
        (D <= 0 || D < s.Schachttiefe_min) ? Color_Light_Red : (D >= 6.0f ? Color_Yellow : Weiß);
    b.Zeile_Zeichnen({QStringLiteral("Deckelhöhe:"), Dez(s.Deckelhöhe, 3), m_nn});
    b.Zeile_Zeichnen({QStringLiteral("Geländehöhe:"), Dez(s.Geländehöhe, 3), m_nn});
    b.Zeile_Zeichnen({QStringLiteral("Gesamt-Dicke Straßenaufbau:"), Dez(s.Straßenaufbau, 3), m});
    // The bottom height takes its colour from the depth, not from its own value; a height of zero
    // or less stays white.
    b.Zeile_Zeichnen({QStringLiteral("Sohlhöhe:"), Dez(sohle, 3), m_nn, sohle > 0 ? tiefe_farbe : Weiß});
    b.Zeile_Zeichnen({QStringLiteral("Schachttiefe:"), Dez(D, 3), m, tiefe_farbe});
    b.Zeile_Zeichnen({QStringLiteral("Arbeitsraum:"), Dez(s.AR, 3), m, s.AR < 0.5f ? Color_Yellow : Weiß});
    b.Zeile_Zeichnen({QStringLiteral("Additionsbreite:"), Dez(s.Add_B, 3), m, s.Add_B > 3.0f ? Color_Yellow : Weiß});
    b.Zeile_Zeichnen({QStringLiteral("Sauberkeitsschicht:"), Dez(s.Sauber, 3), m});
    b.Zeile_Zeichnen({QStringLiteral("Frostschutz:"), Dez(s.Frost, 3), m});
    b.Zeile_Zeichnen({QStringLiteral("Mit Verbau herstellen"), Ja_Nein(s.Verbau), {}});
    // The switch decides which value is shown: the thickness with shoring, else the slope angle,
    // marked below 45 degrees.
    if (s.Verbau != 0)
        b.Zeile_Zeichnen({QStringLiteral("Verbaudicke:"), Dez(s.VD, 3), m});
    else
        b.Zeile_Zeichnen({QStringLiteral("Böschungswinkel:"), Dez(s.BW, 0), QStringLiteral("°"),
                          s.BW < 45.0f ? Color_Yellow : Weiß});
    b.Zeile_Zeichnen({QStringLiteral("Abmessungen vorgeben:"), Ja_Nein(s.Abmessungen_Check), {}});
    // The dimensions appear once, either here when the switch is set, with limit colours, or below
    // the blank row when it is not, without colours.
    if (s.Abmessungen_Check != 0) {
        b.Zeile_Zeichnen({QStringLiteral("Rechteck-Schacht:"), Ja_Nein(s.Rechteck), {}});
        // max_DN is in millimetres, the width in metres: 1000 gives 1.0, so a width of 1.0 is
        // marked and one of 1.2 is not.
        b.Zeile_Zeichnen({QStringLiteral("Breite innen:"), Dez(s.Breite, 3), m,
                          s.max_DN / 1000.0f >= s.Breite ? Color_Yellow : Weiß});
        if (s.Rechteck != 0) b.Zeile_Zeichnen({QStringLiteral("Länge innen:"), Dez(s.Länge, 3), m});
        b.Zeile_Zeichnen({QStringLiteral("BW-Höhe:"), Dez(s.Höhe, 3), m, s.Höhe < s.min_Höhe ? Color_Light_Red : Weiß});
        b.Zeile_Zeichnen({QStringLiteral("Wanddicke:"), Dez(s.WD, 3), m});
        b.Zeile_Zeichnen({QStringLiteral("zusätzliche Tiefe ab Schachtsohle:"), Dez(s.zT, 3), m});
    }
    if (volumen_zeile) b.Zeile_Zeichnen({QStringLiteral("Volumen berücksichtigen:"), Ja_Nein(s.V_Check), {}});
    b.Leerzeile();
    b.Zeile_Zeichnen({QStringLiteral("maximale Schachttiefe:"), Dez(s.max_Schachttiefe, 3), m,
                      s.max_Schachttiefe <= 0 ? Color_Light_Red : Weiß});
    b.Zeile_Zeichnen({QStringLiteral("maximaler Durchmesser:"), Dez(s.max_DN, 0), QStringLiteral("[mm]"),
                      s.max_DN <= 0 ? Color_Light_Red : Weiß});
    if (s.Abmessungen_Check == 0) {
        b.Zeile_Zeichnen({QStringLiteral("Breite innen:"), Dez(s.Breite, 3), m});
        b.Zeile_Zeichnen({QStringLiteral("BW-Höhe:"), Dez(s.Höhe, 3), m});
        b.Zeile_Zeichnen({QStringLiteral("Wanddicke:"), Dez(s.WD, 3), m});
        b.Zeile_Zeichnen({QStringLiteral("zusätzliche Tiefe ab Schachtsohle:"), Dez(s.zT, 3), m});
    }
    b.Zeile_Zeichnen({QStringLiteral("Aushubtiefe:"), Dez(s.AT, 3), m, s.AT <= 0 ? Color_Light_Red : Weiß});
    b.Zeile_Zeichnen({QStringLiteral("Aushubbreite:"), Dez(s.AB, 3), m, s.AB <= 0 ? Color_Light_Red : Weiß});
    b.Zeile_Zeichnen({QStringLiteral("Aushublänge:"), Dez(s.AL, 3), m, s.AL <= 0 ? Color_Light_Red : Weiß});
}

uint32_t Oberflächenfarbe(float sa, float max_sa)
{
    if (sa > max_sa) return Color_Light_Red;
    return (sa <= 0.1f || sa > 0.75f) ? Color_Yellow : Weiß;
}

void Haltungsspalte(Blatt& b, Seiten_Komponist& k, const Haltung_Daten& h)
{
    const QString m = QStringLiteral("[m]"), mm = QStringLiteral("[mm]");
    const QString lage = Str_Trim(h.Beschreibung);
    b.Kopfzeile(lage.isEmpty() ? QStringLiteral("Lagebezeichnung:")
                               : QStringLiteral("Lagebezeichnung: '") + lage + QStringLiteral("'"));
    b.Zeile_Zeichnen({QStringLiteral("Rohrmaterial:"), Str_Trim(h.Material), {}});
    b.Zeile_Zeichnen({QStringLiteral("Rohrdurchmesser DN:"), Dez(h.DN, 0), mm, h.DN <= 0 ? Color_Light_Red : Weiß});
    // Later tests override earlier ones, so their order counts: a length of 1.5 is yellow with a
    // minimum of 1.0, but red with a minimum of 1.8.
    uint32_t länge = Weiß;
    if (h.Länge <= 0) länge = Color_Light_Red;
    if (h.Länge > 0 && h.Länge <= 2.0f) länge = Color_Yellow;
    if (h.Länge < h.mind_Länge) länge = Color_Light_Red;
    b.Zeile_Zeichnen({QStringLiteral("Haltungslänge:"), Dez(h.Länge, 3), m, länge});
    b.Zeile_Zeichnen({QStringLiteral("Oberfläche Aushub:"), Dez(h.SA, 3), m, Oberflächenfarbe(h.SA, h.max_SA)});
    b.Zeile_Zeichnen({QStringLiteral("Oberfläche Aushub gesondert:"), Ja_Nein(h.O_Aushub_Check), {}});
    b.Zeile_Zeichnen({QStringLiteral("Oberfläche Verfüllung:"), Dez(h.SA_Verfüllung, 3), m,
                      Oberflächenfarbe(h.SA_Verfüllung, h.max_SA)});
    b.Zeile_Zeichnen({QStringLiteral("Oberfläche Verfüllung gesondert:"), Ja_Nein(h.O_Verfüllung_Check), {}});
    b.Zeile_Zeichnen({QStringLiteral("Abdeckung:"), Dez(h.AD, 3), m, h.AD <= 0.1f ? Color_Yellow : Weiß});
    // Here 0.1 itself is accepted, whereas the cover in the row above is marked at 0.1 too.
    b.Zeile_Zeichnen({QStringLiteral("untere Bettung:"), Dez(h.uB, 3), m, h.uB < 0.1f ? Color_Yellow : Weiß});
    b.Zeile_Zeichnen({QStringLiteral("Additionsbreite:"), Dez(h.Add_B, 3), m});
    b.Zeile_Zeichnen({QStringLiteral("Bodenverbesserung:"), Dez(h.BV, 3), m});
    b.Zeile_Zeichnen({QStringLiteral("Mit Verbau herstellen:"), Ja_Nein(h.Verbau), {}});
    if (h.Verbau != 0)
        b.Zeile_Zeichnen({QStringLiteral("Verbaudicke:"), Dez(h.VD, 3), m});
    else
        b.Zeile_Zeichnen({QStringLiteral("Böschungswinkel:"), Dez(h.BW, 0), QStringLiteral("°"),
                          h.BW < 45.0f ? Color_Yellow : Weiß});
    b.Zeile_Zeichnen({QStringLiteral("Abweichende Grabenbreite verwenden:"), Ja_Nein(h.GB_Check), {}});
    // Shown even when the switch above says no. OD is in millimetres: 400 gives 0.4, which is red
    // against a width of 0.3 and white against 0.5. A width of zero is never marked.
    b.Zeile_Zeichnen({QStringLiteral("Abweichende Grabenbreite:"), Dez(h.GB, 3), m,
                      (h.GB > 0 && h.OD / 1000.0f > h.GB) ? Color_Red : Weiß});
    b.Leerzeile();
    b.Zeile_Zeichnen({QStringLiteral("mittlere Haltungstiefe:"), Dez(h.m_Schachttiefe, 3), m});
    b.Zeile_Zeichnen({QStringLiteral("Wanddicke Rohr:"), Dez(h.WD, 1), mm});
    b.Zeile_Zeichnen({QStringLiteral("Rohr-Außendurchmesser OD:"), Dez(h.OD, 1), mm});
    b.Zeile_Zeichnen({QStringLiteral("zusätzliche Tiefe ab Schachtsohle:"), Dez(h.TR, 3), m});
    b.Zeile_Zeichnen({QStringLiteral("Aushubtiefe:"), Dez(h.AT, 3), m, h.AT <= 0 ? Color_Light_Red : Weiß});
    b.Zeile_Zeichnen({QStringLiteral("Aushubbreite:"), Dez(h.ab, 3), m, h.ab <= 0 ? Color_Light_Red : Weiß});
    k.Y += 5;
    k.X = b.links;
    b.Spaltentitel(QStringLiteral("Datenart 11"));
    b.Zeile_Zeichnen({QStringLiteral("Bautteil:"), Str_Value(h.Bauteil), {}});
    // The colour depends on the stored error text, not on the number.
    b.Zeile_Zeichnen({QStringLiteral("Blattnummer:"),
                      Str_Value(h.Blattnummer),
                      {},
                      h.Blattnummer_Fehler.isEmpty() ? Weiß : Color_Light_Red});
}

// Reads the n-th number of a list key, counted from 1: "2_3" gives 2 for n = 1 and 3 for n = 2.
int32_t Feld(const QString& schlüssel, int16_t n)
{
    return static_cast<int32_t>(std::nearbyint(Str_Val(Str_Field(schlüssel, n, QStringLiteral("_")))));
}

}  // namespace hier
}  // namespace

// Works in two passes: first the sheets are collected and counted, then composed. With nothing to
// print it reports that and returns before starting a page.
void Eingabewerte(Seiten_Komponist& k)
{
    const Druck_Auftrag& a = k.Auftrag();
    const Druck_Layout& l = k.Layout();
    const bool alle = a.Druck_Art == Druck_Arten::Eingabewerte_Alle;
    const Projekt* p = a.projekt;

    // The sheet list. Entries that name no section of the project are left
    // out before the pages are counted, so the total is what is printed.
    std::vector<std::pair<int32_t, int32_t>> blätter;
    // Numbers count from 1, and section i lies between manholes i and i + 1, so three sections
    // need four manholes. Without a project nothing is taken in, which is why p can be used
    // unchecked once the list is not empty.
    const auto aufnehmen = [&](int32_t s, int32_t i) {
        if (p && s >= 1 && s <= p->Strang_Anzahl() && i >= 1 &&
            i <= static_cast<int32_t>(p->Strang(s).Haltungen.size()) &&
            i + 1 <= static_cast<int32_t>(p->Strang(s).Schächte.size()))
            blätter.emplace_back(s, i);
    };
    if (!alle) {
        aufnehmen(a.Current_Strang, a.Current_Index);
    } else if (a.liste) {
        for (int32_t r = 1; r <= a.liste->Zeilen(); ++r) {
            // Locked rows are skipped even if they are active.
            if (a.liste->Aktiv_Gesperrt(r) || !a.liste->Aktiv(r)) continue;
            const QString schlüssel = a.liste->Schlüssel(r);
            const int32_t s = hier::Feld(schlüssel, 1), i = hier::Feld(schlüssel, 2);
            if (s > 0 && i > 0) aufnehmen(s, i);
        }
    }
    k.Seiten_Anzahl = static_cast<int32_t>(blätter.size());
    if (blätter.empty()) {
        if (a.messages)
            Show_Message(*a.messages, 16, QStringLiteral("Es wurde keine Haltung ausgewählt!"),
                         QStringLiteral("Haltungen"));
        return;
    }

    k.n = 0;
    k.X = 0;
    if (!k.NewPage()) return;
    k.PageFrame();
    // Taken below the frame but above the main heading. Later pages start here without that
    // heading, so their section title stands higher than on the first page.
    const float oben = k.Y;
    hier::Blatt b(k);
    b.unten = k.Body_Bottom();

    k.Y += 5;
    k.Select_Print_Font(a.Printer_Seite_Font, l.Höhe_Zeile1, 0, -1);
    k.Draw_Text_Box(0, k.Y, k.PW, l.Höhe_Zeile1,
                    alle ? QStringLiteral("Eingabewerte aller Haltungen") : QStringLiteral("Eingabewerte der Haltung"),
                    1, 1, false, false);
    k.Y += l.Höhe_Zeile1;

    for (std::size_t e = 0; e < blätter.size(); ++e) {
        const auto [s, i] = blätter[e];
        const Strang_Daten& strang = p->Strang(s);
        const Haltung_Daten& h = p->Haltung(s, i);
        const Schacht_Daten& sa = p->Schacht(s, i);
        const Schacht_Daten& se = p->Schacht(s, i + 1);
        k.Y += 5;
        const QString lage = Str_Trim(h.Beschreibung);
        QString titel = lage.isEmpty() ? QStringLiteral("Haltung von Schacht '")
                                       : QStringLiteral("Haltung '") + lage + QStringLiteral("' von Schacht '");
        titel += Str_Trim(sa.Schacht_Beschreibung) + QStringLiteral("' nach Schacht '") +
                 Str_Trim(se.Schacht_Beschreibung) + QStringLiteral("'") + QStringLiteral(", Strang: '") +
                 strang.Bezeichnung + QStringLiteral("'");
        if (a.liste) {
            // Rebuilds the key in the form Feld takes apart. The addition matters for the single
            // current section, which may be inactive; the full run has already skipped inactive
            // rows.
            const int32_t zeile = a.liste->Zeile_Mit_Schlüssel(QString::number(s) + u'_' + QString::number(i));
            if (zeile > 0 && !a.liste->Aktiv(zeile)) titel += QStringLiteral(", nicht aktiv");
        }
        k.X = 0;
        k.Delete_Print_Font();
        k.Select_Print_Font(a.Printer_Seite_Font, l.Höhe_Zeile2, 0, -1, false, true);
        k.Draw_Text_Box(0, k.Y, k.PW, l.Höhe_Zeile2, titel, 1, 1, false, false);
        k.Y += l.Höhe_Zeile2 + 5 + 1;

        // Must be taken after the title and before the first column, because Trenner returns to
        // this height and starts its rule there.
        b.block_oben = k.Y;
        b.links = 0;
        b.Spaltentitel(QStringLiteral("Anfangs-Schacht"));
        // The volume row appears at the two ends of the line: with three sections, at the start
        // manhole of the first and the end manhole of the third. A line of one section shows it in
        // both columns.
        hier::Schachtspalte(b, sa, true, i == 1);
        b.Trenner();
        b.Spaltentitel(QStringLiteral("Haltung"));
        hier::Haltungsspalte(b, k, h);
        b.Trenner();
        b.Spaltentitel(QStringLiteral("End-Schacht"));
        hier::Schachtspalte(b, se, false, i == strang.Anzahl_Haltung);
        k.Delete_Print_Font();

        // A new page is started only when another sheet follows, so no empty page ends the job. If
        // it cannot be started, the remaining sheets are dropped.
        if (e + 1 < blätter.size()) {
            if (!k.NewPage()) return;
            k.PageFrame();
            k.Y = oben;
        }
    }
}
