#pragma once
// How the windows look and behave, as numbers and rules the window side
// (common/widgets) applies: the alpha steps of the fades, the scaling of
// layouts made at 120 dpi, which controls the Enter key walks to, the grey
// rings of the drop shadow, and the help file.
#include <QString>
#include <cstdint>
#include <vector>

class Message_Service;
class Shell_Start;

// ---- Fades ----

// The alphas a fade-in sets, in order, ending with the final 255 that turns
// the window opaque again (fast: steps of about 25, else about 15).
std::vector<int> Fade_In_Alphas(bool fast);
// The alphas a fade-out sets before the window is hidden (fast: steps of
// about 20, else about 15).
std::vector<int> Fade_Out_Alphas(bool fast);
// The pause after each step of a fade, in milliseconds.
inline int Fade_Pause_Ms(bool fast) { return fast ? 5 : 8; }

// ---- Scaling of layouts made at 12 twips per pixel ----

// Scale_X or Scale_Y: twips per pixel / 12 (1.25 at 15 twips per pixel).
inline double Scale_Factor(int twips_per_pixel) { return twips_per_pixel / 12.0; }
// A font size s scaled: the smallest whole number not below s * scale - 1.
double Scale_Font_Size(double size, double scale);
// A window's width or height: the inner part scaled, the border kept.
double Scale_Form_Extent(double outer, double inner, double scale);

// ---- Kinds of controls by their type name ----

// The type name a control of the suite or a built-in kind is known by
// ("UVO_2013_Text_", "TextBox", ...), compared in capitals.
bool Is_Focus_Target_Type(const QString& type_name);
// True when the active control counts as being typed in: a plain text box
// that is no remark field ("BEMERKUNG" in its name), a text, spin or list
// control of the suite.
bool Is_Being_Edited(const QString& type_name, const QString& control_name);

// One control of a window as focus navigation sees it.
struct Fokus_Eintrag {
    QString Type_Name;
    QString Name;
    int32_t TabIndex = 0;
    bool Enabled = true;
    bool Visible = true;
    bool TabStop = true;
    bool Has_Tab_Properties = true;  // false: reading TabIndex & Co. fails
};
// Its tab position, or -1 when it is disabled, hidden, has no tab stop or no
// such properties.
int32_t Get_Tab_Index(const Fokus_Eintrag& control);
// The control Enter moves to from the tab position current: the next text,
// spin, list or plain text control in tab order after current, wrapping
// round and ending with the active control itself. -1 when none qualifies.
int Next_Focus_Target(const std::vector<Fokus_Eintrag>& controls, int32_t current);

// ---- Drop shadow ----

// The grey level of shadow ring i with the brightness offset, 0 to 255.
int Shadow_Grey(int ring, int offset);
// The shadow area around a dialog (pixels): left and top margins out, the
// size grows by both margins of its direction.
struct Schatten_Rand {
    int Left = 8, Top = 7, Right = 13, Bottom = 13, Offset = 50;
};

// ---- Small services ----

// The name without a final ".PAR" (any case).
QString Strip_PAR_Extension(const QString& name);

// Opens the help file with the desktop's application for it, or tells the
// user that it cannot be found.
void Show_Help(const QString& help_file, Shell_Start& shell, Message_Service& messages);
