#include "quantities/D83.h"

#include "common/Codepage.h"
#include "common/Str.h"
#include "platform/Datei_Lesen.h"
#include "quantities/DA11_Pruefung.h"

#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
namespace hier {

// How the file's records are encoded: code page 850 as the exchange format
// has it, Windows-1252 where other programs wrote its umlauts so (and none
// in code page 850), or UTF-8 where an editor or another program saved them
// so (a valid UTF-8 text with characters of several bytes, or one after a
// byte order mark); a mark is not part of the first record. Offen: the
// bytes do not tell code page 850 from Windows-1252, and are read as the
// exchange format has them.
struct D83_Kodierung {
    bool Utf8 = false;
    Oem_Seite Seite = Oem_Seite::Oem;
    qsizetype Marke = 0;
};

D83_Kodierung Kodierung_Von(QByteArrayView bytes)
{
    const Text_Kodierung k = Text_Kodierung_Erkennen(bytes);
    const bool utf8 = k.Form == Text_Form::Utf8 || k.Form == Text_Form::Utf8_Marke;
    return {utf8, utf8 ? Oem_Seite::Oem : Oem_Seite_Erkennen(bytes.sliced(k.Marke)), k.Marke};
}

QString Dekodieren(QByteArrayView teil, const D83_Kodierung& kodierung)
{
    if (kodierung.Utf8) return QString::fromUtf8(teil);
    if (kodierung.Seite == Oem_Seite::Ansi) return Ansi_Decode(teil.data(), teil.size());
    return Oem_Decode(teil.toByteArray());
}

// A line without the NUL bytes and end-of-file marks (^Z) at its end: a
// copy padded to whole blocks, or written by a DOS program, ends so, and a
// line of them alone is no record, as a line of blanks is none.
QByteArrayView Ohne_Füllung(QByteArrayView z)
{
    qsizetype n = z.size();
    while (n > 0 && (z[n - 1] == '\0' || z[n - 1] == '\x1A')) --n;
    return z.first(n);
}

// A line whose runs of blanks an editor turned into tabs: its tabs expanded
// at every eighth column, as such editors set them, into puffer. passt: so
// expanded it makes a record, at most 80 columns and in columns 75-80
// nothing or its six-digit record number; else its columns stand elsewhere
// and the file is told so.
QByteArrayView Tabs_Auflösen(QByteArrayView z, bool utf8, QByteArray& puffer, bool& passt)
{
    puffer.clear();
    qsizetype spalte = 0;
    for (const char c : z) {
        if (c == '\t') {
            const qsizetype bis = (spalte / 8 + 1) * 8;
            puffer.append(bis - spalte, ' ');
            spalte = bis;
            continue;
        }
        puffer += c;
        // In a file saved as UTF-8 the columns count characters.
        if (!utf8 || (static_cast<uchar>(c) & 0xC0) != 0x80) ++spalte;
    }
    QString satz = utf8 ? QString::fromUtf8(puffer) : QString::fromLatin1(puffer);
    while (!satz.isEmpty() && satz.back() == u' ') satz.chop(1);
    const QString nummer = satz.mid(74);
    const bool ziffern = std::all_of(nummer.begin(), nummer.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    passt = satz.size() <= 74 || (satz.size() == 80 && ziffern);
    return puffer;
}

// Calls zeile for each line from the mark on; CR LF, LF and a lone CR all
// end a line, its padding is no part of it, and its tabs are expanded
// (Tabs_Auflösen). erste_tab_zeile, where given, gets the number of the
// first line whose tabs make no record so (left 0 for none).
void Zeilen(const QByteArray& bytes, const D83_Kodierung& kodierung, int32_t* erste_tab_zeile,
            const std::function<bool(QByteArrayView)>& zeile)
{
    const char* p = bytes.constData();
    const qsizetype n = bytes.size();
    QByteArray puffer;
    int32_t nummer = 0;
    const auto geben = [&](QByteArrayView z) {
        ++nummer;
        z = Ohne_Füllung(z);
        if (z.contains('\t')) {
            bool passt = true;
            z = Tabs_Auflösen(z, kodierung.Utf8, puffer, passt);
            if (!passt && erste_tab_zeile && *erste_tab_zeile == 0) *erste_tab_zeile = nummer;
        }
        return zeile(z);
    };
    qsizetype start = kodierung.Marke;
    for (qsizetype i = start; i < n; ++i) {
        if (p[i] != '\r' && p[i] != '\n') continue;
        if (!geben(QByteArrayView(p + start, i - start))) return;
        if (p[i] == '\r' && i + 1 < n && p[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < n) geben(QByteArrayView(p + start, n - start));
}

// A field by 1-based column and length. In a file saved as UTF-8 the
// columns count characters.
QString Feld(QByteArrayView zeile, int spalte, int länge, const D83_Kodierung& kodierung)
{
    if (kodierung.Utf8) return Str_Trim(QString::fromUtf8(zeile).mid(spalte - 1, länge));
    if (zeile.size() < spalte) return QString();
    return Str_Trim(
        Dekodieren(zeile.sliced(spalte - 1, std::min<qsizetype>(länge, zeile.size() - (spalte - 1))), kodierung));
}

// The same field untrimmed and filled with blanks to its length: the places
// of a position number count from the field's first column.
QString Feld_Roh(QByteArrayView zeile, int spalte, int länge, const D83_Kodierung& kodierung)
{
    QString f;
    if (kodierung.Utf8) {
        f = QString::fromUtf8(zeile).mid(spalte - 1, länge);
    } else if (zeile.size() >= spalte) {
        f = Dekodieren(zeile.sliced(spalte - 1, std::min<qsizetype>(länge, zeile.size() - (spalte - 1))), kodierung);
    }
    return f.leftJustified(länge, QLatin1Char(' '), true);
}

// What the file holds to its end, at most grenze bytes; false where a read
// failed. The buffer grows with what is read, so a small tender never
// claims the limit's memory.
bool Bis_Zur_Grenze(QFile& datei, qint64 grenze, QByteArray& bytes)
{
    bytes.clear();
    return Bis_Zum_Ende_Lesen(datei.handle(), bytes, grenze) == 0;
}

QString Nicht_Lesbar_Meldung(const QString& pfad)
{
    return QStringLiteral(" Die D83-Referenz-Datei\r\n\r\n '") + pfad +
           QStringLiteral("'\r\n\r\n kann nicht gelesen werden!");
}

// Opens the reference file by the reader's rules: a regular file (a link to
// one counts), judged on the open file itself, of at most D83_Max_Bytes. A
// pipe is opened without waiting for a writer and refused.
D83_Ergebnis Öffnen(const QString& pfad, QFile& datei, QString& meldung)
{
    const int fd = ::open(QFile::encodeName(pfad).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        if (fd >= 0) ::close(fd);
        meldung = Nicht_Lesbar_Meldung(pfad);
        return D83_Ergebnis::Nicht_Lesbar;
    }
    if (st.st_size > D83_Max_Bytes) {
        ::close(fd);
        meldung = QStringLiteral(" Die D83-Referenz-Datei\r\n\r\n '") + pfad +
                  QStringLiteral("'\r\n\r\n ist größer als %1 MiB und wird nicht gelesen!")
                      .arg(D83_Max_Bytes / (1024 * 1024));
        return D83_Ergebnis::Zu_Groß;
    }
    if (!datei.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        meldung = Nicht_Lesbar_Meldung(pfad);
        return D83_Ergebnis::Nicht_Lesbar;
    }
    return D83_Ergebnis::Gelesen;
}

// The field (1-based column, length) of the first record of the type,
// decoded and trimmed; found false when the file has no such record.
QString Kopf_Feld(const QByteArray& bytes, const D83_Kodierung& kodierung, const char* typ, int spalte, int länge,
                  bool& gefunden)
{
    gefunden = false;
    QString wert;
    Zeilen(bytes, kodierung, nullptr, [&](QByteArrayView z) {
        if (z.size() < 3 || z[0] != typ[0] || z[1] != typ[1]) return true;
        gefunden = true;
        wert = Feld(z, spalte, länge, kodierung);
        return false;
    });
    return wert;
}

// What a file of another kind is, told instead of records it does not hold.
enum class Fremde_Art : uint8_t {
    Keine,             // a text of records, read as a tender
    Binär,             // a NUL byte within a line: binary data
    Xml,               // a line of markup: a GAEB XML exchange file (.X83) or other XML
    Gaeb_2000,         // "#begin[...]" blocks: the GAEB 2000 format (.P83), which other writers ship beside the .D83
    Ohne_Zeilenenden,  // records of 80 columns one after the other, without the line end each takes
};

// Two digits, the record type, at i of z.
bool Satzart_Bei(QByteArrayView z, qsizetype i)
{
    return i + 2 <= z.size() && z[i] >= '0' && z[i] <= '9' && z[i + 1] >= '0' && z[i + 1] <= '9';
}

// The kind of file the bytes are. Lines of blanks or of padding and records
// of types no reader names are skipped while the tree is built; every
// reader of the file asks this first, so that all of them take the same
// files for tenders. A file of records without line ends is one line that
// holds a record type again at column 81 and the record number (six
// digits) in columns 75-80: read as one line, it would give nothing but
// its first record's header.
Fremde_Art Art_Von(const QByteArray& bytes, const D83_Kodierung& kodierung)
{
    Fremde_Art art = Fremde_Art::Keine;
    bool erste = true;
    Zeilen(bytes, kodierung, nullptr, [&](QByteArrayView z) {
        if (z.contains('\0')) {
            art = Fremde_Art::Binär;
            return false;
        }
        qsizetype i = 0;
        while (i < z.size() && (z[i] == ' ' || z[i] == '\t')) ++i;
        const QByteArrayView rest = z.sliced(i);
        if (rest.startsWith('<')) {
            art = Fremde_Art::Xml;
            return false;
        }
        if (rest.size() >= 7 && QByteArrayView(rest.first(7)).compare("#begin[", Qt::CaseInsensitive) == 0) {
            art = Fremde_Art::Gaeb_2000;
            return false;
        }
        if (erste && i < z.size()) {
            erste = false;
            const bool satznummer = z.size() >= 80 && std::all_of(z.begin() + 74, z.begin() + 80,
                                                                  [](char c) { return c >= '0' && c <= '9'; });
            if (z.size() > 80 && Satzart_Bei(z, 0) && Satzart_Bei(z, 80) && satznummer) {
                art = Fremde_Art::Ohne_Zeilenenden;
                return false;
            }
        }
        return true;
    });
    return art;
}

bool Ist_D83(const QByteArray& bytes, const D83_Kodierung& kodierung)
{
    return Art_Von(bytes, kodierung) == Fremde_Art::Keine;
}

// An area's level part to its width as OZ_Teil writes a number: zeros in
// front, and a part with more digits than the width whole, so that a picked
// number is the tender's own and the DA11 check tells it does not fit the
// mask. A level the project's mask has no place for keeps its own digits, as
// a number read by the file's mask does (its positions are not taken, see
// Ebenen_Grund).
QString Auffüllen(const QString& teil, int breite)
{
    if (breite <= 0) return teil;
    qsizetype null = 0;
    while (null < teil.size() - breite && teil[null] == u'0') ++null;
    if (teil.size() - null > breite) return teil;
    return (QStringLiteral("0000") + teil).right(breite);
}

int32_t Hinzufügen(D83_Baum& baum, const QString& schlüssel, const QString& text, int32_t eltern, bool bereich)
{
    if (baum.Index.contains(schlüssel)) return -1;
    const auto nr = static_cast<int32_t>(baum.Knoten.size());
    D83_Knoten k;
    k.Schlüssel = schlüssel;
    k.Text = text;
    k.Eltern = eltern;
    k.Bereich = bereich;
    if (eltern >= 0) {
        k.Tiefe = baum.Knoten[static_cast<std::size_t>(eltern)].Tiefe + 1;
        baum.Knoten[static_cast<std::size_t>(eltern)].Kinder.push_back(nr);
    } else {
        baum.Wurzeln.push_back(nr);
    }
    baum.Knoten.push_back(std::move(k));
    baum.Index.insert(schlüssel, nr);
    return nr;
}

// The node one level up from an area ("_" + its first n-1 parts); -2 when
// that key names no node, -1 for a first-level area (root).
int32_t Eltern_Von(const D83_Baum& baum, const QString& bereich_oz)
{
    const qsizetype punkt = bereich_oz.lastIndexOf(QLatin1Char('.'));
    if (punkt < 0) return -1;
    const int32_t e = baum.Suchen(QLatin1Char('_') + bereich_oz.left(punkt));
    return e >= 0 ? e : -2;
}

// Where the text records of the node made last go: an area's node is made
// at its record 11 and a position's at its record 21, so that a file
// without text records still shows every area and position. The first text
// record's text follows the number after four blanks, each further one
// after a blank; a node left without one says that the file gives none.
struct D83_Textfolge {
    int32_t Knoten = -1;
    bool Bereich = false;
    bool Text_Da = false;
};

// The node of folge takes no more text.
void Text_Schließen(D83_Baum& baum, D83_Textfolge& folge)
{
    if (folge.Knoten >= 0 && !folge.Text_Da)
        baum.Knoten[static_cast<std::size_t>(folge.Knoten)].Text +=
            folge.Bereich ? QStringLiteral("(ohne Bezeichnung)") : QStringLiteral("(ohne Kurztext)");
    folge = D83_Textfolge();
}

int32_t Knoten_Anlegen(D83_Baum& baum, D83_Textfolge& folge, const QString& schlüssel, const QString& nummer,
                       int32_t eltern, bool bereich)
{
    Text_Schließen(baum, folge);
    const int32_t k = Hinzufügen(baum, schlüssel, nummer + QStringLiteral("    "), eltern, bereich);
    folge = D83_Textfolge{k, bereich, false};
    return k;
}

// True when the text was taken: a text record of blanks gives none.
bool Text_Folgen(D83_Baum& baum, D83_Textfolge& folge, const QString& text)
{
    if (folge.Knoten < 0 || text.isEmpty()) return false;
    QString& t = baum.Knoten[static_cast<std::size_t>(folge.Knoten)].Text;
    if (folge.Text_Da) t += QLatin1Char(' ');
    t += text;
    folge.Text_Da = true;
    return true;
}

// A node that cannot be taken, and why; fehler: its number is not one the
// file gives (shown as the file holds it, or it names another node).
void Nicht_Wählbar(D83_Baum& baum, int32_t k, const QString& grund, bool fehler)
{
    if (k < 0) return;
    D83_Knoten& n = baum.Knoten[static_cast<std::size_t>(k)];
    n.Fehler = fehler;
    n.Grund = grund;
    n.wählbar = false;
}

QString Doppelt_Grund(const QString& oz, bool bereich)
{
    return QStringLiteral("Die Ordnungszahl %1 steht im LV schon bei %2.")
        .arg(oz, bereich ? QStringLiteral("einem anderen Bereich") : QStringLiteral("einer anderen Position"));
}

// Why the quantity list would refuse the dotted number under the project's
// mask, in the list's own words (the list's check decides, so that the
// picker never offers what the cell would turn red); "" where it takes it,
// also where it only tells a level of 0. ebenen_grund, where given, says
// more about the levels.
QString Liste_Verweigert(const QString& oz, const OZ_Maske& maske, const QString& projekt_maske,
                         const QString& ebenen_grund = QString())
{
    QString fehler;
    OZ_Normalisieren(oz, maske, fehler);
    if (fehler != OZ_Fehler_Zu_Breit && fehler != OZ_Fehler_Zu_Tief && fehler != OZ_Fehler_Maske) return QString();
    return fehler + QStringLiteral(". ") +
           (ebenen_grund.isEmpty()
                ? QStringLiteral("Die 'Maske der Ordnungszahl' des Projekts ist '%1'.").arg(projekt_maske)
                : ebenen_grund);
}

// An area's node at its dotted OZ, under the area one level up; at the root
// where the file lacks that one (its positions are the tender's all the
// same). One below the first level can be taken where the list would take
// its number. Where another area has the number, the node stands under a
// key of its own and cannot be taken.
void Bereich_Anlegen(D83_Baum& baum, D83_Textfolge& folge, const QString& bereich, const QString& eigener_schlüssel,
                     const OZ_Maske& maske, const QString& projekt_maske)
{
    const int32_t eltern = std::max(Eltern_Von(baum, bereich), -1);
    if (baum.Index.contains(QLatin1Char('_') + bereich)) {
        Nicht_Wählbar(baum, Knoten_Anlegen(baum, folge, eigener_schlüssel, bereich, eltern, true),
                      Doppelt_Grund(bereich, true), true);
        return;
    }
    const int32_t k = Knoten_Anlegen(baum, folge, QLatin1Char('_') + bereich, bereich, eltern, true);
    if (k < 0 || !bereich.contains(QLatin1Char('.'))) return;
    // An area deeper than the project's levels is none of the project's
    // areas, whatever its depth: taken, the list would read its last level
    // as a position number, or refuse it as too deep.
    if (const auto ebenen = bereich.count(QLatin1Char('.')) + 1; ebenen > maske.Ebenen) {
        const QString anzahl = QStringLiteral("%1 Ebenen").arg(ebenen);  // two at least: it has a "."
        Nicht_Wählbar(baum, k,
                      maske.Ebenen == 0
                          ? QStringLiteral("Der Bereich hat %1, die 'Maske der Ordnungszahl' des Projekts ('%2') hat "
                                           "keine Ebenen.")
                                .arg(anzahl, projekt_maske)
                          : QStringLiteral("Der Bereich hat %1, die 'Maske der Ordnungszahl' des Projekts ('%2') hat "
                                           "nur %3.")
                                .arg(anzahl, projekt_maske, QString::number(maske.Ebenen)),
                      false);
        return;
    }
    if (const QString grund = Liste_Verweigert(bereich, maske, projekt_maske); !grund.isEmpty())
        Nicht_Wählbar(baum, k, grund, false);
    else
        baum.Knoten[static_cast<std::size_t>(k)].wählbar = true;
}

// What the builders tell of the file as a whole.
struct D83_Gelesen {
    bool Bereiche = false;   // a record 11
    bool Kurztexte = false;  // a position (record 21) with its short text
    int32_t Tab_Zeile = 0;   // the first line whose tabs make no record (Zeilen)
};

}  // namespace hier
}  // namespace

namespace {
namespace hier {

// A part of a position number: the characters at the mask's places of one
// kind, right-aligned digits behind zeros or blanks.
struct Teil {
    bool Leer = true;          // blanks only
    bool Ziffern = true;       // nothing but blanks and digits
    bool Rechtsbündig = true;  // no blank after a digit
    int64_t Wert = 0;
};

Teil Teil_Von(const QString& feld, const QString& stellen, QChar art)
{
    Teil t;
    bool ziffer_gesehen = false;
    for (qsizetype i = 0; i < stellen.size() && i < feld.size(); ++i) {
        if (stellen[i] != art) continue;
        const QChar c = feld[i];
        if (c == u' ') {
            if (ziffer_gesehen) t.Rechtsbündig = false;
            continue;
        }
        t.Leer = false;
        if (c < u'0' || c > u'9') {
            t.Ziffern = false;
            continue;
        }
        ziffer_gesehen = true;
        t.Wert = t.Wert * 10 + (c.unicode() - u'0');
    }
    return t;
}

// A number as the file's mask gives it: its levels and, for a position, its
// number; the index is no part of it.
struct Nummer {
    std::array<int64_t, 4> Ebene{};
    int Ebenen = 0;
    int64_t Position = 0;
    QString Index;  // the characters at the index place, trimmed
    QString Grund;  // why the mask cannot give it; "" where it can
    // Its digits do not stand where the mask has them (not right-aligned,
    // at an unused place, a level or the position blank): it may be
    // written by blank-separated parts instead.
    bool Lage = false;
};

QString Ebene_Name(int k) { return QStringLiteral("Ebene %1").arg(k); }

QString Ebenen_Zahl(int n) { return n == 1 ? QStringLiteral("1 Ebene") : QStringLiteral("%1 Ebenen").arg(n); }

QString Teile_Zahl(qsizetype n) { return n == 1 ? QStringLiteral("1 Teil") : QStringLiteral("%1 Teile").arg(n); }

// The places (1-based, first and last) of one kind in a valid mask, which
// holds each kind in one run; 0 and 0 where it has none.
std::pair<int, int> Stellen_Der_Art(const QString& stellen, QChar art)
{
    const auto erste = stellen.indexOf(art), letzte = stellen.lastIndexOf(art);
    return {static_cast<int>(erste + 1), static_cast<int>(letzte + 1)};
}

QString Stellen_Text(std::pair<int, int> s)
{
    return s.first == s.second ? QStringLiteral("Stelle %1").arg(s.first)
                               : QStringLiteral("Stellen %1 bis %2").arg(s.first).arg(s.second);
}

// The name of the part the mask gives the places of art.
QString Teil_Name(QChar art) { return art == u'P' ? QStringLiteral("Positionsnummer") : Ebene_Name(art.digitValue()); }

// Where the field's characters stand under the file's mask: each level and
// the position with their places and what the field holds there, and the
// unused places where they hold more than blanks.
QString Wo_Die_Ziffern_Stehen(const QString& feld, const D83_Maske& m)
{
    QStringList teile;
    QString arten;
    for (int k = 1; k <= m.Ebenen; ++k) arten += QChar(u'0' + k);
    arten += u'P';
    for (const QChar art : arten) {
        const auto s = Stellen_Der_Art(m.Stellen, art);
        teile << QStringLiteral("%1 aus %2 %3 ('%4')")
                     .arg(Teil_Name(art), s.first == s.second ? QStringLiteral("der") : QStringLiteral("den"),
                          Stellen_Text(s), feld.mid(s.first - 1, s.second - s.first + 1));
    }
    QString text = QStringLiteral("Die Maske liest die ");
    text += teile.size() == 1 ? teile.front()
                              : teile.mid(0, teile.size() - 1).join(QStringLiteral(", die ")) +
                                    QStringLiteral(" und die ") + teile.back();
    // A valid mask's unused places are its last ones.
    const auto frei = Stellen_Der_Art(m.Stellen, u'0');
    if (frei.first > 0 && !feld.mid(frei.first - 1).trimmed().isEmpty())
        text += QStringLiteral(", an %1 freien %2 steht '%3'")
                    .arg(frei.first == frei.second ? QStringLiteral("ihrer") : QStringLiteral("ihren"),
                         Stellen_Text(frei), feld.mid(frei.first - 1, frei.second - frei.first + 1));
    return text + QLatin1Char('.');
}

Nummer Nummer_Lesen(const QString& feld, const D83_Maske& m, bool bereich)
{
    Nummer n;
    const QString wie = QStringLiteral("'") + feld.trimmed() + QStringLiteral("'");
    std::array<Teil, 4> ebene;
    for (int k = 1; k <= m.Ebenen; ++k)
        ebene[static_cast<std::size_t>(k - 1)] = Teil_Von(feld, m.Stellen, QChar(u'0' + k));
    const Teil position = Teil_Von(feld, m.Stellen, u'P');
    for (int k = 1; k <= m.Ebenen; ++k)
        if (!ebene[static_cast<std::size_t>(k - 1)].Ziffern) {
            n.Grund = QStringLiteral("In der Ordnungszahl %1 steht in der %2 ein Zeichen, das keine Ziffer ist.")
                          .arg(wie, Ebene_Name(k));
            return n;
        }
    if (!position.Ziffern) {
        n.Grund =
            QStringLiteral("In der Ordnungszahl %1 steht in der Positionsnummer ein Zeichen, das keine Ziffer ist.")
                .arg(wie);
        return n;
    }
    // A blank after a digit within a part: named with the part's places, so
    // that a blank inside the position is told as such.
    for (int k = 1; k <= m.Ebenen + 1; ++k) {
        const bool ist_position = k > m.Ebenen;
        const Teil& t = ist_position ? position : ebene[static_cast<std::size_t>(k - 1)];
        if (t.Rechtsbündig) continue;
        const QChar art = ist_position ? QChar(u'P') : QChar(u'0' + k);
        const auto s = Stellen_Der_Art(m.Stellen, art);
        n.Lage = true;
        n.Grund =
            QStringLiteral(
                "In der Ordnungszahl %1 steht in der %2 (%3: '%4') ein Leerzeichen hinter einer Ziffer; "
                "die Maske '%5' der D83-Datei verlangt die Ziffern dort rechtsbündig.")
                .arg(wie, Teil_Name(art), Stellen_Text(s), feld.mid(s.first - 1, s.second - s.first + 1), m.Stellen);
        return n;
    }
    for (qsizetype i = 0; i < m.Stellen.size() && i < feld.size(); ++i)
        if (m.Stellen[i] == u'0' && feld[i] != u' ' && feld[i] != u'0') {
            n.Grund = QStringLiteral(
                          "In der Ordnungszahl %1 steht ein Zeichen an einer Stelle, die die Maske '%2' "
                          "der D83-Datei nicht vergibt.")
                          .arg(wie, m.Stellen);
            n.Lage = true;
            return n;
        }
    // An area leaves the places below it blank; a writer that fills with
    // zeros may fill them with zeros too.
    const auto nichts = [](const Teil& t) { return t.Leer || t.Wert == 0; };
    int tiefe = m.Ebenen;
    if (bereich) {
        if (!nichts(position) || m.Ebenen == 0) {
            n.Grund = QStringLiteral("Der Bereich %1 ist tiefer, als die Maske '%2' der D83-Datei Ebenen hat.")
                          .arg(wie, m.Stellen);
            n.Lage = true;
            return n;
        }
        while (tiefe > 0 && nichts(ebene[static_cast<std::size_t>(tiefe - 1)])) --tiefe;
        if (tiefe == 0) {
            n.Grund = QStringLiteral("Der Bereich hat keine Ordnungszahl (%1).").arg(wie);
            return n;
        }
    }
    for (int k = 1; k <= tiefe; ++k) {
        const Teil& t = ebene[static_cast<std::size_t>(k - 1)];
        if (t.Leer) {
            n.Grund = QStringLiteral("In der Ordnungszahl %1 fehlt die %2.").arg(wie, Ebene_Name(k));
            n.Lage = true;
            return n;
        }
        if (t.Wert == 0) {
            n.Grund = QStringLiteral("In der Ordnungszahl %1 ist die %2 gleich 0.").arg(wie, Ebene_Name(k));
            return n;
        }
        n.Ebene[static_cast<std::size_t>(k - 1)] = t.Wert;
    }
    n.Ebenen = tiefe;
    if (!bereich) {
        if (position.Leer) {
            n.Grund = QStringLiteral("Die Ordnungszahl %1 hat keine Positionsnummer.").arg(wie);
            n.Lage = true;
            return n;
        }
        if (position.Wert == 0) {
            n.Grund = QStringLiteral("In der Ordnungszahl %1 ist die Positionsnummer gleich 0.").arg(wie);
            return n;
        }
        n.Position = position.Wert;
        for (qsizetype i = 0; i < m.Stellen.size() && i < feld.size(); ++i)
            if (m.Stellen[i] == u'I') n.Index += feld[i];
        n.Index = n.Index.trimmed();
    }
    return n;
}

// A number written by blank-separated parts ("1 2 3"), each part digits,
// where the parts give every level the file's mask has and the position
// (an area: its levels, at most the mask's), each in no more digits than
// the mask gives it places; passt false where they do not. A part alone is
// never taken for a position of the area before it: its digits name no
// level.
Nummer Nummer_Nach_Teilen(const QString& feld, const D83_Maske& m, bool bereich, bool& passt)
{
    Nummer n;
    const QString wie = QStringLiteral("'") + feld.trimmed() + QStringLiteral("'");
    const QStringList teile = feld.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const qsizetype ebenen = bereich ? teile.size() : teile.size() - 1;
    passt = bereich ? ebenen >= 1 && ebenen <= m.Ebenen : ebenen == m.Ebenen;
    for (qsizetype i = 0; passt && i < teile.size(); ++i) {
        const QChar art = i < ebenen ? QChar(static_cast<char16_t>(u'1' + i)) : QChar(u'P');
        passt = teile[i].size() <= m.Stellen.count(art);
    }
    if (!passt) return n;
    for (int k = 1; k <= ebenen; ++k) {
        const int64_t wert = teile[k - 1].toLongLong();
        if (wert == 0) {
            n.Grund = QStringLiteral("In der Ordnungszahl %1 ist die %2 gleich 0.").arg(wie, Ebene_Name(k));
            return n;
        }
        n.Ebene[static_cast<std::size_t>(k - 1)] = wert;
    }
    n.Ebenen = static_cast<int>(ebenen);
    if (!bereich) {
        n.Position = teile.last().toLongLong();
        if (n.Position == 0)
            n.Grund = QStringLiteral("In der Ordnungszahl %1 ist die Positionsnummer gleich 0.").arg(wie);
    }
    return n;
}

// One record's number on its own, as its digits stand: by the file's mask
// where they stand at the mask's places, else by its blank-separated parts
// where those give every level and the position. Anything else is refused
// with where its digits stand; no number takes the levels of another
// record, so a position's number is never one the file does not give.
Nummer Feld_Lesen(const QString& feld, const D83_Maske& m, bool bereich)
{
    static const QRegularExpression teile(QStringLiteral("^\\d+( +\\d+)*$"));
    Nummer n = Nummer_Lesen(feld, m, bereich);
    if (n.Grund.isEmpty()) return n;
    const QString f = feld.trimmed();
    if (!teile.match(f).hasMatch()) return n;
    bool passt = false;
    Nummer nach_teilen = Nummer_Nach_Teilen(feld, m, bereich, passt);
    if (passt) return nach_teilen;
    if (!n.Lage) return n;
    const qsizetype anzahl = f.simplified().count(QLatin1Char(' ')) + 1;
    n.Grund += QLatin1Char(' ') + Wo_Die_Ziffern_Stehen(feld, m) + QLatin1Char(' ');
    if (bereich ? anzahl <= m.Ebenen : anzahl == m.Ebenen + 1)
        n.Grund += QStringLiteral(
                       "Durch Leerzeichen getrennt hat sie %1, doch einer hat mehr Ziffern, als die Maske ihm "
                       "Stellen gibt.")
                       .arg(Teile_Zahl(anzahl));
    else if (!bereich)
        n.Grund +=
            QStringLiteral("Durch Leerzeichen getrennt hat sie %1, die Maske verlangt %2: %3die Positionsnummer.")
                .arg(Teile_Zahl(anzahl), QString::number(m.Ebenen + 1),
                     m.Ebenen == 0 ? QString() : Ebenen_Zahl(m.Ebenen) + QStringLiteral(" und "));
    else if (m.Ebenen == 0)
        n.Grund += QStringLiteral("Durch Leerzeichen getrennt hat sie %1, die Maske hat keine Ebenen.")
                       .arg(Teile_Zahl(anzahl));
    else
        n.Grund += QStringLiteral("Durch Leerzeichen getrennt hat sie %1, ein Bereich hat nach der Maske höchstens %2.")
                       .arg(Teile_Zahl(anzahl), Ebenen_Zahl(m.Ebenen));
    return n;
}

// The levels of a number in the project's widths, joined by "."; a level
// the project's mask has no place for keeps its own digits (such a number is
// not taken, see Ebenen_Grund).
QString Ebenen_Punkte(const Nummer& n, const OZ_Maske& maske)
{
    QString oz;
    for (int k = 1; k <= n.Ebenen; ++k) {
        if (k > 1) oz += QLatin1Char('.');
        const int breite = k <= 4 ? maske.Breite[static_cast<std::size_t>(k - 1)] : 0;
        const int64_t wert = n.Ebene[static_cast<std::size_t>(k - 1)];
        oz += breite > 0 ? OZ_Teil(wert, breite) : QString::number(wert);
    }
    return oz;
}

// A position without the levels of an area: the tender has none, or the
// position stands before its first one.
enum class Ohne_Bereich : uint8_t { Lv_Ohne_Bereiche, Vor_Erstem_Bereich };

// Why a position of ebenen levels cannot be billed under the project's
// mask: its number would be filled with zeros or cut.
QString Ebenen_Grund(int ebenen, const OZ_Maske& maske, const QString& projekt_maske,
                     Ohne_Bereich wie = Ohne_Bereich::Lv_Ohne_Bereiche)
{
    if (ebenen == maske.Ebenen) return QString();
    const QString projekt = QStringLiteral("die 'Maske der Ordnungszahl' des Projekts ('%1')").arg(projekt_maske);
    if (ebenen == 0 && wie == Ohne_Bereich::Vor_Erstem_Bereich)
        return QStringLiteral(
                   "Die Position steht vor dem ersten Bereich des LV und hat so keine Ebene, %1 verlangt "
                   "aber %2.")
            .arg(projekt, Ebenen_Zahl(maske.Ebenen));
    if (ebenen == 0)
        return QStringLiteral(
                   "Das LV hat keine Bereiche, %1 verlangt aber %2: eine Position ohne Bereich kann nur "
                   "unter einer Maske ohne Ebenen (z. B. 'PPPP') übernommen werden.")
            .arg(projekt, Ebenen_Zahl(maske.Ebenen));
    if (maske.Ebenen == 0)
        return QStringLiteral("Die Ordnungszahl hat %1, %2 hat keine Ebenen.").arg(Ebenen_Zahl(ebenen), projekt);
    return QStringLiteral("Die Ordnungszahl hat %1, %2 verlangt %3.")
        .arg(Ebenen_Zahl(ebenen), projekt, Ebenen_Zahl(maske.Ebenen));
}

// Why a number read from the file cannot be taken under the project's mask:
// the list would refuse it (too many digits in a level or the position, too
// many levels), or its levels are not the mask's (see Ebenen_Grund).
QString Projekt_Grund(const QString& oz, int ebenen, const OZ_Maske& maske, const QString& projekt_maske,
                      Ohne_Bereich wie = Ohne_Bereich::Lv_Ohne_Bereiche)
{
    const QString ebenen_grund = Ebenen_Grund(ebenen, maske, projekt_maske, wie);
    const QString liste = Liste_Verweigert(oz, maske, projekt_maske, ebenen_grund);
    return liste.isEmpty() ? ebenen_grund : liste;
}

// Reads the records by the file's own mask, each number on its own (see
// Feld_Lesen).
D83_Gelesen Nach_Maske_Bauen(const QByteArray& bytes, const D83_Kodierung& kodierung, const D83_Maske& datei_maske,
                             const QString& oz_maske, D83_Baum& baum)
{
    const OZ_Maske maske = OZ_Maske_Lesen(oz_maske);
    D83_Gelesen gelesen;
    QString bereich;  // the current area's dotted OZ, or the last position's area
    D83_Textfolge bereich_text, position_text;
    bool kurztext_ohne_position = false;  // the current short texts stand before every record 21
    int32_t zeile = 0;
    const auto eigener_schlüssel = [&](const QString& feld) {
        // Never a dotted number, so never found as another node's parent.
        return QStringLiteral("_?") + QString::number(zeile) + QLatin1Char('?') + feld.trimmed();
    };
    Zeilen(bytes, kodierung, &gelesen.Tab_Zeile, [&](QByteArrayView z) {
        ++zeile;
        if (baum.Leer) baum.Leer = std::all_of(z.begin(), z.end(), [](char c) { return c == ' ' || c == '\t'; });
        if (z.size() < 3) return true;
        const char a = z[0], b = z[1];
        if (a == '1' && b == '1') {
            gelesen.Bereiche = true;
            const QString feld = Feld_Roh(z, 3, 9, kodierung);
            const Nummer n = Feld_Lesen(feld, datei_maske, true);
            if (!n.Grund.isEmpty()) {
                bereich.clear();
                Nicht_Wählbar(baum,
                              Knoten_Anlegen(baum, bereich_text, eigener_schlüssel(feld), feld.trimmed(), -1, true),
                              n.Grund, true);
                return true;
            }
            bereich = Ebenen_Punkte(n, maske);
            Bereich_Anlegen(baum, bereich_text, bereich, eigener_schlüssel(bereich), maske, oz_maske);
        } else if (a == '1' && b == '2') {
            Text_Folgen(baum, bereich_text, Feld(z, 3, 71, kodierung));
        } else if (a == '2' && b == '1') {
            ++baum.Positionen;
            kurztext_ohne_position = false;
            const QString feld = Feld_Roh(z, 3, 9, kodierung);
            const Nummer n = Feld_Lesen(feld, datei_maske, false);
            if (!n.Grund.isEmpty()) {
                // Where its area's positions stand, shown as the file holds it.
                const int32_t eltern = std::max(Eltern_Von(baum, bereich), -1);
                Nicht_Wählbar(
                    baum, Knoten_Anlegen(baum, position_text, eigener_schlüssel(feld), feld.trimmed(), eltern, false),
                    n.Grund, true);
                return true;
            }
            bereich = Ebenen_Punkte(n, maske);
            QString position = bereich;
            if (!position.isEmpty()) position += QLatin1Char('.');
            position += OZ_Teil(n.Position, maske.Position > 0 ? maske.Position : 1);
            // Beside its area, under the area one level up (at the root
            // after a first-level area).
            const int32_t eltern = std::max(Eltern_Von(baum, bereich), -1);
            // The project's numbers have no index: a position with one is
            // shown with it and cannot be taken, never taken without it, and
            // is no other position's duplicate.
            if (!n.Index.isEmpty()) {
                const QString mit_index = position + QLatin1Char(' ') + n.Index;
                Nicht_Wählbar(
                    baum, Knoten_Anlegen(baum, position_text, eigener_schlüssel(mit_index), mit_index, eltern, false),
                    QStringLiteral("Die Position hat den Index '%1', die 'Maske der Ordnungszahl' des Projekts ('%2') "
                                   "hat keine Stelle für einen Index.")
                        .arg(n.Index, oz_maske),
                    true);
                return true;
            }
            if (baum.Index.contains(QLatin1Char('_') + position)) {
                Nicht_Wählbar(baum,
                              Knoten_Anlegen(baum, position_text, eigener_schlüssel(position), position, eltern, false),
                              Doppelt_Grund(position, false), true);
                return true;
            }
            const int32_t k = Knoten_Anlegen(baum, position_text, QLatin1Char('_') + position, position, eltern, false);
            if (k < 0) return true;
            D83_Knoten& knoten = baum.Knoten[static_cast<std::size_t>(k)];
            knoten.Grund = Projekt_Grund(position, n.Ebenen, maske, oz_maske);
            knoten.wählbar = knoten.Grund.isEmpty();
        } else if (a == '2' && b == '5') {
            if (position_text.Knoten < 0) {
                kurztext_ohne_position = true;
                const int32_t eltern = std::max(Eltern_Von(baum, bereich), -1);
                Nicht_Wählbar(
                    baum, Knoten_Anlegen(baum, position_text, eigener_schlüssel(QString()), QString(), eltern, false),
                    QStringLiteral("Vor diesem Kurztext steht keine Position (Satz 21)."), true);
            }
            if (Text_Folgen(baum, position_text, Feld(z, 3, 71, kodierung)) && !kurztext_ohne_position)
                gelesen.Kurztexte = true;
        }
        return true;
    });
    Text_Schließen(baum, bereich_text);
    Text_Schließen(baum, position_text);
    return gelesen;
}

// Why a position written with its levels ("1 3 5") cannot stand in the area
// read last ("1 2"): its own levels name another one, and without a mask
// of the file no digit tells which is meant; "" where they name that area
// or it names none (its own number alone: "5").
QString Andere_Ebenen(const QString& nummer, const QString& bereich_nummer)
{
    const QStringList teile = nummer.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (teile.size() < 2 || bereich_nummer.isEmpty()) return QString();
    const QStringList ebenen = teile.mid(0, teile.size() - 1);
    const QStringList bereich = bereich_nummer.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    bool gleich = ebenen.size() == bereich.size();
    for (qsizetype i = 0; gleich && i < ebenen.size(); ++i) gleich = ebenen[i].toLongLong() == bereich[i].toLongLong();
    if (gleich) return QString();
    return QStringLiteral("Die Ordnungszahl '%1' nennt die Ebenen '%2', steht aber im Bereich '%3'.")
        .arg(nummer, ebenen.join(QLatin1Char(' ')), bereich_nummer);
}

// Reads the records by blank-separated parts, for a file without a valid
// mask of its own: an area's levels are the parts of its record 11, a
// position's own number the last part of its record 21, and a position
// lies in the area read last.
D83_Gelesen Nach_Teilen_Bauen(const QByteArray& bytes, const D83_Kodierung& kodierung, const QString& oz_maske,
                              D83_Baum& baum)
{
    const OZ_Maske maske = OZ_Maske_Lesen(oz_maske);
    const QString blank = QStringLiteral(" ");
    D83_Gelesen gelesen;
    QString bereich;
    int bereich_ebenen = 0;
    QString bereich_grund;   // why the area read last has no number of the tender
    QString bereich_nummer;  // its number as the file holds it
    D83_Textfolge bereich_text, position_text;
    bool kurztext_ohne_position = false;
    // Positions outside every area, with their numbers as the file writes
    // them: why they cannot be taken, is known once the whole file is read.
    std::vector<std::pair<int32_t, QString>> ohne_bereich;
    int32_t zeile = 0;
    const auto eigener_schlüssel = [&](const QString& feld) {
        return QStringLiteral("_?") + QString::number(zeile) + QLatin1Char('?') + feld.trimmed();
    };
    // A position's node at oz (a number of the area read last), or under a
    // key of its own where oz is another node's or, eigen, none of the
    // tender's (its digits may be another position's number). Beside its
    // area: at the root after one whose number is none of the tender's. One
    // that cannot be taken shows its number as the file writes it (nummer):
    // its dotted number joins the area's levels to its own, of which the
    // reason does not speak.
    const auto position_anlegen = [&](const QString& oz, const QString& nummer, const QString& grund, bool fehler,
                                      bool eigen = false) {
        const int32_t eltern = bereich_grund.isEmpty() ? std::max(Eltern_Von(baum, bereich), -1) : -1;
        if (eigen || baum.Index.contains(QLatin1Char('_') + oz)) {
            Nicht_Wählbar(baum, Knoten_Anlegen(baum, position_text, eigener_schlüssel(oz), nummer, eltern, false),
                          grund.isEmpty() ? Doppelt_Grund(oz, false) : grund, true);
            return -1;
        }
        const int32_t k =
            Knoten_Anlegen(baum, position_text, QLatin1Char('_') + oz, grund.isEmpty() ? oz : nummer, eltern, false);
        if (!grund.isEmpty()) Nicht_Wählbar(baum, k, grund, fehler);
        return k;
    };
    const auto ziffern = [](const QString& teil) {
        return std::all_of(teil.begin(), teil.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    };
    const auto position_oz = [&](int64_t position) {
        return bereich.isEmpty() ? OZ_Teil(position, maske.Position)
                                 : bereich + QLatin1Char('.') + OZ_Teil(position, maske.Position);
    };
    Zeilen(bytes, kodierung, &gelesen.Tab_Zeile, [&](QByteArrayView z) {
        ++zeile;
        if (baum.Leer) baum.Leer = std::all_of(z.begin(), z.end(), [](char c) { return c == ' ' || c == '\t'; });
        if (z.size() < 3) return true;
        const char a = z[0], b = z[1];
        if (a == '1' && b == '1') {
            gelesen.Bereiche = true;
            const QString nummer = Feld(z, 3, 9, kodierung);
            bereich_ebenen = Str_Field_Count(nummer, blank);
            bereich_nummer = nummer;
            bereich.clear();
            bereich_grund.clear();
            for (int16_t k = 1; k <= bereich_ebenen; ++k) {
                if (k > 1) bereich += QLatin1Char('.');
                const int breite = k <= 4 ? maske.Breite[static_cast<std::size_t>(k - 1)] : 0;
                const QString teil = Str_Field(nummer, k, blank);
                bereich += Auffüllen(teil, breite);
                if (!bereich_grund.isEmpty()) continue;
                if (!ziffern(teil))
                    bereich_grund = QStringLiteral(
                                        "In der Ordnungszahl '%1' steht in der %2 ein Zeichen, das keine "
                                        "Ziffer ist.")
                                        .arg(nummer, Ebene_Name(k));
                else if (Str_Val(teil) == 0)
                    bereich_grund =
                        QStringLiteral("In der Ordnungszahl '%1' ist die %2 gleich 0.").arg(nummer, Ebene_Name(k));
            }
            if (bereich.isEmpty()) bereich_grund = QStringLiteral("Der Bereich hat keine Ordnungszahl.");
            // Shown as the file holds it, at the root.
            if (!bereich_grund.isEmpty()) {
                Nicht_Wählbar(baum, Knoten_Anlegen(baum, bereich_text, eigener_schlüssel(nummer), nummer, -1, true),
                              bereich_grund, true);
                return true;
            }
            Bereich_Anlegen(baum, bereich_text, bereich, eigener_schlüssel(bereich), maske, oz_maske);
        } else if (a == '1' && b == '2') {
            Text_Folgen(baum, bereich_text, Feld(z, 3, 71, kodierung));
        } else if (a == '2' && b == '1') {
            ++baum.Positionen;
            kurztext_ohne_position = false;
            const QString nummer = Feld(z, 3, 9, kodierung);
            const int16_t teile = Str_Field_Count(nummer, blank);
            const QString eigene = Str_Field(nummer, teile, blank);
            const double v = std::nearbyint(Str_Val(eigene));
            const int64_t position = v > -1e9 && v < 1e9 ? static_cast<int64_t>(v) : 0;
            const QString oz = position_oz(position);
            // (A record without a number is placed at position 0 of its area.)
            if (teile == 0)
                position_anlegen(oz, oz, QStringLiteral("Die Position hat keine Ordnungszahl."), true);
            else if (!ziffern(eigene))
                position_anlegen(nummer, nummer,
                                 QStringLiteral("In der Ordnungszahl '%1' steht in der Positionsnummer ein Zeichen, "
                                                "das keine Ziffer ist.")
                                     .arg(nummer),
                                 true, true);
            else if (position == 0)
                position_anlegen(
                    oz, nummer,
                    QStringLiteral("In der Ordnungszahl '%1' ist die Positionsnummer gleich 0.").arg(nummer), true);
            else if (!bereich_grund.isEmpty())
                position_anlegen(oz, nummer,
                                 bereich.isEmpty()
                                     ? QStringLiteral("Der Bereich der Position hat keine Ordnungszahl.")
                                     : QStringLiteral("Der Bereich der Position hat keine gültige Ordnungszahl."),
                                 true);
            else if (const QString anders = Andere_Ebenen(nummer, bereich_nummer); !anders.isEmpty())
                position_anlegen(nummer, nummer, anders, true, true);
            else if (bereich.isEmpty()) {
                if (const int32_t k = position_anlegen(oz, nummer, QString(), false); k >= 0)
                    ohne_bereich.emplace_back(k, nummer);
            } else {
                // A number another node has is told as such first.
                const QString grund = baum.Index.contains(QLatin1Char('_') + oz)
                                          ? QString()
                                          : Projekt_Grund(oz, bereich_ebenen, maske, oz_maske);
                if (const int32_t k = position_anlegen(oz, nummer, grund, false); k >= 0)
                    baum.Knoten[static_cast<std::size_t>(k)].wählbar = grund.isEmpty();
            }
        } else if (a == '2' && b == '5') {
            // A short text before every record 21 stands at position 0.
            if (position_text.Knoten < 0) {
                kurztext_ohne_position = true;
                position_anlegen(position_oz(0), position_oz(0),
                                 QStringLiteral("Vor diesem Kurztext steht keine Position (Satz 21)."), true);
            }
            if (Text_Folgen(baum, position_text, Feld(z, 3, 71, kodierung)) && !kurztext_ohne_position)
                gelesen.Kurztexte = true;
        }
        return true;
    });
    Text_Schließen(baum, bereich_text);
    Text_Schließen(baum, position_text);
    for (const auto& [k, nummer] : ohne_bereich) {
        D83_Knoten& knoten = baum.Knoten[static_cast<std::size_t>(k)];
        knoten.Grund =
            Projekt_Grund(knoten.OZ(), 0, maske, oz_maske,
                          gelesen.Bereiche ? Ohne_Bereich::Vor_Erstem_Bereich : Ohne_Bereich::Lv_Ohne_Bereiche);
        knoten.wählbar = knoten.Grund.isEmpty();
        // Its text began with its number in the project's widths.
        if (!knoten.wählbar) knoten.Text = nummer + knoten.Text.mid(knoten.OZ().size());
    }
    return gelesen;
}

// Why the file yields no position, or what all of its positions lack.
QString Datei_Hinweis(const D83_Baum& baum, const D83_Gelesen& gelesen)
{
    if (baum.Leer) return QStringLiteral("Die D83-Datei ist leer: sie enthält keinen Satz.");
    if (baum.Positionen == 0 && !gelesen.Bereiche)
        return QStringLiteral("Die D83-Datei enthält weder Bereiche (Satz 11) noch Positionen (Satz 21).");
    if (baum.Positionen == 0) return QStringLiteral("Die D83-Datei enthält keine Position (Satz 21).");
    if (!gelesen.Kurztexte) return QStringLiteral("Keine Position der D83-Datei hat einen Kurztext (Satz 25).");
    return QString();
}

}  // namespace hier
}  // namespace

D83_Ergebnis D83_Baum_Bauen(const QByteArray& bytes, const QString& oz_maske, D83_Baum& baum)
{
    baum = D83_Baum();
    const hier::D83_Kodierung kodierung = hier::Kodierung_Von(bytes);
    if (!hier::Ist_D83(bytes, kodierung)) return D83_Ergebnis::Kein_D83;
    bool gefunden = false;
    const D83_Maske datei_maske = D83_Maske_Lesen(hier::Kopf_Feld(bytes, kodierung, "00", 63, 9, gefunden));
    const hier::D83_Gelesen gelesen = gefunden && datei_maske.Gültig
                                          ? hier::Nach_Maske_Bauen(bytes, kodierung, datei_maske, oz_maske, baum)
                                          : hier::Nach_Teilen_Bauen(bytes, kodierung, oz_maske, baum);
    baum.Hinweis = hier::Datei_Hinweis(baum, gelesen);
    // Without a mask of its own the file's numbers are read by their parts,
    // which gives other numbers than the writer meant where it filled them
    // with zeros: the user is told why.
    const QString nach_teilen =
        QStringLiteral(" Die Ordnungszahlen werden nach ihren durch Leerzeichen getrennten Teilen gelesen.");
    if (gelesen.Tab_Zeile > 0)
        baum.Tab_Hinweis =
            QStringLiteral(
                "Die D83-Datei enthält Tabulatoren: Zeile %1 ergibt auch mit Tabstopps alle 8 Spalten keinen Satz "
                "von 80 Spalten, ihre Felder können an falschen Spalten gelesen sein.")
                .arg(gelesen.Tab_Zeile);
    if (kodierung.Seite == Oem_Seite::Ansi)
        baum.Codepage_Hinweis = QStringLiteral(
            "Die D83-Datei wurde in der Codepage Windows-1252 gelesen: ihre Umlaute stehen in dieser, nicht in "
            "Codepage 850.");
    else if (kodierung.Seite == Oem_Seite::Offen)
        baum.Codepage_Hinweis = QStringLiteral(
            "Die Codepage der D83-Datei lässt sich nicht erkennen: ihre Texte wurden in Codepage 850 gelesen, "
            "Umlaute können falsch erscheinen.");
    const bool nummern = baum.Positionen > 0 || gelesen.Bereiche;
    if (nummern && !gefunden)
        baum.Maske_Hinweis =
            QStringLiteral("Die D83-Datei hat keinen Satz 00 und so keine 'Maske der Ordnungszahl'.") + nach_teilen;
    else if (nummern && !datei_maske.Gültig)
        baum.Maske_Hinweis = datei_maske.Grund.trimmed() + nach_teilen;
    return D83_Ergebnis::Gelesen;
}

D83_Ergebnis D83_Datei_Lesen(const QString& pfad, QByteArray& bytes, QString& meldung)
{
    bytes.clear();
    meldung.clear();
    QFile datei;
    if (const D83_Ergebnis e = hier::Öffnen(pfad, datei, meldung); e != D83_Ergebnis::Gelesen) return e;
    if (!hier::Bis_Zur_Grenze(datei, D83_Max_Bytes + 1, bytes) || bytes.size() > D83_Max_Bytes) {
        bytes.clear();
        meldung = hier::Nicht_Lesbar_Meldung(pfad);
        return D83_Ergebnis::Nicht_Lesbar;
    }
    return D83_Ergebnis::Gelesen;
}

QString D83_Fehlt_Meldung(const QString& pfad)
{
    return QStringLiteral(" Die D83-Referenz-Datei\r\n\r\n '") + pfad +
           QStringLiteral("'\r\n\r\n kann nicht gefunden werden!");
}

QString D83_Kein_D83_Meldung(const QString& pfad, const QByteArray& bytes)
{
    const QString datei = QStringLiteral(" Die Datei\r\n\r\n '") + pfad + QStringLiteral("'\r\n\r\n ");
    const QString kein = QStringLiteral("keine GAEB-D83-Datei (Datenaustausch-Format GAEB 90)!");
    const QString nur_d83 = QStringLiteral(
        "\r\n\r\n Gelesen werden Leistungsverzeichnisse im Format GAEB 90 (.D83): lassen Sie sich das LV so "
        "geben, oder speichern Sie es in diesem Format.");
    switch (hier::Art_Von(bytes, hier::Kodierung_Von(bytes))) {
    case hier::Fremde_Art::Gaeb_2000:
        return datei + QStringLiteral("ist eine Datei im Format GAEB 2000 (.P83), ") + kein + nur_d83;
    case hier::Fremde_Art::Xml:
        return datei +
               (bytes.contains("<GAEB") ? QStringLiteral("ist eine Datei im Format GAEB DA XML (.X83), ")
                                        : QStringLiteral("ist eine XML-Datei, ")) +
               kein + nur_d83;
    case hier::Fremde_Art::Ohne_Zeilenenden:
        return datei + QStringLiteral(
                           "enthält Sätze von 80 Spalten ohne Zeilenenden und wird so nicht gelesen: eine "
                           "GAEB-D83-Datei hat jeden Satz in einer Zeile.\r\n\r\n Lassen Sie sich die Datei mit "
                           "Zeilenenden geben, wie das Datenaustausch-Format GAEB 90 sie vorsieht.");
    case hier::Fremde_Art::Binär:
    case hier::Fremde_Art::Keine: break;
    }
    return datei + QStringLiteral("ist ") + kein;
}

D83_Ergebnis D83_Baum_Lesen(const QString& pfad, const QString& oz_maske, D83_Baum& baum, QString& meldung)
{
    baum = D83_Baum();
    QByteArray bytes;
    if (const D83_Ergebnis e = D83_Datei_Lesen(pfad, bytes, meldung); e != D83_Ergebnis::Gelesen) return e;
    const D83_Ergebnis e = D83_Baum_Bauen(bytes, oz_maske, baum);
    if (e == D83_Ergebnis::Kein_D83) meldung = D83_Kein_D83_Meldung(pfad, bytes);
    return e;
}

D83_Ergebnis D83_Kopf_Lesen(const QString& pfad, D83_Kopf feld, QString& wert, bool& gefunden, QString& meldung)
{
    wert.clear();
    gefunden = false;
    meldung.clear();
    QFile datei;
    if (const D83_Ergebnis e = hier::Öffnen(pfad, datei, meldung); e != D83_Ergebnis::Gelesen) return e;
    // The whole file: whether its header is UTF-8 or code page 850 is told
    // by all of its bytes, as for the tree, and a file the picker refuses
    // gives no header value either.
    QByteArray bytes;
    if (!hier::Bis_Zur_Grenze(datei, D83_Max_Bytes, bytes)) {
        meldung = hier::Nicht_Lesbar_Meldung(pfad);
        return D83_Ergebnis::Nicht_Lesbar;
    }
    if (!hier::Ist_D83(bytes, hier::Kodierung_Von(bytes))) {
        meldung = D83_Kein_D83_Meldung(pfad, bytes);
        return D83_Ergebnis::Kein_D83;
    }
    wert = D83_Kopf_Wert(bytes, feld, gefunden);
    return D83_Ergebnis::Gelesen;
}

const char* D83_Kopf_Satz(D83_Kopf feld) { return feld == D83_Kopf::Überschrift ? "01" : "00"; }

QString D83_Kopf_Wert(const QByteArray& bytes, D83_Kopf feld, bool& gefunden)
{
    const hier::D83_Kodierung kodierung = hier::Kodierung_Von(bytes);
    bool hat_kopf = false;
    const bool ausgabe_90 = hier::Kopf_Feld(bytes, kodierung, "00", 72, 2, hat_kopf) == QLatin1String("90");
    switch (feld) {
    case D83_Kopf::Auftrag: return hier::Kopf_Feld(bytes, kodierung, "00", 29, 8, gefunden);
    case D83_Kopf::Überschrift: return hier::Kopf_Feld(bytes, kodierung, "01", 3, ausgabe_90 ? 40 : 48, gefunden);
    case D83_Kopf::OZ_Maske: return hier::Kopf_Feld(bytes, kodierung, "00", 63, ausgabe_90 ? 9 : 11, gefunden);
    }
    gefunden = false;
    return QString();
}

QString D83_Maske::Für_Projekt() const
{
    QString m;
    for (const QChar c : Stellen)
        if ((c >= u'1' && c <= u'4') || c == u'P') m += c;
    return m;
}

D83_Maske D83_Maske_Lesen(const QString& feld)
{
    D83_Maske m;
    // Small letters are read as their capitals, as the project's mask field
    // turns them: a writer that typed "1122ppppi" meant that mask. The
    // reasons name the mask as the file holds it.
    const QString f = Str_Trim(feld).toUpper();
    const QString wie =
        QStringLiteral(" Die 'Maske der Ordnungszahl' der D83-Datei ('") + Str_Trim(feld) + QStringLiteral("') ");
    if (f.isEmpty()) {
        m.Grund = wie + QStringLiteral("ist leer.");
        return m;
    }
    for (const QChar c : f)
        if (!QStringLiteral("1234PI0 ").contains(c)) {
            m.Grund = wie + QStringLiteral("enthält das Zeichen '") + c +
                      QStringLiteral(
                          "': eine Maske kennt nur die Zeichen 1 bis 4 (Ebenen), P (Position), "
                          "I (Index) und 0 (frei).");
            return m;
        }
    if (f.size() > 9) {
        m.Grund = wie + QStringLiteral("hat mehr als neun Stellen.");
        return m;
    }
    m.Stellen = f.leftJustified(9, QLatin1Char('0'));
    m.Stellen.replace(QLatin1Char(' '), QLatin1Char('0'));
    // Levels 1.. in order, each in one run, then the position, then at most
    // one index, then unused places.
    int stufe = 0;  // 1-4 levels, 5 position, 6 index, 7 unused
    for (qsizetype i = 0; i < m.Stellen.size(); ++i) {
        const QChar c = m.Stellen[i];
        const int s = c == u'P' ? 5 : c == u'I' ? 6 : c == u'0' ? 7 : c.unicode() - u'0';
        const bool weiter = s == stufe || (s > stufe && (s > 4 || s == stufe + 1));
        if (!weiter || (s == 6 && stufe == 6)) {
            m.Grund = wie + QStringLiteral(
                                "hat ihre Stellen nicht in der Folge Ebenen (1 bis 4), Position (P), "
                                "Index (I), freie Stellen (0).");
            return m;
        }
        // An index or an unused place before the position: where the mask
        // has no position at all that is its fault, else the order is.
        if (s >= 5 && stufe < 5 && s != 5) {
            const QString stelle = QStringLiteral("an Stelle %1 ").arg(i + 1);
            if (!m.Stellen.contains(QLatin1Char('P')))
                m.Grund = wie + QStringLiteral("hat keine Stelle für die Positionsnummer (P).");
            else if (s == 7)
                m.Grund =
                    wie + QStringLiteral("hat ") + stelle +
                    (std::any_of(m.Stellen.begin() + i, m.Stellen.end(), [](QChar e) { return e >= u'1' && e <= u'4'; })
                         ? QStringLiteral("vor ihren Ebenen und ihrer Positionsnummer")
                         : QStringLiteral("vor ihrer Positionsnummer")) +
                    QStringLiteral(
                        " eine freie Stelle (0): freie Stellen stehen nur rechts, hinter den "
                        "Ebenen, der Positionsnummer (P) und dem Index.");
            else
                m.Grund = wie + QStringLiteral("hat ") + stelle +
                          QStringLiteral("den Index (I) vor ihrer Positionsnummer (P): der Index folgt ihr.");
            return m;
        }
        if (s <= 4) m.Ebenen = s;
        stufe = s;
    }
    if (!m.Stellen.contains(QLatin1Char('P'))) {
        m.Grund = wie + QStringLiteral("hat keine Stelle für die Positionsnummer (P).");
        return m;
    }
    m.Gültig = true;
    return m;
}
