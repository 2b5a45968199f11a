#pragma once
// The one way the program writes a file whole: settings and INI files, list
// layouts, printer definitions, the registry store, copies, desktop entries,
// exports, lists, DA11 files, prints to a file, saved protocols. (The project
// file's save takes its own steps, project/Projekt_Speichern.h, by the same
// rules.) Every file is written under a name of its own beside its target and
// renamed over the target only when it is whole:
// - every write is checked, and the new file is flushed and synced before
//   the rename (Qt's QSaveFile renames after a failed flush, so the program
//   uses none): a failed write (a full volume, a quota, a file size limit, an
//   I/O error, a cancel) leaves the old file as it was, byte for byte,
//   removes the new one and keeps the system's reason (Grund: "Auf dem
//   Datenträger ist nicht genügend Speicherplatz vorhanden." and so on);
// - nothing between Öffnen and Übernehmen lets events run, so no key or
//   click of the user lands between the first write and the rename (the
//   callers' writers run none either: platform/tests/ausgabe_datei_test.cpp
//   and the save's tests hold it);
// - a symbolic link standing at the target, planted there at any moment,
//   is never followed unless the caller asks for it (Ausgabe_Verweis): the
//   rename replaces the name, not what it names;
// - the target is judged when the file is opened and again right before
//   the rename: a link (also one that names nothing), a folder, FIFO or
//   device, and whatever the caller protects (the project, its side files,
//   its catalogue) are refused, and nothing is written.
// A folder that may not be written is no place for an output, even where
// a file in it could be written in place; a file the user may not write is
// not replaced (Nicht_Schreibbar), and a replaced one's mode bits, group and
// access list go over to the new file (platform/Dateirechte.h), except
// where the caller writes it anew (Ausgabe_Art::wie_neu). A file
// written beside a project or into its export folder (Ausgabe_Art::projekt)
// takes the project file's group and its group and other permission bits, so
// every member who may write the project may write it too.
//
// Written otherwise, each for its reason:
// - the view state at the program's end (Ini_Einträge::An_Ort_Speichern,
//   common/Ini.h): where each key's line keeps its length, the new lines go
//   by pwrite into the project file's own bytes (the same inode: owner,
//   group, mode bits and links stay), synced, the old bytes put back where
//   a write fails; otherwise the file is written whole here. A few hundred
//   keys of a project of a million lines then cost no new copy of it at
//   every end. No line of the records is touched; an end cut off between
//   the writes leaves some of these lines old, each whole.
// - the start's probes of the state and the user folder (Schreib_Probe,
//   common/Dateien.h): a new file of this writer's naming
//   (Ausgabe_Neu_Anlegen) is created, written, closed and removed in place,
//   each step checked, as that is what they test.
// - the workbook library's scratch files (Grid_Export_Xlsx): made in the
//   export's folder (mode 600) and unnamed at once, they hold a sheet's rows
//   only while open; the workbook itself is written here.
// - Qt's file dialog state ("QtProject.conf" in the user's configuration
//   folder): Qt's own dialog saves its last folder, history and view there
//   when it closes; the program reads none of it (its dialogs open where
//   Datei_Dialog says), and cannot keep Qt from it.
// - a print to a queue: the PDF goes to the print system as a temporary
//   file of the process; a file the queue makes is the print system's
//   (print/Seiten_Drucken.h).
// Files that only hold a lock (the registry store's ".lck", the single
// instance's "instanz.lock") stay empty.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class QIODevice;

enum class Ausgabe_Fehler : uint8_t {
    Keiner,
    Verweigert,        // the target may not be replaced (Grund says why)
    Nicht_Schreibbar,  // the file could not be written (Grund: the system's reason)
};

// Why a target must not be replaced, in German; empty when it may be.
using Ausgabe_Schutz = std::function<QString(const QString& ziel)>;

// What a symbolic link standing at the target makes of the write.
enum class Ausgabe_Verweis : uint8_t {
    Verweigern,  // refused (exports, lists: a link planted in a shared folder)
    Folgen,      // the file it names is replaced (a setting the user keeps elsewhere)
    Ersetzen,    // the link itself is replaced by the new file
};

struct Ausgabe_Art {
    Ausgabe_Schutz schutz;
    Ausgabe_Verweis verweis = Ausgabe_Verweis::Verweigern;
    // The project file this file may belong to: where it lies beside the
    // project or below its export folder (Beim_Projekt), the project's group
    // and its group and other permission bits go over to it.
    QString projekt;
    // Synced to the disk before the rename; false only where many files are
    // written in a row and the whole is checked afterwards (an installation).
    bool sichern = true;
    // A file that only says who holds something now (a lock's side file):
    // what stands at the target is replaced whatever its own rights, as the
    // folder allows, and gives the new file none of them, so the new one is
    // its writer's, with the folder's group (and the project's rights).
    bool wie_neu = false;
};

class Ausgabe_Datei {
public:
    explicit Ausgabe_Datei(QString ziel, Ausgabe_Schutz schutz = {});
    Ausgabe_Datei(QString ziel, Ausgabe_Art art);
    // A file never taken over is removed.
    ~Ausgabe_Datei();
    Ausgabe_Datei(const Ausgabe_Datei&) = delete;
    Ausgabe_Datei& operator=(const Ausgabe_Datei&) = delete;

    // Judges the target and creates the new file beside it.
    bool Öffnen();
    // Where the content goes; valid between Öffnen and Übernehmen. Every
    // write is checked here: the first that fails ends the device's writes
    // (write() answers -1) and Übernehmen then fails with its reason, even
    // where the writer did not look.
    QIODevice& Gerät();
    // The open new file's descriptor, for writers that copy or set its
    // rights and times themselves (-1 when none is open). A writer that
    // writes through it reports a failure with Schreibfehler.
    int Handle() const;
    // A failed write the writer made itself (through Handle or Geräte_Pfad):
    // Übernehmen fails with this reason.
    void Schreibfehler(int fehler);
    // A name of the open new file for writers that take only a file name;
    // it names this very file even when its name beside the target is
    // swapped meanwhile.
    QString Geräte_Pfad() const;
    // Writes what the device holds, syncs the file, judges the target again
    // and renames the new file over it.
    bool Übernehmen();
    // Removes the new file; the target stays as it was. A write that failed
    // before is kept as the failure (Fehler, Grund).
    void Verwerfen();

    Ausgabe_Fehler Fehler() const;
    // The German reason of a failure, without the file's name.
    QString Grund() const;
    const QString& Ziel() const;

private:
    friend QString Ausgabe_Verweigerung(const QString& ziel, const Ausgabe_Schutz& schutz);
    friend Ausgabe_Fehler Ausgabe_Vorab(const QString& ziel, const Ausgabe_Art& art, QString& grund);
    struct Daten;
    std::unique_ptr<Daten> d_;
};

// The sentence that tells a failed write: "Die Datei '<ziel>' konnte nicht
// geschrieben werden:", a line break and grund; where the target was
// refused, "Die Datei '<ziel>' " and why ("ist eine symbolische
// Verknüpfung ...").
QString Ausgabe_Meldung(const QString& ziel, Ausgabe_Fehler fehler, const QString& grund);

// The judgement Öffnen makes, for callers that check a target before long
// work: why it is refused, empty when it may be written (or when only the
// write can tell).
QString Ausgabe_Verweigerung(const QString& ziel, const Ausgabe_Schutz& schutz = {});
// What stands in the way of an output before anything is written, for
// callers that would ask the user something first (a character the code
// page lacks) and must not ask for nothing: the refusal of
// Ausgabe_Verweigerung (Verweigert), a file the user may not write or a
// folder that takes no new file (Nicht_Schreibbar); grund says why, naming
// the folder (Ausgabe_Ordner_Grund). Keiner where only the write can tell.
Ausgabe_Fehler Ausgabe_Vorab(const QString& ziel, const Ausgabe_Art& art, QString& grund);
// Why the folder of ziel takes no new file, in German, naming it: it does
// not stand, the user may not write it, it lies on a read-only volume.
// Empty where it does (or only a write can tell).
QString Ausgabe_Ordner_Grund(const QString& ziel);

// The whole content at once; false with fehler and grund on a failure.
bool Ausgabe_Schreiben(const QString& ziel, const QByteArray& inhalt, Ausgabe_Fehler* fehler = nullptr,
                       QString* grund = nullptr, const Ausgabe_Schutz& schutz = {});
// The content from a writer; a writer that answers false discards the file.
bool Ausgabe_Schreiben(const QString& ziel, const std::function<bool(QIODevice&)>& schreiben,
                       Ausgabe_Fehler* fehler = nullptr, QString* grund = nullptr, const Ausgabe_Schutz& schutz = {});
// The same in the way art gives.
bool Ausgabe_Schreiben(const QString& ziel, const Ausgabe_Art& art, const QByteArray& inhalt, QString* grund = nullptr,
                       Ausgabe_Fehler* fehler = nullptr);
bool Ausgabe_Schreiben(const QString& ziel, const Ausgabe_Art& art, const std::function<bool(QIODevice&)>& schreiben,
                       QString* grund = nullptr, Ausgabe_Fehler* fehler = nullptr);

// The new file beside a target is ".<name>.korvat-neu", six digits, "-"
// and eight of "0-9a-f": a name only the program makes, so that a cleanup
// never takes a user's file (".Notiz.txt.neu5", "Kanal.Massen.neu20240115").
// The eight are a check over the rest of the name, the program's mark: a
// name a user types does not carry it, and it holds on every volume, also
// where a view invents the inode numbers. (An earlier naming bore six
// digits only, the last of the file's inode number, as its mark.)
inline const QString Ausgabe_Neu_Endung = QStringLiteral(".korvat-neu");
// Whether name has that form (mark or not), in either naming.
bool Ist_Ausgabe_Neu_Name(const QString& name);
// The file name of the target a new file of that name is made for; empty
// where the name has not that form.
QString Ausgabe_Neu_Ziel(const QString& name);
// How long a leftover of the program stays untouched by any cleanup: no
// save, export or page run is still making or using it after a day, also
// where locks do not bind (a folder reached by two paths, a network home).
inline constexpr int64_t Reste_Alter_Sekunden = 24 * 60 * 60;
// Whether the file at pfad (not followed) is a new file this program made
// (its name and its mark) and unchanged for Reste_Alter_Sekunden before
// jetzt (seconds since 1970).
bool Ist_Ausgabe_Rest(const QString& pfad, int64_t jetzt);
// Creates such a new file beside ziel (its folder, its file name), locked
// before it has its name (Gesperrt_Anlegen, platform/Os_Sperre.h), never
// one that exists: no other run, in whatever process namespace or on
// whatever computer, can name or remove it meanwhile. The save of a project
// and the start's probe of the user folder make theirs here too. name gets
// its path; vor_sperren as Gesperrt_Anlegen's. The open descriptor, or -1
// with errno.
int Ausgabe_Neu_Anlegen(const QString& ziel, QString& name, const std::function<void()>& vor_sperren = {});
// A fresh name of that naming beside ziel, for a second name of a file
// that the caller gives there itself (a link, which answers EEXIST where
// the name is taken: then another).
QString Ausgabe_Neu_Name(const QString& ziel);

// Removes the new files that writers in ordner left when their process
// ended before the rename: each writer holds its new file locked from
// before it has its name until the rename (Gesperrt_Anlegen), so one that
// nobody holds has no writer left (Verlassene_Datei_Entfernen,
// platform/Os_Sperre.h). Only the program's own (Ist_Ausgabe_Rest) go:
// unheld, marked, and older than Reste_Alter_Sekunden, so that where a lock
// does not bind no writer loses its file. jetzt: seconds since 1970 (-1:
// the system's clock). The number removed.
int Ausgabe_Reste_Entfernen(const QString& ordner, int64_t jetzt = -1);

// The file a writer is to replace, held open for reading from the moment
// the writer begins until its new file has the name. Where a step fails
// after the name was taken from it (a FUSE view without lock forwarding
// moves a file that is open aside before it renames another over it, and
// keeps it so when that rename fails; a cleanup through another path to the
// folder took the new file), the held bytes are put back under the name
// before anything is told, so a failure never loses what stood there.
class Gehaltene_Datei {
public:
    enum class Stand : uint8_t {
        Unverändert,        // the name leads to the held file (or nothing was held)
        Wiederhergestellt,  // the name led nowhere; the held bytes stand there again
        Aus_Ersatz,         // the same, from the copy the caller named (a backup)
        Andere_Datei,       // another file stands under the name now; it stays
        Verloren,           // the name leads nowhere and the bytes could not be put back
    };

    Gehaltene_Datei() = default;
    ~Gehaltene_Datei();
    Gehaltene_Datei(const Gehaltene_Datei&) = delete;
    Gehaltene_Datei& operator=(const Gehaltene_Datei&) = delete;

    // Holds the regular file pfad names (a link is followed); false where
    // none stands there or it cannot be read.
    bool Halten(const QString& pfad);
    void Loslassen();
    bool Gehalten() const { return fd_ >= 0; }
    // Whether pfad still leads to the held file, asked of the volume itself
    // (a view's cache answers from before: platform/Namens_Stand.h): the
    // held bytes (read to their end), else those of ersatz, are written as
    // a new file and given the name where none stands there, never over a
    // file that stands there or appeared meanwhile. neu_fd (optional) gets
    // the put-back file open and locked (Gesperrt_Anlegen), for a caller
    // that holds the name by it; else it is closed. A put-back that fails
    // leaves its new file removed, but where the copy is whole and only the
    // name could not be given (Verloren): then it stays (Gerettet).
    Stand Prüfen(const QString& pfad, const QString& ersatz = {}, int* neu_fd = nullptr);
    // The whole copy of the held bytes the last Prüfen left beside the name
    // (Verloren); empty where none.
    const QString& Gerettet() const { return gerettet_; }
    // Writes the held bytes whole to ziel (replaced where it stands), for a
    // caller that keeps them elsewhere when another file took their name.
    bool Sichern_Nach(const QString& ziel);

private:
    int fd_ = -1;
    QString gerettet_;
};

// The sentence that tells a file's state after a failed write where it is
// not the one it was: empty for Unverändert. gerettet: where the held bytes
// stand when they could not be put back.
QString Gehalten_Satz(Gehaltene_Datei::Stand stand, const QString& ersatz = {}, const QString& gerettet = {});

// Steps at which a test may change the folder under the writer's feet.
enum class Ausgabe_Schritt : uint8_t {
    Vor_Öffnen,      // before the target is judged by Öffnen (after a caller's own early check)
    Vor_Sperren,     // the new file made (without a name, where the volume can), not yet locked
    Angelegt,        // the target judged, the new file created and locked
    Vor_Prüfung,     // the new file whole on disk, before the second judgement
    Vor_Umbenennen,  // judged again, right before the rename
};
// Installs (or, with an empty function, removes) the hook called at each
// step. The hook is held for the whole process, not handed to the writer:
// only tests and the test build of korvat_export (korvat_export_eingriff)
// install one, so in every program users run it stays empty.
void Ausgabe_Eingriff_Setzen(std::function<void(const QString& ziel, Ausgabe_Schritt schritt)> eingriff);
