#pragma once
// What one recalculation needs besides the project: the message service (the
// one message box of the engine, the slope-rule note), the window it runs
// under and the settings that the main window gives in a GUI run and a batch
// run takes from its settings.
#include <QString>
#include <cstdint>
#include <optional>

class Berechnung_Stand;
class Message_Service;
class Rückmeldung;
struct Projekt;

// The main window as the recalculation sees it. A GUI main window forwards
// these to its section page, its catalogue timer and its quantity list; a
// batch run has no window and uses Fenster_Ohne_Anzeige.
class Fenster_Bindung {
public:
    virtual ~Fenster_Bindung() = default;
    // Takes the section page's fields into the records of the section the
    // page shows and of its two manholes (nothing when the page shows none).
    virtual void Get_Values(Projekt& projekt) = 0;
    // Shows the current section and its manholes on the section page again.
    virtual void Set_Values(Projekt& projekt) = 0;
    // The catalogue timer is paused for the whole run (its handler itself
    // recalculates) and switched on again at the end, whatever it was before.
    virtual void Mat_Timer_Anhalten() = 0;
    virtual void Mat_Timer_Starten() = 0;
    // The modified flag: the DA11 checks at the end of a run set it when they
    // brought a stored position number into the mask's form.
    virtual void set_Save(bool geändert) = 0;
};

// No window: the records are computed as they stand and nothing is shown.
class Fenster_Ohne_Anzeige final : public Fenster_Bindung {
public:
    void Get_Values(Projekt&) override {}
    void Set_Values(Projekt&) override {}
    void Mat_Timer_Anhalten() override {}
    void Mat_Timer_Starten() override {}
    void set_Save(bool) override {}
};

// Told which project parameters each record's calculation read
// (calc/Projektwerte.h): a Berechnung_Stand listens while it runs.
class Projektwerte_Ablage {
public:
    virtual ~Projektwerte_Ablage() = default;
    virtual void Haltung_Gelesen(int32_t strang_nr, int32_t haltung_nr, uint16_t werte) = 0;
    virtual void Schacht_Gelesen(int32_t strang_nr, int32_t schacht_nr, uint16_t werte) = 0;
};

struct Berechnung_Kontext {
    Message_Service* messages = nullptr;
    // The window the run belongs to; nullptr behaves like Fenster_Ohne_Anzeige.
    Fenster_Bindung* fenster = nullptr;
    // Where a run over the whole project reports its progress (one step per
    // section); nullptr: nowhere.
    Rückmeldung* rückmeldung = nullptr;
    // Decimals of the soil-disposal percentages: the main window's nine
    // percentage fields round to one decimal, and a window that shows them
    // passes its fields' setting here.
    int16_t DP_Dezimalstellen = 1;
    // Blanks between the section or manhole part and "Strang: '" in the title
    // line of a protocol: a whole number as text ("Print.ini" [RTF]
    // Print_Strang_Space, "8" when the key is missing).
    QString Print_Strang_Space = QStringLiteral("8");
    // The unusable OZ mask last reported, so that the message about it comes
    // once and not after every recalculation.
    std::optional<QString> DA11_Maske_Gemeldet;
    // False where nothing can read the protocols of the run (the batch run
    // saves none): the protocols stay empty and cost nothing, the results
    // are the same.
    bool Protokolle = true;
    // With a stand (below): the runs write no protocol text; a record's
    // protocol is written when a reader asks for it, from what the stand
    // kept of the run (calc/Protokoll_Abruf.h), the same text.
    bool Protokolle_Auf_Abruf = false;
    // What the last recalculation left, so that the one after an edit
    // recomputes only what the edit can reach (calc/Berechnung_Stand.h);
    // nullptr: every recalculation goes over the whole project.
    Berechnung_Stand* stand = nullptr;
    // Where the records' reads of project parameters go; nullptr: nowhere.
    Projektwerte_Ablage* gelesen = nullptr;
};

// The number of blanks that Print_Strang_Space stands for (its leading number,
// rounded; nothing negative).
int Strang_Space_Anzahl(const Berechnung_Kontext& kontext);
