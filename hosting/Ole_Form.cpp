/*
 * Keeps the look and units of a host window and hands them to the controls placed on it. The
 * setters store the new value before they notify, so whoever asks Host_Ambient during the
 * notification already gets it. Frames start with the form's back colour and font, hold their own
 * from then on, and keep using the form's environment to translate colours and lengths.
 */
#include "hosting/Ole_Form.h"

#include "hosting/Control_Site.h"
#include "hosting/Ole_Control.h"

#include <QPainter>

Ole_Form::Ole_Form(const QString& name, Control_Environment env, QWidget* parent)
    : QWidget(parent), name_(name), env_(std::move(env))
{
    font_ = New_Font(QStringLiteral("MS Sans Serif"), 8.25);
    setObjectName(name);
}

Ole_Form::~Ole_Form()
{
    // Controls end before the windows that hold them.
    Remove_All();
}

void Ole_Form::Set_BackColor(OLE_COLOR color)
{
    back_color_ = color;
    Palette_Zum_Hintergrund(*this, back_color_, env_.Colors);
    update();
    Notify_Ambient_Changed(QStringLiteral("BackColor"));
}

void Ole_Form::Set_Font(const Font_Ref& font)
{
    font_ = font;
    // The form's plain parts (its labels, Qt's own widgets on it) draw in the
    // form's font, as a form's labels take it; without it they would draw in
    // the desktop's font.
    if (font) QWidget::setFont(Qt_Font(*font, env_.Scale));
    Notify_Ambient_Changed(QStringLiteral("Font"));
}

void Ole_Form::Set_UserMode(bool on)
{
    user_mode_ = on;
    Notify_Ambient_Changed(QStringLiteral("UserMode"));
}

void Ole_Form::Set_ScaleMode(Scale_Mode mode)
{
    scale_ = mode;
    // The sites are laid out under the new mode before the controls are told of the new units.
    for (Control_Site* s : Sites()) s->Layout();
    Notify_Ambient_Changed(QStringLiteral("ScaleUnits"));
}

std::optional<QString> Ole_Form::Container_Name() const
{
    if (!reachable_) return std::nullopt;
    return name_;
}

Ambient_Properties Ole_Form::Host_Ambient() const
{
    Ambient_Properties a;
    a.BackColor = back_color_;
    a.ForeColor = fore_color_;
    a.Font = font_;
    a.UserMode = user_mode_;
    // Any mode other than Pixels is reported as twips.
    a.ScaleUnits = scale_ == Scale_Mode::Pixels ? QStringLiteral("Pixel") : QStringLiteral("Twip");
    return a;
}

Ole_Frame* Ole_Form::Add_Frame(const QString& name, double left, double top, double width, double height,
                               Ole_Frame* inside)
{
    // Both casts are needed: a frame pointer and a form pointer don't convert to each other, so
    // the choice needs their common base.
    QWidget* parent_widget = inside ? static_cast<QWidget*>(inside) : static_cast<QWidget*>(this);
    // The parent widget owns the frame and deletes it; frames_ holds plain pointers.
    auto* frame = new Ole_Frame(*this, parent_widget, scale_, name);
    frame->Move(left, top, width, height);
    // Qt leaves a child hidden when it is added to a parent that is already visible.
    frame->show();
    frames_.push_back(frame);
    return frame;
}

Control_Site* Ole_Form::Add_Control(std::unique_ptr<Ole_Control> control, const Placement& where,
                                    Ole_Container* container, const Property_Bag* bag)
{
    return Place(std::move(control), container ? *container : *this, where, bag);
}

void Ole_Form::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Translate_Color(back_color_, env_.Colors));
}

Ole_Frame::Ole_Frame(Ole_Form& form, QWidget* parent_widget, Scale_Mode parent_scale, const QString& name)
    : QWidget(parent_widget),
      form_(form),
      parent_scale_(parent_scale),
      name_(name),
      back_color_(form.BackColor()),
      font_(Clone_Font(form.Font()))
{
    setObjectName(name);
}

void Ole_Frame::Set_BackColor(OLE_COLOR color)
{
    back_color_ = color;
    Palette_Zum_Hintergrund(*this, back_color_, form_.Host_Environment().Colors);
    update();
}

void Ole_Frame::Move(double left, double top, double width, double height)
{
    const Screen_Scale& s = form_.Host_Environment().Scale;
    // Each value is converted and rounded on its own, halves to the even pixel: a left of 2.5
    // pixels becomes 2, a width of 3.5 becomes 4. The last argument is true for vertical lengths.
    setGeometry(
        Round_Even(To_Pixels(s, parent_scale_, left, false)), Round_Even(To_Pixels(s, parent_scale_, top, true)),
        Round_Even(To_Pixels(s, parent_scale_, width, false)), Round_Even(To_Pixels(s, parent_scale_, height, true)));
}

void Ole_Frame::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Translate_Color(back_color_, form_.Host_Environment().Colors));
}
