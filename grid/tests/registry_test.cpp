/*
 * Checks the grid registry through the grids it serves: registering gives a grid a numbered slot
 * with a settings record, and later calls read that record and act on the grid. A typical test
 * builds a Grid_Model, registers it directly or through Set_Up, changes the record, makes one
 * registry call and then looks at the grid, the record, the message log or the host. Registration
 * has to come first, because many calls do nothing and return false for a grid without a slot.
 * Rows, columns and slots count from 1, and a current row of 0 means that there is none.
 */
#include "grid/Coolbar.h"
#include "grid/Grid_Menu.h"

#include <QFile>
#include "grid/tests/grid_fixture.h"

namespace registry_test {

namespace {

using Registry = Grid_Fixture;

// The number in HelpContextID belongs to one grid for good. Unregistering empties the slot but
// does not free its number, so a number kept elsewhere cannot come to mean another grid: a takes
// 1, b takes 2, and after a has gone the next grid gets 3, not 1.
TEST_F(Registry, SlotsAreHandedOutOnceAndNeverReused)
{
    Grid_Model a, b;
    registry.Grid_Register(a);
    registry.Grid_Register(a);  // already registered: no second slot
    EXPECT_EQ(a.HelpContextID, 1);
    EXPECT_EQ(registry.Grid_Count(), 1);
    registry.Grid_Register(b);
    EXPECT_EQ(b.HelpContextID, 2);
    EXPECT_TRUE(registry.Grid_Unregister(a));
    EXPECT_EQ(a.HelpContextID, 1);  // the grid keeps its number
    // The emptied slot can still be read by its number and holds a null Grid, so code that goes
    // through slots has to test the pointer first.
    EXPECT_EQ(registry.Slot(1).Grid, nullptr);
    EXPECT_FALSE(registry.Grid_Unregister(a));
    // The window loaded again gets a new grid and the next slot.
    Grid_Model a2;
    registry.Grid_Register(a2);
    EXPECT_EQ(a2.HelpContextID, 3);
}

// The address returned by Settings must stay good across later registrations. If the records moved
// when the registry grows, s would dangle here, and so would any reference a caller holds.
TEST_F(Registry, SettingsStayWhereTheyAreWhileOtherGridsRegister)
{
    Grid_Model a;
    registry.Grid_Register(a);
    Grid_Settings* s = registry.Settings(a);
    ASSERT_NE(s, nullptr);
    // Enough further grids that a growing array would have moved its slots.
    std::vector<Grid_Model> andere(100);
    for (Grid_Model& g : andere) registry.Grid_Register(g);
    EXPECT_EQ(registry.Settings(a), s);
    EXPECT_EQ(s->Grid, &a);
}

// Without a slot there is no record to work from, so the calls that need one return false and
// leave rows, look, current row and column visibility as they were. Grid_Init reports nothing
// here, so its effects are checked on the grid and on the registry.
TEST_F(Registry, UnregisteredGridsAreLeftAlone)
{
    Grid_Model g;
    g.Add_Column(QStringLiteral("A"), QStringLiteral("A"), 1000);
    Fill(g, {"x", "y"});
    g.Set_Current_Row(2);
    // This is a local copy of the look; the new colour reaches the grid only through Set_Look.
    Grid_Look look = g.Look();
    look.Back_Color = Farbe::RGB(1, 2, 3);
    g.Set_Look(look);
    registry.Grid_Init(g, QString(), QString(), nullptr);
    EXPECT_EQ(g.Row_Count(), 2);
    EXPECT_EQ(g.Look().Back_Color, Farbe::RGB(1, 2, 3));
    EXPECT_EQ(registry.Border_Color, Farbe::RGB(0x6A, 0x8C, 0xCB));  // the shared colours are set all the same
    EXPECT_FALSE(registry.Grid_Restore_Row(g));
    EXPECT_FALSE(registry.Grid_Seek_Row(g));
    EXPECT_FALSE(registry.Grid_Hide_Column(g, 1));
    EXPECT_FALSE(registry.Grid_Save_View(g, Path("v.Def")));
    EXPECT_FALSE(registry.Grid_Select_Columns(g));
    EXPECT_FALSE(registry.Grid_Freeze(g));
    EXPECT_TRUE(registry.Grid_Row_Exist(g, QStringLiteral("y")));  // does not look at the slot
    EXPECT_EQ(g.Current_Row(), 2);
    EXPECT_TRUE(g.Column(1).Visible);
}

// The state of the grid decides what is remembered. With no rows the record is left alone, so a
// list that is empty for the moment does not lose its place. With a current row, the key, the
// scroll position and the sort order are taken from the grid.
TEST_F(Registry, SaveRowKeepsKeyScrollAndSort)
{
    Grid_Model g;
    Set_Up(g, {{"Bezeichnung", "Bezeichnung", 1500}});
    Grid_Settings& s = *registry.Settings(g);
    s.CurrentRow_Key = QStringLiteral("alt");
    s.HScrollPos = 7;
    registry.Grid_Save_Row(g);  // empty grid: nothing changes
    EXPECT_EQ(s.CurrentRow_Key, QStringLiteral("alt"));
    Fill(g, {"Strang_1", "Strang_2"});
    g.Set_Current_Row(0);
    // Grid and record now differ, 40 against 7. The record keeps 7 while the current row is 0 and
    // takes over 40 only once row 2 is current.
    g.Set_Horizontal_Scroll(40);
    registry.Grid_Save_Row(g);  // rows but no current row: key emptied, scroll kept
    EXPECT_EQ(s.CurrentRow_Key, QString());
    EXPECT_EQ(s.HScrollPos, 7);
    g.Set_Current_Row(2);
    // Ascending order leaves Strang_2 in row 2, so the key expected below is the same before and
    // after the sort.
    g.Sort(QStringLiteral("1 ASC"));
    registry.Grid_Save_Row(g);
    EXPECT_EQ(s.CurrentRow_Key, QStringLiteral("Strang_2"));
    EXPECT_EQ(s.HScrollPos, 40);
    EXPECT_EQ(s.Sort_Order, QStringLiteral("1 ASC"));
}

// A key that is not found does not count as a failure: the call still returns true, the current
// row stays at 2 and the scroll goes to 30. Grid_Seek_Row differs here, as it falls back to row 1.
TEST_F(Registry, RestoreRowFindsKeysExactlyAndAlwaysRestoresTheScroll)
{
    Grid_Model g;
    Set_Up(g, {{"Bezeichnung", "Bezeichnung", 1500}});
    Fill(g, {"a = b", "O'Brien", "x"});
    Grid_Settings& s = *registry.Settings(g);
    // Starting on row 3 means that row 2 can only be reached by finding the key.
    g.Set_Current_Row(3);
    s.CurrentRow_Key = QStringLiteral("O'Brien");
    s.HScrollPos = 12;
    EXPECT_TRUE(registry.Grid_Restore_Row(g));
    EXPECT_EQ(g.Current_Row(), 2);
    s.CurrentRow_Key = QStringLiteral("fehlt");
    s.HScrollPos = 30;
    EXPECT_TRUE(registry.Grid_Restore_Row(g));
    EXPECT_EQ(g.Current_Row(), 2);
    EXPECT_EQ(g.Horizontal_Scroll(), 30);
}

// The key is compared as plain text and not read as a filter expression. Quotes, OR and the equals
// sign are ordinary characters, so "a = b" finds row 4 and not row 1, whose cell is "a".
TEST_F(Registry, SeekRowMatchesValuesWithApostrophesAndOperatorsExactly)
{
    Grid_Model g;
    Set_Up(g, {{"Bezeichnung", "Bezeichnung", 1500}});
    Fill(g, {"a", "b' OR '1'='1", "Strang_2", "a = b"});
    Grid_Settings& s = *registry.Settings(g);
    s.CurrentRow_Key = QStringLiteral("a = b");
    EXPECT_TRUE(registry.Grid_Seek_Row(g));
    EXPECT_EQ(g.Current_Row(), 4);
    s.CurrentRow_Key = QStringLiteral("b' OR '1'='1");
    registry.Grid_Seek_Row(g);
    EXPECT_EQ(g.Current_Row(), 2);
    // Not found, or nothing remembered: row 1, whose first cell is remembered.
    s.CurrentRow_Key = QStringLiteral("fehlt");
    // After a failed seek the record no longer holds the key that was looked for; a caller that
    // still needs it has to copy it beforehand.
    registry.Grid_Seek_Row(g);
    EXPECT_EQ(g.Current_Row(), 1);
    EXPECT_EQ(s.CurrentRow_Key, QStringLiteral("a"));
}

// Position says where a column stands, not which column stands at that place. With 3, 1 and 2 for
// columns 1 to 3, the first place holds column 2, the second column 3 and the third column 1,
// hence the display order 2, 3, 1.
TEST_F(Registry, ApplyColumnsMovesByPositionAndRefusesAChangedGrid)
{
    Grid_Model g;
    Set_Up(g, {{"A", "A", 1000}, {"B", "B", 1000}, {"C", "C", 1000}});
    Grid_Settings& s = *registry.Settings(g);
    s.Column(1).Position = 3;
    s.Column(2).Position = 1;
    s.Column(3).Position = 2;
    s.Column(2).Visible = false;
    s.Column(3).Width = 75;
    registry.Grid_Apply_Columns(g, false);
    EXPECT_EQ(g.Display_Order(), (std::vector<int32_t>{2, 3, 1}));
    EXPECT_FALSE(g.Column(2).Visible);
    EXPECT_EQ(g.Column(3).Width, 75);

    // The grid now has four columns and its record three. The mismatch is reported once and the
    // record is not applied, so column 1 stays visible although the record says hidden. Drawing
    // must be on again on this path too, or the grid would stay frozen.
    g.Add_Column(QStringLiteral("D"), QStringLiteral("D"), 1000);
    s.Column(1).Visible = false;
    registry.Grid_Apply_Columns(g, false);
    ASSERT_EQ(messages.Log().size(), 1u);
    EXPECT_EQ(messages.Log()[0].prompt, QStringLiteral("Die Definition der Liste ist fehlerhaft auf!"));
    EXPECT_EQ(messages.Log()[0].title, QStringLiteral("Liste"));
    EXPECT_TRUE(g.Column(1).Visible);
    EXPECT_FALSE(g.Drawing_Suspended());
}

// The arguments after the column number are outputs. The old "x" in text2 is replaced by an empty
// text, and a column without a caption still yields the line break alone.
TEST_F(Registry, ColumnInfoGivesTheCaptionAndALineBreak)
{
    Grid_Model g;
    Set_Up(g, {{"A", "Länge", 1000}, {"B", "", 1000}});
    QString tip, text2 = QStringLiteral("x");
    bool flag = false;
    int32_t value = 0;
    registry.Grid_Column_Info(g, 1, tip, flag, text2, value);
    EXPECT_EQ(tip, QStringLiteral("Länge\r\n"));
    EXPECT_TRUE(flag);
    EXPECT_EQ(value, 1);
    EXPECT_TRUE(text2.isEmpty());
    registry.Grid_Column_Info(g, 2, tip, flag, text2, value);
    EXPECT_EQ(tip, QStringLiteral("\r\n"));
}

// Edit_Mode decides the pair Edit_Allowed and Edit_On_Key: 0 gives neither, 1 both, 2 only the
// key, 3 only allowed. Read_Only wins over the mode, so mode 2 together with it gives neither. A
// Grid_Size_1 of 23 yields rows of 23, but caption and filter heights of 25.
TEST_F(Registry, InitSetsEditModeSizesAndHidesFilterAndFooter)
{
    struct Fall {
        int32_t mode;
        bool read_only;
        bool allowed, on_key;
    };
    for (const Fall f : {Fall{2, false, false, true}, Fall{0, false, false, false}, Fall{1, false, true, true},
                         Fall{3, false, true, false}, Fall{2, true, false, false}}) {
        // Each case gets a new grid, so a pair left by the case before cannot pass for the
        // expected one.
        Grid_Model g;
        registry.Grid_Register(g);
        Grid_Settings& s = *registry.Settings(g);
        s.Edit_Mode = f.mode;
        s.Read_Only = f.read_only;
        s.Grid_Size_1 = 23;
        s.HScrollPos = 17;
        // Both are switched on first; finding them off afterwards shows that Grid_Init hides them.
        g.Set_Filter_Row_Visible(true);
        g.Set_Footer_Visible(true);
        registry.Grid_Init(g, QString(), QString(), nullptr);
        EXPECT_EQ(g.Edit_Allowed(), f.allowed) << f.mode;
        EXPECT_EQ(g.Edit_On_Key(), f.on_key) << f.mode;
        EXPECT_EQ(g.Look().Caption_Height, 25);
        EXPECT_EQ(g.Look().Filter_Height, 25);
        EXPECT_EQ(g.Look().Row_Height, 23);
        EXPECT_FALSE(g.Filter_Row_Visible());
        EXPECT_FALSE(g.Footer_Visible());
        EXPECT_EQ(g.Horizontal_Scroll(), 17);
    }
    // Mode 7 leaves the pair as it was.
    Grid_Model g;
    // The pair has to be set before Grid_Init, since the point is that an unknown mode does not
    // overwrite it.
    g.Set_Editing(true, false);
    registry.Grid_Register(g);
    registry.Settings(g)->Edit_Mode = 7;
    registry.Grid_Init(g, QString(), QString(), nullptr);
    EXPECT_TRUE(g.Edit_Allowed());
    EXPECT_FALSE(g.Edit_On_Key());
}

// Keys are trimmed and compared without regard to case, and the first list goes before the second.
// So " Filter " and "filter" are one key and keep the red picture, the blank key is dropped, and
// Stift becomes picture 2. An index of 0 means that no picture has the key.
TEST_F(Registry, InitAddsTheFirstPictureOfEachKey)
{
    Grid_Model g;
    registry.Grid_Register(g);
    QImage red(4, 4, QImage::Format_RGB32), blue(4, 4, QImage::Format_RGB32);
    red.fill(Qt::red);
    blue.fill(Qt::blue);
    const Grid_Image_List one = {{QStringLiteral(" Filter "), red}, {QStringLiteral("   "), red}};
    const Grid_Image_List two = {{QStringLiteral("filter"), blue}, {QStringLiteral("Stift"), blue}};
    registry.Grid_Init(g, QString(), QString(), nullptr, &one, &two);
    ASSERT_EQ(g.Picture_Count(), 2);
    EXPECT_EQ(registry.Grid_Image_Index(g, QStringLiteral("FILTER")), 1);
    EXPECT_EQ(g.Picture(1).pixel(0, 0), red.pixel(0, 0));
    EXPECT_EQ(registry.Grid_Image_Index(g, QStringLiteral("Stift")), 2);
    EXPECT_EQ(registry.Grid_Image_Index(g, QStringLiteral("fehlt")), 0);
}

// The order is read as a column number, a blank and a direction. "2 DESC" gives 2, but "2" without
// a direction falls back to 1, as does an empty order. A first word that is not a number gives 0,
// which is no column, so callers have to allow for it.
TEST_F(Registry, SortColumnFromTheSortOrder)
{
    Grid_Model g;
    Set_Up(g, {{"A", "A", 1000}, {"B", "B", 1000}});
    Grid_Settings& s = *registry.Settings(g);
    struct Fall {
        const char* order;
        int32_t column;
    };
    for (const Fall f : {Fall{"2 DESC", 2}, Fall{"2", 1}, Fall{"", 1}, Fall{"x ASC", 0}, Fall{"1 ASC", 1}}) {
        s.Sort_Order = QString::fromLatin1(f.order);
        EXPECT_EQ(registry.Grid_Sort_Column(g), f.column) << f.order;
    }
}

// Here the records are laid over columns that already exist. A blank caption and a width of 0
// count as not given, so column 1 keeps "A" and 900. Column 3 is not available, so its checkbox
// keyword has no effect. The width of 20 for column 4 becomes 300, at 15 twips to a pixel.
TEST_F(Registry, InitSetsUpExistingColumnsFromTheirRecords)
{
    Grid_Model g;
    registry.Grid_Register(g);
    for (const char* k : {"A", "Freigabe2", "C", "Freigabe1", "Freigabe3"})
        g.Add_Column(QString::fromLatin1(k), QString::fromLatin1(k), 900);
    Grid_Settings& s = *registry.Settings(g);
    // This has to come before the loop that fills records 1 to 5; a reset after it would discard
    // their values.
    s.Reset_Columns(5);
    s.Edit_Mode = 1;
    s.Freigabe_Level = 1;
    for (int32_t i = 1; i <= 5; ++i) {
        s.Column(i).Key = g.Column(i).Key;
        s.Column(i).Available = true;
        s.Column(i).Visible = true;
        s.Column(i).Locked = true;
        s.Column(i).Position = i;
    }
    // The loop gave the five columns the same flags; from here on only the differences are set.
    s.Column(1).Locked = false;
    s.Column(1).Caption = QStringLiteral("  ");
    s.Column(1).Width = 0;
    s.Column(2).Available = false;
    s.Column(3).Available = false;
    s.Column(3).Type_Keyword = QStringLiteral("TYPE_CHECKBOX");
    s.Column(4).Width = 20;
    s.Column(4).Type_Keyword = QStringLiteral("type_checkbox");
    s.Column(4).Group_Start = true;
    s.Column(5).Group_Start = true;
    registry.Grid_Init(g, QString(), QString(), nullptr);
    EXPECT_EQ(g.Column(1).Caption, QStringLiteral("A"));
    EXPECT_EQ(g.Column(1).Width, 900);
    // In Edit_Mode 1 an unlocked column and a locked one get different back colours, so the user
    // can see where typing is possible.
    EXPECT_EQ(g.Column(1).Back_Color, Farbe::RGB(255, 255, 170));
    EXPECT_EQ(g.Column(5).Back_Color, Farbe::RGB(241, 238, 222));
    EXPECT_FALSE(g.Column(3).Visible);  // not available: hidden for good
    EXPECT_EQ(g.Column(3).Type, Grid_Type::Text);
    EXPECT_EQ(g.Column(4).Type, 0);  // a keyword in small letters gives 0
    EXPECT_EQ(g.Column(4).Width, 300);
    // Freigabe2 is set up despite not being available and moves to the front.
    EXPECT_TRUE(g.Column(2).Visible);
    // The test sets no Type_Keyword for this column, so its checkbox does not come from a keyword
    // as it would elsewhere.
    EXPECT_EQ(g.Column(2).Type, Grid_Type::Checkbox);
    EXPECT_EQ(g.Column_Position(2), 1);
    EXPECT_TRUE(s.Column(2).Freigabe_Shown);
    EXPECT_TRUE(g.Header_Groups_Visible);
    // Group_Start is set for columns 4 and 5, which gives two header groups in column order, each
    // keyed by its column's key with a bar appended.
    EXPECT_EQ(g.Last_Header_Group, 2);
    EXPECT_EQ(g.Header_Group(1).Key, QStringLiteral("Freigabe1|"));
    EXPECT_EQ(g.Header_Group(2).Key, QStringLiteral("Freigabe3|"));
}

// Freigabe_Level decides which approval button can be used: at 1 it is btnKommune, while the
// buttons of the other two stages are disabled. At -1 the approval tools checked here are hidden.
TEST_F(Registry, InitShowsTheApprovalToolsOfItsLevel)
{
    Coolbar bar;
    // One key holds an umlaut, so the keys are read as UTF-8. Read as Latin-1, the ü would become
    // two characters and looking the tool up by its name would fail.
    for (const char* k : {"btnRow", "sep6", "btnSachbearbeiter", "sep1", "btnKommune", "sep2",
                          "btnRechnungsprüfungsamt", "sep3", "btnPlacehold", "sep4", "btnGoto", "sep5", "btnAnsicht"}) {
        Coolbar_Tool& t =
            bar.Add_Tool(QString::fromUtf8(k), QString::fromUtf8(k).startsWith(u's') ? 0 : 1, 24, QStringLiteral("x"));
        // Tools start hidden, so one that is visible later was shown by Grid_Init.
        t.Visible = false;
    }
    Grid_Model g;
    registry.Grid_Register(g, &bar);
    registry.Settings(g)->Freigabe_Level = 1;
    registry.Grid_Init(g, QString(), QString(), nullptr);
    EXPECT_TRUE(Coolbar_Get_Enabled(bar, QStringLiteral("btnKommune")));
    EXPECT_FALSE(Coolbar_Get_Enabled(bar, QStringLiteral("btnSachbearbeiter")));
    EXPECT_FALSE(Coolbar_Get_Enabled(bar, QStringLiteral("btnRechnungsprüfungsamt")));
    EXPECT_TRUE(bar.Find(QStringLiteral("sep2"))->Visible);
    EXPECT_FALSE(Coolbar_Get_Enabled(bar, QStringLiteral("btnAnsicht")));
    EXPECT_TRUE(bar.Find(QStringLiteral("btnRow"))->Visible);
    EXPECT_EQ(bar.Find(QStringLiteral("btnRow"))->Text, QString());
    EXPECT_EQ(bar.Find(QStringLiteral("btnGoto"))->Second_Text, QStringLiteral("Gehe zu"));
    EXPECT_EQ(bar.Find(QStringLiteral("btnGoto"))->Tooltip, Grid_Registry::Goto_Help);
    EXPECT_TRUE(
        Grid_Registry::Goto_Help.startsWith(QStringLiteral("Beispiele für die 'Gehe zu'-Anweisung:\r\n> 100\t\t (")));
    EXPECT_FALSE(Grid_Registry::Goto_Help.endsWith(QStringLiteral("\r\n")));

    // The second grid shares the bar just set up for level 1, so its Grid_Init has to bring the
    // bar to its own level, whatever the first grid left there.
    Grid_Model h;
    registry.Grid_Register(h, &bar);
    registry.Settings(h)->Freigabe_Level = -1;
    registry.Grid_Init(h, QString(), QString(), nullptr);
    EXPECT_FALSE(bar.Find(QStringLiteral("btnKommune"))->Visible);
    EXPECT_FALSE(bar.Find(QStringLiteral("sep3"))->Visible);
}

// Hiding changes the grid's column and the settings record together; if only the grid changed,
// applying the record later would bring the column back. Column 0 is out of range and gives false.
// A column that is already hidden gives true, because the wanted state is reached.
TEST_F(Registry, HideColumn)
{
    Grid_Model g;
    Test_Deckel cover;
    Set_Up(g, {{"A", "A", 1000}, {"B", "B", 1000}}, &cover);
    EXPECT_FALSE(registry.Grid_Hide_Column(g, 0));
    EXPECT_TRUE(registry.Grid_Hide_Column(g, 2));
    EXPECT_FALSE(g.Column(2).Visible);
    EXPECT_FALSE(registry.Settings(g)->Column(2).Visible);
    EXPECT_EQ(cover.covers, 1);
    EXPECT_EQ(cover.uncovers, 1);
    EXPECT_TRUE(registry.Grid_Hide_Column(g, 2));  // already hidden: no freeze
    EXPECT_EQ(cover.covers, 1);
}

}  // namespace

// What the framework asks of its host comes from the host given at
// construction: nothing is left to hooks that may be empty.
TEST_F(Registry, HostShowsTheHourglassWhileTheFrameworkWorksAndTakesBackIt)
{
    Grid_Model g;
    Set_Up(g, {{"A", "A", 900}, {"B", "B", 900}});
    Fill(g, {"x", "y"});
    // Clearing the list leaves just the pointers set by the call under test.
    host.Pointers.clear();
    registry.Grid_Autosize(g, true, true);
    // The normal pointer has to follow the hourglass. Without the second entry, a host that stacks
    // override cursors, as Grid_Desktop does, would stay busy.
    EXPECT_EQ(host.Pointers, (std::vector<int32_t>{Grid_Zeiger::Sanduhr, Grid_Zeiger::Normal}));

    Grid_Settings& s = *registry.Settings(g);
    s.Footer_Enabled = s.Footer_Needed = true;
    host.Pointers.clear();
    registry.Grid_Update_Footer(g, true);
    EXPECT_EQ(host.Pointers, (std::vector<int32_t>{Grid_Zeiger::Sanduhr, Grid_Zeiger::Normal}));

    // An unregistered grid: nothing to do, no pointer.
    Grid_Model fremd;
    host.Pointers.clear();
    registry.Grid_Autosize(fremd, true, true);
    EXPECT_TRUE(host.Pointers.empty());
}

// The Menu callback plays the user: it returns the key of the chosen entry, and Grid_Action
// carries out that command. For the clipboard the text begins with the caption line, followed by
// the first row.
TEST_F(Registry, HostAnswersMenuClipboardAndShell)
{
    Grid_Model g;
    Set_Up(g, {{"A", "A", 900}});
    Fill(g, {"x"});
    Grid_Menu menu;
    host.Menu = [](Grid_Menu&) { return QStringLiteral("btn_CSV_Clipboard"); };
    registry.Grid_Action(g, 2, 0, menu);
    EXPECT_TRUE(host.Clipboard_Text.startsWith(QStringLiteral("A\r\nx")));
    ASSERT_EQ(messages.Log().size(), 1u);
    EXPECT_EQ(messages.Log()[0].title, QStringLiteral("Zwischenablage"));

    host.Temp = dir.path();
    host.Menu = [](Grid_Menu&) { return QStringLiteral("btn_CSV_Export"); };
    registry.Grid_Action(g, 2, 0, menu);
    // ASSERT stops the test here, since reading Opened[0] from an empty list would be out of
    // range.
    ASSERT_EQ(host.Opened.size(), 1);  // the host's shell opened the written file
    EXPECT_TRUE(QFile::exists(host.Opened[0]));
}

}  // namespace registry_test
