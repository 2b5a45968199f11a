/*
 * Tests where the project parameters come from and how they are stored. Global_Vorgabe_Load fills
 * the global defaults from UVO.INI or, without that file, from built-in values; Load_Parameter
 * then reads a project file and falls back on those defaults for what it lacks. Save_Parameter
 * appends the parameter sections to the text of a project file, and Guid_Geben has to run before
 * it so that the project has its identifier. Most tests compare the records field by field, while
 * the saving test fixes the text character by character.
 */
#include "common/Codepage.h"
#include "common/Ini.h"
#include "project/Parameter.h"
#include "project/Projekt.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace parameter_test {

namespace {

// Each test gets a new folder and a new, empty cache, so no file content read by one test can
// reach another.
class ParameterTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    Ini_Cache cache;

    // Writes the text in the ANSI code page and returns the full path for the loader. The local
    // QFile closes when the function returns, so the content is on disk before anyone reads it.
    QString Datei(const QString& name, const QString& inhalt)
    {
        const QString pfad = dir.filePath(name);
        QFile f(pfad);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(Ansi_Encode(inhalt));
        return pfad;
    }
};

}  // namespace

TEST_F(ParameterTest, WithoutUvoIniTheBuiltInDefaultsApply)
{
    Parameter_Daten v;
    // An old text is put in to show that loading replaces the whole record: fields without a
    // default end up empty instead of keeping what was there.
    v.DA11_Auftrag = QStringLiteral("alt");
    int16_t show = 1;
    Global_Vorgabe_Load(cache, dir.filePath(QStringLiteral("UVO.INI")), v, show);
    EXPECT_FLOAT_EQ(v.Straßenaufbau, 0.35f);
    EXPECT_FLOAT_EQ(v.Oberfläche_Verfüllung, 0.35f);  // our choice: the same as the excavation surface
    EXPECT_FLOAT_EQ(v.Abdeckung, 0.3f);
    EXPECT_FLOAT_EQ(v.Böschungswinkel, 60);
    EXPECT_FLOAT_EQ(v.Verbaudicke, 0.15f);
    EXPECT_FLOAT_EQ(v.Auflagerwinkel, 120);
    EXPECT_EQ(v.Untere_Bettung, 1);
    EXPECT_EQ(v.VOB, 1);
    EXPECT_FLOAT_EQ(v.Wandstärke, 0.25f);
    EXPECT_FLOAT_EQ(v.Arbeitsraum, 0.5f);
    EXPECT_FLOAT_EQ(v.S_Verbaudicke, 0.15f);
    EXPECT_FLOAT_EQ(v.Zusätzliche_Tiefe, 0.3f);
    EXPECT_FLOAT_EQ(v.S_Böschungswinkel, 90);
    EXPECT_FLOAT_EQ(v.Sauberkeitsschicht, 0);
    EXPECT_FLOAT_EQ(v.Frostschutzschicht, 0.2f);
    EXPECT_EQ(v.DA11_OZ_Maske, QStringLiteral("1122PPP"));
    EXPECT_TRUE(v.DA11_Auftrag.isEmpty());
    EXPECT_EQ(show, 1);  // not touched without the file
}

// The file exists but holds only a foreign section, so each key falls back on its own default.
// These are not the built-in values: the road surface is 0.5 instead of 0.35 and the slope 90
// instead of 60. The show flag is now set as well, to 0.
TEST_F(ParameterTest, UvoIniWithoutKeysGivesTheKeyDefaults)
{
    const QString uvo = Datei(QStringLiteral("UVO.INI"), QStringLiteral("[Hilfe]\r\nDatei=x.pdf\r\n"));
    Parameter_Daten v;
    int16_t show = 1;
    Global_Vorgabe_Load(cache, uvo, v, show);
    EXPECT_FLOAT_EQ(v.Straßenaufbau, 0.5f);
    EXPECT_FLOAT_EQ(v.Oberfläche_Verfüllung, 0.5f);
    EXPECT_FLOAT_EQ(v.Abdeckung, 0.3f);
    EXPECT_FLOAT_EQ(v.Böschungswinkel, 90);
    EXPECT_FLOAT_EQ(v.Arbeitsraum, 0.5f);
    EXPECT_FLOAT_EQ(v.Frostschutzschicht, 0.2f);
    EXPECT_EQ(v.VOB, 1);
    EXPECT_EQ(v.Untere_Bettung, 1);
    EXPECT_EQ(v.DA11_OZ_Maske, QStringLiteral("1122PPP"));
    EXPECT_EQ(show, 0);
}

TEST_F(ParameterTest, UvoIniValuesAreConverted)
{
    // The texts are chosen for their conversion: -1 becomes the flag value 1, .4 needs no leading
    // zero, and blanks around the mask are dropped. A key that is present but unreadable gives 0,
    // not the default, as Abdeckung=viel shows against the usual 0.3. Verbaudicke stands only in
    // the manhole section, so the pipe section keeps its default.
    const QString uvo = Datei(QStringLiteral("UVO.INI"),
                              QStringLiteral("[Material]\r\nShow=-1\r\n"
                                             "[Parameter-Allgemein]\r\nVOB=0\r\n"
                                             "[DIN EN 1610-Haltung]\r\nStraßenaufbau=.4\r\nBöschungswinkel=45°\r\n"
                                             "Untere_Bettung=2.5\r\nAbdeckung=viel\r\n"
                                             "[DIN EN 1610-Schacht]\r\nVerbaudicke=0.1\r\nBöschungswinkel=70\r\n"
                                             "[DA11]\r\nDA11_OZ_Maske=  11PPPP  \r\n"));
    Parameter_Daten v;
    int16_t show = 0;
    Global_Vorgabe_Load(cache, uvo, v, show);
    EXPECT_EQ(show, 1);
    EXPECT_EQ(v.VOB, 0);
    EXPECT_FLOAT_EQ(v.Straßenaufbau, 0.4f);
    EXPECT_FLOAT_EQ(v.Böschungswinkel, 45);  // leading number
    EXPECT_EQ(v.Untere_Bettung, 2);          // half to the even number
    EXPECT_FLOAT_EQ(v.Abdeckung, 0);         // not a number
    EXPECT_FLOAT_EQ(v.Verbaudicke, 0.15f);   // the section's key is another one
    EXPECT_FLOAT_EQ(v.S_Verbaudicke, 0.1f);
    EXPECT_FLOAT_EQ(v.S_Böschungswinkel, 70);
    EXPECT_EQ(v.DA11_OZ_Maske, QStringLiteral("11PPPP"));
}

// Fixes the exact text of the saved sections, since other readers of the project file depend on
// key names, order and number format. Nearly every value is set by hand, so a change of the
// defaults does not disturb the comparison.
TEST_F(ParameterTest, SavingWritesTheSixSectionsLineByLine)
{
    Projekt p;
    p.Massen_Datei = dir.filePath(QStringLiteral("a.Massen"));
    Parameter_Daten& q = p.Parameter;
    // The blanks around the identifier and around the order text below are dropped on saving, but
    // those in the page title Text1 are kept.
    q.GUID = QStringLiteral(" {12345678-ABCD-EF01-2345-6789ABCDEF01} ");
    q.VOB = 1;
    q.Straßenaufbau = 0.35f;
    q.Oberfläche_Verfüllung = 0.5f;
    q.Abdeckung = 0.3f;
    q.Böschungswinkel = 60;
    q.Verbaudicke = 0.15f;
    q.Auflagerwinkel = 120;
    q.Untere_Bettung = 1;
    q.Wandstärke = 0.25f;
    q.Arbeitsraum = 0.5f;
    q.S_Verbaudicke = 0.12f;
    q.Zusätzliche_Tiefe = 0.3f;
    q.S_Böschungswinkel = 90;
    q.Sauberkeitsschicht = 0.05f;
    q.Frostschutzschicht = 0.2f;
    q.DA11_Auftrag = QStringLiteral(" Auftrag ");
    q.DA11_Überschrift = QStringLiteral("Kanal Süd");
    q.DA11_OZ_Maske = QStringLiteral("1122PPP");
    p.Druck_Kopf.Text1 = QStringLiteral("  Kopf ");
    p.Druck_Kopf.Text1_Flag = 1;
    p.Druck_Kopf.Line_Flag = 1;
    Deponie_Parameter& d = p.Deponie;
    d.Berechnung = 1;
    d.SA = 1;
    d.SA_Prozent = 100;
    d.HV = 1;
    d.HV_Prozent = 80;
    // LZ and GA are switched off but have a share of 100; the share is written all the same, so it
    // is still there when the switch is turned on again.
    d.LZ = 0;
    d.LZ_Prozent = 100;
    d.BV = 1;
    d.BV_Prozent = 12.5f;
    d.S_SA = 1;
    d.S_SA_Prozent = 100;
    d.S_AS = 1;
    d.S_AS_Prozent = 100;
    d.S_FS = 1;
    d.S_FS_Prozent = 100;
    d.S_SS = 1;
    d.S_SS_Prozent = 100;
    d.GA = 0;
    d.GA_Prozent = 100;

    // The text already holds a line, which must still stand first afterwards: saving appends and
    // does not start anew.
    QString out = QStringLiteral("D83_Datei=\r\n");
    Save_Parameter(p, out);
    // Numbers below 1 are written without the leading zero, 0.35 as .35, and 12.5 gets a blank in
    // front, while whole numbers such as 100 have none. No blank line precedes [Parameter-DA11],
    // unlike the other sections.
    const QString erwartet = QStringLiteral(
        "D83_Datei=\r\n"
        "\r\n[Parameter-Allgemein]\r\nGUID={12345678-ABCD-EF01-2345-6789ABCDEF01}\r\nVOB=1\r\n"
        "\r\n[Parameter-Haltung]\r\nStraßenaufbau=.35\r\nOberfläche_Verfüllung=.5\r\nAbdeckung=.3\r\n"
        "Böschungswinkel=60\r\nVerbaudicke=.15\r\nAuflagerwinkel=120\r\nUntere_Bettung=1\r\n"
        "\r\n[Parameter-Schacht]\r\nWandstärke=.25\r\nArbeitsraum=.5\r\nVerbaudicke=.12\r\nZusätzliche_Tiefe=.3\r\n"
        "Böschungswinkel=90\r\nSauberkeitsschicht=.05\r\nFrostschutzschicht=.2\r\n"
        "[Parameter-DA11]\r\nDA11_Auftrag=Auftrag\r\nDA11_Überschrift=Kanal Süd\r\nDA11_OZ_Maske=1122PPP\r\n"
        "\r\n[Druck-Kopf]\r\nText1=  Kopf \r\nText2=\r\nText3=\r\nText4=\r\n"
        "Text1_Flag=1\r\nText2_Flag=0\r\nText3_Flag=0\r\nText4_Flag=0\r\nLine_Flag=1\r\n"
        "\r\n[Deponie]\r\nBerechnung=1\r\nSA=1\r\nSA_Prozent=100\r\nHV=1\r\nHV_Prozent=80\r\nLZ=0\r\n"
        "LZ_Prozent=100\r\nBV=1\r\nBV_Prozent= 12.5\r\nS_SA=1\r\nS_SA_Prozent=100\r\nS_AS=1\r\n"
        "S_AS_Prozent=100\r\nS_FS=1\r\nS_FS_Prozent=100\r\nS_SS=1\r\nS_SS_Prozent=100\r\nGA=0\r\n"
        "GA_Prozent=100\r\n");
    EXPECT_EQ(out, erwartet);
}

TEST_F(ParameterTest, SavingWritesNothingWithoutFileOrForTheSampleProject)
{
    Projekt p;
    QString out;
    Save_Parameter(p, out);
    EXPECT_TRUE(out.isEmpty());
    p.Massen_Datei = dir.filePath(QStringLiteral("Demo.Massen"));
    // -1 marks the sample project. It has a file path, so this flag alone now stops the saving,
    // and Guid_Geben gives it no identifier either.
    p.Demo_Projekt = -1;
    Guid_Geben(p);
    Save_Parameter(p, out);
    EXPECT_TRUE(out.isEmpty());
    EXPECT_TRUE(p.Parameter.GUID.isEmpty());
}

TEST_F(ParameterTest, SavingGivesAProjectWithoutGuidANewOne)
{
    Projekt p;
    p.Massen_Datei = dir.filePath(QStringLiteral("a.Massen"));
    QString out;
    // As a save does before it writes.
    Guid_Geben(p);
    Save_Parameter(p, out);
    const QString& g = p.Parameter.GUID;
    // 32 hexadecimal digits, 4 hyphens and 2 braces make 38 characters.
    ASSERT_EQ(g.size(), 38);
    EXPECT_TRUE(g.startsWith(QLatin1Char('{')) && g.endsWith(QLatin1Char('}')));
    EXPECT_EQ(g, g.toUpper());
    EXPECT_TRUE(out.contains(QStringLiteral("\r\nGUID=") + g + QStringLiteral("\r\n")));
}

TEST_F(ParameterTest, SavedSectionsReadBackTheSame)
{
    Projekt a;
    a.Massen_Datei = dir.filePath(QStringLiteral("a.Massen"));
    // Starts from the built-in defaults and then changes single values away from them, for example
    // 45 instead of 60 and VOB 0 instead of 1. The second project gets the same defaults, so a
    // value lost on the way would come back as the default and fail the check.
    a.Parameter = Vorgabe_Eingebaut();
    a.Parameter.Böschungswinkel = 45;
    a.Parameter.S_Verbaudicke = 0.08f;
    a.Parameter.VOB = 0;
    a.Parameter.DA11_Auftrag = QStringLiteral("Los 3");
    a.Druck_Kopf.Text2 = QStringLiteral("   Baustraße Nord");
    a.Druck_Kopf.Text4_Flag = 1;
    a.Deponie.Berechnung = 1;
    a.Deponie.BV = 1;
    a.Deponie.BV_Prozent = 33.3f;
    a.Deponie.GA = 1;
    a.Deponie.GA_Prozent = 75;
    QString out = QStringLiteral("[Allgemein]\r\nStrang_Anzahl=1\r\n");
    // The identifier must be in the text before it is written, because a file without one is given
    // a new one on loading and the two projects would then differ.
    Guid_Geben(a);
    Save_Parameter(a, out);
    Datei(QStringLiteral("a.Massen"), out);

    Projekt b;
    b.Massen_Datei = a.Massen_Datei;
    b.Vorgabe_Parameter = Vorgabe_Eingebaut();
    Load_Parameter(b, cache);
    EXPECT_EQ(b.Parameter.GUID, a.Parameter.GUID);
    EXPECT_EQ(b.Parameter.VOB, 0);
    EXPECT_FLOAT_EQ(b.Parameter.Böschungswinkel, 45);
    EXPECT_FLOAT_EQ(b.Parameter.S_Verbaudicke, 0.08f);
    // Both sections have a key called Verbaudicke. Reading 0.15 here and 0.08 for the manhole
    // shows that the two are not mixed up.
    EXPECT_FLOAT_EQ(b.Parameter.Verbaudicke, 0.15f);
    EXPECT_EQ(b.Parameter.DA11_Auftrag, QStringLiteral("Los 3"));
    EXPECT_EQ(b.Parameter.DA11_OZ_Maske, QStringLiteral("1122PPP"));
    // Leading blanks of a page title do not survive the reading.
    EXPECT_EQ(b.Druck_Kopf.Text2, QStringLiteral("Baustraße Nord"));
    EXPECT_EQ(b.Druck_Kopf.Text4_Flag, 1);
    EXPECT_EQ(b.Deponie.Berechnung, 1);
    EXPECT_FLOAT_EQ(b.Deponie.BV_Prozent, 33.3f);  // read back through "BV_Prozent= "
    EXPECT_EQ(b.Deponie.GA, 1);
    EXPECT_FLOAT_EQ(b.Deponie.GA_Prozent, 75);
}

TEST_F(ParameterTest, MissingSectionsTakeTheGlobalDefaults)
{
    Projekt p;
    p.Massen_Datei = Datei(QStringLiteral("leer.Massen"), QStringLiteral("[File]\r\nVersion=3\r\n"));
    p.Vorgabe_Parameter = Vorgabe_Eingebaut();
    // These four values differ from the built-in ones, so the checks show that the fallback is the
    // project's global defaults and not Vorgabe_Eingebaut.
    p.Vorgabe_Parameter.Straßenaufbau = 0.42f;
    p.Vorgabe_Parameter.Untere_Bettung = 0;
    p.Vorgabe_Parameter.S_Böschungswinkel = 80;
    p.Vorgabe_Parameter.DA11_OZ_Maske = QStringLiteral("1PPP");
    // Set beforehand to show that a project file without a [Deponie] section resets the switch to
    // 0 instead of leaving the old state.
    p.Deponie.Berechnung = 1;
    Load_Parameter(p, cache);
    EXPECT_FLOAT_EQ(p.Parameter.Straßenaufbau, 0.42f);
    EXPECT_EQ(p.Parameter.Untere_Bettung, 0);
    EXPECT_FLOAT_EQ(p.Parameter.S_Böschungswinkel, 80);
    EXPECT_EQ(p.Parameter.DA11_OZ_Maske, QStringLiteral("1PPP"));
    EXPECT_EQ(p.Parameter.VOB, 1);
    EXPECT_EQ(p.Parameter.GUID.size(), 38);  // a file without GUID gets one at once
    const Deponie_Parameter& d = p.Deponie;
    EXPECT_EQ(d.Berechnung, 0);
    // The disposal settings have fixed defaults of their own: the eight layer switches are on, GA
    // is off, and each share is 100.
    for (int16_t z : {d.SA, d.HV, d.LZ, d.BV, d.S_SA, d.S_AS, d.S_FS, d.S_SS}) EXPECT_EQ(z, 1);
    EXPECT_EQ(d.GA, 0);
    for (float a : {d.SA_Prozent, d.HV_Prozent, d.LZ_Prozent, d.BV_Prozent, d.S_SA_Prozent, d.S_AS_Prozent,
                    d.S_FS_Prozent, d.S_SS_Prozent, d.GA_Prozent})
        EXPECT_EQ(a, 100);
}

TEST_F(ParameterTest, ShippedUvoIniAgreesWithTheBuiltInDefaults)
{
    Parameter_Daten v;
    // Starts at 1 because a file that was not found would leave it so. The 0 checked below proves
    // that UVO.INI was really read; without it the built-in values would be compared with
    // themselves.
    int16_t show = 1;
    Global_Vorgabe_Load(cache, QStringLiteral(KORVAT_SOURCE_DIR "/data/UVO.INI"), v, show);
    const Parameter_Daten e = Vorgabe_Eingebaut();
    EXPECT_EQ(show, 0);
    EXPECT_EQ(v.VOB, e.VOB);
    EXPECT_EQ(v.Untere_Bettung, e.Untere_Bettung);
    // Walks over pointers to members, so both records are compared by one list; a new float
    // parameter has to be added here to be covered. The comparison is exact, as the text in the
    // file must give the very same float as the constant in the code.
    for (auto f :
         {&Parameter_Daten::Straßenaufbau, &Parameter_Daten::Oberfläche_Verfüllung, &Parameter_Daten::Abdeckung,
          &Parameter_Daten::Böschungswinkel, &Parameter_Daten::Verbaudicke, &Parameter_Daten::Auflagerwinkel,
          &Parameter_Daten::Wandstärke, &Parameter_Daten::Arbeitsraum, &Parameter_Daten::S_Verbaudicke,
          &Parameter_Daten::Zusätzliche_Tiefe, &Parameter_Daten::S_Böschungswinkel,
          &Parameter_Daten::Sauberkeitsschicht, &Parameter_Daten::Frostschutzschicht})
        EXPECT_EQ(v.*f, e.*f);
    EXPECT_EQ(v.DA11_OZ_Maske, e.DA11_OZ_Maske);
}

}  // namespace parameter_test
