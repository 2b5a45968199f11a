#pragma once
// A colour as the quantity list, the grid and the printed pages pass it to
// each other, or none: a cell without a colour of its own takes its
// receiver's (the grid's back colour, the page's text colour).
//
// The colour is kept as red, green and blue. The suite's files and the
// drawing layer of the page files write 0x00BBGGRR (red in the lowest byte,
// as the colour values of the old controls); Qt and the grid take 0xAARRGGBB
// (QRgb). Each has its conversion here and nowhere else.
#include <cstdint>

class Farbe {
public:
    // No colour of its own.
    constexpr Farbe() = default;
    static constexpr Farbe RGB(uint8_t rot, uint8_t grün, uint8_t blau)
    {
        return Farbe(uint32_t(rot) | (uint32_t(grün) << 8) | (uint32_t(blau) << 16));
    }
    // 0x00BBGGRR; the high byte is not part of the colour.
    static constexpr Farbe Aus_BGR(uint32_t bgr) { return Farbe(bgr & 0xFFFFFFu); }
    // 0xAARRGGBB (QRgb); the alpha byte is dropped.
    static constexpr Farbe Aus_ARGB(uint32_t argb)
    {
        return RGB(uint8_t(argb >> 16), uint8_t(argb >> 8), uint8_t(argb));
    }

    constexpr bool Gesetzt() const { return bgr_ != Keine; }
    // The parts; 0 for none.
    constexpr uint8_t Rot() const { return uint8_t(BGR()); }
    constexpr uint8_t Grün() const { return uint8_t(BGR() >> 8); }
    constexpr uint8_t Blau() const { return uint8_t(BGR() >> 16); }
    // 0x00BBGGRR; 0 (black) for none.
    constexpr uint32_t BGR() const { return Gesetzt() ? bgr_ : 0; }
    // 0xFFRRGGBB, opaque; opaque black for none.
    constexpr uint32_t ARGB() const { return 0xFF000000u | (uint32_t(Rot()) << 16) | (uint32_t(Grün()) << 8) | Blau(); }
    // This colour, or the given one when this is none.
    constexpr Farbe Oder(Farbe ersatz) const { return Gesetzt() ? *this : ersatz; }

    friend constexpr bool operator==(const Farbe&, const Farbe&) = default;

private:
    // Four bytes, as small as the colour values it replaces: a colour has a
    // zero high byte, none is all ones.
    static constexpr uint32_t Keine = 0xFFFFFFFFu;
    constexpr explicit Farbe(uint32_t bgr) : bgr_(bgr) {}
    uint32_t bgr_ = Keine;
};
