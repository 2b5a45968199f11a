#pragma once
// The line-import window " Import" over its model: the grid Strang_List,
// "importieren" and "Abbruch". The close box counts as "Abbruch"; F1 opens
// the help wherever the focus is. It reads no file and changes no project.
#include "controls/switch/Switch_Module.h"
#include "grid/Grid_Menu.h"
#include "hosting/Ole_Form.h"

#include <functional>

class Fenster_Dienste;
class Grid_Control;
class Import_Form_Modell;
class UVO_2013_Button_;

class Import_Form : public Ole_Form {
    Q_OBJECT
public:
    // hilfe: F1 (may be empty).
    Import_Form(Import_Form_Modell& modell, Fenster_Dienste& dienste, std::function<void()> hilfe,
                QWidget* parent = nullptr);
    ~Import_Form() override;

    Grid_Control* Strang_List = nullptr;
    UVO_2013_Button_* Strang_einfügen = nullptr;
    UVO_2013_Button_* Cancel = nullptr;

    void Strang_einfügen_Click();
    void Cancel_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Import_Form_Modell& modell_;
    Fenster_Dienste& dienste_;
    std::function<void()> hilfe_;
    Switch_Module switch_module_;
    Grid_Menu menu_;
};
