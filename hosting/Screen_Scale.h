#pragma once
// Twips and pixels. One object per host says how many twips a screen pixel
// has; every conversion goes through it, so tests fix the scale instead of
// depending on the display they run on.
#include <QFont>

struct Screen_Scale {
    // 15 twips per pixel is the 96-dpi screen.
    int Twips_Per_Pixel_X = 15;
    int Twips_Per_Pixel_Y = 15;

    double Pixels_X(double twips) const { return twips / Twips_Per_Pixel_X; }
    double Pixels_Y(double twips) const { return twips / Twips_Per_Pixel_Y; }
    double Twips_X(double pixels) const { return pixels * Twips_Per_Pixel_X; }
    double Twips_Y(double pixels) const { return pixels * Twips_Per_Pixel_Y; }
    // Rounded as the surfaces round (halves to even).
    int To_Pixels_X(double twips) const;
    int To_Pixels_Y(double twips) const;
    // A font size in points as pixels (1 point = 20 twips).
    double Font_Pixels(double points) const { return points * 20.0 / Twips_Per_Pixel_Y; }
};

// How a container measures the positions and sizes of what it holds.
enum class Scale_Mode { Twips, Pixels };

inline double To_Pixels(const Screen_Scale& s, Scale_Mode mode, double value, bool vertical)
{
    if (mode == Scale_Mode::Pixels) return value;
    return vertical ? s.Pixels_Y(value) : s.Pixels_X(value);
}
inline double From_Pixels(const Screen_Scale& s, Scale_Mode mode, double pixels, bool vertical)
{
    if (mode == Scale_Mode::Pixels) return pixels;
    return vertical ? s.Twips_Y(pixels) : s.Twips_X(pixels);
}
