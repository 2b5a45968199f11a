#pragma once
// Handing documents to the desktop and starting programs. Windowed code can put
// its own Shell_Start (for example over the desktop services of the GUI) in
// place of the default one; tests put a scripted one there.
#include <QString>
#include <QStringList>
#include <cstdint>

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

// The default: documents go to "xdg-open", programs are started directly.
// Both run detached, so they outlive this program and leave no zombie behind.
class Desktop_Shell_Start : public Shell_Start {
public:
    int32_t Open_Document(const QString& verb, const QString& file, const QString& folder,
                          int64_t& process_id) override;
    int32_t Start_Program(const QString& program, const QStringList& arguments, const QString& folder,
                          int64_t& process_id) override;
};
