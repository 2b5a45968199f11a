#include "quantities/D83.h"

#include "common/Codepage.h"
#include "common/Str.h"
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

// The same field untrimmed and filled with blanks to its length: the places
// of a position number count from the field's first column.
QString Feld_Roh(QByteArrayView zeile, int spalte, int länge, bool utf8)
{
    QString f;
    if (utf8) {
        f = QString::fromUtf8(zeile).mid(spalte - 1, länge);
    } else if (zeile.size() >= spalte) {
        const QByteArrayView teil =
            zeile.sliced(spalte - 1, std::min<qsizetype>(länge, zeile.size() - (spalte - 1)));
        f = Oem_Decode(teil.toByteArray());
    }
    f.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return f.leftJustified(länge, QLatin1Char(' '), true);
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
    Zeilen(bytes, kodierung.Marke, [&](QByteArrayView z) {
        if (z.size() < 3 || z[0] != typ[0] || z[1] != typ[1]) return true;
        gefunden = true;
        wert = Feld(z, spalte, länge, kodierung.Utf8);
        return false;
    });
    return wert;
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

namespace {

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
    QString Grund;          // why the mask cannot give it; "" where it can
    bool Verschoben = false;  // digits not right-aligned at the mask's places
};

QString Ebene_Name(int k) { return QStringLiteral("Ebene %1").arg(k); }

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
        n.Grund = QStringLiteral("In der Ordnungszahl %1 steht in der Positionsnummer ein Zeichen, das keine Ziffer ist.")
                      .arg(wie);
        return n;
    }
    for (qsizetype i = 0; i < m.Stellen.size() && i < feld.size(); ++i)
        if (m.Stellen[i] == u'0' && feld[i] != u' ' && feld[i] != u'0') {
            n.Grund = QStringLiteral("In der Ordnungszahl %1 steht ein Zeichen an einer Stelle, die die Maske '%2' "
                                     "der D83-Datei nicht vergibt.")
                          .arg(wie, m.Stellen);
            return n;
        }
    bool verschoben = !position.Rechtsbündig;
    for (int k = 1; k <= m.Ebenen; ++k) verschoben = verschoben || !ebene[static_cast<std::size_t>(k - 1)].Rechtsbündig;
    if (verschoben) {
        n.Verschoben = true;
        n.Grund = QStringLiteral("In der Ordnungszahl %1 stehen die Ziffern nicht rechtsbündig an den Stellen der "
                                 "Maske '%2' der D83-Datei.")
                      .arg(wie, m.Stellen);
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
            return n;
        }
        if (position.Wert == 0) {
            n.Grund = QStringLiteral("In der Ordnungszahl %1 ist die Positionsnummer gleich 0.").arg(wie);
            return n;
        }
        n.Position = position.Wert;
    }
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

// Why a position of ebenen levels cannot be billed under the project's
// mask: its number would be filled with zeros or cut.
QString Ebenen_Grund(int ebenen, const OZ_Maske& maske, const QString& projekt_maske)
{
    if (ebenen == maske.Ebenen) return QString();
    if (ebenen == 0)
        return QStringLiteral("Das LV hat keine Bereiche, die 'Maske der Ordnungszahl' des Projekts ('%1') verlangt "
                              "aber %2 Ebenen: eine Position ohne Bereich kann nur unter einer Maske ohne Ebenen "
                              "(z. B. 'PPPP') übernommen werden.")
            .arg(projekt_maske)
            .arg(maske.Ebenen);
    return QStringLiteral("Die Ordnungszahl hat %1 Ebenen, die 'Maske der Ordnungszahl' des Projekts ('%2') "
                          "verlangt %3.")
        .arg(ebenen)
        .arg(projekt_maske)
        .arg(maske.Ebenen);
}

// Whether the file writes its numbers as parts separated by blanks, whatever
// its mask says ("21 1 2 3" for position 3 of area 1.2 under "1122PPP"):
// then a number holds digits apart by blanks that do not stand right-aligned
// at the mask's places, and the file is read by its parts, as it always was.
// A number the mask cannot read for another reason (a letter, a level of 0)
// is told as such.
bool Lose_Geschrieben(const QByteArray& bytes, const D83_Kodierung& kodierung, const D83_Maske& maske)
{
    static const QRegularExpression teile(QStringLiteral("^\\d+( +\\d+)+$"));
    bool lose = false;
    Zeilen(bytes, kodierung.Marke, [&](QByteArrayView z) {
        if (z.size() < 3 || (z[0] != '1' && z[0] != '2') || z[1] != '1') return true;
        const QString feld = Feld_Roh(z, 3, 9, kodierung.Utf8);
        if (!Nummer_Lesen(feld, maske, z[0] == '1').Verschoben) return true;
        lose = teile.match(feld.trimmed()).hasMatch();
        return !lose;
    });
    return lose;
}

// Reads the records by the file's own mask.
void Nach_Maske_Bauen(const QByteArray& bytes, const D83_Kodierung& kodierung, const D83_Maske& datei_maske,
                      const QString& oz_maske, D83_Baum& baum)
{
    const OZ_Maske maske = OZ_Maske_Lesen(oz_maske);
    const QString vier = QStringLiteral("    ");
    const bool utf8 = kodierung.Utf8;
    QString bereich;         // the current area's dotted OZ
    QString bereich_feld;    // its field as the file holds it
    QString bereich_grund;   // why its number cannot be read
    QString position;        // the current position's dotted OZ
    QString position_grund;  // why it cannot be read or taken
    bool position_fehler = false;
    bool position_da = false;    // a record 21 stands before this short text
    int32_t position_knoten = -1;  // its node, once its first short text made it
    int32_t zeile = 0;
    const auto eigener_schlüssel = [&](const QString& feld) {
        // Never a dotted number, so never found as another node's parent.
        return QStringLiteral("_?") + QString::number(zeile) + QLatin1Char('?') + feld.trimmed();
    };
    Zeilen(bytes, kodierung.Marke, [&](QByteArrayView z) {
        ++zeile;
        if (baum.Leer) baum.Leer = std::all_of(z.begin(), z.end(), [](char c) { return c == ' ' || c == '\t'; });
        if (z.size() < 3) return true;
        const char a = z[0], b = z[1];
        if (a == '1' && b == '1') {
            bereich_feld = Feld_Roh(z, 3, 9, utf8);
            const Nummer n = Nummer_Lesen(bereich_feld, datei_maske, true);
            bereich_grund = n.Grund;
            bereich = n.Grund.isEmpty() ? Ebenen_Punkte(n, maske) : QString();
        } else if (a == '1' && b == '2') {
            const QString text = Feld(z, 3, 71, utf8);
            if (!bereich_grund.isEmpty()) {
                const int32_t k = Hinzufügen(baum, eigener_schlüssel(bereich_feld),
                                             bereich_feld.trimmed() + vier + text, -1, true);
                if (k >= 0) {
                    baum.Knoten[static_cast<std::size_t>(k)].Fehler = true;
                    baum.Knoten[static_cast<std::size_t>(k)].Grund = bereich_grund;
                }
                return true;
            }
            // An area whose upper area the file lacks stands at the root:
            // its positions are the tender's all the same.
            const int32_t eltern = std::max(Eltern_Von(baum, bereich), -1);
            const int32_t k = Hinzufügen(baum, QLatin1Char('_') + bereich, bereich + vier + text, eltern, true);
            if (k >= 0) baum.Knoten[static_cast<std::size_t>(k)].wählbar = bereich.contains(QLatin1Char('.'));
        } else if (a == '2' && b == '1') {
            const QString feld = Feld_Roh(z, 3, 9, utf8);
            const Nummer n = Nummer_Lesen(feld, datei_maske, false);
            position_da = true;
            position_knoten = -1;
            position_fehler = !n.Grund.isEmpty();
            position_grund = n.Grund;
            if (position_fehler) {
                position = feld.trimmed();
                return true;
            }
            position = Ebenen_Punkte(n, maske);
            if (!position.isEmpty()) position += QLatin1Char('.');
            position += OZ_Teil(n.Position, maske.Position > 0 ? maske.Position : 1);
            position_grund = Ebenen_Grund(n.Ebenen, maske, oz_maske);
            bereich = Ebenen_Punkte(n, maske);
        } else if (a == '2' && b == '5') {
            const QString text = Feld(z, 3, 71, utf8);
            if (position_knoten >= 0) {
                baum.Knoten[static_cast<std::size_t>(position_knoten)].Text += QLatin1Char(' ') + text;
                return true;
            }
            if (!position_da) {
                position_fehler = true;
                position = QString();
                position_grund = QStringLiteral("Vor diesem Kurztext steht keine Position (Satz 21).");
            }
            // Beside its area, under the area one level up (at the root
            // after a first-level area); a number the mask cannot give
            // stands where its area's positions stand.
            const int32_t eltern = std::max(Eltern_Von(baum, bereich), -1);
            QString schlüssel = QLatin1Char('_') + position;
            QString grund = position_grund;
            if (position_fehler || baum.Index.contains(schlüssel)) {
                if (!position_fehler)
                    grund = QStringLiteral("Die Ordnungszahl %1 steht im LV schon bei einer anderen Position.")
                                .arg(position);
                schlüssel = eigener_schlüssel(position);
            }
            position_knoten = Hinzufügen(baum, schlüssel, position + vier + text, eltern, false);
            if (position_knoten >= 0) {
                D83_Knoten& k = baum.Knoten[static_cast<std::size_t>(position_knoten)];
                k.Fehler = position_fehler;
                k.Grund = grund;
                k.wählbar = grund.isEmpty();
            }
        }
        return true;
    });
}

// Reads the records by blank-separated parts, for a file without a valid
// mask of its own.
void Nach_Teilen_Bauen(const QByteArray& bytes, const D83_Kodierung& kodierung, const QString& oz_maske,
                       D83_Baum& baum)
{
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
            const int32_t k = Hinzufügen(baum, QLatin1Char('_') + bereich, bereich + vier + Feld(z, 3, 71, utf8),
                                         eltern, true);
            if (k >= 0) baum.Knoten[static_cast<std::size_t>(k)].wählbar = bereich.contains(QLatin1Char('.'));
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
            const int32_t k = Hinzufügen(baum, schlüssel, oz + vier + text, eltern, false);
            if (k < 0) return true;
            D83_Knoten& knoten = baum.Knoten[static_cast<std::size_t>(k)];
            // A position outside every area (a tender without areas) names
            // no level: under a mask with levels its number would be billed
            // as level 0.
            knoten.wählbar = !oz.isEmpty() && (oz.contains(QLatin1Char('.')) || maske.Ebenen == 0);
            if (!oz.contains(QLatin1Char('.'))) knoten.Grund = Ebenen_Grund(0, maske, oz_maske);
        }
        return true;
    });
}

}  // namespace

D83_Ergebnis D83_Baum_Bauen(const QByteArray& bytes, const QString& oz_maske, D83_Baum& baum)
{
    baum = D83_Baum();
    const D83_Kodierung kodierung = Kodierung_Von(bytes);
    if (!Ist_D83(bytes, kodierung)) return D83_Ergebnis::Kein_D83;
    bool gefunden = false;
    const D83_Maske datei_maske = D83_Maske_Lesen(Kopf_Feld(bytes, kodierung, "00", 63, 9, gefunden));
    if (gefunden && datei_maske.Gültig && !Lose_Geschrieben(bytes, kodierung, datei_maske))
        Nach_Maske_Bauen(bytes, kodierung, datei_maske, oz_maske, baum);
    else
        Nach_Teilen_Bauen(bytes, kodierung, oz_maske, baum);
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

D83_Ergebnis D83_Kopf_Lesen(const QString& pfad, D83_Kopf feld, QString& wert, bool& gefunden, QString& meldung)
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
    wert = D83_Kopf_Wert(bytes, feld, gefunden);
    return D83_Ergebnis::Gelesen;
}

const char* D83_Kopf_Satz(D83_Kopf feld) { return feld == D83_Kopf::Überschrift ? "01" : "00"; }

QString D83_Kopf_Wert(const QByteArray& bytes, D83_Kopf feld, bool& gefunden)
{
    const D83_Kodierung kodierung = Kodierung_Von(bytes);
    bool hat_kopf = false;
    const bool ausgabe_90 = Kopf_Feld(bytes, kodierung, "00", 72, 2, hat_kopf) == QLatin1String("90");
    switch (feld) {
    case D83_Kopf::Auftrag: return Kopf_Feld(bytes, kodierung, "00", 29, 8, gefunden);
    case D83_Kopf::Überschrift: return Kopf_Feld(bytes, kodierung, "01", 3, ausgabe_90 ? 40 : 48, gefunden);
    case D83_Kopf::OZ_Maske: return Kopf_Feld(bytes, kodierung, "00", 63, ausgabe_90 ? 9 : 11, gefunden);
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
    const QString f = Str_Trim(feld);
    const QString wie = QStringLiteral(" Die 'Maske der Ordnungszahl' der D83-Datei ('") + f + QStringLiteral("') ");
    if (f.isEmpty()) {
        m.Grund = wie + QStringLiteral("ist leer.");
        return m;
    }
    for (const QChar c : f)
        if (!QStringLiteral("1234PI0 ").contains(c)) {
            m.Grund = wie + QStringLiteral("enthält das Zeichen '") + c +
                      QStringLiteral("': eine Maske kennt nur die Zeichen 1 bis 4 (Ebenen), P (Position), "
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
    for (const QChar c : m.Stellen) {
        const int s = c == u'P' ? 5 : c == u'I' ? 6 : c == u'0' ? 7 : c.unicode() - u'0';
        const bool weiter = s == stufe || (s > stufe && (s > 4 || s == stufe + 1));
        if (!weiter || (s == 6 && stufe == 6)) {
            m.Grund = wie + QStringLiteral("hat ihre Stellen nicht in der Folge Ebenen (1 bis 4), Position (P), "
                                           "Index (I), freie Stellen (0).");
            return m;
        }
        if (s >= 5 && stufe < 5 && s != 5) {
            m.Grund = wie + QStringLiteral("hat keine Stelle für die Positionsnummer (P).");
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
