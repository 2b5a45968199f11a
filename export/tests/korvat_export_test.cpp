// The command-line tool in a subprocess: its three commands, what it writes
// and the code it ends with.
#include "common/Codepage.h"
#include "common/Message.h"
#include "common/Sperre.h"
#include "project/Parameter.h"
#include "project/Projekt.h"
#include "project/Projektdatei.h"
#include "testing/D83_Gaeb90.h"
#include "testing/Gekuerzte_Projekte.h"
#include "testing/Kodierte_D83.h"
#include "testing/Kodierte_Projekte.h"
#include "testing/Programm_Lauf.h"
#include "testing/Projekt_Generator.h"
#include "testing/Unprivileged.h"
#include "testing/Voller_Datentraeger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <map>
#include <cstring>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace korvat_export_test {

namespace {

QByteArray Inhalt(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class Export_Tool : public Export_Lauf {
protected:
    // A generated project of 2 lines and 6 sections; every section gets its
    // own sheet number and position numbers for HA and RL unless told
    // otherwise; ändern changes what is left before it is written.
    QString Projekt_Datei(bool blattnummern = true, const std::function<void(Projekt&)>& ändern = {})
    {
        Projekt p;
        p.Vorgabe_Parameter = Vorgabe_Eingebaut();
        Projekt_Erzeugen(p, {2, 6, 3, false});
        p.Parameter.DA11_OZ_Maske = QStringLiteral("1122PPP");
        int16_t blatt = 1;
        for (int32_t i = 1; i <= p.Strang_Anzahl(); ++i) {
            p.Strang(i).aktiv = 1;
            for (int32_t j = 1; j <= p.Strang(i).Anzahl_Haltung; ++j) {
                Haltung_Daten& h = p.Haltung(i, j);
                h.aktiv = 1;
                h.Blattnummer = blattnummern ? blatt++ : 0;
                for (int k = 1; k <= Haltung_Daten::OZ_Anzahl; ++k) h.OZ(k).clear();
                h.HA_OZ = QStringLiteral("1.1.%1").arg(j);
                h.RL_OZ = QStringLiteral("1.2.%1").arg(j);
            }
        }
        if (ändern) ändern(p);
        const QString pfad = Pfad(QStringLiteral("p.Massen"));
        p.Massen_Datei = pfad;
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Projektdatei_Text(p, Projektdatei_Ansicht{}, QStringLiteral("2018.0")));
        return pfad;
    }
};

TEST_F(Export_Tool, DA11)
{
    const QString projekt = Projekt_Datei();
    const QByteArray vorher = Inhalt(projekt);
    Starten({QStringLiteral("da11"), projekt, Pfad(QStringLiteral("p.D11"))});
    ASSERT_EQ(code, 0) << fehler.toStdString();
    const QList<QByteArray> zeilen = Inhalt(Pfad(QStringLiteral("p.D11"))).split('\n');
    // header, 6 sections of 11 + 2 × 2 lines, end record, empty rest
    ASSERT_EQ(zeilen.size(), 1 + 6 * 15 + 1 + 1);
    EXPECT_TRUE(zeilen[0].startsWith("00"));
    for (int i = 1; i <= 90; ++i) EXPECT_EQ(zeilen[i].size(), 81) << i;
    EXPECT_EQ(zeilen[1].mid(2, 10), "0101001   ");
    EXPECT_EQ(zeilen[1].mid(69, 6), "0001A0");
    EXPECT_EQ(zeilen[91], "99\r");
    // The project is opened, never saved.
    EXPECT_EQ(Inhalt(projekt), vorher);
    EXPECT_FALSE(QFile::exists(Pfad(QStringLiteral("p.XXX"))));
}

TEST_F(Export_Tool, DA11Abgelehnt)
{
    const QString projekt = Projekt_Datei(false);
    Starten({QStringLiteral("da11"), projekt, Pfad(QStringLiteral("p.D11"))});
    EXPECT_EQ(code, 11);
    EXPECT_TRUE(fehler.contains("Blattnummern\n Nicht alle Blattnummern sind korrekt!\n")) << fehler.toStdString();
    EXPECT_FALSE(QFile::exists(Pfad(QStringLiteral("p.D11"))));
}

// Scripts read standard error as the command's own lines: a session without
// a runtime folder (cron, ssh, a service) adds none of Qt's to them.
TEST_F(Export_Tool, StandardErrorHoldsOnlyTheCommandsLines)
{
    const QString projekt = Projekt_Datei();
    ASSERT_TRUE(QDir().mkpath(Pfad(QStringLiteral("tmp"))));
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    umgebung.insert(QStringLiteral("TMPDIR"), Pfad(QStringLiteral("tmp")));
    umgebung.insert(QStringLiteral("KORVAT_UVO_DIR"), Pfad(QStringLiteral("uvo")));
    QProcess p;
    p.setProcessEnvironment(umgebung);
    p.start(QStringLiteral(KORVAT_EXPORT_EXE),
            {QStringLiteral("liste"), projekt, QStringLiteral("1"), Pfad(QStringLiteral("l.tsv"))});
    ASSERT_TRUE(p.waitForFinished(120000));
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_EQ(p.readAllStandardError().toStdString(), "");
    EXPECT_TRUE(QFile::exists(Pfad(QStringLiteral("l.tsv"))));
}

TEST_F(Export_Tool, Liste)
{
    const QString projekt = Projekt_Datei();
    Starten({QStringLiteral("liste"), projekt, QStringLiteral("1"), Pfad(QStringLiteral("l.tsv"))});
    ASSERT_EQ(code, 0) << fehler.toStdString();
    const QStringList zeilen = QString::fromUtf8(Inhalt(Pfad(QStringLiteral("l.tsv")))).split(QLatin1Char('\n'));
    ASSERT_EQ(zeilen.size(), 1 + 6 + 2 + 1 + 1);
    const QStringList kopf = zeilen[0].split(QLatin1Char('\t'));
    ASSERT_EQ(kopf.size(), 63);
    EXPECT_EQ(kopf[0], "Zeile");
    EXPECT_EQ(kopf[1], "aktiv");
    EXPECT_EQ(kopf[8], "HA");
    EXPECT_EQ(kopf[62], "DP_OZ");
    EXPECT_TRUE(zeilen[1].startsWith(QStringLiteral("1_1\tTrue\t")));
    EXPECT_TRUE(zeilen[9].startsWith(QStringLiteral("GS\t0\tGesamt-Summe:\t")));
    EXPECT_EQ(zeilen[9].split(QLatin1Char('\t')).size(), 63);

    Starten({QStringLiteral("liste"), projekt, QStringLiteral("9"), Pfad(QStringLiteral("l.tsv"))});
    EXPECT_EQ(code, 1);
}

// The sample's quantity list carries each section's position numbers in
// its OZ columns, as the list's DA11 edit mode shows them. Read by hand from
// the sample's file: HA 01.01.010, GA 01.01.020 and DP 01.03.010 in each of
// its 12 sections, RL 01.02.010, 01.02.020, 01.02.030 by line, the 22 other
// numbers empty, and a sum row holds none.
TEST_F(Export_Tool, ListeTrägtDieOrdnungszahlenDerBeispieldatei)
{
    const QString beispiel = Pfad(QStringLiteral("Demo.Massen"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(KORVAT_SOURCE_DIR "/data/Demo/Demo.Massen"), beispiel));
    Starten({QStringLiteral("liste"), beispiel, QStringLiteral("0"), Pfad(QStringLiteral("l.tsv"))});
    ASSERT_EQ(code, 0) << fehler.toStdString();
    const QStringList zeilen = QString::fromUtf8(Inhalt(Pfad(QStringLiteral("l.tsv")))).split(QLatin1Char('\n'));
    const QStringList kopf = zeilen[0].split(QLatin1Char('\t'));
    ASSERT_EQ(kopf.size(), 63);
    ASSERT_EQ(kopf[37], QStringLiteral("HA_OZ"));
    int haltungen = 0, nummern = 0;
    for (const QString& zeile : zeilen.mid(1)) {
        if (zeile.isEmpty()) continue;
        const QStringList zellen = zeile.split(QLatin1Char('\t'));
        ASSERT_EQ(zellen.size(), 63) << zeile.toStdString();
        std::map<QString, QString> erwartet;
        if (!zellen[0].startsWith(QStringLiteral("ZS")) && zellen[0] != QStringLiteral("GS")) {
            ++haltungen;
            const QString strang = zellen[0].section(QLatin1Char('_'), 0, 0);
            erwartet = {{QStringLiteral("HA_OZ"), QStringLiteral("01.01.010")},
                        {QStringLiteral("GA_OZ"), QStringLiteral("01.01.020")},
                        {QStringLiteral("RL_OZ"), QStringLiteral("01.02.0") + strang + QStringLiteral("0")},
                        {QStringLiteral("DP_OZ"), QStringLiteral("01.03.010")}};
        }
        for (int c = 37; c <= 62; ++c) {
            const auto e = erwartet.find(kopf[c]);
            EXPECT_EQ(zellen[c], e == erwartet.end() ? QString() : e->second)
                << zellen[0].toStdString() << " " << kopf[c].toStdString();
            nummern += !zellen[c].isEmpty();
        }
    }
    EXPECT_EQ(haltungen, 12);
    EXPECT_EQ(nummern, 48);
}

// A position number the DA11 check flags is followed by its error where the
// edit mode marks it (light red): in an active section of an active line,
// not in an inactive one. A number that fits is shown in the mask's form
// ("1122PPP": 1.1.2 is 01.01.002).
TEST_F(Export_Tool, ListeNenntDenFehlerEinerOrdnungszahl)
{
    const QString projekt = Projekt_Datei(true, [](Projekt& p) {
        p.Haltung(1, 1).HA_OZ = QStringLiteral("1.2.3.4");
        p.Haltung(1, 2).HA_OZ = QStringLiteral("01.01.1010");
        p.Haltung(1, 3).HA_OZ = QStringLiteral("1.0.3");
        p.Haltung(2, 1).HA_OZ = QStringLiteral("1.2.3.4");
        p.Haltung(2, 1).aktiv = 0;
    });
    Starten({QStringLiteral("liste"), projekt, QStringLiteral("0"), Pfad(QStringLiteral("l.tsv"))});
    ASSERT_EQ(code, 0) << fehler.toStdString();
    std::map<QString, QString> ha;
    for (const QString& zeile : QString::fromUtf8(Inhalt(Pfad(QStringLiteral("l.tsv")))).split(QLatin1Char('\n'))) {
        const QStringList zellen = zeile.split(QLatin1Char('\t'));
        if (zellen.size() == 63) ha[zellen[0]] = zellen[37];
    }
    EXPECT_EQ(ha[QStringLiteral("1_1")],
              QStringLiteral("1.2.3.4 (Die 'Ordnungszahl' hat mehr Ebenen als die Maske zulässt)"));
    EXPECT_EQ(ha[QStringLiteral("1_2")],
              QStringLiteral("01.01.1010 (Die 'Ordnungszahl' hat mehr Stellen als die Maske zulässt)"));
    EXPECT_EQ(ha[QStringLiteral("1_3")],
              QStringLiteral("01.00.003 (In der 'Ordnungszahl' sind noch 0-Werte zugewiesen)"));
    EXPECT_EQ(ha[QStringLiteral("2_1")], QStringLiteral("1.2.3.4"));
    EXPECT_EQ(ha[QStringLiteral("2_2")], QStringLiteral("01.01.002"));
    EXPECT_EQ(ha[QStringLiteral("GS")], QString());
}

// A tab in a line's name would shift every field after it: such a field
// stands in quotes as in a CSV file, a quote within doubled, so each row
// keeps the 63 fields of the header; standard error says which column, how
// many fields and why. The fields are split here as a CSV reader with the
// tab as separator splits them.
TEST_F(Export_Tool, ListeHältIhreSpaltenBeiTabulatorenImText)
{
    const QString haupt = QStringLiteral("\u201EHaupt\tsammler\u201C");
    const QString nord = QStringLiteral("Nord \"alt\"");
    const QString projekt = Projekt_Datei(true, [&](Projekt& p) {
        p.Strang(1).Bezeichnung = haupt;
        p.Strang(2).Bezeichnung = nord;
    });
    Starten({QStringLiteral("liste"), projekt, QStringLiteral("0"), Pfad(QStringLiteral("l.tsv"))});
    ASSERT_EQ(code, 0) << fehler.toStdString();
    const auto felder = [](const QString& zeile) {
        QStringList f{QString()};
        bool in_anführung = false;
        for (qsizetype i = 0; i < zeile.size(); ++i) {
            const QChar c = zeile[i];
            if (c == u'"' && in_anführung && i + 1 < zeile.size() && zeile[i + 1] == u'"') {
                f.last() += c;
                ++i;
            } else if (c == u'"') {
                in_anführung = !in_anführung;
            } else if (c == u'\t' && !in_anführung) {
                f.append(QString());
            } else {
                f.last() += c;
            }
        }
        return f;
    };
    QStringList zeilen = QString::fromUtf8(Inhalt(Pfad(QStringLiteral("l.tsv")))).split(QLatin1Char('\n'));
    ASSERT_EQ(zeilen.takeLast(), QString());
    // The header, 6 sections, the subtotal and the total.
    ASSERT_EQ(zeilen.size(), 1 + 6 + 2);
    std::map<QString, QString> strang;
    for (const QString& zeile : zeilen) {
        const QStringList f = felder(zeile);
        EXPECT_EQ(f.size(), 63) << zeile.toStdString();
        strang[f[0]] = f[2];
    }
    EXPECT_EQ(strang[QStringLiteral("1_1")], haupt);
    EXPECT_EQ(strang[QStringLiteral("1_3")], haupt);
    EXPECT_EQ(strang[QStringLiteral("2_1")], nord);
    EXPECT_TRUE(zeilen[1].contains(QStringLiteral("\t\"\u201EHaupt\tsammler\u201C\"\t")));
    EXPECT_TRUE(zeilen[4].contains(QStringLiteral("\t\"Nord \"\"alt\"\"\"\t")));
    EXPECT_EQ(fehler.toStdString(),
              "korvat_export: In der Spalte 'Strang' stehen 6 Felder (zuerst in Zeile '1_1') in "
              "Anführungszeichen, Anführungszeichen darin verdoppelt, wie in einer CSV-Datei: ihr Text enthält "
              "Tabulatoren und Anführungszeichen.\n");
}

// A volume that reports a file's size short of what it holds (a FUSE or
// network volume while the file is written beside it; here a library
// loaded before the program makes every stat of the files named say one
// byte): the project, its pipe catalogue and a tender are read to their
// end all the same. The list is that of a run that saw the true sizes.
TEST_F(Export_Tool, EineZuKleineGrößeDesDatenträgersLiestDieDateiGanz)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "Unter dem Adressprüfer lässt sich keine Bibliothek vor das Programm laden.";
#endif
    auto lauf = [&](const QString& endung, const QStringList& argumente) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KORVAT_UVO_DIR"), Pfad(QStringLiteral("uvo")));
        env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(KORVAT_KURZE_STAT_SO));
        env.insert(QStringLiteral("KORVAT_FALSCHE_GROESSE"), endung);
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(KORVAT_EXPORT_EXE), argumente);
        EXPECT_TRUE(p.waitForFinished(120000));
        code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        aus = p.readAllStandardOutput();
        fehler = p.readAllStandardError();
    };
    const QString projekt = Projekt_Datei();
    Starten({QStringLiteral("liste"), projekt, QStringLiteral("0"), Pfad(QStringLiteral("ganz.tsv"))});
    ASSERT_EQ(code, 0) << fehler.toStdString();
    for (const QString& endung : {QStringLiteral(".Massen"), QStringLiteral("Material.txt")}) {
        const QString liste = Pfad(QStringLiteral("kurz.tsv"));
        QFile::remove(liste);
        lauf(endung, {QStringLiteral("liste"), projekt, QStringLiteral("0"), liste});
        EXPECT_EQ(code, 0) << endung.toStdString() << fehler.toStdString();
        EXPECT_EQ(Inhalt(liste), Inhalt(Pfad(QStringLiteral("ganz.tsv")))) << endung.toStdString();
    }
    const QString d83 = Pfad(QStringLiteral("a.D83"));
    QFile f(d83);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(
        "11 1\r\n12Kanalbau\r\n11 1 2\r\n12Gr\x84"
        "ben\r\n21 1 2 3\r\n25Aushub\r\n");
    f.close();
    lauf(QStringLiteral(".D83"), {QStringLiteral("d83"), d83});
    ASSERT_EQ(code, 0) << fehler.toStdString();
    EXPECT_EQ(QString::fromUtf8(aus), QString::fromUtf8("0\t01\t01    Kanalbau\n"
                                                        "1\t01.02\t01.02    Gräben\n"
                                                        "1\t01.02.003\t01.02.003    Aushub\n"));
}

TEST_F(Export_Tool, D83UndFehlendeDateien)
{
    const QString d83 = Pfad(QStringLiteral("a.D83"));
    QFile f(d83);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(
        "11 1\r\n12Kanalbau\r\n11 1 2\r\n12Gr\x84"
        "ben\r\n21 1 2 3\r\n25Aushub\r\n");
    f.close();
    Starten({QStringLiteral("d83"), d83});
    ASSERT_EQ(code, 0) << fehler.toStdString();
    EXPECT_EQ(QString::fromUtf8(aus), QString::fromUtf8("0\t01\t01    Kanalbau\n"
                                                        "1\t01.02\t01.02    Gräben\n"
                                                        "1\t01.02.003\t01.02.003    Aushub\n"));

    Starten({QStringLiteral("d83"), Pfad(QStringLiteral("fehlt.D83"))});
    EXPECT_EQ(code, 2);
    Starten({QStringLiteral("da11"), Pfad(QStringLiteral("fehlt.Massen")), Pfad(QStringLiteral("x.D11"))});
    EXPECT_EQ(code, 2);
    Starten({QStringLiteral("unbekannt")});
    EXPECT_EQ(code, 1);
}

// Position numbers as tenders write them, under the mask "1122PPP": one
// with more digits than the mask gives a part is kept as it was (never
// cut to another position) and the export refuses it with the message of
// wrong position numbers; one that fits is written in the mask's form.
TEST_F(Export_Tool, DA11LehntOrdnungszahlenMitMehrStellenAlsDieMaskeAb)
{
    const struct {
        const char* oz;
        int code;
        QByteArray spalten;  // columns 3-12 of the first line
    } fälle[] = {
        {"1.2.3", 0, "0102003   "},        // fits
        {"01.123.010", 11, ""},            // a level too wide
        {"01.01.1010", 11, ""},            // the position too wide
        {"1010", 11, ""},                  // bare digits
        {"001.01.0010", 0, "0101010   "},  // zeros in front fit
        {"01.01.010", 0, "0101010   "},    // in the mask's form
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.oz);
        const QString projekt =
            Projekt_Datei(true, [&](Projekt& p) { p.Haltung(1, 1).HA_OZ = QString::fromLatin1(f.oz); });
        const QByteArray vorher = Inhalt(projekt);
        const QString d11 = Pfad(QStringLiteral("p.D11"));
        QFile::remove(d11);
        Starten({QStringLiteral("da11"), projekt, d11});
        EXPECT_EQ(code, f.code) << fehler.toStdString();
        EXPECT_EQ(Inhalt(projekt), vorher);
        if (f.code == 0) {
            const QList<QByteArray> zeilen = Inhalt(d11).split('\n');
            ASSERT_GT(zeilen.size(), 1);
            EXPECT_EQ(zeilen[1].mid(2, 10), f.spalten);
        } else {
            EXPECT_TRUE(fehler.contains("Ordnungszahlen\n Nicht alle Ordnungszahlen sind korrekt!\n"))
                << fehler.toStdString();
            EXPECT_FALSE(QFile::exists(d11));
        }
    }
}

// A section whose material or nominal width the catalogue lacks is computed
// without its pipe, as the batch run computes it: every command that
// computes names each such section on standard error, writes its output
// and ends with 9, the batch run's code for it.
TEST_F(Export_Tool, HaltungenOhneIhrRohrWerdenGenanntUndGeschrieben)
{
    const QString projekt = Projekt_Datei(true, [](Projekt& p) {
        p.Haltung(1, 2).Material = QStringLiteral("XYZ");
        p.Haltung(2, 3).Nennweite = 333;
    });
    const QByteArray vorher = Inhalt(projekt);
    const QString d11 = Pfad(QStringLiteral("p.D11")), tsv = Pfad(QStringLiteral("p.tsv")),
                  pdf = Pfad(QStringLiteral("p.pdf"));
    for (const QStringList& a : {QStringList{QStringLiteral("da11"), projekt, d11},
                                 QStringList{QStringLiteral("liste"), projekt, QStringLiteral("0"), tsv},
                                 QStringList{QStringLiteral("seiten"), projekt, QStringLiteral("5"), pdf}}) {
        SCOPED_TRACE(a.first().toStdString());
        Starten(a);
        EXPECT_EQ(code, 9) << fehler.toStdString();
        const QStringList zeilen = QString::fromUtf8(fehler).split(QLatin1Char('\n'));
        EXPECT_EQ(zeilen.filter(QStringLiteral("ohne Rohr gerechnet.")).size(), 2) << fehler.toStdString();
        const auto zeile = [&](const char* strang, const char* haltung) {
            return zeilen.filter(QString::fromLatin1(strang)).filter(QString::fromLatin1(haltung)).value(0);
        };
        EXPECT_TRUE(zeile("Strang 1 ", "Haltung 2 von").contains(QStringLiteral("Material 'XYZ'")))
            << fehler.toStdString();
        EXPECT_TRUE(zeile("Strang 2 ", "Haltung 3 von").contains(QStringLiteral("NW '333'"))) << fehler.toStdString();
        const QByteArray schluss =
            QStringLiteral("2 Haltung(en) ohne Rohr aus der Rohr-Material-Liste gerechnet; '").toUtf8() +
            QFile::encodeName(a.last()) + "' wurde geschrieben.";
        EXPECT_TRUE(fehler.contains(schluss)) << fehler.toStdString();
        EXPECT_GT(QFileInfo(a.last()).size(), 0);
    }
    // The list is written whole, the sections without their pipe among its rows.
    EXPECT_EQ(Inhalt(tsv).count('\n'), 1 + 6 + 1 + 1);
    EXPECT_EQ(Inhalt(projekt), vorher);
    // What does not compute names nothing.
    Starten({QStringLiteral("liste"), Projekt_Datei(), QStringLiteral("0"), tsv});
    EXPECT_EQ(code, 0) << fehler.toStdString();
    EXPECT_FALSE(fehler.contains("ohne Rohr")) << fehler.toStdString();
}

// The pages are measured off screen whatever platform the environment
// names: a desktop's session variable in a terminal without a display (an
// SSH login, a cron job) still writes them.
TEST_F(Export_Tool, SeitenOhneBildschirmAuchWennDieUmgebungEinenNennt)
{
    const QString projekt = Projekt_Datei();
    const QString pdf = Pfad(QStringLiteral("ohne_bildschirm.pdf"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KORVAT_UVO_DIR"), Pfad(QStringLiteral("uvo")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(KORVAT_EXPORT_EXE), {QStringLiteral("seiten"), projekt, QStringLiteral("5"), pdf});
    ASSERT_TRUE(p.waitForFinished(120000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    EXPECT_TRUE(Inhalt(pdf).startsWith("%PDF"));
}

// The tender in each encoding a program saves it in prints the same tree:
// UTF-8 read as UTF-8, code page 850 as code page 850.
TEST_F(Export_Tool, D83InJederKodierungGleich)
{
    for (const D83_Fassung& f : D83_Wie_Programme_Sie_Schreiben()) {
        SCOPED_TRACE(f.name);
        const QString d83 = Pfad(QStringLiteral("kodiert.D83"));
        QFile datei(d83);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        datei.write(f.bytes);
        datei.close();
        Starten({QStringLiteral("d83"), d83});
        ASSERT_EQ(code, 0) << fehler.toStdString();
        QString erwartet;
        for (QString z : f.Baum) erwartet += z.replace(u'|', u'\t') + u'\n';
        EXPECT_EQ(QString::fromUtf8(aus), erwartet);
    }
}

// A tender written after the GAEB 90 rules by each habit of the programs
// that write them prints the same tree under the default mask; a number its
// mask cannot give is printed without a position number, with its reason in
// a fourth column and on standard error.
TEST_F(Export_Tool, D83NachDerMaskeDerDatei)
{
    const QString d83 = Pfad(QStringLiteral("lv.D83"));
    const auto schreiben = [&](const QByteArray& bytes) {
        QFile datei(d83);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        datei.write(bytes);
    };
    for (const D83_Gewohnheit& g : D83_Wie_Ausschreibungen_Sie_Schreiben()) {
        SCOPED_TRACE(g.name);
        schreiben(g.bytes);
        Starten({QStringLiteral("d83"), d83});
        ASSERT_EQ(code, 0) << fehler.toStdString();
        QString erwartet;
        for (QString z : g.Baum) erwartet += z.replace(u'|', u'\t') + u'\n';
        EXPECT_EQ(QString::fromUtf8(aus), erwartet);
        EXPECT_FALSE(QString::fromUtf8(fehler).contains(QStringLiteral("übernommen"))) << fehler.toStdString();
    }
    std::vector<D83_Satz> sätze = D83_Bereich("01", "Erdarbeiten");
    for (const auto& t : {D83_Bereich("0102",
                                      "Gr\x84"
                                      "ben"),
                          D83_Position("0102003", "Aushub"), D83_Position("01O2004", "Tippfehler"),
                          D83_Position("0102000", "ohne Nummer")})
        sätze.insert(sätze.end(), t.begin(), t.end());
    schreiben(D83_Gaeb90_Datei("1122PPP00", sätze));
    Starten({QStringLiteral("d83"), d83});
    ASSERT_EQ(code, 0) << fehler.toStdString();
    const QStringList zeilen = QString::fromUtf8(aus).split(u'\n');
    ASSERT_GE(zeilen.size(), 5);
    EXPECT_EQ(zeilen[2], QStringLiteral("1\t01.02.003\t01.02.003    Aushub"));
    EXPECT_TRUE(zeilen[3].startsWith(QStringLiteral("1\t\t01O2004    Tippfehler\tIn der Ordnungszahl '01O2004'")))
        << zeilen[3].toStdString();
    EXPECT_TRUE(zeilen[4].startsWith(QStringLiteral("1\t\t0102000    ohne Nummer\t"))) << zeilen[4].toStdString();
    EXPECT_TRUE(zeilen[4].contains(QStringLiteral("Positionsnummer gleich 0")));
    const QString meldungen = QString::fromUtf8(fehler);
    EXPECT_TRUE(meldungen.contains(QStringLiteral("01O2004: In der Ordnungszahl"))) << fehler.toStdString();
    EXPECT_TRUE(meldungen.contains(QStringLiteral("2 Ordnungszahlen der D83-Datei können nicht übernommen werden")));
}

// A tender another program and an editor wrote (Windows-1252, a mask in
// small letters, tabs, a left-aligned number) prints its texts and numbers
// as meant; the left-aligned number is printed without a position number,
// with where its digits stand, and the code page read is said.
TEST_F(Export_Tool, D83WieAndereProgrammeSieSchreiben)
{
    const QString d83 = Pfad(QStringLiteral("fremd.D83"));
    QFile datei(d83);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(D83_Fremd_Geschrieben());
    datei.close();
    Starten({QStringLiteral("d83"), d83});
    ASSERT_EQ(code, 0) << fehler.toStdString();
    EXPECT_EQ(QString::fromUtf8(aus).toStdString(),
              (QStringLiteral("0\t01\t01    Erdarbeiten\n1\t01.02\t01.02    Gräben\n"
                              "1\t01.02.003\t01.02.003    Verfüllung\n1\t\t123    Links\t") +
               D83_Fremd_Grund + QLatin1Char('\n'))
                  .toStdString());
    const QString meldungen = QString::fromUtf8(fehler);
    EXPECT_TRUE(meldungen.contains(QStringLiteral("korvat_export: ") + D83_Windows_1252_Hinweis))
        << fehler.toStdString();
    EXPECT_TRUE(meldungen.contains(QStringLiteral("123: ") + D83_Fremd_Grund));
    EXPECT_TRUE(meldungen.contains(QStringLiteral("1 Ordnungszahl der D83-Datei kann nicht übernommen werden.")));
}

// Tender files however they are written: a loose number among zero-filled
// ones, a broken mask (named on standard error), no record 00, NUL padding,
// a number too wide for the default mask "1122PPP" and two indexes.
TEST_F(Export_Tool, D83WieSieGeschriebenSind)
{
    const QString d83 = Pfad(QStringLiteral("lv.D83"));
    const auto lv = D83_Gaeb90_Gruppen;
    const QString baum = QStringLiteral("0\t01\t01    A\n1\t01.01\t01.01    B\n1\t01.01.003\t01.01.003    Drei\n");
    const QString index_grund = QStringLiteral(
        "Die Position hat den Index '%1', die 'Maske der Ordnungszahl' des Projekts ('1122PPP') hat keine Stelle "
        "für einen Index.");
    struct Fall {
        const char* name;
        QByteArray bytes;
        QString aus;
        QString meldung;  // part of standard error; "" for none
    };
    const Fall fälle[] = {
        {"lose unter Nullen",
         lv("1122PPP00", {D83_Bereich("01", "A"), D83_Bereich("0101", "B"), D83_Position("1 1 3", "Drei")}), baum,
         QString()},
        {"kaputte Maske",
         lv("11X2PPP00", {D83_Bereich(" 1", "A"), D83_Bereich(" 1 1", "B"), D83_Position(" 1 1  3", "Drei")}), baum,
         QStringLiteral("korvat_export: Die 'Maske der Ordnungszahl' der D83-Datei ('11X2PPP00')")},
        {"ohne Satz 00", "11 1\r\n12A\r\n11 1 1\r\n12B\r\n21 1 1 3\r\n25Drei\r\n", baum,
         QStringLiteral("korvat_export: Die D83-Datei hat keinen Satz 00")},
        {"NUL-Block",
         lv("1122PPP00", {D83_Bereich("01", "A"), D83_Bereich("0101", "B"), D83_Position("0101003", "Drei")}) +
             QByteArray(128, '\0'),
         baum, QString()},
        {"zu breit",
         lv("1122PPPP0", {D83_Bereich("01", "A"), D83_Bereich("0101", "B"), D83_Position("01011010", "Breit")}),
         QStringLiteral("0\t01\t01    A\n1\t01.01\t01.01    B\n1\t01.01.1010\t01.01.1010    Breit\t") +
             QStringLiteral("Die 'Ordnungszahl' hat mehr Stellen als die Maske zulässt. Die 'Maske der "
                            "Ordnungszahl' des Projekts ist '1122PPP'.\n"),
         QStringLiteral("1 Ordnungszahl der D83-Datei kann nicht übernommen werden.")},
        {"zwei Indexe",
         lv("1122PPPI0", {D83_Bereich("01", "A"), D83_Bereich("0101", "B"), D83_Position("0101003A", "Drei A"),
                          D83_Position("0101003B", "Drei B")}),
         QStringLiteral("0\t01\t01    A\n1\t01.01\t01.01    B\n1\t\t01.01.003 A    Drei A\t") +
             index_grund.arg(QStringLiteral("A")) + QStringLiteral("\n1\t\t01.01.003 B    Drei B\t") +
             index_grund.arg(QStringLiteral("B")) + QStringLiteral("\n"),
         QStringLiteral("2 Ordnungszahlen der D83-Datei können nicht übernommen werden.")},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        QFile datei(d83);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        datei.write(f.bytes);
        datei.close();
        Starten({QStringLiteral("d83"), d83});
        EXPECT_EQ(code, 0) << fehler.toStdString();
        EXPECT_EQ(QString::fromUtf8(aus).toStdString(), f.aus.toStdString());
        if (f.meldung.isEmpty()) {
            EXPECT_FALSE(fehler.contains("korvat_export:")) << fehler.toStdString();
        } else {
            EXPECT_TRUE(QString::fromUtf8(fehler).contains(f.meldung)) << fehler.toStdString();
        }
    }
}

// Every area and position has its line, also without a text record; a file
// without a position prints nothing, says why and ends with 5; the count of
// numbers that cannot be taken is told in the singular for one.
TEST_F(Export_Tool, D83OhneTexteUndOhnePositionen)
{
    const QString d83 = Pfad(QStringLiteral("lv.D83"));
    struct Fall {
        const char* name;
        std::vector<D83_Satz> sätze;
        int code;
        QString aus;
        QString meldung;  // the last line on standard error
    };
    const Fall fälle[] = {
        {"ohne Texte",
         {D83_Nur_Bereich("01"), D83_Nur_Bereich("0102"), D83_Nur_Position("0102003"), D83_Nur_Position("0102010")},
         0,
         QStringLiteral("0\t01\t01    (ohne Bezeichnung)\n1\t01.02\t01.02    (ohne Bezeichnung)\n"
                        "1\t01.02.003\t01.02.003    (ohne Kurztext)\n1\t01.02.010\t01.02.010    (ohne Kurztext)\n"),
         QStringLiteral("korvat_export: Keine Position der D83-Datei hat einen Kurztext (Satz 25).")},
        {"eine nicht zu übernehmen",
         {D83_Nur_Bereich("01"), D83_Nur_Bereich("0102"), D83_Nur_Position("0102003"), D83_Nur_Position("0102000")},
         0,
         QStringLiteral(
             "0\t01\t01    (ohne Bezeichnung)\n1\t01.02\t01.02    (ohne Bezeichnung)\n"
             "1\t01.02.003\t01.02.003    (ohne Kurztext)\n"
             "1\t\t0102000    (ohne Kurztext)\tIn der Ordnungszahl '0102000' ist die Positionsnummer gleich 0.\n"),
         QStringLiteral("korvat_export: 1 Ordnungszahl der D83-Datei kann nicht übernommen werden.")},
        {"nur Bereiche", D83_Bereich("01", "Erdarbeiten"), 5, QString(),
         QStringLiteral("korvat_export: '%1': Die D83-Datei enthält keine Position (Satz 21).").arg(d83)},
        {"nur der Kopf",
         {},
         5,
         QString(),
         QStringLiteral(
             "korvat_export: '%1': Die D83-Datei enthält weder Bereiche (Satz 11) noch Positionen (Satz 21).")
             .arg(d83)},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        QFile datei(d83);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        datei.write(D83_Gaeb90_Datei("1122PPP00", f.sätze));
        datei.close();
        Starten({QStringLiteral("d83"), d83});
        EXPECT_EQ(code, f.code) << fehler.toStdString();
        EXPECT_EQ(QString::fromUtf8(aus), f.aus);
        EXPECT_EQ(QString::fromUtf8(fehler).trimmed().split(u'\n').last(), f.meldung);
    }
}

// An empty D83 file (no byte, or nothing but line ends and blanks) holds no
// tender: the command says so and ends with 5, printing no tree.
TEST_F(Export_Tool, EineLeereD83DateiEndetMitFünf)
{
    for (const QByteArray& inhalt : {QByteArray(), QByteArray("\r\n"), QByteArray("\n"), QByteArray("   \r\n\r\n")}) {
        SCOPED_TRACE(inhalt.toStdString());
        const QString d83 = Pfad(QStringLiteral("leer.D83"));
        QFile f(d83);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(inhalt);
        f.close();
        Starten({QStringLiteral("d83"), d83});
        EXPECT_EQ(code, 5) << fehler.toStdString();
        EXPECT_EQ(QString::fromUtf8(fehler).trimmed().split(u'\n').last(),
                  QStringLiteral("korvat_export: '%1': Die D83-Datei ist leer: sie enthält keinen Satz.").arg(d83));
        EXPECT_TRUE(aus.isEmpty());
    }
}

// Every kind of ending means the same in every command: a table of calls
// and the code each ends with (the README's table), with nothing written
// but on 0.
TEST_F(Export_Tool, JederAufrufEndetMitDemCodeSeinerArt)
{
    const QString projekt = Projekt_Datei();
    const QString ohne_blatt = Pfad(QStringLiteral("ohne_blatt.Massen"));
    ASSERT_TRUE(QFile::copy(Projekt_Datei(false), ohne_blatt));
    Projekt_Datei();  // p.Massen with sheet numbers again
    const QString neuer = Pfad(QStringLiteral("neuer.Massen"));
    {
        QFile f(neuer);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Inhalt(projekt).replace("Version=2018.0", "Version=2020.0"));
    }
    const QString gesperrt = Pfad(QStringLiteral("gesperrt.Massen"));
    ASSERT_TRUE(QFile::copy(projekt, gesperrt));
    Scripted_Messages m;
    Projekt_Sperre andere(QStringLiteral("KOLLEGE"), QStringLiteral("PC2"));
    ASSERT_TRUE(Lock_File(andere, gesperrt, m));
    const QString kurz = Pfad(QStringLiteral("kurz.Massen"));
    {
        QFile f(kurz);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Inhalt(projekt).left(Inhalt(projekt).size() / 2));
    }
    const QString kein_d83 = Pfad(QStringLiteral("kein.D83"));
    {
        QFile f(kein_d83);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<?xml version=\"1.0\"?>\r\n<GAEB/>\r\n");  // the XML form, not GAEB 90
    }
    const QString fehlt = Pfad(QStringLiteral("fehlt.Massen"));
    const QString tsv = Pfad(QStringLiteral("aus.tsv")), d11 = Pfad(QStringLiteral("aus.D11")),
                  pdf = Pfad(QStringLiteral("aus.pdf"));
    const QString ordner_fehlt = Pfad(QStringLiteral("kein/ordner/aus"));
    const QString s = QStringLiteral("seiten"), d = QStringLiteral("da11"), l = QStringLiteral("liste"),
                  n = QStringLiteral("0"), fünf = QStringLiteral("5");
    struct Fall {
        QStringList argumente;
        int code;
    };
    const Fall fälle[] = {
        // 1: a wrong call of any kind
        {{}, 1},
        {{QStringLiteral("--unbekannt")}, 1},
        {{QStringLiteral("unbekannt"), projekt}, 1},
        {{s, projekt, fünf}, 1},
        {{d, projekt}, 1},
        {{l, projekt, n}, 1},
        {{QStringLiteral("d83")}, 1},
        {{s, projekt, QStringLiteral("9"), pdf}, 1},
        {{s, projekt, QStringLiteral("x"), pdf}, 1},
        {{l, projekt, QStringLiteral("9"), tsv}, 1},
        // 2: the input does not exist
        {{s, fehlt, fünf, pdf}, 2},
        {{d, fehlt, d11}, 2},
        {{l, fehlt, n, tsv}, 2},
        {{QStringLiteral("d83"), Pfad(QStringLiteral("fehlt.D83"))}, 2},
        // 3: newer than the program; 4: held by another user
        {{s, neuer, fünf, pdf}, 3},
        {{d, neuer, d11}, 3},
        {{l, neuer, n, tsv}, 3},
        {{s, gesperrt, fünf, pdf}, 4},
        {{d, gesperrt, d11}, 4},
        {{l, gesperrt, n, tsv}, 4},
        // 5: the input is damaged or cannot be read
        {{s, kurz, fünf, pdf}, 5},
        {{d, kurz, d11}, 5},
        {{l, kurz, n, tsv}, 5},
        {{QStringLiteral("d83"), kein_d83}, 5},
        // 6: the output cannot be written
        {{s, projekt, fünf, ordner_fehlt + QStringLiteral(".pdf")}, 6},
        {{d, projekt, ordner_fehlt + QStringLiteral(".D11")}, 6},
        {{l, projekt, n, ordner_fehlt + QStringLiteral(".tsv")}, 6},
        // 11: nothing to write
        {{d, ohne_blatt, d11}, 11},
        {{s, projekt, QStringLiteral("6"), pdf}, 11},
        // 12: the output is refused
        {{s, projekt, fünf, projekt}, 12},
        {{d, projekt, projekt}, 12},
        {{l, projekt, n, projekt}, 12},
    };
    const QByteArray vorher = Inhalt(projekt);
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.argumente.join(QLatin1Char(' ')).toStdString());
        Starten(f.argumente);
        EXPECT_EQ(code, f.code) << fehler.toStdString();
        // A wrong call of any command shows every command.
        if (f.code == 1) {
            for (const char* befehl : {"seiten PROJEKT", "da11 PROJEKT", "liste PROJEKT", "d83 DATEI"})
                EXPECT_TRUE(fehler.contains(QByteArray("korvat_export ") + befehl)) << fehler.toStdString();
        }
    }
    for (const QString& aus : {tsv, d11, pdf}) EXPECT_FALSE(QFile::exists(aus)) << aus.toStdString();
    EXPECT_EQ(Inhalt(projekt), vorher);
    EXPECT_TRUE(QFile::exists(gesperrt + QStringLiteral("_LOCK")));
}

// The help lists the commands, the document kinds, the groupings and the
// exit codes.
TEST_F(Export_Tool, HilfeNenntCodesGruppierungenUndDokumentarten)
{
    Starten({QStringLiteral("--help")});
    ASSERT_EQ(code, 0);
    const QString hilfe = QString::fromUtf8(aus);
    EXPECT_TRUE(hilfe.startsWith(QStringLiteral("Aufruf: korvat_export seiten"))) << aus.toStdString();
    for (const char* zeile :
         {"  1  Haltungsbezeichnungen", "  5  Ergebnis-Liste", "  8  Eingabewerte aller Haltungen", "  0  Keine",
          "  8  Bauteil+DN+RM", "  0  geschrieben", "  1  falscher Aufruf",
          "  2  die Projekt- oder D83-Datei gibt es nicht", "  5  die Projekt- oder D83-Datei ist unlesbar",
          "  9  geschrieben, aber Haltungen wurden ohne ihr Rohr gerechnet", "  10 die Rohr-Material-Liste",
          "  12 die Ausgabe wird verweigert", "außer 0 und 9 wird nichts geschrieben"})
        EXPECT_TRUE(hilfe.contains(QString::fromUtf8(zeile))) << zeile;
}

// The sample cut short is refused by every command with the damaged
// file's code, the file unchanged and nothing written; whole, without its
// final line ends or as the old generation wrote it, it is read.
TEST_F(Export_Tool, GekürzteProjekteWerdenAbgewiesen)
{
    const QByteArray demo = Inhalt(QStringLiteral(KORVAT_SOURCE_DIR "/data/Demo/Demo.Massen"));
    ASSERT_FALSE(demo.isEmpty());
    const QString tsv = Pfad(QStringLiteral("l.tsv")), pdf = Pfad(QStringLiteral("s.pdf"));
    int nr = 0;
    const auto ablegen = [&](const QByteArray& inhalt) {
        const QString pfad = Pfad(QStringLiteral("p%1.Massen").arg(++nr));
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
        return pfad;
    };
    for (const Projekt_Fassung& f : Gekürzte_Projekte(demo)) {
        SCOPED_TRACE(f.Name.toStdString());
        const QString pfad = ablegen(f.Inhalt);
        Starten({QStringLiteral("liste"), pfad, QStringLiteral("0"), tsv});
        EXPECT_EQ(code, 5) << fehler.toStdString();
        EXPECT_TRUE(fehler.contains("Die Datei ist unvollständig")) << fehler.toStdString();
        Starten({QStringLiteral("seiten"), pfad, QStringLiteral("5"), pdf});
        EXPECT_EQ(code, 5) << fehler.toStdString();
        EXPECT_EQ(Inhalt(pfad), f.Inhalt);
        EXPECT_FALSE(QFile::exists(tsv));
        EXPECT_FALSE(QFile::exists(pdf));
    }
    for (const Projekt_Fassung& f : Ganze_Projekte(demo)) {
        SCOPED_TRACE(f.Name.toStdString());
        const QString pfad = ablegen(f.Inhalt);
        Starten({QStringLiteral("liste"), pfad, QStringLiteral("0"), tsv});
        EXPECT_EQ(code, 0) << fehler.toStdString();
        // The header, one row a section, the one group's subtotal, the total.
        EXPECT_EQ(Inhalt(tsv).count('\n'),
                  f.Name == QStringLiteral("alte Generation") ? 1 + 5 + 1 + 1 : 1 + 12 + 1 + 1);
        EXPECT_EQ(Inhalt(pfad), f.Inhalt);
        QFile::remove(tsv);
    }
}

// The sample as editors save it and tools leave it writes the list the
// sample writes, and stays as it was; with NUL bytes where its text is, it
// is refused with the damaged file's code and the line; a character the
// project file's code page lacks reaches the list.
TEST_F(Export_Tool, ProjekteWieEditorenSieSchreibenGebenDieListeDesOriginals)
{
    const QByteArray demo = Inhalt(QStringLiteral(KORVAT_SOURCE_DIR "/data/Demo/Demo.Massen"));
    const QString tsv = Pfad(QStringLiteral("l.tsv"));
    QByteArray original;
    int nr = 0;
    for (const Projekt_Fassung& f : Projekte_Wie_Editoren_Sie_Schreiben(demo)) {
        SCOPED_TRACE(f.Name.toStdString());
        const QString pfad = Pfad(QStringLiteral("e%1.Massen").arg(++nr));
        {
            QFile datei(pfad);
            ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
            datei.write(f.Inhalt);
        }
        Starten({QStringLiteral("liste"), pfad, QStringLiteral("0"), tsv});
        EXPECT_EQ(code, 0) << fehler.toStdString();
        // The first case is the sample itself.
        if (original.isEmpty()) original = Inhalt(tsv);
        EXPECT_EQ(Inhalt(tsv).toStdString(), original.toStdString());
        EXPECT_EQ(Inhalt(pfad), f.Inhalt);
        QFile::remove(tsv);
    }
    ASSERT_TRUE(
        original.contains("\tHauptsammler Lindenstra\xC3\x9F"
                          "e\t"));
    for (const Projekt_Fassung& f : Projekte_Mit_Nullbytes(demo)) {
        SCOPED_TRACE(f.Name.toStdString());
        const QString pfad = Pfad(QStringLiteral("n%1.Massen").arg(++nr));
        {
            QFile datei(pfad);
            ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
            datei.write(f.Inhalt);
        }
        Starten({QStringLiteral("liste"), pfad, QStringLiteral("0"), tsv});
        EXPECT_EQ(code, 5) << fehler.toStdString();
        EXPECT_TRUE(QString::fromUtf8(fehler).contains(f.Grund)) << fehler.toStdString();
        EXPECT_EQ(Inhalt(pfad), f.Inhalt);
        EXPECT_FALSE(QFile::exists(tsv));
    }
    // A character Windows-1252 lacks stands in the list (UTF-8) as in the
    // file: only the line's name differs from the sample's list.
    const QByteArray fremd = Mit_Fremden_Zeichen(demo);
    const QString pfad = Pfad(QStringLiteral("fremd.Massen"));
    {
        QFile datei(pfad);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(fremd);
    }
    Starten({QStringLiteral("liste"), pfad, QStringLiteral("0"), tsv});
    EXPECT_EQ(code, 0) << fehler.toStdString();
    const QByteArray erwartet = QByteArray(original).replace(
        "\tHauptsammler Lindenstra\xC3\x9F"
        "e\t",
        "\tHauptsammler Lindenstra\xC3\x9F"
        "e \xCE\xA9\t");
    ASSERT_NE(erwartet, original);
    EXPECT_EQ(Inhalt(tsv).toStdString(), erwartet.toStdString());
    EXPECT_EQ(Inhalt(pfad), fremd);
}

// A file that holds no project, or records beyond its counts, is refused
// with the damaged file's code and its reason, without a version question;
// an empty one has nothing to write either. Nothing is written.
TEST_F(Export_Tool, DateienOhneProjektOderMitDatensaetzenÜberIhreAnzahlHinausWerdenAbgewiesen)
{
    std::vector<Projekt_Fassung> fälle =
        Beschädigte_Projekte(Inhalt(QStringLiteral(KORVAT_SOURCE_DIR "/data/Demo/Demo.Massen")));
    // An empty file opens in a window as a new project, without a word; a
    // run without one tells why it opened nothing.
    for (Projekt_Fassung& f : Leere_Projekte()) {
        f.Grund = QStringLiteral("die Datei ist leer");
        fälle.push_back(f);
    }
    const QString d11 = Pfad(QStringLiteral("e.D11"));
    int nr = 0;
    for (const Projekt_Fassung& f : fälle) {
        SCOPED_TRACE(f.Name.toStdString());
        const QString pfad = Pfad(QStringLiteral("b%1.Massen").arg(++nr));
        {
            QFile datei(pfad);
            ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
            datei.write(f.Inhalt);
        }
        Starten({QStringLiteral("da11"), pfad, d11});
        EXPECT_EQ(code, 5) << fehler.toStdString();
        EXPECT_TRUE(QString::fromUtf8(fehler).contains(f.Grund)) << fehler.toStdString();
        EXPECT_FALSE(fehler.contains("Versionskonflikt")) << fehler.toStdString();
        EXPECT_EQ(Inhalt(pfad), f.Inhalt);
        EXPECT_FALSE(QFile::exists(d11));
    }
}

// The project, a link to it, its side files and what is no regular file
// are never an output: each is refused with code 12 before the project is
// opened, and every file stays as it was, the FIFO a FIFO.
TEST_F(Export_Tool, AusgabeAufProjektBegleitdateienUndSonderdateienVerweigert)
{
    const QString projekt = Projekt_Datei();
    const QStringList begleiter = {QStringLiteral("p.XXX"), QStringLiteral("p.Protokoll"), QStringLiteral("p.Def"),
                                   QStringLiteral("p.Massen_LOCK"), QStringLiteral(".p.Massen.korvat-neu004711")};
    for (const QString& b : begleiter) {
        QFile f(Pfad(b));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b.toUtf8());
    }
    ASSERT_TRUE(QFile::link(projekt, Pfad(QStringLiteral("verweis.Massen"))));
    ASSERT_TRUE(QDir().mkdir(Pfad(QStringLiteral("unter"))));
    ASSERT_EQ(::mkfifo(QFile::encodeName(Pfad(QStringLiteral("fifo"))).constData(), 0666), 0);
    std::map<QString, QByteArray> vorher;
    for (const QString& name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden))
        vorher[name] = Inhalt(Pfad(name));

    QStringList ziele = {projekt, Pfad(QStringLiteral("verweis.Massen")), Pfad(QStringLiteral("unter/../p.Massen")),
                         Pfad(QStringLiteral("fifo")), Pfad(QStringLiteral("unter"))};
    for (const QString& b : begleiter) ziele << Pfad(b);
    for (const QString& ziel : ziele) {
        Starten({QStringLiteral("da11"), projekt, ziel});
        EXPECT_EQ(code, 12) << ziel.toStdString() << fehler.toStdString();
        Starten({QStringLiteral("liste"), projekt, QStringLiteral("0"), ziel});
        EXPECT_EQ(code, 12) << ziel.toStdString() << fehler.toStdString();
    }
    // The project named through its link protects the file it names.
    Starten({QStringLiteral("da11"), Pfad(QStringLiteral("verweis.Massen")), projekt});
    EXPECT_EQ(code, 12) << fehler.toStdString();

    for (const auto& [name, inhalt] : vorher) EXPECT_EQ(Inhalt(Pfad(name)), inhalt) << name.toStdString();
    struct stat st {};
    ASSERT_EQ(::lstat(QFile::encodeName(Pfad(QStringLiteral("fifo"))).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_TRUE(QFileInfo(Pfad(QStringLiteral("verweis.Massen"))).isSymLink());
    // A new name and an ordinary file of another name are written.
    Starten({QStringLiteral("da11"), projekt, Pfad(QStringLiteral("p.D11"))});
    EXPECT_EQ(code, 0) << fehler.toStdString();
    Starten({QStringLiteral("da11"), projekt, Pfad(QStringLiteral("p.D11"))});
    EXPECT_EQ(code, 0) << fehler.toStdString();
}

// A device node (made here where the system allows it) stays a device node.
TEST_F(Export_Tool, AusgabeAufGeraetedateiVerweigert)
{
    const QString projekt = Projekt_Datei();
    const QString gerät = Pfad(QStringLiteral("geraet"));
    // The numbers of the null device: writing to it harms nothing.
    if (::mknod(QFile::encodeName(gerät).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        GTEST_SKIP() << "mknod ist hier nicht erlaubt: " << std::strerror(errno);
    Starten({QStringLiteral("liste"), projekt, QStringLiteral("0"), gerät});
    EXPECT_EQ(code, 12) << fehler.toStdString();
    struct stat st {};
    ASSERT_EQ(::lstat(QFile::encodeName(gerät).constData(), &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
}

// Without a pipe catalogue the tool ends with code 10 and writes nothing:
// the program is run from a folder of its own that is no data root, and
// the project's folder holds no catalogue.
TEST_F(Export_Tool, OhneKatalogKeineAusgabe)
{
    const QString projekt = Projekt_Datei();
    ASSERT_TRUE(QFile::remove(Pfad(QStringLiteral("Material.txt"))));
    ASSERT_TRUE(QDir().mkpath(Pfad(QStringLiteral("programm/bin"))));
    const QString programm = Pfad(QStringLiteral("programm/bin/korvat_export"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(KORVAT_EXPORT_EXE), programm));
    const QByteArray vorher = Inhalt(projekt);
    for (const QStringList& a :
         {QStringList{QStringLiteral("da11"), projekt, Pfad(QStringLiteral("p.D11"))},
          QStringList{QStringLiteral("liste"), projekt, QStringLiteral("0"), Pfad(QStringLiteral("l.tsv"))},
          QStringList{QStringLiteral("seiten"), projekt, QStringLiteral("5"), Pfad(QStringLiteral("l.pdf"))}}) {
        const Programm_Lauf l = Programm_Starten(programm, a, Pfad(QStringLiteral("uvo")));
        EXPECT_EQ(l.Code, 10) << a.first().toStdString() << l.Fehler.toStdString();
        EXPECT_TRUE(l.Fehler.contains("Rohr-Material-Liste")) << l.Fehler.toStdString();
    }
    EXPECT_FALSE(QFile::exists(Pfad(QStringLiteral("p.D11"))));
    EXPECT_FALSE(QFile::exists(Pfad(QStringLiteral("l.tsv"))));
    EXPECT_FALSE(QFile::exists(Pfad(QStringLiteral("l.pdf"))));
    EXPECT_EQ(Inhalt(projekt), vorher);
}

// The tool of the test build plants a link to the project at the output
// while it writes (KORVAT_AUSGABE_EINGRIFF, no race): planted after the
// tool's first check (while the project is opened and recalculated) or
// after the output file was opened, a judgement before the write or right
// before the rename refuses it with code 12; planted after that judgement, the rename replaces the link
// itself. Either way the project stays byte for byte and no new file is left.
TEST_F(Export_Tool, EinVerweisImLaufWirdNieVerfolgt)
{
    const QString projekt = Projekt_Datei();
    const QByteArray vorher = Inhalt(projekt);
    struct Fall {
        QStringList argumente;  // the output last
        const char* schritt;
        int code;
    };
    const QString d11 = Pfad(QStringLiteral("aus.D11")), tsv = Pfad(QStringLiteral("aus.tsv")),
                  pdf = Pfad(QStringLiteral("aus.pdf"));
    const QStringList da11{QStringLiteral("da11"), projekt, d11};
    const QStringList liste{QStringLiteral("liste"), projekt, QStringLiteral("0"), tsv};
    const QStringList seiten{QStringLiteral("seiten"), projekt, QStringLiteral("5"), pdf};
    const Fall fälle[] = {
        {da11, "vor_oeffnen", 12},   {liste, "vor_oeffnen", 12},   {seiten, "vor_oeffnen", 12},
        {da11, "angelegt", 12},      {liste, "angelegt", 12},      {seiten, "angelegt", 12},
        {da11, "vor_pruefung", 12},  {liste, "vor_pruefung", 12},  {seiten, "vor_pruefung", 12},
        {da11, "vor_umbenennen", 0}, {liste, "vor_umbenennen", 0}, {seiten, "vor_umbenennen", 0},
    };
    for (const Fall& f : fälle) {
        const QString ausgabe = f.argumente.last();
        SCOPED_TRACE(f.argumente.first().toStdString() + " " + f.schritt);
        qputenv("KORVAT_AUSGABE_EINGRIFF", QByteArray(f.schritt) + ':' + QFile::encodeName(projekt));
        const Programm_Lauf l =
            Programm_Starten(QStringLiteral(KORVAT_EXPORT_EINGRIFF_EXE), f.argumente, Pfad(QStringLiteral("uvo")));
        qunsetenv("KORVAT_AUSGABE_EINGRIFF");
        EXPECT_EQ(l.Code, f.code) << l.Fehler.toStdString();
        EXPECT_EQ(Inhalt(projekt), vorher);
        const QFileInfo info(ausgabe);
        if (f.code == 0) {
            EXPECT_FALSE(info.isSymLink());
            EXPECT_TRUE(info.isFile());
            EXPECT_GT(info.size(), 0);
        } else {
            EXPECT_TRUE(l.Fehler.contains("symbolische Verknüpfung")) << l.Fehler.toStdString();
            EXPECT_TRUE(info.isSymLink());
        }
        QFile::remove(ausgabe);
        // Nothing half-written stays beside the output.
        EXPECT_EQ(QDir(dir.path())
                      .entryList(QDir::Files | QDir::Hidden | QDir::System)
                      .filter(QRegularExpression(QStringLiteral("\\.(korvat-)?neu"))),
                  QStringList());
    }
}

// A link at the output is refused before anything is written, also one that
// names nothing (its target is not created) and one to an ordinary file;
// the catalogues the project may use and their log are no output either.
TEST_F(Export_Tool, VerweiseUndKatalogeSindKeineAusgabe)
{
    const QString projekt = Projekt_Datei();
    const QString fremd = Pfad(QStringLiteral("fremd.txt"));
    {
        QFile f(fremd);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("fremd");
    }
    ASSERT_TRUE(QFile::link(Pfad(QStringLiteral("nichts/da.txt")), Pfad(QStringLiteral("haengt.tsv"))));
    ASSERT_TRUE(QFile::link(fremd, Pfad(QStringLiteral("fremd.tsv"))));
    {
        QFile f(Pfad(QStringLiteral("Material.Protokoll")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("KORVAT 01.01.2026 10:00:00\r\n");
    }
    std::map<QString, QByteArray> vorher;
    for (const QString& name : QDir(dir.path()).entryList(QDir::Files)) vorher[name] = Inhalt(Pfad(name));
    const QStringList ziele = {Pfad(QStringLiteral("haengt.tsv")), Pfad(QStringLiteral("fremd.tsv")),
                               Pfad(QStringLiteral("Material.txt")), Pfad(QStringLiteral("Material.Protokoll")),
                               Pfad(QStringLiteral("unter/../Material.txt"))};
    ASSERT_TRUE(QDir().mkdir(Pfad(QStringLiteral("unter"))));
    for (const QString& ziel : ziele) {
        SCOPED_TRACE(ziel.toStdString());
        Starten({QStringLiteral("liste"), projekt, QStringLiteral("0"), ziel});
        EXPECT_EQ(code, 12) << fehler.toStdString();
        Starten({QStringLiteral("da11"), projekt, ziel});
        EXPECT_EQ(code, 12) << fehler.toStdString();
        Starten({QStringLiteral("seiten"), projekt, QStringLiteral("5"), ziel});
        EXPECT_EQ(code, 12) << fehler.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(Pfad(QStringLiteral("nichts"))));
    EXPECT_TRUE(QFileInfo(Pfad(QStringLiteral("haengt.tsv"))).isSymLink());
    EXPECT_TRUE(QFileInfo(Pfad(QStringLiteral("fremd.tsv"))).isSymLink());
    for (const auto& [name, inhalt] : vorher) EXPECT_EQ(Inhalt(Pfad(name)), inhalt) << name.toStdString();
}

// A catalogue beside the project without one usable entry counts as
// unreadable: every command ends with the catalogue's code 10 before the
// project is recalculated, writes nothing and leaves the project as it was.
TEST_F(Export_Tool, KatalogOhneVerwendbarenEintragZähltAlsUnlesbar)
{
    const QString projekt = Projekt_Datei();
    const QByteArray vorher = Inhalt(projekt);
    for (const QByteArray& katalog : {QByteArray(), QByteArray("* Kommentar\r\n\r\n' noch einer\r\n")}) {
        SCOPED_TRACE(katalog.toStdString());
        QFile f(Pfad(QStringLiteral("Material.txt")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(katalog);
        f.close();
        Starten({QStringLiteral("liste"), projekt, QStringLiteral("0"), Pfad(QStringLiteral("l.tsv"))});
        EXPECT_EQ(code, 10) << fehler.toStdString();
        EXPECT_TRUE(fehler.contains("keinen verwendbaren Eintrag")) << fehler.toStdString();
        Starten({QStringLiteral("da11"), projekt, Pfad(QStringLiteral("p.D11"))});
        EXPECT_EQ(code, 10) << fehler.toStdString();
        Starten({QStringLiteral("seiten"), projekt, QStringLiteral("5"), Pfad(QStringLiteral("l.pdf"))});
        EXPECT_EQ(code, 10) << fehler.toStdString();
        EXPECT_FALSE(QFile::exists(Pfad(QStringLiteral("l.tsv"))));
        EXPECT_FALSE(QFile::exists(Pfad(QStringLiteral("p.D11"))));
        EXPECT_FALSE(QFile::exists(Pfad(QStringLiteral("l.pdf"))));
        EXPECT_EQ(Inhalt(projekt), vorher);
    }
}

// Another user's project made under umask 077: every command refuses it
// for the permission, with the file's owner and rights, never as a file cut
// short or with a previous project, and ends with the code of a project
// that cannot be read; nothing is written.
TEST_F(Export_Tool, EinProjektOhneLeserechtWirdMitSeinenRechtenAbgewiesen)
{
    QTemporaryDir anderer;
    ASSERT_EQ(::chmod(QFile::encodeName(anderer.path()).constData(), 0777), 0);
    const QString fremd = anderer.filePath(QStringLiteral("fremd.Massen"));
    ASSERT_TRUE(QFile::copy(Projekt_Datei(), fremd));
    // Where the test does not run as root, the tester's own without any right.
    ASSERT_EQ(::chmod(QFile::encodeName(fremd).constData(), ::geteuid() == 0 ? 0600 : 0), 0);
    const QString uvo = Pfad(QStringLiteral("uvo"));
    Run_Unprivileged(
        dir.path(),
        [&] {
            for (const QStringList& argumente :
                 {QStringList{QStringLiteral("da11"), fremd, Pfad(QStringLiteral("a.D11"))},
                  QStringList{QStringLiteral("liste"), fremd, QStringLiteral("0"), Pfad(QStringLiteral("a.tsv"))}}) {
                const Programm_Lauf l = Programm_Starten_Im_Kind(QStringLiteral(KORVAT_EXPORT_EXE), argumente, uvo);
                const QString gesagt = QString::fromUtf8(l.Fehler);
                EXPECT_EQ(l.Code, 5) << gesagt.toStdString();
                EXPECT_TRUE(gesagt.contains(QStringLiteral("Sie haben kein Leserecht für die Datei")))
                    << gesagt.toStdString();
                EXPECT_TRUE(gesagt.contains(QStringLiteral("Die Datei bleibt unverändert.")));
                EXPECT_FALSE(gesagt.contains(QStringLiteral("bisherige")));
            }
            EXPECT_FALSE(QFile::exists(Pfad(QStringLiteral("a.D11"))));
            EXPECT_FALSE(QFile::exists(Pfad(QStringLiteral("a.tsv"))));
        },
        {QStringLiteral(KORVAT_EXPORT_EXE)});
}

// An existing writable file in a folder that may not be written is refused
// by every command alike: the output is made beside it, which the folder
// does not allow, so the file keeps its content.
TEST_F(Export_Tool, DateiInSchreibgeschuetztemOrdnerBleibtBeiJedemBefehl)
{
    const QString projekt = Projekt_Datei();
    const QString ordner = Pfad(QStringLiteral("nur_lesen"));
    ASSERT_TRUE(QDir().mkdir(ordner));
    const QStringList namen = {QStringLiteral("a.D11"), QStringLiteral("a.tsv"), QStringLiteral("a.pdf")};
    for (const QString& n : namen) {
        QFile f(ordner + QLatin1Char('/') + n);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("alt");
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther);
    }
    QFile::setPermissions(ordner, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    const QString uvo = Pfad(QStringLiteral("uvo"));
    Run_Unprivileged(
        dir.path(),
        [&] {
            const QList<std::pair<QStringList, int>> läufe = {
                {{QStringLiteral("da11"), projekt, ordner + QStringLiteral("/a.D11")}, 6},
                {{QStringLiteral("liste"), projekt, QStringLiteral("0"), ordner + QStringLiteral("/a.tsv")}, 6},
                {{QStringLiteral("seiten"), projekt, QStringLiteral("5"), ordner + QStringLiteral("/a.pdf")}, 6},
            };
            for (const auto& [argumente, erwartet] : läufe)
                EXPECT_EQ(Programm_Starten_Im_Kind(QStringLiteral(KORVAT_EXPORT_EXE), argumente, uvo).Code, erwartet)
                    << argumente.first().toStdString();
            for (const QString& n : namen) EXPECT_EQ(Inhalt(ordner + QLatin1Char('/') + n), "alt") << n.toStdString();
        },
        {QStringLiteral(KORVAT_EXPORT_EXE)});
    QFile::setPermissions(ordner, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A project the user may only read (in a folder of a read-only share or
// medium) is read by every command that only reads: each writes its output
// elsewhere and ends with 0, and nothing is said of a lock it could not
// note beside the project. An output into that folder is refused before
// anything else, naming the folder, never after a question about
// characters the DA11 file's code page lacks, which could change nothing.
TEST_F(Export_Tool, EinProjektZumLesenWirdGelesenWoImmerEsLiegt)
{
    const QString ordner = Pfad(QStringLiteral("nur_lesen"));
    ASSERT_TRUE(QDir().mkdir(ordner));
    const QString projekt = ordner + QStringLiteral("/p.Massen");
    ASSERT_TRUE(
        QFile::rename(Projekt_Datei(true, [](Projekt& p) { p.Haltung(1, 1).Beschreibung = "Gdańsk"; }), projekt));
    ASSERT_TRUE(QFile::copy(Pfad(QStringLiteral("Material.txt")), ordner + QStringLiteral("/Material.txt")));
    const QString lv = ordner + QStringLiteral("/lv.D83");
    {
        QFile f(lv);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(D83_Gaeb90_Datei("1122PPP00", D83_Position("0101001", "Aushub")));
    }
    const QString aus = Pfad(QStringLiteral("aus"));
    ASSERT_TRUE(QDir().mkdir(aus));
    const QByteArray vorher = Inhalt(projekt);
    const QStringList im_ordner = QDir(ordner).entryList(QDir::Files | QDir::Hidden);
    Run_Unprivileged(
        dir.path(),
        [&] {
            QFile::setPermissions(ordner, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            const QList<QStringList> läufe = {
                {QStringLiteral("liste"), projekt, QStringLiteral("0"), aus + QStringLiteral("/l.tsv")},
                {QStringLiteral("seiten"), projekt, QStringLiteral("5"), aus + QStringLiteral("/l.pdf")},
                {QStringLiteral("d83"), lv},
            };
            for (const QStringList& argumente : läufe) {
                const Programm_Lauf l =
                    Programm_Starten_Im_Kind(QStringLiteral(KORVAT_EXPORT_EXE), argumente, Pfad(QStringLiteral("uvo")));
                const QString fehler = QString::fromUtf8(l.Fehler);
                EXPECT_EQ(l.Code, 0) << argumente.first().toStdString() << ": " << fehler.toStdString();
                EXPECT_FALSE(fehler.contains(QStringLiteral("gesperrt"))) << fehler.toStdString();
                EXPECT_FALSE(fehler.contains(QStringLiteral("_LOCK"))) << fehler.toStdString();
            }
            EXPECT_TRUE(QFile::exists(aus + QStringLiteral("/l.tsv")));
            EXPECT_TRUE(QFile::exists(aus + QStringLiteral("/l.pdf")));

            // "ń" would need the question; the folder refuses first.
            const Programm_Lauf l = Programm_Starten_Im_Kind(
                QStringLiteral(KORVAT_EXPORT_EXE), {QStringLiteral("da11"), projekt, ordner + QStringLiteral("/o.D11")},
                Pfad(QStringLiteral("uvo")));
            const QString fehler = QString::fromUtf8(l.Fehler);
            EXPECT_EQ(l.Code, 6) << fehler.toStdString();
            EXPECT_EQ(fehler, QStringLiteral("korvat_export: '") + ordner +
                                  QStringLiteral("/o.D11' kann nicht geschrieben werden: Der Ordner '") + ordner +
                                  QStringLiteral("' ist schreibgeschützt: Sie dürfen darin keine Dateien anlegen.\n"));
            QFile::setPermissions(ordner, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        },
        {QStringLiteral(KORVAT_EXPORT_EXE)});
    EXPECT_EQ(Inhalt(projekt), vorher);
    EXPECT_EQ(QDir(ordner).entryList(QDir::Files | QDir::Hidden), im_ordner);
}

// On a volume that refuses the output's bytes each command ends with 6 and
// names the volume's reason, the output's old content stays and nothing
// else is left, and no line of success follows (the page as a picture too,
// where the encoder would have printed its own "Write Error").
TEST_F(Export_Tool, AufVollemDatenträgerDerGrundUndKeinErfolg)
{
    const QString projekt = Projekt_Datei();
    struct Fall {
        const char* befehl;
        QStringList argumente;  // the output last, in the full folder
    };
    for (const Voll_Art art : {Voll_Art::Dateigrenze, Voll_Art::Tmpfs}) {
        SCOPED_TRACE(Voll_Name(art));
        Auf_Vollem_Datenträger(
            art,
            [](const QString& o) {
                for (const char* name : {"aus.D11", "aus.tsv", "aus.pdf", "aus.png"}) {
                    QFile f(o + u'/' + QString::fromLatin1(name));
                    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                    f.write("alte Ausgabe");
                }
            },
            [&](const QString& o) {
                const Fall fälle[] = {
                    {"da11", {QStringLiteral("da11"), projekt, o + QStringLiteral("/aus.D11")}},
                    {"liste", {QStringLiteral("liste"), projekt, QStringLiteral("0"), o + QStringLiteral("/aus.tsv")}},
                    {"seiten",
                     {QStringLiteral("seiten"), projekt, QStringLiteral("5"), o + QStringLiteral("/aus.pdf")}},
                    {"seiten als Bild",
                     {QStringLiteral("seiten"), projekt, QStringLiteral("5"), o + QStringLiteral("/aus.png")}},
                };
                const QStringList vorher = QDir(o).entryList(QDir::Files | QDir::Hidden);
                for (const Fall& f : fälle) {
                    SCOPED_TRACE(f.befehl);
                    const Programm_Lauf l = Programm_Starten_Im_Kind(QStringLiteral(KORVAT_EXPORT_EXE), f.argumente,
                                                                     Pfad(QStringLiteral("uvo")));
                    const QString fehler = QString::fromUtf8(l.Fehler);
                    EXPECT_EQ(l.Code, 6) << fehler.toStdString();
                    EXPECT_TRUE(fehler.contains(Voll_Grund(art))) << fehler.toStdString();
                    EXPECT_FALSE(fehler.contains(QStringLiteral("libpng"))) << fehler.toStdString();
                    EXPECT_FALSE(fehler.contains(QStringLiteral("als PDF")) &&
                                 f.argumente.last().endsWith(QStringLiteral(".png")))
                        << fehler.toStdString();
                    EXPECT_TRUE(l.Aus.isEmpty()) << l.Aus.toStdString();
                    EXPECT_EQ(Inhalt(f.argumente.last()), "alte Ausgabe");
                    EXPECT_EQ(QDir(o).entryList(QDir::Files | QDir::Hidden), vorher);
                }
            });
        if (IsSkipped()) return;
    }
}

}  // namespace

}  // namespace korvat_export_test
