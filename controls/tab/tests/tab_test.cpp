// The plain tab strip: what it does differently from the strip with scroll
// buttons, and that the two libraries keep their tab lists apart.
#include "controls/tab/UVO_2013_Tab.h"
#include "controls/tab2/UVO_2013_Tab2.h"
#include "controls/tab2/tests/tab_fixture.h"
#include "hosting/Control_Library.h"

#include <QDir>

namespace tab_test {

using Plain_Tab = Tab_Fixture<UVO_2013_Tab_>;

// Without any Add, Tab(0) holds a sample tab that the count leaves out. Tabs that are added count
// from 1.
TEST_F(Plain_Tab, AnEmptyStripShowsItsOwnSampleTab)
{
    UVO_2013_Tab_* c = Place_Shown();
    EXPECT_EQ(c->State().Tab(0).Text, QStringLiteral("UVO-Tab 2013"));
    EXPECT_EQ(c->State().Tab(0).Key, QStringLiteral("UVO-Tab-1"));
    EXPECT_EQ(c->get_Tab_Count(), 0);
}

TEST_F(Plain_Tab, ATabWithoutAPageStartsDisabledAndInvisible)
{
    UVO_2013_Tab_* c = Place_Shown();
    // A caption alone, with no page. The first tab added becomes the current one at once, even
    // though it is disabled and invisible.
    c->Add(QStringLiteral("Grundeinstellungen"));
    EXPECT_EQ(c->get_Tab_Index(), 1);
    EXPECT_FALSE(c->get_Tab_Enabled(1));
    EXPECT_FALSE(c->get_Tab_Visible(1));
    // The value comes first, the tab index second. Setting both by hand works without a page.
    c->set_Tab_Enabled(true, 1);
    c->set_Tab_Visible(true, 1);
    EXPECT_TRUE(c->get_Tab_Enabled(1));
    EXPECT_TRUE(c->get_Tab_Visible(1));
}

TEST_F(Plain_Tab, ItsReadDefaults)
{
    // An empty bag is not the same as no bag: the strip reads its properties and finds no keys, so
    // the read defaults apply. BorderColor shows the difference, (106, 140, 203) here against
    // (137, 140, 149) for a strip placed without a bag.
    Property_Bag empty;
    UVO_2013_Tab_* c = Place_Shown(&empty);
    EXPECT_TRUE(c->Focus_draw());
    EXPECT_EQ(c->Tab_min_Width(), 100);
    EXPECT_EQ(c->BackColor(), Ole_RGB(255, 255, 255));
    EXPECT_EQ(c->BackColor_Tab(), Ole_RGB(240, 240, 240));  // the form's colour
    // The other keys as on the strip with scroll buttons.
    EXPECT_EQ(c->BorderColor(), Ole_RGB(106, 140, 203));
}

TEST_F(Plain_Tab, ANewInstanceResetsSixColoursForTheThread)
{
    UVO_2013_Tab_* a = Place_Shown();
    a->Let_BorderColor(Ole_RGB(1, 2, 3));
    a->Let_ForeColor_Text(Ole_RGB(4, 5, 6));
    // The new strip itself is not needed, only the effect of making it: the colours lie in the
    // state both strips use, so the first strip loses the values just set on it.
    Place_Shown();
    EXPECT_EQ(a->BorderColor(), Ole_RGB(137, 140, 149));
    EXPECT_EQ(a->ForeColor_Text(), Ole_RGB(0, 0, 0));
}

TEST_F(Plain_Tab, TabsBeyondTheRightEdgeStayHiddenButKeysReachThem)
{
    UVO_2013_Tab_* c = Place_Shown();
    for (int i = 1; i <= 8; ++i) c->Add(QStringLiteral("Seite %1").arg(i));
    // Makes sure the case really arises: the eighth tab starts to the right of the strip's edge.
    EXPECT_GT(c->State().Tab(8).Tab_Left, c->width());
    EXPECT_FALSE(c->Layout().Left_Button.Visible);
    EXPECT_EQ(c->Shift().Scroll_X, 0);
    Tab_Events ev;
    // Attached after the tabs are added, so the log holds only what the key and the wheel raise.
    ev.Attach(c);
    Key(c, Qt::Key_End);
    EXPECT_EQ(c->get_Tab_Index(), 8);
    // No strip shift by the wheel while no page scrolls.
    Point_At(c, QPoint(20, 20));
    c->Wheel_Turned(-120, 0);
    EXPECT_EQ(c->Shift().Scroll_X, 0);
    EXPECT_FALSE(ev.log.join(QLatin1Char(' ')).contains(QLatin1String("Scroll")));
}

TEST_F(Plain_Tab, TheMainWindowPages)
{
    // Three pages of the window, the first selected; switching shows one page at a time.
    UVO_2013_Tab_* c = Place_Shown();
    Ole_Frame* pages[3];
    // The pages are named from 0 and the tabs count from 1, so tab 3 shows the page "Seite2".
    for (int i = 0; i < 3; ++i) pages[i] = form->Add_Frame(QStringLiteral("Seite%1").arg(i), 0, 0, 1500, 1500);
    // The fifth argument selects the tab; it is true for the first page only.
    c->Add(QStringLiteral("Grundeinstellungen"), pages[0], QStringLiteral("P1"), QString(), true, true, true);
    c->Add(QStringLiteral("Haltungen"), pages[1], QStringLiteral("P2"), QString(), false, true, true);
    c->Add(QStringLiteral("Berechnungergebnisse als Liste"), pages[2], QStringLiteral("P3"), QString(), false, true,
           true);
    EXPECT_TRUE(pages[0]->isVisible());
    EXPECT_FALSE(pages[1]->isVisible());
    const Tab_Rect client = c->get_Tab_Client();
    // Right and Bottom belong to the client area, hence the + 1: edges 0 and 99 would make 100
    // pixels.
    EXPECT_EQ(pages[0]->size(), QSize(client.Right - client.Left + 1, client.Bottom - client.Top + 1));
    // The key decides here, not the index 0: "P2" is the second tab.
    c->set_Tab_Index(0, QStringLiteral("P2"));
    EXPECT_FALSE(pages[0]->isVisible());
    EXPECT_TRUE(pages[1]->isVisible());
    // Each output may be null when only the returned tab index is wanted.
    EXPECT_EQ(c->get_Tab_Picture(nullptr, nullptr, nullptr, nullptr, 2), 2);
    QString name;
    c->get_Tab_Picture(&name, nullptr, nullptr, nullptr, 3);
    EXPECT_EQ(name, QStringLiteral("Seite2"));
}

TEST_F(Plain_Tab, TheTwoLibrariesKeepSeparateLists)
{
    UVO_2013_Tab_* plain = Place_Shown();
    plain->Add(QStringLiteral("Eins"));
    Site_Host::Placement where;
    where.Width = 3000;
    where.Height = 1500;
    // Both strips sit on the same form, but this one gets state2, so its two tabs do not add to
    // the plain strip's one.
    auto* with_buttons =
        static_cast<UVO_2013_Tab2_*>(form->Add_Control(std::make_unique<UVO_2013_Tab2_>(state2), where)->Object());
    with_buttons->Add(QStringLiteral("A"));
    with_buttons->Add(QStringLiteral("B"));
    EXPECT_EQ(plain->get_Tab_Count(), 1);
    EXPECT_EQ(with_buttons->get_Tab_Count(), 2);
}

TEST(Plain_Tab_Library, RegistersItselfWithItsOwnMemberNumbers)
{
    Memory_Com_Registry registry;
    QString error;
    const QString path = QDir(QStringLiteral(KORVAT_LIBRARY_DIR)).filePath(QStringLiteral("UVO_2013_Tab.so"));
    ASSERT_TRUE(Object_Loader::Register_Library(registry, path, &error)) << error.toStdString();
    Object_Loader loader(registry);
    auto control = loader.Create_Object(QStringLiteral("UVO_2013_Tab.UVO_2013_Tab_"), &error);
    ASSERT_TRUE(control) << error.toStdString();
    EXPECT_EQ(control->Class_Name(), QStringLiteral("UVO_2013_Tab_"));
    // The table is asked of the class linked into the test, not of the control created from the
    // library.
    const Member_Table& m = UVO_2013_Tab_::Members();
    // hWnd has no number of its own in the class's list; building the table gives it this one.
    EXPECT_EQ(m.Member(QStringLiteral("hWnd"))->Dispid, 0x6803002D);
    EXPECT_EQ(m.Member(QStringLiteral("Add"))->Dispid, 0x60030046);
    EXPECT_EQ(m.Member(QStringLiteral("get_Ambiente_BackColor"))->Dispid, 0x6003005F);
    EXPECT_EQ(m.Event(QStringLiteral("KeyPress"))->Dispid, 7);
    EXPECT_EQ(m.Event(QStringLiteral("Scroll"))->Dispid, 11);
    // An event name the table does not hold yields null, so a lookup has to be checked before its
    // Dispid is read.
    EXPECT_EQ(m.Event(QStringLiteral("TabSrcollTab")), nullptr);
}

}  // namespace tab_test
