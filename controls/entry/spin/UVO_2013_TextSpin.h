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
    // Its own properties; Members() names the interface's order (it
    // interleaves them with those it shares with the text box).
    Q_PROPERTY(QString Spin_Increment READ Spin_Increment WRITE Let_Spin_Increment)
    Q_PROPERTY(OLE_COLOR BackColor_UpDown READ BackColor_UpDown WRITE Let_BackColor_UpDown)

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
