#pragma once
// The suite's common button face on the two catalogue and import windows.
#include "controls/switch/button/UVO_2013_Button.h"

#include <QEvent>
#include <QKeyEvent>
#include <QString>

inline void Knopf_Gesicht(UVO_2013_Button_* b, const QString& caption)
{
    b->Let_Caption(caption);
    b->Let_BackColor(Ole_RGB(255, 255, 255));
    b->Let_Style(2);
    b->Let_Alignment(3);
    b->Let_BorderColor(13339754);
    b->Let_ButtonStyle(ButtonStyle_Enum::Button);
    b->Set_Font(New_Font(QStringLiteral("Segoe UI"), 9));
    b->Set_Font_Focus(New_Font(QStringLiteral("Segoe UI"), 9, true));
    b->Let_ShowFocus(true);
}

// F1 pressed: the windows open the help wherever the focus is.
inline bool F1_Gedrückt(QEvent* e)
{
    return e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F1;
}
