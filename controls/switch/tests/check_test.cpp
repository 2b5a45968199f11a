/*
 * Checks the check box as a host and a user meet it: defaults, stored keys, member numbers, the
 * container's font and colour, clicks and keys, hover, and the painted pixels. The tests place
 * controls through Check_Fixture, drive them by property writes or simulated input, and compare
 * values, event counts, Paint_Count or single pixels. Two pieces of shared state decide the order
 * of steps: the module, which holds back painting until its controls are shown, and the fixture's
 * timers, which a test moves on with Advance.
 */
#include "controls/switch/tests/check_fixture.h"
#include "controls/switch/tests/window_click.h"

#include "hosting/Ole_Variant.h"

namespace check_test {

namespace {
// Also the colour expected wherever a control paints nothing but its background, since a new one
// takes over its container's back colour.
const QRgb Form_Grey = qRgb(240, 240, 240);
// The order counts, because the list is compared as a whole with Keys(). It names 26 keys, one for
// each property except the read-only hWnd.
const QStringList Written_Keys = {
    QStringLiteral("BackColor"),      QStringLiteral("Style"),         QStringLiteral("Alignment"),
    QStringLiteral("BorderDraw"),     QStringLiteral("BorderColor"),   QStringLiteral("BackColor_Auto_Ambiente"),
    QStringLiteral("BackColor_Icon"), QStringLiteral("Farbverlauf"),   QStringLiteral("from_Color"),
    QStringLiteral("to_Color"),       QStringLiteral("Picture_Add_X"), QStringLiteral("Picture_Add_Y"),
    QStringLiteral("Text_Add_X"),     QStringLiteral("Text_Add_Y"),    QStringLiteral("Value"),
    QStringLiteral("Enabled"),        QStringLiteral("Font"),          QStringLiteral("Font_Focus"),
    QStringLiteral("ForeColor"),      QStringLiteral("MouseIcon"),     QStringLiteral("MousePointer"),
    QStringLiteral("Picture"),        QStringLiteral("SwitchPicture"), QStringLiteral("ShowFocus"),
    QStringLiteral("Caption"),        QStringLiteral("SwitchCaption")};

QImage Red_Square()
{
    QImage img(10, 10, QImage::Format_ARGB32);
    img.fill(qRgb(255, 0, 0));
    return img;
}
}  // namespace

using Check = Check_Fixture;

// Properties and persistence ------------------------------------------------------------

TEST_F(Check, ANewInstanceTakesItsNewDefaults)
{
    UVO_2013_Check_* c = Place();
    EXPECT_EQ(c->Caption(), QStringLiteral("Check"));
    EXPECT_EQ(c->Style(), Style_Enum::Style_Text_Grafik);
    EXPECT_EQ(c->Alignment(), Alignment_Enum::Links);
    EXPECT_TRUE(c->BackColor_Auto_Ambiente());
    EXPECT_TRUE(c->ShowFocus());
    EXPECT_EQ(c->Value(), 0);
    // 13339754 is 0xCB8C6A with red in the low byte, so the border is (106, 140, 203), the colour
    // the painting tests look for.
    EXPECT_EQ(c->BorderColor(), 13339754u);
    EXPECT_EQ(c->to_Color(), 16119285u);
    // With 0x80 in the high byte an OLE_COLOR names a system colour by its index instead of
    // holding red, green and blue.
    EXPECT_EQ(c->ForeColor(), 0x80000012u);
    EXPECT_EQ(c->Face().Face_Style, ButtonStyle_Enum::Switch);
    EXPECT_EQ(c->Picture(), c->Marks().Value_0_Clear);
    EXPECT_EQ(c->SwitchPicture(), c->Marks().Value_1_Clear);
    EXPECT_FALSE(c->User_Picture());
    ASSERT_TRUE(c->Font() && c->Font_Focus());
    EXPECT_EQ(c->Font()->Name, QStringLiteral("Segoe UI"));
    EXPECT_FALSE(c->Font()->Bold);
    EXPECT_TRUE(c->Font_Focus()->Bold);
    // Two separate objects, so that bold on the focus font leaves the normal one alone.
    EXPECT_NE(c->Font(), c->Font_Focus());
}

TEST_F(Check, AnUntouchedNewInstanceWritesEveryKeyAndNoDefaultMark)
{
    Place();
    const Property_Bag bag = site->Save();
    EXPECT_EQ(bag.Keys(), Written_Keys);
    Picture_Ref p;
    EXPECT_EQ(Variant_To_Picture(bag.Read_Property(QStringLiteral("Picture")), p), Ole_Error::None);
    // The control shows its default mark, yet the key holds an empty picture. A stored mark would
    // come back as a user picture and no longer follow BackColor_Icon.
    EXPECT_EQ(Picture_Handle(p), 0);
    EXPECT_EQ(bag.Read_Property(QStringLiteral("Caption")).toString(), QStringLiteral("Check"));
}

TEST_F(Check, ALoadedInstanceTakesTheReadDefaultsForMissingKeys)
{
    // An empty bag is not the same as no bag: the control counts as loaded, and missing keys take
    // read defaults that differ from a new instance's, such as False for BackColor_Auto_Ambiente
    // and Toolbar for the face.
    const Property_Bag empty;
    UVO_2013_Check_* c = Place(nullptr, &empty);
    EXPECT_FALSE(c->BackColor_Auto_Ambiente());
    EXPECT_EQ(c->Face().Face_Style, ButtonStyle_Enum::Toolbar);
    EXPECT_EQ(c->Caption(), QStringLiteral("Check"));
    EXPECT_EQ(c->Style(), 2);
    EXPECT_EQ(c->BackColor(), Ole_RGB(255, 255, 255));
    EXPECT_EQ(c->Picture(), c->Marks().Value_0_Clear);
    ASSERT_TRUE(c->Font());
    EXPECT_EQ(c->Font()->Name, QStringLiteral("Segoe UI"));
}

TEST_F(Check, ASavedInstanceLoadsBackWithItsUserPictureAndStoredFonts)
{
    UVO_2013_Check_* c = Place();
    c->Let_Value(1);
    c->Let_Caption(QStringLiteral("Verbau"));
    c->Set_Picture(New_Picture(Red_Square()));
    c->Set_Font(New_Font(QStringLiteral("Courier New"), 12, false, true));
    c->Let_BackColor_Icon(true);
    Property_Bag bag;
    // The bag passes through its stored form before it is read, so the picture and the fonts are
    // rebuilt from data and not handed on as the same objects.
    ASSERT_TRUE(bag.Load(site->Save().Save()));

    UVO_2013_Check_* d = Place(nullptr, &bag);
    EXPECT_EQ(d->Value(), 1);
    EXPECT_EQ(d->Caption(), QStringLiteral("Verbau"));
    EXPECT_TRUE(d->User_Picture());
    EXPECT_EQ(d->Picture()->Image().pixel(3, 3), qRgb(255, 0, 0));
    EXPECT_FALSE(d->User_SwitchPicture());
    EXPECT_EQ(d->SwitchPicture(), d->Marks().Value_1_White);  // default mark for BackColor_Icon True
    ASSERT_TRUE(d->Font());
    EXPECT_EQ(d->Font()->Name, QStringLiteral("Courier New"));  // Init_Font_Nothing leaves it
    EXPECT_TRUE(d->Font()->Italic);
}

TEST_F(Check, AKeyOfTheWrongKindLeavesItsPropertyAsItWas)
{
    Property_Bag bag;
    bag.Write_Property(QStringLiteral("Style"), QStringLiteral("breit"));
    // Above 32767, the largest 16-bit integer, so the conversion fails just as it does for the
    // text under Style.
    bag.Write_Property(QStringLiteral("Value"), 70000);
    bag.Write_Property(QStringLiteral("Font"), 12);
    bag.Write_Property(QStringLiteral("Caption"), Font_Variant(New_Font(QStringLiteral("Arial"), 8)));
    bag.Write_Property(QStringLiteral("Alignment"), QStringLiteral("3"));
    UVO_2013_Check_* c = Place(nullptr, &bag);
    // This is the value from before the read, not the 2 that a missing key gives: a key that is
    // present but cannot be converted does not fall back to the read default. The empty Caption
    // below follows the same rule.
    EXPECT_EQ(c->Style(), 0);  // as before the read
    EXPECT_EQ(c->Value(), 0);
    EXPECT_EQ(c->Caption(), QString());
    EXPECT_EQ(c->Alignment(), 3);  // a numeric text is a number
    ASSERT_TRUE(c->Font());        // filled by Init_Font_Nothing
    EXPECT_EQ(c->Font()->Name, QStringLiteral("Segoe UI"));
}

TEST_F(Check, ValueOutsideTheIntegerRangeOverflowsAndStoresNothing)
{
    UVO_2013_Check_* c = Place_Shown();
    // 40000 lies above 32767, so it is refused and the 0 stays. The -1 below is in range and is
    // kept as written, not turned into 1.
    EXPECT_EQ(c->Let_Value(40000), Ole_Error::Overflow);
    EXPECT_EQ(c->Value(), 0);
    EXPECT_EQ(c->Let_Value(-1), Ole_Error::None);
    EXPECT_EQ(c->Value(), -1);
}

TEST_F(Check, PropertiesCanBeReachedByMemberNumber)
{
    UVO_2013_Check_* c = Place_Shown();
    const Member_Table& t = UVO_2013_Check_::Members();
    EXPECT_EQ(t.Member(QStringLiteral("BackColor"))->Dispid, 0x6803001A);
    EXPECT_EQ(t.Member(QStringLiteral("Value"))->Dispid, 0x68030017);
    EXPECT_EQ(t.Member(QStringLiteral("hWnd"))->Dispid, 0x68030007);
    EXPECT_EQ(t.Member(QStringLiteral("MouseIcon"))->Dispid, 0x68030006);
    EXPECT_EQ(t.Member(QStringLiteral("ShowFocus"))->Dispid, 0x68030000);
    EXPECT_EQ(t.Member(QStringLiteral("get_Ambiente_BackColor"))->Dispid, 0x60030039);
    EXPECT_EQ(t.Event(QStringLiteral("Resize"))->Dispid, 8);

    EXPECT_EQ(Invoke_Put(*c, t, 0x68030017, 1), Ole_Error::None);
    EXPECT_EQ(c->Value(), 1);
    // Range and type failures come back as codes of their own, and neither touches the 1 stored
    // before.
    EXPECT_EQ(Invoke_Put(*c, t, 0x68030017, 40000), Ole_Error::Overflow);
    EXPECT_EQ(Invoke_Put(*c, t, 0x68030017, QStringLiteral("ein")), Ole_Error::Type_Mismatch);
    EXPECT_EQ(c->Value(), 1);
    EXPECT_EQ(Invoke_Put(*c, t, 0x68030002, QStringLiteral("Per Nummer")), Ole_Error::None);
    QVariant caption, hwnd;
    EXPECT_EQ(Invoke_Get(*c, t, 0x68030002, caption), Ole_Error::None);
    EXPECT_EQ(caption.toString(), QStringLiteral("Per Nummer"));
    EXPECT_EQ(Invoke_Put(*c, t, 0x68030007, 5), Ole_Error::Not_Available);  // hWnd is read only
    EXPECT_EQ(Invoke_Get(*c, t, 0x68030007, hwnd), Ole_Error::None);
    EXPECT_EQ(hwnd.toInt(), site->Handle());
}

TEST(Check_Members, TheInterfaceKeepsItsNumbers)
{
    // The check box's interface in its declared order: properties count
    // down from 0x68030000 + 26 for the first to 0x68030000 for the last.
    const char* const properties[] = {"BackColor",      "BackColor_Auto_Ambiente",
                                      "BackColor_Icon", "Value",
                                      "Alignment",      "Farbverlauf",
                                      "BorderDraw",     "Picture_Add_X",
                                      "Text_Add_X",     "Text_Add_Y",
                                      "Picture_Add_Y",  "Style",
                                      "Enabled",        "Font",
                                      "Font_Focus",     "ForeColor",
                                      "from_Color",     "BorderColor",
                                      "to_Color",       "hWnd",
                                      "MouseIcon",      "MousePointer",
                                      "Picture",        "SwitchPicture",
                                      "Caption",        "SwitchCaption",
                                      "ShowFocus"};
    const char* const events[] = {"Click",     "KeyPress", "KeyDown",   "KeyUp",
                                  "MouseDown", "MouseUp",  "MouseMove", "Resize"};
    const Member_Table& t = UVO_2013_Check_::Members();
    // k is 26 for BackColor, giving 0x6803001A, and 0 for ShowFocus. Value is fourth in the list,
    // so it gets 26 - 3 = 23, or 0x68030017.
    int32_t k = 26;
    for (const char* name : properties) {
        const Member_Info* m = t.Member(QString::fromLatin1(name));
        // Has to be an ASSERT, since the lines after it dereference m.
        ASSERT_NE(m, nullptr) << name;
        EXPECT_EQ(m->Dispid, 0x68030000 + k) << name;
        EXPECT_EQ(m->Kind, Member_Kind::Property) << name;
        EXPECT_EQ(m->Read_Only, qstrcmp(name, "hWnd") == 0) << name;
        --k;
    }
    // Events count upwards from 1 in the listed order, which makes Resize, the eighth, number 8.
    int32_t e = 1;
    for (const char* name : events) EXPECT_EQ(t.Event(QString::fromLatin1(name))->Dispid, e++) << name;
    EXPECT_EQ(t.Events().size(), 8u);
    // The 27 properties plus nine routines; events are counted apart.
    EXPECT_EQ(t.Members().size(), 27u + 9u);
    EXPECT_EQ(t.Member(QStringLiteral("Refresh"))->Dispid, 0x60030030);
    EXPECT_EQ(t.Member(QStringLiteral("Redraw_Button"))->Dispid, 0x60030032);
    EXPECT_EQ(t.Member(QStringLiteral("get_Ambiente_BackColor"))->Dispid, 0x60030039);
}

TEST_F(Check, EveryPropertyWriteTellsTheContainer)
{
    UVO_2013_Check_* c = Place_Shown();
    c->Let_Caption(QStringLiteral("A"));
    c->Let_BorderDraw(true);
    // There is no user picture to remove here, yet the write is still reported to the container.
    c->Set_Picture(nullptr);
    EXPECT_EQ(site->Changed_Properties(),
              (QStringList{QStringLiteral("Caption"), QStringLiteral("BorderDraw"), QStringLiteral("Picture")}));
}

TEST_F(Check, SettingNoPictureBringsBackTheDefaultMarkAndBackcolorIconSwapsIt)
{
    UVO_2013_Check_* c = Place_Shown();
    c->Set_Picture(New_Picture(Red_Square()));
    EXPECT_TRUE(c->User_Picture());
    // A picture object without an image counts as no picture, just as null does.
    c->Set_Picture(std::make_shared<const Std_Picture>());
    EXPECT_FALSE(c->User_Picture());
    EXPECT_EQ(c->Picture(), c->Marks().Value_0_Clear);
    // With no user picture set, both marks follow this flag from the clear to the white variant.
    c->Let_BackColor_Icon(true);
    EXPECT_EQ(c->Picture(), c->Marks().Value_0_White);
    EXPECT_EQ(c->SwitchPicture(), c->Marks().Value_1_White);
}

// Container routines -----------------------------------------------------------------------

TEST_F(Check, AControlInAFrameTakesTheFramesFontAndBackColour)
{
    // The two nested frames have different fonts and colours, so the checks below show that the
    // nearest container is asked and not the outer one.
    Ole_Frame* outer = form->Add_Frame(QStringLiteral("Frame1"), 0, 0, 4000, 3000);
    Ole_Frame* inner = form->Add_Frame(QStringLiteral("Picture1"), 100, 100, 3000, 2000, outer);
    outer->Set_Font(New_Font(QStringLiteral("Arial"), 11));
    outer->Set_BackColor(Ole_RGB(1, 1, 1));
    inner->Set_Font(New_Font(QStringLiteral("Tahoma"), 10, false, true));
    inner->Set_BackColor(Ole_RGB(200, 220, 240));
    UVO_2013_Check_* c = Place(inner);
    EXPECT_TRUE(c->exist_Container());
    EXPECT_EQ(c->Font()->Name, QStringLiteral("Tahoma"));
    EXPECT_DOUBLE_EQ(c->Font()->Size, 10);
    EXPECT_TRUE(c->Font()->Italic);
    EXPECT_FALSE(c->Font()->Bold);
    EXPECT_TRUE(c->Font_Focus()->Bold);
    EXPECT_FALSE(inner->Font()->Bold);  // the container's font stays as it was
    EXPECT_EQ(c->get_Ambiente_BackColor(), static_cast<int32_t>(Ole_RGB(200, 220, 240)));
    // The ambient properties are still the form's.
    EXPECT_EQ(c->Ambient().Font->Name, QStringLiteral("Segoe UI"));
}

namespace {
// A container whose Name cannot be read.
class Nameless_Box : public QWidget, public Ole_Container {
public:
    // Being the parent, the form deletes the box; form_ is only a reference and must outlive it.
    explicit Nameless_Box(Ole_Form& form) : QWidget(&form), form_(form) { resize(200, 100); }
    std::optional<QString> Container_Name() const override { return std::nullopt; }
    // The box does answer for colour and font, with values that must not turn up in the control,
    // so the unreadable Name alone decides that it does not count as a container.
    OLE_COLOR Container_BackColor() const override { return Ole_RGB(9, 9, 9); }
    Font_Ref Container_Font() const override { return New_Font(QStringLiteral("Arial"), 20); }
    QWidget* Container_Widget() override { return this; }
    Scale_Mode Container_Scale_Mode() const override { return Scale_Mode::Twips; }
    Site_Host& Container_Host() override { return form_; }

private:
    Ole_Form& form_;
};
}  // namespace

TEST_F(Check, WithoutAReachableContainerTheAmbientFontAndColourAreUsedUnchanged)
{
    // Bold here makes an unchanged copy recognisable: the control's normal font then has to be
    // bold as well.
    form->Set_Font(New_Font(QStringLiteral("Segoe UI"), 9, true));
    auto* box = new Nameless_Box(*form);
    UVO_2013_Check_* c = Place(box);
    EXPECT_FALSE(c->exist_Container());
    EXPECT_EQ(c->Font()->Name, QStringLiteral("Segoe UI"));
    EXPECT_TRUE(c->Font()->Bold);
    Font_Ref f;
    bool focus = true;
    c->Init_Font(f, focus);
    EXPECT_EQ(f->Name, QStringLiteral("Segoe UI"));
    EXPECT_NE(f, form->Font());  // a copy, not the ambient object
    EXPECT_EQ(c->get_Ambiente_BackColor(), static_cast<int32_t>(Ole_RGB(240, 240, 240)));
    // Init_Font_Nothing leaves a font that is there.
    Font_Ref kept = New_Font(QStringLiteral("Courier New"), 7);
    const Font_Ref before = kept;
    c->Init_Font_Nothing(kept, focus);
    EXPECT_EQ(kept, before);
}

TEST_F(Check, AFormWhoseNameCannotBeReadCountsAsNoContainer)
{
    form->Set_Container_Reachable(false);
    UVO_2013_Check_* c = Place();
    EXPECT_FALSE(c->exist_Container());
    // The same control now answers true, so exist_Container asks for the Name at each call and
    // keeps no earlier answer.
    form->Set_Container_Reachable(true);
    EXPECT_TRUE(c->exist_Container());
}

// Turning over ------------------------------------------------------------------------------

TEST_F(Check, AClickTurnsItOverAndRaisesClickOnce)
{
    UVO_2013_Check_* c = Place_Shown();
    int clicks = 0;
    QObject::connect(c, &Switch_Control::Click, [&] { ++clicks; });
    Click(c);
    EXPECT_EQ(c->Value(), 1);
    EXPECT_EQ(clicks, 1);
    Click(c->Control_Caption(), QPoint(2, 2));  // the caption label counts as the control
    EXPECT_EQ(c->Value(), 0);
    EXPECT_EQ(clicks, 2);
    c->Let_Value(5);
    EXPECT_EQ(clicks, 2);  // a host's write raises nothing
    // Any non-zero value counts as on, so the click takes 5 to 0 and not to 1.
    Click(c);
    EXPECT_EQ(c->Value(), 0);
}

TEST_F(Check, AMouseClickThroughTheWindowOnItsCaptionTurnsItOver)
{
    UVO_2013_Check_* c = Place_Shown();
    c->Let_Caption(QStringLiteral("herstellen"));
    int clicks = 0;
    QObject::connect(c, &Switch_Control::Click, [&] { ++clicks; });
    // The label lies over the control, so a click through the window meets the label first and
    // must still turn the box over.
    QLabel* caption = c->Control_Caption();
    ASSERT_TRUE(caption->isVisible());
    Window_Click(caption, caption->rect().center());
    EXPECT_EQ(c->Value(), 1);
    EXPECT_EQ(clicks, 1);
    Window_Click(caption, caption->rect().center());
    EXPECT_EQ(c->Value(), 0);
    EXPECT_EQ(clicks, 2);
}

// Anywhere on the box: the mark, the caption label, the face beside them.
TEST_F(Check, APressAndReleaseAnywhereOnTheBoxRaisesOneClick)
{
    UVO_2013_Check_* c = Place_Shown();
    c->Let_Caption(QStringLiteral("vorgeben"));
    // No reset between the clicks is needed, unlike for the option button, because a check box
    // raises Click from either state. The empty list means that no tried point lost its click.
    EXPECT_EQ(Clicks_Lost_Over(c, 2), std::vector<QPoint>{});
}

TEST_F(Check, SpaceAndEnterTurnItOverAndTheHostSeesKeyAsciiZero)
{
    UVO_2013_Check_* c = Place_Shown();
    QList<int> seen;
    int clicks = 0, downs = 0;
    // KeyPress and KeyDown pass references to the sender's variables, so both slots are connected
    // to run inside the emission.
    QObject::connect(
        c, &Switch_Control::KeyPress, c, [&](int16_t& k) { seen << k; }, Qt::DirectConnection);
    QObject::connect(
        c, &Switch_Control::KeyDown, c, [&](int16_t&, int16_t&) { ++downs; }, Qt::DirectConnection);
    QObject::connect(c, &Switch_Control::Click, [&] { ++clicks; });
    Key(c, Qt::Key_Space, QStringLiteral(" "));
    EXPECT_EQ(c->Value(), 1);
    Key(c, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(c->Value(), 0);
    Key(c, Qt::Key_A, QStringLiteral("a"));
    EXPECT_EQ(c->Value(), 0);
    // Space and Return turn the box over and reach the host as 0 instead of 32 and 13, while the
    // letter a keeps its 97. KeyDown is raised for all three.
    EXPECT_EQ(seen, (QList<int>{0, 0, 97}));
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(downs, 3);
}

TEST_F(Check, ADisabledControlTakesNoClicksAndStopsHovering)
{
    UVO_2013_Check_* c = Place_Shown();
    Point_At(c, QPoint(5, 5));
    Mouse(c, QEvent::MouseMove, QPoint(5, 5));
    EXPECT_TRUE(c->Face().Mouse_Over);
    // Hover ends with this write itself; no timer is advanced here that could end it later.
    c->Let_Enabled(false);
    EXPECT_FALSE(c->Face().Mouse_Over);
    EXPECT_FALSE(c->Out_Control().Enabled());
    Click(c);
    EXPECT_EQ(c->Value(), 0);
}

// Hover and pressed ---------------------------------------------------------------------------

TEST_F(Check, HoverStartsOnTheFirstMoveAndEndsWhenTheTimerFindsThePointerOutside)
{
    UVO_2013_Check_* c = Place_Shown();
    EXPECT_FALSE(c->Out_Control().Enabled());
    // Point_At sets where the pointer is, which the hover timer asks for, while Mouse delivers the
    // event. A test needs both for a real move, and Point_At alone for a pointer that leaves
    // without an event.
    Point_At(c, QPoint(10, 10));
    Mouse(c, QEvent::MouseMove, QPoint(10, 10));
    EXPECT_TRUE(c->Face().Mouse_Over);
    EXPECT_TRUE(c->Out_Control().Enabled());
    timers->Advance(50);
    EXPECT_TRUE(c->Face().Mouse_Over);
    // The window's left edge is outside: inside means strictly inside.
    Point_At(c, QPoint(0, 10));
    timers->Advance(10);
    EXPECT_FALSE(c->Face().Mouse_Over);
    EXPECT_FALSE(c->Out_Control().Enabled());
}

TEST_F(Check, TheHoverLookGoesWithAClickAndComesBackWithTheNextMove)
{
    UVO_2013_Check_* c = Place_Shown();
    Point_At(c, QPoint(10, 10));
    Mouse(c, QEvent::MouseMove, QPoint(10, 10));
    Click(c, QPoint(10, 10));
    // The pointer has not left the control: the click itself ended the hover and its timer, and it
    // takes another move to start them again.
    EXPECT_FALSE(c->Face().Mouse_Over);
    EXPECT_FALSE(c->Out_Control().Enabled());
    EXPECT_EQ(Pixel(c, 0, 0), Form_Grey);
    Mouse(c, QEvent::MouseMove, QPoint(11, 10));
    EXPECT_TRUE(c->Face().Mouse_Over);
    EXPECT_EQ(Pixel(c, 0, 0), qRgb(126, 180, 234));
}

TEST_F(Check, HoldingTheButtonOutsideShowsTheNormalFaceAndComingBackThePressedOne)
{
    UVO_2013_Check_* c = Place_Shown();
    Point_At(c, QPoint(10, 10));
    Mouse(c, QEvent::MouseMove, QPoint(10, 10));
    Mouse(c, QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(Pixel(c, 0, 0), qRgb(86, 157, 229));
    // 300 lies beyond the width of 120 pixels. The timer has to go on while the button is held,
    // because no move event is sent below and only a tick can notice that the pointer has come
    // back.
    Point_At(c, QPoint(300, 10));
    timers->Advance(10);
    EXPECT_FALSE(c->Face().Mouse_Over);
    EXPECT_TRUE(c->Out_Control().Enabled());  // the held button keeps the watch going
    EXPECT_EQ(Pixel(c, 0, 0), Form_Grey);
    Point_At(c, QPoint(10, 10));
    timers->Advance(10);
    EXPECT_TRUE(c->Face().Mouse_Over);
    EXPECT_EQ(Pixel(c, 0, 0), qRgb(86, 157, 229));
    // Released outside: no click, and the next tick outside ends the watch.
    Point_At(c, QPoint(300, 10));
    Mouse(c, QEvent::MouseButtonRelease, QPoint(300, 10), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(c->Value(), 0);
    timers->Advance(10);
    EXPECT_FALSE(c->Out_Control().Enabled());
}

// Painting ------------------------------------------------------------------------------------------

TEST_F(Check, NothingPaintsBeforeShowAndUnforcedRepaintsPaintOnlyOnAChange)
{
    // Placed but not shown, so the shared Initializing flag is still set: even Refresh paints
    // nothing, and Draw_Key stays empty.
    UVO_2013_Check_* c = Place();
    EXPECT_TRUE(module.Initializing);
    c->Refresh();
    EXPECT_EQ(c->Paint_Count(), 0);
    EXPECT_TRUE(c->Face().Draw_Key.isEmpty());
    Show();
    EXPECT_FALSE(module.Initializing);
    EXPECT_GE(c->Paint_Count(), 1);
    c->Redraw_Button();  // catches up the ambient colour in the key, if it has not yet
    // From here on paints are compared by difference, since showing the control may have painted
    // it more than once.
    const int settled = c->Paint_Count();
    c->Redraw_Button();
    c->Redraw_Button();
    EXPECT_EQ(c->Paint_Count(), settled);
    c->Redraw_Button(true);
    EXPECT_EQ(c->Paint_Count(), settled + 1);
    c->Let_Alignment(Alignment_Enum::Rechts);  // a value in the key
    EXPECT_EQ(c->Paint_Count(), settled + 2);
    c->Let_BorderColor(Ole_RGB(1, 2, 3));  // outside the key: forced by its Let
    EXPECT_EQ(c->Paint_Count(), settled + 3);
    // Another instance of the library on this thread holds back every paint until it is shown.
    Site_Host::Placement hidden;
    hidden.Name = QStringLiteral("Hidden");
    hidden.Width = 1500;
    hidden.Height = 300;
    hidden.Visible = false;
    // Creating this control sets the shared flag again, although c is already on screen. It falls
    // when this one becomes visible, and c can then paint as before.
    Control_Site* second = form->Add_Control(std::make_unique<UVO_2013_Check_>(module), hidden);
    EXPECT_TRUE(module.Initializing);
    c->Refresh();
    EXPECT_EQ(c->Paint_Count(), settled + 3);
    second->Set_Visible(true);
    EXPECT_FALSE(module.Initializing);
    c->Refresh();
    EXPECT_EQ(c->Paint_Count(), settled + 4);
}

TEST_F(Check, TheStateKeyJoinsTheFaceValues)
{
    UVO_2013_Check_* c = Place_Shown();
    c->Redraw_Button(true);  // takes the container's colour into the face
    // The parts are joined without separators, with True written as -1. 15790320 is 0xF0F0F0, the
    // form's grey of 240 taken over as back colour; 16777215 is white and 16119285 is 0xF5F5F5,
    // the default to_Color.
    EXPECT_EQ(c->State_Key(), QStringLiteral("00-115790320") + QStringLiteral("0") + QStringLiteral("0") +
                                  QStringLiteral("-1") + QStringLiteral("0") + QStringLiteral("0") +
                                  QStringLiteral("2") + QStringLiteral("0") + QStringLiteral("Check") +
                                  QStringLiteral("0") + QStringLiteral("16777215") + QStringLiteral("16119285") +
                                  QStringLiteral("0000"));
}

TEST_F(Check, BorderColourShowsThroughItsForcedRepaint)
{
    UVO_2013_Check_* c = Place_Shown();
    c->Let_BorderDraw(true);
    EXPECT_EQ(Pixel(c, 0, 0), qRgb(106, 140, 203));
    // The corner opposite (0, 0) of the 120 x 24 face. Together with the form's grey at (1, 1)
    // this shows a border exactly one pixel wide.
    EXPECT_EQ(Pixel(c, 119, 23), qRgb(106, 140, 203));
    EXPECT_EQ(Pixel(c, 1, 1), Form_Grey);
    c->Let_BorderColor(Ole_RGB(255, 0, 0));
    EXPECT_EQ(Pixel(c, 60, 0), qRgb(255, 0, 0));
}

TEST_F(Check, FocusDrawsTheTwoPixelFocusFrameOverTheBorder)
{
    UVO_2013_Check_* c = Place_Shown();
    c->Let_BorderDraw(true);
    c->Fire_EnterFocus();
    EXPECT_TRUE(c->Face().Has_Focus);
    EXPECT_EQ(Pixel(c, 0, 0), qRgb(51, 153, 255));
    EXPECT_EQ(Pixel(c, 1, 1), qRgb(51, 153, 255));
    EXPECT_EQ(Pixel(c, 2, 2), Form_Grey);
    // The caption changes to Font_Focus, which is bold in a new control, and returns to Font when
    // the focus leaves.
    EXPECT_TRUE(c->Control_Caption()->font().bold());
    c->Fire_ExitFocus();
    EXPECT_EQ(Pixel(c, 0, 0), qRgb(106, 140, 203));
    EXPECT_FALSE(c->Control_Caption()->font().bold());
}

TEST_F(Check, HoverDrawsTheLightBlueRampAndLiftsTheMarkOverItsShadow)
{
    UVO_2013_Check_* c = Place_Shown();
    Point_At(c, QPoint(60, 10));
    Mouse(c, QEvent::MouseMove, QPoint(60, 10));
    // H = 24: red falls 2/3 and green 1/3 a row; row 5: 232.67 and 242.33.
    EXPECT_EQ(Pixel(c, 100, 5), qRgb(233, 242, 252));
    EXPECT_EQ(Pixel(c, 0, 12), qRgb(126, 180, 234));
    // The mark's box (16 x 16 icon, box from 1 to 14) is drawn at (5, 3), its grey shadow at (6, 4).
    EXPECT_EQ(Pixel(c, 6, 4), qRgb(100, 100, 100));
    // The lifted box covers columns 6 to 19 and rows 4 to 17, its shadow columns 7 to 20 and rows
    // 5 to 18. Column 20 and row 18 are therefore the strips where the shadow shows by itself.
    EXPECT_EQ(Pixel(c, 20, 10), qRgb(192, 192, 192));
    EXPECT_EQ(Pixel(c, 13, 18), qRgb(192, 192, 192));
}

TEST_F(Check, PressingUnderThePointerPushesTheMarkDownAndRight)
{
    UVO_2013_Check_* c = Place_Shown();
    Point_At(c, QPoint(60, 10));
    Mouse(c, QEvent::MouseMove, QPoint(60, 10));
    Mouse(c, QEvent::MouseButtonPress, QPoint(60, 10), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(Pixel(c, 100, 2), qRgb(218 - 2, 236 - 1, 252));  // row 2 of the pressed ramp: 216.17, 235
    EXPECT_EQ(Pixel(c, 8, 6), qRgb(100, 100, 100));            // box at (7, 5)
    // The pressed box ends at column 7 + 14 = 21 and its shadow at 8 + 14 = 22, two columns
    // further right than while hovering.
    EXPECT_EQ(Pixel(c, 22, 12), qRgb(192, 192, 192));          // shadow at (8, 6)
}

TEST_F(Check, TheMarksInsideIsWhiteOrShowsTheBackColour)
{
    UVO_2013_Check_* c = Place_Shown();
    // Normal face: box drawn at (6, 4), its inside from (9, 7) to (16, 14).
    EXPECT_EQ(Pixel(c, 7, 5), qRgb(100, 100, 100));
    // This point lies inside the mark and away from the tick, so it reads the same whether the box
    // is on or off. With the clear marks the form's grey shows through.
    EXPECT_EQ(Pixel(c, 16, 8), Form_Grey);
    c->Let_BackColor_Icon(true);
    EXPECT_EQ(Pixel(c, 16, 8), qRgb(255, 255, 255));
    c->Let_Value(1);
    EXPECT_EQ(Pixel(c, 16, 8), qRgb(255, 255, 255));
    EXPECT_EQ(Pixel(c, 13, 12), qRgb(0, 0, 0));  // the tick
}

TEST_F(Check, ADisabledControlShowsTheLightBorderAndTheEmbossedMark)
{
    UVO_2013_Check_* c = Place_Shown();
    c->Let_BorderDraw(true);
    c->Let_Enabled(false);
    EXPECT_EQ(Pixel(c, 0, 0), qRgb(217, 217, 217));
    EXPECT_EQ(Pixel(c, 7, 5), qRgb(160, 160, 160));    // dark parts in the shadow colour
    // The mark is drawn at column 6 and its box ends at 6 + 14 = 20, so column 21 holds nothing
    // but the highlight.
    EXPECT_EQ(Pixel(c, 21, 10), qRgb(255, 255, 255));  // and their highlight one pixel down and right
    EXPECT_FALSE(c->Control_Caption()->isEnabled());
}

// A window disabled while it works (a print disables the main window)
// disables its controls with it: a check box is drawn grey then, and black
// again once the window is enabled, also where it was drawn meanwhile
// (turned on here) and nothing of its own changed since.
TEST_F(Check, AControlDrawnWhileItsWindowWasDisabledIsDrawnEnabledAfterIt)
{
    UVO_2013_Check_* c = Place_Shown();
    c->Let_BorderDraw(true);
    // Disables the form and leaves the control's own Enabled property on, which is why enabling
    // the form alone has to bring the normal colours back.
    form->setEnabled(false);
    EXPECT_EQ(Pixel(c, 0, 0), qRgb(217, 217, 217));
    c->Let_Value(1);
    EXPECT_FALSE(c->Control_Caption()->isEnabled());
    form->setEnabled(true);
    EXPECT_EQ(Pixel(c, 0, 0), qRgb(106, 140, 203));
    EXPECT_EQ(Pixel(c, 13, 12), qRgb(0, 0, 0));  // the tick, black
    EXPECT_TRUE(c->Control_Caption()->isEnabled());
    // Disabled by itself, it stays disabled when its window is enabled again.
    c->Let_Enabled(false);
    form->setEnabled(false);
    form->setEnabled(true);
    EXPECT_EQ(Pixel(c, 0, 0), qRgb(217, 217, 217));
    EXPECT_FALSE(c->Control_Caption()->isEnabled());
}

TEST_F(Check, TheColourRampFillsTheNormalFace)
{
    Site_Host::Placement where;
    UVO_2013_Check_* c = Place(nullptr, nullptr, 1800, 300);  // 20 pixels high
    Show();
    c->Let_BackColor_Auto_Ambiente(false);
    c->Let_Farbverlauf(true);
    EXPECT_EQ(Pixel(c, 100, 0), qRgb(255, 255, 255));
    // The ramp falls from white to the 245 of to_Color over 20 rows. Row 19 comes to 255 - 19 * 10
    // / 20 = 245.5, drawn as 246, so the end colour itself is not reached.
    EXPECT_EQ(Pixel(c, 100, 19), qRgb(246, 246, 246));
}

TEST_F(Check, AmbientBackColourChangesRepaintOnlyByTheirExactName)
{
    UVO_2013_Check_* c = Place_Shown();
    const int before = c->Paint_Count();
    // The comparison respects case, so this name is not taken for BackColor and causes no repaint.
    c->Fire_AmbientChanged(QStringLiteral("backcolor"));
    c->Fire_AmbientChanged(QStringLiteral("Font"));
    EXPECT_EQ(c->Paint_Count(), before);
    // The form tells its controls about the new colour by itself, and exactly one repaint comes of
    // it.
    form->Set_BackColor(Ole_RGB(10, 20, 30));
    EXPECT_EQ(c->Paint_Count(), before + 1);
    EXPECT_EQ(Pixel(c, 60, 1), qRgb(10, 20, 30));
    // Without the automatic back colour the control keeps its own.
    c->Let_BackColor_Auto_Ambiente(false);
    const int own = c->Paint_Count();
    form->Set_BackColor(Ole_RGB(1, 2, 3));
    EXPECT_EQ(c->Paint_Count(), own);
    // White is the control's own BackColor, which the container's colours shown meanwhile have not
    // overwritten.
    EXPECT_EQ(Pixel(c, 60, 1), qRgb(255, 255, 255));
}

TEST_F(Check, TheSwitchCaptionShowsWhileOnUnlessItIsBlank)
{
    UVO_2013_Check_* c = Place_Shown();
    c->Let_SwitchCaption(QStringLiteral("Ein"));
    c->Let_Value(1);
    EXPECT_EQ(c->Control_Caption()->text(), QStringLiteral("Ein"));
    // Text made of spaces counts as blank, so Caption is shown again although the box is still on.
    c->Let_SwitchCaption(QStringLiteral("   "));
    EXPECT_EQ(c->Control_Caption()->text(), QStringLiteral("Check"));
    const int before = c->Paint_Count();
    c->Let_Caption(QStringLiteral("Neu"));  // while on: no repaint
    EXPECT_EQ(c->Paint_Count(), before);
}

TEST_F(Check, StyleThreeDrawsBackgroundAndFrameOnly)
{
    UVO_2013_Check_* c = Place_Shown();
    c->Let_Style(3);
    EXPECT_FALSE(c->Control_Caption()->isVisible());
    // In the normal look (7, 5) is the corner of the mark's box, 6 + 1 and 4 + 1, so the form's
    // grey at this point means that no mark was drawn.
    EXPECT_EQ(Pixel(c, 7, 5), Form_Grey);
}

TEST_F(Check, TerminateEmptiesThePictures)
{
    UVO_2013_Check_* c = Place_Shown();
    // Set first, so that the null checked below comes from Terminate and not from an icon that was
    // never there.
    c->Set_MouseIcon(New_Picture(Red_Square()));
    c->Fire_Terminate();
    // Null and not the default mark: the rule that a control without a user picture shows its
    // default no longer holds after Terminate.
    EXPECT_EQ(c->Picture(), nullptr);
    EXPECT_EQ(c->SwitchPicture(), nullptr);
    EXPECT_EQ(c->MouseIcon(), nullptr);
    EXPECT_FALSE(c->AutoRedraw());
}

}  // namespace check_test
