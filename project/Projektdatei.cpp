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

QString Strang_Sektion(int32_t n) { return QStringLiteral("Strang_") + QString::number(n); }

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

}  // namespace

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
            // A file cut short lacks the later lines: each becomes a line of
            // one section with its defaults, since every line has a section.
            if (!gefunden && n > 1) wert = 1;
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
    plan.Ergebnis = Projektdatei_Plan::Art::Lesbar;
    return plan;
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
