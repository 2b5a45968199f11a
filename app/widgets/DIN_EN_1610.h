#pragma once
// The main window: the tab strip with its three pages, the file toolbar
// "Leiste", the print toolbar's place on the right, the status bar with the
// progress bar, the menus, F1 and the two timers. It owns the session of the
// open project (Projekt_Sitzung: document, recalculation, quantity list and
// the project commands, which run under the session's busy guard), the grid
// registry, the window services and the page objects. It shows the session
// by following the document's signals, answers what the session asks of a
// window (Projekt_Fenster: commit pending edits, dialogs, the list layout,
// which it asks of the quantity page, held by its type). Its pages follow
// the document themselves; the window chooses its page once they have shown
// new or opened records. Its commands and handlers run under the session's
// busy guard, which also pauses the catalogue watch.
//
// Events do run inside a handler: its message boxes and dialogs are modal,
// and the save, the save question and the line import let pending events run
// (Wait_Events) as they go. What the user types or clicks meanwhile is held
// back while the session works (Eingabe_Aufschub) and delivered at its end;
// a command of the menus, toolbars or keys that arrives inside a handler's
// modal box is ignored, a close request waits until the handler has ended
// (Beschäftigt).
#include "app/widgets/Hauptfenster_Seite.h"
#include "project/Projekt_Fenster.h"
#include "calc/Berechnung_Kontext.h"
#include "calc/Projekt_Sitzung.h"
#include "common/Dateidialog.h"
#include "common/Ini.h"
#include "common/Rueckmeldung.h"
#include "common/Umgebung.h"
#include "common/widgets/Fenster.h"
#include "common/widgets/Fokus.h"
#include "editor/Feld_Protokoll.h"
#include "controls/tab2/Tab_Model.h"
#include "grid/Coolbar.h"
#include "grid/Grid_Registry.h"
#include "seiten/Seiten_Kontext.h"
#include "hosting/Control_Environment.h"
#include "hosting/Ole_Form.h"
#include "project/Projekt_Dokument.h"
#include "project/Projekt_Umfeld.h"

#include <QPointer>
#include <array>
#include <functional>
#include <memory>

class Coolbar_Widget;
class Druck_Leiste;
class Grid_Host;
class Mengen_Seite;
class Mengen_Seite_Platz;
class Message_Box_Service;
class QAction;
class QMenuBar;
class QMenu;
class Shell_Start;
class Sitzungs_Ziel;
class UVO_2013_Bar_;
class UVO_2013_Tab_;
class Status_Leiste;

// What the window takes from outside; tests replace each.
struct Hauptfenster_Dienste {
    Message_Service* Messages = nullptr;        // null: the window's own message boxes
    Shell_Start* Shell = nullptr;               // null: the desktop's
    Datei_Dialog_Anzeige* Dialoge = nullptr;    // null: the desktop's file dialogs
    std::shared_ptr<Timer_Factory> Timers;      // null: real timers
    std::shared_ptr<Cursor_Source> Cursor;      // null: the real mouse pointer
    std::function<void()> Splash_Schließen;     // hides and unloads the start form
    std::function<void(QWidget*)> Info_Zeigen;  // null: the about window Info, modal over the window
    bool Fades = true;                          // fade in at the end of the load
};

class DIN_EN_1610 : public Ole_Form, public Projekt_Fenster {
    Q_OBJECT
public:
    DIN_EN_1610(const Umgebung& env, Hauptfenster_Dienste dienste, QWidget* parent = nullptr);
    ~DIN_EN_1610() override;

    // ---- The registration point of the pages ----
    // Puts page n (1 "Grundeinstellungen", 2 "Haltungen") in place; its
    // widget is laid into the page's picture box. The page shown is loaded
    // again at once. Page 3, "Berechnungergebnisse als Liste", is the
    // window's own.
    void Seite_Einsetzen(int32_t n, std::unique_ptr<Hauptfenster_Seite> seite);
    // The quantity page, the window's for its whole life: the window (also
    // for its print toolbar), the window gallery and the tests reach it by
    // its type; no other page does.
    Mengen_Seite& Mengenseite();

    // ---- Life cycle ----
    // The load: settings, lists, pages, the project (massen_datei from the
    // command line, checked to exist; else the sample at the very first
    // start, else the last project, else a new one), placement, help and
    // structure tools, the fade-in, the page, the splash closed.
    void Form_Load(const QString& massen_datei);
    // How the program ends: 0 after a normal end.
    int Exit_Code() const { return exit_code_; }
    // True once the unload steps ran and the window may go.
    bool Beendet() const { return beendet_; }

    // ---- What the pages and their slots call ----
    // Commits what is typed in the focused field into the project, before
    // any command.
    void Änderungen_Übernehmen();
    // The help on a topic (F1 in a dialog); the help file has no topics of
    // its own, so every topic opens it as a whole.
    void Hilfe_Zeigen(const QString& thema);
    // The session of the open project; pages observe its document and its
    // list and change the project through it.
    Projekt_Sitzung& Sitzung() { return sitzung_; }
    Projekt_Dokument& Dokument() { return sitzung_.Dokument(); }
    Fenster_Dienste& Dienste() { return fenster_dienste_; }
    // What a page works with: the document and the services the window
    // holds for all its pages (the pages that are built with it, and the
    // print toolbar, ask the window for nothing else but through their own
    // interface).
    Seiten_Kontext Seiten_Umfeld();
    // The commit protocol of every input field of the window's pages: a
    // field's commit marks the project modified, then recalculates it (the
    // section page's fields taken first, by the session) or takes the
    // section page's fields into the records; a page whose fields commit
    // otherwise names them with its own target (Feld_Protokoll::Ziel_Setzen).
    Feld_Protokoll& Protokoll() { return protokoll_; }
    // What a commit does through the window (the soil-disposal override of a
    // section commits so too).
    Feld_Protokoll_Ziel& Fenster_Ziel();
    Coolbar& Status() { return status_; }
    UVO_2013_Tab_* xp_TabStrip() const { return tab_strip_; }
    // With KORVAT_GEOMETRIE_LOG set: the log written anew once the events
    // now queued (layout, show) have run.
    void Geometrie_Melden();
    // The file KORVAT_GEOMETRIE_LOG names ("" without); a dialog of a page
    // writes its own beside it, as "<file>.<dialog>".
    const QString& Geometrie_Log_Datei() const { return geometrie_log_; }

    // ---- The page shown ----
    int32_t get_Tab_Index() const;
    void set_Tab_Index(int32_t seite);

signals:
    // The window has ended (after the unload steps); the program may end.
    void Programm_Ende(int exit_code);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // A page's picture box that changed its size (the strip places the
    // page shown) takes the page's widget along.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The window's tests and its gallery reach what it keeps to itself
    // through this (testing/Hauptfenster_Zugang.h).
    friend struct Hauptfenster_Zugang;

    // ---- Projekt_Fenster: what the project commands ask of the window ----
    // Commits the focused field and every page's edits into the document;
    // the view state the file stores is there from each change on.
    void Eingaben_Übernehmen() override { Änderungen_Übernehmen(); }
    // Page 3's: the list's view (nothing without page 3 in its slot).
    void Liste_Standard_Load() override;
    bool Grid_View_Exist(const QString& datei) override;
    void Grid_Load_View(const QString& datei) override;
    void Grid_Save_View(const QString& datei) override;
    void Splash_Schließen() override;
    QString File_Save_Dialog(Datei_Dialog& dlg, const QString& titel, const QString& filter) override;

    // ---- The window's own: its commands, toolbars, menus, timers and files ----
    // The page in slot n.
    Hauptfenster_Seite& Seite(int32_t n);
    // The modified flag: Save_Button and save_Menu follow it.
    void set_Save(bool geändert);
    // The catalogue watch's tick (Mat_Timer).
    void Mat_Timer_Tick();
    // The print toolbar's commands (app/widgets/Druck_Leiste.h), made on first use.
    Druck_Leiste& Druck_Leiste_Befehle();
    // The picture box of page n: the parent of its widget.
    QWidget* Tab_Pic(int32_t n) const;
    // The window became active: on page 3 the status bar's second field
    // shows the list's current row "n von m" again.
    void Form_Activate();
    // Loads page index (0: the page the strip shows).
    void set_Tab_Seite(int32_t index);
    // Änderungen_Übernehmen, and the field keeps the focus (the user types
    // on): what the save key and the opened file menu do before they decide.
    void Eingabe_Festhalten();
    // The remembered control the 250 ms timer focuses, unless the user
    // clicks or types in the window before (Aufgeschobener_Fokus).
    void Fokus_Später(QWidget* control);
    void New_Project();
    void Open_Dialog();
    void Speichern();
    // Ctrl+S: commits the field being typed in, then saves when that or an
    // earlier edit changed the project.
    void Speichern_Taste();
    void Speichern_Unter();
    void Hilfe_Inhalt();
    void Demo_Lageplan();
    void Info_Zeigen();
    // F1 on the current page.
    void F1_Hilfe();
    // Ctrl+Page Down (1) and Ctrl+Page Up (-1): the next or the previous page.
    void Seite_Blättern(int32_t schritt);
    Ini_Cache& Cache() { return sitzung_.Cache(); }
    Coolbar& Leiste() { return leiste_; }
    Coolbar& Print_Leiste() { return print_leiste_; }
    // The window's file dialog `Dlg`: open, save as, the line import and
    // printing into a file share its folder.
    Datei_Dialog& Dlg() { return sitzung_.Dlg(); }
    QAction* Menu(const QString& name) const;
    Ole_Timer& Mat_Timer() { return *mat_timer_; }
    Ole_Timer& Set_Controll() { return set_controll_->Timer(); }
    QWidget* Focus_Control() const { return set_controll_->Control(); }
    const QString& Help_File() const { return help_file_; }
    // Writes the screen rectangles of the named controls (see Geometrie_Log).
    void Geometrie_Schreiben(const QString& datei);
    // The strip's still picture.
    void BeginUpdate();
    void EndUpdate();

    // The set-up's steps, in the constructor's order.
    void Dienste_Wählen();
    void Grids_Anlegen();
    void Sitzung_Binden();
    void Geometrie_Log_Einrichten();
    void Fenster_Gestalten();
    void Timer_Anlegen();
    void Controls_Anlegen();
    void Seiten_Anlegen();
    void Dokument_Folgen();
    void Menus_Anlegen();
    void Leisten_Anlegen();
    void Tabs_Anlegen();
    void Arrange_Bars();
    void Tab_Before_Change(int32_t alt, int32_t neu);
    void Tab_Change(int32_t index);
    // The control the shown page gives the keys once changed to (page 3 the
    // list), when it can take them.
    void Seitenfokus_Geben();
    void Leiste_Click(const QString& key);
    void Print_Leiste_Click(const QString& key);
    void Modified_Changed(bool geändert);
    // The document's new or opened records, before the pages show them.
    void Projekt_Ersetzt();
    // The strip shows the page the document's view state names.
    void Ansicht_Geändert();
    // Connects the window's step after the pages' on replaced records (the
    // page chosen anew) again, so that it comes after every page's.
    void Ersetzt_Nach_Den_Seiten();
    // Puts page n in place, and keeps eigen, the page put in, if any.
    void Platz_Belegen(int32_t n, Hauptfenster_Seite& seite, std::unique_ptr<Hauptfenster_Seite> eigen);
    // The tab order: the toolbar, the page tabs and the page shown, then the
    // print toolbar; with the geometry log, the keys' moves on a toolbar.
    void Leisten_In_Reihe(QWidget* seite);
    Rückmeldung& Rückmeldung_Kanal();
    // The size a page needs: its minimum or the size it was built at.
    QSize Seiten_Größe(int32_t n) const;
    void Seite_Platzieren(int32_t n);
    void Seite_Folgen(int32_t n);
    // Gives the focus back to feld after a command moved it to the window.
    void Fokus_Zurück(QWidget* feld);
    bool Beenden_Schritte();
    void Program_End();
    // True while a handler or the session's work runs (one busy guard, the
    // session's); a close that arrives inside a modal box of a handler is
    // done once it has ended, a command is ignored meanwhile.
    bool Beschäftigt() const { return sitzung_.Beschäftigt(); }

    Umgebung env_;
    Hauptfenster_Dienste dienste_;
    std::unique_ptr<Message_Box_Service> eigene_messages_;
    Message_Service* messages_ = nullptr;
    std::unique_ptr<Shell_Start> eigene_shell_;
    Shell_Start* shell_ = nullptr;
    std::unique_ptr<Datei_Dialog_Anzeige> eigene_dialoge_;
    Datei_Dialog_Anzeige* dialoge_ = nullptr;

    Projekt_Sitzung sitzung_;
    std::unique_ptr<Grid_Host> grid_host_;
    std::unique_ptr<Grid_Registry> grids_;
    Fenster_Dienste fenster_dienste_;
    class Fenster_Rückmeldung;
    std::unique_ptr<Fenster_Rückmeldung> rückmeldung_;
    std::unique_ptr<Sitzungs_Ziel> ziel_;
    Feld_Protokoll protokoll_;

    Tab_State tab_state_;
    UVO_2013_Tab_* tab_strip_ = nullptr;
    std::array<Ole_Frame*, 3> tab_pic_{};
    // The page each slot shows; the pages put in are the window's, as is
    // the quantity page, which slot 3 shows.
    std::array<Hauptfenster_Seite*, 3> seiten_{};
    std::array<std::unique_ptr<Hauptfenster_Seite>, 3> eingesetzt_;
    std::unique_ptr<Mengen_Seite_Platz> mengen_platz_;
    QMetaObject::Connection nach_den_seiten_;
    std::array<QSize, 3> natürlich_{};  // the size each page's widget was built at
    QMenuBar* menu_bar_ = nullptr;
    QHash<QString, QAction*> menus_;
    Coolbar leiste_, print_leiste_, status_;
    Coolbar_Widget* leiste_widget_ = nullptr;
    Coolbar_Widget* print_leiste_widget_ = nullptr;
    QWidget* print_leiste_line_ = nullptr;
    Status_Leiste* status_widget_ = nullptr;
    UVO_2013_Bar_* progress_ = nullptr;
    class Druck_Antwort;
    std::unique_ptr<Druck_Antwort> druck_antwort_;  // outlives the toolbar
    std::unique_ptr<Druck_Leiste> druck_leiste_;
    std::unique_ptr<Ole_Timer> mat_timer_;
    // The deferred focus: its timer is Set_Controll, its control Focus_Control.
    std::unique_ptr<Aufgeschobener_Fokus> set_controll_;
    // The page change under way was made by the keys on the strip (its
    // arrows, Ctrl+Page Down or Up there).
    bool leiste_behält_fokus_ = false;

    QString help_file_, schichten_datei_, haltungs_datei_;
    QString geometrie_log_;
    int geometrie_stand_ = 0;
    bool geometrie_wartet_ = false;
    bool geometrie_nach_arbeit_ = false;  // asked for while the session worked
    bool splash_geschlossen_ = false;
    bool geladen_ = false;
    bool beendet_ = false;
    bool schließen_wartet_ = false;
    int update_tiefe_ = 0;
    int exit_code_ = 0;
};
