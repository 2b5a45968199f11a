#pragma once
// The section page on screen: the start manhole, the section and the end
// manhole in three columns, each control in the page's tab order. It maps
// the page model onto its controls (only what changed since the last time)
// and hands the controls' events to the page's handlers; it holds no state
// of its own beyond the controls.
//
// Focus and Enter as in every form inside the main window (Seiten_Formular):
// the field that loses the focus is committed after the control has
// applied its decimals and bounds, then the field that gains it keeps its
// text. Focus moves of window activation and popups neither commit nor keep.
#include "common/Message.h"
#include "controls/entry/Entry_Module.h"
#include "controls/entry/list/UVO_2013_List.h"
#include "controls/switch/Switch_Module.h"
#include "editor/Abmessungen.h"
#include "editor/Haltungsseite_Modell.h"
#include "editor/Haltungsseite_Aktionen.h"
#include "editor/Haltungsseite_Steuerung.h"
#include "editor/widgets/Seiten_Formular.h"

#include <QHash>
#include <array>
#include <map>
#include <memory>

class Aufgeschobener_Fokus;
class QLabel;
class Ole_Control;
class Projekt_Dokument;

class Fenster_Dienste;

class Haltungsseite_Widget : public Seiten_Formular, public Haltungsseite_Fenster, public Abmessungen_Anzeige {
    Q_OBJECT
public:
    // The page shows seite; its handlers read the document's records, change
    // them by the page's typed edits through it and commit through protokoll
    // into ziel. zeigen shows the current section (Set_Values into the model,
    // then Anzeigen); the page calls it for navigation.
    Haltungsseite_Widget(Projekt_Dokument& dokument, Haltungsseite_Modell& seite, Feld_Protokoll& protokoll,
                         Feld_Protokoll_Ziel& ziel, std::function<void()> zeigen, Control_Environment env,
                         QWidget* parent = nullptr);
    ~Haltungsseite_Widget() override;

    // Maps the model onto the controls; code writes raise no handler.
    void Anzeigen();
    // Fills the line chooser from the records (one entry per line, its
    // trimmed name, the line index as item data) and selects the current line.
    void Strang_in_List();
    // Commits the field being edited, if it changed, and keeps its new text:
    // for a save or a command that acts on the records while a field still
    // has the focus.
    void Offene_Eingabe_Übernehmen() { Eingabe_Festhalten(); }

    Haltungsseite_Steuerung& Steuerung() { return *steuerung_; }
    Haltungsseite_Aktionen& Aktionen() { return *aktionen_; }
    // The window services the dimensions dialog takes its placement, font
    // and scale from (the main window's); without them it opens as designed.
    void Dienste_Setzen(Fenster_Dienste* dienste) { dienste_ = dienste; }
    // Opens the help on a topic (F1 in the dimensions dialog); may be empty.
    std::function<void(const QString& thema)> Hilfe;
    Ole_Control* Control(Feld f) const { return controls_[static_cast<std::size_t>(f)]; }
    QLabel* Ergebnis_Label(Feld f) const;
    QLabel* Label_(int n) const;
    // How many control properties the last Anzeigen wrote (benchmarks, tests).
    int Letzte_Schreibvorgänge() const { return schreibvorgänge_; }

    // Haltungsseite_Fenster
    void Set_Values() override;
    bool Set_Focus_Safe(Feld f) override;
    void Next_Focus() override;
    QString Active_Control() const override;
    bool Is_Visible(Feld f) const override;
    void Focus_Later(Feld f) override;
    void Modell_Zeigen() override;

    // Abmessungen_Anzeige
    void Abmessungen_Zeigen(Abmessungen_Modell& modell, int32_t x, int32_t y) override;
    void Knopf_Ecke(bool ende, int32_t& x, int32_t& y) override;

protected:
    // Seiten_Formular
    bool Ist_Eingabe(int feld) const override;
    void Feld_Verlassen(int feld, int neu) override;
    void Feld_Betreten(int feld) override;
    void Enter(int feld, bool liste) override;
    bool Fokus_Abgeben(int feld) override;

private:
    friend class Haltungsseite_Aufbau;
    void Aufbauen();
    void Verbinden();
    Feld Feld_Von(QWidget* w) const;
    QString Control_Text(Feld f) const;
    void Fokus_Wunsch_Erfüllen();

    const Projekt& projekt_;  // the document's, to read
    Haltungsseite_Modell& seite_;
    Feld_Protokoll& protokoll_;
    std::function<void()> zeigen_;
    Scripted_Messages ohne_anzeige_;  // where the environment gives no message service
    std::unique_ptr<Haltungsseite_Steuerung> steuerung_;
    std::unique_ptr<Haltungsseite_Aktionen> aktionen_;
    Fenster_Dienste* dienste_ = nullptr;

    Entry_Module entry_module_;
    List_Module list_module_;
    Switch_Module switch_module_;
    std::array<Ole_Control*, Feld_Anzahl> controls_{};
    std::array<QLabel*, Feld_Anzahl> ergebnisse_{};
    std::map<int, QLabel*> labels_;

    // What the controls show now, to write only what changed.
    std::array<Steuerelement, Feld_Anzahl> gezeigt_{};
    std::array<Beschriftung, Label_Anzahl> labels_gezeigt_{};
    bool erstes_mal_ = true;
    int schreibvorgänge_ = 0;

    std::unique_ptr<Aufgeschobener_Fokus> set_controll_;
    Feld focus_control_ = Feld::Anzahl;
};
