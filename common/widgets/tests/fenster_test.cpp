// The window services on real widgets: placement through the file, fades
// with recorded steps, focus rules, frames and shadows, the small window
// routines.
#include "common/widgets/tests/fenster_fixture.h"

#include "common/widgets/Fokus.h"
#include "common/widgets/Rahmen.h"

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTemporaryDir>
#include <QWindow>
#include <gtest/gtest.h>

namespace fenster_test {

// The instance number is part of the file's name: the first counted form gets 1 and so UVO_1.INI,
// which the save writes and the load reads.
TEST_F(Fenster_Test, PlacementRoundTripThroughTheInstanceFile)
{
    auto form = Form("DIN_EN_1610");
    QString title;
    Count_Instances(*d, form.get(), title);
    EXPECT_EQ(title, "DIN_EN_1610");
    EXPECT_EQ(d->Instance_Count, 1);
    EXPECT_EQ(Placement_File(*d), dir.filePath("UVO_1.INI"));

    form->setProperty("Tag", "offen");
    form->setGeometry(150, 120, 640, 480);
    Save_Form_Position(*d, form.get());
    // Positions and sizes are stored in twips, 15 to the pixel: 150 x 15 = 2250 and 640 x 15 =
    // 9600.
    EXPECT_EQ(Ini_Read("DIN_EN_1610", "DIN_EN_1610_Left", Placement_File(*d)), "2250");
    EXPECT_EQ(Ini_Read("DIN_EN_1610", "DIN_EN_1610_Width", Placement_File(*d)), "9600");
    EXPECT_EQ(Ini_Read("DIN_EN_1610", "DIN_EN_1610_Open", Placement_File(*d)), "offen");

    // Another rectangle first, so that the stored one can only come back through the load.
    form->setGeometry(0, 0, 200, 100);
    Load_Form_Position(*d, form.get());
    EXPECT_EQ(form->geometry(), QRect(150, 120, 640, 480));
    EXPECT_EQ(d->Work_Area_Width, 1280);
    EXPECT_EQ(d->Work_Area_Height, 984);
}

TEST_F(Fenster_Test, SavingWithoutCountingWritesNothing)
{
    auto form = Form("Druck");
    Save_Form_Position(*d, form.get());
    // The form was not counted first, so the save must leave no file behind; UVO_0.INI is the name
    // an instance number of 0 would give.
    EXPECT_FALSE(QFile::exists(dir.filePath("UVO_0.INI")));
}

TEST_F(Fenster_Test, APlacementOnADetachedMonitorComesBackToThePrimary)
{
    screens = {{{0, 0, 1280, 1024}, {0, 0, 1280, 984}}, {{1280, 0, 3200, 1080}, {1280, 0, 3200, 1040}}};
    auto form = Form("DIN_EN_1610");
    QString title;
    Count_Instances(*d, form.get(), title);
    form->setGeometry(1500, 200, 800, 600);
    Save_Form_Position(*d, form.get());

    Load_Form_Position(*d, form.get());
    EXPECT_EQ(form->geometry(), QRect(1500, 200, 800, 600));

    screens.pop_back();  // the second monitor is gone
    // The stored left edge of 1500 now lies beyond the 1280 wide work area, so the window goes to
    // 0, not merely to 480 where it would just fit. The top stays, since 200 + 600 = 800 is within
    // the height of 984.
    Load_Form_Position(*d, form.get());
    EXPECT_EQ(form->geometry(), QRect(0, 200, 800, 600));
}

TEST_F(Fenster_Test, AFixedSizeWindowIsCentredWhenNothingIsStored)
{
    auto form = Form("Schachtmasse");
    form->setFixedSize(400, 300);  // 6000 x 4500 twips
    QString title;
    Count_Instances(*d, form.get(), title);
    Load_Form_Position(*d, form.get());
    // (19200 - 6000) / 2 = 6600 twips = 440 pixels; (14760 - 4500) / 2 = 5130 = 342.
    EXPECT_EQ(form->geometry(), QRect(440, 342, 400, 300));
}

TEST_F(Fenster_Test, OffscreenAndBack)
{
    auto form = Form("Start_Form");
    Move_Form_Offscreen(*d, form.get());
    EXPECT_EQ(form->geometry(), QRect(-400, -300, 400, 300));
    // The restore is handed no rectangle, so the place at 100, 80 has to be kept from the move
    // until now.
    Restore_Form_Offscreen(*d, form.get());
    EXPECT_EQ(form->geometry(), QRect(100, 80, 400, 300));
}

TEST_F(Fenster_Test, FadeInAndOutSetTheAlphaSteps)
{
    auto form = Form("Start_Form");
    Show_Form_Faded(*d, form.get(), false, true);
    EXPECT_TRUE(form->isVisible());
    // The alpha starts at 0, climbs from 1 to 255 in steps of about a tenth and is set to 255 once
    // more. Eleven pauses stand against thirteen alphas, so two are set without a pause.
    EXPECT_EQ(alphas, (std::vector<int>{0, 1, 26, 51, 77, 102, 128, 153, 179, 204, 230, 255, 255}));
    EXPECT_EQ(pauses, std::vector<int>(11, 5));

    alphas.clear();
    pauses.clear();
    Hide_Form_Faded(*d, form.get(), false);
    EXPECT_FALSE(form->isVisible());
    // After the last step at 8 the alpha goes back to 255: a hidden window left at 8 would be
    // almost invisible when shown again without a fade.
    EXPECT_EQ(alphas,
              (std::vector<int>{254, 239, 224, 209, 193, 178, 163, 147, 131, 116, 101, 86, 71, 55, 39, 23, 8, 255}));
    EXPECT_EQ(pauses, std::vector<int>(17, 8));
}

TEST_F(Fenster_Test, WithoutFadesTheWindowShowsAtOnce)
{
    d->Fades_Supported = [] { return false; };
    auto form = Form("Start_Form");
    // The form starts off the screen, and nothing here calls Restore_Form_Offscreen: the show has
    // to bring it back itself.
    Move_Form_Offscreen(*d, form.get());
    Show_Form_Faded(*d, form.get(), true, true);
    EXPECT_TRUE(form->isVisible());
    // Back where its frame stood, with its own size.
    EXPECT_EQ(Frame_Rect(form.get()).topLeft(), QPoint(100, 80));
    EXPECT_EQ(form->size(), QSize(400, 300));
    EXPECT_TRUE(alphas.empty());
    EXPECT_EQ(pauses, std::vector<int>{10});
    Hide_Form_Faded(*d, form.get(), true);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(Fenster_Test, AWindowPlacedBeforeItIsFramedStandsByItsFrameOnceShown)
{
    auto form = Form("Druck_Dialog");
    // Not yet shown, no frame is known: the inner area takes the rectangle.
    Set_Frame_Rect(form.get(), QRect(0, 0, 800, 600));
    EXPECT_EQ(form->geometry(), QRect(0, 0, 800, 600));
    form->show();
    // Events must run before the margins are read, since the window system may report its frame
    // only after the window is shown.
    QCoreApplication::processEvents();
    const QMargins rahmen = form->windowHandle()->frameMargins();
    // Without margins the checks below would tell nothing about frames; the skip leaves the whole
    // test, second window included.
    if (rahmen.isNull()) GTEST_SKIP() << "the window system draws no frames";
    // Shown and framed: the frame stands on the rectangle, the inner area within.
    EXPECT_EQ(form->frameGeometry(), QRect(0, 0, 800, 600));
    EXPECT_EQ(form->geometry(), QRect(0, 0, 800, 600).marginsRemoved(rahmen));
    EXPECT_EQ(Frame_Rect(form.get()), QRect(0, 0, 800, 600));

    // A second window counts with the frame of the shown one before it is
    // shown itself, and moved by its frame it keeps its own size.
    auto zweites = Form("Berechnung_Form");
    // With a frame of 4 at the sides and bottom and 24 at the top, this rectangle leaves an inner
    // area of 292 x 172 at 14, 44.
    Set_Frame_Rect(zweites.get(), QRect(10, 20, 300, 200));
    EXPECT_EQ(zweites->geometry(), QRect(10, 20, 300, 200).marginsRemoved(rahmen));
    // With false only the corner counts and the 1 x 1 size is ignored. In the same example the
    // inner area moves to 54, 84 and stays 292 x 172.
    Set_Frame_Rect(zweites.get(), QRect(50, 60, 1, 1), false);
    EXPECT_EQ(zweites->geometry(),
              QRect(QPoint(50, 60) + QPoint(rahmen.left(), rahmen.top()), QSize(300, 200).shrunkBy(rahmen)));
    zweites->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(zweites->frameGeometry().topLeft(), QPoint(50, 60));
}

TEST_F(Fenster_Test, QuestionsBelongToTheModalWindowTheUserWorksIn)
{
    auto haupt = Form("DIN_EN_1610");
    haupt->show();
    QWidget* feld = new QLineEdit(haupt.get());
    // Nothing modal: the owner's window, also for one of its controls.
    EXPECT_EQ(Owner_Window(haupt.get()), haupt.get());
    EXPECT_EQ(Owner_Window(feld), haupt.get());
    // A modal window over it (the protocol window) owns what asks meanwhile,
    // whoever hands in the main window.
    auto protokoll = Form("Berechnung_Form");
    // Qt ignores a change of modality while a window is visible, so it is set before show().
    protokoll->setWindowModality(Qt::ApplicationModal);
    protokoll->show();
    EXPECT_EQ(Owner_Window(haupt.get()), protokoll.get());
    EXPECT_EQ(Owner_Window(nullptr), protokoll.get());
    protokoll->hide();
    EXPECT_EQ(Owner_Window(haupt.get()), haupt.get());
}

TEST_F(Fenster_Test, FocusUnlessEditingRespectsTypingButNotRemarks)
{
    auto form = Form("DIN_EN_1610");
    auto* bemerkung = new QLineEdit(form.get());
    bemerkung->setObjectName("Haltung_Bemerkung");
    bemerkung->setProperty("TabIndex", 0);
    auto* name = new QLineEdit(form.get());
    name->setObjectName("Name");
    name->setProperty("TabIndex", 1);
    auto* ziel = new QLineEdit(form.get());
    ziel->setObjectName("Ziel");
    ziel->setProperty("TabIndex", 2);
    form->show();

    name->setFocus();
    // The flag guards a field being typed in: with true the focus stays in Name, with false it
    // moves regardless.
    Focus_Unless_Editing(ziel, true);
    EXPECT_EQ(Active_Control(form.get()), name);
    Focus_Unless_Editing(ziel, false);
    EXPECT_EQ(Active_Control(form.get()), ziel);
    // The remark field is a line edit like Name, yet with the same flag it gives the focus up.
    bemerkung->setFocus();
    Focus_Unless_Editing(name, true);
    EXPECT_EQ(Active_Control(form.get()), name);
}

TEST_F(Fenster_Test, WindowRoutines)
{
    auto form = Form("DIN_EN_1610");
    Set_Topmost(form.get(), true);
    EXPECT_TRUE(form->windowFlags() & Qt::WindowStaysOnTopHint);
    // Changing a widget's window flags hides it in Qt, so Set_Topmost has to show the form for it
    // to be visible here.
    EXPECT_TRUE(form->isVisible());
    Set_Topmost(form.get(), false);
    EXPECT_FALSE(form->windowFlags() & Qt::WindowStaysOnTopHint);
}

TEST_F(Fenster_Test, ShadowCoversTheDialogGrownByTheMargins)
{
    QWidget owner;
    owner.setObjectName("DIN_EN_1610");
    owner.resize(800, 600);
    owner.setStyleSheet("background: white");
    owner.setAutoFillBackground(true);
    // Declared after its parent, the dialog is destroyed first and leaves the owner's children;
    // the other way round the owner would delete an object on the stack.
    QWidget dialog(&owner);
    dialog.setObjectName("Schachtmasse");
    dialog.setStyleSheet("background: rgb(240, 240, 240)");
    dialog.setAutoFillBackground(true);
    dialog.setGeometry(100, 50, 400, 300);
    owner.show();

    int16_t left = 8;
    QWidget* shadow = Add_Shadow(&dialog, &owner, left, 7, 13, 13, 50);
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->objectName(), "Schachtmasse_Shadow");
    // The margins are left 8, top 7, right 13 and bottom 13: 100 - 8 = 92, 50 - 7 = 43, 400 + 8 +
    // 13 = 421 and 300 + 7 + 13 = 320.
    EXPECT_EQ(shadow->geometry(), QRect(92, 43, 421, 320));

    // Outermost rings stay white; next to the dialog's lower right edge it is grey.
    const QImage image = owner.grab().toImage();
    if (qEnvironmentVariableIsSet("KORVAT_PNG_DIR"))
        image.save(qEnvironmentVariable("KORVAT_PNG_DIR") + "/schatten.png");
    EXPECT_EQ(image.pixel(93, 44), qRgb(255, 255, 255));
    // Column 92 + 421 - 13 = 500 is the first one right of the dialog, which covers 100 to 499;
    // row 200 lies well within its height.
    const QRgb near = image.pixel(92 + 421 - 13, 200);
    EXPECT_LT(qRed(near), 250);
    EXPECT_EQ(qRed(near), qGreen(near));

    Remove_Shadow(&dialog, &owner);
    // No events run in between, so the shadow must have left the owner's children by the time
    // Remove_Shadow returns.
    EXPECT_EQ(owner.findChild<QWidget*>("Schachtmasse_Shadow"), nullptr);
}

TEST_F(Fenster_Test, FramesAndTreeLookups)
{
    auto form = Form("DIN_EN_1610");
    auto* field = new QLineEdit(form.get());
    field->setObjectName("Name");
    field->setGeometry(20, 30, 100, 20);
    // The frame stands one pixel outside the field on each side, hence 19, 29 and two pixels more
    // in width and height.
    QWidget* frame = XP_Border_Control(form.get(), field);
    EXPECT_EQ(frame->objectName(), "NameBorder");
    EXPECT_EQ(frame->geometry(), QRect(19, 29, 102, 22));
    EXPECT_EQ(XP_Border_Form(form.get())->objectName(), "DIN_EN_1610Border");

    QImage box(10, 6, QImage::Format_RGB32);
    box.fill(Qt::white);
    QPainter p(&box);
    XP_Draw_Box(p, 10, 6);
    p.end();
    EXPECT_EQ(box.pixel(0, 0), qRgb(106, 140, 203));
    // The far corner is at width - 1, height - 1: the outline must lie inside the given size, and
    // the middle stays unfilled.
    EXPECT_EQ(box.pixel(9, 5), qRgb(106, 140, 203));
    EXPECT_EQ(box.pixel(4, 3), qRgb(255, 255, 255));
}
}  // namespace fenster_test
