/*
 * Turns stored placement texts, work areas and scale factors into window rectangles, and
 * rectangles back into texts for the placement file. A window's path runs from Placement_File and
 * Read_Form_Position through Choose_Screen to Place_Form; Write_Form_Position later stores the
 * same six keys. Window rectangles are reckoned in twips and screens in pixels, so functions that
 * take both multiply or divide by the twips per pixel. A second group converts between logical and
 * device pixels and takes the window frame off or puts it on.
 */
#include "common/Fensterplatz.h"

#include "common/Ini.h"
#include "common/Str.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
namespace hier {

// A number text of the placement file in whole twips (halves to even, as a
// twips value is rounded when it is assigned to a window).
std::optional<double> Twips_Of(const QString& text)
{
    // Empty means that nothing was stored, which callers must be able to tell from a stored "0":
    // the first makes them choose a default, the second is a real position.
    if (text.isEmpty()) return std::nullopt;
    return std::nearbyint(Str_Val(text));
}

}  // namespace hier
}  // namespace

Fensterrahmen Rahmen_Zwischen(const Arbeitsbereich& außen, const Arbeitsbereich& innen)
{
    // Right and bottom are subtracted the other way round, so a side is positive when the inner
    // rectangle lies inside: 104 to 496 within 100 to 500 gives 4 on the left and on the right.
    return {innen.left - außen.left, innen.top - außen.top, außen.right - innen.right, außen.bottom - innen.bottom};
}

Arbeitsbereich Innenfläche(const Arbeitsbereich& außen, const Fensterrahmen& r)
{
    // Nothing is clamped: a frame wider than the area gives a negative width, which
    // Logisch_Innerhalb turns into a length of 0.
    return {außen.left + r.Links, außen.top + r.Oben, außen.right - r.Rechts, außen.bottom - r.Unten};
}

Arbeitsbereich Außenfläche(const Arbeitsbereich& innen, const Fensterrahmen& r)
{
    return {innen.left - r.Links, innen.top - r.Oben, innen.right + r.Rechts, innen.bottom + r.Unten};
}

namespace {
namespace hier {

// Qt's rounding of a scaled coordinate: halves away from zero.
int32_t Gerundet(double v) { return int32_t(v >= 0 ? std::floor(v + 0.5) : std::ceil(v - 0.5)); }

// One axis of Logisch_Innerhalb: from the device edges [a, b) relative to
// the origin, the logical start and length.
std::pair<int32_t, int32_t> Achse_Innerhalb(int32_t a, int32_t b, double f)
{
    // floor starts low and the loop climbs until the rounded device edge is no longer before a.
    // With a = 1 and f = 1.5 it starts at 0 and stops at 1, whose device start is round(1.5) = 2.
    // f must be greater than 0.
    int32_t p = int32_t(std::floor(a / f));
    while (Gerundet(p * f) < a) ++p;
    const int32_t start = Gerundet(p * f);
    // One more than the quotient is tried first, since a length may round down and still fit: at f
    // = 1.25 a room of 1 gives floor(0.8) + 1 = 1, and round(1.25) = 1 fits. The loop then takes
    // back what reaches past b.
    int32_t n = std::max(0, int32_t(std::floor((b - start) / f)) + 1);
    while (n > 0 && start + Gerundet(n * f) > b) --n;
    return {p, n};
}

}  // namespace hier
}  // namespace

Arbeitsbereich Auf_Geräte(const Arbeitsbereich& l, const Geräte_Skala& s)
{
    // The size is rounded by itself, not through the right edge: at 1.5 and origin 0, a left of 1
    // and a width of 1 give 2 to 4, while the right edge 2 alone would map to 3. Achse_Innerhalb
    // tests its lengths the same way, so the two must change together.
    const int32_t x = s.Ursprung_X + hier::Gerundet((l.left - s.Ursprung_X) * s.Faktor);
    const int32_t y = s.Ursprung_Y + hier::Gerundet((l.top - s.Ursprung_Y) * s.Faktor);
    return {x, y, x + hier::Gerundet(l.Width() * s.Faktor), y + hier::Gerundet(l.Height() * s.Faktor)};
}

Arbeitsbereich Logisch_Innerhalb(const Arbeitsbereich& g, const Geräte_Skala& s)
{
    // Scaling is reckoned from the screen's origin, so it is taken off first and put back at the
    // end. The second value of each pair is a length, not an edge.
    const auto [x, b] = hier::Achse_Innerhalb(g.left - s.Ursprung_X, g.right - s.Ursprung_X, s.Faktor);
    const auto [y, h] = hier::Achse_Innerhalb(g.top - s.Ursprung_Y, g.bottom - s.Ursprung_Y, s.Faktor);
    return {s.Ursprung_X + x, s.Ursprung_Y + y, s.Ursprung_X + x + b, s.Ursprung_Y + y + h};
}

Arbeitsbereich Innen_Auf_Geräten(const Arbeitsbereich& außen, const Arbeitsbereich& a, const Arbeitsbereich& ag,
                                 const Fensterrahmen& rahmen, const Geräte_Skala& s)
{
    Arbeitsbereich g = Auf_Geräte(außen, s);
    // An edge that lies on the logical work area's edge takes the device edge itself. At 1.5 a
    // device width of 1000 may have the logical width 667, which scales back to 1001, one pixel
    // too far.
    if (außen.left == a.left) g.left = ag.left;
    if (außen.top == a.top) g.top = ag.top;
    if (außen.right == a.right) g.right = ag.right;
    if (außen.bottom == a.bottom) g.bottom = ag.bottom;
    // The frame is in device pixels, so it comes off before the conversion to logical ones.
    return Logisch_Innerhalb(Innenfläche(g, rahmen), s);
}

QString Placement_File(const QString& path_uvo, int16_t instance_count)
{
    QString folder = path_uvo;
    // An empty path gives the bare file name; a slash put before it would lead to the root folder.
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return folder + QStringLiteral("UVO_") + Str_Value(instance_count) + QStringLiteral(".INI");
}

Fenster_Platz Read_Form_Position(Ini_Cache& cache, const QString& file, const QString& name)
{
    // A window opened twice in one session must see what its first close
    // wrote, so the small file is read anew each time.
    cache.Load(file, Ini_Cache::Projekt);
    Fenster_Platz p;
    // The window's name is both the section and the start of each key, just as Write_Form_Position
    // writes them. Missing positions and sizes come back empty and not as "0", because
    // Choose_Screen and Place_Form pick their defaults by that.
    p.Open = cache.Read(name, name + QStringLiteral("_Open"), file, QString(), Ini_Cache::Projekt);
    p.WindowState =
        cache.Read(name, name + QStringLiteral("_WindowState"), file, QStringLiteral("0"), Ini_Cache::Projekt);
    p.Left = cache.Read(name, name + QStringLiteral("_Left"), file, QString(), Ini_Cache::Projekt);
    p.Top = cache.Read(name, name + QStringLiteral("_Top"), file, QString(), Ini_Cache::Projekt);
    p.Width = cache.Read(name, name + QStringLiteral("_Width"), file, QString(), Ini_Cache::Projekt);
    p.Height = cache.Read(name, name + QStringLiteral("_Height"), file, QString(), Ini_Cache::Projekt);
    return p;
}

bool Write_Form_Position(const QString& file, const QString& name, const QString& tag, int32_t window_state,
                         const Arbeitsbereich& r, Twips_Je_Pixel tpp, Message_Service& messages)
{
    const double left = double(r.left) * tpp.X;
    const double top = double(r.top) * tpp.Y;
    const double width = double(r.right - r.left) * tpp.X;
    // float holds whole numbers exactly up to 16777216, which at 15 twips per pixel is a height of
    // over a million pixels.
    const float height = float(double(r.bottom - r.top) * tpp.Y);
    // One write for the six keys: a folder that is full or gone is one
    // failure, told once, not once per key.
    Ini_Einträge einträge;
    einträge.Set(name, name + QStringLiteral("_Open"), tag);
    einträge.Set(name, name + QStringLiteral("_WindowState"), Str_Value(window_state));
    einträge.Set(name, name + QStringLiteral("_Left"), Str_Value(left));
    einträge.Set(name, name + QStringLiteral("_Top"), Str_Value(top));
    einträge.Set(name, name + QStringLiteral("_Width"), Str_Value(width));
    einträge.Set(name, name + QStringLiteral("_Height"), Str_Value(height));
    QString grund;
    if (einträge.Save(file, &grund)) return true;
    // The message names the _Open key and its value on behalf of all six.
    Ini_Write_Failed(name, name + QStringLiteral("_Open"), file, tag, messages, grund);
    return false;
}

int Choose_Screen(const std::vector<Bildschirm>& screens, int primary, const Fenster_Platz& stored, Twips_Je_Pixel tpp)
{
    if (screens.empty()) return -1;
    // A primary index outside the list falls back to the first screen, so what is returned from
    // here on is a valid index.
    if (primary < 0 || primary >= int(screens.size())) primary = 0;
    const auto left = hier::Twips_Of(stored.Left);
    const auto top = hier::Twips_Of(stored.Top);
    if (!left || !top) return primary;
    // The whole screen counts and not its work area, so a corner under a task bar still finds its
    // screen. At 15 twips per pixel a stored Left of 28950 is pixel 1930, on a screen that begins
    // at 1920. Where screens overlap, the first in the list wins.
    const double x = *left / tpp.X, y = *top / tpp.Y;
    for (size_t i = 0; i < screens.size(); ++i)
        if (screens[i].Geometrie.Contains(x, y)) return int(i);
    return primary;
}

Twips_Rechteck Place_Form(const Fenster_Platz& stored, const Bildschirm& screen, Twips_Je_Pixel tpp, bool sizable,
                          const Twips_Rechteck& current)
{
    const Arbeitsbereich& wa = screen.Arbeitsfläche;
    const double wa_left = double(wa.left) * tpp.X, wa_top = double(wa.top) * tpp.Y;
    const double wa_right = double(wa.right) * tpp.X, wa_bottom = double(wa.bottom) * tpp.Y;
    const double wa_width = double(wa.Width()) * tpp.X, wa_height = double(wa.Height()) * tpp.Y;

    Twips_Rechteck r = current;
    const auto left = hier::Twips_Of(stored.Left), top = hier::Twips_Of(stored.Top);
    if (sizable) {
        const auto width = hier::Twips_Of(stored.Width), height = hier::Twips_Of(stored.Height);
        r.Left = left.value_or(wa_left);
        r.Top = top.value_or(wa_top);
        // A stored size of 0 counts as not stored, unlike a stored position of 0.
        r.Width = width && *width != 0 ? *width : wa_width;
        r.Height = height && *height != 0 ? *height : wa_height;
    } else {
        // Centred in the work area, not from the screen's origin: below a
        // top bar a window counted from the origin stood the bar's height
        // too high, and was saved there.
        r.Left = left ? *left : wa_left + (wa_width - current.Width) / 2;
        // Each axis falls back by itself, so a stored Left is kept even when Top is missing. A
        // height of 6000 twips in a work area from 0 to 15000 gives a top of 4500.
        r.Top = top ? *top : wa_top + (wa_height - current.Height) / 2;
    }
    // Only the position is corrected, never the size. A centred window larger than the work area
    // has a negative offset, and the last two tests bring it to the left or top edge. The negated
    // comparison also catches a value that is not a number.
    if (!(r.Left < wa_right)) r.Left = wa_left;
    if (!(r.Top < wa_bottom)) r.Top = wa_top;
    if (r.Left < wa_left) r.Left = wa_left;
    if (r.Top < wa_top) r.Top = wa_top;
    return r;
}

Twips_Rechteck Fit_Form_To_Workarea(const Twips_Rechteck& current, const Bildschirm& screen, Twips_Je_Pixel tpp,
                                    bool fit_both, bool fit_width, bool fit_height, int32_t& margin_x,
                                    int32_t& margin_y, bool os_win8)
{
    const Arbeitsbereich& wa = screen.Arbeitsfläche;
    // The margins are the caller's own variables, so a second call with the same ones adds another
    // 10.
    if (os_win8) {
        margin_x += 10;
        margin_y += 10;
    }
    Twips_Rechteck r = current;
    // fit_both goes before the single flags; with none of the three set the size stays and the
    // window is only moved.
    if (fit_both) {
        r.Height = double(wa.Height() - margin_y) * tpp.Y;
        r.Width = double(wa.Width() - margin_x) * tpp.X;
    } else if (fit_width) {
        r.Width = double(wa.Width() - margin_x) * tpp.X;
    } else if (fit_height) {
        r.Height = double(wa.Height() - margin_y) * tpp.Y;
    }
    // Centred in the work area, as Place_Form centres.
    const double wa_left = double(wa.left) * tpp.X, wa_top = double(wa.top) * tpp.Y;
    // Half of the margin ends up on each side: a work area 1000 high less a margin of 20 gives a
    // height of 980 and a top 10 pixels below the work area's.
    r.Top = wa_top + (wa.Height() - r.Height / tpp.Y) / 2 * tpp.Y;
    if (wa.Width() <= 1920)
        r.Left = wa_left + (wa.Width() - r.Width / tpp.X) / 2 * tpp.X;
    else
        r.Left = wa_left + (wa.Width() / 2.0 - r.Width / tpp.X) / 2 * tpp.X;
    return r;
}

Twips_Rechteck Move_Form_To_Cursor(const Twips_Rechteck& current, double cursor_x, double cursor_y,
                                   const Arbeitsbereich& screen, Twips_Je_Pixel tpp, bool centred)
{
    Twips_Rechteck r = current;
    const double x = cursor_x * tpp.X, y = cursor_y * tpp.Y;
    if (centred) {
        r.Left = x - r.Width / 2;
        r.Top = y - r.Height / 2;
    } else {
        // Near the left or top edge this starts outside the screen: a pointer at pixel 100 and a
        // width of 300 pixels give -200, which the checks below bring back to the screen's edge.
        r.Left = x - r.Width;
        r.Top = y - r.Height;
    }
    const double s_left = double(screen.left) * tpp.X, s_top = double(screen.top) * tpp.Y;
    const double s_right = double(screen.right) * tpp.X, s_bottom = double(screen.bottom) * tpp.Y;
    if (r.Left < s_left) r.Left = s_left;
    if (r.Top < s_top) r.Top = s_top;
    if (r.Left + r.Width > s_right) r.Left = s_right - r.Width;
    if (r.Top + r.Height > s_bottom) r.Top = s_bottom - r.Height;
    return r;
}

Arbeitsbereich Dialog_Raum(const std::optional<Arbeitsbereich>& arbeitsfläche,
                           const std::optional<Arbeitsbereich>& besitzer, const Arbeitsbereich& bildschirm)
{
    // A rectangle without a positive width and height counts as missing, so the next choice is
    // taken; the screen, as the last one, is returned unchecked.
    const auto leer = [](const std::optional<Arbeitsbereich>& a) { return !a || a->Width() <= 0 || a->Height() <= 0; };
    if (!leer(arbeitsfläche)) return *arbeitsfläche;
    if (!leer(besitzer)) return *besitzer;
    return bildschirm;
}

Arbeitsbereich Dialog_Im_Raum(const Arbeitsbereich& dialog, const Arbeitsbereich& raum, int32_t balken)
{
    // Both answers come from the dialog's own size, before a scroll bar is added. A dialog of 400
    // by 900 in a room of 1000 by 800 with a balken of 16 becomes 416 by 800.
    const bool zu_hoch = dialog.Height() > raum.Height(), zu_breit = dialog.Width() > raum.Width();
    const int32_t breite = std::min(dialog.Width() + (zu_hoch ? balken : 0), raum.Width());
    const int32_t höhe = std::min(dialog.Height() + (zu_breit ? balken : 0), raum.Height());
    // std::clamp needs a lower bound that is not above the upper one; that holds because breite
    // and höhe were cut to the room just before.
    const int32_t links = std::clamp(dialog.left, raum.left, raum.right - breite);
    const int32_t oben = std::clamp(dialog.top, raum.top, raum.bottom - höhe);
    return {links, oben, links + breite, oben + höhe};
}

Twips_Rechteck Center_On_Object(const Twips_Rechteck& object, const Twips_Rechteck& reference)
{
    Twips_Rechteck r = object;
    // An object larger than the reference gets a negative offset and sticks out equally on both
    // sides.
    r.Left = reference.Left + (reference.Width - object.Width) / 2;
    r.Top = reference.Top + (reference.Height - object.Height) / 2;
    return r;
}

int16_t Count_Instances(const std::vector<Process_Entry>& processes, int64_t own_pid, const QString& own_exe)
{
    int16_t count = 0;
    // Without an own path only this instance counts; otherwise entries with an empty path would
    // match it.
    if (!own_exe.isEmpty())
        for (const Process_Entry& p : processes)
            if (p.id != own_pid && p.path == own_exe && count < INT16_MAX - 1) ++count;
    // This process is left out in the loop and added here, so it counts even if the list lacks it.
    // The loop stops at 32766 so that the sum still fits an int16_t.
    return int16_t(count + 1);
}
