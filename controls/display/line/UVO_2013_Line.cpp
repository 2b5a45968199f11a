/*
 * Draws the control on its own surface and fits its size to the container. A property setter
 * stores its value, runs Line_Redraw and then announces the change. Line_Redraw prepares caption
 * and back colour, takes the rows from Line_Rows_Of, resizes through Fit_To_Container and passes
 * each visible line to draw_Fade_Line. An index from 0 to 2 picks one line's colour, visibility
 * and fade throughout. Reading and writing the property bag share one set of defaults, and these
 * must stay equal.
 */
#include "controls/display/line/UVO_2013_Line.h"

#include "controls/display/line/Line_Layout.h"
#include "controls/switch/Caption_Label.h"
#include "controls/switch/Container_Routines.h"
#include "hosting/Bag_Keys.h"
#include "hosting/Control_Site.h"
#include "hosting/Ole_Form.h"
#include "hosting/Ole_Variant.h"

// The identity is built on the first call and kept until the program ends, so the returned
// reference stays valid.
const Class_Identity& UVO_2013_Line_::Identity()
{
    static const Class_Identity id = Make_Class_Identity(
        QStringLiteral("UVO_2013_Line"), QUuid::fromString(QLatin1String("{D55A5D51-60DE-4F02-9E7E-714050525A05}")),
        QUuid::fromString(QLatin1String("{D5DF056B-A37E-4E1D-A242-32E9F898C10A}")),
        QUuid::fromString(QLatin1String("{3EAF0166-70BA-4004-861A-ACA1512364F4}")),
        QUuid::fromString(QLatin1String("{B8E0B8B9-C8A9-4D32-824E-4755C5890236}")));
    return id;
}

// Methods are listed here with fixed numbers, while properties come in through the meta object.
// Callers may invoke by number, so a listed number has to stay with its method.
const Member_Table& UVO_2013_Line_::Members()
{
    static const Member_Table table =
        Member_Table::Of_Class(staticMetaObject, {{QStringLiteral("Refresh"), 0x6003001F},
                                                  {QStringLiteral("Line_Redraw"), 0x60030024},
                                                  {QStringLiteral("exist_Container"), 0x60030029},
                                                  {QStringLiteral("Init_Font"), 0x6003002A},
                                                  {QStringLiteral("Init_Font_Nothing"), 0x6003002B},
                                                  {QStringLiteral("get_Ambiente_BackColor"), 0x6003002C}});
    return table;
}

// The caption fields belong to the base class, so they are assigned in the body and not in the
// initializer list.
UVO_2013_Line_::UVO_2013_Line_(QWidget* parent) : Caption_Control(parent, Ole_System_Color(Sys_Color::Info_Back))
{
    setObjectName(QStringLiteral("UVO_2013_Line_"));
    setFocusPolicy(Qt::NoFocus);
    // draw_Fade_Line uses the surface's width and height as pixel counts, which holds only in this
    // scale mode.
    Set_Surface_Scale_Mode(Scale_Mode::Pixels);
    Set_Surface_BackColor(Ole_System_Color(Sys_Color::Info_Back));
    Set_Surface_Font(New_Font(QStringLiteral("Segoe UI"), 7.8));
    Set_AutoRedraw(true);
    m_Font = New_Font(QStringLiteral("Segoe UI"), 7.8);
    m_Caption_Left = 20;
    m_Caption_Color = 0xCB8C6A;
    m_Caption_Visible = false;
}

// Drawing ---------------------------------------------------------------------------------

void UVO_2013_Line_::Line_Redraw()
{
    // Nothing is drawn before initialization ends. The second flag stops recursion:
    // Fit_To_Container resizes the control, and that resize can ask for a redraw while this one is
    // still running. draw_count_ therefore counts only the draws that got past this test.
    if (initializing_ || is_drawing_) return;
    is_drawing_ = true;
    ++draw_count_;

    // Caption.
    const bool caption_shown = m_Caption_Visible && m_Line_Alignment != Line_Alignment_Enum::verical;
    if (caption_shown) {
        // Font, text and size are settled here first, because the label's height decides the
        // control's height and rows further down.
        Apply_Font();
        caption_->setText(Spaced_Caption(m_Caption, m_Caption_Spacing));
        caption_->move(m_Caption_Left, m_Caption_Top);
        caption_->adjustSize();
        caption_->show();
    } else {
        caption_->hide();
    }

    // Back colour, and the caption's colour that goes with it.
    last_ambient_ = Container_BackColor_Of(*this);
    // While the ambient colour is on, m_BackColor is kept but has no effect on the picture.
    const OLE_COLOR back = m_Auto_BackColor_Ambiente ? last_ambient_ : m_BackColor;
    Set_Surface_BackColor(back);
    Set_Label_Back_Color(caption_, Screen_Color(back));
    if (caption_shown) Apply_Caption_Color();
    Cls();

    int n = 0;
    for (bool v : m_Line_Visible) n += v ? 1 : 0;
    // The height of a hidden label is passed too, but Line_Rows_Of ignores it when caption_shown
    // is false.
    const Line_Rows rows = Line_Rows_Of(caption_shown, caption_->height(), m_Caption_Top, n);
    int p = rows.First_Row;
    // Sizing comes before drawing, since draw_Fade_Line takes the line's length from the surface
    // as it is then.
    Fit_To_Container(rows.Height);

    for (int k = 0; k < 3; ++k)
        if (m_Line_Visible[k]) draw_Fade_Line(++p, k);
    is_drawing_ = false;
}

// h is the thickness in pixels. The length along the container is touched only with m_Auto_Sizing
// on and a holder of some size; otherwise it stays as it was set.
void UVO_2013_Line_::Fit_To_Container(int h)
{
    // Without a placed container the layout is skipped; the lines are still drawn.
    Control_Site* site = Extender();
    if (!site || !Container_Exists(*this)) return;
    Ole_Container* container = site->Container();
    QWidget* holder = container->Container_Widget();
    if (!holder) return;
    const Screen_Scale& scale = Environment().Scale;
    const Scale_Mode mode = container->Container_Scale_Mode();
    // A form or picture box measuring in pixels takes the margin as it is;
    // every other container is taken to measure in twips.
    const bool plain_pixels =
        (dynamic_cast<Ole_Form*>(container) || dynamic_cast<Ole_Frame*>(container)) && mode == Scale_Mode::Pixels;
    // A size left at 0 means that this dimension is not changed.
    int w = 0;
    const bool horizontal = m_Line_Alignment == Line_Alignment_Enum::horizontal;
    if (horizontal) {
        if (m_Auto_Sizing) {
            const int r = holder->rect().width();
            if (r > 0) {
                site->Set_Left(plain_pixels ? m_Margin[0] : scale.Twips_X(m_Margin[0]));
                // Both side margins come off the holder's width: 400 pixels with margins of 1 and
                // 1 leave 398.
                w = r - m_Margin[0] - m_Margin[2];
            }
        }
    } else {
        // For a vertical line the thickness is the width, so it moves to w, and h then serves as
        // the length.
        w = h;
        h = 0;
        if (m_Auto_Sizing) {
            const int b = holder->rect().height();
            if (b > 0) {
                site->Set_Top(plain_pixels ? m_Margin[1] : scale.Twips_Y(m_Margin[1]));
                h = b - m_Margin[1] - m_Margin[3];
            }
        }
    }
    // Margins that use up the whole holder give a size of 0 or less, and the control then keeps
    // its former size.
    if (w > 0) site->Set_Width(From_Pixels(scale, mode, w, false));
    if (h > 0) site->Set_Height(From_Pixels(scale, mode, h, true));
}

// p is the row of a horizontal line or the column of a vertical one. The line is first drawn solid
// over its full length, then the pixels at both ends are overwritten with the fade.
void UVO_2013_Line_::draw_Fade_Line(int p, int k)
{
    last_ambient_ = Container_BackColor_Of(*this);
    const int f = m_Fade[k];
    const OLE_COLOR c = m_Line_Color[k];
    const bool horizontal = m_Line_Alignment == Line_Alignment_Enum::horizontal;
    const double length = horizontal ? Scale_Width() : Scale_Height();
    // The index of the last pixel along the line: a length of 398 gives 397.
    const int E = Round_Even(length - 1);
    bool ok = true;
    const QRgb line = Screen_Color(c, &ok).rgb();
    // If the line colour cannot be turned into a screen colour, this line is left out and the
    // others are still tried.
    if (!ok) return;
    if (horizontal)
        Surface_Line_Rgb(0, p, E, p, line);
    else
        Surface_Line_Rgb(p, 0, p, E, line);
    const QRgb start = Screen_Color(m_Auto_BackColor_Ambiente ? last_ambient_ : m_BackColor, &ok).rgb();
    // Without a start colour there is nothing to fade from, so the line keeps its solid ends.
    if (!ok) return;
    // For a length of 398 and a fade length of 8, 49.75 rounds to 50 faded pixels at each end.
    const std::vector<QRgb> fade = Fade_Colors(start, line, length, f);
    // One position along the line becomes x or y depending on the direction, so both fades share
    // the same loops.
    auto set = [&](int along, QRgb colour) {
        const int x = horizontal ? along : p, y = horizontal ? p : along;
        Surface_Pixel(x, y, colour);
    };
    for (size_t i = 0; i < fade.size(); ++i) set(static_cast<int>(i), fade[i]);
    // The same colours run inwards from the far end. With a fade length of 2 and 398 pixels, the
    // first loop ends at 198 and this one at 199, so the fades just meet.
    for (size_t i = 0; i < fade.size(); ++i) set(E - static_cast<int>(i), fade[i]);
    Surface_Updated();
}

// Properties ---------------------------------------------------------------------------------

#define LINE_LET(Name, Type, member)            \
    void UVO_2013_Line_::Let_##Name(Type v)     \
    {                                           \
        member = v;                             \
        Line_Redraw();                          \
        PropertyChanged(QStringLiteral(#Name)); \
    }

// Each use expands to one setter. The member is stored first because Line_Redraw reads it, and the
// notification carries the property's name as text, so that name has to match its Q_PROPERTY.
LINE_LET(Line_Alignment, int32_t, m_Line_Alignment)
LINE_LET(Margin_Left, int32_t, m_Margin[0])
LINE_LET(Margin_Top, int32_t, m_Margin[1])
LINE_LET(Margin_Right, int32_t, m_Margin[2])
LINE_LET(Margin_Bottom, int32_t, m_Margin[3])
LINE_LET(Auto_BackColor_Ambiente, bool, m_Auto_BackColor_Ambiente)
LINE_LET(Auto_Sizing, bool, m_Auto_Sizing)
#undef LINE_LET

void UVO_2013_Line_::Let_Line_Color(int k, OLE_COLOR v)
{
    // k must be 0 to 2, as the numbered setters in the class pass it. The announced name counts
    // from 1, so k = 0 reports Line_Color_1.
    m_Line_Color[k] = v;
    Line_Redraw();
    PropertyChanged(QStringLiteral("Line_Color_") + QString::number(k + 1));
}

void UVO_2013_Line_::Let_Line_Visible(int k, bool v)
{
    m_Line_Visible[k] = v;
    Line_Redraw();
    PropertyChanged(QStringLiteral("Line_Visible_") + QString::number(k + 1));
}

void UVO_2013_Line_::Let_Fade(int k, int16_t v)
{
    m_Fade[k] = v;
    Line_Redraw();
    // The spelling of this name is also that of the property and of the bag keys; changing it in
    // one place would separate them and lose stored values.
    PropertyChanged(QStringLiteral("Line_fade_lenght_") + QString::number(k + 1));
}

// Life cycle -----------------------------------------------------------------------------------

void UVO_2013_Line_::UserControl_InitProperties()
{
    m_BackColor = 0xC4E0E7;
    bool focus = false;
    Init_Font(m_Font, focus);
    Apply_Font();
    m_Caption = QStringLiteral("Caption");
    m_Caption_Left = 20;
    m_Caption_Top = 0;
    m_Caption_Color = 0xCB8C6A;
    Apply_Caption_Color();
    m_Caption_Visible = false;
    m_Caption_Spacing = true;
    m_Line_Alignment = Line_Alignment_Enum::horizontal;
    for (int32_t& m : m_Margin) m = 1;
    for (OLE_COLOR& c : m_Line_Color) c = 0xCB8C6A;
    m_Line_Visible[0] = false;
    m_Line_Visible[1] = true;
    m_Line_Visible[2] = false;
    m_Fade[0] = 4;
    m_Fade[1] = 8;
    m_Fade[2] = 4;
    m_Auto_BackColor_Ambiente = true;
    m_Auto_Sizing = true;
    // While the control is still initializing this call returns at once, and the first drawing
    // comes later.
    Line_Redraw();
}

// A key missing from the bag takes the default named in its line. Since defaults are not stored,
// these values must equal those in UserControl_WriteProperties, or a saved control would come back
// changed.
void UVO_2013_Line_::UserControl_ReadProperties(const Property_Bag& bag)
{
    Font_Ref font;
    // A missing or unusable font leaves the one set in the constructor, so m_Font is not replaced
    // by an empty reference.
    if (Variant_To_Font(bag.Read_Property(QStringLiteral("Font")), font) == Ole_Error::None && font) {
        m_Font = font;
        Apply_Font();
    }
    Read_Bag_Key(bag, "Caption", QString(), m_Caption, Variant_To_String);
    Read_Bag_Key(bag, "Caption_Left", 20, m_Caption_Left, Variant_To_Long);
    Read_Bag_Key(bag, "Caption_Top", 0, m_Caption_Top, Variant_To_Long);
    Read_Bag_Key(bag, "Caption_Color", 0xCB8C6A, m_Caption_Color, Variant_To_Color);
    Apply_Caption_Color();
    Read_Bag_Key(bag, "Caption_Visible", false, m_Caption_Visible, Variant_To_Boolean);
    Read_Bag_Key(bag, "Caption_Spacing", true, m_Caption_Spacing, Variant_To_Boolean);
    Read_Bag_Key(bag, "Margin_Left", 1, m_Margin[0], Variant_To_Long);
    Read_Bag_Key(bag, "Margin_Top", 1, m_Margin[1], Variant_To_Long);
    Read_Bag_Key(bag, "Margin_Right", 1, m_Margin[2], Variant_To_Long);
    Read_Bag_Key(bag, "Margin_Bottom", 1, m_Margin[3], Variant_To_Long);
    Read_Bag_Key(bag, "BackColor", 0xC4E0E7, m_BackColor, Variant_To_Color);
    Read_Bag_Key(bag, "Auto_BackColor_Ambiente", true, m_Auto_BackColor_Ambiente, Variant_To_Boolean);
    Read_Bag_Key(bag, "Auto_Sizing", true, m_Auto_Sizing, Variant_To_Boolean);
    Read_Bag_Key(bag, "Line_Alignment", 0, m_Line_Alignment, Variant_To_Long);
    Read_Bag_Key(bag, "Line_Color_1", 0xCB8C6A, m_Line_Color[0], Variant_To_Color);
    Read_Bag_Key(bag, "Line_Color_2", 0xCB8C6A, m_Line_Color[1], Variant_To_Color);
    Read_Bag_Key(bag, "Line_Color_3", 0xCB8C6A, m_Line_Color[2], Variant_To_Color);
    Read_Bag_Key(bag, "Line_Visible_1", false, m_Line_Visible[0], Variant_To_Boolean);
    Read_Bag_Key(bag, "Line_Visible_2", true, m_Line_Visible[1], Variant_To_Boolean);
    Read_Bag_Key(bag, "Line_Visible_3", false, m_Line_Visible[2], Variant_To_Boolean);
    Read_Bag_Key(bag, "Line_fade_lenght_1", 4, m_Fade[0], Variant_To_Integer);
    Read_Bag_Key(bag, "Line_fade_lenght_2", 8, m_Fade[1], Variant_To_Integer);
    Read_Bag_Key(bag, "Line_fade_lenght_3", 4, m_Fade[2], Variant_To_Integer);
}

// Each value goes out with its default, and equal ones are left out of the bag. The font has no
// default and is therefore stored even for an unchanged control.
void UVO_2013_Line_::UserControl_WriteProperties(Property_Bag& bag)
{
    bag.Write_Property(QStringLiteral("Font"), Font_Variant(m_Font));
    bag.Write_Property(QStringLiteral("Caption"), QVariant(m_Caption), QVariant(QString()));
    bag.Write_Property(QStringLiteral("Caption_Left"), QVariant(m_Caption_Left), QVariant(20));
    bag.Write_Property(QStringLiteral("Caption_Top"), QVariant(m_Caption_Top), QVariant(0));
    bag.Write_Property(QStringLiteral("Caption_Color"), Color_Variant(m_Caption_Color), Color_Variant(0xCB8C6A));
    bag.Write_Property(QStringLiteral("Caption_Visible"), Bool_Variant(m_Caption_Visible), Bool_Variant(false));
    bag.Write_Property(QStringLiteral("Caption_Spacing"), Bool_Variant(m_Caption_Spacing), Bool_Variant(true));
    bag.Write_Property(QStringLiteral("Margin_Left"), QVariant(m_Margin[0]), QVariant(1));
    bag.Write_Property(QStringLiteral("Margin_Top"), QVariant(m_Margin[1]), QVariant(1));
    bag.Write_Property(QStringLiteral("Margin_Right"), QVariant(m_Margin[2]), QVariant(1));
    bag.Write_Property(QStringLiteral("Margin_Bottom"), QVariant(m_Margin[3]), QVariant(1));
    bag.Write_Property(QStringLiteral("BackColor"), Color_Variant(m_BackColor), Color_Variant(0xC4E0E7));
    bag.Write_Property(QStringLiteral("Auto_BackColor_Ambiente"), Bool_Variant(m_Auto_BackColor_Ambiente),
                       Bool_Variant(true));
    bag.Write_Property(QStringLiteral("Auto_Sizing"), Bool_Variant(m_Auto_Sizing), Bool_Variant(true));
    bag.Write_Property(QStringLiteral("Line_Alignment"), QVariant(m_Line_Alignment), QVariant(0));
    for (int k = 0; k < 3; ++k)
        bag.Write_Property(QStringLiteral("Line_Color_") + QString::number(k + 1), Color_Variant(m_Line_Color[k]),
                           Color_Variant(0xCB8C6A));
    // Only the middle line is visible by default, so a shared default for the three would not do.
    const bool visible_default[3] = {false, true, false};
    for (int k = 0; k < 3; ++k)
        bag.Write_Property(QStringLiteral("Line_Visible_") + QString::number(k + 1), Bool_Variant(m_Line_Visible[k]),
                           Bool_Variant(visible_default[k]));
    const int16_t fade_default[3] = {4, 8, 4};
    // fromValue keeps the 16-bit type in the variant; the plain constructor would widen the number
    // to int.
    for (int k = 0; k < 3; ++k)
        bag.Write_Property(QStringLiteral("Line_fade_lenght_") + QString::number(k + 1), QVariant::fromValue(m_Fade[k]),
                           QVariant::fromValue(fade_default[k]));
}

void UVO_2013_Line_::UserControl_Terminate()
{
    Cls();
    caption_->clear();
    caption_->hide();
}
