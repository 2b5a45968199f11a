// The text box in each of its looks: plain and number fields, alignments,
// its own border, no border, locked, disabled, focused and a field that
// had a bound put in.
#include "controls/gallery/Gallery.h"
#include "hosting/Control_Site.h"
#include "hosting/Ole_Control.h"
#include "hosting/Ole_Form.h"
#include "hosting/Ole_Variant.h"

#include <QApplication>
#include <QLineEdit>
#include <cstdio>
#include <functional>

int Render_Text_Pages(Gallery& g)
{
    if (!g.Register(QStringLiteral("UVO_2013_Text"))) return -1;
    Ole_Form form(QStringLiteral("Galerie"), g.Env);
    form.Set_Font(New_Font(QStringLiteral("Segoe UI"), 9));
    form.Set_BackColor(Ole_RGB(240, 240, 240));
    form.resize(420, 330);

    using Props = std::vector<std::pair<const char*, QVariant>>;
    struct Sample {
        const char* name;
        Props props;
        bool focus = false;
    };
    const std::vector<Sample> samples = {
        {"text", {{"Text", QStringLiteral("Haltung 12 – Schacht A")}}},
        {"zahl_rechts",
         {{"RangeFlag", true}, {"Round", true}, {"NachKomma", 3}, {"Alignment", 1}, {"Text", QStringLiteral("2.5")}}},
        {"zentriert", {{"Alignment", 2}, {"Text", QStringLiteral("zentriert")}}},
        {"eigener_rand", {{"BorderStyle", 1}, {"Text", QStringLiteral("eigener Rand")}}},
        {"ohne_rand", {{"BorderDraw", false}, {"Text", QStringLiteral("ohne Rahmen")}}},
        {"gesperrt", {{"Auto_LockedColor", true}, {"Locked", true}, {"Text", QStringLiteral("1.250")}}},
        {"deaktiviert", {{"Enabled", false}, {"Text", QStringLiteral("deaktiviert")}}},
        {"farbig", {{"Text_BackColor", Color_Variant(Ole_RGB(255, 250, 205))}, {"Text", QStringLiteral("gelb")}}},
        {"fokus", {{"Text", QStringLiteral("ausgewählt")}}, true},
        {"begrenzt",
         {{"RangeFlag", true},
          {"Round", true},
          {"NachKomma", 1},
          {"Alignment", 1},
          {"max", 100.0},
          {"max_Range", true},
          {"Text", QStringLiteral("150")}}},
    };

    std::vector<std::pair<QString, Ole_Control*>> shots;
    Ole_Control* focus = nullptr;
    int row = 0;
    for (const Sample& s : samples) {
        const int col = row % 2, line = row / 2;
        Control_Site* site = g.Place(form, QStringLiteral("UVO_2013_Text.UVO_2013_Text_"), QString::fromLatin1(s.name),
                                     QRect(10 + col * 200, 10 + line * 32, 180, 21));
        if (!site) return -1;
        for (const auto& [k, v] : s.props) site->Object()->setProperty(k, v);
        if (s.focus) focus = site->Object();
        shots.emplace_back(QString::fromLatin1(s.name), site->Object());
        ++row;
    }
    form.show();
    form.activateWindow();
    QApplication::processEvents();
    if (focus) focus->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();

    for (const auto& [name, control] : shots) g.Save_Enlarged(control, QStringLiteral("text_") + name);
    g.Save(&form, QStringLiteral("text_alle"));
    return static_cast<int>(shots.size()) + 1;
}
