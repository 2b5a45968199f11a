// Protocol pages: frame geometry, the page count, marks, rules, templates,
// page breaks and the wrapping of long lines.
#include "print/tests/seiten_fixture.h"
#include "calc/Berechnung_Kontext.h"
#include "calc/Schacht_Berechnung.h"
#include "common/Codepage.h"
#include "common/Dienste.h"
#include "common/Eingabe_Aufschub.h"
#include "common/Rueckmeldung.h"
#include "print/Protokoll_Ansicht.h"
#include "project/Projekt.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPushButton>

namespace seiten_test {
namespace seiten_protokoll_test {
namespace {

const QString CRLF = QStringLiteral("\r\n");

QString Zeilen(int n, const QString& text = QStringLiteral("Zeile"))
{
    QStringList z;
    for (int i = 1; i <= n; ++i) z.append(text + QString::number(i));
    return z.join(CRLF);
}

// The body top below the frame, seen at the document title 5 mm below it.
TEST_F(Seiten, KopfHöheNachTitelzeilen)
{
    struct Fall {
        int16_t t1, t2, t3, t4, linie;
        int body_top_mm10;
    };
    const Fall fälle[] = {
        {0, 0, 0, 0, 0, 110},  // 2 x 3 + 5
        {1, 0, 0, 0, 0, 160},  // + 5
        {0, 1, 0, 1, 0, 190},  // + 4 + 4
        {1, 1, 1, 1, 1, 300},  // 6 + 5 + 12 + 5 + 2
        {0, 0, 0, 0, 1, 130},
    };
    a.Druck_Art = Druck_Arten::Berechnungsprotokoll;
    a.Protokoll_Text = QStringLiteral("Zeile");
    for (const Fall& f : fälle) {
        a.Druck_Kopf_Dialog = {QStringLiteral("Titel 1"),
                               QStringLiteral("Titel 2"),
                               QStringLiteral("Titel 3"),
                               QStringLiteral("Titel 4"),
                               f.t1,
                               f.t2,
                               f.t3,
                               f.t4,
                               f.linie};
        Compose_Print_Pages(a, false, e);
        const QStringList b = Befehle(1);
        EXPECT_EQ(Text_Y(b, QStringLiteral("Berechnungsprotokoll")), f.body_top_mm10 + 50) << f.body_top_mm10;
        // The protocol starts below the title: + 5 + 5 mm.
        EXPECT_EQ(Text_Y(b, QStringLiteral("Zeile")), f.body_top_mm10 + 150) << f.body_top_mm10;
        EXPECT_EQ(Text_Y(b, QStringLiteral("Titel 1")), f.t1 ? 60 : -1);
        EXPECT_EQ(b.filter(QStringLiteral("Linie 0 ")).size(), f.linie ? 1 : 0);
    }
}

TEST_F(Seiten, RahmenKopfUndFuß)
{
    a.Druck_Art = Druck_Arten::Berechnungsprotokoll;
    a.Protokoll_Text = Zeilen(10);
    a.Massen_Datei = QStringLiteral("/projekte/Demo.Massen");
    Compose_Print_Pages(a, false, e);
    EXPECT_EQ(e.Seiten_Anzahl, 1);
    EXPECT_EQ(Seiten_Dateien(), 1);
    const QStringList b = Befehle(1);
    EXPECT_EQ(Text_Y(b, QStringLiteral("Datum: 09.03.2026")), 0);
    EXPECT_EQ(Text_X(b, QStringLiteral("PROGRAMM UVO / KORVAT 1610")), 0);
    // Date right-aligned: it ends at the right edge (190 mm).
    EXPECT_GT(Text_X(b, QStringLiteral("Datum: 09.03.2026")), 1500);
    // Page number and file name share the bottom band of 3 mm: 277 - 3.
    EXPECT_EQ(Text_Y(b, QStringLiteral("Seite 1 von 1")), 2740);
    EXPECT_EQ(Text_Y(b, QStringLiteral("/projekte/Demo.Massen")), 2740);
    EXPECT_EQ(Text_X(b, QStringLiteral("/projekte/Demo.Massen")), 0);
    EXPECT_TRUE(b.contains(QStringLiteral("Schrift Liberation Sans 30 700 f=c0c0c0")));
    Bild(1, QStringLiteral("art3_protokoll_kurz"));
}

// 250 lines of 2.5 mm, no titles, no file name: the body runs from 11 mm
// to 277 - (3 + 5) = 269 mm. Page 1 starts at 11 + 5 + 5 + 5 = 26 mm and
// holds the lines with 26 + 2.5 n <= 269: 97; later pages start at 11 mm:
// 11 + 2.5 n <= 269, 103 lines. 97 + 103 = 200, so 250 lines take 3 pages.
TEST_F(Seiten, SeitenzahlVonHandGezählt)
{
    a.Druck_Art = Druck_Arten::Gesamt_Berechnungsprotokoll;
    a.Protokoll_Text = Zeilen(250);
    Compose_Print_Pages(a, false, e);
    EXPECT_EQ(e.Seiten_Anzahl, 3);
    EXPECT_EQ(Seiten_Dateien(), 3);
    EXPECT_EQ(Text_Y(Befehle(1), QStringLiteral("Zeile97")), 260 + 96 * 25);
    EXPECT_EQ(Text_Y(Befehle(2), QStringLiteral("Zeile98")), 110);
    EXPECT_EQ(Text_Y(Befehle(3), QStringLiteral("Zeile201")), 110);
    EXPECT_EQ(Text_Y(Befehle(3), QStringLiteral("Seite 3 von 3")), 2740);
    EXPECT_EQ(Text_Y(Befehle(2), QStringLiteral("Gesamt-Berechnungsprotokoll")), -1);
    // A saved project's name takes 3 mm more: 26 + 2.5 n <= 266 gives 96.
    a.Massen_Datei = QStringLiteral("x.Massen");
    Compose_Print_Pages(a, false, e);
    EXPECT_EQ(Text_Y(Befehle(2), QStringLiteral("Zeile97")), 110);
}

TEST_F(Seiten, TitelRegelzeileTrennlinieUndSeitenumbruch)
{
    a.Druck_Art = Druck_Arten::Berechnungsprotokoll;
    a.Protokoll_Text = QStringLiteral("{BU^}Haltung von 'A' nach 'B'\r\n\u00AF\u00AF\u00AF\r\nnach der Regel\r\n") +
                       QString(90, QChar(0xC5)) + CRLF + QStringLiteral("<NP>") + CRLF + QStringLiteral("neue Seite");
    Compose_Print_Pages(a, false, e);
    EXPECT_EQ(e.Seiten_Anzahl, 2);
    const QStringList b = Befehle(1);
    // Title at 26 mm in the page face at 3.5 + 1 mm, bold, underlined; it
    // advances 3.5 mm; the rule line is an empty 2.5 mm line.
    EXPECT_EQ(Text_Y(b, QStringLiteral("Haltung von 'A' nach 'B'")), 260);
    EXPECT_TRUE(b.contains(QStringLiteral("Schrift Liberation Sans 45 700 unterstrichen f=000000")));
    EXPECT_EQ(Text_Y(b, QStringLiteral("nach der Regel")), 260 + 35 + 25);
    // Separator after the text line (26 + 3.5 + 2.5 + 2.5 = 34.5 mm): 2.5 / 2
    // - 0.2 = 1.05 mm lower, 35.55 mm (35.549999 in single precision: unit
    // 355), then 0.4 mm lower, 35.95 mm (unit 360); lines of 0.12 mm, 2 units.
    EXPECT_TRUE(b.contains(QStringLiteral("Linie 0 355 1900 355 b=2 f=000000"))) << b.join(u'\n').toStdString();
    EXPECT_TRUE(b.contains(QStringLiteral("Linie 0 360 1900 360 b=2 f=000000")));
    EXPECT_EQ(Text_Y(Befehle(2), QStringLiteral("neue Seite")), 110);
    Bild(1, QStringLiteral("art3_titel"));
}

TEST_F(Seiten, VorlageRichtetWerteAus)
{
    a.Druck_Art = Druck_Arten::Berechnungsprotokoll;
    a.Protokoll_Text = QStringLiteral(
        "{TAB_INIT}Bodenklasse 3<TAB>100.00 %\r\nAnteil A<TAB>12.50 %\r\n"
        "{UN}Anteil B<TAB>7.25 %\r\nSumme<TAB>19.75 %\r\nvor<TAB>x");
    Compose_Print_Pages(a, false, e);
    const QStringList b = Befehle(1);
    // The template is not drawn and takes no room.
    EXPECT_EQ(Text_Y(b, QStringLiteral("Bodenklasse 3")), -1);
    EXPECT_EQ(Text_Y(b, QStringLiteral("Anteil A")), 260);
    EXPECT_EQ(Text_Y(b, QStringLiteral("Anteil B")), 285);
    // "{UN}" keeps the line after it.
    EXPECT_EQ(Text_Y(b, QStringLiteral("Summe")), 310);
    // All values end at one place, the tab reference.
    const int a1 = Text_X(b, QStringLiteral("12.50 %")), a2 = Text_X(b, QStringLiteral("7.25 %"));
    EXPECT_GT(a1, 0);
    EXPECT_LT(a1, a2);
    // The underline of "{UN}" is drawn by blanks ending at the reference.
    bool blanks = false;
    for (const QString& z : b) blanks = blanks || (z.startsWith(u"Text ") && z.endsWith(u"   "));
    EXPECT_TRUE(blanks);
    Bild(1, QStringLiteral("art3_vorlage"));
}

TEST_F(Seiten, WertzeileOhneVorlageEndetBeiNull)
{
    a.Druck_Art = Druck_Arten::Berechnungsprotokoll;
    a.Protokoll_Text = QStringLiteral("Menge<TAB>12.5");
    Compose_Print_Pages(a, false, e);
    EXPECT_LT(Text_X(Befehle(1), QStringLiteral("12.5")), 0);
}

TEST_F(Seiten, LeeresProtokollEineSeite)
{
    a.Druck_Art = Druck_Arten::Berechnungsprotokoll;
    Compose_Print_Pages(a, false, e);
    EXPECT_EQ(e.Seiten_Anzahl, 1);
    EXPECT_EQ(Seiten_Dateien(), 1);
}

TEST_F(Seiten, LangeFormelzeileWirdUmgebrochen)
{
    a.Druck_Art = Druck_Arten::Berechnungsprotokoll;
    QString formel = QStringLiteral("Volumen (V)=");
    for (int i = 0; i < 30; ++i) formel += QStringLiteral("12.345*6.789+");
    formel += QStringLiteral("1=9999.999 m³");
    a.Protokoll_Text = formel;
    Compose_Print_Pages(a, false, e);
    const QStringList b = Befehle(1);
    EXPECT_EQ(Text_Y(b, QStringLiteral("Volumen (V)=")), 260);
    int fortsetzungen = 0;
    for (const QString& z : b)
        if (z.startsWith(u"Text ") && z.section(u' ', 3).startsWith(QStringLiteral("\u00BB "))) ++fortsetzungen;
    EXPECT_GE(fortsetzungen, 2);
    Bild(1, QStringLiteral("art3_umbruch"));
}

// Widths of one millimetre per character.
float Zeichen(const QString& t) { return float(t.size()); }

TEST(ProtokollUmbruch, Fälle)
{
    struct Fall {
        const char16_t* zeile;
        float breite;
        std::vector<QString> teile;
    };
    const QString f = QStringLiteral("\u00BB ");
    const Fall fälle[] = {
        {u"kurz", 10, {QStringLiteral("kurz")}},
        // after the last "=" that keeps the head within the width
        {u"a=bb=ccc=dddd", 8, {QStringLiteral("a=bb="), f + QStringLiteral("ccc="), f + QStringLiteral("dddd")}},
        // word wrap without "="
        {u"aaa bbb ccc ddd", 9, {QStringLiteral("aaa bbb "), f + QStringLiteral("ccc ddd")}},
        // neither "=" nor blank: drawn whole
        {u"abcdefghijk", 5, {QStringLiteral("abcdefghijk")}},
        // the first two blanks after the second "=" are no break positions
        {u"x=y=a b c d e", 7, {QStringLiteral("x=y="), f + QStringLiteral("a b "), f + QStringLiteral("c d e")}},
        // a continuation that is one long word is cut inside it
        {u"aa bbbbbbbbbbbb",
         6,
         {QStringLiteral("aa "), f + QStringLiteral("bbbb"), f + QStringLiteral("bbbb"), f + QStringLiteral("bbbb")}},
        // a page narrower than the continuation mark still makes progress
        {u"ab cd", 1, {QStringLiteral("ab "), f + QStringLiteral("c"), f + QStringLiteral("d")}},
    };
    for (const Fall& fall : fälle) {
        const auto teile = Protokoll_Umbruch(QString::fromUtf16(fall.zeile), fall.breite, Zeichen);
        EXPECT_EQ(teile, fall.teile) << QString::fromUtf16(fall.zeile).toStdString();
    }
}

}  // namespace
}  // namespace seiten_protokoll_test
}  // namespace seiten_test

namespace seiten_test {
namespace seiten_protokoll_test {
namespace {

// Lets pending events run at every page, as a message service on screen
// does, and queues a click for another window at the first page.
class Pumpende_Messages final : public Scripted_Messages {
public:
    void Pump_Events() override { Wait_Events(10); }
};

class Klick_Bei_Seite_Eins final : public Rückmeldung {
public:
    explicit Klick_Bei_Seite_Eins(QWidget& ziel) : ziel_(ziel) {}
    void Set_Progress(int64_t, int64_t) override
    {
        if (eingereiht_) return;
        eingereiht_ = true;
        const QPointF p(5, 5);
        QCoreApplication::postEvent(&ziel_, new QMouseEvent(QEvent::MouseButtonPress, p, ziel_.mapToGlobal(p),
                                                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(&ziel_, new QMouseEvent(QEvent::MouseButtonRelease, p, ziel_.mapToGlobal(p),
                                                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    }
    void Set_Status(const QString&) override {}
    bool Cancel_Requested() override { return false; }

private:
    QWidget& ziel_;
    bool eingereiht_ = false;
};

// A manhole's protocol as the calculation writes it: its presets heading
// has no rule line, so the largest depth right after it is shown in the
// protocol window, on the printed page and in the saved text; the rule
// line under "Berechnungen:" is shown empty. The start manhole of a line
// of one section takes the depth at its leaving section: max_ST = 2.750 m;
// DN 400 of that section.
TEST_F(Seiten, SchachtVorgabewerteMitGrößterTiefe)
{
    Projekt p;
    p.Strang_Array.resize(1);
    Strang_Dimensionieren(p.Strang(1), 1);
    p.Strang(1).Bezeichnung = QStringLiteral("L1");
    p.Haltung(1, 1).DN = 400;
    p.Haltung(1, 1).WD = 40;
    for (int j = 1; j <= 2; ++j) {
        Schacht_Daten& s = p.Schacht(1, j);
        s.Schacht_Beschreibung = QStringLiteral("S%1").arg(j);
        s.V_Check = -1;
        s.Verbau = -1;
        s.Schachttiefe_ab = 2.75f;
        s.Schachttiefe_an = 2.5f;
    }
    Berechnung_Kontext k;
    Sub_Berechnung_Schächte(p, k);
    const QString protokoll = p.Schacht(1, 1).Berechnungsprotokoll.Text();
    const QString vorgaben = QStringLiteral("Vorgabewerte:");
    const QString tiefe = QStringLiteral("max. Schachttiefe (max_ST)=2.750 m");
    const QString dn = QStringLiteral("max. DN=400 mm");

    // The window's lines.
    Qt_Text_Messer messer;
    const Protokoll_Ansicht ansicht(protokoll, RTF_Einstellungen(), messer);
    QStringList gezeigt;
    for (int64_t n = 0; n < ansicht.Zeilen(); ++n) gezeigt << ansicht.Zeilen_Text(n);
    const qsizetype i = gezeigt.indexOf(vorgaben);
    ASSERT_GT(i, 0) << gezeigt.join(u'|').toStdString();
    EXPECT_EQ(gezeigt.mid(i, 3), QStringList({vorgaben, tiefe, dn}));
    EXPECT_EQ(gezeigt.value(gezeigt.indexOf(QStringLiteral("Berechnungen:")) + 1), QString());

    // The saved text, in Windows-1252 with CR LF.
    QByteArray text;
    ASSERT_TRUE(ansicht.Text_1252_Schreiben(0, ansicht.Länge(), [&text](QByteArrayView b) {
        text.append(b);
        return true;
    }));
    EXPECT_TRUE(text.contains(Ansi_Encode(vorgaben + CRLF + tiefe + CRLF + dn + CRLF)));
    EXPECT_TRUE(text.contains("Berechnungen:\r\n\r\nAushub-Breite (AB)="));

    // The printed page: the depth one line (2.5 mm) below its heading.
    a.Druck_Art = Druck_Arten::Berechnungsprotokoll;
    a.Protokoll_Text = protokoll;
    Compose_Print_Pages(a, false, e);
    const QStringList b = Befehle(1);
    const int y = Text_Y(b, vorgaben);
    ASSERT_GT(y, 0);
    EXPECT_EQ(Text_Y(b, tiefe), y + 25);
    EXPECT_EQ(Text_Y(b, dn), y + 50);
}

// A protocol long enough to be counted in parts: 2000 sections of one page
// each. The break after section 1000 follows an underlined heading written
// without a rule line: it is no rule line and still breaks the page, in the
// part that begins with it as in the whole. Values everywhere end at the tab
// reference of the last template, which lies in the last part.
TEST_F(Seiten, LangesProtokollInTeilenGezählt)
{
    QStringList zeilen;
    for (int h = 1; h <= 2000; ++h) {
        if (h > 1) zeilen << QStringLiteral("<NP>");
        zeilen << QStringLiteral("{BU^}Haltung von 'S%1' nach 'S%2'").arg(h).arg(h + 1)
               << QStringLiteral("¯¯¯¯¯¯¯¯¯¯¯¯¯¯¯¯¯¯¯¯¯¯¯¯¯¯¯¯¯¯¯¯");
        if (h == 10) zeilen << QStringLiteral("{TAB_INIT}Kurz<TAB>1.0");
        if (h == 1990) zeilen << QStringLiteral("{TAB_INIT}Eine viel längere Beschriftung<TAB>12345.000");
        for (int i = 1; i <= 29; ++i) zeilen << QStringLiteral("Volumen Teil %1 (V_%1)=A*L=1.000*2.000").arg(i);
        zeilen << QStringLiteral("Wert<TAB>2.000 m³");
        if (h == 1000) zeilen << QStringLiteral("{U}Ende");
    }
    a.Druck_Art = Druck_Arten::Gesamt_Berechnungsprotokoll;
    a.Protokoll_Text = zeilen.join(CRLF);
    ASSERT_GE(a.Protokoll_Text.size(), 1000000);
    Compose_Print_Pages(a, false, e);
    EXPECT_EQ(e.Seiten_Anzahl, 2000);
    EXPECT_EQ(Text_Y(Befehle(2000), QStringLiteral("Seite 2000 von 2000")), 2740);
    // Below section 1000's title (3.5 mm) 31 lines of 2.5 mm (rule line, 29
    // formulas, value), then the heading; section 1001 on a page of its own.
    EXPECT_EQ(Text_Y(Befehle(1000), QStringLiteral("Ende")), 110 + 35 + 31 * 25);
    EXPECT_EQ(Text_Y(Befehle(1001), QStringLiteral("Haltung von 'S1001' nach 'S1002'")), 110);
    const int x = Text_X(Befehle(2000), QStringLiteral("2.000 m³"));
    EXPECT_GT(x, 0);
    EXPECT_EQ(Text_X(Befehle(1), QStringLiteral("2.000 m³")), x);
    EXPECT_EQ(Text_X(Befehle(1000), QStringLiteral("2.000 m³")), x);
}

// A run stopped by the user while the pages are counted stops at the next
// page it counts, not after the whole protocol, and leaves no page.
TEST_F(Seiten, AbbruchBeimZählen)
{
    struct Abbruch_Ab_Zweiter_Frage final : Rückmeldung {
        int fragen = 0;
        void Set_Progress(int64_t, int64_t) override {}
        void Set_Status(const QString&) override {}
        bool Cancel_Requested() override { return ++fragen >= 2; }
    } rückmeldung;
    a.rückmeldung = &rückmeldung;
    a.Druck_Art = Druck_Arten::Gesamt_Berechnungsprotokoll;
    a.Protokoll_Text = Zeilen(5000);  // 51 pages of 97 and 104 lines
    Compose_Print_Pages(a, false, e);
    // Once for the first page, once for the first page counted.
    EXPECT_EQ(rückmeldung.fragen, 2);
    EXPECT_EQ(e.Seiten_Anzahl, 0);
    EXPECT_EQ(Seiten_Dateien(), 0);
}

// The measures shared by the pages of a composition: the same widths as a
// font of the page's own, and the shortcut that spares shaping a text says
// "fits" only where measuring agrees.
TEST(TextMaße, WieGemessenUndSicherNurWoMessenZustimmt)
{
    struct Schrift_Fall {
        const char* face;
        int32_t höhe, gewicht;
        bool unterstrichen;
    };
    const Schrift_Fall schriften[] = {{"Liberation Sans", 59, 300, false},
                                      {"Liberation Sans", 83, 700, true},
                                      {"DejaVu Serif", 59, 1000, false},
                                      {"DejaVu Sans Mono", -40, 400, false}};
    const QString texte[] = {
        QStringLiteral("Volumen Gesamt-Aushub (V_GA)=A_GA*red_L=1.234*56.780=70.067 m³"),
        QStringLiteral("AVAVAV To Ty LT Wa Yo f) ff fi fl ffi r, y. 11 »  «"),
        QStringLiteral("{RB}Der Straßenaufbau von 0.380 m wird als mittlere Oberflächendicke verwendet"),
        QStringLiteral("ÅÅÅÅÅÅÅÅÅÅ¯¯¯¯¯¯¯¯"),
        QStringLiteral("W"),
        QString(),
    };
    Text_Maße maße;
    for (const Schrift_Fall& f : schriften) {
        Schrift_Wahl w;
        w.face = QString::fromLatin1(f.face);
        w.höhe = f.höhe;
        w.gewicht = f.gewicht;
        w.unterstrichen = f.unterstrichen;
        Text_Maße::Schrift_Maß* m = maße.Schrift(w);
        const QFontMetricsF fm(Qt_Seiten_Schrift(w));
        for (const QString& t : texte) {
            const auto breite = int32_t(std::lround(fm.horizontalAdvance(t)));
            EXPECT_EQ(maße.Größe(m, t), QSize(breite, int32_t(std::lround(fm.height()))))
                << f.face << " " << t.toStdString();
            // Asked twice: the memory gives the same.
            EXPECT_EQ(maße.Größe(m, t).width(), breite);
            for (int32_t grenze = breite - 3; grenze <= breite * 2 + 10; ++grenze)
                if (maße.Sicher_Höchstens(m, t, grenze)) {
                    ASSERT_LE(breite, grenze) << f.face << " " << t.toStdString();
                }
            // Room to spare: told without shaping.
            EXPECT_TRUE(maße.Sicher_Höchstens(m, t, breite * 2 + 10)) << f.face << " " << t.toStdString();
        }
        // Scripts, marks and control characters are only ever measured.
        for (const QString& t : {QStringLiteral("Tab\there"), QStringLiteral("Ωμέγα"), QStringLiteral("e\u0301")})
            EXPECT_FALSE(maße.Sicher_Höchstens(m, t, 1000000)) << t.toStdString();
    }
    // No font chosen: nothing to measure.
    EXPECT_EQ(maße.Größe(nullptr, QStringLiteral("x")), QSize());
    EXPECT_FALSE(maße.Sicher_Höchstens(nullptr, QStringLiteral("x"), 1000));
}

}  // namespace

// A click queued for another window while the pages are composed (under
// the session's busy guard) is handled after the last page, not between two.
TEST_F(Seiten, EinKlickWährendDerKompositionWartetAufIhrEnde)
{
    QPushButton knopf(QStringLiteral("Neu berechnen"));
    int klicks = 0;
    int seiten_beim_klick = -1;
    QObject::connect(&knopf, &QPushButton::clicked, [&] {
        ++klicks;
        seiten_beim_klick = Seiten_Dateien();
    });
    knopf.resize(120, 30);
    knopf.show();
    QApplication::processEvents();
    Pumpende_Messages pumpe;
    Klick_Bei_Seite_Eins rückmeldung(knopf);
    a.messages = &pumpe;
    a.rückmeldung = &rückmeldung;
    a.Druck_Art = Druck_Arten::Gesamt_Berechnungsprotokoll;
    a.Protokoll_Text = Zeilen(250);
    Eingabe_Aufschub aufschub;
    {
        Eingabe_Zurückhalten arbeit(aufschub);
        Compose_Print_Pages(a, false, e);
        EXPECT_EQ(klicks, 0);
    }
    QApplication::processEvents();
    EXPECT_EQ(klicks, 1);
    EXPECT_EQ(seiten_beim_klick, 3);
}
}  // namespace seiten_protokoll_test
}  // namespace seiten_test
