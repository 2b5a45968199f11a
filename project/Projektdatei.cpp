#include "project/Projektdatei.h"

#include "common/Codepage.h"
#include "common/Dateien.h"
#include "common/Ini.h"
#include "common/Str.h"
#include "project/Felder.h"
#include "project/Katalog.h"
#include "project/Parameter.h"
#include "project/Projekt.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <sys/stat.h>

namespace {

constexpr int Slot = Ini_Cache::Projekt;

const QString CRLF = QStringLiteral("\r\n");

void Zeile(QString& out, const QString& text)
{
    out += text;
    out += CRLF;
}

void Zeile(QString& out, const QString& schlüssel, const QString& wert)
{
    out += schlüssel;
    out += QLatin1Char('=');
    out += wert;
    out += CRLF;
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

// Why the record of line n (current generation) is not whole, or empty:
// every writer of this generation puts the line's count into it, as its
// reader takes it from there; without it the file ends before the line or
// inside its record.
QString Strang_Unvollständig_Weil(Ini_Cache& cache, const QString& datei, int32_t n, int slot)
{
    const QString sektion = Strang_Sektion(n);
    if (!cache.Has_Section(sektion, datei, slot))
        return Unvollständig(QStringLiteral("der Abschnitt ") + Abschnitt(sektion) + QStringLiteral(" fehlt."));
    bool gefunden = false;
    cache.Read(sektion, QStringLiteral("Anzahl_Haltung"), datei, QString(), gefunden, slot);
    if (!gefunden)
        return Unvollständig(QStringLiteral("im Abschnitt ") + Abschnitt(sektion) +
                             QStringLiteral(" fehlt die Anzahl der Haltungen."));
    return QString();
}

}  // namespace

QString Strang_Sektion(int32_t n) { return QStringLiteral("Strang_") + QString::number(n); }

namespace {

// The head of the file: version, view state, parameter sections.
QString Datei_Kopf(Projekt& projekt, const Projektdatei_Ansicht& ansicht, const QString& version_text)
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

}  // namespace

QByteArray Projektdatei_Text(Projekt& projekt, const Projektdatei_Ansicht& ansicht, const QString& version_text)
{
    const QString kopf = Datei_Kopf(projekt, ansicht, version_text);
    // One buffer large enough at the start: a section takes about 1.8 KB, a
    // manhole 0.8 KB.
    qsizetype haltungen = 0, schächte = 0;
    for (const Strang_Daten& s : projekt.Strang_Array) {
        haltungen += static_cast<qsizetype>(s.Haltungen.size());
        schächte += static_cast<qsizetype>(s.Schächte.size());
    }
    Datei_Puffer bytes(kopf.size() + 4096 + projekt.Strang_Anzahl() * 256 + haltungen * 2304 + schächte * 1024);
    bytes.Anhängen(Ansi_Encode(kopf));
    Stränge_Schreiben(projekt, bytes);
    return bytes.Ergebnis();
}

bool Projektdatei_Schreiben(Projekt& projekt, const Projektdatei_Ansicht& ansicht, const QString& version_text,
                            const std::function<bool(const char*, qsizetype)>& schreiben, qsizetype stück)
{
    Datei_Puffer bytes(stück, schreiben);
    bytes.Anhängen(Ansi_Encode(Datei_Kopf(projekt, ansicht, version_text)));
    Stränge_Schreiben(projekt, bytes);
    return bytes.Abschließen();
}

Projektdatei_Version Projektdatei_Version_Lesen(Ini_Cache& cache, const QString& datei, int slot)
{
    Projektdatei_Version v;
    v.Version = F32_Aus(
        Str_Val(Lesen(cache, QStringLiteral("File"), QStringLiteral("Version"), datei, QStringLiteral("1.0"), slot)));
    v.Revision = Lesen(cache, QStringLiteral("File"), QStringLiteral("Revision"), datei, QString(), slot).toUpper();
    return v;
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
    if (st.st_size > Projektdatei_Max_Bytes)
        return QStringLiteral("Die Datei ist größer als ") + QString::number(Projektdatei_Max_Bytes >> 20) +
               QStringLiteral(" MB.");
    return QString();
}

Projektdatei_Plan Projektdatei_Planen(Ini_Cache& cache, const QString& datei, const Projektdatei_Version& version)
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

    int32_t stränge = 1;
    if (aktuell) {
        const QString text =
            Lesen(cache, QStringLiteral("Allgemein"), QStringLiteral("Strang_Anzahl"), datei, QStringLiteral("1"));
        const double wert = Anzahl_Wert(text);
        if (!Anzahl_Gültig(wert, 1))
            return beschädigt(QStringLiteral("Die Anzahl der Stränge '") + Str_Trim(text) +
                              QStringLiteral("' ist ungültig."));
        stränge = Ganzzahl_Aus<int16_t>(wert);
    } else {
        // Each further line named by a line file counts once; the files
        // themselves are not opened.
        for (int32_t n = 1; n <= Projektdatei_Max_Anzahl; ++n) {
            bool gefunden = false;
            cache.Read(Strang_Sektion(n), QStringLiteral("Strang_Datei"), datei, QString(), gefunden, Slot);
            if (!gefunden) break;
            if (!Lesen(cache, Strang_Sektion(n), QStringLiteral("Strang_Datei_relativ"), datei, QString()).isEmpty()) {
                if (stränge >= Projektdatei_Max_Anzahl)
                    return beschädigt(QStringLiteral("Die Datei nennt zu viele Strang-Dateien."));
                ++stränge;
            }
        }
    }

    // The old generation holds one set of sections that every line shares.
    double alt_anzahl = 0;
    QString alt_text;
    if (!aktuell) {
        alt_text =
            Lesen(cache, QStringLiteral("Allgemein"), QStringLiteral("Anzahl_Haltung"), datei, QStringLiteral("0"));
        alt_anzahl = Anzahl_Wert(alt_text);
    }

    int64_t alle = 0;
    for (int32_t n = 1; n <= stränge; ++n) {
        QString text = alt_text;
        double wert = alt_anzahl;
        if (aktuell) {
            bool gefunden = false;
            text = cache.Read(Strang_Sektion(n), QStringLiteral("Anzahl_Haltung"), datei, QStringLiteral("0"), gefunden,
                              Slot);
            wert = Anzahl_Wert(text);
            // The first record the file lacks is named: one of the lines
            // before, or this line's.
            if (!gefunden) {
                const std::vector<int32_t> davor(plan.Anzahl_Haltung.begin(), plan.Anzahl_Haltung.end());
                const QString grund = Projektdatei_Unvollständig_Weil(cache, datei, true, davor, Slot);
                return beschädigt(grund.isEmpty() ? Strang_Unvollständig_Weil(cache, datei, n, Slot) : grund);
            }
        }
        if (n == 1 && wert < 1) {
            // Nothing usable: the file opens as a new project under its name.
            plan.Ergebnis = Projektdatei_Plan::Art::Ohne_Inhalt;
            plan.Anzahl_Haltung.clear();
            return plan;
        }
        if (!Anzahl_Gültig(wert, 1))
            return beschädigt(QStringLiteral("Die Anzahl der Haltungen '") + Str_Trim(text) +
                              QStringLiteral("' von Strang ") + QString::number(n) + QStringLiteral(" ist ungültig."));
        const int16_t anzahl = Ganzzahl_Aus<int16_t>(wert);
        alle += anzahl;
        if (alle > Projektdatei_Max_Haltungen)
            return beschädigt(QStringLiteral("Die Datei nennt mehr als ") +
                              QString::number(Projektdatei_Max_Haltungen) + QStringLiteral(" Haltungen."));
        plan.Anzahl_Haltung.push_back(anzahl);
    }
    const std::vector<int32_t> haltungen(plan.Anzahl_Haltung.begin(), plan.Anzahl_Haltung.end());
    if (const QString grund = Projektdatei_Unvollständig_Weil(cache, datei, aktuell, haltungen, Slot);
        !grund.isEmpty())
        return beschädigt(grund);
    plan.Ergebnis = Projektdatei_Plan::Art::Lesbar;
    return plan;
}

namespace {

// A record the reader takes, by the name of its section.
struct Datensatz {
    enum class Art : uint8_t { Keiner, Strang, Schacht, Haltung };
    Art art = Art::Keiner;
    int32_t n = 0;  // the line (the old generation's shared records: 1)
    int32_t i = 0;  // the manhole or section within it
};

Datensatz Datensatz_Von(const QString& name, bool aktuell)
{
    static const QRegularExpression aktuell_muster(QStringLiteral("^Strang_(\\d{1,6})(?:_(Schacht|Haltung) (\\d{1,6}))?$"),
                                                   QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression alt_muster(QStringLiteral("^(Schacht|Haltung) (\\d{1,6})$"),
                                               QRegularExpression::CaseInsensitiveOption);
    Datensatz d;
    QString art;
    if (aktuell) {
        const QRegularExpressionMatch m = aktuell_muster.match(name);
        if (!m.hasMatch()) return d;
        d.n = m.captured(1).toInt();
        art = m.captured(2);
        d.i = m.captured(3).toInt();
    } else {
        const QRegularExpressionMatch m = alt_muster.match(name);
        if (!m.hasMatch()) return d;
        d.n = 1;
        art = m.captured(1);
        d.i = m.captured(2).toInt();
    }
    d.art = art.isEmpty()                                        ? Datensatz::Art::Strang
            : art.compare(QLatin1String("Schacht"), Qt::CaseInsensitive) == 0 ? Datensatz::Art::Schacht
                                                                                 : Datensatz::Art::Haltung;
    return d;
}

// The first key of felder that the section davor holds and letzter lacks;
// empty when there is none.
template <typename R>
QString Fehlender_Schlüssel(Ini_Cache& cache, const QString& datei, const std::vector<Feld<R>>& felder,
                            const QString& letzter, const QString& davor, int slot)
{
    const Ini_Name l(letzter), d(davor);
    QString wert;
    for (const Feld<R>& f : felder) {
        if (!f.Gespeichert()) continue;
        if (cache.Read_Value(d, f.Schlüssel_Ini, datei, wert, slot) &&
            !cache.Read_Value(l, f.Schlüssel_Ini, datei, wert, slot))
            return f.Schlüssel;
    }
    return QString();
}

}  // namespace

// A file cut short (a copy from a stick pulled too early, a sync that
// stopped) would otherwise open as a smaller project, and its next save
// would make that the project. The file is INI text in which missing keys
// and sections have always been allowed (older generations wrote fewer
// keys, hand-made files hold only some), so a cut is judged only by what
// no whole file of any generation shows:
// - A record its own counts name is absent. Every writer writes the
//   records its counts name, in order; a cut drops everything after it,
//   so this catches a cut anywhere before the last record.
// - The last line stops part-way: no whole line, written or typed, is a
//   header without "]" or a text without "=". A whole file without a
//   final line end ends in a whole line and opens.
// - A line's record (current generation) lacks its count of sections.
// - The last record, a manhole or a section, lacks a key that the record
//   of its kind before it holds. All records of a file come from one save
//   by one writer, which writes the same keys for every record of a kind; a
//   cut inside the last record drops its later keys. Comparing with the
//   file's own record keeps this true for every generation, whatever keys
//   it wrote. (A file ends with a line's record only where that line has
//   no section: the count above holds it.)
// What cannot be told from a whole file: a cut inside the value of the
// file's very last key, and a cut at a line end inside the only section
// record of a project of one section (nothing to compare it with).
QString Projektdatei_Unvollständig_Weil(Ini_Cache& cache, const QString& datei, bool aktuell,
                                         const std::vector<int32_t>& haltungen, int slot)
{
    // The old generation's lines share the records of its first.
    const int32_t stränge = aktuell ? static_cast<int32_t>(haltungen.size()) : std::min<int32_t>(1, static_cast<int32_t>(haltungen.size()));
    auto anzahl = [&](int32_t n) { return haltungen[static_cast<std::size_t>(n - 1)]; };
    auto fehlt = [&](const QString& sektion) {
        return cache.Has_Section(sektion, datei, slot)
                   ? QString()
                   : Unvollständig(QStringLiteral("der Abschnitt ") + Abschnitt(sektion) + QStringLiteral(" fehlt."));
    };
    for (int32_t n = 1; n <= stränge; ++n) {
        if (aktuell)
            if (QString grund = Strang_Unvollständig_Weil(cache, datei, n, slot); !grund.isEmpty()) return grund;
        for (int32_t i = 1; anzahl(n) >= 1 && i <= anzahl(n) + 1; ++i)
            if (QString grund = fehlt(Schacht_Sektion(aktuell, n, i)); !grund.isEmpty()) return grund;
        for (int32_t i = 1; i <= anzahl(n); ++i)
            if (QString grund = fehlt(Haltung_Sektion(aktuell, n, i)); !grund.isEmpty()) return grund;
    }

    const Ini_Cache::File_End ende = cache.End_Of(datei, slot);
    if (ende.Line_Cut) return Unvollständig(QStringLiteral("ihre letzte Zeile bricht ab."));

    // The last record, when the counts name it, against the one of its kind
    // written before it.
    const Datensatz d = Datensatz_Von(ende.Last_Section, aktuell);
    if (d.art == Datensatz::Art::Keiner || d.n < 1 || d.n > stränge) return QString();
    // The last line before n with sections.
    auto davor_strang = [&](int32_t n) {
        for (int32_t m = n - 1; m >= 1; --m)
            if (anzahl(m) >= 1) return m;
        return 0;
    };
    QString fehlender, davor;
    switch (d.art) {
    case Datensatz::Art::Schacht:
        if (d.i < 1 || anzahl(d.n) < 1 || d.i > anzahl(d.n) + 1) return QString();
        if (d.i > 1)
            davor = Schacht_Sektion(aktuell, d.n, d.i - 1);
        else if (const int32_t m = davor_strang(d.n); m > 0)
            davor = Schacht_Sektion(aktuell, m, anzahl(m) + 1);
        if (!davor.isEmpty())
            fehlender = Fehlender_Schlüssel(cache, datei, Schacht_Felder(), Schacht_Sektion(aktuell, d.n, d.i), davor, slot);
        break;
    case Datensatz::Art::Haltung:
        if (d.i < 1 || d.i > anzahl(d.n)) return QString();
        if (d.i > 1)
            davor = Haltung_Sektion(aktuell, d.n, d.i - 1);
        else if (const int32_t m = davor_strang(d.n); m > 0)
            davor = Haltung_Sektion(aktuell, m, anzahl(m));
        if (!davor.isEmpty())
            fehlender = Fehlender_Schlüssel(cache, datei, Haltung_Felder(), Haltung_Sektion(aktuell, d.n, d.i), davor, slot);
        break;
    case Datensatz::Art::Strang:  // held by its count above
    case Datensatz::Art::Keiner: break;
    }
    if (fehlender.isEmpty()) return QString();
    return Unvollständig(QStringLiteral("ihrem letzten Abschnitt ") + Abschnitt(ende.Last_Section) +
                         QStringLiteral(" fehlt der Eintrag '") + fehlender + QStringLiteral("'."));
}

namespace {

// The manholes and sections of line n (generation aktuell) into strang.
void Inhalt_Lesen(Strang_Daten& strang, const Rohrtyp_Tabelle& katalog, Ini_Cache& cache, const QString& datei,
                  bool aktuell, int32_t n, int16_t anzahl, int slot, bool mit_oz)
{
    const Feld<Haltung_Daten>* letzte_oz = nullptr;
    for (const auto& f : Haltung_Felder())
        if (f.Rolle == Feld_Rolle::Eingabe) letzte_oz = &f;
    static const Feld<Haltung_Daten>* const nennweite = Feld_Suchen(Haltung_Felder(), QStringLiteral("Nennweite"));
    static const Feld<Haltung_Daten>* const blattnummer =
        Feld_Suchen(Haltung_Felder(), QStringLiteral("Blattnummer"));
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
                Str_Val(Lesen(cache, sektion, QStringLiteral("aktiv"), datei, QStringLiteral("1"))));
            strang.Bezeichnung = Str_Trim(Lesen(cache, sektion, QStringLiteral("Bezeichnung"), datei, sektion));
            strang.Current_Index = Ganzzahl_Aus<int32_t>(
                Str_Val(Lesen(cache, sektion, QStringLiteral("Current_Index"), datei, QStringLiteral("0"))));
        } else {
            strang.aktiv = Ganzzahl_Aus<int16_t>(
                Str_Val(Lesen(cache, sektion, QStringLiteral("Liste_aktiv"), datei, QStringLiteral("1"))));
            strang.Bezeichnung = Str_Trim(Lesen(cache, sektion, QStringLiteral("Strang_Bezeichnung"), datei, sektion));
            strang.Current_Index = Ganzzahl_Aus<int32_t>(Str_Val(Lesen(
                cache, QStringLiteral("Allgemein"), QStringLiteral("Current_Index"), datei, QStringLiteral("0"))));
        }
        const int16_t anzahl = plan.Anzahl_Haltung[static_cast<std::size_t>(n - 1)];
        Inhalt_Lesen(strang, projekt.Katalog, cache, datei, aktuell, n, anzahl, Slot, true);
        if (strang.Current_Index < 1 || strang.Current_Index > anzahl) strang.Current_Index = 1;
    }
}

void Projektdatei_Strang_Inhalt_Lesen(Strang_Daten& strang, const Rohrtyp_Tabelle& katalog, Ini_Cache& cache,
                                      const QString& datei, int32_t n, int16_t anzahl, int slot, bool mit_oz)
{
    Inhalt_Lesen(strang, katalog, cache, datei, true, n, anzahl, slot, mit_oz);
}

QString Projektdatei_INGRADA_Dir(Ini_Cache& cache, const QString& datei)
{
    return Lesen(cache, QStringLiteral("Allgemein"), QStringLiteral("INGRADA_Dir"), datei, QString());
}

QString Projektdatei_D83_Datei(Ini_Cache& cache, const QString& datei)
{
    return Str_Trim(Lesen(cache, QStringLiteral("Allgemein"), QStringLiteral("D83_Datei"), datei, QString()));
}

void Projektdatei_Ansicht_Lesen(Projekt& projekt, Projektdatei_Ansicht& ansicht, Ini_Cache& cache,
                                const QString& datei, int32_t gruppierung_max)
{
    auto zahl = [&](const char* schlüssel) {
        return Ganzzahl_Aus<int32_t>(Str_Val(
            Lesen(cache, QStringLiteral("Allgemein"), QString::fromUtf8(schlüssel), datei, QStringLiteral("0"))));
    };
    ansicht.Current_Tab = zahl("Current_Tab");
    if (ansicht.Current_Tab < 1 || ansicht.Current_Tab > 3) ansicht.Current_Tab = 2;
    projekt.Current_Strang = zahl("Current_Strang");
    if (projekt.Current_Strang < 1 || projekt.Current_Strang > projekt.Strang_Anzahl()) projekt.Current_Strang = 1;
    ansicht.Current_Gruppierung = zahl("Current_Gruppierung");
    if (ansicht.Current_Gruppierung < 0) ansicht.Current_Gruppierung = 0;
    if (ansicht.Current_Gruppierung > gruppierung_max) ansicht.Current_Gruppierung = gruppierung_max;
    projekt.Current_List_Index =
        Str_Trim(Lesen(cache, QStringLiteral("Allgemein"), QStringLiteral("Current_List_Index"), datei, QString()));
}
