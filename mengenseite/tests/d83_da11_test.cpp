// The position picker without its window and the DA11 export command with
// scripted messages, file dialog and shell.
#include "mengenseite/D83_Auswahl.h"
#include "mengenseite/DA11_Export_Befehl.h"

#include "common/Dateien.h"
#include "common/Ini.h"
#include "common/Message.h"
#include "project/Projekt.h"
#include "quantities/DA11_Export.h"
#include "quantities/DA11_Pruefung.h"
#include "quantities/Mengen_Liste.h"
#include "testing/D83_Auszug.h"
#include "testing/D83_Gaeb90.h"
#include "testing/Installation.h"
#include "testing/Projekt_Generator.h"
#include "testing/Unprivileged.h"

#include <QFile>
#include <QColor>
#include <QFont>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace d83_da11_test {

namespace {

const QByteArray& D83 = D83_Auszug;

QString Schreiben(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString pfad = dir.filePath(name);
    QFile f(pfad);
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
    return pfad;
}

TEST(D83_Auswahl, OnlyNodesBelowTheFirstLevelCanBeChosen)
{
    QTemporaryDir dir;
    D83_Auswahl a;
    a.Laden(Schreiben(dir, QStringLiteral("a.D83"), D83), QStringLiteral("1122PPP"), nullptr);
    struct Fall {
        QString schlüssel;  // "" nothing selected
        bool gewählt;
        QString ergebnis;
    };
    for (const Fall& f : {Fall{QString(), false, QString()}, Fall{QStringLiteral("_01"), false, QString()},
                          Fall{QStringLiteral("_01.02"), true, QStringLiteral("01.02")},
                          Fall{QStringLiteral("_01.02.003"), true, QStringLiteral("01.02.003")}}) {
        a.Antwort().Dialog_Result = QStringLiteral("vorher");
        const int32_t k = f.schlüssel.isEmpty() ? -1 : a.Baum().Suchen(f.schlüssel);
        EXPECT_EQ(a.Wählen(k), f.gewählt) << f.schlüssel.toStdString();
        EXPECT_EQ(a.Antwort().Dialog_Result, f.gewählt ? f.ergebnis : QStringLiteral("vorher"));
    }
    a.Antwort().Dialog_Value = QStringLiteral("x");
    a.Abbrechen();
    EXPECT_EQ(a.Antwort().Dialog_Result, QString());
    EXPECT_EQ(a.Antwort().Dialog_Value, QString());
}

// A number taken from a tender cut by its own mask is the tender's number
// in the project's mask: the DA11 check leaves it as it is, without an
// error (position 1.1 of a tender under "1P" is 1.001 under "1PPP", never
// 01.011). A node that cannot be taken says why.
TEST(D83_Auswahl, TakenNumbersAreTheTendersAndTheRestSayWhy)
{
    QTemporaryDir dir;
    struct Fall {
        QByteArray maske;
        std::vector<D83_Satz> sätze;
        QString projekt;
        QString schlüssel;
        QString ergebnis;  // "" where the node cannot be taken
        QString hinweis;   // part of the line under the tree
    };
    std::vector<D83_Satz> mit_bereich = D83_Bereich("1", "Eins");
    for (const D83_Satz& s : D83_Position("11", "Position")) mit_bereich.push_back(s);
    const Fall fälle[] = {
        {"1P0000000", mit_bereich, QStringLiteral("1PPP"), QStringLiteral("_1.001"), QStringLiteral("1.001"),
         QString()},
        {"1122PPP00", D83_Position("0101001", "P"), QStringLiteral("1122PPP"), QStringLiteral("_01.01.001"),
         QStringLiteral("01.01.001"), QString()},
        {"1P0000000", mit_bereich, QStringLiteral("1PPP"), QStringLiteral("_1"), QString(),
         QStringLiteral("ersten Ebene")},
        {"PPPP00000", D83_Position("0001", "P"), QStringLiteral("1122PPP"), QStringLiteral("_001"), QString(),
         QStringLiteral("keine Bereiche")},
        {"PPPP00000", D83_Position("0001", "P"), QStringLiteral("PPPP"), QStringLiteral("_0001"),
         QStringLiteral("0001"), QString()},
    };
    int n = 0;
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.schlüssel.toStdString() + " " + f.projekt.toStdString());
        D83_Auswahl a;
        a.Laden(Schreiben(dir, QStringLiteral("f%1.D83").arg(++n), D83_Gaeb90_Datei(f.maske, f.sätze)), f.projekt,
                nullptr);
        const int32_t k = a.Baum().Suchen(f.schlüssel);
        ASSERT_GE(k, 0);
        EXPECT_EQ(a.Wählen(k), !f.ergebnis.isEmpty());
        EXPECT_EQ(a.Antwort().Dialog_Result, f.ergebnis);
        EXPECT_TRUE(a.Hinweis(k).contains(f.hinweis)) << a.Hinweis(k).toStdString();
        EXPECT_EQ(a.Hinweis(k).isEmpty(), f.hinweis.isEmpty());
        if (f.ergebnis.isEmpty()) continue;
        QString fehler;
        EXPECT_EQ(OZ_Normalisieren(f.ergebnis, OZ_Maske_Lesen(f.projekt), fehler), f.ergebnis);
        EXPECT_EQ(fehler, QString());
    }
    // A number the tender's mask cannot give is marked in the tree.
    D83_Auswahl a;
    a.Laden(Schreiben(dir, QStringLiteral("fehler.D83"), D83_Gaeb90_Datei("1122PPP00", D83_Position("01A1001", "P"))),
            QStringLiteral("1122PPP"), nullptr);
    ASSERT_EQ(a.Baum().Knoten.size(), 1u);
    EXPECT_FALSE(a.Wählen(0));
    EXPECT_TRUE(a.Hinweis(0).contains(QStringLiteral("keine Ziffer")));
    D83_Baum_Modell m(a);
    EXPECT_EQ(m.data(m.index(0, 0), Qt::ForegroundRole).value<QColor>(), QColor(160, 0, 0));
    EXPECT_EQ(m.data(m.index(0, 0), Qt::ToolTipRole).toString(), a.Hinweis(0));
}

// The files of a tender written loosely or padded, through the picker: the
// line under the tree names a broken mask or a missing record 00 whatever
// node is current; a file padded with NUL bytes is read; what the list
// would refuse (too wide, an index) is marked with the reason.
TEST(D83_Auswahl, LooseBrokenPaddedAndTooWideFiles)
{
    QTemporaryDir dir;
    const auto lv = D83_Gaeb90_Gruppen;
    const QString nach_teilen = QStringLiteral(
        "Die Ordnungszahlen werden nach ihren durch Leerzeichen getrennten "
        "Teilen gelesen.");
    struct Fall {
        const char* name;
        QByteArray bytes;
        QString projekt;
        QString schlüssel;
        bool wählbar;
        QStringList hinweis;  // parts of the line under the tree
    };
    const Fall fälle[] = {
        {"lose unter Nullen",
         lv("1122PPP00", {D83_Bereich("01", "A"), D83_Bereich("0101", "B"), D83_Position("0101002", "Zwei"),
                          D83_Position("1 1 3", "Drei")}),
         QStringLiteral("1122PPP"),
         QStringLiteral("_01.01.003"),
         true,
         {}},
        {"kaputte Maske",
         lv("11X2PPP00", {D83_Bereich(" 1", "A"), D83_Bereich(" 1 1", "B"), D83_Position(" 1 1  3", "Drei")}),
         QStringLiteral("1122PPP"),
         QStringLiteral("_01.01.003"),
         true,
         {QStringLiteral("('11X2PPP00') enthält das Zeichen 'X'"), nach_teilen}},
        {"ohne Satz 00",
         "11 1\r\n12A\r\n11 1 1\r\n12B\r\n21 1 1 3\r\n25Drei\r\n",
         QStringLiteral("1122PPP"),
         QStringLiteral("_01.01.003"),
         true,
         {QStringLiteral("Die D83-Datei hat keinen Satz 00 und so keine 'Maske der Ordnungszahl'."), nach_teilen}},
        {"NUL-Block",
         lv("1122PPP00", {D83_Bereich("01", "A"), D83_Position("0101003", "Drei")}) + QByteArray(128, '\0'),
         QStringLiteral("1122PPP"),
         QStringLiteral("_01.01.003"),
         true,
         {}},
        {"zu breit",
         lv("11PPPP000", {D83_Bereich("01", "A"), D83_Position("011010", "Breit")}),
         QStringLiteral("11PPP"),
         QStringLiteral("_01.1010"),
         false,
         {OZ_Fehler_Zu_Breit + QStringLiteral(". Die 'Maske der Ordnungszahl' des Projekts ist '11PPP'.")}},
    };
    int n = 0;
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        D83_Auswahl a;
        Scripted_Messages messages;
        a.Laden(Schreiben(dir, QStringLiteral("f%1.D83").arg(++n), f.bytes), f.projekt, &messages);
        EXPECT_TRUE(messages.Log().empty());
        const int32_t k = a.Baum().Suchen(f.schlüssel);
        ASSERT_GE(k, 0);
        EXPECT_EQ(a.Wählen(k), f.wählbar);
        for (const QString& teil : f.hinweis) {
            EXPECT_TRUE(a.Hinweis(k).contains(teil)) << a.Hinweis(k).toStdString();
            EXPECT_TRUE(a.Hinweis(-1).contains(teil) || !f.wählbar);
        }
        EXPECT_EQ(a.Hinweis(k).isEmpty(), f.hinweis.isEmpty());
    }
}

// Each opening shows the tender as the project's mask reads it then: a
// changed mask or file fills the tree anew, an unchanged one keeps it as it
// was left.
TEST(D83_Auswahl, EachOpeningShowsTheFileAsTheMaskReadsItNow)
{
    QTemporaryDir dir;
    const QString datei = Schreiben(dir, QStringLiteral("a.D83"), D83);
    D83_Auswahl a;
    EXPECT_TRUE(a.Laden(datei, QStringLiteral("1122PPP"), nullptr));
    EXPECT_GE(a.Baum().Suchen(QStringLiteral("_01.02.003")), 0);
    EXPECT_FALSE(a.Laden(datei, QStringLiteral("1122PPP"), nullptr));
    EXPECT_TRUE(a.Laden(datei, QStringLiteral("112PPPP"), nullptr));
    EXPECT_GE(a.Baum().Suchen(QStringLiteral("_01.2.0003")), 0);
    EXPECT_LT(a.Baum().Suchen(QStringLiteral("_01.02.003")), 0);
    // The file changed, its size kept: read anew.
    Schreiben(dir, QStringLiteral("a.D83"), QByteArray(D83).replace("21 1 2 3", "21 1 2 4"));
    EXPECT_TRUE(a.Laden(datei, QStringLiteral("112PPPP"), nullptr));
    EXPECT_GE(a.Baum().Suchen(QStringLiteral("_01.2.0004")), 0);
    EXPECT_FALSE(a.Laden(datei, QStringLiteral("112PPPP"), nullptr));
    // "neu" on page 1 discards it.
    a.Entladen();
    EXPECT_TRUE(a.Laden(datei, QStringLiteral("112PPPP"), nullptr));
}

// A tender under the mask "11PPPP000" in a project of the default mask: its
// positions cannot be taken, and say why; once the project takes the
// tender's mask, the next opening offers them.
TEST(D83_Auswahl, AMaskTakenFromTheTenderOffersItsPositionsAtTheNextOpening)
{
    QTemporaryDir dir;
    std::vector<D83_Satz> sätze = D83_Bereich("01", "Erdarbeiten");
    for (const D83_Satz& s : D83_Position("010010", "Boden ausheben")) sätze.push_back(s);
    const QByteArray lv = D83_Gaeb90_Datei("11PPPP000", sätze);
    const QString datei = Schreiben(dir, QStringLiteral("lv.D83"), lv);
    D83_Auswahl a;
    a.Laden(datei, QStringLiteral("1122PPP"), nullptr);
    int32_t k = a.Baum().Suchen(QStringLiteral("_01.010"));
    ASSERT_GE(k, 0);
    EXPECT_FALSE(a.Wählen(k));
    EXPECT_EQ(a.Hinweis(k), QStringLiteral("Die Ordnungszahl hat 1 Ebene, die 'Maske der Ordnungszahl' des Projekts "
                                           "('1122PPP') verlangt 2 Ebenen."));
    bool gefunden = false;
    const QString maske = D83_Maske_Lesen(D83_Kopf_Wert(lv, D83_Kopf::OZ_Maske, gefunden)).Für_Projekt();
    ASSERT_EQ(maske, QStringLiteral("11PPPP"));
    EXPECT_TRUE(a.Laden(datei, maske, nullptr));
    k = a.Baum().Suchen(QStringLiteral("_01.0010"));
    ASSERT_GE(k, 0);
    EXPECT_EQ(a.Hinweis(k), QString());
    ASSERT_TRUE(a.Wählen(k));
    EXPECT_EQ(a.Antwort().Dialog_Result, QStringLiteral("01.0010"));
    QString fehler;
    EXPECT_EQ(OZ_Normalisieren(QStringLiteral("01.0010"), OZ_Maske_Lesen(maske), fehler), QStringLiteral("01.0010"));
    EXPECT_EQ(fehler, QString());
}

// A file that yields no position, or none with a short text, says so in
// the line under the tree, whatever node is current; a position without
// its short text is a node that can be taken.
TEST(D83_Auswahl, TheLineSaysWhatTheFileLacks)
{
    QTemporaryDir dir;
    struct Fall {
        std::vector<D83_Satz> sätze;
        QString schlüssel;
        QString hinweis;
    };
    const Fall fälle[] = {
        {D83_Bereich("01", "Erdarbeiten"), QStringLiteral("_01"),
         QStringLiteral("Die D83-Datei enthält keine Position (Satz 21).\n"
                        "Ein Bereich der ersten Ebene kann nicht übernommen werden.")},
        {{D83_Nur_Bereich("01"), D83_Nur_Bereich("0102"), D83_Nur_Position("0102003")},
         QStringLiteral("_01.02.003"),
         QStringLiteral("Keine Position der D83-Datei hat einen Kurztext (Satz 25).")},
    };
    int n = 0;
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.schlüssel.toStdString());
        D83_Auswahl a;
        a.Laden(Schreiben(dir, QStringLiteral("f%1.D83").arg(++n), D83_Gaeb90_Datei("1122PPP00", f.sätze)),
                QStringLiteral("1122PPP"), nullptr);
        const int32_t k = a.Baum().Suchen(f.schlüssel);
        ASSERT_GE(k, 0);
        EXPECT_EQ(a.Hinweis(k), f.hinweis);
    }
    D83_Auswahl a;
    a.Laden(Schreiben(dir, QStringLiteral("ohne.D83"), D83_Gaeb90_Datei("1122PPP00", fälle[1].sätze)),
            QStringLiteral("1122PPP"), nullptr);
    const int32_t k = a.Baum().Suchen(QStringLiteral("_01.02.003"));
    EXPECT_EQ(a.Baum().Knoten[static_cast<std::size_t>(k)].Text, QStringLiteral("01.02.003    (ohne Kurztext)"));
    EXPECT_TRUE(a.Wählen(k));
}

TEST(D83_Auswahl, FilesThatGiveNoTree)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("rohr.D83"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    struct Fall {
        QString datei;
        int meldungen;
    };
    const Fall fälle[] = {
        {QString(), 0},
        {dir.filePath(QStringLiteral("fehlt.D83")), 0},
        {Schreiben(dir, QStringLiteral("x.X83"), "<?xml version=\"1.0\"?>\r\n<GAEB/>\r\n"), 1},
        {fifo, 1},  // never waits for a writer
    };
    for (const Fall& f : fälle) {
        Scripted_Messages messages;
        D83_Auswahl a;
        a.Laden(f.datei, QStringLiteral("1122PPP"), &messages);
        EXPECT_TRUE(a.Baum().Knoten.empty()) << f.datei.toStdString();
        EXPECT_EQ(static_cast<int>(messages.Log().size()), f.meldungen) << f.datei.toStdString();
        // Shown once, at reading; the line under the tree keeps saying it.
        a.Laden(f.datei, QStringLiteral("1122PPP"), &messages);
        EXPECT_EQ(static_cast<int>(messages.Log().size()), f.meldungen);
        if (f.meldungen > 0) {
            EXPECT_EQ(a.Hinweis(-1), QString(messages.Log().back().prompt)
                                         .replace(QStringLiteral("\r\n"), QStringLiteral(" "))
                                         .simplified());
        }
    }
}

TEST(D83_Auswahl, TheWindowTakesTheWorkAreaLessFortyPixels)
{
    int32_t gewinn = 0;
    EXPECT_EQ(D83_Auswahl::Höhe(420, 1040, gewinn), 1000);
    EXPECT_EQ(gewinn, 580);
    EXPECT_EQ(D83_Auswahl::Höhe(420, 400, gewinn), 360);
    EXPECT_EQ(gewinn, -60);
}

TEST(D83_Auswahl, TheItemModelReadsTheTree)
{
    QTemporaryDir dir;
    D83_Auswahl a;
    a.Laden(Schreiben(dir, QStringLiteral("a.D83"), D83), QStringLiteral("1122PPP"), nullptr);
    D83_Baum_Modell m(a);
    ASSERT_EQ(m.rowCount(), 1);
    const QModelIndex wurzel = m.index(0, 0);
    EXPECT_EQ(m.data(wurzel).toString(), QStringLiteral("01    Kanalbau"));
    EXPECT_TRUE(m.data(wurzel, Qt::FontRole).value<QFont>().bold());
    ASSERT_EQ(m.rowCount(wurzel), 2);
    const QModelIndex position = m.index(1, 0, wurzel);
    EXPECT_EQ(m.data(position).toString(), QStringLiteral("01.02.003    Aushub Graben"));
    EXPECT_FALSE(m.data(position, Qt::FontRole).isValid());
    EXPECT_EQ(m.parent(position), wurzel);
    EXPECT_EQ(m.Knoten(position), a.Baum().Suchen(QStringLiteral("_01.02.003")));
}

// Rows that cannot be taken for a reason of the file or the project are
// marked before they are selected, light red as the quantity list marks a
// wrong number, their reason as their tooltip; a first-level area, which
// never can be taken, only says so.
TEST(D83_Auswahl, RowsThatCannotBeTakenAreMarked)
{
    QTemporaryDir dir;
    std::vector<D83_Satz> sätze = D83_Bereich("01", "Erdarbeiten");
    for (const auto& t : {D83_Bereich("0102",
                                      "Gr\x84"
                                      "ben"),
                          D83_Position("0102003", "Aushub"), D83_Position("01O2004", "Tippfehler")})
        sätze.insert(sätze.end(), t.begin(), t.end());
    D83_Auswahl a;
    a.Laden(Schreiben(dir, QStringLiteral("a.D83"), D83_Gaeb90_Datei("1122PPP00", sätze)), QStringLiteral("1122PPP"),
            nullptr);
    D83_Baum_Modell m(a);
    const QModelIndex bereich = m.index(0, 0);
    ASSERT_EQ(m.rowCount(bereich), 3);
    const QColor hellrot(255, 216, 216);
    struct Fall {
        QModelIndex zeile;
        bool markiert;
        QString tooltip;  // part of it
    };
    const Fall fälle[] = {
        {bereich, false, QStringLiteral("Ein Bereich der ersten Ebene")},
        {m.index(0, 0, bereich), false, QString()},
        {m.index(1, 0, bereich), false, QString()},
        {m.index(2, 0, bereich), true, QStringLiteral("ein Zeichen, das keine Ziffer ist")},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(m.data(f.zeile).toString().toStdString());
        EXPECT_EQ(m.data(f.zeile, Qt::BackgroundRole).isValid(), f.markiert);
        if (f.markiert) {
            EXPECT_EQ(m.data(f.zeile, Qt::BackgroundRole).value<QColor>(), hellrot);
        }
        EXPECT_TRUE(m.data(f.zeile, Qt::ToolTipRole).toString().contains(f.tooltip));
        EXPECT_EQ(m.data(f.zeile, Qt::ToolTipRole).isValid(), !f.tooltip.isEmpty());
    }
}

// A tender another program and an editor wrote (Windows-1252, a mask in
// small letters, tabs, a left-aligned number): its texts and numbers as
// meant, the line under the tree naming the code page read, and the
// left-aligned number marked with where its digits stand, never offered as
// a position of the area before it.
TEST(D83_Auswahl, ATenderWrittenByOtherProgramsReadsAsMeant)
{
    QTemporaryDir dir;
    D83_Auswahl a;
    Scripted_Messages messages;
    a.Laden(Schreiben(dir, QStringLiteral("fremd.D83"), D83_Fremd_Geschrieben()), QStringLiteral("1122PPP"), &messages);
    EXPECT_TRUE(messages.Log().empty());
    D83_Baum_Modell m(a);
    ASSERT_EQ(m.rowCount(), 1);
    const QModelIndex bereich = m.index(0, 0);
    ASSERT_EQ(m.rowCount(bereich), 3);
    const struct {
        QString text;
        bool wählbar;
        QString hinweis;
    } fälle[] = {
        {QStringLiteral("01.02    Gräben"), true, D83_Windows_1252_Hinweis},
        {QStringLiteral("01.02.003    Verfüllung"), true, D83_Windows_1252_Hinweis},
        {QStringLiteral("123    Links"), false, D83_Windows_1252_Hinweis + QLatin1Char('\n') + D83_Fremd_Grund},
    };
    for (int zeile = 0; zeile < 3; ++zeile) {
        const auto& f = fälle[zeile];
        SCOPED_TRACE(f.text.toStdString());
        const QModelIndex i = m.index(zeile, 0, bereich);
        EXPECT_EQ(m.data(i).toString(), f.text);
        EXPECT_EQ(m.data(i, Qt::BackgroundRole).isValid(), !f.wählbar);
        EXPECT_EQ(a.Hinweis(m.Knoten(i)).toStdString(), f.hinweis.toStdString());
        EXPECT_EQ(a.Wählen(m.Knoten(i)), f.wählbar);
    }
    EXPECT_EQ(a.Antwort().Dialog_Result, QStringLiteral("01.02.003"));
    EXPECT_LT(a.Baum().Suchen(QStringLiteral("_01.02.123")), 0);
}

// A malformed tender appends 400,000 short-text records to one position: its
// row shows the text's beginning, bounded, and "…"; the tooltip shows the
// first 2000 characters and how many there are, the line under the tree how
// long the text is; the position is taken as any other.
TEST(D83_Auswahl, ARowOfAnyLengthShowsItsTextBounded)
{
    QTemporaryDir dir;
    std::vector<D83_Satz> sätze = D83_Bereich("01", "Kanalbau");
    for (const auto& t : {D83_Bereich("0101", "Erdarbeiten"), D83_Position("0101001", "Aushub")})
        sätze.insert(sätze.end(), t.begin(), t.end());
    sätze.reserve(sätze.size() + 400000);
    for (int i = 0; i < 399999; ++i) sätze.push_back({"25", "Text"});
    D83_Auswahl a;
    a.Laden(Schreiben(dir, QStringLiteral("lang.D83"), D83_Gaeb90_Datei("1122PPP00", sätze)), QStringLiteral("1122PPP"),
            nullptr);
    D83_Baum_Modell m(a);
    const QModelIndex bereich = m.index(0, 0);
    ASSERT_EQ(m.rowCount(bereich), 2);
    const QModelIndex position = m.index(1, 0, bereich);
    const int32_t k = m.Knoten(position);
    // "01.01.001", four blanks, then "Aushub" and 399,999 times a blank and "Text".
    const qsizetype länge = 9 + 4 + 6 + 399999 * 5;
    ASSERT_EQ(a.Baum().Knoten[static_cast<std::size_t>(k)].Text.size(), länge);
    // 200 characters: the 19 of "01.01.001    Aushub", 36 times " Text" and a blank.
    EXPECT_EQ(m.data(position).toString(),
              QStringLiteral("01.01.001    Aushub") + QStringLiteral(" Text").repeated(36) + QStringLiteral("  …"));
    // 2000 characters: the 19, 396 times " Text" and a blank.
    EXPECT_EQ(m.data(position, Qt::ToolTipRole).toString(),
              QStringLiteral("01.01.001    Aushub") + QStringLiteral(" Text").repeated(396) +
                  QStringLiteral("  …\n(die ersten 2000 von 2000014 Zeichen)"));
    EXPECT_TRUE(a.Hinweis(k).endsWith(
        QStringLiteral("Der Text der Zeile hat 2000014 Zeichen; die Zeile zeigt seinen Anfang, der Tooltip die "
                       "ersten 2000 Zeichen.")))
        << a.Hinweis(k).toStdString();
    EXPECT_TRUE(a.Wählen(k));
    EXPECT_EQ(a.Antwort().Dialog_Result, QStringLiteral("01.01.001"));
    // A row of ordinary length stays whole, without a tooltip.
    EXPECT_EQ(m.data(m.index(0, 0, bereich)).toString(), QStringLiteral("01.01    Erdarbeiten"));
    EXPECT_FALSE(m.data(m.index(0, 0, bereich), Qt::ToolTipRole).isValid());
}

// Where the row cuts a text, and where the tooltip does: at 200 and 2000
// characters, one earlier where the cut would split a character outside the
// basic plane; a text up to 2000 characters is whole in the tooltip.
TEST(D83_Auswahl, RowAndTooltipCutTextsAtTheirBounds)
{
    const QString noten = QStringLiteral("\U0001D11E");  // two UTF-16 units
    const struct {
        QString text;
        QString zeile;
        QString tip;
    } fälle[] = {
        {QString(200, u'a'), QString(200, u'a'), QString(200, u'a')},
        {QString(201, u'a'), QString(200, u'a') + QStringLiteral(" …"), QString(201, u'a')},
        {QString(199, u'a') + noten, QString(199, u'a') + QStringLiteral(" …"), QString(199, u'a') + noten},
        {QString(2000, u'b'), QString(200, u'b') + QStringLiteral(" …"), QString(2000, u'b')},
        {QString(1999, u'b') + noten, QString(200, u'b') + QStringLiteral(" …"),
         QString(1999, u'b') + QStringLiteral(" …\n(die ersten 1999 von 2001 Zeichen)")},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.text.size());
        EXPECT_EQ(D83_Auswahl::Zeile(f.text), f.zeile);
        EXPECT_EQ(D83_Auswahl::Tooltip_Text(f.text), f.tip);
    }
}

// A file without record 00, or under a mask it cannot use, is read by its
// blank-separated parts, and a position's number is its last part in the
// area read last. One the list refuses is shown as the file writes it,
// beside its reason, never joined with its area's levels.
TEST(D83_Auswahl, ARefusedNumberIsShownAsTheFileWritesIt)
{
    QTemporaryDir dir;
    const QString zu_breit = OZ_Fehler_Zu_Breit + QStringLiteral(". ");
    const struct {
        const char* name;
        QByteArray datei;
        QString zeile;  // the refused position's row
        QString grund;
    } fälle[] = {
        // The position 10100010 of area 01.01: too wide for the project's three places.
        {"ohne Satz 00", "11 1\r\n12Eins\r\n11 1 1\r\n12Bereich\r\n21010100010\r\n25Zusammen geschrieben\r\n",
         QStringLiteral("010100010    Zusammen geschrieben"),
         zu_breit + QStringLiteral("Die 'Maske der Ordnungszahl' des Projekts ist '1122PPP'.")},
        // The position 123450001 of the one-level area 12345, which is too wide.
        {"fünf Ebenen",
         D83_Gaeb90_Gruppen("12345PPPP", {D83_Bereich("12345", "Tief"), D83_Position("123450001", "Fuenf")}),
         QStringLiteral("123450001    Fuenf"),
         zu_breit + QStringLiteral("Die Ordnungszahl hat 1 Ebene, die 'Maske der Ordnungszahl' des Projekts "
                                   "('1122PPP') verlangt 2 Ebenen.")},
    };
    int n = 0;
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.name);
        D83_Auswahl a;
        a.Laden(Schreiben(dir, QStringLiteral("f%1.D83").arg(++n), f.datei), QStringLiteral("1122PPP"), nullptr);
        D83_Baum_Modell m(a);
        QModelIndex zeile;
        for (const D83_Knoten& k : a.Baum().Knoten)
            if (!k.Bereich) zeile = m.Index_Von(a.Baum().Suchen(k.Schlüssel));
        ASSERT_TRUE(zeile.isValid());
        EXPECT_EQ(m.data(zeile).toString(), f.zeile);
        EXPECT_EQ(m.data(zeile, Qt::ToolTipRole).toString(), f.grund);
        EXPECT_TRUE(a.Hinweis(m.Knoten(zeile)).endsWith(QLatin1Char('\n') + f.grund))
            << a.Hinweis(m.Knoten(zeile)).toStdString();
        EXPECT_FALSE(a.Wählen(m.Knoten(zeile)));
    }
}

// ---------------------------------------------------------------- DA11 export

class Fenster_Zeuge : public DA11_Export_Befehl::Fenster {
public:
    int32_t tab = 1;
    bool gedrückt = false;
    int tab_wechsel = 0, drücken = 0;
    Mengen_Liste liste;
    const Projekt* p = nullptr;
    int32_t get_Tab_Index() override { return tab; }
    void set_Tab_Index(int32_t s) override
    {
        ++tab_wechsel;
        tab = s;
        if (s == 3) Load_DN(*p, liste, 0, gedrückt);
    }
    bool DA11_Bearbeitung() override { return gedrückt; }
    void DA11_Bearbeitung_Drücken() override
    {
        ++drücken;
        gedrückt = true;
    }
    const Mengen_Liste& Liste() override { return liste; }
};

class Dialog_Zeuge : public Datei_Dialog_Anzeige {
public:
    std::optional<QString> antwort;
    std::vector<Datei_Dialog_Anfrage> anfragen;
    std::optional<QString> Choose_File(const Datei_Dialog_Anfrage& a) override
    {
        anfragen.push_back(a);
        return antwort;
    }
    std::optional<QString> Choose_Folder(const QString&, const QString&) override { return std::nullopt; }
};

class DA11_Befehl : public ::testing::Test {
protected:
    QTemporaryDir tmp;
    Projekt p;
    Scripted_Messages messages;
    Dialog_Zeuge dialoge;
    Aufzeichnende_Shell shell;
    Fenster_Zeuge fenster;
    QString ini;
    std::unique_ptr<DA11_Export_Befehl> befehl;

    void SetUp() override
    {
        Demo_Projekt_Erzeugen(p);
        p.Parameter.DA11_OZ_Maske = QStringLiteral("1122PPP");
        // One sheet per section, so the sheet numbers pass.
        int16_t blatt = 1;
        for (int32_t i = 1; i <= p.Strang_Anzahl(); ++i)
            for (int32_t j = 1; j <= Haltungen_Im_Strang(p.Strang(i)); ++j) p.Haltung(i, j).Blattnummer = blatt++;
        Make_Dir(tmp.filePath(QStringLiteral("projekt")));
        p.Massen_Datei = tmp.filePath(QStringLiteral("projekt/Kanal.Massen"));
        ini = tmp.filePath(QStringLiteral("DIN_EN_1610.ini"));
        Sub_Prüfe_DA11(p);
        fenster.p = &p;
        befehl = std::make_unique<DA11_Export_Befehl>(messages, dialoge, shell);
    }
    void Export() { befehl->DA11_Export(p, fenster, ini); }
};

}  // namespace

TEST_F(DA11_Befehl, RefusalsShowNoDialogAndOpenTheEditMode)
{
    struct Fall {
        const char* titel;
        std::function<void(Projekt&)> ändern;
        bool bearbeitung;
    };
    const Fall fälle[] = {
        {"Blattnummern", [](Projekt& q) { q.Haltung(1, 1).Blattnummer = 0; }, true},
        {"DA11-Export",
         [](Projekt& q) {
             for (int i = 1; i <= 3; ++i) q.Strang(i).aktiv = 0;
         },
         false},
        {"Ordnungszahlen", [](Projekt& q) { q.Haltung(2, 1).HA_OZ = QStringLiteral("1.0.3"); }, true},
        // More digits than the mask gives the position: kept, and refused.
        {"Ordnungszahlen", [](Projekt& q) { q.Haltung(1, 1).HA_OZ = QStringLiteral("01.01.1010"); }, true},
        // Eleven digits do not fit the file's ten: refused before the dialog.
        {"Ordnungszahlen",
         [](Projekt& q) {
             q.Parameter.DA11_OZ_Maske = QStringLiteral("11223344PPP");
             q.Haltung(1, 1).HA_OZ = QStringLiteral("01.02.03.04.005");
         },
         true},
    };
    for (const Fall& f : fälle) {
        SetUp();
        f.ändern(p);
        Sub_Prüfe_DA11(p);
        messages.Clear_Log();
        Export();
        ASSERT_EQ(messages.Log().size(), 1u) << f.titel;
        EXPECT_EQ(messages.Log()[0].title, QString::fromUtf8(f.titel));
        EXPECT_TRUE(dialoge.anfragen.empty());
        EXPECT_EQ(fenster.gedrückt, f.bearbeitung) << f.titel;
        if (f.bearbeitung) {
            EXPECT_EQ(fenster.tab, 3);
            EXPECT_TRUE(messages.Log()[0].prompt.endsWith(QStringLiteral(" Ein DA11-Export ist so nicht möglich!")));
        }
        fenster = Fenster_Zeuge();
        fenster.p = &p;
    }
    // Nothing is switched when the list already shows the edit mode.
    SetUp();
    p.Haltung(1, 1).Blattnummer = 0;
    Sub_Prüfe_DA11(p);
    fenster.tab = 3;
    fenster.gedrückt = true;
    Export();
    EXPECT_EQ(fenster.tab_wechsel, 0);
    EXPECT_EQ(fenster.drücken, 0);
}

TEST_F(DA11_Befehl, ACancelledDialogWritesNothingButTheProposedFolderExists)
{
    Export();
    ASSERT_EQ(dialoge.anfragen.size(), 1u);
    const Datei_Dialog_Anfrage& a = dialoge.anfragen[0];
    EXPECT_EQ(a.Title, DA11_Export_Befehl::Dialog_Titel);
    EXPECT_EQ(a.Proposed_Name, QStringLiteral("KANAL.D11"));
    EXPECT_TRUE(a.Confirm_Overwrite);
    const QString ordner = tmp.filePath(QStringLiteral("projekt/Export/D11"));
    EXPECT_TRUE(Dir_Exists(ordner));
    EXPECT_EQ(a.Start_Folder, ordner);
    EXPECT_FALSE(File_Exists(ini));
    EXPECT_TRUE(messages.Log().empty());
    EXPECT_EQ(fenster.tab, 3);  // the list is shown before the position numbers are checked
}

TEST_F(DA11_Befehl, TheStartFolderComesFromTheSettingsOnlyAtTheFirstExport)
{
    const QString früher = tmp.filePath(QStringLiteral("frueher"));
    Make_Dir(früher);
    Ini_Write(QStringLiteral("Export DA11"), QStringLiteral("Path"), ini, früher, false);
    Export();
    EXPECT_EQ(dialoge.anfragen.back().Start_Folder, früher);
    // A folder that is gone counts as none: the proposed folder.
    DA11_Export_Befehl zweiter(messages, dialoge, shell);
    Ini_Write(QStringLiteral("Export DA11"), QStringLiteral("Path"), ini, tmp.filePath(QStringLiteral("weg")), false);
    zweiter.DA11_Export(p, fenster, ini);
    EXPECT_EQ(dialoge.anfragen.back().Start_Folder, tmp.filePath(QStringLiteral("projekt/Export/D11")));
    // After a choice the dialog keeps the chosen folder.
    const QString gewählt = tmp.filePath(QStringLiteral("gewaehlt"));
    Make_Dir(gewählt);
    dialoge.antwort = gewählt + QStringLiteral("/A.D11");
    messages.Queue_Answer(Antwort::Nein);
    Export();
    dialoge.antwort.reset();
    Export();
    EXPECT_EQ(dialoge.anfragen.back().Start_Folder, gewählt);
}

TEST_F(DA11_Befehl, SuccessWritesTheFileAndOpensItOnJa)
{
    for (const QString& antwort : {Antwort::Ja, Antwort::Nein}) {
        const QString datei = tmp.filePath(QStringLiteral("projekt/Export/D11/K_") + antwort + QStringLiteral(".D11"));
        dialoge.antwort = datei;
        messages.Clear_Log();
        shell.geöffnet.clear();
        messages.Queue_Answer(antwort);
        Export();
        ASSERT_EQ(messages.Log().size(), 1u);
        EXPECT_EQ(messages.Log()[0].title, QStringLiteral("Datenart 11 - Export"));
        EXPECT_EQ(Datei_Inhalt(datei), DA11_Inhalt(p, fenster.liste, messages));
        EXPECT_EQ(shell.geöffnet.size(), antwort == Antwort::Ja ? 1 : 0);
        EXPECT_EQ(Ini_Read(QStringLiteral("Export DA11"), QStringLiteral("Path"), ini), Get_Parent_Path(datei));
    }
}

TEST_F(DA11_Befehl, AFailedWriteOverAnOldFileIsNotReportedAsDone)
{
    const QString ordner = tmp.filePath(QStringLiteral("zu"));
    Make_Dir(ordner);
    const QString datei = ordner + QStringLiteral("/ALT.D11");
    ASSERT_TRUE(Datei_Schreiben(datei, "alter Inhalt\r\n"));
    dialoge.antwort = datei;
    Run_Unprivileged(tmp.path(), [&] {
        QFile::setPermissions(ordner, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        messages.Clear_Log();
        Export();
        // Only the writer's own failure message, no success question.
        ASSERT_EQ(messages.Log().size(), 1u);
        EXPECT_TRUE(messages.Log()[0].prompt.contains(QStringLiteral("konnte nicht werstellt werden")));
        EXPECT_NE(messages.Log()[0].style & 0xF, Msg::Ja_Nein);
        EXPECT_TRUE(shell.geöffnet.isEmpty());
        EXPECT_EQ(Datei_Inhalt(datei), QByteArray("alter Inhalt\r\n"));
        QFile::setPermissions(ordner, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    });
}

TEST(DA11_Beispiel, TheSampleAndGeneratedProjectsCanBeExported)
{
    Projekt demo;
    Demo_Projekt_Erzeugen(demo);
    Projekt erzeugt;
    Generator_Optionen o;
    o.Stränge = 7;
    o.Haltungen = 300;
    Projekt_Erzeugen(erzeugt, o);
    for (Projekt* p : {&demo, &erzeugt}) {
        p->Parameter.DA11_OZ_Maske = QStringLiteral("1122PPP");
        Sub_Prüfe_DA11(*p);
        EXPECT_EQ(DA11_Export_Planen(*p).Ablehnung, DA11_Ablehnung::Keine) << DA11_Export_Planen(*p).Text.toStdString();
    }
}

}  // namespace d83_da11_test
