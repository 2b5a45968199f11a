// The quantity list of the sample project in the grid: what the grid shows
// is what the printed result list prints, DN and HA sort as numbers, the
// footer of the quantity columns equals the total row, and the filter row
// filters the rows the grid shows.
#include "calc/Projekt_Sitzung.h"
#include "common/Umgebung.h"
#include "common/Str.h"
#include "grid/Grid_Export.h"
#include "grid/Grid_Registry_Script.h"
#include "print/Mengen_Druck_Liste.h"
#include "print/Protokoll_Verbinden.h"
#include "print/Seiten_Datei.h"
#include "print/Seiten_Komposition.h"
#include "quantities/Mengen_Spalten.h"
#include "quantities/grid/Mengen_Grid.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace mengen_grid_test {

namespace {

class Mengen_Grid : public ::testing::Test, protected Scripted_Grid_Registry {
protected:
    QTemporaryDir dir;
    std::unique_ptr<Projekt_Sitzung> sitzung;
    Mengen_Liste liste;
    Grid_Model grid;

    void SetUp() override
    {
        qputenv("KORVAT_UVO_DIR", dir.filePath(QStringLiteral("uvo")).toUtf8());
        const QString projekt = dir.filePath(QStringLiteral("Demo.Massen"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(KORVAT_SOURCE_DIR "/data/Demo/Demo.Massen"), projekt));
        ASSERT_TRUE(QFile::copy(QStringLiteral(KORVAT_SOURCE_DIR "/data/Material.txt"),
                                dir.filePath(QStringLiteral("Material.txt"))));
        static const Umgebung env = Init_Environment(false, false, messages);
        sitzung = std::make_unique<Projekt_Sitzung>(env, messages, QStringLiteral("TEST"), projekt, false);
        ASSERT_TRUE(sitzung->Katalog_Gelesen());
        ASSERT_EQ(sitzung->Öffnen(projekt, true), Öffnen_Ergebnis::Geöffnet);
        Load_DN(sitzung->Daten(), liste, 0);
        ASSERT_GT(liste.Zeilen.size(), 3u);

        // Set up as the list page does: registered, columns, records, the
        // quantity columns summed in the footer.
        Set_Up(
            grid,
            [](Grid_Settings& s) {
                s.Footer_Enabled = s.Footer_Needed = true;
                s.Filter_Allowed = true;
                s.Filter_And = true;
            },
            [this] {
                grid.Mode = 1;
                Mengen_Spalten_Anlegen(grid);
            });
        Grid_Settings& s = *registry.Settings(grid);
        for (int c = 1; c <= Spalte::Anzahl; ++c) {
            Grid_Column& r = s.Column(c);
            r.Filter_Allowed = true;
            if (!Spalte_Summierbar(c)) continue;
            r.Footer = r.Footer_Sum = r.Footer_Count = true;
            r.Footer_Sum_Format = QStringLiteral("0.000");
        }
        Mengen_Zeilen_Füllen(liste, grid);
    }

    int32_t Zeile_Von(const QString& schlüssel) const { return grid.Find_Row(schlüssel); }
};

TEST_F(Mengen_Grid, ZellenTexteSindDieDerGedrucktenListe)
{
    const Mengen_Druck_Liste druck(liste, Mengen_Spalten_Anfang(15));
    ASSERT_EQ(grid.Row_Count(), druck.Zeilen());
    int zahlen = 0;
    for (int32_t r = 1; r <= druck.Zeilen(); ++r) {
        for (int c = 1; c <= Spalte::Anzahl; ++c) {
            SCOPED_TRACE(druck.Schlüssel(r).toStdString() + " / " + Spalten_Schlüssel()[c - 1].toStdString());
            if (druck.Spalte(c).check_box) {
                // Printed as "X" for a ticked section.
                EXPECT_EQ(grid.Cell_Checked(r, c), druck.Aktiv(r));
                continue;
            }
            EXPECT_EQ(grid.Cell_Text(r, c), druck.Zelle(r, c));
            if (grid.Cell_Has_Value(r, c)) ++zahlen;
        }
    }
    EXPECT_GT(zahlen, 100);
    // The decimal comma and the column's three decimals, in the grid as on
    // paper: "12,5" of the list is shown "12,500".
    const int32_t gs = Zeile_Von(QStringLiteral("GS"));
    EXPECT_TRUE(grid.Cell_Text(gs, Spalte::Erste_Menge).contains(u','));
    EXPECT_EQ(grid.Cell_Text(gs, Spalte::Erste_Menge).section(u',', 1).size(), 3);
}

TEST_F(Mengen_Grid, NachDNUndHASortiertNachDemWert)
{
    for (int c : {Spalte::DN, Spalte::Erste_Menge}) {
        for (const char* richtung : {" ASC", " DESC"}) {
            SCOPED_TRACE(std::to_string(c) + richtung);
            grid.Sort(QString::number(c) + QLatin1String(richtung));
            const bool ab = QByteArray(richtung) == " DESC";
            double vorher = 0;
            bool leer_gesehen = false;
            for (int32_t r = 1; r <= grid.Row_Count(); ++r) {
                double v = 0;
                if (!grid.Cell_Number(r, c, v)) {
                    leer_gesehen = true;  // empty cells stand last
                    continue;
                }
                EXPECT_FALSE(leer_gesehen) << "number after an empty cell in row " << r;
                if (r > 1 && !leer_gesehen) {
                    EXPECT_TRUE(ab ? v <= vorher : v >= vorher) << r;
                }
                vorher = v;
            }
        }
    }
    // DN 1000 after DN 250 (as text "1000" would stand before "250").
    grid.Sort(QStringLiteral("6 ASC"));
    double erster = 0, letzter = 0;
    ASSERT_TRUE(grid.Cell_Number(1, Spalte::DN, erster));
    int32_t r = grid.Row_Count();
    while (r > 0 && !grid.Cell_Number(r, Spalte::DN, letzter)) --r;
    EXPECT_LT(erster, letzter);
}

TEST_F(Mengen_Grid, FußzeileGleichDerGesamtsumme)
{
    ASSERT_TRUE(registry.Grid_Update_Footer(grid, true));
    EXPECT_TRUE(grid.Footer_Visible());
    const int32_t gs = Zeile_Von(QStringLiteral("GS"));
    int32_t gezählt = 0;
    for (int32_t r = 1; r <= grid.Row_Count(); ++r) gezählt += grid.Row_In_Footer(r) ? 1 : 0;
    for (int c = Spalte::Erste_Menge; c < Spalte::Erste_Menge + 26; ++c) {
        SCOPED_TRACE(Spalten_Schlüssel()[c - 1].toStdString());
        const QStringList zeilen = grid.Column(c).Footer_Text.split(QStringLiteral("\r\n"));
        ASSERT_EQ(zeilen.size(), 3);
        EXPECT_EQ(zeilen[0], QStringLiteral("Anzahl: ") + QString::number(gezählt));
        EXPECT_EQ(zeilen[1], QStringLiteral("Summe: ") + grid.Cell_Text(gs, c));
    }
    // Sorting the rows changes no sum.
    const QString vorher = grid.Column(Spalte::Erste_Menge).Footer_Text;
    grid.Sort(QStringLiteral("8 DESC"));
    registry.Grid_Update_Footer(grid, false);
    EXPECT_EQ(grid.Column(Spalte::Erste_Menge).Footer_Text, vorher);
}

TEST_F(Mengen_Grid, FilterzeileFiltertDieGezeigtenZeilen)
{
    // "> 300" on DN: only sections with a DN above 300 stay; summary rows
    // have no DN and go too.
    grid.Edit_Filter(Spalte::DN, QStringLiteral("> 300"));
    int32_t gezeigt = 0;
    for (int32_t r = 1; r <= grid.Row_Count(); ++r) {
        double dn = 0;
        const bool hat = grid.Cell_Number(r, Spalte::DN, dn);
        EXPECT_EQ(grid.Row_Shown(r), hat && dn > 300) << grid.Row_Key(r).toStdString();
        gezeigt += grid.Row_Shown(r) ? 1 : 0;
    }
    EXPECT_GT(gezeigt, 0);
    EXPECT_LT(gezeigt, grid.Row_Count());
    EXPECT_EQ(grid.Shown_Row_Count(), gezeigt);
    EXPECT_EQ(registry.Last_Filter_Expression, QStringLiteral("([DN] > 300)"));

    // A text column: "RW*" keeps the rows of the manholes whose names begin so.
    grid.Edit_Filter(Spalte::DN, QString());
    grid.Edit_Filter(Spalte::von, QStringLiteral("RW*"));
    for (int32_t r = 1; r <= grid.Row_Count(); ++r)
        EXPECT_EQ(grid.Row_Shown(r), grid.Cell_Text(r, Spalte::von).startsWith(QStringLiteral("RW")))
            << grid.Row_Key(r).toStdString();

    // Cleared: every row again.
    grid.Edit_Filter(Spalte::von, QStringLiteral("  "));
    EXPECT_EQ(grid.Shown_Row_Count(), grid.Row_Count());
}

// The CSV export read by a spreadsheet set to German: every number of the
// list comes back as the value the list shows, with its three decimals.
TEST_F(Mengen_Grid, CsvLiestSichDeutschAlsDieWerteDerListe)
{
    const QStringList zeilen = Grid_Export_Text(grid, Grid_Export_Separator(Grid_Export_Format::CSV))
                                   .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(zeilen.size(), grid.Row_Count() + 1);
    const QStringList köpfe = zeilen[0].split(u';');
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    int gelesen = 0;
    for (int c = Spalte::Erste_Menge; c < Spalte::Erste_Menge + 26; ++c) {
        QString kopf = grid.Column(c).Caption;
        kopf.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        const qsizetype feld = köpfe.indexOf(kopf);
        ASSERT_GE(feld, 0) << kopf.toStdString();
        for (int32_t r = 1; r <= grid.Row_Count(); ++r) {
            const QString& zelle = liste.Zeilen[size_t(r - 1)].Zelle(c);
            if (zelle.isEmpty()) continue;
            SCOPED_TRACE(grid.Row_Key(r).toStdString() + " / " + kopf.toStdString());
            const QString text = zeilen[r].split(u';').value(feld);
            bool ok = false;
            const double wert = deutsch.toDouble(text, &ok);
            ASSERT_TRUE(ok) << text.toStdString();
            // The list's own text ("12,5", ",25") as a number, to the shown decimals.
            double erwartet = 0;
            ASSERT_TRUE(Zahl_Lesen(zelle, erwartet)) << zelle.toStdString();
            EXPECT_NEAR(wert, erwartet, 0.0005);
            EXPECT_EQ(text.section(u',', 1).size(), 3);
            ++gelesen;
        }
    }
    EXPECT_GT(gelesen, 100);
}

// The printed result list follows the grid as the user set it up: a column
// hidden is not printed, a column moved is printed where it now stands.
TEST_F(Mengen_Grid, GedruckteListeFolgtDenSpaltenDesGitters)
{
    QTemporaryDir seiten;
    const QString print_ini = seiten.filePath(QStringLiteral("Print.ini"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(KORVAT_PRINT_INI), print_ini));
    Referenz_Gerät gerät{QStringLiteral("Test"), 254};
    // The texts of page 1, as "x text".
    auto seite_eins = [&]() {
        const Mengen_Druck_Liste druck(liste, Mengen_Spalten_Zustand(grid, false));
        Druck_Auftrag a;
        a.Druck_Art = Druck_Arten::Ergebnis_Liste;
        a.liste = &druck;
        a.Druckbereich_Links = a.Druckbereich_Oben = 10;
        a.Druckbereich_Rechts = 287;
        a.Druckbereich_Unten = 200;
        a.EMF_Reference_DC = &gerät;
        a.Print_Ini = print_ini;
        a.Path_Temp = seiten.path();
        a.Prozess_Id = 4711;
        a.messages = &messages;
        a.Printer_Font = a.Printer_Seite_Font = QStringLiteral("Liberation Sans");
        Druck_Ergebnis e;
        Compose_Print_Pages(a, false, e);
        QByteArray d;
        EXPECT_TRUE(Seiten_Datei_Lesen(Seiten_Datei_Name(seiten.path(), 4711, 1), d));
        std::map<QString, int> x;
        for (const QString& b : Seite_Als_Text(d))
            if (b.startsWith(u"Text ") && !x.count(b.section(u' ', 3)))
                x[b.section(u' ', 3)] = b.section(u' ', 1, 1).toInt();
        return x;
    };
    // The last caption lines of RM ("RM"), NW ("NW") and the first of Strang.
    const std::map<QString, int> vorher = seite_eins();
    ASSERT_TRUE(vorher.count(QStringLiteral("RM")) && vorher.count(QStringLiteral("NW")) &&
                vorher.count(QStringLiteral("Strang-")));
    EXPECT_GT(vorher.at(QStringLiteral("RM")), vorher.at(QStringLiteral("Strang-")));

    // Hidden and moved as the user's mouse does it in the grid.
    grid.Set_Column_Visible(Spalte::NW, false);
    grid.Set_Column_Position(Spalte::RM, 1);
    const std::map<QString, int> nachher = seite_eins();
    EXPECT_FALSE(nachher.count(QStringLiteral("NW")));
    ASSERT_TRUE(nachher.count(QStringLiteral("RM")) && nachher.count(QStringLiteral("Strang-")));
    EXPECT_LT(nachher.at(QStringLiteral("RM")), nachher.at(QStringLiteral("Strang-")));
}

}  // namespace

}  // namespace mengen_grid_test
