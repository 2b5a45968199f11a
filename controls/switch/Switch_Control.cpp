/*
 * Draws a button face and turns mouse, key and focus events into changes of that face. Handlers
 * and setters change face_ or a property and call Redraw_Button, which compares State_Key with the
 * last key and paints only on a difference or when forced. A paint picks the frame for the current
 * state, then Draw_Picture lays out icon and caption. Hovering starts on a mouse move and is ended
 * by a polling timer. Nothing is painted between UserControl_Initialize and UserControl_Show.
 */
#include "controls/switch/Switch_Control.h"

#include "controls/switch/Container_Routines.h"
#include "controls/switch/Steuerelemente.h"
#include "hosting/Control_Site.h"

#include <QEvent>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>

namespace {
namespace hier {
// Blanks at both ends, as the face trims a caption.
QString Trim_Blanks(const QString& s)
{
    // Only blanks count, not tabs or line breaks. Two blanks, "ab" and one blank give a = 2 and b
    // = 4, so "ab" is left; a text of nothing but blanks ends with a = b and comes back empty.
    int a = 0, b = static_cast<int>(s.size());
    while (a < b && s[a] == QLatin1Char(' ')) ++a;
    while (b > a && s[b - 1] == QLatin1Char(' ')) --b;
    return s.mid(a, b - a);
}
}  // namespace hier
}  // namespace

// The module is kept by reference and has to outlive the control. Its Initializing flag, not a
// member here, decides whether the face may be drawn.
Switch_Control::Switch_Control(Switch_Module& module, QWidget* parent) : Ole_Control(parent), module_(module)
{
    Set_Surface_Scale_Mode(Scale_Mode::Pixels);
    Set_AutoRedraw(true);
    caption_ = new QLabel(this);
    caption_->setObjectName(QStringLiteral("Control_Caption"));
    caption_->setAlignment(Qt::AlignCenter);
    // The face is painted on the surface beneath, so the label must not cover it with a background
    // of its own.
    caption_->setAutoFillBackground(false);
    caption_->setAttribute(Qt::WA_TranslucentBackground);
    caption_->setContentsMargins(0, 0, 0, 0);
    caption_->setMargin(0);
    caption_->setIndent(0);
    caption_->setFocusPolicy(Qt::NoFocus);
    // The label only draws: every press, release and move goes to the
    // control's own surface, which the label moves about on (the hover and
    // pressed looks shift it by a pixel, the focus font resizes it). A press
    // taken by the label and its release looked for on the label lost
    // clicks on a desktop's window system.
    caption_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Stays hidden until Draw_Picture has given it a text and a place.
    caption_->hide();
    Apply_ForeColor();
}

Switch_Control::~Switch_Control() = default;

Ole_Timer& Switch_Control::Out_Control()
{
    // The timer is made on first use, so a control that is never hovered has none. A factory in
    // the environment takes precedence over Qt's, and the timer calls Hover_Tick every 10
    // milliseconds once enabled.
    if (!out_control_) {
        const Control_Environment& env = Environment();
        out_control_ = env.Timers ? env.Timers->Create_Timer() : Qt_Timer_Factory().Create_Timer();
        out_control_->Set_Interval(10);
        out_control_->On_Timer = [this] { Hover_Tick(); };
    }
    return *out_control_;
}

bool Switch_Control::Color_Ok(OLE_COLOR c) const
{
    bool ok = true;
    Screen_Color(c, &ok);
    return ok;
}

void Switch_Control::Apply_ForeColor()
{
    // The caption stands on the surface: its colours go with the surface's
    // back colour, and follow it at every redraw.
    QPalette pal = caption_->palette();
    pal.setColor(QPalette::Active, QPalette::WindowText, Screen_Color(m_ForeColor));
    pal.setColor(QPalette::Inactive, QPalette::WindowText, Screen_Color(m_ForeColor));
    // The grey sits in the palette's disabled group, so Qt switches to it by itself when the
    // control is disabled.
    pal.setColor(QPalette::Disabled, QPalette::WindowText, Screen_Color(Ole_System_Color(Sys_Color::Gray_Text)));
    // An equal palette may merely be inherited, so the label must also have one of its own before
    // the call can be skipped. Skipping matters because this runs at every paint.
    if (caption_->testAttribute(Qt::WA_SetPalette) && pal == caption_->palette()) return;
    caption_->setPalette(pal);
}

void Switch_Control::Apply_Caption_Cursor(const Picture_Ref& icon)
{
    // With no picture the label drops its own cursor and shows that of the surface.
    if (Picture_Handle(icon) != 0)
        caption_->setCursor(QCursor(QPixmap::fromImage(icon->Image())));
    else
        caption_->unsetCursor();
}

Ole_Error Switch_Control::Check_Integer(int32_t v)
{
    // The range of a 16-bit integer: 32767 passes, 32768 is an overflow. The error is both
    // recorded and returned.
    if (v >= -32768 && v <= 32767) return Ole_Error::None;
    Set_Last_Error(Ole_Error::Overflow);
    return Ole_Error::Overflow;
}

void Switch_Control::Release_Pictures()
{
    // Drops the control's hold on its pictures and cursors and stops the hover timer, so no tick
    // repaints the face afterwards.
    for (Picture_Holder* holder : {&enable_picture_, &switch_picture_}) {
        holder->AutoRedraw = false;
        holder->Picture = nullptr;
        holder->MouseIcon = nullptr;
    }
    Set_AutoRedraw(false);
    Set_Surface_MouseIcon(nullptr);
    Apply_Caption_Cursor(nullptr);
    Stop_Hover();
}

// Face ----------------------------------------------------------------------------

QString Switch_Control::State_Key() const
{
    // Everything drawn that a setter changes without forcing a paint must be part of this key, or
    // the change stays invisible. Fonts, pictures, border, text and back colours are missing from
    // it, which is why their setters pass true to Redraw_Button.
    QString key;
    key += Num_To_Text(Ole_Bool(face_.Mouse_Down));
    key += Num_To_Text(Ole_Bool(face_.Mouse_Over));
    key += Num_To_Text(Ole_Bool(isEnabled()));
    // This is the container colour read by the last paint, not the present one; a new container
    // colour therefore arrives through the forced redraw in UserControl_AmbientChanged.
    key += Num_To_Text(static_cast<int32_t>(face_.Last_Ambiente_BackColor));
    key += Key_Icon_Part();
    key += QLatin1String("0");
    key += Num_To_Text(Ole_Bool(m_ShowFocus));
    key += Num_To_Text(Ole_Bool(face_.Has_Focus));
    key += Num_To_Text(Key_On_State());
    key += Key_Switch_Part();
    key += Num_To_Text(m_Style);
    key += Num_To_Text(m_Alignment);
    key += m_Caption;
    key += m_SwitchCaption;
    key += Num_To_Text(Ole_Bool(m_Farbverlauf));
    key += Num_To_Text(static_cast<int32_t>(m_from_Color));
    key += Num_To_Text(static_cast<int32_t>(m_to_Color));
    key += Num_To_Text(m_Picture_Add_X);
    key += Num_To_Text(m_Picture_Add_Y);
    key += Num_To_Text(m_Text_Add_X);
    key += Num_To_Text(m_Text_Add_Y);
    return key;
}

void Switch_Control::Redraw_Button(int16_t& must_Draw)
{
    // Returns before the key is stored, so a skipped call cannot make a later one look up to date.
    if (module_.Initializing) return;
    const QString key = State_Key();
    if (must_Draw == 0 && key == face_.Draw_Key) return;
    face_.Draw_Key = key;
    // Read anew at each paint, also when the control uses its own back colour, as the key contains
    // it.
    face_.Last_Ambiente_BackColor = Container_BackColor_Of(*this);
    const OLE_COLOR back = m_BackColor_Auto_Ambiente ? face_.Last_Ambiente_BackColor : m_BackColor;
    if (!Color_Ok(back)) return;  // the surface refuses the colour: the paint is abandoned
    Set_Surface_BackColor(back);
    Apply_ForeColor();
    Cls();
    ++paint_count_;
    const Font_Ref font = (m_ShowFocus && face_.Has_Focus) ? m_Font_Focus : m_Font;
    // Emptied first, so that without a font Draw_Picture falls back to the widget's own instead of
    // the one from an earlier paint.
    schrift_.reset();
    if (font) {
        schrift_ = Qt_Font(*font, Environment().Scale);
        caption_->setFont(*schrift_);
    }

    // The order of the tests is the order of precedence: disabled beats pressed, pressed beats
    // hover. Pressed needs the button down and the mouse over, so dragging off the control with
    // the button held shows the resting face. Both frame values go by reference, and an inner
    // frame of 0 asks Draw_Frame to choose one.
    int16_t frame = 0, inner = 0, picture = 0;
    if (!isEnabled()) {
        frame = Frame_State::Disabled;
        Draw_Frame(frame, inner);
        picture = Picture_State::Disabled;
    } else if (face_.Mouse_Down && face_.Mouse_Over) {
        frame = Frame_State::Pressed;
        Draw_Frame(frame, inner);
        picture = Picture_State::Pressed;
    } else if (face_.Mouse_Over) {
        frame = Frame_State::Hover;
        Draw_Frame(frame, inner);
        picture = Picture_State::Hover;
    } else {
        // A toggle that is on has its own resting frame. Otherwise styles 0 to 3 get the normal
        // one, and for the remaining styles only the cleared surface lies under the picture.
        if (face_.Face_Style == ButtonStyle_Enum::Schalter && Frame_On()) {
            frame = Frame_State::Schalter_On;
            Draw_Frame(frame, inner);
        } else if (face_.Face_Style >= 0 && face_.Face_Style <= 3) {
            frame = Frame_State::Normal;
            Draw_Frame(frame, inner);
        }
        picture = Picture_State::Normal_2;
    }
    Draw_Picture(picture);
}

void Switch_Control::Fill_Disabled()
{
    // Box corners are inclusive, so the last column is W - 1.
    const int W = width(), H = height();
    Surface_Fill_Box(0, 0, W - 1, H - 1, Surface_BackColor());
}

void Switch_Control::Draw_Frame(int16_t& State, int16_t& Inner_Frame)
{
    const int W = width(), H = height();
    // A state of 0 leaves the background alone and draws only the lines further down.
    if (State != 0) {
        Cls();
        switch (State) {
        case Frame_State::Normal:
            if (m_Farbverlauf)
                Draw_XP_Farbverlauf();
            else
                Surface_Fill_Box(0, 0, W - 1, H - 1, Surface_BackColor());
            break;
        case Frame_State::Disabled:
            if (m_Farbverlauf)
                Draw_XP_Farbverlauf();
            else
                Fill_Disabled();
            break;
        case Frame_State::Schalter_On: Surface_Fill_Box(0, 0, W - 1, H - 1, Ole_RGB(224, 224, 215)); break;
        case Frame_State::Hover:
        case Frame_State::Pressed: {
            // A ramp holds one colour per pixel row, drawn from top to bottom.
            const std::vector<QRgb> rows = State == Frame_State::Hover ? Hover_Ramp(H) : Pressed_Ramp(H);
            if (rows.empty()) return;  // the ramp failed: the frame is abandoned
            for (size_t y = 0; y < rows.size(); ++y)
                Surface_Line_Rgb(0, static_cast<int>(y), W, static_cast<int>(y), rows[y]);
            break;
        }
        default: break;
        }
    }
    // Only 0 is replaced; a caller that names an inner frame keeps it. The choice is written back
    // through the reference.
    if (Inner_Frame == 0) Inner_Frame = Default_Inner_Frame(State, m_ShowFocus, face_.Has_Focus, m_BorderDraw);

    if (face_.Face_Style == ButtonStyle_Enum::Schalter && Frame_On()) {
        // Two nested outlines make the face look sunken: the darker c1 and c2 run along the top
        // and right, the lighter c3 and c4 along the bottom and left. With d = 1 on 80 by 24
        // pixels the outer one spans 1 to 78 and 1 to 22, the inner one 2 to 77 and 2 to 21.
        const int d = Pressed_In_Inset(Inner_Frame);
        const QRgb c1 = qRgb(209, 204, 193), c2 = qRgb(220, 216, 207), c3 = qRgb(234, 233, 227),
                   c4 = qRgb(247, 246, 243);
        Surface_Line_Rgb(d, d, W - 1 - d, d, c1);
        Surface_Line_Rgb(W - 1 - d, d, W - 1 - d, H - 1 - d, c1);
        Surface_Line_Rgb(d + 1, d + 1, W - 2 - d, d + 1, c2);
        Surface_Line_Rgb(W - 2 - d, d + 1, W - 2 - d, H - 2 - d, c2);
        Surface_Line_Rgb(d, H - 1 - d, W - 1 - d, H - 1 - d, c3);
        Surface_Line_Rgb(d, H - 1 - d, d, d, c3);
        Surface_Line_Rgb(d + 1, H - 2 - d, W - 2 - d, H - 2 - d, c4);
        Surface_Line_Rgb(d + 1, H - 2 - d, d + 1, d + 1, c4);
    }

    const Inner_Frame_Look look = Inner_Frame_Of(Inner_Frame);
    // A width of 0 means no border at all.
    if (look.Width == 0) return;
    QRgb color = look.Color;
    if (look.Uses_BorderColor) {
        bool ok = true;
        color = Screen_Color(m_BorderColor, &ok).rgb();
        // A border colour that cannot be resolved leaves the border out; the background already
        // drawn stays.
        if (!ok) return;
    }
    const OLE_COLOR ole = Ole_RGB(qRed(color), qGreen(color), qBlue(color));
    Surface_Box(0, 0, W - 1, H - 1, ole);
    // A border two pixels wide is a second box one pixel further in.
    if (look.Width == 2) Surface_Box(1, 1, W - 2, H - 2, ole);
}

void Switch_Control::Draw_XP_Farbverlauf()
{
    const int W = width();
    // One colour per row over the full height; an empty ramp draws nothing.
    const std::vector<QRgb> rows = XP_Ramp(m_from_Color, m_to_Color, height());
    for (size_t y = 0; y < rows.size(); ++y) Surface_Line_Rgb(0, static_cast<int>(y), W, static_cast<int>(y), rows[y]);
}

void Switch_Control::Draw_Picture(int16_t& State)
{
    // In other styles the text stays empty and the label is not measured anew.
    const bool caption_shown = m_Style == Style_Enum::Style_Text || m_Style == Style_Enum::Style_Text_Grafik;
    face_.Picture_Margin = 2;
    const bool on = Picture_On();
    QString text;
    if (caption_shown) {
        text = m_Caption;
        // The second caption replaces the first only in the on state and only if it holds more
        // than blanks.
        if (on && !hier::Trim_Blanks(m_SwitchCaption).isEmpty()) text = m_SwitchCaption;
        caption_->setText(text);
        caption_->setFont(schrift_ ? *schrift_ : font());
        caption_->adjustSize();
        // An empty label may still keep some width after adjustSize; set to 0, it takes no room in
        // the layout. The height stays.
        if (text.isEmpty()) caption_->resize(0, caption_->height());
    }
    const Picture_Holder& holder = on ? switch_picture_ : enable_picture_;
    Face_Layout_Input in;
    in.Style = m_Style;
    in.Alignment = m_Alignment;
    in.Scale_Width = Scale_Width();
    in.Scale_Height = Scale_Height();
    in.Picture_Width = holder.Width();
    in.Picture_Height = holder.Height();
    in.Label_Width = caption_->width();
    in.Label_Height = caption_->height();
    in.Picture_Add_X = m_Picture_Add_X;
    in.Picture_Add_Y = m_Picture_Add_Y;
    in.Text_Add_X = m_Text_Add_X;
    in.Text_Add_Y = m_Text_Add_Y;
    in.State = State;
    in.Margin = face_.Picture_Margin;
    // A first layout with the label's natural size, needed to learn how much room the caption
    // gets.
    Face_Layout f = Layout_Face(in);
    if (f.Caption_Shown && !text.isEmpty()) {
        // The whole caption inside the frame, in any font and at any scale:
        // narrowed where the room asks it, and its label as wide as the
        // text laid out unhinted, so that the label never cuts what a
        // scaled screen draws.
        const QFont passend = Caption_Font_For_Room(caption_->font(), text, f.Caption_Room);
        if (passend.stretch() != caption_->font().stretch()) {
            caption_->setFont(passend);
            caption_->adjustSize();
        }
        // Rounded up, so a need of 61.2 pixels makes the label 62 wide; it is never made narrower
        // than it already is.
        const int breite = std::max(caption_->width(), static_cast<int>(std::ceil(Caption_Need(passend, text))));
        if (breite != caption_->width()) caption_->resize(breite, caption_->height());
        // The positions were worked out for the old width, so a changed one needs a second layout.
        if (caption_->width() != in.Label_Width) {
            in.Label_Width = caption_->width();
            f = Layout_Face(in);
        }
    }

    if (f.Picture_Shown && Picture_Handle(holder.Picture) != 0) {
        // Fetched for the surface's pixel ratio, so the icon suits a scaled screen.
        const QImage image = holder.Picture->Image_At(Surface_Image().devicePixelRatio());
        const QRgb highlight = Screen_Color(Ole_System_Color(Sys_Color::Button_Highlight)).rgb();
        const QRgb shadow = Screen_Color(Ole_System_Color(Sys_Color::Button_Shadow)).rgb();
        // The shadow comes first, so that the icon lies over it.
        if (f.Has_Shadow)
            Draw_Icon(Surface_Image(), Surface_Lage(), image, f.Shadow_X, f.Shadow_Y, f.Area_W, f.Area_H,
                      Icon_Look::Silhouette, qRgb(192, 192, 192), highlight, shadow);
        Draw_Icon(Surface_Image(), Surface_Lage(), image, f.Image_X, f.Image_Y, f.Area_W, f.Area_H,
                  f.Disabled_Look ? Icon_Look::Disabled : Icon_Look::Normal, 0, highlight, shadow);
        // The icon was drawn straight into the surface's image, so the surface has to be told that
        // it changed.
        Surface_Updated();
    }
    // The caption is only hidden when it is not to be seen. Hiding it for
    // the length of a repaint (as a press repaints) would make the window
    // system layer forget that the press went to it, and the release of
    // that press, and with it the click, would reach nobody.
    // The caption is the control's child and goes grey and black with it,
    // also when its window is disabled and enabled again: set disabled
    // here, it would stay so after the window was enabled (Qt enables again
    // only the children it disabled itself).
    if (f.Caption_Shown) {
        // Moved before it is shown, so a hidden caption does not appear at its old place first.
        caption_->move(f.Label_X, f.Label_Y);
        caption_->show();
    } else {
        caption_->hide();
    }
}

void Switch_Control::Set_MouseIcon(const Picture_Ref& v)
{
    Set_Surface_MouseIcon(v);
    PropertyChanged(QStringLiteral("MouseIcon"));
}

void Switch_Control::Set_Picture(const Picture_Ref& v)
{
    enable_picture_.Picture = v;
    // The off picture matters only while the control is off. The redraw is forced because pictures
    // are not part of the state key; Set_SwitchPicture does the same for the on state.
    if (!Picture_On()) Redraw_Button(true);
    PropertyChanged(QStringLiteral("Picture"));
}

void Switch_Control::Set_SwitchPicture(const Picture_Ref& v)
{
    switch_picture_.Picture = v;
    if (Picture_On()) Redraw_Button(true);
    PropertyChanged(QStringLiteral("SwitchPicture"));
}

void Switch_Control::Refresh() { Redraw_Button(true); }

// Properties ---------------------------------------------------------------------------

void Switch_Control::Let_BackColor(OLE_COLOR v)
{
    m_BackColor = v;
    Redraw_Button(true);
    PropertyChanged(QStringLiteral("BackColor"));
}

void Switch_Control::Let_BackColor_Auto_Ambiente(bool v)
{
    m_BackColor_Auto_Ambiente = v;
    Redraw_Button(true);
    PropertyChanged(QStringLiteral("BackColor_Auto_Ambiente"));
}

void Switch_Control::Let_Alignment(int32_t v)
{
    m_Alignment = v;
    Redraw_Button();
    PropertyChanged(QStringLiteral("Alignment"));
}

void Switch_Control::Let_Farbverlauf(bool v)
{
    m_Farbverlauf = v;
    Redraw_Button();
    PropertyChanged(QStringLiteral("Farbverlauf"));
}

void Switch_Control::Let_BorderDraw(bool v)
{
    m_BorderDraw = v;
    Redraw_Button(true);
    PropertyChanged(QStringLiteral("BorderDraw"));
}

void Switch_Control::Let_Picture_Add_X(int16_t v)
{
    m_Picture_Add_X = v;
    Redraw_Button();
    PropertyChanged(QStringLiteral("Picture_Add_X"));
}

void Switch_Control::Let_Text_Add_X(int16_t v)
{
    m_Text_Add_X = v;
    Redraw_Button();
    PropertyChanged(QStringLiteral("Text_Add_X"));
}

void Switch_Control::Let_Text_Add_Y(int16_t v)
{
    m_Text_Add_Y = v;
    Redraw_Button();
    PropertyChanged(QStringLiteral("Text_Add_Y"));
}

void Switch_Control::Let_Picture_Add_Y(int16_t v)
{
    m_Picture_Add_Y = v;
    Redraw_Button();
    PropertyChanged(QStringLiteral("Picture_Add_Y"));
}

void Switch_Control::Let_Style(int32_t v)
{
    m_Style = v;
    Redraw_Button();
    PropertyChanged(QStringLiteral("Style"));
}

void Switch_Control::Let_Enabled(bool v)
{
    // No redraw here: a real change reaches changeEvent, which also covers the window being
    // disabled, while setting the same value again paints nothing.
    setEnabled(v);
    PropertyChanged(QStringLiteral("Enabled"));
}

void Switch_Control::changeEvent(QEvent* event)
{
    Ole_Control::changeEvent(event);
    // Disabled or enabled by itself or with its window (which a print
    // disables while it runs): the face shows the state it has now. Drawn
    // only when its own state changed, a face drawn while the window was
    // disabled stayed grey after it, as long as the control's value did
    // not change.
    if (event->type() != QEvent::EnabledChange) return;
    // A disabled widget gets no mouse events, so the release of a held button would never clear
    // these flags.
    face_.Mouse_Down = false;
    face_.Mouse_Over = false;
    Stop_Hover();
    Redraw_Button();
}

void Switch_Control::Set_Font(const Font_Ref& v)
{
    m_Font = v;
    Redraw_Button(true);
    PropertyChanged(QStringLiteral("Font"));
}

void Switch_Control::Set_Font_Focus(const Font_Ref& v)
{
    m_Font_Focus = v;
    Redraw_Button(true);
    PropertyChanged(QStringLiteral("Font_Focus"));
}

void Switch_Control::Let_ForeColor(OLE_COLOR v)
{
    m_ForeColor = v;
    Apply_ForeColor();
    Redraw_Button(true);
    PropertyChanged(QStringLiteral("ForeColor"));
}

void Switch_Control::Let_from_Color(OLE_COLOR v)
{
    m_from_Color = v;
    Redraw_Button(true);
    PropertyChanged(QStringLiteral("from_Color"));
}

void Switch_Control::Let_BorderColor(OLE_COLOR v)
{
    m_BorderColor = v;
    Redraw_Button(true);
    PropertyChanged(QStringLiteral("BorderColor"));
}

void Switch_Control::Let_to_Color(OLE_COLOR v)
{
    m_to_Color = v;
    Redraw_Button(true);
    PropertyChanged(QStringLiteral("to_Color"));
}

void Switch_Control::Let_MousePointer(int16_t v)
{
    Set_Surface_MousePointer(v);
    PropertyChanged(QStringLiteral("MousePointer"));
}

void Switch_Control::Let_Caption(const QString& v)
{
    m_Caption = v;
    if (!Picture_On()) Redraw_Button(true);
    PropertyChanged(QStringLiteral("Caption"));
}

void Switch_Control::Let_SwitchCaption(const QString& v)
{
    m_SwitchCaption = v;
    // No force needed, since this caption is part of the state key.
    if (Picture_On()) Redraw_Button();
    PropertyChanged(QStringLiteral("SwitchCaption"));
}

void Switch_Control::Let_ShowFocus(bool v)
{
    m_ShowFocus = v;
    Redraw_Button();
    PropertyChanged(QStringLiteral("ShowFocus"));
}

// Life cycle and interaction --------------------------------------------------------------

void Switch_Control::UserControl_Initialize() { module_.Initializing = true; }

void Switch_Control::UserControl_Resize()
{
    Redraw_Button(true);
    emit Resize();
}

void Switch_Control::UserControl_Show()
{
    // Cleared before the redraw, which would otherwise return at once.
    module_.Initializing = false;
    Redraw_Button(true);
}

void Switch_Control::UserControl_AmbientChanged(const QString& name)
{
    if (name == QLatin1String("BackColor") && m_BackColor_Auto_Ambiente) Redraw_Button(true);
}

void Switch_Control::UserControl_EnterFocus()
{
    face_.Has_Focus = true;
    // Has_Focus is part of the key, so the change alone brings about the paint.
    if (m_ShowFocus) Redraw_Button();
}

void Switch_Control::UserControl_ExitFocus()
{
    face_.Has_Focus = false;
    if (m_ShowFocus) Redraw_Button(true);
}

void Switch_Control::Label_Coordinates(float& x, float& y) const
{
    // The surface's scale is pixels.
    if (!caption_->isVisible()) return;
    // Rounded down rather than towards zero, so -0.5 becomes -1 and stays outside a label that
    // begins at 0.
    const QPoint p(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)));
    if (!caption_->geometry().contains(p)) return;
    // Over the caption, listeners get coordinates counted from the label's corner: with the label
    // at 20, 5 the point 25, 9 is reported as 5, 4. Elsewhere the values stay as they came.
    x -= static_cast<float>(caption_->x());
    y -= static_cast<float>(caption_->y());
}

void Switch_Control::UserControl_MouseDown(int16_t Button, int16_t Shift, float X, float Y)
{
    Label_Coordinates(X, Y);
    // State and face change before the signal, so a listener already finds the pressed look.
    face_.Mouse_Down = true;
    Redraw_Button();
    emit MouseDown(Button, Shift, X, Y);
}

void Switch_Control::UserControl_MouseUp(int16_t Button, int16_t Shift, float X, float Y)
{
    Label_Coordinates(X, Y);
    face_.Mouse_Down = false;
    Redraw_Button();
    emit MouseUp(Button, Shift, X, Y);
}

void Switch_Control::UserControl_MouseMove(int16_t Button, int16_t Shift, float X, float Y)
{
    Label_Coordinates(X, Y);
    // Only the first move onto a resting face starts the hover; later moves are just passed on.
    // The timer has to run from here, because it is what notices the mouse leaving.
    if (!face_.Mouse_Over && !face_.Mouse_Down) {
        face_.Mouse_Over = true;
        Redraw_Button();
        Out_Control().Set_Enabled(true);
    }
    emit MouseMove(Button, Shift, X, Y);
}

void Switch_Control::Hover_Tick()
{
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    const int left = origin.x(), top = origin.y(), right = left + width(), bottom = top + height();
    const Control_Environment& env = Environment();
    const QPoint p = env.Cursor ? env.Cursor->Screen_Pos() : Qt_Cursor_Source().Screen_Pos();
    // The edges themselves do not count: with left 100 and width 50, x from 101 to 149 is inside.
    const bool inside = left < p.x() && p.x() < right && top < p.y() && p.y() < bottom;
    if (inside) {
        // Reached when the mouse comes back with the button still held; the pressed look returns.
        if (!face_.Mouse_Over) {
            face_.Mouse_Over = true;
            Redraw_Button();
        }
        return;
    }
    face_.Mouse_Over = false;
    // With the button held the timer runs on, so that a return onto the control is noticed.
    if (!face_.Mouse_Down) Stop_Hover();
    Redraw_Button();
}

void Switch_Control::Clicked()
{
    // The face is put to rest and the timer stopped before Click goes out, so a handler that takes
    // long or opens a dialog leaves no pressed or hovered button behind it.
    face_.Mouse_Over = false;
    face_.Mouse_Down = false;
    Redraw_Button();
    Stop_Hover();
    emit Click();
}

void Switch_Control::UserControl_KeyDown(int16_t& KeyCode, int16_t& Shift) { emit KeyDown(KeyCode, Shift); }
void Switch_Control::UserControl_KeyUp(int16_t& KeyCode, int16_t& Shift) { emit KeyUp(KeyCode, Shift); }

void Switch_Control::UserControl_KeyPress(int16_t& KeyAscii)
{
    // Space and Enter act as a click. The code is set to 0 before On_Click, so KeyPress still
    // follows the click but reports 0.
    if (KeyAscii == 32 || KeyAscii == 13) {
        KeyAscii = 0;
        On_Click();
    }
    emit KeyPress(KeyAscii);
}
