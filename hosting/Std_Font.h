#pragma once
// Fonts and pictures as the control interfaces pass them: shared objects.
// Setting a font property shares the object it is given; whoever wants a
// copy of their own makes one (Clone_Font).
#include "hosting/Screen_Scale.h"

#include <QFont>
#include <QImage>
#include <QMetaType>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

struct Std_Font {
    QString Name = QStringLiteral("MS Sans Serif");
    double Size = 8.25;  // points
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Strikethrough = false;
    int16_t Charset = 0;

    bool operator==(const Std_Font&) const = default;
};
using Font_Ref = std::shared_ptr<Std_Font>;

Font_Ref New_Font(const QString& name, double size, bool bold = false, bool italic = false);
// A new object with the same attributes; no font gives no font.
Font_Ref Clone_Font(const Font_Ref& font);

// The screen font for a control font. The suite's fonts ("Segoe UI",
// "Tahoma", "MS Sans Serif", "Arial") are not on every system; each falls
// back to a metric-compatible free family, then to DejaVu Sans. The size is
// set in pixels through the host's screen scale.
QFont Qt_Font(const Std_Font& font, const Screen_Scale& scale);

// A picture object. Its handle is 0 when it holds no image.
//
// A picture the program draws itself may also be drawn at a scaled
// screen's density: its drawer gives it at that many device pixels per
// pixel (the image's size times the density, the density set). Its image,
// what is saved and measured, stays the picture at its own size. It is
// drawn once for each density asked for and kept: a switch draws its face
// again at every change of its state.
using Picture_Drawer = std::function<QImage(qreal dichte)>;

class Std_Picture {
public:
    enum class Kind { None, Bitmap, Icon };

    Std_Picture() = default;
    Std_Picture(QImage image, Kind kind, Picture_Drawer drawer = {});

    Kind Type() const { return kind_; }
    // Non-zero while the picture holds an image.
    intptr_t Handle() const;
    const QImage& Image() const { return image_; }
    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    // The picture at dichte device pixels per pixel: drawn so where it has a
    // drawer, else its image.
    QImage Image_At(qreal dichte) const;

private:
    struct Gezeichnet;

    QImage image_;
    Kind kind_ = Kind::None;
    Picture_Drawer drawer_;
    // What the drawer drew, by density (shared by copies, which draw alike).
    std::shared_ptr<Gezeichnet> gezeichnet_;
};
using Picture_Ref = std::shared_ptr<const Std_Picture>;

Picture_Ref New_Picture(const QImage& image, Std_Picture::Kind kind = Std_Picture::Kind::Icon);
// A picture drawn by drawer, at density 1 for its image.
Picture_Ref New_Picture(const Picture_Drawer& drawer, Std_Picture::Kind kind = Std_Picture::Kind::Icon);
// Handle of a picture reference; 0 for no picture or an empty one.
inline intptr_t Picture_Handle(const Picture_Ref& p) { return p ? p->Handle() : 0; }

Q_DECLARE_METATYPE(Font_Ref)
Q_DECLARE_METATYPE(Picture_Ref)
