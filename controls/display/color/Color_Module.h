#pragma once
// What the colour-picker library keeps once per thread: the Initializing
// flag, the hand-over record between a picker and the colour window, the
// window itself (one per thread, loaded anew for every opening) and the
// choice it keeps. The system colour dialog, the modal wait and the
// foreground probe are hooks, so tests script them.
#include "controls/display/color/Color_Palette.h"
#include "controls/switch/Switch_Module.h"

#include <QRect>
#include <QString>
#include <functional>
#include <memory>

class QWidget;
class UVO_2013_Color_Form;

struct Color_Window_Data {
    bool Window_BorderDraw = true;
    OLE_COLOR Window_BorderColor = 0xCB8C6A;
    OLE_COLOR Window_BackColor = 0xFFFFFF;
    bool Window_Button_BorderDraw = true;
    OLE_COLOR Window_Button_BorderColor = 0xCB8C6A;
    OLE_COLOR Window_Button_BackColor = 0xFFFFFF;
    bool Window_ColorAreas_BorderDraw = true;
    OLE_COLOR Window_ColorAreas_BorderColor = 0xCB8C6A;
    OLE_COLOR Window_ColorAreas_BackColor = 0xFFFFFF;
    QString Font_Name;
    int32_t Owner_hWnd = 0;
    QRect Owner_Rect;  // the picker on the screen, pixels
    OLE_COLOR Color_Value = 0;
    bool Color_Accepted = false;
    bool System_Dialog_Open = false;
};

struct Color_Module : Switch_Module {
    Color_Module();
    ~Color_Module();

    // The module data of the buttons the picker and its window place.
    Switch_Module Buttons;
    Color_Window_Data Data;
    Color_Choice Choice;
    std::unique_ptr<UVO_2013_Color_Form> Window;

    // Shows the window modally and returns when it has hidden itself.
    std::function<void(UVO_2013_Color_Form&)> Run_Modal;
    // The system colour dialog, starting from the colour: true with the chosen colour.
    std::function<bool(OLE_COLOR&)> System_Color_Dialog;
    // The window in the foreground.
    std::function<const QWidget*()> Foreground;
};
