#pragma once
// The text box with two spin buttons at its right end that step the number
// in the field up or down by an increment: once per click, and while a
// button is held again after 200, 150 and 100 ms and then every 50 ms, until
// it is released or a bound stops it. The host hears the start, every step
// and the end of a spin.
#include "controls/entry/widgets/Text_Control.h"
#include "hosting/Com_Registry.h"
#include "hosting/Member_Table.h"

// The spin box library's module data: its own Initializing flag and locked
// colour, and the module of the buttons it places.
struct Spin_Module : Entry_Module {
    Switch_Module Buttons;
};

class UVO_2013_TextSpin_ : public Text_Control {
    Q_OBJECT
    // The whole interface in its own order (it interleaves the spin box's
    // members with those it shares with the text box).
    Q_PROPERTY(int32_t BorderStyle READ BorderStyle WRITE Let_BorderStyle)
    Q_PROPERTY(OLE_COLOR Text_BackColor READ Text_BackColor WRITE Let_Text_BackColor)
    Q_PROPERTY(OLE_COLOR BackColor READ BackColor WRITE Let_BackColor)
    Q_PROPERTY(OLE_COLOR ForeColor READ ForeColor WRITE Let_ForeColor)
    Q_PROPERTY(QString Spin_Increment READ Spin_Increment WRITE Let_Spin_Increment)
    Q_PROPERTY(int16_t NachKomma READ NachKomma WRITE Let_NachKomma)
    Q_PROPERTY(bool Enabled READ Enabled WRITE Let_Enabled)
    Q_PROPERTY(bool Auto_LockedColor READ Auto_LockedColor WRITE Let_Auto_LockedColor)
    Q_PROPERTY(bool Locked READ Locked WRITE Let_Locked)
    Q_PROPERTY(Font_Ref Font READ Font WRITE Set_Font)
    Q_PROPERTY(int32_t Alignment READ Alignment WRITE Let_Alignment)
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
    Q_PROPERTY(int32_t hWnd READ hWnd)
    Q_PROPERTY(bool BorderDraw READ BorderDraw WRITE Let_BorderDraw)
    Q_PROPERTY(OLE_COLOR BorderColor READ BorderColor WRITE Let_BorderColor)
    Q_PROPERTY(bool AutoHeight READ AutoHeight WRITE Let_AutoHeight)
    Q_PROPERTY(int16_t add_TextTop READ add_TextTop WRITE Let_add_TextTop)
    Q_PROPERTY(int16_t add_TextLeft READ add_TextLeft WRITE Let_add_TextLeft)
    Q_PROPERTY(OLE_COLOR BackColor_UpDown READ BackColor_UpDown WRITE Let_BackColor_UpDown)
    Q_PROPERTY(bool BackColor_Auto_Change READ BackColor_Auto_Change WRITE Let_BackColor_Auto_Change)

public:
    explicit UVO_2013_TextSpin_(Spin_Module& module, QWidget* parent = nullptr);

    static const Class_Identity& Identity();
    static const Member_Table& Members();
    QString Class_Name() const override { return Identity().Class_Name; }

    QString Spin_Increment() const { return spin_increment_; }
    void Let_Spin_Increment(const QString& v);
    OLE_COLOR BackColor_UpDown() const;
    void Let_BackColor_UpDown(OLE_COLOR v);
    void Let_Enabled(bool v) override;

    void Redraw_Button() override;

    UVO_2013_Button_* Up_Button() const { return up_; }
    UVO_2013_Button_* Down_Button() const { return down_; }
    UVO_2013_Line_* Line_mitte() const { return Lines().back(); }
    // The repeat timer; made on first use from the host's timers.
    Ole_Timer& Spin_Timer();
    bool Up_Pressed() const { return up_pressed_; }
    bool Down_Pressed() const { return down_pressed_; }

signals:
    void SpinStart(double Start_Value);
    void Spining(double new_Value);
    void SpinEnd(double End_Value);

protected:
    void UserControl_Initialize() override;
    void UserControl_InitProperties() override;
    void UserControl_ReadProperties(const Property_Bag& bag) override;
    void UserControl_WriteProperties(Property_Bag& bag) override;
    void UserControl_Terminate() override;
    void Enter_Rules() override;
    void After_Range_Message() override;
    void Place_Lines(int W, int H) override;
    bool Read_One(const QString& key, const QVariant& value) override;
    QVariant Key_Value(const QString& key) const override;

private:
    void Press(bool up);
    void Release(bool up);
    void Spin_Step();

    Spin_Module& spin_module_;
    UVO_2013_Button_* up_ = nullptr;
    UVO_2013_Button_* down_ = nullptr;
    std::unique_ptr<Ole_Timer> timer_;
    QString spin_increment_ = QStringLiteral("1");
    bool up_pressed_ = false;
    bool down_pressed_ = false;
};
