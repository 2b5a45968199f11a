#pragma once
// What one recalculation needs besides the project: the message service (the
// one message box of the engine, the slope-rule note), the feedback channel
// and the settings that the main window gives in a GUI run and a batch run
// takes from its settings. The engine reads no window: whoever runs it has
// put what the windows hold into the records before, and tells them
// afterwards what the run did (Berechnung_Ergebnis, calc/Berechnung.h).
#include <QString>
#include <cstdint>
#include <optional>

class Berechnung_Stand;
class Message_Service;
class Rückmeldung;
struct Projekt;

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
