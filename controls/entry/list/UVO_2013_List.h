#pragma once
// The suite's drop-down list: a flat edit field that shows the chosen entry,
// a drop button at its right end, a one-pixel border, and two item lists,
// one sorted and one in insertion order, of which Sorted picks the active
// one. The list opens below the control; what the user picks there comes
// back as Change and Click, and its closing as Closed once the focus has gone
// back to where it was.
#include "controls/entry/List_Items.h"
#include "controls/entry/widgets/Entry_Edit.h"
#include "controls/entry/widgets/Entry_Parts.h"
#include "controls/entry/widgets/List_Popup.h"
#include "controls/entry/widgets/Text_Control.h"
#include "hosting/Com_Registry.h"
#include "hosting/Member_Table.h"

#include <QPointer>

// The list library's module data: its Initializing flag and the module of
// the buttons it places.
struct List_Module {
    bool Initializing = false;
    Switch_Module Buttons;
};

namespace Entry_Enums {
namespace ButtonStyle_Enum {
enum : int32_t { Toolbar = 0, Button = 1 };
}
}  // namespace Entry_Enums

class UVO_2013_List_ : public Entry_Body {
    Q_OBJECT
    Q_PROPERTY(OLE_COLOR BackColor READ BackColor WRITE Let_BackColor)
    Q_PROPERTY(OLE_COLOR BackColor_Text READ BackColor_Text WRITE Let_BackColor_Text)
    Q_PROPERTY(OLE_COLOR BackColor_List READ BackColor_List WRITE Let_BackColor_List)
    Q_PROPERTY(OLE_COLOR BackColor_Down READ BackColor_Down WRITE Let_BackColor_Down)
    Q_PROPERTY(OLE_COLOR ForeColor_List READ ForeColor_List WRITE Let_ForeColor_List)
    Q_PROPERTY(int32_t List_Add_Width READ List_Add_Width WRITE Let_List_Add_Width)
    Q_PROPERTY(OLE_COLOR ForeColor_Text READ ForeColor_Text WRITE Let_ForeColor_Text)
    Q_PROPERTY(bool Enabled READ Enabled WRITE Let_Enabled)
    Q_PROPERTY(bool Enabled_Down READ Enabled_Down WRITE Let_Enabled_Down)
    Q_PROPERTY(QString Text READ Text WRITE Let_Text)
    Q_PROPERTY(bool Sorted READ Sorted WRITE Let_Sorted)
    Q_PROPERTY(bool IsDropped READ IsDropped)
    Q_PROPERTY(Font_Ref Font READ Font WRITE Set_Font)
    Q_PROPERTY(bool FontBold READ FontBold WRITE Let_FontBold)
    Q_PROPERTY(QString FontName READ FontName WRITE Let_FontName)
    Q_PROPERTY(bool FontItalic READ FontItalic WRITE Let_FontItalic)
    Q_PROPERTY(float FontSize READ FontSize WRITE Let_FontSize)
    Q_PROPERTY(bool FontStrikethru READ FontStrikethru WRITE Let_FontStrikethru)
    Q_PROPERTY(bool FontUnderline READ FontUnderline WRITE Let_FontUnderline)
    Q_PROPERTY(QString ToolTipText READ ToolTipText WRITE Let_ToolTipText)
    Q_PROPERTY(Picture_Ref MouseIcon READ MouseIcon WRITE Set_MouseIcon)
    Q_PROPERTY(int16_t MousePointer READ MousePointer WRITE Let_MousePointer)
    Q_PROPERTY(int32_t ButtonStyle READ ButtonStyle WRITE Let_ButtonStyle)
    Q_PROPERTY(bool Locked READ Locked WRITE Let_Locked)
    Q_PROPERTY(int32_t ListCount READ ListCount)
    Q_PROPERTY(int32_t Listindex READ Listindex)
    Q_PROPERTY(int32_t ItemData READ ItemData)

public:
    explicit UVO_2013_List_(List_Module& module, QWidget* parent = nullptr);
    ~UVO_2013_List_() override;

    static const Class_Identity& Identity();
    static const Member_Table& Members();
    QString Class_Name() const override { return Identity().Class_Name; }

    List_Module& Module() const { return module_; }
    Entry_Edit* XP_Text() const { return edit_; }
    UVO_2013_Button_* Down_Button() const { return down_; }
    const std::vector<UVO_2013_Line_*>& Lines() const { return lines_; }  // links, oben, unten, rechts
    const List_Items& cbo_sort() const { return sort_; }
    const List_Items& cbo_unsort() const { return unsort_; }
    List_Popup* Popup() const { return popup_; }
    bool List_Opened() const { return list_opened_; }
    Ole_Timer& tmr();

    // Properties.
    void Let_Auto_LockedColor(bool v) override;
    OLE_COLOR BackColor() const { return Surface_BackColor(); }
    void Let_BackColor(OLE_COLOR v);
    OLE_COLOR BackColor_Text() const { return back_text_; }
    void Let_BackColor_Text(OLE_COLOR v);
    OLE_COLOR BackColor_List() const { return back_list_; }
    void Let_BackColor_List(OLE_COLOR v);
    OLE_COLOR BackColor_Down() const { return down_->BackColor(); }
    void Let_BackColor_Down(OLE_COLOR v);
    OLE_COLOR ForeColor_List() const { return fore_list_; }
    void Let_ForeColor_List(OLE_COLOR v);
    int32_t List_Add_Width() const { return list_add_width_; }
    void Let_List_Add_Width(int32_t v);
    OLE_COLOR ForeColor_Text() const { return fore_color_text_; }
    void Let_ForeColor_Text(OLE_COLOR v);
    Ole_Error Let_Alignment(int32_t v) override;
    bool Enabled() const { return enabled_; }
    void Let_Enabled(bool v);
    bool Enabled_Down() const { return enabled_down_; }
    void Let_Enabled_Down(bool v);
    QString Text() const { return edit_->text(); }
    void Let_Text(const QString& v) { Text_Zeigen(v); }
    bool Sorted() const { return sorted_; }
    void Let_Sorted(bool v) { sorted_ = v; }
    bool IsDropped() const;
    Font_Ref Font() const { return edit_font_; }
    void Set_Font(const Font_Ref& v);
    bool FontBold() const { return edit_font_ && edit_font_->Bold; }
    void Let_FontBold(bool v);
    QString FontName() const { return edit_font_ ? edit_font_->Name : QString(); }
    void Let_FontName(const QString& v);
    bool FontItalic() const { return edit_font_ && edit_font_->Italic; }
    void Let_FontItalic(bool v);
    float FontSize() const { return edit_font_ ? static_cast<float>(edit_font_->Size) : 0.0f; }
    void Let_FontSize(float v);
    bool FontStrikethru() const { return edit_font_ && edit_font_->Strikethrough; }
    void Let_FontStrikethru(bool v);
    bool FontUnderline() const { return edit_font_ && edit_font_->Underline; }
    void Let_FontUnderline(bool v);
    QString ToolTipText() const { return edit_->toolTip(); }
    void Let_ToolTipText(const QString& v);
    Picture_Ref MouseIcon() const { return edit_mouse_icon_; }
    void Set_MouseIcon(const Picture_Ref& v);
    int16_t MousePointer() const { return edit_mouse_pointer_; }
    void Let_MousePointer(int16_t v);
    Ole_Error Let_BorderStyle(int32_t v) override;
    int32_t ButtonStyle() const;
    void Let_ButtonStyle(int32_t v);
    bool Locked() const { return edit_->isReadOnly(); }
    void Let_Locked(bool v);
    int32_t ListCount() const { return Active().Count(); }
    void Let_BorderDraw(bool v) override;
    int32_t Listindex() const { return Active().Selected(); }
    int32_t ItemData() const { return Active().Data(Active().Selected()); }
    void Let_BackColor_Auto_Change(bool v) override;

    // Methods.
    Q_INVOKABLE void DropDown();
    Q_INVOKABLE QString Set_ListIndex(int32_t Listindex);
    // error: Invalid_Property_Value (nothing changed) for an index below -1.
    QString Set_ListIndex(int32_t Listindex, Ole_Error& error);
    Q_INVOKABLE QString Set_ListItemData(int32_t ItemData);
    // The index of the entry selected, and 0 when there is none, as hosts
    // expect; found tells the two cases apart for callers that need it.
    Q_INVOKABLE int32_t Set_ListItem(const QString& ListItem);
    int32_t Set_ListItem(const QString& ListItem, bool& found);
    Q_INVOKABLE bool Set_ListItem_Text(int32_t Index, const QString& Item);
    Q_INVOKABLE void Clear();
    // Invalid_Property_Value (nothing added) for an index past the end.
    Q_INVOKABLE Ole_Error AddItem(const QString& Item, int32_t ItemData = 0, int32_t Index = 0);
    Q_INVOKABLE void Set_Size();

    // How many times the layout ran (tests).
    int Layout_Count() const { return layout_count_; }

signals:
    void Click(QString& Item, int32_t& ItemData, int32_t& Index);
    void Closed(QString& Item, int32_t& ItemData, int32_t& Index);
    void OpenList();

protected:
    void UserControl_Initialize() override;
    void UserControl_InitProperties() override;
    void UserControl_ReadProperties(const Property_Bag& bag) override;
    void UserControl_WriteProperties(Property_Bag& bag) override;
    void Relayout() override { Set_Size(); }
    void UserControl_Resize() override { Set_Size(); }
    void UserControl_Show() override;
    void UserControl_Terminate() override;
    void focusInEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    List_Items& Active() { return sorted_ ? sort_ : unsort_; }
    const List_Items& Active() const { return sorted_ ? sort_ : unsort_; }
    void Selection_Changed(int32_t index);
    void Watch_Tick();
    void Apply_Edit_Colors();
    void Text_Colour_Locked_Rule();
    void Text_Colour_Short_Rule();
    void Background_Rule();
    // A text written into the edit field shows from its start, as the edit
    // control of old did (Qt's would show its end: a long line name lost its
    // beginning); written while the field has the focus with its whole text
    // selected, it comes in selected.
    void Text_Zeigen(const QString& text);
    int16_t Margin_For_Alignment() const;
    void Apply_Edit_Font();
    template <typename F>
    void Change_Fonts(F change, const char* name, bool layout);
    bool Edit_Key_Press(QKeyEvent* event);
    void Child_Mouse(QWidget* child, QMouseEvent* event, Entry_Edit::Mouse kind);

    List_Module& module_;
    Entry_Edit* edit_;
    UVO_2013_Button_* down_ = nullptr;
    std::vector<UVO_2013_Line_*> lines_;
    List_Items sort_{true}, unsort_{false};
    List_Popup* popup_ = nullptr;
    std::unique_ptr<Ole_Timer> tmr_;
    QPointer<QWidget> focus_widget_;

    OLE_COLOR fore_color_text_ = 0;
    int32_t list_add_width_ = 0;
    bool enabled_down_ = true;
    bool sorted_ = false;
    bool enabled_ = true;
    OLE_COLOR locked_fore_color_ = Ole_RGB(77, 97, 133);
    bool list_opened_ = false;
    bool sizing_ = false;
    bool setting_tooltip_ = false;
    int layout_count_ = 0;

    OLE_COLOR back_text_ = Ole_RGB(255, 255, 255);
    OLE_COLOR edit_fore_ = 0;
    Font_Ref edit_font_;
    Picture_Ref edit_mouse_icon_;
    int16_t edit_mouse_pointer_ = 0;
    // What the item lists hold besides their entries (both lists alike).
    OLE_COLOR back_list_ = Ole_System_Color(Sys_Color::Window);
    OLE_COLOR fore_list_ = Ole_System_Color(Sys_Color::Window_Text);
    Font_Ref list_font_;
    QString list_tooltip_;
    Picture_Ref list_mouse_icon_;
    int16_t list_mouse_pointer_ = 0;
};
