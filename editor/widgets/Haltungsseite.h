#pragma once
// Page 2 "Haltungen": the section page (Haltungsseite_Widget) over its model,
// as the main window shows it. It shows the current section of the open
// project, commits its fields through the window's commit protocol into the
// page's own target (its fields into the records, then the session's
// recalculation) and shows the records again whenever the session
// recalculated.
//
// It is built from the window's page context (the document and the services
// the window holds for its pages), the open project's session, whose
// recalculation its commits run and which takes the page's fields for
// whoever asks (Haltungsseite_Rechnung), and the window's commit protocol;
// what else it asks of the window it names in Haltungsseite_Hauptfenster.
// The window lays Widget() into its page slot, runs the page's life cycle as
// every page's and calls the rest (the records shown, the line list) on this
// page by its type.
#include "editor/Feld_Protokoll.h"
#include "editor/Haltungsseite_Modell.h"
#include "editor/Haltungsseite_Rechnung.h"
#include "seiten/Seiten_Kontext.h"

class Haltungsseite_Widget;
class Projekt_Sitzung;
class QString;
class QWidget;
struct Projekt;

// What page 2 asks of the main window.
class Haltungsseite_Hauptfenster {
public:
    virtual ~Haltungsseite_Hauptfenster() = default;
    // The help on a topic (F1 in the manhole dimensions dialog).
    virtual void Hilfe_Zeigen(const QString& thema) = 0;
    // The page shows another section: the window's geometry log, which also
    // names the line and section shown, is written anew.
    virtual void Geometrie_Melden() = 0;
};

class Haltungsseite {
public:
    // The page's fields commit through protokoll, the window's; sitzung is
    // the open project's session behind the context's document.
    Haltungsseite(const Seiten_Kontext& kontext, Projekt_Sitzung& sitzung, Feld_Protokoll& protokoll,
                  Haltungsseite_Hauptfenster& fenster);
    ~Haltungsseite();
    Haltungsseite(const Haltungsseite&) = delete;
    Haltungsseite& operator=(const Haltungsseite&) = delete;

    Haltungsseite_Modell& Modell() { return seite_; }
    // The page's commit target: its fields into the records, then the
    // session's recalculation.
    Haltungsseite_Rechnung& Rechnung() { return rechnung_; }
    // The window's commit protocol, which the page's fields use.
    Feld_Protokoll& Protokoll() { return protokoll_; }
    Haltungsseite_Widget& Seite_Widget() { return *widget_; }

    // ---- What the window calls on its pages ----
    // The page's contents, which the window lays into its page slot.
    QWidget* Widget();
    QWidget* Fokus_Beim_Laden();
    QWidget* Fokus_Nach_Wechsel();
    void Änderungen_Übernehmen();
    // The line chooser follows the records (also on the document's
    // Lines_Changed; on Section_Changed the page shows the current section,
    // on Records_Replaced both).
    void Strang_in_List();
    // The page shows the current section of projekt.
    void Set_Values(const Projekt& projekt);

private:
    Seiten_Kontext k_;
    Haltungsseite_Modell seite_;
    Haltungsseite_Rechnung rechnung_;
    Feld_Protokoll& protokoll_;  // the window's
    Haltungsseite_Widget* widget_ = nullptr;
};
