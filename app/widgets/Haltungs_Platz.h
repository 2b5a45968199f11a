#pragma once
// Page 2 (editor/widgets/Haltungs_Seite.h) in the main window's second page
// slot: the window's calls on a page handed to it, and what page 2 asks of
// the window (Haltungsseite_Hauptfenster) answered by the window. The
// section page's INGRADA and GEOgraf buttons with their pick lists
// (links/widgets/INGRADA_Anschluss.h) are placed on the page here, and the
// window's INGRADA calls go to them.
#include "app/widgets/Hauptfenster_Seite.h"
#include "editor/widgets/Haltungs_Seite.h"

#include <memory>

class DIN_EN_1610;
class INGRADA_Anschluss;

class Haltungs_Platz : public Hauptfenster_Seite {
public:
    // Builds page 2 with the window's page context, its session and its
    // commit protocol, and the INGRADA buttons on it.
    explicit Haltungs_Platz(DIN_EN_1610& fenster);
    ~Haltungs_Platz() override;

    Haltungs_Seite& Seite() { return *seite_; }
    // The INGRADA and GEOgraf buttons with the pick lists.
    INGRADA_Anschluss& INGRADA() { return *ingrada_; }

    QWidget* Widget() override { return seite_->Widget(); }
    QWidget* Fokus_Beim_Laden() override { return seite_->Fokus_Beim_Laden(); }
    QWidget* Fokus_Nach_Wechsel() override { return seite_->Fokus_Nach_Wechsel(); }
    void Änderungen_Übernehmen() override { seite_->Änderungen_Übernehmen(); }
    void Strang_in_List(const Projekt&) override { seite_->Strang_in_List(); }
    // The window hands its document, the one the page was built with.
    void Get_Values(Projekt_Dokument&) override { seite_->Get_Values(Behalten::Nein); }
    void Set_Values(const Projekt& projekt) override { seite_->Set_Values(projekt); }
    void INGRADA_Knöpfe(bool dir_get, bool pick) override;
    void INGRADA_Set_Dir(const QString& ordner) override;
    void INGRADA_Clear() override;

private:
    // Haltungsseite_Hauptfenster, answered by the window.
    class Fenster_Antwort;
    std::unique_ptr<Fenster_Antwort> antwort_;  // outlives the page
    std::unique_ptr<Haltungs_Seite> seite_;
    std::unique_ptr<INGRADA_Anschluss> ingrada_;  // its buttons stand on the page: it goes first
};
