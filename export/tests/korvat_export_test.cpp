// The command-line tool in a subprocess: its three commands, what it writes
// and the code it ends with.
#include "common/Codepage.h"
#include "project/Parameter.h"
#include "project/Projekt.h"
#include "project/Projektdatei.h"
#include "testing/Programm_Lauf.h"
#include "testing/Projekt_Generator.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <map>
#include <cstring>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

QByteArray Inhalt(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class Export_Tool : public Export_Lauf {
protected:
    // A generated project of 2 lines and 6 sections; every section gets its
    // own sheet number and position numbers for HA and RL unless told otherwise.
    QString Projekt_Datei(bool blattnummern = true)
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
    EXPECT_EQ(code, 2);
    EXPECT_TRUE(fehler.contains("Blattnummern\n Nicht alle Blattnummern sind korrekt!\n")) << fehler.toStdString();
    EXPECT_FALSE(QFile::exists(Pfad(QStringLiteral("p.D11"))));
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
    EXPECT_EQ(code, 5);
    Starten({QStringLiteral("da11"), Pfad(QStringLiteral("fehlt.Massen")), Pfad(QStringLiteral("x.D11"))});
    EXPECT_EQ(code, 5);
    Starten({QStringLiteral("unbekannt")});
    EXPECT_EQ(code, 1);
}

// The project, a link to it, its side files and what is no regular file
// are never an output: each is refused with code 8 before the project is
// opened, and every file stays as it was, the FIFO a FIFO.
TEST_F(Export_Tool, AusgabeAufProjektBegleitdateienUndSonderdateienVerweigert)
{
    const QString projekt = Projekt_Datei();
    const QStringList begleiter = {QStringLiteral("p.XXX"), QStringLiteral("p.Protokoll"), QStringLiteral("p.Def"),
                                   QStringLiteral("p.Massen_LOCK"), QStringLiteral("p.Massen.neu4711")};
    for (const QString& b : begleiter) {
        QFile f(Pfad(b));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b.toUtf8());
    }
    ASSERT_TRUE(QFile::link(projekt, Pfad(QStringLiteral("verweis.Massen"))));
    ASSERT_TRUE(QDir().mkdir(Pfad(QStringLiteral("unter"))));
    ASSERT_EQ(::mkfifo(QFile::encodeName(Pfad(QStringLiteral("fifo"))).constData(), 0666), 0);
    std::map<QString, QByteArray> vorher;
    for (const QString& name : QDir(dir.path()).entryList(QDir::Files)) vorher[name] = Inhalt(Pfad(name));

    QStringList ziele = {projekt, Pfad(QStringLiteral("verweis.Massen")), Pfad(QStringLiteral("unter/../p.Massen")),
                         Pfad(QStringLiteral("fifo")), Pfad(QStringLiteral("unter"))};
    for (const QString& b : begleiter) ziele << Pfad(b);
    for (const QString& ziel : ziele) {
        Starten({QStringLiteral("da11"), projekt, ziel});
        EXPECT_EQ(code, 8) << ziel.toStdString() << fehler.toStdString();
        Starten({QStringLiteral("liste"), projekt, QStringLiteral("0"), ziel});
        EXPECT_EQ(code, 8) << ziel.toStdString() << fehler.toStdString();
    }
    // The project named through its link protects the file it names.
    Starten({QStringLiteral("da11"), Pfad(QStringLiteral("verweis.Massen")), projekt});
    EXPECT_EQ(code, 8) << fehler.toStdString();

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
    const QString geraet = Pfad(QStringLiteral("geraet"));
    // The numbers of the null device: writing to it harms nothing.
    if (::mknod(QFile::encodeName(geraet).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        GTEST_SKIP() << "mknod ist hier nicht erlaubt: " << std::strerror(errno);
    Starten({QStringLiteral("liste"), projekt, QStringLiteral("0"), geraet});
    EXPECT_EQ(code, 8) << fehler.toStdString();
    struct stat st {};
    ASSERT_EQ(::lstat(QFile::encodeName(geraet).constData(), &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
}

// Without a pipe catalogue the tool ends with code 7 and writes nothing:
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
    for (const QStringList& a : {QStringList{QStringLiteral("da11"), projekt, Pfad(QStringLiteral("p.D11"))},
                                 QStringList{QStringLiteral("liste"), projekt, QStringLiteral("0"),
                                             Pfad(QStringLiteral("l.tsv"))},
                                 QStringList{QStringLiteral("seiten"), projekt, QStringLiteral("5"),
                                             Pfad(QStringLiteral("l.pdf"))}}) {
        const Programm_Lauf l = Programm_Starten(programm, a, Pfad(QStringLiteral("uvo")));
        EXPECT_EQ(l.Code, 7) << a.first().toStdString() << l.Fehler.toStdString();
        EXPECT_TRUE(l.Fehler.contains("Rohr-Material-Liste")) << l.Fehler.toStdString();
    }
    EXPECT_FALSE(QFile::exists(Pfad(QStringLiteral("p.D11"))));
    EXPECT_FALSE(QFile::exists(Pfad(QStringLiteral("l.tsv"))));
    EXPECT_FALSE(QFile::exists(Pfad(QStringLiteral("l.pdf"))));
    EXPECT_EQ(Inhalt(projekt), vorher);
}

}  // namespace
