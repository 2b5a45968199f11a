// The colour picker and its colour window as a host uses them, with the
// modal wait, the system colour dialog and the foreground probe scripted.
#include "controls/display/color/UVO_2013_Color.h"
#include "controls/display/color/UVO_2013_Color_Form.h"
#include "hosting/Control_Library.h"
#include "hosting/Control_Site.h"
#include "hosting/Ole_Form.h"

#include <QApplication>
#include <QDir>
#include <gtest/gtest.h>

namespace color_picker_test {

// Hosts one picker on a small form. The form's timers are Manual_Timers, so a test moves the clock
// with Advance, and the picker's shared state sits in module, where a test can script hooks such
// as Run_Modal and read Choice, Data and Window.
class Color_Picker : public ::testing::Test {
protected:
    void SetUp() override
    {
        Control_Environment env = Control_Environment::Desktop();
        env.Timers = timers;
        form = std::make_unique<Ole_Form>(QStringLiteral("Form1"), env);
        form->Set_Font(New_Font(QStringLiteral("Segoe UI"), 9));
        form->Set_BackColor(Ole_RGB(240, 240, 240));
        form->resize(300, 200);
        // The probe reads the foreground field at each call, so a test moves the foreground just
        // by assigning the pointer; null means the colour window is not in front.
        module.Foreground = [this]() -> const QWidget* { return foreground; };
    }
    void TearDown() override
    {
        // The form is destroyed before the colour window that module holds, the same order in
        // which the fields below would be destroyed.
        form.reset();
        module.Window.reset();
    }
    // 40 x 24 pixels.
    UVO_2013_Color_* Place(const Property_Bag* bag = nullptr, double width = 600, double height = 360)
    {
        // The placement counts 15 units to a pixel: 600 / 15 = 40 wide and 360 / 15 = 24 high.
        Site_Host::Placement where;
        where.Name = QStringLiteral("Farbe1");
        where.Left = 150;
        where.Top = 150;
        where.Width = width;
        where.Height = height;
        // The bag decides how the picker starts: without one it takes the values of a new control,
        // and with one, even an empty one, it takes its loading defaults.
        site = form->Add_Control(std::make_unique<UVO_2013_Color_>(module), where, nullptr, bag);
        auto* c = static_cast<UVO_2013_Color_*>(site->Object());
        form->show();
        QApplication::processEvents();
        // The log is connected only after the form has been shown and its events processed, so
        // signals raised while the picker is being placed are not recorded.
        QObject::connect(c, &UVO_2013_Color_::ChangeColor, c, [this] { log << QStringLiteral("ChangeColor"); });
        QObject::connect(c, &UVO_2013_Color_::Click, c, [this] { log << QStringLiteral("Click"); });
        return c;
    }
    // A point well inside cell i: the pixel at this offset from the cell's first point keeps the
    // cell's own colour even when the cell is marked.
    static QPoint Cell(int i) { return Palette_Cells()[size_t(i)].Points[0] + QPoint(8, 5); }

    std::shared_ptr<Manual_Timers> timers = std::make_shared<Manual_Timers>();
    Color_Module module;
    std::unique_ptr<Ole_Form> form;
    Control_Site* site = nullptr;
    const QWidget* foreground = nullptr;
    QStringList log;
};

TEST_F(Color_Picker, ASplitPickerLaysOutItsButtonArrowAndBar)
{
    UVO_2013_Color_* c = Place();
    ASSERT_EQ(c->size(), QSize(40, 24));
    EXPECT_EQ(c->Color(), 0u);  // a new picker shows a black bar
    EXPECT_EQ(c->Open_Color()->width(), 14);
    EXPECT_EQ(c->Farb_Button()->geometry(), QRect(0, 0, 40 - 14, 24));
    // The arrow starts one pixel inside the button: the button covers columns 0 to 25 and the
    // arrow columns 25 to 38.
    EXPECT_EQ(c->Open_Color()->geometry(), QRect(26 - 1, 0, 14, 24));
    EXPECT_TRUE(c->Open_Color()->isVisible());
    // 7 pixels narrower than the button, 3 from its left, ending 2 above its bottom.
    EXPECT_EQ(c->Farbe_Klein()->geometry(), QRect(3, 24 - 5, 26 - 7, 3));
}

TEST_F(Color_Picker, MinimumSizes)
{
    UVO_2013_Color_* c = Place(nullptr, 600, 180);  // 12 pixels high
    EXPECT_EQ(c->height(), 15);
    // 300 units ask for 20 pixels, but a split picker keeps at least 15 for the button beside the
    // 14 of the arrow, so the width stops at 29.
    site->Set_Width(15 * 20);
    QApplication::processEvents();
    EXPECT_EQ(c->width(), 14 + 15);
    c->Let_ButtonStyle(ButtonStyle_Enum::Toolbar);
    // The Toolbar style has no arrow to make room for, so the minimum falls to 15; the 10 pixels
    // asked for here are raised to that.
    site->Set_Width(15 * 10);
    QApplication::processEvents();
    EXPECT_EQ(c->width(), 15);
    EXPECT_FALSE(c->Open_Color()->isVisible());
    EXPECT_EQ(c->Farb_Button()->width(), 15);
}

TEST_F(Color_Picker, ABagWithoutAColourGivesRed)
{
    // An empty bag still counts as loading, which is why the colour is red here and not the black
    // of a picker placed without a bag.
    Property_Bag empty;
    UVO_2013_Color_* c = Place(&empty);
    EXPECT_EQ(c->Color(), Ole_RGB(255, 0, 0));
    EXPECT_EQ(c->BackColor(), 0u);
    EXPECT_EQ(c->Picture_Add_X(), -1);
    EXPECT_FALSE(c->Show_Focus());
}

TEST_F(Color_Picker, ModalAcceptTakesTheChosenCell)
{
    UVO_2013_Color_* c = Place();
    c->Let_Show_Modal(true);
    // An OLE_COLOR holds red in its lowest byte, so 0x0000FF is pure red.
    c->Let_Color(0x0000FF);  // red, cell 118
    int marked_at_open = -1;
    // Runs in place of the modal wait, while the window is open and before the picker looks at the
    // result. The mark is copied out here because the click on the next line moves it.
    module.Run_Modal = [&](UVO_2013_Color_Form& w) {
        marked_at_open = module.Choice.Marked;
        w.Palette_Click(Cell(26));
        w.Accept();
    };
    emit c->Open_Color()->Click();
    EXPECT_EQ(marked_at_open, 118);
    EXPECT_EQ(c->Color(), 0x9CCF00u);
    // One entry only: setting the colour from code with Let_Color raised no ChangeColor, and
    // opening through the arrow raised no Click.
    EXPECT_EQ(log, QStringList{QStringLiteral("ChangeColor")});
    // The accepted flag is down again once the colour has been taken, so it cannot carry over to
    // the next opening. The window is unloaded, but its object stays in module.
    EXPECT_FALSE(module.Data.Color_Accepted);
    EXPECT_FALSE(module.Window->Loaded());
}

TEST_F(Color_Picker, ModalCancelChangesNothingAndAnUnsplitPickerStillClicks)
{
    UVO_2013_Color_* c = Place();
    c->Let_Show_Modal(true);
    // Without an arrow the button itself opens the window, so the test clicks Farb_Button below.
    c->Let_ButtonStyle(ButtonStyle_Enum::Toolbar);
    c->Let_Color(Ole_RGB(1, 2, 3));
    module.Run_Modal = [&](UVO_2013_Color_Form& w) {
        EXPECT_EQ(module.Choice.Marked, 0);  // not a palette colour
        w.Palette_Click(Cell(64));
        w.Cancel();
    };
    emit c->Farb_Button()->Click();
    EXPECT_EQ(c->Color(), Ole_RGB(1, 2, 3));
    // The button's Click reaches the host although the choice was cancelled; ChangeColor does not.
    EXPECT_EQ(log, QStringList{QStringLiteral("Click")});
}

TEST_F(Color_Picker, TheSystemColourDialogMarksAPaletteColour)
{
    UVO_2013_Color_* c = Place();
    c->Let_Show_Modal(true);
    c->Let_Color(Ole_RGB(255, 255, 255));
    bool open_during_dialog = false;
    // The dialog gets the current colour by reference and hands back its choice in the same
    // variable; returning true means a colour was chosen.
    module.System_Color_Dialog = [&](OLE_COLOR& color) {
        open_during_dialog = module.Data.System_Dialog_Open;
        EXPECT_EQ(color, Ole_RGB(255, 255, 255));
        color = 0x848284;
        return true;
    };
    module.Run_Modal = [&](UVO_2013_Color_Form& w) {
        EXPECT_EQ(module.Choice.Marked, 64);
        // 0x848284 is the colour of cell 132, so the mark leaves cell 64 as soon as the dialog
        // returns.
        w.More_Colors();
        EXPECT_EQ(module.Choice.Marked, 132);
        // A click on the cell marked before the dialog marks it again.
        w.Palette_Click(Cell(64));
        EXPECT_EQ(module.Choice.Marked, 64);
        // A double click chooses and accepts in one step; no Accept is called here.
        w.Palette_DblClick(Cell(64));
    };
    emit c->Open_Color()->Click();
    EXPECT_TRUE(open_during_dialog);
    // The flag is up only while the dialog runs. Left up, it would keep a modeless window from
    // closing when it loses the foreground.
    EXPECT_FALSE(module.Data.System_Dialog_Open);
    EXPECT_EQ(c->Color(), Ole_RGB(255, 255, 255));
    EXPECT_EQ(log, QStringList{QStringLiteral("ChangeColor")});  // also for the same colour
}

TEST_F(Color_Picker, AModelessWindowClosesOnceItIsNoLongerInFront)
{
    UVO_2013_Color_* c = Place();
    // Show_Modal is not set, so the click returns with the window still open and the picker
    // watching it by timer.
    emit c->Open_Color()->Click();
    UVO_2013_Color_Form* w = module.Window.get();
    ASSERT_TRUE(w && w->Loaded());
    EXPECT_TRUE(c->Watching());
    foreground = w;
    timers->Advance(100);
    EXPECT_TRUE(w->Loaded());
    // While the system dialog is open the window stays, though not in front.
    foreground = nullptr;
    module.Data.System_Dialog_Open = true;
    timers->Advance(50);
    EXPECT_TRUE(w->Loaded());
    module.Data.System_Dialog_Open = false;
    w->Palette_Click(Cell(118));
    w->Accept();
    // Accept alone does not reach the picker in a modeless window. The colour is taken on a later
    // timer tick, which the next Advance brings.
    EXPECT_TRUE(log.isEmpty());
    timers->Advance(25);
    EXPECT_FALSE(w->Loaded());
    EXPECT_FALSE(c->Watching());
    EXPECT_EQ(c->Color(), 0x0000FFu);
    EXPECT_EQ(log, QStringList{QStringLiteral("ChangeColor")});
}

TEST_F(Color_Picker, PaintingNeverLaysOut)
{
    UVO_2013_Color_* c = Place();
    // Counts layouts so far; painting the picker and its bar must not add one, while a new colour
    // adds exactly one.
    const int before = c->Layouts();
    c->grab();
    c->Farbe_Klein()->repaint();
    QApplication::processEvents();
    EXPECT_EQ(c->Layouts(), before);
    c->Let_Color(Ole_RGB(0, 0, 255));
    EXPECT_EQ(c->Layouts(), before + 1);
}

TEST_F(Color_Picker, TheWindowMarksTheOpeningColourAndShowsItInBothSwatches)
{
    UVO_2013_Color_* c = Place();
    c->Let_Color(0x0000FF);
    emit c->Open_Color()->Click();
    UVO_2013_Color_Form* w = module.Window.get();
    ASSERT_TRUE(w->Loaded());
    EXPECT_EQ(w->size(), QSize(354, 333));
    EXPECT_EQ(w->Farbenansicht()->geometry(), QRect(6, 6, 250, 291));
    EXPECT_EQ(w->Button(QStringLiteral("OK"))->Caption(), QStringLiteral("Auswahl"));
    EXPECT_EQ(w->Button(QStringLiteral("Farbauswahl"))->Caption(), QStringLiteral("weitere Farben ..."));
    // The mark of cell 118 (red, mean 85) is white; the cell inside stays red.
    const QImage& img = w->Palette_Image();
    // The mark runs 16 pixels right of the cell's first point, while 8 pixels right lies inside
    // the cell.
    const QPoint corner = Palette_Cells()[118].Points[0];
    EXPECT_EQ(img.pixel(corner.x() + 16, corner.y() + 5), qRgb(255, 255, 255));
    EXPECT_EQ(img.pixel(corner.x() + 8, corner.y() + 5), qRgb(255, 0, 0));
    // Beneath the picker, over its lowest row.
    const QPoint picker = c->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(w->pos(), QPoint(picker.x(), picker.y() + c->height() - 1));
    w->Cancel();
}

TEST(Color_Library, RegistersItselfWithItsMemberNumbers)
{
    // The registration goes into a registry object local to the test, and the library is then
    // loaded from its file through that registry.
    Memory_Com_Registry registry;
    QString error;
    const QString path = QDir(QStringLiteral(KORVAT_LIBRARY_DIR)).filePath(QStringLiteral("UVO_2013_Color.so"));
    ASSERT_TRUE(Object_Loader::Register_Library(registry, path, &error)) << error.toStdString();
    Object_Loader loader(registry);
    auto control = loader.Create_Object(QStringLiteral("UVO_2013_Color.UVO_2013_Color_"), &error);
    ASSERT_TRUE(control) << error.toStdString();
    const Member_Table& m = UVO_2013_Color_::Members();
    // Hosts bound early call members by these numbers, so a changed number would break them even
    // if the name stayed.
    EXPECT_EQ(m.Member(QStringLiteral("Color"))->Dispid, 0x68030019);
    EXPECT_EQ(m.Member(QStringLiteral("Show_Modal"))->Dispid, 0x68030015);
    EXPECT_EQ(m.Member(QStringLiteral("Window_ColorAreas_BackColor"))->Dispid, 0x68030000);
    EXPECT_EQ(m.Member(QStringLiteral("Refresh"))->Dispid, 0x6003001A);
    EXPECT_EQ(m.Event(QStringLiteral("Click"))->Dispid, 1);
    EXPECT_EQ(m.Event(QStringLiteral("ChangeColor"))->Dispid, 3);
}

}  // namespace color_picker_test
