#pragma once
// The pipe-catalogue window over its model: the grid Mat as tall as the
// work area allows and "Schließen" at the bottom right. F1 opens the help
// wherever the focus is; the right mouse button offers " bearbeiten" and
// the exports.
#include "controls/switch/Switch_Module.h"
#include "grid/Grid_Menu.h"
#include "hosting/Ole_Form.h"

#include <functional>

class Fenster_Dienste;
class Grid_Control;
class Rohrtypen_Modell;
class UVO_2013_Button_;

class Rohrtypen_Form : public Ole_Form {
    Q_OBJECT
public:
    Rohrtypen_Form(Rohrtypen_Modell& modell, Fenster_Dienste& dienste, std::function<void()> hilfe,
                   QWidget* parent = nullptr);
    ~Rohrtypen_Form() override;

    Grid_Control* Mat = nullptr;
    UVO_2013_Button_* Cancel = nullptr;

    void Cancel_Click();
    // The caption follows the model's (after an edit).
    void Caption_Zeigen();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Rohrtypen_Modell& modell_;
    Fenster_Dienste& dienste_;
    std::function<void()> hilfe_;
    Switch_Module switch_module_;
    Grid_Menu menu_;
};
