/*
 * Works out how a button face looks without keeping state between calls: colour ramps as rows of
 * pixels, the inner frame for a state, the places of picture and caption, a caption font that
 * fits, and the picture's looks. Default_Inner_Frame yields the code that Inner_Frame_Of and
 * Pressed_In_Inset read. Layout_Face gives the room a caption has, which suits the room argument
 * of Caption_Font_For_Room. That room does not depend on the label's width but the label's
 * position can, so a label whose width changed needs a new layout. Only Draw_Icon touches an
 * image.
 */
#include "controls/switch/Switch_Face.h"

#include "hosting/Bilddichte.h"

#include "controls/switch/Steuerelemente.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {
namespace hier {

// Gives one colour per row, top first, with blue held constant. The drop is spread over the full
// height, so the last row stops one step short: height 20 and a red drop of 16 take 0.8 a row, and
// red 236 ends at 220.8, rounded to 221. A negative height yields no rows because the loop never
// starts.
std::vector<QRgb> Blue_Ramp(double height, float red, float green, float blue, float red_drop, float green_drop)
{
    std::vector<QRgb> rows;
    const float h = static_cast<float>(height);
    if (h == 0.0f) return rows;  // the division fails: no ramp
    const float dr = red_drop / h, dg = green_drop / h;
    const int last = Round_Even(height - 1);
    for (int y = 0; y <= last; ++y) {
        rows.push_back(qRgb(Round_Even(red), Round_Even(green), Round_Even(blue)));
        red = red - dr;
        green = green - dg;
    }
    return rows;
}

int Clamp_Byte(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }

}  // namespace hier
}  // namespace

std::vector<QRgb> Hover_Ramp(double height) { return hier::Blue_Ramp(height, 236, 244, 252, 16, 8); }
std::vector<QRgb> Pressed_Ramp(double height) { return hier::Blue_Ramp(height, 218, 236, 252, 22, 12); }

// Steps each channel separately from from_Color towards to_Color, which the last row does not
// quite reach: 200 to 100 over height 10 gives 200, 190 and so on down to 110.
std::vector<QRgb> XP_Ramp(OLE_COLOR from_Color, OLE_COLOR to_Color, double height)
{
    std::vector<QRgb> rows;
    int16_t fr, fg, fb, tr, tg, tb;
    Split_RGB(from_Color, fr, fg, fb);
    Split_RGB(to_Color, tr, tg, tb);
    const float h = static_cast<float>(height);
    if (h == 0.0f) return rows;
    const float sr = static_cast<float>(fr - tr) / h, sg = static_cast<float>(fg - tg) / h,
                sb = static_cast<float>(fb - tb) / h;
    float r = fr, g = fg, b = fb;
    const int last = Round_Even(height - 1);
    for (int y = 0; y <= last; ++y) {
        // qRgb keeps only the low eight bits, so a channel outside 0 to 255 would wrap to a quite
        // different colour without the clamp.
        rows.push_back(
            qRgb(hier::Clamp_Byte(Round_Even(r)), hier::Clamp_Byte(Round_Even(g)), hier::Clamp_Byte(Round_Even(b))));
        r = r - sr;
        g = g - sg;
        b = b - sb;
    }
    return rows;
}

// Focus outranks the plain border, and hover and pressed show their frames whatever BorderDraw
// says. A disabled face shows no focus frame.
int16_t Default_Inner_Frame(int16_t state, bool ShowFocus, bool Has_Focus, bool BorderDraw)
{
    int16_t code = Inner_Frame_Code::None;
    switch (state) {
    case Frame_State::Normal:
    case Frame_State::Schalter_On:
        if (ShowFocus && Has_Focus) code = Inner_Frame_Code::Focus;
        break;
    case Frame_State::Hover: code = Inner_Frame_Code::Hover; break;
    case Frame_State::Pressed: code = Inner_Frame_Code::Pressed; break;
    case Frame_State::Disabled:
        if (BorderDraw) code = Inner_Frame_Code::Disabled_Border;
        break;
    default: break;
    }
    // Catches the resting states without a shown focus and any unlisted state. A disabled face
    // with a border already has its own code and keeps it.
    if (code == Inner_Frame_Code::None && BorderDraw) code = Inner_Frame_Code::Border;
    return code;
}

// The leading 1 or 2 agrees with Pressed_In_Inset for every code listed here; change both
// together. Border is the one listed code that carries no colour of its own.
Inner_Frame_Look Inner_Frame_Of(int16_t code)
{
    switch (code) {
    case Inner_Frame_Code::Border: return {1, true, 0};
    case Inner_Frame_Code::Disabled_Border: return {1, false, qRgb(217, 217, 217)};
    case Inner_Frame_Code::Focus: return {2, false, qRgb(51, 153, 255)};
    case Inner_Frame_Code::Hover: return {2, false, qRgb(126, 180, 234)};
    case Inner_Frame_Code::Pressed: return {2, false, qRgb(86, 157, 229)};
    default: return {};
    }
}

int Pressed_In_Inset(int16_t inner_frame)
{
    if (inner_frame == 0) return 0;
    if (inner_frame == Inner_Frame_Code::Focus || inner_frame == Inner_Frame_Code::Hover ||
        inner_frame == Inner_Frame_Code::Pressed)
        return 2;
    return 1;
}

// Positions are first computed at rest as fractions, then moved by the state and rounded to whole
// pixels at the end. PX, PY, TX and TY therefore stay the resting places even when the face is
// hovered or pressed.
Face_Layout Layout_Face(const Face_Layout_Input& in)
{
    using namespace Alignment_Enum;
    Face_Layout out;
    out.Picture_Shown = in.Style == Style_Enum::Style_Grafik || in.Style == Style_Enum::Style_Text_Grafik;
    out.Caption_Shown = in.Style == Style_Enum::Style_Text || in.Style == Style_Enum::Style_Text_Grafik;
    const double m = in.Margin, SW = in.Scale_Width, SH = in.Scale_Height;
    const double LW = in.Label_Width, LH = in.Label_Height;
    if (out.Picture_Shown) {
        out.PW = in.Picture_Width + 2 * m;
        out.PH = in.Picture_Height + 2 * m;
        // PY is the top of the box including its margins. Truncation drops the half pixel towards
        // zero: a box 20 high in a face of 31 starts at 5, and one of 21 in a face of 16 at -2.
        out.PY = std::trunc((SH - out.PH) / 2) + in.Picture_Add_Y;
        const double left = in.Picture_Add_X + 2 + m;
        const double right = SW - out.PW + in.Picture_Add_X - 2;
        const double centre = (SW - out.PW) / 2 + in.Picture_Add_X;
        switch (in.Alignment) {
        case Links:
        case Text_Links: out.PX = left; break;
        case Rechts: out.PX = right; break;
        // Beside a caption the picture goes to the edge and only the text is centred, in the space
        // left over. Alone, the picture itself is centred.
        case Zentriert_Links: out.PX = out.Caption_Shown ? left : centre; break;
        case Zentriert_Rechts: out.PX = out.Caption_Shown ? right : centre; break;
        default: out.PX = 0; break;
        }
    }
    // The caption's left edge for a label lw wide.
    const double pr = out.PX + out.PW;
    // Takes the width as a parameter because it serves twice: for the real label and for the trial
    // widths of the room search below.
    const auto tx_für = [&](double lw) {
        double tx = 0;
        if (out.Picture_Shown) {
            switch (in.Alignment) {
            case Links:
            case Text_Links: tx = pr + m + in.Text_Add_X; break;
            case Rechts: tx = out.PX - m - lw + in.Text_Add_X; break;
            case Zentriert_Links:
                tx = (SW - pr - lw) / 2 + pr + in.Text_Add_X;
                // A label wider than the space beside the picture would slide over it. With SW
                // 100, pr 24 and no offset, a width of 40 starts at 42, but 90 would start at 17
                // and is held at 24.
                if (tx < pr + in.Text_Add_X) tx = pr + in.Text_Add_X;
                break;
            case Zentriert_Rechts:
                tx = (out.PX - lw) / 2 + in.Text_Add_X;
                if (tx + lw > out.PX) tx = out.PX - lw + in.Text_Add_X;
                break;
            default: tx = 0; break;
            }
        } else {
            switch (in.Alignment) {
            case Links:
            case Text_Links: tx = in.Text_Add_X + 2; break;
            case Rechts: tx = SW - lw + in.Text_Add_X - 2; break;
            case Zentriert_Links:
            case Zentriert_Rechts: tx = (SW - lw) / 2 + in.Text_Add_X; break;
            default: tx = 0; break;
            }
        }
        return tx;
    };
    if (out.Caption_Shown) {
        out.TY = std::trunc((SH - LH) / 2) + in.Text_Add_Y;
        out.TX = tx_für(LW);

        // The room: the widest label that, placed as above and moved by a
        // pixel either way (the hover and pressed looks), to whole pixels,
        // stays between the frame (two pixels at each edge, the widest a
        // frame draws) or the picture. An edge the alignment holds where it
        // is, whatever the width, is the host's to place.
        constexpr double Rahmen = 2;
        const bool bild_links = out.Picture_Shown && (in.Alignment == Links || in.Alignment == Text_Links ||
                                                      in.Alignment == Zentriert_Links);
        const bool bild_rechts = out.Picture_Shown && (in.Alignment == Rechts || in.Alignment == Zentriert_Rechts);
        const double links_grenze = bild_links ? pr : Rahmen;
        const double rechts_grenze = bild_rechts ? out.PX : SW - Rahmen;
        // The last part covers unlisted alignments: their left edge is a constant 0, so no
        // narrower label could move it and testing it would shrink the room to nothing.
        const bool linke_kante_fest =
            in.Alignment == Links || in.Alignment == Text_Links ||
            (in.Alignment != Rechts && in.Alignment != Zentriert_Links && in.Alignment != Zentriert_Rechts);
        const bool rechte_kante_fest = in.Alignment == Rechts;
        const auto passt = [&](int lw) {
            for (const int schub : {-1, 0, 1}) {
                // Rounds after the shift, just as Label_X is formed below, so the test sees the
                // pixels the label will really occupy.
                const int x = Round_Even(tx_für(lw) + schub);
                if (!linke_kante_fest && x < links_grenze) return false;
                if (!rechte_kante_fest && x + lw > rechts_grenze) return false;
            }
            return true;
        };
        // Searches downwards from the full width, so the first fit is the widest. Centred without
        // a picture or offset in a width of 100, 95 fails when pressed (4 + 95 is past 98) and 94
        // fits. Zero means that no width fits.
        int room = static_cast<int>(std::floor(SW));
        while (room > 0 && !passt(room)) --room;
        out.Caption_Room = room;
    }
    if (out.Picture_Shown) {
        const int x = Round_Even(out.PX + m), y = Round_Even(out.PY + m);
        out.Area_W = Round_Even(out.PW);
        out.Area_H = Round_Even(out.PH);
        out.Image_X = x;
        out.Image_Y = y;
        if (in.State == Picture_State::Disabled) out.Disabled_Look = true;
        // Picture and shadow stay one pixel apart in both looks. From a resting x of 10, hover
        // puts the picture at 9 and leaves the shadow at 10; pressed puts them at 11 and 12.
        if (in.State == Picture_State::Hover) {
            out.Has_Shadow = true;
            out.Shadow_X = x;
            out.Shadow_Y = y;
            out.Image_X = x - 1;
            out.Image_Y = y - 1;
        } else if (in.State == Picture_State::Pressed) {
            out.Has_Shadow = true;
            out.Shadow_X = x + 2;
            out.Shadow_Y = y + 2;
            out.Image_X = x + 1;
            out.Image_Y = y + 1;
        }
    }
    if (out.Caption_Shown) {
        double tx = out.TX, ty = out.TY;
        if (in.State == Picture_State::Hover) {
            tx -= 1;
            ty -= 1;
        } else if (in.State == Picture_State::Pressed) {
            tx += 1;
            ty += 1;
        }
        out.Label_X = Round_Even(tx);
        out.Label_Y = Round_Even(ty);
    }
    return out;
}

// Returns the widest line's advance, taking the larger of the hinted and unhinted measure, since
// the two can differ and the text must fit either way. Empty text needs 0.
double Caption_Need(const QFont& font, const QString& text)
{
    QFont ohne = font;
    ohne.setHintingPreference(QFont::PreferNoHinting);
    const QFontMetricsF gehintet(font), frei(ohne);
    double need = 0;
    for (const QString& zeile : text.split(QLatin1Char('\n')))
        need = std::max({need, gehintet.horizontalAdvance(zeile), frei.horizontalAdvance(zeile)});
    return need;
}

// Narrows only the stretch and leaves the point size alone. Text that already fits keeps its font
// unchanged.
QFont Caption_Font_For_Room(const QFont& font, const QString& text, double room)
{
    const double need = Caption_Need(font, text);
    if (need <= room || need <= 0) return font;
    // The stretch the room asks for, then narrower by a percent at a time
    // where the glyphs do not narrow in proportion.
    QFont schmal = font;
    const int basis = font.stretch() > 0 ? font.stretch() : 100;
    // With need 120, room 100 and basis 100 the first try is 83. The upper limit makes it at least
    // one percent narrower than a basis above 75, and the inner max keeps clamp's bounds in order
    // when the basis is 75 or less.
    const int erster = std::clamp(static_cast<int>(std::floor(basis * room / need)), 75, std::max(75, basis - 1));
    for (int s = erster; s >= 75; --s) {
        schmal.setStretch(s);
        if (Caption_Need(schmal, text) <= room) return schmal;
    }
    // Reached when even a stretch of 75 is too wide, so the caller can receive a font whose text
    // still exceeds the room.
    return schmal;
}

void Draw_Icon(QImage& target, QPointF lage, const QImage& image, int x, int y, int w, int h, Icon_Look look,
               QRgb brush, QRgb highlight, QRgb shadow)
{
    if (image.isNull() || w <= 0 || h <= 0) return;
    QImage src = image.convertToFormat(QImage::Format_ARGB32);
    const QRect area(x, y, w, h);
    if (look == Icon_Look::Normal) {
        QPainter p(&target);
        Auf_Lage(p, lage);
        p.setClipRect(area);
        p.drawImage(x, y, src);
        return;
    }
    // The other looks set the surface's device pixels from the picture's: the
    // picture at the surface's density, placed where its first pixel falls,
    // the highlight one pixel of the surface to the lower right.
    const qreal dichte = target.devicePixelRatio();
    // A 16 pixel picture of density 1 becomes 24 pixels on a surface of density 1.5. Fast scaling
    // picks existing pixels instead of blending them, so the alpha and grey thresholds below still
    // meet the picture's own values.
    if (src.devicePixelRatio() != dichte) {
        const QSizeF eigen = src.deviceIndependentSize();
        src = src.scaled(qRound(eigen.width() * dichte), qRound(eigen.height() * dichte), Qt::IgnoreAspectRatio,
                         Qt::FastTransformation);
    }
    const QRect feld = Geräte_Pixel(target, area, lage);
    const QPoint ecke = Geräte_Pixel(target, QRect(x, y, 1, 1), lage).topLeft();
    const int versatz = qRound(dichte);
    const int ox = dichte == 1 ? x : ecke.x(), oy = dichte == 1 ? y : ecke.y();
    auto put = [&](int px, int py, QRgb c) {
        // Clips to the icon's area, which also stops a highlight shifted past the right or lower
        // edge.
        if (feld.contains(px, py)) target.setPixel(px, py, c);
    };
    for (int iy = 0; iy < src.height(); ++iy) {
        for (int ix = 0; ix < src.width(); ++ix) {
            const QRgb c = src.pixel(ix, iy);
            // Alpha acts as a yes or no mask here: pixels below 128 are left out and the others
            // are set in full colour, without blending.
            if (qAlpha(c) < 128) continue;
            if (look == Icon_Look::Silhouette) {
                put(ox + ix, oy + iy, brush);
            } else if (qGray(c) < 192) {
                put(ox + ix + versatz, oy + iy + versatz, highlight);
            }
        }
    }
    if (look == Icon_Look::Disabled) {
        // The shadow goes on after the highlights and wins where both fall, leaving the highlight
        // visible only along the lower right of dark parts. Pixels of grey 192 or lighter draw
        // nothing, so the background shows there.
        for (int iy = 0; iy < src.height(); ++iy)
            for (int ix = 0; ix < src.width(); ++ix) {
                const QRgb c = src.pixel(ix, iy);
                if (qAlpha(c) >= 128 && qGray(c) < 192) put(ox + ix, oy + iy, shadow);
            }
    }
}
