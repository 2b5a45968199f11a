#pragma once
// Window services: placement and instances, dialogs and fades, the user's
// font and the scaling of layouts made at 120 dpi, and the small window
// routines (title and class, topmost, above another window, opacity, the
// process behind a window).
//
// Scaling: Qt scales logical pixels to the device (high-DPI) on its own.
// Twips here are twips of logical pixels through the host's Screen_Scale (15
// twips per pixel), so the layout scaling below (twips per pixel / 12) works
// on logical pixels and nothing is scaled twice.
#include "common/Fensterplatz.h"
#include "hosting/Screen_Scale.h"

#include <QRect>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class Cursor_Source;
class Ini_Cache;
class Message_Service;
class QWidget;
class Ole_Form;
struct Umgebung;

// The window services of one program: what they remember between calls and
// what they ask of the desktop, each replaceable by tests.
class Fenster_Dienste {
public:
    Fenster_Dienste(Ini_Cache& cache, Umgebung& env, Message_Service& messages, Screen_Scale scale = {});

    Ini_Cache& Cache;
    Umgebung& Env;
    Message_Service& Messages;
    Screen_Scale Scale;

    // The screens with their work areas (pixels) and which one is primary.
    std::function<std::vector<Bildschirm>()> Screens;
    std::function<int()> Primary_Screen;
    // The running processes and this program's id and executable.
    std::function<std::vector<Process_Entry>()> Processes;
    int64_t Own_Pid = 0;
    QString Own_Exe;
    // The mouse pointer.
    std::shared_ptr<Cursor_Source> Cursor;
    // A pause between the steps of a fade, letting events run.
    std::function<void(int milliseconds)> Pause;
    // Sets a window's opacity (0 to 255).
    std::function<void(QWidget*, int alpha)> Alpha;
    // True when the window system can make a window translucent.
    std::function<bool()> Fades_Supported;
    // True where the desktop places the windows itself and tells no work
    // area (Wayland: the screens' work areas are the whole screens there).
    std::function<bool()> Desktop_Places_Windows;

    // Work_Area of the primary screen after Get_Work_Area.
    Arbeitsbereich Work_Area;
    int32_t Work_Area_Width = 0, Work_Area_Height = 0;
    int16_t Instance_Count = 0;
    QString Instance_Form_Name;
    // Where the window moved off the screen stood (one window at a time).
    double Saved_Form_Left = 0, Saved_Form_Top = 0;
    // The layout factors of the screen (twips per pixel / 12), as
    // Scale_Controls applies them.
    double Scale_X = 1, Scale_Y = 1;

    Twips_Je_Pixel Tpp() const { return {Scale.Twips_Per_Pixel_X, Scale.Twips_Per_Pixel_Y}; }
};

// A rectangle of the desktop as the placement counts it, and back.
Arbeitsbereich Area_Of(const QRect& r);
QRect Rect_Of(const Arbeitsbereich& a);

// ---- Frames ----
// A window's outer rectangle is its frame: caption and borders included, as
// the placement and the sizing to the work area count. The window manager
// draws the frame once the window is shown; until then the frame of a framed
// window of this program stands in, and a window placed before is placed
// again when its own frame is known.
// The frame round window: its own, else the stand-in; none for a frameless
// window or without a window manager.
Fensterrahmen Window_Frame(const QWidget* window);
// The window's restored outer rectangle (pixels).
QRect Frame_Rect(const QWidget* window);
// Places the window by its outer rectangle (pixels); without with_size only
// its position, the inner size kept. A window of fixed size (a fixed border:
// the window manager offers neither resizing nor maximising) keeps a fixed
// size.
void Set_Frame_Rect(QWidget* window, const QRect& outer, bool with_size = true);

// A window's name: an Ole_Form's Name, else its object name.
QString Window_Name(const QWidget* window);
// A window's restored outer rectangle in twips (position on the desktop).
Twips_Rechteck Window_Rect(const Fenster_Dienste& d, const QWidget* window);
void Set_Window_Rect(const Fenster_Dienste& d, QWidget* window, const Twips_Rechteck& r, bool with_size);

// ---- Placement and instances ----
void Get_Work_Area(Fenster_Dienste& d);
// title empty: the window's name (written back).
void Count_Instances(Fenster_Dienste& d, QWidget* window, QString& title);
QString Placement_File(const Fenster_Dienste& d);
void Load_Form_Position(Fenster_Dienste& d, QWidget* window, bool flag = false);
void Save_Form_Position(Fenster_Dienste& d, QWidget* window, bool flag = false);
void Move_Form_Offscreen(Fenster_Dienste& d, QWidget* window);
void Restore_Form_Offscreen(Fenster_Dienste& d, QWidget* window);
void Move_Form_To_Cursor(Fenster_Dienste& d, QWidget* window, bool centred);
void Fit_Form_To_Workarea(Fenster_Dienste& d, QWidget* window, bool fit_both, bool fit_width, bool fit_height,
                          int32_t& margin_x, int32_t& margin_y);
// Centres object over reference; both windows, or both children of one parent.
void Center_On_Object(QWidget* object, const QWidget* reference);

// ---- Dialogs and fades ----
// The window a question or dialog belongs to: the modal window the user works
// in (a protocol window over the main window), else owner's window, else the
// active window. A window owned so stays in front of its owner.
QWidget* Owner_Window(QWidget* owner = nullptr);
// Shows the window modally, in front of its owner (Owner_Window of owner);
// afterwards the owner (when shown) is the active window again and the
// windows below repaint. The modal run ends when the program hides or closes
// the window, not when the desktop minimises it with its owner.
void Show_Dialog(QWidget* window, QWidget* owner = nullptr);
bool Show_Form_Faded(Fenster_Dienste& d, QWidget* window, bool restore_position, bool fast);
bool Hide_Form_Faded(Fenster_Dienste& d, QWidget* window, bool fast);

// ---- Fonts and scaling ----
// The type name a control is recognised by: a suite control's class name
// ("UVO_2013_Check_"), "TextBox" for plain text boxes, "Line" for plain
// lines, "Menu", "TreeView", else the widget's class.
QString Control_Type_Name(const QWidget* control);
// The controls of a window in the order of its collection: the controls
// placed on a form, then the plain widgets it holds (not those inside a
// control of the suite).
std::vector<QWidget*> Window_Controls(QWidget* window);
void Apply_User_Font(Fenster_Dienste& d, QWidget* window, const QString& font_name);
void Scale_Controls(Fenster_Dienste& d, QWidget* window);

// ---- Window routines ----
void Set_Topmost(QWidget* window, bool on);
void Set_Window_Alpha(QWidget* window, int alpha);
// True on window systems that show a window's opacity.
bool Window_Opacity_Supported();
// True on Wayland, whose compositor places the windows and keeps their work
// area (below its top bar or beside its panels) to itself.
bool Desktop_Places_Windows();
// Sounds the desktop's bell. Qt rings the X server's; on Wayland, where Qt 6
// rings none, the compositor sounds the bell of the X server it runs for its
// X programs (Xwayland), which DISPLAY names there.
void System_Beep();
