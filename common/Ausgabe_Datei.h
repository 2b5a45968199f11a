#pragma once
// The files the program writes for the user to take away: exports, lists,
// DA11 files, prints to a file, saved protocols. Every one of them is
// written under a name of its own beside its target and renamed over the
// target only when it is whole:
// - a failed write (a full volume, a cancel) leaves the old file as it was
//   and no half file;
// - a symbolic link standing at the target, planted there at any moment,
//   is never followed: the rename replaces the name, not what it names;
// - the target is judged when the file is opened and again right before
//   the rename: a link (also one that names nothing), a folder, FIFO or
//   device, and whatever the caller protects (the project, its side files,
//   its catalogue) are refused, and nothing is written.
// A folder that may not be written is no place for an output, even where
// a file in it could be written in place; a file the user may not write is
// not replaced (Nicht_Schreibbar), and a replaced one's mode bits, group and
// access list go over to the new file (platform/Dateirechte.h).
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class QFileDevice;
class QIODevice;

enum class Ausgabe_Fehler : uint8_t {
    Keiner,
    Verweigert,        // the target may not be replaced (Grund says why)
    Nicht_Schreibbar,  // the file could not be written (Grund: the system's reason)
};

// Why a target must not be replaced, in German; empty when it may be.
using Ausgabe_Schutz = std::function<QString(const QString& ziel)>;

class Ausgabe_Datei {
public:
    explicit Ausgabe_Datei(QString ziel, Ausgabe_Schutz schutz = {});
    // A file never taken over is removed.
    ~Ausgabe_Datei();
    Ausgabe_Datei(const Ausgabe_Datei&) = delete;
    Ausgabe_Datei& operator=(const Ausgabe_Datei&) = delete;

    // Judges the target and creates the new file beside it.
    bool Öffnen();
    // Where the content goes; valid between Öffnen and Übernehmen.
    QFileDevice& Gerät();
    // A name of the open new file for writers that take only a file name;
    // it names this very file even when its name beside the target is
    // swapped meanwhile.
    QString Geräte_Pfad() const;
    // Writes the file to disk, judges the target again and renames the
    // new file over it.
    bool Übernehmen();
    // Removes the new file; the target stays as it was.
    void Verwerfen();

    Ausgabe_Fehler Fehler() const;
    // The German reason of a failure, without the file's name.
    QString Grund() const;
    const QString& Ziel() const;

private:
    friend QString Ausgabe_Verweigerung(const QString& ziel, const Ausgabe_Schutz& schutz);
    struct Daten;
    std::unique_ptr<Daten> d_;
};

// The judgement Öffnen makes, for callers that check a target before long
// work: why it is refused, empty when it may be written (or when only the
// write can tell).
QString Ausgabe_Verweigerung(const QString& ziel, const Ausgabe_Schutz& schutz = {});

// The whole content at once; false with fehler and grund on a failure.
bool Ausgabe_Schreiben(const QString& ziel, const QByteArray& inhalt, Ausgabe_Fehler* fehler = nullptr,
                       QString* grund = nullptr, const Ausgabe_Schutz& schutz = {});
// The content from a writer; a writer that answers false discards the file.
bool Ausgabe_Schreiben(const QString& ziel, const std::function<bool(QIODevice&)>& schreiben,
                       Ausgabe_Fehler* fehler = nullptr, QString* grund = nullptr,
                       const Ausgabe_Schutz& schutz = {});

// Steps at which a test may change the folder under the writer's feet.
enum class Ausgabe_Schritt : uint8_t {
    Vor_Öffnen,      // before the target is judged by Öffnen (after a caller's own early check)
    Angelegt,        // the target judged, the new file created
    Vor_Prüfung,     // the new file whole on disk, before the second judgement
    Vor_Umbenennen,  // judged again, right before the rename
};
// Installs (or, with an empty function, removes) the hook called at each
// step. The hook is held for the whole process, not handed to the writer:
// only tests and the test build of korvat_export (korvat_export_eingriff)
// install one, so in every program users run it stays empty.
void Ausgabe_Eingriff_Setzen(std::function<void(const QString& ziel, Ausgabe_Schritt schritt)> eingriff);
