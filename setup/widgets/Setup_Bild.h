#pragma once
// What the installer's and the shortcut creator's windows share: the
// picture at their top (the suite's name on the suite's blue, drawn at the
// window's screen density) and placing controls in pixels.
#include "hosting/Control_Site.h"
#include "hosting/Ole_Form.h"

#include <QPixmap>
#include <QRect>
#include <QString>
#include <memory>

QPixmap Setup_Bild_Zeichnen(int width, int height, const QString& zeile, qreal dichte = 1);

class QLabel;

// The common face of both windows: caption, pixels, the suite's font on
// white, a fixed size, and the picture "Setup_Bild" across the top.
QLabel* Setup_Fenster_Einrichten(Ole_Form& form, const QString& titel, QSize größe, int bild_höhe,
                                 const QString& bild_zeile);

// Places a new control of the class on a form measured in pixels, in a
// container of it (null: the form itself), at a tab index.
template <typename Control, typename... Args>
Control* Setup_Platzieren(Ole_Form& form, Ole_Container* in, const QString& name, QRect px, int16_t tab, Args&... args)
{
    Site_Host::Placement where;
    where.Name = name;
    where.Left = px.x();
    where.Top = px.y();
    where.Width = px.width();
    where.Height = px.height();
    where.TabIndex = tab;
    return static_cast<Control*>(form.Add_Control(std::make_unique<Control>(args...), where, in)->Object());
}
