/*
 * Runs a text box made of an edit field on a coloured surface with thin frame lines, and applies
 * number rules to what is typed, set or left in it. The field's hooks bring keys, mouse and focus
 * moves here, where they pass the rules and go out as the control's own events. Property setters
 * store a value, reapply the look or the rules it touches, and announce the change. Size and
 * position come together in Redraw_Button, which stays idle from UserControl_Initialize until
 * UserControl_Show. Loading sets the members key by key without announcing them, and
 * Finish_Loading then settles what depends on several keys. The flag in_rules_ spans each check,
 * so that a message or focus move caused by one does not start another.
 */
#include "controls/entry/widgets/Text_Control.h"

#include <QPainter>

#include "controls/entry/widgets/Outer_Size.h"
#include "controls/switch/Container_Routines.h"
#include "hosting/Control_Site.h"
#include "hosting/Member_Table.h"
#include "hosting/Ole_Variant.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <limits>
#include <utility>

Text_Control::Text_Control(Entry_Module& module, QWidget* parent) : Entry_Body(parent), module_(module)
{
    border_style_ = Entry_Enums::Border_Enum::Fest_Einfach;
    Set_Surface_Scale_Mode(Scale_Mode::Pixels);
    edit_ = new Entry_Edit(this);
    edit_->setFrame(false);
    // QLineEdit stops at 32767 characters by default, so the limit is lifted here until a
    // MaxLength is set.
    edit_->setMaxLength(std::numeric_limits<int>::max());
    // The box and its edit field are one stop in the window's tab order: a
    // tab position given to the box moves the field with it, and Tab out of
    // the field goes on to the control after the box.
    setFocusProxy(edit_);
    // Hands out the address of rules_, not a copy, so the field sees rules changed later.
    edit_->Rules = [this] { return &rules_; };
    edit_->On_Key_Press = [this](QKeyEvent* e) { return Edit_Key_Press(e); };
    edit_->On_Key_Release = [this](QKeyEvent* e) { Edit_Key_Release(e); };
    edit_->On_Mouse = [this](QMouseEvent* e, Entry_Edit::Mouse kind) { Edit_Mouse(e, kind); };
    // Coming back into the field ends the validity of the last leave check; the next leave must
    // check the text again.
    edit_->On_Focus_In = [this] { leave_checked_ = false; };
    edit_->On_Focus_Out = [this](QFocusEvent* e) { Edit_Focus_Out(e); };
    // textChanged, unlike textEdited, also fires for text set by code, so Change follows Let_Text
    // and rounding as well as typing.
    connect(edit_, &QLineEdit::textChanged, this, [this] { emit Change(); });
    Apply_Edit_Colors();
}

// The field is a child widget that Qt deletes in the base destructor, after rules_ and the other
// members are gone. Its hooks capture this, so they are dealt with here while the members still
// exist.
Text_Control::~Text_Control() { edit_->Hooks_Lösen(); }

// The position in lines_ carries meaning: Place_Lines takes entries 0 to 3 as left, right, top and
// bottom. A derived box has to append its extra lines after those four.
UVO_2013_Line_* Text_Control::Add_Line(Frame_Direction d, const QString& name)
{
    UVO_2013_Line_* line = Place_Frame_Line(*this, d, name);
    lines_.push_back(line);
    return line;
}

Message_Service* Text_Control::Messages() const { return Environment().Messages; }

// Colours and looks -------------------------------------------------------------

void Text_Control::Apply_Edit_Colors()
{
    // Starts from the field's present palette, so the roles not set below keep their colours. Qt
    // picks the colour group by the widget's state, so enabling or disabling the field later needs
    // no new call.
    QPalette p = edit_->palette();
    const QColor back = Screen_Color_On(edit_back_, edit_back_);
    const QColor fore = Screen_Color_On(edit_fore_, edit_back_);
    // Both groups get the same colours, otherwise the field could change its look when its window
    // loses activation.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(g, QPalette::Base, back);
        p.setColor(g, QPalette::Window, back);
        p.setColor(g, QPalette::Text, fore);
    }
    const QColor disabled = Screen_Color(Disabled_Field_Color);
    p.setColor(QPalette::Disabled, QPalette::Base, disabled);
    p.setColor(QPalette::Disabled, QPalette::Window, disabled);
    edit_->setPalette(p);
    edit_->setAutoFillBackground(true);
}

void Text_Control::Apply_ForeColor_Rule()
{
    // The locked colour needs both the option and a read-only field; in the other cases the field
    // follows the surface's ForeColor. The result depends on three inputs, so a change to any of
    // them has to come through here again.
    edit_fore_ = auto_locked_color_ && edit_->isReadOnly() ? module_.Locked_ForeColor : Surface_ForeColor();
    Apply_Edit_Colors();
}

void Text_Control::Apply_Auto_BackColor()
{
    if (back_color_auto_change_) Set_Surface_BackColor(edit_back_);
}

void Text_Control::Apply_Font()
{
    // Without a font object the field keeps the font it has.
    if (font_) edit_->setFont(Qt_Font(*font_, Environment().Scale));
}

void Text_Control::Apply_Alignment()
{
    // Indexed by alignment_: 0 is left, 1 is right, 2 is centred. The clamp keeps the index inside
    // the table whatever the member holds.
    static const Qt::Alignment a[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    edit_->setAlignment(a[std::clamp(alignment_, 0, 2)] | Qt::AlignVCenter);
}

void Text_Control::Apply_Border_Style() { edit_->setFrame(border_style_ != Entry_Enums::Border_Enum::Kein); }

// Gives the x offset at which Redraw_Button puts the field, which is as wide as the control. At a
// width of 100, right alignment starts the field at -3, so it ends 3 pixels before the right edge
// and its text stays off the frame line. Left alignment starts it at 2 for the same reason, and
// centred text needs no shift.
int16_t Text_Control::Margin_For_Alignment() const
{
    switch (alignment_) {
    case Entry_Enums::Alignment_Enum::Links: return 2;
    case Entry_Enums::Alignment_Enum::Rechts: return -3;
    default: return 0;
    }
}

// Properties ----------------------------------------------------------------------

void Text_Control::Let_Text_BackColor(OLE_COLOR v)
{
    edit_back_ = v;
    Apply_Edit_Colors();
    Apply_Auto_BackColor();
    Redraw_Button();
    PropertyChanged(QStringLiteral("Text_BackColor"));
}

void Text_Control::Let_BackColor(OLE_COLOR v)
{
    // While the automatic back colour is on, the passed value is not used: the surface stays in
    // the field's colour.
    Set_Surface_BackColor(back_color_auto_change_ ? edit_back_ : v);
    Redraw_Button();
    PropertyChanged(QStringLiteral("BackColor"));
}

void Text_Control::Let_ForeColor(OLE_COLOR v)
{
    // The surface keeps the given colour even when the field shows the locked one, so the
    // ForeColor property returns it and unlocking brings it back.
    Set_Surface_ForeColor(v);
    Apply_ForeColor_Rule();
    PropertyChanged(QStringLiteral("ForeColor"));
}

void Text_Control::Let_NachKomma(int16_t v)
{
    rules_.NachKomma = v;
    // With rounding on, the text already in the field is brought to the new number of decimals at
    // once.
    if (rules_.Round) edit_->Set_Text(::Round_Input(edit_->text(), v));
    PropertyChanged(QStringLiteral("NachKomma"));
}

void Text_Control::Let_Enabled(bool v)
{
    // The field is switched as well as the box, because Qt keeps a child that was disabled by
    // itself disabled when its parent is enabled again.
    edit_->setEnabled(v);
    setEnabled(v);
    PropertyChanged(QStringLiteral("Enabled"));
}

void Text_Control::Let_Auto_LockedColor(bool v)
{
    auto_locked_color_ = v;
    Apply_ForeColor_Rule();
    PropertyChanged(QStringLiteral("Auto_LockedColor"));
}

void Text_Control::Let_Locked(bool v)
{
    // The read-only state lives in the field itself; the colour rule reads it back from there, so
    // it has to be set first.
    edit_->setReadOnly(v);
    Apply_ForeColor_Rule();
    PropertyChanged(QStringLiteral("Locked"));
}

void Text_Control::Set_Font(const Font_Ref& v)
{
    font_ = v;
    Apply_Font();
    Redraw_Button();
    PropertyChanged(QStringLiteral("Font"));
}

Ole_Error Text_Control::Let_Alignment(int32_t v)
{
    // Checked before anything is stored, so a rejected value such as 3 leaves the alignment and
    // the layout untouched and sends no change notice.
    if (v < 0 || v > 2) {
        Set_Last_Error(Ole_Error::Invalid_Property_Value);
        return Ole_Error::Invalid_Property_Value;
    }
    alignment_ = v;
    Apply_Alignment();
    Apply_Auto_BackColor();
    // The offset keeps text away from the drawn lines, so it is 0 when the field has its own
    // frame. Without that frame, alignment 1 gives -3 here.
    add_text_left_ = border_style_ != Entry_Enums::Border_Enum::Kein ? 0 : Margin_For_Alignment();
    Redraw_Button();
    PropertyChanged(QStringLiteral("Alignment"));
    return Ole_Error::None;
}

// The field's own frame and the drawn lines exclude each other here: choosing the frame turns the
// lines off and drops the offset, choosing none turns the lines on and restores it. Let_BorderDraw
// keeps the same rule from the other side.
Ole_Error Text_Control::Let_BorderStyle(int32_t v)
{
    if (v < 0 || v > 1) {
        Set_Last_Error(Ole_Error::Invalid_Property_Value);
        return Ole_Error::Invalid_Property_Value;
    }
    border_style_ = v;
    Apply_Border_Style();
    Apply_Auto_BackColor();
    if (v != Entry_Enums::Border_Enum::Kein) {
        add_text_left_ = 0;
        border_draw_ = false;
    } else {
        border_draw_ = true;
        add_text_left_ = Margin_For_Alignment();
    }
    Redraw_Button();
    PropertyChanged(QStringLiteral("BorderStyle"));
    return Ole_Error::None;
}

void Text_Control::Let_SelLength(int32_t v)
{
    // Keeps the start of the selection and changes its length; Let_SelStart does the reverse and
    // collapses the selection to length 0.
    edit_->Set_Selection(edit_->Sel_Start(), v);
    PropertyChanged(QStringLiteral("SelLength"));
}

Ole_Error Text_Control::Let_MaxLength(int32_t v)
{
    if (v < 0) {
        Set_Last_Error(Ole_Error::Invalid_Property_Value);
        return Ole_Error::Invalid_Property_Value;
    }
    // The number is kept beside the field's own limit, so the MaxLength property returns it
    // exactly as it was given.
    max_length_ = v;
    edit_->Set_Max_Length(v);
    PropertyChanged(QStringLiteral("MaxLength"));
    return Ole_Error::None;
}

void Text_Control::Let_SelStart(int32_t v)
{
    edit_->Set_Selection(v, 0);
    PropertyChanged(QStringLiteral("SelStart"));
}

void Text_Control::Let_PasswordChar(const QString& v)
{
    // Keeps the first character at most, so "*#" is stored as "*". Whether there is one decides
    // the echo mode.
    password_char_ = v.left(1);
    edit_->setEchoMode(password_char_.isEmpty() ? QLineEdit::Normal : QLineEdit::Password);
    PropertyChanged(QStringLiteral("PasswordChar"));
}

void Text_Control::Let_SelText(const QString& v)
{
    edit_->Type_Text(v);
    PropertyChanged(QStringLiteral("SelText"));
}

void Text_Control::Let_Text(const QString& v)
{
    // With rounding on, the text is rounded first and then held against the bounds, so the check
    // sees the number that will be shown. With rounding off, the text goes in as given and is not
    // checked here.
    if (rules_.Round) {
        edit_->Set_Text(::Round_Input(v, rules_.NachKomma));
        Grenzbereich_Input();
    } else {
        edit_->Set_Text(v);
    }
    PropertyChanged(QStringLiteral("Text"));
}

void Text_Control::Let_min_Range(bool v)
{
    rules_.min_Range = v;
    // The text already in the field is checked against the changed rule right away, which can
    // replace it and open a message.
    Grenzbereich_Input();
    PropertyChanged(QStringLiteral("min_Range"));
}

void Text_Control::Let_max_Range(bool v)
{
    rules_.max_Range = v;
    Grenzbereich_Input();
    PropertyChanged(QStringLiteral("max_Range"));
}

void Text_Control::Let_Round(bool v)
{
    rules_.Round = v;
    if (v) edit_->Set_Text(::Round_Input(edit_->text(), rules_.NachKomma));
    PropertyChanged(QStringLiteral("Round"));
}

void Text_Control::Let_HoldFocusAfterRange(bool v)
{
    rules_.HoldFocusAfterRange = v;
    PropertyChanged(QStringLiteral("HoldFocusAfterRange"));
}

void Text_Control::Let_min_ShowMSG(bool v)
{
    rules_.min_ShowMSG = v;
    PropertyChanged(QStringLiteral("min_ShowMSG"));
}

void Text_Control::Let_max_ShowMSG(bool v)
{
    rules_.max_ShowMSG = v;
    PropertyChanged(QStringLiteral("max_ShowMSG"));
}

void Text_Control::Let_min(double v)
{
    rules_.min = v;
    Grenzbereich_Input();
    PropertyChanged(QStringLiteral("min"));
}

void Text_Control::Let_max(double v)
{
    rules_.max = v;
    PropertyChanged(QStringLiteral("max"));
}

void Text_Control::Let_Range(const QString& v)
{
    rules_.Range = v;
    PropertyChanged(QStringLiteral("Range"));
}

void Text_Control::Let_RangeFlag(bool v)
{
    rules_.RangeFlag = v;
    // A key filter needs a set of allowed characters, so an empty one is filled with the default.
    // Turning the filter off keeps the set for the next time.
    if (v && rules_.Range.isEmpty()) rules_.Range = Default_Range();
    PropertyChanged(QStringLiteral("RangeFlag"));
}

void Text_Control::Let_BackColor_Auto_Change(bool v)
{
    back_color_auto_change_ = v;
    // Turning the option off leaves the surface in the colour it has until BackColor is set.
    if (v) {
        Apply_Auto_BackColor();
        Redraw_Button();
    }
    PropertyChanged(QStringLiteral("BackColor_Auto_Change"));
}

void Text_Control::Let_BorderDraw(bool v)
{
    border_draw_ = v;
    Apply_Auto_BackColor();
    // Drawn lines replace the field's own frame, so the frame goes and the offset for the
    // alignment returns. Turning the lines off does not bring the frame back.
    if (v) {
        add_text_left_ = Margin_For_Alignment();
        border_style_ = Entry_Enums::Border_Enum::Kein;
        Apply_Border_Style();
    }
    Redraw_Button();
    PropertyChanged(QStringLiteral("BorderDraw"));
}

// Methods ---------------------------------------------------------------------------

void Text_Control::Range_Input(QString& Range, int16_t& KeyAscii) const { ::Range_Input(*edit_, Range, KeyAscii); }

QString Text_Control::Round_Input(QString& Text_, int16_t& D) const { return ::Round_Input(Text_, D); }

bool Text_Control::Grenzbereich_Input()
{
    // The previous value is restored instead of false, because a check can start inside another
    // one, for example when a handler sets Text during a check. Clearing the flag there would end
    // the outer check's protection too early. While it is set, the focus moves caused by a message
    // do not count as leaving the box, and Range_Check_Open reports true.
    const bool was = in_rules_;
    in_rules_ = true;
    const bool ok = ::Grenzbereich_Input(*edit_, rules_, Messages(), [this] { After_Range_Message(); });
    in_rules_ = was;
    return ok;
}

// The check behind Enter. It is guarded like Grenzbereich_Input, so a message that takes the focus
// does not check the same text a second time.
bool Text_Control::Commit_Rules()
{
    const bool was = in_rules_;
    in_rules_ = true;
    const bool ok = ::Commit_Input(*edit_, rules_, Messages(), [this] { After_Range_Message(); });
    in_rules_ = was;
    return ok;
}

// Layout -------------------------------------------------------------------------------

void Text_Control::Set_Outer_Height(int pixels) { ::Set_Outer_Height(*this, pixels); }

// The leading :: picks the free function; without it the method would call itself.
void Text_Control::Set_Outer_Width(int pixels) { ::Set_Outer_Width(*this, pixels); }

// For a control of 100 x 20 the vertical lines stand at x 0 and 99, the horizontal ones at y 0 and
// 19, the outermost pixels on each side. Their ends are given as H + 1 and W + 1, so the lines
// reach the corners. Needs the four lines to exist, which Show_Lines checks.
void Text_Control::Place_Lines(int W, int H)
{
    Move_Frame_Line(*lines_[0], 0, 0, 0, H + 1);
    Move_Frame_Line(*lines_[1], W - 1, 0, W - 1, H + 1);
    Move_Frame_Line(*lines_[2], 0, 0, W + 1);
    Move_Frame_Line(*lines_[3], 0, H - 1, W + 1);
}

void Text_Control::Show_Lines(int W, int H)
{
    // The lines are made in UserControl_Initialize; before that Place_Lines would index past the
    // end of the vector.
    if (lines_.size() < 4) return;
    if (!border_draw_) {
        for (UVO_2013_Line_* line : lines_) Hide_Frame_Line(*line);
        return;
    }
    Place_Lines(W, H);
    for (UVO_2013_Line_* line : lines_) Show_Frame_Line(*line, border_color_, isEnabled());
}

void Text_Control::changeEvent(QEvent* event)
{
    Ole_Control::changeEvent(event);
    // Disabled directly or with its container: the frame goes grey either way.
    if (event->type() == QEvent::EnabledChange) {
        // Tinting is enough here, since places and visibility do not depend on the enabled state.
        for (UVO_2013_Line_* line : lines_) Tint_Frame_Line(*line, isEnabled());
        update();
    }
}

void Text_Control::paintEvent(QPaintEvent* event)
{
    // What the field leaves free of the surface (beside the spin buttons)
    // takes the field's disabled grey too; the back colour itself stays.
    if (isEnabled()) return Ole_Control::paintEvent(event);
    QPainter(this).fillRect(rect(), Screen_Color(Disabled_Field_Color));
}

// The one layout routine, reached from setters, resizes and showing. It moves the field to its
// offsets, enforces a minimum size of 10 x 10, fits the field and then the frame lines. A resize
// made in here can enter it again, so each step must give the same result when repeated, or the
// layout would not come to rest.
void Text_Control::Redraw_Button()
{
    // Loading sets many values in a row; until UserControl_Show clears the flag, none of them
    // causes a layout or is counted as one.
    if (module_.Initializing) return;
    Count_Layout();
    edit_->move(add_text_left_, add_text_top_);
    // Each resize comes back here through the resize event.
    if (height() < 10) Set_Outer_Height(10);
    if (width() < 10) Set_Outer_Width(10);
    // Read after the minimum size has been enforced, because those resizes change both values.
    const int W = width(), H = height();
    // The top offset may be larger than the control: with a height of 10 and an offset of 12 the
    // difference is -2, and the field gets height 0.
    edit_->resize(W, std::max(H - add_text_top_, 0));
    // The control fits round the edit field, its top offset included, so a
    // layout never shrinks it (and never sets off another layout).
    if (auto_height_ && H != add_text_top_ + edit_->height()) Set_Outer_Height(add_text_top_ + edit_->height());
    Show_Lines(W, H);
}

// Life cycle -----------------------------------------------------------------------------

void Text_Control::UserControl_Initialize()
{
    // Opens the phase without layouts, which UserControl_Show ends.
    module_.Initializing = true;
    module_.Locked_ForeColor = Ole_RGB(77, 97, 133);
    // A repeated initialisation keeps the existing lines; adding four more would shift nothing but
    // leave extra lines that Place_Lines does not place.
    if (lines_.empty()) {
        Add_Line(Frame_Direction::Vertical, QStringLiteral("Line_links"));
        Add_Line(Frame_Direction::Vertical, QStringLiteral("Line_rechts"));
        Add_Line(Frame_Direction::Horizontal, QStringLiteral("Line_oben"));
        Add_Line(Frame_Direction::Horizontal, QStringLiteral("Line_unten"));
    }
}

void Text_Control::UserControl_Resize()
{
    // Laid out before the event goes out, so a Resize handler sees the field and frame at their
    // new places.
    Redraw_Button();
    emit Resize();
}

void Text_Control::UserControl_Show()
{
    // The flag has to fall first, or the layout below would return at once.
    module_.Initializing = false;
    Redraw_Button();
}

void Text_Control::Edit_Focus_Out(QFocusEvent* event)
{
    // A popup leaves the box being edited; a move inside the box is none.
    if (in_rules_ || leave_checked_ || event->reason() == Qt::PopupFocusReason) return;
    // Qt has already recorded the new focus widget when the old one gets its focus-out event. Null
    // means that no widget of this application has the focus, and this counts as leaving.
    const QWidget* neu = QApplication::focusWidget();
    if (neu && (neu == this || isAncestorOf(neu))) return;
    // Putting in a bound changes the text and so emits Change; a handler that moves the focus or
    // asks Range_Check_Open has to find the check still under way.
    in_rules_ = true;
    leave_applied_ = Leave_Input(*edit_, rules_);
    in_rules_ = false;
    // Marks the text as checked, so UserControl_ExitFocus uses the stored result instead of
    // checking again.
    leave_checked_ = true;
}

void Text_Control::UserControl_ExitFocus()
{
    // Leaving the box by Tab or a click commits its text as Enter does, so a
    // host never takes an unchecked value; the range message comes once.
    // The text was checked when the edit field lost the focus, before any
    // host heard of the move: a bound put in counts as typed and is
    // committed with the move. Its message and the focus back into the box
    // follow once the move is over, so the host's commit of the field left
    // comes first and its next entry keeps the bound.
    if (in_rules_) return;
    // Takes the result of the focus-out check, or makes the check now if none was recorded for
    // this leave.
    Bounds_Applied applied = leave_applied_;
    if (!leave_checked_) {
        in_rules_ = true;
        applied = Leave_Input(*edit_, rules_);
        in_rules_ = false;
    }
    // Both are reset before the early return below, so the next leave does not inherit this one's
    // result.
    leave_checked_ = false;
    leave_applied_ = {};
    // If no bound was applied, there is no message and no focus to bring back. With a minimum
    // applied and min_ShowMSG on, the message counts as due below, provided there is a message
    // service.
    if (!applied.Any()) return;
    // A host that waits for the message takes the value when it is closed.
    leave_message_due_ = Messages() && ((applied.min && rules_.min_ShowMSG) || (applied.max && rules_.max_ShowMSG));
    // A queued call runs from the event loop after the present focus change. With this as its
    // context, Qt drops the call if the box is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this, applied] {
            // A copy, so that dropping the focus hold for this one call does not change the
            // property.
            Entry_Rules rules = rules_;
            // A box whose window has gone takes no focus.
            if (!edit_->isVisible()) rules.HoldFocusAfterRange = false;
            in_rules_ = true;
            ::After_Leave(*edit_, rules, Messages(), applied, [this] { After_Range_Message(); });
            in_rules_ = false;
            // The due flag falls before the callback runs, and in_rules_ has fallen already.
            // Range_Check_Open is therefore false when the host takes the value in
            // On_Leave_Checked. If no message was due, the host did not have to wait and is not
            // called.
            if (!std::exchange(leave_message_due_, false)) return;
            if (On_Leave_Checked) On_Leave_Checked();
        },
        Qt::QueuedConnection);
}

void Text_Control::focusInEvent(QFocusEvent* event)
{
    Ole_Control::focusInEvent(event);
    // Passes the reason on, because QLineEdit acts on it: entering by Tab selects the whole text,
    // a click does not.
    if (edit_->isEnabled()) edit_->setFocus(event->reason());
}

// The edit field's keys and mouse --------------------------------------------------------

void Text_Control::Enter_Rules() { Commit_Rules(); }

// Returns true when the key is dealt with here and false when the field should handle it itself.
// The order is KeyDown, Enter, the character filter, KeyPress and then typing, and a code set to 0
// on the way ends it.
bool Text_Control::Edit_Key_Press(QKeyEvent* event)
{
    int16_t code = Key_Code_Of(event);
    int16_t shift = Shift_State_Of(event->modifiers());
    if (code != 0) {
        emit KeyDown(code, shift);
        // A handler can swallow the key by setting the code to 0.
        if (code == 0) return true;
    }
    int16_t k = Key_Ascii(event->key(), event->modifiers(), event->text());
    if (k == 0) return false;  // keys that type nothing (arrows, Delete) work as usual
    if (k == 13) {
        // The rules run before ReturnPress, so its handler reads the text after the check. Enter
        // sends no KeyPress.
        Enter_Rules();
        emit ReturnPress();
        return true;
    }
    // Remembers the character as typed, to tell below whether the filter or a KeyPress handler
    // replaced it.
    const int16_t typed = k;
    if (rules_.RangeFlag) ::Range_Input(*edit_, rules_.Range, k);
    // A character the filter turned down is dropped before KeyPress, so handlers do not hear of
    // it.
    if (k == 0) return true;
    emit KeyPress(k);
    if (k == 0) return true;
    if (k == typed) {
        // An unchanged key goes on as the original event, so the field treats it like ordinary
        // typing.
        edit_->Type_Key(event);
    } else if (k == 8) {
        // The code became a backspace, while the original event still describes another key, so a
        // new event is made for it.
        QKeyEvent back(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        edit_->Type_Key(&back);
    } else if (static_cast<uint16_t>(k) >= 32) {
        // Types a replacement, for example a comma (44) that a handler put in place of a point
        // (46). Character codes above 32767 are negative in k: 65292 is held as -244, and the cast
        // to unsigned gives 65292 back. Replaced codes below 32 other than 8 type nothing.
        edit_->Type_Text(QString(QChar(static_cast<char16_t>(static_cast<uint16_t>(k)))));
    }
    return true;
}

void Text_Control::Edit_Key_Release(QKeyEvent* event)
{
    int16_t code = Key_Code_Of(event);
    int16_t shift = Shift_State_Of(event->modifiers());
    if (code != 0) emit KeyUp(code, shift);
}

void Text_Control::Edit_Mouse(QMouseEvent* event, Entry_Edit::Mouse kind)
{
    const QPointF p = event->position();
    const auto x = static_cast<float>(p.x()), y = static_cast<float>(p.y());
    const int16_t shift = Shift_State_Of(event->modifiers());
    switch (kind) {
    case Entry_Edit::Mouse::Down: emit MouseDown(Mouse_Button_Of(event->button()), shift, x, y); break;
    case Entry_Edit::Mouse::Up: emit MouseUp(Mouse_Button_Of(event->button()), shift, x, y); break;
    case Entry_Edit::Mouse::Move:
        // Takes buttons(), the buttons held down, since button() names none for a move. The
        // field's place is added to the point: with the field at x 2, a pointer at 10 in the field
        // is reported as 12.
        emit MouseMove(Mouse_Button_Of(event->buttons()), shift, x + static_cast<float>(edit_->x()),
                       y + static_cast<float>(edit_->y()));
        break;
    case Entry_Edit::Mouse::Click: emit Click(); break;
    case Entry_Edit::Mouse::DblClick: emit DblClick(); break;
    }
}

// Placing, loading and saving ------------------------------------------------------------

QStringList Text_Control::Text_Box_Order()
{
    // The pieces join into one string, so each continued line starts with a space to keep two
    // names from running together.
    return Member_Table::Property_Order(
        "Text_BackColor BackColor ForeColor NachKomma Enabled Auto_LockedColor Locked Font Alignment BorderStyle"
        " SelLength MaxLength SelStart PasswordChar SelText Text min_Range max_Range Round HoldFocusAfterRange"
        " min_ShowMSG max_ShowMSG min max Range RangeFlag hWnd BackColor_Auto_Change BorderDraw BorderColor"
        " AutoHeight add_TextTop add_TextLeft");
}

QStringList Text_Control::Text_Box_Events() { return Member_Table::Event_Order("Click DblClick"); }

// Gives a newly placed box its look. These values match the missing-key values in Text_Box_Keys,
// so a box loaded without those keys looks like a new one; change both together.
void Text_Control::Init_Shared()
{
    // Every step on its own: one that fails leaves the others to run.
    Init_Font(font_);
    Apply_Font();
    back_color_auto_change_ = true;
    border_draw_ = true;
    border_color_ = 13339754;
    Set_Surface_BackColor(Ole_RGB(255, 255, 255));
    auto_height_ = false;
    add_text_top_ = 0;
    add_text_left_ = 2;
    border_style_ = Entry_Enums::Border_Enum::Kein;
    Apply_Border_Style();
}

namespace {
namespace hier {
// Converts into a local value first, so a failed conversion leaves the target as it was. The
// result tells the caller whether there is a new value to apply.
template <typename T, typename Convert>
bool Convert_Key(const QVariant& v, T& target, Convert convert)
{
    T value{};
    if (convert(v, value) != Ole_Error::None) return false;
    target = value;
    return true;
}
}  // namespace hier
}  // namespace

void Text_Control::Read_Keys(const Property_Bag& bag, const std::vector<Stored_Key>& keys)
{
    // Reads in table order and hands a missing key its default value. A key that no reader knows
    // is skipped.
    for (const Stored_Key& k : keys) Read_One(k.Key, bag.Read_Property(k.Key, k.Missing));
}

bool Text_Control::Read_One(const QString& key, const QVariant& v)
{
    // Each group answers true for a key it knows, even if the value did not convert, so the search
    // stops at the first match.
    return Read_Rule_Key(key, v) || Read_Look_Key(key, v) || Read_Edit_Key(key, v);
}

// The comma expressions drop the conversion's result and return true, because the answer is about
// the key and not the value. The rules are stored directly, without the setters, so loading
// neither checks the text nor opens a message.
bool Text_Control::Read_Rule_Key(const QString& key, const QVariant& v)
{
    auto is = [&](const char* name) { return key == QLatin1String(name); };
    if (is("min_Range")) return hier::Convert_Key(v, rules_.min_Range, Variant_To_Boolean), true;
    if (is("min_ShowMSG")) return hier::Convert_Key(v, rules_.min_ShowMSG, Variant_To_Boolean), true;
    if (is("min")) return hier::Convert_Key(v, rules_.min, Variant_To_Double), true;
    if (is("max_Range")) return hier::Convert_Key(v, rules_.max_Range, Variant_To_Boolean), true;
    if (is("max_ShowMSG")) return hier::Convert_Key(v, rules_.max_ShowMSG, Variant_To_Boolean), true;
    if (is("max")) return hier::Convert_Key(v, rules_.max, Variant_To_Double), true;
    if (is("HoldFocusAfterRange")) return hier::Convert_Key(v, rules_.HoldFocusAfterRange, Variant_To_Boolean), true;
    if (is("Round")) return hier::Convert_Key(v, rules_.Round, Variant_To_Boolean), true;
    if (is("NachKomma")) return hier::Convert_Key(v, rules_.NachKomma, Variant_To_Integer), true;
    if (is("Range")) return hier::Convert_Key(v, rules_.Range, Variant_To_String), true;
    if (is("RangeFlag")) return hier::Convert_Key(v, rules_.RangeFlag, Variant_To_Boolean), true;
    return false;
}

bool Text_Control::Read_Look_Key(const QString& key, const QVariant& v)
{
    auto is = [&](const char* name) { return key == QLatin1String(name); };
    bool b = false;
    int32_t i32 = 0;
    OLE_COLOR c = 0;
    if (is("AutoHeight")) return hier::Convert_Key(v, auto_height_, Variant_To_Boolean), true;
    if (is("add_TextTop")) return hier::Convert_Key(v, add_text_top_, Variant_To_Integer), true;
    if (is("add_TextLeft")) return hier::Convert_Key(v, add_text_left_, Variant_To_Integer), true;
    if (is("BackColor_Auto_Change")) return hier::Convert_Key(v, back_color_auto_change_, Variant_To_Boolean), true;
    if (is("BorderDraw")) return hier::Convert_Key(v, border_draw_, Variant_To_Boolean), true;
    if (is("BorderColor")) return hier::Convert_Key(v, border_color_, Variant_To_Color), true;
    if (is("Auto_LockedColor")) return hier::Convert_Key(v, auto_locked_color_, Variant_To_Boolean), true;
    if (is("BackColor")) {
        // Provisional while the automatic back colour is on: Text_BackColor is read after this
        // key, and Finish_Loading then matches the surface to it.
        if (hier::Convert_Key(v, c, Variant_To_Color)) Set_Surface_BackColor(c);
        return true;
    }
    if (is("Text_BackColor")) {
        if (hier::Convert_Key(v, edit_back_, Variant_To_Color)) Apply_Edit_Colors();
        return true;
    }
    if (is("ForeColor")) {
        if (hier::Convert_Key(v, c, Variant_To_Color)) {
            Set_Surface_ForeColor(c);
            // The plain colour for now: Locked and Auto_LockedColor come later in the table, so
            // the locked colour is decided in Finish_Loading.
            edit_fore_ = c;
            Apply_Edit_Colors();
        }
        return true;
    }
    if (is("Enabled")) {
        // The whole box, as the property sets it: a box stored disabled must
        // not come back with a surface (or buttons) that still react.
        if (hier::Convert_Key(v, b, Variant_To_Boolean)) {
            edit_->setEnabled(b);
            setEnabled(b);
        }
        return true;
    }
    if (is("Locked")) {
        if (hier::Convert_Key(v, b, Variant_To_Boolean)) edit_->setReadOnly(b);
        return true;
    }
    if (is("BorderStyle")) {
        // A stored number outside 0 to 1 is ignored and the present style stays; the setter would
        // report an error instead.
        if (hier::Convert_Key(v, i32, Variant_To_Long) && i32 >= 0 && i32 <= 1) {
            border_style_ = i32;
            Apply_Border_Style();
        }
        return true;
    }
    if (is("Font")) {
        Font_Ref f;
        // A missing Font key gives an empty variant, and a null font is refused as well, so the
        // font set before loading stays in use.
        if (hier::Convert_Key(v, f, Variant_To_Font) && f) {
            font_ = f;
            Apply_Font();
        }
        return true;
    }
    if (is("Alignment")) {
        if (hier::Convert_Key(v, i32, Variant_To_Long) && i32 >= 0 && i32 <= 2) {
            alignment_ = i32;
            Apply_Alignment();
        }
        return true;
    }
    return false;
}

bool Text_Control::Read_Edit_Key(const QString& key, const QVariant& v)
{
    auto is = [&](const char* name) { return key == QLatin1String(name); };
    int32_t i32 = 0;
    QString s;
    if (is("SelLength")) {
        if (hier::Convert_Key(v, i32, Variant_To_Long)) edit_->Set_Selection(edit_->Sel_Start(), i32);
        return true;
    }
    if (is("SelStart")) {
        if (hier::Convert_Key(v, i32, Variant_To_Long)) edit_->Set_Selection(i32, 0);
        return true;
    }
    if (is("MaxLength")) {
        if (hier::Convert_Key(v, i32, Variant_To_Long) && i32 >= 0) {
            max_length_ = i32;
            edit_->Set_Max_Length(i32);
        }
        return true;
    }
    if (is("SelText")) {
        if (hier::Convert_Key(v, s, Variant_To_String) && !s.isEmpty()) edit_->Type_Text(s);
        return true;
    }
    if (is("PasswordChar")) {
        if (hier::Convert_Key(v, s, Variant_To_String)) {
            password_char_ = s.left(1);
            edit_->setEchoMode(password_char_.isEmpty() ? QLineEdit::Normal : QLineEdit::Password);
        }
        return true;
    }
    if (is("Text")) {
        // Stored text goes in as it was saved, with neither the rounding nor the bounds check of
        // Let_Text.
        if (hier::Convert_Key(v, s, Variant_To_String)) edit_->Set_Text(s);
        return true;
    }
    if (is("ToolTipText")) {
        if (hier::Convert_Key(v, s, Variant_To_String)) edit_->setToolTip(s);
        return true;
    }
    return false;
}

// Has to run after the keys are read, since each step combines several of them and their order in
// the table does not suit all the steps.
void Text_Control::Finish_Loading()
{
    if (rules_.Range.isEmpty() && rules_.RangeFlag) rules_.Range = Default_Range();
    Apply_ForeColor_Rule();
    // If both the drawn lines and the field's frame were stored, the lines win.
    if (border_draw_) {
        border_style_ = Entry_Enums::Border_Enum::Kein;
        Apply_Border_Style();
    }
    // Worked out after the border style is settled above, because the frame decides whether there
    // is an offset at all.
    add_text_left_ = border_style_ != Entry_Enums::Border_Enum::Kein ? 0 : Margin_For_Alignment();
    Apply_Auto_BackColor();
}

// The counterpart of the readers: gives the current value of a key, taken from the field where the
// field holds it. An unknown key gives an invalid variant.
QVariant Text_Control::Key_Value(const QString& key) const
{
    auto is = [&](const char* name) { return key == QLatin1String(name); };
    if (is("min_Range")) return Bool_Variant(rules_.min_Range);
    if (is("min_ShowMSG")) return Bool_Variant(rules_.min_ShowMSG);
    if (is("min")) return QVariant(rules_.min);
    if (is("AutoHeight")) return Bool_Variant(auto_height_);
    if (is("add_TextTop")) return QVariant::fromValue(add_text_top_);
    if (is("add_TextLeft")) return QVariant::fromValue(add_text_left_);
    if (is("BackColor_Auto_Change")) return Bool_Variant(back_color_auto_change_);
    if (is("BorderDraw")) return Bool_Variant(border_draw_);
    if (is("BorderColor")) return Color_Variant(border_color_);
    if (is("max_Range")) return Bool_Variant(rules_.max_Range);
    if (is("max_ShowMSG")) return Bool_Variant(rules_.max_ShowMSG);
    if (is("max")) return QVariant(rules_.max);
    if (is("HoldFocusAfterRange")) return Bool_Variant(rules_.HoldFocusAfterRange);
    if (is("BackColor")) return Color_Variant(Surface_BackColor());
    if (is("Text_BackColor")) return Color_Variant(edit_back_);
    if (is("ForeColor")) return Color_Variant(Surface_ForeColor());
    if (is("Enabled")) return Bool_Variant(edit_->isEnabled());
    if (is("Locked")) return Bool_Variant(edit_->isReadOnly());
    if (is("Auto_LockedColor")) return Bool_Variant(auto_locked_color_);
    if (is("BorderStyle")) return QVariant(border_style_);
    if (is("Round")) return Bool_Variant(rules_.Round);
    if (is("NachKomma")) return QVariant::fromValue(rules_.NachKomma);
    if (is("Font")) return Font_Variant(font_);
    if (is("Alignment")) return QVariant(alignment_);
    if (is("MaxLength")) return QVariant(max_length_);
    if (is("SelLength")) return QVariant(edit_->Sel_Length());
    if (is("SelStart")) return QVariant(edit_->Sel_Start());
    if (is("SelText")) return QVariant(edit_->selectedText());
    if (is("PasswordChar")) return QVariant(password_char_);
    if (is("Text")) return QVariant(edit_->Text());
    if (is("Range")) return QVariant(rules_.Range);
    if (is("RangeFlag")) return Bool_Variant(rules_.RangeFlag);
    if (is("ToolTipText")) return QVariant(edit_->toolTip());
    return QVariant();
}

void Text_Control::Write_Keys(Property_Bag& bag, const QStringList& keys) const
{
    // Key_Value is virtual, so a derived box can write keys of its own through this loop.
    for (const QString& k : keys) bag.Write_Property(k, Key_Value(k));
}

std::vector<Text_Control::Stored_Key> Text_Control::Text_Box_Keys()
{
    // The empty text is a variant holding a QString, unlike the QVariant() used for Font, which
    // holds no value at all.
    const QVariant f(false), t(true), zero(0), empty{QString()};
    return {{QStringLiteral("min_Range"), f},
            {QStringLiteral("min_ShowMSG"), f},
            {QStringLiteral("min"), zero},
            {QStringLiteral("AutoHeight"), f},
            {QStringLiteral("add_TextTop"), zero},
            {QStringLiteral("add_TextLeft"), 2},
            {QStringLiteral("BackColor_Auto_Change"), t},
            {QStringLiteral("BorderDraw"), t},
            {QStringLiteral("BorderColor"), 13339754},
            {QStringLiteral("max_Range"), f},
            {QStringLiteral("max_ShowMSG"), f},
            {QStringLiteral("max"), zero},
            {QStringLiteral("HoldFocusAfterRange"), f},
            {QStringLiteral("BackColor"), 0xFFFFFF},
            {QStringLiteral("Text_BackColor"), 0xFFFFFF},
            {QStringLiteral("ForeColor"), static_cast<int32_t>(0x80000008u)},
            {QStringLiteral("Enabled"), t},
            {QStringLiteral("Locked"), f},
            {QStringLiteral("Auto_LockedColor"), t},
            {QStringLiteral("BorderStyle"), zero},
            {QStringLiteral("Round"), f},
            {QStringLiteral("NachKomma"), zero},
            {QStringLiteral("Font"), QVariant()},
            {QStringLiteral("Alignment"), zero},
            {QStringLiteral("SelLength"), zero},
            {QStringLiteral("MaxLength"), zero},
            {QStringLiteral("SelStart"), zero},
            {QStringLiteral("SelText"), empty},
            {QStringLiteral("PasswordChar"), empty},
            {QStringLiteral("Text"), empty},
            {QStringLiteral("Range"), empty},
            {QStringLiteral("RangeFlag"), f},
            {QStringLiteral("ToolTipText"), empty}};
}

QStringList Text_Control::Text_Box_Write_Order()
{
    QStringList keys;
    for (const Stored_Key& k : Text_Box_Keys()) keys << k.Key;
    // Written with the maximum length before the selection length.
    keys.swapItemsAt(keys.indexOf(QStringLiteral("SelLength")), keys.indexOf(QStringLiteral("MaxLength")));
    return keys;
}
