#pragma once
// The GAEB D83 reference file (GAEB 90, data phase 83) as the system reads
// it: fixed-column records in code page 850 (or in Windows-1252 or UTF-8,
// where another program or an editor saved them so: common/Codepage.h tells
// which), one per line, runs of blanks an editor turned into tabs expanded
// again, the header values and the tree of areas and positions for the
// position picker.
//
// A position number (OZ, columns 3-11 of records 11 and 21) has no
// separators: the file's own mask (record 00, columns 63-71) says which
// places hold which level, the position and its index, and within each part
// the digits stand right-aligned behind zeros or blanks. Where record 00
// holds such a mask, each number is read as its digits stand: cut by it
// where they stand at its places, else by its blank-separated parts where
// those give every level of the mask and the position; any other is
// refused with where its digits stand, never completed with the levels of
// another record. A file without a valid mask is read by parts throughout,
// as older files were written, and is told so (D83_Baum::Maske_Hinweis). Lines of
// blanks, NUL bytes or ^Z are no records and are skipped.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <cstdint>
#include <vector>

// A node for every area (record 11) and position (record 21) of the file,
// whether or not a text record follows it.
struct D83_Knoten {
    QString Schlüssel;  // "_" + dotted OZ
    // Dotted OZ, four blanks, area text or short text; "(ohne Bezeichnung)"
    // or "(ohne Kurztext)" where the file gives none.
    QString Text;
    int32_t Eltern = -1;   // index of the parent node, -1 for a root node
    int32_t Tiefe = 0;     // 0 for a root node
    bool Bereich = false;  // area node: bold, picture "close"
    // The number is none the file gives (a letter in a level, a level or
    // position of 0, an area deeper than the mask's levels), another
    // node's, or one with an index, which no number of the project holds:
    // it stands only in the node's text, never as a position number.
    bool Fehler = false;
    // Why the node cannot be taken, told in the picker and by korvat_export;
    // "" for a node that can, and for a first-level area, which never can.
    QString Grund;
    std::vector<int32_t> Kinder;  // in file order
    // The OZ a choice of this node gives: the key without its "_".
    QString OZ() const { return Schlüssel.mid(1); }
    bool Wählbar() const { return wählbar; }
    bool wählbar = false;  // set where the node is built, with Grund
};

struct D83_Baum {
    std::vector<D83_Knoten> Knoten;
    std::vector<int32_t> Wurzeln;   // root nodes in file order
    QHash<QString, int32_t> Index;  // key -> node
    // No line holds more than blanks (0 bytes, line ends only): the picker
    // shows an empty tender, korvat_export refuses it.
    bool Leer = true;
    // The position records (21) read: a file without one offers nothing to
    // take, and korvat_export refuses it.
    int32_t Positionen = 0;
    // Of the file as a whole, in German: why it yields no position (it is
    // empty, it holds no record 21), or that none of its positions has a
    // short text; "" otherwise.
    QString Hinweis;
    // Of the file's own mask: that the file has no record 00, or that its
    // mask breaks the exchange rules (the mask named), and so its numbers
    // are read by their blank-separated parts; "" otherwise.
    QString Maske_Hinweis;
    // Which code page the texts were read in where it is not code page 850
    // as the exchange format has it (Windows-1252), or that it could not be
    // told; "" otherwise.
    QString Codepage_Hinweis;
    // That a line's tabs make no record however they are expanded (the line
    // named); "" otherwise.
    QString Tab_Hinweis;
    int32_t Suchen(const QString& schlüssel) const { return Index.value(schlüssel, -1); }
};

enum class D83_Ergebnis : uint8_t {
    Gelesen,
    Nicht_Lesbar,  // missing, no regular file, or a read failed
    Zu_Groß,       // larger than D83_Max_Bytes
    Kein_D83,
};

// The tree from the file's bytes, its dotted numbers written in the widths of
// the project's OZ mask. Nodes below the first level can be taken where
// their number is the tender's and a position's levels are the mask's; a
// tender without areas (a mask without levels) gives positions without a
// ".", which can be taken only where the project's mask has no levels
// either. Bytes that are not a D83 file give Kein_D83 and an empty tree.
D83_Ergebnis D83_Baum_Bauen(const QByteArray& bytes, const QString& oz_maske, D83_Baum& baum);
// The largest reference file read (64 MiB; a tender of 50,000 positions is
// a few MiB).
inline constexpr qint64 D83_Max_Bytes = 64ll * 1024 * 1024;
// The same from a file; Nicht_Lesbar when it cannot be read or is no regular
// file, Zu_Groß when it is larger than D83_Max_Bytes (the message names the
// limit). meldung gets the German message for every result but Gelesen. A
// byte order mark before the first record is not part of it.
D83_Ergebnis D83_Baum_Lesen(const QString& pfad, const QString& oz_maske, D83_Baum& baum, QString& meldung);
// Its two steps: the file's bytes by the same rules (Gelesen, Nicht_Lesbar
// or Zu_Groß with its message), and the message for bytes that
// D83_Baum_Bauen finds to be no D83 file, naming what they are where that
// can be told: a tender in the GAEB 2000 or the GAEB XML format, records of
// 80 columns without line ends, other XML.
D83_Ergebnis D83_Datei_Lesen(const QString& pfad, QByteArray& bytes, QString& meldung);
QString D83_Kein_D83_Meldung(const QString& pfad, const QByteArray& bytes);
// The project names a reference file that is not there: the message and
// its title, the same in the window and, on standard error, in a batch run.
QString D83_Fehlt_Meldung(const QString& pfad);
inline const QString D83_Titel = QStringLiteral("D83-Referenz-Datei");

// The file's own OZ mask read place by place: "1" to "4" a level, "P" the
// position, "I" its index, "0" (or a blank) an unused place. Valid where it
// holds only these, at least one "P", the levels from 1 on without a gap,
// each in one run, then the positions, then at most one index, then unused
// places only.
struct D83_Maske {
    QString Stellen;  // nine places, blanks as "0"
    int Ebenen = 0;
    bool Gültig = false;
    // "" for a valid mask, else why it is none, in German.
    QString Grund;
    // The mask as the project holds it: the places of the levels and the
    // position ("1122PPPPI" gives "1122PPPP").
    QString Für_Projekt() const;
};
D83_Maske D83_Maske_Lesen(const QString& feld);

// The header values the parameter page takes from the file. The order
// designation stands in columns 29-36 of record 00; the OZ mask in columns
// 63-71 and the heading (LVBEZ) in columns 3-42 of record 01 where columns
// 72-73 of record 00 name the edition of 1990 ("90"), which put the
// edition and the tender's date right behind them. A file that names no
// edition is read in columns 63-73 and 3-50.
enum class D83_Kopf : uint8_t { Auftrag, Überschrift, OZ_Maske };
// The value, decoded and trimmed; found false when the file has no such
// record.
QString D83_Kopf_Wert(const QByteArray& bytes, D83_Kopf feld, bool& gefunden);
// A header value read from the file by the same rules: Gelesen with found
// telling whether there was one; otherwise the result and message of
// D83_Baum_Lesen.
D83_Ergebnis D83_Kopf_Lesen(const QString& pfad, D83_Kopf feld, QString& wert, bool& gefunden, QString& meldung);
// The record type a header value stands in ("00" or "01").
const char* D83_Kopf_Satz(D83_Kopf feld);
