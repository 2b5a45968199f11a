// Every printed page reads as a reader sees it: no two of its texts overlap,
// in any document kind of the sample project and of generated projects, as
// printed and in the preview at the densities of a screen at 100 % and 150 %,
// where the page header also stays inside the dotted frame of the printable
// area. A text's box is what Qt's text layout gives it where it is drawn:
// its advance and the ascent and descent of its font.
#include "calc/Projekt_Sitzung.h"
#include "common/Codepage.h"
#include "common/Ini.h"
#include "common/Message.h"
#include "common/Umgebung.h"
#include "print/Druck_Auftrag_Fuer.h"
#include "print/Mengen_Druck_Liste.h"
#include "print/Seiten_Datei.h"
#include "print/Seiten_Komposition.h"
#include "print/Seiten_Satz.h"
#include "print/Vorschau.h"
#include "project/Katalog.h"
#include "project/Parameter.h"
#include "project/Projekt.h"
#include "project/Projektdatei.h"
#include "quantities/Mengen_Liste.h"
#include "quantities/Mengen_Spalten.h"
#include "testing/Projekt_Generator.h"

#include <QDir>
#include <QFile>
#include <QPaintEngine>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextItem>
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>

namespace seiten_lesbar_test {

namespace {

struct Kiste {
    QRectF box;
    QString text;
};

// Keeps the box of every text drawn with glyphs (blanks drawn for an
// underline are no text to read) as far as its clip lets it be seen, in the
// painter's logical coordinates.
class Text_Kisten_Engine final : public QPaintEngine {
public:
    Text_Kisten_Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawLines(const QLineF*, int) override {}
    void drawRects(const QRectF*, int) override {}
    void drawTextItem(const QPointF& p, const QTextItem& t) override
    {
        if (t.text().trimmed().isEmpty()) return;
        QRectF box(p.x(), p.y() - t.ascent(), t.width(), t.ascent() + t.descent());
        // What a clip cuts off is not seen.
        if (painter()->hasClipping()) box = box.intersected(painter()->clipBoundingRect());
        if (box.isEmpty()) return;
        // Qt's transform goes to the device's pixels.
        const qreal dichte = paintDevice()->devicePixelRatio();
        const QTransform t_log = painter()->combinedTransform() * QTransform::fromScale(1 / dichte, 1 / dichte);
        kisten.push_back({t_log.mapRect(box), t.text()});
    }
    Type type() const override { return QPaintEngine::User; }
    std::vector<Kiste> kisten;
};

class Text_Kisten final : public QPaintDevice {
public:
    Text_Kisten(QSize größe, double dichte) : größe_(größe), dichte_(dichte) {}
    QPaintEngine* paintEngine() const override { return &engine_; }
    std::vector<Kiste>& Kisten() { return engine_.kisten; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return größe_.width();
        case PdmHeight: return größe_.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return int(96 * dichte_);
        case PdmDevicePixelRatio: return int(dichte_);
        case PdmDevicePixelRatioScaled: return int(dichte_ * devicePixelRatioFScale());
        case PdmDepth: return 32;
        case PdmNumColors: return INT_MAX;
        case PdmWidthMM: return größe_.width() * 254 / 960;
        case PdmHeightMM: return größe_.height() * 254 / 960;
        default: return 0;
        }
    }

private:
    QSize größe_;
    double dichte_;
    mutable Text_Kisten_Engine engine_;
};

// The pairs of texts whose boxes overlap by more than a tenth of the
// smaller one's height, either way: lines set on their cell height touch,
// and the measures of a text round by a fraction of a device unit.
QStringList Überlappungen(const std::vector<Kiste>& kisten)
{
    QStringList paare;
    for (std::size_t i = 0; i < kisten.size(); ++i)
        for (std::size_t j = i + 1; j < kisten.size(); ++j) {
            const QRectF s = kisten[i].box.intersected(kisten[j].box);
            const double spiel = 0.1 * std::min(kisten[i].box.height(), kisten[j].box.height());
            if (s.width() > spiel && s.height() > spiel)
                paare << QStringLiteral("'%1' / '%2' (%3 x %4)")
                             .arg(kisten[i].text, kisten[j].text)
                             .arg(s.width(), 0, 'f', 1)
                             .arg(s.height(), 0, 'f', 1);
        }
    return paare;
}

class Seiten_Lesbar : public ::testing::Test {
protected:
    QTemporaryDir dir;
    Scripted_Messages messages;
    Umgebung env;
    // A reference device as korvat_export composes for its PDF.
    Referenz_Gerät gerät{QStringLiteral("PDF"), 600};

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // A data root of its own: a print writes missing list widths into
        // the Print.ini beside the program.
        const QString quelle = QStringLiteral(KORVAT_SOURCE_DIR);
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("bin")));
        for (const char* datei : {"UVO.INI", "Material.txt", "Haltungs-Aufbau.svg", "Schichten-Aufbau.svg"})
            ASSERT_TRUE(QFile::copy(quelle + QStringLiteral("/data/") + QLatin1String(datei),
                                    dir.filePath(QLatin1String(datei))))
                << datei;
        ASSERT_TRUE(
            QFile::copy(quelle + QStringLiteral("/print/Print.ini"), dir.filePath(QStringLiteral("bin/Print.ini"))));
        Umgebung_Start start;
        start.program_folder = dir.filePath(QStringLiteral("bin"));
        start.uvo_folder = dir.filePath(QStringLiteral("UVO"));
        start.user_name = QStringLiteral("TEST");
        env = Init_Environment(false, false, messages, start);
    }

    // The texts of every printed page of the last Prüfen.
    std::vector<Kiste> gedruckte;

    // A generated project written as a project file (inputs only: the
    // session recalculates it), changed by ändern before.
    QString Erzeugt(int32_t stränge, int32_t haltungen, uint32_t saat,
                    const std::function<void(Projekt&)>& ändern = nullptr)
    {
        Ini_Cache cache;
        Projekt projekt;
        Global_Vorgabe_Load(cache, dir.filePath(QStringLiteral("UVO.INI")), projekt.Vorgabe_Parameter,
                            projekt.Katalog.Material_Show);
        QFile katalog(dir.filePath(QStringLiteral("Material.txt")));
        EXPECT_TRUE(katalog.open(QIODevice::ReadOnly));
        Material_Liste_Lesen(projekt.Katalog, Ansi_Decode(katalog.readAll()));
        Projekt_Erzeugen(projekt, {stränge, haltungen, saat, true});
        if (ändern) ändern(projekt);
        const QString datei = dir.filePath(QStringLiteral("Erzeugt_%1.Massen").arg(saat));
        projekt.Massen_Datei = datei;
        QFile ziel(datei);
        EXPECT_TRUE(ziel.open(QIODevice::WriteOnly));
        ziel.write(Projektdatei_Text(projekt, Projektdatei_Ansicht(), QStringLiteral("2018.0")));
        return datei;
    }

    // Every page of every kind of the project: its texts as printed (one
    // unit a device unit of the reference device) and in the preview at
    // both densities.
    void Prüfen(const QString& massen)
    {
        gedruckte.clear();
        Projekt_Sitzung sitzung(env, messages, QStringLiteral("TEST"), massen, true);
        ASSERT_EQ(sitzung.Öffnen(massen, true), Öffnen_Ergebnis::Geöffnet) << massen.toStdString();
        sitzung.Neu_Berechnen();
        Mengen_Liste mengen;
        Load_DN(sitzung.Daten(), mengen, 0);
        const Mengen_Druck_Liste liste(mengen, Mengen_Spalten_Anfang(15));
        for (const int16_t art : {1, 2, 3, 4, 5, 7, 8}) {
            const Seiten_Satz satz(env.Path_Temp);
            ASSERT_TRUE(satz.Gültig());
            Druck_Auftrag a = Druck_Auftrag_Für(sitzung, art, &liste, satz);
            // A4 inside 10 mm margins, across the sheet for the wide kinds.
            const bool quer = art >= 3;
            const float breite = quer ? 297 : 210, höhe = quer ? 210 : 297;
            a.Druckbereich_Links = 10;
            a.Druckbereich_Oben = 10;
            a.Druckbereich_Rechts = breite - 10;
            a.Druckbereich_Unten = höhe - 10;
            a.EMF_Reference_DC = &gerät;
            Druck_Ergebnis e;
            Compose_Print_Pages(a, false, e);
            ASSERT_GE(e.Seiten_Anzahl, 1) << art;
            for (int32_t s = 1; s <= e.Seiten_Anzahl; ++s) {
                QByteArray daten;
                ASSERT_TRUE(Seiten_Datei_Lesen(satz.Datei(s), daten));
                const std::string wo = QStringLiteral("%1, Art %2, Seite %3")
                                           .arg(QFileInfo(massen).fileName())
                                           .arg(art)
                                           .arg(s)
                                           .toStdString();
                Seite_Prüfen(daten, breite, höhe, wo);
                if (HasFailure()) return;
            }
        }
        sitzung.Dokument().Sperre_Lösen();
    }

    void Seite_Prüfen(const QByteArray& daten, float breite, float höhe, const std::string& wo)
    {
        // Printed: the page at 600 dots per inch.
        {
            const double je_mm = 600 / 25.4;
            Text_Kisten gedruckt(QSize(int(breite * je_mm), int(höhe * je_mm)), 1);
            QPainter p(&gedruckt);
            ASSERT_TRUE(
                Seite_Abspielen(daten, p, QRectF(10 * je_mm, 10 * je_mm, (breite - 20) * je_mm, (höhe - 20) * je_mm)));
            p.end();
            ASSERT_FALSE(gedruckt.Kisten().empty()) << wo;
            EXPECT_EQ(Überlappungen(gedruckt.Kisten()).join(u'\n').toStdString(), "") << wo << ", gedruckt";
            gedruckte.insert(gedruckte.end(), gedruckt.Kisten().begin(), gedruckt.Kisten().end());
        }
        // The preview's surface as the print dialog lays it out, at 100 %
        // and 150 %: the sheet with the PDF printer's border of 1/6 inch,
        // the margins 0 as the shipped definitions have them, so the page
        // fills the printable area.
        for (const double dichte : {1.0, 1.5}) {
            Vorschau_Maße m;
            m.Box_Breite = 700;
            m.Box_Höhe = 520;
            m.Paper_Width_MM = breite;
            m.Paper_Height_MM = höhe;
            m.Offset_Left_MM = m.Offset_Top_MM = 25.4f / 6;
            m.Printable_Width_MM = breite - 2 * m.Offset_Left_MM;
            m.Printable_Height_MM = höhe - 2 * m.Offset_Top_MM;
            m.Ausgabe_Links = m.Ausgabe_Oben = m.Offset_Left_MM;
            m.Ausgabe_Rechts = breite - m.Offset_Left_MM;
            m.Ausgabe_Unten = höhe - m.Offset_Top_MM;
            const Vorschau_Geometrie g = Vorschau_Berechnen(m);
            ASSERT_TRUE(g.Gültig);
            Text_Kisten vorschau(QSize(m.Box_Breite, m.Box_Höhe), dichte);
            QPainter p(&vorschau);
            Vorschau_Zeichnen(p, g, 0xFFF0F0F0, daten);
            p.end();
            ASSERT_FALSE(vorschau.Kisten().empty()) << wo;
            EXPECT_EQ(Überlappungen(vorschau.Kisten()).join(u'\n').toStdString(), "") << wo << ", Vorschau " << dichte;
            // Inside the dotted line's stroke of one pixel.
            const QRectF innen = g.Rahmen.adjusted(0.5, 0.5, -0.5, -0.5);
            for (const Kiste& k : vorschau.Kisten())
                EXPECT_TRUE(innen.contains(k.box))
                    << wo << ", Vorschau " << dichte << ": '" << k.text.toStdString() << "' außerhalb des Rahmens";
        }
    }
};

}  // namespace

TEST_F(Seiten_Lesbar, Beispielprojekt)
{
    const QString massen = dir.filePath(QStringLiteral("Demo.Massen"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(KORVAT_SOURCE_DIR "/data/Demo/Demo.Massen"), massen));
    Prüfen(massen);
}

// Two generated projects: shored and sloped trenches, soil disposal,
// long names with umlauts, inactive lines.
TEST_F(Seiten_Lesbar, ErzeugteProjekte)
{
    Prüfen(Erzeugt(2, 8, 3));
    Prüfen(Erzeugt(3, 12, 7));
}

// A line named longer than the page is wide: the headings of its manholes
// and sections ("Schacht '...'  Strang: '...'"), bold and a size up from
// their line height, wrap in their own font onto lines of their own, and
// no piece of them runs into the next.
TEST_F(Seiten_Lesbar, EineUmbrocheneÜberschriftStehtAufIhrerSchrifthöhe)
{
    const QString name = QStringLiteral("Hauptsammler Mühlenweg bis zur Kläranlage Süd").repeated(6);
    Prüfen(Erzeugt(1, 2, 5, [&](Projekt& p) { p.Strang(1).Bezeichnung = name; }));
    // The heading did wrap: its continuations begin with "» ".
    const qsizetype fortsetzungen = std::count_if(gedruckte.begin(), gedruckte.end(), [](const Kiste& k) {
        return k.text.startsWith(QStringLiteral("\u00BB ")) && k.text.contains(QStringLiteral("Kläranlage"));
    });
    EXPECT_GE(fortsetzungen, 2);
}

}  // namespace seiten_lesbar_test
