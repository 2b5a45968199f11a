#pragma once
// The shortcut creator's window: the setup picture, "Beenden" in its upper
// right corner, the frame with the three switches and the button that
// creates the entries, over the shortcut creator's model.
#include "controls/switch/Switch_Module.h"
#include "hosting/Ole_Form.h"

class QLabel;
class UVO_2013_Button_;
class UVO_2013_Check_;
class UVO_2013_Frame_;
class UVO_2013_Line_;
class Verknuepfung;

class Link_Fenster : public Ole_Form {
    Q_OBJECT
public:
    explicit Link_Fenster(Verknuepfung& model, Control_Environment env = Control_Environment::Desktop(),
                          QWidget* parent = nullptr);

    void Anzeigen();

    QLabel* Setup_Bild = nullptr;
    UVO_2013_Button_* Beenden = nullptr;
    UVO_2013_Frame_* Verknüpfung_Frame = nullptr;
    UVO_2013_Check_* Desktop = nullptr;
    UVO_2013_Check_* Startmenue = nullptr;
    UVO_2013_Line_* UVO_2013_Line_1 = nullptr;
    UVO_2013_Check_* All_Users = nullptr;
    UVO_2013_Button_* Verknüpfung_erzeugen = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Verknuepfung& model_;
    Switch_Module buttons_, checks_, frames_;
};
