/*
 * Draws a progress bar as a value fill or a running block and keeps its properties, stored state
 * and animation clock. A setter stores the new value and then takes the path it needs: RePos when
 * the layout changes, ReValue when the fill may change, ReDraw for colours. RePos computes
 * geometry_, ReValue turns it into rect_ and ReDraw paints rect_, so geometry_ must be up to date
 * before the other two run. In working mode at run time the timer drives ReValue through Tick.
 */
#include "controls/display/bar/UVO_2013_Bar.h"

#include "controls/display/bar/Bar_Modul.h"
#include "hosting/Bag_Keys.h"
#include "hosting/Bilddichte.h"
#include "hosting/Control_Site.h"
#include "hosting/Ole_Variant.h"

#include <QPainter>

const Class_Identity& UVO_2013_Bar_::Identity()
{
    static const Class_Identity id = Make_Class_Identity(
        QStringLiteral("UVO_2013_Bar"), QUuid::fromString(QLatin1String("{A8EB4838-0A96-4932-8524-81F90FADF09C}")),
        QUuid::fromString(QLatin1String("{0A9D2AAA-13F6-453A-A085-C5AA3E6F3048}")),
        QUuid::fromString(QLatin1String("{E1BD3840-1976-42AE-BC85-1CE7D752C6E1}")),
        QUuid::fromString(QLatin1String("{B50F5900-5401-4124-AFC4-3D8C2B7631A9}")));
    return id;
}

const Member_Table& UVO_2013_Bar_::Members()
{
    // The methods are neither slots nor Q_INVOKABLE, so the meta-object does not list them; their
    // names and numbers are given here.
    static const Member_Table table =
        Member_Table::Of_Class(staticMetaObject, {{QStringLiteral("Refresh"), 0x60030015},
                                                  {QStringLiteral("RePos"), 0x60030017},
                                                  {QStringLiteral("ReValue"), 0x60030018},
                                                  {QStringLiteral("ReInit"), 0x60030019},
                                                  {QStringLiteral("ReDraw"), 0x6003001A}});
    return table;
}

UVO_2013_Bar_::UVO_2013_Bar_(QWidget* parent) : Ole_Control(parent)
{
    setObjectName(QStringLiteral("UVO_2013_Bar_"));
    setFocusPolicy(Qt::NoFocus);
    Set_Surface_Scale_Mode(Scale_Mode::Pixels);
    Set_Surface_BackColor(0xFFFFFF);
    Set_AutoRedraw(true);
}

UVO_2013_Bar_::~UVO_2013_Bar_() = default;

Ole_Timer& UVO_2013_Bar_::working_Timer()
{
    // Made on first use and owned by the bar, whose this the callback captures. Without a timer
    // source from the host a Qt timer is made. It is not switched on here.
    if (!timer_) {
        const Control_Environment& env = Environment();
        timer_ = env.Timers ? env.Timers->Create_Timer() : Qt_Timer_Factory().Create_Timer();
        timer_->Set_Interval(m_workingInterval);
        timer_->On_Timer = [this] { Tick(); };
    }
    return *timer_;
}

// Geometry and drawing ----------------------------------------------------------------------

void UVO_2013_Bar_::Set_Size_Pixels(int width, int height)
{
    // With a site the size is set there, in the container's unit, or in twips without a container.
    // A side that already fits is left alone.
    if (Control_Site* site = Extender()) {
        const Scale_Mode mode = site->Container() ? site->Container()->Container_Scale_Mode() : Scale_Mode::Twips;
        const Screen_Scale& scale = Environment().Scale;
        if (width != this->width()) site->Set_Width(From_Pixels(scale, mode, width, false));
        if (height != this->height()) site->Set_Height(From_Pixels(scale, mode, height, true));
    } else {
        resize(width, height);
    }
}

void UVO_2013_Bar_::RePos(bool)
{
    // Setting the size below can come back here through UserControl_Resize; the nested call
    // returns and the outer one goes on to measure the new size.
    if (is_placing_) return;
    is_placing_ = true;
    const int d = Bar_Minimum_Height(m_InnerBorderDraw, m_InnerFrame, m_BorderDraw);
    int w = width(), h = height();
    if (d > h) h = d;
    if (Bar_Minimum_Width > w) w = Bar_Minimum_Width;
    if (w != width() || h != height()) Set_Size_Pixels(w, h);
    // Measured after the enlargement, so the geometry belongs to the final size: a bar placed at
    // 10 by 3 is measured at 20 by 6.
    geometry_ = Bar_Geometry_Of(Scale_Width(), Scale_Height(), m_BorderDraw, m_InnerFrame, m_workingProzent);
    // When min equals max, ReValue changes only the Y of rect_, so the height is brought up to
    // date here for a later ReDraw.
    rect_.Height = geometry_.Bar_Inner_Height;
    ReValue(true);
    is_placing_ = false;
}

void UVO_2013_Bar_::ReValue(bool must_Draw)
{
    // ReDraw carries out pending paints, so a call may arrive while one is under way; it is
    // dropped, not queued.
    if (is_drawing_) return;
    is_drawing_ = true;
    rect_.Y = geometry_.Bar_Inset;
    if (m_working) {
        rect_ = Run_Time() ? Bar_Block(geometry_, block_pos_) : Bar_Block_Still(geometry_);
        ReDraw();
    } else if (const std::optional<int> w = Bar_Value_Width(geometry_, m_min, m_max, m_Value)) {
        // No drawing when the pixel width stays the same: at an inner width of 95, the values 40
        // and 40.2 of 0 to 100 both give 38. The test of X catches a rectangle left by the running
        // block, which may have the same width elsewhere.
        if (must_Draw || *w != rect_.Width || !is_drawn_ || rect_.X != geometry_.Bar_Inset) {
            rect_.X = geometry_.Bar_Inset;
            rect_.Height = geometry_.Bar_Inner_Height;
            rect_.Width = *w;
            // The box includes both corners, so a width of 0 would still fill one column; it has
            // to be hidden instead.
            rect_.Visible = *w != 0;
            ReDraw();
        }
    }
    is_drawing_ = false;
}

void UVO_2013_Bar_::ReInit() { Set_Surface_BackColor(m_BackColor); }

void UVO_2013_Bar_::ReDraw()
{
    ++draw_count_;
    const int W = std::max(1, width()), H = std::max(1, height());
    QImage pic;
    Bild_Anpassen(pic, QSize(W, H), Surface_Image().devicePixelRatio(), QImage::Format_ARGB32);
    pic.fill(Screen_Color(m_BackColor));
    {
        QPainter p(&pic);
        Auf_Lage(p, Surface_Lage());
        p.setRenderHint(QPainter::Antialiasing, false);
        // An outline box through both corners, as the filled box.
        auto outline = [&](int x1, int y1, int x2, int y2, OLE_COLOR c) {
            p.setPen(QPen(Screen_Color(c), 0));
            p.setBrush(Qt::NoBrush);
            // QRect counts both corners in, while drawRect draws its right and bottom lines one
            // pixel further. From 0 to 99 the QRect is 100 wide; cut to 99, its right line falls
            // on 99.
            p.drawRect(QRect(QPoint(x1, y1), QPoint(x2, y2)).adjusted(0, 0, -1, -1));
        };
        if (rect_.Visible) {
            const QRect box(QPoint(rect_.X, rect_.Y), QPoint(rect_.X + rect_.Width, rect_.Y + rect_.Height));
            p.fillRect(box, Screen_Color(m_BarColor));
            if (m_InnerBorderDraw) outline(box.left(), box.top(), box.right(), box.bottom(), m_InnerBorderColor);
        }
        if (m_InnerFrame) outline(1, 1, W - 2, H - 2, m_BackColor);
        if (m_BorderDraw) outline(0, 0, W - 1, H - 1, m_BorderColor);
    }
    // Runs before the surface is touched, so a paint carried out here still finds the whole
    // previous picture.
    Paint_Pending(10);
    {
        QPainter s(&Surface_Image());
        s.drawImage(0, 0, pic);
    }
    Surface_Updated();
    is_drawn_ = true;
    // Puts the new picture on the screen before the caller goes on, so a long loop in the host
    // shows progress without returning to the event loop.
    Paint_Pending(25);
}

// Working mode ----------------------------------------------------------------------------------

void UVO_2013_Bar_::Start_Working()
{
    // Draws nothing; the block first shows with the first tick. The interval is set again because
    // UserControl_ReadProperties fills the field without telling the timer.
    block_pos_ = 0;
    working_Timer().Set_Interval(m_workingInterval);
    working_Timer().Set_Enabled(true);
}

void UVO_2013_Bar_::Tick()
{
    // Off while drawing, so the next interval starts only when the picture is done. Once m_working
    // is false the clock stays off; this is how Let_working(false) ends it.
    working_Timer().Set_Enabled(false);
    block_pos_ = Bar_Next_Block_Pos(geometry_, block_pos_, m_workingStep);
    ReValue(false);
    if (m_working) working_Timer().Set_Enabled(true);
}

// Properties ---------------------------------------------------------------------------------------

void UVO_2013_Bar_::Let_BackColor(OLE_COLOR v)
{
    if (v == m_BackColor) return;
    m_BackColor = v;
    ReInit();
    ReDraw();
    PropertyChanged(QStringLiteral("BackColor"));
}

void UVO_2013_Bar_::Let_BarColor(OLE_COLOR v)
{
    if (v == m_BarColor) return;
    m_BarColor = v;
    ReDraw();
    PropertyChanged(QStringLiteral("BarColor"));
}

void UVO_2013_Bar_::Let_BorderColor(OLE_COLOR v)
{
    if (v == m_BorderColor) return;
    m_BorderColor = v;
    ReDraw();
    PropertyChanged(QStringLiteral("BorderColor"));
}

void UVO_2013_Bar_::Let_BorderDraw(bool v)
{
    if (v == m_BorderDraw) return;
    m_BorderDraw = v;
    // The border changes the inset and the minimum height, so the layout is worked out again and
    // not just the picture.
    RePos();
    PropertyChanged(QStringLiteral("BorderDraw"));
}

void UVO_2013_Bar_::Let_InnerBorderDraw(bool v)
{
    if (v == m_InnerBorderDraw) return;
    m_InnerBorderDraw = v;
    ReDraw();
    PropertyChanged(QStringLiteral("InnerBorderDraw"));
}

void UVO_2013_Bar_::Let_InnerBorderColor(OLE_COLOR v)
{
    if (v == m_InnerBorderColor) return;
    m_InnerBorderColor = v;
    ReDraw();
    PropertyChanged(QStringLiteral("InnerBorderColor"));
}

void UVO_2013_Bar_::Let_InnerFrame(bool v)
{
    if (v == m_InnerFrame) return;
    m_InnerFrame = v;
    RePos();
    PropertyChanged(QStringLiteral("InnerFrame"));
}

void UVO_2013_Bar_::Let_working(bool v)
{
    if (v == m_working) return;
    m_working = v;
    // At run time switching on only starts the clock. Otherwise RePos draws at once: the value
    // bar, or the still block in a designer.
    if (Run_Time() && v)
        Start_Working();
    else
        RePos();
    PropertyChanged(QStringLiteral("working"));
}

void UVO_2013_Bar_::Let_workingInterval(int32_t v)
{
    if (v == m_workingInterval) return;
    m_workingInterval = v;
    working_Timer().Set_Interval(v);
    PropertyChanged(QStringLiteral("workingInterval"));
}

void UVO_2013_Bar_::Let_workingStep(int32_t v)
{
    if (v == m_workingStep) return;
    m_workingStep = v;
    PropertyChanged(QStringLiteral("workingStep"));
}

void UVO_2013_Bar_::Let_workingProzent(int32_t v)
{
    if (v == m_workingProzent) return;
    m_workingProzent = v;
    RePos();
    PropertyChanged(QStringLiteral("workingProzent"));
}

void UVO_2013_Bar_::Value_Changed(const char* name)
{
    // Min and max come through here too, so ValueChange also reports a new range. It is sent even
    // when ReValue had nothing to draw.
    ReValue(false);
    PropertyChanged(QLatin1String(name));
    emit ValueChange();
}

void UVO_2013_Bar_::Let_min(double v)
{
    if (v == m_min) return;
    m_min = v;
    Value_Changed("min");
}

void UVO_2013_Bar_::Let_max(double v)
{
    if (v == m_max) return;
    m_max = v;
    Value_Changed("max");
}

void UVO_2013_Bar_::Let_Value(double v)
{
    if (v == m_Value) return;
    m_Value = v;
    Value_Changed("Value");
}

// Life cycle ------------------------------------------------------------------------------------------

void UVO_2013_Bar_::UserControl_InitProperties()
{
    m_BackColor = 0xFFFFFF;
    m_BarColor = 0x25B006;
    m_BorderColor = 0xCB8C6A;
    m_BorderDraw = true;
    m_InnerBorderDraw = false;
    m_InnerBorderColor = 0xBCBCBC;
    m_InnerFrame = true;
    m_working = false;
    m_workingInterval = 10;
    m_workingStep = 1;
    m_workingProzent = 30;
    m_min = 0;
    m_max = 100;
    m_Value = 0;
}

void UVO_2013_Bar_::UserControl_ReadProperties(const Property_Bag& bag)
{
    // The fields are filled without the setters, so loading neither draws nor emits ValueChange.
    Read_Bag_Key(bag, "BackColor", 0xFFFFFF, m_BackColor, Variant_To_Color);
    Read_Bag_Key(bag, "BorderDraw", true, m_BorderDraw, Variant_To_Boolean);
    Read_Bag_Key(bag, "BorderColor", 0xCB8C6A, m_BorderColor, Variant_To_Color);
    Read_Bag_Key(bag, "InnerBorderDraw", false, m_InnerBorderDraw, Variant_To_Boolean);
    Read_Bag_Key(bag, "InnerBorderColor", 0xBCBCBC, m_InnerBorderColor, Variant_To_Color);
    Read_Bag_Key(bag, "InnerFrame", true, m_InnerFrame, Variant_To_Boolean);
    Read_Bag_Key(bag, "working", false, m_working, Variant_To_Boolean);
    Read_Bag_Key(bag, "workingInterval", 10, m_workingInterval, Variant_To_Long);
    Read_Bag_Key(bag, "workingStep", 1, m_workingStep, Variant_To_Long);
    Read_Bag_Key(bag, "workingProzent", 30, m_workingProzent, Variant_To_Long);
    Read_Bag_Key(bag, "BarColor", 0x25B006, m_BarColor, Variant_To_Color);
    Read_Bag_Key(bag, "min", 0.0, m_min, Variant_To_Double);
    Read_Bag_Key(bag, "max", 100.0, m_max, Variant_To_Double);
    Read_Bag_Key(bag, "Value", 0.0, m_Value, Variant_To_Double);
    ReInit();
}

void UVO_2013_Bar_::UserControl_WriteProperties(Property_Bag& bag)
{
    // A value equal to its default is not stored, so the defaults here must match those in
    // UserControl_ReadProperties; otherwise it would load as another value.
    bag.Write_Property(QStringLiteral("BackColor"), Color_Variant(m_BackColor), Color_Variant(0xFFFFFF));
    bag.Write_Property(QStringLiteral("BorderDraw"), Bool_Variant(m_BorderDraw), Bool_Variant(true));
    bag.Write_Property(QStringLiteral("BorderColor"), Color_Variant(m_BorderColor), Color_Variant(0xCB8C6A));
    bag.Write_Property(QStringLiteral("InnerBorderDraw"), Bool_Variant(m_InnerBorderDraw), Bool_Variant(false));
    bag.Write_Property(QStringLiteral("InnerBorderColor"), Color_Variant(m_InnerBorderColor), Color_Variant(0xBCBCBC));
    bag.Write_Property(QStringLiteral("InnerFrame"), Bool_Variant(m_InnerFrame), Bool_Variant(true));
    bag.Write_Property(QStringLiteral("working"), Bool_Variant(m_working), Bool_Variant(false));
    bag.Write_Property(QStringLiteral("workingInterval"), QVariant(m_workingInterval), QVariant(10));
    bag.Write_Property(QStringLiteral("workingStep"), QVariant(m_workingStep), QVariant(1));
    bag.Write_Property(QStringLiteral("workingProzent"), QVariant(m_workingProzent), QVariant(30));
    bag.Write_Property(QStringLiteral("BarColor"), Color_Variant(m_BarColor), Color_Variant(0x25B006));
    bag.Write_Property(QStringLiteral("min"), QVariant(m_min), QVariant(0.0));
    bag.Write_Property(QStringLiteral("max"), QVariant(m_max), QVariant(100.0));
    bag.Write_Property(QStringLiteral("Value"), QVariant(m_Value), QVariant(0.0));
}

void UVO_2013_Bar_::UserControl_Show()
{
    if (Run_Time() && m_working)
        Start_Working();
    else
        RePos();
}

void UVO_2013_Bar_::UserControl_Resize()
{
    // During a size correction made by RePos this call returns at once, yet Resize is still
    // emitted.
    RePos();
    emit Resize();
}
