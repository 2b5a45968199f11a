#pragma once
// Page 1 (grundeinstellungen/widgets/Grundeinstellungen_Seite.h) in the main
// window's first page slot: the page's life cycle handed to it, and what
// page 1 asks of the window (its help) answered by the window (the other
// pages hear of page 1's lines, folder and reference and take its fields
// through the document and the session).
#include "app/widgets/Hauptfenster_Seite.h"
#include "grundeinstellungen/widgets/Grundeinstellungen_Seite.h"

#include <memory>

class DIN_EN_1610;

class Grundeinstellungen_Platz : public Hauptfenster_Seite {
public:
    // Builds page 1 with the window's page context, its session and its
    // commit protocol.
    explicit Grundeinstellungen_Platz(DIN_EN_1610& fenster);
    ~Grundeinstellungen_Platz() override;

    Grundeinstellungen_Seite& Seite() { return *seite_; }

    QWidget* Widget() override { return seite_->Widget(); }
    void Strang_in_List(const Projekt& projekt) override { seite_->Strang_in_List(projekt); }
    void Laden(const Projekt& projekt) override { seite_->Laden(projekt); }
    void Gewählt(const Projekt& projekt) override { seite_->D83_Check(projekt); }
    QWidget* Fokus_Beim_Laden() override { return seite_->Fokus_Beim_Laden(); }
    QWidget* Fokus_Nach_Wechsel() override { return seite_->Fokus_Nach_Wechsel(); }
    void Änderungen_Übernehmen() override { seite_->Änderungen_Übernehmen(); }

private:
    // Grundeinstellungen_Hauptfenster, answered by the window.
    class Fenster_Antwort;
    std::unique_ptr<Fenster_Antwort> antwort_;  // outlives the page
    std::unique_ptr<Grundeinstellungen_Seite> seite_;
};
