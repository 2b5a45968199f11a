#pragma once
// The CD installer's window: the setup picture and three pages over the
// installer's model (choice of the kind, target folder, copy run). It only
// shows the model's state and forwards clicks and keys.
#include "controls/entry/Entry_Module.h"
#include "controls/switch/Switch_Module.h"
#include "hosting/Ole_Form.h"

class Installation;
class QLabel;
class UVO_2013_Bar_;
class UVO_2013_Button_;
class UVO_2013_Frame_;
class UVO_2013_Text_;

class Install_Fenster : public Ole_Form {
    Q_OBJECT
public:
    explicit Install_Fenster(Installation& model, Control_Environment env = Control_Environment::Desktop(),
                             QWidget* parent = nullptr);

    // Shows the model's page, captions, texts and progress.
    void Anzeigen();

    QLabel* Setup_Bild = nullptr;
    UVO_2013_Button_* Einzelplatz = nullptr;
    UVO_2013_Button_* Netzwerk = nullptr;
    UVO_2013_Button_* Beenden = nullptr;
    UVO_2013_Frame_* Verzeichnis_Frame = nullptr;
    UVO_2013_Text_* Verzeichnis_Text = nullptr;
    UVO_2013_Button_* Verzeichnis_Auswahl = nullptr;
    QLabel* ben_Speicher_Text = nullptr;
    QLabel* vor_Speicher_Text = nullptr;
    UVO_2013_Frame_* Install_Frame = nullptr;
    QLabel* Vorgang = nullptr;
    QLabel* Orginal_Datei = nullptr;
    QLabel* Ziel_Datei = nullptr;
    UVO_2013_Bar_* Progress = nullptr;
    UVO_2013_Button_* Install_Button = nullptr;
    UVO_2013_Button_* Abbruch = nullptr;
    UVO_2013_Button_* Zurück = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Installation& model_;
    Switch_Module buttons_, frames_;
    Entry_Module texts_;
};
