#pragma once
// Printer definitions: for each kind of printed document, which printer was
// used with which settings, kept in a ".DDUVO" file of the user's DDUVO
// folder, the most recently used first. A stored definition is taken only
// while a printer of that name with the same driver (version and settings
// block size) is installed.
//
// File (little endian, no padding): count n (0..100) and an identifier, then
// n records of 540 bytes plus the settings block: device name and port as
// 256 bytes of Windows-1252 padded with blanks, driver version, the four
// margins (float mm), the to-file and reverse switches (16 bit), the block's
// size m and its m bytes.
//
// The file is written beside its name and renamed over it, so a failed
// save leaves the previous file whole; a file that cannot be read is kept
// (and saved aside as "<file>.defekt" before the next save replaces it).
// A save that would write what the file already holds writes nothing.
#include "print/Drucker_Dienst.h"

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

class Message_Service;

struct Druck_Definition {
    // As stored (blank-padded); every use takes them trimmed.
    QString Device_Name, Port_Name;
    int32_t Driver_Version = 0;
    float Rand_Links = 0, Rand_Rechts = 0, Rand_Oben = 0, Rand_Unten = 0;
    // 0 off; 1 ticked by the user, -1 forced by a "FILE:" port.
    int16_t Datei_Flag = 0;
    int16_t Umgekehrt_Flag = 0;
    DM_Bytes DM;  // DM_Groesse = DM.Größe()

    int32_t DM_Größe() const { return DM.Größe(); }
    bool operator==(const Druck_Definition&) const = default;
};

// The most definitions a file holds: beyond it the least recently used gives way.
inline constexpr int32_t DD_Max_Anzahl = 100;
inline constexpr int32_t DD_Satz_Kopf = 540;

class Druck_Definitionen {
public:
    Druck_Definitionen();
    ~Druck_Definitionen();
    Druck_Definitionen(const Druck_Definitionen&) = delete;
    Druck_Definitionen& operator=(const Druck_Definitionen&) = delete;

    QString DD_Datei;         // the job's file; empty: nothing is read or written
    QString Standard_Ordner;  // the shared DDUVO folder of the form standards
    std::vector<Druck_Definition> DD_Liste;
    int32_t DD_Kennung = 1;
    Druck_Definition DD_Aktuell;

    int32_t DD_Anzahl() const { return int32_t(DD_Liste.size()); }

    // Reads DD_Datei; a missing, empty or unreadable file gives an empty
    // list (the file stays). Never tells the user.
    void Load_DD();
    // Writes the list; false (nothing changed on disk) when it cannot.
    // Writing in the background, true once the list is handed over.
    bool Save_DD();
    // Saves go to a thread of their own, the newest list replacing one not
    // yet written: a synced write may take long on a busy disk, and the
    // dialog's thread must not wait for it. Loading, Schreiben_Abwarten and
    // the end of this object wait for what was handed over.
    void Im_Hintergrund_Schreiben();
    void Schreiben_Abwarten();
    // Puts the definition to use at index 0: a stored one whose printer is
    // installed, else the form standard, the general standard, the default
    // printer. A damaged standard is told (messages may be null) and passed
    // over. DD_Orientierung is reset when a stored definition or the form
    // standard is taken.
    bool Get_First_DD(Drucker_Dienst& dienst, int16_t& DD_Orientierung, Message_Service* messages);
    // An installed printer of that name whose block size and driver version
    // match; port takes the installed printer's port.
    bool Check_DD_Printer(Drucker_Dienst& dienst, const QString& name, QString& port, int32_t size, int32_t version);
    void Move_DD_To_Front(int32_t index);
    // Adds DD_Aktuell in front (at 100 definitions the last gives way) and saves.
    void Add_DD();
    // Makes the named printer's definition the first (reused when name,
    // port, block size and driver version match, else made from the
    // driver's defaults); false when no definition can be made for it.
    bool Select_DD(Drucker_Dienst& dienst, const QString& name, const QString& port);

    // The file's bytes for a list, and a list read from bytes (false: damaged).
    static QByteArray Datei_Bytes(int32_t kennung, const std::vector<Druck_Definition>& liste);
    static bool Aus_Bytes(const QByteArray& daten, int32_t& kennung, std::vector<Druck_Definition>& liste);
    // The first record of a standard file; false when there is none.
    static bool Erster_Satz(const QByteArray& daten, Druck_Definition& d);

private:
    // A standard file found in the shared folder ignoring letter case.
    QString Standard_Datei(const QString& name) const;
    bool Standard_Nehmen(Drucker_Dienst& dienst, const QString& datei, Message_Service* messages);

    struct Schreibauftrag {
        QString datei;
        QByteArray daten;
    };
    struct Schreiber;
    // Writes one list (the folder made, a damaged file kept aside first).
    bool Schreiben(const Schreibauftrag& a);
    // The file already holds these bytes, or is about to.
    bool Schon_Geschrieben(const Schreibauftrag& a) const;
    void Stand_Merken(const QString& datei, const QByteArray& daten);
    void Schreiben_Lauf();  // the writing thread

    // Guards what the writing thread shares with this object's user.
    mutable std::mutex stand_mutex_;
    bool unlesbar_ = false;  // the last load found the file damaged
    // What the file holds as this object last read or wrote it: a save of
    // the same list writes nothing.
    QString stand_datei_;
    QByteArray stand_;
    QDateTime stand_zeit_;
    std::unique_ptr<Schreiber> schreiber_;
};

// A name trimmed as every use of the stored fields takes it.
QString DD_Name(const QString& feld);
