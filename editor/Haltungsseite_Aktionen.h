#pragma once
// What the section page's buttons, switches and pipe choosers do: inserting
// and deleting manholes around the section on screen, the switches of the
// section and its manholes (the project's lower-bedding switch belongs to
// the defaults page, whose recalculation redraws this page), the material and
// nominal width from the pipe catalogue, and the manhole dimensions. They
// work on the page model, read the records and change them by the page's
// typed edits through the document (editor/Haltungsseite_Aenderungen.h),
// and commit through the window's commit target; what they need of the
// window comes through Haltungsseite_Fenster and Abmessungen_Anzeige.
#include "editor/Abmessungen.h"
#include "editor/Feld_Protokoll.h"
#include "editor/Haltungsseite_Modell.h"
#include "editor/Haltungsseite_Steuerung.h"
#include "editor/Schachtkette.h"

struct Strang_Daten;
struct Haltung_Daten;
struct Schacht_Daten;

class Haltungsseite_Aktionen : private Haltungsseite_Handler {
public:
    Haltungsseite_Aktionen(Projekt_Dokument& dokument, Haltungsseite_Modell& seite, Feld_Protokoll& protokoll,
                           Feld_Protokoll_Ziel& ziel, Haltungsseite_Fenster& fenster, Message_Service& messages,
                           Abmessungen_Anzeige& abmessungen);

    // The insert buttons (A_neu_vor, A_neu_nach, E_neu_vor, E_neu_nach):
    // the page into the records, the insert, the recalculation, the project
    // marked modified, the focus into the section length.
    void Einfügen_Click(Einfügen_Art art);
    // A_Löschen, E_Löschen: asked first; only "Ja" deletes.
    void Löschen_Click(Lösch_Seite seite);

    // A switch of the page was clicked; its new value stands in the model.
    // Acts only on the user's change of that switch (not while the page is
    // filled, not when another control has the focus).
    void Schalter_Click(Feld f);

    // The material chooser opens: its entries from the catalogue.
    void Material_OpenList();
    // A material chosen (its text; item data as the list holds it).
    void Material_Click(const QString& text, int32_t item_data);
    // The nominal-width chooser opens: the widths of the current material.
    void Nennweite_OpenList();
    // A nominal width chosen (its text; item data = entry index).
    void Nennweite_Click(const QString& text, int32_t item_data);

    // The dimensions button of the start (false) or end manhole; x, y the
    // dialog's corner in twips.
    void Abmessungen_Click(bool ende, int32_t x, int32_t y);

private:
    bool Strang_Gültig() const;
    const Strang_Daten& Strang() const;
    const Schacht_Daten& Schacht(bool ende) const;
    const Haltung_Daten& Haltung() const;
    void Verbau_Felder(Feld check);

    Abmessungen_Anzeige& abmessungen_;
};
