#pragma once
// The manhole dimensions dialog " Schacht-Abmessungen": a small frameless
// modal window over its model (editor/Abmessungen.h) with the switch for a
// rectangular manhole, the five number fields, "Abbruch" and "Speichern".
// It maps the model onto its controls and the controls' events onto the
// model; Escape counts as "Abbruch", F1 opens the help.
#include "controls/entry/Entry_Module.h"
#include "controls/switch/Switch_Module.h"
#include "editor/Abmessungen.h"
#include "common/widgets/Rahmen.h"
#include "hosting/Ole_Form.h"

#include <functional>

class Fenster_Dienste;
class QLabel;
class UVO_2013_Button_;
class UVO_2013_Check_;
class UVO_2013_Text_;

class Abmessungen_Form : public Ole_Form {
    Q_OBJECT
public:
    // dienste may be null (no stored placement, no user font, no scaling).
    Abmessungen_Form(Abmessungen_Modell& modell, Control_Environment env, Fenster_Dienste* dienste, QWidget* owner);
    ~Abmessungen_Form() override;

    // The top-left corner in twips of the screen; 0 or less keeps the edge
    // where the stored placement put it.
    void Platzieren(int32_t x, int32_t y);
    // Shows the dialog modally; returns when it was hidden.
    void Zeigen();
    // The model's state into the controls.
    void Anzeigen();

    // The help (F1) with the dialog's topic; may be empty.
    std::function<void(const QString& thema)> Hilfe;

    UVO_2013_Check_* S_Rechteck_Check = nullptr;
    UVO_2013_Text_* S_Breite_Text = nullptr;
    UVO_2013_Text_* S_Länge_Text = nullptr;
    UVO_2013_Text_* S_Höhe_Text = nullptr;
    UVO_2013_Text_* S_WD_Text = nullptr;
    UVO_2013_Text_* S_zT_Text = nullptr;
    UVO_2013_Button_* OK = nullptr;
    UVO_2013_Button_* Cancel = nullptr;
    QLabel* Label_(int n) const;

    // The buttons as a click reaches them.
    void OK_Click();
    void Cancel_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void Aufbauen();
    void Verbinden();
    void Texte_Lesen();
    void Beschriftungen_Einpassen();
    void Focus_Changed(QWidget* alt, QWidget* neu);

    Abmessungen_Modell& modell_;
    Fenster_Dienste* dienste_;
    QWidget* owner_;
    Entry_Module entry_module_;
    Switch_Module switch_module_;
    QLabel* labels_[6] = {};
    Dialog_Schatten schatten_;
};
