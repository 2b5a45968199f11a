#pragma once
// Project files as a copy from a stick pulled too early or a sync that
// stopped part-way leaves them, made from the bytes of a whole file (the
// sample project), and whole files beside them: every program that reads
// a project refuses the first and opens the second.
#include <QByteArray>
#include <QString>

#include <vector>

struct Projekt_Fassung {
    QString Name;  // what the case is, for the test's message
    QByteArray Inhalt;
};

// Where text begins after the n-th line end that follows marke.
inline qsizetype Nach_Zeilen(const QByteArray& text, const char* marke, int n)
{
    qsizetype at = text.indexOf(marke);
    for (int i = 0; i < n && at >= 0; ++i) at = text.indexOf("\r\n", at) + 2;
    return at;
}

// ganz cut short: mid-line at several places (the first 16,800 bytes, a
// quarter, three quarters, 99 %), at a record's end before the last line's
// sections, at a line end inside a manhole and inside the header, in the
// header's count of lines, at a line end inside the last section, in a
// key of the last section and in a section header.
inline std::vector<Projekt_Fassung> Gekürzte_Projekte(const QByteArray& ganz)
{
    const qsizetype n = ganz.size();
    const qsizetype letzte = ganz.lastIndexOf("[Strang_3_Haltung 3]");
    return {
        {QStringLiteral("16800 Bytes"), ganz.left(16800)},
        {QStringLiteral("25 %"), ganz.left(n / 4)},
        {QStringLiteral("75 %"), ganz.left(n * 3 / 4)},
        {QStringLiteral("99 %"), ganz.left(n * 99 / 100)},
        {QStringLiteral("vor den Haltungen des letzten Strangs"), ganz.left(ganz.indexOf("[Strang_3_Haltung 1]"))},
        {QStringLiteral("in einem Schacht"), ganz.left(Nach_Zeilen(ganz, "[Strang_2_Schacht 2]", 5))},
        {QStringLiteral("im Kopf"), ganz.left(Nach_Zeilen(ganz, "[Parameter-Haltung]", 3))},
        {QStringLiteral("in der Zahl der Stränge"), ganz.left(ganz.indexOf("Strang_Anzahl=") + 5)},
        {QStringLiteral("am Zeilenende in der letzten Haltung"), ganz.left(ganz.indexOf("\r\nHA_OZ=", letzte) + 2)},
        {QStringLiteral("in einem Schlüssel der letzten Haltung"), ganz.left(ganz.indexOf("Frost_OZ=", letzte) + 3)},
        {QStringLiteral("in einem Abschnittskopf"), ganz.left(letzte + 10)},
    };
}

// ganz's first line as the old generation wrote a project: version 2, its
// sections and manholes without the line in their names, counted in
// "[Allgemein]".
inline QByteArray Alte_Generation(const QByteArray& ganz)
{
    const qsizetype parameter = ganz.indexOf("[Parameter-Allgemein]");
    const qsizetype strang1 = ganz.indexOf("[Strang_1]");
    const qsizetype schacht1 = ganz.indexOf("[Strang_1_Schacht 1]");
    QByteArray linie = ganz.mid(schacht1, ganz.indexOf("[Strang_2]") - schacht1);
    linie.replace("[Strang_1_Schacht ", "[Schacht ").replace("[Strang_1_Haltung ", "[Haltung ");
    return "[File]\r\nVersion=2\r\n\r\n[Allgemein]\r\nAnzahl_Haltung=" + QByteArray::number(linie.count("[Haltung ")) +
           "\r\nCurrent_Index=1\r\n\r\n" + ganz.mid(parameter, strang1 - parameter) + linie;
}

// ganz, ganz without its final line ends, and the old generation's file.
inline std::vector<Projekt_Fassung> Ganze_Projekte(const QByteArray& ganz)
{
    QByteArray ohne_ende = ganz;
    while (ohne_ende.endsWith("\r\n")) ohne_ende.chop(2);
    return {
        {QStringLiteral("ganz"), ganz},
        {QStringLiteral("ohne letztes Zeilenende"), ohne_ende},
        {QStringLiteral("alte Generation"), Alte_Generation(ganz)},
    };
}
