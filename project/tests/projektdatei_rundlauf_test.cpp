// A large project written and read again: the file's bytes against the
// line-by-line text form of its records, and save, open, save giving the
// same bytes.
#include "common/Codepage.h"
#include "common/Ini.h"
#include "project/Felder.h"
#include "project/Projekt.h"
#include "project/Projektdatei.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace projektdatei_rundlauf_test {

namespace {

// Texts as users type them: umlauts, blanks around, line breaks, the
// characters that matter to the file form, one outside the code page.
const char* const Texte[] = {"",        "Straße Öde 12", "  mit Blanks  ", "zwei\r\nZeilen",
                             "a=b;[c]", "Ω und €",       "01.02.0010"};

// Every stored field of every record gets a value from its position:
// numbers of up to six significant digits (as typed), many of them
// different, and results only when asked for.
template <typename R>
void Füllen(R& r, const std::vector<Feld<R>>& felder, int32_t satz, bool ergebnisse)
{
    int32_t k = 0;
    for (const Feld<R>& f : felder) {
        ++k;
        if (f.Rolle == Feld_Rolle::Ohne || (f.Rolle == Feld_Rolle::Ergebnis && !ergebnisse)) continue;
        const int32_t z = satz * 131 + k * 17;
        switch (f.Typ) {
        case Feld_Typ::F32: {
            const double werte[] = {0, 1, -1, 100, 0.5, -0.25, 1.5e-7, 250000, z / 100.0, -z / 1000.0};
            Feld_Zahl_Setzen(r, f, werte[z % 10]);
            break;
        }
        case Feld_Typ::I16: Feld_Zahl_Setzen(r, f, z % 3 == 0 ? -1 : (z % 65536) - 32768); break;
        case Feld_Typ::I32: Feld_Zahl_Setzen(r, f, z % 2 == 0 ? -z * 1000 : z); break;
        case Feld_Typ::Text: Feld_Setzen(r, f, QString::fromUtf8(Texte[z % 7])); break;
        }
    }
}

Projekt Großes_Projekt(bool ergebnisse)
{
    Projekt p;
    p.Strang_Array.resize(3);
    int32_t satz = 0;
    for (int32_t n = 1; n <= 3; ++n) {
        Strang_Daten& s = p.Strang(n);
        Strang_Dimensionieren(s, static_cast<int16_t>(150 + n));
        s.aktiv = n == 2 ? 0 : -1;
        s.Bezeichnung = QStringLiteral("Strang Nr. %1 – Süd").arg(n);
        s.Current_Index = n;
        for (Schacht_Daten& m : s.Schächte) Füllen(m, Schacht_Felder(), ++satz, ergebnisse);
        for (Haltung_Daten& h : s.Haltungen) {
            Füllen(h, Haltung_Felder(), ++satz, ergebnisse);
            if (h.Nennweite == 0) h.Nennweite = 300;  // read back as DN otherwise
        }
        // Only a line's ends keep their V_Check.
        for (std::size_t i = 2; i < s.Schächte.size(); ++i) s.Schächte(i).V_Check = 0;
    }
    p.Current_Strang = 2;
    p.Parameter.GUID = QStringLiteral("{00000000-0000-0000-0000-000000001610}");
    return p;
}

// The part of a file from the first line onward.
QByteArray Stränge_Teil(const QByteArray& datei)
{
    const qsizetype at = datei.indexOf("\r\n[Strang_1]\r\n");
    return at < 0 ? QByteArray() : datei.mid(at);
}

TEST(Projektdatei_Rundlauf, BytesAreTheTextFormOfTheRecords)
{
    Projekt p = Großes_Projekt(true);
    const QByteArray datei = Projektdatei_Text(p, {}, QStringLiteral("2018.0"));

    QString text;
    for (int32_t n = 1; n <= p.Strang_Anzahl(); ++n) {
        const Strang_Daten& s = p.Strang(n);
        const QString sektion = QStringLiteral("Strang_%1").arg(n);
        text += QStringLiteral("\r\n[") + sektion + QStringLiteral("]\r\n");
        Felder_Schreiben(s, Strang_Felder(), text);
        for (std::size_t i = 1; i <= s.Schächte.size(); ++i) {
            text += QStringLiteral("\r\n[%1_Schacht %2]\r\n").arg(sektion).arg(i);
            Felder_Schreiben(s.Schächte(i), Schacht_Felder(), text);
        }
        for (std::size_t i = 1; i <= s.Haltungen.size(); ++i) {
            text += QStringLiteral("\r\n[%1_Haltung %2]\r\n").arg(sektion).arg(i);
            Felder_Schreiben(s.Haltungen(i), Haltung_Felder(), text);
        }
    }
    text += QStringLiteral("\r\n");
    const QByteArray erwartet = Ansi_Encode(text);
    ASSERT_FALSE(Stränge_Teil(datei).isEmpty());
    EXPECT_TRUE(Stränge_Teil(datei) == erwartet);
    EXPECT_TRUE(datei.endsWith("\r\n\r\n"));
}

TEST(Projektdatei_Rundlauf, SaveOpenSaveGivesTheSameBytes)
{
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("Rundlauf.Massen"));
    Projekt p = Großes_Projekt(false);
    p.Massen_Datei = pfad;
    const QByteArray erste = Projektdatei_Text(p, {}, QStringLiteral("2018.0"));
    {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(erste), erste.size());
    }

    Ini_Cache cache;
    ASSERT_TRUE(cache.Load(pfad, Ini_Cache::Projekt));
    const Projektdatei_Plan plan = Projektdatei_Planen(cache, pfad, Projektdatei_Version_Lesen(cache, pfad));
    ASSERT_EQ(plan.Ergebnis, Projektdatei_Plan::Art::Lesbar);
    Projekt q;
    q.Parameter = p.Parameter;
    q.Deponie = p.Deponie;
    q.Massen_Datei = pfad;
    Projektdatei_Stränge_Lesen(q, cache, pfad, plan);
    Projektdatei_Ansicht ansicht;
    Projektdatei_Ansicht_Lesen(q, ansicht, cache, pfad, 5);

    ASSERT_EQ(q.Strang_Anzahl(), p.Strang_Anzahl());
    for (int32_t n = 1; n <= p.Strang_Anzahl(); ++n) {
        const Haltung_Daten& a = p.Strang(n).Haltungen(7);
        const Haltung_Daten& b = q.Strang(n).Haltungen(7);
        // Characters outside the code page come back as "?".
        for (const auto& f : Haltung_Felder()) {
            if (f.Rolle != Feld_Rolle::Eingabe) continue;
            EXPECT_EQ(Feld_Text(b, f), Ansi_Decode(Ansi_Encode(Feld_Text(a, f)))) << f.Schlüssel.toStdString();
        }
    }
    const QByteArray zweite = Projektdatei_Text(q, {}, QStringLiteral("2018.0"));
    EXPECT_EQ(zweite.size(), erste.size());
    EXPECT_TRUE(Stränge_Teil(zweite) == Stränge_Teil(erste));
}

TEST(Projektdatei_Rundlauf, WrittenInPiecesTheSameBytes)
{
    Projekt p = Großes_Projekt(true);
    const QByteArray ganz = Projektdatei_Text(p, {}, QStringLiteral("2018.0"));
    QByteArray stücke;
    int anzahl = 0;
    EXPECT_TRUE(Projektdatei_Schreiben(
        p, {}, QStringLiteral("2018.0"),
        [&](const char* bytes, qsizetype size) {
            EXPECT_LE(size, 4096);
            stücke.append(bytes, size);
            ++anzahl;
            return true;
        },
        4096));
    EXPECT_GT(anzahl, 100);
    EXPECT_TRUE(stücke == ganz);

    // A failing piece ends the handing over.
    anzahl = 0;
    EXPECT_FALSE(Projektdatei_Schreiben(
        p, {}, QStringLiteral("2018.0"), [&](const char*, qsizetype) { return ++anzahl < 3; }, 4096));
    EXPECT_EQ(anzahl, 3);
}

}  // namespace

}  // namespace projektdatei_rundlauf_test
