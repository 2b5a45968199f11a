// The check box in each of its looks.
#include "controls/gallery/Gallery_Samples.h"

// Passes on the result of Render_Samples, or gives -1 before any control is created when the
// library cannot be registered.
int Render_Check_Pages(Gallery& g)
{
    if (!g.Register(QStringLiteral("UVO_2013_Check"))) return -1;
    // Sample names are read as Latin-1 and end up in file names, so they spell umlauts out
    // (gedrueckt), while captions are QStringLiteral and may hold them directly. Just one sample
    // asks for Focus, since a window has a single focus widget. The sample schaltertext gives both
    // captions together with Value 1, so its picture tells which of the two texts is drawn in that
    // state.
    const std::vector<Gallery_Sample> samples = {
        {"aus", Set_Properties({{"Caption", QStringLiteral("Aus")}})},
        {"ein", Set_Properties({{"Caption", QStringLiteral("Ein")}, {"Value", 1}})},
        {"hover", Set_Properties({{"Caption", QStringLiteral("Hover")}}), Gallery_Sample::Hover},
        {"hover_ein", Set_Properties({{"Caption", QStringLiteral("Hover ein")}, {"Value", 1}}), Gallery_Sample::Hover},
        {"gedrueckt", Set_Properties({{"Caption", QStringLiteral("Gedrückt")}}), Gallery_Sample::Pressed},
        {"fokus", Set_Properties({{"Caption", QStringLiteral("Fokus")}}), Gallery_Sample::Focus},
        {"gesperrt", Set_Properties({{"Caption", QStringLiteral("Gesperrt")}, {"Enabled", false}})},
        {"gesperrt_ein",
         Set_Properties(
             {{"Caption", QStringLiteral("Gesperrt ein")}, {"Value", 1}, {"Enabled", false}, {"BorderDraw", true}})},
        {"rahmen", Set_Properties({{"Caption", QStringLiteral("Rahmen")}, {"BorderDraw", true}})},
        {"verlauf", Set_Properties({{"Caption", QStringLiteral("Farbverlauf")},
                                    {"Farbverlauf", true},
                                    {"BorderDraw", true},
                                    {"BackColor_Auto_Ambiente", false}})},
        {"weisse_box", Set_Properties({{"Caption", QStringLiteral("Weiße Box")}, {"BackColor_Icon", true}})},
        {"rechts", Set_Properties({{"Caption", QStringLiteral("Rechts")}, {"Alignment", 1}, {"BorderDraw", true}})},
        {"zentriert_links",
         Set_Properties({{"Caption", QStringLiteral("Zentriert links")}, {"Alignment", 2}, {"BorderDraw", true}})},
        {"zentriert_rechts",
         Set_Properties({{"Caption", QStringLiteral("Zentriert rechts")}, {"Alignment", 3}, {"BorderDraw", true}})},
        {"nur_grafik", Set_Properties({{"Style", 0}, {"Alignment", 2}, {"BorderDraw", true}, {"Value", 1}})},
        {"nur_text_rechts",
         Set_Properties(
             {{"Caption", QStringLiteral("Nur Text rechts")}, {"Style", 1}, {"Alignment", 1}, {"BorderDraw", true}})},
        {"schaltertext",
         Set_Properties(
             {{"Caption", QStringLiteral("Aus-Text")}, {"SwitchCaption", QStringLiteral("Ein-Text")}, {"Value", 1}})},
    };
    // 17 samples fill 9 rows, the last one standing alone in the left column, on a form of 340 x
    // 326 pixels. The result is 18: one file per sample and one for the form.
    return Render_Samples(g, QStringLiteral("UVO_2013_Check.UVO_2013_Check_"), QStringLiteral("check"), samples, 150,
                          26);
}
