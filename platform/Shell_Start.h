#pragma once
// Handing documents to the desktop and starting programs. Windowed code can put
// its own Shell_Start (for example over the desktop services of the GUI) in
// place of the default one; tests put a scripted one there.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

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

    // Called with the result (32 or less) when the desktop failed to open a
    // document it had been handed, however long after Open_Document that
    // turns out; on the event loop of the thread that handed it over, never
    // inside Open_Document.
    using Öffner_Fehlschlag = std::function<void(int32_t result)>;

    virtual ~Shell_Start() = default;

    // Opens file with the desktop's application for it (verb "open"; other
    // verbs are handled like "open"). The result tells whether the document
    // could be handed on; a failure of the desktop's application that comes
    // later is told through failed. process_id gets the id of a process
    // whose end means the document has been closed, 0 when there is none.
    virtual int32_t Open_Document(const QString& verb, const QString& file, const QString& folder, int64_t& process_id,
                                  Öffner_Fehlschlag failed) = 0;

    // Starts program with its arguments as a list (never through a shell) in
    // folder (empty: the current folder). process_id gets its id.
    virtual int32_t Start_Program(const QString& program, const QStringList& arguments, const QString& folder,
                                  int64_t& process_id) = 0;
};

// The shell's result for the exit code of the desktop's opener (xdg-open):
// 0 success, 2 the file is missing, 5 it may not be read; any other end
// (no method for the file's type, the application failed, the opener ended
// by a signal) means the desktop has no application that opens it.
int32_t Öffner_Ergebnis(int32_t exit_code);

// The default: documents go to the desktop's opener, programs are started
// directly. A program runs detached, so it outlives this program and leaves
// no zombie behind. The opener runs as a child that is watched to its end
// without waiting for it: an opener that ends with a failure, be it at once
// or minutes later, is told through the caller's Öffner_Fehlschlag; one that
// ends well, or runs on as long as its application holds the document, tells
// nothing. The watch needs the event loop of the thread that opens
// documents; an opener still running when this object goes runs on by
// itself, untold, and is reaped as it ends.
class Desktop_Shell_Start : public Shell_Start {
public:
    // opener: the program documents are handed to, looked up on PATH.
    explicit Desktop_Shell_Start(QString opener = QStringLiteral("xdg-open"));
    ~Desktop_Shell_Start() override;
    Desktop_Shell_Start(const Desktop_Shell_Start&) = delete;
    Desktop_Shell_Start& operator=(const Desktop_Shell_Start&) = delete;

    int32_t Open_Document(const QString& verb, const QString& file, const QString& folder, int64_t& process_id,
                          Öffner_Fehlschlag failed) override;
    int32_t Start_Program(const QString& program, const QStringList& arguments, const QString& folder,
                          int64_t& process_id) override;

    // The openers started and not yet seen to end.
    int Watched_Openers() const;

private:
    class Wache;
    QString opener_;
    std::unique_ptr<Wache> wache_;
};
