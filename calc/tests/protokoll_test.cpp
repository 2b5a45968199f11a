/*
 * Checks, character by character, the text that the Prot_ functions append to a Protokoll_Puffer
 * and that Text() gives back. The tests that write start from a buffer of their own, and the calls
 * within a test build on each other, so their order fixes the expected string. Lines end in CRLF,
 * and titles and headings get a row of U+00AF below them whose length follows from the marker and
 * the text. Further tests cover mixed argument types, clearing or switching off a buffer, and the
 * change that characters beyond Latin-1 bring about.
 */
#include "calc/Protokoll.h"

#include <gtest/gtest.h>

namespace protokoll_test {

namespace {

const QString CRLF = QStringLiteral("\r\n");

QString Linie(int n) { return QString(n, QChar(0x00AF)); }

TEST(Protokoll, TitelUnterstrichZähltZeichenMinusVier)
{
    Protokoll_Puffer p;
    // 5 (prefix) + 20 characters: underline of 25 - 4 = 21, umlauts count once.
    const QString text = QStringLiteral("Haltung von 'Ä' ...X");
    ASSERT_EQ(text.size(), 20);
    // The marker {BU^} has 5 characters but only 4 are deducted, so the line is one longer than
    // the visible 20 characters.
    Prot_Titel(p, text);
    EXPECT_EQ(p.Text(), QStringLiteral("{BU^}") + text + CRLF + Linie(21) + CRLF);
}

TEST(Protokoll, ÜberschriftMitUndOhneLinie)
{
    Protokoll_Puffer p;
    // Here 3 is deducted, the length of the {U} marker, so the line is exactly as long as the
    // visible heading.
    Prot_Überschrift(p, u"Flächenberechnung mit Böschung");
    // "{U}Flächenberechnung mit Böschung" has 33 characters: 30 underline characters.
    EXPECT_EQ(p.Text(), QStringLiteral("{U}Flächenberechnung mit Böschung") + CRLF + Linie(30) + CRLF);

    Protokoll_Puffer q;
    Prot_Überschrift_Ohne_Linie(q, u"Vorgabewerte:");
    EXPECT_EQ(q.Text(), QStringLiteral("{U}Vorgabewerte:") + CRLF);
}

TEST(Protokoll, ÜberschriftRohrabzugHatSiebzigStriche)
{
    Protokoll_Puffer p;
    Prot_Überschrift(p, u"Fläche Rohr wird von der oberen Bettung und Seitenverfüllung abgezogen");
    EXPECT_TRUE(p.Text().endsWith(CRLF + Linie(70) + CRLF));
    // Together with the check above this shows that no macron stands anywhere else in the text.
    EXPECT_EQ(p.Text().count(QChar(0x00AF)), 70);
}

TEST(Protokoll, EingabeUndFormelZeilen)
{
    Protokoll_Puffer p;
    Prot_Eingabe(p, u"Abdeckung", u"AD", QStringLiteral("0.300"), u" m");
    // An empty symbol drops its parentheses along with the blank before them.
    Prot_Eingabe(p, u"Schachttiefe Anfangsschacht", {}, QStringLiteral("2.300"), u" m");
    Prot_Formel(p, u"Fläche Rohr", u"A_R", u"R²*(Pi)", u"0.170²*Pi", QStringLiteral("0.091"), u" m²");
    Prot_Nicht_Bestimmt(p, u"Die", u"Aushubtiefe", u"AT");
    Prot_Leerzeile(p);
    EXPECT_EQ(p.Text(), QStringLiteral("Abdeckung (AD): 0.300 m") + CRLF +
                            QStringLiteral("Schachttiefe Anfangsschacht: 2.300 m") + CRLF +
                            QStringLiteral("Fläche Rohr (A_R)=R²*(Pi)=0.170²*Pi=0.091 m²") + CRLF +
                            QStringLiteral("Die Aushubtiefe (AT) ist nicht bestimmt!") + CRLF + CRLF);
}

TEST(Protokoll, ZeileAusTeilen)
{
    Protokoll_Puffer p;
    const QString wert = QStringLiteral("1.500");
    Prot_Zeile(p, u"AB=", wert, QChar(u'+'), QStringLiteral("x"), u" m");
    // Prot_Text adds no line end, so a further call would go on in the same line.
    Prot_Text(p, u"a", u"b");
    EXPECT_EQ(p.Text(), QStringLiteral("AB=1.500+x m") + CRLF + QStringLiteral("ab"));
}

TEST(Protokoll, ZahlenMitFestenDezimalen)
{
    EXPECT_EQ(Prot_Zahl(0.13, 3), QStringLiteral("0.130"));
    EXPECT_EQ(Prot_Zahl(340.0f, 1), QStringLiteral("340.0"));
    EXPECT_EQ(Prot_Zahl(300, 0), QStringLiteral("300"));
}

TEST(Protokoll, ZeileMitZahlenBlanksUndTexten)
{
    // Starting from existing text shows that the calls append and do not replace.
    Protokoll_Puffer p = QStringLiteral("alt\r\n");
    const bool kurz = true;
    const QString lang(1000, QChar(u'x'));
    // 2.5 without decimals gives 3, where rounding half to even would give 2. A negative blank
    // count writes nothing, so just three blanks stand before "kurz".
    Prot_Zeile(p, u"A=", Prot_Dezimal(1.0005, 3), u'+', Prot_Dezimal(2.5, 0), u"+", Prot_Dezimal(-0.0004, 3),
               Prot_Blanks{3}, Prot_Blanks{-2}, kurz ? u"kurz" : u"viel länger", std::u16string_view(u"|sv|"),
               Prot_Dezimal(1e20, 2));
    Prot_Text(p, lang, QChar(u'.'));
    Prot_Zeile(p, Prot_Dezimal(340.0f, 1), u" mm");
    // 1.0005 is 1.00050000000000 to 15 digits: half away from zero; -0.0004
    // keeps its sign; a value beyond the fast path is written in full.
    EXPECT_EQ(p.Text(), QStringLiteral("alt") + CRLF +
                            QStringLiteral("A=1.001+3+-0.000   kurz|sv|100000000000000000000.00") + CRLF + lang +
                            QStringLiteral(".340.0 mm") + CRLF);
}

TEST(Protokoll, TitelAusTeilen)
{
    Protokoll_Puffer p;
    // The length is taken over all parts together, blanks included: 5 + 19 - 4 = 20.
    Prot_Titel(p, u"Haltung von '", QStringLiteral("S1"), u"'", Prot_Blanks{2}, u"x");
    // "{BU^}Haltung von 'S1'  x" has 24 characters: 20 underline characters.
    EXPECT_EQ(p.Text(), QStringLiteral("{BU^}Haltung von 'S1'  x") + CRLF + Linie(20) + CRLF);
    Protokoll_Puffer q;
    Prot_Überschrift(q, u"Anfangs-Schacht ", u'\'', QStringLiteral("Ä1"), u'\'');
    // "{U}Anfangs-Schacht 'Ä1'" has 23 characters: 20 underline characters.
    EXPECT_EQ(q.Text(), QStringLiteral("{U}Anfangs-Schacht 'Ä1'") + CRLF + Linie(20) + CRLF);
}

TEST(Protokoll, LeerenBehältSpeicherOderSchaltetAb)
{
    Protokoll_Puffer p;
    Prot_Zeile(p, u"alt", Prot_Dezimal(1.5, 2));
    const qsizetype kapazität = p.Kapazität_Bytes();
    Prot_Leeren(p);
    EXPECT_TRUE(p.isEmpty());
    EXPECT_EQ(p.Kapazität_Bytes(), kapazität);

    // Switched off: no line, title, underline or empty line lands in it.
    Prot_Leeren(p, false);
    Prot_Titel(p, u"Haltung");
    Prot_Eingabe(p, u"Abdeckung", u"AD", Prot_Dezimal(0.3, 3), u" m");
    Prot_Unterstrich(p, 5);
    Prot_Leerzeile(p);
    EXPECT_TRUE(p.isEmpty());
    // Clearing without the second argument switches the buffer on again; the single CRLF shows
    // that nothing written meanwhile was kept.
    Prot_Leeren(p);
    Prot_Leerzeile(p);
    EXPECT_EQ(p.Text(), CRLF);
}

TEST(Protokoll, ZeichenÜberLatin1MachenDasProtokollBreit)
{
    Protokoll_Puffer p;
    Prot_Zeile(p, u"Fläche=1.5 m²");
    // Both ä and ² lie within Latin-1, so the buffer is still narrow.
    EXPECT_FALSE(p.Breit());
    const QString name = QStringLiteral("Schacht \u2013 Nord \u20AC");
    Prot_Überschrift(p, u"Schacht '", name, u"'");
    // Latin-1 text after the change must leave the buffer wide, and the line written before it
    // must still read the same.
    Prot_Zeile(p, u"Länge");
    EXPECT_TRUE(p.Breit());
    // "{U}Schacht '" (12) + 16 + "'" = 29 characters: 26 underline characters.
    EXPECT_EQ(p.Text(), QStringLiteral("Fläche=1.5 m²") + CRLF + QStringLiteral("{U}Schacht '") + name +
                            QStringLiteral("'") + CRLF + Linie(26) + CRLF + QStringLiteral("Länge") + CRLF);
}

}  // namespace

}  // namespace protokoll_test
