#pragma once
// Handing documents to the desktop and starting programs. Windowed code can put
// its own Shell_Start (for example over the desktop services of the GUI) in
// place of the default one; tests put a scripted one there.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>

class Child_Process;

class Shell_Start {
public:
    // Results in the numbering of the shell's execute function: above 32 is
    // success; 2 file not found, 3 path not found, 5 access denied, 31 no
    // application for the document.
    static constexpr int32_t Erfolg = 33;
    static constexpr int32_t Datei_Fehlt = 2;
    static constexpr int32_t Pfad_Fehlt = 3;
    static constexpr int32_t Zugriff_Verweigert = 5;
    static constexpr int32_t Nicht_Assoziiert = 31;

    virtual ~Shell_Start() = default;

    // Opens file with the desktop's application for it (verb "open"; other
    // verbs are handled like "open"). process_id gets the id of a process
    // whose end means the document has been closed, 0 when there is none.
    virtual int32_t Open_Document(const QString& verb, const QString& file, const QString& folder,
                                  int64_t& process_id) = 0;

    // Starts program with its arguments as a list (never through a shell) in
    // folder (empty: the current folder). process_id gets its id.
    virtual int32_t Start_Program(const QString& program, const QStringList& arguments, const QString& folder,
                                  int64_t& process_id) = 0;
};

// How long the desktop's opener is given to fail before a document counts as
// handed on: called with the started opener, it answers the opener's exit
// code once the opener has ended, or nothing when it still runs as the wait
// ends.
using Öffner_Warten = std::function<std::optional<int32_t>(Child_Process&)>;

// The longest wait for the opener's answer: an opener that finds no
// application ends at once, one that has found it may run as long as the
// application does.
inline constexpr int32_t Öffner_Frist_Ms = 2000;

// Waits up to limit_ms for the opener to end, asking every few milliseconds.
// In between the windows repaint and timers and posted work run; a click or
// key waits until the answer is there, so no command starts inside the one
// that opens the document.
Öffner_Warten Öffner_Frist(int32_t limit_ms = Öffner_Frist_Ms);

// The shell's result for the exit code of the desktop's opener (xdg-open):
// 0 success, 2 the file is missing, 5 it may not be read; any other end
// (no method for the file's type, the application failed, the opener ended
// by a signal) means the desktop has no application that opens it.
int32_t Öffner_Ergebnis(int32_t exit_code);

// The default: documents go to the desktop's opener, programs are started
// directly. A program runs detached, so it outlives this program and leaves
// no zombie behind. The opener runs as a child for a short while (wait): one
// that ends with a failure is told as the shell's failure; one that has
// ended well or still runs as the wait ends has handed the document on, and
// one that still runs goes on by itself.
class Desktop_Shell_Start : public Shell_Start {
public:
    // opener: the program documents are handed to, looked up on PATH.
    explicit Desktop_Shell_Start(QString opener = QStringLiteral("xdg-open"), Öffner_Warten wait = Öffner_Frist());

    int32_t Open_Document(const QString& verb, const QString& file, const QString& folder,
                          int64_t& process_id) override;
    int32_t Start_Program(const QString& program, const QStringList& arguments, const QString& folder,
                          int64_t& process_id) override;

private:
    QString opener_;
    Öffner_Warten wait_;
};
