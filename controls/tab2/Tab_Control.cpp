#include "controls/tab2/Tab_Control.h"

#include "common/Message.h"
#include "controls/switch/Container_Routines.h"
#include "controls/switch/button/UVO_2013_Button.h"
#include "hosting/Control_Site.h"
#include "hosting/Ole_Form.h"
#include "hosting/Bag_Keys.h"
#include "hosting/Ole_Variant.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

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
        p.drawImage(0, 0, control_.Strip_Image());
    }
    void mousePressEvent(QMouseEvent* e) override
    {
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

class Font_Measure final : public Text_Measure {
public:
    Font_Measure(const QFont& normal, const QFont& selected) : normal_(normal), selected_(selected) {}
    QSize Measure(const QString& padded, bool selected) const override
    {
        const QFontMetrics& fm = selected ? selected_ : normal_;
        return QSize(fm.horizontalAdvance(padded), fm.height());
    }

private:
    QFontMetrics normal_;
    QFontMetrics selected_;
};

QWidget* As_Widget(QObject* o) { return qobject_cast<QWidget*>(o); }

// A small dark triangle pointing left or right.
QImage Arrow_Icon(bool left)
{
    QImage img(8, 8, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    for (int k = 0; k < 4; ++k)
        for (int y = 3 - k; y <= 4 + k; ++y) img.setPixel(left ? 2 + k : 5 - k, y, qRgb(64, 64, 64));
    return img;
}

QString Form_Name(QWidget* form)
{
    if (auto* f = qobject_cast<Ole_Form*>(form)) return f->Name();
    return form ? form->objectName() : QString();
}

}  // namespace

Tab_Control::Tab_Control(Tab_State& state, const Tab_Variant& variant, QWidget* parent)
    : Ole_Control(parent), s_(state), variant_(variant)
{
    Set_Surface_Scale_Mode(Scale_Mode::Pixels);
    Set_AutoRedraw(true);
    Set_Surface_BackColor(Ole_System_Color(Sys_Color::Info_Back));
    strip_ = new Strip_Widget(*this);
    hscroll_ = new QScrollBar(Qt::Horizontal, this);
    hscroll_->setObjectName(QStringLiteral("HScroll"));
    hscroll_->hide();
    vscroll_ = new QScrollBar(Qt::Vertical, this);
    vscroll_->setObjectName(QStringLiteral("VScroll"));
    vscroll_->hide();
    connect(hscroll_, &QScrollBar::valueChanged, this, [this] { Page_Scrolled(true); });
    connect(vscroll_, &QScrollBar::valueChanged, this, [this] { Page_Scrolled(false); });
    decker_ = new QLabel(this);
    decker_->setObjectName(QStringLiteral("Decker"));
    decker_->hide();
    setFocusPolicy(Qt::StrongFocus);
}

Tab_Control::~Tab_Control() = default;

// Member order shared by both strips (properties first to last).
QStringList Tab_Control::Property_Order(const QString& window_handle)
{
    return {window_handle,
            QStringLiteral("hdc"),
            QStringLiteral("ActiveForm"),
            QStringLiteral("Enabled"),
            QStringLiteral("Visible"),
            QStringLiteral("Font"),
            QStringLiteral("Font_Selected"),
            QStringLiteral("MouseIcon"),
            QStringLiteral("MousePointer"),
            QStringLiteral("BackColor"),
            QStringLiteral("BackColor_Tab"),
            QStringLiteral("BorderColor"),
            QStringLiteral("BorderColor_Control"),
            QStringLiteral("BorderColor_Over"),
            QStringLiteral("BorderColor_Focus"),
            QStringLiteral("ForeColor_Text"),
            QStringLiteral("ForeColor_Text_Disabled"),
            QStringLiteral("Tab_ToolTipText"),
            QStringLiteral("Scroll_Mouse"),
            QStringLiteral("Show_Error"),
            QStringLiteral("Margin_all"),
            QStringLiteral("Farbverlauf"),
            QStringLiteral("Focus_draw"),
            QStringLiteral("Tab_BackColor_draw"),
            QStringLiteral("Tab_BackGround_from_Parent"),
            QStringLiteral("Margin_Top"),
            QStringLiteral("Margin_Text"),
            QStringLiteral("Margin_Left"),
            QStringLiteral("Margin_Right"),
            QStringLiteral("Margin_Bottom"),
            QStringLiteral("Can_SetParent"),
            QStringLiteral("Tab_min_Width"),
            QStringLiteral("get_Tab_Count"),
            QStringLiteral("get_Tab_Header_Height"),
            QStringLiteral("get_Tab_Client"),
            QStringLiteral("get_Tab_Client_on_Screen"),
            QStringLiteral("get_Tab_Index"),
            QStringLiteral("get_Tab_RECT"),
            QStringLiteral("get_Tab_RECT_to_Screen"),
            QStringLiteral("get_Tab_sizeable"),
            QStringLiteral("get_Tab_draw_Border"),
            QStringLiteral("get_Tab_Picture"),
            QStringLiteral("get_Tab_Text"),
            QStringLiteral("get_Tab_Key"),
            QStringLiteral("get_Tab_Enabled"),
            QStringLiteral("get_Tab_Visible")};
}

QStringList Tab_Control::Read_Only(const QStringList& properties)
{
    QStringList read_only;
    for (const QString& p : properties)
        if (p.startsWith(QLatin1String("get_")) || p.compare(QLatin1String("hwnd"), Qt::CaseInsensitive) == 0 ||
            p == QLatin1String("hdc") || p == QLatin1String("ActiveForm"))
            read_only << p;
    return read_only;
}

QStringList Tab_Control::Event_Order(bool with_scroll_tab)
{
    QStringList events{QStringLiteral("TabMouseClick"),   QStringLiteral("TabMouseMove"),
                       QStringLiteral("TabMouseEnter"),   QStringLiteral("TabMouseLeave"),
                       QStringLiteral("TabBeforeChange"), QStringLiteral("TabChange")};
    if (with_scroll_tab) events << QStringLiteral("TabSrcollTab");
    events << QStringLiteral("KeyPress") << QStringLiteral("KeyDown") << QStringLiteral("KeyUp")
           << QStringLiteral("Resize") << QStringLiteral("Scroll");
    return events;
}

// Life cycle -------------------------------------------------------------------

void Tab_Control::UserControl_Initialize()
{
    not_shown_ = true;
    if (variant_.Scroll_Buttons) Create_Scroll_Buttons();
    if (!variant_.Scroll_Buttons) {
        // Creating a plain strip resets six colours for every instance of the thread.
        s_.P.BorderColor = Ole_RGB(137, 140, 149);
        s_.P.BorderColor_Control = Ole_RGB(137, 140, 149);
        s_.P.BorderColor_Over = Ole_RGB(60, 127, 177);
        s_.P.BorderColor_Focus = Ole_RGB(128, 128, 128);
        s_.P.ForeColor_Text = Ole_RGB(0, 0, 0);
        s_.P.ForeColor_Text_Disabled = Ole_RGB(156, 156, 156);
    }
}

// The two buttons at the right end of the strip, as designed: 300 x 240
// twips, white, with the suite's border and an arrow each.
void Tab_Control::Create_Scroll_Buttons()
{
    if (left_button_) return;
    const Screen_Scale& scale = Environment().Scale;
    auto make = [&](const QString& name, bool left) {
        Site_Host::Placement where;
        where.Name = name;
        where.Width = scale.To_Pixels_X(300);
        where.Height = scale.To_Pixels_Y(240);
        where.Visible = false;
        auto b = std::make_unique<UVO_2013_Button_>(button_module_);
        UVO_2013_Button_* raw = b.get();
        Place(std::move(b), *this, where);
        raw->setObjectName(name);
        raw->Let_BackColor(0xFFFFFF);
        raw->Let_Style(Style_Enum::Style_Grafik);
        raw->Let_Alignment(Alignment_Enum::Zentriert_Links);
        raw->Let_BorderDraw(true);
        raw->Let_BorderColor(13339754);
        raw->Let_Farbverlauf(false);
        raw->Let_from_Color(0xFFFFFF);
        raw->Let_to_Color(16119285);
        raw->Let_ShowFocus(true);
        raw->Set_Picture(New_Picture(Arrow_Icon(left)));
        connect(raw, &Switch_Control::MouseDown, this, [this, left](int16_t&, int16_t&, float&, float&) {
            left ? Left_Button_MouseDown() : Right_Button_MouseDown();
        });
        connect(raw, &Switch_Control::MouseUp, this, [this, left](int16_t&, int16_t&, float&, float&) {
            left ? Left_Button_MouseUp() : Right_Button_MouseUp();
        });
        // The control previews the keys typed while a scroll button has the focus.
        connect(raw, &Switch_Control::KeyDown, this, [this](int16_t& k, int16_t& sh) { UserControl_KeyDown(k, sh); });
        connect(raw, &Switch_Control::KeyUp, this, [this](int16_t& k, int16_t& sh) { UserControl_KeyUp(k, sh); });
        connect(raw, &Switch_Control::KeyPress, this, [this](int16_t& k) { UserControl_KeyPress(k); });
        raw->hide();
        return raw;
    };
    left_button_ = make(QStringLiteral("Left_Button"), true);
    right_button_ = make(QStringLiteral("Right_Button"), false);
}

void Tab_Control::Place_Scroll_Buttons()
{
    if (!left_button_) return;
    const OLE_COLOR border = s_.P.BorderColor_Control, back = Surface_BackColor();
    for (UVO_2013_Button_* b : {left_button_, right_button_}) {
        if (b->BorderColor() != border) b->Let_BorderColor(border);
        if (b->BackColor() != back) b->Let_BackColor(back);
    }
    auto place = [this](UVO_2013_Button_* b, const Tab_Bar& g, bool enabled) {
        b->setGeometry(g.Left - shift_.Scroll_X, g.Top, g.Width, g.Height);
        if (b->isEnabled() != enabled) b->Let_Enabled(enabled);
        b->setVisible(g.Visible);
        if (g.Visible) b->raise();
    };
    place(left_button_, layout_.Left_Button, layout_.Left_Button_Enabled);
    place(right_button_, layout_.Right_Button, layout_.Right_Button_Enabled);
    // The right button lies in front where the two overlap.
    if (layout_.Right_Button.Visible) right_button_->raise();
}

// The timers come from the host's environment, known once the control is placed.
void Tab_Control::Ensure_Timers()
{
    if (mouse_timer_) return;
    const Control_Environment& env = Environment();
    std::shared_ptr<Timer_Factory> factory = env.Timers;
    if (!factory) factory = std::make_shared<Qt_Timer_Factory>();
    mouse_timer_ = factory->Create_Timer();
    mouse_timer_->Set_Interval(25);
    mouse_timer_->On_Timer = [this] { Mouse_Timer_Tick(); };
    if (variant_.Scroll_Buttons) {
        move_left_timer_ = factory->Create_Timer();
        move_left_timer_->Set_Interval(50);
        move_left_timer_->On_Timer = [this] { Move_Left_Tick(); };
        move_right_timer_ = factory->Create_Timer();
        move_right_timer_->Set_Interval(50);
        move_right_timer_->On_Timer = [this] { Move_Right_Tick(); };
    }
}

void Tab_Control::UserControl_InitProperties()
{
    Init_Font(m_Font, false);
    Init_Font(m_Font_Selected, true);
    setEnabled(true);
    Tab_Properties& p = s_.P;
    p.Can_SetParent = false;
    p.Scroll_Mouse = true;
    p.Show_Error = true;
    p.Margin_all = true;
    p.Tab_ToolTipText.clear();
    p.Visible = true;
    p.Farbverlauf = false;
    p.Focus_draw = true;
    p.Tab_BackColor_draw = true;
    p.Tab_BackGround_from_Parent = false;
    p.Tab_min_Width = 100;
    if (!variant_.Scroll_Buttons) Let_Tab_BackGround_from_Parent(false);
    p.Margin_Text = 10;
    p.Margin_Left = p.Margin_Top = p.Margin_Right = p.Margin_Bottom = 0;
    if (variant_.Scroll_Buttons) {
        p.BorderColor = p.BorderColor_Control = Ole_RGB(137, 140, 149);
        p.BorderColor_Over = Ole_RGB(60, 127, 177);
        p.BorderColor_Focus = Ole_RGB(128, 128, 128);
        p.ForeColor_Text = Ole_RGB(0, 0, 0);
        p.ForeColor_Text_Disabled = Ole_RGB(156, 156, 156);
    }
    Set_Surface_BackColor(Ole_RGB(255, 255, 255));
    p.BackColor_Tab = get_Ambiente_BackColor();
}

void Tab_Control::UserControl_ReadProperties(const Property_Bag& bag)
{
    Tab_Properties& p = s_.P;
    const bool plain = !variant_.Scroll_Buttons;
    bool enabled = isEnabled();
    Read_Bag_Key(bag, "Enabled", true, enabled, Variant_To_Boolean);
    setEnabled(enabled);
    Read_Bag_Key(bag, "Font", QVariant(), m_Font, Variant_To_Font);
    Read_Bag_Key(bag, "Font_Selected", QVariant(), m_Font_Selected, Variant_To_Font);
    Init_Font_Nothing(m_Font, false);
    Init_Font_Nothing(m_Font_Selected, true);
    Picture_Ref icon;
    if (Variant_To_Picture(bag.Read_Property(QStringLiteral("MouseIcon")), icon) == Ole_Error::None)
        Set_Surface_MouseIcon(icon);
    int16_t pointer = Surface_MousePointer();
    Read_Bag_Key(bag, "MousePointer", 0, pointer, Variant_To_Integer);
    Set_Surface_MousePointer(pointer);
    Read_Bag_Key(bag, "Tab_ToolTipText", QString(), p.Tab_ToolTipText, Variant_To_String);
    Read_Bag_Key(bag, "Farbverlauf", false, p.Farbverlauf, Variant_To_Boolean);
    Read_Bag_Key(bag, "Focus_draw", plain, p.Focus_draw, Variant_To_Boolean);
    Read_Bag_Key(bag, "SetParent", false, p.Can_SetParent, Variant_To_Boolean);
    Read_Bag_Key(bag, "Scroll_Mouse", true, p.Scroll_Mouse, Variant_To_Boolean);
    Read_Bag_Key(bag, "Show_Error", true, p.Show_Error, Variant_To_Boolean);
    Read_Bag_Key(bag, "Margin_all", true, p.Margin_all, Variant_To_Boolean);
    Read_Bag_Key(bag, "Tab_BackColor_draw", true, p.Tab_BackColor_draw, Variant_To_Boolean);
    Read_Bag_Key(bag, "Tab_BackGround_from_Parent", 0, p.Tab_BackGround_from_Parent, Variant_To_Boolean);
    Read_Bag_Key(bag, "Tab_min_Width", plain ? 100 : 0, p.Tab_min_Width, Variant_To_Long);
    Read_Bag_Key(bag, "Margin_Text", 10, p.Margin_Text, Variant_To_Long);
    Read_Bag_Key(bag, "Margin_Left", 0, p.Margin_Left, Variant_To_Long);
    Read_Bag_Key(bag, "Margin_Top", 0, p.Margin_Top, Variant_To_Long);
    Read_Bag_Key(bag, "Margin_Right", 0, p.Margin_Right, Variant_To_Long);
    Read_Bag_Key(bag, "Margin_Bottom", 0, p.Margin_Bottom, Variant_To_Long);
    Read_Bag_Key(bag, "BorderColor", 13339754, p.BorderColor, Variant_To_Color);
    Read_Bag_Key(bag, "BorderColor_Control", 13339754, p.BorderColor_Control, Variant_To_Color);
    Read_Bag_Key(bag, "BorderColor_Over", 11632444, p.BorderColor_Over, Variant_To_Color);
    Read_Bag_Key(bag, "BorderColor_Focus", 13339754, p.BorderColor_Focus, Variant_To_Color);
    OLE_COLOR back = Surface_BackColor();
    Read_Bag_Key(bag, "BackColor", plain ? 0xFFFFFF : 12902631, back, Variant_To_Color);
    Set_Surface_BackColor(back);
    const QVariant tab_default = plain ? Color_Variant(get_Ambiente_BackColor()) : QVariant(12902631);
    Read_Bag_Key(bag, "BackColor_Tab", tab_default, p.BackColor_Tab, Variant_To_Color);
    Read_Bag_Key(bag, "ForeColor_Text", 0, p.ForeColor_Text, Variant_To_Color);
    Read_Bag_Key(bag, "ForeColor_Text_Disabled", 10263708, p.ForeColor_Text_Disabled, Variant_To_Color);
}

void Tab_Control::UserControl_WriteProperties(Property_Bag& bag)
{
    const Tab_Properties& p = s_.P;
    auto b = [](bool v) { return QVariant(v); };
    bag.Write_Property(QStringLiteral("Enabled"), b(isEnabled()));
    bag.Write_Property(QStringLiteral("Font"), Font_Variant(m_Font));
    bag.Write_Property(QStringLiteral("Font_Selected"), Font_Variant(m_Font_Selected));
    bag.Write_Property(QStringLiteral("MouseIcon"), Picture_Variant(Surface_MouseIcon()));
    bag.Write_Property(QStringLiteral("MousePointer"), QVariant::fromValue<int16_t>(Surface_MousePointer()));
    bag.Write_Property(QStringLiteral("Tab_ToolTipText"), p.Tab_ToolTipText);
    bag.Write_Property(QStringLiteral("Farbverlauf"), b(p.Farbverlauf));
    bag.Write_Property(QStringLiteral("Focus_draw"), b(p.Focus_draw));
    bag.Write_Property(QStringLiteral("SetParent"), b(p.Can_SetParent));
    bag.Write_Property(QStringLiteral("Scroll_Mouse"), b(p.Scroll_Mouse));
    bag.Write_Property(QStringLiteral("Show_Error"), b(p.Show_Error));
    bag.Write_Property(QStringLiteral("Margin_all"), b(p.Margin_all));
    bag.Write_Property(QStringLiteral("Tab_BackColor_draw"), b(p.Tab_BackColor_draw));
    bag.Write_Property(QStringLiteral("Tab_BackGround_from_Parent"), b(p.Tab_BackGround_from_Parent));
    bag.Write_Property(QStringLiteral("Tab_min_Width"), p.Tab_min_Width);
    bag.Write_Property(QStringLiteral("Margin_Text"), p.Margin_Text);
    bag.Write_Property(QStringLiteral("Margin_Left"), p.Margin_Left);
    bag.Write_Property(QStringLiteral("Margin_Top"), p.Margin_Top);
    bag.Write_Property(QStringLiteral("Margin_Right"), p.Margin_Right);
    bag.Write_Property(QStringLiteral("Margin_Bottom"), p.Margin_Bottom);
    bag.Write_Property(QStringLiteral("BorderColor"), Color_Variant(p.BorderColor));
    bag.Write_Property(QStringLiteral("BorderColor_Control"), Color_Variant(p.BorderColor_Control));
    bag.Write_Property(QStringLiteral("BorderColor_Over"), Color_Variant(p.BorderColor_Over));
    bag.Write_Property(QStringLiteral("BorderColor_Focus"), Color_Variant(p.BorderColor_Focus));
    bag.Write_Property(QStringLiteral("BackColor"), Color_Variant(Surface_BackColor()));
    bag.Write_Property(QStringLiteral("BackColor_Tab"), Color_Variant(p.BackColor_Tab));
    bag.Write_Property(QStringLiteral("ForeColor_Text"), Color_Variant(p.ForeColor_Text));
    bag.Write_Property(QStringLiteral("ForeColor_Text_Disabled"), Color_Variant(p.ForeColor_Text_Disabled));
}

void Tab_Control::UserControl_Show()
{
    not_shown_ = false;
    Tab_Redraw(false);
}

void Tab_Control::UserControl_Resize()
{
    for (Tab_Record& t : s_.Tabs) t.Frame_Placed = false;
    const int minimum = s_.Tab_Header_Height + 10;
    if (height() < minimum) {
        if (Control_Site* site = Extender())
            site->Set_Height(
                From_Pixels(Environment().Scale, site->Container()->Container_Scale_Mode(), minimum, true));
        else
            resize(width(), minimum);
    }
    Tab_Redraw(false);
    Raise([this] { emit Resize(); });
}

void Tab_Control::UserControl_Terminate()
{
    for (int32_t i = 1; i <= s_.Tab_Count; ++i) {
        Tab_Record& t = s_.Tab(i);
        t.Frame = nullptr;
        if (t.Frame_Foreign && t.Frame_Form)
            if (QWidget* form = As_Widget(t.Frame_Form)) form->close();
        t.Frame_Form = nullptr;
    }
    Reset_Tabs(s_);
    Set_Surface_MouseIcon(Picture_Ref());
    strip_image_ = QImage();
    decker_->clear();
    if (mouse_timer_) mouse_timer_->Set_Enabled(false);
    if (move_left_timer_) move_left_timer_->Set_Enabled(false);
    if (move_right_timer_) move_right_timer_->Set_Enabled(false);
}

// Tab model ----------------------------------------------------------------------

void Tab_Control::Report_Error(const QString& text)
{
    if (!s_.P.Show_Error) return;
    if (Message_Service* m = Environment().Messages) m->Ask(Msg::Kritisch, text, Class_Name());
}

template <class F>
void Tab_Control::Raise(F&& raise)
{
    Ensure_Timers();
    const bool was = mouse_timer_ && mouse_timer_->Enabled();
    if (mouse_timer_) mouse_timer_->Set_Enabled(false);
    raise();
    if (mouse_timer_) mouse_timer_->Set_Enabled(was);
}

namespace {
// An event that names a tab passes the tab's own Key and Text; what the
// host assigns to them goes back into the tab (if it still exists).
template <class Emit>
void With_Tab_Names(Tab_State& s, int32_t index, Emit emit_event)
{
    if (index <= 0 || index > s.Tab_Count) {
        QString key, text;
        emit_event(key, text);
        return;
    }
    QString key = s.Tab(index).Key, text = s.Tab(index).Text;
    emit_event(key, text);
    if (index <= s.Tab_Count) {
        s.Tab(index).Key = key;
        s.Tab(index).Text = text;
    }
}
}  // namespace

void Tab_Control::Add(const QString& Text, QObject* Frame, const QString& Key, const QString& ToolTipText,
                      bool selected, bool sizeable, bool draw_Border)
{
    if (!first_add_done_) {
        first_add_done_ = true;
        Clear();
    }
    Add_Tab(Text, Frame, Key, ToolTipText, selected, sizeable, draw_Border);
}

void Tab_Control::Add_Tab(const QString& Text, QObject* Frame, const QString& Key, const QString& ToolTipText,
                          bool selected, bool sizeable, bool draw_Border)
{
    if (find_Tab_by_Key(s_, Key) != 0) {
        Report_Error(Duplicate_Key_Message(Key, Text));
        return;
    }
    ++s_.Tab_Count;
    s_.Tabs.resize(static_cast<size_t>(s_.Tab_Count) + 1);
    Tab_Record& t = s_.Tab(s_.Tab_Count);
    t = Tab_Record{};
    t.Text = Text;
    t.Key = Key.trimmed();
    t.ToolTipText = ToolTipText;
    QWidget* frame = As_Widget(Frame);
    if (!frame) {
        t.Enabled = t.Visible = variant_.Frameless_Tab_Enabled;
    } else {
        t.Has_Frame = true;
        t.Frame = frame;
        QWidget* form = frame->window();
        t.Frame_Form = form;
        t.Enabled = t.Visible = true;
        frame->hide();
        t.draw_Border = draw_Border;
        if (qobject_cast<Ole_Frame*>(frame)) {
            t.Frame_Scale_X = static_cast<float>(Environment().Scale.Twips_Per_Pixel_X);
            t.Frame_Scale_Y = static_cast<float>(Environment().Scale.Twips_Per_Pixel_Y);
            t.Frame_not_Picture = false;
        } else {
            t.Frame_Scale_X = t.Frame_Scale_Y = 1;
            t.Frame_not_Picture = true;
        }
        t.Frame_Foreign = form != window();
        t.Frame_Width = frame->width();
        t.Frame_Height = frame->height();
        t.sizeable = sizeable;
        if (auto* c = qobject_cast<Ole_Control*>(frame)) t.Frame_hwnd = c->Hwnd();
        t.Frame_Parent_Name = Form_Name(form);
        if (s_.P.Can_SetParent) {
            t.Frame_Old_Parent = frame->parentWidget() ? 1 : 0;
            frame->setParent(this);
            frame->hide();
            decker_->raise();
        } else {
            t.Frame_Old_Parent = 0;
        }
        frame->lower();
    }
    if (s_.Active_Tab == 0) selected = true;
    if (selected) {
        for (int32_t i = 1; i < s_.Tab_Count; ++i) s_.Tab(i).selected = false;
        t.selected = true;
        s_.Active_Tab = s_.Tab_Count;
    }
    Clear_Mouse_Over(s_);
    Tab_Redraw(false);
}

void Tab_Control::Clear() { Remove_all_Tabs(); }

void Tab_Control::Remove_all_Tabs()
{
    for (int32_t i = 0; i <= s_.Upper(); ++i) {
        Tab_Record& t = s_.Tab(i);
        if (!t.Frame_Foreign || t.Frame_Old_Parent == 0) continue;
        QWidget* frame = As_Widget(t.Frame);
        QWidget* form = As_Widget(t.Frame_Form);
        if (frame && form) frame->setParent(form);
        t.Frame = nullptr;
        if (form) form->close();
    }
    Reset_Tabs(s_);
}

int32_t Tab_Control::find_Tab_Index(int32_t Index, const QString& Key, const QString& TabText)
{
    QString message;
    const int32_t i = Resolve_Tab_Index(s_, Index, Key, TabText, &message);
    if (i == 0) Report_Error(message);
    return i;
}

int32_t Tab_Control::activate_Tab(int32_t Index, const QString& Key, const QString& TabText)
{
    s_.Previous_Tab = s_.Active_Tab;
    const int32_t i = find_Tab_Index(Index, Key, TabText);
    if (i == 0) return 0;
    for (int32_t k = 1; k <= s_.Tab_Count; ++k) s_.Tab(k).selected = k == i;
    s_.Active_Tab = i;
    if (s_.Active_Tab > 0)
        Raise([this] {
            const int32_t old_tab = s_.Previous_Tab, new_tab = s_.Active_Tab;
            With_Tab_Names(s_, new_tab, [&](QString& k, QString& t) { emit TabBeforeChange(old_tab, new_tab, k, t); });
        });
    Clear_Mouse_Over(s_);
    Tab_Redraw(false);
    if (s_.Active_Tab > 0)
        Raise([this] {
            const int32_t tab = s_.Active_Tab;
            With_Tab_Names(s_, tab, [&](QString& k, QString& t) { emit TabChange(tab, k, t); });
        });
    return i;
}

int32_t Tab_Control::set_Tab_Index(int32_t Index, const QString& Key, const QString& TabText)
{
    return activate_Tab(Index, Key, TabText);
}

int32_t Tab_Control::get_Tab_Index(QString* Key, QString* TabText) const
{
    if (s_.Active_Tab > 0 && s_.Active_Tab <= s_.Tab_Count) {
        if (Key) *Key = s_.Tab(s_.Active_Tab).Key;
        if (TabText) *TabText = s_.Tab(s_.Active_Tab).Text;
    }
    return s_.Active_Tab;
}

Tab_Rect Tab_Control::get_Tab_Client_on_Screen() const
{
    const QWidget* form = window();
    const QPoint a = form->mapToGlobal(QPoint(s_.Tab_Client.Left, s_.Tab_Client.Top));
    const QPoint b = form->mapToGlobal(QPoint(s_.Tab_Client.Right, s_.Tab_Client.Bottom));
    return Tab_Rect{a.x(), a.y(), b.x(), b.y()};
}

Tab_Rect Tab_Control::get_Tab_RECT(int32_t Index, const QString& Key, const QString& TabText)
{
    const int32_t i = find_Tab_Index(Index, Key, TabText);
    if (i == 0) return Tab_Rect{};
    const Tab_Record& t = s_.Tab(i);
    return Tab_Rect{t.Tab_Left, t.Tab_Top, t.Tab_Right, t.Tab_Bottom};
}

Tab_Rect Tab_Control::get_Tab_RECT_to_Screen(int32_t Index, const QString& Key, const QString& TabText)
{
    const int32_t i = find_Tab_Index(Index, Key, TabText);
    if (i == 0) return Tab_Rect{};
    const Tab_Record& t = s_.Tab(i);
    const QWidget* form = window();
    const QPoint a = form->mapToGlobal(QPoint(t.Tab_Left, t.Tab_Top));
    const QPoint b = form->mapToGlobal(QPoint(t.Tab_Right, t.Tab_Bottom));
    return Tab_Rect{a.x(), a.y(), b.x(), b.y()};
}

int16_t Tab_Control::get_Tab_sizeable(int32_t Index, const QString& Key, const QString& TabText)
{
    const int32_t i = find_Tab_Index(Index, Key, TabText);
    return i ? Ole_Bool(s_.Tab(i).sizeable) : int16_t(0);
}

int32_t Tab_Control::set_Tab_sizeable(bool sizeable, int32_t Index, const QString& Key, const QString& TabText)
{
    const int32_t i = find_Tab_Index(Index, Key, TabText);
    if (i == 0) return 0;
    s_.Tab(i).sizeable = sizeable;
    if (s_.Tab_Count > 0)
        for (Tab_Record& t : s_.Tabs) t.Frame_Placed = false;
    Tab_Redraw(false);
    return i;
}

int16_t Tab_Control::get_Tab_draw_Border(int32_t Index, const QString& Key, const QString& TabText)
{
    const int32_t i = find_Tab_Index(Index, Key, TabText);
    return i ? Ole_Bool(s_.Tab(i).draw_Border) : int16_t(0);
}

int32_t Tab_Control::set_Tab_draw_Border(bool draw_Border, int32_t Index, const QString& Key, const QString& TabText)
{
    const int32_t i = find_Tab_Index(Index, Key, TabText);
    if (i == 0) return 0;
    s_.Tab(i).draw_Border = draw_Border;
    Tab_Redraw(false);
    return i;
}

int32_t Tab_Control::get_Tab_Picture(QString* Picture_Name, int32_t* Picture_hwnd, QString* Picture_Parent_Name,
                                     int32_t* Picture_Parent_hwnd, int32_t Index, const QString& Key,
                                     const QString& TabText)
{
    const int32_t i = find_Tab_Index(Index, Key, TabText);
    if (i == 0) return 0;
    const Tab_Record& t = s_.Tab(i);
    QWidget* frame = As_Widget(t.Frame);
    if (!frame) return i;
    if (Picture_Name) {
        auto* f = qobject_cast<Ole_Frame*>(frame);
        *Picture_Name = f ? f->Name() : frame->objectName();
    }
    if (Picture_hwnd) *Picture_hwnd = t.Frame_hwnd;
    if (Picture_Parent_Name) *Picture_Parent_Name = t.Frame_Parent_Name;
    if (Picture_Parent_hwnd) *Picture_Parent_hwnd = t.Frame_Old_Parent;
    return i;
}

int32_t Tab_Control::set_Tab_Text(const QString& new_TabText, int32_t Index, const QString& Key, const QString& TabText)
{
    const int32_t i = find_Tab_Index(Index, Key, TabText);
    if (i == 0) return 0;
    s_.Tab(i).Text = new_TabText;
    Tab_Redraw(false);
    return i;
}

QString Tab_Control::get_Tab_Text(int32_t Index, const QString& Key)
{
    const int32_t i = find_Tab_Index(Index, Key, QString());
    return i ? s_.Tab(i).Text : QString();
}

QString Tab_Control::get_Tab_Key(int32_t Index, const QString& TabText)
{
    const int32_t i = find_Tab_Index(Index, QString(), TabText);
    return i ? s_.Tab(i).Key : QString();
}

bool Tab_Control::get_Tab_Enabled(int32_t Index, const QString& Key)
{
    const int32_t i = find_Tab_Index(Index, Key, QString());
    return i ? s_.Tab(i).Enabled : false;
}

bool Tab_Control::get_Tab_Visible(int32_t Index, const QString& Key)
{
    const int32_t i = find_Tab_Index(Index, Key, QString());
    return i ? s_.Tab(i).Visible : false;
}

int32_t Tab_Control::set_Tab_Enabled(bool Enabled, int32_t Index, const QString& Key, const QString& TabText)
{
    const int32_t i = find_Tab_Index(Index, Key, TabText);
    if (i == 0) return 0;
    s_.Tab(i).Enabled = Enabled;
    Tab_Redraw(false);
    return i;
}

int32_t Tab_Control::set_Tab_Visible(bool Visible, int32_t Index, const QString& Key, const QString& TabText)
{
    const int32_t i = find_Tab_Index(Index, Key, TabText);
    if (i == 0) return 0;
    s_.Tab(i).Visible = Visible;
    Tab_Redraw(false);
    return i;
}

void Tab_Control::Refresh(bool ReCalc)
{
    if (ReCalc && s_.Tab_Count > 0)
        for (Tab_Record& t : s_.Tabs) t.Frame_Placed = false;
    Tab_Redraw(false);
}

void Tab_Control::BeginUpdate()
{
    if (s_.Tab_Count == 0) return;
    decker_->hide();
    decker_->setGeometry(rect());
    decker_->setPixmap(grab());
    decker_->raise();
    decker_->show();
}

void Tab_Control::EndUpdate() { decker_->hide(); }

bool Tab_Control::Cover_Shown() const { return !decker_->isHidden(); }

namespace {
void Step_Bar(QScrollBar* bar, bool active, int delta)
{
    if (!active) return;
    const int v = std::clamp(bar->value() + delta, bar->minimum(), bar->maximum());
    if (v != bar->value()) bar->setValue(v);
}
}  // namespace

void Tab_Control::Scroll_Left() { Step_Bar(hscroll_, s_.HScroll_Active, -hscroll_->pageStep()); }
void Tab_Control::Scroll_Right() { Step_Bar(hscroll_, s_.HScroll_Active, hscroll_->pageStep()); }
void Tab_Control::Scroll_Up() { Step_Bar(vscroll_, s_.VScroll_Active, -vscroll_->pageStep()); }
void Tab_Control::Scroll_Down() { Step_Bar(vscroll_, s_.VScroll_Active, vscroll_->pageStep()); }

void Tab_Control::set_Scroll_to_Left_Top()
{
    if (!vscroll_->isHidden()) vscroll_->setValue(vscroll_->minimum());
    if (!hscroll_->isHidden()) hscroll_->setValue(hscroll_->minimum());
}

QObject* Tab_Control::ActiveForm() const
{
    if (s_.Active_Tab <= 0 || s_.Active_Tab > s_.Tab_Count) return nullptr;
    return s_.Tab(s_.Active_Tab).Frame_Form;
}

void Tab_Control::out(const QString& Text_)
{
    if (Message_Service* m = Environment().Messages) m->Ask(Msg::OK, Text_, QString());
}

bool Tab_Control::exist_Container() const { return Container_Exists(*this); }
void Tab_Control::Init_Font(Font_Ref& Change_, bool Is_Focus) const { Container_Init_Font(*this, Change_, Is_Focus); }
void Tab_Control::Init_Font_Nothing(Font_Ref& Change_, bool Is_Focus) const
{
    Container_Init_Font_Nothing(*this, Change_, Is_Focus);
}
OLE_COLOR Tab_Control::get_Ambiente_BackColor() const { return Container_BackColor_Of(*this); }

// Properties ---------------------------------------------------------------------

void Tab_Control::Changed(const char* name) { PropertyChanged(QLatin1String(name)); }

void Tab_Control::Redraw_And_Report(const char* name)
{
    Tab_Redraw(false);
    Changed(name);
}

void Tab_Control::Let_Enabled(bool v)
{
    setEnabled(v);
    Redraw_And_Report("Enabled");
}
void Tab_Control::Let_Visible(bool v)
{
    s_.P.Visible = v;
    Redraw_And_Report("Visible");
}
void Tab_Control::Set_Font(const Font_Ref& v)
{
    m_Font = v;
    Redraw_And_Report("Font");
}
void Tab_Control::Set_Font_Selected(const Font_Ref& v)
{
    m_Font_Selected = v;
    Redraw_And_Report("Font_Selected");
}
void Tab_Control::Set_MouseIcon(const Picture_Ref& v)
{
    Set_Surface_MouseIcon(v);
    Changed("MouseIcon");
}
void Tab_Control::Let_MousePointer(int16_t v)
{
    Set_Surface_MousePointer(v);
    Changed("MousePointer");
}
void Tab_Control::Let_BackColor(OLE_COLOR v)
{
    Set_Surface_BackColor(v);
    Redraw_And_Report("BackColor");
}

#define KORVAT_TAB_REDRAWN(Type, Name)   \
    void Tab_Control::Let_##Name(Type v) \
    {                                    \
        s_.P.Name = v;                   \
        Redraw_And_Report(#Name);        \
    }
#define KORVAT_TAB_STORED(Type, Name)    \
    void Tab_Control::Let_##Name(Type v) \
    {                                    \
        s_.P.Name = v;                   \
        Changed(#Name);                  \
    }
KORVAT_TAB_REDRAWN(OLE_COLOR, BackColor_Tab)
KORVAT_TAB_REDRAWN(OLE_COLOR, BorderColor)
KORVAT_TAB_REDRAWN(OLE_COLOR, BorderColor_Control)
KORVAT_TAB_REDRAWN(OLE_COLOR, BorderColor_Over)
KORVAT_TAB_REDRAWN(OLE_COLOR, BorderColor_Focus)
KORVAT_TAB_REDRAWN(OLE_COLOR, ForeColor_Text)
KORVAT_TAB_REDRAWN(OLE_COLOR, ForeColor_Text_Disabled)
KORVAT_TAB_STORED(QString, Tab_ToolTipText)
KORVAT_TAB_STORED(bool, Scroll_Mouse)
KORVAT_TAB_STORED(bool, Show_Error)
KORVAT_TAB_STORED(bool, Margin_all)
KORVAT_TAB_REDRAWN(bool, Farbverlauf)
KORVAT_TAB_REDRAWN(bool, Focus_draw)
KORVAT_TAB_REDRAWN(bool, Tab_BackColor_draw)
KORVAT_TAB_REDRAWN(bool, Tab_BackGround_from_Parent)
KORVAT_TAB_REDRAWN(int32_t, Margin_Text)
KORVAT_TAB_REDRAWN(bool, Can_SetParent)
KORVAT_TAB_REDRAWN(int32_t, Tab_min_Width)
#undef KORVAT_TAB_REDRAWN
#undef KORVAT_TAB_STORED

// 0 left, 1 top, 2 right, 3 bottom.
void Tab_Control::Let_Margin(int which, int32_t v)
{
    Tab_Properties& p = s_.P;
    int32_t* margins[4] = {&p.Margin_Left, &p.Margin_Top, &p.Margin_Right, &p.Margin_Bottom};
    static const char* const names[4] = {"Margin_Left", "Margin_Top", "Margin_Right", "Margin_Bottom"};
    if (p.Margin_all)
        for (int32_t* m : margins) *m = v;
    else
        *margins[which] = v;
    Tab_Redraw(false);
    if (p.Margin_all) {
        Changed("Margin_Left");
        Changed("Margin_Right");
        Changed("Margin_Top");
        Changed("Margin_Bottom");
    } else {
        Changed(names[which]);
    }
}
void Tab_Control::Let_Margin_Left(int32_t v) { Let_Margin(0, v); }
void Tab_Control::Let_Margin_Top(int32_t v) { Let_Margin(1, v); }
void Tab_Control::Let_Margin_Right(int32_t v) { Let_Margin(2, v); }
void Tab_Control::Let_Margin_Bottom(int32_t v) { Let_Margin(3, v); }

// Layout and painting --------------------------------------------------------------

QRgb Tab_Control::Color(OLE_COLOR c) const { return Translate_Color(c, Environment().Colors).rgb(); }

QWidget* Tab_Control::Strip() const { return strip_; }

QString Tab_Control::Strip_ToolTip() const { return strip_->toolTip(); }

bool Tab_Control::Mouse_Timer_Enabled() const { return mouse_timer_ && mouse_timer_->Enabled(); }

QPoint Tab_Control::Frame_Target(QWidget* frame, QPoint control_point) const
{
    const QPoint global = mapToGlobal(control_point);
    QWidget* parent = frame->parentWidget();
    return parent ? parent->mapFromGlobal(global) : global;
}

void Tab_Control::Tab_Redraw(bool Only_Paint)
{
    if (not_shown_ || s_.Redraw_Busy) return;
    s_.Redraw_Busy = true;
    const Screen_Scale& scale = Environment().Scale;
    const QFont font = m_Font ? Qt_Font(*m_Font, scale) : this->font();
    const QFont font_selected = m_Font_Selected ? Qt_Font(*m_Font_Selected, scale) : font;
    if (!Only_Paint) {
        ++full_redraws_;
        const int32_t start = Tab_Measure(s_, variant_, Font_Measure(font, font_selected));
        Tab_Size size;
        size.Width = width();
        size.Height = height();
        size.Button_Width = scale.To_Pixels_X(300);
        size.Button_Height = scale.To_Pixels_Y(240);
        size.HScroll_Height = hscroll_->sizeHint().height();
        size.VScroll_Width = vscroll_->sizeHint().width();
        Tab_Lay_Out(s_, start, size, variant_.Scroll_Buttons ? &shift_ : nullptr, layout_);
        strip_->setGeometry(0, 0, layout_.Strip_Width, layout_.Strip_Height);
        auto bar = [](QScrollBar* b, const Tab_Bar& g) {
            if (g.Visible) b->setGeometry(g.Left, g.Top, g.Width, g.Height);
            b->setVisible(g.Visible);
        };
        bar(hscroll_, layout_.HScroll);
        bar(vscroll_, layout_.VScroll);
        Place_Frames();
        Paint_Surface();
    }
    Tab_Paint_Input in;
    in.Start = layout_.Start;
    in.Scroll_X = variant_.Scroll_Buttons ? shift_.Scroll_X : 0;
    in.Font = font;
    in.Font_Selected = font_selected;
    in.BackColor = Color(Surface_BackColor());
    in.Color = [this](OLE_COLOR c) { return Color(c); };
    in.Scroll_Buttons = variant_.Scroll_Buttons;
    in.Layout = layout_;
    if (s_.P.Tab_BackGround_from_Parent)
        if (QWidget* host = parentWidget()) {
            // What the host paints under the strip, without its controls.
            in.Background = QImage(layout_.Strip_Width, layout_.Strip_Height, QImage::Format_RGB32);
            in.Background.fill(Color(s_.P.BackColor_Tab));
            QPainter painter(&in.Background);
            host->render(&painter, QPoint(), QRegion(QRect(pos(), in.Background.size())),
                         QWidget::DrawWindowBackground);
        }
    if (strip_image_.size() != QSize(layout_.Strip_Width, layout_.Strip_Height))
        strip_image_ = QImage(layout_.Strip_Width, layout_.Strip_Height, QImage::Format_RGB32);
    Paint_Strip(strip_image_, s_, in);
    strip_->update();
    if (!Only_Paint) Show_Page_Focus();
    Place_Scroll_Buttons();
    // The end of a redraw takes a cover of BeginUpdate away as well; the
    // plain strip keeps it through a paint of the faces alone.
    if (!Only_Paint || variant_.Scroll_Buttons) decker_->hide();
    s_.Redraw_Busy = false;
}

// A page larger than the page area shows only what lies inside the area, as
// if the area were its window.
void Tab_Control::Clip_To_Page(QWidget* frame) const
{
    const Tab_Rect& c = s_.Tab_Client;
    const QRect area(Frame_Target(frame, QPoint(c.Left, c.Top)), QSize(s_.Client_Width, s_.Client_Height));
    frame->setMask(QRegion(area.translated(-frame->pos())));
}

void Tab_Control::Place_Frames()
{
    const int32_t a = s_.Active_Tab;
    if (a > 0 && a <= s_.Tab_Count) {
        Tab_Record& t = s_.Tab(a);
        QWidget* frame = As_Widget(t.Frame);
        if (t.Visible && frame) {
            const Tab_Rect& c = s_.Tab_Client;
            const int cw = get_Max(1, c.Right - c.Left + 1), ch = get_Max(1, c.Bottom - c.Top + 1);
            if (t.sizeable || (!s_.HScroll_Active && !s_.VScroll_Active)) {
                frame->setGeometry(QRect(Frame_Target(frame, QPoint(c.Left, c.Top)), QSize(cw, ch)));
                frame->clearMask();
                frame->raise();
            } else {
                const int w = s_.HScroll_Active ? get_Max(1, t.Frame_Width) : cw;
                const int h = s_.VScroll_Active ? get_Max(1, t.Frame_Height) : ch;
                frame->resize(w, h);
                const QSignalBlocker hb(hscroll_), vb(vscroll_);
                const int32_t vmax = Page_Scroll_Max(h, s_.Client_Height);
                vscroll_->setRange(0, vmax);
                vscroll_->setSingleStep(get_Max(1, vmax / 10));
                vscroll_->setPageStep(get_Max(1, vmax / 4));
                const int32_t hmax = Page_Scroll_Max(w, s_.Client_Width);
                hscroll_->setRange(0, hmax);
                hscroll_->setSingleStep(get_Max(1, hmax / 10));
                hscroll_->setPageStep(get_Max(1, hmax / 4));
                if (!t.Frame_Placed) {
                    t.Frame_Placed = true;
                    hscroll_->setValue(0);
                    vscroll_->setValue(0);
                    frame->move(Frame_Target(frame, QPoint(c.Left, c.Top)));
                    frame->raise();
                }
                Clip_To_Page(frame);
            }
            if (!t.Frame_not_Picture && s_.P.Tab_BackColor_draw)
                if (auto* box = qobject_cast<Ole_Frame*>(frame)) box->Set_BackColor(Surface_BackColor());
        }
    }
    for (int32_t i = 1; i <= s_.Tab_Count; ++i) {
        Tab_Record& t = s_.Tab(i);
        QWidget* frame = As_Widget(t.Frame);
        if (!frame) continue;
        if (!(t.selected && t.Visible)) frame->hide();
        frame->setEnabled(t.Enabled);
    }
    if (a > 0 && a <= s_.Tab_Count)
        if (QWidget* frame = As_Widget(s_.Tab(a).Frame)) {
            frame->setVisible(s_.Tab(a).Visible);
            frame->setEnabled(s_.Tab(a).Enabled);
        }
}

void Tab_Control::Paint_Surface()
{
    QImage& surface = Surface_Image();
    const QRgb back = Color(Surface_BackColor());
    if (s_.P.Farbverlauf && !surface.isNull())
        Draw_Farbverlauf(surface, back, 0, 3, 4.0f);
    else
        Cls();
    const int W = width(), H = height(), header = s_.Tab_Header_Height;
    const OLE_COLOR outline = s_.P.BorderColor;
    // The outline below the strip.
    Surface_Fill_Box(0, header, 0, H - 1, outline);
    Surface_Fill_Box(W - 1, header, W - 1, H - 1, outline);
    Surface_Fill_Box(0, H - 1, get_Max(1, W - 1) - 1, H - 1, outline);
    // The border round the page.
    const int32_t a = s_.Active_Tab;
    if (a > 0 && a <= s_.Tab_Count) {
        const Tab_Record& t = s_.Tab(a);
        if (t.Has_Frame && t.draw_Border && t.Visible) {
            const OLE_COLOR bc = s_.P.BorderColor_Control;
            if (!t.sizeable && (s_.HScroll_Active || s_.VScroll_Active)) {
                const Tab_Bar& hs = layout_.HScroll;
                const Tab_Bar& vs = layout_.VScroll;
                if (s_.VScroll_Active) {
                    const int h = s_.HScroll_Active ? hs.Top - vs.Top : vs.Height;
                    Surface_Fill_Box(vs.Left - 1, vs.Top, vs.Left - 1, vs.Top + h - 1, bc);
                }
                if (s_.HScroll_Active) {
                    const int w = s_.VScroll_Active ? get_Max(1, vs.Left - hs.Left) : get_Max(1, hs.Width);
                    Surface_Fill_Box(hs.Left, hs.Top - 1, hs.Left + w - 1, hs.Top - 1, bc);
                }
            } else {
                const Tab_Rect& c = s_.Tab_Client;
                Surface_Fill_Box(c.Right + 1, c.Top - 1, c.Right + 1, c.Bottom + 1, bc);
                Surface_Fill_Box(c.Left - 1, c.Top - 1, c.Left - 1, c.Bottom, bc);
                Surface_Fill_Box(c.Left - 1, c.Top - 1, c.Left - 1 + get_Max(1, c.Right - c.Left + 2) - 1, c.Top - 1,
                                 bc);
                Surface_Fill_Box(c.Left - 1, c.Bottom + 1, c.Left - 1 + get_Max(1, c.Right - c.Left + 3) - 1,
                                 c.Bottom + 1, bc);
            }
        }
    }
    Surface_Updated();
}

void Tab_Control::Show_Page_Focus()
{
    const int32_t a = s_.Active_Tab;
    if (a <= 0 || a > s_.Tab_Count || s_.Previous_Tab == a) return;
    s_.Previous_Tab = a;
    Tab_Record& t = s_.Tab(a);
    QWidget* frame = As_Widget(t.Frame);
    if (!frame || !t.Enabled) return;
    if (t.Frame_not_Picture) {
        if (frame->isVisible() && frame->isEnabled()) frame->setFocus(Qt::OtherFocusReason);
        return;
    }
    frame->setVisible(t.Visible);
    frame->setEnabled(t.Enabled);
    QWidget* target = As_Widget(t.Focus_Target);
    if (!target) {
        for (QWidget* w = frame->nextInFocusChain(); w && w != frame; w = w->nextInFocusChain()) {
            if (!frame->isAncestorOf(w)) continue;
            if (w->isEnabled() && w->isVisibleTo(frame) && (w->focusPolicy() & Qt::TabFocus)) {
                target = w;
                break;
            }
        }
        t.Focus_Target = target;
    }
    if (target && target->isVisible() && target->isEnabled()) target->setFocus(Qt::OtherFocusReason);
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
                Clear_Mouse_Over(s_);
                t.Mouse_Over = true;
                change = true;
                break;
            }
        } else if (t.Mouse_Over) {
            t.Mouse_Over = false;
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
            if (a > 1) activate_Tab(a - 1, QString(), QString());
            break;
        case 39:
            if (a < s_.Tab_Count) activate_Tab(a + 1, QString(), QString());
            break;
        case 36: activate_Tab(1, QString(), QString()); break;
        case 35: activate_Tab(s_.Tab_Count, QString(), QString()); break;
        default: break;
        }
    }
    Raise([&] { emit KeyUp(KeyCode, Shift); });
}

void Tab_Control::wheelEvent(QWheelEvent* event)
{
    int32_t keys = 0;
    if (event->modifiers() & Qt::ShiftModifier) keys |= 4;
    if (event->modifiers() & Qt::ControlModifier) keys |= 8;
    Wheel_Turned(event->angleDelta().y(), keys);
    event->accept();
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

void Tab_Control::Page_Scrolled(bool horizontal)
{
    QScrollBar* bar = horizontal ? hscroll_ : vscroll_;
    const int32_t a = s_.Active_Tab;
    if (bar->isHidden() || a <= 0 || a > s_.Tab_Count) return;
    QWidget* frame = As_Widget(s_.Tab(a).Frame);
    if (!frame) return;
    const Tab_Rect& c = s_.Tab_Client;
    const QPoint now = frame->pos();
    const QPoint target =
        Frame_Target(frame, horizontal ? QPoint(c.Left - bar->value(), 0) : QPoint(0, c.Top - bar->value()));
    frame->move(horizontal ? QPoint(target.x(), now.y()) : QPoint(now.x(), target.y()));
    Clip_To_Page(frame);
    Raise([this] { emit Scroll(); });
}
