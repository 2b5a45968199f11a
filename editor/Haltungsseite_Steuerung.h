#pragma once
// The section page's handlers: focus enter and leave and Enter of its input
// fields (the plain commit, and the own steps of the manhole name, depth and
// invert fields and of the section length), the navigation through the
// sections and lines, and the two timers that give a refused name its field
// back. They work on the page model; they read the records and change them
// by the page's typed edits through the document
// (editor/Haltungsseite_Aenderungen.h). What they need of the window (focus,
// showing the page again) comes through Haltungsseite_Fenster, what a
// commit does through the window's commit protocol.
#include "editor/Feld_Protokoll.h"
#include "editor/Haltungsseite_Modell.h"

#include <memory>

class Message_Service;
class Ole_Timer;
class Projekt_Dokument;
class Timer_Factory;
struct Projekt;

// What the handlers ask of the window that shows the page.
class Haltungsseite_Fenster {
public:
    virtual ~Haltungsseite_Fenster() = default;
    // Shows the current section: Set_Values into the model, then the controls.
    virtual void Set_Values() = 0;
    // Gives the field the focus when it is visible and enabled, else moves
    // on to the next field (false).
    virtual bool Set_Focus_Safe(Feld f) = 0;
    // Moves the focus to the next enabled, visible entry or list field.
    virtual void Next_Focus() = 0;
    // The name of the control that holds (or is receiving) the focus; empty
    // when none of the window has it.
    virtual QString Active_Control() const = 0;
    // Whether the field can be seen now (the page is shown).
    virtual bool Is_Visible(Feld f) const = 0;
    // Gives the field the focus a little later (the window's Set_Controll
    // timer, 250 ms), when a switch of lines has just shown the page; not
    // when the user has clicked or typed in the window meanwhile.
    virtual void Focus_Later(Feld f) = 0;
    // Maps the page model onto the controls as it stands now (a handler
    // changed an enabled state before the recalculation redraws the page).
    virtual void Modell_Zeigen() {}
};

// What the page's handlers (Haltungsseite_Steuerung, Haltungsseite_Aktionen)
// share: the document, whose records they read and change by the page's
// edits, the page model, the commit protocol with its target, the window
// and the message service.
class Haltungsseite_Handler {
protected:
    Haltungsseite_Handler(Projekt_Dokument& dokument, Haltungsseite_Modell& seite, Feld_Protokoll& protokoll,
                          Feld_Protokoll_Ziel& ziel, Haltungsseite_Fenster& fenster, Message_Service& messages);
    ~Haltungsseite_Handler() = default;
    // The section shown (the current line's current one); the line must be
    // in the records.
    Haltung_Ort Ort() const;

    Projekt_Dokument& dokument_;
    const Projekt& projekt_;  // the document's, to read
    Haltungsseite_Modell& seite_;
    Feld_Protokoll& protokoll_;
    Feld_Protokoll_Ziel& ziel_;
    Haltungsseite_Fenster& fenster_;
    Message_Service& messages_;
};

class Haltungsseite_Steuerung : private Haltungsseite_Handler {
public:
    Haltungsseite_Steuerung(Projekt_Dokument& dokument, Haltungsseite_Modell& seite, Feld_Protokoll& protokoll,
                            Feld_Protokoll_Ziel& ziel, Haltungsseite_Fenster& fenster, Message_Service& messages,
                            Timer_Factory& timers);
    ~Haltungsseite_Steuerung();

    // Focus entered an entry field: its text is kept.
    void Fokus_Eintritt(Feld f);
    // Focus left an entry field; ziel names the control receiving the focus
    // (empty when none of this window).
    void Fokus_Austritt(Feld f, const QString& ziel);
    // Enter in an entry or list field.
    void Return_Press(Feld f);

    // Navigation.
    void Anfang_Click();
    void Zurück_Click();
    void Vor_Click();
    void Ende_Click();
    // Rebuilds the section chooser's entries and selects the current section.
    void Haltungsliste_OpenList();
    // A section chosen by its item data (the section index).
    void Haltungsliste_Click(int32_t item_data);
    // A line chosen by its 0-based position in the line chooser.
    void aktueller_Strang_Click(int32_t index);

    Ole_Timer& Anf_Timer() { return *anf_timer_; }
    Ole_Timer& End_Timer() { return *end_timer_; }

private:
    void Name_Commit(bool ende);
    void Tiefe_Commit(bool ende);
    void Sohle_Commit(bool ende);
    void Länge_Commit(const QString& ziel);
    void Länge_Enter();
    void Zeigen() { fenster_.Set_Values(); }
    void Recalculate() { ziel_.Neu_Berechnen(true, true); }
    bool Strang_Gültig() const;
    // Shows section index of the current line.
    void Blättern(int32_t index);

    std::unique_ptr<Ole_Timer> anf_timer_;
    std::unique_ptr<Ole_Timer> end_timer_;
};
