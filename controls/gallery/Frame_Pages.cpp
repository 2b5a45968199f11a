// The frame: captioned, plain, rounded, without border.
#include "controls/gallery/Gallery_Samples.h"
#include "hosting/Std_Font.h"

// Six samples of 200 x 80 pixels give three rows on a form of 440 x 284 and a result of 7 files.
int Render_Frame_Pages(Gallery& g)
{
    if (!g.Register(QStringLiteral("UVO_2013_Frame"))) return -1;
    // One bold font serves both samples that set Font.
    const QVariant bold = QVariant::fromValue(New_Font(QStringLiteral("Segoe UI"), 9, true));
    // An empty property list, as in neu, shows the control just as created. In farbig,
    // BackColor_Auto_Ambiente is switched off before BackColor is set, as the list order decides.
    const std::vector<Gallery_Sample> samples = {
        {"neu", Set_Properties({})},
        {"verknuepfungen", Set_Properties({{"Caption", QStringLiteral("Verknüpfungen")}, {"Font", bold}})},
        {"ohne_beschriftung", Set_Properties({{"Caption_Visible", false}})},
        {"abgerundet",
         Set_Properties({{"Caption", QStringLiteral("Zielordner")}, {"Font", bold}, {"BorderRounded", true}})},
        {"ohne_rahmen", Set_Properties({{"Caption", QStringLiteral("Ohne Rahmen")}, {"BorderDraw", false}})},
        {"farbig", Set_Properties({{"Caption", QStringLiteral("Installation")},
                                   {"Caption_Color", 0xCB8C6A},
                                   {"BackColor_Auto_Ambiente", false},
                                   {"BackColor", 0xFFFFFF}})},
    };
    return Render_Samples(g, QStringLiteral("UVO_2013_Frame.UVO_2013_Frame_"), QStringLiteral("frame"), samples, 200,
                          80);
}
