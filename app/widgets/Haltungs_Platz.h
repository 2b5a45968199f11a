#pragma once
// Page 2 (editor/widgets/Haltungsseite.h) in the main window's second page
// slot: the page's life cycle handed to it, and what page 2 asks of the
// window (Haltungsseite_Hauptfenster) answered by the window. The section
// page's INGRADA and GEOgraf buttons with their pick lists
// (links/widgets/INGRADA_Anschluss.h) are placed on the page here and follow
// the records' INGRADA folder whenever page 1 shows it anew (the document's
// INGRADA_Folder_Changed), telling the document what page 1's folder field
// and button show of it, and the section's soil-disposal override switch
// and button are wired to the dialog "Bodendeponie Haltung"
// (grundeinstellungen/widgets/DP_H_Form.h).
#include "app/widgets/Hauptfenster_Seite.h"
#include "editor/widgets/Haltungsseite.h"

#include <memory>

class DIN_EN_1610;
class INGRADA_Anschluss;

class Haltungs_Platz : public Hauptfenster_Seite {
public:
    // Builds page 2 with the window's page context, its session and its
    // commit protocol, and the INGRADA buttons on it.
    explicit Haltungs_Platz(DIN_EN_1610& fenster);
    ~Haltungs_Platz() override;

    Haltungsseite& Seite() { return *seite_; }
    // The INGRADA and GEOgraf buttons with the pick lists.
    INGRADA_Anschluss& INGRADA() { return *ingrada_; }

    QWidget* Widget() override { return seite_->Widget(); }
    void Strang_in_List(const Projekt&) override { seite_->Strang_in_List(); }
    void Set_Values(const Projekt& projekt) override { seite_->Set_Values(projekt); }
    // Chosen, the page enables its pick buttons when the INGRADA folder holds
    // the manholes' table.
    void Laden(const Projekt& projekt) override;
    QWidget* Fokus_Beim_Laden() override { return seite_->Fokus_Beim_Laden(); }
    QWidget* Fokus_Nach_Wechsel() override { return seite_->Fokus_Nach_Wechsel(); }
    void Änderungen_Übernehmen() override { seite_->Änderungen_Übernehmen(); }

private:
    // The override switch and the button of the section's soil disposal:
    // the dialog, whose commit goes through the window's commit target.
    void Bodendeponie_Verbinden(DIN_EN_1610& fenster);

    // Haltungsseite_Hauptfenster, answered by the window.
    class Fenster_Antwort;
    std::unique_ptr<Fenster_Antwort> antwort_;  // outlives the page
    std::unique_ptr<Haltungsseite> seite_;
    std::unique_ptr<INGRADA_Anschluss> ingrada_;  // its buttons stand on the page: it goes first
};
