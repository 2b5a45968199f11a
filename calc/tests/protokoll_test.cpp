#include "calc/Protokoll.h"

#include <gtest/gtest.h>

namespace {

const QString CRLF = QStringLiteral("\r\n");

QString Linie(int n) { return QString(n, QChar(0x00AF)); }

TEST(Protokoll, TitelUnterstrichZähltZeichenMinusVier)
{
    QString p;
    // 5 (prefix) + 20 characters: underline of 25 - 4 = 21, umlauts count once.
    const QString text = QStringLiteral("Haltung von 'Ä' ...X");
    ASSERT_EQ(text.size(), 20);
    Prot_Titel(p, text);
    EXPECT_EQ(p, QStringLiteral("{BU^}") + text + CRLF + Linie(21) + CRLF);
}

TEST(Protokoll, ÜberschriftMitUndOhneLinie)
{
    QString p;
    Prot_Überschrift(p, u"Flächenberechnung mit Böschung");
    // "{U}Flächenberechnung mit Böschung" has 33 characters: 30 underline characters.
    EXPECT_EQ(p, QStringLiteral("{U}Flächenberechnung mit Böschung") + CRLF + Linie(30) + CRLF);

    QString q;
    Prot_Überschrift_Ohne_Linie(q, u"Vorgabewerte:");
    EXPECT_EQ(q, QStringLiteral("{U}Vorgabewerte:") + CRLF);
}

TEST(Protokoll, ÜberschriftRohrabzugHatSiebzigStriche)
{
    QString p;
    Prot_Überschrift(p, u"Fläche Rohr wird von der oberen Bettung und Seitenverfüllung abgezogen");
    EXPECT_TRUE(p.endsWith(CRLF + Linie(70) + CRLF));
    EXPECT_EQ(p.count(QChar(0x00AF)), 70);
}

TEST(Protokoll, EingabeUndFormelZeilen)
{
    QString p;
    Prot_Eingabe(p, u"Abdeckung", u"AD", QStringLiteral("0.300"), u" m");
    Prot_Eingabe(p, u"Schachttiefe Anfangsschacht", {}, QStringLiteral("2.300"), u" m");
    Prot_Formel(p, u"Fläche Rohr", u"A_R", u"R²*(Pi)", u"0.170²*Pi", QStringLiteral("0.091"), u" m²");
    Prot_Nicht_Bestimmt(p, u"Die", u"Aushubtiefe", u"AT");
    Prot_Leerzeile(p);
    EXPECT_EQ(p, QStringLiteral("Abdeckung (AD): 0.300 m") + CRLF +
                     QStringLiteral("Schachttiefe Anfangsschacht: 2.300 m") + CRLF +
                     QStringLiteral("Fläche Rohr (A_R)=R²*(Pi)=0.170²*Pi=0.091 m²") + CRLF +
                     QStringLiteral("Die Aushubtiefe (AT) ist nicht bestimmt!") + CRLF + CRLF);
}

TEST(Protokoll, ZeileAusTeilen)
{
    QString p;
    const QString wert = QStringLiteral("1.500");
    Prot_Zeile(p, u"AB=", wert, QChar(u'+'), QStringLiteral("x"), u" m");
    Prot_Text(p, u"a", u"b");
    EXPECT_EQ(p, QStringLiteral("AB=1.500+x m") + CRLF + QStringLiteral("ab"));
}

TEST(Protokoll, ZahlenMitFestenDezimalen)
{
    EXPECT_EQ(Prot_Zahl(0.13, 3), QStringLiteral("0.130"));
    EXPECT_EQ(Prot_Zahl(340.0f, 1), QStringLiteral("340.0"));
    EXPECT_EQ(Prot_Zahl(300, 0), QStringLiteral("300"));
}

TEST(Protokoll, ZeileMitZahlenBlanksUndTexten)
{
    QString p = QStringLiteral("alt\r\n");
    const bool kurz = true;
    const QString lang(1000, QChar(u'x'));
    Prot_Zeile(p, u"A=", Prot_Dezimal(1.0005, 3), u'+', Prot_Dezimal(2.5, 0), u"+", Prot_Dezimal(-0.0004, 3),
               Prot_Blanks{3}, Prot_Blanks{-2}, kurz ? u"kurz" : u"viel länger", std::u16string_view(u"|sv|"),
               Prot_Dezimal(1e20, 2));
    Prot_Text(p, lang, QChar(u'.'));
    Prot_Zeile(p, Prot_Dezimal(340.0f, 1), u" mm");
    // 1.0005 is 1.00050000000000 to 15 digits: half away from zero; -0.0004
    // keeps its sign; a value beyond the fast path is written in full.
    EXPECT_EQ(p, QStringLiteral("alt") + CRLF + QStringLiteral("A=1.001+3+-0.000   kurz|sv|100000000000000000000.00") +
                     CRLF + lang + QStringLiteral(".340.0 mm") + CRLF);
}

TEST(Protokoll, TitelAusTeilen)
{
    QString p;
    Prot_Titel(p, u"Haltung von '", QStringLiteral("S1"), u"'", Prot_Blanks{2}, u"x");
    // "{BU^}Haltung von 'S1'  x" has 24 characters: 20 underline characters.
    EXPECT_EQ(p, QStringLiteral("{BU^}Haltung von 'S1'  x") + CRLF + Linie(20) + CRLF);
    QString q;
    Prot_Überschrift(q, u"Anfangs-Schacht ", u'\'', QStringLiteral("Ä1"), u'\'');
    // "{U}Anfangs-Schacht 'Ä1'" has 23 characters: 20 underline characters.
    EXPECT_EQ(q, QStringLiteral("{U}Anfangs-Schacht 'Ä1'") + CRLF + Linie(20) + CRLF);
}

TEST(Protokoll, LeerenBehältSpeicher)
{
    QString p = QStringLiteral("alt");
    Prot_Leeren(p, 1000);
    EXPECT_TRUE(p.isEmpty());
    EXPECT_GE(p.capacity(), 1000);
    const auto* daten = p.constData();
    p.append(u"neu");
    Prot_Leeren(p, 1000);
    EXPECT_TRUE(p.isEmpty());
    EXPECT_EQ(p.constData(), daten);
}

}  // namespace
