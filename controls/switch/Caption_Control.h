#pragma once
// The common body of the captioned line and the frame: a surface with an
// opaque caption label laid over what it draws, the properties both share
// (their interfaces begin with them, in this order), the container
// routines, the two events, and the steps of their life cycle. Each control
// draws itself in Redraw.
#include "controls/switch/Container_Routines.h"
#include "hosting/Ole_Control.h"

#include <QLabel>

class Caption_Control : public Ole_Control, public With_Container_Routines<Caption_Control> {
    Q_OBJECT
    Q_PROPERTY(int32_t hwnd READ hwnd)
    Q_PROPERTY(int32_t hdc READ hdc)
    Q_PROPERTY(OLE_COLOR BackColor READ BackColor WRITE Let_BackColor)
    Q_PROPERTY(Font_Ref Font READ Font WRITE Set_Font)
    Q_PROPERTY(QString Caption READ Caption WRITE Let_Caption)
    Q_PROPERTY(int32_t Caption_Left READ Caption_Left WRITE Let_Caption_Left)
    Q_PROPERTY(int32_t Caption_Top READ Caption_Top WRITE Let_Caption_Top)
    Q_PROPERTY(OLE_COLOR Caption_Color READ Caption_Color WRITE Let_Caption_Color)
    Q_PROPERTY(bool Caption_Visible READ Caption_Visible WRITE Let_Caption_Visible)
    Q_PROPERTY(bool Caption_Spacing READ Caption_Spacing WRITE Let_Caption_Spacing)

public:
    // The surface's and the caption label's back colour until the first drawing.
    Caption_Control(QWidget* parent, OLE_COLOR back);

    int32_t hwnd() const { return Hwnd(); }
    // There is no device context here; the surface's handle stands for it.
    int32_t hdc() const { return Hwnd(); }
    OLE_COLOR BackColor() const { return m_BackColor; }
    void Let_BackColor(OLE_COLOR v);
    Font_Ref Font() const { return m_Font; }
    void Set_Font(const Font_Ref& v);
    QString Caption() const { return m_Caption; }
    void Let_Caption(const QString& v);
    int32_t Caption_Left() const { return m_Caption_Left; }
    void Let_Caption_Left(int32_t v);
    int32_t Caption_Top() const { return m_Caption_Top; }
    void Let_Caption_Top(int32_t v);
    OLE_COLOR Caption_Color() const { return m_Caption_Color; }
    void Let_Caption_Color(OLE_COLOR v);
    bool Caption_Visible() const { return m_Caption_Visible; }
    void Let_Caption_Visible(bool v);
    bool Caption_Spacing() const { return m_Caption_Spacing; }
    void Let_Caption_Spacing(bool v);

    void Refresh() { Redraw(); }

    // Per-instance state, for tests and previews.
    bool Initializing() const { return initializing_; }
    OLE_COLOR Last_Ambiente_BackColor() const { return last_ambient_; }
    QLabel* Caption_Label() const { return caption_; }
    // How often the control drew.
    int Draw_Count() const { return draw_count_; }

signals:
    void Resize();
    void ReDraw();

protected:
    // Draws the whole control (guarded against the first show and against itself).
    virtual void Redraw() = 0;
    // True while the control takes its back colour from its container.
    virtual bool Back_From_Ambient() const = 0;
    // After a change of the caption's text or place.
    virtual void Caption_Moved() { Redraw(); }

    void UserControl_Initialize() override { initializing_ = true; }
    void UserControl_Show() override;
    void UserControl_Resize() override;
    void UserControl_AmbientChanged(const QString& name) override;

    void Apply_Font();
    void Apply_Caption_Color();

    OLE_COLOR m_BackColor = 0xC4E0E7;
    Font_Ref m_Font;
    QString m_Caption;
    int32_t m_Caption_Left = 0, m_Caption_Top = 0;
    OLE_COLOR m_Caption_Color = 0;
    bool m_Caption_Visible = true, m_Caption_Spacing = true;

    QLabel* caption_ = nullptr;
    bool initializing_ = false;
    bool is_drawing_ = false;
    OLE_COLOR last_ambient_ = 0;
    int draw_count_ = 0;
};
