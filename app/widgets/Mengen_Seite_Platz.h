#pragma once
// Page 3 (mengenseite/widgets/Mengen_Seite.h) in the main window's third
// page slot: the page's life cycle handed to it (the window calls the rest
// of page 3 on Seite(), holding this slot by its type), and what page 3 asks
// of the main window (Mengen_Seite_Hauptfenster) answered by the window.
#include "app/widgets/Hauptfenster_Seite.h"
#include "mengenseite/widgets/Mengen_Seite.h"

#include <memory>

class DIN_EN_1610;

class Mengen_Seite_Platz : public Hauptfenster_Seite {
public:
    // Builds page 3 with the window's page context.
    explicit Mengen_Seite_Platz(DIN_EN_1610& fenster);
    ~Mengen_Seite_Platz() override;

    Mengen_Seite& Seite() { return *seite_; }

    QWidget* Widget() override { return seite_->Widget(); }
    bool Zeigt_Datensätze() const override { return false; }
    void Laden(const Projekt&) override { seite_->Laden(); }
    QWidget* Fokus_Nach_Wechsel() override { return seite_->Fokus_Nach_Wechsel(); }
    QString Status_Text() override { return seite_->Status_Text(); }
    void Größe_Geändert(int breite, int höhe) override { seite_->Größe_Geändert(breite, höhe); }
    int32_t Mindestbreite() override { return seite_->Mindestbreite(); }

private:
    // Mengen_Seite_Hauptfenster, answered by the window.
    class Fenster_Antwort;
    std::unique_ptr<Fenster_Antwort> antwort_;  // outlives the page
    std::unique_ptr<Mengen_Seite> seite_;
};
