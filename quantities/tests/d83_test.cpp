// The GAEB D83 reader: records by column in code page 850, the tree of areas
// and positions, header values, and files that are no D83 file.
#include "quantities/D83.h"
#include "quantities/DA11_Pruefung.h"
#include "testing/D83_Gaeb90.h"
#include "testing/Kodierte_D83.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace d83_test {

namespace {

// Code page 850: ü 0x81, ä 0x84, ß 0xE1. Lines end in CR LF, LF and a lone CR.
const QByteArray Datei =
    "00                          AUFTR-01                          1122PPP    \r\n"
    "01Kanal M\x81hlenweg\r\n"
    "11 1\r\n"
    "12Kanalbau\r\n"
    "11 1 2\n"
    "12Erdarbeiten f\x81r Kan\x84le\n"
    "21 1 2 3\r"
    "25Aushub Graben\r"
    "25 zweite Zeile\r\n"
    "9\r\n"
    "XY\r\n"
    "52unbekannte Satzart\r\n"
    "21 1 2 4\r\n"
    "25Verf\x81llung\r\n"
    "11 2\r\n"
    "12Stra\xE1"
    "enbau\r\n"
    "21 2 1\r\n"
    "25Asphalt";

QStringList Ausgabe(const D83_Baum& b)
{
    QStringList zeilen;
    std::function<void(int32_t)> knoten = [&](int32_t k) {
        const D83_Knoten& n = b.Knoten[static_cast<std::size_t>(k)];
        // A number that is none of the file's is printed without it, as
        // korvat_export prints it.
        zeilen << QString::number(n.Tiefe) + QLatin1Char('|') + (n.Fehler ? QString() : n.OZ()) + QLatin1Char('|') +
                      n.Text;
        for (int32_t c : n.Kinder) knoten(c);
    };
    for (int32_t w : b.Wurzeln) knoten(w);
    return zeilen;
}

TEST(D83, Baum)
{
    D83_Baum b;
    ASSERT_EQ(D83_Baum_Bauen(Datei, QStringLiteral("1122PPP"), b), D83_Ergebnis::Gelesen);
    EXPECT_EQ(Ausgabe(b), (QStringList{
                              "0|01|01    Kanalbau",
                              QString::fromUtf8("1|01.02|01.02    Erdarbeiten für Kanäle"),
                              "1|01.02.003|01.02.003    Aushub Graben zweite Zeile",
                              QString::fromUtf8("1|01.02.004|01.02.004    Verfüllung"),
                              QString::fromUtf8("0|02|02    Straßenbau"),
                              // its levels alone, under a mask of two levels and a position:
                              // shown as the file holds it, beside its area at the root
                              "0||2 1    Asphalt",
                          }));
    const D83_Knoten& bereich = b.Knoten[static_cast<std::size_t>(b.Suchen(QStringLiteral("_01.02")))];
    EXPECT_TRUE(bereich.Bereich);
    EXPECT_TRUE(bereich.Wählbar());
    EXPECT_FALSE(b.Knoten[static_cast<std::size_t>(b.Suchen(QStringLiteral("_01")))].Wählbar());
    EXPECT_FALSE(b.Knoten[static_cast<std::size_t>(b.Suchen(QStringLiteral("_01.02.003")))].Bereich);
}

TEST(D83, MaskeDesProjektsBestimmtDieBreiten)
{
    D83_Baum b;
    ASSERT_EQ(D83_Baum_Bauen(Datei, QStringLiteral("112PPPP"), b), D83_Ergebnis::Gelesen);
    EXPECT_GE(b.Suchen(QStringLiteral("_01.2.0003")), 0);
    EXPECT_GE(b.Suchen(QStringLiteral("_01.2")), 0);
}

TEST(D83, SonderfälleDerSätze)
{
    // A "25" without a "21" before it: position 0, which cannot be taken; an
    // area part longer than its width stays whole; a level without digits
    // in the mask keeps its own; an area whose upper area the file lacks
    // stands at the root.
    const QByteArray d = "11 123\r\n12Eins\r\n25ohne Position\r\n11 1 5 7\r\n12Tief\r\n";
    D83_Baum b;
    ASSERT_EQ(D83_Baum_Bauen(d, QStringLiteral("1122PPP"), b), D83_Ergebnis::Gelesen);
    EXPECT_EQ(Ausgabe(b),
              (QStringList{"0|123|123    Eins", "0||123.000    ohne Position", "0|01.05.7|01.05.7    Tief"}));
    const D83_Knoten& ohne = b.Knoten[static_cast<std::size_t>(b.Suchen(QStringLiteral("_123.000")))];
    EXPECT_FALSE(ohne.Wählbar());
    EXPECT_EQ(ohne.Grund, QStringLiteral("Vor diesem Kurztext steht keine Position (Satz 21)."));
    EXPECT_EQ(b.Positionen, 0);
}

// Every area (record 11) and position (record 21) has its node, also where
// no text record follows it, in every way programs write tenders: zeros or
// blanks in front, one place a level with an index place, blank-separated
// parts without a mask. A file that yields no position, or none with a
// short text, says so.
TEST(D83, JederBereichUndJedePositionHatIhrenKnoten)
{
    const auto gaeb90 = [](const QByteArray& maske, std::vector<std::vector<D83_Satz>> teile) {
        std::vector<D83_Satz> sätze;
        for (auto& t : teile) sätze.insert(sätze.end(), t.begin(), t.end());
        return D83_Gaeb90_Datei(maske, sätze);
    };
    const QString kein_kurztext = QStringLiteral("Keine Position der D83-Datei hat einen Kurztext (Satz 25).");
    struct Fall {
        const char* name;
        QByteArray bytes;
        QStringList baum;
        int32_t positionen;
        QString hinweis;
    };
    const Fall fälle[] = {
        {"Nullen vorn, ohne Texte",
         gaeb90("1122PPP00", {{D83_Nur_Bereich("01"), D83_Nur_Bereich("0102"), D83_Nur_Position("0102003"),
                               D83_Nur_Position("0102010")}}),
         {"0|01|01    (ohne Bezeichnung)", "1|01.02|01.02    (ohne Bezeichnung)",
          "1|01.02.003|01.02.003    (ohne Kurztext)", "1|01.02.010|01.02.010    (ohne Kurztext)"},
         2,
         kein_kurztext},
        {"Leerzeichen vorn, ein Kurztext",
         gaeb90("1122PPP00", {D83_Bereich(" 1", "Erdarbeiten"),
                              D83_Bereich(" 1 2",
                                          "Gr\x84"
                                          "ben"),
                              {D83_Nur_Position(" 1 2  3")},
                              D83_Position(" 1 2 10", "Verf\x81llung")}),
         {"0|01|01    Erdarbeiten", "1|01.02|01.02    Gräben", "1|01.02.003|01.02.003    (ohne Kurztext)",
          "1|01.02.010|01.02.010    Verfüllung"},
         2,
         QString()},
        {"eine Stelle je Ebene, Index",
         gaeb90("12PPPI000", {{D83_Nur_Bereich("1")},
                              D83_Bereich("12",
                                          "Gr\x84"
                                          "ben"),
                              {D83_Nur_Position("12003A")}}),
         // The project's numbers have no index: shown with it, not taken.
         {"0|01|01    (ohne Bezeichnung)", "1|01.02|01.02    Gräben", "1||01.02.003 A    (ohne Kurztext)"},
         1,
         kein_kurztext},
        {"Teile ohne Maske, ohne Texte",
         "11 1\r\n11 1 2\r\n21 1 2 3\r\n25     \r\n",
         {"0|01|01    (ohne Bezeichnung)", "1|01.02|01.02    (ohne Bezeichnung)",
          "1|01.02.003|01.02.003    (ohne Kurztext)"},
         1,
         kein_kurztext},
        {"nur Bereiche",
         gaeb90("1122PPP00", {D83_Bereich("01", "Erdarbeiten"), D83_Bereich("0102",
                                                                            "Gr\x84"
                                                                            "ben")}),
         {"0|01|01    Erdarbeiten", "1|01.02|01.02    Gräben"},
         0,
         QStringLiteral("Die D83-Datei enthält keine Position (Satz 21).")},
        {"nur der Kopf",
         gaeb90("1122PPP00", {}),
         {},
         0,
         QStringLiteral("Die D83-Datei enthält weder Bereiche (Satz 11) noch Positionen (Satz 21).")},
        {"Bereich doppelt",
         gaeb90("1122PPP00", {D83_Bereich("01", "Eins"), D83_Bereich("0102", "Zwei"),
                              D83_Bereich("0102", "Noch einmal"), D83_Position("0102003", "Aushub")}),
         {"0|01|01    Eins", "1|01.02|01.02    Zwei", "1||01.02    Noch einmal", "1|01.02.003|01.02.003    Aushub"},
         1,
         QString()},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        D83_Baum b;
        ASSERT_EQ(D83_Baum_Bauen(f.bytes, QStringLiteral("1122PPP"), b), D83_Ergebnis::Gelesen);
        EXPECT_EQ(Ausgabe(b), f.baum);
        EXPECT_EQ(b.Positionen, f.positionen);
        EXPECT_EQ(b.Hinweis, f.hinweis);
        // A position without its short text is the tender's all the same.
        for (const D83_Knoten& k : b.Knoten) {
            if (!k.Bereich && !k.Fehler) {
                EXPECT_TRUE(k.Wählbar()) << k.Text.toStdString();
            }
        }
    }
    D83_Baum b;
    ASSERT_EQ(D83_Baum_Bauen(fälle[6].bytes, QStringLiteral("1122PPP"), b), D83_Ergebnis::Gelesen);
    EXPECT_EQ(b.Knoten[2].Grund, QStringLiteral("Die Ordnungszahl 01.02 steht im LV schon bei einem anderen Bereich."));
}

// A tender whose numbers have more digits than the project's mask gives:
// the picker shows them whole, never cut to another position, and marks
// them with the reason the DA11 check gives. Leading zeros are no digits of
// the number.
TEST(D83, TeileMitMehrStellenAlsDieMaskeBleibenGanz)
{
    const QByteArray d =
        "11 1\r\n12Eins\r\n"
        "11 1 1\r\n12Bereich\r\n21 1 1 1010\r\n25zu breit\r\n21 1 1 0010\r\n25passt\r\n"
        "11 1 123\r\n12Ebene zu breit\r\n21 1 123 5\r\n25darin\r\n"
        "11 1 0012\r\n12Nullen vorn\r\n21 1 12 7\r\n25darin\r\n";
    D83_Baum b;
    ASSERT_EQ(D83_Baum_Bauen(d, QStringLiteral("1122PPP"), b), D83_Ergebnis::Gelesen);
    EXPECT_GE(b.Suchen(QStringLiteral("_01.123")), 0);
    EXPECT_GE(b.Suchen(QStringLiteral("_01.12")), 0);
    const struct {
        const char* oz;
        QString fehler;
    } positionen[] = {
        {"01.01.1010", OZ_Fehler_Zu_Breit},
        {"01.01.010", QString()},
        {"01.123.005", OZ_Fehler_Zu_Breit},
        {"01.12.007", QString()},
    };
    const OZ_Maske maske = OZ_Maske_Lesen(QStringLiteral("1122PPP"));
    for (const auto& f : positionen) {
        const QString oz = QString::fromLatin1(f.oz);
        const int32_t k = b.Suchen(QLatin1Char('_') + oz);
        ASSERT_GE(k, 0) << f.oz;
        ASSERT_EQ(b.Knoten[static_cast<std::size_t>(k)].OZ(), oz);
        QString fehler;
        EXPECT_EQ(OZ_Normalisieren(oz, maske, fehler), oz) << f.oz;
        EXPECT_EQ(fehler, f.fehler) << f.oz;
        EXPECT_EQ(b.Knoten[static_cast<std::size_t>(k)].Wählbar(), f.fehler.isEmpty()) << f.oz;
        EXPECT_TRUE(b.Knoten[static_cast<std::size_t>(k)].Grund.startsWith(f.fehler)) << f.oz;
    }
}

TEST(D83, KopfWerte)
{
    bool gefunden = false;
    EXPECT_EQ(D83_Kopf_Wert(Datei, D83_Kopf::Auftrag, gefunden), "AUFTR-01");
    EXPECT_TRUE(gefunden);
    EXPECT_EQ(D83_Kopf_Wert(Datei, D83_Kopf::OZ_Maske, gefunden), "1122PPP");
    EXPECT_EQ(D83_Kopf_Wert(Datei, D83_Kopf::Überschrift, gefunden), QString::fromUtf8("Kanal Mühlenweg"));
    EXPECT_EQ(D83_Kopf_Wert("11 1\r\n", D83_Kopf::Überschrift, gefunden), "");
    EXPECT_FALSE(gefunden);
}

TEST(D83, KeineD83Datei)
{
    QTemporaryDir dir;
    const QString xml = dir.filePath(QStringLiteral("a.X83"));
    QFile f(xml);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("11 1\r\n12Bereich\r\n<?xml version=\"1.0\"?>\r\n<GAEB/>\r\n");
    f.close();
    D83_Baum b;
    QString meldung;
    EXPECT_EQ(D83_Baum_Lesen(xml, QStringLiteral("1122PPP"), b, meldung), D83_Ergebnis::Kein_D83);
    EXPECT_TRUE(b.Knoten.empty());
    EXPECT_TRUE(meldung.contains(QStringLiteral("keine GAEB-D83-Datei")));
    EXPECT_EQ(D83_Baum_Lesen(dir.filePath(QStringLiteral("fehlt.D83")), QStringLiteral("1122PPP"), b, meldung),
              D83_Ergebnis::Nicht_Lesbar);
    EXPECT_TRUE(meldung.contains(QStringLiteral("fehlt.D83")));
    // A NUL byte within a record is binary data, not padding.
    EXPECT_EQ(D83_Baum_Bauen(QByteArray("11 1\0\0\0 2", 9), QStringLiteral("1122PPP"), b), D83_Ergebnis::Kein_D83);
}

}  // namespace

namespace {

TEST(D83, LinesOfBlanksAndUnknownRecordsAreSkipped)
{
    struct Fall {
        QByteArray bytes;
        std::size_t knoten;
        bool leer;
    };
    // A new user's file of one line of blanks is an empty tender, not a
    // refused file (the tree tells it is empty); records no reader names
    // change nothing.
    const Fall fälle[] = {
        {QByteArray("     \r\n"), 0, true},
        {QByteArray("11 1\r\n12Bereich\r\nXY unbekannt\r\n99\r\n   \r\n21 1 2 3\r\n25Rohr\r\n"), 2, false},
        {QByteArray(""), 0, true},
        {QByteArray("\r\n"), 0, true},
        {QByteArray("\xEF\xBB\xBF\n\t\n"), 0, true},
        {QByteArray("99\r\n"), 0, false},
    };
    for (const Fall& f : fälle) {
        D83_Baum b;
        EXPECT_EQ(D83_Baum_Bauen(f.bytes, QStringLiteral("1122PPP"), b), D83_Ergebnis::Gelesen) << f.bytes.constData();
        EXPECT_EQ(b.Knoten.size(), f.knoten);
        EXPECT_EQ(b.Leer, f.leer) << f.bytes.constData();
    }
}

TEST(D83, APipeIsRefusedWithoutWaiting)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("rohr.D83"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    D83_Baum b;
    QString meldung;
    EXPECT_EQ(D83_Baum_Lesen(fifo, QStringLiteral("1122PPP"), b, meldung), D83_Ergebnis::Nicht_Lesbar);
    EXPECT_TRUE(meldung.contains(QStringLiteral("kann nicht gelesen werden")));
    EXPECT_EQ(D83_Baum_Lesen(dir.path(), QStringLiteral("1122PPP"), b, meldung), D83_Ergebnis::Nicht_Lesbar);
}

// An editor may put a UTF-8 byte order mark before the first record: it is
// skipped, so the first area stays, and the texts are read as UTF-8.
TEST(D83, EineByteOrderMarkeWirdUebersprungen)
{
    const QByteArray bom("\xEF\xBB\xBF");
    const QByteArray datei = bom +
                             "11 1\r\n12Kanalbau M\xC3\xBChlenweg\r\n11 1 2\r\n12Gr\xC3\xA4"
                             "ben\r\n21 1 2 3\r\n25Aushub\r\n";
    D83_Baum b;
    ASSERT_EQ(D83_Baum_Bauen(datei, QStringLiteral("1122PPP"), b), D83_Ergebnis::Gelesen);
    ASSERT_EQ(b.Knoten.size(), 3u);
    EXPECT_EQ(b.Knoten[0].Text, QStringLiteral("01    Kanalbau Mühlenweg"));
    EXPECT_EQ(b.Knoten[1].Text, QStringLiteral("01.02    Gräben"));
    bool gefunden = false;
    EXPECT_EQ(D83_Kopf_Wert(bom + "01Kanal M\xC3\xBChlenweg\r\n", D83_Kopf::Überschrift, gefunden),
              QStringLiteral("Kanal Mühlenweg"));
    EXPECT_TRUE(gefunden);

    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("bom.D83"));
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bom + "00" + QByteArray(26, ' ') + "AUFTR-01\r\n01Kopf\r\n" + datei.mid(3));
    f.close();
    QString meldung;
    ASSERT_EQ(D83_Baum_Lesen(pfad, QStringLiteral("1122PPP"), b, meldung), D83_Ergebnis::Gelesen);
    EXPECT_EQ(b.Wurzeln.size(), 1u);
    QString wert;
    ASSERT_EQ(D83_Kopf_Lesen(pfad, D83_Kopf::Auftrag, wert, gefunden, meldung), D83_Ergebnis::Gelesen);
    EXPECT_TRUE(gefunden);
    EXPECT_EQ(wert, QStringLiteral("AUFTR-01"));
}

// A tender saved as UTF-8 (with a mark or without) is read as UTF-8, one in
// code page 850 (a mark before it or not) as code page 850: the picker's
// tree and the heading taken from the file show its letters, from the
// bytes and from the file alike.
TEST(D83, EveryEncodingAProgramSavesReadsAsTheSameTender)
{
    QTemporaryDir dir;
    for (const D83_Fassung& f : D83_Wie_Programme_Sie_Schreiben()) {
        SCOPED_TRACE(f.name);
        D83_Baum b;
        ASSERT_EQ(D83_Baum_Bauen(f.bytes, QStringLiteral("1122PPP"), b), D83_Ergebnis::Gelesen);
        EXPECT_EQ(Ausgabe(b), f.Baum);
        bool gefunden = false;
        EXPECT_EQ(D83_Kopf_Wert(f.bytes, D83_Kopf::Überschrift, gefunden), f.Überschrift);
        EXPECT_TRUE(gefunden);

        const QString pfad = dir.filePath(QString::fromUtf8(f.name) + QStringLiteral(".D83"));
        QFile datei(pfad);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(f.bytes);
        datei.close();
        QString meldung, wert;
        ASSERT_EQ(D83_Baum_Lesen(pfad, QStringLiteral("1122PPP"), b, meldung), D83_Ergebnis::Gelesen);
        EXPECT_EQ(Ausgabe(b), f.Baum);
        ASSERT_EQ(D83_Kopf_Lesen(pfad, D83_Kopf::Überschrift, wert, gefunden, meldung), D83_Ergebnis::Gelesen);
        EXPECT_EQ(wert, f.Überschrift);
        ASSERT_EQ(D83_Kopf_Lesen(pfad, D83_Kopf::OZ_Maske, wert, gefunden, meldung), D83_Ergebnis::Gelesen);
        EXPECT_EQ(wert, QStringLiteral("1122PPP"));
    }
}

// A file over the limit is refused before a byte of it is read (a sparse
// file: no disk is filled), and the message names the limit.
TEST(D83, ZuGroßeDateiNenntDieGrenze)
{
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("gross.D83"));
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("00" + QByteArray(26, ' ') + "AUFTR-01\r\n");
    ASSERT_TRUE(f.resize(D83_Max_Bytes + 1));
    f.close();
    D83_Baum b;
    QString meldung, wert;
    bool gefunden = true;
    EXPECT_EQ(D83_Baum_Lesen(pfad, QStringLiteral("1122PPP"), b, meldung), D83_Ergebnis::Zu_Groß);
    EXPECT_TRUE(meldung.contains(QStringLiteral("größer als 64 MiB"))) << meldung.toStdString();
    EXPECT_EQ(D83_Kopf_Lesen(pfad, D83_Kopf::Auftrag, wert, gefunden, meldung), D83_Ergebnis::Zu_Groß);
    EXPECT_FALSE(gefunden);
    EXPECT_TRUE(meldung.contains(QStringLiteral("64 MiB")));
    // Exactly at the limit is read.
    ASSERT_TRUE(QFile::resize(pfad, D83_Max_Bytes));
    EXPECT_EQ(D83_Kopf_Lesen(pfad, D83_Kopf::Auftrag, wert, gefunden, meldung), D83_Ergebnis::Gelesen);
    EXPECT_TRUE(gefunden);
    EXPECT_EQ(wert, QStringLiteral("AUFTR-01"));
}

// ------------------------------------------- numbers cut by the file's mask

// The OZ field of one record, cut by the file's mask and written in the
// project's: zeros or blanks in front, one place a level, the index no part
// of the number, and each number the mask cannot give with its reason.
TEST(D83_Maske, NummernNachDerMaskeDerDatei)
{
    struct Fall {
        const char* maske;    // record 00
        const char* typ;      // "11" area, "21" position
        const char* feld;     // columns 3-11
        const char* projekt;  // the project's mask
        const char* oz;       // the dotted number; "" where it is marked
        const char* grund;    // part of the reason; "" where it can be taken
    };
    const Fall fälle[] = {
        {"1122PPP00", "21", "0101001", "1122PPP", "01.01.001", ""},
        {"1122PPP00", "21", " 1 1  1", "1122PPP", "01.01.001", ""},
        {"1122PPP00", "21", " 1 2 10", "1122PPP", "01.02.010", ""},
        {"1122PPP00", "11", "0101", "1122PPP", "01.01", ""},
        {"1122PPP00", "11", "01", "1122PPP", "01", ""},
        {"1122PPP00", "11", "0100000", "1122PPP", "01", ""},  // places below it zeros
        {"1P0000000", "21", "11", "1PPP", "1.001", ""},
        {"12PP00000", "21", "1101", "12PPP", "1.1.001", ""},
        {"1122PPPPI", "11", "10", "1122PPPP", "10", ""},
        {"1122PPPPI", "11", "1010", "1122PPPP", "10.10", ""},
        {"1122PPPPI", "21", "1010   1 ", "1122PPPP", "10.10.0001", ""},
        {"112233PPP", "21", "010203004", "112233PPP", "01.02.03.004", ""},  // every place used
        {"1122PPP00", "21", "0101001", "1122PPPP", "01.01.0001", ""},       // the project's widths
        {"PPPP00000", "21", "0007", "PPP", "007", ""},
        // The numbers the mask cannot give.
        {"1122PPP00", "21", "01A1001", "1122PPP", "", "keine Ziffer"},
        {"1122PPP00", "21", "0101000", "1122PPP", "", "Positionsnummer gleich 0"},
        {"1122PPP00", "21", "0001001", "1122PPP", "", "Ebene 1 gleich 0"},
        {"1122PPP00", "21", "01  001", "1122PPP", "", "fehlt die Ebene 2"},
        {"1122PPP00", "21", "0101", "1122PPP", "", "keine Positionsnummer"},
        {"PPPP00000", "11", "0001", "1122PPP", "", "tiefer"},
        {"1PPP00000", "11", "1001", "1PPP", "", "tiefer"},
        {"1122PPP00", "21", "0101001X", "1122PPP", "", "nicht vergibt"},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(std::string(f.maske) + " " + f.typ + " '" + f.feld + "' " + f.projekt);
        std::vector<D83_Satz> sätze;
        if (QByteArray(f.typ) == "11")
            sätze = D83_Bereich(f.feld, "Bereich");
        else
            sätze = D83_Position(f.feld, "Position");
        D83_Baum b;
        ASSERT_EQ(D83_Baum_Bauen(D83_Gaeb90_Datei(f.maske, sätze), QString::fromLatin1(f.projekt), b),
                  D83_Ergebnis::Gelesen);
        ASSERT_EQ(b.Knoten.size(), 1u);
        const D83_Knoten& k = b.Knoten.front();
        EXPECT_EQ(k.Fehler, *f.oz == 0);
        EXPECT_TRUE(k.Grund.contains(QString::fromUtf8(f.grund))) << k.Grund.toStdString();
        if (*f.oz) {
            EXPECT_EQ(k.OZ(), QString::fromLatin1(f.oz));
            EXPECT_TRUE(k.Text.startsWith(QString::fromLatin1(f.oz) + QStringLiteral("    ")));
        } else {
            // Shown as the file holds it, never as a number of another position.
            EXPECT_TRUE(k.Text.startsWith(QString::fromLatin1(f.feld).trimmed() + QStringLiteral("    ")));
            EXPECT_FALSE(k.Wählbar());
        }
    }
}

// Every habit of the programs that write tenders reads as the same tree;
// files written by blank-separated parts, whatever their mask, read as they
// always did (the fixtures above: "21 1 2 3" under "1122PPP").
TEST(D83_Maske, JedeGewohnheitGibtDenselbenBaum)
{
    for (const D83_Gewohnheit& g : D83_Wie_Ausschreibungen_Sie_Schreiben()) {
        SCOPED_TRACE(g.name);
        D83_Baum b;
        ASSERT_EQ(D83_Baum_Bauen(g.bytes, g.projekt_maske, b), D83_Ergebnis::Gelesen);
        EXPECT_EQ(Ausgabe(b), g.Baum);
        for (const D83_Knoten& k : b.Knoten)
            EXPECT_EQ(k.Wählbar(), k.OZ().contains(QLatin1Char('.'))) << k.Text.toStdString();
    }
}

// A tender without areas: its positions can be taken only where the
// project's mask has no levels either; otherwise each says why.
TEST(D83_Maske, EinLvOhneBereiche)
{
    std::vector<D83_Satz> sätze = D83_Position("0001", "Erste");
    for (const D83_Satz& s : D83_Position("0002", "Zweite")) sätze.push_back(s);
    const QByteArray datei = D83_Gaeb90_Datei("PPPP00000", sätze);
    D83_Baum b;
    ASSERT_EQ(D83_Baum_Bauen(datei, QStringLiteral("PPPP"), b), D83_Ergebnis::Gelesen);
    ASSERT_EQ(b.Knoten.size(), 2u);
    for (const D83_Knoten& k : b.Knoten) {
        EXPECT_TRUE(k.Wählbar());
        EXPECT_TRUE(k.Grund.isEmpty());
    }
    EXPECT_EQ(b.Knoten[1].OZ(), QStringLiteral("0002"));
    ASSERT_EQ(D83_Baum_Bauen(datei, QStringLiteral("1122PPP"), b), D83_Ergebnis::Gelesen);
    ASSERT_EQ(b.Knoten.size(), 2u);
    for (const D83_Knoten& k : b.Knoten) {
        EXPECT_FALSE(k.Wählbar());
        EXPECT_FALSE(k.Fehler);
        EXPECT_TRUE(k.Grund.contains(QStringLiteral("keine Bereiche"))) << k.Grund.toStdString();
    }
    // The same from a file without a mask of its own, by its parts.
    ASSERT_EQ(D83_Baum_Bauen("21 1\r\n25Erste\r\n", QStringLiteral("1122PPP"), b), D83_Ergebnis::Gelesen);
    ASSERT_EQ(b.Knoten.size(), 1u);
    EXPECT_FALSE(b.Knoten[0].Wählbar());
    EXPECT_TRUE(b.Knoten[0].Grund.contains(QStringLiteral("keine Bereiche")));
    ASSERT_EQ(D83_Baum_Bauen("21 1\r\n25Erste\r\n", QStringLiteral("PPP"), b), D83_Ergebnis::Gelesen);
    EXPECT_TRUE(b.Knoten[0].Wählbar());
    EXPECT_EQ(b.Knoten[0].OZ(), QStringLiteral("001"));
}

// A position whose levels are not the project's: its number would be
// billed filled with zeros or cut.
TEST(D83_Maske, EbenenDieNichtZurMaskeDesProjektsPassen)
{
    D83_Baum b;
    ASSERT_EQ(D83_Baum_Bauen(D83_Gaeb90_Datei("1P0000000", D83_Position("11", "Eins")), QStringLiteral("1122PPP"), b),
              D83_Ergebnis::Gelesen);
    ASSERT_EQ(b.Knoten.size(), 1u);
    EXPECT_FALSE(b.Knoten[0].Wählbar());
    EXPECT_FALSE(b.Knoten[0].Fehler);
    EXPECT_TRUE(b.Knoten[0].Grund.contains(QStringLiteral("hat 1 Ebene,")));
}

// Each reason as it stands in the picker's line, for one and for two
// levels, the tender's and the project's, and for a position outside every
// area: in a tender without areas, or before the first area of one with
// them.
TEST(D83_Maske, GründeSagenEbenenInEinzahlUndMehrzahl)
{
    std::vector<D83_Satz> ein_bereich = D83_Bereich("1", "Eins");
    for (const D83_Satz& s : D83_Position("11", "Eine Ebene")) ein_bereich.push_back(s);
    const QByteArray eine_ebene = D83_Gaeb90_Datei("1P0000000", ein_bereich);
    const QByteArray zwei_ebenen = D83_Gaeb90_Datei("1122PPP00", D83_Position("0102003", "Zwei Ebenen"));
    const QByteArray ohne_bereiche = D83_Gaeb90_Datei("PPPP00000", D83_Position("0007", "Ohne Bereich"));
    const QByteArray vorweg = "21 5\r\n25Vorweg\r\n11 1\r\n12Eins\r\n11 1 2\r\n12Zwei\r\n21 1 2 3\r\n25Drin\r\n";
    const QByteArray nur_position = "21 5\r\n25Allein\r\n";
    const QByteArray teile =
        "11 1\r\n12Eins\r\n11 1 2\r\n12Zwei\r\n21 1 2 3A\r\n25Buchstabe\r\n21 1 2 0\r\n25Null\r\n"
        "21 1 2 3\r\n25Drei\r\n11 1 2B\r\n12Bereich mit Buchstabe\r\n21 1 2B 4\r\n25Darin\r\n"
        "11 1 0\r\n12Bereich 0\r\n21 1 0 5\r\n25Auch darin\r\n";
    const QString lv_ohne = QStringLiteral(
        "Das LV hat keine Bereiche, die 'Maske der Ordnungszahl' des Projekts ('%1') "
        "verlangt aber %2: eine Position ohne Bereich kann nur unter einer Maske ohne "
        "Ebenen (z. B. 'PPPP') übernommen werden.");
    const QString davor = QStringLiteral(
        "Die Position steht vor dem ersten Bereich des LV und hat so keine Ebene, die "
        "'Maske der Ordnungszahl' des Projekts ('%1') verlangt aber %2.");
    struct Fall {
        QByteArray datei;
        const char* projekt;
        const char* text;  // the node's text
        QString grund;
    };
    const Fall fälle[] = {
        {eine_ebene, "1122PPP", "01.001    Eine Ebene",
         QStringLiteral("Die Ordnungszahl hat 1 Ebene, die 'Maske der Ordnungszahl' des Projekts ('1122PPP') verlangt "
                        "2 Ebenen.")},
        {eine_ebene, "1PPP", "1.001    Eine Ebene", QString()},
        {zwei_ebenen, "1PPP", "1.2.003    Zwei Ebenen",
         QStringLiteral("Die 'Ordnungszahl' hat mehr Ebenen als die Maske zulässt. "
                        "Die Ordnungszahl hat 2 Ebenen, die 'Maske der Ordnungszahl' des Projekts ('1PPP') verlangt "
                        "1 Ebene.")},
        {zwei_ebenen, "PPPP", "1.2.0003    Zwei Ebenen",
         QStringLiteral("Die 'Ordnungszahl' hat mehr Ebenen als die Maske zulässt. "
                        "Die Ordnungszahl hat 2 Ebenen, die 'Maske der Ordnungszahl' des Projekts ('PPPP') hat keine "
                        "Ebenen.")},
        {ohne_bereiche, "1PPP", "007    Ohne Bereich", lv_ohne.arg(QStringLiteral("1PPP"), QStringLiteral("1 Ebene"))},
        {ohne_bereiche, "1122PPP", "007    Ohne Bereich",
         lv_ohne.arg(QStringLiteral("1122PPP"), QStringLiteral("2 Ebenen"))},
        {nur_position, "1122PPP", "5    Allein", lv_ohne.arg(QStringLiteral("1122PPP"), QStringLiteral("2 Ebenen"))},
        {vorweg, "1122PPP", "5    Vorweg", davor.arg(QStringLiteral("1122PPP"), QStringLiteral("2 Ebenen"))},
        {vorweg, "1122PPP", "01.02.003    Drin", QString()},
        {vorweg, "1PPP", "5    Vorweg", davor.arg(QStringLiteral("1PPP"), QStringLiteral("1 Ebene"))},
        {vorweg, "1PPP", "1 2 3    Drin",
         QStringLiteral("Die 'Ordnungszahl' hat mehr Ebenen als die Maske zulässt. "
                        "Die Ordnungszahl hat 2 Ebenen, die 'Maske der Ordnungszahl' des Projekts ('1PPP') verlangt "
                        "1 Ebene.")},
        {"11 2\r\n12Stra\xE1"
         "enbau\r\n21 2 1\r\n25Asphalt\r\n",
         "1122PPP", "2 1    Asphalt",
         QStringLiteral("Die Ordnungszahl hat 1 Ebene, die 'Maske der Ordnungszahl' des Projekts ('1122PPP') verlangt "
                        "2 Ebenen.")},
        {D83_Gaeb90_Datei("1122PPP00",
                          [] {
                              std::vector<D83_Satz> s = D83_Position("0102003", "Erste");
                              for (const D83_Satz& z : D83_Position("0102003", "Zweite")) s.push_back(z);
                              return s;
                          }()),
         "1122PPP", "01.02.003    Zweite",
         QStringLiteral("Die Ordnungszahl 01.02.003 steht im LV schon bei einer anderen Position.")},
        // Read by its parts: a letter or a 0 in the position's own number or
        // in an area's level, and the positions of such an area. A number
        // that cannot be taken is shown as the file holds it, never joined
        // with its area's levels: the position 3 after "3A" is no other's.
        {teile, "1122PPP", "1 2 3A    Buchstabe",
         QStringLiteral(
             "In der Ordnungszahl '1 2 3A' steht in der Positionsnummer ein Zeichen, das keine Ziffer ist.")},
        {teile, "1122PPP", "1 2 0    Null",
         QStringLiteral("In der Ordnungszahl '1 2 0' ist die Positionsnummer gleich 0.")},
        {teile, "1122PPP", "01.02.003    Drei", QString()},
        {teile, "1122PPP", "1 2B    Bereich mit Buchstabe",
         QStringLiteral("In der Ordnungszahl '1 2B' steht in der Ebene 2 ein Zeichen, das keine Ziffer ist.")},
        {teile, "1122PPP", "1 2B 4    Darin",
         QStringLiteral("Der Bereich der Position hat keine gültige Ordnungszahl.")},
        {teile, "1122PPP", "1 0    Bereich 0", QStringLiteral("In der Ordnungszahl '1 0' ist die Ebene 2 gleich 0.")},
        {teile, "1122PPP", "1 0 5    Auch darin",
         QStringLiteral("Der Bereich der Position hat keine gültige Ordnungszahl.")},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(std::string(f.projekt) + " " + f.text);
        D83_Baum b;
        ASSERT_EQ(D83_Baum_Bauen(f.datei, QString::fromLatin1(f.projekt), b), D83_Ergebnis::Gelesen);
        const auto k = std::find_if(b.Knoten.begin(), b.Knoten.end(),
                                    [&](const D83_Knoten& n) { return n.Text == QString::fromUtf8(f.text); });
        ASSERT_NE(k, b.Knoten.end());
        EXPECT_EQ(k->Grund, f.grund);
        EXPECT_EQ(k->Wählbar(), f.grund.isEmpty());
    }
    // An area whose number is none of the tender's stands at the root, its
    // positions beside it.
    D83_Baum b;
    ASSERT_EQ(D83_Baum_Bauen(teile, QStringLiteral("1122PPP"), b), D83_Ergebnis::Gelesen);
    EXPECT_EQ(Ausgabe(b).mid(2), (QStringList{"1||1 2 3A    Buchstabe", "1||1 2 0    Null",
                                              "1|01.02.003|01.02.003    Drei", "0||1 2B    Bereich mit Buchstabe",
                                              "0||1 2B 4    Darin", "0||1 0    Bereich 0", "0||1 0 5    Auch darin"}));
}

// Each number is read on its own: one written by blank-separated parts
// among zero-filled ones is read by its parts, and the others by the mask.
// Without record 00, or under a mask that breaks the rules, every number is
// read by its parts and the file says why (the mask named).
TEST(D83_Maske, JedeOrdnungszahlFürSich)
{
    const QByteArray lose =
        D83_Gaeb90_Gruppen("1122PPP00", {D83_Bereich("01", "Kanalbau"), D83_Bereich("0101", "Erdarbeiten"),
                                         D83_Position("0101001", "Eins"), D83_Position("0101002", "Zwei"),
                                         D83_Position("1 1 3", "Drei"), D83_Position("0101004", "Vier")});
    D83_Baum b;
    ASSERT_EQ(D83_Baum_Bauen(lose, QStringLiteral("1122PPP"), b), D83_Ergebnis::Gelesen);
    EXPECT_EQ(Ausgabe(b), (QStringList{"0|01|01    Kanalbau", "1|01.01|01.01    Erdarbeiten",
                                       "1|01.01.001|01.01.001    Eins", "1|01.01.002|01.01.002    Zwei",
                                       "1|01.01.003|01.01.003    Drei", "1|01.01.004|01.01.004    Vier"}));
    for (const D83_Knoten& k : b.Knoten) EXPECT_EQ(k.Wählbar(), k.OZ() != QStringLiteral("01")) << k.Text.toStdString();
    EXPECT_EQ(b.Maske_Hinweis, QString());

    // A broken mask: named, and the blank-filled numbers read by parts.
    const QByteArray blanks =
        D83_Gaeb90_Datei("11X2PPP00", {D83_Nur_Bereich(" 1"), D83_Nur_Bereich(" 1 1"), D83_Nur_Position(" 1 1  1")});
    ASSERT_EQ(D83_Baum_Bauen(blanks, QStringLiteral("1122PPP"), b), D83_Ergebnis::Gelesen);
    EXPECT_GE(b.Suchen(QStringLiteral("_01.01.001")), 0);
    EXPECT_TRUE(b.Maske_Hinweis.contains(QStringLiteral("('11X2PPP00')"))) << b.Maske_Hinweis.toStdString();
    EXPECT_TRUE(b.Maske_Hinweis.contains(QStringLiteral("'X'")));
    EXPECT_TRUE(b.Maske_Hinweis.contains(QStringLiteral("Leerzeichen getrennten Teilen")));

    // No record 00: "0101001" by parts is one part, position 101001 in area
    // "0101" (one level of 101): wider than the mask gives, and so said.
    const QByteArray ohne_00 = "11 01\r\n12Kanalbau\r\n11 0101\r\n12Erdarbeiten\r\n21 0101001\r\n25Eins\r\n";
    ASSERT_EQ(D83_Baum_Bauen(ohne_00, QStringLiteral("1122PPP"), b), D83_Ergebnis::Gelesen);
    EXPECT_TRUE(b.Maske_Hinweis.startsWith(QStringLiteral("Die D83-Datei hat keinen Satz 00")));
    const int32_t k = b.Suchen(QStringLiteral("_0101.101001"));
    ASSERT_GE(k, 0);
    EXPECT_FALSE(b.Knoten[static_cast<std::size_t>(k)].Wählbar());
    EXPECT_TRUE(b.Knoten[static_cast<std::size_t>(k)].Grund.startsWith(OZ_Fehler_Zu_Breit));
}

// Lines that are no record (NUL padding to a whole block, ^Z, blank lines)
// are skipped; a NUL byte inside a record makes the file none, for the
// tree and the header values alike. Tender files of other kinds that
// writers ship beside the .D83 are told for what they are, never read as
// records that hold no area or position: the GAEB 2000 format (blocks
// "#begin[...]"), GAEB XML, and a GAEB 90 file whose 80-column records
// follow one another without line ends (a tender whose one record is its
// one line is none of these).
TEST(D83, PaddingIsNoRecordAndOtherKindsAreNamed)
{
    const QByteArray datei = D83_Gaeb90_Datei("1122PPP00", D83_Position("0102003", "Aushub"));
    D83_Baum erwartet;
    ASSERT_EQ(D83_Baum_Bauen(datei, QStringLiteral("1122PPP"), erwartet), D83_Ergebnis::Gelesen);
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("lv.D83"));
    const struct {
        const char* name;
        QByteArray bytes;
        D83_Ergebnis ergebnis;
        const char* gesagt;  // of a file that is none
    } fälle[] = {
        {"NUL-Block", datei + QByteArray(128, '\0'), D83_Ergebnis::Gelesen, ""},
        {"^Z", datei + "\x1A", D83_Ergebnis::Gelesen, ""},
        {"Leerzeilen", QByteArray(datei).replace("\r\n21", "\r\n\r\n   \r\n21"), D83_Ergebnis::Gelesen, ""},
        {"NUL im Satz", QByteArray(datei).replace("Aushub", QByteArray("Aus\0hub", 7)), D83_Ergebnis::Kein_D83,
         "ist keine GAEB-D83-Datei"},
        {"GAEB 2000", "#begin[GAEB]\r\n#begin[GAEBInfo]\r\n[Version]1.2[end]\r\n#end[GAEBInfo]\r\n#end[GAEB]\r\n",
         D83_Ergebnis::Kein_D83, "ist eine Datei im Format GAEB 2000 (.P83), keine GAEB-D83-Datei"},
        {"GAEB 2000 eingerückt", "  #BEGIN[GAEB]\n  [DP]83[end]\n", D83_Ergebnis::Kein_D83,
         "im Format GAEB 2000 (.P83)"},
        {"GAEB XML", "<?xml version=\"1.0\"?>\r\n<GAEB xmlns=\"http://www.gaeb.de/GAEB_DA_XML/200407\">\r\n</GAEB>\r\n",
         D83_Ergebnis::Kein_D83, "ist eine Datei im Format GAEB DA XML (.X83), keine GAEB-D83-Datei"},
        {"ohne Zeilenenden", QByteArray(datei).replace("\r\n", ""), D83_Ergebnis::Kein_D83,
         "enthält Sätze von 80 Spalten ohne Zeilenenden"},
        {"ein Satz, eine Zeile", QByteArray(datei).left(80), D83_Ergebnis::Gelesen, ""},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.name);
        QFile d(pfad);
        ASSERT_TRUE(d.open(QIODevice::WriteOnly | QIODevice::Truncate));
        d.write(f.bytes);
        d.close();
        D83_Baum b;
        QString meldung;
        EXPECT_EQ(D83_Baum_Lesen(pfad, QStringLiteral("1122PPP"), b, meldung), f.ergebnis);
        if (f.ergebnis != D83_Ergebnis::Gelesen) {
            EXPECT_TRUE(meldung.contains(QString::fromUtf8(f.gesagt))) << meldung.toStdString();
            EXPECT_TRUE(meldung.contains(pfad));
            EXPECT_TRUE(b.Knoten.empty());
        }
        QString wert;
        bool gefunden = false;
        EXPECT_EQ(D83_Kopf_Lesen(pfad, D83_Kopf::Auftrag, wert, gefunden, meldung), f.ergebnis);
        if (f.ergebnis != D83_Ergebnis::Gelesen) {
            EXPECT_TRUE(meldung.contains(QString::fromUtf8(f.gesagt))) << meldung.toStdString();
            continue;
        }
        EXPECT_EQ(wert, QStringLiteral("AUFTR-01"));
        if (QByteArray(f.name) == "ein Satz, eine Zeile") continue;
        EXPECT_EQ(Ausgabe(b), Ausgabe(erwartet));
        EXPECT_TRUE(b.Knoten.back().Wählbar());
    }
}

// Every number the quantity list would refuse under the project's mask is
// marked before it is taken, with the list's reason: 1010 under a position
// of three places, the level 12 under one place, three levels under two.
TEST(D83_Maske, WasDieListeAblehntIstMarkiert)
{
    const auto lv = [](const QByteArray& maske, const QByteArray& bereich, const QByteArray& position) {
        return D83_Gaeb90_Gruppen(maske, {D83_Bereich(bereich, "Bereich"), D83_Position(position, "Position")});
    };
    const struct {
        QByteArray datei;
        const char* projekt;
        const char* oz;
        QString grund;  // its start; "" where it can be taken
    } fälle[] = {
        {lv("11PPPP000", "01", "011010"), "11PPP", "01.1010", OZ_Fehler_Zu_Breit},
        {lv("11PPPP000", "01", "010010"), "11PPP", "01.010", QString()},
        {lv("11PPP0000", "12", "12001"), "1PPP", "12.001", OZ_Fehler_Zu_Breit},
        {lv("112233PPP", "010203", "010203004"), "1122PPP", "01.02.3.004", OZ_Fehler_Zu_Tief},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.oz);
        D83_Baum b;
        ASSERT_EQ(D83_Baum_Bauen(f.datei, QString::fromLatin1(f.projekt), b), D83_Ergebnis::Gelesen);
        const int32_t k = b.Suchen(QLatin1Char('_') + QString::fromLatin1(f.oz));
        ASSERT_GE(k, 0);
        const D83_Knoten& n = b.Knoten[static_cast<std::size_t>(k)];
        EXPECT_EQ(n.Wählbar(), f.grund.isEmpty());
        EXPECT_FALSE(n.Fehler);
        EXPECT_TRUE(n.Grund.startsWith(f.grund)) << n.Grund.toStdString();
    }
}

// The project's numbers have no index: a position with one is shown with
// it and marked, never taken without it, and two positions of different
// index are no duplicates.
TEST(D83_Maske, EinIndexWirdNichtStillVerloren)
{
    const QByteArray lv = D83_Gaeb90_Gruppen(
        "1122PPPPI", {D83_Bereich("01", "Eins"), D83_Bereich("0101", "Zwei"), D83_Position("01010010A", "Variante A"),
                      D83_Position("01010010B", "Variante B"), D83_Position("010100301", "Index 1"),
                      D83_Position("01010040", "ohne Index")});
    D83_Baum b;
    ASSERT_EQ(D83_Baum_Bauen(lv, QStringLiteral("1122PPPP"), b), D83_Ergebnis::Gelesen);
    const struct {
        const char* text;
        const char* index;  // "" for none
    } fälle[] = {
        {"01.01.0010 A    Variante A", "A"},
        {"01.01.0010 B    Variante B", "B"},
        {"01.01.0030 1    Index 1", "1"},
        {"01.01.0040    ohne Index", ""},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.text);
        const auto k = std::find_if(b.Knoten.begin(), b.Knoten.end(),
                                    [&](const D83_Knoten& n) { return n.Text == QString::fromLatin1(f.text); });
        ASSERT_NE(k, b.Knoten.end());
        EXPECT_EQ(k->Wählbar(), *f.index == 0);
        if (*f.index) {
            EXPECT_EQ(k->Grund, QStringLiteral("Die Position hat den Index '%1', die 'Maske der Ordnungszahl' des "
                                               "Projekts ('1122PPPP') hat keine Stelle für einen Index.")
                                    .arg(QString::fromLatin1(f.index)));
        }
    }
    EXPECT_LT(b.Suchen(QStringLiteral("_01.01.0010")), 0);
    EXPECT_LT(b.Suchen(QStringLiteral("_01.01.0030")), 0);
}

// The file's mask: which it reads as valid, and what the project takes of it.
TEST(D83_Maske, GueltigeUndUngueltigeMasken)
{
    struct Fall {
        const char* feld;
        bool gültig;
        const char* projekt;  // valid: what the project takes; else part of the reason
    };
    const Fall fälle[] = {
        {"1122PPP00", true, "1122PPP"},
        {"1122PPPPI", true, "1122PPPP"},
        {"1122PPP", true, "1122PPP"},
        {"PPPP00000", true, "PPPP"},
        {"1P0000000", true, "1P"},
        {"112233PPP", true, "112233PPP"},
        {"1122PPP0090", false, "'9'"},
        // Small letters are their capitals.
        {"1122ppp00", true, "1122PPP"},
        {"1122ppppi", true, "1122PPPP"},
        {"2PPP", false, "Folge"},
        {"11P2", false, "Folge"},
        {"1122", false, "Positionsnummer (P)"},
        {"1122PPII0", false, "Folge"},
        {"1122I", false, "Positionsnummer (P)"},
        {"", false, "leer"},
        {"1122PPPPPP", false, "neun"},
        // Unused places stand only on the right: one before the levels is
        // told as such, though the mask has its positions.
        {"001122PPP", false, "an Stelle 1 vor ihren Ebenen und ihrer Positionsnummer eine freie Stelle (0)"},
        {"11220PPP", false, "an Stelle 5 vor ihrer Positionsnummer eine freie Stelle (0)"},
        {"0PPPP", false, "an Stelle 1 vor ihrer Positionsnummer eine freie Stelle (0)"},
        {"1122IPPP", false, "an Stelle 5 den Index (I) vor ihrer Positionsnummer (P)"},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.feld);
        const D83_Maske m = D83_Maske_Lesen(QString::fromLatin1(f.feld));
        EXPECT_EQ(m.Gültig, f.gültig);
        if (f.gültig) {
            EXPECT_EQ(m.Für_Projekt(), QString::fromLatin1(f.projekt));
            EXPECT_TRUE(m.Grund.isEmpty());
        } else {
            EXPECT_TRUE(m.Grund.contains(QString::fromLatin1(f.projekt))) << m.Grund.toStdString();
        }
    }
}

// A GAEB 90 file holds the edition behind the mask and the tender's date
// behind its name: neither goes into the mask or the heading.
TEST(D83_Maske, KopfWerteNachDerAusgabe)
{
    const QByteArray datei = D83_Gaeb90_Datei("1122PPP00", D83_Position("0101001", "Eins"));
    bool gefunden = false;
    EXPECT_EQ(D83_Kopf_Wert(datei, D83_Kopf::OZ_Maske, gefunden), QStringLiteral("1122PPP00"));
    EXPECT_TRUE(gefunden);
    EXPECT_EQ(D83_Kopf_Wert(datei, D83_Kopf::Überschrift, gefunden), QStringLiteral("Kanalbau Mühlenweg"));
    EXPECT_EQ(D83_Kopf_Wert(datei, D83_Kopf::Auftrag, gefunden), QStringLiteral("AUFTR-01"));
    // Forty letters of the name, then the date.
    const QByteArray lang = D83_Gaeb90_Datei("1122PPP00", {}, QByteArray(40, 'X'));
    EXPECT_EQ(D83_Kopf_Wert(lang, D83_Kopf::Überschrift, gefunden), QString(40, u'X'));
    // A file that names no edition: columns 63-73 and 3-50, as older files
    // are read.
    const QByteArray alt = D83_Gaeb90_Datei("1122PPP", {}, "Kanalbau", "  ");
    EXPECT_EQ(D83_Kopf_Wert(alt, D83_Kopf::OZ_Maske, gefunden), QStringLiteral("1122PPP"));
    EXPECT_EQ(D83_Kopf_Wert(alt, D83_Kopf::Überschrift, gefunden),
              QStringLiteral("Kanalbau") + QString(32, u' ') + QStringLiteral("28.06.90"));
}

// ------------------------------------------- numbers as their digits stand

// A number is read where its digits stand: at the mask's places, or by
// blank-separated parts that give every level and the position. Anything
// else is shown as the file holds it, cannot be taken and says where its
// digits stand; it never takes the levels of the area before it ("123"
// left-aligned is no position 123 of area 01.02).
TEST(D83_Maske, EineNummerGiltNurWieIhreZiffernStehen)
{
    const QByteArray lv = D83_Gaeb90_Gruppen(
        "1122PPP00", {D83_Bereich("01", "Kanalbau"), D83_Bereich("0101", "Erdarbeiten"),
                      D83_Position("0101001", "Eins"), D83_Bereich("0102", "Rohre"), D83_Position("123", "Links"),
                      D83_Position("12", "Kurz"), D83_Position(" 2 1 1 3", "Leer in der Position"),
                      D83_Position(" 1 2", "Nur Ebenen"), D83_Position(" 1 2  5", "Fuenf")});
    D83_Baum b;
    ASSERT_EQ(D83_Baum_Bauen(lv, QStringLiteral("1122PPP"), b), D83_Ergebnis::Gelesen);
    EXPECT_EQ(Ausgabe(b), (QStringList{"0|01|01    Kanalbau", "1|01.01|01.01    Erdarbeiten",
                                       "1|01.01.001|01.01.001    Eins", "1|01.02|01.02    Rohre", "1||123    Links",
                                       "1||12    Kurz", "1||2 1 1 3    Leer in der Position", "1||1 2    Nur Ebenen",
                                       "1|01.02.005|01.02.005    Fuenf"}));
    const QString stellen = QStringLiteral(
        " Die Maske liest die Ebene 1 aus den Stellen 1 bis 2 ('%1'), die Ebene 2 aus den Stellen 3 bis 4 ('%2') "
        "und die Positionsnummer aus den Stellen 5 bis 7 ('%3')");
    const QString teile = QStringLiteral(
        " Durch Leerzeichen getrennt hat sie %1, die Maske verlangt 3: 2 Ebenen und die Positionsnummer.");
    const struct {
        const char* text;
        QString grund;
    } fälle[] = {
        {"123    Links",
         QStringLiteral("In der Ordnungszahl '123' steht in der Ebene 2 (Stellen 3 bis 4: '3 ') ein Leerzeichen hinter "
                        "einer Ziffer; die Maske '1122PPP00' der D83-Datei verlangt die Ziffern dort rechtsbündig.") +
             stellen.arg(QStringLiteral("12"), QStringLiteral("3 "), QStringLiteral("   ")) + QLatin1Char('.') +
             teile.arg(QStringLiteral("1 Teil"))},
        {"12    Kurz", QStringLiteral("In der Ordnungszahl '12' fehlt die Ebene 2.") +
                           stellen.arg(QStringLiteral("12"), QStringLiteral("  "), QStringLiteral("   ")) +
                           QLatin1Char('.') + teile.arg(QStringLiteral("1 Teil"))},
        {"2 1 1 3    Leer in der Position",
         QStringLiteral("In der Ordnungszahl '2 1 1 3' steht in der Positionsnummer (Stellen 5 bis 7: ' 1 ') ein "
                        "Leerzeichen hinter einer Ziffer; die Maske '1122PPP00' der D83-Datei verlangt die Ziffern "
                        "dort rechtsbündig.") +
             stellen.arg(QStringLiteral(" 2"), QStringLiteral(" 1"), QStringLiteral(" 1 ")) +
             QStringLiteral(", an ihren freien Stellen 8 bis 9 steht '3 '.") + teile.arg(QStringLiteral("4 Teile"))},
        {"1 2    Nur Ebenen", QStringLiteral("Die Ordnungszahl '1 2' hat keine Positionsnummer.") +
                                  stellen.arg(QStringLiteral(" 1"), QStringLiteral(" 2"), QStringLiteral("   ")) +
                                  QLatin1Char('.') + teile.arg(QStringLiteral("2 Teile"))},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.text);
        const auto k = std::find_if(b.Knoten.begin(), b.Knoten.end(),
                                    [&](const D83_Knoten& n) { return n.Text == QString::fromLatin1(f.text); });
        ASSERT_NE(k, b.Knoten.end());
        EXPECT_FALSE(k->Wählbar());
        EXPECT_TRUE(k->Fehler);
        EXPECT_EQ(k->Grund.toStdString(), f.grund.toStdString());
    }
    EXPECT_LT(b.Suchen(QStringLiteral("_01.02.123")), 0);

    // Without a mask of the file: a position whose own levels name another
    // area than the one it stands in is not taken into that one.
    ASSERT_EQ(D83_Baum_Bauen("11 1\r\n12A\r\n11 1 2\r\n12B\r\n21 1 3 5\r\n25Fremd\r\n21 1 2 6\r\n25Eigen\r\n",
                             QStringLiteral("1122PPP"), b),
              D83_Ergebnis::Gelesen);
    EXPECT_EQ(Ausgabe(b), (QStringList{"0|01|01    A", "1|01.02|01.02    B", "1||1 3 5    Fremd",
                                       "1|01.02.006|01.02.006    Eigen"}));
    EXPECT_EQ(b.Knoten[2].Grund,
              QStringLiteral("Die Ordnungszahl '1 3 5' nennt die Ebenen '1 3', steht aber im Bereich '1 2'."));
    EXPECT_FALSE(b.Knoten[2].Wählbar());
}

// An area deeper than the project's mask is none of its areas, at the
// third level as at the fourth, with and without the file's own mask:
// taken, the third level would be read as a position number.
TEST(D83_Maske, EinBereichTieferAlsDieMaskeDesProjekts)
{
    const QString grund =
        QStringLiteral("Der Bereich hat %1 Ebenen, die 'Maske der Ordnungszahl' des Projekts ('1122PPP') hat nur 2.");
    const struct {
        const char* name;
        QByteArray bytes;
        const char* oz;
        QString grund;
    } fälle[] = {
        {"ohne Satz 00, Ebene 2", "11 1\r\n12A\r\n11 1 2\r\n12B\r\n", "01.02", QString()},
        {"ohne Satz 00, Ebene 3", "11 1\r\n12A\r\n11 1 2\r\n12B\r\n11 1 2 3\r\n12C\r\n", "01.02.3", grund.arg(3)},
        {"ohne Satz 00, Ebene 4", "11 1\r\n12A\r\n11 1 2\r\n12B\r\n11 1 2 3\r\n12C\r\n11 1 2 3 4\r\n12D\r\n",
         "01.02.3.4", grund.arg(4)},
        {"Maske mit drei Ebenen",
         D83_Gaeb90_Gruppen("112233PPP",
                            {D83_Bereich("01", "A"), D83_Bereich("0102", "B"), D83_Bereich("010203", "C")}),
         "01.02.3", grund.arg(3)},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.name);
        D83_Baum b;
        ASSERT_EQ(D83_Baum_Bauen(f.bytes, QStringLiteral("1122PPP"), b), D83_Ergebnis::Gelesen);
        const int32_t k = b.Suchen(QLatin1Char('_') + QString::fromLatin1(f.oz));
        ASSERT_GE(k, 0);
        const D83_Knoten& n = b.Knoten[static_cast<std::size_t>(k)];
        EXPECT_EQ(n.Grund, f.grund);
        EXPECT_EQ(n.Wählbar(), f.grund.isEmpty());
        EXPECT_FALSE(n.Fehler);
    }
}

// Tabs at every eighth column, as editors set them, make the records they
// were written from; tabs that make no record so are told with their line.
TEST(D83, TabulatorenWieEinEditorSieSetzt)
{
    const QByteArray lv = D83_Gaeb90_Gruppen(
        "1122PPP00",
        {D83_Bereich("01", "Erdarbeiten"), D83_Bereich("0102", "Rohre"), D83_Position("0102003", "Aushub")});
    const QStringList baum{"0|01|01    Erdarbeiten", "1|01.02|01.02    Rohre", "1|01.02.003|01.02.003    Aushub"};
    const QByteArray acht = D83_Mit_Tabs(lv, 8);
    ASSERT_TRUE(acht.contains('\t'));
    D83_Baum b;
    ASSERT_EQ(D83_Baum_Bauen(acht, QStringLiteral("1122PPP"), b), D83_Ergebnis::Gelesen);
    EXPECT_EQ(Ausgabe(b), baum);
    EXPECT_EQ(b.Tab_Hinweis, QString());
    EXPECT_EQ(b.Maske_Hinweis, QString());
    bool gefunden = false;
    EXPECT_EQ(D83_Kopf_Wert(acht, D83_Kopf::OZ_Maske, gefunden), QStringLiteral("1122PPP00"));

    // Stops of four columns, read at eight, put the record number of the
    // first record with a tab beyond column 80.
    ASSERT_EQ(D83_Baum_Bauen(D83_Mit_Tabs(lv, 4), QStringLiteral("1122PPP"), b), D83_Ergebnis::Gelesen);
    EXPECT_EQ(b.Tab_Hinweis, QStringLiteral("Die D83-Datei enthält Tabulatoren: Zeile 1 ergibt auch mit Tabstopps "
                                            "alle 8 Spalten keinen Satz von 80 Spalten, ihre Felder können an "
                                            "falschen Spalten gelesen sein."));
    // One line alone: named by its number.
    QByteArray eine = lv;
    eine.replace("25Aushub", "25Aus\thub");
    ASSERT_EQ(D83_Baum_Bauen(eine, QStringLiteral("1122PPP"), b), D83_Ergebnis::Gelesen);
    EXPECT_TRUE(b.Tab_Hinweis.contains(QStringLiteral("Zeile 8 ergibt"))) << b.Tab_Hinweis.toStdString();
}

// Umlauts and ß in Windows-1252 (and none in code page 850) are read in
// Windows-1252, and said; where both code pages' stand, the texts are read
// in code page 850, and that it could not be told is said.
TEST(D83, EineDateiInWindows1252)
{
    const auto lv = [](const QByteArray& name, const QByteArray& bereich) {
        return D83_Gaeb90_Datei("1122PPP00", D83_Bereich("01", bereich), name);
    };
    const struct {
        const char* name;
        QByteArray bytes;
        QString bereich, überschrift, hinweis;
    } fälle[] = {
        {"Windows-1252",
         lv("Kanalbau M\xFChlenweg",
            "Gr\xE4"
            "ben und Stra\xDF"
            "en"),
         QStringLiteral("01    Gräben und Straßen"), QStringLiteral("Kanalbau Mühlenweg"), D83_Windows_1252_Hinweis},
        {"Codepage 850",
         lv("Kanalbau M\x81hlenweg",
            "Gr\x84"
            "ben und Stra\xE1"
            "en"),
         QStringLiteral("01    Gräben und Straßen"), QStringLiteral("Kanalbau Mühlenweg"), QString()},
        {"beide",
         lv("Kanalbau M\x81hlenweg",
            "Gr\xE4"
            "ben"),
         QStringLiteral("01    Grõben"), QStringLiteral("Kanalbau Mühlenweg"),
         QStringLiteral("Die Codepage der D83-Datei lässt sich nicht erkennen: ihre Texte wurden in Codepage 850 "
                        "gelesen, Umlaute können falsch erscheinen.")},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.name);
        D83_Baum b;
        ASSERT_EQ(D83_Baum_Bauen(f.bytes, QStringLiteral("1122PPP"), b), D83_Ergebnis::Gelesen);
        ASSERT_EQ(b.Knoten.size(), 1u);
        EXPECT_EQ(b.Knoten[0].Text, f.bereich);
        EXPECT_EQ(b.Codepage_Hinweis, f.hinweis);
        bool gefunden = false;
        EXPECT_EQ(D83_Kopf_Wert(f.bytes, D83_Kopf::Überschrift, gefunden), f.überschrift);
    }
}

}  // namespace

}  // namespace d83_test
