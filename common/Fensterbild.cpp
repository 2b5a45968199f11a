/*
 * Computes the numbers and choices the windows apply: fade alphas, scaled sizes, the control Enter
 * moves to, and shadow greys. These functions keep no state and touch no window; only Show_Help
 * acts, through the shell and message service passed in. Both fades walk the same step rule
 * upwards from 1, and the focus search joins the tab position rule with the type name rule.
 */
#include "common/Fensterbild.h"

#include "common/Dateien.h"
#include "common/Dienste.h"
#include "common/Message.h"
#include "common/Shell.h"
#include "common/Str.h"

#include <cmath>

namespace {
namespace hier {

// The next step of a fade: the smallest whole number not below d + d * f,
// with f = step / d held in single precision and the sum taken exactly (so a
// step is one larger where f rounds up).
int Next_Fade_Step(int d, int step)
{
    const float f = float(step) / float(d);
    const double next = double(d) + double(d) * double(f);
    return int(std::ceil(next));
}

}  // namespace hier
}  // namespace

std::vector<int> Fade_In_Alphas(bool fast)
{
    std::vector<int> alphas;
    // Starting at 1 matters, as the step rule divides by d. The slow fade begins 1, 16, 31, 46.
    for (int d = 1; d < 256; d = hier::Next_Fade_Step(d, fast ? 25 : 15)) alphas.push_back(d);
    alphas.push_back(255);
    return alphas;
}

std::vector<int> Fade_Out_Alphas(bool fast)
{
    std::vector<int> alphas;
    // Mirrors the rising walk: the slow fade begins 254, 239, 224. No closing 0 is added, so the
    // last alpha can lie above 0.
    for (int d = 1; d <= 255; d = hier::Next_Fade_Step(d, fast ? 20 : 15)) alphas.push_back(255 - d);
    return alphas;
}

// At scale 1.25 a size of 10 gives 11.5 and so 12, while 8 gives exactly 9.
double Scale_Font_Size(double size, double scale) { return std::ceil(size * scale - 1); }

double Scale_Form_Extent(double outer, double inner, double scale)
{
    // The border does not grow with the scale: outer 316, inner 300 and scale 1.25 give 375 + 16 =
    // 391.
    const double border = std::nearbyint(outer - inner);
    return inner * scale + border;
}

bool Is_Focus_Target_Type(const QString& type_name)
{
    const QString t = Str_Upper(type_name);
    return t.startsWith(QLatin1String("UVO_2013_TEXT")) || t.startsWith(QLatin1String("UVO_2013_LIST")) ||
           t.startsWith(QLatin1String("TEXTBOX"));
}

bool Is_Being_Edited(const QString& type_name, const QString& control_name)
{
    const QString t = Str_Upper(type_name);
    // Only the plain text box is judged by its control name as well; a remark box is therefore
    // still a focus target, yet does not count as being edited.
    if (t.startsWith(QLatin1String("TEXTBOX"))) return !Str_Upper(control_name).contains(QLatin1String("BEMERKUNG"));
    return t.startsWith(QLatin1String("UVO_2013_TEXT")) || t.startsWith(QLatin1String("UVO_2013_LIST"));
}

int32_t Get_Tab_Index(const Fokus_Eintrag& c)
{
    if (!c.Has_Tab_Properties || !c.Enabled || !c.Visible || !c.TabStop) return -1;
    return c.TabIndex;
}

int Next_Focus_Target(const std::vector<Fokus_Eintrag>& controls, int32_t current)
{
    const int n = int(controls.size());
    // Maps each tab position to an index in controls, -1 where no control can be reached. When two
    // controls share a position, the later one in the list takes the slot.
    std::vector<int> tab_order(size_t(n), -1);
    for (int k = 0; k < n; ++k) {
        const int32_t t = Get_Tab_Index(controls[size_t(k)]);
        // Tab positions beyond the number of controls have no slot; such a
        // control cannot be reached by Enter.
        if (t >= 0 && t < n) tab_order[size_t(t)] = k;
    }
    auto qualifies = [&](int p) {
        const int k = tab_order[size_t(p)];
        if (k < 0) return false;
        const Fokus_Eintrag& c = controls[size_t(k)];
        return Is_Focus_Target_Type(c.Type_Name) && c.Enabled && c.Visible;
    };
    // A current of -1 starts the search at position 0. With four controls and current 2, this loop
    // tries 3 and the next one 0, 1 and 2. The result is an index in controls, not a tab position.
    for (int p = std::max(current + 1, 0); p < n; ++p)
        if (qualifies(p)) return tab_order[size_t(p)];
    for (int p = 0; p <= current && p < n; ++p)
        if (qualifies(p)) return tab_order[size_t(p)];
    return -1;
}

int Shadow_Grey(int i, int offset)
{
    const double x = double(i);
    // Ring 10 with offset 50 gives 207.533 and so 208; ring 0 with offset 50 gives 303 and is cut
    // to 255.
    const double g = -0.0022 * x * x * x * x + 0.141 * x * x * x - 2.2092 * x * x + 0.6393 * x + 253.06 + offset;
    const double r = std::nearbyint(g);
    return r < 0 ? 0 : r > 255 ? 255 : int(r);
}

QString Strip_PAR_Extension(const QString& name)
{
    // Removes one ending only: "x.par.PAR" becomes "x.par", and ".PAR" alone becomes empty.
    if (name.size() >= 4 && Str_Upper(name.right(4)) == QLatin1String(".PAR")) return name.left(name.size() - 4);
    return name;
}

void Show_Help(const QString& help_file, Shell_Start& shell, Message_Service& messages)
{
    // An empty path, a folder or a path with wildcards fails this test too and ends in the message
    // below, with nothing started.
    if (File_Exists(help_file, 0)) {
        Wait_Events(50);
        // A help file is a document: never started as a program, whatever it holds.
        Shell_Open_Document(shell, messages, QStringLiteral("open"), help_file);
        Wait_Events(50);
        return;
    }
    const QString crlf = QStringLiteral("\r\n");
    Show_Message(messages, Msg::Information + Msg::OK,
                 QStringLiteral("Die Hilfe-Datei") + crlf + crlf + QLatin1Char('\'') + help_file + QLatin1Char('\'') +
                     crlf + crlf + QStringLiteral("kann nicht gefunden werden!"),
                 QStringLiteral("Hilfe-Datei"));
}
