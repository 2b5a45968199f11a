#pragma once
// The body both tab strips share: the tab list kept per thread, the methods
// on it, the properties and their persistence, the strip and page area laid
// out by the layout engine and painted by the painter, and the handlers of
// mouse, keys, wheel, scroll buttons and page scroll bars. The strip with
// scroll buttons and the plain strip differ only by their Tab_Variant.
// One class over five files by what they do: Tab_Control.cpp (life cycle,
// scroll buttons, timers), _Properties (the properties and their bag),
// _Tabs (the methods on the tab list), _Redraw (layout and painting placed
// on the widgets), _Input (mouse, keys, wheel, scrolling).
#include "controls/tab2/Tab_Layout.h"
#include "controls/tab2/Tab_Paint.h"
#include "controls/switch/Switch_Module.h"
#include "hosting/Ole_Control.h"

#include <QPointer>
#include <memory>

class QScrollBar;
class Standbild;
class UVO_2013_Button_;

class Tab_Control : public Ole_Control {
    Q_OBJECT
    Q_PROPERTY(bool Enabled READ Enabled WRITE Let_Enabled)
    Q_PROPERTY(bool Visible READ Visible WRITE Let_Visible)
    Q_PROPERTY(Font_Ref Font READ Font WRITE Set_Font)
    Q_PROPERTY(Font_Ref Font_Selected READ Font_Selected WRITE Set_Font_Selected)
    Q_PROPERTY(Picture_Ref MouseIcon READ MouseIcon WRITE Set_MouseIcon)
    Q_PROPERTY(int16_t MousePointer READ MousePointer WRITE Let_MousePointer)
    Q_PROPERTY(OLE_COLOR BackColor READ BackColor WRITE Let_BackColor)
    Q_PROPERTY(OLE_COLOR BackColor_Tab READ BackColor_Tab WRITE Let_BackColor_Tab)
    Q_PROPERTY(OLE_COLOR BorderColor READ BorderColor WRITE Let_BorderColor)
    Q_PROPERTY(OLE_COLOR BorderColor_Control READ BorderColor_Control WRITE Let_BorderColor_Control)
    Q_PROPERTY(OLE_COLOR BorderColor_Over READ BorderColor_Over WRITE Let_BorderColor_Over)
    Q_PROPERTY(OLE_COLOR BorderColor_Focus READ BorderColor_Focus WRITE Let_BorderColor_Focus)
    Q_PROPERTY(OLE_COLOR ForeColor_Text READ ForeColor_Text WRITE Let_ForeColor_Text)
    Q_PROPERTY(OLE_COLOR ForeColor_Text_Disabled READ ForeColor_Text_Disabled WRITE Let_ForeColor_Text_Disabled)
    Q_PROPERTY(QString Tab_ToolTipText READ Tab_ToolTipText WRITE Let_Tab_ToolTipText)
    Q_PROPERTY(bool Scroll_Mouse READ Scroll_Mouse WRITE Let_Scroll_Mouse)
    Q_PROPERTY(bool Show_Error READ Show_Error WRITE Let_Show_Error)
    Q_PROPERTY(bool Margin_all READ Margin_all WRITE Let_Margin_all)
    Q_PROPERTY(bool Farbverlauf READ Farbverlauf WRITE Let_Farbverlauf)
    Q_PROPERTY(bool Focus_draw READ Focus_draw WRITE Let_Focus_draw)
    Q_PROPERTY(bool Tab_BackColor_draw READ Tab_BackColor_draw WRITE Let_Tab_BackColor_draw)
    Q_PROPERTY(bool Tab_BackGround_from_Parent READ Tab_BackGround_from_Parent WRITE Let_Tab_BackGround_from_Parent)
    Q_PROPERTY(int32_t Margin_Top READ Margin_Top WRITE Let_Margin_Top)
    Q_PROPERTY(int32_t Margin_Text READ Margin_Text WRITE Let_Margin_Text)
    Q_PROPERTY(int32_t Margin_Left READ Margin_Left WRITE Let_Margin_Left)
    Q_PROPERTY(int32_t Margin_Right READ Margin_Right WRITE Let_Margin_Right)
    Q_PROPERTY(int32_t Margin_Bottom READ Margin_Bottom WRITE Let_Margin_Bottom)
    Q_PROPERTY(bool Can_SetParent READ Can_SetParent WRITE Let_Can_SetParent)
    Q_PROPERTY(int32_t Tab_min_Width READ Tab_min_Width WRITE Let_Tab_min_Width)
    Q_PROPERTY(int32_t get_Tab_Count READ get_Tab_Count)
    Q_PROPERTY(int32_t get_Tab_Header_Height READ get_Tab_Header_Height)

public:
    Tab_Control(Tab_State& state, const Tab_Variant& variant, QWidget* parent = nullptr);
    // The members as declared: properties (with the window handle's spelling),
    // the read-only ones among them, and the events.
    static QStringList Property_Order(const QString& window_handle);
    static QStringList Read_Only(const QStringList& properties);
    static QStringList Event_Order(bool with_scroll_tab);
    ~Tab_Control() override;

    // Methods ------------------------------------------------------------------
    void Add(const QString& Text, QObject* Frame = nullptr, const QString& Key = QString(),
             const QString& ToolTipText = QString(), bool selected = false, bool sizeable = false,
             bool draw_Border = false);
    void Clear();
    int32_t set_Tab_Index(int32_t Index = 0, const QString& Key = QString(), const QString& TabText = QString());
    // Chooses page Index as the strip's own arrow keys do (Wechsel_Durch_Tasten):
    // for the host's keys that turn the pages while the strip has the keys.
    int32_t set_Tab_Index_Tasten(int32_t Index);
    int32_t get_Tab_Index(QString* Key = nullptr, QString* TabText = nullptr) const;
    int32_t get_Tab_Count() const { return s_.Tab_Count; }
    int32_t get_Tab_Header_Height() const { return s_.Tab_Header_Height; }
    Tab_Rect get_Tab_Client() const { return s_.Tab_Client; }
    Tab_Rect get_Tab_Client_on_Screen() const;
    Tab_Rect get_Tab_RECT(int32_t Index = 0, const QString& Key = QString(), const QString& TabText = QString());
    Tab_Rect get_Tab_RECT_to_Screen(int32_t Index = 0, const QString& Key = QString(),
                                    const QString& TabText = QString());
    int16_t get_Tab_sizeable(int32_t Index = 0, const QString& Key = QString(), const QString& TabText = QString());
    int32_t set_Tab_sizeable(bool sizeable, int32_t Index = 0, const QString& Key = QString(),
                             const QString& TabText = QString());
    int16_t get_Tab_draw_Border(int32_t Index = 0, const QString& Key = QString(), const QString& TabText = QString());
    int32_t set_Tab_draw_Border(bool draw_Border, int32_t Index = 0, const QString& Key = QString(),
                                const QString& TabText = QString());
    // A tab without a page gives no picture: the outputs stay as they were.
    int32_t get_Tab_Picture(QString* Picture_Name, int32_t* Picture_hwnd, QString* Picture_Parent_Name,
                            int32_t* Picture_Parent_hwnd, int32_t Index = 0, const QString& Key = QString(),
                            const QString& TabText = QString());
    int32_t set_Tab_Text(const QString& new_TabText, int32_t Index = 0, const QString& Key = QString(),
                         const QString& TabText = QString());
    QString get_Tab_Text(int32_t Index = 0, const QString& Key = QString());
    QString get_Tab_Key(int32_t Index = 0, const QString& TabText = QString());
    bool get_Tab_Enabled(int32_t Index = 0, const QString& Key = QString());
    bool get_Tab_Visible(int32_t Index = 0, const QString& Key = QString());
    int32_t set_Tab_Enabled(bool Enabled, int32_t Index = 0, const QString& Key = QString(),
                            const QString& TabText = QString());
    int32_t set_Tab_Visible(bool Visible, int32_t Index = 0, const QString& Key = QString(),
                            const QString& TabText = QString());
    // The control of page Index that takes the keys when the page is shown,
    // where the host gives them there after the change anyway (null: the
    // one it had last, else its first): the strip's own choice in between
    // would scroll the page to that control first, and the least scroll
    // to the host's control would start from there.
    void Seitenfokus_Setzen(int32_t Index, QWidget* control);
    void Refresh(bool ReCalc = false);
    void BeginUpdate();
    void EndUpdate();
    void Scroll_Left();
    void Scroll_Right();
    void Scroll_Up();
    void Scroll_Down();
    void set_Scroll_to_Left_Top();
    int32_t hwnd() const { return Hwnd(); }
    QObject* ActiveForm() const;
    void out(const QString& Text_);
    bool exist_Container() const;
    void Init_Font(Font_Ref& Change_, bool Is_Focus = false) const;
    void Init_Font_Nothing(Font_Ref& Change_, bool Is_Focus = false) const;
    OLE_COLOR get_Ambiente_BackColor() const;

    // Properties -----------------------------------------------------------------
    bool Enabled() const { return isEnabled(); }
    void Let_Enabled(bool v);
    bool Visible() const { return s_.P.Visible; }
    void Let_Visible(bool v);
    Font_Ref Font() const { return m_Font; }
    void Set_Font(const Font_Ref& v);
    Font_Ref Font_Selected() const { return m_Font_Selected; }
    void Set_Font_Selected(const Font_Ref& v);
    Picture_Ref MouseIcon() const { return Surface_MouseIcon(); }
    void Set_MouseIcon(const Picture_Ref& v);
    int16_t MousePointer() const { return Surface_MousePointer(); }
    void Let_MousePointer(int16_t v);
    OLE_COLOR BackColor() const { return Surface_BackColor(); }
    void Let_BackColor(OLE_COLOR v);
#define KORVAT_TAB_PROPERTY(Type, Name)     \
    Type Name() const { return s_.P.Name; } \
    void Let_##Name(Type v);
    KORVAT_TAB_PROPERTY(OLE_COLOR, BackColor_Tab)
    KORVAT_TAB_PROPERTY(OLE_COLOR, BorderColor)
    KORVAT_TAB_PROPERTY(OLE_COLOR, BorderColor_Control)
    KORVAT_TAB_PROPERTY(OLE_COLOR, BorderColor_Over)
    KORVAT_TAB_PROPERTY(OLE_COLOR, BorderColor_Focus)
    KORVAT_TAB_PROPERTY(OLE_COLOR, ForeColor_Text)
    KORVAT_TAB_PROPERTY(OLE_COLOR, ForeColor_Text_Disabled)
    KORVAT_TAB_PROPERTY(QString, Tab_ToolTipText)
    KORVAT_TAB_PROPERTY(bool, Scroll_Mouse)
    KORVAT_TAB_PROPERTY(bool, Show_Error)
    KORVAT_TAB_PROPERTY(bool, Margin_all)
    KORVAT_TAB_PROPERTY(bool, Farbverlauf)
    KORVAT_TAB_PROPERTY(bool, Focus_draw)
    KORVAT_TAB_PROPERTY(bool, Tab_BackColor_draw)
    KORVAT_TAB_PROPERTY(bool, Tab_BackGround_from_Parent)
    KORVAT_TAB_PROPERTY(int32_t, Margin_Top)
    KORVAT_TAB_PROPERTY(int32_t, Margin_Text)
    KORVAT_TAB_PROPERTY(int32_t, Margin_Left)
    KORVAT_TAB_PROPERTY(int32_t, Margin_Right)
    KORVAT_TAB_PROPERTY(int32_t, Margin_Bottom)
    KORVAT_TAB_PROPERTY(bool, Can_SetParent)
    KORVAT_TAB_PROPERTY(int32_t, Tab_min_Width)
#undef KORVAT_TAB_PROPERTY

    // Input from the host's wheel source: turn > 0 away from the user; keys as
    // the wheel message gives them (8 = Ctrl).
    void Wheel_Turned(int32_t turn, int32_t keys);

    // For tests and the gallery.
    const Tab_State& State() const { return s_; }
    const Tab_Shift& Shift() const { return shift_; }
    const Tab_Layout& Layout() const { return layout_; }
    const QImage& Strip_Image() const { return strip_image_; }
    QWidget* Strip() const;
    QScrollBar* HScroll() const { return hscroll_; }
    UVO_2013_Button_* Left_Scroll_Button() const { return left_button_; }
    UVO_2013_Button_* Right_Scroll_Button() const { return right_button_; }
    QScrollBar* VScroll() const { return vscroll_; }
    bool Cover_Shown() const;
    // True while a change made by the strip's own arrow, Home and End keys
    // runs (its TabBeforeChange and TabChange): the keyboard stays on the
    // strip, so that the next key chooses the next page; a click or the
    // program's choice moves the focus into the page.
    bool Wechsel_Durch_Tasten() const { return tasten_wechsel_; }
    bool Mouse_Timer_Enabled() const;
    bool Not_Shown() const { return not_shown_; }
    int Full_Redraws() const { return full_redraws_; }
    QString Strip_ToolTip() const;

signals:
    void TabMouseClick(int16_t Button, int16_t Shift, float X, float Y, int32_t Tab_Index, QString& Key, QString& Text,
                       bool Tab_Change);
    void TabMouseMove(int16_t Button, int16_t Shift, float X, float Y, int32_t Over_Tab_Index, QString& Over_Key,
                      QString& Over_Text);
    void TabMouseEnter(int32_t Tab_Index, QString& Key, QString& Text);
    void TabMouseLeave(int32_t Tab_Index, QString& Key, QString& Text);
    void TabBeforeChange(int32_t old_Tab_Index, int32_t new_Tab_Index, QString& Key, QString& Text);
    void TabChange(int32_t Tab_Index, QString& Key, QString& Text);
    void TabSrcollTab(int32_t Left_Tab_Index);
    void KeyPress(int16_t& KeyAscii);
    void KeyDown(int16_t& KeyCode, int16_t& Shift);
    void KeyUp(int16_t& KeyCode, int16_t& Shift);
    void Resize();
    void Scroll();

protected:
    void UserControl_Initialize() override;
    void UserControl_InitProperties() override;
    void UserControl_ReadProperties(const Property_Bag& bag) override;
    void UserControl_WriteProperties(Property_Bag& bag) override;
    void UserControl_Resize() override;
    void UserControl_Show() override;
    void UserControl_Terminate() override;
    void UserControl_KeyDown(int16_t& KeyCode, int16_t& Shift) override;
    void UserControl_KeyUp(int16_t& KeyCode, int16_t& Shift) override;
    void UserControl_KeyPress(int16_t& KeyAscii) override;
    void wheelEvent(QWheelEvent* event) override;
    // A click on the control gives it the keys (its scroll bars excepted:
    // the control takes no click focus, which a click on a child would
    // pass up to it).
    void mousePressEvent(QMouseEvent* event) override;
    // A page lies over the control but is not its child: the wheel turned
    // over a page reaches the control through this filter, and so does the
    // focus moving to a control of the page.
    bool eventFilter(QObject* watched, QEvent* event) override;

public:
    // The strip's mouse, as its window reports it (pixels of the strip).
    void Strip_MouseDown(int16_t Button, int16_t Shift, float X, float Y);
    void Strip_MouseUp(int16_t Button, int16_t Shift, float X, float Y);
    void Strip_MouseMove(int16_t Button, int16_t Shift, float X, float Y);
    void Strip_Click();
    // The strip's picture at dichte device pixels per pixel, without a repaint.
    void Paint_Strip_Image_At(qreal dichte);
    // The scroll buttons.
    void Left_Button_MouseDown();
    void Left_Button_MouseUp();
    void Right_Button_MouseDown();
    void Right_Button_MouseUp();

private:
    void Add_Tab(const QString& Text, QObject* Frame, const QString& Key, const QString& ToolTipText, bool selected,
                 bool sizeable, bool draw_Border);
    void Remove_all_Tabs();
    int32_t activate_Tab(int32_t Index, const QString& Key, const QString& TabText);
    int32_t find_Tab_Index(int32_t Index, const QString& Key, const QString& TabText);
    // A tab's switch by index, key or caption (false when none is found), and
    // setting it with the strip laid out again (the tab's index, or 0).
    bool Tab_Flag(bool Tab_Record::*flag, int32_t Index, const QString& Key, const QString& TabText);
    int32_t Set_Tab_Flag(bool Tab_Record::*flag, bool value, int32_t Index, const QString& Key, const QString& TabText);
    void Tab_Redraw(bool Only_Paint);
    void Tab_Appended();
    void Take_Fonts();
    Tab_Size Layout_Size() const;
    void Paint_Strip_Image();
    void Take_Page_Sizes();
    void Place_Frames();
    void Clip_To_Page(QWidget* frame) const;
    void Paint_Surface();
    void Show_Page_Focus();
    void Report_Error(const QString& text);
    void Changed(const char* name);
    void Redraw_And_Report(const char* name);
    void Let_Margin(int which, int32_t v);
    // Raises a host event with the leave-watch timer off.
    template <class F>
    void Raise(F&& raise);
    void Ensure_Timers();
    void Create_Scroll_Buttons();
    void Place_Scroll_Buttons();
    void Mouse_Timer_Tick();
    void Move_Left_Tick();
    void Move_Right_Tick();
    void Page_Scrolled(bool horizontal);
    // The keys reached fokus: on the active page, scrolled in the page area,
    // the page scrolls the least that shows fokus's control whole, with its
    // caption where both fit (Page_Caption). Where that leaves only the
    // page's margin outside the area, across or down, the page goes on to
    // its edge. The page's own control (Seitenfokus) given the keys as the
    // page is entered or by the program (eintritt), and every control given
    // them while the page changes, moves the page only where the control
    // itself is not wholly in sight: the page comes back as it was left.
    void Fokus_Zeigen(QWidget* fokus, bool eintritt = false);
    void Step_Strip(bool left);
    QRgb Color(OLE_COLOR c) const;
    QPoint Frame_Target(QWidget* frame, QPoint control_point) const;
    bool Cursor_Over(QWidget* w) const;

    Tab_State& s_;
    const Tab_Variant& variant_;
    Font_Ref m_Font;
    Font_Ref m_Font_Selected;
    bool first_add_done_ = false;
    bool not_shown_ = true;
    bool mouse_in_ = false;
    bool scroll_button_down_ = false;
    bool tasten_wechsel_ = false;
    bool seitenwechsel_ = false;  // between a page change's TabBeforeChange and the end of its TabChange
    Tab_Shift shift_;
    Tab_Layout layout_;
    Tab_Size laid_out_size_;
    QFont font_, font_selected_;
    std::unique_ptr<Text_Measure> measure_;  // the captions' measure in font_ and font_selected_
    QImage strip_image_;
    int full_redraws_ = 0;
    QWidget* strip_ = nullptr;
    QScrollBar* hscroll_ = nullptr;
    QScrollBar* vscroll_ = nullptr;
    Standbild* decker_ = nullptr;
    Switch_Module button_module_;
    UVO_2013_Button_* left_button_ = nullptr;
    UVO_2013_Button_* right_button_ = nullptr;
    std::unique_ptr<Ole_Timer> mouse_timer_;
    std::unique_ptr<Ole_Timer> move_left_timer_;
    std::unique_ptr<Ole_Timer> move_right_timer_;
};
