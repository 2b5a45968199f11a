#pragma once
// The about window "Info": a band with the program's picture (at its own
// size, cut at the band's edges), the program's name, version and author,
// a button that opens the program's web page, and "Schließen". Its place is
// kept between runs.
#include "controls/entry/Entry_Module.h"
#include "controls/switch/Switch_Module.h"
#include "hosting/Ole_Form.h"

class Fenster_Dienste;
class Message_Service;
class Shell_Start;
class UVO_2013_Button_;
class UVO_2013_Line_;
class UVO_2013_Text_;
struct Umgebung;

class Info : public Ole_Form {
    Q_OBJECT
public:
    Info(const Umgebung& env, Fenster_Dienste& dienste, Shell_Start& shell, Message_Service& messages,
         QWidget* parent = nullptr);
    ~Info() override;

    UVO_2013_Text_* Programm_Name = nullptr;
    UVO_2013_Text_* Programm_Version = nullptr;
    UVO_2013_Text_* Programm_Autor = nullptr;
    UVO_2013_Button_* Internet = nullptr;
    UVO_2013_Button_* Cancel = nullptr;
    UVO_2013_Line_* IL1 = nullptr;
    QWidget* Bild = nullptr;
    // The picture shown in the band (null when there is none).
    const QImage& Band_Bild() const { return bild_; }

    void Internet_Click();
    void Cancel_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    const Umgebung& env_;
    Fenster_Dienste& dienste_;
    Shell_Start& shell_;
    Message_Service& messages_;
    Switch_Module switch_module_;
    Entry_Module entry_module_;
    QImage bild_;
};

// The author the window names.
inline const QString Programm_Autor_Text = QStringLiteral("KORVAT-Softwareentwicklung");

// Shows Info modally over owner and removes it afterwards.
void Show_Info(const Umgebung& env, Fenster_Dienste& dienste, Shell_Start& shell, Message_Service& messages,
               QWidget* owner);
