#pragma once
// The main window's print toolbar: the commands (print/Druck_Befehle) with
// their print-job state and search term, and the windows they open (the
// print dialog, the protocol window, the layer window), the pipe catalogue
// (strangimport) and the DA11 export of the quantity page; Rohrtypen and
// DA11 replace those two (tests).
//
// It is built as the pages are: from the window's page context (the
// document and the services the window holds), the open project's session
// (its list, its recalculation with the section page's fields) and a narrow
// interface of its own for the rest it asks of the window
// (Druck_Leiste_Hauptfenster), the quantity page's share among it
// (Druck_Leiste_Liste): it knows no page.
#include "seiten/Seiten_Kontext.h"
#include "print/Druck_Befehle.h"
#include "print/Mengen_Druck_Liste.h"

#include <functional>
#include <memory>

class Projekt_Sitzung;
class Qt_Druck_Dialog_Dienst;

// What the print toolbar reads of the quantity page and asks of it, as the
// window answers for the page in its slot. Without that page the list is
// not shown, out of the DA11 edit mode, in the columns it starts with, and
// the export and the focus do nothing.
class Druck_Leiste_Liste {
public:
    virtual ~Druck_Leiste_Liste() = default;
    // The page is shown: the session's list stands as the page shows it.
    virtual bool Gezeigt() = 0;
    // The list's DA11 edit mode: the position numbers are in its cells.
    virtual bool DA11_Bearbeitung() = 0;
    // The columns as the user has the list: its grid holds the project's
    // view from the open on, and whatever the user hid, moved or widened
    // since, even while another page shows.
    virtual std::vector<Spalten_Zustand> Spalten() = 0;
    // "DA11": the export of the project's quantities.
    virtual void DA11_Export() = 0;
    // The focus on the list, while it is shown.
    virtual void Fokus() = 0;
};

// What the print toolbar asks of the main window: the tab strip as the
// commands steer it, and the rest below.
class Druck_Leiste_Hauptfenster : public Druck_Hauptfenster_Steuerung {
public:
    // The status bar's first field.
    virtual void Status_Setzen(const QString& text) = 0;
    virtual void Hilfe_Inhalt() = 0;
    virtual void Demo_Lageplan() = 0;
    // The quantity page's share.
    virtual Druck_Leiste_Liste& Liste_Seite() = 0;
    // The picture files of the layer window's two modes.
    virtual QString Schichten_Aufbau_Datei() = 0;
    virtual QString Haltungs_Aufbau_Datei() = 0;
    // The window's geometry log (empty: none); the protocol window writes
    // its own beside it.
    virtual QString Geometrie_Log() = 0;
};

class Druck_Leiste final : public Druck_Fenster {
public:
    Druck_Leiste(const Seiten_Kontext& kontext, Projekt_Sitzung& sitzung, Druck_Leiste_Hauptfenster& fenster);
    ~Druck_Leiste() override;

    void Print_Leiste_Click(const QString& key);
    Druck_Befehle& Befehle() { return befehle_; }
    Druck_Zustand& Zustand() { return zustand_; }
    // The search term of the protocol windows (kept between them).
    QString Suchbegriff;

    // The pipe-catalogue window, modal: true when the catalogue was read anew.
    std::function<bool()> Rohrtypen;
    // The DA11 export command.
    std::function<void()> DA11;
    // The print dialog and printing as a service given from outside (the
    // tests give their own); nullptr: the window's own, made on first use.
    Druck_Dialog_Dienst* Dialog_Dienst = nullptr;
    // Tests and the gallery: called with each protocol or layer window before it shows.
    std::function<void(QWidget& fenster)> Bei_Fenster;

    // ---- Druck_Fenster ----
    const Umgebung& Env() override;
    Message_Service& Messages() override;
    Druck_Dialog_Dienst& Druck_Dialog() override;
    const Projekt& Daten() override;
    void Eingaben_Übernehmen() override;
    void Druck_Kopf_Setzen(const Druck_Kopf_Daten& kopf) override;
    int32_t get_Tab_Index() override;
    void set_Tab_Index(int32_t seite) override;
    void BeginUpdate() override;
    void EndUpdate() override;
    void Load_DN() override;
    const Druck_Liste* Liste() override;
    void Beschäftigt(const QString& status_text, bool an) override;
    void Status_Text(const QString& text) override;
    void Protokoll_Zeigen(const QString& protokoll_text, const QString& protokoll_titel, Druck_Zustand& z) override;
    void Schichten_Zeigen(bool schichten_modus, Druck_Zustand& z) override;
    bool Rohrtypen_Zeigen() override;
    void Übernehmen_Und_Berechnen() override;
    void Demo_Lageplan_Open() override;
    void DA11_Export() override;
    void DN_Fokus() override;

private:
    // The room of the windows shown in front of the main window.
    QRect Arbeitsbereich() const;
    Druck_Quelle Quelle();

    Seiten_Kontext k_;
    Projekt_Sitzung& sitzung_;
    Druck_Leiste_Hauptfenster& f_;
    Druck_Zustand zustand_;
    Druck_Befehle befehle_;
    std::unique_ptr<Qt_Druck_Dialog_Dienst> dialog_;
    std::unique_ptr<Mengen_Druck_Liste> liste_;
    // The command has built the session's list (page 3 not showing).
    bool liste_gebaut_ = false;
    int sanduhr_ = 0;
};
