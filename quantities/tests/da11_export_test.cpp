// The DA11 export: the plan (refusals, proposed folder and name) and the file
// byte for byte against lines typed out here.
#include "quantities/tests/mengen_fixture.h"
#include "quantities/DA11_Export.h"
#include "quantities/DA11_Pruefung.h"
#include "quantities/Mengen_Liste.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>

namespace da11_export_test {

namespace {

// A field of fixed width: filled with blanks or cut (bytes as the file holds them).
std::string F(std::string s, std::size_t w)
{
    s.resize(w, ' ');
    return s;
}

// A comment line: position number (10), comment (57), identifier, 5 blanks.
std::string K(const std::string& oz, const std::string& text, const std::string& id)
{
    return "11" + F(oz, 10) + F(text, 57) + id + "     \r\n";
}

// A quantity line: position number (10), blank, key (9), 7 blanks, "91",
// quantity (38), identifier, 5 blanks.
std::string M(const std::string& oz, const std::string& key, const std::string& menge, const std::string& id)
{
    return "11" + F(oz, 10) + " " + F(key, 9) + " " + "      " + "91" + F(menge, 38) + id + "     \r\n";
}

const std::string Strich = "*--------------------------------------------------------";  // "*" and 56 "-"

// One line "Strang 1" with one section S1 - S2 "Musterstraße", NW/DN 300,
// "SB", sheet 12, HA 1.25 m³ and DP 12.5 m³.
struct DA11_Projekt : Mengen_Projekt {
    DA11_Projekt()
    {
        projekt.Parameter.DA11_Auftrag = QStringLiteral("AUFTRAG1");
        projekt.Parameter.DA11_Überschrift = QStringLiteral("Kanal Musterstraße");
        Strang(QStringLiteral("Strang 1"), 1);
        Haltung_Daten& a = h(1, 1);
        a.Beschreibung = QStringLiteral("Musterstraße");
        a.Blattnummer = 12;
        a.V_Aushub_Haltung = 1.25f;
        a.V_DP = 12.5f;
        a.HA_OZ = QStringLiteral("01.02.003");
        a.DP_OZ = QStringLiteral("01.02.010");
    }
    QByteArray Inhalt()
    {
        Sub_Prüfe_DA11(projekt);
        Mengen_Liste l;
        Load_DN(projekt, l, 0);
        return DA11_Inhalt(projekt, l, messages);
    }
};

// The header in code page 850 as the records: "ß" is E1 there.
const std::string Kopf = "00AUFTRAG123.0032009" +
                         F("Kanal Musterstra\xE1"
                           "e",
                           51) +
                         "1122PPP\r\n";

TEST(DA11_Export, BlattZwölfMitHAundDP)
{
    DA11_Projekt t;
    const std::string erwartet =
        Kopf +                                            //
        K("0102003", "*", "0012A0") +                     //
        K("0102003", Strich, "0012A1") +                  //
        K("0102003", "* Haltung: 'S1 - S2'", "0012A2") +  //
        K("0102003",
          "* Lagebezeichnung: 'Musterstra\xE1"
          "e'",
          "0012A3") +
        K("0102003", "* Strang: 'Strang 1'", "0012A4") +                                              //
        K("0102003", "* Nennweite: 300", "0012A5") +                                                  //
        K("0102003", "* Durchmesser: 300 [mm]", "0012A6") +                                           //
        K("0102003", "* Rohrmaterial: 'SB'", "0012A7") +                                              //
        K("0102003", "* Datenart 11 - Blattnummer: 12", "0012A8") + K("0102003", Strich, "0012A9") +  //
        K("0102003", "*", "0012B0") +                                                                 //
        K("0102003", "* HA = Haltung-Aushub in Gesamt-Aushub enthalten - [m\xFC]", "0012B1") +
        M("0102003", "HA", "1,25", "0012B2") +                                                            //
        K("0102010", "* DP = Bodendeponie - [m\xFC]", "0012B3") + M("0102010", "DP", "12,5", "0012B4") +  //
        "99\r\n";
    EXPECT_EQ(t.Inhalt().toStdString(), erwartet);
    EXPECT_TRUE(t.messages.Log().empty());
}

TEST(DA11_Export, AlleSechsundzwanzigBisG2)
{
    DA11_Projekt t;
    for (int k = 1; k <= 26; ++k) t.h(1, 1).OZ(k) = QStringLiteral("1.1.%1").arg(k);
    const QList<QByteArray> zeilen = t.Inhalt().split('\n');
    // header, 11 + 2 × 26 lines, end record, and the empty rest after the last CR LF
    ASSERT_EQ(zeilen.size(), 1 + 63 + 1 + 1);
    EXPECT_EQ(zeilen[63].mid(69, 6), "0012G2");
    EXPECT_EQ(zeilen[63].size(), 81);  // 80 and the CR
    EXPECT_EQ(zeilen[12].mid(69, 6), "0012B1");
    // The description of OA is cut at column 69.
    const std::string oa =
        "* OA = Oberfl\x84"
        "chen-Aushub inkl. Schacht-Oberfl\x84"
        "chen-Aushub (z.B";
    EXPECT_EQ(zeilen[16].toStdString(), K("0101003", oa, "0012B5").substr(0, 80) + "\r");
    EXPECT_EQ(zeilen[64], "99\r");
}

TEST(DA11_Export, NurAktiveHaltungenMitOrdnungszahlen)
{
    DA11_Projekt t;
    t.h(1, 1).Blattnummer = 3;
    t.Strang(QStringLiteral("Aus"), 1, QStringLiteral("X"), 0);  // inactive line
    t.h(2, 1).Blattnummer = 4;
    t.h(2, 1).RL_OZ = QStringLiteral("1.1.1");
    t.Strang(QStringLiteral("Zwei"), 3, QStringLiteral("Y"));
    t.h(3, 1).Blattnummer = 5;  // no position number: no lines at all
    t.h(3, 2).Blattnummer = 6;
    t.h(3, 2).aktiv = 0;  // inactive section with a wrong position number
    t.h(3, 2).RL_OZ = QStringLiteral("1.1");
    t.h(3, 3).Blattnummer = 7;
    t.h(3, 3).RL_OZ = QStringLiteral("2.1.9");
    t.h(3, 3).RL = 40.5f;
    t.h(3, 3).Nennweite = .5f;
    t.h(3, 3).DN = -1;
    Sub_Prüfe_DA11(t.projekt);
    EXPECT_EQ(DA11_Export_Planen(t.projekt).Ablehnung, DA11_Ablehnung::Keine);
    const QList<QByteArray> zeilen = t.Inhalt().split('\n');
    ASSERT_EQ(zeilen.size(), 1 + 15 + 13 + 1 + 1);
    EXPECT_EQ(zeilen[16].toStdString() + "\n", K("0201009", "*", "0007A0"));
    EXPECT_EQ(zeilen[21].toStdString() + "\n", K("0201009", "* Nennweite: .5", "0007A5"));
    EXPECT_EQ(zeilen[22].toStdString() + "\n", K("0201009", "* Durchmesser: -1 [mm]", "0007A6"));
    EXPECT_EQ(zeilen[28].toStdString() + "\n", M("0201009", "RL", "40,5", "0007B2"));
}

TEST(DA11_Export, ÜberlangeTexteUndUmlauteImKopf)
{
    DA11_Projekt t;
    t.projekt.Parameter.DA11_Auftrag = QStringLiteral("ABCDEFGHIJK");
    t.projekt.Parameter.DA11_Überschrift =
        QStringLiteral("Überschrift, die viel länger ist als einundfünfzig Zeichen, wirklich");
    const QList<QByteArray> zeilen = t.Inhalt().split('\n');
    // Ü, ä, ü in code page 850: 9A, 84, 81.
    EXPECT_EQ(zeilen[0].toStdString(),
              "00ABCDEFGH23.0032009\x9A"
              "berschrift, die viel l\x84"
              "nger ist als einundf\x81"
              "nfzig 1122PPP\r");
    EXPECT_EQ(zeilen[0].size(), 71 + 7 + 1);
}

TEST(DA11_Export, FehlendeListenzeileWirdGemeldet)
{
    DA11_Projekt t;
    Sub_Prüfe_DA11(t.projekt);
    Mengen_Liste leer;
    EXPECT_EQ(DA11_Inhalt(t.projekt, leer, t.messages).toStdString(), Kopf + "99\r\n");
    ASSERT_EQ(t.messages.Log().size(), 1u);
    EXPECT_EQ(t.messages.Log()[0].title, "Haltung");
    EXPECT_EQ(t.messages.Log()[0].prompt,
              " Auf die Haltung '1' von dem\r\n Strang 'Strang 1'\r\n kann nicht zu gegriffen werden!");
}

TEST(DA11_Export, Plan)
{
    DA11_Projekt t;
    t.projekt.Massen_Datei = QStringLiteral("/daten/Kanal/projekt.Massen");
    Sub_Prüfe_DA11(t.projekt);
    DA11_Plan p = DA11_Export_Planen(t.projekt);
    EXPECT_EQ(p.Ablehnung, DA11_Ablehnung::Keine);
    EXPECT_EQ(p.Ordner, "/daten/Kanal/Export/D11");
    EXPECT_EQ(p.Datei_Name, "PROJEKT.D11");

    t.h(1, 1).Blattnummer = 0;
    Sub_Prüfe_DA11(t.projekt);
    p = DA11_Export_Planen(t.projekt);
    EXPECT_EQ(p.Ablehnung, DA11_Ablehnung::Blattnummern);
    EXPECT_EQ(p.Titel, "Blattnummern");
    EXPECT_TRUE(p.DA11_Bearbeitung);
    EXPECT_TRUE(p.Text.startsWith(" Nicht alle Blattnummern sind korrekt!\r\n\r\n"));

    t.h(1, 1).Blattnummer = 12;
    t.h(1, 1).GA_OZ = QStringLiteral("1.0.1");
    Sub_Prüfe_DA11(t.projekt);
    p = DA11_Export_Planen(t.projekt);
    EXPECT_EQ(p.Ablehnung, DA11_Ablehnung::Ordnungszahlen);
    EXPECT_EQ(p.Titel, "Ordnungszahlen");

    t.h(1, 1).aktiv = 0;
    p = DA11_Export_Planen(t.projekt);
    EXPECT_EQ(p.Ablehnung, DA11_Ablehnung::Keine_Aktiven);
    EXPECT_EQ(p.Titel, "DA11-Export");
    EXPECT_EQ(p.Text, " Es konnten keine aktiven Haltungen\r\n für den Export ermittelt werden!");
    EXPECT_FALSE(p.DA11_Bearbeitung);
}

TEST(DA11_Export, DateiSicherGeschrieben)
{
    QTemporaryDir dir;
    DA11_Projekt t;
    Sub_Prüfe_DA11(t.projekt);
    Mengen_Liste l;
    Load_DN(t.projekt, l, 0);
    const QString pfad = dir.filePath(QStringLiteral("A.D11"));
    {
        QFile alt(pfad);
        ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
        alt.write("alter Inhalt, viel zu lang, um am Ende noch zu stehen .......................................");
    }
    ASSERT_TRUE(DA11_Datei_Schreiben(t.projekt, l, pfad, t.messages));
    QFile neu(pfad);
    ASSERT_TRUE(neu.open(QIODevice::ReadOnly));
    EXPECT_EQ(neu.readAll(), DA11_Inhalt(t.projekt, l, t.messages));
    EXPECT_TRUE(t.messages.Log().empty());

    // A target that cannot be written: reported with its path, nothing left behind.
    const QString ordner = dir.filePath(QStringLiteral("Ordner.D11"));
    ASSERT_TRUE(QDir().mkdir(ordner));
    EXPECT_FALSE(DA11_Datei_Schreiben(t.projekt, l, ordner, t.messages));
    ASSERT_EQ(t.messages.Log().size(), 1u);
    EXPECT_EQ(t.messages.Log()[0].title, "Datenart 11 - Export");
    EXPECT_TRUE(t.messages.Log()[0].prompt.contains(ordner));
    EXPECT_TRUE(QFileInfo(ordner).isDir());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"A.D11"});
}

// The file is in one code page: the header's "ß" and "ü" are E1 and 81 in
// code page 850, as in the records, and the en dash, which it lacks, is
// written as its plain "-". A character without such ("ń") is named with
// its place and field first: "Nein", the default, writes nothing, "Ja"
// writes it as "?".
TEST(DA11_Export, EineCodepageUndNichtsStillErsetzt)
{
    QTemporaryDir dir;
    DA11_Projekt t;
    t.projekt.Parameter.DA11_Überschrift = QStringLiteral("Straßenbau Süd – Los 2");
    Sub_Prüfe_DA11(t.projekt);
    Mengen_Liste l;
    Load_DN(t.projekt, l, 0);
    const QString pfad = dir.filePath(QStringLiteral("A.D11"));
    const auto lesen = [&pfad] {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
    };
    ASSERT_TRUE(DA11_Datei_Schreiben(t.projekt, l, pfad, t.messages));
    EXPECT_TRUE(t.messages.Log().empty());
    const std::string geschrieben = lesen();
    EXPECT_EQ(geschrieben.substr(0, geschrieben.find('\n') + 1), "00AUFTRAG123.0032009" +
                                                                     F("Stra\xE1"
                                                                       "enbau S\x81"
                                                                       "d - Los 2",
                                                                       51) +
                                                                     "1122PPP\r\n");

    t.h(1, 1).Beschreibung = QStringLiteral("Gdańsk");
    EXPECT_FALSE(DA11_Datei_Schreiben(t.projekt, l, pfad, t.messages));
    ASSERT_EQ(t.messages.Log().size(), 1u);
    EXPECT_EQ(t.messages.Log()[0].title, "Datenart 11 - Export");
    const QString& frage = t.messages.Log()[0].prompt;
    EXPECT_TRUE(
        frage.contains(QStringLiteral("wird im Zeichensatz Codepage 850 (DOS) gespeichert, der dieses Zeichen "
                                      "nicht enthält:\r\n\r\n'ń' (U+0144) in Strang 1 'Strang 1', Haltung 1 "
                                      "von 'S1' nach 'S2': Beschreibung\r\n")))
        << frage.toStdString();
    EXPECT_TRUE(frage.endsWith(QStringLiteral("Möchten Sie trotzdem exportieren?")));
    EXPECT_EQ(lesen(), geschrieben);

    t.messages.Queue_Answer(Antwort::Ja);
    ASSERT_TRUE(DA11_Datei_Schreiben(t.projekt, l, pfad, t.messages));
    EXPECT_NE(lesen().find(K("0102003", "* Lagebezeichnung: 'Gda?sk'", "0012A3")), std::string::npos);
}

// What a billing program would not see stands in no record: a tab, a line
// break and a no-break space become a blank, a soft hyphen and a zero-width
// space nothing, each without a question. "€" is "EUR" only where all three
// letters fit: at the field's edge it is cut before it, never to an "E".
// The comment field holds 57 columns: "* Lagebezeichnung: '" takes 20.
TEST(DA11_Export, SteuerzeichenUndUnsichtbaresWerdenLesbar)
{
    struct Fall {
        const char* was;
        QString beschreibung;
        std::string kommentar;
    };
    const std::string x34(34, 'x'), x36(36, 'x');
    const Fall fälle[] = {
        {"Tabulator", QStringLiteral("Haupt\tsammler"), "* Lagebezeichnung: 'Haupt sammler'"},
        {"Zeilenumbruch", QStringLiteral("Zeile\r\nzwei"), "* Lagebezeichnung: 'Zeile  zwei'"},
        {"geschütztes Leerzeichen", QStringLiteral("Haupt\u00A0stra\u00DFe"),
         "* Lagebezeichnung: 'Haupt stra\xE1"
         "e'"},
        {"weiches Trennzeichen", QStringLiteral("Kanal\u00ADbau"), "* Lagebezeichnung: 'Kanalbau'"},
        {"Zeichen ohne Breite", QStringLiteral("A\u200BB\uFEFF"), "* Lagebezeichnung: 'AB'"},
        {"Euro passt ganz", QString::fromStdString(x34) + QStringLiteral("\u20AC"),
         "* Lagebezeichnung: '" + x34 + "EUR"},
        {"Euro am Rand", QString::fromStdString(x36) + QStringLiteral("\u20AC"), "* Lagebezeichnung: '" + x36},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.was);
        DA11_Projekt t;
        t.h(1, 1).Beschreibung = f.beschreibung;
        const QByteArray inhalt = t.Inhalt();
        EXPECT_TRUE(t.messages.Log().empty());
        const QList<QByteArray> zeilen = inhalt.split('\n');
        ASSERT_GT(zeilen.size(), 5);
        EXPECT_EQ(zeilen[4].toStdString() + "\n", K("0102003", f.kommentar, "0012A3"));
        // Every record 80 columns and CR LF, no control byte within, and
        // neither FF (the no-break space) nor F0 (the soft hyphen).
        for (qsizetype i = 1; i + 2 < zeilen.size(); ++i) {
            EXPECT_EQ(zeilen[i].size(), 81) << i;
            for (qsizetype c = 0; c + 1 < zeilen[i].size(); ++c) {
                const auto b = static_cast<unsigned char>(zeilen[i][c]);
                EXPECT_TRUE(b >= 0x20 && b != 0xFF && b != 0xF0) << "Zeile " << i << ", Spalte " << c + 1;
            }
        }
    }
}

// A field the file writes into the block of every section (the line's
// name) or of two (a manhole between them) is one place: each character it
// lacks is named there once, and counted once.
TEST(DA11_Export, JederOrtEinmalGenannt)
{
    QTemporaryDir dir;
    DA11_Projekt t;
    t.projekt.Strang_Array.clear();
    t.Strang(QStringLiteral("Gdańsk"), 3);
    t.projekt.Strang(1).Schächte(2).Schacht_Beschreibung = QStringLiteral("Kńa");
    for (int32_t j = 1; j <= 3; ++j) {
        t.h(1, j).Blattnummer = static_cast<int16_t>(11 + j);
        t.h(1, j).V_Aushub_Haltung = 1.25f;
        t.h(1, j).HA_OZ = QStringLiteral("01.02.00") + QString::number(j);
    }
    Sub_Prüfe_DA11(t.projekt);
    Mengen_Liste l;
    Load_DN(t.projekt, l, 0);
    EXPECT_FALSE(DA11_Datei_Schreiben(t.projekt, l, dir.filePath(QStringLiteral("A.D11")), t.messages));
    ASSERT_EQ(t.messages.Log().size(), 1u);
    const QString& frage = t.messages.Log()[0].prompt;
    EXPECT_TRUE(frage.contains(
        QStringLiteral("der diese Zeichen nicht enthält:\r\n\r\n"
                       "'ń' (U+0144) in Strang 1 'Gdańsk', Schacht 2 'Kńa': Schacht_Beschreibung\r\n"
                       "'ń' (U+0144) in Strang 1 'Gdańsk': Bezeichnung\r\n\r\nSie würden als '?' gespeichert.")))
        << frage.toStdString();
}

// The window's DA11 export writes as every output: the project, its side
// files and its catalogue are refused with the message, and a link planted
// at the target while the file is written is refused before the rename;
// the project stays as it was.
TEST(DA11_Export, ProjektKatalogUndVerweisWerdenNichtUeberschrieben)
{
    QTemporaryDir dir;
    DA11_Projekt t;
    Sub_Prüfe_DA11(t.projekt);
    Mengen_Liste l;
    Load_DN(t.projekt, l, 0);
    t.projekt.Massen_Datei = dir.filePath(QStringLiteral("p.Massen"));
    const QString katalog = dir.filePath(QStringLiteral("Material.txt"));
    t.projekt.Katalog.Material_Datei = katalog;
    for (const QString& f : {t.projekt.Massen_Datei, katalog}) {
        QFile datei(f);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write("bleibt");
    }
    for (const QString& ziel : {t.projekt.Massen_Datei, katalog, dir.filePath(QStringLiteral("p.XXX"))}) {
        SCOPED_TRACE(ziel.toStdString());
        t.messages.Clear_Log();
        Ausgabe_Fehler f = Ausgabe_Fehler::Keiner;
        EXPECT_FALSE(DA11_Datei_Schreiben(t.projekt, l, ziel, t.messages, &f));
        EXPECT_EQ(f, Ausgabe_Fehler::Verweigert);
        ASSERT_EQ(t.messages.Log().size(), 1u);
        EXPECT_TRUE(t.messages.Log()[0].prompt.contains(ziel));
    }
    const QString ziel = dir.filePath(QStringLiteral("A.D11"));
    Ausgabe_Eingriff_Setzen([&](const QString& z, Ausgabe_Schritt s) {
        if (s == Ausgabe_Schritt::Vor_Prüfung) {
            ASSERT_TRUE(QFile::link(t.projekt.Massen_Datei, z));
        }
    });
    Ausgabe_Fehler f = Ausgabe_Fehler::Keiner;
    EXPECT_FALSE(DA11_Datei_Schreiben(t.projekt, l, ziel, t.messages, &f));
    Ausgabe_Eingriff_Setzen({});
    EXPECT_EQ(f, Ausgabe_Fehler::Verweigert);
    for (const QString& datei : {t.projekt.Massen_Datei, katalog}) {
        QFile g(datei);
        ASSERT_TRUE(g.open(QIODevice::ReadOnly));
        EXPECT_EQ(g.readAll(), "bleibt");
    }
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("p.XXX"))));
}

}  // namespace

}  // namespace da11_export_test
