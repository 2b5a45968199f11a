#pragma once
// The quantity list as the printed documents read it: its rows in their
// order (keys, aktiv cells, cell texts, colours, bold marks) and its columns
// as the list shows them (position, width, visibility) with the layout's
// captions, cell kinds, number formats and alignments.
#include "print/Protokoll_Verbinden.h"
#include "print/Seiten_Komposition.h"
#include "quantities/Mengen_Spalten.h"

#include <QHash>
#include <vector>

class Mengen_Druck_Liste final : public Druck_Liste {
public:
    // liste is read, not copied: it must outlive this object. spalten: the
    // state of the 62 columns in grid order (Mengen_Spalten_Anfang for the
    // list as it starts); gruppierung: the index of the grouping choice the
    // rows were built with.
    Mengen_Druck_Liste(const Mengen_Liste& liste, std::vector<Spalten_Zustand> spalten, int32_t gruppierung = 0);

    int32_t Zeilen() const override;
    QString Schlüssel(int32_t zeile) const override;
    bool Aktiv_Gesperrt(int32_t zeile) const override;
    bool Aktiv(int32_t zeile) const override;
    int32_t Zeile_Mit_Schlüssel(const QString& schlüssel) const override;

    int32_t Spalten() const override;
    Druck_Spalte Spalte(int32_t spalte) const override;
    QString Zelle(int32_t zeile, int32_t spalte) const override;
    Farbe Zellen_Hintergrund(int32_t zeile, int32_t spalte) const override;
    Farbe Zellen_Textfarbe(int32_t zeile, int32_t spalte) const override;
    bool Zelle_Fett(int32_t zeile, int32_t spalte) const override;
    bool Kopf_Fett() const override { return kopf_fett; }
    Farbe Kopf_Hintergrund() const override { return kopf_hintergrund; }
    Farbe Textfarbe() const override { return Farbe::RGB(0, 0, 0); }
    int32_t Gruppierung_Index() const override { return gruppierung_; }
    QString Gruppierung_Text() const override;
    QString Zahl_Formatieren(double wert, const QString& format) const override;

    // The rows as the total protocol reads them.
    std::vector<Protokoll_Listenzeile> Protokoll_Zeilen() const;

    // The heading as the list shows it on screen: plain captions on the
    // colour of the grid's column headers.
    bool kopf_fett = false;
    Farbe kopf_hintergrund = Farbe::RGB(207, 219, 233);

private:
    const Mengen_Zeile& Z(int32_t zeile) const { return liste_.Zeilen[static_cast<std::size_t>(zeile - 1)]; }

    const Mengen_Liste& liste_;
    std::vector<Spalten_Zustand> spalten_;
    int32_t gruppierung_;
    QHash<QString, int32_t> zeile_von_;
};
