#pragma once
// The suite's progress bar: a filled bar whose width is the share of Value
// between min and max, inside an outer border and an inner ring; or, in
// working mode, a block that runs through the bar again and again while an
// operation of unknown length is under way. It repaints the windows while
// the host works (without letting any other work in).
#include "controls/display/bar/Bar_Geometry.h"
#include "hosting/Com_Registry.h"
#include "hosting/Member_Table.h"
#include "hosting/Ole_Control.h"

#include <memory>

class UVO_2013_Bar_ : public Ole_Control {
    Q_OBJECT
    Q_PROPERTY(int32_t hwnd READ hwnd)
    Q_PROPERTY(int32_t hdc READ hdc)
    Q_PROPERTY(OLE_COLOR BackColor READ BackColor WRITE Let_BackColor)
    Q_PROPERTY(OLE_COLOR BarColor READ BarColor WRITE Let_BarColor)
    Q_PROPERTY(OLE_COLOR BorderColor READ BorderColor WRITE Let_BorderColor)
    Q_PROPERTY(bool BorderDraw READ BorderDraw WRITE Let_BorderDraw)
    Q_PROPERTY(bool InnerBorderDraw READ InnerBorderDraw WRITE Let_InnerBorderDraw)
    Q_PROPERTY(OLE_COLOR InnerBorderColor READ InnerBorderColor WRITE Let_InnerBorderColor)
    Q_PROPERTY(bool InnerFrame READ InnerFrame WRITE Let_InnerFrame)
    Q_PROPERTY(bool working READ working WRITE Let_working)
    Q_PROPERTY(int32_t workingInterval READ workingInterval WRITE Let_workingInterval)
    Q_PROPERTY(int32_t workingStep READ workingStep WRITE Let_workingStep)
    Q_PROPERTY(int32_t workingProzent READ workingProzent WRITE Let_workingProzent)
    Q_PROPERTY(double min READ min WRITE Let_min)
    Q_PROPERTY(double max READ max WRITE Let_max)
    Q_PROPERTY(double Value READ Value WRITE Let_Value)

public:
    explicit UVO_2013_Bar_(QWidget* parent = nullptr);
    ~UVO_2013_Bar_() override;

    static const Class_Identity& Identity();
    static const Member_Table& Members();
    QString Class_Name() const override { return Identity().Class_Name; }

    // Every Let does nothing at all when the value is the one it holds.
    int32_t hwnd() const { return Hwnd(); }
    // There is no device context here; the surface's handle stands for it.
    int32_t hdc() const { return Hwnd(); }
    OLE_COLOR BackColor() const { return m_BackColor; }
    void Let_BackColor(OLE_COLOR v);
    OLE_COLOR BarColor() const { return m_BarColor; }
    void Let_BarColor(OLE_COLOR v);
    OLE_COLOR BorderColor() const { return m_BorderColor; }
    void Let_BorderColor(OLE_COLOR v);
    bool BorderDraw() const { return m_BorderDraw; }
    void Let_BorderDraw(bool v);
    bool InnerBorderDraw() const { return m_InnerBorderDraw; }
    void Let_InnerBorderDraw(bool v);
    OLE_COLOR InnerBorderColor() const { return m_InnerBorderColor; }
    void Let_InnerBorderColor(OLE_COLOR v);
    bool InnerFrame() const { return m_InnerFrame; }
    void Let_InnerFrame(bool v);
    bool working() const { return m_working; }
    void Let_working(bool v);
    int32_t workingInterval() const { return m_workingInterval; }
    void Let_workingInterval(int32_t v);
    int32_t workingStep() const { return m_workingStep; }
    void Let_workingStep(int32_t v);
    int32_t workingProzent() const { return m_workingProzent; }
    void Let_workingProzent(int32_t v);
    // The range and the value are kept as given; drawing reads a reversed
    // range the right way round and holds the value inside it.
    double min() const { return m_min; }
    void Let_min(double v);
    double max() const { return m_max; }
    void Let_max(double v);
    double Value() const { return m_Value; }
    void Let_Value(double v);

    // Methods.
    void Refresh() { ReDraw(); }
    void RePos(bool must_Draw = false);
    void ReValue(bool must_Draw = false);
    void ReInit();
    void ReDraw();

    // State for tests and previews.
    const Bar_Geometry& Geometry() const { return geometry_; }
    const Bar_Rect& Rect() const { return rect_; }
    int Block_Pos() const { return block_pos_; }
    bool Is_Drawn() const { return is_drawn_; }
    int Draw_Count() const { return draw_count_; }
    // The animation clock; created on first use from the host's timers.
    Ole_Timer& working_Timer();

signals:
    void Resize();
    void ValueChange();

protected:
    void UserControl_InitProperties() override;
    void UserControl_ReadProperties(const Property_Bag& bag) override;
    void UserControl_WriteProperties(Property_Bag& bag) override;
    void UserControl_Show() override;
    void UserControl_Resize() override;

private:
    bool Run_Time() const { return Ambient().UserMode; }
    void Start_Working();
    void Tick();
    void Set_Size_Pixels(int width, int height);
    void Value_Changed(const char* name);

    OLE_COLOR m_BackColor = 0xFFFFFF, m_BarColor = 0x25B006, m_BorderColor = 0xCB8C6A;
    bool m_BorderDraw = true, m_InnerBorderDraw = false;
    OLE_COLOR m_InnerBorderColor = 0xBCBCBC;
    bool m_InnerFrame = true, m_working = false;
    int32_t m_workingInterval = 10, m_workingStep = 1, m_workingProzent = 30;
    double m_min = 0, m_max = 100, m_Value = 0;

    // Geometry and drawing state, each bar its own.
    Bar_Geometry geometry_;
    Bar_Rect rect_;
    int block_pos_ = 0;
    bool is_drawn_ = false, is_drawing_ = false, is_placing_ = false;
    int draw_count_ = 0;
    std::unique_ptr<Ole_Timer> timer_;
};
