// Window placement: the stored keys, the work-area rules, sizing and
// centring, moving to the mouse pointer, counting instances.
#include "common/Fensterplatz.h"

#include "common/Ini.h"
#include "common/Message.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "testing/Voller_Datentraeger.h"

namespace fensterplatz_test {

namespace {

constexpr Twips_Je_Pixel Tpp15{15, 15};
// 1280 x 984 pixels of work area on a 1280 x 1024 screen (task bar below).
const Bildschirm Screen_1280{{0, 0, 1280, 1024}, {0, 0, 1280, 984}};

Fenster_Platz Stored(const char* left, const char* top, const char* width = "", const char* height = "")
{
    Fenster_Platz p;
    p.Left = left;
    p.Top = top;
    p.Width = width;
    p.Height = height;
    return p;
}

}  // namespace

TEST(Fensterplatz, FileNameCarriesTheInstanceCount)
{
    EXPECT_EQ(Placement_File("/state", 1), "/state/UVO_1.INI");
    EXPECT_EQ(Placement_File("/state/", 2), "/state/UVO_2.INI");
}

TEST(Fensterplatz, WithoutPlacementASizableWindowFillsTheWorkArea)
{
    const Twips_Rechteck r = Place_Form(Fenster_Platz{}, Screen_1280, Tpp15, true, {100, 100, 3000, 2000});
    EXPECT_EQ(r, (Twips_Rechteck{0, 0, 1280 * 15, 984 * 15}));
}

TEST(Fensterplatz, WithoutPlacementAFixedWindowIsCentredInTheWorkArea)
{
    struct Fall {
        const char* was;
        Bildschirm schirm;
        double left, top;
    };
    const Fall fälle[] = {
        // (1280 * 15 - 6000) / 2 = 6600; (984 * 15 - 4500) / 2 = 5130.
        {"task bar below", Screen_1280, 6600, 5130},
        // Below a top bar of 36: 36 * 15 + (1044 * 15 - 4500) / 2 = 540 + 5580.
        {"top bar", {{0, 0, 1920, 1080}, {0, 36, 1920, 1080}}, (1920 * 15 - 6000) / 2, 6120},
        // A second screen right of the first, a bar of 30 on top:
        // 1920 * 15 + 11400 = 40200; 450 + (1050 * 15 - 4500) / 2 = 450 + 5625.
        {"second screen", {{1920, 0, 3840, 1080}, {1920, 30, 3840, 1080}}, 40200, 6075},
    };
    for (const Fall& f : fälle) {
        const Twips_Rechteck r = Place_Form(Fenster_Platz{}, f.schirm, Tpp15, false, {0, 0, 6000, 4500});
        EXPECT_EQ(r, (Twips_Rechteck{f.left, f.top, 6000, 4500})) << f.was;
    }
}

TEST(Fensterplatz, StoredPositionsArePulledOntoTheWorkArea)
{
    struct Fall {
        const char *left, *top;
        double want_left, want_top;
    };
    // Work area 0..19200 x 0..14760 twips.
    const Fall fälle[] = {
        {"1500", "900", 1500, 900}, {"19200", "900", 0, 900},        // at the right edge: not left of it
        {"25000", "900", 0, 900},                                    // beyond it (a monitor that was removed)
        {"-300", "-45", 0, 0},                                       // left of and above it
        {"1500", "14760", 1500, 0}, {"1500.4", "899.5", 1500, 900},  // whole twips, halves to even
    };
    for (const Fall& f : fälle) {
        const Twips_Rechteck r = Place_Form(Stored(f.left, f.top, "6000", "4500"), Screen_1280, Tpp15, true, {});
        EXPECT_EQ(r.Left, f.want_left) << f.left;
        EXPECT_EQ(r.Top, f.want_top) << f.top;
    }
}

TEST(Fensterplatz, AStoredWidthOfZeroGivesTheWorkAreaWidth)
{
    const Twips_Rechteck r = Place_Form(Stored("0", "0", "0", "4500"), Screen_1280, Tpp15, true, {});
    EXPECT_EQ(r.Width, 19200);
    EXPECT_EQ(r.Height, 4500);
}

TEST(Fensterplatz, APlacementOnAScreenThatIsGoneLandsOnThePrimary)
{
    const Bildschirm left{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}};
    const Bildschirm right{{1920, 0, 3840, 1080}, {1920, 30, 3840, 1080}};
    // Stored on the right monitor at pixel (2000, 100).
    const Fenster_Platz p = Stored("30000", "1500", "9000", "6000");
    EXPECT_EQ(Choose_Screen({left, right}, 0, p, Tpp15), 1);
    const Twips_Rechteck there = Place_Form(p, right, Tpp15, true, {});
    EXPECT_EQ(there.Left, 30000);
    EXPECT_EQ(there.Top, 1500);
    // The right monitor is detached: the primary one takes the window, whose
    // left edge beyond the work area goes to its left edge.
    ASSERT_EQ(Choose_Screen({left}, 0, p, Tpp15), 0);
    const Twips_Rechteck back = Place_Form(p, left, Tpp15, true, {});
    EXPECT_EQ(back.Left, 0);
    EXPECT_EQ(back.Top, 1500);
    // A top edge that was on a monitor above the primary one.
    const Twips_Rechteck above = Place_Form(Stored("300", "-9000"), left, Tpp15, true, {});
    EXPECT_EQ(above.Top, 0);
    EXPECT_EQ(Choose_Screen({}, 0, p, Tpp15), -1);
    EXPECT_EQ(Choose_Screen({left, right}, 1, Fenster_Platz{}, Tpp15), 1);
}

TEST(Fensterplatz, FitToWorkAreaCentresAndGrowsTheMargins)
{
    int32_t mx = 20, my = 40;
    Twips_Rechteck r = Fit_Form_To_Workarea({0, 0, 6000, 4500}, Screen_1280, Tpp15, true, false, false, mx, my, true);
    EXPECT_EQ(mx, 30);
    EXPECT_EQ(my, 50);
    EXPECT_EQ(r.Width, (1280 - 30) * 15);
    EXPECT_EQ(r.Height, (984 - 50) * 15);
    EXPECT_EQ(r.Left, 15 * 15);  // (1280 - 1250) / 2 pixels
    EXPECT_EQ(r.Top, 25 * 15);   // (984 - 934) / 2 pixels

    // 2560 pixels wide: centred in the left 1280.
    const Bildschirm wide{{0, 0, 2560, 1440}, {0, 0, 2560, 1400}};
    mx = 0;
    my = 0;
    r = Fit_Form_To_Workarea({0, 0, 600 * 15, 400 * 15}, wide, Tpp15, false, false, false, mx, my, false);
    EXPECT_EQ(mx, 0);
    EXPECT_EQ(r.Left, (1280 - 600) / 2 * 15);
    EXPECT_EQ(r.Top, (1400 - 400) / 2 * 15);
    // Only the width.
    r = Fit_Form_To_Workarea({0, 0, 600 * 15, 400 * 15}, wide, Tpp15, false, true, false, mx, my, false);
    EXPECT_EQ(r.Width, 2560 * 15);
    EXPECT_EQ(r.Height, 400 * 15);
    // Below a top bar of 36 on 1366 x 768: 36 + (732 - 400) / 2 = 202 pixels down.
    r = Fit_Form_To_Workarea({0, 0, 600 * 15, 400 * 15}, {{0, 0, 1366, 768}, {0, 36, 1366, 768}}, Tpp15, false, false,
                             false, mx, my, false);
    EXPECT_EQ(r.Top, 202 * 15);
    EXPECT_EQ(r.Left, 383 * 15);  // (1366 - 600) / 2
}

TEST(Fensterplatz, TheFrameLiesBetweenOuterAndInnerRectangle)
{
    // openbox's frame: one pixel each side, a caption of 20 and a bottom
    // handle of 5 (the frame extents it reports: 1, 1, 20, 5).
    const Fensterrahmen openbox{1, 20, 1, 5};
    const Arbeitsbereich außen{100, 50, 500, 350};
    const Arbeitsbereich innen = Innenfläche(außen, openbox);
    EXPECT_EQ(innen, (Arbeitsbereich{101, 70, 499, 345}));
    EXPECT_EQ(innen.Width(), 398);
    EXPECT_EQ(innen.Height(), 275);
    EXPECT_EQ(Außenfläche(innen, openbox), außen);
    EXPECT_EQ(Rahmen_Zwischen(außen, innen), openbox);
    EXPECT_TRUE(Fensterrahmen{}.Keiner());
    EXPECT_FALSE(openbox.Keiner());
}

TEST(Fensterplatz, AWindowFittedToTheWorkAreaKeepsItsFrameOnTheScreen)
{
    struct Fall {
        int32_t breite, höhe;
        Fensterrahmen rahmen;
        Arbeitsbereich innen;
    };
    // Fitted in both directions without margins, the outer rectangle is the
    // work area; the inner area is what the frame leaves.
    const Fall fälle[] = {
        {1366, 768, {1, 20, 1, 5}, {1, 20, 1365, 763}},
        {1600, 1000, {1, 20, 1, 5}, {1, 20, 1599, 995}},
        {1600, 1000, {}, {0, 0, 1600, 1000}},  // no window manager
    };
    for (const Fall& f : fälle) {
        const Bildschirm schirm{{0, 0, f.breite, f.höhe}, {0, 0, f.breite, f.höhe}};
        int32_t mx = 0, my = 0;
        const Twips_Rechteck r =
            Fit_Form_To_Workarea({0, 0, 6000, 4500}, schirm, Tpp15, true, false, false, mx, my, false);
        const Arbeitsbereich außen{int32_t(r.Left / 15), int32_t(r.Top / 15), int32_t((r.Left + r.Width) / 15),
                                   int32_t((r.Top + r.Height) / 15)};
        EXPECT_EQ(außen, schirm.Arbeitsfläche) << f.breite << "x" << f.höhe;
        EXPECT_EQ(Innenfläche(außen, f.rahmen), f.innen) << f.breite << "x" << f.höhe;
    }
    // Centred by its outer size: a dialog of 400 x 300 inner pixels in
    // openbox's frame is 402 x 325 outside, so on 1366 x 768 its frame
    // starts at ((1366 - 402) / 2, (768 - 325) / 2) = (482, 221.5).
    const Bildschirm klein{{0, 0, 1366, 768}, {0, 0, 1366, 768}};
    const Arbeitsbereich dialog = Außenfläche({0, 0, 400, 300}, {1, 20, 1, 5});
    int32_t mx = 0, my = 0;
    const Twips_Rechteck r = Fit_Form_To_Workarea({0, 0, dialog.Width() * 15.0, dialog.Height() * 15.0}, klein, Tpp15,
                                                  false, false, false, mx, my, false);
    EXPECT_EQ(r.Left, 482 * 15);
    EXPECT_EQ(r.Top, 221.5 * 15);
}

// A scaled screen rounds a window's logical pixels to its device's: a window
// filling the work area by logical pixels ran a pixel past it, below the
// panel or off the screen. Placed by the device edges it stands within them.
TEST(Fensterplatz, OnAScaledScreenTheWindowStandsWithinTheDeviceWorkArea)
{
    struct Fall {
        const char* was;
        double faktor;
        Arbeitsbereich geräte;   // the device work area
        Arbeitsbereich logisch;  // as Qt rounds it
        Fensterrahmen rahmen;    // device pixels
        Arbeitsbereich innen;    // logical
    };
    const Fall fälle[] = {
        // 2880 x 1620 at 150 % below a panel of 38: Qt's work area is
        // (0, round(25.33) = 25) by (1920, round(1054.67) = 1055), whose
        // device image (0, round(37.5) = 38) by round(1582.5) = 1583 would
        // end at 1621. openbox's frame (1, 20, 1, 1) leaves the device inner
        // area 1..2879 x 58..1619. Left: 1 is no image (0 -> 0, 1 -> 2), so
        // x = 1 (device 2); width 1918 (2877, ending at 2879; 1919 gives 2879
        // and would end at 2881). Top: 38 -> 57 lies above 58, 39 -> round(58.5)
        // = 59; height 1040 (1560, ending at 1619; 1041 gives 1562).
        {"150 %, panel 38", 1.5, {0, 38, 2880, 1620}, {0, 25, 1920, 1080}, {1, 20, 1, 1}, {1, 39, 1919, 1079}},
        // 200 % below a panel of 37: Qt's work area (0, round(18.5) = 19) by
        // (1280, round(701.5) = 702) would end at 1442; top 19 -> 38, height
        // 701 -> 1402, ending at 1440.
        {"200 %, panel 37", 2.0, {0, 37, 2560, 1440}, {0, 19, 1280, 721}, {}, {0, 19, 1280, 720}},
        // Unscaled the frame is taken off as it is.
        {"100 %", 1.0, {0, 32, 1366, 768}, {0, 32, 1366, 768}, {1, 20, 1, 5}, {1, 52, 1365, 763}},
    };
    for (const Fall& f : fälle) {
        const Geräte_Skala skala{f.faktor, 0, 0};
        const Arbeitsbereich innen = Innen_Auf_Geräten(f.logisch, f.logisch, f.geräte, f.rahmen, skala);
        EXPECT_EQ(innen, f.innen) << f.was;
        const Arbeitsbereich auf = Auf_Geräte(innen, skala);
        const Arbeitsbereich außen = Außenfläche(auf, f.rahmen);
        EXPECT_TRUE(außen.left >= f.geräte.left && außen.top >= f.geräte.top && außen.right <= f.geräte.right &&
                    außen.bottom <= f.geräte.bottom)
            << f.was;
    }
    // A window inside the work area whose edges the scale reaches keeps
    // them; a screen's origin (a second screen right of the first) is the
    // same in both pixels: 2880 + (100 * 1.5) = 3030.
    const Geräte_Skala rechts{1.5, 2880, 0};
    const Arbeitsbereich dialog{2980, 100, 3380, 400};
    EXPECT_EQ(Auf_Geräte(dialog, rechts), (Arbeitsbereich{3030, 150, 3630, 600}));
    EXPECT_EQ(Innen_Auf_Geräten(dialog, {2880, 25, 4800, 1080}, {2880, 38, 5760, 1620}, {}, rechts), dialog);
}

TEST(Fensterplatz, MoveToCursorKeepsTheWindowOnTheScreen)
{
    const Arbeitsbereich screen{0, 0, 1280, 1024};
    Twips_Rechteck r = Move_Form_To_Cursor({0, 0, 3000, 1500}, 400, 300, screen, Tpp15, true);
    EXPECT_EQ(r.Left, 400 * 15 - 1500);
    EXPECT_EQ(r.Top, 300 * 15 - 750);
    r = Move_Form_To_Cursor({0, 0, 3000, 1500}, 400, 300, screen, Tpp15, false);
    EXPECT_EQ(r.Left, 400 * 15 - 3000);
    EXPECT_EQ(r.Top, 300 * 15 - 1500);
    r = Move_Form_To_Cursor({0, 0, 3000, 1500}, 10, 10, screen, Tpp15, false);
    EXPECT_EQ(r.Left, 0);
    EXPECT_EQ(r.Top, 0);
    r = Move_Form_To_Cursor({0, 0, 3000, 1500}, 1275, 1020, screen, Tpp15, true);
    EXPECT_EQ(r.Left, 1280 * 15 - 3000);
    EXPECT_EQ(r.Top, 1024 * 15 - 1500);
}

TEST(Fensterplatz, CentreOnObject)
{
    const Twips_Rechteck r = Center_On_Object({0, 0, 100, 50}, {1000, 2000, 400, 300});
    EXPECT_EQ(r, (Twips_Rechteck{1150, 2125, 100, 50}));
}

TEST(Fensterplatz, InstancesAreProcessesOfTheSameProgram)
{
    const std::vector<Process_Entry> list = {
        {10, "/opt/korvat/bin/korvat1610"}, {11, "/usr/bin/bash"}, {12, "/opt/korvat/bin/korvat1610"}};
    EXPECT_EQ(Count_Instances(list, 10, "/opt/korvat/bin/korvat1610"), 2);
    EXPECT_EQ(Count_Instances({{10, "/opt/korvat/bin/korvat1610"}}, 10, "/opt/korvat/bin/korvat1610"), 1);
    EXPECT_EQ(Count_Instances({}, 10, "/opt/korvat/bin/korvat1610"), 1);
}

// A state folder that is full takes no placement: told once with the
// volume's reason, not once for each of the six keys.
TEST(Fensterplatz, AFullStateFolderIsToldOnce)
{
    for (const Voll_Art art : {Voll_Art::Dateigrenze, Voll_Art::Tmpfs}) {
        SCOPED_TRACE(Voll_Name(art));
        Auf_Vollem_Datenträger(
            art, [](const QString&) {},
            [&](const QString& ordner) {
                Scripted_Messages messages;
                EXPECT_FALSE(Write_Form_Position(Placement_File(ordner, 1), "DIN_EN_1610", "offen", 2,
                                                 {100, 80, 900, 680}, Tpp15, messages));
                ASSERT_EQ(messages.Log().size(), 1u);
                EXPECT_EQ(messages.Log()[0].title, QStringLiteral("Ini-Fehler"));
                EXPECT_TRUE(messages.Log()[0].prompt.contains(Voll_Grund(art)))
                    << messages.Log()[0].prompt.toStdString();
            });
        if (::testing::Test::IsSkipped()) return;
    }
}

TEST(Fensterplatz, PlacementRoundTripThroughTheFile)
{
    QTemporaryDir dir;
    Ini_Cache cache;
    Scripted_Messages messages;
    const QString file = Placement_File(dir.path(), 1);
    // 100, 80 with 800 x 600 pixels: 1500, 1200, 12000, 9000 twips.
    ASSERT_TRUE(Write_Form_Position(file, "DIN_EN_1610", "offen", 2, {100, 80, 900, 680}, Tpp15, messages));
    Fenster_Platz p = Read_Form_Position(cache, file, "DIN_EN_1610");
    EXPECT_EQ(p.Open, "offen");
    EXPECT_EQ(p.WindowState, "2");
    EXPECT_EQ(p.Left, "1500");
    EXPECT_EQ(p.Top, "1200");
    EXPECT_EQ(p.Width, "12000");
    EXPECT_EQ(p.Height, "9000");
    // A second close of the same window in this session is seen by its next open.
    ASSERT_TRUE(Write_Form_Position(file, "DIN_EN_1610", "", 0, {10, 20, 110, 220}, Tpp15, messages));
    p = Read_Form_Position(cache, file, "DIN_EN_1610");
    EXPECT_EQ(p.Left, "150");
    EXPECT_EQ(p.Height, "3000");
    EXPECT_EQ(p.WindowState, "0");
    // Another window's section is its own; a missing one gives the defaults.
    p = Read_Form_Position(cache, file, "Druck");
    EXPECT_EQ(p.WindowState, "0");
    EXPECT_TRUE(p.Left.isEmpty());
    EXPECT_TRUE(messages.Log().empty());
}

// The room of a dialog and its rectangle in it, on a screen of 1366 x 768 at
// 150 % (911 x 512 pixels of the program) with a panel of 25 pixels on top
// (X11), and under weston, whose panel of 32 pixels Qt is not told (the
// work area is unknown, the main window fills 1366 x 736 below the panel).
TEST(Fensterplatz, DialogFitsItsRoom)
{
    const Arbeitsbereich schirm_150{0, 0, 911, 512}, arbeit_150{0, 25, 911, 512};
    const Arbeitsbereich schirm_wl{0, 0, 1366, 768}, haupt_wl{0, 0, 1366, 736};
    struct Fall {
        const char* was;
        std::optional<Arbeitsbereich> arbeit, besitzer;
        Arbeitsbereich schirm, dialog, raum, ergebnis;
        int32_t balken = 0;
    } fälle[] = {
        // Fits: it stays where it was placed.
        {"klein, im Raum", arbeit_150, haupt_wl, schirm_150, {100, 100, 500, 400}, arbeit_150, {100, 100, 500, 400}},
        // The print dialog as designed, 1024 x 700: as wide and high as the work area, from its corner.
        {"größer als der Raum", arbeit_150, {}, schirm_150, {0, 0, 1024, 700}, arbeit_150, {0, 25, 911, 512}},
        // Only too high: the width stays, the top goes to the work area's; with a scroll bar of 17
        // pixels it grows by that.
        {"zu hoch", arbeit_150, {}, schirm_150, {200, 0, 500, 600}, arbeit_150, {200, 25, 500, 512}},
        {"zu hoch, Balken", arbeit_150, {}, schirm_150, {200, 0, 500, 600}, arbeit_150, {200, 25, 517, 512}, 17},
        // Too high and as wide as the room: no room for the bar, it shows beside a horizontal one.
        {"zu hoch, voll breit", arbeit_150, {}, schirm_150, {0, 0, 911, 600}, arbeit_150, {0, 25, 911, 512}, 17},
        // Too wide: it grows in height by the bar.
        {"zu breit, Balken", arbeit_150, {}, schirm_150, {0, 100, 1000, 300}, arbeit_150, {0, 100, 911, 317}, 17},
        // Standing past the bottom right (placed beside a button): moved in as little as it takes.
        {"ragt hinaus", arbeit_150, {}, schirm_150, {800, 400, 1000, 600}, arbeit_150, {711, 312, 911, 512}},
        // Left of and above the work area.
        {"ragt nach oben", arbeit_150, {}, schirm_150, {-20, 0, 180, 100}, arbeit_150, {0, 25, 200, 125}},
        // Wayland: the owner's window is the room; the whole output would reach under the panel.
        {"Wayland, Besitzer", {}, haupt_wl, schirm_wl, {0, 0, 1366, 768}, haupt_wl, {0, 0, 1366, 736}},
        // Placed by Qt where the output would hold it, past the window's bottom.
        {"Wayland, kleiner", {}, haupt_wl, schirm_wl, {383, 400, 983, 800}, haupt_wl, {383, 336, 983, 736}},
        // Neither a work area nor an owner: the screen.
        {"ohne beides", {}, {}, schirm_wl, {0, 0, 1400, 800}, schirm_wl, {0, 0, 1366, 768}},
        // A work area without extent counts as none.
        {"leere Arbeitsfläche", Arbeitsbereich{}, haupt_wl, schirm_wl, {0, 0, 100, 100}, haupt_wl, {0, 0, 100, 100}},
    };
    for (const Fall& f : fälle) {
        const Arbeitsbereich raum = Dialog_Raum(f.arbeit, f.besitzer, f.schirm);
        EXPECT_EQ(raum, f.raum) << f.was;
        EXPECT_EQ(Dialog_Im_Raum(f.dialog, raum, f.balken), f.ergebnis) << f.was;
    }
}

}  // namespace fensterplatz_test
