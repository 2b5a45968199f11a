#pragma once
// A section's own soil-disposal settings: the dialog "Bodendeponie Haltung"
// without widgets, what the override switch and the button of the section
// page do, and the transfer between dialog and section record (Get_H_DP).
// The dialog edits copies: the section changes only on "Speichern", and only
// when something shown changed.
#include "editor/Feld_Protokoll.h"
#include "editor/Haltungsseite_Modell.h"
#include "grundeinstellungen/Grundeinstellungen.h"

#include <QString>
#include <array>
#include <functional>
#include <vector>

class Projekt_Dokument;

struct Haltung_Daten;
struct Projekt;

// What the dialog asks of its window.
class Deponie_Haltung_Fenster {
public:
    virtual ~Deponie_Haltung_Fenster() = default;
    virtual void Set_Focus_Safe(GF f) = 0;
    virtual void Speichern_Fokus() = 0;  // the focus onto "Speichern"
    virtual void Next_Focus() = 0;
    virtual QString Active_Control() const = 0;
    virtual void Verbergen() = 0;  // hides the dialog, which ends its modal display
};

class Deponie_Haltung {
public:
    Deponie_Haltung();
    void Fenster_Setzen(Deponie_Haltung_Fenster* fenster) { fenster_ = fenster; }

    // The controls it shows: DP_GA, DP_TM, the eight zones and the nine shares.
    Steuerelement& operator[](GF f) { return felder_[static_cast<std::size_t>(f)]; }
    const Steuerelement& operator[](GF f) const { return felder_[static_cast<std::size_t>(f)]; }
    static const std::vector<GF>& Steuerelemente();
    // Tab order: the nine shares, "Speichern" and "Abbruch" (GF::Anzahl
    // stands for them), then the switches.
    static const std::vector<GF>& Tab_Reihenfolge();
    static QString Tooltip(GF f);

    // "Speichern" after "Speichern", else empty.
    QString Dialog_Result;

    // The section's pairs into the controls.
    void Füllen(const Haltung_Daten& h);
    // Enabled states and DP_TM from DP_GA.
    void Set_DP();
    // Every pair's switch and share as shown, joined (GA, SA, HV, LZ, BV,
    // S_SA, S_AS, S_SS, S_FS).
    QString Vergleichstext() const;
    // The controls into the section's pairs.
    void Zurückschreiben(Haltung_Daten& h) const;
    // The first enabled field of the tab order.
    GF Erstes_Feld() const;

    // Events (the dialog stores nothing while open).
    void Check_Click(GF f, int16_t value);
    void Prozent_Verlassen(GF f, const QString& text);
    void Return_Press(GF f);
    void OK_Click();
    void Cancel_Click();

    uint64_t Stand = 0;

private:
    std::array<Steuerelement, GF_Anzahl> felder_{};
    Deponie_Haltung_Fenster* fenster_ = nullptr;
};

// Opens the dialog for section haltung of the current line through zeigen
// (fills it, shows it modally, returns when it is hidden) and takes the
// values back on "Speichern" when they differ from what it showed: then the
// project is recalculated (taking the section page in) and marked modified.
// True exactly then. The section is written by a typed edit through the
// document, told by ziel.
bool Get_H_DP(Feld_Protokoll_Ziel& ziel, Projekt_Dokument& dokument, int32_t haltung, Deponie_Haltung& dialog,
              const std::function<void(Deponie_Haltung&)>& zeigen);

// The user turned the section's override switch to value: on, the section
// on screen takes a copy of the project's settings and the dialog opens
// (button_click); either way the project is marked modified and recalculated
// with the section page's values (which carry the switch into DP_Check).
void DP_H_Check_Click(Feld_Protokoll_Ziel& ziel, Projekt_Dokument& dokument, int16_t value,
                      const std::function<void()>& button_click);

// Where the dialog opens: right of the button (its right edge and bottom in
// pixels of the screen), overlapping it by 2 pixels, bottoms level; in twips
// at twips_per_pixel; y 0 or less when the dialog would reach above the screen.
void DP_H_Platz(int32_t rechts_px, int32_t unten_px, double twips_x, double twips_y, int32_t dialog_höhe_twips,
                int32_t& x, int32_t& y);
