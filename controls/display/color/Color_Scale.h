#pragma once
// Keeping a layout at the pixel size it was designed at (12 twips per
// pixel): positions, sizes and font sizes multiplied by the screen's twips
// per pixel over 12. Pure functions over the host's one Screen_Scale; the
// colour picker and its window apply the results to their widgets.
#include "hosting/Screen_Scale.h"

#include <QString>
#include <optional>
#include <vector>

struct Scale_Factors {
    float X = 1;
    float Y = 1;
    // Both exactly 1: nothing is to be done at all.
    bool Identity() const { return X == 1.0f && Y == 1.0f; }
};
Scale_Factors Scale_Factors_Of(const Screen_Scale& scale);

// What a control offers to be rescaled; a value it lacks is left out and skipped.
struct Scalable_Control {
    QString Type_Name;
    std::optional<double> Width, Height, Left, Top, Font_Size;
    std::optional<double> Tab_Height;   // a tab control's tab height
    std::vector<double> Column_Widths;  // a list view's column headers
};

// A window: its controls, its font, client and outer size in twips, position.
struct Scalable_Form {
    std::vector<Scalable_Control> Controls;
    std::optional<double> Font_Size;
    double Client_Width = 0, Client_Height = 0;
    double Outer_Width = 0, Outer_Height = 0;
    double Left = 0, Top = 0;
};

// One control (without its list-view columns, which only a window rescales).
void Scale_Control(const Screen_Scale& scale, Scalable_Control& control);
// A whole window: every control, its font, its client area (the frame keeps
// its size) and its position.
void Scale_Form_Controls(const Screen_Scale& scale, Scalable_Form& form);
