// The tab strip with scroll buttons as its host uses it: tabs, events,
// messages, persistence, mouse, keys, wheel, scroll buttons and pages.
#include "controls/tab2/UVO_2013_Tab2.h"
#include "controls/tab2/tests/tab_fixture.h"
#include "controls/switch/button/UVO_2013_Button.h"
#include "hosting/Control_Library.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <functional>
#include <vector>

namespace tab2_test {

using Tab2 = Tab_Fixture<UVO_2013_Tab2_>;

TEST_F(Tab2, FirstAddOfAnInstanceEmptiesTheListOfTheThread)
{
    UVO_2013_Tab2_* a = Place_Shown();
    a->Add(QStringLiteral("Eins"));
    a->Add(QStringLiteral("Zwei"));
    EXPECT_EQ(a->get_Tab_Count(), 2);
    UVO_2013_Tab2_* b = Place_Shown();
    EXPECT_EQ(b->get_Tab_Count(), 2);  // one list per thread
    b->Add(QStringLiteral("Drei"));
    EXPECT_EQ(a->get_Tab_Count(), 1);
    EXPECT_EQ(a->get_Tab_Text(1), QStringLiteral("Drei"));
}

TEST_F(Tab2, TheFirstTabBecomesActiveUnannounced)
{
    UVO_2013_Tab2_* c = Place_Shown();
    Tab_Events ev;
    ev.Attach(c);
    c->Add(QStringLiteral("Eins"));
    c->Add(QStringLiteral("Zwei"));
    EXPECT_EQ(c->get_Tab_Index(), 1);
    EXPECT_TRUE(ev.log.isEmpty());
    c->Add(QStringLiteral("Drei"), nullptr, QString(), QString(), true);
    EXPECT_EQ(c->get_Tab_Index(), 3);
    EXPECT_TRUE(ev.log.isEmpty());
    EXPECT_FALSE(c->State().Tab(1).selected);
    EXPECT_TRUE(c->State().Tab(3).selected);
}

TEST_F(Tab2, DuplicateKeysAreRefusedWithAMessageOnlyWhileShowError)
{
    UVO_2013_Tab2_* c = Place_Shown();
    c->Add(QStringLiteral("Eins"), nullptr, QStringLiteral("K"));
    c->Add(QStringLiteral("Zwei"), nullptr, QStringLiteral(" k "));
    EXPECT_EQ(c->get_Tab_Count(), 1);
    ASSERT_EQ(messages.Log().size(), 1u);
    EXPECT_EQ(messages.Log()[0].prompt,
              QStringLiteral("Der Key 'k' existiert bereits.\r\n\r\nDas Tab 'Zwei' kann nicht angelegt werden!"));
    EXPECT_EQ(messages.Log()[0].title, QStringLiteral("UVO_2013_Tab2_"));
    EXPECT_EQ(messages.Log()[0].style & 0xF0, 16);
    // Empty keys are never duplicates.
    c->Add(QStringLiteral("Drei"));
    c->Add(QStringLiteral("Vier"));
    EXPECT_EQ(c->get_Tab_Count(), 3);

    c->Let_Show_Error(false);
    messages.Clear_Log();
    c->Add(QStringLiteral("Fünf"), nullptr, QStringLiteral("K"));
    EXPECT_EQ(c->set_Tab_Index(9), 0);
    EXPECT_EQ(c->get_Tab_Text(0, QStringLiteral("nix")), QString());
    EXPECT_TRUE(messages.Log().empty());
    EXPECT_EQ(c->get_Tab_Count(), 3);
}

TEST_F(Tab2, SetTabIndexResolvesAndAnnouncesEveryActivation)
{
    UVO_2013_Tab2_* c = Place_Shown();
    c->Add(QStringLiteral("Eins"), nullptr, QStringLiteral("A"));
    c->Add(QStringLiteral("Zwei"), nullptr, QStringLiteral("B"));
    c->Add(QStringLiteral("Drei"), nullptr, QStringLiteral("C"));
    Tab_Events ev;
    ev.Attach(c);
    // An index wins over a key; without an index only the key counts.
    EXPECT_EQ(c->set_Tab_Index(2, QStringLiteral("C")), 2);
    EXPECT_EQ(c->set_Tab_Index(0, QStringLiteral("c"), QStringLiteral("Eins")), 3);
    // Re-activating the active tab announces it again.
    EXPECT_EQ(c->set_Tab_Index(3), 3);
    EXPECT_EQ(ev.log, (QStringList{QStringLiteral("Before 1 2 B Zwei"), QStringLiteral("Change 2 B Zwei"),
                                   QStringLiteral("Before 2 3 C Drei"), QStringLiteral("Change 3 C Drei"),
                                   QStringLiteral("Before 3 3 C Drei"), QStringLiteral("Change 3 C Drei")}));
    // Beyond the count: message, nothing changes.
    EXPECT_EQ(c->set_Tab_Index(4), 0);
    EXPECT_EQ(c->get_Tab_Index(), 3);
    ASSERT_EQ(messages.Log().size(), 1u);
    EXPECT_EQ(messages.Log()[0].prompt, QStringLiteral("Der übergebene Index ist größer als die Anzahl der Tab's!"));
    // A disabled, invisible tab can still be activated.
    c->set_Tab_Enabled(false, 1);
    c->set_Tab_Visible(false, 1);
    EXPECT_EQ(c->set_Tab_Index(1), 1);
    QString key = QStringLiteral("x"), text = QStringLiteral("y");
    EXPECT_EQ(c->get_Tab_Index(&key, &text), 1);
    EXPECT_EQ(key, QStringLiteral("A"));
    EXPECT_EQ(text, QStringLiteral("Eins"));
}

TEST_F(Tab2, GetTabIndexWithoutAnActiveTabLeavesItsArguments)
{
    UVO_2013_Tab2_* c = Place_Shown();
    QString key = QStringLiteral("x"), text = QStringLiteral("y");
    EXPECT_EQ(c->get_Tab_Index(&key, &text), 0);
    EXPECT_EQ(key, QStringLiteral("x"));
    EXPECT_EQ(text, QStringLiteral("y"));
}

// Each of a tab's four switches is set and read back by index or key; a tab
// that does not exist reads as off and is set nowhere.
TEST_F(Tab2, EachSwitchOfATabIsSetAndReadBack)
{
    UVO_2013_Tab2_* c = Place_Shown();
    c->Add(QStringLiteral("Eins"), nullptr, QStringLiteral("A"));
    c->Add(QStringLiteral("Zwei"), nullptr, QStringLiteral("B"));
    struct Schalter {
        const char* name;
        std::function<int32_t(bool, int32_t, const QString&)> setzen;
        std::function<bool(int32_t, const QString&)> lesen;
    };
    const std::vector<Schalter> schalter = {
        {"sizeable", [c](bool v, int32_t i, const QString& k) { return c->set_Tab_sizeable(v, i, k); },
         [c](int32_t i, const QString& k) { return c->get_Tab_sizeable(i, k) != 0; }},
        {"draw_Border", [c](bool v, int32_t i, const QString& k) { return c->set_Tab_draw_Border(v, i, k); },
         [c](int32_t i, const QString& k) { return c->get_Tab_draw_Border(i, k) != 0; }},
        {"Enabled", [c](bool v, int32_t i, const QString& k) { return c->set_Tab_Enabled(v, i, k); },
         [c](int32_t i, const QString& k) { return c->get_Tab_Enabled(i, k); }},
        {"Visible", [c](bool v, int32_t i, const QString& k) { return c->set_Tab_Visible(v, i, k); },
         [c](int32_t i, const QString& k) { return c->get_Tab_Visible(i, k); }},
    };
    for (const Schalter& s : schalter) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(s.setzen(true, 2, QString()), 2);
        EXPECT_TRUE(s.lesen(0, QStringLiteral("B")));
        EXPECT_EQ(s.setzen(false, 0, QStringLiteral("B")), 2);
        EXPECT_FALSE(s.lesen(2, QString()));
        EXPECT_EQ(s.setzen(true, 7, QString()), 0);
        EXPECT_FALSE(s.lesen(7, QString()));
    }
}

TEST_F(Tab2, AHostThatAssignsToTheEventNamesRenamesTheTab)
{
    UVO_2013_Tab2_* c = Place_Shown();
    c->Add(QStringLiteral("Eins"));
    c->Add(QStringLiteral("Zwei"));
    QObject::connect(c, &Tab_Control::TabChange, c, [](int32_t, QString& key, QString& text) {
        key = QStringLiteral("neu");
        text = QStringLiteral("Umbenannt");
    });
    c->set_Tab_Index(2);
    EXPECT_EQ(c->get_Tab_Text(2), QStringLiteral("Umbenannt"));
    EXPECT_EQ(c->get_Tab_Key(2), QStringLiteral("neu"));
}

TEST_F(Tab2, ATabWithoutAPageGivesNoPictureAndNoFailure)
{
    UVO_2013_Tab2_* c = Place_Shown();
    c->Add(QStringLiteral("Seite 1"));
    QString name = QStringLiteral("vorher");
    int32_t hwnd = 7;
    EXPECT_EQ(c->get_Tab_Picture(&name, &hwnd, nullptr, nullptr, 1), 1);
    EXPECT_EQ(name, QStringLiteral("vorher"));
    EXPECT_EQ(hwnd, 7);
    // Caption-only tabs of this strip start enabled and visible.
    EXPECT_TRUE(c->get_Tab_Enabled(1));
    EXPECT_TRUE(c->get_Tab_Visible(1));
}

TEST_F(Tab2, ABagWithoutKeysGivesTheReadDefaults)
{
    Property_Bag empty;
    UVO_2013_Tab2_* c = Place_Shown(&empty);
    EXPECT_EQ(c->BorderColor(), Ole_RGB(106, 140, 203));
    EXPECT_EQ(c->BorderColor_Control(), Ole_RGB(106, 140, 203));
    EXPECT_EQ(c->BorderColor_Focus(), Ole_RGB(106, 140, 203));
    EXPECT_EQ(c->BorderColor_Over(), Ole_RGB(60, 127, 177));
    EXPECT_EQ(c->BackColor(), Ole_RGB(231, 224, 196));
    EXPECT_EQ(c->BackColor_Tab(), Ole_RGB(231, 224, 196));
    EXPECT_FALSE(c->Focus_draw());
    EXPECT_EQ(c->Tab_min_Width(), 0);
    EXPECT_EQ(c->Margin_Text(), 10);
    EXPECT_TRUE(c->Show_Error());
}

TEST_F(Tab2, NewInstanceValuesAndTheRoundTripOfTheMargins)
{
    UVO_2013_Tab2_* c = Place_Shown();
    EXPECT_EQ(c->BorderColor(), Ole_RGB(137, 140, 149));
    EXPECT_EQ(c->BorderColor_Focus(), Ole_RGB(128, 128, 128));
    EXPECT_EQ(c->BackColor(), Ole_RGB(255, 255, 255));
    EXPECT_EQ(c->BackColor_Tab(), Ole_RGB(240, 240, 240));  // the form's colour
    EXPECT_TRUE(c->Focus_draw());
    EXPECT_EQ(c->Tab_min_Width(), 100);

    // Margin_all couples the four margins and reports all four.
    c->Let_Margin_Top(5);
    EXPECT_EQ(c->Margin_Left(), 5);
    EXPECT_EQ(c->Margin_Bottom(), 5);
    EXPECT_EQ(site->Changed_Properties().mid(site->Changed_Properties().size() - 4),
              (QStringList{QStringLiteral("Margin_Left"), QStringLiteral("Margin_Right"), QStringLiteral("Margin_Top"),
                           QStringLiteral("Margin_Bottom")}));
    c->Let_Margin_all(false);
    c->Let_Margin_Right(7);
    c->Let_Margin_Bottom(9);
    EXPECT_EQ(c->Margin_Top(), 5);
    c->Let_Can_SetParent(false);
    EXPECT_EQ(site->Changed_Properties().last(), QStringLiteral("Can_SetParent"));

    const Property_Bag bag = site->Save();
    EXPECT_TRUE(bag.Contains(QStringLiteral("SetParent")));
    EXPECT_FALSE(bag.Contains(QStringLiteral("Can_SetParent")));
    EXPECT_FALSE(bag.Contains(QStringLiteral("Visible")));
    EXPECT_EQ(bag.Read_Property(QStringLiteral("Margin_Right")).toInt(), 7);
    Control_Site* s2 =
        form->Add_Control(std::make_unique<UVO_2013_Tab2_>(state2), Site_Host::Placement{}, nullptr, &bag);
    auto* d = static_cast<UVO_2013_Tab2_*>(s2->Object());
    EXPECT_EQ(d->Margin_Left(), 5);
    EXPECT_EQ(d->Margin_Top(), 5);
    EXPECT_EQ(d->Margin_Right(), 7);
    EXPECT_EQ(d->Margin_Bottom(), 9);
    EXPECT_FALSE(d->Margin_all());
    EXPECT_EQ(d->Tab_min_Width(), 100);
}

TEST_F(Tab2, HoverMarksToolTipAndLeavingWithTheLeaveWatch)
{
    UVO_2013_Tab2_* c = Place_Shown();
    c->Let_Tab_ToolTipText(QStringLiteral("Leiste"));
    c->Add(QStringLiteral("Eins"), nullptr, QString(), QStringLiteral("Tipp 1"));
    c->Add(QStringLiteral("Zwei"), nullptr, QString(), QStringLiteral("Tipp 2"));
    c->Add(QStringLiteral("Drei"));
    Tab_Events ev;
    ev.Attach(c);
    bool timer_during_event = true;
    QObject::connect(c, &Tab_Control::TabMouseEnter, c,
                     [&](int32_t, QString&, QString&) { timer_during_event = c->Mouse_Timer_Enabled(); });
    QWidget* strip = c->Strip();

    Mouse(strip, QEvent::MouseMove, Tab_Point(c, 2));
    EXPECT_TRUE(c->State().Tab(2).Mouse_Over);
    EXPECT_EQ(c->Strip_ToolTip(), QStringLiteral("Tipp 2"));
    EXPECT_FALSE(timer_during_event);
    EXPECT_TRUE(c->Mouse_Timer_Enabled());
    EXPECT_EQ(ev.log, QStringList{QStringLiteral("Enter 1")});
    // A tab without its own tip shows the strip's.
    Mouse(strip, QEvent::MouseMove, Tab_Point(c, 3));
    EXPECT_FALSE(c->State().Tab(2).Mouse_Over);
    EXPECT_EQ(c->Strip_ToolTip(), QStringLiteral("Leiste"));
    // Onto the active tab: the mark goes, the active tab gets none.
    Mouse(strip, QEvent::MouseMove, Tab_Point(c, 1));
    EXPECT_FALSE(c->State().Tab(3).Mouse_Over);
    EXPECT_FALSE(c->State().Tab(1).Mouse_Over);
    EXPECT_EQ(c->Strip_ToolTip(), QStringLiteral("Tipp 1"));

    // The watch keeps polling while the cursor is over the strip, then reports the leave.
    Point_At(strip, Tab_Point(c, 1));
    timers->Advance(100);
    EXPECT_FALSE(ev.log.contains(QStringLiteral("Leave 1")));
    cursor->Pos = QPoint(-5000, -5000);
    timers->Advance(25);
    EXPECT_EQ(ev.log.last(), QStringLiteral("Leave 1"));
    EXPECT_FALSE(c->Mouse_Timer_Enabled());
}

TEST_F(Tab2, ClicksOnTheStrip)
{
    UVO_2013_Tab2_* c = Place_Shown();
    c->Add(QStringLiteral("Eins"));
    c->Add(QStringLiteral("Zwei"));
    Tab_Events ev;
    ev.Attach(c);
    struct Case {
        int32_t tab;
        Qt::MouseButton button;
        QStringList log;
    };
    const Case cases[] = {
        {2, Qt::LeftButton, {"Before 1 2  Zwei", "Change 2  Zwei", "Click 1 2 Zwei 1"}},
        {2, Qt::LeftButton, {"Before 2 2  Zwei", "Change 2  Zwei", "Click 1 2 Zwei 1"}},
        {1, Qt::RightButton, {"Click 2 1 Eins 0"}},
    };
    for (const Case& k : cases) {
        ev.log.clear();
        Click(c->Strip(), Tab_Point(c, k.tab), k.button);
        ev.log.removeIf([](const QString& s) { return s.startsWith(QLatin1String("Enter")); });
        EXPECT_EQ(ev.log, k.log) << k.tab;
    }
    EXPECT_EQ(c->get_Tab_Index(), 2);
    // Beside all tabs: nothing.
    ev.log.clear();
    Click(c->Strip(), QPoint(c->width() - 5, 10));
    EXPECT_TRUE(ev.log.isEmpty());
}

TEST_F(Tab2, KeysSwitchTabsWhenReleasedWithoutWrapping)
{
    UVO_2013_Tab2_* c = Place_Shown();
    c->Add(QStringLiteral("Eins"));
    c->Add(QStringLiteral("Zwei"));
    c->Add(QStringLiteral("Drei"));
    Tab_Events ev;
    ev.Attach(c);
    struct Case {
        Qt::Key key;
        int32_t active;
    };
    const Case cases[] = {{Qt::Key_Right, 2}, {Qt::Key_End, 3},  {Qt::Key_Right, 3},
                          {Qt::Key_Home, 1},  {Qt::Key_Left, 1}, {Qt::Key_Space, 1}};
    for (const Case& k : cases) {
        ev.log.clear();
        Key(c, k.key);
        EXPECT_EQ(c->get_Tab_Index(), k.active) << k.key;
        ASSERT_FALSE(ev.log.isEmpty());
        EXPECT_TRUE(ev.log.last().startsWith(QLatin1String("KeyUp"))) << k.key;
    }
}

namespace {
void Add_Pages(Tab_Control* c, int n)
{
    for (int i = 1; i <= n; ++i) c->Add(QStringLiteral("Seite %1").arg(i));
}
QWidget* Scroll_Button(const Tab_Control* c, bool left)
{
    return c->findChild<QWidget*>(left ? QStringLiteral("Left_Button") : QStringLiteral("Right_Button"));
}
}  // namespace

TEST_F(Tab2, ScrollButtonsStepAtOnceThenAfter250MsThenEvery50Ms)
{
    UVO_2013_Tab2_* c = Place_Shown();
    Add_Pages(c, 20);
    ASSERT_TRUE(c->Layout().Right_Button.Visible);
    ASSERT_TRUE(Scroll_Button(c, false) && Scroll_Button(c, false)->isVisible());
    EXPECT_FALSE(Scroll_Button(c, true)->isEnabled());
    EXPECT_EQ(Scroll_Button(c, false)->geometry(), QRect(c->width() - 20, c->get_Tab_Header_Height() - 16, 20, 16));
    Tab_Events ev;
    ev.Attach(c);
    Mouse(Scroll_Button(c, false), QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(ev.log, QStringList{QStringLiteral("Scroll 1")});
    timers->Advance(249);
    EXPECT_EQ(ev.log.size(), 1);
    timers->Advance(1);
    EXPECT_EQ(ev.log.last(), QStringLiteral("Scroll 2"));
    timers->Advance(50);
    EXPECT_EQ(ev.log.last(), QStringLiteral("Scroll 3"));
    timers->Advance(100);
    EXPECT_EQ(ev.log.last(), QStringLiteral("Scroll 5"));
    Mouse(Scroll_Button(c, false), QEvent::MouseButtonRelease, QPoint(5, 5), Qt::LeftButton, Qt::NoButton);
    timers->Advance(500);
    EXPECT_EQ(ev.log.last(), QStringLiteral("Scroll 5"));
    EXPECT_EQ(c->Shift().Scroll_X, c->State().Tab(5).Tab_Left);
    EXPECT_TRUE(c->Layout().Left_Button_Enabled);

    // Held to the end: the redraw disables the button and ends the repeat.
    Mouse(Scroll_Button(c, false), QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
    timers->Advance(5000);
    EXPECT_EQ(c->Shift().Left_Tab_Index, c->Shift().Max_Left_Tab_Index);
    EXPECT_FALSE(c->Layout().Right_Button_Enabled);
    EXPECT_FALSE(c->Shift().Right_Button_Down);
    EXPECT_EQ(timers->Running(), 0);
    // The last tab is on screen beside the buttons.
    EXPECT_LE(c->State().Tab(20).Tab_Right - c->Shift().Scroll_X, c->Layout().Left_Button.Left - c->Shift().Scroll_X);
}

TEST_F(Tab2, TheWheelStepsTheStripOrScrollsThePage)
{
    UVO_2013_Tab2_* c = Place_Shown();
    Add_Pages(c, 20);
    Tab_Events ev;
    ev.Attach(c);
    Point_At(c, QPoint(50, 50));
    c->Wheel_Turned(-120, 0);
    c->Wheel_Turned(-1, 0);
    EXPECT_EQ(c->Shift().Left_Tab_Index, 2);
    c->Wheel_Turned(120, 0);
    EXPECT_EQ(c->Shift().Left_Tab_Index, 1);
    EXPECT_EQ(ev.log,
              (QStringList{QStringLiteral("Scroll 1"), QStringLiteral("Scroll 2"), QStringLiteral("Scroll 1")}));
    // Not over the control, wheel switched off, or a turn of 0: nothing.
    c->Wheel_Turned(0, 0);
    cursor->Pos = QPoint(-5000, -5000);
    c->Wheel_Turned(-120, 0);
    Point_At(c, QPoint(50, 50));
    c->Let_Scroll_Mouse(false);
    c->Wheel_Turned(-120, 0);
    EXPECT_EQ(ev.log.size(), 3);
}

TEST_F(Tab2, ALargePageScrollsInThePageArea)
{
    UVO_2013_Tab2_* c = Place_Shown();
    Ole_Frame* page = form->Add_Frame(QStringLiteral("Seite1"), 0, 0, 15 * 900, 15 * 100);
    c->Add(QStringLiteral("Groß"), page, QStringLiteral("G"), QString(), false, false, true);
    EXPECT_TRUE(c->State().HScroll_Active);
    EXPECT_FALSE(c->State().VScroll_Active);
    EXPECT_FALSE(c->HScroll()->isHidden());
    EXPECT_TRUE(page->isVisible());
    const Tab_Rect client = c->get_Tab_Client();
    const QPoint origin = c->mapTo(form.get(), QPoint(client.Left, client.Top));
    EXPECT_EQ(page->pos(), origin);
    EXPECT_EQ(c->HScroll()->maximum(), 900 - c->State().Client_Width);
    // The wheel scrolls the page by a large change.
    Point_At(c, QPoint(50, 50));
    c->Wheel_Turned(-120, 0);
    EXPECT_EQ(c->HScroll()->value(), c->HScroll()->pageStep());
    EXPECT_EQ(page->x(), origin.x() - c->HScroll()->value());
    // A full redraw does not move it back; Refresh(True) does.
    c->Refresh();
    EXPECT_EQ(page->x(), origin.x() - c->HScroll()->value());
    c->Refresh(true);
    EXPECT_EQ(page->pos(), origin);
    // The page is the form's child, not the control's: the wheel turned over
    // the page reaches the control all the same.
    QWheelEvent über_seite(QPointF(10, 10), page->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120), Qt::NoButton,
                           Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(page, &über_seite);
    EXPECT_TRUE(über_seite.isAccepted());
    EXPECT_EQ(c->HScroll()->value(), c->HScroll()->pageStep());
    EXPECT_EQ(page->x(), origin.x() - c->HScroll()->value());
}

// The keys reaching a control of a page larger than the page area scroll
// the page the least that shows the control whole, towards either end, and
// a control larger than the area the least that fills the area with it; a
// click leaves the page where it stands; a page placed anew shows the
// control that has the keys. The bars stand where the page stands.
TEST_F(Tab2, TheKeysReachingAControlScrollThePageTheLeastThatShowsIt)
{
    UVO_2013_Tab2_* c = Place_Shown();
    Ole_Frame* page = form->Add_Frame(QStringLiteral("Seite1"), 0, 0, 15 * 900, 15 * 600);
    c->Add(QStringLiteral("Groß"), page, QStringLiteral("G"), QString(), false, false, true);
    form->activateWindow();
    QApplication::processEvents();
    ASSERT_TRUE(form->isActiveWindow());
    ASSERT_TRUE(c->State().HScroll_Active && c->State().VScroll_Active);
    const int W = c->State().Client_Width, H = c->State().Client_Height;
    ASSERT_LT(W, 800);
    ASSERT_LT(H, 500);
    const Tab_Rect client = c->get_Tab_Client();
    const QRect area(client.Left, client.Top, W, H);
    const QPoint origin = c->mapTo(form.get(), QPoint(client.Left, client.Top));
    QLineEdit unten_rechts(page), oben_links(page), daneben(page), groß(page);
    unten_rechts.setGeometry(800, 550, 80, 24);
    oben_links.setGeometry(10, 10, 80, 24);
    daneben.setGeometry(40, 50, 80, 24);
    groß.setGeometry(100, 100, W + 100, H + 50);
    for (QLineEdit* feld : {&unten_rechts, &oben_links, &daneben, &groß}) feld->show();
    const struct {
        const char* was;
        QLineEdit* feld;
        Qt::FocusReason grund;
        std::function<void()> vorher;
        int h, v;  // the bars' values after it
    } fälle[] = {
        // Its right and bottom edges at the area's: 880 - W, 574 - H.
        {"Tab to the bottom right", &unten_rechts, Qt::TabFocusReason, {}, 880 - W, 574 - H},
        {"Shift+Tab back to the top left", &oben_links, Qt::BacktabFocusReason, {}, 10, 10},
        {"a control shown already", &daneben, Qt::TabFocusReason, {}, 10, 10},
        // Wider and taller than the area: its left and top edges at the area's.
        {"a larger control", &groß, Qt::ShortcutFocusReason, {}, 100, 100},
        // Filling the area already (from 100 to 200 across, 100 to 150 down).
        {"a larger control filling the area", &groß, Qt::OtherFocusReason,
         [&] {
             oben_links.setFocus(Qt::MouseFocusReason);
             c->HScroll()->setValue(150);
             c->VScroll()->setValue(140);
         },
         150, 140},
        {"a click", &unten_rechts, Qt::MouseFocusReason, {}, 150, 140},
        // Placed anew at the top left, the page shows the focused control.
        {"the page placed anew", &unten_rechts, Qt::MouseFocusReason, [&] { c->Refresh(true); }, 880 - W, 574 - H},
    };
    for (const auto& fall : fälle) {
        SCOPED_TRACE(fall.was);
        if (fall.vorher) fall.vorher();
        if (QApplication::focusWidget() != fall.feld) fall.feld->setFocus(fall.grund);
        ASSERT_EQ(QApplication::focusWidget(), fall.feld);
        EXPECT_EQ(c->HScroll()->value(), fall.h);
        EXPECT_EQ(c->VScroll()->value(), fall.v);
        EXPECT_EQ(page->pos(), origin - QPoint(fall.h, fall.v));
        const QRect feld(c->mapFrom(form.get(), fall.feld->mapTo(form.get(), QPoint(0, 0))), fall.feld->size());
        EXPECT_EQ(area.contains(feld), fall.feld != &groß && std::string(fall.was) != "a click");
    }
}

// The keys reaching a field whose caption the page hides scroll the page on
// to show the caption too: the page left scrolled past the caption of a
// field it still shows.
TEST_F(Tab2, TheKeysReachingAFieldShowItsCaptionToo)
{
    UVO_2013_Tab2_* c = Place_Shown();
    Ole_Frame* page = form->Add_Frame(QStringLiteral("Seite1"), 0, 0, 15 * 900, 15 * 600);
    c->Add(QStringLiteral("Groß"), page, QStringLiteral("G"), QString(), false, false, true);
    form->activateWindow();
    QApplication::processEvents();
    ASSERT_TRUE(c->State().HScroll_Active && c->State().VScroll_Active);
    ASSERT_GE(c->State().Client_Width, 230);
    QLabel caption(QStringLiteral("Beschriftung:"), page);
    QLineEdit feld(page), anderes(page);
    caption.setGeometry(500, 302, 150, 18);
    feld.setGeometry(650, 300, 80, 24);
    anderes.setGeometry(10, 10, 80, 24);
    for (QWidget* w : std::initializer_list<QWidget*>{&caption, &feld, &anderes}) w->show();
    anderes.setFocus(Qt::MouseFocusReason);
    c->HScroll()->setValue(600);
    c->VScroll()->setValue(250);
    feld.setFocus(Qt::TabFocusReason);
    // The caption's left edge at the area's; down, the row is shown already.
    EXPECT_EQ(c->HScroll()->value(), 500);
    EXPECT_EQ(c->VScroll()->value(), 250);
}

// A page shown gives the keys to the control its host names, and the page
// scrolls for that one alone: with the field and its caption inside the
// area where the page begins, not at all. Without one the page's first
// control in tab order takes them, here one the area shows only scrolled.
TEST_F(Tab2, APageShownGivesTheKeysToTheControlItsHostNames)
{
    UVO_2013_Tab2_* c = Place_Shown();
    // Both as large, so that the area is as wide on either.
    Ole_Frame* eins = form->Add_Frame(QStringLiteral("Seite1"), 0, 0, 15 * 900, 15 * 600);
    Ole_Frame* zwei = form->Add_Frame(QStringLiteral("Seite2"), 0, 0, 15 * 900, 15 * 600);
    c->Add(QStringLiteral("Eins"), eins, QStringLiteral("E"), QString(), true, false, true);
    c->Add(QStringLiteral("Zwei"), zwei, QStringLiteral("Z"), QString(), false, false, true);
    form->activateWindow();
    QApplication::processEvents();
    // First in tab order: created first.
    QLineEdit rechts(zwei), feld(zwei);
    QLabel caption(QStringLiteral("Schachtbezeichnung:"), zwei);
    rechts.setGeometry(800, 10, 80, 24);
    caption.setGeometry(10, 12, 90, 18);
    feld.setGeometry(100, 10, 80, 24);
    for (QWidget* w : std::initializer_list<QWidget*>{&rechts, &caption, &feld}) w->show();
    const int W = c->State().Client_Width;
    ASSERT_GE(W, 180);
    ASSERT_LT(W, 880);
    const struct {
        const char* was;
        QLineEdit* genannt;
        QLineEdit* fokus;
        int h;
    } fälle[] = {
        // From 10 to 180 across, in the area where the page begins.
        {"the field the host names", &feld, &feld, 0},
        // Its right edge at the area's.
        {"none named", nullptr, &rechts, 880 - W},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.was);
        c->set_Tab_Index(1);
        c->Seitenfokus_Setzen(2, f.genannt);
        c->set_Tab_Index(2);
        EXPECT_EQ(QApplication::focusWidget(), f.fokus);
        EXPECT_EQ(c->HScroll()->value(), f.h);
        EXPECT_EQ(c->VScroll()->value(), 0);
    }
}

// Two large pages share the page area's bars: each page keeps where it was
// scrolled to, and shown again the bars stand where it stands, so that the
// next scroll, by the mouse or the keys, goes on from there.
TEST_F(Tab2, ThePageScrollBarsStandWhereTheShownPageStands)
{
    UVO_2013_Tab2_* c = Place_Shown();
    Ole_Frame* eins = form->Add_Frame(QStringLiteral("Seite1"), 0, 0, 15 * 900, 15 * 600);
    Ole_Frame* zwei = form->Add_Frame(QStringLiteral("Seite2"), 0, 0, 15 * 900, 15 * 600);
    c->Add(QStringLiteral("Eins"), eins, QStringLiteral("E"), QString(), true, false, true);
    c->Add(QStringLiteral("Zwei"), zwei, QStringLiteral("Z"), QString(), false, false, true);
    const Tab_Rect client = c->get_Tab_Client();
    const QPoint origin = c->mapTo(form.get(), QPoint(client.Left, client.Top));
    c->HScroll()->setValue(120);
    c->VScroll()->setValue(70);
    c->set_Tab_Index(2);
    EXPECT_EQ(zwei->pos(), origin);
    EXPECT_EQ(c->HScroll()->value(), 0);
    EXPECT_EQ(c->VScroll()->value(), 0);
    c->VScroll()->setValue(30);
    c->set_Tab_Index(1);
    EXPECT_EQ(eins->pos(), origin - QPoint(120, 70));
    EXPECT_EQ(c->HScroll()->value(), 120);
    EXPECT_EQ(c->VScroll()->value(), 70);
    c->set_Tab_Index(2);
    EXPECT_EQ(zwei->pos(), origin - QPoint(0, 30));
    EXPECT_EQ(c->VScroll()->value(), 30);
}

// A page comes back where the user left it, across as well as down, by
// every way in: chosen by the program or a click (the page gives its own
// control the keys, which the area shows already, though its caption and
// its column's heading lie outside), by the strip's keys (the page gives
// no control the keys), and after the host set the sizeable flag of
// another page, as it does whenever that page is chosen.
TEST_F(Tab2, APageComesBackWhereTheUserLeftItByEveryWayIn)
{
    UVO_2013_Tab2_* c = Place_Shown();
    Ole_Frame* eins = form->Add_Frame(QStringLiteral("Seite1"), 0, 0, 15 * 900, 15 * 600);
    Ole_Frame* zwei = form->Add_Frame(QStringLiteral("Seite2"), 0, 0, 15 * 900, 15 * 600);
    Ole_Frame* drei = form->Add_Frame(QStringLiteral("Seite3"), 0, 0, 15 * 100, 15 * 50);
    c->Add(QStringLiteral("Eins"), eins, QStringLiteral("E"), QString(), true, false, true);
    c->Add(QStringLiteral("Zwei"), zwei, QStringLiteral("Z"), QString(), false, false, true);
    c->Add(QStringLiteral("Drei"), drei, QStringLiteral("D"), QString(), false, false, true);
    form->activateWindow();
    QApplication::processEvents();
    // A column from x = 10: its bold heading, a caption and the page's field.
    QLabel kopf(QStringLiteral("Anfangsschacht"), eins), caption(QStringLiteral("Schacht:"), eins);
    QFont fett = kopf.font();
    fett.setBold(true);
    kopf.setFont(fett);
    QLineEdit feld(eins);
    kopf.setGeometry(10, 4, 200, 18);
    caption.setGeometry(10, 32, 90, 18);
    feld.setGeometry(100, 30, 80, 24);
    for (QWidget* w : std::initializer_list<QWidget*>{&kopf, &caption, &feld}) w->show();
    c->Seitenfokus_Setzen(1, &feld);
    feld.setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), &feld);
    const Tab_Rect client = c->get_Tab_Client();
    const QPoint origin = c->mapTo(form.get(), QPoint(client.Left, client.Top));
    // Left so: the field from 50 to 130 across, 25 to 49 down, in the area;
    // its caption and the heading cut off at the left.
    c->HScroll()->setValue(50);
    c->VScroll()->setValue(5);
    const struct {
        const char* was;
        std::function<void()> weg, zurück;
        QWidget* fokus;
    } wege[] = {
        {"by the program", [&] { c->set_Tab_Index(2); }, [&] { c->set_Tab_Index(1); }, &feld},
        {"by the strip's keys", [&] { c->set_Tab_Index_Tasten(2); }, [&] { c->set_Tab_Index_Tasten(1); }, nullptr},
        {"from a page the host sets sizeable",
         [&] {
             c->set_Tab_Index(3);
             c->set_Tab_sizeable(true, 3);
         },
         [&] { c->set_Tab_Index(1); }, &feld},
    };
    for (const auto& w : wege) {
        SCOPED_TRACE(w.was);
        c->setFocus(Qt::OtherFocusReason);
        w.weg();
        w.zurück();
        EXPECT_EQ(c->HScroll()->value(), 50);
        EXPECT_EQ(c->VScroll()->value(), 5);
        EXPECT_EQ(eins->pos(), origin - QPoint(50, 5));
        EXPECT_EQ(QApplication::focusWidget(), w.fokus ? w.fokus : static_cast<QWidget*>(c));
    }
    // The keys given the field by Shift+Tab show its caption and heading:
    // up to the heading's left edge would leave only the page's margin cut
    // off, so the page goes on to its left edge; down, to the heading's top.
    c->setFocus(Qt::OtherFocusReason);
    feld.setFocus(Qt::BacktabFocusReason);
    EXPECT_EQ(c->HScroll()->value(), 0);
    EXPECT_EQ(c->VScroll()->value(), 0);
}

// A click on a page's scroll bar moves the page and leaves the keys where
// they were: the strip, which takes the keys on a click of its own, does not
// take them from its bar.
TEST_F(Tab2, AClickOnAPageScrollBarLeavesTheKeysWhereTheyWere)
{
    UVO_2013_Tab2_* c = Place_Shown();
    Ole_Frame* page = form->Add_Frame(QStringLiteral("Seite1"), 0, 0, 15 * 900, 15 * 600);
    c->Add(QStringLiteral("Groß"), page, QStringLiteral("G"), QString(), true, false, true);
    form->activateWindow();
    QApplication::processEvents();
    QLineEdit feld(page);
    feld.setGeometry(10, 10, 80, 24);
    feld.show();
    feld.setFocus(Qt::MouseFocusReason);
    QScrollBar* bar = c->HScroll();
    ASSERT_TRUE(bar->isVisible());
    QWindow* window = form->windowHandle();
    // The bar's right arrow.
    const QPoint pfeil = bar->mapTo(form.get(), QPoint(bar->width() - bar->height() / 2, bar->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, pfeil);
    EXPECT_GT(bar->value(), 0);
    EXPECT_EQ(QApplication::focusWidget(), &feld);
    // A click on the strip gives it the keys.
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, c->Strip()->mapTo(form.get(), QPoint(5, 5)));
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(c));
}

// A page its host sizes after it was added is laid out by the host's size
// on the next layout, whatever asks for it: the wider page scrolls, and
// once made to fit again it fills the page area.
TEST_F(Tab2, APageTheHostResizesIsLaidOutByItsNewSize)
{
    const std::vector<std::pair<const char*, std::function<void(UVO_2013_Tab2_*)>>> anlässe = {
        {"set_Tab_sizeable", [](UVO_2013_Tab2_* c) { c->set_Tab_sizeable(false, 1); }},
        {"Refresh", [](UVO_2013_Tab2_* c) { c->Refresh(true); }},
        {"set_Tab_Text", [](UVO_2013_Tab2_* c) { c->set_Tab_Text(QStringLiteral("Längerer Titel"), 1); }},
        {"Font", [](UVO_2013_Tab2_* c) { c->Set_Font(New_Font(QStringLiteral("Segoe UI"), 12)); }},
    };
    UVO_2013_Tab2_* c = Place_Shown();
    Ole_Frame* page = form->Add_Frame(QStringLiteral("Seite1"), 0, 0, 15 * 100, 15 * 50);
    c->Add(QStringLiteral("Seite"), page, QStringLiteral("S"), QString(), true, false, false);
    ASSERT_FALSE(c->State().HScroll_Active);
    EXPECT_EQ(page->width(), c->State().Client_Width);
    for (const auto& [name, anlass] : anlässe) {
        SCOPED_TRACE(name);
        page->resize(c->State().Client_Width + 300, page->height());
        anlass(c);
        EXPECT_TRUE(c->State().HScroll_Active);
        EXPECT_FALSE(c->State().VScroll_Active);
        EXPECT_EQ(page->width(), c->State().Client_Width + 300);
        EXPECT_EQ(c->HScroll()->maximum(), 300);
        page->resize(c->State().Client_Width - 50, page->height());
        anlass(c);
        EXPECT_FALSE(c->State().HScroll_Active);
        EXPECT_EQ(page->width(), c->State().Client_Width);
    }
}

TEST_F(Tab2, ResizingBelowTheStripKeepsTenPixelsOfPage)
{
    UVO_2013_Tab2_* c = Place_Shown();
    c->Add(QStringLiteral("Eins"));
    const int header = c->get_Tab_Header_Height();
    site->Set_Height(15 * 5);
    QApplication::processEvents();
    EXPECT_EQ(c->height(), header + 10);
}

TEST_F(Tab2, BeginUpdateCoversUntilEndUpdateOrTheNextRedraw)
{
    UVO_2013_Tab2_* c = Place_Shown();
    c->BeginUpdate();
    EXPECT_FALSE(c->Cover_Shown());  // no tabs, no cover
    c->Add(QStringLiteral("Eins"));
    c->BeginUpdate();
    EXPECT_TRUE(c->Cover_Shown());
    c->EndUpdate();
    EXPECT_FALSE(c->Cover_Shown());
    c->BeginUpdate();
    c->Refresh();
    EXPECT_FALSE(c->Cover_Shown());
}

// Pages of a long print job: each appended tab is measured and placed
// alone; the strip looks as a full redraw of the same tabs paints it.
TEST_F(Tab2, AppendedTabsAreLaidOutAloneAndPaintedAsAFullRedrawPaintsThem)
{
    UVO_2013_Tab2_* c = Place_Shown();
    c->Add(QStringLiteral("Seite 1"));
    c->Add(QStringLiteral("Seite 2"));
    const int vorher = c->Full_Redraws();
    for (int n = 3; n <= 300; ++n) c->Add(QStringLiteral("Seite ") + QString::number(n));
    EXPECT_EQ(c->Full_Redraws(), vorher);
    EXPECT_TRUE(c->Right_Scroll_Button()->isVisible());
    const QImage angehängt = c->Strip_Image().copy();
    std::vector<Tab_Rect> rechtecke;
    for (int32_t i = 1; i <= 300; ++i) rechtecke.push_back(c->get_Tab_RECT(i));
    c->Refresh();
    EXPECT_EQ(c->Full_Redraws(), vorher + 1);
    EXPECT_EQ(c->Strip_Image(), angehängt);
    for (int32_t i = 1; i <= 300; ++i) ASSERT_EQ(c->get_Tab_RECT(i), rechtecke[size_t(i - 1)]) << i;
    // Choosing the last page repaints the strip in full once.
    c->set_Tab_Index(300);
    EXPECT_EQ(c->Full_Redraws(), vorher + 2);
    EXPECT_TRUE(c->State().Tab(300).selected);
}

TEST_F(Tab2, TheStripTakesItsBackgroundFromTheHostWhenAsked)
{
    UVO_2013_Tab2_* c = Place_Shown();
    c->Let_BackColor_Tab(Ole_RGB(10, 20, 30));
    c->Add(QStringLiteral("Eins"));
    const int x = c->width() - 3;  // right of all tabs, above the base line
    EXPECT_EQ(c->Strip_Image().pixel(x, 2), qRgb(10, 20, 30));
    c->Let_Tab_BackGround_from_Parent(true);
    EXPECT_EQ(c->Strip_Image().pixel(x, 2), qRgb(240, 240, 240));  // the form's colour
}

TEST_F(Tab2, OnAScreenOfTwiceTheDensityTheStripIsPaintedInItsDevicePixels)
{
    UVO_2013_Tab2_* c = Place_Shown();
    c->Add(QStringLiteral("Eingabewerte"));
    c->Add(QStringLiteral("Seite 2"));
    QWidget* strip = c->Strip();
    EXPECT_EQ(c->Strip_Image().devicePixelRatio(), 1.0);
    // The strip as a screen of twice the density shows it.
    QImage bild(strip->size() * 2, QImage::Format_RGB32);
    bild.setDevicePixelRatio(2);
    strip->render(&bild);
    EXPECT_EQ(c->Strip_Image().devicePixelRatio(), 2.0);
    EXPECT_EQ(c->Strip_Image().size(), strip->size() * 2);
    // A line of the strip covers both device pixels of each of its pixels:
    // the top edge of the second tab, from its left to its right end.
    const Tab_Record& t = c->State().Tab(2);
    const QRgb rand = bild.pixel(2 * (t.Tab_Left + 2), 2 * t.Tab_Top);
    for (int x = 2 * (t.Tab_Left + 1); x < 2 * (t.Tab_Right - 1); ++x) {
        ASSERT_EQ(bild.pixel(x, 2 * t.Tab_Top), rand) << x;
        ASSERT_EQ(bild.pixel(x, 2 * t.Tab_Top + 1), rand) << x;
    }
    // The caption is drawn at the density: neighbouring device pixels of one
    // pixel of the strip differ along its strokes, which a picture of the
    // strip's own size stretched to twice would never show.
    const Tab_Record& e = c->State().Tab(1);
    int innen = 0;
    for (int y = 2 * e.Text_Top; y < 2 * (e.Text_Top + e.Text_Height); ++y)
        for (int x = 2 * e.Text_Left; x < 2 * (e.Text_Left + e.Text_Width); x += 2)
            innen += bild.pixel(x, y) != bild.pixel(x + 1, y);
    EXPECT_GT(innen, 50);
}

TEST_F(Tab2, ClearKeepsTheOldStripAndGivesATakenForeignPageBack)
{
    UVO_2013_Tab2_* c = Place_Shown();
    c->Let_Can_SetParent(true);
    Ole_Form other(QStringLiteral("Fremd"), form->Environment());
    Ole_Frame* foreign = other.Add_Frame(QStringLiteral("Seite"), 0, 0, 1500, 1500);
    Ole_Frame* own = form->Add_Frame(QStringLiteral("Eigen"), 0, 0, 1500, 1500);
    c->Add(QStringLiteral("Fremd"), foreign, QString(), QString(), false, true);
    c->Add(QStringLiteral("Eigen"), own, QString(), QString(), false, true);
    EXPECT_EQ(foreign->parentWidget(), c);
    EXPECT_EQ(own->parentWidget(), c);
    EXPECT_TRUE(c->State().Tab(1).Frame_Foreign);
    EXPECT_FALSE(c->State().Tab(2).Frame_Foreign);
    const QImage before = c->Strip_Image();
    c->Clear();
    EXPECT_EQ(c->get_Tab_Count(), 0);
    EXPECT_EQ(c->get_Tab_Index(), 0);
    EXPECT_EQ(c->Strip_Image(), before);  // no redraw until the next Add or Refresh
    EXPECT_EQ(foreign->parentWidget(), &other);
    EXPECT_EQ(own->parentWidget(), c);
}

TEST_F(Tab2, KeysTypedInAScrollButtonReachTheStrip)
{
    UVO_2013_Tab2_* c = Place_Shown();
    for (int i = 1; i <= 20; ++i) c->Add(QStringLiteral("Seite %1").arg(i));
    QWidget* right = c->findChild<QWidget*>(QStringLiteral("Right_Button"));
    ASSERT_TRUE(right);
    Key(right, Qt::Key_End);
    EXPECT_EQ(c->get_Tab_Index(), 20);
}

TEST(Tab2_Library, RegistersItselfAndCreatesStripsByProgid)
{
    Memory_Com_Registry registry;
    QString error;
    const QString path = QDir(QStringLiteral(KORVAT_LIBRARY_DIR)).filePath(QStringLiteral("UVO_2013_Tab2.so"));
    ASSERT_TRUE(Object_Loader::Register_Library(registry, path, &error)) << error.toStdString();
    Object_Loader loader(registry);
    Ole_Form form(QStringLiteral("Form1"));
    auto control = loader.Create_Object(QStringLiteral("UVO_2013_Tab2.UVO_2013_Tab2_"), &error);
    ASSERT_TRUE(control) << error.toStdString();
    EXPECT_EQ(control->Class_Name(), QStringLiteral("UVO_2013_Tab2_"));
    EXPECT_EQ(UVO_2013_Tab2_::Members().Member(QStringLiteral("hwnd"))->Dispid, 0x6803002D);
    EXPECT_EQ(UVO_2013_Tab2_::Members().Member(QStringLiteral("get_Tab_Visible"))->Dispid, 0x68030000);
    EXPECT_EQ(UVO_2013_Tab2_::Members().Member(QStringLiteral("Tab_min_Width"))->Dispid, 0x6803000E);
    EXPECT_EQ(UVO_2013_Tab2_::Members().Event(QStringLiteral("TabSrcollTab"))->Dispid, 7);
    EXPECT_EQ(UVO_2013_Tab2_::Members().Event(QStringLiteral("Scroll"))->Dispid, 12);
}

}  // namespace tab2_test
