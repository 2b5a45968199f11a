// Picture pages (kinds 1 and 2): the picture fills the page width with its
// aspect ratio kept, or the height that is left.
#include "common/Rueckmeldung.h"
#include "print/Seiten_PDF.h"
#include "print/tests/seiten_fixture.h"

#include <QBuffer>
#include <QFile>

namespace seiten_test {
namespace seiten_bild_test {
namespace {

// Each call writes to the same name, so a second picture in one test would replace the first. The
// viewBox carries the aspect ratio that the expected frame sizes rest on. The file is flushed and
// closed when f goes out of scope, before the caller can hand the path on.
QString Svg(QTemporaryDir& dir, int w, int h)
{
    const QString pfad = dir.filePath(QStringLiteral("bild.svg"));
    QFile f(pfad);
    f.open(QIODevice::WriteOnly);
    f.write(QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 %1 %2\">"
                           "<rect x=\"0\" y=\"0\" width=\"%1\" height=\"%2\" fill=\"#888\"/></svg>")
                .arg(w)
                .arg(h)
                .toUtf8());
    return pfad;
}

// A page 180 mm wide; the picture frame leaves the title at 2 x 3 + 5 + 3 =
// 14 mm and the picture at 14 + 5 + 5 = 24 mm; the picture bottom is
// 277 - (3 + 5) = 269 mm, so 245 mm are available.
TEST_F(Seiten, BildDoppeltSoBreitWieHoch)
{
    a.Druckbereich_Rechts = 190;
    a.Druck_Art = Druck_Arten::Haltungsbezeichnungen;
    a.Haltungs_Aufbau_Datei = Svg(dir, 200, 100);
    // A preview page beyond the total must come back within it: 5 becomes 1, as one page is
    // composed.
    e.Vorschau_Seite = 5;
    Compose_Print_Pages(a, false, e);
    EXPECT_EQ(e.Seiten_Anzahl, 1);
    EXPECT_EQ(e.Vorschau_Seite, 1);
    const QStringList b = Befehle(1);
    EXPECT_EQ(Text_Y(b, QStringLiteral("Haltungsbezeichnungen")), 140);
    EXPECT_EQ(Text_Y(b, QStringLiteral("Seite 1 von 1")), 2740);
    // Position and size are in tenths of a millimetre. At the full width of 180 mm the 2:1 picture
    // is 90 mm high, which fits into the 245 mm, so the width decides.
    EXPECT_TRUE(b.contains(QStringLiteral("Bild 0 240 1800 900"))) << b.join(u'\n').toStdString();
}

// The opposite case, where the height decides: at 180 mm width a 1:5 picture would need 900 mm. It
// is held to 245 mm and its width follows as 245 * 100 / 500 = 49 mm, still starting at x = 0.
TEST_F(Seiten, HohesBildAufDieRestlicheHöheVerkleinert)
{
    a.Druckbereich_Rechts = 190;
    a.Druck_Art = Druck_Arten::Schichten_Aufbau;
    a.Schichten_Aufbau_Datei = Svg(dir, 100, 500);
    // 245 mm high, 49 mm wide.
    Compose_Print_Pages(a, false, e);
    const QStringList b = Befehle(1);
    EXPECT_EQ(Text_Y(b, QStringLiteral("Schichten-Aufbau")), 140);
    EXPECT_TRUE(b.contains(QStringLiteral("Bild 0 240 490 2450"))) << b.join(u'\n').toStdString();
}

// The path points to a file that was never created. The page is composed all the same, with its
// title in the usual place, but holds no picture command.
TEST_F(Seiten, OhneBilddateiNurRahmenUndTitel)
{
    a.Druck_Art = Druck_Arten::Haltungsbezeichnungen;
    a.Haltungs_Aufbau_Datei = dir.filePath(QStringLiteral("fehlt.svg"));
    Compose_Print_Pages(a, false, e);
    const QStringList b = Befehle(1);
    EXPECT_EQ(Text_Y(b, QStringLiteral("Haltungsbezeichnungen")), 140);
    EXPECT_TRUE(b.filter(QStringLiteral("Bild")).isEmpty());
}

// Composes both pictures from the source tree on a landscape area, each giving exactly one picture
// command.
TEST_F(Seiten, MitgelieferteBilder)
{
    a.Druck_Art = Druck_Arten::Haltungsbezeichnungen;
    a.Haltungs_Aufbau_Datei = QStringLiteral(KORVAT_SOURCE_DIR "/data/Haltungs-Aufbau.svg");
    a.Druckbereich_Rechts = 287;
    a.Druckbereich_Unten = 200;
    Compose_Print_Pages(a, false, e);
    EXPECT_EQ(Befehle(1).filter(QStringLiteral("Bild")).size(), 1);
    // Has to come before the next run, which composes page 1 anew.
    Bild(1, QStringLiteral("art1_haltungsbezeichnungen"));
    a.Druck_Art = Druck_Arten::Schichten_Aufbau;
    a.Schichten_Aufbau_Datei = QStringLiteral(KORVAT_SOURCE_DIR "/data/Schichten-Aufbau.svg");
    Compose_Print_Pages(a, false, e);
    EXPECT_EQ(Befehle(1).filter(QStringLiteral("Bild")).size(), 1);
    Bild(1, QStringLiteral("art2_schichten_aufbau"));
}

// Any other kind deletes the instance's old pages and writes none.
TEST_F(Seiten, UnbekannteArtLöschtNurAltePages)
{
    a.Druck_Art = Druck_Arten::Gesamt_Berechnungsprotokoll;
    a.Protokoll_Text = QStringLiteral("a\r\n<NP>\r\nb\r\n<NP>\r\nc");
    Compose_Print_Pages(a, false, e);
    EXPECT_EQ(e.Seiten_Anzahl, 3);
    EXPECT_EQ(Seiten_Dateien(), 3);
    // The three files of the run before are needed here, otherwise a count of zero would prove
    // nothing.
    a.Druck_Art = 6;
    Compose_Print_Pages(a, false, e);
    EXPECT_EQ(Seiten_Dateien(), 0);
    // The total stays as the earlier run left it, so after an unknown kind it does not tell how
    // many files exist.
    EXPECT_EQ(e.Seiten_Anzahl, 3);
}

// A second run deletes the pages beyond its own total.
TEST_F(Seiten, ZweiterLaufLöschtÜberzähligeSeiten)
{
    a.Druck_Art = Druck_Arten::Gesamt_Berechnungsprotokoll;
    a.Protokoll_Text = QStringLiteral("a\r\n<NP>\r\nb\r\n<NP>\r\nc");
    Compose_Print_Pages(a, false, e);
    // The text without <NP> gives one page, so the files of pages 2 and 3 have to go.
    a.Protokoll_Text = QStringLiteral("a");
    Compose_Print_Pages(a, false, e);
    EXPECT_EQ(e.Seiten_Anzahl, 1);
    EXPECT_EQ(Seiten_Dateien(), 1);
}

// Without a reference device the run ends with a single message that names the printer, and the
// total is 0.
TEST_F(Seiten, OhneReferenzgerätMeldungUndKeineSeite)
{
    a.Druck_Art = Druck_Arten::Berechnungsprotokoll;
    a.EMF_Reference_DC = nullptr;
    a.Drucker_Name = QStringLiteral("Laser 1");
    Compose_Print_Pages(a, false, e);
    EXPECT_EQ(Seiten_Dateien(), 0);
    EXPECT_EQ(e.Seiten_Anzahl, 0);
    ASSERT_EQ(messages.Log().size(), 1u);
    EXPECT_EQ(messages.Log()[0].title, QStringLiteral("Drucker"));
    EXPECT_EQ(messages.Log()[0].prompt,
              QStringLiteral("Für den Drucker 'Laser 1'\r\nkonnte eine Seite nicht erstellt werden.\r\n\r\n"
                             "Bitte kontrollieren Sie den Drucker-Treiber!"));
}

// Cancelling at step 2 of 3 keeps the two pages already written, and the total counts these, not
// the three planned.
TEST_F(Seiten, AbbruchBehältDieGeschriebenenSeiten)
{
    Scripted_Rückmeldung r;
    r.Cancel_At(2);
    a.rückmeldung = &r;
    a.Druck_Art = Druck_Arten::Gesamt_Berechnungsprotokoll;
    a.Protokoll_Text = QStringLiteral("a\r\n<NP>\r\nb\r\n<NP>\r\nc");
    Compose_Print_Pages(a, false, e);
    EXPECT_EQ(Seiten_Dateien(), 2);
    EXPECT_EQ(e.Seiten_Anzahl, 2);
    EXPECT_EQ(r.Progress().back(), (Scripted_Rückmeldung::Schritt{2, 3}));
}

TEST_F(Seiten, SeitenAlsPdf)
{
    a.Druck_Art = Druck_Arten::Gesamt_Berechnungsprotokoll;
    a.Protokoll_Text = QStringLiteral("a\r\n<NP>\r\nb");
    Compose_Print_Pages(a, false, e);
    const QString pdf = dir.filePath(QStringLiteral("seiten.pdf"));
    {
        // The inner block closes the file, so that all bytes are on disk before it is read back.
        QFile aus(pdf);
        ASSERT_TRUE(aus.open(QIODevice::WriteOnly));
        ASSERT_TRUE(Seiten_Als_PDF({Datei(1), Datei(2)}, aus, 210, 297, 10, 10));
    }
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray inhalt = f.readAll();
    EXPECT_TRUE(inhalt.startsWith("%PDF"));
    // The character after the name matters: a plain search for "/Type /Page" would also count the
    // "/Type /Pages" nodes of the page tree.
    EXPECT_EQ(inhalt.count("/Type /Page\n") + inhalt.count("/Type /Page\r") + inhalt.count("/Type /Page "), 2)
        << inhalt.count("/Type /Page");
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    // A page file that does not exist makes the whole conversion return false.
    EXPECT_FALSE(Seiten_Als_PDF({dir.filePath(QStringLiteral("fehlt"))}, puffer, 210, 297, 10, 10));
}

// With the right edge on the left one the area has no width. Unlike a missing reference device,
// this gives neither a page nor a message.
TEST_F(Seiten, LeererSeitenbereichEndetStill)
{
    a.Druck_Art = Druck_Arten::Berechnungsprotokoll;
    a.Druckbereich_Rechts = a.Druckbereich_Links;
    Compose_Print_Pages(a, false, e);
    EXPECT_EQ(Seiten_Dateien(), 0);
    EXPECT_TRUE(messages.Log().empty());
}

}  // namespace
}  // namespace seiten_bild_test
}  // namespace seiten_test
