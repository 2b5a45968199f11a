/*
 * Tests the button on a form from the fixture: defaults, saving and loading, the coupling of Value
 * and SwitchState, clicks, keys, hover and the painted face. Most tests place a 60 x 20 button,
 * show it, act through properties or simulated input, and then read fields, announced properties
 * or single pixels. Time and pointer position are simulated as well, so hover can be stepped
 * through. The last test leaves the fixture aside and goes through the built library: it registers
 * it in a registry held in memory and creates a button by its ProgID.
 */
#include "controls/switch/button/UVO_2013_Button.h"
#include "controls/switch/tests/form_fixture.h"
#include "controls/switch/tests/window_click.h"
#include "hosting/Control_Library.h"
#include "hosting/Ole_Variant.h"

#include <QDir>

namespace button_test {

namespace {
// The pressed-in edge is two lines deep: Edge_1 and Edge_2 are the outer and inner line at top and
// right, Edge_3 and Edge_4 those at bottom and left. Border is the default BorderColor 13339754
// split into its channels.
const QRgb Edge_1 = qRgb(209, 204, 193), Edge_2 = qRgb(220, 216, 207), Edge_3 = qRgb(234, 233, 227),
           Edge_4 = qRgb(247, 246, 243), Pressed_In = qRgb(224, 224, 215), Border = qRgb(106, 140, 203);

// One plain colour throughout, so a single pixel anywhere inside the picture tells whether it was
// drawn.
QImage Square(QRgb colour)
{
    QImage img(10, 10, QImage::Format_ARGB32);
    img.fill(colour);
    return img;
}
}  // namespace

class Button : public Form_Fixture {
protected:
    // 60 x 20 pixels.
    UVO_2013_Button_* Place(const Property_Bag* bag = nullptr)
    {
        // The number comes from the sites already on the form, so a test can place several buttons
        // without a name clash. Without a bag the button starts as a new one; with a bag, even an
        // empty one, it is loaded.
        return Place_Control<UVO_2013_Button_>(QStringLiteral("Button") + QString::number(form->Sites().size() + 1), 60,
                                               20, nullptr, bag);
    }
    UVO_2013_Button_* Place_Shown(const Property_Bag* bag = nullptr)
    {
        UVO_2013_Button_* b = Place(bag);
        // Needed before any pixel is read: no instance of the library paints until one has been
        // shown.
        Show();
        return b;
    }
};

// Properties and persistence ----------------------------------------------------------------

TEST_F(Button, ANewButtonAndALoadedOneWithoutKeysStartDifferently)
{
    UVO_2013_Button_* placed = Place();
    // These are the values of UserControl_InitProperties, as no bag was given.
    EXPECT_EQ(placed->ButtonStyle(), ButtonStyle_Enum::Button);
    EXPECT_EQ(placed->Style(), Style_Enum::Style_Text_Grafik);
    EXPECT_EQ(placed->Alignment(), Alignment_Enum::Zentriert_Links);
    EXPECT_EQ(placed->Face().Face_Style, ButtonStyle_Enum::Button);
    EXPECT_TRUE(placed->BorderDraw());
    EXPECT_FALSE(placed->BackColor_Auto_Ambiente());
    EXPECT_EQ(placed->Caption(), QString());
    EXPECT_EQ(placed->Value(), 0);
    EXPECT_EQ(placed->SwitchState(), 0);
    EXPECT_EQ(Picture_Handle(placed->Picture()), 0);
    ASSERT_TRUE(placed->Font() && placed->Font_Focus());
    EXPECT_FALSE(placed->Font()->Bold);
    EXPECT_TRUE(placed->Font_Focus()->Bold);

    // An empty bag is still a load: every key is missing, so each property falls to the default
    // given in UserControl_ReadProperties.
    const Property_Bag empty;
    UVO_2013_Button_* loaded = Place(&empty);
    EXPECT_EQ(loaded->ButtonStyle(), ButtonStyle_Enum::Toolbar);
    EXPECT_EQ(loaded->Style(), Style_Enum::Style_Grafik);
    EXPECT_EQ(loaded->Alignment(), Alignment_Enum::Links);
    // The face's own copy of the style has to follow the loaded one, although Let_ButtonStyle did
    // not run.
    EXPECT_EQ(loaded->Face().Face_Style, ButtonStyle_Enum::Toolbar);
    EXPECT_TRUE(loaded->BorderDraw());
    EXPECT_TRUE(loaded->ShowFocus());
    EXPECT_EQ(loaded->BorderColor(), 13339754u);
    EXPECT_EQ(loaded->to_Color(), 16119285u);
    EXPECT_EQ(loaded->BackColor(), Ole_RGB(255, 255, 255));
    EXPECT_EQ(loaded->ForeColor(), 0x80000012u);
    ASSERT_TRUE(loaded->Font_Focus());
    EXPECT_TRUE(loaded->Font_Focus()->Bold);  // filled in bold
}

TEST_F(Button, EveryKeyIsWrittenInOrderAndASavedButtonLoadsBack)
{
    UVO_2013_Button_* b = Place();
    // Schalter comes first so that the two writes below are independent: Let_Value(1) leaves
    // SwitchState at 0, and the next line has to set it on its own.
    b->Let_ButtonStyle(ButtonStyle_Enum::Schalter);
    b->Let_Value(1);
    b->Let_SwitchState(1);
    b->Let_Caption(QStringLiteral("Farbe"));
    b->Let_SwitchCaption(QStringLiteral("Schwarzweiß"));
    b->Let_Text_Add_Y(-2);
    b->Set_SwitchPicture(New_Picture(Square(qRgb(0, 0, 255))));
    Property_Bag bag;
    // Goes through the serialised form and back instead of using the saved bag directly, so the
    // values' types have to survive storage too.
    ASSERT_TRUE(bag.Load(site->Save().Save()));
    // The lists are compared in order. The 27 keys are the 28 properties without hWnd, which is
    // read-only.
    EXPECT_EQ(
        bag.Keys(),
        (QStringList{
            "BackColor",   "Style",         "Alignment",    "BorderDraw",    "BorderColor",   "BackColor_Auto_Ambiente",
            "Farbverlauf", "from_Color",    "to_Color",     "Picture_Add_X", "Picture_Add_Y", "Text_Add_X",
            "Text_Add_Y",  "ButtonStyle",   "Value",        "Enabled",       "Font",          "Font_Focus",
            "ForeColor",   "MouseIcon",     "MousePointer", "Picture",       "SwitchPicture", "ShowFocus",
            "Caption",     "SwitchCaption", "SwitchState"}));

    UVO_2013_Button_* d = Place(&bag);
    EXPECT_EQ(d->ButtonStyle(), ButtonStyle_Enum::Schalter);
    EXPECT_EQ(d->Value(), 1);
    EXPECT_EQ(d->SwitchState(), 1);
    EXPECT_EQ(d->Caption(), QStringLiteral("Farbe"));
    EXPECT_EQ(d->SwitchCaption(), QStringLiteral("Schwarzweiß"));
    EXPECT_EQ(d->Text_Add_Y(), -2);
    // Never written by this test, but the new button's values differ from the load defaults
    // (Links, Style_Grafik), so they come back only if saving wrote them.
    EXPECT_EQ(d->Alignment(), Alignment_Enum::Zentriert_Links);
    EXPECT_EQ(d->Style(), Style_Enum::Style_Text_Grafik);
    ASSERT_NE(Picture_Handle(d->SwitchPicture()), 0);  // pictures are always stored
    // The colour shows that the image itself was stored, not just the fact that there was one.
    EXPECT_EQ(d->SwitchPicture()->Image().pixel(4, 4), qRgb(0, 0, 255));
    EXPECT_EQ(Picture_Handle(d->Picture()), 0);
}

TEST_F(Button, LoadingPutsValueAndSwitchStateInAsStoredWithoutCoupling)
{
    Property_Bag bag;
    // Style 1 is Button, where a Let_ write would make the two equal; the pair 1 and 0 can only
    // survive because loading fills the fields directly.
    bag.Write_Property(QStringLiteral("ButtonStyle"), 1);
    bag.Write_Property(QStringLiteral("Value"), 1);
    bag.Write_Property(QStringLiteral("SwitchState"), 0);
    bag.Write_Property(QStringLiteral("Style"), QStringLiteral("breit"));  // wrong kind: left as it was
    UVO_2013_Button_* b = Place(&bag);
    EXPECT_EQ(b->Value(), 1);
    EXPECT_EQ(b->SwitchState(), 0);
    EXPECT_EQ(b->Style(), 0);
}

// One row: the style, which of the two properties is written and with what, and what both must
// read afterwards.
struct Coupling_Case {
    int32_t Button_Style;
    bool Write_Value;  // else SwitchState
    int32_t Written;
    int32_t Value, Switch_State;
};

class ButtonCoupling : public Button, public ::testing::WithParamInterface<Coupling_Case> {};

TEST_P(ButtonCoupling, ValueAndSwitchStateStayEqualExceptUnderSchalter)
{
    const Coupling_Case& c = GetParam();
    UVO_2013_Button_* b = Place_Shown();
    // The style has to be set before the write, because coupling is decided at the moment a value
    // is written. Setting it changes neither value, so both start from 0.
    b->Let_ButtonStyle(c.Button_Style);
    if (c.Write_Value)
        EXPECT_EQ(b->Let_Value(c.Written), Ole_Error::None);
    else
        EXPECT_EQ(b->Let_SwitchState(c.Written), Ole_Error::None);
    EXPECT_EQ(b->Value(), c.Value);
    EXPECT_EQ(b->SwitchState(), c.Switch_State);
}

// Only the Schalter rows end with unequal values: 1 and 0 after writing Value, 0 and 1 after
// writing SwitchState. The 5 shows that values are not reduced to 0 or 1, and style 7 that an
// unknown style couples like Button.
INSTANTIATE_TEST_SUITE_P(Table, ButtonCoupling,
                         ::testing::Values(Coupling_Case{ButtonStyle_Enum::Toolbar, true, 1, 1, 1},
                                           Coupling_Case{ButtonStyle_Enum::Button, true, 1, 1, 1},
                                           Coupling_Case{ButtonStyle_Enum::Button, true, 5, 5, 5},
                                           Coupling_Case{ButtonStyle_Enum::Switch, true, 1, 1, 1},
                                           Coupling_Case{ButtonStyle_Enum::Button, false, 1, 1, 1},
                                           Coupling_Case{ButtonStyle_Enum::Switch, false, 1, 1, 1},
                                           Coupling_Case{ButtonStyle_Enum::Schalter, true, 1, 1, 0},
                                           Coupling_Case{ButtonStyle_Enum::Schalter, false, 1, 0, 1},
                                           Coupling_Case{7, true, 1, 1, 1}));

TEST_F(Button, ValueAndSwitchStateOutsideSixteenBitsOverflowAndChangeNothing)
{
    UVO_2013_Button_* b = Place_Shown();
    // The 16-bit range is -32768 to 32767, so the two writes miss it at either end.
    EXPECT_EQ(b->Let_Value(40000), Ole_Error::Overflow);
    EXPECT_EQ(b->Let_SwitchState(-40000), Ole_Error::Overflow);
    EXPECT_EQ(b->Value(), 0);
    EXPECT_EQ(b->SwitchState(), 0);
    // The setters return before PropertyChanged, so the host hears nothing of a refused write.
    EXPECT_TRUE(site->Changed_Properties().isEmpty());
}

TEST_F(Button, MembersAreReachedByTheirNumbers)
{
    UVO_2013_Button_* b = Place_Shown();
    const Member_Table& t = UVO_2013_Button_::Members();
    // 28 properties and 9 methods; events are counted separately.
    EXPECT_EQ(t.Members().size(), 37u);
    EXPECT_EQ(t.Member(QStringLiteral("BackColor"))->Dispid, 0x6803001B);
    // Value stands third in the property list, two below BackColor: 0x1B - 2 = 0x19. A reordered
    // list shows up in these lines.
    EXPECT_EQ(t.Member(QStringLiteral("Value"))->Dispid, 0x68030019);
    EXPECT_EQ(t.Member(QStringLiteral("SwitchState"))->Dispid, 0x68030010);
    EXPECT_EQ(t.Member(QStringLiteral("ButtonStyle"))->Dispid, 0x6803000F);
    EXPECT_EQ(t.Member(QStringLiteral("ShowFocus"))->Dispid, 0x68030000);
    EXPECT_EQ(t.Member(QStringLiteral("Refresh"))->Dispid, 0x60030031);
    EXPECT_EQ(t.Member(QStringLiteral("get_Ambiente_BackColor"))->Dispid, 0x6003003A);
    EXPECT_TRUE(t.Member(QStringLiteral("hWnd"))->Read_Only);
    EXPECT_EQ(t.Events().size(), 8u);
    EXPECT_EQ(t.Event(QStringLiteral("Click"))->Dispid, 1);
    EXPECT_EQ(t.Event(QStringLiteral("Resize"))->Dispid, 8);
    // Style 3 is Switch. The write of Value that follows must carry SwitchState along, which
    // proves that a call by number ends in the Let_ methods and not in the bare fields.
    EXPECT_EQ(Invoke_Put(*b, t, 0x6803000F, 3), Ole_Error::None);
    EXPECT_EQ(Invoke_Put(*b, t, 0x68030019, 1), Ole_Error::None);
    EXPECT_EQ(b->SwitchState(), 1);
    // Qt drops a setter's return value on a property write, yet the overflow has to reach the
    // caller of the member number.
    EXPECT_EQ(Invoke_Put(*b, t, 0x68030010, 70000), Ole_Error::Overflow);
    QVariant caption;
    // 0x68030002 is Caption, third from the end of the property list.
    EXPECT_EQ(Invoke_Put(*b, t, 0x68030002, QStringLiteral("Speichern")), Ole_Error::None);
    EXPECT_EQ(Invoke_Get(*b, t, 0x68030002, caption), Ole_Error::None);
    EXPECT_EQ(caption.toString(), QStringLiteral("Speichern"));
}

// Clicks and keys -----------------------------------------------------------------------------

TEST_F(Button, ASwitchButtonFlipsBetweenHochformatAndQuerformat)
{
    UVO_2013_Button_* b = Place_Shown();
    b->Let_ButtonStyle(ButtonStyle_Enum::Switch);
    b->Let_Caption(QStringLiteral("Hochformat"));
    b->Let_SwitchCaption(QStringLiteral("Querformat"));
    int clicks = 0;
    QObject::connect(b, &Switch_Control::Click, [&] { ++clicks; });
    EXPECT_EQ(b->Control_Caption()->text(), QStringLiteral("Hochformat"));
    // Taken after the setup, since the Let_ calls above have already announced their properties.
    const QStringList before = site->Changed_Properties();
    Click(b);
    EXPECT_EQ(b->Control_Caption()->text(), QStringLiteral("Querformat"));
    EXPECT_EQ(b->SwitchState(), SwitchState_Enum::Switch2);
    EXPECT_EQ(b->Value(), 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(site->Changed_Properties(), before);  // a click announces nothing
    // The second click goes to the caption label, a widget of its own with its own coordinates; it
    // must flip the button just as a click on the face does.
    Click(b->Control_Caption(), QPoint(2, 2));
    EXPECT_EQ(b->Control_Caption()->text(), QStringLiteral("Hochformat"));
    EXPECT_EQ(b->SwitchState(), SwitchState_Enum::Switch1);
    EXPECT_EQ(b->Value(), 0);
    EXPECT_EQ(clicks, 2);
}

TEST_F(Button, APushButtonClickChangesNothingButRaisesClick)
{
    // Each style gets a fresh button, so neither the count nor the state carries over.
    for (int32_t style : {ButtonStyle_Enum::Toolbar, ButtonStyle_Enum::Button}) {
        UVO_2013_Button_* b = Place_Shown();
        b->Let_ButtonStyle(style);
        int clicks = 0;
        QObject::connect(b, &Switch_Control::Click, [&] { ++clicks; });
        Click(b);
        EXPECT_EQ(clicks, 1);
        EXPECT_EQ(b->Value(), 0);
        EXPECT_EQ(b->SwitchState(), 0);
    }
}

// A click through the window: the press lands on the caption label (or the
// face beside it), takes the focus, repaints with the focus font and the
// pressed look, and the release still has to find its way back.
TEST_F(Button, AMouseClickThroughTheWindowRaisesClickOnTheCaptionAndBesideIt)
{
    UVO_2013_Button_* b = Place_Shown();
    b->Let_ButtonStyle(ButtonStyle_Enum::Button);
    b->Let_Caption(QStringLiteral("vor"));
    QLabel* caption = b->Control_Caption();
    // A hidden label would receive no press, and the clicks below would prove nothing about it.
    ASSERT_TRUE(caption->isVisible());
    int clicks = 0;
    QObject::connect(b, &Switch_Control::Click, [&] { ++clicks; });
    // Without focus at the start, the first press also changes to the focus font, and the label
    // may change size between press and release.
    ASSERT_FALSE(b->hasFocus());
    Window_Click(caption, caption->rect().center());
    EXPECT_TRUE(b->hasFocus());
    EXPECT_EQ(clicks, 1);
    // The release has cleared the pressed state; were it left set, the button would go on looking
    // held down.
    EXPECT_FALSE(b->Face().Mouse_Down);
    Window_Click(b, QPoint(3, 3));  // on the face, away from the caption
    EXPECT_EQ(clicks, 2);
    // This time the button already has the focus, so the press brings no change of font.
    Window_Click(caption, caption->rect().center());
    EXPECT_EQ(clicks, 3);
}

// Wherever on the face the press and release land (the caption label that
// moves with the hover and pressed looks, the picture, the plain face), the
// button raises one Click: the section page's "<" and ">" as placed there
// (33 x 22, a caption of one character, focus font bold), and with pictures.
TEST_F(Button, APressAndReleaseAnywhereOnTheFaceRaisesOneClick)
{
    // One placement of the button: was names the case in a failure message, and bild says whether
    // it gets a picture.
    struct Fall {
        const char* was;
        int32_t style;
        const char* caption;
        bool bild;
    };
    // The cases vary what lies under the pointer: a small label with plain face around it, label
    // and picture together, a picture alone, and a caption long for 33 pixels.
    const Fall fälle[] = {{"caption", Style_Enum::Style_Text, "<", false},
                          {"caption and picture", Style_Enum::Style_Text_Grafik, ">|", true},
                          {"picture", Style_Enum::Style_Grafik, "", true},
                          {"long caption", Style_Enum::Style_Text, "bearbeiten", false}};
    for (const Fall& f : fälle) {
        UVO_2013_Button_* b =
            Place_Control<UVO_2013_Button_>(QStringLiteral("Knopf") + QString::number(form->Sites().size()), 33, 22);
        b->Let_Style(f.style);
        b->Let_Caption(QString::fromUtf8(f.caption));
        if (f.bild) b->Set_Picture(New_Picture(Square(qRgb(0, 0, 255))));
        Show();
        // Yields the points at which a click went missing, so a failure shows where on the face it
        // happened.
        EXPECT_EQ(Clicks_Lost_Over(b, 2), std::vector<QPoint>{}) << f.was;
        // Hidden so that it cannot take presses meant for the next case's button.
        b->Extender()->Set_Visible(false);
    }
}

TEST_F(Button, SpaceAndEnterToggleASchalterAndTheHostSeesKeyAsciiZero)
{
    UVO_2013_Button_* b = Place_Shown();
    b->Let_ButtonStyle(ButtonStyle_Enum::Schalter);
    b->Let_Caption(QStringLiteral("Farbe"));
    QList<int> seen;
    int clicks = 0;
    // The handler takes the key by reference and so works on the sender's own variable; that needs
    // a direct call, as a queued one cannot carry a reference.
    QObject::connect(
        b, &Switch_Control::KeyPress, b, [&](int16_t& k) { seen << k; }, Qt::DirectConnection);
    QObject::connect(b, &Switch_Control::Click, [&] { ++clicks; });
    Key(b, Qt::Key_Space, QStringLiteral(" "));
    EXPECT_EQ(b->Value(), 1);
    // Under Schalter the key turns over Value alone, which is why the caption below remains the
    // same.
    EXPECT_EQ(b->SwitchState(), 0);
    EXPECT_EQ(b->Control_Caption()->text(), QStringLiteral("Farbe"));
    Key(b, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(b->Value(), 0);
    // An on value other than 1, to show first that an ordinary key leaves it alone and then that a
    // click turns it off.
    b->Let_Value(5);
    Key(b, Qt::Key_X, QStringLiteral("x"));
    EXPECT_EQ(b->Value(), 5);
    Click(b);
    EXPECT_EQ(b->Value(), 0);  // 5 counts as on
    // Space and Enter reach the host as 0, while x arrives with its character code 120.
    EXPECT_EQ(seen, (QList<int>{0, 0, 120}));
    // Space, Enter and the mouse click; x raises KeyPress but no Click.
    EXPECT_EQ(clicks, 3);
}

TEST_F(Button, HoverFollowsThePointerThroughTheTimerAndEndsWithAClick)
{
    UVO_2013_Button_* b = Place_Shown();
    // Sets the position the hover watch will look up; the mouse event in the next line only starts
    // the hover. The two have to agree, or the watch would end it at its next tick.
    Point_At(b, QPoint(10, 10));
    Mouse(b, QEvent::MouseMove, QPoint(10, 10));
    EXPECT_TRUE(b->Face().Mouse_Over);
    EXPECT_TRUE(b->Out_Control().Enabled());
    EXPECT_EQ(Pixel(b, 0, 10), qRgb(126, 180, 234));  // hover frame
    Mouse(b, QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(Pixel(b, 0, 10), qRgb(86, 157, 229));  // pressed frame
    // The pointer leaves without any mouse event, so only the timer can notice it.
    Point_At(b, QPoint(100, 10));
    timers->Advance(10);
    EXPECT_FALSE(b->Face().Mouse_Over);
    EXPECT_TRUE(b->Out_Control().Enabled());  // the held button keeps the watch going
    // The plain border is back although the button is still held: the pressed look shows only with
    // the pointer over the face.
    EXPECT_EQ(Pixel(b, 0, 10), Border);
    // Back over the button and one tick further before the release, so that the release completes
    // a click instead of ending outside.
    Point_At(b, QPoint(10, 10));
    timers->Advance(10);
    Mouse(b, QEvent::MouseButtonRelease, QPoint(10, 10), Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(b->Face().Mouse_Over);  // the click ended hover
    EXPECT_FALSE(b->Out_Control().Enabled());
}

// Face -------------------------------------------------------------------------------------------

TEST_F(Button, ASchalterThatIsOnIsPressedInInsideItsBorder)
{
    UVO_2013_Button_* b = Place_Shown();  // 60 x 20 with a border: the edge lies one pixel in
    b->Let_ButtonStyle(ButtonStyle_Enum::Schalter);
    b->Let_Value(1);
    EXPECT_EQ(Pixel(b, 0, 0), Border);
    EXPECT_EQ(Pixel(b, 59, 19), Border);
    // With a one-pixel border the edge starts at 1 and ends at 60 - 2 = 58 across and 20 - 2 = 18
    // down. The second lines lie one pixel further in, at 2 and at 57 and 17.
    EXPECT_EQ(Pixel(b, 1, 1), Edge_1);  // top edge (1, 1)-(58, 1)
    EXPECT_EQ(Pixel(b, 57, 1), Edge_1);
    EXPECT_EQ(Pixel(b, 58, 10), Edge_1);  // right edge x = 58
    EXPECT_EQ(Pixel(b, 30, 2), Edge_2);   // second top line
    EXPECT_EQ(Pixel(b, 57, 10), Edge_2);  // second right line
    EXPECT_EQ(Pixel(b, 30, 18), Edge_3);  // bottom edge y = 18
    EXPECT_EQ(Pixel(b, 1, 10), Edge_3);   // left edge
    EXPECT_EQ(Pixel(b, 30, 17), Edge_4);
    EXPECT_EQ(Pixel(b, 2, 10), Edge_4);
    // Inside all four edge lines; with no caption or picture set, the pressed-in fill shows here.
    EXPECT_EQ(Pixel(b, 8, 8), Pressed_In);
    // Off again: the plain face in the back colour.
    b->Let_Value(0);
    // This pixel held the edge a moment ago, so the repaint has to clear the edge as well as the
    // fill.
    EXPECT_EQ(Pixel(b, 1, 1), qRgb(255, 255, 255));
    EXPECT_EQ(Pixel(b, 8, 8), qRgb(255, 255, 255));
}

TEST_F(Button, ThePressedInEdgeShowsInTheHoverStateToo)
{
    UVO_2013_Button_* b = Place_Shown();
    b->Let_ButtonStyle(ButtonStyle_Enum::Schalter);
    b->Let_Value(1);
    // Hover changes the frame while Value remains 1, so the face has to show both states at once.
    Point_At(b, QPoint(10, 10));
    Mouse(b, QEvent::MouseMove, QPoint(10, 10));
    EXPECT_EQ(Pixel(b, 0, 0), qRgb(126, 180, 234));  // hover frame 12, two pixels
    EXPECT_EQ(Pixel(b, 1, 1), qRgb(126, 180, 234));
    EXPECT_EQ(Pixel(b, 2, 2), Edge_1);  // the edge moves in by two
}

TEST_F(Button, ADisabledButtonIsLightGreyWhateverItsBackColour)
{
    UVO_2013_Button_* b = Place_Shown();
    // A strong red, so that any use of the back colour in the disabled face would be noticed.
    b->Let_BackColor(Ole_RGB(255, 0, 0));
    b->Let_Enabled(false);
    EXPECT_EQ(Pixel(b, 8, 8), qRgb(242, 242, 242));
    EXPECT_EQ(Pixel(b, 59, 19), qRgb(217, 217, 217));  // the disabled border
    EXPECT_EQ(Pixel(b, 0, 0), qRgb(217, 217, 217));
    // With the ramp the disabled face shows the ramp.
    b->Let_from_Color(Ole_RGB(0, 0, 0));
    b->Let_to_Color(Ole_RGB(0, 0, 0));
    // Both ends are black, so every row of the ramp is black and the pixel's height does not
    // matter. The colours are set first and the ramp switched on last.
    b->Let_Farbverlauf(true);
    EXPECT_EQ(Pixel(b, 8, 8), qRgb(0, 0, 0));
}

TEST_F(Button, WritingValueOnAButtonShowsTheSwitchCaptionAndPicture)
{
    UVO_2013_Button_* b = Place_Shown();
    b->Let_Caption(QStringLiteral("Auswahl"));
    // Two spaces rather than an empty text: a caption of blanks also counts as missing, and the
    // normal caption is shown instead.
    b->Let_SwitchCaption(QStringLiteral("  "));
    b->Set_Picture(New_Picture(Square(qRgb(255, 0, 0))));
    // Links ties the picture to the left edge, where it covers columns 6 to 15 and so the pixel at
    // 8.
    b->Let_Alignment(Alignment_Enum::Links);
    EXPECT_EQ(Pixel(b, 8, 8), qRgb(255, 0, 0));  // picture at 2 + 2 + 2 = 6, 10 x 10
    // The style is Button, so writing Value also moves SwitchState, and the face turns to the
    // second picture.
    b->Let_Value(1);
    EXPECT_EQ(b->SwitchState(), 1);
    EXPECT_EQ(b->Control_Caption()->text(), QStringLiteral("Auswahl"));  // a blank switch caption
    EXPECT_EQ(Pixel(b, 8, 8), qRgb(255, 255, 255));                      // no switch picture
    // The way back goes through the other property, which checks the coupling in that direction
    // too.
    b->Let_SwitchState(0);
    EXPECT_EQ(b->Value(), 0);
    EXPECT_EQ(Pixel(b, 8, 8), qRgb(255, 0, 0));
}

TEST_F(Button, ACaptionWrittenWhileSwitchedShowsAtTheNextRepaint)
{
    UVO_2013_Button_* b = Place_Shown();
    b->Let_ButtonStyle(ButtonStyle_Enum::Switch);
    b->Let_SwitchCaption(QStringLiteral("Querformat"));
    b->Let_SwitchState(1);
    // Counted after the switch to state 1, so only the caption write below can add a repaint.
    const int before = b->Paint_Count();
    b->Let_Caption(QStringLiteral("Hochformat"));
    EXPECT_EQ(b->Paint_Count(), before);
    // The click flips back to Switch1, and its repaint picks up the text stored earlier.
    Click(b);
    EXPECT_EQ(b->Control_Caption()->text(), QStringLiteral("Hochformat"));
}

TEST_F(Button, TheMouseIconGoesToTheSurfaceOnly)
{
    UVO_2013_Button_* b = Place_Shown();
    // With pointer 99 the surface takes its cursor from the MouseIcon picture.
    b->Let_MousePointer(99);
    b->Set_MouseIcon(New_Picture(Square(qRgb(0, 255, 0))));
    // The alpha byte is forced to full, so only the colour is compared, whatever alpha the
    // cursor's pixmap returns.
    EXPECT_EQ(b->cursor().pixmap().toImage().pixel(2, 2) | 0xFF000000u, qRgb(0, 255, 0));
    // The label has no cursor of its own; Qt shows the parent's cursor over such a widget.
    EXPECT_FALSE(b->Control_Caption()->testAttribute(Qt::WA_SetCursor));
    // Termination has to let go of the pictures, after which the properties return null.
    b->Fire_Terminate();
    EXPECT_EQ(b->MouseIcon(), nullptr);
    EXPECT_EQ(b->Picture(), nullptr);
}

// Library ----------------------------------------------------------------------------------------

TEST(ButtonLibrary, RegistersItselfAndCreatesButtonsByProgid)
{
    // Held in memory, so the test leaves the machine's registrations alone.
    Memory_Com_Registry registry;
    QString error;
    // The directory is set by the build and holds the finished library, so this test also covers
    // the entry points that the other tests pass by.
    const QString path = QDir(QStringLiteral(KORVAT_LIBRARY_DIR)).filePath(QStringLiteral("UVO_2013_Button.so"));
    ASSERT_TRUE(Object_Loader::Register_Library(registry, path, &error)) << error.toStdString();
    // The same id as the first one in Identity().
    EXPECT_EQ(registry.Read(QStringLiteral("HKEY_CLASSES_ROOT\\UVO_2013_Button.UVO_2013_Button_\\Clsid"), QString()),
              QStringLiteral("{5656AA17-1681-434F-99D5-508252CB3D40}"));
    // The loader looks the ProgID up in this registry, so registration has to come first.
    Object_Loader loader(registry);
    Ole_Form form(QStringLiteral("Form1"));
    auto control = loader.Create_Object(QStringLiteral("UVO_2013_Button.UVO_2013_Button_"), &error);
    ASSERT_TRUE(control) << error.toStdString();
    EXPECT_EQ(control->Class_Name(), QStringLiteral("UVO_2013_Button_"));
    Site_Host::Placement where;
    where.Name = QStringLiteral("Speichern_Button");
    where.Width = 1200;
    where.Height = 375;
    // Ownership moves to the form here; control is empty afterwards, and the button is reached
    // through its site.
    Control_Site* site = form.Add_Control(std::move(control), where);
    // 1 is Button: a control created by ProgID starts as a new one, not with the load default of
    // 0.
    EXPECT_EQ(site->Object()->property("ButtonStyle").toInt(), 1);
    // The button is reached by property name, as a host would, without its C++ class.
    EXPECT_TRUE(site->Object()->setProperty("Caption", QStringLiteral("Speichern")));
    EXPECT_EQ(site->Save().Read_Property(QStringLiteral("Caption")).toString(), QStringLiteral("Speichern"));
}

}  // namespace button_test
