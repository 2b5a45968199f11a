// The progress bar: value bars and the frames of its working mode.
#include "controls/gallery/Gallery_Samples.h"
#include "hosting/Control_Site.h"
#include "hosting/Ole_Control.h"
#include "hosting/Ole_Form.h"

#include <QApplication>
#include <cstdio>

// The count starts with what Render_Samples returns, 8 samples plus the picture of the whole form,
// and four working frames bring it to 13. A failure in the second part gives -1 although the first
// pictures are already written.
int Render_Bar_Pages(Gallery& g)
{
    if (!g.Register(QStringLiteral("UVO_2013_Bar"))) return -1;
    // Properties are set in list order, so umgekehrter_bereich has min 100 and max 0 in place
    // before Value 25 arrives.
    const std::vector<Gallery_Sample> samples = {
        {"leer", Set_Properties({})},
        {"halb", Set_Properties({{"Value", 50}})},
        {"voll", Set_Properties({{"Value", 100}})},
        {"ueber_dem_ende", Set_Properties({{"Value", 150}})},
        {"innerer_rahmen", Set_Properties({{"Value", 70}, {"InnerBorderDraw", true}})},
        {"ohne_rahmen", Set_Properties({{"Value", 30}, {"BorderDraw", false}, {"InnerFrame", false}})},
        {"umgekehrter_bereich", Set_Properties({{"min", 100}, {"max", 0}, {"Value", 25}})},
        {"farben", Set_Properties({{"Value", 60}, {"BarColor", 0xCB8C6A}, {"BackColor", 0xF5F5F5}})},
    };
    int n = Render_Samples(g, QStringLiteral("UVO_2013_Bar.UVO_2013_Bar_"), QStringLiteral("bar"), samples, 200, 14);
    if (n < 0) return n;

    // Working mode: the block entering, crossing and leaving.
    Ole_Form form(QStringLiteral("Galerie"), g.Env);
    form.Set_BackColor(Ole_RGB(240, 240, 240));
    form.resize(230, 40);
    std::unique_ptr<Ole_Control> control =
        g.Loader.Create_Object(QStringLiteral("UVO_2013_Bar.UVO_2013_Bar_"), &g.Error);
    if (!control) {
        std::fprintf(stderr, "%s\n", qPrintable(g.Error));
        return -1;
    }
    Site_Host::Placement where;
    where.Name = QStringLiteral("Arbeitet");
    where.Left = 150;
    where.Top = 150;
    where.Width = 205 * 15.0;  // a bar area 200 wide, a block of 60
    where.Height = 14 * 15.0;
    // The form takes the control over, so bar is a plain pointer to be used while form exists.
    Ole_Control* bar = form.Add_Control(std::move(control), where)->Object();
    form.show();
    QApplication::processEvents();
    bar->setProperty("working", true);
    int position = 0;
    // Targets count intervals since the start, while Advance takes the time still to go: the steps
    // are 20, 80, 130 and 25 intervals. The last target, 255, stays just below 260, the bar area
    // plus the block.
    for (int target : {20, 100, 230, 255}) {
        g.Timers.Advance((target - position) * bar->property("workingInterval").toInt());
        position = target;
        QApplication::processEvents();
        g.Save_Enlarged(bar, QStringLiteral("bar_arbeitet_%1").arg(target));
        ++n;
    }
    // The timers belong to g and outlast this form, so working mode ends before the form goes.
    bar->setProperty("working", false);
    return n;
}
