#pragma once
// The dialog "Bodendeponie Haltung": a section's own soil-disposal settings,
// a small frameless modal window over its model (grundeinstellungen/
// Deponie_Haltung.h), opened by the section page's button DP_H_Button and
// by switching its override DP_H_Check on (the main window wires both).
// Escape counts as "Abbruch".
#include "controls/entry/Entry_Module.h"
#include "controls/switch/Switch_Module.h"
#include "grundeinstellungen/Deponie_Haltung.h"
#include "common/widgets/Rahmen.h"
#include "hosting/Ole_Form.h"

#include <QHash>

class Fenster_Dienste;
class UVO_2013_Button_;

class DP_H_Form : public Ole_Form, private Deponie_Haltung_Fenster {
    Q_OBJECT
public:
    // The design's size in twips.
    static constexpr int Breite_Twips = 4176;
    static constexpr int Höhe_Twips = 4980;

    // dienste may be null (no stored placement, no user font, no scaling).
    DP_H_Form(Deponie_Haltung& modell, Control_Environment env, Fenster_Dienste* dienste, QWidget* owner);
    ~DP_H_Form() override;

    // The top-left corner in twips of the screen; 0 or less keeps the edge
    // where the stored placement put it. The dialog stays inside the work
    // area of the screen it lands on.
    void Platzieren(int32_t x, int32_t y);
    // Right of the button that opens it, overlapping it by 2 pixels, its
    // bottom level with the button's: placed by the height it is shown at
    // (the user's font and the screen scale it), not the designed one.
    void Neben_Knopf(const QWidget* knopf);
    // Shows the dialog modally; returns when it was hidden.
    void Zeigen();
    // The model's state into the controls.
    void Anzeigen();

    Ole_Control* Control(GF f) const { return controls_.value(f); }
    UVO_2013_Button_* OK = nullptr;
    UVO_2013_Button_* Cancel = nullptr;
    // The fields' texts into the model (before "Speichern").
    void Texte_Lesen();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void Aufbauen();
    void Verbinden();
    GF Feld_Von(QWidget* w) const;
    // Deponie_Haltung_Fenster
    void Set_Focus_Safe(GF f) override;
    void Speichern_Fokus() override;
    void Next_Focus() override;
    QString Active_Control() const override;
    void Verbergen() override { hide(); }

    Deponie_Haltung& modell_;
    Fenster_Dienste* dienste_;
    QWidget* owner_;
    Entry_Module entry_module_;
    Switch_Module switch_module_;
    QHash<GF, Ole_Control*> controls_;
    QHash<QObject*, GF> felder_;
    Dialog_Schatten schatten_;
};
