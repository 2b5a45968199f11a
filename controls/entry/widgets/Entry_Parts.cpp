/*
 * Creates and drives the parts an entry control is built from, the lines of its frame and its
 * chevron buttons. Both are placed through the host, which returns a site; position, stacking and
 * visibility are then changed through that site, colours on the part itself. A line starts hidden,
 * one pixel in size, and needs Move_Frame_Line and Show_Frame_Line to appear in its place. The
 * chevron picture is drawn anew for the density asked for.
 */
#include "controls/entry/widgets/Entry_Parts.h"

#include "hosting/Bilddichte.h"
#include "hosting/Control_Site.h"
#include "hosting/Ole_Control.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

UVO_2013_Line_* Place_Frame_Line(Ole_Control& host, Frame_Direction direction, const QString& name)
{
    Site_Host::Placement where;
    where.Name = name;
    where.Width = 1;
    where.Height = 1;
    where.Visible = false;
    // The line is handed over with its unique_ptr, so the pointer returned below is for use only
    // and must not be deleted by the caller.
    Control_Site* site = host.Place(std::make_unique<UVO_2013_Line_>(), host, where);
    auto* line = static_cast<UVO_2013_Line_*>(site->Object());
    line->setObjectName(name);
    line->Let_Auto_Sizing(false);
    line->Let_Line_fade_lenght_1(0);
    line->Let_Line_fade_lenght_2(0);
    line->Let_Line_fade_lenght_3(0);
    line->Let_Caption_Visible(false);
    if (direction == Frame_Direction::Vertical) line->Let_Line_Alignment(Line_Alignment_Enum::verical);
    return line;
}

void Move_Frame_Line(UVO_2013_Line_& line, int left, int top, int width, std::optional<int> height)
{
    Control_Site* site = line.Extender();
    // A line without a site has no place to move, so the call does nothing; the show and hide
    // routines skip it in the same way.
    if (!site) return;
    if (height)
        site->Move(left, top, width, *height);
    else
        site->Move(left, top, width);
}

void Show_Frame_Line(UVO_2013_Line_& line, OLE_COLOR color_1, bool enabled)
{
    // The setter runs only when the colour differs, so repeated layouts do not set the same value
    // again.
    if (line.Line_Color_1() != color_1) line.Let_Line_Color_1(color_1);
    Tint_Frame_Line(line, enabled);
    if (Control_Site* site = line.Extender()) {
        site->ZOrder(0);
        site->Set_Visible(true);
    }
}

void Tint_Frame_Line(UVO_2013_Line_& line, bool enabled)
{
    // The line that shows is colour 2 (its design colour).
    const OLE_COLOR color_2 = enabled ? Frame_Line_Color : Disabled_Border_Color;
    if (line.Line_Color_2() != color_2) line.Let_Line_Color_2(color_2);
}

void Hide_Frame_Line(UVO_2013_Line_& line)
{
    if (Control_Site* site = line.Extender()) site->Set_Visible(false);
}

QImage Chevron_Image(Chevron chevron, qreal dichte)
{
    QImage image;
    Bild_Anpassen(image, QSize(16, 16), dichte, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    const QRgb dark = qRgb(110, 110, 110), light = qRgb(120, 120, 120);
    // At density 1 the pixels are set one by one, which keeps the edges sharp and the two greys
    // distinct; other densities use an antialiased stroke in the dark grey alone.
    if (dichte == 1) {
        // A chevron seven pixels wide and four high, two pixels thick, in the
        // middle of the picture; its outer edge a little lighter.
        for (int row = 0; row < 4; ++row) {
            const int y = chevron == Chevron::Down ? 6 + row : 9 - row;
            image.setPixel(4 + row, y, light);
            image.setPixel(10 - row, y, light);
            image.setPixel(5 + row, y, dark);
            image.setPixel(9 - row, y, dark);
        }
        return image;
    }
    // The same strokes at the screen's density: two pixels wide in each row,
    // from the top of row 6 to the bottom of row 9.
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The strokes run at 45 degrees (3.5 across, 3.5 down), where a pen of width w covers w times
    // the root of 2 in each row: 1.414 x 1.414 = 2 pixels. Flat caps end the strokes without
    // adding length.
    p.setPen(QPen(QColor::fromRgb(dark), std::sqrt(2.0), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    // Up mirrors Down about the middle, y = 8: 6 becomes 10 and 9.5 becomes 6.5. In the middle of
    // row 6 the left stroke of Down is centred on x = 5 and covers pixels 4 and 5, as in the
    // hand-set picture.
    const double oben = chevron == Chevron::Down ? 6 : 10, spitze = chevron == Chevron::Down ? 9.5 : 6.5;
    QPainterPath winkel(QPointF(4.5, oben));
    winkel.lineTo(8, spitze);
    winkel.lineTo(11.5, oben);
    p.drawPath(winkel);
    return image;
}

UVO_2013_Button_* Place_Chevron_Button(Ole_Control& host, Switch_Module& module, Chevron chevron, const QString& name,
                                       int width_pixels, bool visible)
{
    Site_Host::Placement where;
    where.Name = name;
    where.Width = width_pixels;
    where.Height = 10;
    where.Visible = visible;
    Control_Site* site = host.Place(std::make_unique<UVO_2013_Button_>(module), host, where);
    auto* button = static_cast<UVO_2013_Button_*>(site->Object());
    button->setObjectName(name);
    // A click on the button must not take the focus, or the edit field beside it would lose it in
    // the middle of an entry.
    button->setFocusPolicy(Qt::NoFocus);
    // As designed: a picture-only toolbar button without border or gradient.
    button->Let_Caption(QString());
    button->Let_Style(Style_Enum::Style_Grafik);
    button->Let_Alignment(Alignment_Enum::Zentriert_Links);
    button->Let_BorderDraw(false);
    button->Let_BorderColor(0xCB8C6A);
    button->Let_Farbverlauf(false);
    button->Let_from_Color(0xFFFFFF);
    button->Let_to_Color(0xF5F5F5);
    button->Let_ButtonStyle(ButtonStyle_Enum::Toolbar);
    button->Let_ShowFocus(true);
    button->Let_Enabled(true);
    // The direction is captured by value, because the function may be called for another density
    // after this routine has returned.
    button->Set_Picture(New_Picture([chevron](qreal dichte) { return Chevron_Image(chevron, dichte); }));
    return button;
}
