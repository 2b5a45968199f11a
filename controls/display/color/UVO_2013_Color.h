/*
 * Declares a control that joins a colour value, two child buttons and a swatch to the Color_Module
 * through which the colour window is reached. A host sets the look through the properties; the
 * Window_ settings bear the same names as the fields the window reads from the module's hand-over
 * record when it loads. The window's answer comes back through that record as well, as a flag and
 * a colour, not as a return value. Setters have a common helper, Changed, for reporting a property
 * by its name.
 */
#pragma once
// The colour picker: a split button in the suite's flat look, a main button
// with a picture and a 3-pixel bar in the current colour over its lower edge,
// and a narrow arrow button that opens the colour window, modal or modeless.
// An accepted colour becomes the picker's colour and raises ChangeColor.
#include "controls/display/color/Color_Module.h"
#include "controls/display/color/Color_Icons.h"
#include "controls/switch/button/UVO_2013_Button.h"
#include "hosting/Com_Registry.h"
#include "hosting/Member_Table.h"
#include "hosting/Ole_Control.h"

// The Q_PROPERTY lines make the settings reachable by name through Qt's meta-object system. They
// name no NOTIFY signal, so a Qt binding on one of them hears nothing of a change. A setting that
// is renamed must be renamed in its line here, in its accessors and in its field together.
class UVO_2013_Color_ : public Ole_Control {
    Q_OBJECT
    Q_PROPERTY(OLE_COLOR Color READ Color WRITE Let_Color)
    Q_PROPERTY(OLE_COLOR BackColor READ BackColor WRITE Let_BackColor)
    Q_PROPERTY(bool Enabled READ Enabled WRITE Let_Enabled)
    Q_PROPERTY(Font_Ref Font READ Font WRITE Set_Font)
    Q_PROPERTY(bool Show_Modal READ Show_Modal WRITE Let_Show_Modal)
    Q_PROPERTY(bool Show_Border READ Show_Border WRITE Let_Show_Border)
    Q_PROPERTY(bool Show_Focus READ Show_Focus WRITE Let_Show_Focus)
    Q_PROPERTY(int32_t ButtonStyle READ ButtonStyle WRITE Let_ButtonStyle)
    Q_PROPERTY(Picture_Ref Picture READ Picture WRITE Set_Picture)
    Q_PROPERTY(int16_t Picture_Add_X READ Picture_Add_X WRITE Let_Picture_Add_X)
    Q_PROPERTY(int16_t Picture_Add_Y READ Picture_Add_Y WRITE Let_Picture_Add_Y)
    Q_PROPERTY(int32_t Value READ Value WRITE Let_Value)
    Q_PROPERTY(bool BorderDraw READ BorderDraw WRITE Let_BorderDraw)
    Q_PROPERTY(OLE_COLOR BorderColor READ BorderColor WRITE Let_BorderColor)
    Q_PROPERTY(bool Window_BorderDraw READ Window_BorderDraw WRITE Let_Window_BorderDraw)
    Q_PROPERTY(OLE_COLOR Window_BorderColor READ Window_BorderColor WRITE Let_Window_BorderColor)
    Q_PROPERTY(OLE_COLOR Window_BackColor READ Window_BackColor WRITE Let_Window_BackColor)
    Q_PROPERTY(bool Down_BorderDraw READ Down_BorderDraw WRITE Let_Down_BorderDraw)
    Q_PROPERTY(OLE_COLOR Down_BorderColor READ Down_BorderColor WRITE Let_Down_BorderColor)
    Q_PROPERTY(OLE_COLOR Down_BackColor READ Down_BackColor WRITE Let_Down_BackColor)
    Q_PROPERTY(bool Window_Button_BorderDraw READ Window_Button_BorderDraw WRITE Let_Window_Button_BorderDraw)
    Q_PROPERTY(OLE_COLOR Window_Button_BorderColor READ Window_Button_BorderColor WRITE Let_Window_Button_BorderColor)
    Q_PROPERTY(OLE_COLOR Window_Button_BackColor READ Window_Button_BackColor WRITE Let_Window_Button_BackColor)
    Q_PROPERTY(
        bool Window_ColorAreas_BorderDraw READ Window_ColorAreas_BorderDraw WRITE Let_Window_ColorAreas_BorderDraw)
    Q_PROPERTY(OLE_COLOR Window_ColorAreas_BorderColor READ Window_ColorAreas_BorderColor WRITE
                   Let_Window_ColorAreas_BorderColor)
    Q_PROPERTY(
        OLE_COLOR Window_ColorAreas_BackColor READ Window_ColorAreas_BackColor WRITE Let_Window_ColorAreas_BackColor)

public:
    explicit UVO_2013_Color_(Color_Module& module, QWidget* parent = nullptr);
    ~UVO_2013_Color_() override;

    // Static, so the class can be described and its members looked up before any picker exists;
    // Class_Name reads the same record.
    static const Class_Identity& Identity();
    static const Member_Table& Members();
    QString Class_Name() const override { return Identity().Class_Name; }

    OLE_COLOR Color() const { return m_Color; }
    void Let_Color(OLE_COLOR v);
    // BackColor, Enabled, ButtonStyle, Picture, its two offsets and Value have no field in this
    // class, so their getters cannot simply return a member as the inline ones do.
    OLE_COLOR BackColor() const;
    void Let_BackColor(OLE_COLOR v);
    bool Enabled() const;
    void Let_Enabled(bool v);
    Font_Ref Font() const { return Surface_Font(); }
    void Set_Font(const Font_Ref& v);
    bool Show_Modal() const { return m_Show_Modal; }
    void Let_Show_Modal(bool v);
    bool Show_Border() const { return m_Show_Border; }
    void Let_Show_Border(bool v);
    bool Show_Focus() const { return m_Show_Focus; }
    void Let_Show_Focus(bool v);
    int32_t ButtonStyle() const;
    void Let_ButtonStyle(int32_t v);
    Picture_Ref Picture() const;
    void Set_Picture(const Picture_Ref& v);
    int16_t Picture_Add_X() const;
    void Let_Picture_Add_X(int16_t v);
    int16_t Picture_Add_Y() const;
    void Let_Picture_Add_Y(int16_t v);
    int32_t Value() const;
    void Let_Value(int32_t v);
// Writes the inline getter and declares the setter of one setting. KORVAT_COLOR_FIELD(bool,
// BorderDraw) becomes a BorderDraw() that returns m_BorderDraw, and a declaration of
// Let_BorderDraw(bool v). The field m_BorderDraw must be declared by hand with the same type, and
// each setter in use needs its own definition, since the macro supplies neither.
#define KORVAT_COLOR_FIELD(Type, Name)     \
    Type Name() const { return m_##Name; } \
    void Let_##Name(Type v);
    KORVAT_COLOR_FIELD(bool, BorderDraw)
    KORVAT_COLOR_FIELD(OLE_COLOR, BorderColor)
    KORVAT_COLOR_FIELD(bool, Window_BorderDraw)
    KORVAT_COLOR_FIELD(OLE_COLOR, Window_BorderColor)
    KORVAT_COLOR_FIELD(OLE_COLOR, Window_BackColor)
    KORVAT_COLOR_FIELD(bool, Down_BorderDraw)
    KORVAT_COLOR_FIELD(OLE_COLOR, Down_BorderColor)
    KORVAT_COLOR_FIELD(OLE_COLOR, Down_BackColor)
    KORVAT_COLOR_FIELD(bool, Window_Button_BorderDraw)
    KORVAT_COLOR_FIELD(OLE_COLOR, Window_Button_BorderColor)
    KORVAT_COLOR_FIELD(OLE_COLOR, Window_Button_BackColor)
    KORVAT_COLOR_FIELD(bool, Window_ColorAreas_BorderDraw)
    KORVAT_COLOR_FIELD(OLE_COLOR, Window_ColorAreas_BorderColor)
    KORVAT_COLOR_FIELD(OLE_COLOR, Window_ColorAreas_BackColor)
#undef KORVAT_COLOR_FIELD

    // Methods.
    void Refresh();
    void Redraw_Button();
    bool exist_Container() const;
    void Init_Font(Font_Ref& Change_, bool Is_Focus = false) const;
    void Init_Font_Nothing(Font_Ref& Change_, bool Is_Focus = false) const;
    OLE_COLOR get_Ambiente_BackColor() const;

    // Children, for hosts' tests and the gallery.
    UVO_2013_Button_* Farb_Button() const { return farb_button_; }
    // Returns the child button and opens nothing; the opening itself belongs to Open_Color_Window.
    UVO_2013_Button_* Open_Color() const { return open_color_; }
    QWidget* Farbe_Klein() const { return farbe_klein_; }
    // Tests the pointer first, so the answer is false, not a crash, while no timer has been
    // created.
    bool Watching() const { return out_timer_ && out_timer_->Enabled(); }
    int Layouts() const { return layouts_; }

signals:
    void Click();
    void Resize();
    void ChangeColor();

protected:
    void UserControl_Initialize() override;
    void UserControl_InitProperties() override;
    void UserControl_ReadProperties(const Property_Bag& bag) override;
    void UserControl_WriteProperties(Property_Bag& bag) override;
    void UserControl_Show() override;
    void UserControl_Resize() override;
    void UserControl_Paint() override;
    void UserControl_Terminate() override;

private:
    void Create_Children();
    void Farb_Button_Click();
    void Open_Color_Window();
    // The window sets Color_Accepted and Color_Value in the module's record on accept and merely
    // hides on cancel. It never clears the flag itself, so the flag has to be false again before
    // the next opening, or a cancel would look like an accept.
    void Take_Accepted_Color();
    void Watch_Tick();
    // The name must be plain Latin-1 text and match the property's spelling exactly; the compiler
    // does not check it.
    void Changed(const char* name) { PropertyChanged(QLatin1String(name)); }

    // Not owned: the module has to outlive this control.
    Color_Module& module_;
    UVO_2013_Button_* farb_button_ = nullptr;
    UVO_2013_Button_* open_color_ = nullptr;
    QWidget* farbe_klein_ = nullptr;
    // Owned here, unlike the raw child pointers above, and freed with the control.
    std::unique_ptr<Ole_Timer> out_timer_;
    OLE_COLOR m_Color = 0;
    bool m_Show_Modal = false, m_Show_Border = false, m_Show_Focus = false;
    bool m_BorderDraw = true;
    // An OLE colour keeps red in the lowest byte: 0xCB8C6A is red 0x6A (106), green 0x8C (140),
    // blue 0xCB (203), a medium blue. Read as a web colour it would come out as a brownish orange.
    OLE_COLOR m_BorderColor = 0xCB8C6A;
    bool m_Window_BorderDraw = true;
    OLE_COLOR m_Window_BorderColor = 0xCB8C6A, m_Window_BackColor = 0xFFFFFF;
    bool m_Down_BorderDraw = true;
    OLE_COLOR m_Down_BorderColor = 0xCB8C6A, m_Down_BackColor = 0xFFFFFF;
    bool m_Window_Button_BorderDraw = true;
    OLE_COLOR m_Window_Button_BorderColor = 0xCB8C6A, m_Window_Button_BackColor = 0xFFFFFF;
    bool m_Window_ColorAreas_BorderDraw = true;
    OLE_COLOR m_Window_ColorAreas_BorderColor = 0xCB8C6A, m_Window_ColorAreas_BackColor = 0xFFFFFF;
    bool redrawing_ = false;
    int layouts_ = 0;
};
