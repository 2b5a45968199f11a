// Input: the strip's window and its mouse (hover marks with the leave
// watch, clicks), the keys, the wheel, the scroll buttons with their repeat,
// and the page scroll bars.
#include "controls/tab2/Tab_Control_Intern.h"

#include "controls/switch/button/UVO_2013_Button.h"
#include "hosting/Bilddichte.h"
#include "hosting/Bildlauf.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

namespace {
namespace hier {

// The strip's window: shows the painted strip and hands its mouse to the control.
class Strip_Widget final : public QWidget {
public:
    explicit Strip_Widget(Tab_Control& control) : QWidget(&control), control_(control)
    {
        setObjectName(QStringLiteral("Tab_Pic"));
        setMouseTracking(true);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // A strip painted for another density (the window went to another
        // screen, or is rendered into a picture) is painted anew for this one.
        const qreal dichte = Bilddichte(p);
        if (!control_.Strip_Image().isNull() && control_.Strip_Image().devicePixelRatio() != dichte)
            control_.Paint_Strip_Image_At(dichte);
        p.drawImage(0, 0, control_.Strip_Image());
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        // As a click on the control's own surface (Tab_Control::mousePressEvent).
        if (control_.isEnabled()) control_.setFocus(Qt::MouseFocusReason);
        pressed_ = true;
        control_.Strip_MouseDown(Mouse_Button_Of(e->button()), Shift_State_Of(e->modifiers()), Local_X(e),
                                 float(e->position().y()));
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (!pressed_) return;
        pressed_ = false;
        control_.Strip_MouseUp(Mouse_Button_Of(e->button()), Shift_State_Of(e->modifiers()), Local_X(e),
                               float(e->position().y()));
        if (rect().contains(e->position().toPoint())) control_.Strip_Click();
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        control_.Strip_MouseMove(Mouse_Button_Of(e->buttons()), Shift_State_Of(e->modifiers()), Local_X(e),
                                 float(e->position().y()));
    }

private:
    // Strip coordinates start at the shift.
    float Local_X(const QMouseEvent* e) const { return float(e->position().x()) + float(control_.Shift().Scroll_X); }
    Tab_Control& control_;
    bool pressed_ = false;
};

void Step_Bar(QScrollBar* bar, bool active, int delta)
{
    if (!active) return;
    const int v = std::clamp(bar->value() + delta, bar->minimum(), bar->maximum());
    if (v != bar->value()) bar->setValue(v);
}

}  // namespace hier
}  // namespace

QWidget* New_Strip_Widget(Tab_Control& control) { return new hier::Strip_Widget(control); }

QString Tab_Control::Strip_ToolTip() const { return strip_->toolTip(); }

void Tab_Control::Scroll_Left() { hier::Step_Bar(hscroll_, s_.HScroll_Active, -hscroll_->pageStep()); }
void Tab_Control::Scroll_Right() { hier::Step_Bar(hscroll_, s_.HScroll_Active, hscroll_->pageStep()); }
void Tab_Control::Scroll_Up() { hier::Step_Bar(vscroll_, s_.VScroll_Active, -vscroll_->pageStep()); }
void Tab_Control::Scroll_Down() { hier::Step_Bar(vscroll_, s_.VScroll_Active, vscroll_->pageStep()); }

void Tab_Control::set_Scroll_to_Left_Top()
{
    if (!vscroll_->isHidden()) vscroll_->setValue(vscroll_->minimum());
    if (!hscroll_->isHidden()) hscroll_->setValue(hscroll_->minimum());
}
// Mouse, keys, wheel, scrolling ----------------------------------------------------------

void Tab_Control::Strip_MouseDown(int16_t Button, int16_t Shift, float X, float Y)
{
    s_.Mouse.Button = Button;
    s_.Mouse.Shift = Shift;
    s_.Mouse.X = X;
    s_.Mouse.Y = Y;
}

void Tab_Control::Strip_MouseUp(int16_t Button, int16_t Shift, float X, float Y)
{
    Strip_MouseDown(Button, Shift, X, Y);
}

void Tab_Control::Strip_MouseMove(int16_t Button, int16_t Shift, float X, float Y)
{
    Ensure_Timers();
    if (mouse_timer_) mouse_timer_->Set_Enabled(false);
    Tab_Mouse& m = s_.Mouse;
    m.Shift = Shift;
    m.X = X;
    m.Y = Y;
    m.Point_X = Round_Even(X);
    m.Point_Y = Round_Even(Y);
    m.Tab_Index = 0;
    int32_t under = 0;
    bool change = false;
    for (int32_t i = 1; i <= s_.Tab_Count; ++i) {
        Tab_Record& t = s_.Tab(i);
        if (Point_in_Tab(t, m.Point_X, m.Point_Y)) {
            m.Tab_Index = i;
            under = i;
            if (!t.selected && !t.Mouse_Over) {
                Set_Mouse_Over(s_, i);
                change = true;
                break;
            }
        } else if (t.Mouse_Over) {
            Clear_Mouse_Over(s_);
            change = true;
        }
    }
    if (change) {
        if (s_.Active_Tab > 0 && s_.Active_Tab <= s_.Tab_Count)
            if (QWidget* focus = QApplication::focusWidget()) s_.Tab(s_.Active_Tab).Focus_Target = focus;
        Tab_Redraw(true);
        QString tip = s_.P.Tab_ToolTipText;
        if (m.Tab_Index != 0) {
            tip = s_.Tab(m.Tab_Index).ToolTipText;
            if (tip.isEmpty()) tip = s_.P.Tab_ToolTipText;
        }
        strip_->setToolTip(tip);
    }
    if (!mouse_in_) {
        mouse_in_ = true;
        if (s_.Tab_Count > 0)
            Raise([this] {
                const int32_t a = s_.Active_Tab;
                With_Tab_Names(s_, a, [&](QString& k, QString& t) { emit TabMouseEnter(a, k, t); });
            });
    }
    if (s_.Tab_Count > 0)
        Raise([&] {
            With_Tab_Names(s_, under,
                           [&](QString& k, QString& t) { emit TabMouseMove(Button, Shift, X, Y, under, k, t); });
        });
    if (mouse_timer_) mouse_timer_->Set_Enabled(true);
}

bool Tab_Control::Cursor_Over(QWidget* w) const
{
    const Control_Environment& env = Environment();
    const QPoint c = env.Cursor ? env.Cursor->Screen_Pos() : QCursor::pos();
    const QPoint tl = w->mapToGlobal(QPoint(0, 0));
    return c.x() >= tl.x() && c.x() <= tl.x() + w->width() && c.y() >= tl.y() && c.y() <= tl.y() + w->height();
}

void Tab_Control::Mouse_Timer_Tick()
{
    mouse_timer_->Set_Enabled(false);
    if (Cursor_Over(strip_)) {
        mouse_timer_->Set_Enabled(true);
        return;
    }
    mouse_in_ = false;
    Raise([this] {
        const int32_t a = s_.Active_Tab;
        With_Tab_Names(s_, a, [&](QString& k, QString& t) { emit TabMouseLeave(a, k, t); });
    });
    Clear_Mouse_Over(s_);
    Tab_Redraw(true);
}

void Tab_Control::Strip_Click()
{
    const int32_t i = s_.Mouse.Tab_Index;
    if (!isEnabled() || i == 0) return;
    const bool left = s_.Mouse.Button == 1;
    if (left) activate_Tab(i, QString(), QString());
    Raise([&] {
        const Tab_Mouse m = s_.Mouse;
        With_Tab_Names(s_, i, [&](QString& k, QString& t) {
            emit TabMouseClick(int16_t(m.Button), m.Shift, m.X, m.Y, i, k, t, left);
        });
    });
}

void Tab_Control::Step_Strip(bool left)
{
    if (!(left ? Tab_Step_Left(s_, shift_) : Tab_Step_Right(s_, shift_))) return;
    Tab_Redraw(false);
    Tab_Redraw(true);
    emit TabSrcollTab(shift_.Left_Tab_Index);
}

void Tab_Control::Move_Left_Tick()
{
    move_left_timer_->Set_Enabled(false);
    Step_Strip(true);
    if (scroll_button_down_) move_left_timer_->Set_Interval(50);
    if (shift_.Left_Button_Down) move_left_timer_->Set_Enabled(true);
}

void Tab_Control::Move_Right_Tick()
{
    move_right_timer_->Set_Enabled(false);
    Step_Strip(false);
    if (scroll_button_down_) move_right_timer_->Set_Interval(50);
    if (shift_.Right_Button_Down) move_right_timer_->Set_Enabled(true);
}

void Tab_Control::Left_Button_MouseDown()
{
    Ensure_Timers();
    if (!move_left_timer_) return;
    shift_.Left_Button_Down = true;
    move_left_timer_->Set_Interval(250);
    Move_Left_Tick();
    scroll_button_down_ = true;
}

void Tab_Control::Left_Button_MouseUp()
{
    Ensure_Timers();
    if (!move_left_timer_) return;
    move_left_timer_->Set_Enabled(false);
    shift_.Left_Button_Down = false;
    scroll_button_down_ = false;
}

void Tab_Control::Right_Button_MouseDown()
{
    Ensure_Timers();
    if (!move_right_timer_) return;
    shift_.Right_Button_Down = true;
    move_right_timer_->Set_Interval(250);
    Move_Right_Tick();
    scroll_button_down_ = true;
}

void Tab_Control::Right_Button_MouseUp()
{
    Ensure_Timers();
    if (!move_right_timer_) return;
    move_right_timer_->Set_Enabled(false);
    shift_.Right_Button_Down = false;
    scroll_button_down_ = false;
}

void Tab_Control::UserControl_KeyDown(int16_t& KeyCode, int16_t& Shift)
{
    Raise([&] { emit KeyDown(KeyCode, Shift); });
}

void Tab_Control::UserControl_KeyPress(int16_t& KeyAscii)
{
    Raise([&] { emit KeyPress(KeyAscii); });
}

void Tab_Control::UserControl_KeyUp(int16_t& KeyCode, int16_t& Shift)
{
    if (s_.Tab_Count > 1) {
        const int32_t a = s_.Active_Tab;
        switch (KeyCode) {
        case 37:
            if (a > 1) set_Tab_Index_Tasten(a - 1);
            break;
        case 39:
            if (a < s_.Tab_Count) set_Tab_Index_Tasten(a + 1);
            break;
        case 36: set_Tab_Index_Tasten(1); break;
        case 35: set_Tab_Index_Tasten(s_.Tab_Count); break;
        default: break;
        }
    }
    Raise([&] { emit KeyUp(KeyCode, Shift); });
}

void Tab_Control::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    Ole_Control::mousePressEvent(event);
}

void Tab_Control::wheelEvent(QWheelEvent* event)
{
    int32_t keys = 0;
    if (event->modifiers() & Qt::ShiftModifier) keys |= 4;
    if (event->modifiers() & Qt::ControlModifier) keys |= 8;
    Wheel_Turned(event->angleDelta().y(), keys);
    event->accept();
}

bool Tab_Control::eventFilter(QObject* watched, QEvent* event)
{
    // A click leaves the page where it stands, so that the click lands on
    // what the user aimed at; the keys (Tab, Enter's chain, an access key)
    // and the focus the program gives bring the control into view. The keys
    // handed back as a window, a list or the menu bar closes over the page
    // go back to where they were, and the page stays where the user left it.
    if (event->type() == QEvent::FocusIn) {
        const Qt::FocusReason grund = static_cast<QFocusEvent*>(event)->reason();
        if (watched->isWidgetType() && grund != Qt::MouseFocusReason && grund != Qt::ActiveWindowFocusReason &&
            grund != Qt::PopupFocusReason && grund != Qt::MenuBarFocusReason)
            Fokus_Zeigen(static_cast<QWidget*>(watched), grund == Qt::OtherFocusReason);
        return false;
    }
    if (event->type() == QEvent::Wheel) {
        for (int32_t i = 1; i <= s_.Tab_Count; ++i)
            if (s_.Tab(i).Frame.data() == watched) {
                wheelEvent(static_cast<QWheelEvent*>(event));
                return true;
            }
    }
    return Ole_Control::eventFilter(watched, event);
}

void Tab_Control::Wheel_Turned(int32_t turn, int32_t keys)
{
    const bool strip = variant_.Scroll_Buttons && shift_.Buttons_Visible;
    if (!s_.P.Scroll_Mouse || turn == 0) return;
    if (!strip && !s_.HScroll_Active && !s_.VScroll_Active) return;
    if (!isEnabled() || s_.Active_Tab == 0 || !Cursor_Over(this)) return;
    if (!s_.HScroll_Active && !s_.VScroll_Active) {
        if (turn > 0) {
            if (shift_.Left_Tab_Index < 1 || !Tab_Step_Left(s_, shift_)) return;
            if (shift_.Left_Tab_Index <= 1) shift_.Left_Button_Down = false;
        } else {
            if (!Tab_Step_Right(s_, shift_)) return;
            if (shift_.Left_Tab_Index >= shift_.Max_Left_Tab_Index) shift_.Right_Button_Down = false;
        }
        Tab_Redraw(false);
        Tab_Redraw(true);
        emit TabSrcollTab(shift_.Left_Tab_Index);
        return;
    }
    const bool horizontal = !s_.VScroll_Active || (s_.HScroll_Active && keys == 8);
    if (horizontal)
        turn > 0 ? Scroll_Left() : Scroll_Right();
    else
        turn > 0 ? Scroll_Up() : Scroll_Down();
}

void Tab_Control::Fokus_Zeigen(QWidget* fokus, bool eintritt)
{
    const int32_t a = s_.Active_Tab;
    if (!fokus || a <= 0 || a > s_.Tab_Count) return;
    const Tab_Record& t = s_.Tab(a);
    QWidget* frame = As_Widget(t.Frame);
    if (!frame || t.sizeable || (!s_.HScroll_Active && !s_.VScroll_Active) || !frame->isAncestorOf(fokus)) return;
    const QWidget* control = Gezeigtes_Steuerelement(fokus, frame);
    const QRect r(control->mapTo(frame, QPoint(0, 0)), control->size());
    const QPoint jetzt(s_.HScroll_Active ? hscroll_->value() : 0, s_.VScroll_Active ? vscroll_->value() : 0);
    // The page as the user left it shows the control the page gives the
    // keys: it stays so, also where a caption or a heading lies outside.
    if ((seitenwechsel_ || (eintritt && control == As_Widget(t.Seitenfokus))) &&
        QRect(jetzt, QSize(s_.Client_Width, s_.Client_Height)).contains(r))
        return;
    const QRect caption = Steuerelement_Beschriftung(control, frame);
    const QPoint max(s_.HScroll_Active ? hscroll_->maximum() : 0, s_.VScroll_Active ? vscroll_->maximum() : 0);
    const QLabel* kopf = Gruppen_Überschrift(control, frame);
    QPoint ziel = Page_Scroll_To_Show(jetzt, QSize(s_.Client_Width, s_.Client_Height), r, caption,
                                      Kopf_Ort(kopf, frame), Kopf_Angeheftet(kopf), max);
    // Scrolled up to a heading in the page's first row, the page goes on to
    // its top where only its margin lies above and the area holds all from
    // there down to the control: the heading's top would cut the buttons
    // beside it.
    const QRect gezeigt = r | caption | Kopf_Ort(kopf, frame);
    if (kopf && ziel.y() > 0 && ziel.y() < jetzt.y() && gezeigt.bottom() < s_.Client_Height &&
        !Etwas_Darüber(gezeigt.top(), frame))
        ziel.setY(0);
    // So across, to a heading of the page's first column: the page goes on
    // to its left edge, else its margin alone stays cut off and the column
    // touches the area's edge.
    if (kopf && ziel.x() > 0 && ziel.x() < jetzt.x() && gezeigt.right() < s_.Client_Width &&
        !Etwas_Links(gezeigt.left(), frame))
        ziel.setX(0);
    // The bars stand where the page stands (Place_Frames): setting one moves
    // the page by Page_Scrolled, as a move of the bar by the mouse does.
    if (s_.HScroll_Active) hscroll_->setValue(ziel.x());
    if (s_.VScroll_Active) vscroll_->setValue(ziel.y());
}

void Tab_Control::Page_Scrolled(bool horizontal)
{
    QScrollBar* bar = horizontal ? hscroll_ : vscroll_;
    const int32_t a = s_.Active_Tab;
    if (a <= 0 || a > s_.Tab_Count) return;
    QWidget* frame = As_Widget(s_.Tab(a).Frame);
    if (!frame) return;
    // The columns' headings stay at the area's top as the page scrolls down.
    if (!horizontal) Köpfe_Anheften(frame, bar->isHidden() ? 0 : bar->value());
    if (bar->isHidden()) return;
    const Tab_Rect& c = s_.Tab_Client;
    const QPoint now = frame->pos();
    const QPoint target =
        Frame_Target(frame, horizontal ? QPoint(c.Left - bar->value(), 0) : QPoint(0, c.Top - bar->value()));
    frame->move(horizontal ? QPoint(target.x(), now.y()) : QPoint(now.x(), target.y()));
    Clip_To_Page(frame);
    Raise([this] { emit Scroll(); });
}
