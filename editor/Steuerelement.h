#pragma once
// What a page model of the main window holds of each of its controls and
// caption labels, which its widgets only map onto the screen: the section
// page's (Haltungsseite_Modell) and the settings page's (Grundeinstellungen).
#include "common/Umgebung.h"

#include <QString>
#include <cstdint>

// Colours of the hints on the pages (0x00BBGGRR).
inline constexpr uint32_t Normal_Color = Color_White;
inline constexpr uint32_t Error_Color = Color_Light_Red;
inline constexpr uint32_t Warning_Color = Color_Yellow;
inline constexpr uint32_t Alert_Color = Color_Red;

// What the window shows of one control.
struct Steuerelement {
    QString Text;                   // text, list text, button or label caption
    uint32_t Farbe = Normal_Color;  // Text_BackColor, BackColor_Text, label background
    bool Deckend = false;           // labels: background opaque (highlighted)
    QString ToolTip;
    bool Enabled = true;
    bool Visible = true;
    int16_t Value = 0;  // check boxes
};

// A caption label of the window's label array.
struct Beschriftung {
    QString Caption;
    QString ToolTip;
};
