/*
 * Adds a pair of up and down buttons to the text box and lets them count its number by an
 * increment, once per press and then repeatedly while held. The value is kept nowhere but in the
 * edit field: a step reads the text as a number, adds or subtracts, writes it back and lets the
 * inherited range check decide whether the repeat goes on. A one-shot use of a timer, restarted
 * after a good step, drives the repeat. Loading and saving reuse the text box's key lists, changed
 * where the spin box differs. The buttons are made in UserControl_Initialize, which has to run
 * before properties are initialised or read.
 */
#include "controls/entry/spin/UVO_2013_TextSpin.h"

#include "controls/switch/Steuerelemente.h"
#include "hosting/Control_Site.h"
#include "hosting/Ole_Variant.h"

const Class_Identity& UVO_2013_TextSpin_::Identity()
{
    static const Class_Identity id = Make_Class_Identity(
        QStringLiteral("UVO_2013_TextSpin"), QUuid::fromString(QLatin1String("{2FCEDDDA-8DAB-4E64-B7C3-A2F165A8659A}")),
        QUuid::fromString(QLatin1String("{C757B053-0549-4684-B632-058143174049}")),
        QUuid::fromString(QLatin1String("{563FF0BE-F2E4-4E6F-AC96-B5F53040DDB2}")),
        QUuid::fromString(QLatin1String("{182EDB2D-D1DE-4E60-8126-B39BE2158499}")));
    return id;
}

const Member_Table& UVO_2013_TextSpin_::Members()
{
    // Blanks separate the names in the order string, so each continued literal begins with one;
    // without it "Enabled" and "Auto_LockedColor" would become a single name.
    static const Member_Table table = Member_Table::Of_Class(
        staticMetaObject,
        {{QStringLiteral("Refresh"), 0x60030023},
         {QStringLiteral("Range_Input"), 0x6003003D},
         {QStringLiteral("Round_Input"), 0x6003003E},
         {QStringLiteral("Grenzbereich_Input"), 0x6003003F},
         {QStringLiteral("Redraw_Button"), 0x60030040},
         {QStringLiteral("exist_Container"), 0x60030042},
         {QStringLiteral("Init_Font"), 0x60030043},
         {QStringLiteral("Init_Font_Nothing"), 0x60030044},
         {QStringLiteral("get_Ambiente_BackColor"), 0x60030045}},
        Member_Table::Property_Order("BorderStyle Text_BackColor BackColor ForeColor Spin_Increment NachKomma Enabled"
                                     " Auto_LockedColor Locked Font Alignment SelLength MaxLength SelStart PasswordChar"
                                     " SelText Text min_Range max_Range Round HoldFocusAfterRange min_ShowMSG"
                                     " max_ShowMSG min max Range RangeFlag hWnd BorderDraw BorderColor AutoHeight"
                                     " add_TextTop add_TextLeft BackColor_UpDown BackColor_Auto_Change"),
        Text_Box_Events());
    return table;
}

UVO_2013_TextSpin_::UVO_2013_TextSpin_(Spin_Module& module, QWidget* parent)
    : Text_Control(module, parent), spin_module_(module)
{
    setObjectName(QStringLiteral("UVO_2013_TextSpin_"));
    XP_Text()->Set_Text(QStringLiteral("0"));
    alignment_ = Entry_Enums::Alignment_Enum::Rechts;
    Apply_Alignment();
}

// Made on first use and disabled at once, so asking for the timer never starts a step by itself.
Ole_Timer& UVO_2013_TextSpin_::Spin_Timer()
{
    if (!timer_) {
        timer_ = Environment().Timers->Create_Timer();
        timer_->Set_Enabled(false);
        timer_->On_Timer = [this] { Spin_Step(); };
    }
    return *timer_;
}

// Properties ----------------------------------------------------------------------

void UVO_2013_TextSpin_::Let_Spin_Increment(const QString& v)
{
    // A decimal comma is stored as a point: "0,5" reads back as "0.5". The text isn't checked
    // here; Spin_Step turns it into a number at every step.
    spin_increment_ = QString(v).replace(QLatin1Char(','), QLatin1Char('.'));
    PropertyChanged(QStringLiteral("Spin_Increment"));
}

OLE_COLOR UVO_2013_TextSpin_::BackColor_UpDown() const { return down_ ? down_->BackColor() : 0; }

void UVO_2013_TextSpin_::Let_BackColor_UpDown(OLE_COLOR v)
{
    if (down_) down_->Let_BackColor(v);
    // The upper button takes the colour read back from the lower one, which is also the one the
    // getter reports.
    if (up_ && down_) up_->Let_BackColor(down_->BackColor());
    PropertyChanged(QStringLiteral("BackColor_UpDown"));
}

void UVO_2013_TextSpin_::Let_Enabled(bool v)
{
    Text_Control::Let_Enabled(v);
    if (up_) up_->Let_Enabled(v);
    if (down_) down_->Let_Enabled(v);
}

// Layout ---------------------------------------------------------------------------

void UVO_2013_TextSpin_::Place_Lines(int W, int H)
{
    Text_Control::Place_Lines(W, H);
    // The middle line follows the left edge of the upper button, so the buttons must be placed
    // before the lines are shown.
    const int left = up_ ? up_->x() : W;
    if (Lines().size() > 4) Move_Frame_Line(*Line_mitte(), left, 0, left, H + 1);
}

// Lays out edit field, buttons and lines from the current outer size. It does nothing while the
// module is initialising or before both buttons exist.
void UVO_2013_TextSpin_::Redraw_Button()
{
    if (Module().Initializing || !up_ || !down_) return;
    Count_Layout();
    Entry_Edit* edit = XP_Text();
    edit->move(add_text_left_, add_text_top_);
    if (height() < 10) Set_Outer_Height(10);
    if (width() < 10) Set_Outer_Width(10);
    // Read only after the minimum of 10 has been applied, so the parts are placed in the size the
    // control really has.
    const int W = width(), H = height();
    Control_Site* up = up_->Extender();
    Control_Site* down = down_->Extender();
    const int button_width = up_->width();
    up->Move(W - button_width, 0, button_width, Round_Even(H / 2.0));
    // With H = 20 the upper button is 10 high, the lower one starts at 9 and gets 11, ending
    // exactly at the bottom edge.
    const int down_top = up_->height() - 1;  // the buttons overlap by one pixel
    down->Move(up_->x(), down_top, down_->width(), H - down_top);
    edit->resize(up_->x(), H);
    if (auto_height_ && H != add_text_top_ + edit->height()) Set_Outer_Height(add_text_top_ + edit->height());
    Show_Lines(W, H);
    up->Set_Visible(true);
    down->Set_Visible(true);
}

// Spinning --------------------------------------------------------------------------

void UVO_2013_TextSpin_::Press(bool up)
{
    // Each press starts again from 250, since Spin_Step shortens the interval. The first step runs
    // at once and already takes off 50, so the waits are 200, 150, 100 and then 50 for as long as
    // the button is held.
    Spin_Timer().Set_Interval(250);
    (up ? up_pressed_ : down_pressed_) = true;
    emit SpinStart(Text_Value(Text()));
    Spin_Step();
}

void UVO_2013_TextSpin_::Release(bool up)
{
    Spin_Timer().Set_Enabled(false);
    (up ? up_pressed_ : down_pressed_) = false;
    emit SpinEnd(Text_Value(Text()));
}

// Does one step for the button held; if both flags are set, down wins. Called directly by Press
// and afterwards by the timer.
void UVO_2013_TextSpin_::Spin_Step()
{
    Ole_Timer& timer = Spin_Timer();
    // Stopped for the length of the step, so no further tick can come in while a slot or the range
    // check is still at work.
    timer.Set_Enabled(false);
    double v = Text_Value(Text());
    if (down_pressed_)
        v -= Text_Value(spin_increment_);
    else if (up_pressed_)
        v += Text_Value(spin_increment_);
    // Num_To_Text writes 15 significant digits: sums of 0.1 steps stay ".3".
    Set_Edit_Text_Unchecked(rules_.Round ? ::Round_Input(Num_To_Text(v), rules_.NachKomma) : Num_To_Text(v));
    // Carries the sum before rounding; the field may already show it rounded to NachKomma places.
    emit Spining(v);
    if (Grenzbereich_Input()) {
        // Slots run inside the emit above and may have led to a release; the timer must not be
        // started again then.
        if (!up_pressed_ && !down_pressed_) return;
        if (timer.Interval() > 50) timer.Set_Interval(std::max(timer.Interval() - 50, 50));
        timer.Set_Enabled(true);
    } else {
        // A failed range check ends the spin even though the mouse may still be down; clearing
        // both flags keeps the repeat from resuming.
        up_pressed_ = false;
        down_pressed_ = false;
        emit SpinEnd(Text_Value(Text()));
    }
}

void UVO_2013_TextSpin_::Enter_Rules()
{
    // Enter always formats: Round reads True from now on (no notification).
    rules_.Round = true;
    Commit_Rules();
}

void UVO_2013_TextSpin_::After_Range_Message()
{
    if (up_) up_->Refresh();
    if (down_) down_->Refresh();
}

// Life cycle -----------------------------------------------------------------------------

void UVO_2013_TextSpin_::UserControl_Initialize()
{
    Text_Control::UserControl_Initialize();
    // A second call must not place another pair of buttons or another line.
    if (up_) return;
    auto place = [this](Chevron chevron, const QString& name) {
        UVO_2013_Button_* button = Place_Chevron_Button(*this, spin_module_.Buttons, chevron, name, 16, false);
        const bool up = chevron == Chevron::Up;
        // The direction is captured by value, because the lambda outlives this call.
        connect(button, &Switch_Control::MouseDown, this,
                [this, up](int16_t&, int16_t&, float&, float&) { Press(up); });
        connect(button, &Switch_Control::MouseUp, this,
                [this, up](int16_t&, int16_t&, float&, float&) { Release(up); });
        return button;
    };
    up_ = place(Chevron::Up, QStringLiteral("Up_Button"));
    down_ = place(Chevron::Down, QStringLiteral("Down_Button"));
    Add_Line(Frame_Direction::Vertical, QStringLiteral("Line_mitte"));
    down_->Let_Picture_Add_Y(-1);
    // Placing the buttons showed none; the box's own flag stays set until a box is shown.
    Module().Initializing = true;
}

// Defaults for a newly placed control. Init_Shared goes first so that the spin box's own values
// replace the shared ones; they match the missing values in UserControl_ReadProperties and should
// be changed together.
void UVO_2013_TextSpin_::UserControl_InitProperties()
{
    Init_Shared();
    alignment_ = Entry_Enums::Alignment_Enum::Rechts;
    Apply_Alignment();
    XP_Text()->Set_Text(QStringLiteral("0"));
    add_text_left_ = -3;
    spin_increment_ = QStringLiteral("1");
    const OLE_COLOR ambient = static_cast<OLE_COLOR>(get_Ambiente_BackColor());
    down_->Let_BackColor(ambient);
    up_->Let_BackColor(ambient);
}

bool UVO_2013_TextSpin_::Read_One(const QString& key, const QVariant& value)
{
    if (key == QLatin1String("Spin_Increment")) {
        QString s;
        // A value that can't be converted leaves the increment as it was, yet the key still counts
        // as known. The field is set directly, so loading sends no change notice.
        if (Variant_To_String(value, s) == Ole_Error::None)
            spin_increment_ = s.replace(QLatin1Char(','), QLatin1Char('.'));
        return true;
    }
    if (key == QLatin1String("BackColor_UpDown")) {
        OLE_COLOR c = 0;
        if (Variant_To_Color(value, c) == Ole_Error::None) {
            down_->Let_BackColor(c);
            up_->Let_BackColor(down_->BackColor());
        }
        return true;
    }
    const bool known = Text_Control::Read_One(key, value);
    // A box stored disabled comes back with its buttons disabled too.
    if (key == QLatin1String("Enabled")) {
        // Asks isEnabled() after the text box has handled the key, so the buttons follow the
        // resulting state and not the raw stored value.
        up_->Let_Enabled(isEnabled());
        down_->Let_Enabled(isEnabled());
    }
    return known;
}

// Counterpart of Read_One for saving: a key added to the write order needs a branch here unless
// the text box knows it.
QVariant UVO_2013_TextSpin_::Key_Value(const QString& key) const
{
    if (key == QLatin1String("Spin_Increment")) return QVariant(spin_increment_);
    if (key == QLatin1String("BackColor_UpDown")) return Color_Variant(BackColor_UpDown());
    return Text_Control::Key_Value(key);
}

void UVO_2013_TextSpin_::UserControl_ReadProperties(const Property_Bag& bag)
{
    // The text box's keys with the spin box's missing values, the increment
    // after Round, and no tool tip.
    std::vector<Stored_Key> keys;
    // Copies each entry, so the changed missing values stay out of the text box's own list.
    for (Stored_Key k : Text_Box_Keys()) {
        if (k.Key == QLatin1String("ToolTipText")) continue;
        if (k.Key == QLatin1String("add_TextLeft")) k.Missing = -3;
        if (k.Key == QLatin1String("Round") || k.Key == QLatin1String("RangeFlag")) k.Missing = true;
        if (k.Key == QLatin1String("Alignment")) k.Missing = Entry_Enums::Alignment_Enum::Rechts;
        if (k.Key == QLatin1String("Text")) k.Missing = QStringLiteral("0");
        keys.push_back(k);
        if (k.Key == QLatin1String("Round")) keys.push_back({QStringLiteral("Spin_Increment"), QStringLiteral("1")});
    }
    Read_Keys(bag, keys);
    Finish_Loading();
    // Read in a pass of its own, with the ambient colour standing in when the key is missing.
    Read_Keys(bag, {{QStringLiteral("BackColor_UpDown"), static_cast<int32_t>(get_Ambiente_BackColor())}});
}

void UVO_2013_TextSpin_::UserControl_WriteProperties(Property_Bag& bag)
{
    // The text box's order without the tool tip; Round before BorderStyle,
    // the increment after it, the buttons' colour last.
    QStringList keys = Text_Box_Write_Order();
    keys.removeAll(QStringLiteral("ToolTipText"));
    keys.removeAll(QStringLiteral("Round"));
    // Looked up after the removals, which would shift it. BorderStyle has to be in the text box's
    // order, as both inserts depend on its position.
    const qsizetype border = keys.indexOf(QStringLiteral("BorderStyle"));
    // Inserted behind BorderStyle first, so that border still holds for the next insert:
    // BorderStyle becomes BorderStyle, Spin_Increment and then Round, BorderStyle, Spin_Increment.
    keys.insert(border + 1, QStringLiteral("Spin_Increment"));
    keys.insert(border, QStringLiteral("Round"));
    keys << QStringLiteral("BackColor_UpDown");
    Write_Keys(bag, keys);
}

void UVO_2013_TextSpin_::UserControl_Terminate()
{
    // Tests the member instead of calling Spin_Timer(), which would create a timer just to stop
    // it.
    if (timer_) timer_->Set_Enabled(false);
}
