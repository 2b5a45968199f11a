// The tab strips' control body: construction, the members as declared, the
// life cycle as the host drives it (initialise, show, resize, terminate),
// the scroll buttons and the timers, and what the control asks of its host.
#include "controls/tab2/Tab_Control_Intern.h"

#include "common/Message.h"
#include "controls/switch/Container_Routines.h"
#include "controls/switch/button/UVO_2013_Button.h"
#include "hosting/Control_Site.h"
#include "hosting/Standbild.h"

#include <QCoreApplication>
#include <QScrollBar>

namespace {
namespace hier {

// A small dark triangle pointing left or right.
QImage Arrow_Icon(bool left)
{
    // A new QImage holds arbitrary pixels, so it is cleared to transparent first; the arrow loop
    // sets only the triangle's own pixels.
    QImage img(8, 8, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    // Each column k covers rows 3 - k to 4 + k: k = 0 is the tip with rows 3 and 4, k = 3 the base
    // with rows 0 to 7. Pointing left, the tip stands in column 2 and the base in column 5;
    // pointing right, the columns run the other way.
    for (int k = 0; k < 4; ++k)
        for (int y = 3 - k; y <= 4 + k; ++y) img.setPixel(left ? 2 + k : 5 - k, y, qRgb(64, 64, 64));
    return img;
}

}  // namespace hier
}  // namespace

// The state and the variant are kept as references, so both must outlive the control. The strip,
// the page scroll bars and the cover get this control as parent, and Qt deletes them with it.
Tab_Control::Tab_Control(Tab_State& state, const Tab_Variant& variant, QWidget* parent)
    : Ole_Control(parent), s_(state), variant_(variant)
{
    Set_Surface_Scale_Mode(Scale_Mode::Pixels);
    Set_AutoRedraw(true);
    Set_Surface_BackColor(Ole_System_Color(Sys_Color::Info_Back));
    strip_ = New_Strip_Widget(*this);
    hscroll_ = new QScrollBar(Qt::Horizontal, this);
    hscroll_->setObjectName(QStringLiteral("HScroll"));
    hscroll_->hide();
    vscroll_ = new QScrollBar(Qt::Vertical, this);
    vscroll_->setObjectName(QStringLiteral("VScroll"));
    vscroll_->hide();
    // Whatever moves a bar, be it the mouse, Scroll_Left and its like or Fokus_Zeigen, ends in
    // Page_Scrolled through this signal. Code that wants the page moved therefore sets the bar and
    // leaves the page alone.
    connect(hscroll_, &QScrollBar::valueChanged, this, [this] { Page_Scrolled(true); });
    connect(vscroll_, &QScrollBar::valueChanged, this, [this] { Page_Scrolled(false); });
    decker_ = new Standbild(this);
    decker_->setObjectName(QStringLiteral("Decker"));
    decker_->hide();
    // Tab reaches it; a click on the strip gives it the keys itself
    // (mousePressEvent), so that a click on a page's scroll bar, which Qt
    // passes up to the first ancestor taking click focus, leaves the keys
    // where they are.
    setFocusPolicy(Qt::TabFocus);
    // The focus moving into a page (Fokus_Zeigen): its FocusIn goes to the
    // control that takes it, which lies on the page, not on the strip.
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

// The event filter on the application needs no removal here: Qt drops a filter object when it is
// destroyed.
Tab_Control::~Tab_Control() = default;

// Member order shared by both strips (properties first to last).
QStringList Tab_Control::Property_Order(const QString& window_handle)
{
    // The prefix get_ matters beyond the name: Read_Only tells the read-only members by it.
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
    // The result keeps the order of the list passed in. The window handle is compared without
    // regard to case, because the caller chooses its spelling; the other names must match exactly.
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
    // The scroll event stands between TabChange and KeyPress, and its name is spelled letter by
    // letter as the signal in the class.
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
    // The left button marks that the pair exists, so a second call creates nothing.
    if (left_button_) return;
    const Screen_Scale& scale = Environment().Scale;
    auto make = [&](const QString& name, bool left) {
        // The designed size is converted by the host's scale: at 15 twips to the pixel, 300 x 240
        // becomes 20 x 16 pixels.
        Site_Host::Placement where;
        where.Name = name;
        where.Width = scale.To_Pixels_X(300);
        where.Height = scale.To_Pixels_Y(240);
        where.Visible = false;
        auto b = std::make_unique<UVO_2013_Button_>(button_module_);
        // The plain pointer is taken before Place receives the button, since b is empty after the
        // move.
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
        raw->Set_Picture(New_Picture(hier::Arrow_Icon(left)));
        // left is captured by value, because the parameter is gone by the time the button is
        // pressed. Pressing makes one step at once and starts the repeat; MouseUp must reach the
        // control as well, for it ends the repeat.
        connect(raw, &Switch_Control::MouseDown, this, [this, left](int16_t&, int16_t&, float&, float&) {
            left ? Left_Button_MouseDown() : Right_Button_MouseDown();
        });
        connect(raw, &Switch_Control::MouseUp, this, [this, left](int16_t&, int16_t&, float&, float&) {
            left ? Left_Button_MouseUp() : Right_Button_MouseUp();
        });
        // The control previews the keys typed while a scroll button has the focus.
        connect(raw, &Switch_Control::KeyDown, this, [this](int16_t& k, int16_t& sh) { UserControl_KeyDown(k, sh); });
        // Key codes are passed on by reference, so a change made by the host's handler reaches the
        // button. Through UserControl_KeyUp the arrow, Home and End keys also turn the pages while
        // a scroll button has the focus.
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
    // A plain strip never creates the buttons, and there is nothing to place.
    if (!left_button_) return;
    const OLE_COLOR border = s_.P.BorderColor_Control, back = Surface_BackColor();
    for (UVO_2013_Button_* b : {left_button_, right_button_}) {
        // The setters run only where the value differs, so a layout that changes no colour leaves
        // the buttons untouched.
        if (b->BorderColor() != border) b->Let_BorderColor(border);
        if (b->BackColor() != back) b->Let_BackColor(back);
    }
    auto place = [this](UVO_2013_Button_* b, const Tab_Bar& g, bool enabled) {
        // The layout counts from the strip's shifted origin, the widget from the control's left
        // edge. With Left at 260 and Scroll_X at 80 the button stands at 180; the strip's mouse
        // handling adds the same shift back.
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
    // The mouse timer marks that all timers are made. Handlers that need a timer call this first,
    // so repeated calls must cost nothing.
    if (mouse_timer_) return;
    const Control_Environment& env = Environment();
    std::shared_ptr<Timer_Factory> factory = env.Timers;
    // A host that supplies no timer factory gets Qt's timers.
    if (!factory) factory = std::make_shared<Qt_Timer_Factory>();
    mouse_timer_ = factory->Create_Timer();
    mouse_timer_->Set_Interval(25);
    // Mouse_Timer_Tick looks whether the cursor is still over the strip and switches the timer on
    // again only then; once the cursor has left, it raises TabMouseLeave and the timer stays off.
    mouse_timer_->On_Timer = [this] { Mouse_Timer_Tick(); };
    if (variant_.Scroll_Buttons) {
        move_left_timer_ = factory->Create_Timer();
        // This is the pace of the repeat, not of its start. Left_Button_MouseDown sets 250 and
        // steps once while scroll_button_down_ is still false, so the second step waits 250; that
        // tick finds the flag set and goes back to 50. The right timer works the same way.
        move_left_timer_->Set_Interval(50);
        move_left_timer_->On_Timer = [this] { Move_Left_Tick(); };
        move_right_timer_ = factory->Create_Timer();
        move_right_timer_->Set_Interval(50);
        move_right_timer_->On_Timer = [this] { Move_Right_Tick(); };
    }
}

void Tab_Control::UserControl_Show()
{
    // Cleared before the redraw, so that code reached from it already finds Not_Shown() false.
    not_shown_ = false;
    Tab_Redraw(false);
}

void Tab_Control::UserControl_Resize()
{
    // Every page loses its placed mark before the redraw below, as its place was worked out for
    // the old size.
    for (Tab_Record& t : s_.Tabs) t.Frame_Placed = false;
    // The control keeps room for the header and 10 pixels more: with a header of 22, a height of
    // 20 is raised to 32.
    const int minimum = s_.Tab_Header_Height + 10;
    if (height() < minimum) {
        // A placed control asks its site for the height, converted to the container's scale mode;
        // one without a site resizes itself in pixels.
        if (Control_Site* site = Extender())
            site->Set_Height(
                From_Pixels(Environment().Scale, site->Container()->Container_Scale_Mode(), minimum, true));
        else
            resize(width(), minimum);
    }
    Tab_Redraw(false);
    // The event comes after the redraw, so the host's handler runs with the strip laid out for the
    // new size.
    Raise([this] { emit Resize(); });
}

void Tab_Control::UserControl_Terminate()
{
    // Tabs are counted from 1, here as in the other handlers.
    for (int32_t i = 1; i <= s_.Tab_Count; ++i) {
        Tab_Record& t = s_.Tab(i);
        // The page is forgotten before its form is closed, so events that closing sets off no
        // longer find it in the tab list. Only a form marked foreign is closed; for the others
        // just the references go.
        t.Frame = nullptr;
        if (t.Frame_Foreign && t.Frame_Form)
            if (QWidget* form = As_Widget(t.Frame_Form)) form->close();
        t.Frame_Form = nullptr;
    }
    // The loop above needs the count and the records, so the list is emptied only after it.
    Reset_Tabs(s_);
    Set_Surface_MouseIcon(Picture_Ref());
    strip_image_ = QImage();
    decker_->Leeren();
    // The timers may not exist, either because Ensure_Timers never ran or, for the two move
    // timers, because the strip is plain. Those that do are stopped, so that no tick works on a
    // terminated control.
    if (mouse_timer_) mouse_timer_->Set_Enabled(false);
    if (move_left_timer_) move_left_timer_->Set_Enabled(false);
    if (move_right_timer_) move_right_timer_->Set_Enabled(false);
}

void Tab_Control::Report_Error(const QString& text)
{
    // With Show_Error off, or with a host that has no message service, the error passes silently.
    if (!s_.P.Show_Error) return;
    if (Message_Service* m = Environment().Messages) m->Ask(Msg::Kritisch, text, Class_Name());
}

void Tab_Control::out(const QString& Text_)
{
    // Unlike Report_Error this does not depend on Show_Error.
    if (Message_Service* m = Environment().Messages) m->Ask(Msg::OK, Text_, QString());
}

bool Tab_Control::exist_Container() const { return Container_Exists(*this); }
void Tab_Control::Init_Font(Font_Ref& Change_, bool Is_Focus) const { Container_Init_Font(*this, Change_, Is_Focus); }
void Tab_Control::Init_Font_Nothing(Font_Ref& Change_, bool Is_Focus) const
{
    Container_Init_Font_Nothing(*this, Change_, Is_Focus);
}
OLE_COLOR Tab_Control::get_Ambiente_BackColor() const { return Container_BackColor_Of(*this); }

// Colours are translated with the host's colour table, so a system colour follows the host's
// environment.
QRgb Tab_Control::Color(OLE_COLOR c) const { return Translate_Color(c, Environment().Colors).rgb(); }

// Also false before Ensure_Timers has made the timer, and while a host event is being raised.
bool Tab_Control::Mouse_Timer_Enabled() const { return mouse_timer_ && mouse_timer_->Enabled(); }
