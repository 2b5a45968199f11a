/*
 * Builds the shared font and picture objects and turns a control font into a Qt font. One list of
 * free families, chosen by the font's name, feeds both the application-wide substitutions and each
 * single QFont. A picture holds one ARGB32 image; one with a drawer also keeps what the drawer
 * gave for other densities, in a cache behind a mutex that copies of the picture share.
 */
#include "hosting/Std_Font.h"
#include "hosting/Schriften.h"

#include "hosting/Ole_Types.h"

#include <QStringList>
#include <mutex>
#include <utility>
#include <vector>

Font_Ref New_Font(const QString& name, double size, bool bold, bool italic)
{
    auto f = std::make_shared<Std_Font>();
    f->Name = name;
    f->Size = size;
    f->Bold = bold;
    f->Italic = italic;
    return f;
}

Font_Ref Clone_Font(const Font_Ref& font)
{
    if (!font) return nullptr;
    return std::make_shared<Std_Font>(*font);
}

namespace {
namespace hier {

// The free faces for a font name, closest first (see Schriften.h).
QStringList Ersatz(const QString& name)
{
    const QString lower = name.toLower();
    if (lower.contains(QLatin1String("courier")) || lower.contains(QLatin1String("consol")))
        return {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")};
    // "MS Sans Serif" contains "serif" too, so names with "sans" are kept out here and fall
    // through to the sans families.
    if (lower.contains(QLatin1String("times")) ||
        (lower.contains(QLatin1String("serif")) && !lower.contains(QLatin1String("sans"))))
        return {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")};
    return {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
}

}  // namespace hier
}  // namespace

void Schriften_Ersetzen()
{
    for (const char* name : {"Segoe UI", "Tahoma", "MS Sans Serif", "Arial"}) {
        const QString n = QString::fromLatin1(name);
        // insertSubstitutions appends to a name's list; without emptying it first, families
        // entered earlier would stay ahead of these.
        QFont::removeSubstitutions(n);
        QFont::insertSubstitutions(n, hier::Ersatz(n));
    }
}

QFont Qt_Font(const Std_Font& font, const Screen_Scale& scale)
{
    QStringList families = QStringList{font.Name} + hier::Ersatz(font.Name);
    QFont q;
    q.setFamilies(families);
    // setPixelSize refuses values below 1, which a tiny size could round to.
    q.setPixelSize(std::max(1, Round_Even(scale.Font_Pixels(font.Size))));
    q.setBold(font.Bold);
    q.setItalic(font.Italic);
    q.setUnderline(font.Underline);
    q.setStrikeOut(font.Strikethrough);
    return q;
}

// A picture is shared and read-only; what its drawer drew is kept beside it,
// for whichever thread asks first.
struct Std_Picture::Gezeichnet {
    std::mutex mutex;
    std::vector<std::pair<qreal, QImage>> bilder;
};

Std_Picture::Std_Picture(QImage image, Kind kind, Picture_Drawer drawer)
    : image_(std::move(image)), kind_(kind), drawer_(std::move(drawer))
{
    // Without an image the kind passed in does not count.
    if (image_.isNull())
        kind_ = Kind::None;
    else if (image_.format() != QImage::Format_ARGB32)
        image_ = image_.convertToFormat(QImage::Format_ARGB32);
    if (drawer_) gezeichnet_ = std::make_shared<Gezeichnet>();
}

intptr_t Std_Picture::Handle() const { return image_.isNull() ? 0 : reinterpret_cast<intptr_t>(this); }

QImage Std_Picture::Image_At(qreal dichte) const
{
    if (dichte == 1 || !drawer_ || image_.isNull()) return image_;
    // Held while the drawer runs, so a second thread waits and finds the finished picture. The
    // drawer must not ask this picture for another density itself: the mutex is not recursive.
    const std::lock_guard lock(gezeichnet_->mutex);
    for (const auto& [d, bild] : gezeichnet_->bilder)
        if (d == dichte) return bild;
    QImage bild = drawer_(dichte);
    if (bild.isNull()) {
        // The plain image is kept for this density as well, so a drawer that gave nothing is not
        // asked again.
        bild = image_;
    } else {
        bild = bild.convertToFormat(QImage::Format_ARGB32);
        bild.setDevicePixelRatio(dichte);
    }
    gezeichnet_->bilder.emplace_back(dichte, bild);
    return bild;
}

Picture_Ref New_Picture(const QImage& image, Std_Picture::Kind kind)
{
    return std::make_shared<const Std_Picture>(image, kind);
}

Picture_Ref New_Picture(const Picture_Drawer& drawer, Std_Picture::Kind kind)
{
    // The drawer runs here at density 1; Image_At(1) returns that image without calling it.
    return std::make_shared<const Std_Picture>(drawer(1), kind, drawer);
}
