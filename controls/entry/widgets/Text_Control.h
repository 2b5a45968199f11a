#pragma once
// The body of the text box, which the spin box shares: an edit field on a
// flat surface framed by one-pixel lines in the border colour, the number
// rules (key filter, decimals, range check), the automatic text colour of a
// locked field, the edit field's events as the control's own, and the keys
// persisted by both. Each library keeps its own Entry_Module.
#include "controls/entry/Entry_Module.h"
#include "controls/entry/Entry_Rules.h"
#include "controls/entry/widgets/Entry_Edit.h"
#include "controls/entry/widgets/Entry_Parts.h"
#include "controls/entry/widgets/Entry_Body.h"

#include <vector>

class Text_Control : public Entry_Body {
    Q_OBJECT
    Q_PROPERTY(OLE_COLOR Text_BackColor READ Text_BackColor WRITE Let_Text_BackColor)
    Q_PROPERTY(OLE_COLOR BackColor READ BackColor WRITE Let_BackColor)
    Q_PROPERTY(OLE_COLOR ForeColor READ ForeColor WRITE Let_ForeColor)
    Q_PROPERTY(int16_t NachKomma READ NachKomma WRITE Let_NachKomma)
    Q_PROPERTY(bool Enabled READ Enabled WRITE Let_Enabled)
    Q_PROPERTY(bool Locked READ Locked WRITE Let_Locked)
    Q_PROPERTY(Font_Ref Font READ Font WRITE Set_Font)
    Q_PROPERTY(int32_t SelLength READ SelLength WRITE Let_SelLength)
    Q_PROPERTY(int32_t MaxLength READ MaxLength WRITE Let_MaxLength)
    Q_PROPERTY(int32_t SelStart READ SelStart WRITE Let_SelStart)
    Q_PROPERTY(QString PasswordChar READ PasswordChar WRITE Let_PasswordChar)
    Q_PROPERTY(QString SelText READ SelText WRITE Let_SelText)
    Q_PROPERTY(QString Text READ Text WRITE Let_Text)
    Q_PROPERTY(bool min_Range READ min_Range WRITE Let_min_Range)
    Q_PROPERTY(bool max_Range READ max_Range WRITE Let_max_Range)
    Q_PROPERTY(bool Round READ Round WRITE Let_Round)
    Q_PROPERTY(bool HoldFocusAfterRange READ HoldFocusAfterRange WRITE Let_HoldFocusAfterRange)
    Q_PROPERTY(bool min_ShowMSG READ min_ShowMSG WRITE Let_min_ShowMSG)
    Q_PROPERTY(bool max_ShowMSG READ max_ShowMSG WRITE Let_max_ShowMSG)
    Q_PROPERTY(double min READ Get_min WRITE Let_min)
    Q_PROPERTY(double max READ Get_max WRITE Let_max)
    Q_PROPERTY(QString Range READ Range WRITE Let_Range)
    Q_PROPERTY(bool RangeFlag READ RangeFlag WRITE Let_RangeFlag)

public:
    explicit Text_Control(Entry_Module& module, QWidget* parent = nullptr);
    ~Text_Control() override;

    Entry_Module& Module() const { return module_; }
    Entry_Edit* XP_Text() const { return edit_; }
    const std::vector<UVO_2013_Line_*>& Lines() const { return lines_; }
    const Entry_Rules& Rules() const { return rules_; }
    // How many times the layout ran (tests).
    int Layout_Count() const { return layout_count_; }

    OLE_COLOR Text_BackColor() const { return edit_back_; }
    void Let_Text_BackColor(OLE_COLOR v);
    OLE_COLOR BackColor() const { return Surface_BackColor(); }
    void Let_BackColor(OLE_COLOR v);
    OLE_COLOR ForeColor() const { return Surface_ForeColor(); }
    void Let_ForeColor(OLE_COLOR v);
    int16_t NachKomma() const { return rules_.NachKomma; }
    void Let_NachKomma(int16_t v);
    bool Enabled() const { return edit_->isEnabled(); }
    virtual void Let_Enabled(bool v);
    void Let_Auto_LockedColor(bool v) override;
    bool Locked() const { return edit_->isReadOnly(); }
    void Let_Locked(bool v);
    Font_Ref Font() const { return font_; }
    void Set_Font(const Font_Ref& v);
    Ole_Error Let_Alignment(int32_t v) override;
    Ole_Error Let_BorderStyle(int32_t v) override;
    int32_t SelLength() const { return edit_->Sel_Length(); }
    void Let_SelLength(int32_t v);
    int32_t MaxLength() const { return max_length_; }
    Ole_Error Let_MaxLength(int32_t v);
    int32_t SelStart() const { return edit_->Sel_Start(); }
    void Let_SelStart(int32_t v);
    QString PasswordChar() const { return password_char_; }
    void Let_PasswordChar(const QString& v);
    QString SelText() const { return edit_->selectedText(); }
    void Let_SelText(const QString& v);
    QString Text() const { return edit_->Text(); }
    void Let_Text(const QString& v);
    bool min_Range() const { return rules_.min_Range; }
    void Let_min_Range(bool v);
    bool max_Range() const { return rules_.max_Range; }
    void Let_max_Range(bool v);
    bool Round() const { return rules_.Round; }
    void Let_Round(bool v);
    bool HoldFocusAfterRange() const { return rules_.HoldFocusAfterRange; }
    void Let_HoldFocusAfterRange(bool v);
    bool min_ShowMSG() const { return rules_.min_ShowMSG; }
    void Let_min_ShowMSG(bool v);
    bool max_ShowMSG() const { return rules_.max_ShowMSG; }
    void Let_max_ShowMSG(bool v);
    double Get_min() const { return rules_.min; }
    void Let_min(double v);
    double Get_max() const { return rules_.max; }
    void Let_max(double v);
    QString Range() const { return rules_.Range; }
    void Let_Range(const QString& v);
    bool RangeFlag() const { return rules_.RangeFlag; }
    void Let_RangeFlag(bool v);
    void Let_BackColor_Auto_Change(bool v) override;
    void Let_BorderDraw(bool v) override;

    // Methods.
    void Refresh() { Redraw_Button(); }
    void Range_Input(QString& Range, int16_t& KeyAscii) const;
    QString Round_Input(QString& Text_, int16_t& D) const;
    // True when no bound was applied (the spin box hands this on).
    bool Grenzbereich_Input();
    virtual void Redraw_Button();

    // A range check of the box is under way: its message is open, or due
    // because the box was left with a number beyond a bound. The field's
    // text stands once it has ended; meanwhile a host writes nothing into
    // the box and takes nothing from it.
    bool Range_Check_Open() const { return in_rules_ || leave_message_due_; }
    // Runs when the message of a bound the box was left with has been
    // closed, the bound shown and, with HoldFocusAfterRange, the focus back
    // in the box: a host that took nothing while the check was open takes
    // the box's value now.
    std::function<void()> On_Leave_Checked;

signals:
    void Click();
    void DblClick();

protected:
    void UserControl_Initialize() override;
    void UserControl_Resize() override;
    void UserControl_Show() override;
    void UserControl_ExitFocus() override;
    void focusInEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    void Relayout() override { Redraw_Button(); }
    // Enter: what runs before ReturnPress.
    virtual void Enter_Rules();
    // After a range message was closed (the spin box repaints its buttons).
    virtual void After_Range_Message() {}
    // Frame lines beyond the four of the text box (the spin box's middle line).
    UVO_2013_Line_* Add_Line(Frame_Direction d, const QString& name);
    // Places the frame lines for the inner size W x H.
    virtual void Place_Lines(int W, int H);
    // With BorderDraw: colour 1, place, front and shown; else hidden.
    void Show_Lines(int W, int H);
    // Height and width of the control in pixels, through the extender.
    void Set_Outer_Height(int pixels);
    void Set_Outer_Width(int pixels);
    void Count_Layout() { ++layout_count_; }

    // Shared steps of placing, loading and saving.
    void Apply_Font();
    void Apply_ForeColor_Rule();
    void Apply_Auto_BackColor();
    void Apply_Edit_Colors();
    void Apply_Alignment();
    void Apply_Border_Style();
    int16_t Margin_For_Alignment() const;
    void Set_Edit_Text_Unchecked(const QString& text) { edit_->Set_Text(text); }
    Message_Service* Messages() const;
    bool Commit_Rules();

    // Persistence: the keys in their order with the value a missing key gives.
    struct Stored_Key {
        QString Key;
        QVariant Missing;
    };
    // Reads each key on its own; a value that does not convert leaves the member as it was.
    void Read_Keys(const Property_Bag& bag, const std::vector<Stored_Key>& keys);
    // Reads one key; false for a key this body does not know.
    virtual bool Read_One(const QString& key, const QVariant& value);
    // The closing steps of loading: default allowed characters, locked colour,
    // frame, margin, automatic back colour.
    void Finish_Loading();
    void Write_Keys(Property_Bag& bag, const QStringList& keys) const;
    virtual QVariant Key_Value(const QString& key) const;
    // The text box's interface in its order (Member_Table::Property_Order).
    static QStringList Text_Box_Order();
    // Its own events, which come before the body's (Member_Table::Event_Order).
    static QStringList Text_Box_Events();
    // The text box's keys in the order it reads them, with their missing
    // values; the spin box derives its own from them.
    static std::vector<Stored_Key> Text_Box_Keys();
    // The same keys in the order the text box writes them.
    static QStringList Text_Box_Write_Order();
    // Placing a new box: the steps both boxes share.
    void Init_Shared();

    Entry_Rules rules_;
    OLE_COLOR edit_back_ = Ole_RGB(255, 255, 255);
    OLE_COLOR edit_fore_ = Ole_System_Color(Sys_Color::Window_Text);
    Font_Ref font_;
    int32_t max_length_ = 0;
    QString password_char_;

private:
    // Read_One by what the key belongs to: the number rules, the surface and
    // frame (colours, font, border, enabled, locked), the edit field's contents.
    bool Read_Rule_Key(const QString& key, const QVariant& value);
    bool Read_Look_Key(const QString& key, const QVariant& value);
    bool Read_Edit_Key(const QString& key, const QVariant& value);
    bool Edit_Key_Press(QKeyEvent* event);
    void Edit_Key_Release(QKeyEvent* event);
    void Edit_Mouse(QMouseEvent* event, Entry_Edit::Mouse kind);
    void Edit_Focus_Out(QFocusEvent* event);

    Entry_Module& module_;
    Entry_Edit* edit_;
    std::vector<UVO_2013_Line_*> lines_;
    bool in_rules_ = false;
    // Leaving checked the text already (the edit field's focus-out comes
    // before the application tells anyone of the move); what it applied.
    bool leave_checked_ = false;
    Bounds_Applied leave_applied_;
    // The leave applied a bound whose message is still to be closed.
    bool leave_message_due_ = false;
    int layout_count_ = 0;
};
