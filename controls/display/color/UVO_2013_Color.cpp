/*
 * Implements the colour picker control: a main button, a narrow arrow button and a thin bar
 * showing the current colour. The host first initializes it, which creates the children, then sets
 * defaults or reads a property bag, and finally shows it, which permits layout. A click copies the
 * picker's settings into the thread's shared record and opens the shared colour window, either
 * modally or watched by a timer. An accepted colour comes back through the same record. Appearance
 * settings are kept in fields or in the main button, and Redraw_Button passes the fields on to the
 * children.
 */
#include "controls/display/color/UVO_2013_Color.h"

#include "controls/display/color/Color_Scale.h"
#include "controls/display/color/UVO_2013_Color_Form.h"
#include "controls/switch/Container_Routines.h"
#include "hosting/Control_Site.h"
#include "hosting/Bag_Keys.h"
#include "hosting/Ole_Variant.h"

#include <QPainter>

namespace {
namespace hier {

// The colour bar: the picker's colour, with a single-line border when asked.
class Color_Bar final : public QWidget {
public:
    // The picker is both the parent widget and the source of the colour, so the reference lasts as
    // long as the bar.
    Color_Bar(QWidget* parent, const UVO_2013_Color_& picker) : QWidget(parent), picker_(picker)
    {
        setObjectName(QStringLiteral("Farbe_Klein"));
    }
    bool Border = false;

protected:
    // Painting shows the colour; it never lays the picker out again.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // The colour is fetched at each paint, so after a change the bar needs only an update()
        // and holds no copy.
        const QColor c = picker_.Screen_Color(picker_.Color());
        p.fillRect(rect(), c);
        if (Border) {
            p.setPen(Qt::black);
            // A one-pixel pen draws the right and bottom lines just outside the given rectangle,
            // so it is made one smaller to keep them visible.
            p.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }

private:
    const UVO_2013_Color_& picker_;
};

}  // namespace hier
}  // namespace

const Class_Identity& UVO_2013_Color_::Identity()
{
    // The static is built on the first call, and later calls return the same object.
    static const Class_Identity id = Make_Class_Identity(
        QStringLiteral("UVO_2013_Color"), QUuid::fromString(QLatin1String("{8F3A61D2-4C7B-4E95-A1D8-2B6E9C0F7A34}")),
        QUuid::fromString(QLatin1String("{1D5E8B37-92A4-4C6F-B3E1-7A0C4D9F2E58}")),
        QUuid::fromString(QLatin1String("{C6B92F14-3E7D-48A5-9F02-5D1E8A3C7B69}")),
        QUuid::fromString(QLatin1String("{4A7D0E5C-B8F3-4129-8C6E-E3F5A2D1B097}")));
    return id;
}

const Member_Table& UVO_2013_Color_::Members()
{
    // The names listed are those of methods defined below, so renaming one of them means changing
    // its entry here too.
    static const Member_Table table =
        Member_Table::Of_Class(staticMetaObject, {{QStringLiteral("Refresh"), 0x6003001A},
                                                  {QStringLiteral("Redraw_Button"), 0x60030028},
                                                  {QStringLiteral("exist_Container"), 0x60030029},
                                                  {QStringLiteral("Init_Font"), 0x6003002A},
                                                  {QStringLiteral("Init_Font_Nothing"), 0x6003002B},
                                                  {QStringLiteral("get_Ambiente_BackColor"), 0x6003002C}});
    return table;
}

UVO_2013_Color_::UVO_2013_Color_(Color_Module& module, QWidget* parent) : Ole_Control(parent), module_(module)
{
    // Only the drawing surface is set up here. The child widgets appear in UserControl_Initialize,
    // which is why the getters below check for a missing button.
    setObjectName(QStringLiteral("UVO_2013_Color_"));
    Set_Surface_Scale_Mode(Scale_Mode::Pixels);
    Set_Surface_BackColor(Ole_System_Color(Sys_Color::Button_Face));
    Set_AutoRedraw(true);
}

UVO_2013_Color_::~UVO_2013_Color_() = default;

// Life cycle ---------------------------------------------------------------------

void UVO_2013_Color_::UserControl_Initialize()
{
    // The flag sits in the module data, not in this picker, and makes Redraw_Button return at once
    // for every picker sharing that module until UserControl_Show clears it.
    module_.Initializing = true;
    Create_Children();
}

void UVO_2013_Color_::Create_Children()
{
    // A second call must not create the children again, as the pointers to the first set would be
    // lost.
    if (farb_button_) return;
    // The children as designed at 12 twips per pixel, kept at their designed pixel size.
    const Screen_Scale& scale = Environment().Scale;
    struct Design {
        const char* name;
        double left, top, width, height;
    };
    // Measures are in twips, 12 to the pixel: the main button is 25 x 25 pixels, the arrow 14 x 18
    // and the bar 19 x 3. Redraw_Button later replaces these places and sizes, except the arrow's
    // width, which it keeps.
    const Design designs[] = {
        {"Farb_Button", 30, 30, 300, 300}, {"Open_Color", 336, 24, 168, 216}, {"Farbe_Klein", 72, 240, 228, 36}};
    QRect px[3];
    for (int i = 0; i < 3; ++i) {
        // Only width, height, left and top are filled. Scale_Control skips the empty font and tab
        // values, and the four filled ones can be dereferenced below without a check.
        Scalable_Control c{QString(), designs[i].width, designs[i].height, designs[i].left, designs[i].top, {}, {}, {}};
        Scale_Control(scale, c);
        px[i] = QRect(scale.To_Pixels_X(*c.Left), scale.To_Pixels_Y(*c.Top), scale.To_Pixels_X(*c.Width),
                      scale.To_Pixels_Y(*c.Height));
    }
    // Creates, places and styles one button. Both buttons share this look; what differs is the
    // style, the picture, the tab position and the rectangle chosen by index i.
    auto place = [&](int i, int32_t style, const QImage& icon, int16_t tab) {
        Site_Host::Placement where;
        where.Name = QLatin1String(designs[i].name);
        where.Left = px[i].x();
        where.Top = px[i].y();
        where.Width = px[i].width();
        where.Height = px[i].height();
        where.TabIndex = tab;
        auto b = std::make_unique<UVO_2013_Button_>(module_.Buttons);
        // The plain pointer is taken before the move, because b is empty once Place has taken
        // ownership.
        UVO_2013_Button_* raw = b.get();
        Place(std::move(b), *this, where);
        raw->setObjectName(where.Name);
        raw->Let_ButtonStyle(style);
        raw->Let_Style(Style_Enum::Style_Grafik);
        raw->Let_Alignment(Alignment_Enum::Zentriert_Links);
        raw->Let_BorderDraw(true);
        raw->Let_BorderColor(0xCB8C6A);
        raw->Let_BackColor(0xFFFFFF);
        raw->Let_Farbverlauf(false);
        raw->Let_from_Color(0xFFFFFF);
        raw->Let_to_Color(Ole_RGB(245, 245, 245));
        raw->Let_ShowFocus(true);
        raw->Set_Picture(New_Picture(icon));
        return raw;
    };
    farb_button_ = place(0, ButtonStyle_Enum::Schalter, Bucket_Icon(), 0);
    farb_button_->Let_Picture_Add_X(-1);
    farb_button_->Let_Picture_Add_Y(-1);
    open_color_ = place(1, ButtonStyle_Enum::Toolbar, Chevron_Icon(), 1);
    // The arrow stays hidden until Redraw_Button finds the main button in the Schalter style.
    open_color_->hide();
    // The bar's class is local to this file, so code that sets its Border has to cast the stored
    // pointer back.
    farbe_klein_ = new hier::Color_Bar(this, *this);
    farbe_klein_->setGeometry(px[2]);
    farbe_klein_->raise();
    connect(farb_button_, &Switch_Control::Click, this, &UVO_2013_Color_::Farb_Button_Click);
    connect(open_color_, &Switch_Control::Click, this, &UVO_2013_Color_::Open_Color_Window);
    // The layout resizes the main button itself. If that raises this signal while a layout is
    // running, redrawing_ makes the nested Redraw_Button return at once, though Resize is still
    // emitted.
    connect(farb_button_, &Switch_Control::Resize, this, [this] {
        Redraw_Button();
        emit Resize();
    });
}

void UVO_2013_Color_::UserControl_InitProperties()
{
    // Sets the starting values without using the Let_ setters, so no layout runs and no change is
    // reported. The children must exist already, since their colours are set here as well.
    m_BorderDraw = true;
    m_BorderColor = 0xCB8C6A;
    m_Window_BorderDraw = true;
    m_Window_BorderColor = 0xCB8C6A;
    m_Window_BackColor = get_Ambiente_BackColor();
    m_Down_BorderDraw = true;
    m_Down_BorderColor = 0xCB8C6A;
    m_Window_Button_BorderDraw = true;
    m_Window_Button_BorderColor = 0xCB8C6A;
    m_Window_Button_BackColor = 0xFFFFFF;
    m_Window_ColorAreas_BorderDraw = true;
    m_Window_ColorAreas_BorderColor = 0xCB8C6A;
    m_Window_ColorAreas_BackColor = 0xFFFFFF;
    farb_button_->Let_BackColor(0xFFFFFF);
    m_Down_BackColor = get_Ambiente_BackColor();
    // The arrow button holds its own copy of the colour, so field and button are set together.
    open_color_->Let_BackColor(m_Down_BackColor);
    Font_Ref font;
    Init_Font(font, false);
    Set_Surface_Font(font);
}

void UVO_2013_Color_::UserControl_ReadProperties(const Property_Bag& bag)
{
    // The value is converted into a local first, so one that cannot be converted leaves the
    // button's present colour alone.
    OLE_COLOR back = 0;
    if (Variant_To_Color(bag.Read_Property(QStringLiteral("BackColor"), 0), back) == Ole_Error::None)
        farb_button_->Let_BackColor(back);
    Read_Bag_Key(bag, "Color", static_cast<int32_t>(Ole_RGB(255, 0, 0)), m_Color, Variant_To_Color);
    Read_Bag_Key(bag, "Show_Modal", false, m_Show_Modal, Variant_To_Boolean);
    Read_Bag_Key(bag, "Show_Focus", false, m_Show_Focus, Variant_To_Boolean);
    // Both buttons keep their own focus setting and must follow the field, as in Let_Show_Focus.
    farb_button_->Let_ShowFocus(m_Show_Focus);
    open_color_->Let_ShowFocus(m_Show_Focus);
    Read_Bag_Key(bag, "Show_Border", false, m_Show_Border, Variant_To_Boolean);
    // The bar paints from its own Border flag, not from m_Show_Border, so the loaded value has to
    // be copied over.
    static_cast<hier::Color_Bar*>(farbe_klein_)->Border = m_Show_Border;
    bool enabled = true;
    Read_Bag_Key(bag, "Enabled", true, enabled, Variant_To_Boolean);
    farb_button_->Let_Enabled(enabled);
    open_color_->Let_Enabled(enabled);
    int32_t style = ButtonStyle_Enum::Schalter;
    Read_Bag_Key(bag, "ButtonStyle", int32_t(ButtonStyle_Enum::Schalter), style, Variant_To_Long);
    farb_button_->Let_ButtonStyle(style);
    // Without a usable stored picture the button keeps the bucket that Create_Children gave it.
    Picture_Ref picture;
    if (Variant_To_Picture(bag.Read_Property(QStringLiteral("Picture")), picture) == Ole_Error::None && picture)
        farb_button_->Set_Picture(picture);
    int16_t add = -1;
    Read_Bag_Key(bag, "Picture_Add_X", -1, add, Variant_To_Integer);
    farb_button_->Let_Picture_Add_X(add);
    // Reset before the second read, so that the X offset cannot carry over into Y if that read
    // leaves the variable alone.
    add = -1;
    Read_Bag_Key(bag, "Picture_Add_Y", -1, add, Variant_To_Integer);
    farb_button_->Let_Picture_Add_Y(add);
    int32_t value = 0;
    Read_Bag_Key(bag, "Value", 0, value, Variant_To_Long);
    farb_button_->Let_Value(value);
    // The window's and the arrow's back colours have no fixed default: if the bag lacks them, they
    // take the ambient back colour of the host.
    const QVariant ambient = Color_Variant(Ambient().BackColor);
    Read_Bag_Key(bag, "BorderDraw", true, m_BorderDraw, Variant_To_Boolean);
    Read_Bag_Key(bag, "BorderColor", 0xCB8C6A, m_BorderColor, Variant_To_Color);
    Read_Bag_Key(bag, "Window_BorderDraw", true, m_Window_BorderDraw, Variant_To_Boolean);
    Read_Bag_Key(bag, "Window_BorderColor", 0xCB8C6A, m_Window_BorderColor, Variant_To_Color);
    Read_Bag_Key(bag, "Window_BackColor", ambient, m_Window_BackColor, Variant_To_Color);
    Read_Bag_Key(bag, "Down_BorderDraw", true, m_Down_BorderDraw, Variant_To_Boolean);
    Read_Bag_Key(bag, "Down_BorderColor", 0xCB8C6A, m_Down_BorderColor, Variant_To_Color);
    Read_Bag_Key(bag, "Down_BackColor", ambient, m_Down_BackColor, Variant_To_Color);
    Read_Bag_Key(bag, "Window_Button_BorderDraw", true, m_Window_Button_BorderDraw, Variant_To_Boolean);
    Read_Bag_Key(bag, "Window_Button_BorderColor", 0xCB8C6A, m_Window_Button_BorderColor, Variant_To_Color);
    Read_Bag_Key(bag, "Window_Button_BackColor", 0xFFFFFF, m_Window_Button_BackColor, Variant_To_Color);
    Read_Bag_Key(bag, "Window_ColorAreas_BorderDraw", true, m_Window_ColorAreas_BorderDraw, Variant_To_Boolean);
    Read_Bag_Key(bag, "Window_ColorAreas_BorderColor", 0xCB8C6A, m_Window_ColorAreas_BorderColor, Variant_To_Color);
    Read_Bag_Key(bag, "Window_ColorAreas_BackColor", 0xFFFFFF, m_Window_ColorAreas_BackColor, Variant_To_Color);
}

void UVO_2013_Color_::UserControl_WriteProperties(Property_Bag& bag)
{
    // Three flags and the two picture offsets are stored as 16-bit integers, while the other flags
    // are stored as booleans. UserControl_ReadProperties passes both kinds of flag through
    // Variant_To_Boolean. The key names must match those read there, or a saved setting would come
    // back as its default.
    auto i16 = [](int v) { return QVariant::fromValue<int16_t>(int16_t(v)); };
    // Back colour, enabled state, style, picture, offsets and value are asked of the main button,
    // which holds them; the picker has no fields for them.
    bag.Write_Property(QStringLiteral("BackColor"), Color_Variant(farb_button_->BackColor()));
    bag.Write_Property(QStringLiteral("Color"), Color_Variant(m_Color));
    bag.Write_Property(QStringLiteral("Show_Modal"), i16(Ole_Bool(m_Show_Modal)));
    bag.Write_Property(QStringLiteral("Show_Focus"), i16(Ole_Bool(m_Show_Focus)));
    bag.Write_Property(QStringLiteral("Show_Border"), i16(Ole_Bool(m_Show_Border)));
    bag.Write_Property(QStringLiteral("Enabled"), QVariant(farb_button_->isEnabled()));
    bag.Write_Property(QStringLiteral("ButtonStyle"), QVariant(farb_button_->ButtonStyle()));
    bag.Write_Property(QStringLiteral("Picture"), Picture_Variant(farb_button_->Picture()));
    bag.Write_Property(QStringLiteral("Picture_Add_X"), i16(farb_button_->Picture_Add_X()));
    bag.Write_Property(QStringLiteral("Picture_Add_Y"), i16(farb_button_->Picture_Add_Y()));
    bag.Write_Property(QStringLiteral("Value"), QVariant(farb_button_->Value()));
    bag.Write_Property(QStringLiteral("BorderDraw"), QVariant(m_BorderDraw));
    bag.Write_Property(QStringLiteral("BorderColor"), Color_Variant(m_BorderColor));
    bag.Write_Property(QStringLiteral("Window_BorderDraw"), QVariant(m_Window_BorderDraw));
    bag.Write_Property(QStringLiteral("Window_BorderColor"), Color_Variant(m_Window_BorderColor));
    bag.Write_Property(QStringLiteral("Window_BackColor"), Color_Variant(m_Window_BackColor));
    bag.Write_Property(QStringLiteral("Down_BorderDraw"), QVariant(m_Down_BorderDraw));
    bag.Write_Property(QStringLiteral("Down_BorderColor"), Color_Variant(m_Down_BorderColor));
    bag.Write_Property(QStringLiteral("Down_BackColor"), Color_Variant(m_Down_BackColor));
    bag.Write_Property(QStringLiteral("Window_Button_BorderDraw"), QVariant(m_Window_Button_BorderDraw));
    bag.Write_Property(QStringLiteral("Window_Button_BorderColor"), Color_Variant(m_Window_Button_BorderColor));
    bag.Write_Property(QStringLiteral("Window_Button_BackColor"), Color_Variant(m_Window_Button_BackColor));
    bag.Write_Property(QStringLiteral("Window_ColorAreas_BorderDraw"), QVariant(m_Window_ColorAreas_BorderDraw));
    bag.Write_Property(QStringLiteral("Window_ColorAreas_BorderColor"), Color_Variant(m_Window_ColorAreas_BorderColor));
    bag.Write_Property(QStringLiteral("Window_ColorAreas_BackColor"), Color_Variant(m_Window_ColorAreas_BackColor));
}

void UVO_2013_Color_::UserControl_Show()
{
    // The flag must be cleared first, as Redraw_Button does nothing while it is set.
    module_.Initializing = false;
    Redraw_Button();
}

void UVO_2013_Color_::UserControl_Resize()
{
    const Screen_Scale& scale = Environment().Scale;
    Control_Site* site = Extender();
    // On a site the size goes through the container, so pixels are converted to its scale mode, or
    // to twips if there is no container. Without a site the widget is resized directly in pixels.
    auto set_size = [&](int w, int h) {
        if (site) {
            const Scale_Mode mode = site->Container() ? site->Container()->Container_Scale_Mode() : Scale_Mode::Twips;
            site->Move(site->Left(), site->Top(), From_Pixels(scale, mode, w, false),
                       From_Pixels(scale, mode, h, true));
        } else {
            resize(w, h);
        }
    };
    if (height() < 15) set_size(width(), 15);
    // Before the children exist, 14 stands in for the arrow's width, the same as its designed 168
    // twips at 12 per pixel.
    const int arrow = open_color_ ? open_color_->width() : 14;
    if (ButtonStyle() == ButtonStyle_Enum::Schalter) {
        // The main button needs at least 15 pixels beside the arrow: with an arrow of 14 the
        // picker cannot become narrower than 29. In the other styles 15 is enough, as the arrow is
        // hidden.
        if (arrow + 15 > width()) set_size(arrow + 15, height());
    } else if (width() < 15) {
        set_size(15, height());
    }
    Redraw_Button();
    emit Resize();
}

// Nothing is painted here: the buttons and the bar are widgets of their own and draw themselves.
void UVO_2013_Color_::UserControl_Paint() {}

void UVO_2013_Color_::UserControl_Terminate()
{
    // The timer's callback holds a pointer to this picker, so it is stopped before the rest is
    // taken down.
    if (out_timer_) out_timer_->Set_Enabled(false);
    Set_AutoRedraw(false);
    Set_Surface_MouseIcon(Picture_Ref());
}

// Layout ---------------------------------------------------------------------------

void UVO_2013_Color_::Redraw_Button()
{
    // Returns while the module is initializing, when called from within a running layout, or
    // before the children exist. This lets setters and resize handlers call it at any time.
    if (module_.Initializing || redrawing_ || !farb_button_) return;
    redrawing_ = true;
    // Counts only the layouts that got past the checks above.
    ++layouts_;
    const int W = width(), H = height();
    farb_button_->move(0, 0);
    int button_width = W;
    if (farb_button_->ButtonStyle() == ButtonStyle_Enum::Schalter) {
        button_width = W - open_color_->width();
        // The arrow overlaps the main button by one pixel, so their borders share a column. With W
        // = 100 and an arrow of 14, the button is 86 wide and covers columns 0 to 85, and the
        // arrow starts at 85.
        open_color_->setGeometry(button_width - 1, 0, open_color_->width(), H);
        open_color_->show();
        open_color_->raise();
    } else {
        open_color_->hide();
    }
    farb_button_->resize(button_width, H);
    // The bar lies inside the main button's lower edge and is measured from the button's width,
    // not the picker's. A button 86 wide gives a bar of 79, in columns 3 to 81; at the smallest
    // button width of 15 it is still 8 wide.
    farbe_klein_->setGeometry(3, H - 5, button_width - 7, 3);
    // The bar and the main button are siblings, so the bar must be on top to be seen.
    farbe_klein_->raise();
    farbe_klein_->update();
    // The stored border and arrow colours are handed to the buttons on every layout. The setters
    // made by KORVAT_COLOR_LAYOUT rely on this: they only store the value and call this method.
    farb_button_->Let_BorderDraw(m_BorderDraw);
    farb_button_->Let_BorderColor(m_BorderColor);
    open_color_->Let_BorderDraw(m_Down_BorderDraw);
    open_color_->Let_BorderColor(m_Down_BorderColor);
    open_color_->Let_BackColor(m_Down_BackColor);
    // Must be reached on every path once the flag is set, or no later layout would run; a new
    // early return above would have to clear it too.
    redrawing_ = false;
}

void UVO_2013_Color_::Refresh()
{
    if (farb_button_->ButtonStyle() == ButtonStyle_Enum::Schalter) {
        // Hiding and showing the arrow makes Qt paint it again; the layout below then restores its
        // place on top.
        open_color_->hide();
        open_color_->show();
    }
    Redraw_Button();
    update();
}

// Clicks and the colour window --------------------------------------------------------

void UVO_2013_Color_::Farb_Button_Click()
{
    // In the Schalter style the main button only reports the click, and the arrow opens the
    // window. In the other styles the arrow is hidden, so the main button opens it. With
    // Show_Modal the window has closed by the time Click is emitted, so ChangeColor comes before
    // Click.
    if (farb_button_->ButtonStyle() != ButtonStyle_Enum::Schalter) Open_Color_Window();
    emit Click();
}

void UVO_2013_Color_::Open_Color_Window()
{
    // The record is shared through the module, so each opening overwrites what another picker left
    // there. It must be complete before Load, so that the window starts with this picker's
    // settings.
    Color_Window_Data& d = module_.Data;
    d.Font_Name = Font() ? Font()->Name : QString();
    d.Window_BorderDraw = m_Window_BorderDraw;
    d.Window_BorderColor = m_Window_BorderColor;
    d.Window_BackColor = m_Window_BackColor;
    d.Window_Button_BorderDraw = m_Window_Button_BorderDraw;
    d.Window_Button_BorderColor = m_Window_Button_BorderColor;
    d.Window_Button_BackColor = m_Window_Button_BackColor;
    d.Window_ColorAreas_BorderDraw = m_Window_ColorAreas_BorderDraw;
    d.Window_ColorAreas_BorderColor = m_Window_ColorAreas_BorderColor;
    d.Window_ColorAreas_BackColor = m_Window_ColorAreas_BackColor;
    d.Owner_hWnd = Hwnd();
    // The window is placed by screen position, so the picker's corner is converted from its own
    // coordinates to global ones.
    d.Owner_Rect = QRect(mapToGlobal(QPoint(0, 0)), size());
    d.Color_Value = m_Color;
    // The window object is created at the first opening and then reused by the pickers sharing the
    // module; each opening loads it again and each closing unloads it.
    if (!module_.Window) module_.Window = std::make_unique<UVO_2013_Color_Form>(module_, Environment());
    UVO_2013_Color_Form& form = *module_.Window;
    form.Load();
    // The modal branch waits in Run_Modal and takes the colour before returning. The other branch
    // returns with the window still open, and Watch_Tick takes the colour later.
    if (m_Show_Modal) {
        module_.Run_Modal(form);
        form.Unload();
        Take_Accepted_Color();
        return;
    }
    form.show();
    // One timer per picker, created at its first non-modal opening and then only switched on and
    // off. The environment's timers are preferred, with Qt's own as the fallback.
    if (!out_timer_) {
        const Control_Environment& env = Environment();
        out_timer_ = env.Timers ? env.Timers->Create_Timer() : Qt_Timer_Factory().Create_Timer();
        out_timer_->Set_Interval(25);
        out_timer_->On_Timer = [this] { Watch_Tick(); };
    }
    out_timer_->Set_Enabled(true);
}

void UVO_2013_Color_::Take_Accepted_Color()
{
    // Without acceptance nothing changes and no signal is sent, so a cancelled window leaves the
    // picker's colour as it was.
    if (!module_.Data.Color_Accepted) return;
    m_Color = module_.Data.Color_Value;
    Redraw_Button();
    // Cleared before the signal, so that a handler which opens the window again or asks for the
    // colour does not meet the old acceptance.
    module_.Data.Color_Accepted = false;
    emit ChangeColor();
}

void UVO_2013_Color_::Watch_Tick()
{
    UVO_2013_Color_Form* form = module_.Window.get();
    const QWidget* front = module_.Foreground ? module_.Foreground() : nullptr;
    // Keeps waiting while the window is in front. The system colour dialog takes the foreground
    // away from it, so its flag is checked too; otherwise opening that dialog would close the
    // window.
    if ((form && front == form) || module_.Data.System_Dialog_Open) return;
    // Stopped before the unload and the ChangeColor signal, so that a handler running its own
    // event loop gets no further ticks, and a handler that reopens the window can start the timer
    // again.
    out_timer_->Set_Enabled(false);
    if (form) form->Unload();
    Take_Accepted_Color();
}

// Properties ------------------------------------------------------------------------

void UVO_2013_Color_::Let_Color(OLE_COLOR v)
{
    // Setting the colour from code does not emit ChangeColor; only a colour accepted in the window
    // does.
    m_Color = v;
    Redraw_Button();
    Changed("Color");
}
// The getters that ask the main button return a fixed value until it exists. The setters have no
// such check and may be called only after UserControl_Initialize.
OLE_COLOR UVO_2013_Color_::BackColor() const { return farb_button_ ? farb_button_->BackColor() : 0xFFFFFF; }
void UVO_2013_Color_::Let_BackColor(OLE_COLOR v)
{
    farb_button_->Let_BackColor(v);
    Changed("BackColor");
}
bool UVO_2013_Color_::Enabled() const { return farb_button_ ? farb_button_->isEnabled() : true; }
void UVO_2013_Color_::Let_Enabled(bool v)
{
    farb_button_->Let_Enabled(v);
    open_color_->Let_Enabled(v);
    Changed("Enabled");
}
void UVO_2013_Color_::Set_Font(const Font_Ref& v)
{
    Set_Surface_Font(v);
    Changed("Font");
}
void UVO_2013_Color_::Let_Show_Modal(bool v)
{
    m_Show_Modal = v;
    Changed("Show_Modal");
}
void UVO_2013_Color_::Let_Show_Border(bool v)
{
    m_Show_Border = v;
    // The bar's own flag is changed along with the field, and a repaint is enough, as the border
    // does not affect the layout.
    static_cast<hier::Color_Bar*>(farbe_klein_)->Border = v;
    farbe_klein_->update();
    Changed("Show_Border");
}
void UVO_2013_Color_::Let_Show_Focus(bool v)
{
    m_Show_Focus = v;
    farb_button_->Let_ShowFocus(v);
    open_color_->Let_ShowFocus(v);
    Changed("Show_Focus");
}
int32_t UVO_2013_Color_::ButtonStyle() const
{
    // The fallback is the same style that UserControl_ReadProperties assumes for a missing key, so
    // UserControl_Resize applies the wider minimum even before the button exists.
    return farb_button_ ? farb_button_->ButtonStyle() : int32_t(ButtonStyle_Enum::Schalter);
}
void UVO_2013_Color_::Let_ButtonStyle(int32_t v)
{
    farb_button_->Let_ButtonStyle(v);
    // The style decides whether the arrow is shown and how wide the main button is, so a new
    // layout is needed.
    Redraw_Button();
    Changed("ButtonStyle");
}
Picture_Ref UVO_2013_Color_::Picture() const { return farb_button_ ? farb_button_->Picture() : Picture_Ref(); }
void UVO_2013_Color_::Set_Picture(const Picture_Ref& v)
{
    farb_button_->Set_Picture(v);
    Redraw_Button();
    Changed("Picture");
}
int16_t UVO_2013_Color_::Picture_Add_X() const { return farb_button_ ? farb_button_->Picture_Add_X() : -1; }
void UVO_2013_Color_::Let_Picture_Add_X(int16_t v)
{
    farb_button_->Let_Picture_Add_X(v);
    Changed("Picture_Add_X");
}
int16_t UVO_2013_Color_::Picture_Add_Y() const { return farb_button_ ? farb_button_->Picture_Add_Y() : -1; }
void UVO_2013_Color_::Let_Picture_Add_Y(int16_t v)
{
    farb_button_->Let_Picture_Add_Y(v);
    Changed("Picture_Add_Y");
}
int32_t UVO_2013_Color_::Value() const { return farb_button_ ? farb_button_->Value() : 0; }
void UVO_2013_Color_::Let_Value(int32_t v)
{
    farb_button_->Let_Value(v);
    Changed("Value");
}

// For settings that Redraw_Button passes to the buttons: storing the value and laying out again
// makes it visible at once. The name is pasted into both the method and the field and also becomes
// the reported property name, so all three must be spelled alike.
#define KORVAT_COLOR_LAYOUT(Type, Name)      \
    void UVO_2013_Color_::Let_##Name(Type v) \
    {                                        \
        m_##Name = v;                        \
        Redraw_Button();                     \
        Changed(#Name);                      \
    }
// For settings of the colour window: these are copied into the shared record only by
// Open_Color_Window, so a change made while the window is open takes effect at the next opening.
#define KORVAT_COLOR_STORED(Type, Name)      \
    void UVO_2013_Color_::Let_##Name(Type v) \
    {                                        \
        m_##Name = v;                        \
        Changed(#Name);                      \
    }
// A setting that Redraw_Button starts to use has to move from the stored kind to the layout kind,
// or its changes would wait for the next layout.
KORVAT_COLOR_LAYOUT(bool, BorderDraw)
KORVAT_COLOR_LAYOUT(OLE_COLOR, BorderColor)
KORVAT_COLOR_STORED(bool, Window_BorderDraw)
KORVAT_COLOR_STORED(OLE_COLOR, Window_BorderColor)
KORVAT_COLOR_STORED(OLE_COLOR, Window_BackColor)
KORVAT_COLOR_LAYOUT(bool, Down_BorderDraw)
KORVAT_COLOR_LAYOUT(OLE_COLOR, Down_BorderColor)
KORVAT_COLOR_LAYOUT(OLE_COLOR, Down_BackColor)
KORVAT_COLOR_STORED(bool, Window_Button_BorderDraw)
KORVAT_COLOR_STORED(OLE_COLOR, Window_Button_BorderColor)
KORVAT_COLOR_STORED(OLE_COLOR, Window_Button_BackColor)
KORVAT_COLOR_STORED(bool, Window_ColorAreas_BorderDraw)
KORVAT_COLOR_STORED(OLE_COLOR, Window_ColorAreas_BorderColor)
KORVAT_COLOR_STORED(OLE_COLOR, Window_ColorAreas_BackColor)
#undef KORVAT_COLOR_LAYOUT
#undef KORVAT_COLOR_STORED

bool UVO_2013_Color_::exist_Container() const { return Container_Exists(*this); }
void UVO_2013_Color_::Init_Font(Font_Ref& Change_, bool Is_Focus) const
{
    // Change_ is passed by reference and receives the result; UserControl_InitProperties hands in
    // an empty font and then uses what comes back.
    Container_Init_Font(*this, Change_, Is_Focus);
}
void UVO_2013_Color_::Init_Font_Nothing(Font_Ref& Change_, bool Is_Focus) const
{
    Container_Init_Font_Nothing(*this, Change_, Is_Focus);
}
OLE_COLOR UVO_2013_Color_::get_Ambiente_BackColor() const { return Container_BackColor_Of(*this); }
