#pragma once
// The protocol window " Berechnungen" without widgets: the protocol as a
// line view (Protokoll_Ansicht), the selection, and the commands of its
// toolbar: print through the print dialog, save as text or RTF, copy as text
// or RTF, search (also F3, held: again every 500 ms). The window
// (print/widgets/Berechnung_Form) paints the lines, maps mouse and keys onto
// the selection and runs the timers; everything else happens here.
#include "common/Dateidialog.h"
#include "print/Druck_Auftrag_Fuer.h"
#include "print/Druck_Befehle.h"
#include "print/Protokoll_Ansicht.h"

#include <QString>
#include <cstdint>
#include <functional>

class QIODevice;

class Message_Service;
class Shell_Start;
struct Umgebung;

// What the window works with, passed in by the command that opens it.
struct Berechnung_Umfeld {
    Message_Service* messages = nullptr;
    Datei_Dialog_Anzeige* dialoge = nullptr;
    Shell_Start* shell = nullptr;
    // The main window's search term; it outlives the window.
    QString* Suchbegriff = nullptr;
    // The search dialog: offers the term, true on OK with the term changed in place.
    std::function<bool(QString& begriff)> Suchen_Dialog;
    // The clipboard: emptied, then the text; or the RTF with the plain text beside it.
    std::function<void(const QString& text)> Text_Kopieren;
    std::function<void(const QByteArray& rtf, const QString& text)> RTF_Kopieren;
    // Printing: the print job state, the dialog and printing, the project's
    // data for the job and where changed page titles go.
    Druck_Zustand* zustand = nullptr;
    Druck_Dialog_Dienst* druck = nullptr;
    Druck_Quelle quelle;
    std::function<void(const Druck_Kopf_Daten&)> Druck_Kopf_Setzen;
    // The initial folder of the save dialog; the project file, whose group a
    // protocol saved beside it takes.
    QString Massen_Datei, Path_Projekte, Path_DIN_EN_1610_Ini;
};

class Berechnung_Form_Modell {
public:
    // protokoll_text: the marked-up protocol as the opening command composed
    // it (printing composes the pages from it); titel: the proposed file name.
    Berechnung_Form_Modell(const Protokoll_Ansicht& ansicht, QString protokoll_text, QString titel,
                           Berechnung_Umfeld umfeld);

    const Protokoll_Ansicht& Ansicht() const { return a_; }
    const QString& Titel() const { return titel_; }

    // The selection in positions of the window's text.
    int64_t SelStart = 0, SelLength = 0;
    void Auswahl_Setzen(int64_t start, int64_t länge);
    // Told whenever the model moved the selection (scroll it into view).
    std::function<void()> Auswahl_Geändert;
    // Status text, hourglass and the window disabled while printing (text
    // empty and false: ended; the focus goes back into the text).
    std::function<void(const QString& text, bool an)> Beschäftigt;
    // The status text alone, busy or not as it is.
    std::function<void(const QString& text)> Status_Text;

    // The toolbar's tools by key.
    void Ausgabe_Leiste_Click(const QString& key);
    void Drucken();
    // rtf false: as text.
    void Speichern(bool rtf);
    void Kopieren(bool rtf);
    void Suchen_Click();
    void Suche_Text();

    // F3 pressed in the text: true when the key is consumed (always) and,
    // in F3_Timer_Starten, whether the repeat timer is to run.
    bool Taste_Unten(int key);
    void Taste_Oben() { letzte_taste_ = 0; }
    bool F3_Timer_Starten() const { return timer_an_; }
    // The repeat timer's tick: true when it is to run again.
    bool such_Timer();

    // The save dialog's state (kept for the window's life).
    Datei_Dialog& Datei_Dlg() { return dlg_; }

private:
    QString Inhalt_Text(const QString& frage, const QString& titel);
    bool Teil_Nehmen(const QString& frage, const QString& titel);

    const Protokoll_Ansicht& a_;
    QString protokoll_text_, titel_;
    Berechnung_Umfeld u_;
    Datei_Dialog dlg_;
    int letzte_taste_ = 0;
    bool timer_an_ = false;
};

// The proposed file name: "/", "\" and control characters become "_" (the
// save dialog makes ":" into "=").
QString Protokoll_Dateiname(const QString& titel);

// Writes the content as every output (platform/Ausgabe_Datei.h: beside datei,
// renamed over it, links and files of another kind refused; beside the
// project file projekt, the project's group's). On failure fehler says why;
// ersetzen_verweigert: an existing file in a folder that may not be written.
bool Datei_Ersetzen(const QString& datei, const std::function<bool(QIODevice& datei)>& schreiben, QString& fehler,
                    bool& ersetzen_verweigert, const QString& projekt);
