// The text box in each of its looks: plain and number fields, alignments,
// its own border, no border, locked, disabled, focused and a field that
// had a bound put in.
#include "controls/gallery/Gallery_Samples.h"
#include "hosting/Ole_Form.h"
#include "hosting/Ole_Variant.h"

// Pictures the text box from a table of property sets. The library is registered, a form is set
// up, Place_Samples creates one control per entry on it, and Save_Samples writes the pictures and
// supplies the result. A failed registration or an empty list of controls ends the run with -1
// before anything is saved.
int Render_Text_Pages(Gallery& g)
{
    if (!g.Register(QStringLiteral("UVO_2013_Text"))) return -1;
    Ole_Form form(QStringLiteral("Galerie"), g.Env);
    Set_Up_Form(form, 420, 330);
    // Numbers are given as text with a decimal point. "zahl_rechts" pairs 2.5 with three decimals,
    // and "begrenzt" pairs the text 150 with an upper bound of 100, so the value lies outside its
    // range. Only "fokus" asks for a state beyond its properties.
    const std::vector<Gallery_Sample> samples = {
        {"text", Set_Properties({{"Text", QStringLiteral("Haltung 12 – Schacht A")}})},
        {"zahl_rechts", Set_Properties({{"RangeFlag", true},
                                        {"Round", true},
                                        {"NachKomma", 3},
                                        {"Alignment", 1},
                                        {"Text", QStringLiteral("2.5")}})},
        {"zentriert", Set_Properties({{"Alignment", 2}, {"Text", QStringLiteral("zentriert")}})},
        {"eigener_rand", Set_Properties({{"BorderStyle", 1}, {"Text", QStringLiteral("eigener Rand")}})},
        {"ohne_rand", Set_Properties({{"BorderDraw", false}, {"Text", QStringLiteral("ohne Rahmen")}})},
        {"gesperrt", Set_Properties({{"Auto_LockedColor", true}, {"Locked", true}, {"Text", QStringLiteral("1.250")}})},
        {"deaktiviert", Set_Properties({{"Enabled", false}, {"Text", QStringLiteral("deaktiviert")}})},
        {"farbig",
         Set_Properties({{"Text_BackColor", Color_Variant(Ole_RGB(255, 250, 205))}, {"Text", QStringLiteral("gelb")}})},
        {"fokus", Set_Properties({{"Text", QStringLiteral("ausgewählt")}}), Gallery_Sample::Focus},
        {"begrenzt", Set_Properties({{"RangeFlag", true},
                                     {"Round", true},
                                     {"NachKomma", 1},
                                     {"Alignment", 1},
                                     {"max", 100.0},
                                     {"max_Range", true},
                                     {"Text", QStringLiteral("150")}})},
    };

    const std::vector<Ole_Control*> controls =
        Place_Samples(g, form, QStringLiteral("UVO_2013_Text.UVO_2013_Text_"), samples, QSize(180, 21), QSize(200, 32));
    if (controls.empty()) return -1;
    // Samples and controls go in together and must keep the same order, since a sample's name and
    // state belong to the control at the same index.
    return Save_Samples(g, form, QStringLiteral("text"), samples, controls);
}
