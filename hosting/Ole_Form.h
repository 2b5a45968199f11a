#pragma once
// Host windows for the controls: a form (the site host that gives its
// controls their ambient properties) and the plain containers a form holds
// (frames and picture boxes), which give their own font and back colour to
// the controls inside them through the extender's Container.
#include "hosting/Ole_Container.h"

#include <QWidget>

class Ole_Frame;

class Ole_Form : public QWidget, public Ole_Container, public Site_Host {
    Q_OBJECT
public:
    explicit Ole_Form(const QString& name, Control_Environment env = Control_Environment::Desktop(),
                      QWidget* parent = nullptr);
    ~Ole_Form() override;

    QString Name() const { return name_; }
    OLE_COLOR BackColor() const { return back_color_; }
    void Set_BackColor(OLE_COLOR color);
    OLE_COLOR ForeColor() const { return fore_color_; }
    Font_Ref Font() const { return font_; }
    void Set_Font(const Font_Ref& font);
    // False while a designer shows the form.
    bool UserMode() const { return user_mode_; }
    void Set_UserMode(bool on);
    Scale_Mode ScaleMode() const { return scale_; }
    void Set_ScaleMode(Scale_Mode mode);
    // Makes the form's extender-visible Container unreachable (tests of the
    // controls' fallback to the ambient properties).
    void Set_Container_Reachable(bool on) { reachable_ = on; }
    bool Container_Reachable() const { return reachable_; }

    // A frame or picture box on the form or inside another one (in its
    // parent's units).
    Ole_Frame* Add_Frame(const QString& name, double left, double top, double width, double height,
                         Ole_Frame* inside = nullptr);
    // Places a control on the form or in a frame of it.
    Control_Site* Add_Control(std::unique_ptr<Ole_Control> control, const Placement& where,
                              Ole_Container* container = nullptr, const Property_Bag* bag = nullptr);
    Control_Environment& Environment() { return env_; }

    std::optional<QString> Container_Name() const override;
    OLE_COLOR Container_BackColor() const override { return back_color_; }
    Font_Ref Container_Font() const override { return font_; }
    QWidget* Container_Widget() override { return this; }
    Scale_Mode Container_Scale_Mode() const override { return scale_; }
    Site_Host& Container_Host() override { return *this; }
    Ambient_Properties Host_Ambient() const override;
    const Control_Environment& Host_Environment() const override { return env_; }
    QWidget* Host_Widget() override { return this; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString name_;
    Control_Environment env_;
    OLE_COLOR back_color_ = Ole_System_Color(Sys_Color::Button_Face);
    OLE_COLOR fore_color_ = Ole_System_Color(Sys_Color::Button_Text);
    Font_Ref font_;
    bool user_mode_ = true;
    bool reachable_ = true;
    Scale_Mode scale_ = Scale_Mode::Twips;
    std::vector<Ole_Frame*> frames_;
};

class Ole_Frame : public QWidget, public Ole_Container {
    Q_OBJECT
public:
    Ole_Frame(Ole_Form& form, QWidget* parent_widget, Scale_Mode parent_scale, const QString& name);

    QString Name() const { return name_; }
    OLE_COLOR BackColor() const { return back_color_; }
    void Set_BackColor(OLE_COLOR color);
    Font_Ref Font() const { return font_; }
    void Set_Font(const Font_Ref& font) { font_ = font; }
    void Move(double left, double top, double width, double height);

    std::optional<QString> Container_Name() const override { return name_; }
    OLE_COLOR Container_BackColor() const override { return back_color_; }
    Font_Ref Container_Font() const override { return font_; }
    QWidget* Container_Widget() override { return this; }
    // Positions inside a frame are measured as on its form.
    Scale_Mode Container_Scale_Mode() const override { return parent_scale_; }
    Site_Host& Container_Host() override { return form_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Ole_Form& form_;
    Scale_Mode parent_scale_;
    QString name_;
    OLE_COLOR back_color_;
    Font_Ref font_;
};
