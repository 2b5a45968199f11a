#pragma once
// The page files of one print job: a folder of its own below the temporary
// folder (common/Seiten_Ordner.h: it lives by the lock its run holds), made
// when the job starts and removed with its page files when the job ends. A
// preview, a second dialog and another instance of the program never share
// page files; a page set that goes leaves nothing behind, whichever way the
// command ended, and the folder of a run that ended unexpectedly goes at
// the next start.
#include <QString>
#include <cstdint>
#include <memory>

class Seiten_Ordner;

class Seiten_Satz {
public:
    // Makes the folder below path_temp (made first when missing). Gültig
    // tells whether that worked.
    explicit Seiten_Satz(const QString& path_temp);
    ~Seiten_Satz();
    Seiten_Satz(const Seiten_Satz&) = delete;
    Seiten_Satz& operator=(const Seiten_Satz&) = delete;

    bool Gültig() const;
    // The job's folder: the composer's and the printer's Path_Temp.
    QString Ordner() const;
    // The number in the page files' names (this process).
    int64_t Prozess_Id() const { return prozess_id_; }
    // The file of page n.
    QString Datei(int32_t seite) const;
    // Deletes the page files; the folder stays for the next composition.
    void Leeren() const;

private:
    std::unique_ptr<Seiten_Ordner> ordner_;
    int64_t prozess_id_ = 0;
};
