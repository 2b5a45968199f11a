#include "quantities/D83.h"

#include "common/Codepage.h"
#include "common/Str.h"
#include "quantities/DA11_Pruefung.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// How the file's records are encoded: code page 850 as the exchange format
// has it, or UTF-8 where an editor or another program saved them so (a valid
// UTF-8 text with characters of several bytes, or one after a byte order
// mark); a mark is not part of the first record.
struct D83_Kodierung {
    bool Utf8 = false;
    qsizetype Marke = 0;
};

D83_Kodierung Kodierung_Von(QByteArrayView bytes)
{
    const Text_Kodierung k = Text_Kodierung_Erkennen(bytes);
    return {k.Form == Text_Form::Utf8 || k.Form == Text_Form::Utf8_Marke, k.Marke};
}

// Calls zeile for each line from von on; CR LF, LF and a lone CR all end a
// line.
void Zeilen(const QByteArray& bytes, qsizetype von, const std::function<bool(QByteArrayView)>& zeile)
{
    const char* p = bytes.constData();
    const qsizetype n = bytes.size();
    qsizetype start = von;
    for (qsizetype i = start; i < n; ++i) {
        if (p[i] != '\r' && p[i] != '\n') continue;
        if (!zeile(QByteArrayView(p + start, i - start))) return;
        if (p[i] == '\r' && i + 1 < n && p[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < n) zeile(QByteArrayView(p + start, n - start));
}

// A field by 1-based column and length. In a file saved as UTF-8 the
// columns count characters.
QString Feld(QByteArrayView zeile, int spalte, int länge, bool utf8)
{
    if (utf8) return Str_Trim(QString::fromUtf8(zeile).mid(spalte - 1, länge));
    if (zeile.size() < spalte) return QString();
    const QByteArrayView teil = zeile.sliced(spalte - 1, std::min<qsizetype>(länge, zeile.size() - (spalte - 1)));
    return Str_Trim(Oem_Decode(teil.toByteArray()));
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


// GAEB 90 records begin with their two-digit type; any other line (an XML
// file, a text, binary data) shows that the file is no D83 file.
// What cannot be a text file of records: NUL bytes, or a line of markup
// (the GAEB XML exchange files a user may pick by mistake). Lines of blanks
// and records of types no reader names are skipped while the tree is built.
bool Ist_D83(const QByteArray& bytes, const D83_Kodierung& kodierung)
{
    if (bytes.contains('\0')) return false;
    bool gültig = true;
    Zeilen(bytes, kodierung.Marke, [&](QByteArrayView z) {
        for (char c : z) {
            if (c == ' ' || c == '\t') continue;
            if (c == '<') gültig = false;
            break;
        }
        return gültig;
    });
    return gültig;
}

// An area's level part to its width as OZ_Teil writes a number: zeros in
// front, and a part with more digits than the width whole, so that a picked
// number is the tender's own and the DA11 check tells it does not fit the
// mask.
QString Auffüllen(const QString& teil, int breite)
{
    if (breite <= 0) return QString();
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

}  // namespace

D83_Ergebnis D83_Baum_Bauen(const QByteArray& bytes, const QString& oz_maske, D83_Baum& baum)
{
    baum = D83_Baum();
    const D83_Kodierung kodierung = Kodierung_Von(bytes);
    if (!Ist_D83(bytes, kodierung)) return D83_Ergebnis::Kein_D83;
    const OZ_Maske maske = OZ_Maske_Lesen(oz_maske);

    QString bereich;
    int64_t position = 0;
    const QString vier = QStringLiteral("    ");
    const bool utf8 = kodierung.Utf8;
    Zeilen(bytes, kodierung.Marke, [&](QByteArrayView z) {
        if (baum.Leer) baum.Leer = std::all_of(z.begin(), z.end(), [](char c) { return c == ' ' || c == '\t'; });
        if (z.size() < 3) return true;
        const char a = z[0], b = z[1];
        if (a == '1' && b == '1') {
            const QString nummer = Feld(z, 3, 9, utf8);
            const int16_t teile = Str_Field_Count(nummer, QStringLiteral(" "));
            bereich.clear();
            for (int16_t k = 1; k <= teile; ++k) {
                if (k > 1) bereich += QLatin1Char('.');
                const int breite = k <= 4 ? maske.Breite[static_cast<std::size_t>(k - 1)] : 0;
                bereich += Auffüllen(Str_Field(nummer, k, QStringLiteral(" ")), breite);
            }
        } else if (a == '1' && b == '2') {
            const int32_t eltern = Eltern_Von(baum, bereich);
            if (eltern == -2) return true;
            Hinzufügen(baum, QLatin1Char('_') + bereich, bereich + vier + Feld(z, 3, 71, utf8), eltern, true);
        } else if (a == '2' && b == '1') {
            const QString nummer = Feld(z, 3, 9, utf8);
            const int16_t teile = Str_Field_Count(nummer, QStringLiteral(" "));
            const double v = std::nearbyint(Str_Val(Str_Field(nummer, teile, QStringLiteral(" "))));
            position = v > -1e9 && v < 1e9 ? static_cast<int64_t>(v) : 0;
        } else if (a == '2' && b == '5') {
            QString oz = bereich;
            if (!oz.isEmpty()) oz += QLatin1Char('.');
            oz += OZ_Teil(position, maske.Position);
            const QString schlüssel = QLatin1Char('_') + oz;
            const QString text = Feld(z, 3, 71, utf8);
            if (const int32_t k = baum.Suchen(schlüssel); k >= 0) {
                D83_Knoten& knoten = baum.Knoten[static_cast<std::size_t>(k)];
                knoten.Text += QLatin1Char(' ') + text;
                return true;
            }
            // A position belongs beside its area, under the area one level up
            // from it (at the root after a first-level area).
            const int32_t eltern = Eltern_Von(baum, bereich);
            if (eltern == -2) return true;
            Hinzufügen(baum, schlüssel, oz + vier + text, eltern, false);
        }
        return true;
    });
    return D83_Ergebnis::Gelesen;
}

D83_Ergebnis D83_Baum_Lesen(const QString& pfad, const QString& oz_maske, D83_Baum& baum, QString& meldung)
{
    baum = D83_Baum();
    meldung.clear();
    QFile datei;
    if (const D83_Ergebnis e = Öffnen(pfad, datei, meldung); e != D83_Ergebnis::Gelesen) return e;
    // A file that grew since it was judged is read no further than the limit.
    const QByteArray bytes = datei.read(D83_Max_Bytes + 1);
    if (datei.error() != QFileDevice::NoError || bytes.size() > D83_Max_Bytes) {
        meldung = Nicht_Lesbar_Meldung(pfad);
        return D83_Ergebnis::Nicht_Lesbar;
    }
    const D83_Ergebnis e = D83_Baum_Bauen(bytes, oz_maske, baum);
    if (e == D83_Ergebnis::Kein_D83)
        meldung = QStringLiteral(" Die Datei\r\n\r\n '") + pfad +
                  QStringLiteral("'\r\n\r\n ist keine GAEB-D83-Datei (Datenaustausch-Format GAEB 90)!");
    return e;
}

D83_Ergebnis D83_Kopf_Lesen(const QString& pfad, const char* typ, int spalte, int länge, QString& wert,
                            bool& gefunden, QString& meldung)
{
    wert.clear();
    gefunden = false;
    meldung.clear();
    QFile datei;
    if (const D83_Ergebnis e = Öffnen(pfad, datei, meldung); e != D83_Ergebnis::Gelesen) return e;
    // The whole file: whether its header is UTF-8 or code page 850 is told
    // by all of its bytes, as for the tree. Where a NUL byte shows that the
    // rest is no text of records, the lines before it are read.
    QByteArray bytes = datei.read(D83_Max_Bytes);
    if (datei.error() != QFileDevice::NoError) {
        meldung = Nicht_Lesbar_Meldung(pfad);
        return D83_Ergebnis::Nicht_Lesbar;
    }
    if (const qsizetype nul = bytes.indexOf('\0'); nul >= 0)
        bytes.truncate(std::max(bytes.lastIndexOf('\n', nul), bytes.lastIndexOf('\r', nul)) + 1);
    wert = D83_Kopf_Wert(bytes, typ, spalte, länge, gefunden);
    return D83_Ergebnis::Gelesen;
}

QString D83_Kopf_Wert(const QByteArray& bytes, const char* typ, int spalte, int länge, bool& gefunden)
{
    gefunden = false;
    QString wert;
    const D83_Kodierung kodierung = Kodierung_Von(bytes);
    Zeilen(bytes, kodierung.Marke, [&](QByteArrayView z) {
        if (z.size() < 3 || z[0] != typ[0] || z[1] != typ[1]) return true;
        gefunden = true;
        wert = Feld(z, spalte, länge, kodierung.Utf8);
        return false;
    });
    return wert;
}
