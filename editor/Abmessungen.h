#pragma once
// The inner dimensions of a manhole set by hand: the small dialog's state
// without widgets (the switch, the five number fields as they show their
// texts, the height's colour against the minimum the calculation derived,
// the length following the width while the manhole is round), and the
// routine that fills it from the manhole, shows it and stores what the user
// saved.
#include "editor/Haltungsseite_Modell.h"

#include <QString>
#include <array>
#include <cstdint>

class Feld_Protokoll_Ziel;
class Projekt_Dokument;
struct Schacht_Daten;

class Abmessungen_Modell {
public:
    // The design tooltips of the five fields.
    static const QString Breite_Tip, Länge_Tip, Höhe_Tip, WD_Tip, zT_Tip;

    // Fills the dialog from the manhole (switch, texts, the height's
    // tooltip, minimum and colour), then Set_Values.
    void Laden(const Schacht_Daten& m);
    // The switch's value and the five texts as shown, joined: two equal
    // snapshots mean the user changed nothing.
    QString Schnappschuss() const;
    // The height's colour against the minimum, the length's enabled state,
    // the caption labels' tooltips.
    void Set_Values();
    // The switch was clicked: a rectangular manhole has a length of its own.
    void Rechteck_Click() { Länge_Enabled = Rechteck != 0; }
    // The width field lost the focus: a round manhole's length is its width.
    void Breite_Verlassen()
    {
        if (Rechteck == 0) Länge = Breite;
    }
    // The values the fields show into the manhole.
    void Speichern(Schacht_Daten& m) const;

    // A number as the field shows it: 3 decimals, held to 0..1000 where the
    // field enforces that range.
    static QString Feld_Text(double wert, bool begrenzt);

    int16_t Rechteck = 0;
    QString Breite, Länge, Höhe, WD, zT;
    QString Höhe_Tag;  // the minimum height as text
    QString Höhe_ToolTip = Höhe_Tip;
    uint32_t Höhe_Farbe = Normal_Color;
    bool Länge_Enabled = false;
    // Tooltips of the caption labels 0, 1, 2, 3 and 5, in that order.
    std::array<QString, 5> Label_Tips;
    // "OK" after the save button, empty after cancel.
    QString Dialog_Result;
};

// How the window shows the dialog.
class Abmessungen_Anzeige {
public:
    virtual ~Abmessungen_Anzeige() = default;
    // Shows the dialog modally over the model, its top-left corner at x, y
    // (twips; 0 or less keeps the edge where the window placement put it);
    // returns when the dialog was hidden by its save or cancel button.
    virtual void Abmessungen_Zeigen(Abmessungen_Modell& modell, int32_t x, int32_t y) = 0;
    // Where the dialog opens for the dimensions button of the start (false)
    // or end manhole: the button's top-right corner, 2 pixels to the left,
    // in twips of the screen.
    virtual void Knopf_Ecke(bool ende, int32_t& x, int32_t& y)
    {
        (void)ende;
        x = y = 0;
    }
};

// Edits the dimensions of manhole index of the document's current line: a
// round manhole's length becomes its width, the dialog is shown, and a save
// that changed anything is stored, recalculated (without messages, the
// page's values taken first) and marks the project modified. A save without
// a change stores the same values and does nothing else; a cancel stores
// nothing. An index beside the line does nothing. The manhole is written by
// the page's edits (Schacht_Vorgabe, Abmessungen_Speichern), which the
// recalculation and the modified flag tell.
void Get_Abmessungen(Projekt_Dokument& dokument, int32_t index, int32_t x, int32_t y, Abmessungen_Anzeige& anzeige,
                     Feld_Protokoll_Ziel& ziel);
