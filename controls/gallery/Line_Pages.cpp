// The captioned line: separators, headings and vertical lines.
#include "controls/gallery/Gallery_Samples.h"
#include "hosting/Std_Font.h"

// Pictures one line control per entry of a table of property sets. The library is registered
// first, because the samples are created from its class name; if that fails the function returns
// -1 and draws nothing. Otherwise the table goes to Render_Samples, whose result is handed back
// unchanged.
int Render_Line_Pages(Gallery& g)
{
    if (!g.Register(QStringLiteral("UVO_2013_Line"))) return -1;
    // Made into a variant because the property lists hold variants; only the heading sample uses
    // it.
    const QVariant heading_font = QVariant::fromValue(New_Font(QStringLiteral("Segoe UI"), 9, true));
    // An empty list shows the control with its own defaults. Colours carry red in the lowest byte,
    // so 0xFF0000 is pure blue and 0xC4E0E7 is red 231, green 224, blue 196.
    const std::vector<Gallery_Sample> samples = {
        {"trennlinie", Set_Properties({})},
        {"zwei_linien", Set_Properties({{"Line_Visible_1", true}})},
        {"drei_linien", Set_Properties({{"Line_Visible_1", true}, {"Line_Visible_3", true}})},
        {"ueberschrift", Set_Properties({{"Caption", QStringLiteral("Schachtabmessungen")},
                                         {"Caption_Visible", true},
                                         {"Caption_Left", 50},
                                         {"Caption_Color", 0xFF0000},
                                         {"Font", heading_font},
                                         {"Line_Visible_1", true}})},
        {"ueberschrift_eng",
         Set_Properties(
             {{"Caption", QStringLiteral("Haltung")}, {"Caption_Visible", true}, {"Caption_Spacing", false}})},
        {"durchgehend", Set_Properties({{"Line_fade_lenght_2", 0}, {"Line_Color_2", 0x808080}})},
        {"eigener_hintergrund", Set_Properties({{"Auto_BackColor_Ambiente", false}, {"BackColor", 0xC4E0E7}})},
        {"senkrecht", Set_Properties({{"Line_Alignment", 1}, {"Line_Visible_1", true}})},
    };
    return Render_Samples(g, QStringLiteral("UVO_2013_Line.UVO_2013_Line_"), QStringLiteral("line"), samples, 200, 22);
}
