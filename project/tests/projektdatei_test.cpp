// The ".Massen" layout, its number texts and the reading rules with their
// defaults, generations and count checks.
#include "common/Codepage.h"
#include "common/Ini.h"
#include "project/Felder.h"
#include "project/Parameter.h"
#include "project/Projekt.h"
#include "project/Projektdatei.h"
#include "testing/Gekuerzte_Projekte.h"
#include "testing/Kodierte_Projekte.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>

namespace projektdatei_test {

namespace {

// The keys of one manhole record in the order a save writes them. HeadOfFileAndOrderOfBlocks
// compares the whole list with the lines under [Strang_1_Schacht 1], so spelling, order and
// completeness all count: a field added to, dropped from or moved within the stored record has to
// be changed here as well. Computed values such as "A_Sauber" and "V_Rohr" belong to the record
// too, not only the entered ones.
const QStringList Schacht_Schlüssel_Datei = {"Schacht_Beschreibung",
                                             "Deckelhöhe",
                                             "Geländehöhe",
                                             "Straßenaufbau",
                                             "Sohlhöhe_an",
                                             "Sohlhöhe_ab",
                                             "Schachttiefe_an",
                                             "Schachttiefe_ab",
                                             "Schachttiefe_min",
                                             "Schachttiefe_ist",
                                             "V_Check",
                                             "Abmessungen_Check",
                                             "Rechteck",
                                             "Breite",
                                             "Länge",
                                             "Höhe",
                                             "min_Höhe",
                                             "WD",
                                             "AR",
                                             "Add_B",
                                             "BW",
                                             "Verbau",
                                             "VD",
                                             "zT",
                                             "Sauber",
                                             "Frost",
                                             "m_SA_Verfüllung",
                                             "max_Schachttiefe",
                                             "max_DN",
                                             "max_WD",
                                             "AT",
                                             "AT_BW",
                                             "AL",
                                             "AB",
                                             "ID",
                                             "A_Sauber",
                                             "A_Frost",
                                             "A_Aushub_Gesamt",
                                             "A_OA",
                                             "A_OV",
                                             "A_VB",
                                             "A_Abf",
                                             "V_Sauber",
                                             "V_Frost",
                                             "V_SV",
                                             "V_OV",
                                             "V_OA",
                                             "V_Rohr",
                                             "Aushub_Gesamt",
                                             "Verfüllung_Gesamt"};

// The keys of one section record in file order, compared as a whole like the manhole list. Its
// size also serves SectionHeadersAndNumberTexts as the length of a record. The order matters for
// reading too: "DN", "WD" and "GB" stand before "Nennweite", and the catalogue test relies on the
// nominal width replacing those three.
const QStringList Haltung_Schlüssel_Datei = {"Beschreibung",
                                             "aktiv",
                                             "Material",
                                             "O_Aushub_Check",
                                             "O_Verfüllung_Check",
                                             "DN",
                                             "WD",
                                             "GB",
                                             "GB_Check",
                                             "Nennweite",
                                             "AD",
                                             "BW",
                                             "Verbau",
                                             "Add_B",
                                             "BV",
                                             "VD",
                                             "SA",
                                             "SA_Verfüllung",
                                             "uB",
                                             "Länge",
                                             "DP_Check",
                                             "DP_GA",
                                             "DP_GA_Prozent",
                                             "DP_SA",
                                             "DP_SA_Prozent",
                                             "DP_HV",
                                             "DP_HV_Prozent",
                                             "DP_LZ",
                                             "DP_LZ_Prozent",
                                             "DP_BV",
                                             "DP_BV_Prozent",
                                             "DP_S_SA",
                                             "DP_S_SA_Prozent",
                                             "DP_S_AS",
                                             "DP_S_AS_Prozent",
                                             "DP_S_SS",
                                             "DP_S_SS_Prozent",
                                             "DP_S_FS",
                                             "DP_S_FS_Prozent",
                                             "Blattnummer",
                                             "Bauteil",
                                             "m_Schachttiefe",
                                             "DN_Exist",
                                             "mind_Länge",
                                             "red_Länge",
                                             "max_SA",
                                             "B_SA_OK",
                                             "B_SA_OK_Verfüllung",
                                             "OD",
                                             "oB",
                                             "SV",
                                             "HV",
                                             "HV_Verfüllung",
                                             "TR",
                                             "LZ",
                                             "AT",
                                             "ab",
                                             "RL",
                                             "RV",
                                             "A_uB",
                                             "A_oB",
                                             "A_SV",
                                             "A_AD",
                                             "A_R",
                                             "A_HV",
                                             "A_HV_Verfüllung",
                                             "A_OA",
                                             "A_OV",
                                             "A_BV",
                                             "A_Aus_BV",
                                             "A_Abf",
                                             "A_VB",
                                             "A_VB_BV",
                                             "A_G_VB",
                                             "A_Aushub_Gesamt",
                                             "A_Verfüllung_Gesamt",
                                             "V_uB",
                                             "V_oB",
                                             "V_RA",
                                             "V_SV",
                                             "V_AD",
                                             "V_RU",
                                             "V_R",
                                             "V_LZ",
                                             "V_LZ_A",
                                             "V_HV",
                                             "V_HV_Verfüllung",
                                             "V_OA",
                                             "V_OV",
                                             "V_H_OA",
                                             "V_H_OA_ges",
                                             "V_H_OV",
                                             "V_BV",
                                             "V_Aus_BV",
                                             "V_Aushub_Gesamt",
                                             "V_OA_ges",
                                             "V_Aushub_Haltung",
                                             "V_Verfüllung_Gesamt",
                                             "V_OV_ges",
                                             "V_S_OA",
                                             "V_S_HA",
                                             "V_Sauber",
                                             "V_Frost",
                                             "Aushub_Schacht",
                                             "Verfüllung_Schacht",
                                             "V_DP",
                                             "HA_OZ",
                                             "GA_OZ",
                                             "OA_OZ",
                                             "OA_ges_OZ",
                                             "uB_OZ",
                                             "oB_OZ",
                                             "RA_OZ",
                                             "SV_OZ",
                                             "AD_OZ",
                                             "RU_OZ",
                                             "LZ_OZ",
                                             "RV_OZ",
                                             "LZ_A_OZ",
                                             "HV_OZ",
                                             "OV_OZ",
                                             "OV_ges_OZ",
                                             "BV_OZ",
                                             "RL_OZ",
                                             "VB_OZ",
                                             "S_GA_OZ",
                                             "S_GV_OZ",
                                             "Sauber_OZ",
                                             "Frost_OZ",
                                             "GV_OZ",
                                             "Abf_OZ",
                                             "DP_OZ"};

// A project of n lines with the given number of sections each.
Projekt Projekt_Mit(std::initializer_list<int16_t> haltungen)
{
    // Built in memory only, without a path: a test sets Massen_Datei itself before it asks for the
    // file's text.
    Projekt p;
    // The lines must exist before the loop, because Strang(n) hands out a reference to an element
    // of this array.
    p.Strang_Array.resize(haltungen.size());
    int32_t n = 0;
    for (int16_t anzahl : haltungen) {
        Strang_Daten& s = p.Strang(++n);
        s.aktiv = -1;
        s.Bezeichnung = QStringLiteral("Strang_") + QString::number(n);
        // Gives the line its sections and manholes, one manhole more than sections: 10 sections
        // come with manholes 1 to 11. It has to run before the two loops below, which fill the
        // records it creates.
        Strang_Dimensionieren(s, anzahl);
        s.Current_Index = 1;
        for (Schacht_Daten& m : s.Schächte) m.Schacht_Beschreibung = QStringLiteral("S");
        // The flags of this project are -1 for on, the form that the expected "aktiv=-1" in the
        // line's record shows.
        for (Haltung_Daten& h : s.Haltungen) h.aktiv = -1;
    }
    p.Current_Strang = 1;
    p.Parameter.GUID = QStringLiteral("{00000000-0000-0000-0000-000000000001}");
    return p;
}

// The fixture takes a project through the file and back. Schreiben puts text on the disk, Lesen
// loads it into the cache, plans it and reads the lines only if the plan allows it, Planen does
// the same for raw bytes, and Gelesen_Geschrieben goes on to settings, view and a new save.
// GoogleTest makes a new object for each test, so folder, cache and counter start afresh, but
// within one test they are shared by all its cases.
class Projektdatei_Test : public ::testing::Test {
protected:
    // QTemporaryDir removes the folder with its content when the fixture is destroyed, so the
    // tests need no clean-up of their own.
    QTemporaryDir dir;
    // Holds the file a test loaded last. Settings and view are read through it after Lesen, so
    // they have to be read before the next case loads another file.
    Ini_Cache cache;

    QString Pfad(const QString& name) const { return dir.path() + QLatin1Char('/') + name; }

    // Writes text in the code page of the project files and returns the full path. An existing
    // file of that name is replaced, which the case loops use by writing one name again and again.
    // Content that must not pass through Ansi_Encode, such as UTF-8 bytes, has to be written by
    // the test itself or through Planen.
    QString Schreiben(const QString& name, const QString& text)
    {
        const QString pfad = Pfad(name);
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // QFile buffers what it is given. Its destructor closes the file on return and so brings
        // the bytes to the disk before the caller reads the path.
        f.write(Ansi_Encode(text));
        return pfad;
    }

    // Plans and reads datei into projekt the way an open does.
    Projektdatei_Plan Lesen(Projekt& projekt, const QString& datei)
    {
        // Case loops write other content under a path already used, k.Massen for example, so the
        // cache is refreshed ahead of each load; a case must be judged by its own text and not by
        // the one before it.
        cache.Refresh();
        // An EXPECT rather than an ASSERT, since ASSERT can only be used in functions returning
        // void. A failed load is reported, and the helper still returns a plan.
        EXPECT_TRUE(cache.Load(datei, Ini_Cache::Projekt));
        // The version comes first because the plan depends on it: it decides whether the counts
        // are looked for in the current layout, with sections per line, or in the old one.
        const Projektdatei_Version v = Projektdatei_Version_Lesen(cache, datei);
        Projektdatei_Plan plan = Projektdatei_Planen(cache, datei, v);
        // For any other outcome projekt stays as the caller passed it in. The tests of damaged
        // files rely on that when they expect an empty Strang_Array.
        if (plan.Ergebnis == Projektdatei_Plan::Art::Lesbar) Projektdatei_Stränge_Lesen(projekt, cache, datei, plan);
        return plan;
    }

    // The case's file, planned and read as an open does.
    Projektdatei_Plan Planen(const Projekt_Fassung& f, Projekt& p)
    {
        // The counter goes up before it is used, so the first case is f1.Massen, the next
        // f2.Massen. Gelesen_Geschrieben builds the same name again from the counter, so both
        // places must keep to one pattern.
        const QString datei = Pfad(QStringLiteral("f%1.Massen").arg(++fassungen));
        QFile aus(datei);
        EXPECT_TRUE(aus.open(QIODevice::WriteOnly));
        // The bytes go out as they are, without Ansi_Encode, so that UTF-16 text, byte-order marks
        // and NUL bytes reach the reader unchanged.
        aus.write(f.Inhalt);
        // Needed here because aus is still alive while Lesen runs: without the close, the last
        // bytes could still be in the buffer and the file would look cut short.
        aus.close();
        return Lesen(p, datei);
    }
    // Number of files written by Planen in this test, and thus the number in the name of the
    // latest one.
    int fassungen = 0;

    // The project of a file as an open reads it (lines, settings, view),
    // as a save of it under one name writes it; empty when it is not read.
    QByteArray Gelesen_Geschrieben(const QByteArray& inhalt, Projektdatei_Plan* plan_aus = nullptr)
    {
        Projekt p;
        const Projekt_Fassung f{QString(), inhalt};
        const Projektdatei_Plan plan = Planen(f, p);
        // Handed out before the early return below, so that a caller also gets the outcome and the
        // reason of a file that is not read.
        if (plan_aus) *plan_aus = plan;
        if (plan.Ergebnis != Projektdatei_Plan::Art::Lesbar) return {};
        // The path Planen has just written, since the counter has not moved since. It has to be
        // set before Load_Parameter, which is given only the project and the cache and no path.
        p.Massen_Datei = Pfad(QStringLiteral("f%1.Massen").arg(fassungen));
        Load_Parameter(p, cache);
        Projektdatei_Ansicht a;
        // The last argument is the highest grouping accepted; ViewStateIsLimited shows a 12 in the
        // file becoming 8 with it.
        Projektdatei_Ansicht_Lesen(p, a, cache, p.Massen_Datei, 8);
        // The two paths are fetched by calls of their own and put into the view here; without
        // these lines the save below would write them empty and a difference between two files
        // would go unnoticed.
        a.INGRADA_Dir_Text = Projektdatei_INGRADA_Dir(cache, p.Massen_Datei);
        a.D83_Datei_Text = Projektdatei_D83_Datei(cache, p.Massen_Datei);
        // Switched only after the last read by the real path. The D83 path is written relative to
        // the project's location, so results that are to be compared are saved under one name
        // instead of f1.Massen and f2.Massen.
        p.Massen_Datei = Pfad(QStringLiteral("gleich.Massen"));
        return Projektdatei_Text(p, a, QStringLiteral("2018.0"));
    }

    // The sample's raw bytes, read from the source folder. The macro must be a string literal,
    // because it is joined with the path at compile time. If the file can't be opened, the failure
    // is recorded and an empty array returned.
    static QByteArray Beispiel()
    {
        QFile demo(QStringLiteral(KORVAT_SOURCE_DIR "/data/Demo/Demo.Massen"));
        EXPECT_TRUE(demo.open(QIODevice::ReadOnly));
        return demo.readAll();
    }

    // A one-line file of the current generation with extra text in its
    // first manholes and section.
    QString Kleine_Datei(const QString& haltung, const QString& schacht1 = QString(),
                         const QString& schacht2 = QString(), const QString& allgemein = QString())
    {
        // The extra texts go into their own records: allgemein below the count of lines, schacht1
        // and schacht2 below their headers, haltung into the last record. Several entries in one
        // text are separated by CR LF. [Strang_1] holds nothing but its count, so name, flag and
        // current section of the line come out as defaults. Each call replaces k.Massen.
        return Schreiben(QStringLiteral("k.Massen"),
                         QStringLiteral("[File]\r\nVersion=2018\r\n\r\n[Allgemein]\r\nStrang_Anzahl=1\r\n") +
                             allgemein +
                             QStringLiteral("\r\n[Strang_1]\r\nAnzahl_Haltung=1\r\n[Strang_1_Schacht 1]\r\n") +
                             schacht1 + QStringLiteral("\r\n[Strang_1_Schacht 2]\r\n") + schacht2 +
                             QStringLiteral("\r\n[Strang_1_Haltung 1]\r\n") + haltung + QStringLiteral("\r\n"));
    }
};

// Splits only at CR LF, so a lone CR or LF would stay inside an element and spoil a comparison.
// The final line end yields an empty last element: "a", CR LF, CR LF gives "a" and two empty
// strings.
QStringList Zeilen(const QByteArray& bytes) { return Ansi_Decode(bytes).split(QStringLiteral("\r\n")); }

// The keys of the lines that follow header, up to the next empty line.
QStringList Schlüssel_Nach(const QStringList& zeilen, const QString& header)
{
    // Stays empty when the header is missing, so that a comparison with an expected key list fails
    // instead of reading from a wrong place.
    QStringList keys;
    qsizetype i = zeilen.indexOf(header);
    if (i < 0) return keys;
    // Starts behind the header and takes what stands before the first "=", so "Bezeichnung=a=b"
    // gives "Bezeichnung". The test against the size ends the loop when no empty line follows.
    for (++i; i < zeilen.size() && !zeilen[i].isEmpty(); ++i) keys << zeilen[i].section(QLatin1Char('='), 0, 0);
    return keys;
}

}  // namespace

// Compares the start of a save line by line, then the line ends, and then the order of the
// records: a line's own record, its manholes, its sections.
TEST_F(Projektdatei_Test, HeadOfFileAndOrderOfBlocks)
{
    Projekt p = Projekt_Mit({1});
    p.Massen_Datei = Pfad(QStringLiteral("a.Massen"));
    // Blanks are put around this value and around INGRADA_Dir_Text below to show that the two are
    // treated differently: the list index is written as "K7", the folder keeps its blanks.
    p.Current_List_Index = QStringLiteral("  K7  ");
    Projektdatei_Ansicht a;
    a.Current_Tab = 3;
    a.Current_Gruppierung = 4;
    a.INGRADA_Dir_Text = QStringLiteral(" .\\ingrada ");
    const QByteArray bytes = Projektdatei_Text(p, a, QStringLiteral("2018.0"));
    const QStringList z = Zeilen(bytes);
    // The exact first 15 lines. "Version=" carries the text passed to Projektdatei_Text, and
    // D83_Datei is there without a value although the view leaves it unset. The two paths still
    // belong to [Allgemein]; the empty line before them starts no new record.
    const QStringList kopf = {"[File]",
                              "Version=2018.0",
                              "Revision=",
                              "",
                              "[Allgemein]",
                              "Strang_Anzahl=1",
                              "Current_Tab=3",
                              "Current_Strang=1",
                              "Current_Gruppierung=4",
                              "Current_List_Index=K7",
                              "",
                              "INGRADA_Dir= .\\ingrada ",
                              "D83_Datei=",
                              "",
                              "[Parameter-Allgemein]"};
    // Only as many lines as are listed are compared; the values of the settings that follow are
    // not part of this test.
    EXPECT_EQ(z.mid(0, kopf.size()), kopf);
    // Every line ends with CR LF; the file ends with one empty line.
    EXPECT_TRUE(bytes.endsWith("\r\n\r\n"));
    // Together with the line above this means exactly one empty line at the end, not at least one.
    EXPECT_FALSE(bytes.endsWith("\r\n\r\n\r\n"));
    // Each LF counted on the left must be matched by a CR LF on the right; a single bare LF would
    // make the left side larger.
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));

    const qsizetype deponie = z.indexOf(QStringLiteral("[Deponie]"));
    const qsizetype strang = z.indexOf(QStringLiteral("[Strang_1]"));
    // indexOf gives -1 for a header that is missing, so the comparison also proves that the record
    // is there.
    ASSERT_GT(deponie, 0);
    EXPECT_EQ(z[strang - 1], QString());
    // Anzahl_Haltung=1 is not assigned in Projekt_Mit itself; it follows from dimensioning the
    // line with one section.
    EXPECT_EQ(z.mid(strang, 5),
              (QStringList{"[Strang_1]", "aktiv=-1", "Bezeichnung=Strang_1", "Anzahl_Haltung=1", "Current_Index=1"}));
    const qsizetype s1 = z.indexOf(QStringLiteral("[Strang_1_Schacht 1]"));
    const qsizetype s2 = z.indexOf(QStringLiteral("[Strang_1_Schacht 2]"));
    const qsizetype h1 = z.indexOf(QStringLiteral("[Strang_1_Haltung 1]"));
    // One section lies between two manholes, so both of them are expected, and before the section.
    // If one of the three later headers were missing, its -1 would break the chain.
    EXPECT_TRUE(strang < s1 && s1 < s2 && s2 < h1);
    // Compares keys only. The values of the records are the subject of the next test.
    EXPECT_EQ(Schlüssel_Nach(z, QStringLiteral("[Strang_1_Schacht 1]")), Schacht_Schlüssel_Datei);
    EXPECT_EQ(Schlüssel_Nach(z, QStringLiteral("[Strang_1_Haltung 1]")), Haltung_Schlüssel_Datei);
}

// Shows that the numbers in headers are written without padding, and how numbers look as text: no
// zero before the point, no decimals for whole numbers.
TEST_F(Projektdatei_Test, SectionHeadersAndNumberTexts)
{
    // Ten sections in the second line bring two-digit record numbers, up to section 10 and manhole
    // 11.
    Projekt p = Projekt_Mit({1, 10});
    p.Massen_Datei = Pfad(QStringLiteral("a.Massen"));
    Haltung_Daten& h = p.Haltung(2, 10);
    // 0.5, -0.25 and 12.5 are exact in binary, so the expected texts don't depend on how a float
    // is rounded.
    h.Länge = 0.5f;
    h.SA = -0.25f;
    h.BW = 90;
    h.GB = 12.5f;
    h.DN = 300;
    const QStringList z = Zeilen(Projektdatei_Text(p, {}, QStringLiteral("2018.0")));
    ASSERT_TRUE(z.contains(QStringLiteral("[Strang_2_Schacht 11]")));
    const qsizetype i = z.indexOf(QStringLiteral("[Strang_2_Haltung 10]"));
    ASSERT_GT(i, 0);
    // Cuts out this one section's record, as many lines as it has keys, so that a matching entry
    // of another section can't satisfy the checks. contains compares whole lines, thus "DN=300" is
    // not found in a longer entry.
    const QStringList werte = z.mid(i + 1, Haltung_Schlüssel_Datei.size());
    EXPECT_TRUE(werte.contains(QStringLiteral("Länge=.5")));
    EXPECT_TRUE(werte.contains(QStringLiteral("SA=-.25")));
    EXPECT_TRUE(werte.contains(QStringLiteral("BW=90")));
    EXPECT_TRUE(werte.contains(QStringLiteral("GB=12.5")));
    EXPECT_TRUE(werte.contains(QStringLiteral("DN=300")));
}

// A text with line breaks must not turn into further lines of the file. Both texts imitate such
// lines, a header with a count and a length, and the project is then read back to see that the
// structure and the numbers are unchanged.
TEST_F(Projektdatei_Test, LineBreaksInTextsCannotForgeEntries)
{
    Projekt p = Projekt_Mit({1});
    p.Massen_Datei = Pfad(QStringLiteral("a.Massen"));
    // If the breaks were written as they are, the file would hold a second [Strang_1] header
    // followed by a count of 9.
    p.Strang(1).Bezeichnung = QStringLiteral("Nord\r\n[Strang_1]\r\nAnzahl_Haltung=9");
    // Contains a lone LF and a lone CR, while the line's name above has CR LF pairs.
    p.Haltung(1, 1).Beschreibung = QStringLiteral("a\nLänge=99\rb");
    const QString datei = Pfad(QStringLiteral("a.Massen"));
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Projektdatei_Text(p, {}, QStringLiteral("2018.0")));
    // Closed before Lesen, which opens the same path while f still exists.
    f.close();

    Projekt q;
    ASSERT_EQ(Lesen(q, datei).Ergebnis, Projektdatei_Plan::Art::Lesbar);
    EXPECT_EQ(q.Strang(1).Anzahl_Haltung, 1);
    // A CR LF pair becomes one blank, not two; a lone LF or CR becomes one blank each, as the next
    // check shows. The rest of the text is kept, including brackets and "=".
    EXPECT_EQ(q.Strang(1).Bezeichnung, QStringLiteral("Nord [Strang_1] Anzahl_Haltung=9"));
    EXPECT_EQ(q.Haltung(1, 1).Beschreibung, QStringLiteral("a Länge=99 b"));
    // The section's own length, 0 in p, and not the 99 from its description.
    EXPECT_EQ(q.Haltung(1, 1).Länge, 0.0f);
}

// Blanks and tabs at both ends of a text are lost on the way through the file. The round trip
// tests the result only; it doesn't tell whether writing or reading removes them.
TEST_F(Projektdatei_Test, BlanksAndTabsAreTrimmedFromTexts)
{
    Projekt p = Projekt_Mit({1});
    p.Massen_Datei = Pfad(QStringLiteral("t.Massen"));
    p.Strang(1).Bezeichnung = QStringLiteral("  \tNord ");
    // The no-break space U+00A0 exists in Windows-1252 and is not one of the trimmed characters:
    // it survives at the start, while the tab at the end goes.
    p.Haltung(1, 1).Beschreibung = QString(QChar(0xA0)) + QStringLiteral("Süd\t");
    p.Schacht(1, 1).Schacht_Beschreibung = QStringLiteral(" S1 ");
    const QString datei = Pfad(QStringLiteral("t.Massen"));
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Projektdatei_Text(p, {}, QStringLiteral("2018.0")));
    f.close();

    Projekt q;
    ASSERT_EQ(Lesen(q, datei).Ergebnis, Projektdatei_Plan::Art::Lesbar);
    EXPECT_EQ(q.Strang(1).Bezeichnung, QStringLiteral("Nord"));
    EXPECT_EQ(q.Haltung(1, 1).Beschreibung, QString(QChar(0xA0)) + QStringLiteral("Süd"));
    EXPECT_EQ(q.Schacht(1, 1).Schacht_Beschreibung, QStringLiteral("S1"));
}

// A record that lacks keys is still read, and each missing key has a default of its own, which is
// not simply 0. The only entry of the section is SA, so the other checked values come from the
// reader.
TEST_F(Projektdatei_Test, MissingKeysTakeTheirDefaults)
{
    const QString datei = Kleine_Datei(QStringLiteral("SA=.4"));
    Projekt p;
    ASSERT_EQ(Lesen(p, datei).Ergebnis, Projektdatei_Plan::Art::Lesbar);
    const Haltung_Daten& h = p.Haltung(1, 1);
    EXPECT_FLOAT_EQ(h.SA, 0.4f);
    EXPECT_FLOAT_EQ(h.SA_Verfüllung, 0.4f);  // the excavation surface as backfill surface
    EXPECT_EQ(h.aktiv, -1);
    // Neighbouring flags differ here: DP_SA is on by default and DP_GA off, while the percentages
    // are 100 for both kinds.
    EXPECT_EQ(h.DP_SA, 1);
    EXPECT_EQ(h.DP_GA, 0);
    EXPECT_FLOAT_EQ(h.DP_GA_Prozent, 100.0f);
    EXPECT_FLOAT_EQ(h.DP_S_FS_Prozent, 100.0f);
    // The manhole's record is a bare header, so this is the default angle for a manhole without
    // entries.
    EXPECT_FLOAT_EQ(p.Schacht(1, 1).BW, 90.0f);
    // A line without the key is active with 1, a section with -1. Both count as on, so code that
    // compares with just one of the two values would miss the other.
    EXPECT_EQ(p.Strang(1).aktiv, 1);
    EXPECT_EQ(p.Strang(1).Bezeichnung, QStringLiteral("Strang_1"));
    EXPECT_EQ(p.Strang(1).Current_Index, 1);  // 0 is outside 1..n
}

// A value is read as far as it forms a number, and the rest is ignored. Fields that hold whole
// numbers go through the same rule and are then rounded.
TEST_F(Projektdatei_Test, NumbersReadByTheLeadingNumberRule)
{
    struct Fall {
        const char* Text;
        float Erwartet;
    };
    // In order: no zero before the point, an exponent, text after the number, blanks and a sign
    // before it, and no number at all, which gives 0 and not an error.
    const Fall fälle[] = {{".5", 0.5f}, {"1E-05", 0.00001f}, {"12abc", 12.0f}, {"  -.25", -0.25f}, {"abc", 0.0f}};
    for (const Fall& f : fälle) {
        Projekt p;
        const QString datei = Kleine_Datei(QStringLiteral("Länge=") + QString::fromUtf8(f.Text));
        ASSERT_EQ(Lesen(p, datei).Ergebnis, Projektdatei_Plan::Art::Lesbar);
        EXPECT_FLOAT_EQ(p.Haltung(1, 1).Länge, f.Erwartet) << f.Text;
    }
    // Integers round half to even.
    Projekt p;
    // The three values together settle the rule: always rounding a half up would give 301, 3 and
    // 4, cutting off the decimals 300, 2 and 3, and only half to even gives 300, 2 and 4.
    Lesen(p, Kleine_Datei(QStringLiteral("DN=300.5\r\nBlattnummer=2.5\r\nBauteil=3.5")));
    EXPECT_EQ(p.Haltung(1, 1).DN, 300);
    EXPECT_EQ(p.Haltung(1, 1).Blattnummer, 2);
    EXPECT_EQ(p.Haltung(1, 1).Bauteil, 4);
}

// A line's and a section's "aktiv" are numbers like every flag of the file:
// 0 off, any other number on; a word reads as no number, so off.
TEST_F(Projektdatei_Test, ActiveFlagsAreReadAsNumbers)
{
    struct Fall {
        const char* Text;
        int16_t Erwartet;
    };
    // The number is kept as it stands, so "1" stays 1 and isn't turned into -1. The last case
    // differs from a missing key: "aktiv=" with nothing after it is read as 0, whereas without the
    // key the default for on applies.
    const Fall fälle[] = {{"-1", -1}, {"1", 1}, {"0", 0}, {" -1", -1}, {"True", 0}, {"Wahr", 0}, {"", 0}};
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.Text);
        const QString wert = QString::fromUtf8(f.Text);
        Projekt p;
        ASSERT_EQ(Lesen(p, Kleine_Datei(QStringLiteral("aktiv=") + wert)).Ergebnis, Projektdatei_Plan::Art::Lesbar);
        EXPECT_EQ(p.Haltung(1, 1).aktiv, f.Erwartet);
        // Kleine_Datei has no place for an entry in the line's own record, so the line's flag
        // needs a file of its own.
        const QString datei = Schreiben(
            QStringLiteral("s.Massen"),
            QStringLiteral("[File]\r\nVersion=2018\r\n[Allgemein]\r\nStrang_Anzahl=1\r\n"
                           "[Strang_1]\r\nAnzahl_Haltung=1\r\naktiv=") +
                wert + QStringLiteral("\r\n[Strang_1_Schacht 1]\r\n[Strang_1_Schacht 2]\r\n[Strang_1_Haltung 1]\r\n"));
        Projekt q;
        ASSERT_EQ(Lesen(q, datei).Ergebnis, Projektdatei_Plan::Art::Lesbar);
        EXPECT_EQ(q.Strang(1).aktiv, f.Erwartet);
    }
}

// The manholes between two sections of a line get 0 whatever the file says; the first and the last
// one take the file's value.
TEST_F(Projektdatei_Test, VCheckIsReadOnlyAtTheEndsOfALine)
{
    // Two sections make three manholes. The middle one carries V_Check=-1 like the first, so its 0
    // after reading can't come from a missing entry.
    const QString datei = Schreiben(
        QStringLiteral("v.Massen"),
        QStringLiteral("[File]\r\nVersion=2018\r\n[Allgemein]\r\nStrang_Anzahl=1\r\n[Strang_1]\r\nAnzahl_Haltung=2\r\n"
                       "[Strang_1_Schacht 1]\r\nV_Check=-1\r\n[Strang_1_Schacht 2]\r\nV_Check=-1\r\n"
                       "[Strang_1_Schacht 3]\r\nV_Check=1\r\n[Strang_1_Haltung 1]\r\naktiv=-1\r\n"
                       "[Strang_1_Haltung 2]\r\naktiv=-1\r\n"));
    Projekt p;
    ASSERT_EQ(Lesen(p, datei).Ergebnis, Projektdatei_Plan::Art::Lesbar);
    EXPECT_EQ(p.Schacht(1, 1).V_Check, -1);
    EXPECT_EQ(p.Schacht(1, 2).V_Check, 0);
    EXPECT_EQ(p.Schacht(1, 3).V_Check, 1);
}

// Out-of-range view values are corrected in two ways. An unknown tab falls back to 2, as a missing
// one does, while the grouping is moved to the nearest limit.
TEST_F(Projektdatei_Test, ViewStateIsLimited)
{
    struct Fall {
        const char* Allgemein;
        int32_t Tab, Strang, Gruppierung;
    };
    const Fall fälle[] = {
        {"Current_Tab=7\r\nCurrent_Strang=0\r\nCurrent_Gruppierung=-2", 2, 1, 0},
        {"Current_Tab=3\r\nCurrent_Strang=1\r\nCurrent_Gruppierung=12", 3, 1, 8},
        {"", 2, 1, 0},
    };
    for (const Fall& f : fälle) {
        const QString datei = Kleine_Datei(QString(), QString(), QString(), QString::fromUtf8(f.Allgemein) + "\r\n");
        Projekt p;
        // The lines are read before the view, as in an open: the view's current line is stored in
        // the project, not in a, and has to name one of its lines.
        Lesen(p, datei);
        Projektdatei_Ansicht a;
        Projektdatei_Ansicht_Lesen(p, a, cache, datei, 8);
        EXPECT_EQ(a.Current_Tab, f.Tab) << f.Allgemein;
        EXPECT_EQ(p.Current_Strang, f.Strang) << f.Allgemein;
        EXPECT_EQ(a.Current_Gruppierung, f.Gruppierung) << f.Allgemein;
    }
}

// The generation decides which layout the reader expects. It follows from the version number
// together with the revision, and the cases lie around version 2, where the two layouts meet.
TEST_F(Projektdatei_Test, VersionAndRevisionSelectTheGeneration)
{
    struct Fall {
        const char* File;
        bool Aktuell;
    };
    // Version 2 alone is old and 2.1 is current. At 2 a revision makes the difference: with "b"
    // the file is current. An empty revision doesn't help version 1.5, and a [File] record without
    // entries counts as old.
    const Fall fälle[] = {{"Version=2", false},
                          {"Version=2.1", true},
                          {"Version=2\r\nRevision=b", true},
                          {"Version=1.5\r\nRevision=", false},
                          {"", false},
                          {"Version=2018", true}};
    for (const Fall& f : fälle) {
        const QString datei =
            Schreiben(QStringLiteral("g.Massen"), QStringLiteral("[File]\r\n") + QString::fromUtf8(f.File) + "\r\n");
        // g.Massen is written anew in each pass, and here the version is read without Lesen, so
        // the test has to refresh the cache itself.
        cache.Refresh();
        EXPECT_EQ(Projektdatei_Version_Lesen(cache, datei).Aktuell(), f.Aktuell) << f.File;
    }
    const QString ohne = Schreiben(QStringLiteral("o.Massen"), QStringLiteral("[Allgemein]\r\nStrang_Anzahl=1\r\n"));
    cache.Refresh();
    // Without a [File] record the version is taken as 1.
    EXPECT_FLOAT_EQ(Projektdatei_Version_Lesen(cache, ohne).Version, 1.0f);
    const QString rev = Schreiben(QStringLiteral("r.Massen"), QStringLiteral("[File]\r\nRevision=beta\r\n"));
    cache.Refresh();
    // The revision is turned into capitals when it is read, so comparisons elsewhere have to
    // expect "BETA" and not the spelling in the file.
    EXPECT_EQ(Projektdatei_Version_Lesen(cache, rev).Revision, QStringLiteral("BETA"));
}

// In the old layout, [Schacht n] and [Haltung n] carry no line number and stand in the file once.
// After reading, each line of the project holds the full set.
TEST_F(Projektdatei_Test, OldGenerationSharesItsSectionsAmongTheListedLines)
{
    // The file lists two lines, each with a path to a file of its own; neither of those exists in
    // the test's folder. Count and current section stand in [Allgemein] instead of in the lines.
    const QString datei =
        Schreiben(QStringLiteral("alt.Massen"),
                  QStringLiteral("[File]\r\nVersion=2\r\n[Allgemein]\r\nAnzahl_Haltung=2\r\nCurrent_Index=2\r\n"
                                 "[Strang_1]\r\nStrang_Datei=C:\\a\\Nord.str\r\nStrang_Datei_relativ=.\\Nord.str\r\n"
                                 "Strang_Bezeichnung=Nord\r\nListe_aktiv=0\r\n"
                                 "[Strang_2]\r\nStrang_Datei=C:\\a\\Süd.str\r\nStrang_Datei_relativ=.\\Süd.str\r\n"
                                 "[Schacht 1]\r\nSchacht_Beschreibung=A\r\n[Schacht 2]\r\nSchacht_Beschreibung=B\r\n"
                                 "[Schacht 3]\r\nSchacht_Beschreibung=C\r\n"
                                 "[Haltung 1]\r\nLänge=10\r\n[Haltung 2]\r\nLänge=20\r\n"));
    Projekt p;
    ASSERT_EQ(Lesen(p, datei).Ergebnis, Projektdatei_Plan::Art::Lesbar);
    // Two listed lines and one more, which has no record here and so takes the default name
    // "Strang_3" and the default flag 1. An old file that lists none has one line, as the
    // shortened sample shows further down.
    ASSERT_EQ(p.Strang_Anzahl(), 3);
    EXPECT_EQ(p.Strang(1).Bezeichnung, QStringLiteral("Nord"));
    // Comes from Liste_aktiv=0, just as the name above comes from Strang_Bezeichnung; the current
    // layout calls these keys aktiv and Bezeichnung.
    EXPECT_EQ(p.Strang(1).aktiv, 0);
    EXPECT_EQ(p.Strang(3).Bezeichnung, QStringLiteral("Strang_3"));
    EXPECT_EQ(p.Strang(3).aktiv, 1);
    // The three lines must agree in the shared content: two sections, the current index 2 from
    // [Allgemein], the third manhole "C" and the second section's length of 20.
    for (int32_t n = 1; n <= 3; ++n) {
        ASSERT_EQ(p.Strang(n).Anzahl_Haltung, 2);
        EXPECT_EQ(p.Strang(n).Current_Index, 2);
        EXPECT_EQ(p.Schacht(n, 3).Schacht_Beschreibung, QStringLiteral("C"));
        EXPECT_FLOAT_EQ(p.Haltung(n, 2).Länge, 20.0f);
    }
}

// The material and the nominal width pick a catalogue row while the section is being read, and the
// row's values replace what the file gave for DN, WD and GB.
TEST_F(Projektdatei_Test, CatalogueAppliedRightAfterTheNominalWidth)
{
    Projekt p;
    // The catalogue must be in the project before the file is read, because the lookup happens
    // during reading. The two rows differ in each number, so the result shows which one was taken.
    Material_Liste_Lesen(p.Katalog, QStringLiteral("SB 300 40 1.1 300\r\nSB 400 50 1.3 400\r\n"));
    // "sb" is written small on purpose to cover the comparison without regard to case. DN=300
    // would fit the first row, but Nennweite=400 selects the second, which gives DN 400, WD 50 and
    // GB 1.3.
    const QString datei = Kleine_Datei(QStringLiteral("Material=sb\r\nDN=300\r\nWD=12\r\nNennweite=400\r\nGB=0"));
    ASSERT_EQ(Lesen(p, datei).Ergebnis, Projektdatei_Plan::Art::Lesbar);
    const Haltung_Daten& h = p.Haltung(1, 1);
    // -1 says that a row was found; the PVC section below, which has none, gets 0.
    EXPECT_EQ(h.DN_Exist, -1);
    EXPECT_EQ(h.DN, 400);
    EXPECT_FLOAT_EQ(h.WD, 50.0f);
    EXPECT_FLOAT_EQ(h.GB, 1.3f);

    Projekt q;
    Material_Liste_Lesen(q.Katalog, QStringLiteral("SB 300 40 1.1 300\r\n"));
    // With no row for the material the file's own DN stays.
    Lesen(q, Kleine_Datei(QStringLiteral("Material=PVC\r\nDN=250\r\nWD=7")));
    EXPECT_EQ(q.Haltung(1, 1).DN_Exist, 0);
    EXPECT_EQ(q.Haltung(1, 1).DN, 250);
    EXPECT_FLOAT_EQ(q.Haltung(1, 1).Nennweite, 250.0f);  // a zero nominal width takes DN
}

// The counts in a file are checked against limits and against the records present before lines are
// created. A count that doesn't hold yields a damaged file with a reason, and the project remains
// empty.
TEST_F(Projektdatei_Test, CountsAreCheckedBeforeAnythingIsAllocated)
{
    struct Fall {
        const char* Text;
        Projektdatei_Plan::Art Erwartet;
    };
    // The cases run from counts out of range, through counts that the records don't bear out, to
    // one complete file. The limit on the total is separate from the one per line: 30000 sections
    // pass for a single line, but 4 times 30000 is 120000 and exceeds 100000.
    const Fall fälle[] = {
        {"[Allgemein]\r\nStrang_Anzahl=40000\r\n", Projektdatei_Plan::Art::Beschädigt},
        {"[Allgemein]\r\nStrang_Anzahl=1e9\r\n", Projektdatei_Plan::Art::Beschädigt},
        {"[Allgemein]\r\nStrang_Anzahl=0\r\n", Projektdatei_Plan::Art::Beschädigt},
        {"[Allgemein]\r\nStrang_Anzahl=-3\r\n", Projektdatei_Plan::Art::Beschädigt},
        // The first line without sections: a new project under the file's name.
        {"[Allgemein]\r\nStrang_Anzahl=1\r\n[Strang_1]\r\nAnzahl_Haltung=0\r\n", Projektdatei_Plan::Art::Ohne_Inhalt},
        // The count names a line whose record the file lacks: cut short.
        {"[Allgemein]\r\nStrang_Anzahl=1\r\n", Projektdatei_Plan::Art::Beschädigt},
        // Claims 300 sections but holds one: cut short.
        {"[Allgemein]\r\nStrang_Anzahl=1\r\n[Strang_1]\r\nAnzahl_Haltung=300\r\n[Strang_1_Haltung 1]\r\naktiv=-1\r\n",
         Projektdatei_Plan::Art::Beschädigt},
        // 4 lines of 30000 sections: more than 100000 in all.
        {"[Allgemein]\r\nStrang_Anzahl=4\r\n[Strang_1]\r\nAnzahl_Haltung=30000\r\n[Strang_2]\r\nAnzahl_Haltung="
         "30000\r\n"
         "[Strang_3]\r\nAnzahl_Haltung=30000\r\n[Strang_4]\r\nAnzahl_Haltung=30000\r\n",
         Projektdatei_Plan::Art::Beschädigt},
        // Claims two lines but the file ends before the second: cut short.
        {"[Allgemein]\r\nStrang_Anzahl=2\r\n[Strang_1]\r\nAnzahl_Haltung=1\r\n[Strang_1_Schacht 1]\r\n"
         "[Strang_1_Schacht 2]\r\nV_Check=1\r\n[Strang_1_Haltung 1]\r\naktiv=-1\r\n",
         Projektdatei_Plan::Art::Beschädigt},
        // A second line that says it has no section.
        {"[Allgemein]\r\nStrang_Anzahl=2\r\n[Strang_1]\r\nAnzahl_Haltung=1\r\n[Strang_2]\r\nAnzahl_Haltung=0\r\n",
         Projektdatei_Plan::Art::Beschädigt},
        {"[Allgemein]\r\nStrang_Anzahl=1\r\n[Strang_1]\r\nAnzahl_Haltung=1\r\n[Strang_1_Schacht 1]\r\n"
         "[Strang_1_Schacht 2]\r\nV_Check=1\r\n[Strang_1_Haltung 1]\r\naktiv=-1\r\n",
         Projektdatei_Plan::Art::Lesbar},
    };
    for (const Fall& f : fälle) {
        const QString datei = Schreiben(QStringLiteral("c.Massen"),
                                        QStringLiteral("[File]\r\nVersion=2018\r\n") + QString::fromUtf8(f.Text));
        Projekt p;
        const Projektdatei_Plan plan = Lesen(p, datei);
        EXPECT_EQ(plan.Ergebnis, f.Erwartet) << f.Text;
        if (plan.Ergebnis == Projektdatei_Plan::Art::Beschädigt) {
            // The user needs to be told why a file is refused, so a damaged plan without a reason
            // counts as a failure.
            EXPECT_FALSE(plan.Grund.isEmpty());
            EXPECT_TRUE(p.Strang_Array.empty());
        }
    }
}

// The sample cut short anywhere is damaged, with the first record it lacks
// or what shows the cut; whole, without its final line ends, in the old
// generation, or lacking a record or a key where a cut leaves none, it is
// read, what it lacks with its defaults.
TEST_F(Projektdatei_Test, AFileCutShortIsDamagedAWholeOneIsRead)
{
    const QByteArray ganz = Beispiel();
    // The common start of each message about a cut file. The map below holds the full message for
    // some cuts, keyed by the case names from Gekürzte_Projekte; the names must match exactly for
    // the full text to be compared.
    const QString vorne = QStringLiteral("Die Datei ist unvollständig: ");
    // What a cut at a known place lacks first, by the order of the file.
    const std::map<QString, QString> gründe = {
        {QStringLiteral("vor den Haltungen des letzten Strangs"), vorne + "der Abschnitt [Strang_3_Haltung 1] fehlt."},
        {QStringLiteral("in einem Schacht"), vorne + "der Abschnitt [Strang_2_Schacht 3] fehlt."},
        {QStringLiteral("im Kopf"), vorne + "der Abschnitt [Strang_1] fehlt."},
        // No count is read before the cut: the project's data are gone.
        {QStringLiteral("in der Zahl der Stränge"), vorne + "sie endet vor den Daten des Projekts."},
        {QStringLiteral("am Zeilenende in der letzten Haltung"),
         vorne + "ihrem letzten Abschnitt [Strang_3_Haltung 3] fehlt der Eintrag 'HA_OZ'."},
        {QStringLiteral("in einem Schlüssel der letzten Haltung"), vorne + "ihre letzte Zeile bricht ab."},
        {QStringLiteral("in einem Abschnittskopf"), vorne + "der Abschnitt [Strang_3_Haltung 3] fehlt."},
    };
    for (const Projekt_Fassung& f : Gekürzte_Projekte(ganz)) {
        SCOPED_TRACE(f.Name.toStdString());
        Projekt p;
        const Projektdatei_Plan plan = Planen(f, p);
        EXPECT_EQ(plan.Ergebnis, Projektdatei_Plan::Art::Beschädigt);
        EXPECT_TRUE(plan.Grund.startsWith(vorne)) << plan.Grund.toStdString();
        // A case without an entry in the map is held only to the common beginning of the message,
        // checked above.
        if (const auto g = gründe.find(f.Name); g != gründe.end()) {
            EXPECT_EQ(plan.Grund.toStdString(), g->second.toStdString());
        }
        EXPECT_TRUE(p.Strang_Array.empty());
    }
    for (const Projekt_Fassung& f : Ganze_Projekte(ganz)) {
        SCOPED_TRACE(f.Name.toStdString());
        Projekt p;
        const Projektdatei_Plan plan = Planen(f, p);
        // An ASSERT, because the lines below reach into records by index and these exist only
        // after a successful read.
        ASSERT_EQ(plan.Ergebnis, Projektdatei_Plan::Art::Lesbar) << plan.Grund.toStdString();
        // Line 1 of the sample holds 5 sections; the old generation's
        // file is that line alone.
        EXPECT_EQ(p.Strang(1).Anzahl_Haltung, 5);
        EXPECT_EQ(p.Strang_Anzahl(), f.Name == QStringLiteral("alte Generation") ? 1 : 3);
        // For this case manhole 3 must come back empty with the default BW of 90, while manhole 4
        // keeps its description. So a gap doesn't shift the later records forward.
        const bool ohne_schacht = f.Name == QStringLiteral("ohne einen Schacht in der Mitte");
        EXPECT_EQ(p.Schacht(1, 3).Schacht_Beschreibung.isEmpty(), ohne_schacht);
        EXPECT_FALSE(p.Schacht(1, 4).Schacht_Beschreibung.isEmpty());
        if (ohne_schacht) {
            EXPECT_FLOAT_EQ(p.Schacht(1, 3).BW, 90.0f);
        }
        if (p.Strang_Anzahl() == 3) {
            // The keys after the missing "aktiv" are read; it takes its default.
            EXPECT_EQ(p.Haltung(3, 3).Material, QStringLiteral("STZ"));
            EXPECT_EQ(p.Haltung(3, 3).aktiv, -1);
        }
    }
}

// A file that holds bytes but none of a project's records, or records
// beyond its counts, is damaged, with its reason and nothing read; a file
// of blank lines is empty: a new project.
TEST_F(Projektdatei_Test, NoProjectAndRecordsBeyondTheCountsAreDamagedAnEmptyFileIsNew)
{
    for (const Projekt_Fassung& f : Beschädigte_Projekte(Beispiel())) {
        SCOPED_TRACE(f.Name.toStdString());
        Projekt p;
        const Projektdatei_Plan plan = Planen(f, p);
        EXPECT_EQ(plan.Ergebnis, Projektdatei_Plan::Art::Beschädigt);
        // The full message is compared, so a change of wording has to be made in the case list as
        // well.
        EXPECT_EQ(plan.Grund.toStdString(), f.Grund.toStdString());
        EXPECT_TRUE(p.Strang_Array.empty());
    }
    for (const Projekt_Fassung& f : Leere_Projekte()) {
        SCOPED_TRACE(f.Name.toStdString());
        Projekt p;
        // Leer differs from Ohne_Inhalt: the latter is the outcome for a file that does have
        // project records but whose only line has no section.
        EXPECT_EQ(Planen(f, p).Ergebnis, Projektdatei_Plan::Art::Leer);
    }
}

// Where the counts and the records disagree in hand-made files of either
// generation: the first record beyond a count is named; a missing record or
// key before others is read with its defaults, unless that leaves a further
// line without sections; the first line without sections is no content only
// where nothing else is there.
TEST_F(Projektdatei_Test, CountsAndRecordsOfHandMadeFiles)
{
    struct Fall {
        const char* Text;
        Projektdatei_Plan::Art Erwartet;
        const char* Grund;
    };
    // Two pairs show the border between a gap and a cut. If the section before holds Beschreibung,
    // aktiv and Länge, a last section with Beschreibung and Länge lacks a key in the middle and is
    // read; one with Beschreibung and aktiv stops early and is damaged, with Länge named. Headers
    // and keys match without regard to case, and a message quotes the header as the file spells
    // it.
    const Fall fälle[] = {
        {"[File]\r\nVersion=2\r\n[Allgemein]\r\nAnzahl_Haltung=1\r\n[Schacht 1]\r\n[Schacht 2]\r\n"
         "[Haltung 1]\r\n[Haltung 2]\r\n",
         Projektdatei_Plan::Art::Beschädigt,
         "Die Datei enthält den Abschnitt [Haltung 2], obwohl sie nur 1 Haltung nennt."},
        // Old records without their count: the count is 0.
        {"[Schacht 1]\r\nBW=30\r\n", Projektdatei_Plan::Art::Beschädigt,
         "Die Datei enthält den Abschnitt [Schacht 1], obwohl sie keine Haltung nennt."},
        {"[File]\r\nVersion=2018\r\n[Allgemein]\r\nStrang_Anzahl=1\r\n[Strang_1]\r\nAnzahl_Haltung=0\r\n"
         "[strang_1_haltung 1]\r\n",
         Projektdatei_Plan::Art::Beschädigt,
         "Die Datei enthält den Abschnitt [strang_1_haltung 1], obwohl sie für Strang 1 keine Haltung nennt."},
        {"[File]\r\nVersion=2018\r\n[Allgemein]\r\nStrang_Anzahl=2\r\n[Strang_1]\r\nAnzahl_Haltung=0\r\n"
         "[Strang_2]\r\nAnzahl_Haltung=1\r\n[Strang_2_Schacht 1]\r\n[Strang_2_Schacht 2]\r\n[Strang_2_Haltung 1]\r\n",
         Projektdatei_Plan::Art::Beschädigt, "Die Datei nennt 2 Stränge, für Strang 1 aber keine Haltung."},
        // Line 1's record missing, later ones there: its count is 0.
        {"[File]\r\nVersion=2018\r\n[Allgemein]\r\nStrang_Anzahl=1\r\n[Strang_1_Schacht 1]\r\n",
         Projektdatei_Plan::Art::Beschädigt,
         "Die Datei enthält den Abschnitt [Strang_1_Schacht 1], obwohl sie für Strang 1 keine Haltung nennt."},
        // Line 2's record, or its count, missing while line 3 is there.
        {"[File]\r\nVersion=2018\r\n[Allgemein]\r\nStrang_Anzahl=3\r\n[Strang_1]\r\nAnzahl_Haltung=1\r\n"
         "[Strang_3]\r\nAnzahl_Haltung=0\r\n",
         Projektdatei_Plan::Art::Beschädigt, "Der Abschnitt [Strang_2] fehlt."},
        {"[File]\r\nVersion=2018\r\n[Allgemein]\r\nStrang_Anzahl=3\r\n[Strang_1]\r\nAnzahl_Haltung=1\r\n"
         "[Strang_2]\r\nBezeichnung=B\r\n[Strang_3]\r\nAnzahl_Haltung=0\r\n",
         Projektdatei_Plan::Art::Beschädigt, "Im Abschnitt [Strang_2] fehlt die Anzahl der Haltungen."},
        // The file ends in a line's record before its count: cut.
        {"[File]\r\nVersion=2018\r\n[Allgemein]\r\nStrang_Anzahl=1\r\n[Strang_1]\r\naktiv=1\r\n",
         Projektdatei_Plan::Art::Beschädigt,
         "Die Datei ist unvollständig: ihrem letzten Abschnitt [Strang_1] fehlt der Eintrag 'Anzahl_Haltung'."},
        // A section the count names missing before the last: read.
        {"[File]\r\nVersion=2018\r\n[Allgemein]\r\nStrang_Anzahl=1\r\n[Strang_1]\r\nAnzahl_Haltung=2\r\n"
         "[Strang_1_Haltung 2]\r\nLänge=3\r\n",
         Projektdatei_Plan::Art::Lesbar, ""},
        // The last section holds fewer keys than the one before, not the first ones: read.
        {"[File]\r\nVersion=2018\r\n[Allgemein]\r\nStrang_Anzahl=1\r\n[Strang_1]\r\nAnzahl_Haltung=2\r\n"
         "[Strang_1_Haltung 1]\r\nBeschreibung=a\r\naktiv=-1\r\nLänge=1\r\n"
         "[Strang_1_Haltung 2]\r\nBeschreibung=b\r\nLänge=2\r\n",
         Projektdatei_Plan::Art::Lesbar, ""},
        // ... the first ones: cut.
        {"[File]\r\nVersion=2018\r\n[Allgemein]\r\nStrang_Anzahl=1\r\n[Strang_1]\r\nAnzahl_Haltung=2\r\n"
         "[Strang_1_Haltung 1]\r\nBeschreibung=a\r\naktiv=-1\r\nLänge=1\r\n"
         "[Strang_1_Haltung 2]\r\nbeschreibung=b\r\nAKTIV=0\r\n",
         Projektdatei_Plan::Art::Beschädigt,
         "Die Datei ist unvollständig: ihrem letzten Abschnitt [Strang_1_Haltung 2] fehlt der Eintrag 'Länge'."},
        // Names the reader never makes are no records of the file.
        {"[File]\r\nVersion=2018\r\n[Allgemein]\r\nStrang_Anzahl=1\r\n[Strang_1]\r\nAnzahl_Haltung=0\r\n"
         "[Strang_01_Haltung 1]\r\n[Strang_1_Haltung 0]\r\n[Strang_1_Haltung  1]\r\n[Notizen]\r\n",
         Projektdatei_Plan::Art::Ohne_Inhalt, ""},
    };
    int nr = 0;
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.Text);
        Projekt p;
        // A new name per case, h1.Massen, h2.Massen and so on.
        const Projektdatei_Plan plan =
            Lesen(p, Schreiben(QStringLiteral("h%1.Massen").arg(++nr), QString::fromUtf8(f.Text)));
        EXPECT_EQ(plan.Ergebnis, f.Erwartet);
        // Compared for the readable cases too: a plan without a fault has to leave its reason
        // empty.
        EXPECT_EQ(plan.Grund.toStdString(), std::string(f.Grund));
    }
}

// A D83 file below the project's folder is stored relative to it, so the pair can be moved
// together; one elsewhere keeps its full path.
TEST_F(Projektdatei_Test, D83PathRelativeBelowTheProjectFolder)
{
    Projekt p = Projekt_Mit({1});
    p.Massen_Datei = Pfad(QStringLiteral("a.Massen"));
    Projektdatei_Ansicht a;
    a.D83_Datei_Text = Pfad(QStringLiteral("LV/ref.D83"));
    QStringList z = Zeilen(Projektdatei_Text(p, a, QStringLiteral("2018.0")));
    // The anchored pattern finds the entry itself and not a line that merely contains the name.
    // value(0) gives an empty string if there is none, which fails the next check instead of
    // reading past the list.
    const QString unten = z.filter(QRegularExpression(QStringLiteral("^D83_Datei="))).value(0);
    EXPECT_TRUE(unten.startsWith(QStringLiteral("D83_Datei=.")));
    // The separator between folder and name depends on the platform and the writer, so either
    // slash is accepted.
    EXPECT_TRUE(unten.endsWith(QStringLiteral("LV") + QDir::separator() + QStringLiteral("ref.D83")) ||
                unten.endsWith(QStringLiteral("LV/ref.D83")) || unten.endsWith(QStringLiteral("LV\\ref.D83")));

    a.D83_Datei_Text = QStringLiteral("/anderswo/ref.D83");
    z = Zeilen(Projektdatei_Text(p, a, QStringLiteral("2018.0")));
    EXPECT_TRUE(z.contains(QStringLiteral("D83_Datei=/anderswo/ref.D83")));
}

}  // namespace projektdatei_test

namespace projektdatei_test {

namespace {

// The sample as an editor saves it in UTF-8 or UTF-16, with a byte-order
// mark before its Windows-1252 bytes, with tabs beside its "=" and at its
// line ends, with ^Z or NUL bytes after its last line, without its
// "[File]": every record a save of what is read writes is the original's.
TEST_F(Projektdatei_Test, AFileAsEditorsSaveItReadsAsTheSameProject)
{
    const QByteArray ganz = Beispiel();
    // The reference is the sample after its own read and save, not its raw bytes. Both sides then
    // go through the same steps, and what remains as a difference comes from the editor's form of
    // the file.
    const QByteArray original = Gelesen_Geschrieben(ganz);
    // An empty result means that the sample wasn't read; comparing with it would prove nothing.
    ASSERT_FALSE(original.isEmpty());
    // Texts with umlauts and the en dash, and a key with one, as read.
    EXPECT_TRUE(
        original.contains("Bezeichnung=Hauptsammler Lindenstra\xDF"
                          "e\r\n"));
    // The literal is split after "\xDF" and "\x96" because a hex escape takes in each hex digit
    // that follows: "\xDFe" and "\x968" would be read as one number too large for a char.
    // "\xE4nge" below needs no split, since n is no hex digit.
    EXPECT_TRUE(
        original.contains("Beschreibung=Lindenstra\xDF"
                          "e 2\x96"
                          "8\r\n"));
    EXPECT_TRUE(original.contains("L\xE4nge=42.5\r\n"));
    for (const Projekt_Fassung& f : Projekte_Wie_Editoren_Sie_Schreiben(ganz)) {
        SCOPED_TRACE(f.Name.toStdString());
        Projektdatei_Plan plan;
        const QByteArray gelesen = Gelesen_Geschrieben(f.Inhalt, &plan);
        ASSERT_EQ(plan.Ergebnis, Projektdatei_Plan::Art::Lesbar) << plan.Grund.toStdString();
        Datensätze_Gleich(gelesen, original);
    }
}

// Without "[File]" (its three lines deleted by hand), the current
// generation's file is read as such, as an older version, which is saved
// again with its head; an old generation's file stays of the old one.
TEST_F(Projektdatei_Test, AFileWithoutItsHeadIsReadByTheRecordsItHolds)
{
    const QByteArray ganz = Beispiel();
    // Drops what stands before [Allgemein], and leaves the rest byte for byte.
    const QByteArray ohne = ganz.mid(ganz.indexOf("[Allgemein]"));
    const QString datei = Pfad(QStringLiteral("ohne.Massen"));
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(ohne);
    f.close();
    ASSERT_TRUE(cache.Load(datei, Ini_Cache::Projekt));
    const Projektdatei_Version v = Projektdatei_Version_Lesen(cache, datei);
    // Tells that the records made the file current, not its version number. That stays at 1, the
    // value for a missing head, which would otherwise mean the old generation.
    EXPECT_TRUE(v.Aktuell_Ohne_Kopf);
    EXPECT_TRUE(v.Aktuell());
    EXPECT_FLOAT_EQ(v.Version, 1.0f);
    // Both are saved again before the comparison, so the missing head is written anew and only the
    // records are in question.
    Datensätze_Gleich(Gelesen_Geschrieben(ohne), Gelesen_Geschrieben(ganz));

    const QByteArray alt = Alte_Generation(ganz);
    const QByteArray alt_ohne = alt.mid(alt.indexOf("[Allgemein]"));
    // Decoded first because Schreiben takes text and encodes it again.
    const QString alt_datei = Schreiben(QStringLiteral("alt.Massen"), Ansi_Decode(alt_ohne));
    ASSERT_TRUE(cache.Load(alt_datei, Ini_Cache::Projekt));
    EXPECT_FALSE(Projektdatei_Version_Lesen(cache, alt_datei).Aktuell());
}

// A file cut within its first bytes, or anywhere before the project's
// records, gives one reason; a NUL byte where the text is names its line.
TEST_F(Projektdatei_Test, TheReasonOfADamagedFileSaysWhatIsWrong)
{
    const QByteArray ganz = Beispiel();
    const QString kopf = QStringLiteral("Die Datei ist unvollständig: sie endet vor den Daten des Projekts.");
    // Up to the "=" of the count of lines, the first value of the project.
    const qsizetype gleich = ganz.indexOf("Strang_Anzahl=") + 13;
    // The key "Strang_Anzahl" has 13 characters, so the longest piece ends right before its "=".
    // Each shorter one, down to a single byte, must give the same message, also where the cut
    // falls within a header or a line end.
    for (qsizetype n = 1; n <= gleich; ++n) {
        SCOPED_TRACE(n);
        Projektdatei_Plan plan;
        // The returned text isn't needed: the plan is filled in even when the file is not read.
        Gelesen_Geschrieben(ganz.left(n), &plan);
        EXPECT_EQ(plan.Ergebnis, Projektdatei_Plan::Art::Beschädigt);
        EXPECT_EQ(plan.Grund.toStdString(), kopf.toStdString());
    }
    for (const Projekt_Fassung& f : Projekte_Mit_Nullbytes(ganz)) {
        SCOPED_TRACE(f.Name.toStdString());
        Projektdatei_Plan plan;
        Gelesen_Geschrieben(f.Inhalt, &plan);
        EXPECT_EQ(plan.Ergebnis, Projektdatei_Plan::Art::Beschädigt);
        EXPECT_EQ(plan.Grund.toStdString(), f.Grund.toStdString());
    }
    // The point of "Länge=38.2" stands in the sample's line 545.
    const std::vector<Projekt_Fassung> nul = Projekte_Mit_Nullbytes(ganz);
    // Checks the line number against a fixed value, apart from the helper's own expected message.
    // It depends on the order of the cases, as index 1 must stay the one with this length. The
    // blank after the number keeps 5450 from matching.
    EXPECT_TRUE(nul[1].Grund.contains(QStringLiteral("Zeile 545 "))) << nul[1].Grund.toStdString();
}

// Characters of a UTF-8 file that Windows-1252 lacks are read as they
// stand; what a save would write as "?" is named with its place, in file
// order, a pair of surrogates as one character.
TEST_F(Projektdatei_Test, CharactersTheFileCannotHoldAreReadAndNamedWithTheirPlace)
{
    const QByteArray ganz = Beispiel();
    const QString datei = Pfad(QStringLiteral("fremd.Massen"));
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Written directly, since Schreiben would encode the text to Windows-1252 and lose the very
    // characters the test is about.
    f.write(Mit_Fremden_Zeichen(ganz));
    f.close();
    Projekt p;
    ASSERT_EQ(Lesen(p, datei).Ergebnis, Projektdatei_Plan::Art::Lesbar);
    p.Massen_Datei = datei;
    Load_Parameter(p, cache);
    EXPECT_EQ(p.Strang(1).Bezeichnung, QStringLiteral("Hauptsammler Lindenstraße Ω"));
    // Of the special characters here, only "≤" is foreign: the en dash and "‰" are in
    // Windows-1252, so they must not turn up in the list below.
    EXPECT_EQ(p.Haltung(1, 1).Beschreibung, QStringLiteral("Lindenstraße 2–8 ≤ 3 ‰"));
    // Set in memory after reading, so the list covers a value entered later as well. It takes two
    // UTF-16 units but must count as one character.
    p.Druck_Kopf.Text3 = QStringLiteral("Blatt \U0001F600");

    qsizetype alle = 0;
    const std::vector<Fremdes_Zeichen> fremde = Projektdatei_Fremde_Zeichen(p, {}, QStringLiteral("2018.0"), 10, &alle);
    // Three in all: this one in the print head, the "Ω" in the line's name and the "≤" in the
    // section's description. The size is asserted because the checks below index the list.
    ASSERT_EQ(fremde.size(), 3u);
    EXPECT_EQ(alle, 3);
    EXPECT_EQ(fremde[0].Zeichen, QStringLiteral("'\U0001F600' (U+1F600)"));
    // The print head stands before the lines in the file, so the character set last is named
    // first. Settings are located by record and key, lines and sections by number and name.
    EXPECT_EQ(fremde[0].Ort, QStringLiteral("Abschnitt [Druck-Kopf], Eintrag 'Text3'"));
    EXPECT_EQ(fremde[1].Zeichen, QStringLiteral("'Ω' (U+03A9)"));
    EXPECT_EQ(fremde[1].Ort, QStringLiteral("Strang 1 'Hauptsammler Lindenstraße Ω': Bezeichnung"));
    EXPECT_EQ(fremde[2].Zeichen, QStringLiteral("'≤' (U+2264)"));
    // A section's place gives the descriptions of the manholes at its two ends, so it can be found
    // in the project without counting.
    EXPECT_EQ(fremde[2].Ort, QStringLiteral("Strang 1 'Hauptsammler Lindenstraße Ω', Haltung 1 von 'SW 101' nach "
                                            "'SW 102': Beschreibung"));
    // Only as many as asked for are named; all are counted.
    EXPECT_EQ(Projektdatei_Fremde_Zeichen(p, {}, QStringLiteral("2018.0"), 1, &alle).size(), 1u);
    // The limit shortens the list only; the total is still 3, so a message can say how many more
    // there are.
    EXPECT_EQ(alle, 3);
    // The sample itself holds none.
    Projekt q;
    ASSERT_EQ(Lesen(q, Schreiben(QStringLiteral("q.Massen"), Text_Aus_1252(ganz))).Ergebnis,
              Projektdatei_Plan::Art::Lesbar);
    // A check in the other direction: the sample's umlauts and dashes fit the code page, so none
    // of them may be reported. The total is optional and left out here.
    EXPECT_TRUE(Projektdatei_Fremde_Zeichen(q, {}, QStringLiteral("2018.0"), 10).empty());
}

}  // namespace

}  // namespace projektdatei_test
