/*
 * Checks the control host through its public interface: life-cycle events, placement, ambient
 * changes, saving, drawing on a control's surface, class registration and timers advanced by hand.
 * The hosting tests place controls that write their events into a list owned by the test and
 * compare that list with the expected order. Controls still write to it while they are destroyed,
 * so the list has to be declared before the form that owns them. The registry tests run the same
 * registration once against a registry in memory and once against a file store in a temporary
 * directory.
 */
#include "platform/Registry_Store.h"
#include "hosting/Com_Registry.h"
#include "hosting/Control_Site.h"
#include "hosting/Ole_Control.h"
#include "hosting/Ole_Form.h"
#include "hosting/Ole_Variant.h"

#include <QApplication>
#include <QFocusEvent>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace hosting_test {

namespace {

// Writes every life-cycle event it receives into a shared log.
class Recording_Control : public Ole_Control {
public:
    // An empty tag leaves the event names bare; the tag "a" turns "Show" into "a:Show", so that
    // one log can serve several controls.
    Recording_Control(QStringList& log, QString tag) : log_(log), tag_(std::move(tag)) {}
    QString Class_Name() const override { return QStringLiteral("Recording_"); }

    // The same text is the fallback in UserControl_ReadProperties, so a bag without a caption
    // leaves the control as a new one has it.
    QString caption = QStringLiteral("neu");

protected:
    void Log(const QString& what) { log_ << (tag_.isEmpty() ? what : tag_ + QLatin1Char(':') + what); }
    void UserControl_Initialize() override { Log(QStringLiteral("Initialize")); }
    void UserControl_InitProperties() override { Log(QStringLiteral("InitProperties")); }
    void UserControl_ReadProperties(const Property_Bag& bag) override
    {
        Log(QStringLiteral("ReadProperties"));
        caption = bag.Read_Property(QStringLiteral("Caption"), QStringLiteral("neu")).toString();
    }
    void UserControl_WriteProperties(Property_Bag& bag) override
    {
        Log(QStringLiteral("WriteProperties"));
        // Passed without a default, so an unchanged caption is stored too:
        // PropertyChangesMarkTheInstanceForSaving reads "neu" back from the bag.
        bag.Write_Property(QStringLiteral("Caption"), caption);
    }
    void UserControl_Resize() override { Log(QStringLiteral("Resize")); }
    void UserControl_Show() override { Log(QStringLiteral("Show")); }
    void UserControl_Hide() override { Log(QStringLiteral("Hide")); }
    void UserControl_AmbientChanged(const QString& name) override { Log(QStringLiteral("AmbientChanged ") + name); }
    void UserControl_EnterFocus() override { Log(QStringLiteral("EnterFocus")); }
    void UserControl_ExitFocus() override { Log(QStringLiteral("ExitFocus")); }
    void UserControl_Terminate() override { Log(QStringLiteral("Terminate")); }

private:
    QStringList& log_;
    QString tag_;
};

// Position and size are in the container's scale units, not pixels: at 15 twips per pixel a left
// of 150 lies 10 pixels in. The other fields of the placement keep their defaults.
Site_Host::Placement At(const QString& name, double left, double top, double width, double height)
{
    Site_Host::Placement p;
    p.Name = name;
    p.Left = left;
    p.Top = top;
    p.Width = width;
    p.Height = height;
    return p;
}

}  // namespace

// The inner block destroys the form, and the control with it, before the log is compared;
// otherwise Terminate would be missing. The comparison is exact, so a second Resize or Show would
// fail it as much as a wrong order.
TEST(Hosting, ANewInstanceGoesThroughTheLifeCycleInOrder)
{
    QStringList log;
    {
        Ole_Form form(QStringLiteral("Form1"));
        form.resize(300, 200);
        auto* site = form.Add_Control(std::make_unique<Recording_Control>(log, QString()),
                                      At(QStringLiteral("Check1"), 150, 150, 1500, 300));
        form.show();
        QApplication::processEvents();
        Ole_Control* c = site->Object();
        // The focus events are fired directly, since whether a test window really gets the focus
        // depends on the platform.
        c->Fire_EnterFocus();
        c->Fire_ExitFocus();
        site->Save();
        // This gives the one Hide in the log; destroying the control, hidden by then, must add no
        // other.
        site->Set_Visible(false);
    }
    EXPECT_EQ(log,
              (QStringList{QStringLiteral("Initialize"), QStringLiteral("InitProperties"), QStringLiteral("Resize"),
                           QStringLiteral("Show"), QStringLiteral("EnterFocus"), QStringLiteral("ExitFocus"),
                           QStringLiteral("WriteProperties"), QStringLiteral("Hide"), QStringLiteral("Terminate")}));
}

TEST(Hosting, ALoadedInstanceReadsItsBagInsteadOfTakingNewDefaults)
{
    QStringList log;
    Property_Bag bag;
    bag.Write_Property(QStringLiteral("Caption"), QStringLiteral("geladen"));
    Ole_Form form(QStringLiteral("Form1"));
    // The null container puts the control on the form itself. The bag makes it a loaded instance,
    // so ReadProperties takes the place of InitProperties.
    auto* site = form.Add_Control(std::make_unique<Recording_Control>(log, QString()),
                                  At(QStringLiteral("Check1"), 0, 0, 1500, 300), nullptr, &bag);
    // Only the first two events matter here; those that follow from placing the control are left
    // out of the comparison.
    EXPECT_EQ(log.mid(0, 2), (QStringList{QStringLiteral("Initialize"), QStringLiteral("ReadProperties")}));
    EXPECT_EQ(static_cast<Recording_Control*>(site->Object())->caption, QStringLiteral("geladen"));
    // Taking values from the bag is not a change: a control just loaded has nothing to save.
    EXPECT_FALSE(site->Is_Dirty());
}

TEST(Hosting, TheExtenderMeasuresInContainerUnitsAndPlacesInPixels)
{
    QStringList log;
    Control_Environment env = Control_Environment::Desktop();
    Ole_Form form(QStringLiteral("Form1"), env);
    auto* site = form.Add_Control(std::make_unique<Recording_Control>(log, QString()),
                                  At(QStringLiteral("Check1"), 150, 300, 1800, 345));
    // At 15 twips per pixel: 150 / 15 = 10, 300 / 15 = 20, 1800 / 15 = 120 and 345 / 15 = 23.
    EXPECT_EQ(site->Object()->geometry(), QRect(10, 20, 120, 23));
    EXPECT_DOUBLE_EQ(site->Width(), 1800);
    // The height is left out and stays 345, still 23 pixels; the new width is 900 / 15 = 60.
    site->Move(0, 0, 900);
    EXPECT_EQ(site->Object()->geometry(), QRect(0, 0, 60, 23));
    // The numbers stay and their unit changes: 900 x 345 now counts as pixels, so the control
    // grows instead of keeping its size on the screen.
    form.Set_ScaleMode(Scale_Mode::Pixels);
    EXPECT_EQ(site->Object()->geometry(), QRect(0, 0, 900, 345));

    // Another screen: 12 twips per pixel.
    Control_Environment large = Control_Environment::Desktop();
    large.Scale = Screen_Scale{12, 12};
    Ole_Form form2(QStringLiteral("Form2"), large);
    auto* site2 = form2.Add_Control(std::make_unique<Recording_Control>(log, QString()),
                                    At(QStringLiteral("Check1"), 120, 120, 1800, 360));
    // 120 / 12 = 10, 1800 / 12 = 150 and 360 / 12 = 30.
    EXPECT_EQ(site2->Object()->geometry(), QRect(10, 10, 150, 30));
}

TEST(Hosting, AmbientChangesReachEveryControlOfTheFormButNotThoseOfOtherHosts)
{
    QStringList log;
    Ole_Form form(QStringLiteral("Form1"));
    Ole_Frame* frame = form.Add_Frame(QStringLiteral("Frame1"), 0, 0, 3000, 3000);
    form.Add_Control(std::make_unique<Recording_Control>(log, QStringLiteral("a")),
                     At(QStringLiteral("A"), 0, 0, 100, 100));
    auto* b = form.Add_Control(std::make_unique<Recording_Control>(log, QStringLiteral("b")),
                               At(QStringLiteral("B"), 0, 0, 100, 100), frame);
    // A control that places a control of its own on its surface.
    Ole_Control* host = b->Object();
    // The inner control sits on the surface of b, so b is its host and gives it its ambient
    // values, not the form.
    host->Place(std::make_unique<Recording_Control>(log, QStringLiteral("inner")), *host,
                At(QStringLiteral("C"), 0, 0, 10, 10));
    // Drops the events of placing the controls, so that the log holds only what the colour change
    // causes.
    log.clear();
    // The colour reaches a directly and b through the frame, which passes on the form's ambient
    // values. The inner control must not hear of it.
    form.Set_BackColor(Ole_RGB(1, 2, 3));
    EXPECT_EQ(
        log, (QStringList{QStringLiteral("a:AmbientChanged BackColor"), QStringLiteral("b:AmbientChanged BackColor")}));
    EXPECT_EQ(b->Ambient().BackColor, Ole_RGB(1, 2, 3));
    EXPECT_EQ(b->Container(), frame);

    log.clear();
    // The other way round: a change of b's own surface reaches the control placed on it and
    // neither a nor b.
    host->Set_Surface_BackColor(Ole_RGB(9, 9, 9));
    EXPECT_EQ(log, (QStringList{QStringLiteral("inner:AmbientChanged BackColor")}));
    EXPECT_EQ(host->Sites().front()->Ambient().BackColor, Ole_RGB(9, 9, 9));
}

// Two levels are needed to see both rules: a and b stand on the form, and a.inner stands on the
// surface of a.
TEST(Hosting, ControlsEndLastPlacedFirstAndAHostControlBeforeItsChildren)
{
    QStringList log;
    {
        Ole_Form form(QStringLiteral("Form1"));
        auto* a = form.Add_Control(std::make_unique<Recording_Control>(log, QStringLiteral("a")),
                                   At(QStringLiteral("A"), 0, 0, 100, 100));
        form.Add_Control(std::make_unique<Recording_Control>(log, QStringLiteral("b")),
                         At(QStringLiteral("B"), 0, 0, 100, 100));
        a->Object()->Place(std::make_unique<Recording_Control>(log, QStringLiteral("a.inner")), *a->Object(),
                           At(QStringLiteral("C"), 0, 0, 10, 10));
        log.clear();
    }
    // b was placed last and ends first. Then a ends before a.inner, so the Terminate of a host
    // control runs while the controls on it have not yet had theirs.
    EXPECT_EQ(log, (QStringList{QStringLiteral("b:Terminate"), QStringLiteral("a:Terminate"),
                                QStringLiteral("a.inner:Terminate")}));
}

TEST(Hosting, PropertyChangesMarkTheInstanceForSaving)
{
    QStringList log;
    Ole_Form form(QStringLiteral("Form1"));
    auto* site =
        form.Add_Control(std::make_unique<Recording_Control>(log, QString()), At(QStringLiteral("A"), 0, 0, 100, 100));
    QStringList seen;
    QObject::connect(site, &Control_Site::Changed, [&](const QString& n) { seen << n; });
    site->Object()->PropertyChanged(QStringLiteral("Value"));
    // The repeated change shows the difference between the two records: the name is listed once in
    // Changed_Properties, but the signal comes both times.
    site->Object()->PropertyChanged(QStringLiteral("Value"));
    EXPECT_TRUE(site->Is_Dirty());
    EXPECT_EQ(site->Changed_Properties(), QStringList{QStringLiteral("Value")});
    EXPECT_EQ(seen.size(), 2);
    // Saving also clears the mark, so Is_Dirty tells of changes since the last save.
    const Property_Bag bag = site->Save();
    EXPECT_FALSE(site->Is_Dirty());
    EXPECT_EQ(bag.Read_Property(QStringLiteral("Caption")).toString(), QStringLiteral("neu"));
}

TEST(Hosting, ExtenderPropertiesTabOrderAndVisibility)
{
    QStringList log;
    Ole_Form form(QStringLiteral("Form1"));
    auto* a =
        form.Add_Control(std::make_unique<Recording_Control>(log, QString()), At(QStringLiteral("A"), 0, 0, 100, 100));
    auto* b =
        form.Add_Control(std::make_unique<Recording_Control>(log, QString()), At(QStringLiteral("B"), 0, 0, 100, 100));
    // Tab indexes are given out in the order of placing, from 0.
    EXPECT_EQ(a->TabIndex(), 0);
    EXPECT_EQ(b->TabIndex(), 1);
    // Giving b the index 0 moves a on to 1, so that no two controls share an index.
    b->Set_TabIndex(0);
    EXPECT_EQ(b->TabIndex(), 0);
    EXPECT_EQ(a->TabIndex(), 1);
    // The control was placed as "B": the search by name ignores case.
    EXPECT_EQ(form.Find(QStringLiteral("b")), b);
    EXPECT_NE(a->Handle(), b->Handle());
    EXPECT_EQ(a->Object()->Hwnd(), a->Handle());
    a->Set_ToolTipText(QStringLiteral("Hilfe"));
    EXPECT_EQ(a->Object()->toolTip(), QStringLiteral("Hilfe"));
    a->Set_Visible(false);
    EXPECT_FALSE(a->Visible());
    EXPECT_TRUE(a->Object()->isHidden());
}

namespace {

// What a drawing leaves on a white 6 x 4 surface, row by row: '#' in the
// colour 10, 20, 30, '.' white.
QString Gezeichnet(const std::function<void(Ole_Control&)>& malen)
{
    QStringList log;
    Recording_Control c(log, QString());
    c.resize(6, 4);
    // The drawing is read back from the surface's image and the control is never shown, so
    // AutoRedraw is set before anything is drawn.
    c.Set_AutoRedraw(true);
    c.Surface_Image().fill(Qt::white);
    malen(c);
    QString bild;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) {
            const QRgb p = c.Surface_Image().pixel(x, y);
            // A '?' stands for any third colour, so a blended or half-transparent pixel fails the
            // comparison instead of passing for a line or for the ground.
            bild += p == qRgb(10, 20, 30) ? u'#' : p == qRgb(255, 255, 255) ? u'.' : u'?';
        }
    return bild;
}

// A drawing's coordinates and the picture expected of it: four rows of six characters, joined
// without separators, so pixel (x, y) is character y * 6 + x. Pixel (2, 1), for example, is
// character 8.
struct Strich {
    int x1, y1, x2, y2;
    const char* bild;
};

}  // namespace

// The start is drawn and the end is not, whichever way the line runs: from 4 to 1 it covers 4, 3
// and 2. Cutting must not shift that rule. From 3 to 9 the line would cover 3 to 8, of which 3 to
// 5 lie on the surface; from -3 down to 2 only rows 0 and 1 are left.
TEST(Hosting, StraightSurfaceLinesLeaveOutTheirEndPoint)
{
    // By hand: each line ends one short of its end point, in either
    // direction; off the surface, cut.
    const Strich fälle[] = {
        {0, 1, 4, 1,
         "......"
         "####.."
         "......"
         "......"},
        {4, 1, 1, 1,
         "......"
         "..###."
         "......"
         "......"},
        {2, 0, 2, 3,
         "..#..."
         "..#..."
         "..#..."
         "......"},
        {5, 3, 5, 1,
         "......"
         "......"
         ".....#"
         ".....#"},
        {3, 2, 9, 2,
         "......"
         "......"
         "...###"
         "......"},
        {1, -3, 1, 2,
         ".#...."
         ".#...."
         "......"
         "......"},
    };
    for (const Strich& f : fälle)
        EXPECT_EQ(Gezeichnet([&](Ole_Control& c) { c.Surface_Line_Rgb(f.x1, f.y1, f.x2, f.y2, qRgb(10, 20, 30)); }),
                  QString::fromLatin1(f.bild))
            << f.x1 << ',' << f.y1 << " -> " << f.x2 << ',' << f.y2;
}

// Unlike a line, a box includes its second corner: from (3, 0) to (3, 2) it covers rows 0 to 2,
// where a line would stop at row 1. The box from (2, 1) to (3, 2) is all frame and looks filled.
// From -1 to 9 both upright sides lie off the surface, so only rows 1 and 2 are seen. Corners
// given in reverse order yield the same frame.
TEST(Hosting, SurfaceBoxesFrameBothCornersPixels)
{
    // By hand: the frame runs through both corners; a box of no width is a
    // line, a box of one point draws nothing.
    const Strich fälle[] = {
        {1, 0, 4, 3,
         ".####."
         ".#..#."
         ".#..#."
         ".####."},
        {4, 3, 1, 0,
         ".####."
         ".#..#."
         ".#..#."
         ".####."},
        {2, 1, 3, 2,
         "......"
         "..##.."
         "..##.."
         "......"},
        {-1, 1, 9, 2,
         "......"
         "######"
         "######"
         "......"},
        {3, 0, 3, 2,
         "...#.."
         "...#.."
         "...#.."
         "......"},
        {2, 2, 2, 2,
         "......"
         "......"
         "......"
         "......"},
    };
    for (const Strich& f : fälle)
        EXPECT_EQ(Gezeichnet([&](Ole_Control& c) { c.Surface_Box(f.x1, f.y1, f.x2, f.y2, Ole_RGB(10, 20, 30)); }),
                  QString::fromLatin1(f.bild))
            << f.x1 << ',' << f.y1 << " -> " << f.x2 << ',' << f.y2;
}

TEST(Registry, AClassIsEnteredUnderItsProgidAndRemovedAgain)
{
    // The identifiers are new in each run, while the names follow from the project name: the class
    // adds an underscore behind it, and the interfaces put one or two more in front.
    const Class_Identity id = Make_Class_Identity(QStringLiteral("UVO_2013_Test"), QUuid::createUuid(),
                                                  QUuid::createUuid(), QUuid::createUuid(), QUuid::createUuid());
    EXPECT_EQ(id.Class_Name, QStringLiteral("UVO_2013_Test_"));
    EXPECT_EQ(id.ProgID, QStringLiteral("UVO_2013_Test.UVO_2013_Test_"));
    EXPECT_EQ(id.Default_Interface, QStringLiteral("_UVO_2013_Test_"));
    EXPECT_EQ(id.Event_Interface, QStringLiteral("__UVO_2013_Test_"));

    Memory_Com_Registry r;
    // An entry of someone else's, to show at the end that unregistering removes only what belongs
    // to the class.
    r.Write(QStringLiteral("HKEY_CLASSES_ROOT\\Andere"), QString(), QStringLiteral("bleibt"));
    ASSERT_TRUE(Register_Class(r, id, QStringLiteral("/opt/lib/UVO_2013_Test.so")));
    const QString clsid = Guid_Text(id.Clsid);
    EXPECT_EQ(r.Read(QStringLiteral("HKEY_CLASSES_ROOT\\UVO_2013_Test.UVO_2013_Test_\\Clsid"), QString()), clsid);
    EXPECT_EQ(
        r.Read(QStringLiteral("HKEY_CLASSES_ROOT\\CLSID\\") + clsid + QStringLiteral("\\InprocServer32"), QString()),
        QStringLiteral("/opt/lib/UVO_2013_Test.so"));
    // Written in small letters on purpose: key paths are found whatever their case.
    EXPECT_EQ(r.Read(QStringLiteral("hkey_classes_root\\interface\\") + Guid_Text(id.Events_Iid), QString()),
              QStringLiteral("__UVO_2013_Test_"));
    ASSERT_TRUE(Unregister_Class(r, id));
    // All keys are searched as one text in capitals, so a leftover is found under whatever branch
    // it stands and however its class name is written.
    const QString keys = r.Keys().join(QLatin1Char(';')).toUpper();
    EXPECT_FALSE(keys.contains(clsid)) << keys.toStdString();
    EXPECT_FALSE(keys.contains(Guid_Text(id.Libid))) << keys.toStdString();
    EXPECT_FALSE(keys.contains(QStringLiteral("UVO_2013_TEST"))) << keys.toStdString();
    EXPECT_EQ(r.Read(QStringLiteral("HKEY_CLASSES_ROOT\\Andere"), QString()), QStringLiteral("bleibt"));
}

// Time moves only through Advance, so the test needs no waiting and its result does not depend on
// the machine's speed.
TEST(Manual_Timers, TicksFallDueInTimeOrderAndStopWhenDisabled)
{
    Manual_Timers timers;
    QStringList log;
    auto fast = timers.Create_Timer();
    auto slow = timers.Create_Timer();
    fast->Set_Interval(10);
    slow->Set_Interval(25);
    fast->On_Timer = [&] { log << QStringLiteral("f") + QString::number(timers.Now()); };
    // The first slow tick, at 25, stops the fast timer from within a callback. The tick due at 30
    // must then not come, although the same Advance runs on to 60.
    slow->On_Timer = [&] {
        log << QStringLiteral("s") + QString::number(timers.Now());
        fast->Set_Enabled(false);
    };
    fast->Set_Enabled(true);
    slow->Set_Enabled(true);
    EXPECT_EQ(timers.Running(), 2);
    timers.Advance(60);
    // Now gives each callback the time its tick fell due, not the 60 being advanced to. The slow
    // timer ticks at 25 and 50; its next tick, at 75, lies beyond.
    EXPECT_EQ(
        log, (QStringList{QStringLiteral("f10"), QStringLiteral("f20"), QStringLiteral("s25"), QStringLiteral("s50")}));
    EXPECT_EQ(timers.Running(), 1);
    // The slow timer is still enabled here; destroying it must take it out of the count as well.
    slow.reset();
    EXPECT_EQ(timers.Running(), 0);
}

TEST(Registry, TheClassEntriesGoToTheRegistryStoreAndLeaveItClean)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The directory is declared before the store and so is removed only after the store is gone.
    // Fresh files keep the test away from the user's own registry files.
    Registry_Store store(dir.filePath(QStringLiteral("user.reg")), dir.filePath(QStringLiteral("machine.reg")));
    Store_Com_Registry r(store);
    const Class_Identity id = Make_Class_Identity(QStringLiteral("UVO_2013_Test"), QUuid::createUuid(),
                                                  QUuid::createUuid(), QUuid::createUuid(), QUuid::createUuid());
    ASSERT_TRUE(Register_Class(r, id, QStringLiteral("/opt/lib/UVO_2013_Test.so")));
    const QString clsid = Guid_Text(id.Clsid);
    QString value;
    // Read from the store itself, not through the wrapper, to show that the entry really arrived
    // there under the classes hive.
    EXPECT_EQ(store.Read(Reg_Hive::HKEY_CLASSES_ROOT, QStringLiteral("UVO_2013_Test.UVO_2013_Test_\\Clsid"), QString(),
                         value),
              Registry_Store::Status::Ok);
    EXPECT_EQ(value, clsid);
    EXPECT_EQ(r.Read(QStringLiteral("HKEY_CLASSES_ROOT\\CLSID\\") + clsid + QStringLiteral("\\InprocServer32"),
                     QStringLiteral("ThreadingModel")),
              QStringLiteral("Apartment"));
    ASSERT_TRUE(Unregister_Class(r, id));
    // Asks for the keys rather than their values: an empty key left behind would read like a
    // missing one.
    EXPECT_FALSE(r.Key_Exists(QStringLiteral("HKEY_CLASSES_ROOT\\CLSID\\") + clsid));
    EXPECT_FALSE(r.Key_Exists(QStringLiteral("HKEY_CLASSES_ROOT\\UVO_2013_Test.UVO_2013_Test_")));
    EXPECT_FALSE(r.Key_Exists(QStringLiteral("HKEY_CLASSES_ROOT\\TypeLib\\") + Guid_Text(id.Libid)));
    EXPECT_FALSE(r.Key_Exists(QStringLiteral("HKEY_CLASSES_ROOT\\Interface\\") + Guid_Text(id.Iid)));
    // Unregistering twice is no failure.
    EXPECT_TRUE(Unregister_Class(r, id));
}

}  // namespace hosting_test
