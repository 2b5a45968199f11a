/*
 * Joins page 3 to its main window slot: what the page asks goes through a small adapter that only
 * forwards to the window, held by reference.
 */
#include "app/widgets/Mengen_Seite_Platz.h"

#include "app/widgets/DIN_EN_1610.h"

// What page 3 asks of the main window.
class Mengen_Seite_Platz::Fenster_Antwort : public Mengen_Seite_Hauptfenster {
public:
    explicit Fenster_Antwort(DIN_EN_1610& fenster) : fenster_(fenster) {}

    // The section is the current one already: the section page shows it.
    void Haltung_Öffnen(int32_t, int32_t) override { fenster_.set_Tab_Index(2); }
    void Status_Setzen(const QString& text) override { Coolbar_Set_Text(fenster_.Status(), 2, text); }
    int32_t get_Tab_Index() override { return fenster_.get_Tab_Index(); }
    void set_Tab_Index(int32_t seite) override { fenster_.set_Tab_Index(seite); }
    void Änderungen_Übernehmen() override { fenster_.Änderungen_Übernehmen(); }
    Mengen_Liste_Halter& Liste_Halter() override { return fenster_.Sitzung(); }

private:
    DIN_EN_1610& fenster_;
};

Mengen_Seite_Platz::Mengen_Seite_Platz(DIN_EN_1610& fenster)
    : antwort_(std::make_unique<Fenster_Antwort>(fenster)),
      seite_(std::make_unique<Mengen_Seite>(fenster.Seiten_Umfeld(), *antwort_))
{}

// Defaulted here and not in the header, because the unique_ptr needs the complete Fenster_Antwort
// to delete it, and that class is defined only in this source.
Mengen_Seite_Platz::~Mengen_Seite_Platz() = default;
