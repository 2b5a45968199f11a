// The line-import window's and the pipe-catalogue window's models, driven
// without widgets.
#include "common/Codepage.h"
#include "common/Ini.h"
#include "common/Message.h"
#include "grid/Grid_Host_Script.h"
#include "grid/Grid_Menu.h"
#include "grid/Grid_Registry.h"
#include "project/Katalog.h"
#include "project/Projekt.h"
#include "project/Projekt_Aenderung.h"
#include "strangimport/Import_Form_Modell.h"
#include "strangimport/Rohrtypen_Modell.h"
#include "testing/Dokument_Zugang.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace fenster_modelle_test {

namespace {

// Written without text mode, so "\r\n" reaches the file unchanged. A failed ASSERT_TRUE leaves
// this helper, but the calling test runs on.
void Schreiben(const QString& pfad, const QString& text)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(Ansi_Encode(text));
}

// A file that cannot be opened gives the same empty string as an empty one; use QFile::exists to
// tell them apart.
QString Lesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? Ansi_Decode(f.readAll()) : QString();
}

// The registry is built from the other three members and therefore stands last: members are
// constructed in the order of declaration and destroyed in reverse.
struct Grids {
    Scripted_Messages messages;
    Ini_Cache cache;
    Scripted_Grid_Host host;
    Grid_Registry registry{messages, cache, host};
};

// One line for each case the window has to tell apart: 2 and 0 are both selectable, -1 is not and
// gets a locked row.
Import_Auflistung Drei_Stränge()
{
    Import_Auflistung l;
    l.Ergebnis = Import_Auflistung::Art::Lesbar;
    l.Stränge = {{QStringLiteral("Hauptsammler"), 2}, {QStringLiteral("Strang_2"), 0}, {QStringLiteral("Defekt"), -1}};
    return l;
}

// The expected widths are the design's twips times the scale: 600 × 1.25 = 750 and 2200 × 1.25 =
// 2750.
TEST(Import_Form_Modell, ColumnsAreSizedByTheScreensScale)
{
    Grids g;
    Import_Form_Modell m(g.registry, 1.25, 1.25);
    m.init_Grid();
    ASSERT_EQ(m.Strang_List().Column_Count(), 2);
    EXPECT_EQ(m.Strang_List().Column(1).Key, QStringLiteral("aktiv"));
    EXPECT_EQ(m.Strang_List().Column(1).Width, 750);
    EXPECT_EQ(m.Strang_List().Column(1).Type, Grid_Type::Checkbox);
    EXPECT_EQ(m.Strang_List().Column(2).Key, QStringLiteral("Bezeichnung"));
    EXPECT_EQ(m.Strang_List().Column(2).Caption, QStringLiteral(" Bezeichnung"));
    EXPECT_EQ(m.Strang_List().Column(2).Width, 2750);
    EXPECT_GT(m.Strang_List().HelpContextID, 0);  // registered: the exports work on it
}

// Follows the three lines through Füllen, Umschalten and Wahl. Row 3 refuses the toggle and stays
// unchecked; row 2 starts checked and is switched off, so the choice reads true, false, false.
TEST(Import_Form_Modell, RowsShowEveryLineAndLockTheOnesThatCannotBeImported)
{
    Grids g;
    Import_Form_Modell m(g.registry, 1.0, 1.0);
    m.init_Grid();
    m.Füllen(Drei_Stränge());
    const Grid_Model& l = m.Strang_List();
    ASSERT_EQ(l.Row_Count(), 3);
    EXPECT_EQ(l.Current_Row(), 1);
    EXPECT_TRUE(l.Cell_Checked(1, 1));
    EXPECT_TRUE(l.Cell_Checked(2, 1));
    EXPECT_FALSE(l.Cell_Checked(3, 1));
    EXPECT_TRUE(l.Cell_Locked(3, 1));
    EXPECT_FALSE(l.Cell_Locked(1, 1));
    EXPECT_EQ(l.Cell(3, 2).Fore, Farbe::RGB(127, 127, 127));
    EXPECT_EQ(l.Cell_Text(1, 2), QStringLiteral("Hauptsammler"));
    EXPECT_FALSE(m.Umschalten(3));  // locked
    EXPECT_TRUE(m.Umschalten(2));
    const std::vector<Import_Wahl> w = m.Wahl();
    // Locked rows are part of the choice too, as inactive ones, so its size equals the number of
    // lines.
    ASSERT_EQ(w.size(), 3u);
    EXPECT_TRUE(w[0].Aktiv);
    EXPECT_FALSE(w[1].Aktiv);
    EXPECT_FALSE(w[2].Aktiv);
    EXPECT_EQ(w[0].Bezeichnung, QStringLiteral("Hauptsammler"));
}

// Shows the same model twice. The second round finds the columns in place and skips init_Grid,
// while Füllen clears the rows before adding, so there are 3 rows afterwards and not 6.
TEST(Import_Form_Modell, OnlyImportieren_GivesAChoice)
{
    Grids g;
    Import_Form_Modell m(g.registry, 1.0, 1.0);
    // "importieren" with nothing checked still returns "Import"; the caller imports nothing.
    auto gewählt = Import_Auswahl(m, Drei_Stränge(), [](Import_Form_Modell& f) {
        // Rows 1 and 2 start checked and are switched off here; row 3 is unchecked from the start,
        // so nothing is left active.
        f.Umschalten(1);
        f.Umschalten(2);
        f.importieren_Click();
    });
    ASSERT_TRUE(gewählt.has_value());
    for (const Import_Wahl& w : *gewählt) EXPECT_FALSE(w.Aktiv);
    // "Abbruch" and the close box leave the result empty.
    EXPECT_FALSE(Import_Auswahl(m, Drei_Stränge(), [](Import_Form_Modell& f) { f.Cancel_Click(); }).has_value());
    // Each showing starts from the listing, not from an earlier choice.
    EXPECT_EQ(m.Strang_List().Row_Count(), 3);
    // The first showing switched this row off; it is checked again because Füllen sets it from the
    // listing.
    EXPECT_TRUE(m.Strang_List().Cell_Checked(1, 1));
}

// The left button sets the export title but returns before the menu; the right button opens it,
// and the scripted host notes what it shows.
TEST(Import_Form_Modell, ContextMenuOffersTheSixExportsTitledImport)
{
    Grids g;
    Import_Form_Modell m(g.registry, 1.0, 1.0);
    m.init_Grid();
    m.Füllen(Drei_Stränge());
    Grid_Menu menu;
    std::vector<QString> gezeigt;
    // Called in place of a real popup. Separators are left out of the notes, and the empty string
    // returned stands for a menu closed without a choice.
    g.host.Menu = [&](Grid_Menu& mm) {
        for (const Grid_Menu_Entry* e : mm.Shown())
            if (!e->Separator()) gezeigt.push_back(e->Action);
        return QString();
    };
    m.Mouse_Down(1, 0, menu);
    EXPECT_EQ(g.registry.Grid_Export_Title, QStringLiteral("Import"));
    EXPECT_TRUE(gezeigt.empty());
    m.Mouse_Down(2, 0, menu);
    EXPECT_EQ(gezeigt, (std::vector<QString>{QStringLiteral("btn_EXCEL_Export"), QStringLiteral("btn_CSV_Export"),
                                             QStringLiteral("btn_CSV_Clipboard"), QStringLiteral("btn_ASCII_Export"),
                                             QStringLiteral("btn_XML_Export"), QStringLiteral("btn_HTML_Export")}));
}

// Gives each test a temporary folder with a shared catalogue of 10 entries in "daten" and a
// project in "projekt". Shell, wait and main window are scripted: opening a file is noted, the
// wait runs the editor function, and the calls that lock and release the main window are collected
// in order.
class Rohrtypen_Test : public ::testing::Test {
protected:
    QTemporaryDir dir;
    Grids g;
    Projekt projekt;
    std::vector<bool> hauptfenster;
    int gewartet = 0;
    std::function<void()> editor;  // what the scripted editor does with the file

    class Editor_Shell : public Shell_Start {
    public:
        Rohrtypen_Test* t = nullptr;
        QStringList geöffnet;
        // Reports success with a fixed process id, which the wait function checks, so a test
        // notices if the id does not get through.
        int32_t Open_Document(const QString&, const QString& file, const QString&, int64_t& pid,
                              Öffner_Fehlschlag) override
        {
            geöffnet << file;
            pid = 4711;
            return Erfolg;
        }
        // Notes the call under a prefix, so that a catalogue started as a program would break the
        // comparisons of geöffnet.
        int32_t Start_Program(const QString& p, const QStringList&, const QString&, int64_t& pid) override
        {
            geöffnet << QStringLiteral("PROGRAMM ") + p;
            pid = 0;
            return Erfolg;
        }
    } shell;

    // Initialised by position: the values must keep the order of the members of Rohrtypen_Umfeld.
    // SetUp fills in the path and the functions. The shell is declared above, as this holds a
    // reference to it.
    Rohrtypen_Umfeld u{g.registry, g.messages, shell, {}, QStringLiteral("TESTER"), {}, {}, {}, 1.0, 1.0, {}};

    void SetUp() override
    {
        shell.t = this;
        QDir(dir.path()).mkdir(QStringLiteral("daten"));
        QDir(dir.path()).mkdir(QStringLiteral("projekt"));
        u.Path_Data = Pfad(QStringLiteral("daten"));
        // Written before Projekt_Setzen at the end of SetUp, which loads the catalogue from disk.
        Schreiben(Pfad(QStringLiteral("daten/Material.txt")), Katalog_Text(10));
        // The return type is spelled out because the lambda would otherwise return a copy, and the
        // reference handed on would point to a destroyed temporary.
        u.Daten = [this]() -> const Projekt& { return projekt; };
        // Runs the command on the project directly and passes its result on, which decides whether
        // Bearbeiten refills the grid.
        u.Katalog_Lesen = [this](std::unique_ptr<Katalog_Neu_Lesen> a) {
            Dokument_Zugang::Ausführen(*a, projekt);
            return a->Ergebnis();
        };
        u.Hauptfenster = [this](bool an) { hauptfenster.push_back(an); };
        u.Warten = [this](int64_t pid) {
            EXPECT_EQ(pid, 4711);
            ++gewartet;
            // The edit happens during the wait, thus after the file was opened and before the
            // catalogue is read anew. Without an editor function the file stays as it was.
            if (editor) editor();
        };
        Projekt_Setzen(Pfad(QStringLiteral("projekt/P.Massen")));
    }

    QString Pfad(const QString& name) const { return dir.filePath(name); }

    // Builds a heading and n entries; entry 3 reads "STZ 300 3.5 1.1 300". The file's order is DN,
    // WD, GB, NW, while the grid shows NW before DN.
    static QString Katalog_Text(int n)
    {
        QString t = QStringLiteral("* Material DN WD GB NW\r\n");
        for (int i = 1; i <= n; ++i)
            t += QStringLiteral("STZ ") + QString::number(100 * i) + QStringLiteral(" ") + QString::number(i) +
                 QStringLiteral(".5 1.1 ") + QString::number(100 * i) + QStringLiteral("\r\n");
        return t;
    }

    void Projekt_Setzen(const QString& massen)
    {
        projekt.Massen_Datei = massen;
        // Cuts the six letters of "Massen" and keeps the dot: "P.Massen" becomes "P.Def". An empty
        // name gives an empty ".Def" name, the case of a project without a file.
        projekt.Def_Datei = massen.isEmpty() ? QString() : massen.left(massen.size() - 6) + QStringLiteral("Def");
        Katalog_Umgebung k{u.Path_Data, u.User_Name, &g.messages, {}};
        // Reads the catalogue into the project, so a test that writes a project catalogue calls
        // Projekt_Setzen again afterwards.
        Load_Material_List(projekt, k, false, false);
    }
};

// Row 3 stands for the rest: the catalogue text gives it 300 for both NW and DN and 3.5 for the
// wall thickness. With no ".Def" file yet, the current row is 1.
TEST_F(Rohrtypen_Test, ListsEveryEntryWithItsCaptionAndFormats)
{
    Rohrtypen_Modell m(u);
    m.Form_Load();
    EXPECT_EQ(m.Caption(),
              QStringLiteral(" ") + QFileInfo(Pfad(QStringLiteral("daten/Material.txt"))).absoluteFilePath());
    Grid_Model& mat = m.Mat();
    ASSERT_EQ(mat.Column_Count(), 4);
    EXPECT_EQ(mat.Column(3).Caption, QStringLiteral(" Durchmesser (DN)\r\n[mm]"));
    EXPECT_EQ(mat.Column(4).Format, QStringLiteral("0.0"));
    for (int c = 1; c <= 4; ++c) EXPECT_TRUE(mat.Column(c).Locked);
    ASSERT_EQ(mat.Row_Count(), 10);
    EXPECT_EQ(mat.Cell_Text(3, 1), QStringLiteral("STZ"));
    EXPECT_DOUBLE_EQ(mat.Cell_Value(3, 2), 300.0);
    EXPECT_DOUBLE_EQ(mat.Cell_Value(3, 3), 300.0);
    EXPECT_DOUBLE_EQ(mat.Cell_Value(3, 4), 3.5);
    EXPECT_EQ(mat.Current_Row(), 1);
}

// Each inner block ends the model's life, and its destructor writes the row. The row is then read
// back twice, by a second model on the same project and by one on a fresh project.
TEST_F(Rohrtypen_Test, TheCurrentRowIsKeptInTheDefFileAcrossOpenings)
{
    {
        Rohrtypen_Modell m(u);
        m.Form_Load();
        m.Mat().Set_Current_Row(7);
    }
    EXPECT_TRUE(Lesen(projekt.Def_Datei).contains(QStringLiteral("[Rohrtypen]\r\nRow=7")));
    {
        Rohrtypen_Modell m(u);  // a second opening in the same run
        m.Form_Load();
        EXPECT_EQ(m.Mat().Current_Row(), 7);
    }
    // Declared before the model below, whose destructor still asks Daten for the project and so
    // must run first.
    Projekt neu;  // as after a restart: a fresh project read from the same file
    neu.Def_Datei = projekt.Def_Datei;
    neu.Katalog = projekt.Katalog;
    u.Daten = [&]() -> const Projekt& { return neu; };
    u.Katalog_Lesen = [&](std::unique_ptr<Katalog_Neu_Lesen> a) {
        Dokument_Zugang::Ausführen(*a, neu);
        return a->Ergebnis();
    };
    Rohrtypen_Modell m(u);
    m.Form_Load();
    EXPECT_EQ(m.Mat().Current_Row(), 7);
}

// Without a ".Def" name the destructor writes nothing, so the project folder stays without files
// although row 5 was current.
TEST_F(Rohrtypen_Test, AProjectWithoutFileKeepsNoRow)
{
    Projekt_Setzen(QString());
    {
        Rohrtypen_Modell m(u);
        m.Form_Load();
        m.Mat().Set_Current_Row(5);
    }
    EXPECT_TRUE(QDir(Pfad(QStringLiteral("projekt"))).entryList(QDir::Files).isEmpty());
}

// Takes an edit through to its end: 3 entries before, then 4 plus the PVC line, hence 5 rows with
// PVC last.
TEST_F(Rohrtypen_Test, AnEditThatSavesRefillsLogsAndTellsTheChange)
{
    // The project's own catalogue: no question.
    Schreiben(Pfad(QStringLiteral("projekt/Material.txt")), Katalog_Text(3));
    Projekt_Setzen(projekt.Massen_Datei);
    Rohrtypen_Modell m(u);
    m.Form_Load();
    ASSERT_EQ(m.Mat().Row_Count(), 3);
    editor = [&] {
        Schreiben(Pfad(QStringLiteral("projekt/Material.txt")),
                  Katalog_Text(4) + QStringLiteral("PVC 150 4 1 150\r\n"));
    };
    m.Bearbeiten();
    EXPECT_TRUE(g.messages.Log().empty());
    EXPECT_EQ(shell.geöffnet, QStringList{QFileInfo(Pfad(QStringLiteral("projekt/Material.txt"))).absoluteFilePath()});
    EXPECT_EQ(gewartet, 1);
    // One lock followed by one release.
    EXPECT_EQ(hauptfenster, (std::vector<bool>{true, false}));
    EXPECT_TRUE(m.Material_Changed);
    EXPECT_EQ(m.Mat().Row_Count(), 5);
    EXPECT_EQ(m.Mat().Cell_Text(5, 1), QStringLiteral("PVC"));
    const QString log = Lesen(Pfad(QStringLiteral("projekt/Material.Protokoll")));
    EXPECT_TRUE(log.startsWith(QStringLiteral("TESTER "))) << log.toStdString();
    // One edit adds one line to the log.
    EXPECT_EQ(log.count(QStringLiteral("\r\n")), 1);
}

// No editor function is set, so the catalogue read anew equals the one in memory. The command then
// reports false, and neither the flag nor a log file appears.
TEST_F(Rohrtypen_Test, AnEditWithoutSavingChangesNothing)
{
    Schreiben(Pfad(QStringLiteral("projekt/Material.txt")), Katalog_Text(3));
    Projekt_Setzen(projekt.Massen_Datei);
    Rohrtypen_Modell m(u);
    m.Form_Load();
    m.Bearbeiten();
    EXPECT_FALSE(m.Material_Changed);
    EXPECT_EQ(m.Mat().Row_Count(), 3);
    EXPECT_FALSE(QFile::exists(Pfad(QStringLiteral("projekt/Material.Protokoll"))));
}

// The project folder has no catalogue, so the shared one is found and the question comes. "Nein"
// returns before the main window is locked and before the file is opened.
TEST_F(Rohrtypen_Test, TheSharedCatalogueAsksFirstAndNeinLeavesEverythingAlone)
{
    Rohrtypen_Modell m(u);
    m.Form_Load();
    g.messages.Queue_Answer(QStringLiteral("Nein"));
    m.Bearbeiten();
    ASSERT_EQ(g.messages.Log().size(), 1u);
    EXPECT_EQ(g.messages.Log()[0].title, QStringLiteral("Rohr-Material-Liste"));
    EXPECT_EQ(g.messages.Log()[0].prompt,
              QStringLiteral("Sie möchten die Rohr-Material-Liste aller Projekte ändern.\r\n\r\n"
                             "Eine Änderung wird sich auf alle Projekte auswirken.\r\n\r\n"
                             "Möchten Sie wirklich fortfahren?"));
    EXPECT_TRUE(shell.geöffnet.isEmpty());
    EXPECT_TRUE(hauptfenster.empty());
    EXPECT_FALSE(m.Material_Changed);
}

// With no project file the data root's catalogue is used, which again asks first. The full
// comparison of geöffnet also shows that no program was started, despite the interpreter line and
// the execute permission.
TEST_F(Rohrtypen_Test, AnUnnamedProjectEditsTheDataRootsCatalogueAsADocument)
{
    Projekt_Setzen(QString());
    // An executable catalogue with an interpreter line is still a document.
    Schreiben(Pfad(QStringLiteral("daten/Material.txt")), QStringLiteral("#!/bin/sh\n") + Katalog_Text(2));
    QFile::setPermissions(Pfad(QStringLiteral("daten/Material.txt")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    Rohrtypen_Modell m(u);
    m.Form_Load();
    g.messages.Queue_Answer(QStringLiteral("Ja"));
    m.Bearbeiten();
    EXPECT_EQ(shell.geöffnet, QStringList{QFileInfo(Pfad(QStringLiteral("daten/Material.txt"))).absoluteFilePath()});
}

TEST_F(Rohrtypen_Test, NoCatalogueAnywhereIsTold)
{
    Rohrtypen_Modell m(u);
    m.Form_Load();
    // Removed after loading, so the rows come from memory while the search on disk finds nothing.
    QFile::remove(Pfad(QStringLiteral("daten/Material.txt")));
    m.Bearbeiten();
    ASSERT_EQ(g.messages.Log().size(), 1u);
    EXPECT_EQ(g.messages.Log()[0].prompt, QStringLiteral("Es konnte keine Rohr-Material-Liste gefunden werden!"));
    EXPECT_EQ(m.Caption(), QStringLiteral(" "));
    EXPECT_EQ(m.Mat().Row_Count(), 10);  // keeps what it shows
}

// The scripted menu answers "bearbeiten", and Mouse_Down runs the edit within the same call; the
// single wait proves it. The 7 entries are the edit command and the six exports. The project's own
// catalogue is used, so no question needs an answer.
TEST_F(Rohrtypen_Test, ContextMenuOffersBearbeitenAndRunsIt)
{
    Schreiben(Pfad(QStringLiteral("projekt/Material.txt")), Katalog_Text(3));
    Projekt_Setzen(projekt.Massen_Datei);
    Rohrtypen_Modell m(u);
    m.Form_Load();
    Grid_Menu menu;
    QStringList gezeigt;
    g.host.Menu = [&](Grid_Menu& mm) {
        for (const Grid_Menu_Entry* e : mm.Shown())
            if (!e->Separator()) gezeigt << e->Action;
        return QStringLiteral("bearbeiten");
    };
    m.Mouse_Down(2, 0, menu);
    EXPECT_EQ(g.registry.Grid_Export_Title, QStringLiteral("Rohrtypen"));
    ASSERT_FALSE(gezeigt.isEmpty());
    EXPECT_EQ(gezeigt.first(), QStringLiteral("bearbeiten"));
    EXPECT_EQ(gezeigt.size(), 7);
    EXPECT_EQ(gewartet, 1);
}

}  // namespace

}  // namespace fenster_modelle_test
