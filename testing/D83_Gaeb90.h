#pragma once
// Tender files built record by record as the GAEB 90 exchange rules lay
// them out: 80 columns, the record type in 1-2, the record number in 75-80,
// record 00 with the data phase 83 in 11-12, the OZ mask in 63-71 and the
// edition "90" in 72-73, record 01 with the tender's name (3-42) and date
// (43-50), the position number in 3-11 of records 11 and 21 cut by the
// mask. Each habit of the programs that write such files is one file: zeros
// or blanks in front of a number, one place a level, an index place.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

struct D83_Satz {
    const char* typ;  // "11", "12", "21", "25", ...
    QByteArray rest;  // columns 3 on
};

// The file's records in code page 850 with CR LF, each 80 columns wide.
inline QByteArray D83_Gaeb90_Datei(const QByteArray& maske, const std::vector<D83_Satz>& sätze,
                                   const QByteArray& lv_name = "Kanalbau M\x81hlenweg",
                                   const QByteArray& ausgabe = "90")
{
    int nummer = 0;
    QByteArray datei;
    const auto satz = [&](QByteArray zeile) {
        zeile = zeile.leftJustified(74, ' ', true);
        zeile += QByteArray::number(++nummer).rightJustified(6, '0');
        datei += zeile + "\r\n";
    };
    QByteArray kopf = QByteArray("00").leftJustified(10, ' ') + "83L" + QByteArray("AUFTR-01").leftJustified(15, ' ');
    kopf = kopf.leftJustified(28, ' ') + "AUFTR-01";
    satz(kopf.leftJustified(62, ' ') + maske.leftJustified(9, ' ') + ausgabe);
    satz("01" + lv_name.leftJustified(40, ' ', true) + "28.06.90");
    for (const D83_Satz& s : sätze) satz(QByteArray(s.typ) + s.rest);
    satz("99");
    return datei;
}

// The same from groups of records (areas and positions with their texts).
inline QByteArray D83_Gaeb90_Gruppen(const QByteArray& maske, const std::vector<std::vector<D83_Satz>>& gruppen)
{
    std::vector<D83_Satz> sätze;
    for (const auto& g : gruppen) sätze.insert(sätze.end(), g.begin(), g.end());
    return D83_Gaeb90_Datei(maske, sätze);
}

// A position's record 21 (number, kinds "NNN", quantity, unit), and an
// area's record 11, each without its text record: as price files and test
// files of tender libraries hold them.
inline D83_Satz D83_Nur_Position(const QByteArray& oz)
{
    return {"21", oz.leftJustified(9, ' ') + "NNN" + QByteArray(9, ' ') + "00000010000" + "m   "};
}
inline D83_Satz D83_Nur_Bereich(const QByteArray& oz) { return {"11", oz.leftJustified(9, ' ') + "N"}; }

// A position: its record 21 and its short text.
inline std::vector<D83_Satz> D83_Position(const QByteArray& oz, const QByteArray& kurztext)
{
    return {D83_Nur_Position(oz), {"25", kurztext}};
}

inline std::vector<D83_Satz> D83_Bereich(const QByteArray& oz, const QByteArray& name)
{
    return {D83_Nur_Bereich(oz), {"12", name}};
}

// The file with the runs of blanks of each line turned into tabs at stops
// of stopp columns, as an editor does.
inline QByteArray D83_Mit_Tabs(const QByteArray& datei, int stopp)
{
    QByteArray aus;
    for (const QByteArray& zeile : datei.split('\n')) {
        if (!aus.isEmpty()) aus += '\n';
        const QByteArray z = zeile.endsWith('\r') ? zeile.chopped(1) : zeile;
        for (qsizetype i = 0; i < z.size(); i += stopp) {
            const QByteArray stück = z.mid(i, stopp);
            qsizetype n = stück.size();
            while (n > 0 && stück[n - 1] == ' ') --n;
            aus += stück.size() == stopp && stück.size() - n >= 2 ? stück.left(n) + '\t' : stück;
        }
        if (zeile.endsWith('\r')) aus += '\r';
    }
    return aus;
}

// A tender as another program and an editor leave it: its texts in
// Windows-1252, its mask in small letters, its blanks turned into tabs at
// every eighth column, and among its right-aligned numbers position 1.2.3
// written left-aligned without its dots ("123"). Read, it gives area 01,
// area 01.02 "Gräben", position 01.02.003 "Verfüllung" and "123" "Links",
// which cannot be taken.
inline QByteArray D83_Fremd_Geschrieben()
{
    std::vector<D83_Satz> sätze = D83_Bereich("01", "Erdarbeiten");
    for (const auto& t : {D83_Bereich("0102",
                                      "Gr\xE4"
                                      "ben"),
                          D83_Position("0102003",
                                       "Verf\xFC"
                                       "llung"),
                          D83_Position("123", "Links")})
        sätze.insert(sätze.end(), t.begin(), t.end());
    return D83_Mit_Tabs(D83_Gaeb90_Datei("1122ppp00", sätze, "Kanalbau M\xFChlenweg"), 8);
}

// Why "123" of D83_Fremd_Geschrieben cannot be taken: its digits stand at
// the places of levels 1 and 2, not right-aligned, the position's places
// are blank, and as one part it gives no level.
inline const QString D83_Fremd_Grund = QStringLiteral(
    "In der Ordnungszahl '123' steht in der Ebene 2 (Stellen 3 bis 4: '3 ') ein Leerzeichen hinter einer Ziffer; "
    "die Maske '1122PPP00' der D83-Datei verlangt die Ziffern dort rechtsbündig. Die Maske liest die Ebene 1 aus "
    "den Stellen 1 bis 2 ('12'), die Ebene 2 aus den Stellen 3 bis 4 ('3 ') und die Positionsnummer aus den "
    "Stellen 5 bis 7 ('   '). Durch Leerzeichen getrennt hat sie 1 Teil, die Maske verlangt 3: 2 Ebenen und die "
    "Positionsnummer.");
inline const QString D83_Windows_1252_Hinweis = QStringLiteral(
    "Die D83-Datei wurde in der Codepage Windows-1252 gelesen: ihre Umlaute stehen in dieser, nicht in "
    "Codepage 850.");

struct D83_Gewohnheit {
    const char* name;
    QByteArray maske;       // record 00's OZ mask
    QByteArray bytes;       // the file
    QString projekt_maske;  // the mask the picker writes the numbers in
    QStringList Baum;       // per node: depth, OZ and text, joined by "|"
};

// One small tender (area 1, its area 1.2, positions 1.2.3 and 1.2.10) as
// each habit writes it, and the tree every one of them gives.
inline std::vector<D83_Gewohnheit> D83_Wie_Ausschreibungen_Sie_Schreiben()
{
    const auto datei = [](const QByteArray& maske, std::vector<std::vector<D83_Satz>> teile) {
        std::vector<D83_Satz> sätze;
        for (auto& t : teile) sätze.insert(sätze.end(), t.begin(), t.end());
        return D83_Gaeb90_Datei(maske, sätze);
    };
    const QStringList baum_1122{QStringLiteral("0|01|01    Erdarbeiten"), QStringLiteral("1|01.02|01.02    Gräben"),
                                QStringLiteral("1|01.02.003|01.02.003    Aushub"),
                                QStringLiteral("1|01.02.010|01.02.010    Verfüllung")};
    return {
        {"Nullen vorn", "1122PPP00",
         datei("1122PPP00", {D83_Bereich("01", "Erdarbeiten"),
                             D83_Bereich("0102",
                                         "Gr\x84"
                                         "ben"),
                             D83_Position("0102003", "Aushub"), D83_Position("0102010", "Verf\x81llung")}),
         QStringLiteral("1122PPP"), baum_1122},
        {"Leerzeichen vorn", "1122PPP00",
         datei("1122PPP00", {D83_Bereich(" 1", "Erdarbeiten"),
                             D83_Bereich(" 1 2",
                                         "Gr\x84"
                                         "ben"),
                             D83_Position(" 1 2  3", "Aushub"), D83_Position(" 1 2 10", "Verf\x81llung")}),
         QStringLiteral("1122PPP"), baum_1122},
        {"eine Stelle je Ebene", "12PP00000",
         datei("12PP00000", {D83_Bereich("1", "Erdarbeiten"),
                             D83_Bereich("12",
                                         "Gr\x84"
                                         "ben"),
                             D83_Position("1203", "Aushub"), D83_Position("1210", "Verf\x81llung")}),
         QStringLiteral("1122PPP"), baum_1122},
        {"mit Index", "1122PPPPI",
         datei("1122PPPPI", {D83_Bereich("01", "Erdarbeiten"),
                             D83_Bereich("0102",
                                         "Gr\x84"
                                         "ben"),
                             D83_Position("01020003 ", "Aushub"), D83_Position("01020010 ", "Verf\x81llung")}),
         QStringLiteral("1122PPP"), baum_1122},
    };
}
