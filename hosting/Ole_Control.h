#pragma once
// The base of every control of the suite: a widget that paints itself on a
// surface that keeps what is drawn on it, takes its life-cycle events from
// its host in a fixed order, reads its ambient properties and extender
// through its site, and tells the container which property changed.
//
// Life cycle: Initialize; InitProperties (new) or ReadProperties (loaded);
// Resize and Show as the container lays it out and shows it; property calls,
// user events and repaints; WriteProperties on every save; Terminate.
#include "hosting/Control_Environment.h"
#include "hosting/Ole_Container.h"
#include "hosting/Ole_Types.h"
#include "hosting/Property_Bag.h"
#include "hosting/Std_Font.h"

#include <QImage>
#include <QWidget>

class Ole_Control : public QWidget, public Ole_Container, public Site_Host {
    Q_OBJECT
public:
    explicit Ole_Control(QWidget* parent = nullptr);
    ~Ole_Control() override;

    // The class name of the control ("UVO_2013_Check_").
    virtual QString Class_Name() const = 0;

    // Life-cycle entry points for the host.
    void Fire_Initialize();
    void Fire_InitProperties();
    void Fire_ReadProperties(const Property_Bag& bag);
    void Fire_WriteProperties(Property_Bag& bag);
    void Fire_AmbientChanged(const QString& name);
    void Fire_EnterFocus();
    void Fire_ExitFocus();
    // Once; the controls this one placed on its surface are terminated after it.
    void Fire_Terminate();
    bool Is_Terminated() const { return terminated_; }

    // The extender; null while the control is not placed.
    Control_Site* Extender() const { return site_; }
    Ambient_Properties Ambient() const;
    const Control_Environment& Environment() const;
    // Notifies the container that a property changed (it will save the instance).
    void PropertyChanged(const QString& name);

    // The surface (the user control object itself).
    OLE_COLOR Surface_BackColor() const { return surface_back_color_; }
    void Set_Surface_BackColor(OLE_COLOR color);
    OLE_COLOR Surface_ForeColor() const { return surface_fore_color_; }
    void Set_Surface_ForeColor(OLE_COLOR color) { surface_fore_color_ = color; }
    Font_Ref Surface_Font() const { return surface_font_; }
    void Set_Surface_Font(const Font_Ref& font);
    Scale_Mode Surface_Scale_Mode() const { return surface_scale_; }
    void Set_Surface_Scale_Mode(Scale_Mode mode) { surface_scale_ = mode; }
    double Scale_Width() const;
    double Scale_Height() const;
    // Persistent drawing: what is drawn stays until the next Cls.
    bool AutoRedraw() const { return auto_redraw_; }
    void Set_AutoRedraw(bool on);
    // Clears the surface to its back colour.
    void Cls();
    // A colour as drawn on the surface: a system colour goes with the
    // surface's back colour (Farben_Zu), so text in the button-text colour
    // stays readable on a white button under a dark desktop.
    QColor Screen_Color(OLE_COLOR color, bool* ok = nullptr) const;
    // A colour as drawn on back, a part of the control of a colour of its own
    // (an edit field's text on the field's back colour).
    QColor Screen_Color_On(OLE_COLOR color, OLE_COLOR back) const;
    // Drawing in surface pixels. Line leaves out its end point; Box and
    // Fill_Box include both corners.
    void Surface_Line_Rgb(int x1, int y1, int x2, int y2, QRgb color);
    void Surface_Box(int x1, int y1, int x2, int y2, OLE_COLOR color);
    void Surface_Fill_Box(int x1, int y1, int x2, int y2, OLE_COLOR color);
    // One pixel of the surface (all the device pixels it covers); call
    // Surface_Updated afterwards.
    void Surface_Pixel(int x, int y, QRgb color);
    // Direct access for image drawing; call Surface_Updated afterwards. The
    // surface is kept in the device pixels of the control's screen where the
    // control stands on them (hosting/Bilddichte.h): a painter on it draws
    // in the control's pixels once Auf_Lage(painter, Surface_Lage()) placed
    // it, and Geräte_Pixel takes the same lage.
    QImage& Surface_Image() { return surface_; }
    QPointF Surface_Lage() const { return lage_; }
    void Surface_Updated() { update(); }

    int16_t Surface_MousePointer() const { return mouse_pointer_; }
    void Set_Surface_MousePointer(int16_t pointer);
    Picture_Ref Surface_MouseIcon() const { return mouse_icon_; }
    void Set_Surface_MouseIcon(const Picture_Ref& icon);
    // The surface's window handle: the number its host gave it, 0 unplaced.
    int32_t Hwnd() const;

    // The last failure a property procedure handed back (for calls by number).
    Ole_Error Last_Error() const { return last_error_; }
    void Clear_Last_Error() { last_error_ = Ole_Error::None; }

    // Ole_Container: controls placed on this control's surface.
    std::optional<QString> Container_Name() const override { return Class_Name(); }
    OLE_COLOR Container_BackColor() const override { return surface_back_color_; }
    Font_Ref Container_Font() const override { return surface_font_; }
    QWidget* Container_Widget() override { return this; }
    Scale_Mode Container_Scale_Mode() const override { return surface_scale_; }
    Site_Host& Container_Host() override { return *this; }
    // Site_Host
    Ambient_Properties Host_Ambient() const override;
    const Control_Environment& Host_Environment() const override { return Environment(); }
    QWidget* Host_Widget() override { return this; }

    // Used by the site when it takes the control on.
    void Attach_Site(Control_Site* site) { site_ = site; }

protected:
    virtual void UserControl_Initialize() {}
    virtual void UserControl_InitProperties() {}
    virtual void UserControl_ReadProperties(const Property_Bag&) {}
    virtual void UserControl_WriteProperties(Property_Bag&) {}
    virtual void UserControl_Resize() {}
    virtual void UserControl_Show() {}
    virtual void UserControl_Hide() {}
    virtual void UserControl_Paint() {}
    virtual void UserControl_AmbientChanged(const QString&) {}
    virtual void UserControl_EnterFocus() {}
    virtual void UserControl_ExitFocus() {}
    virtual void UserControl_Terminate() {}
    virtual void UserControl_Click() {}
    virtual void UserControl_DblClick() {}
    virtual void UserControl_MouseDown(int16_t, int16_t, float, float) {}
    virtual void UserControl_MouseUp(int16_t, int16_t, float, float) {}
    virtual void UserControl_MouseMove(int16_t, int16_t, float, float) {}
    virtual void UserControl_KeyDown(int16_t&, int16_t&) {}
    virtual void UserControl_KeyUp(int16_t&, int16_t&) {}
    virtual void UserControl_KeyPress(int16_t&) {}

    void Set_Last_Error(Ole_Error e) { last_error_ = e; }

    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    void Dichte_Folgen();
    QPointF Lage_Im_Fenster() const;
    void Lage_Folgen(QPointF lage);
    void Neu_Zeichnen();
    void Focus_Changed(QWidget* old_focus, QWidget* new_focus);
    void Apply_Cursor();

    Control_Site* site_ = nullptr;
    QMetaObject::Connection focus_connection_;
    // Made on the first question (Environment, a const reader).
    mutable std::unique_ptr<Control_Environment> own_env_;
    QImage surface_;
    // Where the surface was drawn for: it is drawn anew where the control
    // comes to stand elsewhere on the device grid (moved, or its window
    // scrolled).
    QPointF lage_;
    OLE_COLOR surface_back_color_ = Ole_System_Color(Sys_Color::Button_Face);
    OLE_COLOR surface_fore_color_ = Ole_System_Color(Sys_Color::Button_Text);
    Font_Ref surface_font_;
    Scale_Mode surface_scale_ = Scale_Mode::Twips;
    // Straight runs of an opaque colour written into the surface directly.
    bool Pixel_Reihen(QRgb color) const;
    void Reihe_Setzen(const QRect& reihe, QRgb color);
    bool auto_redraw_ = false;
    int16_t mouse_pointer_ = 0;
    Picture_Ref mouse_icon_;
    bool terminated_ = false;
    bool has_focus_ = false;
    bool left_pressed_ = false;
    Ole_Error last_error_ = Ole_Error::None;
};

// Key codes and shift states as the control events give them.
int16_t Key_Code_Of(const QKeyEvent* event);
int16_t Shift_State_Of(Qt::KeyboardModifiers modifiers);
int16_t Mouse_Button_Of(Qt::MouseButtons buttons);
