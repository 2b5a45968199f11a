#include "project/Projekt_Oeffnen.h"

#include "common/Dateien.h"
#include "common/Ini.h"
#include "common/Message.h"
#include "common/Sperre.h"
#include "common/Str.h"
#include "common/Umgebung.h"
#include "project/Katalog.h"
#include "project/Projekt.h"
#include "project/Projekt_Fenster.h"
#include "project/Felder.h"
#include "project/Projekt_Speichern.h"
#include "project/Seitendateien.h"
#include "project/Projektdatei.h"
#include "project/Strang.h"
#include "platform/Namens_Stand.h"

#include <QFile>

#include <sys/stat.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

namespace {
namespace hier {

void Zonen_Zurücksetzen(Deponie_Parameter& d)
{
    d.SA = d.HV = d.LZ = d.BV = d.S_SA = d.S_AS = d.S_FS = d.S_SS = 1;
    d.SA_Prozent = d.HV_Prozent = d.LZ_Prozent = d.BV_Prozent = 100;
    d.S_SA_Prozent = d.S_AS_Prozent = d.S_FS_Prozent = d.S_SS_Prozent = 100;
    d.GA = 0;
    d.GA_Prozent = 100;
}

// A new project is no sample and has no D83 reference file.
class Neu_Ohne_Vorlage final : public Stille_Änderung {
public:
    void Ausführen(Projekt& p, Dokument_Schlüssel) override
    {
        p.Demo_Projekt = 0;
        p.Parameter.D83_Datei.clear();
    }
};

// The new project: no file, one line of one section, the global defaults
// as its parameters, the landfill zones as at first.
class Neues_Projekt final : public Stille_Änderung {
public:
    void Ausführen(Projekt& p, Dokument_Schlüssel) override;
};

void Neues_Projekt::Ausführen(Projekt& p, Dokument_Schlüssel)
{
    p.Massen_Datei.clear();
    p.Def_Datei.clear();

    p.Druck_Kopf = Druck_Kopf_Daten{};
    p.Parameter = p.Vorgabe_Parameter;
    p.Parameter.INGRADA_Dir.clear();

    p.Strang_Array.clear();
    p.Strang_Array.resize(1);
    p.Current_Strang = 1;
    p.Strang(1).aktiv = 1;
    p.Strang(1).Bezeichnung = QStringLiteral("Strang_1");
    Strang_init(p, 1);

    Zonen_Zurücksetzen(p.Deponie);
}

// The lines cleared at the end of the program, and the D83 reference with
// them: the end leaves no project whose tender file is to be looked for.
class Stränge_Leeren final : public Stille_Änderung {
public:
    void Ausführen(Projekt& p, Dokument_Schlüssel) override
    {
        p.Strang_Array.clear();
        p.Parameter.D83_Datei.clear();
    }
};

QString Version_Kopf(const QString& datei, float version)
{
    return QStringLiteral("Sie möchten die Massen-Datei") + Crlf + Crlf + QLatin1Char('\'') + datei +
           QLatin1Char('\'') + Crlf + Crlf + QStringLiteral("öffnen. Diese Datei liegt in der Version V") +
           Str_Format_Dec(version, 1) + QStringLiteral(" vor.") + Crlf;
}

// A refused file is left as it is. Only where a project was open before
// (not at the start, in a batch run or an export) does that one stay.
void Unlesbar_Melden(Projekt_Umfeld& u, const QString& datei, const QString& grund)
{
    const QString stand = u.projekt.Strang_Array.empty()
                              ? QStringLiteral("Die Datei bleibt unverändert.")
                              : QStringLiteral("Die Datei bleibt unverändert, das bisherige Projekt bleibt geöffnet.");
    Show_Message(u.messages, Msg::OK + Msg::Kritisch,
                 QStringLiteral("Die Massen-Datei") + Crlf + Crlf + QLatin1Char('\'') + datei + QLatin1Char('\'') +
                     Crlf + Crlf + QStringLiteral("kann nicht geöffnet werden:") + Crlf + grund + Crlf + Crlf + stand,
                 QStringLiteral("Öffnen"));
}

// The whole project recalculated, by the session's one step, which tells
// whoever shows the results.
void Berechnen(Projekt_Umfeld& u)
{
    if (u.Berechnung) u.Berechnung();
}

// The file takes the place of the project's file: name, caption, lock, and
// the catalogue of its folder, with which the project is computed again
// where it is another.
void Datei_Übernehmen(Projekt_Umfeld& u, const QString& datei)
{
    u.Projekt_Stand = {datei, Stempel_Von(datei), false};
    u.dokument.Ändern(Projektdatei_Namen(datei, Change_Extension(datei, QStringLiteral("Def"))));
    u.dokument.Caption(datei);
    Lock_File(u.sperre, datei, u.messages, {}, [&u] { u.fenster.Splash_Schließen(); });
    if (Katalog_Des_Projekts(u)) Berechnen(u);
}

// "[File]" "Last_Datei" and "[Open]" "Path" of the program settings.
void Programm_Einstellungen(Projekt_Umfeld& u, const QString& datei)
{
    const QString& ini = u.projekt.Path_DIN_EN_1610_Ini;
    if (ini.isEmpty()) return;
    Ini_Write(QStringLiteral("File"), QStringLiteral("Last_Datei"), ini, Str_Trim(datei), true, &u.messages);
    Ini_Write(QStringLiteral("Open"), QStringLiteral("Path"), ini, Get_Parent_Path(datei, QString()), false,
              &u.messages);
}

// Empties every cache slot but the project's, which holds the file as it is
// on disk. (A failed load of no file leaves a slot assigned to nothing.)
void Andere_Slots_Leeren(Ini_Cache& cache)
{
    for (int slot = 0; slot < Ini_Cache::Slots; ++slot)
        if (slot != Ini_Cache::Projekt) cache.Load(QString(), slot);
}

}  // namespace hier
}  // namespace

bool Sub_New(Projekt_Umfeld& u)
{
    const Projekt& projekt = u.projekt;

    // The project stays locked through the save question and its save; a
    // new project has no file to hold.
    if (projekt.Demo_Projekt == 0 && !Soll_ich_sichern(u)) return false;
    Unlock_File(u.sperre);

    u.dokument.Ändern(hier::Neu_Ohne_Vorlage());
    u.dokument.set_D83_Datei_Text(QString());

    u.dokument.set_Tab_Index(1);
    u.dokument.set_Save(false);
    u.cache.Refresh();

    u.dokument.Caption(Ohne_Namen);
    u.Projekt_Stand = {};
    u.dokument.Ändern(hier::Neues_Projekt());
    Katalog_Des_Projekts(u);

    u.fenster.Liste_Standard_Load();
    // Everything the open needs of the file has been read: its text is not
    // kept beside the records for as long as the project is open.
    u.cache.Release(Ini_Cache::Projekt);
    hier::Berechnen(u);

    u.dokument.set_Tab_Index(1);
    u.dokument.set_Save(true);
    u.Ersetzt_Melden();
    return true;
}

namespace {
namespace hier {

// The file read takes the project's place: its name, and whether it is
// the sample.
class Datei_Zuordnen final : public Stille_Änderung {
public:
    explicit Datei_Zuordnen(QString datei) : datei_(std::move(datei)) {}
    void Ausführen(Projekt& p, Dokument_Schlüssel) override
    {
        p.Demo_Projekt = Gleiche_Datei(datei_, p.Path_Demo_Projekt) ? 1 : 0;
        p.Massen_Datei = datei_;
        p.Def_Datei = Change_Extension(datei_, QStringLiteral("Def"));
    }

private:
    QString datei_;
};

// Before the file's lines are read: none left, the references and the
// revision of the file read.
class Inhalt_Leeren final : public Stille_Änderung {
public:
    explicit Inhalt_Leeren(QString revision) : revision_(std::move(revision)) {}
    void Ausführen(Projekt& p, Dokument_Schlüssel) override
    {
        p.Parameter.INGRADA_Dir.clear();
        p.Parameter.D83_Datei.clear();
        p.Massen_Revision = revision_;
        p.Strang_Array.clear();
    }

private:
    QString revision_;
};

// The file's lines read as planned.
class Stränge_Lesen final : public Stille_Änderung {
public:
    Stränge_Lesen(Ini_Cache& cache, QString datei, const Projektdatei_Plan& plan)
        : cache_(cache), datei_(std::move(datei)), plan_(plan)
    {}
    void Ausführen(Projekt& p, Dokument_Schlüssel) override
    {
        Projektdatei_Stränge_Lesen(p, cache_, datei_, plan_);
        p.Massen_Revision.clear();
    }

private:
    Ini_Cache& cache_;
    QString datei_;
    const Projektdatei_Plan& plan_;
};

// Texts longer than any real project holds cut; how many, as its Ergebnis.
class Lange_Texte_Kürzung final : public Stille_Änderung {
public:
    void Ausführen(Projekt& p, Dokument_Schlüssel) override
    {
        for (Strang_Daten& s : p.Strang_Array) {
            gekürzt_ += Lange_Texte_Kürzen(s, Strang_Felder());
            for (Haltung_Daten& h : s.Haltungen) gekürzt_ += Lange_Texte_Kürzen(h, Haltung_Felder());
            for (Schacht_Daten& m : s.Schächte) gekürzt_ += Lange_Texte_Kürzen(m, Schacht_Felder());
        }
    }
    int Ergebnis() const { return gekürzt_; }

private:
    int gekürzt_ = 0;
};

// The INGRADA folder and the D83 reference file as absolute paths, each
// where the file names one.
class Verweise_Setzen final : public Stille_Änderung {
public:
    Verweise_Setzen(std::optional<QString> ingrada, std::optional<QString> d83)
        : ingrada_(std::move(ingrada)), d83_(std::move(d83))
    {}
    void Ausführen(Projekt& p, Dokument_Schlüssel) override
    {
        if (ingrada_) p.Parameter.INGRADA_Dir = *ingrada_;
        if (d83_) p.Parameter.D83_Datei = *d83_;
    }

private:
    std::optional<QString> ingrada_;
    std::optional<QString> d83_;
};

// The parameters of the file and its view state; the page and grouping it
// names, which the document keeps, as its Ergebnis.
class Parameter_Lesen final : public Stille_Änderung {
public:
    Parameter_Lesen(Ini_Cache& cache, QString datei) : cache_(cache), datei_(std::move(datei)) {}
    void Ausführen(Projekt& p, Dokument_Schlüssel) override
    {
        Load_Parameter(p, cache_);
        Projektdatei_Ansicht_Lesen(p, ansicht_, cache_, datei_, Gruppierung_Anzahl - 1);
    }
    Projektdatei_Ansicht Ergebnis() const { return ansicht_; }

private:
    Ini_Cache& cache_;
    QString datei_;
    Projektdatei_Ansicht ansicht_;
};

// What the steps of an open hand on to each other.
struct Öffnen_Stand {
    Öffnen_Stand(QString& datei_, bool no_save_) : datei(datei_), no_save(no_save_) {}

    QString& datei;
    bool no_save = false;
    bool gefragt = false;  // the save question was answered: a new project asks it no second time
    bool älter = false;    // the file is of an older version: saved again
    Öffnen_Ergebnis abgelehnt = Öffnen_Ergebnis::Neu;  // the result when no file is read
    QString geladen;                                   // the file slot 0 holds
    Datei_Stempel geladen_stempel;
    QString projekt_datei;          // a backup opens under this name
    Datei_Stempel gelesen_stempel;  // the file as it was read
    bool eigene = false;            // the open project's own file is read again
    Projektdatei_Version version;
    Projektdatei_Plan plan;  // of the file as loaded (geladen, geladen_stempel) when geplant
    bool geplant = false;
};

using Schritt_Ergebnis = std::optional<Öffnen_Ergebnis>;

// The version first: the file is loaded into slot 0 once here, which also
// tells whether it can be read at all before anything is given up. A file
// that holds no project, or a damaged one, is refused before any question:
// the question of an older version is asked only of a file that holds that
// version's records (an empty file holds none).
Schritt_Ergebnis Version_Prüfen(Projekt_Umfeld& u, Öffnen_Stand& st)
{
    QString& datei = st.datei;
    if (datei.isEmpty() || !File_Exists(datei)) return std::nullopt;
    Ini_Cache& cache = u.cache;
    if (const QString grund = Projektdatei_Nicht_Lesbar_Weil(datei); !grund.isEmpty()) {
        Unlesbar_Melden(u, datei, grund);
        datei.clear();
        return Öffnen_Ergebnis::Unlesbar;
    }
    cache.Refresh();
    st.geladen_stempel = Stempel_Von(datei);
    st.geladen = datei;
    if (!cache.Load(datei, Ini_Cache::Projekt)) {
        Unlesbar_Melden(u, datei, QStringLiteral("Die Datei konnte nicht vollständig gelesen werden."));
        datei.clear();
        return Öffnen_Ergebnis::Unlesbar;
    }
    // A NUL byte would make the version itself what it is not.
    if (const QString grund = Projektdatei_Nullbyte_Weil(cache, datei); !grund.isEmpty()) {
        Unlesbar_Melden(u, datei, grund);
        datei.clear();
        return Öffnen_Ergebnis::Unlesbar;
    }
    const Projektdatei_Version v = Projektdatei_Version_Lesen(cache, datei);
    const float programm = u.umgebung.Program_Version;
    const int vergleich = Versionen_Vergleichen(v.Version, programm);
    if (vergleich != 0) u.fenster.Splash_Schließen();
    if (vergleich > 0) {
        Show_Message(u.messages, Msg::OK + Msg::Kritisch,
                     Version_Kopf(datei, v.Version) + QStringLiteral("Sie verwenden die Programm-Version V") +
                         u.umgebung.Program_Version_Text + QStringLiteral(", die kleiner als die Datei-Version ist.") +
                         Crlf + Crlf +
                         QStringLiteral("Um einen Datenverlust zu vermeiden, wird das Öffnen der Datei abgebrochen!"),
                     QStringLiteral("Versionskonflikt"));
        datei.clear();
        st.abgelehnt = Öffnen_Ergebnis::Version;
        return std::nullopt;
    }
    st.version = v;
    st.plan = Projektdatei_Planen(cache, datei, v);
    st.geplant = true;
    if (st.plan.Ergebnis == Projektdatei_Plan::Art::Beschädigt) {
        Unlesbar_Melden(u, datei, st.plan.Grund);
        datei.clear();
        return Öffnen_Ergebnis::Unlesbar;
    }
    if (vergleich < 0 && st.plan.Ergebnis != Projektdatei_Plan::Art::Leer) {
        const QString antwort = Show_Message(
            u.messages, Msg::Ja_Nein + Msg::Frage,
            Version_Kopf(datei, v.Version) +
                QStringLiteral("Nach einem Speichern ist diese Massen-Datei in der alten Programm-Version überhaupt "
                               "nicht mehr oder nur mit Datenverlusten zu öffnen.") +
                Crlf + Crlf + QStringLiteral("Möchten Sie mit dem Öffnen fortfahren?"),
            QStringLiteral("Versionskonflikt"));
        if (antwort == Antwort::Nein) {
            datei.clear();
            st.abgelehnt = Öffnen_Ergebnis::Version;
        } else {
            st.älter = true;
        }
    }
    return std::nullopt;
}

// Whether file is free for this instance. Where it is not, the start's
// splash goes before the user is told, so that the message stands alone
// and its answer is not given behind the splash.
bool Frei_Sonst_Melden(Projekt_Umfeld& u, QString& datei)
{
    if (Check_Lock(u.sperre, datei, false, u.messages)) return true;
    u.fenster.Splash_Schließen();
    return Check_Lock(u.sperre, datei, true, u.messages);
}

// The new project a refused open leaves (after the save question; where
// that is cancelled, the project stays as it was): nothing was loaded or
// changed, so it asks nothing until the user changes it.
void Unverändert_Neu(Projekt_Umfeld& u)
{
    if (Sub_New(u)) u.dokument.set_Save(false);
}

// A file held by another user (for a backup: the project file beside it)
// gives a new project. The open project's own file is free for it: its
// lock is kept until the file opened is held (Übernehmen).
Schritt_Ergebnis Sperren_Prüfen(Projekt_Umfeld& u, Öffnen_Stand& st)
{
    const Projekt& projekt = u.projekt;
    QString& datei = st.datei;
    if (!datei.isEmpty() && Get_Extension(datei) == QLatin1String("XXX")) {
        st.projekt_datei = Change_Extension(datei, QStringLiteral("Massen"));
        if (!Frei_Sonst_Melden(u, st.projekt_datei)) {
            Unverändert_Neu(u);
            u.dokument.Caption(projekt.Massen_Datei.isEmpty() ? Ohne_Namen : projekt.Massen_Datei);
            return Öffnen_Ergebnis::Gesperrt;
        }
    }
    if (!datei.isEmpty() && !Frei_Sonst_Melden(u, datei)) {
        Unverändert_Neu(u);
        // The drawing pause ends here although none was begun, as it always
        // has: an Update_End alone, which a window that is not paused
        // ignores.
        u.dokument.Pause_Beenden();
        return Öffnen_Ergebnis::Gesperrt;
    }
    return std::nullopt;
}

Schritt_Ergebnis Sichern_Fragen(Projekt_Umfeld& u, Öffnen_Stand& st)
{
    if (st.no_save) return std::nullopt;
    if (!Soll_ich_sichern(u)) return Öffnen_Ergebnis::Abgebrochen;
    st.gefragt = true;
    return std::nullopt;
}

// The new project that takes the place of the open one: the user has
// answered the save question for it already.
bool Neu_Nach_Frage(Projekt_Umfeld& u, const Öffnen_Stand& st)
{
    if (st.gefragt) u.dokument.set_Save(false);
    return Sub_New(u);
}

// An empty name reads the open project again from its own file; a name
// without a file is no name.
void Dateiname_Bestimmen(Projekt_Umfeld& u, Öffnen_Stand& st)
{
    QString& datei = st.datei;
    if (datei.isEmpty()) {
        datei = u.projekt.Massen_Datei == Ohne_Namen ? QString() : u.projekt.Massen_Datei;
        st.eigene = true;
    }
    if (!datei.isEmpty() && !File_Exists(datei)) datei.clear();
}

// No file (none named, or one refused for its version): a new project,
// unchanged.
Schritt_Ergebnis Ohne_Datei(Projekt_Umfeld& u, Öffnen_Stand& st)
{
    if (!st.datei.isEmpty()) return std::nullopt;
    if (Neu_Nach_Frage(u, st)) u.dokument.set_Save(false);
    return st.abgelehnt;
}

// Read and check the file before the open project is given up: a file that
// cannot be read or is damaged leaves it as it is; an empty one gives a new
// project under its name. The version check has loaded and judged it
// already; it is loaded again only when it has changed since (the save
// question may have written it).
Schritt_Ergebnis Lesen_Und_Prüfen(Projekt_Umfeld& u, Öffnen_Stand& st)
{
    Ini_Cache& cache = u.cache;
    QString& datei = st.datei;
    const bool schon_geladen = st.geladen_stempel.Gültig && st.geladen == datei &&
                               Stempel_Von(datei) == st.geladen_stempel && !cache.Load_Failed(Ini_Cache::Projekt);
    QString grund = Projektdatei_Nicht_Lesbar_Weil(datei);
    st.gelesen_stempel = schon_geladen ? st.geladen_stempel : Stempel_Von(datei);
    if (grund.isEmpty() && !schon_geladen) {
        cache.Refresh();
        if (!cache.Load(datei, Ini_Cache::Projekt))
            grund = QStringLiteral("Die Datei konnte nicht vollständig gelesen werden.");
    }
    if (grund.isEmpty()) {
        if (!schon_geladen || !st.geplant) {
            st.version = Projektdatei_Version_Lesen(cache, datei);
            st.plan = Projektdatei_Planen(cache, datei, st.version);
        }
        if (st.plan.Ergebnis == Projektdatei_Plan::Art::Leer) {
            Programm_Einstellungen(u, datei);
            Neu_Nach_Frage(u, st);
            Datei_Übernehmen(u, datei);
            return Öffnen_Ergebnis::Ohne_Inhalt;
        }
        if (st.plan.Ergebnis != Projektdatei_Plan::Art::Beschädigt) return std::nullopt;
        grund = st.plan.Grund;
    }
    Unlesbar_Melden(u, datei, grund);
    if (!st.eigene) datei.clear();
    return Öffnen_Ergebnis::Unlesbar;
}

// The file becomes the project's: name, title, lock, and the records are
// replaced by its lines. A file whose first line has no section gives a new
// project under its name.
Schritt_Ergebnis Übernehmen(Projekt_Umfeld& u, Öffnen_Stand& st)
{
    QString& datei = st.datei;
    // The lock decides: another instance that took it since the check, or
    // that replaced the file after it was read here, keeps the project. The
    // open project's lock goes only once this file is held as it was read.
    bool ersetzt = false;
    const auto splash_weg = [&u] { u.fenster.Splash_Schließen(); };
    if (!Lock_File(
            u.sperre, datei, u.messages,
            [&] {
                ersetzt = Stempel_Von(datei) != st.gelesen_stempel;
                return !ersetzt;
            },
            splash_weg)) {
        if (ersetzt) {
            splash_weg();
            Tell_File_Locked(datei, u.messages);
        }
        if (!st.eigene) datei.clear();
        return Öffnen_Ergebnis::Gesperrt;
    }
    // A save of this project whose process ended early left its new file.
    Neu_Reste_Entfernen(datei);
    Programm_Einstellungen(u, datei);
    Andere_Slots_Leeren(u.cache);

    u.dokument.Ändern(Datei_Zuordnen(datei));
    // What an earlier save wrote may have been changed on disk since: from
    // now on the file holds what is read here, as it was read.
    u.Gespeicherte_Ansicht = Ansicht_Stand{};
    u.Projekt_Stand = {datei, st.gelesen_stempel, false};
    u.dokument.Caption(datei);
    u.dokument.set_Save(false);
    u.dokument.Ändern(Inhalt_Leeren(st.version.Revision));
    if (st.plan.Ergebnis == Projektdatei_Plan::Art::Ohne_Inhalt) {
        Sub_New(u);
        Datei_Übernehmen(u, datei);
        return Öffnen_Ergebnis::Ohne_Inhalt;
    }
    // The lines take their pipes from the catalogue as they are read.
    Katalog_Des_Projekts(u);
    u.dokument.Ändern(Stränge_Lesen(u.cache, datei, st.plan));
    return std::nullopt;
}

// A text far longer than any real project holds (a damaged or hostile file)
// is cut before the calculation copies it into every protocol; the log
// beside the project says how many were cut.
void Lange_Texte_Begrenzen(Projekt_Umfeld& u, const QString& datei)
{
    const int gekürzt = u.dokument.Ändern(Lange_Texte_Kürzung());
    if (gekürzt == 0) return;
    Protokoll_Anhängen(datei, Speicher_Protokoll_Zeile(u.umgebung.User_Name) +
                                  QStringLiteral(" Beim Öffnen gekürzt: ") + QString::number(gekürzt) +
                                  QStringLiteral(" Feldtext(e) über ") + QString::number(Feldtext_Max) +
                                  QStringLiteral(" Zeichen"));
}

// The INGRADA folder and the D83 reference file, kept relative in the file.
void Verweise_Lesen(Projekt_Umfeld& u, const QString& datei)
{
    const QString ordner = Get_Parent_Path(datei, QString());
    const QString ingrada = Projektdatei_INGRADA_Dir(u.cache, datei);
    u.dokument.set_INGRADA_Dir_Text(ingrada);
    const QString d83 = Projektdatei_D83_Datei(u.cache, datei);
    const auto absolut = [&](const QString& pfad) {
        return pfad.isEmpty() ? std::nullopt : std::optional<QString>(Relative_To_Absolute(pfad, ordner));
    };
    u.dokument.Ändern(Verweise_Setzen(absolut(ingrada), absolut(d83)));
    if (!d83.isEmpty()) {
        u.dokument.set_D83_Datei_Text(u.projekt.Parameter.D83_Datei);
    } else {
        u.dokument.set_D83_Datei_Text(QString());
    }
}

// The view keys as the file holds them, for the end to write only those
// that changed. A key counts as known only where its text is what the end
// would write for it, so a key left alone reads back the same; a missing or
// damaged key stays unknown and is written.
Ansicht_Stand Ansicht_In_Datei(Ini_Cache& cache, const QString& datei, int32_t stränge)
{
    constexpr int32_t unbekannt = std::numeric_limits<int32_t>::min();
    const auto text = [&](const QString& sektion, const char* schlüssel, bool& da) {
        return cache.Read(sektion, QString::fromUtf8(schlüssel), datei, QString(), da, Ini_Cache::Projekt);
    };
    const auto zahl = [&](const QString& sektion, const char* schlüssel) {
        bool da = false;
        const QString t = text(sektion, schlüssel, da);
        const int32_t wert = Ganzzahl_Aus<int32_t>(Str_Val(t));
        return da && Str_Value(wert) == t ? wert : unbekannt;
    };
    const QString allgemein = QStringLiteral("Allgemein");
    Ansicht_Stand stand;
    stand.Datei = datei;
    stand.Current_Tab = zahl(allgemein, "Current_Tab");
    stand.Current_Strang = zahl(allgemein, "Current_Strang");
    stand.Current_Gruppierung = zahl(allgemein, "Current_Gruppierung");
    bool da = false;
    stand.Current_List_Index = text(allgemein, "Current_List_Index", da);
    // A blank around it: never the trimmed text the end compares.
    if (!da || stand.Current_List_Index != Str_Trim(stand.Current_List_Index))
        stand.Current_List_Index = QStringLiteral(" ");
    for (int32_t n = 1; n <= stränge; ++n)
        stand.Current_Index.push_back(zahl(QStringLiteral("Strang_") + QString::number(n), "Current_Index"));
    return stand;
}

// Parameters, view state and list layout, then the recalculation and the
// page the file names.
void Anzeigen_Und_Berechnen(Projekt_Umfeld& u, const QString& datei)
{
    const Projekt& projekt = u.projekt;
    Projekt_Fenster& f = u.fenster;
    // The page and the grouping the file names go to the document, which
    // keeps the view state.
    const Projektdatei_Ansicht ansicht = u.dokument.Ändern(Parameter_Lesen(u.cache, datei));
    u.Gespeicherte_Ansicht = Ansicht_In_Datei(u.cache, datei, projekt.Strang_Anzahl());
    u.dokument.set_Gruppierung(ansicht.Current_Gruppierung);

    if (f.Grid_View_Exist(projekt.Def_Datei)) {
        f.Grid_Load_View(projekt.Demo_Projekt ? projekt.Path_Standard_Lst : projekt.Def_Datei);
    } else {
        f.Liste_Standard_Load();
        u.dokument.set_Save(true);
    }
    // Everything the open needs of the file has been read: its text is not
    // kept beside the records for as long as the project is open.
    u.cache.Release(Ini_Cache::Projekt);
    Berechnen(u);
    u.dokument.set_Tab_Index(ansicht.Current_Tab);
}

// A backup takes the name of its project file; an older file is marked
// for saving in the current format.
Öffnen_Ergebnis Abschließen(Projekt_Umfeld& u, const Öffnen_Stand& st)
{
    if (!st.projekt_datei.isEmpty()) {
        Datei_Übernehmen(u, st.projekt_datei);
        u.dokument.set_Save(true);
    }
    if (st.älter) u.dokument.set_Save(true);
    u.Ersetzt_Melden();
    // A refused file leaves the open project read again from its own file.
    return st.abgelehnt == Öffnen_Ergebnis::Version ? st.abgelehnt : Öffnen_Ergebnis::Geöffnet;
}

}  // namespace hier
}  // namespace

Öffnen_Ergebnis Sub_Open(Projekt_Umfeld& u, QString& datei, bool no_save)
{
    // A name relative to the working folder (as typed on a command line)
    // would be shown, printed and remembered as typed, and mean another file
    // for the next start from elsewhere.
    datei = Absolute_Path(datei);
    hier::Öffnen_Stand st{datei, no_save};
    if (hier::Schritt_Ergebnis e = hier::Version_Prüfen(u, st)) return *e;
    if (hier::Schritt_Ergebnis e = hier::Sperren_Prüfen(u, st)) return *e;
    if (hier::Schritt_Ergebnis e = hier::Sichern_Fragen(u, st)) return *e;
    hier::Dateiname_Bestimmen(u, st);

    Anzeige_Pause pause(u.dokument);
    if (hier::Schritt_Ergebnis e = hier::Ohne_Datei(u, st)) return *e;
    if (hier::Schritt_Ergebnis e = hier::Lesen_Und_Prüfen(u, st)) return *e;
    if (hier::Schritt_Ergebnis e = hier::Übernehmen(u, st)) return *e;
    hier::Lange_Texte_Begrenzen(u, datei);
    hier::Verweise_Lesen(u, datei);
    hier::Anzeigen_Und_Berechnen(u, datei);
    return hier::Abschließen(u, st);
}

Öffnen_Ergebnis Start_Öffnen(Projekt_Umfeld& u, const QString& datei)
{
    Öffnen_Ergebnis e = Öffnen_Ergebnis::Neu;
    if (!datei.isEmpty()) {
        QString d = datei;
        e = Sub_Open(u, d, false);
        if (e == Öffnen_Ergebnis::Geöffnet || e == Öffnen_Ergebnis::Ohne_Inhalt) return e;
    }
    // Whatever new project a refusal made already counts as changed: it
    // asks nothing, and neither does the one made here.
    u.dokument.set_Save(false);
    Sub_New(u);
    u.dokument.set_Save(false);
    return e;
}

bool Katalog_Des_Projekts(Projekt_Umfeld& u, bool nur_anderer)
{
    const Umgebung& env = u.umgebung;
    bool lokal = false;
    const QString pfad = Material_Datei_Finden(u.projekt.Massen_Datei, env.Path_Data, lokal);
    if (pfad.isEmpty()) return false;
    if (nur_anderer && Katalog_In_Gebrauch(u.projekt.Katalog, pfad)) return false;
    Katalog_Umgebung katalog{env.Path_Data, env.User_Name, &u.messages, [&u] { u.fenster.Splash_Schließen(); }};
    return u.dokument.Ändern(Katalog_Neu_Lesen(std::move(katalog), false, false));
}

void Sub_Beenden(Projekt_Umfeld& u)
{
    u.dokument.Ändern(hier::Stränge_Leeren());
    u.Ersetzt_Melden();
}
