/*
 * Keeps one project document together with its recalculation and its quantity list, and passes
 * open, new, save and close on to the project functions. Changes made here go to the document as
 * change objects through dokument_.Ändern, and some of these hand back a result. A recalculation
 * marks the list as stale; it is rebuilt on request or, once it has been used, when the outermost
 * piece of work ends. Beginnen and Enden count nested work, so the busy signal and the rebuild
 * come once per outermost piece of work.
 */
#include "calc/Projekt_Sitzung.h"

#include "common/Message.h"
#include "common/Umgebung.h"
#include "project/Katalog.h"
#include "project/Parameter.h"
#include "project/Projekt_Speichern.h"

#include <utility>

namespace {
namespace hier {

// The global defaults from "UVO.INI" and the catalogue the project file
// would take, read before the first open; whether the catalogue was read
// from a file, as its Ergebnis.
class Vorgaben_Lesen final : public Stille_Änderung {
public:
    Vorgaben_Lesen(Ini_Cache& cache, const QString& uvo_ini, QString massen_datei, Katalog_Umgebung katalog)
        : cache_(cache), uvo_ini_(uvo_ini), massen_datei_(std::move(massen_datei)), katalog_(std::move(katalog))
    {}
    void Ausführen(Projekt& projekt, Dokument_Schlüssel) override
    {
        Global_Vorgabe_Load(cache_, uvo_ini_, projekt.Vorgabe_Parameter, projekt.Katalog.Material_Show);
        // The catalogue is looked for beside the project first.
        const QString offen = projekt.Massen_Datei;
        projekt.Massen_Datei = massen_datei_;
        // A successful load without a catalogue file name does not count as read from a file.
        gelesen_ = Load_Material_List(projekt, katalog_, false, false) && !projekt.Katalog.Material_Datei.isEmpty();
        // No project is open before the open: a failed open has nothing to lock again.
        projekt.Massen_Datei = offen;
    }
    bool Ergebnis() const { return gelesen_; }

private:
    // cache_ and uvo_ini_ are references, so the caller's objects must outlive this one.
    // Vorgaben_Laden uses it as a temporary within a single call.
    Ini_Cache& cache_;
    const QString& uvo_ini_;
    QString massen_datei_;
    Katalog_Umgebung katalog_;
    bool gelesen_ = false;
};

// The program's own files: the standard list layout, the settings file and
// the sample project.
class Programm_Dateien final : public Stille_Änderung {
public:
    Programm_Dateien(QString standard_lst, QString din_en_1610_ini, QString demo_projekt)
        : standard_lst_(std::move(standard_lst)),
          din_en_1610_ini_(std::move(din_en_1610_ini)),
          demo_projekt_(std::move(demo_projekt))
    {}
    void Ausführen(Projekt& projekt, Dokument_Schlüssel) override
    {
        projekt.Path_Standard_Lst = standard_lst_;
        projekt.Path_DIN_EN_1610_Ini = din_en_1610_ini_;
        projekt.Path_Demo_Projekt = demo_projekt_;
    }

private:
    QString standard_lst_;
    QString din_en_1610_ini_;
    QString demo_projekt_;
};

// The session's one recalculation; what it found, as its Ergebnis.
class Neuberechnung final : public Stille_Änderung {
public:
    Neuberechnung(Berechnung_Kontext& kontext, int16_t show_message) : kontext_(kontext), show_message_(show_message) {}
    void Ausführen(Projekt& projekt, Dokument_Schlüssel) override
    {
        // Ausführen returns nothing, so the outcome is kept here until Ergebnis is asked for.
        ergebnis_ = Berechnung_Nach_Änderung(projekt, kontext_, show_message_);
    }
    Berechnung_Ergebnis Ergebnis() const { return ergebnis_; }

private:
    Berechnung_Kontext& kontext_;
    int16_t show_message_;
    Berechnung_Ergebnis ergebnis_;
};

}  // namespace hier
}  // namespace

// The delegated constructor finishes first, so the context, the guard and the connections are in
// place before the defaults are loaded.
Projekt_Sitzung::Projekt_Sitzung(const Umgebung& env, Message_Service& messages, const QString& benutzer,
                                 const QString& massen_datei, bool protokolle, QObject* parent)
    : Projekt_Sitzung(env, messages, benutzer, parent)
{
    kontext_.Protokolle = protokolle;
    Vorgaben_Laden(massen_datei);
}

Projekt_Sitzung::Projekt_Sitzung(const Umgebung& env, Message_Service& messages, const QString& benutzer,
                                 QObject* parent)
    : QObject(parent), dokument_(benutzer), umfeld_{dokument_, weiter_, messages, cache_, env}
{
    // New and open end with the one recalculation, told as every other.
    umfeld_.Berechnung = [this] { Neu_Berechnen(true); };
    dokument_.Wache_Setzen(&wache_, Wachen_Schlüssel());
    // Records replaced or a new grouping: the list follows. A recalculation
    // rebuilds it itself, and an edit is followed by the recalculation its
    // handler runs.
    connect(&dokument_, &Projekt_Dokument::Records_Replaced, this, &Projekt_Sitzung::Liste_Nachziehen);
    connect(&dokument_, &Projekt_Dokument::Grouping_Changed, this, &Projekt_Sitzung::Liste_Nachziehen);
    kontext_.messages = &messages;
    kontext_.stand = &stand_;
    // A commit and an open compute no protocol text; the protocol window,
    // printing and the RTF ask for the protocols they show.
    kontext_.Protokolle_Auf_Abruf = true;
    kontext_.Print_Strang_Space = Ini_Read(QStringLiteral("RTF"), QStringLiteral("Print_Strang_Space"),
                                           env.Path_Program + QStringLiteral("/Print.ini"), QStringLiteral("8"));
}

bool Projekt_Sitzung::Vorgaben_Laden(const QString& massen_datei, const std::function<void()>& vor_meldung)
{
    const Umgebung& env = umfeld_.umgebung;
    // The result is stored on failure too, so katalog_gelesen_ describes the latest call of this
    // function.
    katalog_gelesen_ = dokument_.Ändern(hier::Vorgaben_Lesen(
        cache_, env.Path_UVO_INI, massen_datei, {env.Path_Data, env.User_Name, &umfeld_.messages, vor_meldung}));
    return katalog_gelesen_;
}

bool Projekt_Sitzung::Katalog_Nachladen()
{
    const Umgebung& env = umfeld_.umgebung;
    const bool gelesen =
        dokument_.Ändern(Katalog_Neu_Lesen({env.Path_Data, env.User_Name, &umfeld_.messages, {}}, true, false));
    // Without a newly read catalogue there is no recalculation.
    if (gelesen) Neu_Berechnen(false);
    return gelesen;
}

Projekt_Sitzung::~Projekt_Sitzung()
{
    // The document holds a pointer to wache_, a member of this session. It is taken back first, so
    // that the steps after it no longer reach the guard.
    dokument_.Wache_Setzen(nullptr, Wachen_Schlüssel());
    dokument_.Sperre_Lösen();
}

// A null window is replaced by ohne_fenster_, so fenster_ can be used without a null test, as
// Eingaben_Übernehmen does.
void Projekt_Sitzung::Fenster_Setzen(Projekt_Fenster* fenster) { fenster_ = fenster ? fenster : &ohne_fenster_; }

void Projekt_Sitzung::Programm_Dateien_Setzen(const QString& standard_lst, const QString& din_en_1610_ini,
                                              const QString& demo_projekt)
{
    dokument_.Ändern(hier::Programm_Dateien(standard_lst, din_en_1610_ini, demo_projekt));
}

void Projekt_Sitzung::Eingaben_Übernehmen() { fenster_->Eingaben_Übernehmen(); }

Öffnen_Ergebnis Projekt_Sitzung::Öffnen(QString& datei, bool no_save)
{
    // Pending window inputs are taken over before the work starts, so that Sub_Open finds them in
    // the document. The other calls that open, create or save follow the same order.
    Eingaben_Übernehmen();
    Sitzung_Beschäftigt beschäftigt(*this);
    return Sub_Open(umfeld_, datei, no_save);
}

bool Projekt_Sitzung::Neu()
{
    Eingaben_Übernehmen();
    Sitzung_Beschäftigt beschäftigt(*this);
    return Sub_New(umfeld_);
}

Öffnen_Ergebnis Projekt_Sitzung::Start_Öffnen(const QString& datei)
{
    Eingaben_Übernehmen();
    Sitzung_Beschäftigt beschäftigt(*this);
    // The leading :: selects the free function; without it the name would find this member, which
    // does not take these arguments.
    return ::Start_Öffnen(umfeld_, datei);
}

bool Projekt_Sitzung::Speichern(const QString& datei)
{
    Eingaben_Übernehmen();
    Sitzung_Beschäftigt beschäftigt(*this);
    return Sub_Save(umfeld_, datei);
}

bool Projekt_Sitzung::Speichern_Unter()
{
    Eingaben_Übernehmen();
    return Sub_Save_as(umfeld_);
}

bool Projekt_Sitzung::Projekt_Speichern()
{
    Eingaben_Übernehmen();
    return Save_Project(umfeld_);
}

bool Projekt_Sitzung::Soll_ich_sichern()
{
    Eingaben_Übernehmen();
    return ::Soll_ich_sichern(umfeld_);
}

void Projekt_Sitzung::Ansicht_Schreiben() { ::Ansicht_Schreiben(umfeld_); }

void Projekt_Sitzung::Beenden()
{
    Sitzung_Beschäftigt beschäftigt(*this);
    Sub_Beenden(umfeld_);
}

void Projekt_Sitzung::Felder_Übernehmen(bool behalten)
{
    if (!felder_) return;
    dokument_.Ändern(felder_->Übernahme(behalten));
}

void Projekt_Sitzung::Übernehmen_Und_Berechnen(bool show_message)
{
    // The change is fetched from the fields before the busy scope begins. Without fields there is
    // none, and the recalculation still runs.
    std::unique_ptr<Projekt_Änderung> übernahme = felder_ ? felder_->Übernahme(false) : nullptr;
    {
        // One scope spans both the change and the recalculation, so the scope inside Rechnen is
        // nested and the list is not rebuilt between the two steps.
        Sitzung_Beschäftigt beschäftigt(*this);
        dokument_.Ändern(std::move(übernahme));
        Rechnen(show_message);
    }
    // Reported after the block has closed, when this function's own scope no longer counts as
    // work.
    umfeld_.Berechnet_Melden();
}

void Projekt_Sitzung::Neu_Berechnen(bool show_message)
{
    Rechnen(show_message);
    umfeld_.Berechnet_Melden();
}

Berechnung_Ergebnis Projekt_Sitzung::Rechnen(bool show_message)
{
    Sitzung_Beschäftigt beschäftigt(*this);
    // What the windows hold is in the records: the run asks them nothing.
    const Berechnung_Ergebnis ergebnis = dokument_.Ändern(hier::Neuberechnung(kontext_, show_message ? -1 : 0));
    // The mark is only set here: a run that changed nothing leaves an earlier unsaved state as it
    // is.
    if (ergebnis.Geändert) dokument_.set_Save(true);
    // Set while the work still counts as running, so that the outermost Enden finds the list stale
    // and rebuilds it if it is in use.
    liste_veraltet_ = true;
    return ergebnis;
}

const Mengen_Liste& Projekt_Sitzung::Liste()
{
    // From the first request on, Liste_Nachziehen and Enden rebuild the list themselves; before
    // that they leave it stale and save the work.
    liste_benutzt_ = true;
    // A list last built with mit_oz does not fit here either and is built again without it. The
    // returned reference points to the member, so its rows change with the next rebuild.
    if (liste_veraltet_ || liste_mit_oz_) Liste_Aufbauen(false);
    return liste_;
}

const Mengen_Liste& Projekt_Sitzung::Liste_Neu_Aufbauen(bool mit_oz)
{
    Liste_Aufbauen(mit_oz);
    return liste_;
}

void Projekt_Sitzung::Zeile_Ändern(std::size_t zeile, const std::function<void(Mengen_Zeile&)>& änderung)
{
    // A row number past the end or an empty function is ignored.
    if (zeile < liste_.Zeilen.size() && änderung) änderung(liste_.Zeilen[zeile]);
}

// Sums the rows as they stand, without loading them again, so changes made through Zeile_Ändern
// are kept.
void Projekt_Sitzung::Summen_Neu() { Summen_DN(liste_, 0, 0, 0, true); }

void Projekt_Sitzung::Liste_Leeren()
{
    liste_.Zeilen.clear();
    // The stale mark makes the next Liste() fill the emptied list again.
    liste_veraltet_ = true;
}

void Projekt_Sitzung::Liste_Nachziehen()
{
    liste_veraltet_ = true;
    // During work the list is only marked; Enden rebuilds it once at the end, however many signals
    // arrived.
    if (liste_benutzt_ && !Beschäftigt()) Liste_Aufbauen(false);
}

void Projekt_Sitzung::Liste_Aufbauen(bool mit_oz)
{
    liste_mit_oz_ = mit_oz;
    Load_DN(dokument_.Daten(), liste_, dokument_.Ansicht().Current_Gruppierung, mit_oz);
    liste_veraltet_ = false;
}

void Projekt_Sitzung::Änderungs_Wache::Beginnen()
{
    s_.umfeld_.messages.Halten();
    s_.Beginnen(true);
}

void Projekt_Sitzung::Änderungs_Wache::Enden()
{
    // Messages are let go before s_.Enden, thus while the session still counts as busy.
    s_.umfeld_.messages.Loslassen();
    s_.Enden(true);
}

void Projekt_Sitzung::Beginnen(bool halten)
{
    if (halten) aufschub_.Halten();
    // Only the step from 0 to 1 sends the signal; a nested start just raises the count.
    if (beschäftigt_++ > 0) return;
    emit Busy_Changed(true);
}

void Projekt_Sitzung::Enden(bool halten)
{
    // Each Beginnen needs one Enden with the same halten, or the count and aufschub_ no longer
    // balance. With two nested starts the count goes 2, 1, 0, and only the last step rebuilds the
    // list.
    const bool zuletzt = --beschäftigt_ == 0;
    // What changed during the work is shown once, at its end.
    if (zuletzt && liste_veraltet_ && liste_benutzt_) Liste_Aufbauen(false);
    if (halten) aufschub_.Loslassen();
    // Sent last, so that receivers find the rebuilt list.
    if (zuletzt) emit Busy_Changed(false);
}
