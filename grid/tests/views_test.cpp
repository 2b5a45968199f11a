/*
 * Checks how a grid's arrangement is written to a view file and read back, and how the column
 * dialog changes which columns are shown. A view is an ini file with a general section for the
 * current row's key and the scroll position, then one section per column key with position,
 * visibility and width. The grid works in twips and the file in pixels, 15 twips each, so saving
 * divides and loading multiplies. The dialog tests put a callback in the host that acts as the
 * user, and then look at the grid after Grid_Select_Columns has returned.
 */
#include "grid/Spalten_Auswahl.h"
#include "grid/tests/grid_fixture.h"
#include "testing/Unprivileged.h"

#include <QFile>

namespace views_test {

namespace {

// The grid set up here and Expected_View belong together: widths of 1500, 75 and 600 twips are the
// 100, 5 and 40 pixels in the file, row 2 gives the key Strang_2, and the hidden third column
// gives Visible=0. A change to one needs the same change to the other.
class Views : public Grid_Fixture {
protected:
    Grid_Model g;
    void SetUp() override
    {
        Set_Up(g,
               {{"Bezeichnung", "Bezeichnung", 1500}, {"Menge", "Rohr-\r\nverdrängung", 75}, {"aktiv", "aktiv", 600}});
        Fill(g, {"Strang_1", "Strang_2"});
        g.Set_Current_Row(2);
        g.Set_Column_Visible(3, false);
    }
};

// The view as a hand-written file: Allgemein, then one section per column.
const QByteArray Expected_View =
    "[Allgemein]\r\n"
    "CurrentRow_Key=Strang_2\r\n"
    "HScrollPos=0\r\n"
    "[Bezeichnung]\r\n"
    "Position=1\r\n"
    "Visible=-1\r\n"
    "Width=100\r\n"
    "[Menge]\r\n"
    "Position=2\r\n"
    "Visible=-1\r\n"
    "Width=5\r\n"
    "[aktiv]\r\n"
    "Position=3\r\n"
    "Visible=0\r\n"
    "Width=40\r\n";

// With true as the last argument the file is written anew, so the old section [Alt] is gone and
// the bytes match exactly, including order and line ends.
TEST_F(Views, AFreshViewIsWrittenByteForByte)
{
    const QString file = Path("Standard.lst");
    Write_Bytes(file, "[Alt]\r\nPosition=9\r\n");
    ASSERT_TRUE(registry.Grid_Save_View(g, file, true));
    EXPECT_EQ(Read_Bytes(file), Expected_View);
}

// Without the last argument the save merges into the file. Known entries are replaced where they
// stand, a new entry goes to the end of its section, and new sections follow the existing ones, so
// Sonst and [Weg] survive.
TEST_F(Views, SavingIntoAProjectViewKeepsOtherSections)
{
    const QString file = Path("Projekt.Def");
    Write_Bytes(file, "[Allgemein]\r\nCurrentRow_Key=alt\r\nSonst=1\r\n[Weg]\r\nPosition=4\r\n");
    ASSERT_TRUE(registry.Grid_Save_View(g, file));
    EXPECT_EQ(Read_Bytes(file), QByteArray("[Allgemein]\r\nCurrentRow_Key=Strang_2\r\nSonst=1\r\nHScrollPos=0\r\n"
                                           "[Weg]\r\nPosition=4\r\n") +
                                    Expected_View.mid(Expected_View.indexOf("[Bezeichnung]")));
}

// The folder is made read-only, not the file, and the save fails all the same. The old view must
// then still be there in full, not cut short or half written.
TEST_F(Views, AFailedWriteKeepsTheOldViewAndSaysSo)
{
    const QString folder = Path("nur_lesen");
    QDir().mkpath(folder);
    const QString file = folder + QStringLiteral("/Standard.lst");
    Write_Bytes(file, Expected_View);
    // The grid now differs from the file in Visible for aktiv, so an overwritten file could not
    // pass for the old one.
    g.Set_Column_Visible(3, true);
    // Permission bits do not hold back a superuser, so the failing save has to run without those
    // rights.
    Run_Unprivileged(dir.path(), [&] {
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        EXPECT_FALSE(registry.Grid_Save_View(g, file, true));
        // Write permission is given back before the ASSERT below, which may leave the lambda
        // early; otherwise the folder's contents could not be removed.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        EXPECT_EQ(Read_Bytes(file), Expected_View);
        ASSERT_EQ(messages.Log().size(), 1u);
        EXPECT_EQ(messages.Log()[0].title, QStringLiteral("Ini-Fehler"));
    });
}

// The project's own layout that this user may not write (another member's,
// made before the files beside a project were the group's) is told once,
// naming the file and why, whatever row is current; a layout elsewhere
// that the user asked to save is told each time.
TEST_F(Views, AProjectsLayoutThatMayNotBeWrittenIsToldOnceWithItsReason)
{
    // p.Def lies beside p.Massen and shares its base name, which makes it the project's own
    // layout; Standard.lst in the subfolder is not.
    host.Project_File = Path("p.Massen");
    Write_Bytes(host.Project_File, "[Allgemein]\r\n");
    const QString def = Path("p.Def");
    QDir().mkpath(Path("Benutzer"));
    const QString standard = Path("Benutzer/Standard.lst");
    Write_Bytes(def, "[Allgemein]\r\nCurrentRow_Key=\r\n");
    Write_Bytes(standard, "[Allgemein]\r\nCurrentRow_Key=\r\n");
    g.Clear_Rows();
    Run_Unprivileged(dir.path(), [&] {
        for (const QString& datei : {def, standard}) QFile::setPermissions(datei, QFileDevice::ReadOwner);
        for (int mal = 0; mal < 2; ++mal) {
            EXPECT_FALSE(registry.Grid_Save_View(g, def));
            EXPECT_FALSE(registry.Grid_Save_View(g, standard, true));
        }
        // Two rounds of two failed saves give three messages: p.Def in the first round only, and
        // Standard.lst in both.
        ASSERT_EQ(messages.Log().size(), 3u);
        // The project itself stands saved: the layout is written only then.
        EXPECT_EQ(messages.Log()[0].prompt,
                  QStringLiteral("Die Listen-Definition '") + def +
                      QStringLiteral("' konnte nicht gespeichert werden:\r\n\r\nDie Datei ist schreibgeschützt.\r\n\r\n"
                                     "Das Projekt '") +
                      host.Project_File +
                      QStringLiteral("' selbst ist gespeichert; beim nächsten Öffnen zeigt die Liste ihre zuletzt "
                                     "gespeicherte Spaltenanordnung."));
        EXPECT_TRUE(messages.Log()[1].prompt.contains(standard));
        EXPECT_TRUE(messages.Log()[2].prompt.contains(standard));
        EXPECT_EQ(Read_Bytes(def), QByteArray("[Allgemein]\r\nCurrentRow_Key=\r\n"));
    });
}

// The folder "fehlt" does not exist, and saving does not create it; the call fails with a message
// that names the file.
TEST_F(Views, AViewThatCannotBeWrittenIsReported)
{
    const QString file = Path("fehlt/Standard.lst");
    EXPECT_FALSE(registry.Grid_Save_View(g, file, true));
    ASSERT_EQ(messages.Log().size(), 1u);
    EXPECT_TRUE(messages.Log()[0].prompt.contains(file));
}

// With no rows there is no current cell to read, so the key already in the record is written and
// not an empty one.
TEST_F(Views, SavingAnEmptyGridWritesTheRememberedRow)
{
    g.Clear_Rows();
    registry.Settings(g)->CurrentRow_Key = QStringLiteral("früher");
    const QString file = Path("leer.Def");
    ASSERT_TRUE(registry.Grid_Save_View(g, file, true));
    // The ü is stored as the single byte FC, so the file is not UTF-8.
    EXPECT_TRUE(
        Read_Bytes(file).startsWith("[Allgemein]\r\nCurrentRow_Key=fr\xfc"
                                    "her\r\n"));
}

// Section and entry names match whatever their case, and the blank before 35 does no harm.
// Positions 3, 1 and 2 give the display order 2, 3, 1, and the 40 pixels of aktiv come back as 600
// twips.
TEST_F(Views, LoadingReadsDefaultsAndHandEditedValues)
{
    const QString file = Path("hand.Def");
    Write_Bytes(file,
                "[allgemein]\r\ncurrentrow_key=Strang_1\r\nHScrollPos= 35\r\n"
                "[Bezeichnung]\r\nPosition=3\r\nVisible=1\r\nWidth=5\r\n"
                "[Menge]\r\nPosition=1\r\nVisible=ja\r\n"
                "[aktiv]\r\nPosition=2\r\nVisible=-1\r\nWidth=40\r\n");
    ASSERT_TRUE(registry.Grid_Load_View(g, file, true, false));
    Grid_Settings& s = *registry.Settings(g);
    EXPECT_EQ(s.CurrentRow_Key, QStringLiteral("Strang_1"));
    EXPECT_EQ(s.HScrollPos, 35);
    EXPECT_TRUE(s.Column(1).Visible);    // 1 reads as shown
    EXPECT_FALSE(s.Column(2).Visible);   // a word reads as hidden
    EXPECT_EQ(s.Column(1).Width, 75);    // 5 pixels at 15 twips each
    EXPECT_EQ(s.Column(2).Width, 1500);  // missing: 100 pixels
    EXPECT_EQ(g.Display_Order(), (std::vector<int32_t>{2, 3, 1}));
    EXPECT_FALSE(g.Column(2).Visible);
    EXPECT_TRUE(g.Column(3).Visible);
    EXPECT_EQ(g.Column(3).Width, 600);
}

// What counts is that the entry CurrentRow_Key is present, not that it has a value: an empty one
// makes a view, a file without it does not. Loading a missing file returns false.
TEST_F(Views, AViewNeedsItsCurrentRowKey)
{
    const QString file = Path("ohne.Def");
    Write_Bytes(file, "[Allgemein]\r\nHScrollPos=0\r\n[Bezeichnung]\r\nPosition=1\r\n");
    EXPECT_FALSE(registry.Grid_View_Exist(g, file));
    EXPECT_FALSE(registry.Grid_View_Exist(g, Path("fehlt.Def")));
    Write_Bytes(file, "[Allgemein]\r\nCurrentRow_Key=\r\n");
    EXPECT_TRUE(registry.Grid_View_Exist(g, file));
    EXPECT_EQ(registry.Settings(g)->CurrentRow_Key, QString());
    EXPECT_FALSE(registry.Grid_Load_View(g, Path("fehlt.Def"), true, false));
}

TEST_F(Views, SavedViewLoadsBackIntoTheSameArrangement)
{
    g.Set_Column_Position(3, 1);
    // 2250 twips are exactly 150 pixels, so the width survives the trip through the file.
    g.Set_Column_Width(1, 2250);
    g.Set_Horizontal_Scroll(15);
    const QString file = Path("rund.Def");
    ASSERT_TRUE(registry.Grid_Save_View(g, file));
    // A second grid has its own record, so what it shows after loading must come from the file.
    // Its caption for Menge differs, as columns are matched by key.
    Grid_Model h;
    Set_Up(h, {{"Bezeichnung", "Bezeichnung", 1500}, {"Menge", "Menge", 75}, {"aktiv", "aktiv", 600}});
    Fill(h, {"Strang_1", "Strang_2"});
    ASSERT_TRUE(registry.Grid_Load_View(h, file, true, true));
    EXPECT_EQ(h.Display_Order(), g.Display_Order());
    EXPECT_EQ(h.Column(1).Width, 2250);
    EXPECT_FALSE(h.Column(3).Visible);
    EXPECT_EQ(h.Horizontal_Scroll(), 15);
    EXPECT_EQ(h.Current_Row(), 2);
}

// ---------------------------------------------------------------- column dialog

TEST_F(Views, ColumnDialogOffersKnownColumnsAndAppliesTheTicks)
{
    // The caption callback also decides what is offered. "?" keeps aktiv out of the dialog, an
    // empty answer leaves the column's own caption, and any other text replaces it, here the
    // caption broken over two lines.
    host.Captions = [](const QString& key) {
        if (key == QStringLiteral("aktiv")) return QStringLiteral("?");
        if (key == QStringLiteral("Menge")) return QStringLiteral("Rohrverdrängung");
        return QString();
    };
    int32_t slots_before = registry.Grid_Count();
    Grid_Model* list_seen = nullptr;
    host.Column_Dialog = [&](Spalten_Auswahl& a, Grid_Model& list) {
        list_seen = &list;
        EXPECT_GT(list.HelpContextID, slots_before);
        ASSERT_EQ(a.Zeilen.size(), 2u);
        EXPECT_EQ(a.Zeilen[0].Text, QStringLiteral("Bezeichnung"));
        EXPECT_EQ(a.Zeilen[1].Text, QStringLiteral("Rohrverdrängung"));
        EXPECT_EQ(list.Row_Tag(2), QStringLiteral("2"));
        EXPECT_EQ(list.Column(1).Key, QStringLiteral("List"));
        EXPECT_EQ(a.Sel_All_Caption(), QStringLiteral("alle demarkieren"));
        a.Sel_All_Click();  // the first click unticks every row
        EXPECT_EQ(a.Sel_All_Caption(), QStringLiteral("alle markieren"));
        EXPECT_FALSE(a.Zeilen[0].Ein);
        // Both rows are unticked by now, so this ticks the first one again. F3 then accepts, which
        // leaves column 1 shown and column 2 hidden. Zeilen and Toggle count from 0, unlike the
        // grid's columns.
        a.Toggle(0);
        a.Key(Qt::Key_F3, QString());
    };
    EXPECT_TRUE(registry.Grid_Select_Columns(g));
    EXPECT_TRUE(g.Column(1).Visible);
    EXPECT_FALSE(g.Column(2).Visible);
    EXPECT_FALSE(registry.Settings(g)->Column(2).Visible);
    EXPECT_FALSE(g.Column(3).Visible);  // not offered: unchanged
    // The dialog's list no longer holds a slot once the dialog is gone.
    ASSERT_NE(list_seen, nullptr);
    // The list had taken the last slot, which is now empty. list_seen is compared with null but
    // never dereferenced, because the list it points to is gone.
    EXPECT_EQ(registry.Slot(registry.Grid_Count()).Grid, nullptr);
}

// There are two ways out that must leave the grid alone: F2, and closing with no answer. A return
// of true is kept for a dialog that was accepted.
TEST_F(Views, ColumnDialogCancelledChangesNothing)
{
    for (int key : {int(Qt::Key_F2), 0}) {
        host.Column_Dialog = [key](Spalten_Auswahl& a, Grid_Model&) {
            a.Key(0, QStringLiteral("-"));
            if (key) a.Key(key, QString());  // F2; 0: the close box leaves the answer empty
        };
        EXPECT_FALSE(registry.Grid_Select_Columns(g));
        EXPECT_TRUE(g.Column(1).Visible);
        EXPECT_TRUE(g.Column(2).Visible);
    }
}

TEST_F(Views, PlusTicksEveryOfferedColumn)
{
    // A column that is not available is not offered, so ticking everything cannot reach column 1.
    // Column 3 is offered although SetUp hid it, which is why it ends up visible.
    registry.Settings(g)->Column(1).Available = false;
    g.Set_Column_Visible(1, false);
    g.Set_Column_Visible(2, false);
    host.Column_Dialog = [](Spalten_Auswahl& a, Grid_Model&) {
        a.Key(0, QStringLiteral("+"));
        EXPECT_EQ(a.Sel_All_State, 0);
        a.Speichern();
    };
    EXPECT_TRUE(registry.Grid_Select_Columns(g));
    EXPECT_FALSE(g.Column(1).Visible);  // not available: kept
    EXPECT_TRUE(g.Column(2).Visible);
    EXPECT_TRUE(g.Column(3).Visible);
}

}  // namespace

}  // namespace views_test
