/*
 * Fills a dialog with one form and puts controls on it from design coordinates in twips. Buttons,
 * text boxes and lines pass through Placement and are hosted by Add_Control, while labels are
 * plain Qt children that Pixels places directly. The hosted controls share one running tab
 * counter, so the order of the calls matters.
 */
#include "grid/widgets/Grid_Dialog_Flaeche.h"

#include "controls/display/line/UVO_2013_Line.h"
#include "controls/entry/text/UVO_2013_Text.h"
#include "controls/switch/button/UVO_2013_Button.h"
#include "hosting/Control_Site.h"
#include "hosting/Std_Font.h"

#include <QLabel>

Dialog_Fläche::Dialog_Fläche(QWidget& dialog, const QString& name, OLE_COLOR back)
    : Ole_Form(name, Control_Environment::Desktop(), &dialog)
{
    Set_BackColor(back);
    Set_Font(New_Font(QStringLiteral("Segoe UI"), 9));
    // Taken once: a caller that resizes the dialog or wants a border must set the geometry again.
    setGeometry(dialog.rect());
}

QRect Dialog_Fläche::Pixels(const QRect& twips) const
{
    // By the edges, so that controls the design lines up stay in line.
    const Screen_Scale& s = Host_Environment().Scale;
    const QPoint a(s.To_Pixels_X(twips.left()), s.To_Pixels_Y(twips.top()));
    const QPoint b(s.To_Pixels_X(twips.left() + twips.width()), s.To_Pixels_Y(twips.top() + twips.height()));
    // QRect's bottom-right corner is inclusive, hence the minus 1. At 15 twips per pixel, left 60
    // and width 780 give pixels 4 to 55, and a neighbour at 840 starts at 56.
    return QRect(a, b - QPoint(1, 1));
}

Site_Host::Placement Dialog_Fläche::Placement(const QString& name, const QRect& twips)
{
    Site_Host::Placement p;
    p.Name = name;
    p.Left = twips.left();
    p.Top = twips.top();
    p.Width = twips.width();
    p.Height = twips.height();
    p.TabIndex = tab_++;
    return p;
}

UVO_2013_Button_* Dialog_Fläche::Button(const QString& name, const QString& caption, const QRect& twips)
{
    // The form takes the control over; the returned pointer does not own it.
    auto* b = static_cast<UVO_2013_Button_*>(
        Add_Control(std::make_unique<UVO_2013_Button_>(buttons_), Placement(name, twips))->Object());
    b->Let_ButtonStyle(ButtonStyle_Enum::Button);
    b->Let_Caption(caption);
    return b;
}

UVO_2013_Text_* Dialog_Fläche::Text(const QString& name, const QRect& twips)
{
    auto* t = static_cast<UVO_2013_Text_*>(
        Add_Control(std::make_unique<UVO_2013_Text_>(texts_), Placement(name, twips))->Object());
    t->Let_BorderColor(13339754);
    t->Let_HoldFocusAfterRange(true);
    return t;
}

UVO_2013_Line_* Dialog_Fläche::Line(const QString& name, const QRect& twips)
{
    Site_Host::Placement p = Placement(name, twips);
    p.TabIndex = -1;
    // Gives back the number Placement took, so a line leaves no gap in the tab order.
    --tab_;
    return static_cast<UVO_2013_Line_*>(Add_Control(std::make_unique<UVO_2013_Line_>(), p)->Object());
}

QLabel* Dialog_Fläche::Label(const QString& text, const QRect& twips, bool bold)
{
    // Owned by the surface as its parent, and takes no tab number.
    auto* l = new QLabel(text, this);
    QFont f = Qt_Font(*Font(), Host_Environment().Scale);
    f.setBold(bold);
    l->setFont(f);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    l->setGeometry(Pixels(twips));
    return l;
}
