#pragma once
// The printers of this computer: the queues of the print system as Qt lists
// them (CUPS), each with its device URI as port, its make and model as
// driver (the driver version is that text's FNV-1a hash, so a new driver
// invalidates the stored settings), its paper sizes numbered as the old
// paper numbers (QPageSize::windowsId), its resolutions and colour modes;
// paper sources are not known ("keine Angaben"). The printer "KORVAT PDF"
// is always there, last, and is the default when the system has none.
// The driver's own dialog is Drucker_Eigenschaften: the printer's sheets and
// the orientation, what a job takes of its settings. The list is read when
// the service is made and again by Neu_Lesen, which the print dialog calls
// each time it opens, so a queue added meanwhile is offered.
#include "print/Drucker_Dienst.h"

#include <functional>

class Drucker_Eigenschaften;
class QWidget;

class Qt_Drucker_Dienst final : public Beschriebene_Drucker {
public:
    Qt_Drucker_Dienst();

    // The print system's queues and its default read anew.
    void Neu_Lesen();

    // The owner window of the settings dialog (null: the active window).
    QWidget* Fenster = nullptr;
    // Tests answer the settings dialog (accept or reject it) in place of the user.
    std::function<void(Drucker_Eigenschaften&)> Bei_Eigenschaften;

    // The print system's queues as described printers (without "KORVAT PDF").
    static std::vector<Drucker_Beschreibung> Warteschlangen();
};
