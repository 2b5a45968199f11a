#pragma once
// The printers as the print dialog asks for them, in place of the system's
// printer calls: the installed printers in order (name, port, driver), the
// default printer, the open test, the driver version, the size of the
// settings block, the default block, merging a changed block, the
// capabilities, the driver's own dialog, and the device a page is laid out
// for. Headless; the queues of the print system come from Qt_Drucker_Dienst
// (print/widgets), tests describe their printers in a table.
//
// The settings block (DM_Bytes) is ours and has a fixed length: bytes 0 to
// 123 carry the fields the dialog changes at the offsets the old device-mode
// structure gave them, then the paper's size key and the sheet size. Its
// length changes only with this format, so a stored definition stays valid
// until the printer's driver (its make and model) changes.
#include "print/IEMF.h"
#include "print/Seiten_Datei.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// Offsets in the settings block.
namespace DM_Feld {
constexpr int Device_Name = 0, Spec_Version = 32, Driver_Version = 34, Size = 36, Driver_Extra = 38, Fields = 40,
              Orientation = 44, Paper_Size = 46, Paper_Length = 48, Paper_Width = 50, Scale = 52, Copies = 54,
              Default_Source = 56, Print_Quality = 58, Color = 60, Duplex = 62, Y_Resolution = 64, Form_Name = 70,
              // Our own part behind the 124 bytes of the old structure.
    Seitenformat = 124, Blatt_Breite = 128, Blatt_Höhe = 132;
}
// The fixed part the dialog reads and writes (through the display frequency).
inline constexpr int32_t DM_Fester_Teil = 124;
// Length of our block.
inline constexpr int32_t DM_Größe_Eigen = 136;

// A settings block: any length of bytes as stored; the fields are read and
// written at their offsets (little endian), a field beyond the end reads 0
// and is not written.
struct DM_Bytes {
    QByteArray daten;

    int32_t Größe() const { return int32_t(daten.size()); }
    int16_t Get16(int offset) const;
    void Set16(int offset, int16_t value);
    int32_t Get32(int offset) const;
    void Set32(int offset, int32_t value);
    void Set_Float(int offset, float value);

    int16_t dmOrientation() const { return Get16(DM_Feld::Orientation); }
    int16_t dmPaperSize() const { return Get16(DM_Feld::Paper_Size); }
    int16_t dmCopies() const { return Get16(DM_Feld::Copies); }
    int16_t dmDefaultSource() const { return Get16(DM_Feld::Default_Source); }
    int16_t dmPrintQuality() const { return Get16(DM_Feld::Print_Quality); }
    int16_t dmColor() const { return Get16(DM_Feld::Color); }

    // The first 124 bytes (Get_dm), and written back over them (Set_dm step 1).
    DM_Bytes Fester_Teil() const;
    void Fester_Teil_Setzen(const DM_Bytes& teil);
    bool operator==(const DM_Bytes&) const = default;
};

// One installed printer as the system lists it.
struct Drucker_Eintrag {
    QString Name, Port, Treiber;
    bool operator==(const Drucker_Eintrag&) const = default;
};

// What a printer offers (device capabilities).
struct Drucker_Fähigkeiten {
    int32_t Max_Kopien = 1;
    // Smallest and largest sheet, tenths of a millimetre (0: not known).
    int16_t Min_Breite = 0, Min_Länge = 0, Max_Breite = 0, Max_Länge = 0;
    std::vector<int16_t> Quelle_Nummern;
    std::vector<QString> Quelle_Namen;
    std::vector<int16_t> Papier_Nummern;
    std::vector<QString> Papier_Namen;
    // Resolutions (x, y dpi) as listed; empty: the driver lists none.
    std::vector<std::pair<int32_t, int32_t>> Auflösungen;
};

// The device pages are laid out on and printed to (in place of a printer's
// device context): its reference device and what it tells of its sheet.
struct Drucker_Kontext {
    QString Treiber, Gerät, Port;
    Referenz_Gerät gerät;
    Drucker_Angaben angaben;
    int32_t Horzres = 0, Vertres = 0;  // printable area in device units
    float Horzsize = 0, Vertsize = 0;  // printable area in mm
};

class Drucker_Dienst {
public:
    virtual ~Drucker_Dienst() = default;
    // The installed printers in the system's order.
    virtual std::vector<Drucker_Eintrag> Drucker() = 0;
    // The system's default printer; nullopt when there is none.
    virtual std::optional<Drucker_Eintrag> Standard_Drucker() = 0;
    // The open test (OpenPrinter).
    virtual bool Öffnen(const QString& name) = 0;
    // The driver's version (DC_VERSION); 0 when unknown.
    virtual int32_t Treiber_Version(const QString& name, const QString& port) = 0;
    // The size of the printer's settings block; 0 or less: failure.
    virtual int32_t Block_Größe(const QString& name) = 0;
    // The driver's default block; false when it has none.
    virtual bool Standard_Block(const QString& name, DM_Bytes& aus) = 0;
    // Merges a changed block into a complete, valid one: 1 with aus the
    // merged block, negative (aus untouched) when the block asks for
    // something the printer does not offer.
    virtual int32_t Block_Mischen(const QString& name, const DM_Bytes& ein, DM_Bytes& aus) = 0;
    // The driver's own settings dialog: 1 (OK, aus the new block), 2
    // (cancelled) or negative (failed).
    virtual int32_t Eigenschaften(const QString& name, const DM_Bytes& ein, DM_Bytes& aus) = 0;
    // Capabilities for the settings in dm (papers listed without regard to dm).
    virtual Drucker_Fähigkeiten Fähigkeiten(const QString& name, const QString& port, const DM_Bytes& dm) = 0;
    // The device for these settings (CreateDC / ResetDC); nullopt when it
    // cannot be made.
    virtual std::optional<Drucker_Kontext> Kontext(const QString& treiber, const QString& name, const DM_Bytes& dm) = 0;
};

// A printer described by data: what the table-driven service (tests, the
// PDF printer, the queues read from the print system) answers from.
struct Drucker_Papier {
    int16_t Nummer = 0;  // the paper number (QPageSize::windowsId)
    QString Name;
    float Breite_MM = 0, Höhe_MM = 0;  // portrait
    int32_t Schlüssel = 0;             // QPageSize::PageSizeId
};

struct Drucker_Beschreibung {
    QString Name, Port, Treiber;
    int32_t Version = 0;
    std::vector<Drucker_Papier> Papiere;
    int16_t Standard_Papier = 9;  // A4
    std::vector<std::pair<int16_t, QString>> Quellen;
    std::vector<int32_t> Auflösungen;  // dpi; empty: the standard qualities -1..-4
    int32_t Standard_Auflösung = 600;
    bool Farbe = true, Grau = true;
    int32_t Max_Kopien = 999;
    // Unprintable borders in mm.
    float Rand_Links = 0, Rand_Oben = 0, Rand_Rechts = 0, Rand_Unten = 0;
    // Tests: a printer that cannot be opened, a driver whose block has
    // another size, a merge that always fails.
    bool Öffnen_Möglich = true;
    int32_t Block_Größe = DM_Größe_Eigen;
    bool Mischen_Scheitert = false;
};

// The printer every installation has: composes into PDF files.
Drucker_Beschreibung KORVAT_PDF_Drucker();
inline const QString KORVAT_PDF_Name = QStringLiteral("KORVAT PDF");

// A printer's paper of a QPageSize id.
Drucker_Papier Papier_Von(int32_t page_size_id);
// FNV-1a (32 bit) of the UTF-8 bytes: the driver version of a make and model.
int32_t Treiber_Hash(const QString& make_and_model);

// The service over a list of described printers.
class Beschriebene_Drucker : public Drucker_Dienst {
public:
    Beschriebene_Drucker() = default;
    explicit Beschriebene_Drucker(std::vector<Drucker_Beschreibung> drucker, int standard = 0)
        : drucker_(std::move(drucker)), standard_(standard)
    {}

    std::vector<Drucker_Beschreibung>& Liste() { return drucker_; }
    // Index of the default printer; -1: none.
    void Standard_Setzen(int index) { standard_ = index; }
    // The driver's dialog (tests): answers like Eigenschaften.
    std::function<int32_t(const Drucker_Beschreibung&, const DM_Bytes&, DM_Bytes&)> Dialog;

    std::vector<Drucker_Eintrag> Drucker() override;
    std::optional<Drucker_Eintrag> Standard_Drucker() override;
    bool Öffnen(const QString& name) override;
    int32_t Treiber_Version(const QString& name, const QString& port) override;
    int32_t Block_Größe(const QString& name) override;
    bool Standard_Block(const QString& name, DM_Bytes& aus) override;
    int32_t Block_Mischen(const QString& name, const DM_Bytes& ein, DM_Bytes& aus) override;
    int32_t Eigenschaften(const QString& name, const DM_Bytes& ein, DM_Bytes& aus) override;
    Drucker_Fähigkeiten Fähigkeiten(const QString& name, const QString& port, const DM_Bytes& dm) override;
    std::optional<Drucker_Kontext> Kontext(const QString& treiber, const QString& name, const DM_Bytes& dm) override;

    // Number of calls that asked for the device (tests: the device is reset,
    // not made anew, while the printer stays).
    int Kontext_Aufrufe() const { return kontext_aufrufe_; }

protected:
    // The first printer of that name; nullptr when none.
    const Drucker_Beschreibung* Finden(const QString& name) const;
    // The block for a printer's settings: sheet size key and size filled in.
    static void Blatt_Eintragen(const Drucker_Beschreibung& d, DM_Bytes& dm);

private:
    std::vector<Drucker_Beschreibung> drucker_;
    int standard_ = 0;
    int kontext_aufrufe_ = 0;
};
