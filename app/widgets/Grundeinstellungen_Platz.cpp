/*
 * Puts page 1 into the main window: the object answering its help requests is made first, then the
 * session's decimals are set, and last the page is built on both.
 */
#include "app/widgets/Grundeinstellungen_Platz.h"

#include "app/widgets/DIN_EN_1610.h"

// What page 1 asks of the window.
class Grundeinstellungen_Platz::Fenster_Antwort : public Grundeinstellungen_Hauptfenster {
public:
    explicit Fenster_Antwort(DIN_EN_1610& fenster) : fenster_(fenster) {}

    void Hilfe_Zeigen(const QString& thema) override { fenster_.Hilfe_Zeigen(thema); }

private:
    DIN_EN_1610& fenster_;
};

Grundeinstellungen_Platz::Grundeinstellungen_Platz(DIN_EN_1610& fenster)
    : antwort_(std::make_unique<Fenster_Antwort>(fenster))
{
    // The percentages reach the protocol with the decimals their fields show.
    fenster.Sitzung().Kontext().DP_Dezimalstellen = Entwurf(GF::DP_SA_Prozent).NachKomma;
    seite_ = std::make_unique<Grundeinstellungen_Seite>(fenster.Seiten_Umfeld(), fenster.Sitzung(), fenster.Protokoll(),
                                                        *antwort_);
}

// Defined here, where Fenster_Antwort is complete, as unique_ptr needs the whole type to delete
// it.
Grundeinstellungen_Platz::~Grundeinstellungen_Platz() = default;
