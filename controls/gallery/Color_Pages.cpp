// The colour picker: split and unsplit, with a bordered bar, disabled, and
// its colour window open (suite borders and 3D borders, a cell chosen).
#include "controls/display/color/UVO_2013_Color.h"
#include "controls/display/color/UVO_2013_Color_Form.h"
#include "controls/gallery/Gallery.h"
#include "hosting/Control_Site.h"
#include "hosting/Ole_Form.h"

#include <QApplication>

// Works without Render_Samples, because it needs the pickers' own class to open the colour window
// and reach into it. A full run returns 9: four pickers, the form, and four pictures of the
// window.
int Render_Color_Pages(Gallery& g)
{
    if (!g.Register(QStringLiteral("UVO_2013_Color"))) return -1;
    Ole_Form form(QStringLiteral("Galerie"), g.Env);
    form.Set_Font(New_Font(QStringLiteral("Segoe UI"), 9));
    form.Set_BackColor(Ole_RGB(240, 240, 240));
    form.resize(260, 60);
    struct Sample {
        const char* name;
        std::vector<std::pair<const char*, QVariant>> props;
    };
    const std::vector<Sample> samples = {
        {"farbe_geteilt", {{"Color", int(Ole_RGB(255, 0, 0))}}},
        {"farbe_ganz", {{"Color", int(Ole_RGB(0, 128, 0))}, {"ButtonStyle", 0}}},
        {"farbe_rand", {{"Color", int(Ole_RGB(255, 255, 0))}, {"Show_Border", true}}},
        {"farbe_gesperrt", {{"Color", int(Ole_RGB(0, 0, 255))}, {"Enabled", false}}},
    };
    std::vector<UVO_2013_Color_*> pickers;
    // Positions are in twips, 15 to the pixel: the pickers start at 10, 70, 130 and 190 pixels,
    // and the last ends at 230 on a form 260 wide.
    double left = 150;
    for (const Sample& s : samples) {
        auto control = g.Loader.Create_Object(QStringLiteral("UVO_2013_Color.UVO_2013_Color_"), &g.Error);
        if (!control) return -1;
        Site_Host::Placement where;
        where.Name = QLatin1String(s.name);
        where.Left = left;
        where.Top = 150;
        where.Width = 15 * 40;
        where.Height = 15 * 24;
        left += 15 * 60;
        // The cast is unchecked and relies on the ProgID above yielding this very class.
        auto* c = static_cast<UVO_2013_Color_*>(form.Add_Control(std::move(control), where)->Object());
        for (const auto& [k, v] : s.props) c->setProperty(k, v);
        pickers.push_back(c);
    }
    form.show();
    QApplication::processEvents();
    int pictures = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        g.Save_Enlarged(pickers[i], QLatin1String(samples[i].name));
        ++pictures;
    }
    g.Save(&form, QStringLiteral("farbe_alle"));
    ++pictures;

    // The colour window, opened modeless from the first picker.
    UVO_2013_Color_* first = pickers[0];
    // Emitting the button's signal takes the picker's own way of opening the window, with no mouse
    // event needed.
    emit first->Open_Color()->Click();
    QApplication::processEvents();
    // The window belongs to the loaded library: found by its class name.
    UVO_2013_Color_Form* window = nullptr;
    // Hidden windows of the class are passed over; if several were visible, the last one in the
    // list would be taken.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (QLatin1String(w->metaObject()->className()) == QLatin1String("UVO_2013_Color_Form") && w->isVisible())
            window = static_cast<UVO_2013_Color_Form*>(w);
    if (!window) return -1;
    g.Save(window, QStringLiteral("farbfenster"));
    // Calls the palette's click handler directly, at a point 8 right and 5 down from the first
    // corner of the cell with index 26.
    window->Palette_Click(Palette_Cells()[26].Points[0] + QPoint(8, 5));
    QApplication::processEvents();
    g.Save(window, QStringLiteral("farbfenster_gewaehlt"));
    g.Save_Enlarged(window->Farbenansicht(), QStringLiteral("farbfenster_palette_gross"));
    // The window pointer is used again after Cancel, so the code below counts on the next click
    // showing the same object. The border settings change while the window is closed.
    window->Cancel();
    first->Let_Window_BorderDraw(false);
    first->Let_Window_ColorAreas_BorderDraw(false);
    emit first->Open_Color()->Click();
    QApplication::processEvents();
    g.Save(window, QStringLiteral("farbfenster_3d"));
    window->Cancel();
    // Unloaded only after its last picture, and before the pickers are removed from the form.
    window->Unload();
    pictures += 4;
    form.Remove_All();
    return pictures;
}
