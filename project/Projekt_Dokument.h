#pragma once
// The open project as a document: it owns the records, the lock on the
// project file, the modified flag and the view state that the project file
// stores beside the records, knows the file name (the records'
// Massen_Datei) and tells whoever shows the project what changed: the main
// window and its pages connect to its signals instead of being told by the
// commands one by one.
//
// Everyone reads the records (Daten); they are written only by the typed
// edits the document runs (Ändern: the one writer, docs/ARCHITECTURE.md).
// What each change tells is said once, beside the signals below.
// set_Save is the one place that marks the project modified or saved.
#include "common/Nur_Werte.h"
#include "common/Sperre.h"
#include "project/Projekt.h"
#include "project/Projekt_Aenderung.h"
#include "project/Projektdatei.h"

#include <QObject>
#include <QString>
#include <concepts>
#include <cstddef>
#include <memory>
#include <optional>
#include <type_traits>

class Projekt_Umfeld;
class Projekt_Sitzung;
// What of the document only the project commands' surroundings reach
// (project/Projekt_Umfeld.h; below).
using Umfeld_Schlüssel = Schlüssel<Projekt_Umfeld>;
// Only the session (calc/Projekt_Sitzung.h) and the tests' way in
// (testing/Dokument_Zugang.h) set the busy guard every edit runs inside.
using Wachen_Schlüssel = Schlüssel<Projekt_Sitzung, Dokument_Zugang>;

// The records as the document keeps them: read by anyone, written only by
// an edit, inside the busy guard. The document holds them in this box so
// that not even its own members, or a friend of it, can write them past an
// edit: a setter, an accessor that hands them out writable or a friend
// compiles only as a reader (records_writable_only_in_edits plants each).
class Verwahrte_Daten {
public:
    // What every edit runs inside: the open project's busy guard, which its
    // session lends (without one, as in the tests of the records alone, an
    // edit runs bare). It stays the lender's; set it back to nullptr before
    // it goes.
    class Wache {
    public:
        virtual ~Wache() = default;
        virtual void Beginnen() = 0;
        virtual void Enden() = 0;
    };

    Verwahrte_Daten() = default;
    Verwahrte_Daten(const Verwahrte_Daten&) = delete;
    Verwahrte_Daten& operator=(const Verwahrte_Daten&) = delete;

    const Projekt& Lesen() const { return projekt_; }
    void Wache_Setzen(Wache* wache, const Wachen_Schlüssel&) { wache_ = wache; }
    // Runs the edit; one started inside another ends the program, saying
    // so. In the sanitizer build it ends the program too when the records
    // differ from what the last edit left (something kept a way into them
    // past its edit and wrote later, which no compiler sees), and when an
    // event loop runs inside the edit: a timer or a call queued before would
    // write among the edit's writes, and the sum taken at its end would
    // count that write as the edit's. A thread's write that lands while an
    // edit runs it does not tell from the edit's.
    void Ausführen(Projekt_Änderung& änderung);

private:
    // The records in place: only tests and benchmarks build their records
    // so (testing/Dokument_Zugang.h); no edit runs while they write, and
    // what they wrote is the records' state when their writing ends.
    friend struct Dokument_Zugang;
    void Vor_Ort_Beginnen() { ++vor_ort_; }
    void Vor_Ort_Enden();
    Projekt projekt_;
    Wache* wache_ = nullptr;
    bool läuft_ = false;
    int vor_ort_ = 0;
    // The checksum of the records as the last edit left them (sanitizer
    // build only; none before the first).
    std::optional<std::size_t> stand_;
};

// An edit is a class of its own with its name, which says what it writes.
// The compiler refuses the plain way around it: an edit that is a class
// template's specialization over types or over values (made for any write
// handed to it, a lambda, a function), or derives from one; deduced from
// the edit's pointer, which also finds its bases. What it does not tell, and
// review reads for (records_writable_only_in_edits shows each compiling): a
// template over templates, over types and values at once or over two
// template bases; a class nested in a class template or local to a function
// template; a class that runs what it holds, a function pointer, an
// interface of its own, a std::any, or a lambda's type as its base.
namespace vorlage_suche {
template <template <class...> class V, class... A>
std::true_type Aus(const V<A...>*);
template <template <auto...> class V, auto... A>
std::true_type Aus(const V<A...>*);
std::false_type Aus(const void*);
}  // namespace vorlage_suche
template <class E>
inline constexpr bool Aus_Vorlage = decltype(vorlage_suche::Aus(static_cast<const E*>(nullptr)))::value;
template <class E>
concept Benannte_Änderung = std::derived_from<E, Projekt_Änderung> && !Aus_Vorlage<E>;

class Projekt_Dokument : public QObject {
    Q_OBJECT

public:
    // user_name: the holder's name the lock's side file shows.
    explicit Projekt_Dokument(const QString& user_name, QObject* parent = nullptr);

    // The records, to read.
    const Projekt& Daten() const { return projekt_.Lesen(); }

    // The lock on the project's file, which the project commands take, move
    // and release. Released here before the view state goes into the file
    // at the end, and by whoever ends without the commands.
    bool Gesperrt() const { return sperre_.Is_Locked(); }
    void Sperre_Lösen();

    // One typed edit, made for this call and gone when it returns: runs it
    // inside the guard, tells it as it says (its Meldung) and returns what
    // it found (its Ergebnis(), where it has one), a value. Only on the
    // document's thread: an edit from another ends the program, saying so.
    template <Benannte_Änderung E>
    auto Ändern(E änderung)
    {
        return Ausführen_Mit_Ergebnis(änderung);
    }
    // The same with an edit made elsewhere and handed on (a page's, through
    // its target); null changes nothing.
    template <Benannte_Änderung E>
    auto Ändern(std::unique_ptr<E> änderung)
    {
        if (!änderung) return decltype(Ausführen_Mit_Ergebnis(*änderung))();
        return Ausführen_Mit_Ergebnis(*änderung);
    }

    // The busy guard every edit runs inside (Verwahrte_Daten::Wache).
    using Wache = Verwahrte_Daten::Wache;
    void Wache_Setzen(Wache* wache, const Wachen_Schlüssel& schlüssel) { projekt_.Wache_Setzen(wache, schlüssel); }

    // The modified flag.
    void set_Save(bool modified);
    bool Save_Enabled() const { return geändert_; }

    // The title the project is shown under: its file, or "- ohne Namen -".
    void Caption(const QString& text);
    const QString& Caption_Text() const { return caption_; }

    // The view state the project file stores beside the records, as it
    // stands now: the page shown (1 line list, 2 sections, 3 quantity
    // list), the grouping of the quantity list (0..Gruppierung_Anzahl-1) and
    // the two parameter-page texts written as they stand. Each change is
    // told by View_Changed; a new grouping then also by Grouping_Changed (the
    // quantity list follows it).
    const Projektdatei_Ansicht& Ansicht() const { return ansicht_; }
    void set_Tab_Index(int32_t seite);
    void set_Gruppierung(int32_t gruppierung);
    void set_INGRADA_Dir_Text(const QString& text);
    void set_D83_Datei_Text(const QString& text);

    // Told by the page that changed the list of lines (Lines_Changed), or
    // renumbered them or wrote position numbers back (Section_Changed).
    void Stränge_Melden() { emit Lines_Changed(); }
    void Haltung_Melden() { emit Section_Changed(); }
    // Told by the settings page: it shows the project's INGRADA folder anew
    // (INGRADA_Folder_Changed), the D83 reference file was chosen or is to be
    // read anew (D83_File_Changed).
    void INGRADA_Melden() { emit INGRADA_Folder_Changed(); }
    // Told by the section page's INGRADA import as it follows the folder:
    // the folder button free, and how the folder field shows what the check
    // found (fore colour 0x00BBGGRR, bold).
    void INGRADA_Ordnerwahl_Melden(bool frei) { emit INGRADA_Folder_Choosable(frei); }
    void INGRADA_Prüfung_Melden(quint32 fore_color, bool bold) { emit INGRADA_Folder_Checked(fore_color, bold); }
    void D83_Melden() { emit D83_File_Changed(); }
    // The drawing pause of who shows the project around an open
    // (Anzeige_Pause).
    void Pause_Beginnen() { emit Update_Begin(); }
    void Pause_Beenden() { emit Update_End(); }

    // What is told when the records or what is shown of them change, and
    // who follows it. An edit (Ändern) tells nothing of its own but the
    // modified flag: the handler that makes it knows what it changed and
    // shows it, as a rule by the one recalculation it runs next, and tells
    // what other pages cannot know (the lines, the section). So there is no
    // signal per edit: every page that shows results follows Recalculated
    // already, and a signal that some edits sent and no page followed only
    // promised what the pages do not do.
    //  - Recalculated: the session's one recalculation ran (every commit
    //    that recalculates, new, open, the catalogue watch). Page 2 shows
    //    its section's results, page 3 rebuilds its list while shown.
    //  - Records_Replaced: new, open, the end. The session's list; the
    //    window forgets the field texts it kept and turns to the file's
    //    page; pages 1, 2 and 3 each show the records (in the order they were
    //    built); then the window chooses its page.
    //  - Lines_Changed (page 1 added, removed, moved, renamed or imported
    //    lines): page 2 lists the lines anew. Section_Changed (page 1
    //    renumbered the lines, page 3 wrote position numbers back): page 2
    //    shows its section anew.
    //  - Modified_Changed, File_Changed: the window's save tool and menu,
    //    its title.
    //  - View_Changed (the page, the grouping, page 1's two texts): the
    //    window its page, page 1 its texts; Grouping_Changed: page 3 and the
    //    session's list.
    //  - INGRADA_Folder_Changed: page 2's INGRADA import checks the folder
    //    and answers INGRADA_Folder_Choosable and INGRADA_Folder_Checked,
    //    which page 1 shows; D83_File_Changed: page 3 unloads its position
    //    picker.
    //  - Update_Begin/Update_End: the window pauses its drawing around an
    //    open (Anzeige_Pause); an open refused for a file another user
    //    holds sends Update_End alone, which a window not paused ignores.
    // What only the project commands' surroundings (project/Projekt_Umfeld.h)
    // reach, by a key only they make: the lock the commands take, move and
    // release, and what they tell they did: the records recalculated (the
    // session's one step), replaced as a whole (new, open, the end). Not
    // the records: the commands write them by edits, as everyone does.
    Projekt_Sperre& Sperre(Umfeld_Schlüssel) { return sperre_; }
    void Berechnet_Melden(Umfeld_Schlüssel) { emit Recalculated(); }
    void Ersetzt_Melden(Umfeld_Schlüssel) { emit Records_Replaced(); }

    // (Names moc reads stay ASCII: it cannot read others.)
signals:
    void Modified_Changed(bool modified);
    void File_Changed(const QString& caption);
    void Recalculated();
    void Records_Replaced();
    void Lines_Changed();
    void Section_Changed();
    void INGRADA_Folder_Changed();
    void INGRADA_Folder_Choosable(bool choosable);
    void INGRADA_Folder_Checked(quint32 fore_color, bool bold);
    void D83_File_Changed();
    void View_Changed();
    void Grouping_Changed();
    void Update_Begin();
    void Update_End();

private:
    friend struct Dokument_Zugang;
    void Ausführen(Projekt_Änderung& änderung);
    template <class E>
    auto Ausführen_Mit_Ergebnis(E& änderung)
    {
        Ausführen(änderung);
        if constexpr (requires { änderung.Ergebnis(); }) {
            using Ergebnis = std::remove_cvref_t<decltype(änderung.Ergebnis())>;
            static_assert(Nur_Werte<Ergebnis>, "an edit's result reaches into the records: hand back values");
            return Ergebnis(änderung.Ergebnis());
        }
    }
    Projekt_Sperre sperre_;
    Verwahrte_Daten projekt_;
    bool geändert_ = false;
    QString caption_;
    Projektdatei_Ansicht ansicht_{1, 0, {}, {}};
};

// The document's drawing pause for the length of a scope: Update_Begin now,
// Update_End on every way out.
class Anzeige_Pause {
public:
    explicit Anzeige_Pause(Projekt_Dokument& d) : d_(d) { d_.Pause_Beginnen(); }
    ~Anzeige_Pause() { d_.Pause_Beenden(); }
    Anzeige_Pause(const Anzeige_Pause&) = delete;
    Anzeige_Pause& operator=(const Anzeige_Pause&) = delete;

private:
    Projekt_Dokument& d_;
};

// Past the document a unit of the program cannot name the tests' key: it can
// neither define one of its own nor use the tests' (testing/Dokument_Zugang.h
// compiles only in the units configuring makes the tests').
#ifndef KORVAT_TESTZUGANG
#pragma GCC poison Dokument_Zugang
#endif
