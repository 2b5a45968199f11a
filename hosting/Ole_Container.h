#pragma once
// What holds controls. A container is the object that directly holds a
// control (a form, a frame, a picture box, or a control that places other
// controls on its surface); a site host is the form or control that owns the
// sites of the controls placed on it and gives them their ambient properties.
//
// Tab order: the keys walk a host's controls by their sites' TabIndex. Qt's
// focus chain is one ring through the whole window, the host widget and the
// widgets that take no focus included, and QWidget::setTabOrder leaves a
// widget where it is when the one before it that takes focus, counted round
// the ring past the host widget, is already the one it should follow.
// Chaining the controls from the first to the last thus gave a right circle
// that began wherever the first control made stood: a window opened on that
// control, and a form put into another window (a page into the main window,
// a surface into its dialog), which is cut out of its ring at the host
// widget, walked in the order the controls were made. So each change of a
// TabIndex lays the host's part of the chain out anew behind the host widget
// (Site_Host::Tab_Kette_Ordnen): each control with the widgets inside it (a
// text box's field, a strip's buttons), and a plain widget of the host (a
// grid, a tree) behind the control it stands behind now.
#include "hosting/Control_Environment.h"
#include "hosting/Ole_Types.h"
#include "hosting/Property_Bag.h"
#include "hosting/Std_Font.h"

#include <QString>
#include <memory>
#include <optional>
#include <vector>

class QWidget;
class Control_Site;
class Ole_Control;
class Site_Host;

// The ambient properties a site host offers to the controls it holds.
struct Ambient_Properties {
    OLE_COLOR BackColor = Ole_System_Color(Sys_Color::Button_Face);
    OLE_COLOR ForeColor = Ole_System_Color(Sys_Color::Button_Text);
    Font_Ref Font;
    bool UserMode = true;
    QString DisplayName;
    QString ScaleUnits = QStringLiteral("Twip");
};

class Ole_Container {
public:
    virtual ~Ole_Container() = default;
    // The container's Name; no value when it has none to give.
    virtual std::optional<QString> Container_Name() const = 0;
    virtual OLE_COLOR Container_BackColor() const = 0;
    virtual Font_Ref Container_Font() const = 0;
    virtual QWidget* Container_Widget() = 0;
    virtual Scale_Mode Container_Scale_Mode() const = 0;
    // The host whose sites the controls placed here belong to.
    virtual Site_Host& Container_Host() = 0;
};

// Where a control comes from: a library's class factory or any other maker.
using Control_Maker = std::function<std::unique_ptr<Ole_Control>()>;

class Site_Host {
public:
    virtual ~Site_Host();
    virtual Ambient_Properties Host_Ambient() const = 0;
    virtual const Control_Environment& Host_Environment() const = 0;
    // The widget the placed controls stand in: the form, or the control
    // that places controls on its surface.
    virtual QWidget* Host_Widget() = 0;

    struct Placement {
        QString Name;
        double Left = 0, Top = 0, Width = 0, Height = 0;  // container units
        bool Visible = true;
        // The design's tab index: the control stands behind every control
        // placed with this or a smaller one and before every one placed with
        // a larger one or none, whatever order they are placed in. -1: none,
        // behind the controls placed so far.
        int16_t TabIndex = -1;
    };
    // Places a control in container: Initialize, then InitProperties when bag
    // is null or ReadProperties from it, then size and position; Resize and
    // Show follow as the container is laid out and shown.
    Control_Site* Place(std::unique_ptr<Ole_Control> control, Ole_Container& container, const Placement& where,
                        const Property_Bag* bag = nullptr);
    // Terminate, then destroy.
    void Remove(Control_Site* site);
    // Terminates and destroys every control placed here, the last placed first.
    void Remove_All();
    Control_Site* Find(const QString& name) const;
    std::vector<Control_Site*> Sites() const;
    // AmbientChanged to every control placed here.
    void Notify_Ambient_Changed(const QString& name);
    // Lays the window's focus chain out for the controls placed here in
    // their TabIndex order, right behind the host widget (see above); each
    // change of a TabIndex runs it.
    void Tab_Kette_Ordnen();
    int32_t Next_Handle() { return ++last_handle_; }

private:
    // Where a control just placed stands in the tab order by its design's index.
    int16_t Entwurfs_Platz(const Control_Site& neu) const;

    std::vector<std::unique_ptr<Control_Site>> sites_;
    int32_t last_handle_ = 0x10000;
};
