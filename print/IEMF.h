#pragma once
// The drawing layer under every printed page: lines and boxes, one current
// font, text and its extent, and the conversions between millimetres and
// the units of the device drawn on. A page is drawn on a Zeichen_Geraet (a
// page being recorded into its page file, or a QPainter), always through an
// IEMF that holds the page scale and the current font of that page: nothing
// of it is process-wide.
#include <QByteArray>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringView>
#include <cstdint>

// A font as the page asks for it: height in device units (negative: the
// character height without the internal leading, positive: the cell height),
// weight 100..1000.
struct Schrift_Wahl {
    QString face;
    int32_t höhe = 1;
    int32_t gewicht = 400;
    bool kursiv = false;
    bool unterstrichen = false;
    bool durchgestrichen = false;
    uint32_t farbe = 0;  // RGB with red in the lowest byte
    bool deckend = false;
};

// What a page is drawn on. Coordinates in device units, (0, 0) top left;
// a text's position is the top-left corner of its cell.
class Zeichen_Gerät {
public:
    virtual ~Zeichen_Gerät() = default;
    // Size in millimetres and in device units of the device (HORZSIZE,
    // VERTSIZE, HORZRES, VERTRES): the page scale is taken from them.
    virtual int32_t Breite_MM() const = 0;
    virtual int32_t Höhe_MM() const = 0;
    virtual int32_t Breite_Einheiten() const = 0;
    virtual int32_t Höhe_Einheiten() const = 0;

    virtual void Linie(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t breite, uint32_t farbe,
                       int32_t stil) = 0;
    // The outline x1,y1 - x2,y1 - x2,y2 - x1,y2 - x1,y1 as one path.
    virtual void Umriss(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t breite, uint32_t farbe,
                        int32_t stil) = 0;
    // A filled box with a border of one unit in its own colour.
    virtual void Fläche(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t farbe) = 0;
    virtual void Schrift(const Schrift_Wahl& schrift) = 0;
    virtual void Text(int32_t x, int32_t y, const QString& text) = 0;
    // Width and cell height of the text in the current font.
    virtual QSize Text_Größe(const QString& text) = 0;
    virtual void Clip(const QRect& box) = 0;
    virtual void Clip_Aus() = 0;
    // A vector picture (SVG) stretched into the box.
    virtual void Bild(const QByteArray& svg, const QRect& box) = 0;
};

// Page scale of one page.
struct Seiten_Maßstab {
    float EMF_MM_X = 0;
    int32_t EMF_Units_X = 0;
    float EMF_MM_Y = 0;
    int32_t EMF_Units_Y = 0;
    float EMF_Origin_X = 0;
    float EMF_Origin_Y = 0;
    float EMF_MM_Per_Unit = 0;
};

class IEMF {
public:
    Seiten_Maßstab maßstab;

    void Set_Scale_X(float mm, int32_t units);
    int32_t MM_To_Units(float mm) const;
    float Units_To_MM(int32_t units) const;
    int16_t MM_To_Units_Up(float mm, bool at_least_one) const;
    // The only conversion with the vertical scale and the origins.
    void MM_To_Point(float x, float y, int32_t& X, int32_t& Y) const;

    // width 0: 1 unit; > 0: device units; < 0: millimetres (at least 1 unit).
    // kind "" line, "B" outline, "F" filled box, "BF" both (trimmed, any case).
    void Draw_Line(Zeichen_Gerät& dc, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t pen_style, float width,
                   uint32_t line_colour, uint32_t fill_colour, QStringView kind) const;
    // height >= 0: millimetres (at least 1 unit); < 0: device units. weight
    // -1 bold (700), 0 light (300), > 0 as given, other negatives 0 (400).
    // opaque > 0 draws on an opaque background. char_height != 0 asks for the
    // character height in place of the cell height.
    void Create_Font(Zeichen_Gerät& dc, const QString& face, float height, uint32_t colour, int16_t weight,
                     int16_t italic, int16_t underline, int16_t strikeout, int16_t opaque, int16_t char_height);
    void Draw_Text(Zeichen_Gerät& dc, int32_t x, int32_t y, const QString& text) const;
    void Get_Text_Size(Zeichen_Gerät& dc, const QString& text, int32_t& width, int32_t& height) const;
    void Delete_Font();
    bool Has_Font() const { return font_; }

private:
    bool font_ = false;
};

// Every colour of a grey run: the grey of its mean brightness.
uint32_t Color_To_Grey(bool grey, uint32_t colour);

// The printer's sheet and unprintable borders in millimetres.
struct Drucker_Geometrie {
    int16_t Printer_DPI = 0;
    float Offset_Left_MM = 0, Offset_Top_MM = 0, Offset_Right_MM = 0, Offset_Bottom_MM = 0;
    float Paper_Width_MM = 0, Paper_Height_MM = 0;
};

// What a printer tells of its sheet (device capabilities).
struct Drucker_Angaben {
    int32_t logpixels_x = 0, logpixels_y = 0;
    int32_t physical_offset_x = 0, physical_offset_y = 0, physical_width = 0, physical_height = 0;
    float printable_width_mm = 0, printable_height_mm = 0;
};

// Sheet size and borders of a printer; false (borders 0, sheet kept) without one.
// Vertical values are converted with the vertical resolution.
bool Get_Page_Offsets(const Drucker_Angaben* printer, Drucker_Geometrie& g);
