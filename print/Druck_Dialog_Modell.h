#pragma once
// The print dialog without widgets: the printer and its settings, kept in
// the printer definition of the job's kind; the output area and the
// information labels; the composition of the pages; the page choice; the
// page titles. The window Druck_Dialog (print/widgets) shows Anzeige and
// hands every event of its controls to the handler of the same name.
//
// The pages are composed on a worker thread over a copy of the job, with a
// feedback channel of its own: the window stays live, page 1 shows as soon
// as it is written, a change that alters the pages cancels the worker and
// waits for it before the next composition takes the same file names, and
// what the composer had to tell is told once it has ended. A change that
// leaves the job as it was composed composes nothing.
#include "print/Arbeits_Faden.h"
#include "print/Druck_Definitionen.h"
#include "print/Druck_Zustand.h"
#include "print/Seiten_Komposition.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <atomic>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

class Message_Service;

// What the dialog's controls show.
struct Druck_Anzeige {
    bool Aktiv = true;
    bool Verborgen = false;  // the dialog has hidden itself (confirmed, or no printer)
    QString Drucker, Drucker_Tip, Port, Port_Tip;
    QString max_Copies = QStringLiteral("[1-999]");
    bool Copies_Enabled = true;
    int32_t Copies = 1, Copies_Max = 999;
    int16_t Orientierung = 0;  // 0 "Hochformat", 1 "Querformat"
    int16_t Color = 0;         // 0 "Farbe", 1 "Schwarzweiß"
    QString Bin, Bin_Tip;
    bool Bin_Liste = false;  // the list can be opened
    QString Paper, Paper_Tip;
    bool Paper_Enabled = true, Paper_Liste = false;
    QString Qualität;
    bool Qualität_Liste = false;
    bool In_Datei_Enabled = true;
    int16_t In_Datei = 0, umgekehrte_Ausgabe = 0;
    QString R_links = QStringLiteral("0.0"), R_rechts = QStringLiteral("0.0"), R_oben = QStringLiteral("0.0"),
            R_unten = QStringLiteral("0.0");
    QString Ausgabegröße = QStringLiteral("Papiergröße:"), akt_Druckbereich = QStringLiteral("akt. Druckbereich:"),
            max_Bereich = QStringLiteral("max. Druckbereich:"),
            max_Bereich_Tip = QStringLiteral("Maximaler Cruckbereich des gewählten Druckers"),
            Ausgabebereich = QStringLiteral("Ausgabebereich:"), Seitenanzahl = QStringLiteral("Seitenanzahl:");
    // The wait banner over the preview; it also tells of margins that leave no room.
    bool Banner = false;
    QString Banner_Text = QStringLiteral("Druck-Vorschau wird erzeugt. Bitte warten...");
    static inline const QString Kein_Platz_Text = QStringLiteral(
        "Bei diesen Rändern bleibt auf dem Papier kein Platz für die Ausgabe. Bitte verkleinern Sie die Ränder!");
    // Page choice.
    int16_t alle_Seiten = 1, aktuelle_Seite = 0, Grenzen_Seite = 0;
    QString Grenzen = QStringLiteral("0-999");
    bool Grenzen_Enabled = true;
    // Titles.
    bool Überschriften_Enabled = true;
    int16_t Überschriften = 0;  // the panel is open
    std::array<QString, 4> Text;
    std::array<int16_t, 5> Flag{};  // Text1_Flag..Text4_Flag, Line_Flag
};

// One entry of a drop-down list: its text and item data.
using Listen_Eintrag = std::pair<QString, int32_t>;

class Druck_Dialog_Modell {
public:
    Druck_Dialog_Modell(Druck_Zustand& zustand, Drucker_Dienst& drucker, Message_Service& messages,
                        QString standard_ordner);
    ~Druck_Dialog_Modell();
    Druck_Dialog_Modell(const Druck_Dialog_Modell&) = delete;
    Druck_Dialog_Modell& operator=(const Druck_Dialog_Modell&) = delete;

    // The job as the print command knows it (kind's data: project, texts,
    // list, fonts, temporary folder); the dialog adds the output area, the
    // titles and the device. Without it an empty job of the kind is composed.
    std::function<Druck_Auftrag()> Auftrag;
    // Redraws the preview (the page Akt_Seite among the pages written).
    std::function<void()> Show_Sim_Plot;
    // Called on the worker's thread whenever a page has been written or the
    // composition has ended; the window answers by calling
    // Fortschritt_Übernehmen on its own thread.
    std::function<void()> Bei_Fortschritt;
    // The thread that composes. The print service keeps one for the whole
    // run, so the printer fonts are made once and not for every composition;
    // without it the model keeps one of its own.
    Arbeits_Faden* Faden = nullptr;
    // The control that has the focus (its name), as the window tells it.
    QString Aktives_Steuerelement;

    Druck_Anzeige Anzeige;
    Druck_Zustand& Zustand() { return z_; }
    Druck_Definitionen& Definitionen() { return dd_; }

    // ---- life cycle ----
    void Load();
    void Activate();
    void Unload();
    bool Kein_Drucker() const { return kein_drucker_; }

    // ---- the printer side ----
    bool Get_Printer();
    void Get_Paper();
    void Get_Farbmodi();
    void Get_Standard_Resulutions();
    bool Get_dm();
    bool Set_dm(bool neu_komponieren);
    void Check_Orientierung();
    void Sichere_DD();
    const std::optional<Drucker_Kontext>& Create_Printer_hdc();
    void Set_Druck_Anzeige(bool neu_komponieren);
    // The copies field and the job's copies: 1 for output into a file.
    void Kopien_Anzeigen();

    QString Drucker_Name, Drucker_Port, Drucker_Treiber;
    DM_Bytes DM_Aktuell, DM_Puffer, Dialog_DM;
    int32_t Max_Kopien = 0;
    float Min_Format_Breite = 0, Min_Format_Höhe = 0, Max_Format_Breite = 0, Max_Format_Höhe = 0;
    int32_t Quelle_Anzahl = 0;
    std::vector<int16_t> Quelle_Nummern;
    std::vector<QString> Quelle_Namen;
    int32_t Papier_Anzahl = 0;
    std::vector<int16_t> Papier_Nummern;
    std::vector<QString> Papier_Namen;
    int32_t Auflösung_Anzahl = 0;
    std::vector<std::pair<int32_t, int32_t>> Auflösungen;
    int32_t Farbmodus_Anzahl = 0;
    std::vector<int16_t> Farbmodi;

    // ---- handlers of the printer side ----
    std::vector<Listen_Eintrag> Drucker_OpenList();
    void Drucker_Click(int32_t item_data, int32_t index);
    void Eigenschaften_Click();
    // Empty: the list stays as it is (fewer than two entries).
    std::vector<Listen_Eintrag> Paper_OpenList();
    void Paper_Click(int32_t item_data, int32_t index);
    std::vector<Listen_Eintrag> Bin_OpenList();
    void Bin_Click(int32_t item_data, int32_t index);
    void Orientierung_Click(int16_t state);
    void Color_Click(int16_t state);
    void Copies_LostFocus(double number);
    void In_Datei_Click(int16_t value);
    // which: 0 links, 1 rechts, 2 oben, 3 unten.
    void Rand_LostFocus(int which, double number);
    std::vector<Listen_Eintrag> Qualität_OpenList();
    void Qualität_Click(int32_t item_data, int32_t index);

    // ---- page choice, confirmation, preview navigation ----
    void alle_Seiten_Click() { Seitenwahl(0); }
    void aktuelle_Seite_Click() { Seitenwahl(1); }
    void Grenzen_Seite_Click() { Seitenwahl(2); }
    // The key filter of the range field: KeyAscii becomes 0 when dropped.
    static void Grenzen_KeyPress(int16_t& key_ascii);
    void Grenzen_Change(const QString& text) { Anzeige.Grenzen = text; }
    // Waits for the composition to end, builds the page choice and hides.
    // A job whose pages could not be made is composed once more and, where
    // that fails too, told again; the dialog then stays and prints nothing.
    void Drucken_Click();
    void umgekehrte_Ausgabe_Click(int16_t value);
    void Anfang_Click();
    void Ende_Click();
    // The tab strip made tab `seite` current.
    void Tab_Gewählt(int32_t seite);
    // The bytes of page file seite for the preview; empty where it is not
    // written yet. One written that cannot be read (taken away, cut short)
    // is told once in a composition with the page's message
    // (Seite_Nicht_Erstellt_Text), and the preview shows the sheet without it.
    QByteArray Vorschau_Seite(int32_t seite);

    // ---- titles ----
    void Überschriften_Click();
    void Text_GotFocus(int n);  // n 1..4
    // Returns the text the field shows afterwards (trailing blanks removed).
    QString Text_LostFocus(int n, const QString& text);
    // n 1..4 Text1_Flag..Text4_Flag, 5 Line_Flag.
    void Flag_Click(int n, int16_t value);
    void Flag_GotFocus(int n, int16_t value);
    void Flag_LostFocus(int n, int16_t value);

    // The control Return moves the focus to; "" for the next in tab order.
    QString Return_Ziel(const QString& control) const;

    // ---- composition ----
    // Takes over what the worker has done (on the dialog's thread).
    void Fortschritt_Übernehmen();
    // True while a worker composes.
    bool Komponiert() const;
    // Pages written so far by the running (or last) composition.
    int32_t Seiten_Geschrieben() const;
    // Waits for the worker to end and takes over its result, and for the
    // definition file to be written.
    void Warten_Auf_Ende();
    // Stops a running composition and waits for it (the window closes).
    void Komposition_Abbrechen();
    // Compositions started (tests: a change that alters nothing starts none).
    int Kompositionen() const { return kompositionen_; }
    // What the last composition told when a page could not be made (empty:
    // it made them all). Until the next composition the preview offers no
    // page and its banner says so.
    const QString& Fehlermeldung() const { return fehlermeldung_; }

    // The pages of a range text for a job of `anzahl` pages (index 1..anzahl).
    static std::vector<uint8_t> Seiten_Aus_Grenzen(const QString& text, int32_t anzahl);

private:
    struct Lauf;
    // One of the three page-choice switches (0 all, 1 current, 2 ranges).
    void Seitenwahl(int welche);
    void Feld_Wählen(int feld, const std::vector<int16_t>& werte, int32_t item_data, int32_t index,
                     bool neu_komponieren);
    std::vector<int16_t> Proben(int feld, std::initializer_list<int16_t> kandidaten);
    void Komposition_Starten();
    void Lauf_Beenden();  // cancels and waits
    void Lauf_Abschließen();
    void Seitenanzahl_Zeigen();
    void Fields_From_Definition();
    void Plot();

    Druck_Zustand& z_;
    Drucker_Dienst& drucker_;
    Message_Service& messages_;
    Druck_Definitionen dd_;
    bool kein_drucker_ = false;
    bool auswahl_wache_ = false;
    std::array<QString, 4> text_referenz_;
    std::array<QString, 5> flag_referenz_;
    // Declared before lauf_: a run still on it ends first.
    std::unique_ptr<Arbeits_Faden> eigener_faden_;
    std::unique_ptr<Lauf> lauf_;
    QString komponiert_schlüssel_;  // the job the page files hold
    QString fehlermeldung_;
    std::vector<int32_t> vorschau_gemeldet_;  // pages the preview could not read, told
    int kompositionen_ = 0;
};
