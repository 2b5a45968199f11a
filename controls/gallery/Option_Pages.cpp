// The option button in each of its looks.
#include "controls/gallery/Gallery_Samples.h"

// Pictures the option button from a table that crosses its value, enabled state and mouse or focus
// state with a few caption and colour settings. After the library is registered the table goes to
// Render_Samples, whose result is returned; a failed registration gives -1.
int Render_Option_Pages(Gallery& g)
{
    if (!g.Register(QStringLiteral("UVO_2013_Option"))) return -1;
    // A Value of -1 is the OLE form of true and turns the button on. The third member asks for a
    // hovered, pressed or focused look; entries without it keep the default of Gallery_Sample.
    // "hover" and "hover_ein" differ, besides the caption, only in Value.
    const std::vector<Gallery_Sample> samples = {
        {"aus", Set_Properties({{"Caption", QStringLiteral("Rundschacht")}})},
        {"ein", Set_Properties({{"Caption", QStringLiteral("Rechteckschacht")}, {"Value", -1}})},
        {"hover", Set_Properties({{"Caption", QStringLiteral("Hover")}}), Gallery_Sample::Hover},
        {"gedrueckt", Set_Properties({{"Caption", QStringLiteral("Gedrückt")}}), Gallery_Sample::Pressed},
        {"fokus", Set_Properties({{"Caption", QStringLiteral("Fokus")}}), Gallery_Sample::Focus},
        {"gesperrt", Set_Properties({{"Caption", QStringLiteral("Gesperrt")}, {"Enabled", false}})},
        {"hover_ein", Set_Properties({{"Caption", QStringLiteral("Hover ein")}, {"Value", -1}}), Gallery_Sample::Hover},
        {"gesperrt_ein",
         Set_Properties({{"Caption", QStringLiteral("Gesperrt ein")}, {"Value", -1}, {"Enabled", false}})},
        {"weisser_kreis", Set_Properties({{"Caption", QStringLiteral("Weißer Kreis")}, {"BackColor_Icon", true}})},
        {"weisser_kreis_ein",
         Set_Properties({{"Caption", QStringLiteral("Weißer Kreis ein")}, {"BackColor_Icon", true}, {"Value", -1}})},
        {"schaltertext",
         Set_Properties(
             {{"Caption", QStringLiteral("Aus-Text")}, {"SwitchCaption", QStringLiteral("Ein-Text")}, {"Value", -1}})},
        {"rahmen_rechts",
         Set_Properties({{"Caption", QStringLiteral("Rechts")}, {"Alignment", 1}, {"BorderDraw", true}})},
    };
    return Render_Samples(g, QStringLiteral("UVO_2013_Option.UVO_2013_Option_"), QStringLiteral("option"), samples, 150,
                          26);
}
