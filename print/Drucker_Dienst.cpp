#include "print/Drucker_Dienst.h"

#include "common/Codepage.h"

#include <QPageSize>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>

int16_t DM_Bytes::Get16(int offset) const
{
    if (offset < 0 || offset + 2 > daten.size()) return 0;
    return qFromLittleEndian<int16_t>(daten.constData() + offset);
}

void DM_Bytes::Set16(int offset, int16_t value)
{
    if (offset < 0 || offset + 2 > daten.size()) return;
    qToLittleEndian<int16_t>(value, daten.data() + offset);
}

int32_t DM_Bytes::Get32(int offset) const
{
    if (offset < 0 || offset + 4 > daten.size()) return 0;
    return qFromLittleEndian<int32_t>(daten.constData() + offset);
}

void DM_Bytes::Set32(int offset, int32_t value)
{
    if (offset < 0 || offset + 4 > daten.size()) return;
    qToLittleEndian<int32_t>(value, daten.data() + offset);
}

void DM_Bytes::Set_Float(int offset, float value)
{
    uint32_t bits;
    std::memcpy(&bits, &value, 4);
    Set32(offset, static_cast<int32_t>(bits));
}

DM_Bytes DM_Bytes::Fester_Teil() const
{
    DM_Bytes teil;
    teil.daten = daten.left(DM_Fester_Teil);
    if (teil.daten.size() < DM_Fester_Teil) teil.daten.append(DM_Fester_Teil - teil.daten.size(), '\0');
    return teil;
}

void DM_Bytes::Fester_Teil_Setzen(const DM_Bytes& teil)
{
    const qsizetype n = std::min<qsizetype>({teil.daten.size(), daten.size(), DM_Fester_Teil});
    std::memcpy(daten.data(), teil.daten.constData(), size_t(n));
}

// ---- described printers -------------------------------------------------------

Drucker_Papier Papier_Von(int32_t id)
{
    const QPageSize size(static_cast<QPageSize::PageSizeId>(id));
    const QSizeF mm = size.size(QPageSize::Millimeter);
    Drucker_Papier p;
    p.Nummer = static_cast<int16_t>(size.windowsId());
    p.Name = size.name();
    p.Breite_MM = float(mm.width());
    p.Höhe_MM = float(mm.height());
    p.Schlüssel = id;
    return p;
}

int32_t Treiber_Hash(const QString& make_and_model)
{
    uint32_t h = 2166136261u;
    for (const char c : make_and_model.toUtf8()) {
        h ^= static_cast<uint8_t>(c);
        h *= 16777619u;
    }
    return static_cast<int32_t>(h);
}

Drucker_Beschreibung KORVAT_PDF_Drucker()
{
    Drucker_Beschreibung d;
    d.Name = KORVAT_PDF_Name;
    d.Port = QStringLiteral("FILE:");
    d.Treiber = QStringLiteral("KORVAT PDF");
    d.Version = Treiber_Hash(d.Treiber);
    for (const int id : {QPageSize::A3, QPageSize::A4, QPageSize::A5, QPageSize::Letter})
        d.Papiere.push_back(Papier_Von(id));
    d.Standard_Papier = Papier_Von(QPageSize::A4).Nummer;
    d.Auflösungen = {300, 600, 1200};
    d.Standard_Auflösung = 600;
    d.Max_Kopien = 999;
    // The border an office laser printer cannot reach (1/6 inch on every
    // side): pages composed for the PDF keep the margins they get on paper,
    // and nothing sits on the sheet's edge at margins of 0.
    d.Rand_Links = d.Rand_Oben = d.Rand_Rechts = d.Rand_Unten = float(25.4 / 6);
    return d;
}

const Drucker_Beschreibung* Beschriebene_Drucker::Finden(const QString& name) const
{
    for (const Drucker_Beschreibung& d : drucker_)
        if (d.Name == name) return &d;
    return nullptr;
}

std::vector<Drucker_Eintrag> Beschriebene_Drucker::Drucker()
{
    std::vector<Drucker_Eintrag> liste;
    for (const Drucker_Beschreibung& d : drucker_) liste.push_back({d.Name, d.Port, d.Treiber});
    return liste;
}

std::optional<Drucker_Eintrag> Beschriebene_Drucker::Standard_Drucker()
{
    if (standard_ < 0 || standard_ >= int(drucker_.size())) return std::nullopt;
    const Drucker_Beschreibung& d = drucker_[size_t(standard_)];
    return Drucker_Eintrag{d.Name, d.Port, d.Treiber};
}

bool Beschriebene_Drucker::Öffnen(const QString& name)
{
    const Drucker_Beschreibung* d = Finden(name);
    return d && d->Öffnen_Möglich;
}

int32_t Beschriebene_Drucker::Treiber_Version(const QString& name, const QString&)
{
    const Drucker_Beschreibung* d = Finden(name);
    return d ? d->Version : 0;
}

int32_t Beschriebene_Drucker::Block_Größe(const QString& name)
{
    const Drucker_Beschreibung* d = Finden(name);
    return d && d->Öffnen_Möglich ? d->Block_Größe : -1;
}

void Beschriebene_Drucker::Blatt_Eintragen(const Drucker_Beschreibung& d, DM_Bytes& dm)
{
    for (const Drucker_Papier& p : d.Papiere)
        if (p.Nummer == dm.dmPaperSize()) {
            dm.Set32(DM_Feld::Seitenformat, p.Schlüssel);
            dm.Set_Float(DM_Feld::Blatt_Breite, p.Breite_MM);
            dm.Set_Float(DM_Feld::Blatt_Höhe, p.Höhe_MM);
            dm.Set16(DM_Feld::Paper_Width, static_cast<int16_t>(std::lround(p.Breite_MM * 10)));
            dm.Set16(DM_Feld::Paper_Length, static_cast<int16_t>(std::lround(p.Höhe_MM * 10)));
            return;
        }
}

bool Beschriebene_Drucker::Standard_Block(const QString& name, DM_Bytes& aus)
{
    const Drucker_Beschreibung* d = Finden(name);
    if (!d || !d->Öffnen_Möglich || d->Block_Größe < DM_Fester_Teil) return false;
    DM_Bytes dm;
    dm.daten = QByteArray(d->Block_Größe, '\0');
    const QByteArray n = Ansi_Encode(name).left(31);
    std::memcpy(dm.daten.data(), n.constData(), size_t(n.size()));
    dm.Set16(DM_Feld::Spec_Version, 0x0401);
    dm.Set16(DM_Feld::Size, DM_Fester_Teil);
    dm.Set16(DM_Feld::Driver_Extra, static_cast<int16_t>(d->Block_Größe - DM_Fester_Teil));
    // orientation, paper size, length, width, copies, source, quality, colour
    dm.Set32(DM_Feld::Fields, 0x1 | 0x2 | 0x4 | 0x8 | 0x100 | 0x200 | 0x400 | 0x800);
    dm.Set16(DM_Feld::Orientation, 1);
    dm.Set16(DM_Feld::Paper_Size, d->Standard_Papier);
    dm.Set16(DM_Feld::Scale, 100);
    dm.Set16(DM_Feld::Copies, 1);
    dm.Set16(DM_Feld::Default_Source, d->Quellen.empty() ? int16_t(0) : d->Quellen.front().first);
    const int32_t q = d->Auflösungen.empty() ? -3 : d->Standard_Auflösung;
    dm.Set16(DM_Feld::Print_Quality, static_cast<int16_t>(q));
    dm.Set16(DM_Feld::Y_Resolution, static_cast<int16_t>(q > 0 ? q : 0));
    dm.Set16(DM_Feld::Color, d->Farbe ? 2 : 1);
    Blatt_Eintragen(*d, dm);
    aus = dm;
    return true;
}

int32_t Beschriebene_Drucker::Block_Mischen(const QString& name, const DM_Bytes& ein, DM_Bytes& aus)
{
    const Drucker_Beschreibung* d = Finden(name);
    if (!d || !d->Öffnen_Möglich || d->Mischen_Scheitert) return -1;
    if (ein.Größe() != d->Block_Größe) return -1;
    const int16_t o = ein.dmOrientation();
    if (o != 1 && o != 2) return -1;
    if (std::none_of(d->Papiere.begin(), d->Papiere.end(),
                     [&](const Drucker_Papier& p) { return p.Nummer == ein.dmPaperSize(); }))
        return -1;
    if (ein.dmCopies() < 1 || ein.dmCopies() > d->Max_Kopien) return -1;
    if (!d->Quellen.empty() && std::none_of(d->Quellen.begin(), d->Quellen.end(),
                                            [&](const auto& q) { return q.first == ein.dmDefaultSource(); }))
        return -1;
    const int16_t q = ein.dmPrintQuality();
    if (d->Auflösungen.empty() ? (q < -4 || q > -1)
                               : std::find(d->Auflösungen.begin(), d->Auflösungen.end(), q) == d->Auflösungen.end())
        return -1;
    const int16_t c = ein.dmColor();
    if (!((c == 1 && d->Grau) || (c == 2 && d->Farbe))) return -1;
    aus = ein;
    aus.Set16(DM_Feld::Y_Resolution, static_cast<int16_t>(q > 0 ? q : 0));
    Blatt_Eintragen(*d, aus);
    return 1;
}

int32_t Beschriebene_Drucker::Eigenschaften(const QString& name, const DM_Bytes& ein, DM_Bytes& aus)
{
    const Drucker_Beschreibung* d = Finden(name);
    if (!d || !d->Öffnen_Möglich) return -1;
    if (!Dialog) return 2;
    DM_Bytes neu = ein;
    const int32_t r = Dialog(*d, ein, neu);
    if (r != 1) return r;
    // What the dialog chose goes through the driver like any change.
    return Block_Mischen(name, neu, aus) == 1 ? 1 : -1;
}

Drucker_Fähigkeiten Beschriebene_Drucker::Fähigkeiten(const QString& name, const QString&, const DM_Bytes&)
{
    Drucker_Fähigkeiten f;
    const Drucker_Beschreibung* d = Finden(name);
    if (!d) return f;
    f.Max_Kopien = d->Max_Kopien;
    if (!d->Papiere.empty()) {
        float min_b = 1e9f, min_l = 1e9f, max_b = 0, max_l = 0;
        for (const Drucker_Papier& p : d->Papiere) {
            min_b = std::min(min_b, p.Breite_MM);
            min_l = std::min(min_l, p.Höhe_MM);
            max_b = std::max(max_b, p.Breite_MM);
            max_l = std::max(max_l, p.Höhe_MM);
        }
        auto zehntel = [](float mm) { return static_cast<int16_t>(std::lround(mm * 10)); };
        f.Min_Breite = zehntel(min_b);
        f.Min_Länge = zehntel(min_l);
        f.Max_Breite = zehntel(max_b);
        f.Max_Länge = zehntel(max_l);
    }
    for (const auto& [nummer, text] : d->Quellen) {
        f.Quelle_Nummern.push_back(nummer);
        f.Quelle_Namen.push_back(text);
    }
    for (const Drucker_Papier& p : d->Papiere) {
        f.Papier_Nummern.push_back(p.Nummer);
        f.Papier_Namen.push_back(p.Name);
    }
    for (const int32_t a : d->Auflösungen) f.Auflösungen.emplace_back(a, a);
    return f;
}

std::optional<Drucker_Kontext> Beschriebene_Drucker::Kontext(const QString& treiber, const QString& name,
                                                             const DM_Bytes& dm)
{
    ++kontext_aufrufe_;
    const Drucker_Beschreibung* d = Finden(name);
    if (!d || !d->Öffnen_Möglich) return std::nullopt;
    const Drucker_Papier* papier = nullptr;
    for (const Drucker_Papier& p : d->Papiere)
        if (p.Nummer == dm.dmPaperSize()) papier = &p;
    if (!papier) return std::nullopt;
    const int32_t dpi = dm.dmPrintQuality() > 0 ? dm.dmPrintQuality() : 600;
    const bool quer = dm.dmOrientation() == 2;
    const float w = quer ? papier->Höhe_MM : papier->Breite_MM;
    const float h = quer ? papier->Breite_MM : papier->Höhe_MM;
    // Turned a quarter to the left: the top border comes to the left.
    const float links = quer ? d->Rand_Oben : d->Rand_Links, oben = quer ? d->Rand_Rechts : d->Rand_Oben,
                rechts = quer ? d->Rand_Unten : d->Rand_Rechts, unten = quer ? d->Rand_Links : d->Rand_Unten;
    auto einheiten = [dpi](double mm) { return static_cast<int32_t>(std::lround(mm * dpi / 25.4)); };
    Drucker_Kontext k;
    k.Treiber = treiber;
    k.Gerät = name;
    k.Port = d->Port;
    k.gerät = Referenz_Gerät{name, dpi};
    k.Horzsize = w - links - rechts;
    k.Vertsize = h - oben - unten;
    k.Horzres = einheiten(k.Horzsize);
    k.Vertres = einheiten(k.Vertsize);
    k.angaben.logpixels_x = k.angaben.logpixels_y = dpi;
    k.angaben.physical_offset_x = einheiten(links);
    k.angaben.physical_offset_y = einheiten(oben);
    k.angaben.physical_width = einheiten(w);
    k.angaben.physical_height = einheiten(h);
    k.angaben.printable_width_mm = k.Horzsize;
    k.angaben.printable_height_mm = k.Vertsize;
    return k;
}
