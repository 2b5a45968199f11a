#include "controls/switch/Switch_Face.h"

#include "hosting/Bilddichte.h"

#include "controls/switch/Steuerelemente.h"

#include <QPainter>
#include <cmath>

namespace {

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

}  // namespace

std::vector<QRgb> Hover_Ramp(double height) { return Blue_Ramp(height, 236, 244, 252, 16, 8); }
std::vector<QRgb> Pressed_Ramp(double height) { return Blue_Ramp(height, 218, 236, 252, 22, 12); }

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
        rows.push_back(qRgb(Clamp_Byte(Round_Even(r)), Clamp_Byte(Round_Even(g)), Clamp_Byte(Round_Even(b))));
        r = r - sr;
        g = g - sg;
        b = b - sb;
    }
    return rows;
}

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
    if (code == Inner_Frame_Code::None && BorderDraw) code = Inner_Frame_Code::Border;
    return code;
}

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
        out.PY = std::trunc((SH - out.PH) / 2) + in.Picture_Add_Y;
        const double left = in.Picture_Add_X + 2 + m;
        const double right = SW - out.PW + in.Picture_Add_X - 2;
        const double centre = (SW - out.PW) / 2 + in.Picture_Add_X;
        switch (in.Alignment) {
        case Links:
        case Text_Links: out.PX = left; break;
        case Rechts: out.PX = right; break;
        case Zentriert_Links: out.PX = out.Caption_Shown ? left : centre; break;
        case Zentriert_Rechts: out.PX = out.Caption_Shown ? right : centre; break;
        default: out.PX = 0; break;
        }
    }
    if (out.Caption_Shown) {
        out.TY = std::trunc((SH - LH) / 2) + in.Text_Add_Y;
        if (out.Picture_Shown) {
            const double pr = out.PX + out.PW;
            switch (in.Alignment) {
            case Links:
            case Text_Links: out.TX = pr + m + in.Text_Add_X; break;
            case Rechts: out.TX = out.PX - m - LW + in.Text_Add_X; break;
            case Zentriert_Links:
                out.TX = (SW - pr - LW) / 2 + pr + in.Text_Add_X;
                if (out.TX < pr + in.Text_Add_X) out.TX = pr + in.Text_Add_X;
                break;
            case Zentriert_Rechts:
                out.TX = (out.PX - LW) / 2 + in.Text_Add_X;
                if (out.TX + LW > out.PX) out.TX = out.PX - LW + in.Text_Add_X;
                break;
            default: out.TX = 0; break;
            }
        } else {
            switch (in.Alignment) {
            case Links:
            case Text_Links: out.TX = in.Text_Add_X + 2; break;
            case Rechts: out.TX = SW - LW + in.Text_Add_X - 2; break;
            case Zentriert_Links:
            case Zentriert_Rechts: out.TX = (SW - LW) / 2 + in.Text_Add_X; break;
            default: out.TX = 0; break;
            }
        }
    }
    if (out.Picture_Shown) {
        const int x = Round_Even(out.PX + m), y = Round_Even(out.PY + m);
        out.Area_W = Round_Even(out.PW);
        out.Area_H = Round_Even(out.PH);
        out.Image_X = x;
        out.Image_Y = y;
        if (in.State == Picture_State::Disabled) out.Disabled_Look = true;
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

void Draw_Icon(QImage& target, const QImage& image, int x, int y, int w, int h, Icon_Look look, QRgb brush,
               QRgb highlight, QRgb shadow)
{
    if (image.isNull() || w <= 0 || h <= 0) return;
    QImage src = image.convertToFormat(QImage::Format_ARGB32);
    const QRect area(x, y, w, h);
    if (look == Icon_Look::Normal) {
        QPainter p(&target);
        p.setClipRect(area);
        p.drawImage(x, y, src);
        return;
    }
    // The other looks set the surface's device pixels from the picture's: the
    // picture at the surface's density, placed where its first pixel falls,
    // the highlight one pixel of the surface to the lower right.
    const qreal dichte = target.devicePixelRatio();
    if (src.devicePixelRatio() != dichte) {
        const QSizeF eigen = src.deviceIndependentSize();
        src = src.scaled(qRound(eigen.width() * dichte), qRound(eigen.height() * dichte), Qt::IgnoreAspectRatio,
                         Qt::FastTransformation);
    }
    const QRect feld = Geräte_Pixel(target, area);
    const QPoint ecke = Geräte_Pixel(target, QRect(x, y, 1, 1)).topLeft();
    const int versatz = qRound(dichte);
    const int ox = dichte == 1 ? x : ecke.x(), oy = dichte == 1 ? y : ecke.y();
    auto put = [&](int px, int py, QRgb c) {
        if (feld.contains(px, py)) target.setPixel(px, py, c);
    };
    for (int iy = 0; iy < src.height(); ++iy) {
        for (int ix = 0; ix < src.width(); ++ix) {
            const QRgb c = src.pixel(ix, iy);
            if (qAlpha(c) < 128) continue;
            if (look == Icon_Look::Silhouette) {
                put(ox + ix, oy + iy, brush);
            } else if (qGray(c) < 192) {
                put(ox + ix + versatz, oy + iy + versatz, highlight);
            }
        }
    }
    if (look == Icon_Look::Disabled) {
        for (int iy = 0; iy < src.height(); ++iy)
            for (int ix = 0; ix < src.width(); ++ix) {
                const QRgb c = src.pixel(ix, iy);
                if (qAlpha(c) >= 128 && qGray(c) < 192) put(ox + ix, oy + iy, shadow);
            }
    }
}
