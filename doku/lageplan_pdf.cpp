// Draws the site plan of a project as one A4 landscape page: every line as a
// straight run of its sections at one common scale, each manhole as a box with
// its name, each section with its name above and its length below; the print
// head's texts and the scale as the title. Drawn with the page primitives of
// the printouts, written with their PDF writer.
//
//     lageplan_pdf PROJEKT.Massen AUSGABE.PDF
//
// Exit codes: 0 written, 2 wrong call, 5 the project cannot be read, 6 the
// PDF cannot be written.
#include "common/Aufruf.h"
#include "common/Ini.h"
#include "common/Str.h"
#include "common/Umgebung.h"
#include "common/Zahlenformat.h"
#include "platform/Ausgabe_Datei.h"
#include "print/IEMF.h"
#include "print/Seiten_Datei.h"
#include "print/Seiten_PDF.h"
#include "project/Projekt.h"
#include "project/Projektdatei.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {
namespace hier {

constexpr double Blatt_Breite = 297, Blatt_Höhe = 210, Rand = 10;
constexpr float Breite = float(Blatt_Breite - 2 * Rand), Höhe = float(Blatt_Höhe - 2 * Rand);
constexpr float Links = 8, Plan_Breite = Breite - 2 * Links;
const QString Schrift = QStringLiteral("Arial");

struct Plan {
    Zeichen_Gerät& dc;
    IEMF iemf;

    void Linie(float x1, float y1, float x2, float y2, float breite_mm, uint32_t farbe, QStringView art = {},
               uint32_t füllung = 0)
    {
        int32_t X1, Y1, X2, Y2;
        iemf.MM_To_Point(x1, y1, X1, Y1);
        iemf.MM_To_Point(x2, y2, X2, Y2);
        iemf.Draw_Line(dc, X1, Y1, X2, Y2, 0, -breite_mm, farbe, füllung, art);
    }
    void Font(float höhe_mm, bool fett, uint32_t farbe = 0)
    {
        iemf.Create_Font(dc, Schrift, höhe_mm, farbe, fett ? -1 : 400, 0, 0, 0, 0, 0);
    }
    float Textbreite(const QString& text)
    {
        int32_t b = 0, h = 0;
        iemf.Get_Text_Size(dc, text, b, h);
        return iemf.Units_To_MM(b);
    }
    // x is the text's left edge (ausrichtung 0), centre (1) or right edge (2); y its top.
    void Text(float x, float y, const QString& text, int ausrichtung = 0)
    {
        if (ausrichtung) x -= Textbreite(text) * (ausrichtung == 1 ? 0.5f : 1.0f);
        int32_t X, Y;
        iemf.MM_To_Point(x, y, X, Y);
        iemf.Draw_Text(dc, X, Y, text);
    }
};

// The first scale of the usual ones at which the longest line fits the width.
int Maßstab_Für(double längste_m)
{
    for (int m : {250, 500, 1000, 2000, 2500, 5000, 10000, 25000})
        if (längste_m * 1000.0 / m <= Plan_Breite) return m;
    return 50000;
}

QString Meter(double wert) { return Str_Format_Dec(wert, 2) + QStringLiteral(" m"); }

void Zeichnen(Plan& p, const Projekt& projekt, const QString& kopf1, const QString& kopf2)
{
    const uint32_t schwarz = 0, blau = RGB_Farbe(42, 86, 143), grau = RGB_Farbe(110, 110, 110);
    double längste = 0;
    for (int32_t s = 1; s <= static_cast<int32_t>(projekt.Strang_Array.size()); ++s) {
        double l = 0;
        const Strang_Daten& strang = projekt.Strang_Array[s];
        for (int32_t h = 1; h <= strang.Anzahl_Haltung; ++h) l += strang.Haltungen[h].Länge;
        längste = std::max(längste, l);
    }
    const int maßstab = Maßstab_Für(längste);
    const double mm_je_m = 1000.0 / maßstab;

    // Title block.
    p.Linie(0, 0, Breite, Höhe, 0.3f, schwarz, u"B");
    p.Font(6, true, blau);
    p.Text(Links, 6, QStringLiteral("Lageplan"));
    p.Font(3.2f, false);
    p.Text(Breite - Links, 6, kopf1, 2);
    p.Text(Breite - Links, 11, kopf2, 2);
    p.Text(Links, 15,
           QStringLiteral("Schematische Darstellung: jeder Strang als Gerade, Längen im Maßstab 1:") +
               Str_Value(int64_t(maßstab)));
    p.Linie(0, 23, Breite, 23, 0.3f, schwarz);

    const int32_t stränge = static_cast<int32_t>(projekt.Strang_Array.size());
    const float band = std::min(55.0f, (Höhe - 40) / float(std::max(stränge, 1)));
    for (int32_t s = 1; s <= stränge; ++s) {
        const Strang_Daten& strang = projekt.Strang_Array[s];
        const float oben = 28 + band * float(s - 1);
        const float achse = oben + band * 0.55f;
        p.Font(3.6f, true);
        p.Text(Links, oben,
               QStringLiteral("Strang ") + Str_Value(int64_t(s)) + QStringLiteral(": ") + strang.Bezeichnung +
                   (strang.aktiv ? QString() : QStringLiteral(" (nicht aktiv)")));
        // Sections first, so that the manholes lie over their ends.
        double x_m = 0;
        for (int32_t h = 1; h <= strang.Anzahl_Haltung; ++h) {
            const Haltung_Daten& haltung = strang.Haltungen[h];
            const float x1 = Links + float(x_m * mm_je_m);
            x_m += haltung.Länge;
            const float x2 = Links + float(x_m * mm_je_m);
            p.Linie(x1, achse, x2, achse, 0.6f, blau);
            // The flow runs from the start manhole to the end manhole.
            const float mitte = (x1 + x2) / 2;
            p.Linie(mitte - 1.5f, achse - 1.2f, mitte + 1.5f, achse, 0.3f, blau);
            p.Linie(mitte - 1.5f, achse + 1.2f, mitte + 1.5f, achse, 0.3f, blau);
            p.Font(2.4f, false, grau);
            p.Text(mitte, achse - 7.5f, haltung.Beschreibung, 1);
            p.Font(2.4f, false);
            p.Text(mitte, achse + 3.0f, QStringLiteral("L = ") + Meter(haltung.Länge), 1);
        }
        x_m = 0;
        for (int32_t k = 1; k <= strang.Anzahl_Haltung + 1; ++k) {
            const float x = Links + float(x_m * mm_je_m);
            if (k <= strang.Anzahl_Haltung) x_m += strang.Haltungen[k].Länge;
            p.Linie(x - 1.6f, achse - 1.6f, x + 1.6f, achse + 1.6f, 0.3f, schwarz, u"BF", RGB_Farbe(255, 255, 255));
            p.Font(2.6f, true);
            p.Text(x, achse + (k % 2 ? -13.0f : 8.0f), strang.Schächte[k].Schacht_Beschreibung, 1);
        }
        p.Font(2.4f, false);
        p.Text(Links + float(x_m * mm_je_m) + 4, achse - 1.4f, QStringLiteral("Gesamt ") + Meter(x_m));
    }

    // Scale bar: 50 m (or what fits a fifth of the width) in five parts.
    double stab_m = 50;
    while (stab_m * mm_je_m > Plan_Breite / 5) stab_m /= 2;
    const float y = Höhe - 9, x0 = Links;
    for (int i = 0; i < 5; ++i) {
        const float a = x0 + float(stab_m / 5 * i * mm_je_m), b = x0 + float(stab_m / 5 * (i + 1) * mm_je_m);
        p.Linie(a, y, b, y + 1.5f, 0.2f, schwarz, u"BF", i % 2 ? RGB_Farbe(255, 255, 255) : schwarz);
    }
    p.Font(2.4f, false);
    p.Text(x0, y + 2.5f, QStringLiteral("0"), 1);
    p.Text(x0 + float(stab_m * mm_je_m), y + 2.5f, Str_Format_Dec(stab_m, 0) + QStringLiteral(" m"), 1);
    p.Text(Breite - Links, y + 2.5f, QStringLiteral("M 1:") + Str_Value(int64_t(maßstab)), 2);
}

}  // namespace hier
}  // namespace

int main(int argc, char** argv)
{
    const Aufruf aufruf =
        Aufruf_Lesen(argc, argv,
                     QStringLiteral("Aufruf: lageplan_pdf PROJEKT.Massen AUSGABE.PDF\n"
                                    "Zeichnet den Lageplan der Stränge des Projekts als PDF nach AUSGABE.PDF."),
                     2, 2);
    if (aufruf.Ende) return *aufruf.Ende;
    // Texts are measured without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    C_Zahlenformat_Setzen();
    const QStringList& arg = aufruf.Namen;
    const QString datei = QFileInfo(arg[0]).absoluteFilePath();

    // The project's lines as the open reads them; nothing is calculated.
    Ini_Cache cache;
    Projekt projekt;
    if (!cache.Load(datei, Ini_Cache::Projekt)) {
        std::fprintf(stderr, "lageplan_pdf: '%s' kann nicht gelesen werden.\n", qPrintable(datei));
        return 5;
    }
    const Projektdatei_Plan plan = Projektdatei_Planen(cache, datei, Projektdatei_Version_Lesen(cache, datei));
    if (plan.Ergebnis != Projektdatei_Plan::Art::Lesbar) {
        std::fprintf(stderr, "lageplan_pdf: '%s' ist kein lesbares Projekt.\n", qPrintable(datei));
        return 5;
    }
    Projektdatei_Stränge_Lesen(projekt, cache, datei, plan);
    auto kopf = [&](const char* key) {
        return cache.Read(QStringLiteral("Druck-Kopf"), QString::fromLatin1(key), datei, QString(), Ini_Cache::Projekt)
            .trimmed();
    };

    QTemporaryDir tmp;
    const QString seite = tmp.filePath(QStringLiteral("Lageplan.seite"));
    const Referenz_Gerät gerät{QStringLiteral("PDF"), 600};
    auto aufnahme =
        Create_EMF(QRect(0, 0, int(hier::Breite * 100), int(hier::Höhe * 100)), seite,
                   QStringLiteral("UVO") + QChar(0) + QStringLiteral("Lageplan") + QChar(0) + QChar(0), &gerät);
    if (!tmp.isValid() || !aufnahme) {
        std::fprintf(stderr, "lageplan_pdf: die Seite kann nicht angelegt werden.\n");
        return 6;
    }
    hier::Plan p{*aufnahme, IEMF()};
    p.iemf.Set_Scale_X(float(aufnahme->Breite_MM() * 10), aufnahme->Breite_Einheiten() * 10);
    p.iemf.maßstab.EMF_MM_Y = float(aufnahme->Höhe_MM() * 10);
    p.iemf.maßstab.EMF_Units_Y = aufnahme->Höhe_Einheiten() * 10;
    hier::Zeichnen(p, projekt, kopf("Text1"), kopf("Text2"));
    Ausgabe_Datei ziel(arg[1]);
    if (!aufnahme->Schreiben(seite) || !ziel.Öffnen() ||
        !Seiten_Als_PDF({seite}, ziel.Gerät(), hier::Blatt_Breite, hier::Blatt_Höhe, hier::Rand, hier::Rand) ||
        !ziel.Übernehmen()) {
        ziel.Verwerfen();
        std::fprintf(stderr, "lageplan_pdf: '%s' kann nicht geschrieben werden. %s\n", qPrintable(arg[1]),
                     qPrintable(ziel.Grund()));
        return 6;
    }
    return 0;
}
