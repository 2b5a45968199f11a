/*
 * Checks the line control from its arithmetic up to its shared library. The first tests call the
 * layout functions directly, with numbers worked out by hand. The fixture tests place real
 * controls on a form, change properties before or after showing it, and compare sizes, pixels and
 * draw counts. The last test loads the built library and creates a control by its name.
 */
#include "controls/display/line/Line_Layout.h"
#include "controls/display/line/UVO_2013_Line.h"
#include "controls/switch/tests/form_fixture.h"
#include "hosting/Control_Library.h"
#include "hosting/Ole_Variant.h"

#include <QDir>

namespace line_test {

namespace {
const QRgb Grey = qRgb(240, 240, 240);       // the test form's back colour
const QRgb Line_Blue = qRgb(106, 140, 203);  // 0xCB8C6A
}  // namespace

// Rows and fades ------------------------------------------------------------------------------

TEST(LineRows, ACaptionThirteenHighPutsTwoLinesOnRowsSevenAndEight)
{
    // p = rounded (6.5 - 1) = rounded (5.5) = 6; the lines follow on 7 and 8.
    const Line_Rows two = Line_Rows_Of(true, 13, 0, 2);
    // The height comes from the caption alone, here 13 + 0, however many lines are visible.
    EXPECT_EQ(two.Height, 13);
    EXPECT_EQ(two.First_Row + 1, 7);
    EXPECT_EQ(two.First_Row + 2, 8);
    // One line: p = rounded (6.0) = 6, the line on row 7.
    EXPECT_EQ(Line_Rows_Of(true, 13, 0, 1).First_Row + 1, 7);
}

TEST(LineRows, WithoutACaptionTheLinesTakeTheFirstRows)
{
    const Line_Rows three = Line_Rows_Of(false, 13, 0, 3);
    EXPECT_EQ(three.Height, 3);
    // First_Row is the row before the first line, so -1 puts that line on row 0.
    EXPECT_EQ(three.First_Row, -1);
    EXPECT_EQ(Line_Rows_Of(false, 0, 0, 0).Height, 1);  // nothing visible: one pixel high
}

TEST(LineFade, EachEndRunsFromTheBackgroundTowardsTheLineColour)
{
    // 100 pixels, fade length 8: m = rounded (12.5) = 12 steps of
    // (106 - 240) / 12 = -11.17, (140 - 240) / 12 = -8.33, (203 - 240) / 12 = -3.08.
    const std::vector<QRgb> f = Fade_Colors(Grey, Line_Blue, 100, 8);
    ASSERT_EQ(f.size(), 12u);
    EXPECT_EQ(f[0], Grey);
    EXPECT_EQ(f[1], qRgb(229, 232, 237));   // 228.83, 231.67, 236.92
    EXPECT_EQ(f[11], qRgb(117, 148, 206));  // 117.17, 148.33, 206.08
    // 100 / 4 gives 25 pixels for one end; the vector covers a single end, and the control mirrors
    // it.
    EXPECT_EQ(Fade_Colors(Grey, Line_Blue, 100, 4).size(), 25u);
    EXPECT_EQ(Fade_Colors(Grey, Line_Blue, 100, 2).size(), 50u);  // the fades meet in the middle
    for (int f_len : {1, 0, -3}) EXPECT_TRUE(Fade_Colors(Grey, Line_Blue, 100, f_len).empty());
}

// The control ------------------------------------------------------------------------------------

class Line : public Form_Fixture {
protected:
    // The name is numbered by the sites already on the form, so several controls in one test get
    // different names. The control does not draw until the form is shown, so settings made between
    // Place and Show appear together in the first drawing.
    UVO_2013_Line_* Place(int width = 200, int height = 20, const Property_Bag* bag = nullptr,
                          Ole_Container* container = nullptr)
    {
        return Place_Control<UVO_2013_Line_>(QStringLiteral("Line") + QString::number(form->Sites().size() + 1), width,
                                             height, container, bag);
    }
};

TEST_F(Line, ANewLineStretchesAcrossTheFormAndFadesAnEighthAtEachEnd)
{
    UVO_2013_Line_* l = Place();
    Show();
    // The form is 400 pixels wide: left 1, width 398, one pixel high.
    EXPECT_EQ(l->x(), 1);
    EXPECT_EQ(l->width(), 398);
    EXPECT_EQ(l->height(), 1);
    // The form measures in twips, 15 to a pixel here, so the margin of 1 pixel reads back as 15.
    EXPECT_DOUBLE_EQ(site->Left(), 15.0);
    // m = rounded (398 / 8) = 50; steps -2.68, -2, -0.74.
    EXPECT_EQ(Pixel(l, 0, 0), Grey);
    EXPECT_EQ(Pixel(l, 1, 0), qRgb(237, 238, 239));
    // Pixel 199 lies past the 50 faded pixels of either end and has the full line colour.
    EXPECT_EQ(Pixel(l, 199, 0), Line_Blue);
    EXPECT_EQ(Pixel(l, 396, 0), qRgb(237, 238, 239));
    EXPECT_EQ(Pixel(l, 397, 0), Grey);
}

TEST_F(Line, ACaptionedLineIsAsHighAsTheCaptionWithItsLinesAroundTheMiddle)
{
    UVO_2013_Line_* l = Place();
    l->Let_Line_Visible_1(true);
    l->Let_Caption(QStringLiteral("Schacht"));
    l->Let_Caption_Visible(true);
    Show();
    QLabel* label = l->Caption_Label();
    EXPECT_EQ(label->text(), QStringLiteral(" Schacht "));
    EXPECT_EQ(label->pos(), QPoint(20, 0));
    // The label's height depends on the font at hand, so it is measured and not written as a
    // number.
    const int lh = label->height();
    EXPECT_EQ(l->height(), lh);
    // Repeats the row formula for two visible lines and a caption at the top edge.
    const int p = Round_Even(lh / 2.0 - 1.0);
    EXPECT_EQ(Pixel(l, 199, p + 1), Line_Blue);
    EXPECT_EQ(Pixel(l, 199, p + 2), Line_Blue);
    // The rows directly above and below are background, which shows that the two lines touch and
    // nothing else is drawn there.
    EXPECT_EQ(Pixel(l, 199, p), Grey);
    EXPECT_EQ(Pixel(l, 199, p + 3), Grey);
    // Without spacing the caption stands as it is; an empty one with spacing is two blanks.
    l->Let_Caption_Spacing(false);
    EXPECT_EQ(label->text(), QStringLiteral("Schacht"));
    l->Let_Caption_Spacing(true);
    l->Let_Caption(QString());
    EXPECT_EQ(label->text(), QStringLiteral("  "));
}

TEST_F(Line, AVerticalLineIsOnePixelWideAndShowsNoCaption)
{
    UVO_2013_Line_* l = Place(0, 50);
    // With automatic sizing off, the placed height of 50 stays, while the width still follows the
    // thickness of one line.
    l->Let_Auto_Sizing(false);
    l->Let_Caption_Visible(true);
    l->Let_Line_Alignment(Line_Alignment_Enum::verical);
    Show();
    EXPECT_EQ(l->width(), 1);
    EXPECT_EQ(l->height(), 50);
    // Caption_Visible stays set; the vertical direction alone keeps the label hidden.
    EXPECT_FALSE(l->Caption_Label()->isVisible());
    EXPECT_EQ(Pixel(l, 0, 25), Line_Blue);
    // Stretched down the form: top 1 pixel, height 300 - 2.
    l->Let_Auto_Sizing(true);
    EXPECT_EQ(l->y(), 1);
    // The form is 300 pixels high, less a margin of 1 at the top and 1 at the bottom.
    EXPECT_EQ(l->height(), 298);
}

TEST_F(Line, AFadeLengthBelowTwoDrawsASolidLine)
{
    UVO_2013_Line_* l = Place();
    l->Let_Line_fade_lenght_2(1);
    Show();
    EXPECT_EQ(Pixel(l, 0, 0), Line_Blue);
    EXPECT_EQ(Pixel(l, 396, 0), Line_Blue);
    const Member_Table& t = UVO_2013_Line_::Members();
    // 40000 is beyond the 16-bit limit of 32767, so the put reports an overflow and the fade
    // length of 1 remains.
    EXPECT_EQ(Invoke_Put(*l, t, t.Member(QStringLiteral("Line_fade_lenght_2"))->Dispid, 40000), Ole_Error::Overflow);
    EXPECT_EQ(l->Line_fade_lenght_2(), 1);
}

TEST_F(Line, WithNoLineAndNoCaptionTheLineIsOnePixelHighAndEmpty)
{
    UVO_2013_Line_* l = Place();
    l->Let_Line_Visible_2(false);
    Show();
    EXPECT_EQ(l->height(), 1);
    EXPECT_EQ(Pixel(l, 199, 0), Grey);
}

TEST_F(Line, ItsOwnBackColourShowsOnlyWithoutTheAmbientOne)
{
    UVO_2013_Line_* l = Place();
    Show();
    const int before = l->Draw_Count();
    l->Let_BackColor(Ole_RGB(255, 0, 0));
    // With the ambient colour in use, a new own back colour changes nothing visible and so costs
    // no drawing.
    EXPECT_EQ(l->Draw_Count(), before);
    EXPECT_EQ(Pixel(l, 0, 0), Grey);
    l->Let_Auto_BackColor_Ambiente(false);
    // The first pixel of the fade is the pure background colour, so it shows which back colour is
    // in force.
    EXPECT_EQ(Pixel(l, 0, 0), qRgb(255, 0, 0));
}

TEST_F(Line, EachLineWaitsForItsOwnShowOnly)
{
    UVO_2013_Line_* first = Place();
    Show();
    EXPECT_FALSE(first->Initializing());
    Site_Host::Placement hidden;
    hidden.Name = QStringLiteral("Hidden");
    hidden.Width = 1500;
    hidden.Height = 300;
    // A control that is not visible gets no show and stays in its initializing state.
    hidden.Visible = false;
    auto* second =
        static_cast<UVO_2013_Line_*>(form->Add_Control(std::make_unique<UVO_2013_Line_>(), hidden)->Object());
    EXPECT_TRUE(second->Initializing());
    const int before = first->Draw_Count();
    first->Refresh();
    // If the initializing state were shared between controls, the second one would block this
    // redraw and the count would stand still.
    EXPECT_EQ(first->Draw_Count(), before + 1);  // not held back by the second one
}

TEST_F(Line, AResizeFromItsOwnLayoutRaisesResizeWithoutDrawingAgain)
{
    UVO_2013_Line_* l = Place(100, 20);
    int resizes = 0;
    QObject::connect(l, &UVO_2013_Line_::Resize, [&] { ++resizes; });
    Show();
    const int draws = l->Draw_Count();
    // Resizes raised while showing are dropped, so only those caused by the next step count.
    resizes = 0;
    site->Set_Width(200 * 15.0);  // the host's resize: one redraw that sizes it back
    EXPECT_EQ(l->width(), 398);
    EXPECT_EQ(l->Draw_Count(), draws + 1);
    // The first resize is the host's to 200 pixels, the second comes from the layout going back to
    // 398. The second arrives during drawing and therefore starts no further redraw.
    EXPECT_EQ(resizes, 2);
}

TEST_F(Line, OnlyValuesThatDifferFromTheirDefaultsAreStored)
{
    Place();
    Property_Bag bag = site->Save();
    // A new line's caption "Caption" differs from the stored default "".
    EXPECT_EQ(bag.Keys(), (QStringList{QStringLiteral("Font"), QStringLiteral("Caption")}));
    UVO_2013_Line_* l = static_cast<UVO_2013_Line_*>(site->Object());
    l->Let_Caption(QString());
    // Each value set here differs from its default, while the caption now equals its own default
    // and has to vanish from the bag.
    l->Let_Caption_Color(0);
    l->Let_Line_Visible_1(true);
    l->Let_Line_fade_lenght_3(0);
    l->Let_Margin_Right(5);
    // The bag is turned into its saved form and loaded again, so the keys and values must survive
    // storage as well.
    ASSERT_TRUE(bag.Load(site->Save().Save()));
    EXPECT_EQ(bag.Keys(),
              (QStringList{QStringLiteral("Font"), QStringLiteral("Caption_Color"), QStringLiteral("Margin_Right"),
                           QStringLiteral("Line_Visible_1"), QStringLiteral("Line_fade_lenght_3")}));
    UVO_2013_Line_* d = Place(200, 20, &bag);
    EXPECT_EQ(d->Caption(), QString());
    EXPECT_EQ(d->Caption_Color(), 0u);
    EXPECT_TRUE(d->Line_Visible_1());
    EXPECT_EQ(d->Line_fade_lenght_3(), 0);
    EXPECT_EQ(d->Margin_Right(), 5);
    // This key is not in the bag, so the reader's default of 8 applies.
    EXPECT_EQ(d->Line_fade_lenght_2(), 8);
    ASSERT_TRUE(d->Font());
}

TEST_F(Line, MembersCarryTheirNumbers)
{
    const Member_Table& t = UVO_2013_Line_::Members();
    // The numbers are written out, so an accidental renumbering of the interface fails here.
    EXPECT_EQ(t.Member(QStringLiteral("hwnd"))->Dispid, 0x68030019);
    EXPECT_TRUE(t.Member(QStringLiteral("hdc"))->Read_Only);
    EXPECT_EQ(t.Member(QStringLiteral("Line_Alignment"))->Dispid, 0x6803000F);
    EXPECT_EQ(t.Member(QStringLiteral("Auto_Sizing"))->Dispid, 0x68030000);
    EXPECT_EQ(t.Member(QStringLiteral("Line_Redraw"))->Dispid, 0x60030024);
    EXPECT_EQ(t.Event(QStringLiteral("ReDraw"))->Dispid, 2);
}

TEST(LineLibrary, RegistersItselfAndCreatesLinesByProgid)
{
    // Registration goes into a registry in memory, so the test changes nothing outside itself.
    Memory_Com_Registry registry;
    QString error;
    const QString path = QDir(QStringLiteral(KORVAT_LIBRARY_DIR)).filePath(QStringLiteral("UVO_2013_Line.so"));
    ASSERT_TRUE(Object_Loader::Register_Library(registry, path, &error)) << error.toStdString();
    Object_Loader loader(registry);
    Ole_Form form(QStringLiteral("Form1"));
    auto control = loader.Create_Object(QStringLiteral("UVO_2013_Line.UVO_2013_Line_"), &error);
    ASSERT_TRUE(control) << error.toStdString();
    Site_Host::Placement where;
    where.Name = QStringLiteral("Trennlinie");
    where.Width = 1500;
    where.Height = 150;
    Control_Site* site = form.Add_Control(std::move(control), where);
    // The object comes out of the loaded library, so class name and caption are read through the
    // base interface and the property system, without a cast to the line class.
    EXPECT_EQ(site->Object()->Class_Name(), QStringLiteral("UVO_2013_Line_"));
    EXPECT_EQ(site->Object()->property("Caption").toString(), QStringLiteral("Caption"));
}

}  // namespace line_test
