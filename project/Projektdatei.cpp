#include "project/Projektdatei.h"

#include "common/Codepage.h"
#include "common/Dateien.h"
#include "common/Ini.h"
#include "common/Str.h"
#include "project/Felder.h"
#include "project/Katalog.h"
#include "project/Parameter.h"
#include "project/Projekt.h"
#include "common/Message.h"
#include "platform/Dateirechte.h"

#include <QByteArrayView>
#include <QFile>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>
#include <string_view>
#include <sys/stat.h>

namespace {
namespace hier {

constexpr int Slot = Ini_Cache::Projekt;

void Zeile(QString& out, const QString& text)
{
    out += text;
    out += Crlf;
}

void Zeile(QString& out, const QString& schlüssel, const QString& wert)
{
    out += schlüssel;
    out += QLatin1Char('=');
    out += wert;
    out += Crlf;
}

QString Schacht_Sektion(bool aktuell, int32_t n, int32_t i)
{
    return aktuell ? Strang_Sektion(n) + QStringLiteral("_Schacht ") + QString::number(i)
                   : QStringLiteral("Schacht ") + QString::number(i);
}

QString Haltung_Sektion(bool aktuell, int32_t n, int32_t i)
{
    return aktuell ? Strang_Sektion(n) + QStringLiteral("_Haltung ") + QString::number(i)
                   : QStringLiteral("Haltung ") + QString::number(i);
}

// A count as the file gives it, before it is squeezed into 16 bits: whole
// numbers only, so that "1e9" or "-3" cannot pass as something else.
bool Anzahl_Gültig(double wert, int32_t mindestens)
{
    return std::isfinite(wert) && wert >= mindestens && wert <= Projektdatei_Max_Anzahl;
}

// A count text as the 16-bit field takes it: rounded to a whole number (a
// half to the even neighbour), so "0.6" sections are one section.
double Anzahl_Wert(const QString& text) { return std::nearbyint(Str_Val(text)); }

QString Lesen(Ini_Cache& cache, const QString& sektion, const QString& schlüssel, const QString& datei,
              const QString& vorgabe, int slot = Slot)
{
    return cache.Read(sektion, schlüssel, datei, vorgabe, slot);
}

QString Projekt_Ordner(const Projekt& projekt) { return Get_Parent_Path(projekt.Massen_Datei, QString()); }

QString Abschnitt(const QString& sektion) { return QLatin1Char('[') + sektion + QLatin1Char(']'); }

QString Unvollständig(const QString& was) { return QStringLiteral("Die Datei ist unvollständig: ") + was; }

}  // namespace hier
}  // namespace

QString Strang_Sektion(int32_t n) { return QStringLiteral("Strang_") + QString::number(n); }

namespace {
namespace hier {

// The head of the file: version, view state, parameter sections.
QString Datei_Kopf(const Projekt& projekt, const Projektdatei_Ansicht& ansicht, const QString& version_text)
{
    QString kopf;
    Zeile(kopf, QStringLiteral("[File]"));
    Zeile(kopf, QStringLiteral("Version"), Zeilenwert(version_text));
    Zeile(kopf, QStringLiteral("Revision"), Zeilenwert(projekt.Massen_Revision));
    Zeile(kopf, QString());
    Zeile(kopf, QStringLiteral("[Allgemein]"));
    Zeile(kopf, QStringLiteral("Strang_Anzahl"), Str_Value(projekt.Strang_Anzahl()));
    Zeile(kopf, QStringLiteral("Current_Tab"), Str_Value(ansicht.Current_Tab));
    Zeile(kopf, QStringLiteral("Current_Strang"), Str_Value(projekt.Current_Strang));
    Zeile(kopf, QStringLiteral("Current_Gruppierung"), Str_Value(ansicht.Current_Gruppierung));
    Zeile(kopf, QStringLiteral("Current_List_Index"), Zeilenwert(projekt.Current_List_Index));
    Zeile(kopf, QString());
    // The records hold the INGRADA folder absolute; the file keeps it relative
    // to the folder it is written into, so a save elsewhere still finds it.
    if (projekt.Parameter.INGRADA_Dir.isEmpty())
        Zeile(kopf, QStringLiteral("INGRADA_Dir"), Einzeilig(ansicht.INGRADA_Dir_Text));
    else
        Zeile(kopf, QStringLiteral("INGRADA_Dir"),
              Zeilenwert(Absolute_To_Relative(projekt.Parameter.INGRADA_Dir, Projekt_Ordner(projekt))));
    Zeile(kopf, QStringLiteral("D83_Datei"),
          Zeilenwert(Absolute_To_Relative(ansicht.D83_Datei_Text, Projekt_Ordner(projekt))));
    Save_Parameter(projekt, kopf);
    return kopf;
}

// The lines of the file after its head go straight into bytes in the
// file's code page: no wide text of the whole file on the way.
void Stränge_Schreiben(const Projekt& projekt, Datei_Puffer& bytes)
{
    const int32_t stränge = projekt.Strang_Anzahl();
    Zahlen_Texte zahlen;
    auto kopfzeile = [&bytes](const QByteArray& sektion, const char* art, int32_t i) {
        bytes.Anhängen("\r\n[");
        bytes.Anhängen(sektion);
        if (art) {
            bytes.Anhängen(art, static_cast<qsizetype>(std::strlen(art)));
            char ziffern[16];
            const auto r = std::to_chars(ziffern, ziffern + sizeof ziffern, i);
            bytes.Anhängen(ziffern, r.ptr - ziffern);
        }
        bytes.Anhängen("]\r\n");
    };
    for (int32_t n = 1; n <= stränge; ++n) {
        const Strang_Daten& strang = projekt.Strang(n);
        const QByteArray sektion = Ansi_Encode(Strang_Sektion(n));
        kopfzeile(sektion, nullptr, 0);
        Felder_Schreiben(strang, Strang_Felder(), bytes, zahlen);
        for (int32_t i = 1; i <= static_cast<int32_t>(strang.Schächte.size()); ++i) {
            kopfzeile(sektion, "_Schacht ", i);
            Felder_Schreiben(strang.Schächte(static_cast<std::size_t>(i)), Schacht_Felder(), bytes, zahlen);
        }
        for (int32_t i = 1; i <= static_cast<int32_t>(strang.Haltungen.size()); ++i) {
            kopfzeile(sektion, "_Haltung ", i);
            Felder_Schreiben(strang.Haltungen(static_cast<std::size_t>(i)), Haltung_Felder(), bytes, zahlen);
        }
    }
    bytes.Anhängen("\r\n");
}

}  // namespace hier
}  // namespace

QByteArray Projektdatei_Text(Projekt& projekt, const Projektdatei_Ansicht& ansicht, const QString& version_text)
{
    Guid_Geben(projekt);
    const QString kopf = hier::Datei_Kopf(projekt, ansicht, version_text);
    // One buffer large enough at the start: a section takes about 1.8 KB, a
    // manhole 0.8 KB.
    qsizetype haltungen = 0, schächte = 0;
    for (const Strang_Daten& s : projekt.Strang_Array) {
        haltungen += static_cast<qsizetype>(s.Haltungen.size());
        schächte += static_cast<qsizetype>(s.Schächte.size());
    }
    Datei_Puffer bytes(kopf.size() + 4096 + projekt.Strang_Anzahl() * 256 + haltungen * 2304 + schächte * 1024);
    bytes.Anhängen(Ansi_Encode(kopf));
    hier::Stränge_Schreiben(projekt, bytes);
    return bytes.Ergebnis();
}

bool Projektdatei_Schreiben(const Projekt& projekt, const Projektdatei_Ansicht& ansicht, const QString& version_text,
                            const std::function<bool(const char*, qsizetype)>& schreiben, qsizetype stück)
{
    Datei_Puffer bytes(stück, schreiben);
    bytes.Anhängen(Ansi_Encode(hier::Datei_Kopf(projekt, ansicht, version_text)));
    hier::Stränge_Schreiben(projekt, bytes);
    return bytes.Abschließen();
}

int64_t Version_Zehntel(float version)
{
    const double zehntel = std::nearbyint(static_cast<double>(version) * 10.0);
    if (!std::isfinite(zehntel)) return zehntel > 0 ? INT64_MAX : INT64_MIN;
    if (zehntel >= 9.0e18) return INT64_MAX;
    if (zehntel <= -9.0e18) return INT64_MIN;
    return static_cast<int64_t>(zehntel);
}

int Versionen_Vergleichen(float datei, float programm)
{
    const int64_t d = Version_Zehntel(datei), p = Version_Zehntel(programm);
    return d < p ? -1 : (d > p ? 1 : 0);
}

QString Projektdatei_Nicht_Lesbar_Weil(const QString& datei)
{
    struct stat st {};
    if (::stat(QFile::encodeName(datei).constData(), &st) != 0) return QString();
    if (!S_ISREG(st.st_mode)) return QStringLiteral("Die Datei ist keine gewöhnliche Datei.");
    // Not "incomplete": the permission is the cause, and its owner the one
    // to ask.
    if (const QString grund = Leseschutz_Grund(datei); !grund.isEmpty()) return grund;
    if (st.st_size > Projektdatei_Max_Bytes)
        return QStringLiteral("Die Datei ist größer als ") + QString::number(Projektdatei_Max_Bytes >> 20) +
               QStringLiteral(" MB.");
    return QString();
}

namespace {
namespace hier {

// A record the reader takes, by the name of its section.
struct Datensatz {
    enum class Art : uint8_t { Strang, Schacht, Haltung };
    Art art = Art::Strang;
    int32_t n = 0;        // the line (the old generation's shared records: 1)
    int32_t i = 0;        // the manhole or section within it
    qsizetype ort = 0;    // its header (Ini_Cache::Keys_Under)
    QByteArrayView name;  // as the file spells it (valid while the slot holds the file)
};

// The word at the start of rest in any case (wort in capitals), taken off rest.
bool Wort(QByteArrayView& rest, std::string_view wort)
{
    if (rest.size() < static_cast<qsizetype>(wort.size())) return false;
    for (std::size_t k = 0; k < wort.size(); ++k) {
        const char c = rest[static_cast<qsizetype>(k)];
        if ((c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c) != wort[k]) return false;
    }
    rest = rest.sliced(static_cast<qsizetype>(wort.size()));
    return true;
}

// A number as the reader writes it into a section name, taken off rest:
// decimal digits without a leading zero, at least 1; one too long for 32
// bits counts as the largest. -1 where there is none.
int32_t Nummer(QByteArrayView& rest)
{
    qsizetype k = 0;
    while (k < rest.size() && rest[k] >= '0' && rest[k] <= '9') ++k;
    if (k == 0 || rest[0] == '0') return -1;
    int64_t wert = 0;
    for (qsizetype j = 0; j < k; ++j) wert = std::min<int64_t>(wert * 10 + (rest[j] - '0'), INT32_MAX);
    rest = rest.sliced(k);
    return static_cast<int32_t>(wert);
}

std::optional<Datensatz> Datensatz_Von(QByteArrayView name, bool aktuell)
{
    Datensatz d;
    d.name = name;
    QByteArrayView rest = name;
    if (aktuell) {
        if (!Wort(rest, "STRANG_") || (d.n = Nummer(rest)) < 1) return std::nullopt;
        if (rest.isEmpty()) return d;
        if (!Wort(rest, "_")) return std::nullopt;
    } else {
        d.n = 1;
    }
    if (Wort(rest, "SCHACHT "))
        d.art = Datensatz::Art::Schacht;
    else if (Wort(rest, "HALTUNG "))
        d.art = Datensatz::Art::Haltung;
    else
        return std::nullopt;
    if ((d.i = Nummer(rest)) < 1 || !rest.isEmpty()) return std::nullopt;
    return d;
}

QString Name_Von(const Datensatz& d) { return Ansi_Decode(d.name.data(), d.name.size()); }

// Whether the file holds any record of the generation.
bool Hat_Datensätze(Ini_Cache& cache, const QString& datei, bool aktuell, int slot)
{
    bool da = false;
    cache.Visit_Sections(datei, slot, [&](qsizetype, QByteArrayView name) {
        da = Datensatz_Von(name, aktuell).has_value();
        return !da;
    });
    return da;
}

// A file without "[File]" that holds the current generation's count of
// lines or one of its manholes or sections, and neither the old one's count
// nor one of its records.
bool Aktuell_Ohne_Kopf(Ini_Cache& cache, const QString& datei, int slot)
{
    if (cache.Has_Section(QStringLiteral("File"), datei, slot)) return false;
    bool alt = false, neu = false;
    cache.Read(QStringLiteral("Allgemein"), QStringLiteral("Anzahl_Haltung"), datei, QString(), alt, slot);
    cache.Read(QStringLiteral("Allgemein"), QStringLiteral("Strang_Anzahl"), datei, QString(), neu, slot);
    if (alt) return false;
    cache.Visit_Sections(datei, slot, [&](qsizetype, QByteArrayView name) {
        alt = Datensatz_Von(name, false).has_value();
        if (const std::optional<Datensatz> d = Datensatz_Von(name, true); d && d->art != Datensatz::Art::Strang)
            neu = true;
        return !alt;
    });
    return neu && !alt;
}

// Whether text (a file's first bytes, all it holds) is the start of the
// head every project file begins with: what a cut within its first line
// leaves.
bool Kopf_Angefangen(QByteArrayView text)
{
    qsizetype b = 0;
    while (b < text.size() && (text[b] == ' ' || text[b] == '\t' || text[b] == '\r' || text[b] == '\n')) ++b;
    const QByteArrayView rest = text.sliced(b);
    const QByteArrayView kopf("[FILE]");
    if (rest.isEmpty() || rest.size() > kopf.size()) return false;
    for (qsizetype i = 0; i < rest.size(); ++i)
        if ((rest[i] >= 'a' && rest[i] <= 'z' ? static_cast<char>(rest[i] - 'a' + 'A') : rest[i]) != kopf[i])
            return false;
    return true;
}

int32_t Haltungen_Von(const std::vector<int32_t>& haltungen, bool aktuell, int32_t n)
{
    const std::size_t k = aktuell ? static_cast<std::size_t>(n - 1) : 0;
    return k < haltungen.size() ? haltungen[k] : 0;
}

// Where a record stands in the order the program writes them: line by
// line its record, its manholes, its sections.
struct Stelle {
    int32_t n = 0;
    int32_t art = 0;  // 0 the line's record, 1 a manhole, 2 a section
    int32_t i = 0;
    auto operator<=>(const Stelle&) const = default;
};

Stelle Stelle_Von(const Datensatz& d)
{
    switch (d.art) {
    case Datensatz::Art::Strang: return {d.n, 0, 0};
    case Datensatz::Art::Schacht: return {d.n, 1, d.i};
    case Datensatz::Art::Haltung: break;
    }
    return {d.n, 2, d.i};
}

// Whether the counts name the record.
bool Benannt(const Datensatz& d, bool aktuell, const std::vector<int32_t>& haltungen)
{
    if (aktuell && d.n > static_cast<int32_t>(haltungen.size())) return false;
    if (d.art == Datensatz::Art::Strang) return true;
    const int32_t h = Haltungen_Von(haltungen, aktuell, d.n);
    return h >= 1 && d.i <= (d.art == Datensatz::Art::Schacht ? h + 1 : h);
}

// What the checks need of the file's records, gathered in one walk in file
// order (nothing is kept per record).
struct Datensätze {
    Stelle letzte;                      // the last in the order the program writes
    std::optional<Datensatz> jenseits;  // the first beyond the counts
    std::optional<Datensatz> letzter;   // the file's last section, when it is a record
    std::optional<Datensatz> davor;     // the record of that one's kind before it
};

Datensätze Datensätze_Lesen(Ini_Cache& cache, const QString& datei, bool aktuell, const std::vector<int32_t>& haltungen,
                            int slot)
{
    Datensätze d;
    std::optional<Datensatz> zuletzt[3];  // of each kind
    std::optional<Datensatz> satz_davor;
    cache.Visit_Sections(datei, slot, [&](qsizetype ort, QByteArrayView name) {
        d.letzter.reset();
        std::optional<Datensatz> satz = Datensatz_Von(name, aktuell);
        if (!satz) return true;
        satz->ort = ort;
        d.letzte = std::max(d.letzte, Stelle_Von(*satz));
        if (!d.jenseits && !Benannt(*satz, aktuell, haltungen)) d.jenseits = satz;
        std::optional<Datensatz>& gleicher = zuletzt[static_cast<int>(satz->art)];
        d.davor = gleicher;
        gleicher = satz;
        d.letzter = satz;
        return true;
    });
    return d;
}

// The first record of the end that is gone: of the records the counts
// name, the first after the last record the file holds (named or not),
// when the last one they name is not there; else empty. A record missing
// before one that is there was not cut.
QString Fehlendes_Ende(bool aktuell, const std::vector<int32_t>& haltungen, const Datensätze& d)
{
    const int32_t stränge =
        aktuell ? static_cast<int32_t>(haltungen.size()) : std::min<int32_t>(1, static_cast<int32_t>(haltungen.size()));
    std::optional<Stelle> erste;
    // Backwards from the last record the counts name while it lies beyond.
    auto danach = [&](const Stelle& st) {
        if (st <= d.letzte) return false;
        erste = st;
        return true;
    };
    [&] {
        for (int32_t n = stränge; n >= 1; --n) {
            const int32_t h = Haltungen_Von(haltungen, aktuell, n);
            for (int32_t i = h; i >= 1; --i)
                if (!danach({n, 2, i})) return;
            for (int32_t i = h >= 1 ? h + 1 : 0; i >= 1; --i)
                if (!danach({n, 1, i})) return;
            if (aktuell && !danach({n, 0, 0})) return;
        }
    }();
    if (!erste) return QString();
    return erste->art == 0   ? Strang_Sektion(erste->n)
           : erste->art == 1 ? Schacht_Sektion(aktuell, erste->n, erste->i)
                             : Haltung_Sektion(aktuell, erste->n, erste->i);
}

// Why the file's last section, a record, was cut inside it, or empty: a
// line's record without its count (every writer puts it there), a manhole
// or section whose keys are the first ones, not all, of the record of its
// kind before it. All records of a file come from one save by one writer,
// which writes the same keys in one order for every record of a kind;
// comparing with the file's own record keeps this true for every
// generation, whatever keys it wrote.
QString Letzter_Abgeschnitten(Ini_Cache& cache, const QString& datei, const Datensätze& d, int slot)
{
    if (!d.letzter) return QString();
    const Datensatz& letzter = *d.letzter;
    const QString name = Name_Von(letzter);
    auto fehlt = [&](const QString& schlüssel) {
        return Unvollständig(QStringLiteral("ihrem letzten Abschnitt ") + Abschnitt(name) +
                             QStringLiteral(" fehlt der Eintrag '") + schlüssel + QStringLiteral("'."));
    };
    if (letzter.art == Datensatz::Art::Strang) {
        bool da = false;
        cache.Read(name, QStringLiteral("Anzahl_Haltung"), datei, QString(), da, slot);
        return da ? QString() : fehlt(QStringLiteral("Anzahl_Haltung"));
    }
    if (!d.davor) return QString();
    // No record the program writes holds more keys than this; a damaged
    // file may hold millions under one header, which are not compared.
    constexpr qsizetype Schlüssel_Max = 4096;
    qsizetype im_letzten = 0, im_vorigen = 0;
    const QStringList l = cache.Keys_Under(datei, slot, letzter.ort, Schlüssel_Max, &im_letzten);
    cache.Keys_Under(datei, slot, d.davor->ort, 0, &im_vorigen);
    if (im_letzten >= im_vorigen || im_letzten > Schlüssel_Max) return QString();
    const QStringList v = cache.Keys_Under(datei, slot, d.davor->ort, im_letzten + 1);
    for (qsizetype k = 0; k < l.size(); ++k)
        if (Ini_Upper(l[k]) != Ini_Upper(v[k])) return QString();
    return fehlt(v[l.size()]);
}

QString Anzahl_Text(int32_t anzahl, const char* eins, const char* viele)
{
    return QString::number(anzahl) + QLatin1Char(' ') + QString::fromUtf8(anzahl == 1 ? eins : viele);
}

// The first record (in file order) that the counts do not name, or empty.
QString Jenseits_Der_Anzahlen(const Datensätze& d, bool aktuell, const std::vector<int32_t>& haltungen)
{
    if (!d.jenseits) return QString();
    const Datensatz& s = *d.jenseits;
    QString obwohl;
    if (aktuell && s.n > static_cast<int32_t>(haltungen.size())) {
        obwohl = QStringLiteral("nur ") + Anzahl_Text(static_cast<int32_t>(haltungen.size()), "Strang", "Stränge");
    } else {
        const int32_t h = Haltungen_Von(haltungen, aktuell, s.n);
        if (aktuell) obwohl = QStringLiteral("für Strang ") + QString::number(s.n) + QLatin1Char(' ');
        if (h < 1)
            obwohl += QStringLiteral("keine Haltung");
        else
            obwohl +=
                QStringLiteral("nur ") + Anzahl_Text(h, "Haltung", "Haltungen") +
                (s.art == Datensatz::Art::Schacht ? QStringLiteral(" und ") + Anzahl_Text(h + 1, "Schacht", "Schächte")
                                                  : QString());
    }
    return QStringLiteral("Die Datei enthält den Abschnitt ") + Abschnitt(Name_Von(s)) +
           QStringLiteral(", obwohl sie ") + obwohl + QStringLiteral(" nennt.");
}

QString Beschädigt_Weil(Ini_Cache& cache, const QString& datei, bool aktuell, const std::vector<int32_t>& haltungen,
                        const Ini_Cache::File_End& ende, int slot)
{
    const Datensätze d = Datensätze_Lesen(cache, datei, aktuell, haltungen, slot);
    if (const QString fehlend = Fehlendes_Ende(aktuell, haltungen, d); !fehlend.isEmpty())
        return Unvollständig(QStringLiteral("der Abschnitt ") + Abschnitt(fehlend) + QStringLiteral(" fehlt."));
    if (ende.Line_Cut) return Unvollständig(QStringLiteral("ihre letzte Zeile bricht ab."));
    if (QString grund = Letzter_Abgeschnitten(cache, datei, d, slot); !grund.isEmpty()) return grund;
    return Jenseits_Der_Anzahlen(d, aktuell, haltungen);
}

}  // namespace hier
}  // namespace

Projektdatei_Version Projektdatei_Version_Lesen(Ini_Cache& cache, const QString& datei, int slot)
{
    Projektdatei_Version v;
    v.Version = F32_Aus(Str_Val(
        hier::Lesen(cache, QStringLiteral("File"), QStringLiteral("Version"), datei, QStringLiteral("1.0"), slot)));
    v.Revision =
        hier::Lesen(cache, QStringLiteral("File"), QStringLiteral("Revision"), datei, QString(), slot).toUpper();
    v.Aktuell_Ohne_Kopf = hier::Aktuell_Ohne_Kopf(cache, datei, slot);
    return v;
}

QString Projektdatei_Nullbyte_Weil(Ini_Cache& cache, const QString& datei, int slot)
{
    const qsizetype zeile = cache.End_Of(datei, slot).Nul_Line;
    if (zeile == 0) return QString();
    // Bytes without anything of a project (random ones, another kind of
    // file) are told as that.
    if (!cache.Has_Section(QStringLiteral("File"), datei, slot) &&
        !cache.Has_Section(QStringLiteral("Allgemein"), datei, slot) &&
        !hier::Hat_Datensätze(cache, datei, true, slot) && !hier::Hat_Datensätze(cache, datei, false, slot))
        return QString();
    return QStringLiteral("Die Datei ist beschädigt: Zeile ") + QString::number(zeile) +
           QStringLiteral(" enthält ein Nullbyte.");
}

QString Projektdatei_Beschädigt_Weil(Ini_Cache& cache, const QString& datei, bool aktuell,
                                     const std::vector<int32_t>& haltungen, int slot)
{
    return hier::Beschädigt_Weil(cache, datei, aktuell, haltungen, cache.End_Of(datei, slot), slot);
}

Projektdatei_Plan Projektdatei_Planen(Ini_Cache& cache, const QString& datei, const Projektdatei_Version& version,
                                      int slot)
{
    Projektdatei_Plan plan;
    plan.Aktuelle_Generation = version.Aktuell();
    const bool aktuell = plan.Aktuelle_Generation;
    auto beschädigt = [&](const QString& grund) {
        plan.Ergebnis = Projektdatei_Plan::Art::Beschädigt;
        plan.Grund = grund;
        plan.Anzahl_Haltung.clear();
        return plan;
    };

    const Ini_Cache::File_End ende = cache.End_Of(datei, slot);
    if (const QString grund = Projektdatei_Nullbyte_Weil(cache, datei, slot); !grund.isEmpty())
        return beschädigt(grund);
    if (ende.Blank) {
        plan.Ergebnis = Projektdatei_Plan::Art::Leer;
        return plan;
    }

    // The count the generation keeps in "[Allgemein]": of lines, or of the
    // one set of sections that every old line shares.
    bool anzahl_da = false;
    const QString anzahl_text = cache.Read(QStringLiteral("Allgemein"),
                                           aktuell ? QStringLiteral("Strang_Anzahl") : QStringLiteral("Anzahl_Haltung"),
                                           datei, aktuell ? QStringLiteral("1") : QStringLiteral("0"), anzahl_da, slot);
    if (!anzahl_da && !hier::Hat_Datensätze(cache, datei, aktuell, slot)) {
        // A project file's head, whole or cut within (a cut before anything
        // of the project), or no project file at all.
        if (!cache.Has_Section(QStringLiteral("File"), datei, slot) &&
            !hier::Kopf_Angefangen(cache.Text_Of(datei, slot)))
            return beschädigt(QStringLiteral("Die Datei enthält keine Projektdaten."));
        return beschädigt(hier::Unvollständig(QStringLiteral("sie endet vor den Daten des Projekts.")));
    }

    int32_t stränge = 1;
    if (aktuell) {
        const double wert = hier::Anzahl_Wert(anzahl_text);
        if (!hier::Anzahl_Gültig(wert, 1))
            return beschädigt(QStringLiteral("Die Anzahl der Stränge '") + Str_Trim(anzahl_text) +
                              QStringLiteral("' ist ungültig."));
        stränge = Ganzzahl_Aus<int16_t>(wert);
    } else {
        // Each further line named by a line file counts once; the files
        // themselves are not opened.
        for (int32_t n = 1; n <= Projektdatei_Max_Anzahl; ++n) {
            bool gefunden = false;
            cache.Read(Strang_Sektion(n), QStringLiteral("Strang_Datei"), datei, QString(), gefunden, slot);
            if (!gefunden) break;
            if (!hier::Lesen(cache, Strang_Sektion(n), QStringLiteral("Strang_Datei_relativ"), datei, QString(), slot)
                     .isEmpty()) {
                if (stränge >= Projektdatei_Max_Anzahl)
                    return beschädigt(QStringLiteral("Die Datei nennt zu viele Strang-Dateien."));
                ++stränge;
            }
        }
    }

    // The sections of each line; a count beyond the records' range is
    // refused before anything is looked up or allocated by it.
    auto anzahl_haltung = [&](int32_t n, bool& da) {
        return aktuell ? cache.Read(Strang_Sektion(n), QStringLiteral("Anzahl_Haltung"), datei, QStringLiteral("0"), da,
                                    slot)
                       : anzahl_text;
    };
    auto ungültig = [&](int32_t n, const QString& text) {
        return beschädigt(QStringLiteral("Die Anzahl der Haltungen '") + Str_Trim(text) +
                          QStringLiteral("' von Strang ") + QString::number(n) + QStringLiteral(" ist ungültig."));
    };
    std::vector<int32_t> haltungen;
    haltungen.reserve(static_cast<std::size_t>(stränge));
    int64_t alle = 0;
    for (int32_t n = 1; n <= stränge; ++n) {
        bool da = false;
        const QString text = anzahl_haltung(n, da);
        const double wert = hier::Anzahl_Wert(text);
        if (std::isnan(wert) || wert > Projektdatei_Max_Anzahl) return ungültig(n, text);
        const int32_t anzahl = wert < 1 ? 0 : static_cast<int32_t>(wert);
        alle += anzahl;
        if (alle > Projektdatei_Max_Haltungen)
            return beschädigt(QStringLiteral("Die Datei nennt mehr als ") +
                              QString::number(Projektdatei_Max_Haltungen) + QStringLiteral(" Haltungen."));
        haltungen.push_back(anzahl);
    }
    if (const QString grund = hier::Beschädigt_Weil(cache, datei, aktuell, haltungen, ende, slot); !grund.isEmpty())
        return beschädigt(grund);

    // Every further line holds sections; the first without any leaves
    // nothing to read (a new project under the file's name) only where the
    // file names no other line.
    for (int32_t n = 2; aktuell && n <= stränge; ++n) {
        if (haltungen[static_cast<std::size_t>(n - 1)] >= 1) continue;
        const QString sektion = Strang_Sektion(n);
        bool da = false;
        const QString text = anzahl_haltung(n, da);
        if (!cache.Has_Section(sektion, datei, slot))
            return beschädigt(QStringLiteral("Der Abschnitt ") + hier::Abschnitt(sektion) + QStringLiteral(" fehlt."));
        if (!da)
            return beschädigt(QStringLiteral("Im Abschnitt ") + hier::Abschnitt(sektion) +
                              QStringLiteral(" fehlt die Anzahl der Haltungen."));
        return ungültig(n, text);
    }
    if (haltungen.front() < 1) {
        if (aktuell && stränge > 1)
            return beschädigt(QStringLiteral("Die Datei nennt ") + QString::number(stränge) +
                              QStringLiteral(" Stränge, für Strang 1 aber keine Haltung."));
        plan.Ergebnis = Projektdatei_Plan::Art::Ohne_Inhalt;
        return plan;
    }
    plan.Anzahl_Haltung.reserve(haltungen.size());
    for (const int32_t h : haltungen) plan.Anzahl_Haltung.push_back(static_cast<int16_t>(h));
    plan.Ergebnis = Projektdatei_Plan::Art::Lesbar;
    return plan;
}

namespace {
namespace hier {

// The manholes and sections of line n (generation aktuell) into strang.
void Inhalt_Lesen(Strang_Daten& strang, const Rohrtyp_Tabelle& katalog, Ini_Cache& cache, const QString& datei,
                  bool aktuell, int32_t n, int16_t anzahl, int slot, bool mit_oz)
{
    const Feld<Haltung_Daten>* letzte_oz = nullptr;
    for (const auto& f : Haltung_Felder())
        if (f.Rolle == Feld_Rolle::Eingabe) letzte_oz = &f;
    static const Feld<Haltung_Daten>* const nennweite = Feld_Suchen(Haltung_Felder(), QStringLiteral("Nennweite"));
    static const Feld<Haltung_Daten>* const blattnummer = Feld_Suchen(Haltung_Felder(), QStringLiteral("Blattnummer"));
    static const Feld<Schacht_Daten>* const v_check = Feld_Suchen(Schacht_Felder(), QStringLiteral("V_Check"));
    const QString null = QStringLiteral("0");
    // Every value is decoded into this one text; numbers are read from it
    // where they stand.
    QString wert;

    Strang_Dimensionieren(strang, anzahl);
    for (int32_t i = 1; i <= anzahl + 1; ++i) {
        const Ini_Name s(Schacht_Sektion(aktuell, n, i));
        const bool außen = i == 1 || i == anzahl + 1;
        Felder_Einlesen(
            strang.Schächte(static_cast<std::size_t>(i)), Schacht_Felder(),
            [&](const Feld<Schacht_Daten>& f, const QString& vorgabe) -> const QString& {
                // Only a line's ends decide whether their manhole counts.
                if (!außen && &f == v_check) return null;
                return cache.Read_Value(s, f.Schlüssel_Ini, datei, wert, slot) ? wert : vorgabe;
            },
            [](const Feld<Schacht_Daten>&) {});
    }
    for (int32_t i = 1; i <= anzahl; ++i) {
        const Ini_Name s(Haltung_Sektion(aktuell, n, i));
        Haltung_Daten& h = strang.Haltungen(static_cast<std::size_t>(i));
        Felder_Einlesen(
            h, Haltung_Felder(),
            [&](const Feld<Haltung_Daten>& f, const QString& vorgabe) -> const QString& {
                return cache.Read_Value(s, f.Schlüssel_Ini, datei, wert, slot) ? wert : vorgabe;
            },
            [&](const Feld<Haltung_Daten>& f) {
                if (&f == nennweite) {
                    Check_Nennweite(katalog, h);
                } else if (&f == blattnummer) {
                    h.Blattnummer_Fehler.clear();
                } else if (&f == letzte_oz) {
                    for (int k = 1; k <= Haltung_Daten::OZ_Anzahl; ++k) {
                        if (!mit_oz) h.OZ(k).clear();
                        h.OZ_Fehler(k).clear();
                    }
                }
            });
    }
}

}  // namespace hier
}  // namespace

void Projektdatei_Stränge_Lesen(Projekt& projekt, Ini_Cache& cache, const QString& datei, const Projektdatei_Plan& plan)
{
    const bool aktuell = plan.Aktuelle_Generation;
    const int32_t stränge = static_cast<int32_t>(plan.Anzahl_Haltung.size());
    projekt.Strang_Array.clear();
    projekt.Strang_Array.resize(static_cast<std::size_t>(stränge));

    for (int32_t n = 1; n <= stränge; ++n) {
        Strang_Daten& strang = projekt.Strang(n);
        const QString sektion = Strang_Sektion(n);
        if (aktuell) {
            strang.aktiv = Ganzzahl_Aus<int16_t>(
                Str_Val(hier::Lesen(cache, sektion, QStringLiteral("aktiv"), datei, QStringLiteral("1"))));
            strang.Bezeichnung = Str_Trim(hier::Lesen(cache, sektion, QStringLiteral("Bezeichnung"), datei, sektion));
            strang.Current_Index = Ganzzahl_Aus<int32_t>(
                Str_Val(hier::Lesen(cache, sektion, QStringLiteral("Current_Index"), datei, QStringLiteral("0"))));
        } else {
            strang.aktiv = Ganzzahl_Aus<int16_t>(
                Str_Val(hier::Lesen(cache, sektion, QStringLiteral("Liste_aktiv"), datei, QStringLiteral("1"))));
            strang.Bezeichnung =
                Str_Trim(hier::Lesen(cache, sektion, QStringLiteral("Strang_Bezeichnung"), datei, sektion));
            strang.Current_Index = Ganzzahl_Aus<int32_t>(Str_Val(hier::Lesen(
                cache, QStringLiteral("Allgemein"), QStringLiteral("Current_Index"), datei, QStringLiteral("0"))));
        }
        const int16_t anzahl = plan.Anzahl_Haltung[static_cast<std::size_t>(n - 1)];
        hier::Inhalt_Lesen(strang, projekt.Katalog, cache, datei, aktuell, n, anzahl, hier::Slot, true);
        if (strang.Current_Index < 1 || strang.Current_Index > anzahl) strang.Current_Index = 1;
    }
}

void Projektdatei_Strang_Inhalt_Lesen(Strang_Daten& strang, const Rohrtyp_Tabelle& katalog, Ini_Cache& cache,
                                      const QString& datei, int32_t n, int16_t anzahl, int slot, bool mit_oz)
{
    hier::Inhalt_Lesen(strang, katalog, cache, datei, true, n, anzahl, slot, mit_oz);
}

QString Projektdatei_INGRADA_Dir(Ini_Cache& cache, const QString& datei)
{
    return hier::Lesen(cache, QStringLiteral("Allgemein"), QStringLiteral("INGRADA_Dir"), datei, QString());
}

QString Projektdatei_D83_Datei(Ini_Cache& cache, const QString& datei)
{
    return Str_Trim(hier::Lesen(cache, QStringLiteral("Allgemein"), QStringLiteral("D83_Datei"), datei, QString()));
}

void Projektdatei_Ansicht_Lesen(Projekt& projekt, Projektdatei_Ansicht& ansicht, Ini_Cache& cache, const QString& datei,
                                int32_t gruppierung_max)
{
    auto zahl = [&](const char* schlüssel) {
        return Ganzzahl_Aus<int32_t>(Str_Val(
            hier::Lesen(cache, QStringLiteral("Allgemein"), QString::fromUtf8(schlüssel), datei, QStringLiteral("0"))));
    };
    ansicht.Current_Tab = zahl("Current_Tab");
    if (ansicht.Current_Tab < 1 || ansicht.Current_Tab > 3) ansicht.Current_Tab = 2;
    projekt.Current_Strang = zahl("Current_Strang");
    if (projekt.Current_Strang < 1 || projekt.Current_Strang > projekt.Strang_Anzahl()) projekt.Current_Strang = 1;
    ansicht.Current_Gruppierung = zahl("Current_Gruppierung");
    if (ansicht.Current_Gruppierung < 0) ansicht.Current_Gruppierung = 0;
    if (ansicht.Current_Gruppierung > gruppierung_max) ansicht.Current_Gruppierung = gruppierung_max;
    projekt.Current_List_Index = Str_Trim(
        hier::Lesen(cache, QStringLiteral("Allgemein"), QStringLiteral("Current_List_Index"), datei, QString()));
}

namespace {
namespace hier {

class Fremde_Sammlung {
public:
    explicit Fremde_Sammlung(qsizetype höchstens) : höchstens_(höchstens) {}

    // The characters of text that Windows-1252 lacks, each at ort() (made
    // only where one is kept).
    template <typename Ort>
    void Prüfen(QStringView text, const Ort& ort)
    {
        for (qsizetype i = Ansi_Fremd(text); i >= 0;) {
            qsizetype einheiten = 1;
            const QString genannt = Zeichen_Genannt(text, i, &einheiten);
            ++alle_;
            if (static_cast<qsizetype>(gefunden_.size()) < höchstens_) gefunden_.push_back({genannt, ort()});
            i = Ansi_Fremd(text, i + einheiten);
        }
    }

    template <typename R, typename Ort>
    void Felder_Prüfen(const R& r, const std::vector<Feld<R>>& felder, const Ort& ort)
    {
        for (const auto& f : felder) {
            if (!f.Gespeichert() || f.Typ != Feld_Typ::Text) continue;
            Prüfen(r.*std::get<QString R::*>(f.Zeiger), [&] { return ort() + QStringLiteral(": ") + f.Schlüssel; });
        }
    }

    std::vector<Fremdes_Zeichen> gefunden_;
    qsizetype alle_ = 0;

private:
    qsizetype höchstens_;
};

}  // namespace hier
}  // namespace

namespace {
namespace hier {

QString Schacht_Name(const Strang_Daten& strang, std::size_t i)
{
    return i <= strang.Schächte.size() ? Str_Trim(strang.Schächte(i).Schacht_Beschreibung) : QString();
}

}  // namespace hier
}  // namespace

QString Ort_Strang(const Strang_Daten& strang, int32_t n)
{
    return QStringLiteral("Strang ") + QString::number(n) + QStringLiteral(" '") + Str_Trim(strang.Bezeichnung) +
           QLatin1Char('\'');
}

QString Ort_Schacht(const Strang_Daten& strang, int32_t n, std::size_t i)
{
    return Ort_Strang(strang, n) + QStringLiteral(", Schacht ") + QString::number(i) + QStringLiteral(" '") +
           hier::Schacht_Name(strang, i) + QLatin1Char('\'');
}

QString Ort_Haltung(const Strang_Daten& strang, int32_t n, std::size_t i)
{
    return Ort_Strang(strang, n) + QStringLiteral(", Haltung ") + QString::number(i) + QStringLiteral(" von '") +
           hier::Schacht_Name(strang, i) + QStringLiteral("' nach '") + hier::Schacht_Name(strang, i + 1) +
           QLatin1Char('\'');
}

std::vector<Fremdes_Zeichen> Projektdatei_Fremde_Zeichen(const Projekt& projekt, const Projektdatei_Ansicht& ansicht,
                                                         const QString& version_text, qsizetype höchstens,
                                                         qsizetype* anzahl)
{
    hier::Fremde_Sammlung s(höchstens);
    // The head as it is written: its section and key name the place.
    const QString kopf = hier::Datei_Kopf(projekt, ansicht, version_text);
    QStringView sektion;
    for (const QStringView zeile : QStringView(kopf).tokenize(Crlf)) {
        if (zeile.startsWith(u'[')) {
            sektion = zeile;
            continue;
        }
        const qsizetype gleich = zeile.indexOf(u'=');
        s.Prüfen(zeile.mid(gleich + 1), [&] {
            return QStringLiteral("Abschnitt ") + sektion.toString() + QStringLiteral(", Eintrag '") +
                   zeile.left(gleich).toString() + QLatin1Char('\'');
        });
    }
    for (int32_t n = 1; n <= projekt.Strang_Anzahl(); ++n) {
        const Strang_Daten& strang = projekt.Strang(n);
        s.Felder_Prüfen(strang, Strang_Felder(), [&] { return Ort_Strang(strang, n); });
        for (std::size_t i = 1; i <= strang.Schächte.size(); ++i)
            s.Felder_Prüfen(strang.Schächte(i), Schacht_Felder(), [&] { return Ort_Schacht(strang, n, i); });
        for (std::size_t i = 1; i <= strang.Haltungen.size(); ++i)
            s.Felder_Prüfen(strang.Haltungen(i), Haltung_Felder(), [&] { return Ort_Haltung(strang, n, i); });
    }
    if (anzahl) *anzahl = s.alle_;
    return std::move(s.gefunden_);
}
