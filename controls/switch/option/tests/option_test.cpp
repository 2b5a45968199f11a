/*
 * Checks the option button on a test form: its drawn marks, defaults, saving and loading, member
 * numbers, and above all which controls a selection clears. Place and Place_Other add the controls
 * to the fixture's form, and two small control types act as group members that do not come from
 * the suite. The last test leaves the fixture and creates its options from the built library
 * through a registry. Because classes with Q_OBJECT are defined in this source, it includes its
 * own moc output at the end.
 */
#include "controls/switch/option/Option_Marks.h"
#include "controls/switch/option/UVO_2013_Option.h"
#include "controls/switch/tests/form_fixture.h"
#include "controls/switch/tests/window_click.h"
#include "hosting/Control_Library.h"
#include "hosting/Ole_Variant.h"

#include <QDir>

namespace option_test {

namespace {

// A standard option button of the platform: its type name holds "Option".
class Plain_Option : public Ole_Control {
    Q_OBJECT
    Q_PROPERTY(bool Value READ Value WRITE Let_Value)
public:
    QString Class_Name() const override { return QStringLiteral("OptionButton"); }
    bool Value() const { return value_; }
    void Let_Value(bool v) { value_ = v; }

private:
    // Starts selected, so a test can tell whether the group reset really wrote to it.
    bool value_ = true;
};

// A control whose type name holds "Option" but which has no Value.
class Option_Label : public Ole_Control {
    Q_OBJECT
public:
    // The name alone makes it a candidate for the group walk; the write then ends at the missing
    // property.
    QString Class_Name() const override { return QStringLiteral("Option_Label"); }
};

}  // namespace

class Option : public Form_Fixture {
protected:
    // 120 x 24 pixels.
    UVO_2013_Option_* Place(Ole_Container* container = nullptr, const Property_Bag* bag = nullptr)
    {
        // The sites are counted before the new one is added, so names start at Option1. Controls
        // of other types count too: after Other1 the next option is Option2.
        return Place_Control<UVO_2013_Option_>(QStringLiteral("Option") + QString::number(form->Sites().size() + 1),
                                               120, 24, container, bag);
    }
    // Takes ownership of the control and hands back its site; tests then reach Value by property
    // name, as the group walk does.
    Control_Site* Place_Other(std::unique_ptr<Ole_Control> control, Ole_Container* container = nullptr)
    {
        Site_Host::Placement where;
        where.Name = QStringLiteral("Other") + QString::number(form->Sites().size() + 1);
        where.Width = 300;
        where.Height = 300;
        return form->Add_Control(std::move(control), where, container);
    }
    static bool On(UVO_2013_Option_* o) { return o->Value() != 0; }
};

// Defaults and persistence -------------------------------------------------------------------

TEST(Option_Marks, AtTwiceTheDensityTheRingKeepsItsParts)
{
    const QImage eigen = Make_Option_Marks().Value_1_White->Image();
    const QImage ring = Make_Option_Marks().Value_1_White->Image_At(2);
    ASSERT_EQ(eigen.size(), QSize(16, 16));
    ASSERT_EQ(ring.size(), QSize(32, 32));
    EXPECT_EQ(ring.devicePixelRatio(), 2.0);
    // Along the middle column from the top: ground, ring, white, dot; each
    // part where it is at the picture's own size, in twice the pixels.
    EXPECT_EQ(qAlpha(eigen.pixel(8, 0)), 0);
    EXPECT_EQ(qAlpha(ring.pixel(16, 0)), 0);
    EXPECT_EQ(eigen.pixel(8, 2), qRgb(100, 100, 100));
    EXPECT_EQ(ring.pixel(16, 4), qRgb(100, 100, 100));
    // The centre of pixel (8, 4) is (8.5, 4.5), which is 3.54 from the middle (8, 8): inside the
    // ring's inner radius 5 and outside the dot's 3, hence white.
    EXPECT_EQ(eigen.pixel(8, 4), qRgb(255, 255, 255));
    // At double density the centre of (16, 8) is (8.25, 4.25), 3.76 from the middle, so it falls
    // into the same part.
    EXPECT_EQ(ring.pixel(16, 8), qRgb(255, 255, 255));
    EXPECT_EQ(eigen.pixel(8, 8), qRgb(0, 0, 0));
    EXPECT_EQ(ring.pixel(16, 16), qRgb(0, 0, 0));
}

TEST_F(Option, ANewOptionAndALoadedOneAreOffAndNamedOption)
{
    UVO_2013_Option_* placed = Place();
    EXPECT_EQ(placed->Caption(), QStringLiteral("Option"));
    EXPECT_EQ(placed->Value(), 0);
    EXPECT_TRUE(placed->Font_Focus()->Bold);  // a new instance's focus font is bold
    // Passing a bag, even an empty one, makes the control a loaded one, whose missing keys take
    // their read defaults.
    const Property_Bag empty;
    UVO_2013_Option_* loaded = Place(nullptr, &empty);
    EXPECT_EQ(loaded->Caption(), QStringLiteral("Option"));
    EXPECT_EQ(loaded->Value(), 0);
    ASSERT_TRUE(loaded->Font_Focus());
    EXPECT_FALSE(loaded->Font_Focus()->Bold);  // follows the container's font
    // Set before the third option is loaded, since a loaded option takes the weight of its focus
    // font from the form at that time.
    form->Set_Font(New_Font(QStringLiteral("Segoe UI"), 9, true));
    UVO_2013_Option_* bold = Place(nullptr, &empty);
    EXPECT_TRUE(bold->Font_Focus()->Bold);
}

TEST_F(Option, ValueIsStoredAsABooleanAndReadBack)
{
    UVO_2013_Option_* o = Place();
    // The 5 stays in memory, but saving goes through Value_Variant, which writes a Boolean: the
    // bag holds -1 and the reloaded option has Ole_True.
    o->Let_Value(5);
    EXPECT_EQ(o->Value(), 5);  // a write keeps what was written
    o->Let_Caption(QStringLiteral("Rechteckschacht"));
    Property_Bag bag;
    ASSERT_TRUE(bag.Load(site->Save().Save()));
    EXPECT_EQ(bag.Read_Property(QStringLiteral("Value")).toInt(), -1);
    // One key for each of the 27 properties except the read-only hWnd.
    EXPECT_EQ(bag.Keys().size(), 26);
    UVO_2013_Option_* d = Place(nullptr, &bag);
    EXPECT_EQ(d->Value(), Ole_True);
    EXPECT_EQ(d->Caption(), QStringLiteral("Rechteckschacht"));
}

TEST_F(Option, MembersKeepTheCheckBoxNumbersAndShiftTheContainerRoutines)
{
    const Member_Table& t = UVO_2013_Option_::Members();
    // The 27 properties and ten routines, one routine more than the check box because of
    // set_all_Option_False.
    EXPECT_EQ(t.Members().size(), 37u);
    EXPECT_EQ(t.Member(QStringLiteral("Value"))->Dispid, 0x68030017);
    EXPECT_EQ(t.Member(QStringLiteral("Caption"))->Dispid, 0x68030002);
    EXPECT_EQ(t.Member(QStringLiteral("BackColor"))->Dispid, 0x6803001A);
    EXPECT_EQ(t.Member(QStringLiteral("ShowFocus"))->Dispid, 0x68030000);
    EXPECT_EQ(t.Event(QStringLiteral("Resize"))->Dispid, 8);
    EXPECT_EQ(t.Member(QStringLiteral("set_all_Option_False"))->Dispid, 0x60030036);
    EXPECT_EQ(t.Member(QStringLiteral("exist_Container"))->Dispid, 0x60030037);
    EXPECT_EQ(t.Member(QStringLiteral("get_Ambiente_BackColor"))->Dispid, 0x6003003A);
    UVO_2013_Option_* a = Place();
    UVO_2013_Option_* b = Place();
    Show();
    // A write by number has to arrive at the option's own Let_Value, or the group would not be
    // cleared.
    EXPECT_EQ(Invoke_Put(*a, t, 0x68030017, true), Ole_Error::None);
    EXPECT_EQ(a->Value(), Ole_True);
    EXPECT_EQ(Invoke_Put(*b, t, 0x68030017, true), Ole_Error::None);
    EXPECT_EQ(a->Value(), 0);
}

// Groups ---------------------------------------------------------------------------------------

TEST_F(Option, AMouseClickThroughTheWindowOnItsCaptionSelectsIt)
{
    UVO_2013_Option_* o = Place();
    Show();
    o->Let_Caption(QStringLiteral("abweichend"));
    int clicks = 0;
    QObject::connect(o, &Switch_Control::Click, [&] { ++clicks; });
    QLabel* caption = o->Control_Caption();
    ASSERT_TRUE(caption->isVisible());
    Window_Click(caption, caption->rect().center());
    EXPECT_EQ(o->Value(), Ole_True);
    EXPECT_EQ(clicks, 1);
}

// Anywhere on the button: the round mark, the caption label, the face.
TEST_F(Option, APressAndReleaseAnywhereOnTheButtonRaisesOneClick)
{
    UVO_2013_Option_* o = Place();
    o->Let_Caption(QStringLiteral("Rechteck"));
    Show();
    // A selected option raises no Click: each click starts from off.
    EXPECT_EQ(Clicks_Lost_Over(o, 2, [o] { o->Let_Value(0); }), std::vector<QPoint>{});
}

TEST_F(Option, AClickSelectsClearsTheGroupAndRaisesClickOnTheClickedOneOnly)
{
    UVO_2013_Option_* a = Place();
    UVO_2013_Option_* b = Place();
    UVO_2013_Option_* c = Place();
    Show();
    int clicks_a = 0, clicks_b = 0;
    QObject::connect(a, &Switch_Control::Click, [&] { ++clicks_a; });
    QObject::connect(b, &Switch_Control::Click, [&] { ++clicks_b; });
    a->Let_Value(Ole_True);
    c->Let_Value(7);  // any non-zero write selects and clears the group
    EXPECT_FALSE(On(a));
    // Clears c although it holds 7 and not -1: the walk does not look at the value it replaces.
    a->Let_Value(Ole_True);
    EXPECT_FALSE(On(c));
    Click(b);
    EXPECT_TRUE(On(b));
    EXPECT_FALSE(On(a));
    EXPECT_FALSE(On(c));
    EXPECT_EQ(b->Value(), Ole_True);
    EXPECT_EQ(clicks_b, 1);
    EXPECT_EQ(clicks_a, 0);
    // Clicking the selected one changes nothing and raises nothing.
    Click(b);
    EXPECT_EQ(clicks_b, 1);
    EXPECT_EQ(b->Value(), Ole_True);
    // Space on it gives only KeyPress with 0, without a repaint.
    QList<int> seen;
    // The argument is a reference to the sender's variable, so the slot has to run inside the
    // emission.
    QObject::connect(
        b, &Switch_Control::KeyPress, b, [&](int16_t& k) { seen << k; }, Qt::DirectConnection);
    const int paints = b->Paint_Count();
    Key(b, Qt::Key_Space, QStringLiteral(" "));
    EXPECT_EQ(seen, QList<int>{0});
    EXPECT_EQ(clicks_b, 1);
    EXPECT_EQ(b->Paint_Count(), paints);
    EXPECT_TRUE(On(b));
}

TEST_F(Option, WritingTrueClearsTheOthersWithoutEventsAndFalseTouchesNobody)
{
    UVO_2013_Option_* a = Place();
    UVO_2013_Option_* b = Place();
    Show();
    int clicks = 0;
    QObject::connect(a, &Switch_Control::Click, [&] { ++clicks; });
    QObject::connect(b, &Switch_Control::Click, [&] { ++clicks; });
    a->Let_Value(Ole_True);
    b->Let_Value(Ole_True);
    EXPECT_FALSE(On(a));
    EXPECT_TRUE(On(b));
    // Writing zero skips the group walk, so b keeps its selection.
    a->Let_Value(Ole_False);
    EXPECT_TRUE(On(b));
    b->set_all_Option_False();
    EXPECT_FALSE(On(b));  // a direct reset leaves the whole group cleared
    EXPECT_EQ(clicks, 0);
}

TEST_F(Option, TheFormAndAFrameAreSeparateGroupsAndTwoFramesOfOneNameAreOne)
{
    Ole_Frame* left = form->Add_Frame(QStringLiteral("Frame1"), 0, 1500, 2400, 1500);
    Ole_Frame* right = form->Add_Frame(QStringLiteral("Frame1"), 2400, 1500, 2400, 1500);
    Ole_Frame* other = form->Add_Frame(QStringLiteral("Frame2"), 0, 3000, 2400, 1500);
    UVO_2013_Option_* on_form = Place();
    UVO_2013_Option_* in_left = Place(left);
    UVO_2013_Option_* in_right = Place(right);
    UVO_2013_Option_* in_other = Place(other);
    Show();
    // Written in list order: in_right comes after in_left and clears it, as both frames are called
    // Frame1. The form and Frame2 share their Name with no other container here, so their options
    // keep their value.
    for (UVO_2013_Option_* o : {on_form, in_left, in_right, in_other}) o->Let_Value(Ole_True);
    EXPECT_TRUE(On(on_form));
    EXPECT_FALSE(On(in_left));  // cleared by its namesake in the other frame
    EXPECT_TRUE(On(in_right));
    EXPECT_TRUE(On(in_other));
    Click(in_left);
    EXPECT_TRUE(On(in_left));
    EXPECT_FALSE(On(in_right));
    EXPECT_TRUE(On(on_form));
    EXPECT_TRUE(On(in_other));
}

TEST_F(Option, AStandardOptionButtonInTheSameContainerIsClearedToo)
{
    Control_Site* plain = Place_Other(std::make_unique<Plain_Option>());
    UVO_2013_Option_* o = Place();
    Show();
    EXPECT_TRUE(plain->Object()->property("Value").toBool());
    Click(o);
    EXPECT_FALSE(plain->Object()->property("Value").toBool());
    EXPECT_TRUE(On(o));
}

TEST_F(Option, AGroupMemberWithoutValueIsPassedOverAndTheResetGoesOn)
{
    UVO_2013_Option_* first = Place();
    Place_Other(std::make_unique<Option_Label>());
    UVO_2013_Option_* after = Place();
    UVO_2013_Option_* clicked = Place();
    Show();
    first->Let_Value(Ole_True);
    // This write has just cleared first, so the click below finds one selection to remove, and it
    // sits in a control placed after the label.
    after->Let_Value(Ole_True);
    EXPECT_FALSE(On(first));
    Click(clicked);
    // Without going on, "after" would stay selected beside "clicked".
    EXPECT_FALSE(On(after));
    EXPECT_FALSE(On(first));
    EXPECT_TRUE(On(clicked));
}

TEST_F(Option, ASelectedOptionShowsTheRingWithTheDotAndItsSwitchCaption)
{
    UVO_2013_Option_* o = Place();
    Show();
    o->Let_SwitchCaption(QStringLiteral("gewählt"));
    // 16 x 16 mark drawn at (6, 4): the ring's top passes (14, 4..5), the centre is (14, 12).
    EXPECT_EQ(Pixel(o, 14, 5), qRgb(100, 100, 100));
    // (14, 12) is pixel (8, 8) of the mark. The clear variant leaves it transparent, so the form's
    // grey shows until the dot is drawn there.
    EXPECT_EQ(Pixel(o, 14, 12), qRgb(240, 240, 240));
    EXPECT_EQ(o->Control_Caption()->text(), QStringLiteral("Option"));
    Click(o);
    EXPECT_EQ(Pixel(o, 14, 12), qRgb(0, 0, 0));
    EXPECT_EQ(Pixel(o, 14, 5), qRgb(100, 100, 100));
    EXPECT_EQ(o->Control_Caption()->text(), QStringLiteral("gewählt"));
}

TEST(OptionLibrary, RegistersItselfAndCreatesOptionsByProgid)
{
    Memory_Com_Registry registry;
    QString error;
    // KORVAT_LIBRARY_DIR has to be defined as a string literal by the build, because
    // QStringLiteral accepts nothing else.
    const QString path = QDir(QStringLiteral(KORVAT_LIBRARY_DIR)).filePath(QStringLiteral("UVO_2013_Option.so"));
    ASSERT_TRUE(Object_Loader::Register_Library(registry, path, &error)) << error.toStdString();
    // Declared before the form, so the form and the controls on it are destroyed while the loader
    // still exists.
    Object_Loader loader(registry);
    Ole_Form form(QStringLiteral("Form1"));
    Site_Host::Placement where;
    where.Width = 1500;
    where.Height = 300;
    where.Name = QStringLiteral("Option1");
    Control_Site* a = form.Add_Control(loader.Create_Object(QStringLiteral("UVO_2013_Option.UVO_2013_Option_")), where);
    where.Name = QStringLiteral("Option2");
    Control_Site* b = form.Add_Control(loader.Create_Object(QStringLiteral("UVO_2013_Option.UVO_2013_Option_")), where);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->Object()->Class_Name(), QStringLiteral("UVO_2013_Option_"));
    EXPECT_TRUE(a->Object()->setProperty("Value", -1));
    EXPECT_TRUE(b->Object()->setProperty("Value", -1));
    // Cleared by the write to b, so the group walk also works between options created by the
    // library, with the test knowing them only as Ole_Control.
    EXPECT_EQ(a->Object()->property("Value").toInt(), 0);
    EXPECT_EQ(b->Object()->property("Value").toInt(), -1);
}

}  // namespace option_test

#include "option_test.moc"
