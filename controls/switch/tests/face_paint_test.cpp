#include "controls/switch/tests/check_fixture.h"
#include "controls/switch/check/Check_Marks.h"

namespace face_paint_test {

namespace {

// A face in the Schalter style that is always on (only the button reaches it).
class Schalter : public Switch_Control {
public:
    explicit Schalter(Switch_Module& module) : Switch_Control(module)
    {
        m_Style = 3;  // background and frame only
        m_ShowFocus = true;
        Face_Mutable().Face_Style = ButtonStyle_Enum::Schalter;
    }
    QString Class_Name() const override { return QStringLiteral("Schalter_"); }

protected:
    bool Frame_On() const override { return true; }
    bool Picture_On() const override { return true; }
    int16_t Key_On_State() const override { return 1; }
    void On_Click() override {}
};

}  // namespace

class Face_Paint : public Check_Fixture {
protected:
    Schalter* Place_Schalter()
    {
        Site_Host::Placement where;
        where.Name = QStringLiteral("Schalter1");
        where.Width = 40 * 15;
        where.Height = 10 * 15;
        site = form->Add_Control(std::make_unique<Schalter>(module), where);
        Show();
        return static_cast<Schalter*>(site->Object());
    }
};

TEST(Check_Marks, AtTwiceTheDensityTheMarksKeepTheirPartsInTwiceThePixels)
{
    const Check_Marks m = Check_Marks::Make();
    const QImage eigen = m.Value_1_White->Image();
    ASSERT_EQ(eigen.size(), QSize(16, 16));
    const QImage dicht = m.Value_1_White->Image_At(2);
    ASSERT_EQ(dicht.size(), QSize(32, 32));
    EXPECT_EQ(dicht.devicePixelRatio(), 2.0);
    // Frame, inside and the ground outside: each pixel's four device pixels
    // as the pixel of the picture at its own size.
    for (const QPoint p :
         {QPoint(1, 1), QPoint(2, 7), QPoint(14, 14), QPoint(3, 3), QPoint(12, 12), QPoint(0, 0), QPoint(15, 8)})
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(dicht.pixel(2 * p.x() + k % 2, 2 * p.y() + k / 2), eigen.pixel(p)) << p.x() << "," << p.y();
    // The tick runs through the middle of its two-pixel strokes: black there.
    EXPECT_EQ(qGray(dicht.pixel(11, 18)), 0);  // short stroke, column 5 (rows 8 and 9): at 5.75, 9.25
    EXPECT_EQ(qGray(dicht.pixel(21, 11)), 0);  // long stroke, column 10 (rows 5 and 6): at 10.75, 5.75
}

// Also run on a screen scaled by 2 (QT_SCALE_FACTOR=2, controls/switch/CMakeLists.txt).
TEST_F(Face_Paint, TheFaceAndItsTickAreDrawnAtTheScreensDensity)
{
    UVO_2013_Check_* c = Place_Shown();
    c->Let_Value(1);
    QApplication::processEvents();
    const qreal dichte = c->devicePixelRatioF();
    // The scaled run scales indeed (the offscreen screen takes Qt's factor).
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        EXPECT_EQ(dichte, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
    }
    const QImage& fläche = c->Surface_Image();
    EXPECT_EQ(fläche.devicePixelRatio(), dichte);
    EXPECT_EQ(fläche.size(), (QSizeF(c->size()) * dichte).toSize());
    if (dichte < 2) return;
    // The tick's slanted strokes at the density: neighbouring device pixels
    // of one pixel of the control differ along them, which a face of the
    // control's own size stretched never shows.
    int innen = 0;
    for (int y = 0; y < fläche.height(); ++y)
        for (int x = 0; x + 1 < fläche.width(); x += 2) innen += fläche.pixel(x, y) != fläche.pixel(x + 1, y);
    EXPECT_GT(innen, 10);
}

TEST_F(Face_Paint, ThePressedInFaceFillsAndEdgesTheSurface)
{
    Schalter* s = Place_Schalter();  // 40 x 10, no frame: the edge starts at d = 0
    const QRgb c1 = qRgb(209, 204, 193), c2 = qRgb(220, 216, 207), c3 = qRgb(234, 233, 227), c4 = qRgb(247, 246, 243);
    EXPECT_EQ(Pixel(s, 20, 5), qRgb(224, 224, 215));
    EXPECT_EQ(Pixel(s, 0, 0), c1);  // top edge; the left edge stops short of it
    EXPECT_EQ(Pixel(s, 38, 0), c1);
    EXPECT_EQ(Pixel(s, 39, 0), c1);  // right edge from its start
    EXPECT_EQ(Pixel(s, 39, 8), c1);
    EXPECT_EQ(Pixel(s, 0, 9), c3);  // bottom and left edges
    EXPECT_EQ(Pixel(s, 0, 5), c3);
    EXPECT_EQ(Pixel(s, 39, 9), qRgb(224, 224, 215));  // no line reaches the last corner
    EXPECT_EQ(Pixel(s, 1, 1), c2);
    EXPECT_EQ(Pixel(s, 38, 1), c2);
    EXPECT_EQ(Pixel(s, 1, 8), c4);
    EXPECT_EQ(Pixel(s, 20, 8), c4);
}

TEST_F(Face_Paint, InsideATwoPixelFrameTheEdgeMovesInByTwo)
{
    Schalter* s = Place_Schalter();
    s->Fire_EnterFocus();  // focus frame 11
    EXPECT_EQ(Pixel(s, 0, 0), qRgb(51, 153, 255));
    EXPECT_EQ(Pixel(s, 1, 1), qRgb(51, 153, 255));
    EXPECT_EQ(Pixel(s, 2, 2), qRgb(209, 204, 193));
    EXPECT_EQ(Pixel(s, 3, 3), qRgb(220, 216, 207));
}

TEST_F(Face_Paint, DrawFrameHandsBackTheFrameItChose)
{
    Schalter* s = Place_Schalter();
    s->Let_BorderDraw(true);
    int16_t state = Frame_State::No_Background, inner = 0;
    s->Draw_Frame(state, inner);
    EXPECT_EQ(inner, Inner_Frame_Code::Border);
    state = Frame_State::Hover;
    inner = 0;
    s->Draw_Frame(state, inner);
    EXPECT_EQ(inner, Inner_Frame_Code::Hover);
    state = Frame_State::Pressed;
    inner = Inner_Frame_Code::Disabled_Border;  // a frame asked for is kept
    s->Draw_Frame(state, inner);
    EXPECT_EQ(inner, Inner_Frame_Code::Disabled_Border);
    EXPECT_EQ(Pixel(s, 0, 0), qRgb(217, 217, 217));
}

TEST_F(Face_Paint, ASurfaceOfHeightZeroDrawsNoRampAndNoHoverFrame)
{
    Schalter* s = Place_Schalter();
    s->resize(40, 0);
    int16_t state = Frame_State::Hover, inner = 0;
    s->Draw_Frame(state, inner);
    EXPECT_EQ(inner, 0);  // abandoned at the ramp
}

TEST_F(Face_Paint, RealFocusReachesTheFace)
{
    UVO_2013_Check_* c = Place_Shown();
    form->activateWindow();
    QApplication::setActiveWindow(form.get());
    c->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_TRUE(c->Face().Has_Focus);
    EXPECT_EQ(Pixel(c, 0, 0), qRgb(51, 153, 255));
    form->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    EXPECT_FALSE(c->Face().Has_Focus);
}

// Also run on screens scaled by 1.25, 1.5 and 2 (controls/switch/CMakeLists.txt).
// A control whose corner falls between two device pixels is shown from the
// nearest one, and only the rows whose middle it covers: at 1.25 a control
// 27 pixels high (as "Abbruch" in "Schacht-Abmessungen") at y 10 (device
// 12.5 to 46.25) shows rows 13 to 45, 33 rows, at y 51 (63.75 to 97.5) rows
// 64 to 97, 34 rows. At every such place its frame's last row is among those
// shown, as "Abbruch" once lost it.
TEST_F(Face_Paint, TheFrameStaysWholeWhereverTheControlStandsOnTheScreensPixels)
{
    std::vector<Schalter*> schalter;
    // At 1.25, y 10, 51, 92 and 133 lie half, three quarters, none and a
    // quarter of a device pixel past one.
    constexpr int hoch = 27;
    for (int i = 0; i < 4; ++i) {
        Site_Host::Placement where;
        where.Name = QStringLiteral("Schalter%1").arg(i + 1);
        where.Left = 10 * 15;
        where.Top = (10 + 41 * i) * 15;
        where.Width = 40 * 15;
        where.Height = hoch * 15;
        auto* s = static_cast<Schalter*>(form->Add_Control(std::make_unique<Schalter>(module), where)->Object());
        s->Let_BorderColor(Ole_RGB(0, 0, 255));
        s->Let_BorderDraw(true);
        schalter.push_back(s);
    }
    Show();
    QApplication::processEvents();
    const QImage bild = form->grab().toImage();
    const qreal d = bild.devicePixelRatio();
    const int x = static_cast<int>(30 * d);  // the middle of each control
    const QRgb rahmen = qRgb(0, 0, 255), form_farbe = qRgb(240, 240, 240);
    for (Schalter* s : schalter) {
        SCOPED_TRACE(s->y());
        // The rows the control shows: from the form's colour above it to the form's colour below.
        const int von = static_cast<int>(std::floor(s->y() * d)) - 1;
        int erste = -1, letzte = -1;
        for (int y = std::max(0, von); y < std::min(bild.height(), von + static_cast<int>((hoch + 2) * d)); ++y)
            if ((bild.pixel(x, y) | 0xFF000000u) != form_farbe) {
                if (erste < 0) erste = y;
                letzte = y;
            }
        ASSERT_GE(erste, 0) << "the control is not shown";
        EXPECT_EQ(bild.pixel(x, erste) | 0xFF000000u, rahmen) << "top row " << erste;
        EXPECT_EQ(bild.pixel(x, letzte) | 0xFF000000u, rahmen) << "bottom row " << letzte;
        EXPECT_EQ(letzte - erste + 1, std::lround((s->y() + hoch) * d) - std::lround(s->y() * d)) << "rows shown";
    }
}

// Also run on screens scaled by 1.25, 1.5 and 2 (controls/switch/CMakeLists.txt).
// The focus turns the caption bold, wider than the font the design's width
// was chosen for (page 2's switch "vorgeben" is 76 pixels wide, the section's
// soil-disposal switch 250): its text stays whole, every letter inside the
// focus frame with a column of the face between them.
TEST_F(Face_Paint, AFocusedCaptionStaysWholeInsideItsFrame)
{
    struct Fall {
        const char* text;
        int breite;
    };
    for (const Fall f : {Fall{"vorgeben", 76}, Fall{"Bodenverbesserung Haltungsbereich", 250}}) {
        const QString text = QString::fromUtf8(f.text);
        SCOPED_TRACE(text.toStdString());
        UVO_2013_Check_* c = Place(nullptr, nullptr, f.breite * 15.0, 22 * 15.0);
        c->Let_Caption(text);
        Show();
        form->activateWindow();
        QApplication::setActiveWindow(form.get());
        c->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        ASSERT_TRUE(c->Face().Has_Focus);
        QLabel* caption = c->Control_Caption();
        ASSERT_TRUE(caption->font().bold());

        const QImage bild = c->grab().toImage();
        const double d = bild.devicePixelRatio();
        // The frame's inner edge on the right, in device pixels.
        const int rahmen = static_cast<int>(std::floor((c->width() - 2) * d));
        // The caption's ink: grey to black pixels (the frame is blue) right of
        // the tick's box, over the label's rows; the face is RGB(240, 240, 240).
        const auto tinte_bei = [&](int x, int y) {
            const QRgb p = bild.pixel(x, y);
            return qGray(p) < 200 && std::abs(qRed(p) - qBlue(p)) < 48;
        };
        const int x0 = static_cast<int>(std::ceil(caption->x() * d));
        int links = bild.width(), rechts = -1;
        for (int y = static_cast<int>(caption->y() * d); y < (caption->y() + caption->height()) * d; ++y)
            for (int x = x0; x < bild.width(); ++x)
                if (tinte_bei(x, y)) {
                    links = std::min(links, x);
                    rechts = std::max(rechts, x);
                }
        ASSERT_GE(rechts, 0) << "no caption drawn";
        EXPECT_LT(rechts + 1, rahmen) << "the caption's last letter reaches the frame";
        // Whole: as wide as the label's font says its letters are (to a
        // pixel of the control, for the edges a screen draws lightly).
        const double tinte = QFontMetricsF(caption->font()).tightBoundingRect(text).width() * d;
        EXPECT_GE(rechts - links + 1, tinte - d - 0.5) << "the caption is cut";
        form->setFocus(Qt::OtherFocusReason);
        form->Remove(site);
    }
}

}  // namespace face_paint_test
