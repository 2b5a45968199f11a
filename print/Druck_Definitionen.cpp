/*
 * Keeps the list of printer definitions, each a printer with its margins and driver block, and
 * stores it in a binary file. Load_DD reads the list, and Get_First_DD or Select_DD finds a
 * definition that fits an installed printer or makes one and puts it first, so the order runs from
 * most to least recently used. Changes go through Save_DD, which writes at once or hands the bytes
 * to a background task. The remembered state of the last file read or written, guarded by
 * stand_mutex_, spares writing the same bytes again. Loading and destruction wait for a running
 * task.
 */
#include "print/Druck_Definitionen.h"

#include "common/Codepage.h"
#include "common/Str.h"
#include "common/Dateien.h"
#include "common/Message.h"
#include "platform/Ausgabe_Datei.h"
#include "platform/Datei_Lesen.h"
#include "print/Arbeits_Faden.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <cstring>
#include <optional>

namespace {
namespace hier {

constexpr int Namen_Bytes = 256;
// A file larger than this is no definition file (100 records of our block
// are some 67 kB; drivers' blocks were a few kB).
constexpr qint64 Größte_Datei = 64 * 1024 * 1024;

// A name takes exactly 256 bytes in the file: a longer one is cut after encoding, a shorter one is
// padded with spaces. A name of 12 bytes gets 244 spaces.
void Name_Schreiben(QByteArray& aus, const QString& name)
{
    QByteArray b = Ansi_Encode(name).left(Namen_Bytes);
    b.append(Namen_Bytes - b.size(), ' ');
    aus.append(b);
}

template <typename T>
void Zahl(QByteArray& aus, T wert)
{
    char b[sizeof(T)];
    // Fixes the byte order of the file, whatever that of the machine.
    qToLittleEndian<T>(wert, b);
    aus.append(b, sizeof(T));
}

void Float(QByteArray& aus, float wert)
{
    uint32_t bits;
    // Copies the bit pattern, so a margin comes back exactly as it was written.
    std::memcpy(&bits, &wert, 4);
    Zahl<uint32_t>(aus, bits);
}

// The order of these calls is the file layout, and Satz_Lesen reads by fixed offsets, so both must
// change together. Two names fill 0 to 511, the version stands at 512, the margins from 516, the
// flags at 532 and 534, and the block size at 536. The driver block follows directly.
void Satz_Schreiben(QByteArray& aus, const Druck_Definition& d)
{
    Name_Schreiben(aus, d.Device_Name);
    Name_Schreiben(aus, d.Port_Name);
    Zahl<int32_t>(aus, d.Driver_Version);
    Float(aus, d.Rand_Links);
    Float(aus, d.Rand_Rechts);
    Float(aus, d.Rand_Oben);
    Float(aus, d.Rand_Unten);
    Zahl<int16_t>(aus, d.Datei_Flag);
    Zahl<int16_t>(aus, d.Umgekehrt_Flag);
    Zahl<int32_t>(aus, d.DM_Größe());
    aus.append(d.DM.daten);
}

// Reads one record at p; false when the bytes end inside it or its block
// size is not 1 up to the bytes left.
bool Satz_Lesen(const char*& p, const char* ende, Druck_Definition& d)
{
    // On false, p and d may already have been changed in part, so a caller should not use either.
    if (ende - p < DD_Satz_Kopf) return false;
    auto f32 = [&](int off) {
        const auto bits = qFromLittleEndian<uint32_t>(p + off);
        float f;
        std::memcpy(&f, &bits, 4);
        return f;
    };
    // The padding is dropped; writing pads again, byte for byte as read.
    auto name = [](const char* b) {
        int n = Namen_Bytes;
        while (n > 0 && b[n - 1] == ' ') --n;
        return Ansi_Decode(b, n);
    };
    d.Device_Name = name(p);
    d.Port_Name = name(p + 256);
    d.Driver_Version = qFromLittleEndian<int32_t>(p + 512);
    d.Rand_Links = f32(516);
    d.Rand_Rechts = f32(520);
    d.Rand_Oben = f32(524);
    d.Rand_Unten = f32(528);
    d.Datei_Flag = qFromLittleEndian<int16_t>(p + 532);
    d.Umgekehrt_Flag = qFromLittleEndian<int16_t>(p + 534);
    const int32_t m = qFromLittleEndian<int32_t>(p + 536);
    p += DD_Satz_Kopf;
    // Tested before the copy: a size of 0, a negative one or one beyond the remaining bytes would
    // otherwise read outside the data.
    if (m < 1 || m > ende - p) return false;
    d.DM.daten = QByteArray(p, m);
    p += m;
    return true;
}

bool Datei_Lesen(const QString& datei, QByteArray& daten)
{
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) return false;
    bool mehr = false;
    daten.clear();
    return Bis_Zum_Ende_Lesen(f.handle(), daten, Größte_Datei, &mehr) == 0 && !mehr;
}

}  // namespace hier
}  // namespace

QString DD_Name(const QString& feld) { return Str_Trim(feld); }

// Eight bytes of head, the count and then the Kennung, followed by the records without gaps. Two
// records with blocks of 100 bytes give 8 + 2 * (540 + 100) = 1288 bytes.
QByteArray Druck_Definitionen::Datei_Bytes(int32_t kennung, const std::vector<Druck_Definition>& liste)
{
    QByteArray aus;
    hier::Zahl<int32_t>(aus, int32_t(liste.size()));
    hier::Zahl<int32_t>(aus, kennung);
    for (const Druck_Definition& d : liste) hier::Satz_Schreiben(aus, d);
    return aus;
}

bool Druck_Definitionen::Aus_Bytes(const QByteArray& daten, int32_t& kennung, std::vector<Druck_Definition>& liste)
{
    // The outputs start as an empty list with Kennung 1 and are replaced only after every record
    // has been read, so a file that breaks off in its third record yields no records at all.
    liste.clear();
    kennung = 1;
    if (daten.size() < 8) return false;
    const int32_t n = qFromLittleEndian<int32_t>(daten.constData());
    const int32_t k = qFromLittleEndian<int32_t>(daten.constData() + 4);
    // The limit is checked before the vector is allocated, so a damaged count cannot demand a huge
    // amount of memory.
    if (n > DD_Max_Anzahl) return false;
    // A count of 0 or less is a valid empty list, and its Kennung is not taken over: it stays 1.
    if (n <= 0) return true;
    const char* p = daten.constData() + 8;
    const char* ende = daten.constData() + daten.size();
    std::vector<Druck_Definition> gelesen(static_cast<size_t>(n));
    for (Druck_Definition& d : gelesen)
        if (!hier::Satz_Lesen(p, ende, d)) return false;
    liste = std::move(gelesen);
    kennung = k;
    return true;
}

// Reads the record after the head without looking at the count or the Kennung; a standard file
// supplies just this one definition.
bool Druck_Definitionen::Erster_Satz(const QByteArray& daten, Druck_Definition& d)
{
    if (daten.size() < 8) return false;
    const char* p = daten.constData() + 8;
    return hier::Satz_Lesen(p, daten.constData() + daten.size(), d);
}

// State shared by Save_DD and the background task. The mutex m covers wartend and zuletzt. zuletzt
// doubles as the sign that a task is running: it is set when an order is handed over and reset
// when the task finds nothing more to do.
struct Druck_Definitionen::Schreiber {
    std::mutex m;
    std::optional<Schreibauftrag> wartend;  // handed over, not yet taken
    std::optional<Schreibauftrag> zuletzt;  // the newest handed over, until written
    std::future<void> lauf;                 // the task that writes them
    // Declared last and therefore destroyed first, while the mutex and the orders its task uses
    // still exist.
    Arbeits_Faden faden;
};

Druck_Definitionen::Druck_Definitionen() = default;

// What was handed over is written before the object goes.
Druck_Definitionen::~Druck_Definitionen() { Schreiben_Abwarten(); }

void Druck_Definitionen::Im_Hintergrund_Schreiben()
{
    // Calling this again keeps the existing writer and its orders.
    if (!schreiber_) schreiber_ = std::make_unique<Schreiber>();
}

void Druck_Definitionen::Schreiben_Abwarten()
{
    if (schreiber_ && schreiber_->lauf.valid()) schreiber_->lauf.wait();
}

void Druck_Definitionen::Schreiben_Lauf()
{
    Schreiber& s = *schreiber_;
    for (;;) {
        std::optional<Schreibauftrag> a;
        {
            std::lock_guard l(s.m);
            // Finding nothing waiting and resetting zuletzt happen under one lock. Save_DD
            // therefore sees either a task that will still fetch its order or none, and then
            // starts one; no order can fall between the two.
            if (!s.wartend) {
                s.zuletzt.reset();
                return;
            }
            a = std::move(s.wartend);
            // An optional that has been moved from still counts as filled, so without this the
            // loop would take an emptied order next.
            s.wartend.reset();
        }
        // Written outside the lock, so Save_DD can hand over a newer list while the disk is busy.
        Schreiben(*a);
    }
}

void Druck_Definitionen::Stand_Merken(const QString& datei, const QByteArray& daten)
{
    const QDateTime zeit = QFileInfo(datei).lastModified();
    std::lock_guard l(stand_mutex_);
    stand_datei_ = datei;
    stand_ = daten;
    stand_zeit_ = zeit;
}

bool Druck_Definitionen::Schon_Geschrieben(const Schreibauftrag& a) const
{
    std::lock_guard l(stand_mutex_);
    // Compares the content first, which needs no file access, and asks the file system only if
    // path and bytes agree.
    if (stand_datei_ != a.datei || stand_ != a.daten) return false;
    // Only while the file is still the one this object left.
    const QFileInfo info(a.datei);
    // Size and time show whether another program has changed or deleted the file since; then it is
    // written again even though the list is the same.
    return info.exists() && info.size() == a.daten.size() && info.lastModified() == stand_zeit_;
}

void Druck_Definitionen::Load_DD()
{
    // An order still under way may be for this very file; reading before it is finished could
    // bring back the older list.
    Schreiben_Abwarten();
    {
        std::lock_guard l(stand_mutex_);
        stand_datei_.clear();
        stand_.clear();
        unlesbar_ = false;
    }
    DD_Liste.clear();
    DD_Kennung = 1;
    // A missing file is an ordinary empty list, so unlesbar_ stays false and no copy is set aside
    // later.
    if (DD_Datei.isEmpty() || !File_Exists(DD_Datei)) return;
    QByteArray daten;
    if (!hier::Datei_Lesen(DD_Datei, daten) || !Aus_Bytes(daten, DD_Kennung, DD_Liste)) {
        DD_Liste.clear();
        DD_Kennung = 1;
        std::lock_guard l(stand_mutex_);
        // Remembered so that the next Schreiben copies the file aside before replacing it. No
        // state is stored either, so Schon_Geschrieben cannot match.
        unlesbar_ = true;
        return;
    }
    Stand_Merken(DD_Datei, daten);
}

// Runs on the calling thread or in the background task, so it works on the order's own path and
// bytes and takes stand_mutex_ for the shared fields.
bool Druck_Definitionen::Schreiben(const Schreibauftrag& a)
{
    const QString ordner = Get_Parent_Path(a.datei);
    Make_Dir(ordner);
    if (!Dir_Exists(ordner)) return false;
    // The unreadable file is what is left of the user's definitions: it is
    // kept aside before the new list takes its name.
    bool beiseite = false;
    {
        std::lock_guard l(stand_mutex_);
        beiseite = unlesbar_;
    }
    if (beiseite && File_Exists(a.datei)) {
        // If the copy fails, the unreadable file is left alone and unlesbar_ stays set, so the
        // next attempt tries the copy again.
        if (!Copy_File(a.datei, a.datei + QStringLiteral(".defekt"))) return false;
        std::lock_guard l(stand_mutex_);
        unlesbar_ = false;
    }
    Ausgabe_Art art;
    art.verweis = Ausgabe_Verweis::Folgen;
    if (!Ausgabe_Schreiben(a.datei, art, a.daten)) return false;
    // Recorded only after success; after a failed write, saving the same list again is not taken
    // for already done.
    Stand_Merken(a.datei, a.daten);
    return true;
}

bool Druck_Definitionen::Save_DD()
{
    if (DD_Datei.isEmpty()) return false;
    // The bytes are built here on the caller's thread, so the background task does not touch
    // DD_Liste while it is being changed.
    Schreibauftrag a{DD_Datei, Datei_Bytes(DD_Kennung, DD_Liste)};
    if (!schreiber_) return Schon_Geschrieben(a) || Schreiben(a);
    Schreiber& s = *schreiber_;
    std::lock_guard l(s.m);
    if (s.zuletzt) {
        // The newest order already holds these bytes, whether it is waiting or being written.
        if (s.zuletzt->datei == a.datei && s.zuletzt->daten == a.daten) return true;
        // A list for another file is written before this one takes its place.
        if (s.wartend && s.wartend->datei != a.datei) return Schreiben(a);
    } else if (Schon_Geschrieben(a)) {
        return true;
    }
    // The task running writes the newest list before it ends; else a new one.
    const bool laufend = s.zuletzt.has_value();
    // A waiting order for the same file is simply replaced, so in-between lists are skipped: three
    // saves during one running write lead to one further write, with the third list.
    s.zuletzt = a;
    s.wartend = std::move(a);
    if (!laufend) s.lauf = s.faden.Geben([this] { Schreiben_Lauf(); });
    return true;
}

// A definition fits only if name, driver block size and driver version all agree, since a block
// belongs to the driver that made it. The port is no condition: once the name matches, port takes
// the installed printer's port, even if the later tests fail.
bool Druck_Definitionen::Check_DD_Printer(Drucker_Dienst& dienst, const QString& name, QString& port, int32_t size,
                                          int32_t version)
{
    for (const Drucker_Eintrag& e : dienst.Drucker()) {
        if (e.Name != name) continue;
        if (e.Port != port) port = e.Port;
        if (dienst.Öffnen(name) && dienst.Block_Größe(name) == size && dienst.Treiber_Version(name, port) == version)
            return true;
    }
    return false;
}

void Druck_Definitionen::Move_DD_To_Front(int32_t k)
{
    if (k <= 0 || k >= DD_Anzahl()) return;
    DD_Aktuell = DD_Liste[size_t(k)];
    // Shifts from the back so that no entry is overwritten before it has moved. For k = 2 the list
    // A B C becomes A A B, and with the saved C in front C A B.
    for (int32_t i = k; i > 0; --i) DD_Liste[size_t(i)] = DD_Liste[size_t(i - 1)];
    DD_Liste[0] = DD_Aktuell;
    Save_DD();
}

void Druck_Definitionen::Add_DD()
{
    // The least recently used definition gives way, so a file never holds
    // more than it may.
    while (DD_Anzahl() >= DD_Max_Anzahl) DD_Liste.pop_back();
    DD_Liste.push_back(DD_Aktuell);
    // Move_DD_To_Front saves by itself but returns at once for index 0, so a first and only entry
    // has to be saved here.
    if (DD_Anzahl() > 1)
        Move_DD_To_Front(DD_Anzahl() - 1);
    else
        Save_DD();
}

// Looks for a stored definition by name, port, block size and driver version. After a driver
// update the old entry no longer matches, so a new one is made from the driver's default block and
// the old one stays in the list.
bool Druck_Definitionen::Select_DD(Drucker_Dienst& dienst, const QString& name, const QString& port)
{
    const int32_t version = dienst.Treiber_Version(name, port);
    const int32_t size = dienst.Block_Größe(name);
    for (int32_t i = 0; i < DD_Anzahl(); ++i) {
        const Druck_Definition& d = DD_Liste[size_t(i)];
        if (DD_Name(d.Device_Name) == name && DD_Name(d.Port_Name) == port && d.DM_Größe() == size &&
            d.Driver_Version == version) {
            Move_DD_To_Front(i);
            return true;
        }
    }
    Druck_Definition neu;
    neu.Device_Name = name;
    neu.Port_Name = port;
    neu.Driver_Version = version;
    // The delivered block must have the size the driver reported, because later searches compare
    // against that size.
    if (size <= 0 || !dienst.Standard_Block(name, neu.DM) || neu.DM.Größe() != size) return false;
    DD_Aktuell = neu;
    Add_DD();
    return true;
}

QString Druck_Definitionen::Standard_Datei(const QString& name) const
{
    if (Standard_Ordner.isEmpty() || name.isEmpty()) return {};
    const QDir ordner(Standard_Ordner);
    for (const QString& f : ordner.entryList(QDir::Files))
        if (f.compare(name, Qt::CaseInsensitive) == 0) return ordner.filePath(f);
    return {};
}

bool Druck_Definitionen::Standard_Nehmen(Drucker_Dienst& dienst, const QString& datei, Message_Service* messages)
{
    if (datei.isEmpty()) return false;
    QByteArray daten;
    Druck_Definition d;
    // Even if the record cannot be read, its device name may be there: it fills the 256 bytes
    // after the 8-byte head, so from 264 bytes on the message can name the printer, otherwise it
    // names the file.
    if (!hier::Datei_Lesen(datei, daten) || !Erster_Satz(daten, d)) {
        // A damaged standard is no reason to lose the user's own file: it
        // is told and passed over.
        const QString name = daten.size() >= 8 + hier::Namen_Bytes
                                 ? DD_Name(Ansi_Decode(daten.constData() + 8, hier::Namen_Bytes))
                                 : QString();
        if (messages)
            Show_Message(*messages, Msg::Ausruf,
                         QStringLiteral("Die Drucker-Defintionen für den Drucker\r\n\r\n'") +
                             (name.isEmpty() ? datei : name) + QStringLiteral("'\r\n\r\nkönnen nicht geladen werden!"),
                         QStringLiteral("Drucker-Definition"));
        return false;
    }
    QString port = DD_Name(d.Port_Name);
    // A standard for a printer that is not installed, or has another driver, is passed over
    // without a message.
    if (!Check_DD_Printer(dienst, DD_Name(d.Device_Name), port, d.DM_Größe(), d.Driver_Version)) return false;
    DD_Aktuell = d;
    Add_DD();
    return true;
}

// Tries in turn the stored definitions from the front, the standard file named like DD_Datei,
// Standard.DDUVO and the system's default printer. False means that none of them gave a usable
// definition. DD_Orientierung becomes 0 for the first two, as these were made for this kind of
// document.
bool Druck_Definitionen::Get_First_DD(Drucker_Dienst& dienst, int16_t& DD_Orientierung, Message_Service* messages)
{
    for (int32_t i = 0; i < DD_Anzahl(); ++i) {
        const Druck_Definition& d = DD_Liste[size_t(i)];
        QString port = DD_Name(d.Port_Name);
        if (Check_DD_Printer(dienst, DD_Name(d.Device_Name), port, d.DM_Größe(), d.Driver_Version)) {
            // This reorders the list being searched, so d must not be used afterwards; the method
            // returns right away.
            Move_DD_To_Front(i);
            DD_Orientierung = 0;
            return true;
        }
    }
    if (Standard_Nehmen(dienst, Standard_Datei(Get_File_Name(DD_Datei, true)), messages)) {
        DD_Orientierung = 0;
        return true;
    }
    // From here on DD_Orientierung keeps the caller's value, since a general standard or a
    // driver's default says nothing about the orientation this document wants.
    if (Standard_Nehmen(dienst, Standard_Datei(QStringLiteral("Standard.DDUVO")), messages)) return true;

    const std::optional<Drucker_Eintrag> standard = dienst.Standard_Drucker();
    // With no default printer, or one that cannot be opened, there is nothing left to try and the
    // list stays unchanged.
    if (!standard || !dienst.Öffnen(standard->Name)) return false;
    Druck_Definition neu;
    neu.Device_Name = standard->Name;
    neu.Port_Name = standard->Port;
    neu.Driver_Version = dienst.Treiber_Version(standard->Name, standard->Port);
    const int32_t size = dienst.Block_Größe(standard->Name);
    if (size <= 0 || !dienst.Standard_Block(standard->Name, neu.DM) || neu.DM.Größe() != size) return false;
    DD_Aktuell = neu;
    Add_DD();
    return true;
}
