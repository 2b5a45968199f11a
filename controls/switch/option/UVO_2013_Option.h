#pragma once
// The suite's option button: the check box with round marks and a Boolean
// Value, for an exclusive choice. A click selects it and never clears it;
// selecting it (by a click or by writing a non-zero Value) first clears the
// other options of its group: the controls of the same window whose type
// name contains "Option" and whose container bears the same Name.
#include "controls/switch/check/UVO_2013_Check.h"

class UVO_2013_Option_ : public UVO_2013_Check_ {
    Q_OBJECT
    // The check box's interface in its declared order, Value a 16-bit Boolean.
    Q_PROPERTY(OLE_COLOR BackColor READ BackColor WRITE Let_BackColor)
    Q_PROPERTY(bool BackColor_Auto_Ambiente READ BackColor_Auto_Ambiente WRITE Let_BackColor_Auto_Ambiente)
    Q_PROPERTY(bool BackColor_Icon READ BackColor_Icon WRITE Let_BackColor_Icon)
    Q_PROPERTY(int16_t Value READ Value WRITE Let_Value)
    Q_PROPERTY(int32_t Alignment READ Alignment WRITE Let_Alignment)
    Q_PROPERTY(bool Farbverlauf READ Farbverlauf WRITE Let_Farbverlauf)
    Q_PROPERTY(bool BorderDraw READ BorderDraw WRITE Let_BorderDraw)
    Q_PROPERTY(int16_t Picture_Add_X READ Picture_Add_X WRITE Let_Picture_Add_X)
    Q_PROPERTY(int16_t Text_Add_X READ Text_Add_X WRITE Let_Text_Add_X)
    Q_PROPERTY(int16_t Text_Add_Y READ Text_Add_Y WRITE Let_Text_Add_Y)
    Q_PROPERTY(int16_t Picture_Add_Y READ Picture_Add_Y WRITE Let_Picture_Add_Y)
    Q_PROPERTY(int32_t Style READ Style WRITE Let_Style)
    Q_PROPERTY(bool Enabled READ Enabled WRITE Let_Enabled)
    Q_PROPERTY(Font_Ref Font READ Font WRITE Set_Font)
    Q_PROPERTY(Font_Ref Font_Focus READ Font_Focus WRITE Set_Font_Focus)
    Q_PROPERTY(OLE_COLOR ForeColor READ ForeColor WRITE Let_ForeColor)
    Q_PROPERTY(OLE_COLOR from_Color READ from_Color WRITE Let_from_Color)
    Q_PROPERTY(OLE_COLOR BorderColor READ BorderColor WRITE Let_BorderColor)
    Q_PROPERTY(OLE_COLOR to_Color READ to_Color WRITE Let_to_Color)
    Q_PROPERTY(int32_t hWnd READ hWnd)
    Q_PROPERTY(Picture_Ref MouseIcon READ MouseIcon WRITE Set_MouseIcon)
    Q_PROPERTY(int16_t MousePointer READ MousePointer WRITE Let_MousePointer)
    Q_PROPERTY(Picture_Ref Picture READ Picture WRITE Set_Picture)
    Q_PROPERTY(Picture_Ref SwitchPicture READ SwitchPicture WRITE Set_SwitchPicture)
    Q_PROPERTY(QString Caption READ Caption WRITE Let_Caption)
    Q_PROPERTY(QString SwitchCaption READ SwitchCaption WRITE Let_SwitchCaption)
    Q_PROPERTY(bool ShowFocus READ ShowFocus WRITE Let_ShowFocus)

public:
    explicit UVO_2013_Option_(Switch_Module& module, QWidget* parent = nullptr);

    static const Class_Identity& Identity();
    static const Member_Table& Members();
    QString Class_Name() const override { return Identity().Class_Name; }

    // A 16-bit Boolean: any non-zero value is selected; a click sets -1.
    int16_t Value() const { return m_Value; }
    // A non-zero value first clears the group; raises no event.
    void Let_Value(int16_t v);

    // Sets Value False on every option of the group, this one included. A
    // control of the group that cannot take the write is passed over, so the
    // options after it are still cleared.
    void set_all_Option_False();

protected:
    QString Default_Caption() const override { return QStringLiteral("Option"); }
    void Read_Value(const Property_Bag& bag) override;
    QVariant Value_Variant() const override;
    bool Stored_Focus_Font_Bold() const override { return false; }
    void On_Click() override;
    void Hover_Tick() override;
};
