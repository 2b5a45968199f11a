// The button in each of its looks: push button, toolbar button, the
// pressed-in switch ("Schalter") and the two-state switch.
#include "controls/gallery/Gallery_Samples.h"
#include "hosting/Std_Font.h"

#include <QPainter>

namespace {
namespace hier {
// A 16 x 16 picture: a sheet with a blue band, as a toolbar icon would show.
QVariant Sheet_Picture()
{
    // A new QImage has undefined pixels, so it is filled before painting; the alpha channel keeps
    // the area around the sheet transparent.
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setPen(QColor(60, 60, 60));
    p.setBrush(Qt::white);
    // The one-pixel pen makes the outline one larger than the given size: it covers x 2 to 13 and
    // y 1 to 14, which still fits into 16 x 16.
    p.drawRect(2, 1, 11, 13);
    p.fillRect(4, 4, 8, 3, QColor(40, 90, 200));
    p.fillRect(4, 9, 8, 1, QColor(60, 60, 60));
    p.fillRect(4, 11, 6, 1, QColor(60, 60, 60));
    // The painter has to let go of the image before the picture is made from it.
    p.end();
    return QVariant::fromValue(New_Picture(image, Std_Picture::Kind::Icon));
}
}  // namespace hier
}  // namespace

// Builds the table of looks and leaves creating, posing and saving to Render_Samples. The library
// has to be registered first, because the controls are created by ProgID through the same
// registry.
int Render_Button_Pages(Gallery& g)
{
    if (!g.Register(QStringLiteral("UVO_2013_Button"))) return -1;
    // Drawn once and put into the property list of each sample that shows a picture, so
    // differences between those images come from the other properties or the look.
    const QVariant sheet = hier::Sheet_Picture();
    // The first text becomes part of the file name, as in button_toolbar.png, so it must be unique
    // on the page or a later sample overwrites an earlier one. Looks come after all properties are
    // set; a sample without a look stays Plain. The two switch samples carry the same captions and
    // differ in SwitchState alone, so comparing them shows what the state changes.
    const std::vector<Gallery_Sample> samples = {
        {"normal", Set_Properties({{"Caption", QStringLiteral("Speichern")}})},
        {"hover", Set_Properties({{"Caption", QStringLiteral("Abbruch")}}), Gallery_Sample::Hover},
        {"gedrueckt", Set_Properties({{"Caption", QStringLiteral("Drucken")}}), Gallery_Sample::Pressed},
        {"fokus", Set_Properties({{"Caption", QStringLiteral("Auswahl")}}), Gallery_Sample::Focus},
        {"gesperrt", Set_Properties({{"Caption", QStringLiteral("Gesperrt")}, {"Enabled", false}})},
        {"mit_bild", Set_Properties({{"Caption", QStringLiteral("Drucken")}, {"Picture", sheet}})},
        {"bild_gesperrt",
         Set_Properties({{"Caption", QStringLiteral("Drucken")}, {"Picture", sheet}, {"Enabled", false}})},
        {"bild_hover", Set_Properties({{"Caption", QStringLiteral("Drucken")}, {"Picture", sheet}}),
         Gallery_Sample::Hover},
        {"toolbar", Set_Properties({{"ButtonStyle", 0}, {"Style", 0}, {"BorderDraw", false}, {"Picture", sheet}})},
        {"toolbar_hover", Set_Properties({{"ButtonStyle", 0}, {"Style", 0}, {"BorderDraw", false}, {"Picture", sheet}}),
         Gallery_Sample::Hover},
        {"schalter_aus", Set_Properties({{"ButtonStyle", 2}, {"Caption", QStringLiteral("Farbe")}})},
        {"schalter_ein", Set_Properties({{"ButtonStyle", 2}, {"Caption", QStringLiteral("Farbe")}, {"Value", 1}})},
        {"schalter_ein_hover", Set_Properties({{"ButtonStyle", 2}, {"Caption", QStringLiteral("Farbe")}, {"Value", 1}}),
         Gallery_Sample::Hover},
        {"schalter_ein_gesperrt",
         Set_Properties({{"ButtonStyle", 2}, {"Caption", QStringLiteral("Farbe")}, {"Value", 1}, {"Enabled", false}})},
        {"switch_hochformat", Set_Properties({{"ButtonStyle", 3},
                                              {"Caption", QStringLiteral("Hochformat")},
                                              {"SwitchCaption", QStringLiteral("Querformat")}})},
        {"switch_querformat", Set_Properties({{"ButtonStyle", 3},
                                              {"Caption", QStringLiteral("Hochformat")},
                                              {"SwitchCaption", QStringLiteral("Querformat")},
                                              {"SwitchState", 1}})},
        {"verlauf", Set_Properties({{"Caption", QStringLiteral("Farbverlauf")}, {"Farbverlauf", true}})},
        {"links_bild", Set_Properties({{"Caption", QStringLiteral("Links")}, {"Alignment", 0}, {"Picture", sheet}})},
        {"rechts_bild", Set_Properties({{"Caption", QStringLiteral("Rechts")}, {"Alignment", 1}, {"Picture", sheet}})},
        {"zentriert_rechts",
         Set_Properties({{"Caption", QStringLiteral("Zentriert")}, {"Alignment", 3}, {"Picture", sheet}})},
    };
    // 20 samples of 130 x 26 pixels make 10 rows on a form of 300 x 360, and the result is 21
    // files.
    return Render_Samples(g, QStringLiteral("UVO_2013_Button.UVO_2013_Button_"), QStringLiteral("button"), samples, 130,
                          26);
}
