#pragma once
// The GAEB D83 reference file (GAEB 90, data phase 83) as the system reads
// it: fixed-column records in code page 850 (or in UTF-8, where another
// program or an editor saved them so: common/Codepage.h tells which), one per
// line, the header values and the tree of areas and positions for the
// position picker.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <cstdint>
#include <vector>

struct D83_Knoten {
    QString Schlüssel;            // "_" + dotted OZ
    QString Text;                 // dotted OZ, four blanks, area text or short text
    int32_t Eltern = -1;          // index of the parent node, -1 for a root node
    int32_t Tiefe = 0;            // 0 for a root node
    bool Bereich = false;         // area node: bold, picture "close"
    std::vector<int32_t> Kinder;  // in file order
    // The OZ a choice of this node gives: the key without its "_".
    QString OZ() const { return Schlüssel.mid(1); }
    // Only nodes below the first level can be chosen.
    bool Wählbar() const { return !Schlüssel.isEmpty() && Schlüssel.contains(QLatin1Char('.')); }
};

struct D83_Baum {
    std::vector<D83_Knoten> Knoten;
    std::vector<int32_t> Wurzeln;   // root nodes in file order
    QHash<QString, int32_t> Index;  // key -> node
    // No line holds more than blanks (0 bytes, line ends only): the picker
    // shows an empty tender, korvat_export refuses it.
    bool Leer = true;
    int32_t Suchen(const QString& schlüssel) const { return Index.value(schlüssel, -1); }
};

enum class D83_Ergebnis : uint8_t {
    Gelesen,
    Nicht_Lesbar,  // missing, no regular file, or a read failed
    Zu_Groß,       // larger than D83_Max_Bytes
    Kein_D83,
};

// The tree from the file's bytes, level widths from the project's OZ mask.
// Bytes that are not a D83 file give Kein_D83 and an empty tree.
D83_Ergebnis D83_Baum_Bauen(const QByteArray& bytes, const QString& oz_maske, D83_Baum& baum);
// The largest reference file read (64 MiB; a tender of 50,000 positions is
// a few MiB).
inline constexpr qint64 D83_Max_Bytes = 64ll * 1024 * 1024;
// The same from a file; Nicht_Lesbar when it cannot be read or is no regular
// file, Zu_Groß when it is larger than D83_Max_Bytes (the message names the
// limit). meldung gets the German message for every result but Gelesen. A
// byte order mark before the first record is not part of it.
D83_Ergebnis D83_Baum_Lesen(const QString& pfad, const QString& oz_maske, D83_Baum& baum, QString& meldung);

// A header value: the field (1-based column, length) of the first record of
// the type, decoded and trimmed; found false when the file has no such record.
QString D83_Kopf_Wert(const QByteArray& bytes, const char* typ, int spalte, int länge, bool& gefunden);
// A header value read from the file by the same rules: Gelesen with found
// telling whether there was one; otherwise the result and message of
// D83_Baum_Lesen.
D83_Ergebnis D83_Kopf_Lesen(const QString& pfad, const char* typ, int spalte, int länge, QString& wert,
                            bool& gefunden, QString& meldung);
