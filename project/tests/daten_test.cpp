/*
 * Checks the tables that describe the fields of sections, manholes and lines against three things:
 * the struct declarations, read from project/Daten.h at run time, the file's key lists written out
 * here, and values sent through reading and writing. Small helpers turn a struct, a table or a
 * blank-separated literal into a string list, so that the tests can compare them directly. The
 * later tests cover the reset of results, the position numbers by index, and the sizing and
 * clearing of a project. No test shares a record with another, so they may run in any order.
 */
#include "project/Daten.h"
#include "project/Felder.h"
#include "project/Projekt.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <limits>

namespace daten_test {

namespace {

// Field names of one struct of project/Daten.h in declaration order, read
// from the header itself, so a field added there but not to the table fails.
QStringList Felder_Im_Header(const QString& name)
{
    // The path is joined from a macro set by the build, and the header is opened when the test
    // runs, so the source tree must still be there at that time.
    QFile f(QStringLiteral(KORVAT_SOURCE_DIR "/project/Daten.h"));
    // An empty list cannot pass for a match: the tests expect fixed counts and names, so an
    // unreadable header fails them.
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QString text = QString::fromUtf8(f.readAll());
    // The blank and brace after the name keep a struct whose name merely begins the same from
    // matching, so the header must keep the brace on the struct's line.
    const qsizetype start = text.indexOf(QStringLiteral("struct ") + name + QStringLiteral(" {"));
    // Only a closing brace at the start of a line ends the struct; indented braces inside it do
    // not.
    const qsizetype ende = text.indexOf(QStringLiteral("\n};"), start);
    QString rumpf = text.mid(start, ende - start);
    // Comments are removed before the search, since a type name or semicolon inside one could be
    // taken for a declaration.
    rumpf.remove(QRegularExpression(QStringLiteral("//[^\n]*")));
    // Stop at the helper members that follow the data fields.
    const qsizetype statisch = rumpf.indexOf(QStringLiteral("static constexpr"));
    // A data field declared below the first static constexpr member is not seen here, so new
    // fields belong above it.
    if (statisch >= 0) rumpf = rumpf.left(statisch);
    QStringList namen;
    // Captures what stands between the type and the semicolon and drops an initializer: "float a =
    // 0;" gives "a". A field of a type not named in this pattern is missed, so a new field type
    // must be added here.
    const QRegularExpression decl(
        QStringLiteral("(?:float|int16_t|int32_t|QString|Protokoll_Puffer|Array1<\\w+>)\\s+([^;=]+?)\\s*(?:=[^;]*)?;"));
    for (auto it = decl.globalMatch(rumpf); it.hasNext();) {
        // A declaration such as "float a, b;" is captured as "a, b" and yields two names, in the
        // order declared.
        for (QString n : it.next().captured(1).split(QLatin1Char(','))) namen << n.trimmed();
    }
    return namen;
}

// Keeps the table's order, which the file-order test relies on. With nur_gespeichert false, the
// fields that are not stored in the file come along too.
template <typename R>
QStringList Tabellen_Schlüssel(const std::vector<Feld<R>>& felder, bool nur_gespeichert)
{
    QStringList k;
    for (const auto& f : felder)
        if (!nur_gespeichert || f.Gespeichert()) k << f.Schlüssel;
    return k;
}

// Splits at each single blank, so a doubled blank would give an empty key and a wrong count.
QStringList Liste(const char* text) { return QString::fromUtf8(text).split(QLatin1Char(' ')); }

// The project file's manhole and section keys in file order.
const char* const Schacht_Reihe =
    "Schacht_Beschreibung Deckelhöhe Geländehöhe Straßenaufbau Sohlhöhe_an Sohlhöhe_ab Schachttiefe_an "
    "Schachttiefe_ab Schachttiefe_min Schachttiefe_ist V_Check Abmessungen_Check Rechteck Breite Länge Höhe "
    "min_Höhe WD AR Add_B BW Verbau VD zT Sauber Frost m_SA_Verfüllung max_Schachttiefe max_DN max_WD AT "
    "AT_BW AL AB ID A_Sauber A_Frost A_Aushub_Gesamt A_OA A_OV A_VB A_Abf V_Sauber V_Frost V_SV V_OV V_OA "
    "V_Rohr Aushub_Gesamt Verfüllung_Gesamt";

// Each piece of the literal but the last ends in a blank; without it the last key of one row would
// run into the first key of the next.
const char* const Haltung_Reihe =
    "Beschreibung aktiv Material O_Aushub_Check O_Verfüllung_Check DN WD GB GB_Check Nennweite AD BW Verbau "
    "Add_B BV VD SA SA_Verfüllung uB Länge DP_Check DP_GA DP_GA_Prozent DP_SA DP_SA_Prozent DP_HV "
    "DP_HV_Prozent DP_LZ DP_LZ_Prozent DP_BV DP_BV_Prozent DP_S_SA DP_S_SA_Prozent DP_S_AS DP_S_AS_Prozent "
    "DP_S_SS DP_S_SS_Prozent DP_S_FS DP_S_FS_Prozent Blattnummer Bauteil m_Schachttiefe DN_Exist mind_Länge "
    "red_Länge max_SA B_SA_OK B_SA_OK_Verfüllung OD oB SV HV HV_Verfüllung TR LZ AT ab RL RV A_uB A_oB A_SV "
    "A_AD A_R A_HV A_HV_Verfüllung A_OA A_OV A_BV A_Aus_BV A_Abf A_VB A_VB_BV A_G_VB A_Aushub_Gesamt "
    "A_Verfüllung_Gesamt V_uB V_oB V_RA V_SV V_AD V_RU V_R V_LZ V_LZ_A V_HV V_HV_Verfüllung V_OA V_OV "
    "V_H_OA V_H_OA_ges V_H_OV V_BV V_Aus_BV V_Aushub_Gesamt V_OA_ges V_Aushub_Haltung V_Verfüllung_Gesamt "
    "V_OV_ges V_S_OA V_S_HA V_Sauber V_Frost Aushub_Schacht Verfüllung_Schacht V_DP HA_OZ GA_OZ OA_OZ "
    "OA_ges_OZ uB_OZ oB_OZ RA_OZ SV_OZ AD_OZ RU_OZ LZ_OZ RV_OZ LZ_A_OZ HV_OZ OV_OZ OV_ges_OZ BV_OZ RL_OZ "
    "VB_OZ S_GA_OZ S_GV_OZ Sauber_OZ Frost_OZ GV_OZ Abf_OZ DP_OZ";

}  // namespace

TEST(Felder, StoredKeysAreTheFileKeysInFileOrder)
{
    EXPECT_EQ(Tabellen_Schlüssel(Schacht_Felder(), true), Liste(Schacht_Reihe));
    EXPECT_EQ(Tabellen_Schlüssel(Haltung_Felder(), true), Liste(Haltung_Reihe));
    // The counts guard the written lists themselves: a key removed from both the list and the
    // table would still compare equal above.
    EXPECT_EQ(Liste(Schacht_Reihe).size(), 50);
    EXPECT_EQ(Liste(Haltung_Reihe).size(), 132);
    EXPECT_EQ(Tabellen_Schlüssel(Strang_Felder(), true), Liste("aktiv Bezeichnung Anzahl_Haltung Current_Index"));
}

TEST(Felder, TablesCoverEveryFieldOfTheRecords)
{
    // The protocol is no field of the file: it is kept in its own form and
    // left out of the tables.
    QStringList h = Felder_Im_Header(QStringLiteral("Haltung_Daten"));
    QStringList s = Felder_Im_Header(QStringLiteral("Schacht_Daten"));
    // removeAll returns how many entries it took out, so 1 also proves that the header was read
    // and the field found once.
    EXPECT_EQ(h.removeAll(QStringLiteral("Berechnungsprotokoll")), 1);
    EXPECT_EQ(s.removeAll(QStringLiteral("Berechnungsprotokoll")), 1);
    // 159 fields in all. A new field changes this sum, and the test stops here until the count and
    // the table have both been brought up to date.
    ASSERT_EQ(h.size(), 132 + 1 + 26);  // stored, sheet-number error, OZ errors
    ASSERT_EQ(s.size(), 50 + 2);        // stored, print flag, m_SA
    const QStringList ht = Tabellen_Schlüssel(Haltung_Felder(), false);
    const QStringList st = Tabellen_Schlüssel(Schacht_Felder(), false);
    // Compared as sets because the declaration order need not be the file order.
    EXPECT_EQ(QSet<QString>(h.begin(), h.end()), QSet<QString>(ht.begin(), ht.end()));
    EXPECT_EQ(QSet<QString>(s.begin(), s.end()), QSet<QString>(st.begin(), st.end()));
    // A set hides duplicates; the equal sizes make sure that no key stands in the table twice.
    EXPECT_EQ(ht.size(), h.size());
    EXPECT_EQ(st.size(), s.size());
    // Compared as a list, so the declaration order counts here. The two arrays are fields of the
    // struct but no stored keys of the line.
    EXPECT_EQ(Felder_Im_Header(QStringLiteral("Strang_Daten")),
              Liste("aktiv Bezeichnung Current_Index Anzahl_Haltung Haltungen Schächte"));
}

TEST(Felder, RolesAndTypesFollowTheRecords)
{
    // The key must exist in the table: the search gives a null pointer for an unknown name, and it
    // is dereferenced here without a check.
    auto rolle = [](const auto& felder, const char* k) { return Feld_Suchen(felder, QString::fromUtf8(k))->Rolle; };
    auto typ = [](const auto& felder, const char* k) { return Feld_Suchen(felder, QString::fromUtf8(k))->Typ; };
    const auto& h = Haltung_Felder();
    const auto& s = Schacht_Felder();
    EXPECT_EQ(rolle(h, "Länge"), Feld_Rolle::Eingabe);
    EXPECT_EQ(rolle(h, "DN_Exist"), Feld_Rolle::Ergebnis);
    EXPECT_EQ(Feld_Suchen(h, QStringLiteral("Berechnungsprotokoll")), nullptr);
    EXPECT_EQ(rolle(h, "DP_OZ"), Feld_Rolle::Eingabe);
    EXPECT_EQ(rolle(h, "DP_OZ_Fehler"), Feld_Rolle::Ohne);
    // Two manhole fields with similar names differ in role: m_SA has none and is not stored, while
    // m_SA_Verfüllung is a stored result.
    EXPECT_EQ(rolle(s, "m_SA"), Feld_Rolle::Ohne);
    EXPECT_EQ(rolle(s, "m_SA_Verfüllung"), Feld_Rolle::Ergebnis);
    EXPECT_EQ(rolle(s, "zT"), Feld_Rolle::Eingabe);
    EXPECT_EQ(typ(h, "DN"), Feld_Typ::I16);
    EXPECT_EQ(typ(h, "Bauteil"), Feld_Typ::I32);
    EXPECT_EQ(typ(h, "Nennweite"), Feld_Typ::F32);
    EXPECT_EQ(typ(h, "Material"), Feld_Typ::Text);
    EXPECT_EQ(typ(s, "max_DN"), Feld_Typ::F32);
    EXPECT_EQ(typ(Strang_Felder(), "Current_Index"), Feld_Typ::I32);
    EXPECT_EQ(Feld_Suchen(h, QStringLiteral("gibt es nicht")), nullptr);
}

TEST(Felder, FreshRecordsAreZeroAndEmpty)
{
    const Haltung_Daten h;
    // Runs over text fields as well: their number is 0 and their text is empty, while a number
    // field reads "0".
    for (const auto& f : Haltung_Felder()) {
        EXPECT_EQ(Feld_Zahl(h, f), 0) << f.Schlüssel.toStdString();
        EXPECT_TRUE(Feld_Text(h, f) == QStringLiteral("0") || Feld_Text(h, f).isEmpty()) << f.Schlüssel.toStdString();
    }
    Schacht_Daten s;
    // Sets the fields first so that clearing has something to undo; a fresh record then serves as
    // the reference.
    for (const auto& f : Schacht_Felder()) Feld_Zahl_Setzen(s, f, 7);
    for (const auto& f : Schacht_Felder()) Feld_Leeren(s, f);
    for (const auto& f : Schacht_Felder()) EXPECT_EQ(Feld_Text(s, f), Feld_Text(Schacht_Daten{}, f));
}

TEST(Felder, ValuesAreReadByTheFileRules)
{
    struct Fall {
        const char* schlüssel;
        const char* text;
        double erwartet;
    };
    // The number at the start of the text counts and the rest is ignored: "12 Meter" is 12, "abc"
    // is 0. The expected 1E-05 is a float literal because the field holds a float, and the double
    // nearest to 0.00001 would not compare equal. The range depends on the field's type: 40000
    // stops at 32767 in the 16-bit DN but fits the 32-bit Bauteil.
    const Fall fälle[] = {
        {"Länge", ".5", 0.5},
        {"Länge", "1E-05", 0.00001f},
        {"Länge", "12 Meter", 12},
        {"Länge", "abc", 0},
        {"Länge", "  3.25", 3.25},
        {"Länge", "1E+300", 3.4028234663852886e38},  // held at the largest float
        {"DN", "2.5", 2},                            // halves go to the even neighbour
        {"DN", "3.5", 4},
        {"DN", "-1", -1},
        {"DN", "40000", 32767},  // held within the field's range
        {"DN", "-40000", -32768},
        {"Bauteil", "40000", 40000},
        {"Bauteil", "1E+12", 2147483647},
    };
    for (const Fall& f : fälle) {
        Haltung_Daten h;
        const auto* feld = Feld_Suchen(Haltung_Felder(), QString::fromUtf8(f.schlüssel));
        Feld_Setzen(h, *feld, QString::fromUtf8(f.text));
        EXPECT_EQ(Feld_Zahl(h, *feld), f.erwartet) << f.schlüssel << " " << f.text;
    }
    Haltung_Daten h;
    Feld_Setzen(h, *Feld_Suchen(Haltung_Felder(), QStringLiteral("Material")), QStringLiteral("  SB  "));
    // Texts lose the blanks at both ends when they are set.
    EXPECT_EQ(h.Material, QStringLiteral("SB"));
}

TEST(Felder, ValuesAreWrittenInTheGeneralNumberForm)
{
    Haltung_Daten h;
    h.Länge = 0.5f;
    h.BW = 90;
    h.AD = -0.25f;
    h.DN = 300;
    h.aktiv = -1;
    // Holds both cases at once: blanks at the ends, which are trimmed, and a CR LF pair inside,
    // which becomes one blank and not two.
    h.Beschreibung = QStringLiteral("  Zeile 1\r\nZeile 2 ");
    auto text = [&h](const char* k) { return Feld_Text(h, *Feld_Suchen(Haltung_Felder(), QString::fromUtf8(k))); };
    EXPECT_EQ(text("Länge"), QStringLiteral(".5"));
    EXPECT_EQ(text("BW"), QStringLiteral("90"));
    EXPECT_EQ(text("AD"), QStringLiteral("-.25"));
    EXPECT_EQ(text("DN"), QStringLiteral("300"));
    EXPECT_EQ(text("aktiv"), QStringLiteral("-1"));
    // A line break would split the file line; it becomes a blank.
    EXPECT_EQ(text("Beschreibung"), QStringLiteral("Zeile 1 Zeile 2"));
}

TEST(Felder, ReadingTakesDefaultsForMissingKeys)
{
    // Only SA is in the "file": SA_Verfüllung takes it, the rest their defaults.
    auto lesen = [](const QString& k, const QString& vorgabe) {
        // Plays the file: the reader passes the key and its default, and gets the default back for
        // a key that is missing.
        return k == QStringLiteral("SA") ? QStringLiteral(".4") : vorgabe;
    };
    Haltung_Daten h;
    QStringList danach;
    // The last argument is called for the fields read, so danach records which keys were read and
    // in which order.
    Felder_Lesen(h, Haltung_Felder(), lesen, [&danach](const Feld<Haltung_Daten>& f) { danach << f.Schlüssel; });
    EXPECT_FLOAT_EQ(h.SA, 0.4f);
    // The default of SA_Verfüllung is the SA already read, which needs SA to stand before it in
    // the table.
    EXPECT_FLOAT_EQ(h.SA_Verfüllung, 0.4f);
    // Defaults for a missing key are not the values of a fresh record: there aktiv is 0, here it
    // is -1, and the percentages become 100.
    EXPECT_EQ(h.aktiv, -1);
    EXPECT_EQ(h.DP_GA, 0);
    EXPECT_EQ(h.DP_GA_Prozent, 100);
    EXPECT_EQ(h.DP_S_FS, 1);
    EXPECT_EQ(h.DP_S_FS_Prozent, 100);
    EXPECT_EQ(h.Nennweite, 0);
    // Only inputs are read; results stay as they were.
    EXPECT_FALSE(danach.contains(QStringLiteral("V_DP")));
    EXPECT_TRUE(danach.contains(QStringLiteral("DP_OZ")));
    // GB is read before Nennweite, so a callback that handles Nennweite finds GB already set.
    EXPECT_LT(danach.indexOf(QStringLiteral("GB")), danach.indexOf(QStringLiteral("Nennweite")));

    Schacht_Daten s;
    // With every key missing and no callback, the manhole takes its defaults alone, among them 90
    // for BW.
    Felder_Lesen(s, Schacht_Felder(), [](const QString&, const QString& v) { return v; });
    EXPECT_EQ(s.BW, 90);
    EXPECT_EQ(s.V_Check, 0);
}

TEST(Felder, WriteAndReadGiveTheSameInputs)
{
    Haltung_Daten a;
    a.Beschreibung = QStringLiteral("Straße ä");
    a.Länge = 37.125f;
    a.SA = 0.35f;
    // Differs from SA on purpose of the check: a stored value must win over the default taken from
    // SA.
    a.SA_Verfüllung = 0.5f;
    a.DN = 300;
    a.Bauteil = 70000;
    a.DP_BV = 0;
    a.DP_BV_Prozent = 12.5f;
    a.GV_OZ = QStringLiteral("01.02.0030");
    a.V_DP = 99;  // a result: written, not read back
    QString text;
    Felder_Schreiben(a, Haltung_Felder(), text);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Beschreibung=Straße ä\r\naktiv=0\r\nMaterial=\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\r\nV_DP=99\r\n")));
    // One line break for each stored key, the last one included; neither the protocol nor the
    // error fields add a line.
    EXPECT_EQ(text.count(QStringLiteral("\r\n")), 132);

    QHash<QString, QString> werte;
    // The key ends at the first equals sign and the value is all that follows, so a value
    // containing one stays whole.
    for (const QString& z : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        werte.insert(z.section(QLatin1Char('='), 0, 0), z.section(QLatin1Char('='), 1));
    Haltung_Daten b;
    Felder_Lesen(b, Haltung_Felder(), [&werte](const QString& k, const QString& v) { return werte.value(k, v); });
    for (const auto& f : Haltung_Felder())
        if (f.Rolle == Feld_Rolle::Eingabe) {
            // Compared as texts, the form in which the values went through the file.
            EXPECT_EQ(Feld_Text(b, f), Feld_Text(a, f)) << f.Schlüssel.toStdString();
        }
    // The text did contain V_DP=99, yet the value stays 0 because reading skips results.
    EXPECT_EQ(b.V_DP, 0);
}

// The bytes of a record's file lines: texts in the code page with line
// breaks turned into blanks and blanks trimmed at both ends, numbers in the
// general number form, the same value again (taken from the kept texts)
// written as the first time.
TEST(Felder, FileBytesOfTextsAndNumbers)
{
    struct Fall {
        QString text;
        QByteArray datei;
    };
    // A tab at either end stays, since only blanks are trimmed. The expected bytes of "Straße" are
    // split after \xDF because a hex escape takes in all hex digits that follow, and "e" is one.
    const Fall fälle[] = {
        {QString(), ""},
        {QStringLiteral("Hauptsammler"), "Hauptsammler"},
        {QStringLiteral("   Neben  sammler {|}~   "), "Neben  sammler {|}~"},
        {QStringLiteral("    "), ""},
        {QStringLiteral(" a\r\nb\rc\nd "), "a b c d"},
        {QStringLiteral("\r\nx\n"), "x"},
        {QStringLiteral("\tTab\t "), "\tTab\t"},
        {QStringLiteral(" Mühlweg Straße "),
         "M\xFChlweg Stra\xDF"
         "e"},
        {QStringLiteral("5 \u20AC"), "5 \x80"},
    };
    // Seven significant digits are kept, so 12345678 is rounded to 1.234568E+07. Negative zero
    // loses its sign.
    const struct {
        float wert;
        const char* datei;
    } zahlen_fälle[] = {{37.125f, "37.125"},
                        {0.35f, ".35"},
                        {0.0f, "0"},
                        {-0.0f, "0"},
                        {-2.5f, "-2.5"},
                        {1e-5f, "1E-05"},
                        {12345678.0f, "1.234568E+07"},
                        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
                        {std::numeric_limits<float>::infinity(), "Inf"}};
    // Written through Bauteil, a 32-bit field; -2147483648 is the smallest value it can hold.
    const QList<QByteArray> ganz_fälle = {"0", "-32768", "70000", "-2147483648"};

    // Must outlive both rounds: declared inside the loop it would start empty each time, and the
    // second round would no longer use kept texts.
    Zahlen_Texte zahlen;
    for (int runde = 0; runde < 2; ++runde) {
        for (const Fall& f : fälle) {
            Haltung_Daten h;
            h.Beschreibung = f.text;
            Datei_Puffer out(16);
            Felder_Schreiben(h, Haltung_Felder(), out, zahlen);
            const QByteArray bytes = out.Ergebnis();
            // Includes the start of the next line, so a line break left inside the text would show
            // as well.
            EXPECT_TRUE(bytes.startsWith("Beschreibung=" + f.datei + "\r\naktiv=0\r\n"))
                << bytes.left(40).toStdString();
        }
        for (const auto& z : zahlen_fälle) {
            Haltung_Daten h;
            h.Länge = z.wert;
            Datei_Puffer out(16);
            Felder_Schreiben(h, Haltung_Felder(), out, zahlen);
            // The line break in front ties the match to the whole key; otherwise mind_Länge and
            // red_Länge, which end the same way, could match too. The key itself is written in the
            // code page, with ä as one byte.
            EXPECT_TRUE(out.Ergebnis().contains(QByteArray("\r\nL\xE4nge=") + z.datei + "\r\n")) << z.datei;
        }
        for (const QByteArray& g : ganz_fälle) {
            Haltung_Daten h;
            h.Bauteil = g.toInt();
            Datei_Puffer out(16);
            Felder_Schreiben(h, Haltung_Felder(), out, zahlen);
            EXPECT_TRUE(out.Ergebnis().contains("\r\nBauteil=" + g + "\r\n")) << g.toStdString();
        }
    }
}

TEST(Felder, ResettingResultsKeepsInputsAndProtocol)
{
    Haltung_Daten h;
    h.Länge = 10;
    h.V_DP = 5;
    h.DN_Exist = -1;
    h.Berechnungsprotokoll = QStringLiteral("x");
    // Clears by role: V_DP and DN_Exist are results and go to 0, while the input Länge stays. The
    // protocol is not in the table and keeps its text.
    Ergebnisse_Leeren(h);
    EXPECT_EQ(h.Länge, 10);
    EXPECT_EQ(h.V_DP, 0);
    EXPECT_EQ(h.DN_Exist, 0);
    EXPECT_EQ(h.Berechnungsprotokoll, QStringLiteral("x"));

    Schacht_Daten s;
    s.Breite = 1;
    s.AT_BW = 3;
    Ergebnisse_Leeren(s);
    EXPECT_EQ(s.Breite, 1);
    EXPECT_EQ(s.AT_BW, 0);
}

TEST(Daten, PositionNumbersByKeyNumber)
{
    Haltung_Daten h;
    h.HA_OZ = QStringLiteral("erste");
    h.DP_OZ = QStringLiteral("letzte");
    h.LZ_A_OZ_Fehler = QStringLiteral("fehler");
    // Position numbers count from 1 to 26 in the order of the stored keys: LZ_A_OZ is the
    // thirteenth, so its error text is found under 13.
    EXPECT_EQ(h.OZ(1), QStringLiteral("erste"));
    EXPECT_EQ(h.OZ(26), QStringLiteral("letzte"));
    EXPECT_EQ(h.OZ_Fehler(13), QStringLiteral("fehler"));
    // Same order as the stored OZ keys.
    int k = 0;
    for (const auto& f : Haltung_Felder())
        if (f.Schlüssel.endsWith(QStringLiteral("_OZ"))) {
            ++k;
            // Writes by index and reads back through the table, so a position that leads to
            // another field shows at once.
            h.OZ(k) = f.Schlüssel;
            EXPECT_EQ(Feld_Text(h, f), f.Schlüssel);
        }
    EXPECT_EQ(k, Haltung_Daten::OZ_Anzahl);
}

TEST(Projekt, LineDimensionsKeepOneManholeMoreThanSections)
{
    Projekt p;
    p.Strang_Array.resize(2);
    EXPECT_EQ(p.Strang_Anzahl(), 2);
    Strang_Daten& s = p.Strang(2);
    s.Bezeichnung = QStringLiteral("Strang_2");
    Strang_Dimensionieren(s, 1);
    EXPECT_EQ(s.Haltungen.size(), 1u);
    EXPECT_EQ(s.Schächte.size(), 2u);
    // Indexes start at 1. The second manhole exists because a line with one section has one at
    // each end.
    s.Schächte(2).Länge = 3;
    // Sizing again replaces the records instead of extending them: the 3 set above is gone. It
    // therefore has to come before a line is filled; the line's name survives.
    Strang_Dimensionieren(s, 4);
    EXPECT_EQ(s.Anzahl_Haltung, 4);
    EXPECT_EQ(s.Schächte.size(), 5u);
    EXPECT_EQ(s.Schächte(2).Länge, 0);  // fresh records
    EXPECT_EQ(s.Bezeichnung, QStringLiteral("Strang_2"));
}

TEST(Projekt, ClearingKeepsTheProgramWidePart)
{
    Projekt p;
    p.Strang_Array.resize(3);
    p.Current_Strang = 2;
    p.Massen_Datei = QStringLiteral("/tmp/a.Massen");
    p.Parameter.VOB = 1;
    p.Vorgabe_Parameter.Abdeckung = 0.3f;
    p.Katalog.Materialien.resize(1);
    p.Path_Standard_Lst = QStringLiteral("Standard.lst");
    // The values set above fall into two groups. The lines, the current line, the file name and
    // the project's own parameters are cleared; the default parameters, the catalogue and the list
    // path stay for the next project.
    Projekt_Leeren(p);
    EXPECT_EQ(p.Strang_Anzahl(), 0);
    EXPECT_EQ(p.Current_Strang, 0);
    EXPECT_TRUE(p.Massen_Datei.isEmpty());
    EXPECT_EQ(p.Parameter.VOB, 0);
    // Vorgabe_Parameter is separate from Parameter, so clearing one leaves the other's 0.3 in
    // place.
    EXPECT_FLOAT_EQ(p.Vorgabe_Parameter.Abdeckung, 0.3f);
    EXPECT_EQ(p.Katalog.Material_Anzahl(), 1);
    EXPECT_EQ(p.Path_Standard_Lst, QStringLiteral("Standard.lst"));
}

}  // namespace daten_test
