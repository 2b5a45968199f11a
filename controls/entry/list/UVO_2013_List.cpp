/*
 * Runs a drop-down list box made of an edit field, a button, frame lines and a popup built at its
 * first opening. Each added entry goes into two lists, and Active gives the one that selection,
 * lookups and popup work on. A pick travels from the popup through Selection_Changed to the Click
 * event, while a timer polls until the popup is gone, returns the focus and raises Closed.
 * UserControl_Initialize has to run before the properties are read or set, because it creates the
 * button they use. Layout stays off until UserControl_Show clears the module's Initializing flag.
 */
#include "controls/entry/list/UVO_2013_List.h"

#include "controls/entry/widgets/Outer_Size.h"
#include "controls/switch/Container_Routines.h"
#include "hosting/Control_Site.h"
#include "hosting/Ole_Variant.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

const Class_Identity& UVO_2013_List_::Identity()
{
    // Built at the first call and handed out by reference afterwards, so callers may keep the
    // reference.
    static const Class_Identity id = Make_Class_Identity(
        QStringLiteral("UVO_2013_List"), QUuid::fromString(QLatin1String("{BE004903-0EA5-47DC-977B-50DFDA19757B}")),
        QUuid::fromString(QLatin1String("{77680DC7-5363-4AB9-9C79-167D1EDA1AA7}")),
        QUuid::fromString(QLatin1String("{F4B62DCE-B825-4C51-8292-0B480141E68B}")),
        QUuid::fromString(QLatin1String("{D351D02C-70A7-4C82-8899-237E19952E65}")));
    return id;
}

const Member_Table& UVO_2013_List_::Members()
{
    static const Member_Table table = Member_Table::Of_Class(
        staticMetaObject,
        {{QStringLiteral("DropDown"), 0x60030025},
         {QStringLiteral("Set_ListIndex"), 0x60030034},
         {QStringLiteral("Set_ListItemData"), 0x60030035},
         {QStringLiteral("Set_ListItem"), 0x60030036},
         {QStringLiteral("Set_ListItem_Text"), 0x60030037},
         {QStringLiteral("Clear"), 0x60030038},
         {QStringLiteral("AddItem"), 0x60030039},
         {QStringLiteral("Set_Size"), 0x60030042},
         {QStringLiteral("exist_Container"), 0x60030043},
         {QStringLiteral("Init_Font"), 0x60030044},
         {QStringLiteral("Init_Font_Nothing"), 0x60030045},
         {QStringLiteral("get_Ambiente_BackColor"), 0x60030046}},
        Member_Table::Property_Order("Auto_LockedColor BackColor BackColor_Text BackColor_List BackColor_Down"
                                     " ForeColor_List List_Add_Width ForeColor_Text Alignment Enabled Enabled_Down Text"
                                     " Sorted IsDropped Font FontBold FontName FontItalic FontSize FontStrikethru"
                                     " FontUnderline ToolTipText MouseIcon MousePointer hWnd BorderStyle ButtonStyle"
                                     " Locked ListCount BorderDraw BorderColor AutoHeight add_TextTop add_TextLeft"
                                     " Listindex ItemData BackColor_Auto_Change"),
        Member_Table::Event_Order("Click Closed OpenList"));
    return table;
}

UVO_2013_List_::UVO_2013_List_(List_Module& module, QWidget* parent) : Entry_Body(parent), module_(module)
{
    setObjectName(QStringLiteral("UVO_2013_List_"));
    Set_Surface_Scale_Mode(Scale_Mode::Pixels);
    edit_ = new Entry_Edit(this);
    edit_->setFrame(false);
    // The box and its edit field are one stop in the window's tab order: a
    // tab position given to the box moves the field with it, and Tab out of
    // the field goes on to the control after the box.
    setFocusProxy(edit_);
    edit_->On_Key_Press = [this](QKeyEvent* e) { return Edit_Key_Press(e); };
    edit_->On_Key_Release = [this](QKeyEvent* e) {
        int16_t code = Key_Code_Of(e), shift = Shift_State_Of(e->modifiers());
        emit KeyUp(code, shift);
    };
    edit_->On_Mouse = [this](QMouseEvent* e, Entry_Edit::Mouse kind) { Child_Mouse(edit_, e, kind); };
    edit_->Select_Blanks = false;
    // textChanged fires for typed text and for text set from code alike, so Change also follows a
    // pick or a loaded text. Setting the text the field already has fires nothing.
    connect(edit_, &QLineEdit::textChanged, this, [this] { emit Change(); });
    // Entered by Tab the field selects its text, which scrolls a long entry
    // to its end: left, it shows the entry from its start again (its own
    // popup opening is no leaving).
    edit_->On_Focus_Out = [this](QFocusEvent* e) {
        if (e->reason() != Qt::PopupFocusReason) edit_->setCursorPosition(0);
    };
    Apply_Edit_Colors();
}

UVO_2013_List_::~UVO_2013_List_()
{
    // The hooks capture this, and the edit field is a child widget that the QWidget base deletes
    // only after the members of this class are gone. They come off first, so a late event of the
    // field cannot call into a half-destroyed box.
    edit_->Hooks_Lösen();
    sort_.Clear();
    unsort_.Clear();
}

Ole_Timer& UVO_2013_List_::tmr()
{
    // Created when DropDown first needs it, so a box whose list is never opened has no timer. It
    // starts disabled; DropDown switches it on and Watch_Tick off again.
    if (!tmr_) {
        tmr_ = Environment().Timers->Create_Timer();
        tmr_->Set_Interval(50);
        tmr_->Set_Enabled(false);
        tmr_->On_Timer = [this] { Watch_Tick(); };
    }
    return *tmr_;
}

// Colours, margins and fonts ---------------------------------------------------------

void UVO_2013_List_::changeEvent(QEvent* event)
{
    Ole_Control::changeEvent(event);
    // Disabled directly or with its container: the frame goes grey (the
    // drop button, a switch, follows by itself).
    if (event->type() != QEvent::EnabledChange) return;
    // isEnabled() also answers false when a parent widget is disabled, which enabled_ does not
    // show. Before UserControl_Initialize lines_ is empty and nothing happens.
    for (UVO_2013_Line_* line : lines_) Tint_Frame_Line(*line, isEnabled());
}

void UVO_2013_List_::Apply_Edit_Colors()
{
    // Starting from the field's current palette leaves the roles not set here, such as the
    // disabled text colour, as they are. Active and Inactive get equal colours, so the field looks
    // the same when its window is in the background.
    QPalette p = edit_->palette();
    const QColor back = Screen_Color_On(back_text_, back_text_);
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(g, QPalette::Base, back);
        p.setColor(g, QPalette::Window, back);
    }
    const QColor disabled = Screen_Color(Disabled_Field_Color);
    p.setColor(QPalette::Disabled, QPalette::Base, disabled);
    p.setColor(QPalette::Disabled, QPalette::Window, disabled);
    p.setColor(QPalette::Active, QPalette::Text, Screen_Color_On(edit_fore_, back_text_));
    p.setColor(QPalette::Inactive, QPalette::Text, Screen_Color_On(edit_fore_, back_text_));
    edit_->setPalette(p);
    edit_->setAutoFillBackground(true);
}

void UVO_2013_List_::Text_Colour_Locked_Rule()
{
    // The locked colour needs both conditions. It depends on the read-only state of the field, so
    // that state has to be set before this runs.
    edit_fore_ = edit_->isReadOnly() && auto_locked_color_ ? locked_fore_color_ : fore_color_text_;
    Apply_Edit_Colors();
}

void UVO_2013_List_::Text_Colour_Short_Rule()
{
    // Goes by Auto_LockedColor alone and does not look at the read-only state, unlike
    // Text_Colour_Locked_Rule. The two can therefore choose different colours for the same
    // settings, and the one called last counts.
    edit_fore_ = auto_locked_color_ ? locked_fore_color_ : fore_color_text_;
    Apply_Edit_Colors();
}

void UVO_2013_List_::Background_Rule()
{
    // With the automatic change on, the surface follows the text background; with it off, the
    // surface keeps the colour it was last given.
    if (back_color_auto_change_) Set_Surface_BackColor(back_text_);
}

int16_t UVO_2013_List_::Margin_For_Alignment() const
{
    // The result is the x position of the edit field in pixels. The negative value for Rechts
    // shifts the whole field to the left, which moves the end of right-aligned text away from the
    // button. Callers use the margin only when the border style is Kein.
    switch (alignment_) {
    case Entry_Enums::Alignment_Enum::Links: return 2;
    case Entry_Enums::Alignment_Enum::Rechts: return -3;
    default: return 0;
    }
}

void UVO_2013_List_::Apply_Edit_Font()
{
    if (edit_font_) edit_->setFont(Qt_Font(*edit_font_, Environment().Scale));
}

// Carries one font change into the objects in use. The change is made in the font object itself,
// so other holders of the same object see it too. A font that is not set is skipped, and layout
// false, as for underline, leaves out the Set_Size pass.
template <typename F>
void UVO_2013_List_::Change_Fonts(F change, const char* name, bool layout)
{
    // The lists and the edit field may share one font object: change each object once.
    if (list_font_) change(*list_font_);
    if (edit_font_ && edit_font_ != list_font_) change(*edit_font_);
    Apply_Edit_Font();
    if (layout) Set_Size();
    PropertyChanged(QString::fromLatin1(name));
}

// Properties ------------------------------------------------------------------------------

void UVO_2013_List_::Let_Auto_LockedColor(bool v)
{
    auto_locked_color_ = v;
    Text_Colour_Short_Rule();
    Set_Size();
    PropertyChanged(QStringLiteral("Auto_LockedColor"));
}

void UVO_2013_List_::Let_BackColor(OLE_COLOR v)
{
    // With the automatic change on, the colour passed in is dropped and the surface takes the text
    // background instead.
    Set_Surface_BackColor(back_color_auto_change_ ? back_text_ : v);
    Set_Size();
    PropertyChanged(QStringLiteral("BackColor"));
}

void UVO_2013_List_::Let_BackColor_Text(OLE_COLOR v)
{
    // Stored first, because both calls below read back_text_.
    back_text_ = v;
    Apply_Edit_Colors();
    Background_Rule();
    Set_Size();
    PropertyChanged(QStringLiteral("BackColor_Text"));
}

void UVO_2013_List_::Let_BackColor_List(OLE_COLOR v)
{
    back_list_ = v;
    PropertyChanged(QStringLiteral("BackColor_List"));
    Set_Size();
}

void UVO_2013_List_::Let_BackColor_Down(OLE_COLOR v)
{
    // The button is the only store of this colour; UserControl_WriteProperties reads it back from
    // there.
    down_->Let_BackColor(v);
    Set_Size();
    PropertyChanged(QStringLiteral("BackColor_Down"));
}

void UVO_2013_List_::Let_ForeColor_List(OLE_COLOR v)
{
    fore_list_ = v;
    Set_Size();
    PropertyChanged(QStringLiteral("ForeColor_List"));
}

void UVO_2013_List_::Let_List_Add_Width(int32_t v)
{
    list_add_width_ = v;
    Set_Size();
    PropertyChanged(QStringLiteral("List_Add_Width"));
}

void UVO_2013_List_::Let_ForeColor_Text(OLE_COLOR v)
{
    fore_color_text_ = v;
    Text_Colour_Short_Rule();
    Set_Size();
    PropertyChanged(QStringLiteral("ForeColor_Text"));
}

Ole_Error UVO_2013_List_::Let_Alignment(int32_t v)
{
    // The range check also protects the array lookup below. A refused value changes nothing, and
    // the error is both recorded and returned.
    if (v < 0 || v > 2) {
        Set_Last_Error(Ole_Error::Invalid_Property_Value);
        return Ole_Error::Invalid_Property_Value;
    }
    alignment_ = v;
    static const Qt::Alignment a[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    edit_->setAlignment(a[v] | Qt::AlignVCenter);
    Background_Rule();
    // Replaces whatever left offset was in force, including one loaded from add_TextLeft. A box
    // with a border style starts its field at 0.
    add_text_left_ = border_style_ != Entry_Enums::Border_Enum::Kein ? 0 : Margin_For_Alignment();
    Set_Size();
    PropertyChanged(QStringLiteral("Alignment"));
    return Ole_Error::None;
}

void UVO_2013_List_::Let_Enabled(bool v)
{
    // enabled_ keeps what was asked for, independent of a disabled container. It is the value that
    // is persisted and that DropDown tests.
    enabled_ = v;
    setEnabled(v);
    PropertyChanged(QStringLiteral("Enabled"));
}

void UVO_2013_List_::Let_Enabled_Down(bool v)
{
    enabled_down_ = v;
    down_->Let_Enabled(v);
    PropertyChanged(QStringLiteral("Enabled_Down"));
}

bool UVO_2013_List_::IsDropped() const { return popup_ && popup_->isVisible(); }

void UVO_2013_List_::Set_Font(const Font_Ref& v)
{
    // Both references now point to one object, which is the case Change_Fonts guards against
    // changing twice.
    list_font_ = v;
    edit_font_ = v;
    Apply_Edit_Font();
    Set_Size();
    PropertyChanged(QStringLiteral("Font"));
}

void UVO_2013_List_::Let_FontBold(bool v)
{
    Change_Fonts([v](Std_Font& f) { f.Bold = v; }, "FontBold", true);
}

void UVO_2013_List_::Let_FontName(const QString& v)
{
    Change_Fonts([&v](Std_Font& f) { f.Name = v; }, "FontName", true);
}

void UVO_2013_List_::Let_FontItalic(bool v)
{
    Change_Fonts([v](Std_Font& f) { f.Italic = v; }, "FontItalic", true);
}

void UVO_2013_List_::Let_FontSize(float v)
{
    Change_Fonts([v](Std_Font& f) { f.Size = v; }, "FontSize", true);
}

void UVO_2013_List_::Let_FontStrikethru(bool v)
{
    Change_Fonts([v](Std_Font& f) { f.Strikethrough = v; }, "FontStrikethru", true);
}

void UVO_2013_List_::Let_FontUnderline(bool v)
{
    Change_Fonts([v](Std_Font& f) { f.Underline = v; }, "FontUnderline", false);
}

void UVO_2013_List_::Let_ToolTipText(const QString& v)
{
    // Setting the tooltip on the button's extender may lead back into this setter; the flag ends
    // such a round at once. It has to be reset on the way out, or later calls would be ignored.
    if (setting_tooltip_) return;
    setting_tooltip_ = true;
    list_tooltip_ = v;
    edit_->setToolTip(v);
    if (down_ && down_->Extender()) down_->Extender()->Set_ToolTipText(v);
    PropertyChanged(QStringLiteral("ToolTipText"));
    setting_tooltip_ = false;
}

void UVO_2013_List_::Set_MouseIcon(const Picture_Ref& v)
{
    list_mouse_icon_ = v;
    edit_mouse_icon_ = v;
    if (Picture_Handle(v) != 0 && edit_mouse_pointer_ == 99) edit_->setCursor(QCursor(QPixmap::fromImage(v->Image())));
    PropertyChanged(QStringLiteral("MouseIcon"));
}

void UVO_2013_List_::Let_MousePointer(int16_t v)
{
    list_mouse_pointer_ = v;
    edit_mouse_pointer_ = v;
    if (v == 0) edit_->setCursor(Qt::IBeamCursor);
    PropertyChanged(QStringLiteral("MousePointer"));
}

Ole_Error UVO_2013_List_::Let_BorderStyle(int32_t v)
{
    if (v < 0 || v > 1) {
        Set_Last_Error(Ole_Error::Invalid_Property_Value);
        return Ole_Error::Invalid_Property_Value;
    }
    Background_Rule();
    // The field's own border and the drawn frame lines exclude each other. A style other than Kein
    // switches the drawn frame off and sets the offset to 0; Kein switches the frame on and takes
    // the margin of the alignment.
    if (v != Entry_Enums::Border_Enum::Kein) {
        add_text_left_ = 0;
        border_draw_ = false;
    } else {
        border_style_ = v;
        add_text_left_ = Margin_For_Alignment();
        border_draw_ = true;
    }
    Set_Size();
    border_style_ = v;
    edit_->setFrame(v != Entry_Enums::Border_Enum::Kein);
    PropertyChanged(QStringLiteral("BorderStyle"));
    return Ole_Error::None;
}

int32_t UVO_2013_List_::ButtonStyle() const { return down_->ButtonStyle(); }

void UVO_2013_List_::Let_ButtonStyle(int32_t v)
{
    down_->Let_ButtonStyle(v);
    PropertyChanged(QStringLiteral("ButtonStyle"));
}

void UVO_2013_List_::Let_Locked(bool v)
{
    // The read-only state lives in the edit field only. It is set before the colour rule, which
    // asks the field for it.
    edit_->setReadOnly(v);
    Text_Colour_Locked_Rule();
    Set_Size();
    PropertyChanged(QStringLiteral("Locked"));
}

void UVO_2013_List_::Let_BorderDraw(bool v)
{
    border_draw_ = v;
    Background_Rule();
    // Switching the drawn frame on removes the field's own border, the counterpart of
    // Let_BorderStyle. Switching it off leaves style, offset and field frame alone, so the box may
    // end up without either border.
    if (v) {
        border_style_ = Entry_Enums::Border_Enum::Kein;
        add_text_left_ = Margin_For_Alignment();
        edit_->setFrame(false);
    }
    Set_Size();
    PropertyChanged(QStringLiteral("BorderDraw"));
}

void UVO_2013_List_::Let_BackColor_Auto_Change(bool v)
{
    back_color_auto_change_ = v;
    // Only switching on recolours the surface. Switching off keeps the colour it has until
    // BackColor is set.
    if (v) {
        Background_Rule();
        Set_Size();
    }
    PropertyChanged(QStringLiteral("BackColor_Auto_Change"));
}

// The item lists ----------------------------------------------------------------------------

void UVO_2013_List_::DropDown()
{
    // Raised before the list is looked at, so a handler can still fill it or change the selection
    // for this opening.
    emit OpenList();
    List_Items& items = Active();
    // Selects in the list only: the edit field keeps its text and no Click is raised. This happens
    // even when the box is disabled, as the test for that comes after it.
    if (items.Count() > 0 && items.Selected() < 0) items.Select(0);
    if (!enabled_) return;
    // Remembered before the popup opens and can take the focus; Watch_Tick gives it back to this
    // widget.
    focus_widget_ = QApplication::focusWidget();
    if (!popup_) {
        popup_ = new List_Popup(this);
        popup_->On_Pick = [this](int32_t index) { Selection_Changed(index); };
    }
    const Font_Ref font = list_font_ ? list_font_ : edit_font_;
    // The list is placed against the box's rectangle in screen coordinates, and its width is the
    // box's plus the extra: 120 with list_add_width_ 30 asks for 150.
    popup_->Open(items, QRect(mapToGlobal(QPoint(0, 0)), size()), width() + list_add_width_,
                 font ? Qt_Font(*font, Environment().Scale) : this->font(), Screen_Color_On(back_list_, back_list_),
                 Screen_Color_On(fore_list_, back_list_));
    tmr().Set_Enabled(true);
    // From here until Watch_Tick has raised Closed, a selection raises Click, whether it was
    // picked in the popup or set from code.
    list_opened_ = true;
}

void UVO_2013_List_::Text_Zeigen(const QString& text)
{
    edit_->Set_Text(text);
    // Moving the cursor to 0 brings the start of a long text into view. It would also drop a
    // selection, so a field with selected text is left as it is.
    if (!edit_->hasSelectedText()) edit_->setCursorPosition(0);
}

void UVO_2013_List_::Selection_Changed(int32_t index)
{
    List_Items& items = Active();
    items.Select(index);
    // With the list not opened the selection changes silently: no text is shown and no Click
    // raised. The Set_ methods show the text themselves and come here only while list_opened_ is
    // set.
    if (!list_opened_) return;
    QString item;
    int32_t data = 0, i = index;
    // Index -1 still raises Click, with an empty text and data 0, but leaves the text in the edit
    // field.
    if (index >= 0) {
        item = items.Text(index);
        data = items.Data(index);
        Text_Zeigen(item);
    }
    emit Click(item, data, i);
}

void UVO_2013_List_::Watch_Tick()
{
    if (IsDropped()) return;
    // The focus goes back to where it was when the list opened, unless the
    // host gave it to another control meanwhile: a Click handler that moves
    // on (the line chooser to the first manhole field) has the last word.
    QWidget* jetzt = QApplication::focusWidget();
    // The focus counts as passed on only when a widget has it that is not the remembered one, not
    // this box or a child of it, and not the popup or a child of that. With no focus widget at all
    // it goes back.
    const bool weitergegeben = jetzt && jetzt != focus_widget_ && jetzt != this && !isAncestorOf(jetzt) &&
                               !(popup_ && (jetzt == popup_ || popup_->isAncestorOf(jetzt)));
    if (focus_widget_ && !weitergegeben) focus_widget_->setFocus(Qt::PopupFocusReason);
    // Stopped before Closed is raised, so a handler that runs its own event loop, such as a
    // message box, does not get a second Closed from the next tick.
    tmr().Set_Enabled(false);
    const List_Items& items = Active();
    int32_t index = items.Selected();
    QString item = index >= 0 ? items.Text(index) : QString();
    int32_t data = index >= 0 ? items.Data(index) : 0;
    emit Closed(item, data, index);
    // Reset only after the event, so a selection set inside a Closed handler still raises Click.
    list_opened_ = false;
}

QString UVO_2013_List_::Set_ListIndex(int32_t Listindex)
{
    // The error is dropped here, but Set_Last_Error has still recorded it.
    Ole_Error error = Ole_Error::None;
    return Set_ListIndex(Listindex, error);
}

QString UVO_2013_List_::Set_ListIndex(int32_t Listindex, Ole_Error& error)
{
    List_Items& items = Active();
    // The two sides of the range differ. With 3 entries, 3 returns an empty text and changes
    // nothing, -2 is an error, and -1 removes the selection and empties the edit field. error is
    // written only in the failing case, so the caller has to preset it.
    if (Listindex > items.Count() - 1) return QString();
    if (Listindex < -1) {
        Set_Last_Error(Ole_Error::Invalid_Property_Value);
        error = Ole_Error::Invalid_Property_Value;
        return QString();
    }
    items.Select(Listindex);
    const QString text = items.Text(Listindex);
    Text_Zeigen(text);
    if (list_opened_) Selection_Changed(Listindex);
    return text;
}

QString UVO_2013_List_::Set_ListItemData(int32_t ItemData)
{
    List_Items& items = Active();
    const int32_t i = items.Find_Data(ItemData);
    // Without a match, selection and edit field stay as they are. The empty result is the same as
    // for a matching entry with an empty text.
    if (i < 0) return QString();
    items.Select(i);
    Text_Zeigen(items.Text(i));
    if (list_opened_) Selection_Changed(i);
    return items.Text(i);
}

int32_t UVO_2013_List_::Set_ListItem(const QString& ListItem)
{
    bool found = false;
    return Set_ListItem(ListItem, found);
}

int32_t UVO_2013_List_::Set_ListItem(const QString& ListItem, bool& found)
{
    List_Items& items = Active();
    const int32_t i = items.Find_Text(ListItem);
    // The return value 0 stands for a miss as well as for the first entry; only found tells them
    // apart.
    found = i >= 0;
    if (i < 0) return 0;
    items.Select(i);
    Text_Zeigen(items.Text(i));
    if (list_opened_) Selection_Changed(i);
    return i;
}

bool UVO_2013_List_::Set_ListItem_Text(int32_t Index, const QString& Item)
{
    // Index counts in the active list. The entry keeps its place there even if the new text would
    // sort elsewhere, and an open popup has to be told to read the list again.
    const bool ok = Active().Set_Text(Index, Item);
    if (ok && popup_ && popup_->isVisible()) popup_->Reset_Items();
    return ok;
}

void UVO_2013_List_::Clear()
{
    // Both lists lose their entries and their selection; the text in the edit field stays.
    sort_.Clear();
    unsort_.Clear();
    if (popup_ && popup_->isVisible()) popup_->Reset_Items();
}

Ole_Error UVO_2013_List_::AddItem(const QString& Item, int32_t ItemData, int32_t Index)
{
    // Tested against both lists before either is changed, so a refused index leaves them equally
    // long. An index equal to the count appends; on an empty list 1 is already refused, while 0
    // and below pass.
    if (Index > sort_.Count() || Index > unsort_.Count()) {
        Set_Last_Error(Ole_Error::Invalid_Property_Value);
        return Ole_Error::Invalid_Property_Value;
    }
    // Position 0 cannot be asked for: an index below 1 means no position.
    const int32_t at = Index >= 1 ? Index : -1;
    // The same entry may land at different places in the two lists, so each gets its data at the
    // index its own Add returned.
    sort_.Set_Data(sort_.Add(Item, 0, at), ItemData);
    unsort_.Set_Data(unsort_.Add(Item, 0, at), ItemData);
    if (popup_ && popup_->isVisible()) popup_->Reset_Items();
    return Ole_Error::None;
}

// Layout ---------------------------------------------------------------------------------------

void UVO_2013_List_::Set_Size()
{
    // Three cases leave the layout alone: properties are still being loaded, the box has no button
    // yet, or a size change made below has led back here. sizing_ is cleared at the end, so an
    // early return added in between would stop all later layouts.
    if (module_.Initializing || sizing_ || !down_) return;
    sizing_ = true;
    ++layout_count_;
    edit_->move(add_text_left_, add_text_top_);
    // The lower limit of 10 is enforced before W and H are read, so the children are laid out for
    // the size the box really has.
    if (height() < 10) Set_Outer_Height(*this, 10);
    if (width() < 10) Set_Outer_Width(*this, 10);
    int W = width(), H = height();
    const int bw = down_->width();
    down_->Extender()->Move(W - bw, 0, bw, H);
    // With W 200 and a button of 11 the button starts at 189 and the field is 190 wide with the
    // drawn frame, 189 without. The left offset is not taken off the width: at offset 2 the field
    // ends at 192.
    edit_->setGeometry(add_text_left_, add_text_top_, W - bw + (border_draw_ ? 1 : 0), H);
    // setGeometry respects the field's minimum and maximum size, so its height can differ from H.
    // The box then takes the field's height, and H is read back so button and frame match what the
    // box really got.
    if (auto_height_ && H != edit_->height()) {
        Set_Outer_Height(*this, edit_->height());
        H = height();
        down_->Extender()->Move(W - bw, 0, bw, H);
    }
    if (border_draw_) {
        // Uses the first three lines in the order UserControl_Initialize created them: left, top,
        // bottom. The right edge is left to the button, which gets the same border colour. At H 20
        // the bottom line lies at y 19.
        down_->Let_BorderColor(border_color_);
        Move_Frame_Line(*lines_[0], 0, 0, 0, H + 1);
        Move_Frame_Line(*lines_[1], 0, 0, W + 1);
        Move_Frame_Line(*lines_[2], 0, H - 1, W + 1);
        down_->Let_BorderDraw(true);
        for (int i = 0; i < 3; ++i) Show_Frame_Line(*lines_[static_cast<size_t>(i)], border_color_, isEnabled());
    } else {
        down_->Let_BorderDraw(false);
        for (int i = 0; i < 3; ++i) Hide_Frame_Line(*lines_[static_cast<size_t>(i)]);
    }
    sizing_ = false;
}

// Keys, mouse and focus -----------------------------------------------------------------------------

bool UVO_2013_List_::Edit_Key_Press(QKeyEvent* event)
{
    int16_t code = Key_Code_Of(event);
    int16_t shift = Shift_State_Of(event->modifiers());
    // Code 40 opens the list before KeyDown is raised, so handlers of KeyDown and KeyPress do not
    // see this key.
    if (code == 40) {
        DropDown();
        return true;
    }
    if (code != 0) {
        emit KeyDown(code, shift);
        // The event takes its arguments by reference: a handler that sets the code to 0 swallows
        // the key.
        if (code == 0) return true;
    }
    int16_t k = Key_Ascii(event->key(), event->modifiers(), event->text());
    // Keys that type no character, and Ctrl+A, are left to the edit field's own handling.
    if (k == 0) return false;
    // Enter raises ReturnPress in place of KeyPress and does not reach the edit field.
    if (k == 13) {
        emit ReturnPress();
        return true;
    }
    const int16_t typed = k;
    emit KeyPress(k);
    if (k == 0) return true;
    // An unchanged code replays the original event, so Backspace and Ctrl combinations keep their
    // effect. A replaced one is typed as a character: 44 turned into 46 types a point, and a new
    // code below 32 types nothing. The unsigned cast is needed because characters from 32768 up
    // are negative in int16_t: -1279 is 64257 again.
    if (k == typed)
        edit_->Type_Key(event);
    else if (static_cast<uint16_t>(k) >= 32)
        edit_->Type_Text(QString(QChar(static_cast<char16_t>(static_cast<uint16_t>(k)))));
    return true;
}

void UVO_2013_List_::Child_Mouse(QWidget* child, QMouseEvent* event, Entry_Edit::Mouse kind)
{
    // Events carry coordinates of the box, not of the child: with the field at (2, 0), a point
    // (10, 5) in it is reported as (12, 5).
    const QPointF p = event->position() + QPointF(child->pos());
    const auto x = static_cast<float>(p.x()), y = static_cast<float>(p.y());
    const int16_t shift = Shift_State_Of(event->modifiers());
    switch (kind) {
    case Entry_Edit::Mouse::Down: emit MouseDown(Mouse_Button_Of(event->button()), shift, x, y); break;
    case Entry_Edit::Mouse::Up: emit MouseUp(Mouse_Button_Of(event->button()), shift, x, y); break;
    // A move has no button of its own in Qt, so the buttons held down are reported here, where the
    // other two cases give the button that changed.
    case Entry_Edit::Mouse::Move: emit MouseMove(Mouse_Button_Of(event->buttons()), shift, x, y); break;
    default: break;
    }
}

void UVO_2013_List_::focusInEvent(QFocusEvent* event)
{
    Ole_Control::focusInEvent(event);
    // Focus that reaches the box itself is handed to the field with its original reason, so the
    // field can tell Tab from a click.
    if (edit_->isEnabled()) edit_->setFocus(event->reason());
}

// Life cycle --------------------------------------------------------------------------------------------

void UVO_2013_List_::UserControl_Initialize()
{
    // Holds Set_Size back while the children are built and the properties loaded; UserControl_Show
    // ends this.
    module_.Initializing = true;
    locked_fore_color_ = Ole_RGB(77, 97, 133);
    // The children are built only once. A second call still sets the flag above, so layout stays
    // off until the next UserControl_Show.
    if (down_) return;
    for (auto [d, name] :
         {std::pair{Frame_Direction::Vertical, "Line_links"}, std::pair{Frame_Direction::Horizontal, "Line_oben"},
          std::pair{Frame_Direction::Horizontal, "Line_unten"}, std::pair{Frame_Direction::Vertical, "Line_rechts"}})
        lines_.push_back(Place_Frame_Line(*this, d, QString::fromLatin1(name)));
    down_ = Place_Chevron_Button(*this, module_.Buttons, Chevron::Down, QStringLiteral("Down_Button"),
                                 Environment().Scale.To_Pixels_X(168), true);
    connect(down_, &Switch_Control::Click, this, &UVO_2013_List_::DropDown);
    // Makes the handler for one kind of mouse event and moves the button's coordinates into those
    // of the box, as Child_Mouse does for the field. The button's position is read at each event,
    // so it stays right after a new layout.
    auto forward = [this](Entry_Edit::Mouse kind) {
        return [this, kind](int16_t& b, int16_t& s, float& x, float& y) {
            const float cx = x + static_cast<float>(down_->x()), cy = y + static_cast<float>(down_->y());
            if (kind == Entry_Edit::Mouse::Down) emit MouseDown(b, s, cx, cy);
            if (kind == Entry_Edit::Mouse::Up) emit MouseUp(b, s, cx, cy);
            if (kind == Entry_Edit::Mouse::Move) emit MouseMove(b, s, cx, cy);
        };
    };
    connect(down_, &Switch_Control::MouseDown, this, forward(Entry_Edit::Mouse::Down));
    connect(down_, &Switch_Control::MouseUp, this, forward(Entry_Edit::Mouse::Up));
    connect(down_, &Switch_Control::MouseMove, this, forward(Entry_Edit::Mouse::Move));
    module_.Initializing = true;
}

void UVO_2013_List_::UserControl_InitProperties()
{
    // Each on its own font object, set up from the container's font.
    Init_Font(edit_font_);
    Apply_Edit_Font();
    Font_Ref surface;
    Init_Font(surface);
    if (surface) Set_Surface_Font(surface);
    Init_Font(list_font_);
    down_->Let_BackColor(static_cast<OLE_COLOR>(get_Ambiente_BackColor()));
    Set_Surface_BackColor(Ole_RGB(255, 255, 255));
    // Written straight to the members, without the setters, so no PropertyChanged and no layout
    // follow.
    enabled_ = true;
    back_color_auto_change_ = true;
    border_draw_ = true;
    border_color_ = 13339754;
    auto_height_ = false;
    add_text_top_ = 0;
    add_text_left_ = 2;
    enabled_down_ = true;
    down_->Let_Enabled(true);
    border_style_ = Entry_Enums::Border_Enum::Kein;
    edit_->setFrame(false);
    // Comes after the other defaults because it also pushes the colours into the edit field.
    Text_Colour_Short_Rule();
}

void UVO_2013_List_::UserControl_ReadProperties(const Property_Bag& bag)
{
    // Defaults come first: a stored value that cannot be converted is skipped below and leaves the
    // default standing.
    UserControl_InitProperties();
    auto read = [&bag](const char* key, const QVariant& missing) {
        return bag.Read_Property(QLatin1String(key), missing);
    };
    bool b = false;
    int16_t i16 = 0;
    int32_t i32 = 0;
    OLE_COLOR c = 0;
    QString s;
    if (Variant_To_Boolean(read("AutoHeight", false), b) == Ole_Error::None) auto_height_ = b;
    if (Variant_To_Integer(read("add_TextTop", 0), i16) == Ole_Error::None) add_text_top_ = i16;
    if (Variant_To_Integer(read("add_TextLeft", 2), i16) == Ole_Error::None) add_text_left_ = i16;
    if (Variant_To_Boolean(read("BackColor_Auto_Change", true), b) == Ole_Error::None) back_color_auto_change_ = b;
    if (Variant_To_Boolean(read("BorderDraw", true), b) == Ole_Error::None) border_draw_ = b;
    if (Variant_To_Color(read("BorderColor", 13339754), c) == Ole_Error::None) border_color_ = c;
    // Provisional while the automatic change is on: Background_Rule at the end then puts the text
    // background in its place.
    if (Variant_To_Color(read("BackColor", 0xFFFFFF), c) == Ole_Error::None) Set_Surface_BackColor(c);
    if (Variant_To_Color(read("BackColor_Text", 0xFFFFFF), c) == Ole_Error::None) back_text_ = c;
    if (Variant_To_Color(read("BackColor_Down", get_Ambiente_BackColor()), c) == Ole_Error::None)
        down_->Let_BackColor(c);
    if (Variant_To_Color(read("BackColor_List", static_cast<int32_t>(0x80000005u)), c) == Ole_Error::None)
        back_list_ = c;
    if (Variant_To_Long(read("List_Add_Width", 0), i32) == Ole_Error::None) list_add_width_ = i32;
    if (Variant_To_Color(read("ForeColor_Text", static_cast<int32_t>(0x80000008u)), c) == Ole_Error::None)
        fore_color_text_ = c;
    if (Variant_To_Color(read("ForeColor_List", static_cast<int32_t>(0x80000008u)), c) == Ole_Error::None)
        fore_list_ = c;
    // A value outside 0 to 2 is ignored, which also keeps the array index below in range.
    if (Variant_To_Long(read("Alignment", 0), i32) == Ole_Error::None && i32 >= 0 && i32 <= 2) {
        alignment_ = i32;
        static const Qt::Alignment a[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
        edit_->setAlignment(a[i32] | Qt::AlignVCenter);
    }
    if (Variant_To_Long(read("BorderStyle", 0), i32) == Ole_Error::None && i32 >= 0 && i32 <= 1) {
        border_style_ = i32;
        edit_->setFrame(i32 != Entry_Enums::Border_Enum::Kein);
    }
    if (Variant_To_Long(read("ButtonStyle", 0), i32) == Ole_Error::None) down_->Let_ButtonStyle(i32);
    if (Variant_To_Boolean(read("Enabled_Down", true), b) == Ole_Error::None) enabled_down_ = b;
    down_->Let_Enabled(enabled_down_);
    if (Variant_To_String(read("Text", QString()), s) == Ole_Error::None) Text_Zeigen(s);
    // A bag without this key gives a read-only field.
    if (Variant_To_Boolean(read("Locked", true), b) == Ole_Error::None) edit_->setReadOnly(b);
    if (Variant_To_Boolean(read("Auto_LockedColor", true), b) == Ole_Error::None) auto_locked_color_ = b;
    if (Variant_To_Boolean(read("Sorted", false), b) == Ole_Error::None) sorted_ = b;
    // A list stored disabled comes back disabled as a whole, as the property sets it.
    if (Variant_To_Boolean(read("Enabled", true), b) == Ole_Error::None) {
        enabled_ = b;
        setEnabled(b);
    }
    if (Variant_To_String(read("ToolTipText", QString()), s) == Ole_Error::None) {
        edit_->setToolTip(s);
        list_tooltip_ = s;
        if (down_->Extender()) down_->Extender()->Set_ToolTipText(s);
    }
    Picture_Ref icon;
    if (Variant_To_Picture(read("MouseIcon", QVariant()), icon) == Ole_Error::None) list_mouse_icon_ = icon;
    if (Variant_To_Integer(read("MousePointer", 0), i16) == Ole_Error::None) list_mouse_pointer_ = i16;
    Font_Ref font;
    if (Variant_To_Font(read("Font", QVariant()), font) == Ole_Error::None && font) list_font_ = font;
    // Closing steps.
    Init_Font_Nothing(list_font_);
    // After loading, list and field share one font object, since only one Font is stored.
    // UserControl_InitProperties alone gives each its own.
    edit_font_ = list_font_;
    Apply_Edit_Font();
    // Needs the read-only state, Auto_LockedColor and both text colours, so it follows all the
    // reads.
    Text_Colour_Locked_Rule();
    Background_Rule();
}

void UVO_2013_List_::UserControl_WriteProperties(Property_Bag& bag)
{
    // Keys have to match those in UserControl_ReadProperties. Values held by a child, such as
    // Locked, Text, BackColor_Down and ButtonStyle, are taken from that child.
    auto write = [&bag](const char* key, const QVariant& v) { bag.Write_Property(QLatin1String(key), v); };
    write("AutoHeight", Bool_Variant(auto_height_));
    write("add_TextTop", QVariant::fromValue(add_text_top_));
    write("add_TextLeft", QVariant::fromValue(add_text_left_));
    write("BackColor_Auto_Change", Bool_Variant(back_color_auto_change_));
    write("BorderDraw", Bool_Variant(border_draw_));
    write("BorderColor", Color_Variant(border_color_));
    write("Enabled", Bool_Variant(enabled_));
    write("Sorted", QVariant::fromValue<int16_t>(sorted_ ? -1 : 0));
    write("BackColor", Color_Variant(Surface_BackColor()));
    write("BackColor_Text", Color_Variant(back_text_));
    write("BackColor_Down", Color_Variant(down_->BackColor()));
    write("BackColor_List", Color_Variant(back_list_));
    write("Enabled_Down", Bool_Variant(enabled_down_));
    write("ForeColor_Text", Color_Variant(fore_color_text_));
    write("ForeColor_List", Color_Variant(fore_list_));
    write("List_Add_Width", QVariant(list_add_width_));
    write("Alignment", QVariant::fromValue<int16_t>(static_cast<int16_t>(alignment_)));
    write("BorderStyle", QVariant::fromValue<int16_t>(static_cast<int16_t>(border_style_)));
    write("ButtonStyle", QVariant(ButtonStyle()));
    write("Locked", Bool_Variant(edit_->isReadOnly()));
    write("Auto_LockedColor", Bool_Variant(auto_locked_color_));
    write("Text", QVariant(edit_->text()));
    write("ToolTipText", QVariant(edit_->toolTip()));
    write("MouseIcon", Picture_Variant(list_mouse_icon_));
    write("MousePointer", QVariant::fromValue(list_mouse_pointer_));
    write("Font", Font_Variant(list_font_));
}

void UVO_2013_List_::UserControl_Show()
{
    // Cleared before the call, or Set_Size would return at once. This is the first layout, and it
    // takes in everything the setters stored until now.
    module_.Initializing = false;
    Set_Size();
}

void UVO_2013_List_::UserControl_Terminate()
{
    // Stopped before the popup is hidden, because a tick that finds it closed would move the focus
    // and raise Closed during the shutdown. The lists are emptied only once the popup is off the
    // screen.
    if (tmr_) tmr_->Set_Enabled(false);
    if (popup_) popup_->hide();
    sort_.Clear();
    unsort_.Clear();
}
