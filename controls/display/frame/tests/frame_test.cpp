/*
 * Checks the frame from the inside out. The border calculation is tested on plain numbers, then
 * frames are placed on a form and judged by the pixels they paint, by what they pass on to
 * controls inside them and by what survives saving and loading. The last tests cover the member
 * numbers and creating a frame from the built library. Pixel positions count from the frame's own
 * top left corner, and frames are 200 x 100 pixels.
 */
#include "controls/display/frame/UVO_2013_Frame.h"
#include "controls/switch/tests/form_fixture.h"
#include "hosting/Control_Library.h"
#include "hosting/Ole_Variant.h"

#include <QDir>

namespace frame_test {

namespace {
const QRgb Grey = qRgb(240, 240, 240);    // the test form's back colour
// OLE colours hold blue in the high byte: CB = 203 is blue, 8C = 140 green and 6A = 106 red.
const QRgb Border = qRgb(106, 140, 203);  // 0xCB8C6A
}  // namespace

TEST(FrameBorder, TheTopEdgeRunsThroughTheMiddleOfTheCaption)
{
    // A label 15 pixels high at top 0: rounded (7.5) = 8.
    const Frame_Border b = Frame_Border_Of(true, 15, 0, 200, 100);
    EXPECT_EQ(b.Top, 8);
    // The bottom edge stays where it is: 100 - 8 = 92.
    EXPECT_EQ(b.Height, 92);
    EXPECT_EQ(b.Width, 200);
    // A label 13 high at top 2: rounded (8.5) = 8.
    EXPECT_EQ(Frame_Border_Of(true, 13, 2, 200, 100).Top, 8);
    // The label's height is passed on purpose: with the caption hidden it must have no effect.
    const Frame_Border all = Frame_Border_Of(false, 15, 0, 200, 100);
    EXPECT_EQ(all.Top, 0);
    EXPECT_EQ(all.Height, 100);
}

class Frame : public Form_Fixture {
protected:
    UVO_2013_Frame_* Place(const Property_Bag* bag = nullptr, Ole_Container* container = nullptr)
    {
        // The name counts the sites already on the form, so the first frame is Frame1, which the
        // container test relies on.
        return Place_Control<UVO_2013_Frame_>(QStringLiteral("Frame") + QString::number(form->Sites().size() + 1), 200,
                                              100, container, bag);
    }
    // Renders the widget with its children into an image. The alpha byte is forced to opaque so
    // that the result compares equal to a qRgb value.
    static QRgb Shown(QWidget* w, int x, int y) { return w->grab().toImage().pixel(x, y) | 0xFF000000u; }
};

TEST_F(Frame, TheCaptionInterruptsTheTopEdgeOfTheBorder)
{
    UVO_2013_Frame_* f = Place();
    f->Let_Caption(QStringLiteral("Verknüpfungen"));
    Show();
    QLabel* label = f->Caption_Label();
    // Caption spacing is on by default and puts a blank on either side of the text.
    EXPECT_EQ(label->text(), QStringLiteral(" Verknüpfungen "));
    EXPECT_EQ(label->pos(), QPoint(10, 0));
    // The label's height depends on the fonts of the machine, so the expected edge is worked out
    // from the real label and not written as a number.
    const int m = Round_Even(label->height() / 2.0);
    EXPECT_EQ(f->Border().Top, m);
    EXPECT_EQ(Shown(f, 5, m), Border);         // left of the caption
    EXPECT_EQ(Shown(f, 199, m + 20), Border);  // right edge
    EXPECT_EQ(Shown(f, 100, 99), Border);      // bottom edge
    EXPECT_EQ(Shown(f, 0, m + 20), Border);    // left edge
    EXPECT_EQ(Shown(f, 5, m - 1), Grey);       // above the border
    EXPECT_EQ(Shown(f, 11, m), Grey);          // the caption's blank hides the edge
    EXPECT_EQ(Shown(f, 100, 50), Grey);
}

TEST_F(Frame, WithTheCaptionHiddenTheBorderRunsRoundTheWholeControl)
{
    UVO_2013_Frame_* f = Place();
    f->Let_Caption_Visible(false);
    Show();
    EXPECT_FALSE(f->Caption_Label()->isVisible());
    EXPECT_EQ(Shown(f, 50, 0), Border);
    EXPECT_EQ(Shown(f, 50, 99), Border);
    // Caption, left and top change nothing while the caption is hidden.
    const int draws = f->Draw_Count();
    f->Let_Caption(QStringLiteral("Ziel"));
    f->Let_Caption_Left(40);
    f->Let_Caption_Top(3);
    // The setters keep their values but skip the redraw, since a hidden caption does not influence
    // the border.
    EXPECT_EQ(f->Draw_Count(), draws);
    EXPECT_EQ(f->Caption(), QStringLiteral("Ziel"));
    EXPECT_EQ(f->Caption_Left(), 40);
}

TEST_F(Frame, BorderDrawHidesTheBorderAndKeepsTheCaptionAndRoundedCornersRound)
{
    UVO_2013_Frame_* f = Place();
    Show();
    f->Let_BorderDraw(false);
    EXPECT_TRUE(f->Caption_Label()->isVisible());
    // Where the bottom edge was, the back colour shows.
    EXPECT_EQ(Shown(f, 100, 99), Grey);
    f->Let_BorderDraw(true);
    f->Let_BorderRounded(true);
    EXPECT_EQ(Shown(f, 100, 99), Border);
    EXPECT_EQ(Shown(f, 0, 99), Grey);  // the corner is cut round
    f->Let_BorderColor(Ole_RGB(255, 0, 0));
    EXPECT_EQ(Shown(f, 100, 99), qRgb(255, 0, 0));
}

TEST_F(Frame, ControlsInsideTakeItsBackColourAndFontAndItsName)
{
    UVO_2013_Frame_* outer = Place();
    outer->Let_BackColor(Ole_RGB(200, 220, 240));  // auto back colour: nothing on screen
    outer->Set_Font(New_Font(QStringLiteral("Tahoma"), 10, true));
    // Placed after the outer frame got its colour and font, because a new frame takes both from
    // its container as it is initialized.
    UVO_2013_Frame_* inner = Place(nullptr, outer);
    Show();
    // The outer frame follows the form's grey on screen, yet the colour it hands to its contents
    // is its stored BackColor. The inner frame below therefore shows a colour that the outer one
    // does not.
    EXPECT_EQ(Shown(outer, 100, 50), Grey);
    EXPECT_EQ(inner->get_Ambiente_BackColor(), static_cast<int32_t>(Ole_RGB(200, 220, 240)));
    EXPECT_EQ(inner->Font()->Name, QStringLiteral("Tahoma"));
    EXPECT_EQ(outer->Container_Name(), QStringLiteral("Frame1"));
    EXPECT_EQ(&outer->Container_Host(), static_cast<Site_Host*>(form.get()));  // they belong to the window
    EXPECT_EQ(Shown(inner, 100, 50), qRgb(200, 220, 240));
}

TEST_F(Frame, ValuesEqualToTheirDefaultsAreLeftOutButFontAndBackColourAreAlwaysStored)
{
    UVO_2013_Frame_* f = Place();
    // Kept for the last save of this frame, which comes after a second one has been placed.
    Control_Site* f_site = site;
    Property_Bag bag = site->Save();
    EXPECT_EQ(bag.Keys(),
              (QStringList{QStringLiteral("Font"), QStringLiteral("Caption"), QStringLiteral("BackColor")}));
    f->Let_Caption_Color(0xCB8C6A);
    f->Let_BorderRounded(true);
    // The inner Save fills a bag and the outer one turns that bag into its stored form, so loading
    // it checks the whole round trip.
    ASSERT_TRUE(bag.Load(site->Save().Save()));
    EXPECT_TRUE(bag.Contains(QStringLiteral("Caption_Color")));
    UVO_2013_Frame_* d = Place(&bag);
    // The second frame is built from the bag alone. Caption_Left was not stored and comes back as
    // 10 from the reading default.
    EXPECT_EQ(d->Caption_Color(), 0xCB8C6Au);
    EXPECT_TRUE(d->BorderRounded());
    EXPECT_EQ(d->Caption(), QStringLiteral("Caption"));
    EXPECT_EQ(d->Caption_Left(), 10);
    f->Let_Caption_Color(0);  // black is left out and read back as black
    Property_Bag black;
    ASSERT_TRUE(black.Load(f_site->Save().Save()));
    EXPECT_FALSE(black.Contains(QStringLiteral("Caption_Color")));
    EXPECT_EQ(Place(&black)->Caption_Color(), 0u);
}

TEST_F(Frame, AMissingBackColourIsTheContainersAtLoading)
{
    Ole_Frame* box = form->Add_Frame(QStringLiteral("Picture1"), 0, 0, 4000, 3000);
    box->Set_BackColor(Ole_RGB(10, 20, 30));
    // With no BackColor key, reading falls back to the colour of whichever container the frame is
    // loaded into, so the same bag gives two different results.
    const Property_Bag empty;
    EXPECT_EQ(Place(&empty, box)->BackColor(), Ole_RGB(10, 20, 30));
    EXPECT_EQ(Place(&empty)->BackColor(), Ole_RGB(240, 240, 240));
}

TEST_F(Frame, MembersCarryTheirNumbers)
{
    const Member_Table& t = UVO_2013_Frame_::Members();
    // hwnd and BackColor are not declared by the frame class itself, but its table has to list
    // them with their numbers as well.
    EXPECT_EQ(t.Member(QStringLiteral("hwnd"))->Dispid, 0x6803000D);
    EXPECT_EQ(t.Member(QStringLiteral("BackColor"))->Dispid, 0x6803000B);
    EXPECT_EQ(t.Member(QStringLiteral("BorderRounded"))->Dispid, 0x68030000);
    EXPECT_EQ(t.Member(QStringLiteral("Draw_Frame"))->Dispid, 0x60030016);
    EXPECT_EQ(t.Event(QStringLiteral("Resize"))->Dispid, 1);
}

TEST(FrameLibrary, RegistersItselfAndCreatesFramesByProgid)
{
    Memory_Com_Registry registry;
    QString error;
    const QString path = QDir(QStringLiteral(KORVAT_LIBRARY_DIR)).filePath(QStringLiteral("UVO_2013_Frame.so"));
    ASSERT_TRUE(Object_Loader::Register_Library(registry, path, &error)) << error.toStdString();
    Object_Loader loader(registry);
    Ole_Form form(QStringLiteral("Form1"));
    // The name to create is the library's name, a dot and the class name.
    auto control = loader.Create_Object(QStringLiteral("UVO_2013_Frame.UVO_2013_Frame_"), &error);
    ASSERT_TRUE(control) << error.toStdString();
    Site_Host::Placement where;
    where.Name = QStringLiteral("Installation_Frame");
    where.Width = 3000;
    where.Height = 1500;
    // The site takes over the control and leaves the local pointer empty, so the checks below go
    // through site->Object().
    Control_Site* site = form.Add_Control(std::move(control), where);
    EXPECT_EQ(site->Object()->Class_Name(), QStringLiteral("UVO_2013_Frame_"));
    // Read by name through Qt's property system, as the object is known here only by its base
    // type. No bag was given, so the value is that of a new frame.
    EXPECT_TRUE(site->Object()->property("Caption_Visible").toBool());
}

}  // namespace frame_test
