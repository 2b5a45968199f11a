// The protocol markup read once and rendered as RTF and as a document.
#include "testing/Test_Ausgabe.h"
#include "print/Protokoll_Dokument.h"
#include "print/Protokoll_RTF.h"
#include "print/Protokoll_Zeilen.h"
#include "print/tests/rtf_leser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>
#include <gtest/gtest.h>

namespace protokoll_rtf_test {

namespace {

const QString CRLF = QStringLiteral("\r\n");

// Reads the whole text with one reader until Nächste returns false. If rümpfe is given, it
// receives the bodies in the same order as the lines, so r[i] belongs to z[i].
std::vector<Protokoll_Zeile> Alle(const QString& text, std::vector<QString>* rümpfe = nullptr)
{
    std::vector<Protokoll_Zeile> z;
    Protokoll_Leser leser(text);
    Protokoll_Zeile zeile;
    while (leser.Nächste(zeile)) {
        // The same zeile is filled again by the next call, so push_back has to store a copy here.
        z.push_back(zeile);
        // toString gives each body a string of its own. The checks can then still read it after
        // the local reader and a temporary input text are gone.
        if (rümpfe) rümpfe->push_back(zeile.rumpf.toString());
    }
    return z;
}

// Every character 10 pixels wide, "." 5; bold adds 1 per character.
class Fest_Messer final : public Text_Messer {
public:
    // Integer-like widths let the tab stops in the tests be worked out by hand: "12.5" is 10 + 10
    // + 5 + 10 = 35 pixels plain and 39 bold.
    double Breite(const Fenster_Schrift& s, QStringView text) override
    {
        double b = 0;
        for (QChar c : text) b += (c == u'.' ? 5 : 10) + (s.fett ? 1 : 0);
        gefragt.push_back(s);
        return b;
    }
    // One entry per call of Breite, in the order of the calls, so a test can tell which font a
    // text was measured with.
    std::vector<Fenster_Schrift> gefragt;
};

// CRLF separates lines and does not end them: no CRLF gives one line, and "a" with a CRLF after it
// gives two, the second one empty.
TEST(ProtokollZeilen, LeererTextIstEineLeereZeile)
{
    const auto z = Alle(QString());
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0].art, Protokoll_Zeilen_Art::Text);
    EXPECT_TRUE(z[0].rumpf.isEmpty());
    EXPECT_EQ(Alle(QStringLiteral("a") + CRLF).size(), 2u);
}

TEST(ProtokollZeilen, MarkenNurInIhrerReihenfolge)
{
    std::vector<QString> r;
    // Five lines: a heading with {RB} before {U}, its rule line, a line with the same marks the
    // other way round, an empty line and " y". The marks are accepted in one fixed order, so once
    // {U} is taken a following {RB} is ordinary text.
    const auto z = Alle(QStringLiteral("{RB}{U}Warnung\r\n\u00AF\u00AF\u00AF\r\n{U}{RB}Text\r\n\r\n y"), &r);
    ASSERT_EQ(z.size(), 5u);
    // {RB} sets bold as well as red, although the line holds no {B}.
    EXPECT_TRUE(z[0].fett && z[0].rot && z[0].unterstrichen);
    EXPECT_EQ(r[0], QStringLiteral("Warnung"));
    EXPECT_TRUE(z[1].geleert);
    EXPECT_TRUE(z[1].rumpf.isEmpty());
    EXPECT_TRUE(z[2].unterstrichen);
    EXPECT_FALSE(z[2].rot);
    EXPECT_EQ(r[2], QStringLiteral("{RB}Text"));
    // The third line is underlined too, so the empty line after it counts as its rule line, just
    // as the run of "¯" does after the first heading.
    EXPECT_TRUE(z[3].geleert);
    EXPECT_FALSE(z[4].geleert);
}

TEST(ProtokollZeilen, JedeMarkeEinmal)
{
    // One input line with the flags and the body expected from it. The char16_t pointers keep the
    // table to literals, which are turned into QString in the loop.
    struct Fall {
        const char16_t* zeile;
        bool fett, unterstrichen, größer, rot, blau, ohne_linie;
        const char16_t* rumpf;
    };
    // The first seven rows try one mark each. The last three show that a repeated mark stays in
    // the body, that a leading blank stops the reading of marks, and that the full sequence in its
    // accepted order sets every flag, red and blue together.
    const Fall fälle[] = {
        {u"{B}a", true, false, false, false, false, false, u"a"},
        {u"{BU}a", true, true, false, false, false, false, u"a"},
        {u"{BU^}a", true, true, true, false, false, false, u"a"},
        {u"{RB}a", true, false, false, true, false, false, u"a"},
        {u"{BB}a", true, false, false, false, true, false, u"a"},
        {u"{U}a", false, true, false, false, false, false, u"a"},
        {u"{UN}a", false, true, false, false, false, true, u"a"},
        {u"{B}{B}a", true, false, false, false, false, false, u"{B}a"},
        {u" {B}a", false, false, false, false, false, false, u" {B}a"},
        {u"{B}{BU^}{RB}{BB}{U}{UN}a", true, true, true, true, true, true, u"a"},
    };
    for (const Fall& f : fälle) {
        std::vector<QString> r;
        const auto z = Alle(QString::fromUtf16(f.zeile), &r);
        const QString name = QString::fromUtf16(f.zeile);
        EXPECT_EQ(z[0].fett, f.fett) << name.toStdString();
        EXPECT_EQ(z[0].unterstrichen, f.unterstrichen) << name.toStdString();
        EXPECT_EQ(z[0].größer, f.größer) << name.toStdString();
        EXPECT_EQ(z[0].rot, f.rot) << name.toStdString();
        EXPECT_EQ(z[0].blau, f.blau) << name.toStdString();
        EXPECT_EQ(z[0].ohne_linie, f.ohne_linie) << name.toStdString();
        EXPECT_EQ(r[0], QString::fromUtf16(f.rumpf)) << name.toStdString();
    }
}

// After an underlined heading only its rule line is emptied: a run of "¯"
// or an empty line, blanks around it aside. A heading written without one
// ("{U}Vorgabewerte:" of a manhole) is followed by content, which is shown,
// and so are a page break and a template.
TEST(ProtokollZeilen, NurDieRegelzeileWirdGeleert)
{
    struct Fall {
        const char16_t* kopf;
        const char16_t* danach;
        bool geleert;
        Protokoll_Zeilen_Art art;
        const char16_t* rumpf;
    };
    // Blanks around the run of "¯" do not matter, but one other character such as the "x" makes
    // the line content. After {UN}, which sets ohne_linie, even a pure run of "¯" is kept as text.
    const Fall fälle[] = {
        {u"{U}Berechnungen:", u"\u00AF\u00AF\u00AF", true, Protokoll_Zeilen_Art::Text, u""},
        {u"{BU^}Schacht 'S1'", u"", true, Protokoll_Zeilen_Art::Text, u""},
        {u"{BU}Kopf", u" \u00AF\u00AF ", true, Protokoll_Zeilen_Art::Text, u""},
        {u"{U}Vorgabewerte:", u"max. Schachttiefe (max_ST)=2.750 m", false, Protokoll_Zeilen_Art::Text,
         u"max. Schachttiefe (max_ST)=2.750 m"},
        {u"{U}Kopf", u"\u00AF\u00AFx", false, Protokoll_Zeilen_Art::Text, u"\u00AF\u00AFx"},
        {u"{U}Kopf", u"<NP>", false, Protokoll_Zeilen_Art::Seitenumbruch, u"<NP>"},
        {u"{BU}Kopf", u"{TAB_INIT}a<TAB>b", false, Protokoll_Zeilen_Art::Tab_Vorlage, u"a<TAB>b"},
        {u"{U}Kopf", u"Wert<TAB>1.000", false, Protokoll_Zeilen_Art::Label_Wert, u"Wert<TAB>1.000"},
        {u"{UN}Summe", u"\u00AF\u00AF\u00AF", false, Protokoll_Zeilen_Art::Text, u"\u00AF\u00AF\u00AF"},
        {u"Text", u"", false, Protokoll_Zeilen_Art::Text, u""},
    };
    for (const Fall& f : fälle) {
        // The closing "x" line is there to show that the emptying reaches one line at most: it
        // must stay in every row, whatever came before it.
        const QString text =
            QString::fromUtf16(f.kopf) + CRLF + QString::fromUtf16(f.danach) + CRLF + QStringLiteral("x");
        std::vector<QString> r;
        const auto z = Alle(text, &r);
        ASSERT_EQ(z.size(), 3u);
        const std::string name = text.toStdString();
        EXPECT_EQ(z[1].geleert, f.geleert) << name;
        EXPECT_EQ(z[1].art, f.art) << name;
        EXPECT_EQ(r[1], QString::fromUtf16(f.rumpf)) << name;
        EXPECT_FALSE(z[2].geleert) << name;
    }
    // A heading after a heading is a heading: the line after it is its rule line.
    const auto z = Alle(QStringLiteral("{U}Eins\r\n{U}Zwei\r\n\r\nWert"));
    EXPECT_FALSE(z[1].geleert);
    EXPECT_TRUE(z[1].unterstrichen);
    EXPECT_TRUE(z[2].geleert);
    EXPECT_FALSE(z[3].geleert);
}

TEST(ProtokollZeilen, ArtenDerRümpfe)
{
    // Eight lines, one per case. Only CRLF divides them, so the lone line feed in "a\nb" does not
    // make a ninth.
    const QString t = QStringLiteral(
        "ÅÅÅ\r\nxÅÅ\r\n {TAB_INIT}a<TAB>b\r\n{TAB_INIT}Lab<TAB>Wert<TAB>x\r\n<NP>rest\r\n"
        "L<TAB> 1.5 <TAB>x\r\n<TAB>v\r\na\nb");
    const auto z = Alle(t);
    ASSERT_EQ(z.size(), 8u);
    EXPECT_EQ(z[0].art, Protokoll_Zeilen_Art::Trennlinie);
    // The separator is recognised by its first character; "Å" further along the line leaves it
    // plain text.
    EXPECT_EQ(z[1].art, Protokoll_Zeilen_Art::Text);
    EXPECT_EQ(z[2].art, Protokoll_Zeilen_Art::Label_Wert);  // the blank hides the template mark
    EXPECT_EQ(z[3].art, Protokoll_Zeilen_Art::Tab_Vorlage);
    EXPECT_EQ(z[3].label, QStringLiteral("Lab"));
    // The line is split at its first <TAB> only; a second one stays in the value as written.
    EXPECT_EQ(z[3].wert, QStringLiteral("Wert<TAB>x"));
    // The mark at the start of the line decides the kind, even with "rest" behind it.
    EXPECT_EQ(z[4].art, Protokoll_Zeilen_Art::Seitenumbruch);
    EXPECT_EQ(z[5].art, Protokoll_Zeilen_Art::Label_Wert);
    EXPECT_EQ(z[5].label, QStringLiteral("L"));
    // The blanks around the number belong to the value and are not trimmed by the reader.
    EXPECT_EQ(z[5].wert, QStringLiteral(" 1.5 <TAB>x"));
    EXPECT_EQ(z[6].label, QString());
    EXPECT_EQ(z[7].rumpf, QStringLiteral("ab"));  // line feeds inside a line are dropped
    // Line numbers start at 1, so the eighth line at index 7 has number 8.
    EXPECT_EQ(z[7].nummer, 8);
}

// Sets just the number of empty lines for a page break; the other settings keep the defaults of
// RTF_Einstellungen.
RTF_Einstellungen Einstellungen(int np = 25)
{
    RTF_Einstellungen e;
    e.Print_NP_Row = np;
    return e;
}

// A short protocol and its RTF, written out by hand: the title in 16 pt, its
// rule line empty, an umlaut, a template (label 60 + 50 + value 45 = 155
// pixels) and a red (bold) label/value line whose value "12.5" measures
// 35 + 4 bold pixels: tab stop 155 - 39 = 116 pixels = 1740 twips; a page break of two lines; a separator
// of three dashes; braces and a backslash.
TEST(ProtokollRTF, HandgeschriebenesRTF)
{
    const QString text = QStringLiteral(
        "{BU^}Haltung 'A'\r\n\u00AF\u00AF\u00AF\r\nLänge: 1.000 m\r\n{TAB_INIT}Abfuhr<TAB>100.0\r\n"
        "{RB}Zone 1<TAB>12.5\r\n<NP>\r\nÅÅÅ\r\na{b}\\c");
    Fest_Messer m;
    const QByteArray rtf = Protokoll_RTF(text, Einstellungen(2), m);
    const QByteArray erwartet =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\r\n"
        "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\r\n"
        "{\\colortbl;\\red0\\green0\\blue0;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\r\n"
        "\\pard\\plain\\f0\\fs32\\b\\ul\\cf1 Haltung 'A'\\par\r\n"
        "\\pard\\plain\\f0\\fs24\\cf1 \\par\r\n"
        "\\pard\\plain\\f0\\fs24\\cf1 L\\u228\\'e4nge: 1.000 m\\par\r\n"
        "\\pard\\tx1740\\plain\\f0\\fs24\\b\\cf2 Zone 1\\tab 12.5\\par\r\n"
        "\\pard\\plain\\f0\\fs24\\cf1 \\par\r\n"
        "\\pard\\plain\\f0\\fs24\\cf1 \\par\r\n"
        "\\pard\\plain\\f0\\fs24\\cf1 \\u8212\\'97\\u8212\\'97\\u8212\\'97\\par\r\n"
        "\\pard\\plain\\f0\\fs24\\cf1 a\\{b\\}\\\\c\\par\r\n"
        "}\r\n";
    EXPECT_EQ(rtf, erwartet);

    const auto g = rtf_test::Lesen(rtf);
    EXPECT_TRUE(g.ausgeglichen);
    // Eight source lines give eight paragraphs by coincidence: the template writes none, and the
    // page break writes two.
    EXPECT_EQ(rtf_test::Texte(g),
              QStringList({QStringLiteral("Haltung 'A'"), QString(), QStringLiteral("Länge: 1.000 m"),
                           QStringLiteral("Zone 1\t12.5"), QString(), QString(), QString(3, QChar(0x2014)),
                           QStringLiteral("a{b}\\c")}));
}

// The value's right edge is what stays fixed: the template sets it at label + 50 + value, and each
// later stop is that reference minus the width of the line's own value.
TEST(ProtokollRTF, TabReferenzAusDerVorlage)
{
    // Label 200 and value 60 pixels: reference 310; a value of 55 pixels
    // gets its stop at 255 pixels.
    const QString text = QStringLiteral("{TAB_INIT}") + QString(20, u'x') + QStringLiteral("<TAB>xxxxxx\r\n") +
                         QStringLiteral("Anteil<TAB>xxxxx.");
    Fest_Messer m;
    const auto g = rtf_test::Lesen(Protokoll_RTF(text, Einstellungen(), m));
    ASSERT_EQ(g.absätze.size(), 1u);
    // 310 - 55 = 255 pixels, at 15 twips per pixel tx3825.
    EXPECT_TRUE(g.absätze[0].wörter.contains(QStringLiteral("tx%1").arg(255 * 15)));
}

TEST(ProtokollRTF, VorlageMitDerSchriftDerLetztenZeile)
{
    Fest_Messer m;
    const auto g =
        rtf_test::Lesen(Protokoll_RTF(QStringLiteral("{B}x\r\n{TAB_INIT}aa<TAB>bb\r\nc<TAB>bb"), Einstellungen(), m));
    // bold: 22 + 50 + 22 = 94; the plain value 20: stop 74 pixels.
    ASSERT_EQ(g.absätze.size(), 2u);
    // 94 - 20 = 74 pixels, tx1110. Measured in plain type the template would give 20 + 50 + 20 =
    // 90 and a stop at 70 pixels, so this number tells the two apart.
    EXPECT_TRUE(g.absätze[1].wörter.contains(QStringLiteral("tx%1").arg(74 * 15)));
    // The template carries no mark of its own; the bold comes from the "{B}x" line before it.
    EXPECT_TRUE(m.gefragt[0].fett);
    EXPECT_EQ(m.gefragt[0].name, QStringLiteral("Arial"));
    EXPECT_EQ(m.gefragt[0].punkte, 12.0);
}

// The reference comes from a template, so without one no tx is written, while the tab itself stays
// in the text.
TEST(ProtokollRTF, WertzeileOhneVorlageOhneTabStop)
{
    Fest_Messer m;
    const auto g = rtf_test::Lesen(Protokoll_RTF(QStringLiteral("a<TAB>b"), Einstellungen(), m));
    ASSERT_EQ(g.absätze.size(), 1u);
    for (const QString& w : g.absätze[0].wörter) EXPECT_FALSE(w.startsWith(u"tx")) << w.toStdString();
    EXPECT_EQ(g.absätze[0].text, QStringLiteral("a\tb"));
}

TEST(ProtokollRTF, SeitenumbruchAlsLeerzeilen)
{
    Fest_Messer m;
    EXPECT_EQ(rtf_test::Lesen(Protokoll_RTF(QStringLiteral("<NP>"), Einstellungen(), m)).absätze.size(), 25u);
    // With 0 lines the page break leaves no paragraph, and the "x" behind the mark is dropped too;
    // the one paragraph is "a".
    EXPECT_EQ(rtf_test::Lesen(Protokoll_RTF(QStringLiteral("<NP>x\r\na"), Einstellungen(0), m)).absätze.size(), 1u);
    EXPECT_EQ(rtf_test::Lesen(Protokoll_RTF(QString(), Einstellungen(), m)).absätze.size(), 1u);
}

TEST(ProtokollRTF, TrennzeichenNurAmZeilenanfang)
{
    Fest_Messer m;
    // The ninety "Å" become ninety em dashes, one for one. The leading blank in the last line is
    // enough to keep its "Å" from being replaced.
    const auto g = rtf_test::Lesen(Protokoll_RTF(
        QString(90, QChar(0xC5)) + CRLF + QStringLiteral("xÅ") + CRLF + QStringLiteral(" Å"), Einstellungen(), m));
    ASSERT_EQ(g.absätze.size(), 3u);
    EXPECT_EQ(g.absätze[0].text, QString(90, QChar(0x2014)));
    EXPECT_EQ(g.absätze[1].text, QStringLiteral("xÅ"));
    EXPECT_EQ(g.absätze[2].text, QStringLiteral("Å"));
}

TEST(ProtokollRTF, GrößeNurFürTitel)
{
    Fest_Messer m;
    const auto g =
        rtf_test::Lesen(Protokoll_RTF(QStringLiteral("{BU^}T\r\n\u00AF\r\nweiter\r\n {B}x"), Einstellungen(), m));
    // The emptied rule line still counts as a paragraph, which puts "weiter" at index 2.
    ASSERT_EQ(g.absätze.size(), 4u);
    EXPECT_TRUE(g.absätze[0].wörter.contains(QStringLiteral("fs32")));
    EXPECT_TRUE(g.absätze[2].wörter.contains(QStringLiteral("fs24")));
    // Bold and size belong to the line with the mark and are not carried over to the next unmarked
    // one.
    EXPECT_FALSE(g.absätze[2].wörter.contains(QStringLiteral("b")));
    EXPECT_EQ(g.absätze[3].text, QStringLiteral("{B}x"));  // the blank keeps the mark from being read
}

TEST(ProtokollRTF, ZeichenAußerhalbVonAnsi)
{
    QByteArray out;
    RTF_Text_Anfügen(out, QStringLiteral("ä€\u4E2D\u00AF"));
    // Characters found in code page 1252 get their byte as the substitute, so "€" (8364) is
    // followed by \'80. U+4E2D has no byte there and gets "?".
    EXPECT_EQ(out, QByteArray("\\u228\\'e4\\u8364\\'80\\u20013?\\u175\\'af"));
    QByteArray neg;
    RTF_Text_Anfügen(neg, QString(QChar(0xFFFD)));
    EXPECT_EQ(neg, QByteArray("\\u-3?"));
}

TEST(ProtokollRTF, EinstellungenAusPrintIni)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("Print.ini"));
    // The file does not exist yet, so this reads the defaults.
    const RTF_Einstellungen v = RTF_Einstellungen_Lesen(ini);
    EXPECT_EQ(v.Printer_Font, QStringLiteral("Arial"));
    EXPECT_EQ(v.Print_Strang_Space, QStringLiteral("8"));
    EXPECT_EQ(v.Print_Standart_FontSize, 12);
    EXPECT_EQ(v.Print_Higher_FontSize, 16);
    EXPECT_EQ(v.Print_NP_Row, 25);

    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Each key tries one odd form: blanks and trailing backslashes around a font name, fractions,
    // a word in place of a number, and an empty value.
    f.write(
        "[RTF]\r\nPrinter_Font=  Liberation Sans \\\\\r\nPrint_Standart_FontSize=10.5\r\n"
        "Print_Higher_FontSize=abc\r\nPrint_NP_Row=3.5\r\nPrint_Strang_Space=4.0\r\nPrinter_Seite_Font=\r\n");
    // Closing flushes the buffered bytes, so the read that follows sees the whole file.
    f.close();
    const RTF_Einstellungen e = RTF_Einstellungen_Lesen(ini);
    EXPECT_EQ(e.Printer_Font, QStringLiteral("Liberation Sans"));
    // An empty value gives Arial and not an empty font name.
    EXPECT_EQ(e.Printer_Seite_Font, QStringLiteral("Arial"));
    EXPECT_EQ(e.Print_Standart_FontSize, 10);  // halves to the even number
    // Text that is not a number gives 0, not the default of 16.
    EXPECT_EQ(e.Print_Higher_FontSize, 0);
    // 3.5 goes up to 4 where 10.5 goes down to 10, both to the even neighbour.
    EXPECT_EQ(e.Print_NP_Row, 4);
    EXPECT_EQ(e.Print_Strang_Space, QStringLiteral("4"));
}

// The format of a block's text.
QTextCharFormat Zeichen(const QTextBlock& b) { return b.begin().fragment().charFormat(); }

TEST(ProtokollDokument, GleicheZeilenWieDasRTF)
{
    Fest_Messer m;
    const QString text = QStringLiteral(
        "{BU^}Haltung 'A'\r\n\u00AF\r\n{TAB_INIT}Abfuhr<TAB>100.0\r\n{RB}Zone 1<TAB>12.5\r\n{BB}Hinweis\r\nÅÅ");
    const auto doc = Protokoll_Dokument(text, Einstellungen(), m);
    // Six source lines, five blocks: the template sets the tab reference and leaves no block.
    ASSERT_EQ(doc->blockCount(), 5);
    QTextBlock b = doc->begin();
    EXPECT_EQ(b.text(), QStringLiteral("Haltung 'A'"));
    EXPECT_EQ(Zeichen(b).fontPointSize(), 16.0);
    EXPECT_TRUE(Zeichen(b).fontUnderline());
    EXPECT_EQ(Zeichen(b).fontWeight(), QFont::Bold);
    b = b.next();
    // Only the text is compared here, because an empty block has no fragment from which Zeichen
    // could take a format.
    EXPECT_EQ(b.text(), QString());
    b = b.next();
    EXPECT_EQ(b.text(), QStringLiteral("Zone 1\t12.5"));
    EXPECT_EQ(Zeichen(b).foreground().color(), QColor(255, 0, 0));
    ASSERT_EQ(b.blockFormat().tabPositions().size(), 1);
    // The same stop as in the RTF, 155 - 39 = 116, but given in pixels and not converted to twips.
    EXPECT_EQ(b.blockFormat().tabPositions()[0].position, 116.0);
    EXPECT_EQ(Zeichen(b).fontPointSize(), 12.0);
    b = b.next();
    EXPECT_EQ(Zeichen(b).foreground().color(), QColor(0, 0, 255));
    b = b.next();
    EXPECT_EQ(b.text(), QString(2, QChar(0x2014)));
}

// The RTF opens in Qt's reader and, where LibreOffice with its Writer is
// installed, in LibreOffice's.
TEST(ProtokollRTF, AndereLeserÖffnenEs)
{
    Qt_Text_Messer m;
    const QString text = QStringLiteral("{BU^}Haltung von 'Ä'\r\n\u00AF\u00AF\r\nMenge{1}: 2.500 m³\r\nÅÅÅ");
    const QByteArray rtf = Protokoll_RTF(text, Einstellungen(), m);
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("protokoll.rtf"));
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(rtf);
    // The converter is another process and sees only what has been written out, so the file is
    // closed before it starts.
    f.close();

    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty()) GTEST_SKIP() << "LibreOffice (soffice) is not installed: the conversion check is skipped";
    // Only LibreOffice's Writer reads an RTF into text; a LibreOffice with
    // Calc alone converts nothing.
    const QDir programm = QFileInfo(QFileInfo(soffice).canonicalFilePath()).dir();
    if (!programm.exists(QStringLiteral("libswlo.so")))
        GTEST_SKIP() << "LibreOffice has no Writer (" << programm.filePath(QStringLiteral("libswlo.so")).toStdString()
                     << " is missing), which alone reads RTF: the conversion check is skipped";
    // A profile of its own: a LibreOffice the user has open would take the
    // conversion over and end it without writing anything.
    const QString profil = QUrl::fromLocalFile(dir.filePath(QStringLiteral("profil"))).toString();
    QProcess p;
    p.start(soffice, {QStringLiteral("-env:UserInstallation=") + profil, QStringLiteral("--headless"),
                      QStringLiteral("--convert-to"), QStringLiteral("txt:Text (encoded):UTF8"),
                      QStringLiteral("--outdir"), dir.path(), pfad});
    // Waits up to two minutes; a converter that does not start or does not end in that time fails
    // the test here, before the output is looked for.
    ASSERT_TRUE(p.waitForFinished(120000));
    // The converter names its output after the input, so protokoll.rtf becomes protokoll.txt in
    // the output directory.
    QFile txt(dir.filePath(QStringLiteral("protokoll.txt")));
    ASSERT_TRUE(txt.open(QIODevice::ReadOnly));
    const QString gelesen = QString::fromUtf8(txt.readAll());
    EXPECT_TRUE(gelesen.contains(QStringLiteral("Haltung von 'Ä'")));
    // The braces come back as text only if they were escaped in the RTF; unescaped they would open
    // and close a group.
    EXPECT_TRUE(gelesen.contains(QStringLiteral("Menge{1}: 2.500 m³")));
    EXPECT_TRUE(gelesen.contains(QString(3, QChar(0x2014))));
}

}  // namespace

}  // namespace protokoll_rtf_test
