/*
 * Keeps the frame's properties apart from the values its painting uses. Draw_Frame carries the
 * first into the second: it places the caption label, works out the border from the label's size,
 * chooses the back colour and copies the border settings, and UserControl_Paint then only reads
 * those copies. The property setters here store the value, redraw and then report the change.
 * Loading and initializing write the fields directly, so a Draw_Frame has to follow before they
 * show; until the first one border_visible_ is false and no border is painted.
 */
#include "controls/display/frame/UVO_2013_Frame.h"

#include "controls/switch/Caption_Label.h"
#include "controls/switch/Container_Routines.h"
#include "hosting/Bag_Keys.h"
#include "hosting/Control_Site.h"
#include "hosting/Ole_Variant.h"

#include <QPainter>

Frame_Border Frame_Border_Of(bool caption_shown, double label_height, double label_top, int width, int height)
{
    Frame_Border b;
    b.Width = width;
    if (caption_shown) {
        // Halves go to the even neighbour: a label 15 high at top 0 gives 7.5 and so 8, and one 13
        // high at top 2 gives 8.5 and also 8.
        b.Top = Round_Even(label_height / 2.0 + label_top);
        // The height shrinks by what the top moves down, so the bottom edge stays on the surface's
        // last row: 100 - 8 = 92. A caption placed below the surface makes this zero or negative,
        // which UserControl_Paint refuses to draw.
        b.Height = height - b.Top;
    } else {
        b.Height = height;
    }
    return b;
}

const Class_Identity& UVO_2013_Frame_::Identity()
{
    // Built at the first call and shared afterwards. Registered hosts find the class by these
    // identifiers, so they must stay as they are.
    static const Class_Identity id = Make_Class_Identity(
        QStringLiteral("UVO_2013_Frame"), QUuid::fromString(QLatin1String("{AD23A00B-1E2F-4386-AECC-5D3B222F5D12}")),
        QUuid::fromString(QLatin1String("{411B73DD-C8B9-4298-A2EE-A60172EB27FA}")),
        QUuid::fromString(QLatin1String("{97461A1D-D153-413A-BA67-D36BCFE8459E}")),
        QUuid::fromString(QLatin1String("{18971553-EF55-44AE-8D7E-4237AD906326}")));
    return id;
}

const Member_Table& UVO_2013_Frame_::Members()
{
    // Only the methods get their numbers by hand here. Hosts may have bound to these numbers, so a
    // new method needs an unused one.
    static const Member_Table table =
        Member_Table::Of_Class(staticMetaObject, {{QStringLiteral("Refresh"), 0x60030012},
                                                  {QStringLiteral("Draw_Frame"), 0x60030016},
                                                  {QStringLiteral("exist_Container"), 0x60030017},
                                                  {QStringLiteral("Init_Font"), 0x60030018},
                                                  {QStringLiteral("Init_Font_Nothing"), 0x60030019},
                                                  {QStringLiteral("get_Ambiente_BackColor"), 0x6003001A}});
    return table;
}

UVO_2013_Frame_::UVO_2013_Frame_(QWidget* parent) : Caption_Control(parent, 0xC4E0E7)
{
    setObjectName(QStringLiteral("UVO_2013_Frame_"));
    setFocusPolicy(Qt::NoFocus);
    // Draw_Frame mixes Scale_Width and Scale_Height with the label's pixel positions, so the
    // surface has to be scaled in pixels.
    Set_Surface_Scale_Mode(Scale_Mode::Pixels);
    Set_Surface_BackColor(0xC4E0E7);
    Set_Surface_Font(New_Font(QStringLiteral("Segoe UI"), 9));
    m_Font = New_Font(QStringLiteral("Segoe UI"), 9, true);
    m_Caption_Left = 10;
    // The label stays hidden until Draw_Frame has given it its text, font and place.
    caption_->hide();
}

std::optional<QString> UVO_2013_Frame_::Container_Name() const
{
    // Without a site there is no placed name, and the class name stands in.
    if (Extender()) return Extender()->Name();
    return Class_Name();
}

Site_Host& UVO_2013_Frame_::Container_Host()
{
    if (Extender()) return Extender()->Host();
    return *this;
}

// Drawing ---------------------------------------------------------------------------------

void UVO_2013_Frame_::Draw_Frame()
{
    // Does nothing while the control is being initialized, or when one of the steps below leads
    // back here. Such a call is dropped, not queued.
    if (initializing_ || is_drawing_) return;
    is_drawing_ = true;
    // Counted after the guard, so draw_count_ tells how many redraws really ran.
    ++draw_count_;
    const int W = static_cast<int>(Scale_Width()), H = static_cast<int>(Scale_Height());
    if (m_Caption_Visible) {
        // Font and text come first because adjustSize measures them; only then does the label have
        // the height from which the border's top edge is worked out.
        Apply_Font();
        caption_->setText(Spaced_Caption(m_Caption, m_Caption_Spacing));
        caption_->move(m_Caption_Left, m_Caption_Top);
        caption_->adjustSize();
        border_ = Frame_Border_Of(true, caption_->height(), caption_->y(), W, H);
        caption_->show();
        // Keeps the caption above other child widgets, such as controls placed in the frame.
        caption_->raise();
    } else {
        caption_->hide();
        border_ = Frame_Border_Of(false, 0, 0, W, H);
    }
    last_ambient_ = Container_BackColor_Of(*this);
    const OLE_COLOR back = m_BackColor_Auto_Ambiente ? last_ambient_ : m_BackColor;
    Set_Surface_BackColor(back);
    // The label is filled with the frame's back colour, and this is what interrupts the top edge:
    // the border is painted straight through and the label covers its stretch of it.
    Set_Label_Back_Color(caption_, Screen_Color(back));
    // The caption's colour goes with the back colour just set.
    if (m_Caption_Visible) Apply_Caption_Color();
    // Painting reads these copies and not the properties, so it matches the last completed redraw.
    border_color_ = m_BorderColor;
    border_rounded_ = m_BorderRounded;
    border_visible_ = m_BorderDraw;
    Cls();
    // Any return added above must clear this flag too, or every later redraw would be dropped.
    is_drawing_ = false;
}

void UVO_2013_Frame_::UserControl_Paint()
{
    if (!border_visible_ || border_.Width <= 0 || border_.Height <= 0) return;
    bool ok = true;
    const QColor colour = Screen_Color(border_color_, &ok);
    // A colour that cannot be resolved leaves the frame without a border.
    if (!ok) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    // A pen of width 0 is cosmetic in Qt: it draws one device pixel whatever the painter's
    // scaling.
    p.setPen(QPen(colour, 0));
    p.setBrush(Qt::NoBrush);
    // An outline covers one pixel more than its rectangle's size, hence the -1: a width of 200
    // gives 199 and puts the right edge on column 199, the last one.
    const QRect r(border_.Left, border_.Top, border_.Width - 1, border_.Height - 1);
    if (border_rounded_) {
        // The radius is 6 but at most half of either side, so a border 8 pixels high gets 4.
        const int radius = std::min({6, border_.Width / 2, border_.Height / 2});
        p.drawRoundedRect(r, radius, radius);
    } else {
        p.drawRect(r);
    }
}

// Properties ---------------------------------------------------------------------------------

void UVO_2013_Frame_::Let_BackColor_Auto_Ambiente(bool v)
{
    // The stored BackColor is left alone, so it shows again once the automatic colour is switched
    // off.
    m_BackColor_Auto_Ambiente = v;
    Draw_Frame();
    PropertyChanged(QStringLiteral("BackColor_Auto_Ambiente"));
}

void UVO_2013_Frame_::Let_BorderColor(OLE_COLOR v)
{
    m_BorderColor = v;
    // Set directly as well, so the new colour is painted even when Draw_Frame returns at its
    // guard.
    border_color_ = v;
    update();
    Draw_Frame();
    PropertyChanged(QStringLiteral("BorderColor"));
}

void UVO_2013_Frame_::Let_BorderDraw(bool v)
{
    m_BorderDraw = v;
    Draw_Frame();
    PropertyChanged(QStringLiteral("BorderDraw"));
}

void UVO_2013_Frame_::Let_BorderRounded(bool v)
{
    m_BorderRounded = v;
    Draw_Frame();
    PropertyChanged(QStringLiteral("BorderRounded"));
}

// Life cycle -----------------------------------------------------------------------------------

void UVO_2013_Frame_::UserControl_InitProperties()
{
    // Init_Font wants a focus flag to fill, but a frame has no use for it.
    bool focus = false;
    Init_Font(m_Font, focus);
    Apply_Font();
    m_Caption = QStringLiteral("Caption");
    m_Caption_Left = 10;
    m_Caption_Top = 0;
    m_Caption_Color = 0;
    Apply_Caption_Color();
    m_Caption_Visible = true;
    m_Caption_Spacing = true;
    m_BackColor_Auto_Ambiente = true;
    m_BorderColor = 0xCB8C6A;
    m_BorderDraw = true;
    m_BorderRounded = false;
    // Starts with the container's colour, so the frame has a sensible BackColor of its own from
    // the start.
    m_BackColor = static_cast<OLE_COLOR>(get_Ambiente_BackColor());
}

void UVO_2013_Frame_::UserControl_ReadProperties(const Property_Bag& bag)
{
    // A font that is missing, empty or not convertible leaves the one already set.
    Font_Ref font;
    if (Variant_To_Font(bag.Read_Property(QStringLiteral("Font")), font) == Ole_Error::None && font) {
        m_Font = font;
        Apply_Font();
    }
    // The defaults from here on must equal those in UserControl_WriteProperties: a value equal to
    // its default is not stored, and only the same default here brings it back.
    Read_Bag_Key(bag, "Caption", QString(), m_Caption, Variant_To_String);
    Read_Bag_Key(bag, "Caption_Left", 10, m_Caption_Left, Variant_To_Long);
    Read_Bag_Key(bag, "Caption_Top", 0, m_Caption_Top, Variant_To_Long);
    Read_Bag_Key(bag, "Caption_Color", 0, m_Caption_Color, Variant_To_Color);
    Apply_Caption_Color();
    Read_Bag_Key(bag, "Caption_Visible", true, m_Caption_Visible, Variant_To_Boolean);
    Read_Bag_Key(bag, "Caption_Spacing", true, m_Caption_Spacing, Variant_To_Boolean);
    Read_Bag_Key(bag, "BackColor", get_Ambiente_BackColor(), m_BackColor, Variant_To_Color);
    Read_Bag_Key(bag, "BackColor_Auto_Ambiente", true, m_BackColor_Auto_Ambiente, Variant_To_Boolean);
    Read_Bag_Key(bag, "BorderDraw", true, m_BorderDraw, Variant_To_Boolean);
    Read_Bag_Key(bag, "BorderColor", 0xCB8C6A, m_BorderColor, Variant_To_Color);
    Read_Bag_Key(bag, "BorderRounded", false, m_BorderRounded, Variant_To_Boolean);
}

void UVO_2013_Frame_::UserControl_WriteProperties(Property_Bag& bag)
{
    // Written without a default and therefore always stored.
    bag.Write_Property(QStringLiteral("Font"), Font_Variant(m_Font));
    // The default is the empty string and not the "Caption" of a new frame, so an untouched
    // caption is stored too.
    bag.Write_Property(QStringLiteral("Caption"), QVariant(m_Caption), QVariant(QString()));
    bag.Write_Property(QStringLiteral("Caption_Left"), QVariant(m_Caption_Left), QVariant(10));
    bag.Write_Property(QStringLiteral("Caption_Top"), QVariant(m_Caption_Top), QVariant(0));
    bag.Write_Property(QStringLiteral("Caption_Color"), Color_Variant(m_Caption_Color), Color_Variant(0));
    bag.Write_Property(QStringLiteral("Caption_Visible"), Bool_Variant(m_Caption_Visible), Bool_Variant(true));
    bag.Write_Property(QStringLiteral("Caption_Spacing"), Bool_Variant(m_Caption_Spacing), Bool_Variant(true));
    // Always stored, because the fallback when reading is the container's colour, which can differ
    // from one container to the next.
    bag.Write_Property(QStringLiteral("BackColor"), Color_Variant(m_BackColor));
    bag.Write_Property(QStringLiteral("BackColor_Auto_Ambiente"), Bool_Variant(m_BackColor_Auto_Ambiente),
                       Bool_Variant(true));
    bag.Write_Property(QStringLiteral("BorderDraw"), Bool_Variant(m_BorderDraw), Bool_Variant(true));
    bag.Write_Property(QStringLiteral("BorderColor"), Color_Variant(m_BorderColor), Color_Variant(0xCB8C6A));
    bag.Write_Property(QStringLiteral("BorderRounded"), Bool_Variant(m_BorderRounded), Bool_Variant(false));
}
