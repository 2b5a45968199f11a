#pragma once
// The open project as one session, without any window: the document (records,
// lock, modified flag, title, the view state the project file stores), the
// recalculation with its context, the project's one quantity list (under the
// document's grouping), and the commands new, open, save, save as, the save
// question and the end. The batch run and the command-line tools run a
// session alone; the main window owns one and shows it.
//
// A window observes the session: it connects to the document's signals
// (project/Projekt_Dokument.h says what each tells) and to the session's
// Busy_Changed, reads the records (Daten) and the list, and changes the
// records by typed edits through the document (the one writer:
// docs/ARCHITECTURE.md); the commands and the recalculation are the
// session's members, and they too write the records by edits the document
// runs (Projekt_Umfeld::Schreiben): the session holds the records only to
// read, so that nothing it holds or hands on, and no friend of it, reaches
// them writable. What the session asks of the window:
// project/Projekt_Fenster.h.
#include "calc/Berechnung.h"
#include "calc/Berechnung_Stand.h"
#include "common/Eingabe_Aufschub.h"
#include "common/Ini.h"
#include "project/Projekt_Dokument.h"
#include "project/Projekt_Fenster.h"
#include "project/Projekt_Oeffnen.h"
#include "project/Projekt_Umfeld.h"
#include "quantities/Mengen_Liste.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

struct Umgebung;
class Message_Service;

class Projekt_Sitzung : public QObject, public Mengen_Liste_Halter {
    Q_OBJECT

public:
    // Reads the global defaults and the pipe catalogue (looked for beside
    // massen_datei first, when one is given) and the protocols' title
    // spacing from Print.ini; protokolle false builds no protocols (nothing
    // reads them). Nothing is open yet. Katalog_Gelesen tells whether the
    // catalogue could be read: without it every volume would come out as 0,
    // so callers that save or export end before they open anything.
    Projekt_Sitzung(const Umgebung& env, Message_Service& messages, const QString& benutzer,
                    const QString& massen_datei, bool protokolle, QObject* parent = nullptr);
    // The same without reading anything yet (the main window, whose pages
    // bind to the session before its load knows the project): Vorgaben_Laden
    // follows. Protocols are built.
    Projekt_Sitzung(const Umgebung& env, Message_Service& messages, const QString& benutzer, QObject* parent = nullptr);
    // Reads the global defaults and the pipe catalogue (beside massen_datei
    // first, when one is given); vor_meldung runs before a message about
    // the catalogue is shown (the start window closes). True when the
    // catalogue could be read.
    bool Vorgaben_Laden(const QString& massen_datei, const std::function<void()>& vor_meldung = {});
    // Releases the lock on the project file.
    ~Projekt_Sitzung() override;
    Projekt_Sitzung(const Projekt_Sitzung&) = delete;
    bool Katalog_Gelesen() const { return katalog_gelesen_; }
    Projekt_Sitzung& operator=(const Projekt_Sitzung&) = delete;

    // The window that shows the session (nullptr: none). It stays the
    // caller's; set it back to nullptr before it goes.
    void Fenster_Setzen(Projekt_Fenster* fenster);

    Projekt_Dokument& Dokument() { return dokument_; }
    const Projekt_Dokument& Dokument() const { return dokument_; }
    const Projekt& Daten() const { return dokument_.Daten(); }
    // The recalculation's settings (message service, feedback channel,
    // decimals of the soil-disposal shares, title spacing of protocols).
    Berechnung_Kontext& Kontext() { return kontext_; }
    Ini_Cache& Cache() { return cache_; }
    Message_Service& Messages() { return umfeld_.messages; }
    const Umgebung& Env() const { return umfeld_.umgebung; }

    // The program-wide files of the main window's load: the standard list
    // layout, the user's settings file and the sample project; the
    // catalogue's choice starts at its first entry.
    void Programm_Dateien_Setzen(const QString& standard_lst, const QString& din_en_1610_ini,
                                 const QString& demo_projekt);
    // A batch run: the save question saves without asking.
    void Batch_Modus_Setzen(bool batch) { umfeld_.Batch_Modus = batch; }
    // A run that only reads the project and never saves it (korvat_export):
    // the project is opened wherever the user may read it
    // (Projekt_Sperre::Nur_Lesen_Setzen, common/Sperre.h).
    void Nur_Lesen_Setzen() { umfeld_.sperre.Nur_Lesen_Setzen(); }
    // The main window's file dialog (open, save as, line import, print file).
    Datei_Dialog& Dlg() { return umfeld_.Dlg; }

    // The commands. Each asks the window to commit its edits first.
    // Öffnen: datei empty opens the project's own file again; it is updated
    // as Sub_Open updates it. no_save skips the save question.
    Öffnen_Ergebnis Öffnen(QString& datei, bool no_save);
    Öffnen_Ergebnis Öffnen(const QString& datei, bool no_save)
    {
        QString d = datei;
        return Öffnen(d, no_save);
    }
    bool Neu();
    // The project at the start (Start_Öffnen): a new one, unchanged, where
    // datei is empty or refused.
    Öffnen_Ergebnis Start_Öffnen(const QString& datei);
    // Under datei (empty: the project's own file).
    bool Speichern(const QString& datei = QString());
    // The side files (the save log) a save of this session could not write.
    const QStringList& Ungeschriebene_Seitendateien() const { return umfeld_.Gemeldete_Seitendateien; }
    // The last save was refused: the file on disk is no longer the one read.
    bool Datei_Geändert() const { return umfeld_.Datei_Geändert; }
    bool Speichern_Unter();
    // Save as while the project has no file, else save.
    bool Projekt_Speichern();
    // The save question; true: go on.
    bool Soll_ich_sichern();
    // At the end of the program: the view state into the project file.
    void Ansicht_Schreiben();
    // The project part emptied before the program ends.
    void Beenden();

    // The one recalculation, whoever asks for it (a command, a page's
    // commit, the catalogue watch), under the busy guard: recalculates every
    // line (computing only what changed since the last run, with the same
    // results; calc/Berechnung_Stand.h), rebuilds what depends on the
    // results (the quantity list, once anyone has asked for it), marks the
    // project modified when the DA11 checks brought a stored position
    // number into the mask's form, and tells Recalculated once, on which
    // the pages show the records again. show_message: the slope-rule note
    // also as a message. What a page still holds is the page's to put into
    // the records before (the section page's fields: Get_Values).
    void Neu_Berechnen(bool show_message = false);

    // The fields a page holds beyond the records (the section page's): the
    // page gives the session the edit that takes them in, for as long as it
    // lives, so that whoever asks for them (a commit of any page, a print
    // command, the line import) takes them by the same step.
    class Offene_Felder {
    public:
        virtual ~Offene_Felder() = default;
        // The edit that takes the fields into the records; behalten: the
        // page goes on naming its section (no display follows the edit).
        virtual std::unique_ptr<Projekt_Änderung> Übernahme(bool behalten) = 0;
    };
    // felder null: none. Felder_Entfernen forgets felder only if it is the
    // one set.
    void Felder_Setzen(Offene_Felder* felder) { felder_ = felder; }
    void Felder_Entfernen(Offene_Felder* felder)
    {
        if (felder_ == felder) felder_ = nullptr;
    }
    // The page's fields into the records, without a recalculation.
    void Felder_Übernehmen(bool behalten);
    // The page's fields into the records (the page then names no section
    // until it shows one again), and the one recalculation after them,
    // under one busy guard; without such a page the recalculation alone.
    // What a commit that recalculates and the commands that read the
    // results run.
    void Übernehmen_Und_Berechnen(bool show_message);

    // The catalogue watch: reads the pipe catalogue again when its file
    // (beside the project, else the data root's) or its stamp changed since
    // the last read, with the hint (the typed edit Katalog_Neu_Lesen through
    // the document, as the catalogue window reads it), and then
    // recalculates. True when it did.
    bool Katalog_Nachladen();

    // The view state the project file stores.
    void set_Tab_Index(int32_t seite) { dokument_.set_Tab_Index(seite); }
    // A new grouping rebuilds the quantity list (when it is followed).
    void set_Gruppierung(int32_t gruppierung) { dokument_.set_Gruppierung(gruppierung); }
    void set_INGRADA_Dir_Text(const QString& text) { dokument_.set_INGRADA_Dir_Text(text); }
    void set_D83_Datei_Text(const QString& text) { dokument_.set_D83_Datei_Text(text); }

    // The project's one quantity list, the results under the document's
    // grouping. Every build counts itself (Mengen_Liste::Aufbau): who keeps
    // row numbers into it knows whether they still name its rows.
    //
    // Liste: for a reader without a page (the batch run, korvat_export):
    // built the first time it is asked for, then followed: rebuilt after
    // every recalculation, grouping change and replacement of the records.
    // The main window never asks for it: there page 3 and the print
    // commands decide when the list is rebuilt (the members below).
    const Mengen_Liste& Liste();
    // The list built anew from the records now, whatever changed them since;
    // asking for it does not make the session follow every later change.
    // mit_oz: the position-number cells filled, as the list shows them in
    // its DA11 edit mode (Liste() is then built without them again). Page 3 rebuilds the
    // list so whenever it shows it anew, a print command on another page
    // before it reads the list.
    const Mengen_Liste& Liste_Neu_Aufbauen(bool mit_oz) override;
    // The list as it stands: as page 3 shows it, its rows changed by the
    // page's handlers through Zeile_Ändern and Summen_Neu (ticks, sums,
    // position numbers); what a print command on page 3 and the DA11 export
    // read.
    const Mengen_Liste& Gebaute_Liste() override { return liste_; }
    void Zeile_Ändern(std::size_t zeile, const std::function<void(Mengen_Zeile&)>& änderung) override;
    void Summen_Neu() override;
    // The rows dropped with the records they showed (a new or opened
    // project, page 3 emptied); the next reader has the list built anew.
    void Liste_Leeren() override;

    // Asks the window to commit the edits it still holds.
    void Eingaben_Übernehmen();

    // True while the session does long work (a recalculation, an open, a
    // save), an edit of the document runs, or a window's command runs
    // (Sitzung_Beschäftigt); Busy_Changed
    // tells the start and the end (the main window pauses its catalogue
    // watch meanwhile). Meanwhile no user input reaches a window (it is
    // delivered, in its order, at the end), except a modal window's.
    bool Beschäftigt() const { return beschäftigt_ > 0; }
    Eingabe_Aufschub& Aufschub() { return aufschub_; }

    // (Names moc reads stay ASCII: it cannot read others.)
signals:
    void Busy_Changed(bool busy);

private:
    // The commands' window: whichever window is set now.
    class Fenster_Weiter final : public Projekt_Fenster {
    public:
        explicit Fenster_Weiter(Projekt_Fenster*& f) : f_(f) {}
        void Eingaben_Übernehmen() override { f_->Eingaben_Übernehmen(); }
        bool Grid_View_Exist(const QString& datei) override { return f_->Grid_View_Exist(datei); }
        void Grid_Load_View(const QString& datei) override { f_->Grid_Load_View(datei); }
        void Grid_Save_View(const QString& datei) override { f_->Grid_Save_View(datei); }
        void Liste_Standard_Load() override { f_->Liste_Standard_Load(); }
        void Splash_Schließen() override { f_->Splash_Schließen(); }
        QString File_Save_Dialog(Datei_Dialog& dlg, const QString& titel, const QString& filter) override
        {
            return f_->File_Save_Dialog(dlg, titel, filter);
        }

    private:
        Projekt_Fenster*& f_;
    };
    friend class Sitzung_Beschäftigt;
    // The busy guard every edit of the document runs inside, which only the
    // session sets (Wachen_Schlüssel). What the edit tells through the
    // session's message service and needs no answer (the slope rule's note
    // of the recalculation, the catalogue's report; the window gives the
    // same service to its pages) is shown once the edit has ended, still
    // under the guard: a message box runs an event loop, and none may run
    // inside an edit (Verwahrte_Daten::Ausführen). A question goes through
    // at once, as its asker needs the answer: no edit asks one, which review
    // reads for; a scripted service runs no event loop, so the tests do not
    // see one asked.
    class Änderungs_Wache final : public Projekt_Dokument::Wache {
    public:
        explicit Änderungs_Wache(Projekt_Sitzung& s) : s_(s) {}
        void Beginnen() override;
        void Enden() override;

    private:
        Projekt_Sitzung& s_;
    };

    Berechnung_Ergebnis Rechnen(bool show_message);
    void Liste_Nachziehen();
    void Liste_Aufbauen(bool mit_oz);
    void Beginnen(bool halten);
    void Enden(bool halten);

    Ini_Cache cache_;
    Projekt_Dokument dokument_;
    // What the last recalculation left: the next one computes only what
    // changed since (calc/Berechnung_Stand.h).
    Berechnung_Stand stand_;
    Berechnung_Kontext kontext_;
    Ohne_Fenster ohne_fenster_;
    Projekt_Fenster* fenster_ = &ohne_fenster_;
    Fenster_Weiter weiter_{fenster_};
    Projekt_Umfeld umfeld_;
    Änderungs_Wache wache_{*this};
    Mengen_Liste liste_;
    bool liste_benutzt_ = false;
    bool liste_veraltet_ = true;
    bool liste_mit_oz_ = false;
    int beschäftigt_ = 0;
    Eingabe_Aufschub aufschub_;
    bool katalog_gelesen_ = false;
    Offene_Felder* felder_ = nullptr;
};

// The session busy for the length of a scope. What the user does meanwhile
// is held back until the scope ends (the session's own work), or still
// reaches the windows (Eingaben::Durchlassen: a window's handler that waits
// for the user in dialogs of its own, the file dialog's completer popup
// among them; work of the session inside it holds the input for its own
// length).
class Sitzung_Beschäftigt {
public:
    enum class Eingaben { Halten, Durchlassen };
    explicit Sitzung_Beschäftigt(Projekt_Sitzung& s, Eingaben e = Eingaben::Halten)
        : s_(s), halten_(e == Eingaben::Halten)
    {
        s_.Beginnen(halten_);
    }
    ~Sitzung_Beschäftigt() { s_.Enden(halten_); }
    Sitzung_Beschäftigt(const Sitzung_Beschäftigt&) = delete;
    Sitzung_Beschäftigt& operator=(const Sitzung_Beschäftigt&) = delete;

private:
    Projekt_Sitzung& s_;
    bool halten_;
};
