#pragma once
// Where the windows go: the stored placement of each window in the
// per-instance placement file, the rules that turn it (or its absence) into a
// position on a work area, sizing to the work area, moving to the mouse
// pointer and centring. Everything here is arithmetic on numbers the window
// side hands in; the window side (common/widgets/Fenster) asks the screens.
//
// Positions and sizes of windows are in twips, work areas and screens in
// pixels; the twips per pixel come from the host's screen scale.
#include "platform/Prozesse.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

class Ini_Cache;
class Message_Service;

// A rectangle of the desktop in pixels: left and top inside, right and bottom
// one past the last pixel.
struct Arbeitsbereich {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    int32_t Width() const { return right - left; }
    int32_t Height() const { return bottom - top; }
    bool Contains(double x, double y) const { return x >= left && x < right && y >= top && y < bottom; }
    bool operator==(const Arbeitsbereich&) const = default;
};

// The frame a window manager draws round a window's inner area, pixels on
// each side; none without a window manager and for a frameless window.
struct Fensterrahmen {
    int32_t Links = 0, Oben = 0, Rechts = 0, Unten = 0;
    bool Keiner() const { return Links == 0 && Oben == 0 && Rechts == 0 && Unten == 0; }
    bool operator==(const Fensterrahmen&) const = default;
};

// The frame between a window's outer and inner rectangles.
Fensterrahmen Rahmen_Zwischen(const Arbeitsbereich& außen, const Arbeitsbereich& innen);
// The inner rectangle of a window whose outer one, frame included, is außen.
Arbeitsbereich Innenfläche(const Arbeitsbereich& außen, const Fensterrahmen& rahmen);
// The outer rectangle, frame included, of a window whose inner one is innen.
Arbeitsbereich Außenfläche(const Arbeitsbereich& innen, const Fensterrahmen& rahmen);

// How a scaled screen maps a window's logical pixels to its device pixels,
// rounding as Qt does: a position p to o + round((p - o) × Faktor), with o
// the screen's origin (the same in both), a size to round(size × Faktor).
// At a scale of 1.5 no logical rectangle reaches every device edge.
struct Geräte_Skala {
    double Faktor = 1;
    int32_t Ursprung_X = 0, Ursprung_Y = 0;
};

// The device rectangle of a logical one.
Arbeitsbereich Auf_Geräte(const Arbeitsbereich& logisch, const Geräte_Skala& skala);
// The largest logical rectangle whose device rectangle lies within geräte;
// it reaches its edges where the scale allows.
Arbeitsbereich Logisch_Innerhalb(const Arbeitsbereich& geräte, const Geräte_Skala& skala);
// The logical inner rectangle of a window placed by its outer one on a
// scaled screen: the outer edges in device pixels (one on an edge of the
// logical work area on that edge of the device work area, the others
// rounded), less the frame in device pixels, within which the inner
// rectangle lies. A window that fills the work area so never reaches beyond
// it, though the work area's logical edges were rounded too.
Arbeitsbereich Innen_Auf_Geräten(const Arbeitsbereich& außen, const Arbeitsbereich& arbeitsfläche,
                                 const Arbeitsbereich& arbeitsfläche_geräte, const Fensterrahmen& rahmen_geräte,
                                 const Geräte_Skala& skala);

// A window's outer position and size in twips: its frame and caption
// included, as the placement file and the sizing to the work area count.
struct Twips_Rechteck {
    double Left = 0, Top = 0, Width = 0, Height = 0;
    bool operator==(const Twips_Rechteck&) const = default;
};

// One screen: its whole area and its work area (without task bars), pixels.
struct Bildschirm {
    Arbeitsbereich Geometrie;
    Arbeitsbereich Arbeitsfläche;
};

// Twips per pixel, as the host's screen scale gives them.
struct Twips_Je_Pixel {
    int X = 15, Y = 15;
};

// The placement file of an instance: "UVO_<n>.INI" in the state folder.
QString Placement_File(const QString& path_uvo, int16_t instance_count);

// The six keys of a window's section, as read (texts; missing keys give the
// defaults: WindowState "0", the rest empty).
struct Fenster_Platz {
    QString Open;
    QString WindowState = QStringLiteral("0");
    QString Left, Top, Width, Height;
};

// Reads the window's section. The file is read afresh (a placement written
// earlier in this session counts) into the cache's project slot.
Fenster_Platz Read_Form_Position(Ini_Cache& cache, const QString& file, const QString& name);

// Writes the six keys in their order: tag, window state (0 normal,
// 1 minimised, 2 maximised) and the window's restored rectangle (pixels)
// turned into twips, in one write. False when it failed (the user has been
// told once, with the reason).
bool Write_Form_Position(const QString& file, const QString& name, const QString& tag, int32_t window_state,
                         const Arbeitsbereich& normal_pixels, Twips_Je_Pixel tpp, Message_Service& messages);

// The screen a stored placement belongs to: the one whose area holds the
// stored top-left corner, else the primary one (a monitor that is gone, or a
// placement never stored). Index into screens; -1 only when there are none.
int Choose_Screen(const std::vector<Bildschirm>& screens, int primary, const Fenster_Platz& stored, Twips_Je_Pixel tpp);

// The placement a window gets from its stored keys on a work area: a sizable
// window takes the stored rectangle or fills the work area; a fixed one
// keeps its size and is centred in the work area when nothing was stored;
// then the position is pulled back onto the work area (a left edge beyond
// its right edge or left of its left edge goes to its left edge, likewise
// top). current: the window's rectangle before (its size counts for a fixed
// window).
Twips_Rechteck Place_Form(const Fenster_Platz& stored, const Bildschirm& screen, Twips_Je_Pixel tpp, bool sizable,
                          const Twips_Rechteck& current);

// Sizes the window to the work area less the margins (pixels; on the window
// layout of Windows 6.2 each grows by 10, in the caller's variables too) in
// both directions, only the width or only the height, and centres it; on a
// work area wider than 1920 pixels within its left half.
Twips_Rechteck Fit_Form_To_Workarea(const Twips_Rechteck& current, const Bildschirm& screen, Twips_Je_Pixel tpp,
                                    bool fit_both, bool fit_width, bool fit_height, int32_t& margin_x,
                                    int32_t& margin_y, bool os_win8);

// Puts the window's centre (centred) or its bottom-right corner on the mouse
// pointer (pixels), then keeps it on the screen (pixels).
Twips_Rechteck Move_Form_To_Cursor(const Twips_Rechteck& current, double cursor_x, double cursor_y,
                                   const Arbeitsbereich& screen, Twips_Je_Pixel tpp, bool centred);

// The room a dialog may take (outer rectangles, frames included, pixels):
// the work area of its screen where the desktop tells one; where it tells
// none (Wayland: the screens' work areas are the whole screens there, and
// the compositor keeps its panels to itself), the window of the dialog's
// owner, which the compositor fitted below its panels; the whole screen
// only where there is neither.
Arbeitsbereich Dialog_Raum(const std::optional<Arbeitsbereich>& arbeitsfläche,
                           const std::optional<Arbeitsbereich>& besitzer, const Arbeitsbereich& bildschirm);
// A dialog's outer rectangle within its room: no wider and no higher than
// the room (what then does not fit scrolls in the dialog), moved onto it as
// little as it takes where it stands partly outside. One made lower than it
// is grows by balken in width (the breadth of the scroll bar it then
// shows) where the room allows, one made narrower likewise in height.
Arbeitsbereich Dialog_Im_Raum(const Arbeitsbereich& dialog, const Arbeitsbereich& raum, int32_t balken = 0);

// Centres object over reference (both in one unit).
Twips_Rechteck Center_On_Object(const Twips_Rechteck& object, const Twips_Rechteck& reference);

// Running instances of the program, this one included: the processes running
// the same executable as own_pid (the process list, not the windows of other
// programs, tells).
int16_t Count_Instances(const std::vector<Process_Entry>& processes, int64_t own_pid, const QString& own_exe);
