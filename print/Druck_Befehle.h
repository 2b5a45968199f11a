#pragma once
// The commands of the main window's print toolbar, without widgets: the
// toolbar's dispatch with its pauses, the three dialog prints (input sheet
// of the current section, input sheets of all listed sections, result
// list), the two protocols shown in the protocol window, the two overview
// pictures, the pipe catalogue, the site plan and the DA11 export. The main
// window answers Druck_Fenster; the print dialog, the protocol window and
// the layer window come through it, so tests script every window.
//
// Pauses and the busy state are scope guards: whichever way a command ends,
// the tab strip is released, the status text is empty, the pointer is the
// arrow and the window is enabled. The catalogue watch is the main window's
// to pause (it runs each command under the session's busy guard).
#include "print/Druck_Auftrag_Fuer.h"
#include "print/Druck_Zustand.h"
#include "print/Seiten_Komposition.h"

#include <QString>
#include <cstdint>
#include <functional>

class Message_Service;
class Seiten_Satz;
struct Projekt;
struct Umgebung;

// The print dialog and the printing of its pages, as every window that
// prints uses them (the print commands, the protocol window, the layer window).
class Druck_Dialog_Dienst {
public:
    virtual ~Druck_Dialog_Dienst() = default;
    // Shows the print dialog modally over the main window for the job; it
    // returns once the dialog has been hidden and unloaded (Dialog_Result,
    // Druck_Seiten and Druck_Kopf_Dialog in z).
    virtual void Dialog_Zeigen(Druck_Zustand& z, const Druck_Auftrag& auftrag) = 0;
    // Prints the chosen pages (Print_Pages onto the chosen printer or file).
    virtual void Seiten_Drucken(Druck_Zustand& z) = 0;
};

// The main window's tab strip, as the commands steer it.
class Druck_Hauptfenster_Steuerung {
public:
    virtual ~Druck_Hauptfenster_Steuerung() = default;
    // The main tab strip: the page shown (1..3), a page chosen, frozen picture on and off.
    virtual int32_t get_Tab_Index() = 0;
    virtual void set_Tab_Index(int32_t seite) = 0;
    virtual void BeginUpdate() = 0;
    virtual void EndUpdate() = 0;
};

// The main window as the commands use it.
class Druck_Fenster : public Druck_Hauptfenster_Steuerung {
public:
    virtual const Umgebung& Env() = 0;
    virtual Message_Service& Messages() = 0;
    virtual Druck_Dialog_Dienst& Druck_Dialog() = 0;
    // The records as they stand after the window's edits were committed.
    virtual const Projekt& Daten() = 0;
    virtual void Eingaben_Übernehmen() = 0;
    // Takes changed page titles into the project and marks it modified.
    virtual void Druck_Kopf_Setzen(const Druck_Kopf_Daten& kopf) = 0;
    // Rebuilds the quantity list from the records (its page not showing).
    virtual void Load_DN() = 0;
    // The quantity list in the order and state it shows; nullptr: none.
    virtual const Druck_Liste* Liste() = 0;
    // Busy: status text, hourglass and the window disabled; an empty text
    // and false end it.
    virtual void Beschäftigt(const QString& status_text, bool an) = 0;
    // The status text alone; busy or not stays as it is.
    virtual void Status_Text(const QString& text) = 0;
    // The protocol window over the main window, modal; returns when closed.
    virtual void Protokoll_Zeigen(const QString& protokoll_text, const QString& protokoll_titel, Druck_Zustand& z) = 0;
    // The layer window in its mode, modal.
    virtual void Schichten_Zeigen(bool schichten_modus, Druck_Zustand& z) = 0;
    // The pipe-catalogue window, modal; true when its catalogue was read anew.
    virtual bool Rohrtypen_Zeigen() = 0;
    // Recalculates the whole project (messages shown, the window's values taken).
    virtual void Übernehmen_Und_Berechnen() = 0;
    virtual void Demo_Lageplan_Open() = 0;
    virtual void DA11_Export() = 0;
    // The focus into the quantity grid DN.
    virtual void DN_Fokus() = 0;
};

// The message every failing print command ends with.
inline constexpr char16_t Drucker_Fehler_Text[] =
    u"Beim Versuch auf einen der Drucker zu zugreifen ist ein Fehler aufgetreten. Bitte kontrollieren Sie Ihre "
    u"Druckereinstellungen!";

// The print dialog's sequence shared by every window that prints: the page
// titles copied into the dialog's copy (kopf; nullptr: the dialog keeps its
// own copy, as the layer window prints), the dialog shown, changed titles
// handed to kopf_zurück (also without printing), the chosen pages printed,
// the page set emptied. Before the pages print, vorschau_fertig: the
// preview is done, so a window's text that it is being made goes (printing
// asks its own questions, the file's name among them). Returns false when
// no page set could be made (the caller tells the printer failure).
bool Druck_Ablauf(Druck_Zustand& z, Druck_Dialog_Dienst& dienst, const Druck_Auftrag& auftrag, const Seiten_Satz& satz,
                  const Druck_Kopf_Daten* kopf, const std::function<void(const Druck_Kopf_Daten&)>& kopf_zurück,
                  const std::function<void()>& vorschau_fertig = {});

// True when any of the nine fields differ (texts as strings, flags as numbers).
bool Druck_Kopf_Geändert(const Druck_Kopf_Daten& a, const Druck_Kopf_Daten& b);

class Druck_Befehle {
public:
    Druck_Befehle(Druck_Fenster& fenster, Druck_Zustand& zustand) : f_(fenster), z_(zustand) {}

    // The toolbar's button event with the pressed button's key.
    void Print_Leiste_Click(const QString& key);

    void Print_Eingabe();
    void Print_Eingabe_Gesamt();
    void Print_Haltung_Liste();
    void Print_Protokoll();
    void Print_Liste();
    void Sub_Print();
    void Show_Layers_Print(bool modus);
    void Show_Rohrtypen();

    // The protocol text and title of the last protocol shown (emptied when
    // its window has closed).
    const QString& Protokoll_Text() const { return protokoll_text_; }
    const QString& Protokoll_Titel() const { return protokoll_titel_; }

private:
    void Dialog_Druck(int16_t art, const QString& definition, int16_t orientierung);
    void Protokoll_Anzeigen(int16_t art);

    Druck_Fenster& f_;
    Druck_Zustand& z_;
    QString protokoll_text_, protokoll_titel_;
};

// The layer window's print command: the dialog over a job of z's kind with
// no page titles handed in or taken back. false: no page set could be made
// (the window tells the printer failure).
bool Schichten_Drucken(Druck_Zustand& z, Druck_Dialog_Dienst& dienst, const Druck_Quelle& quelle);
