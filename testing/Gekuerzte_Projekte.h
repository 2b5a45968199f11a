#pragma once
// Project files as a copy from a stick pulled too early or a sync that
// stopped part-way leaves them, made from the bytes of a whole file (the
// sample project); files that hold no project, and the sample with records
// beyond its counts; whole files, also such as a hand or another tool
// writes them, and empty ones. Every program that reads a project refuses
// the cut and the damaged ones with their reason, opens the whole ones and
// takes an empty one for a new project.
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

struct Projekt_Fassung {
    QString Name;  // what the case is, for the test's message
    QByteArray Inhalt;
    QString Grund = {};  // a damaged one: the reason every program gives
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

// ganz, ganz without its final line ends, the old generation's file, ganz
// without a manhole record in the middle of its first line, and ganz whose
// last section lacks its key "aktiv" (all later keys there): records and
// keys missing where a cut leaves none.
inline std::vector<Projekt_Fassung> Ganze_Projekte(const QByteArray& ganz)
{
    QByteArray ohne_ende = ganz;
    while (ohne_ende.endsWith("\r\n")) ohne_ende.chop(2);
    QByteArray ohne_schacht = ganz;
    const qsizetype schacht = ganz.indexOf("[Strang_1_Schacht 3]");
    ohne_schacht.remove(schacht, ganz.indexOf("[Strang_1_Schacht 4]") - schacht);
    QByteArray ohne_aktiv = ganz;
    const qsizetype aktiv = ganz.indexOf("\r\naktiv=", ganz.lastIndexOf("[Strang_3_Haltung 3]")) + 2;
    ohne_aktiv.remove(aktiv, ganz.indexOf("\r\n", aktiv) + 2 - aktiv);
    return {
        {QStringLiteral("ganz"), ganz},
        {QStringLiteral("ohne letztes Zeilenende"), ohne_ende},
        {QStringLiteral("alte Generation"), Alte_Generation(ganz)},
        {QStringLiteral("ohne einen Schacht in der Mitte"), ohne_schacht},
        {QStringLiteral("letzte Haltung ohne aktiv"), ohne_aktiv},
    };
}

// Bytes of no kind, the same for every run.
inline QByteArray Zufallsbytes(int anzahl)
{
    QByteArray bytes(anzahl, Qt::Uninitialized);
    uint32_t x = 2463534242u;
    for (char& b : bytes) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        b = static_cast<char>(x >> 24);
    }
    return bytes;
}

// Files that hold bytes but none of a project's records (random bytes, ganz
// cut inside its first section, text files of other kinds), and ganz with a
// count lowered below the records it holds: each damaged, with its reason.
// A cut before the project's records, even within the first line's
// "[File]", is one reason.
inline std::vector<Projekt_Fassung> Beschädigte_Projekte(const QByteArray& ganz)
{
    const QString keine = QStringLiteral("Die Datei enthält keine Projektdaten.");
    const QString kopf = QStringLiteral("Die Datei ist unvollständig: sie endet vor den Daten des Projekts.");
    const qsizetype version = ganz.indexOf("Version=");
    // ganz with the count key=alt of the section that begins at sektion set to neu.
    auto gesenkt = [&ganz](const char* sektion, const QByteArray& alt, const QByteArray& neu) {
        QByteArray text = ganz;
        const qsizetype at = text.indexOf("\r\n" + alt + "\r\n", text.indexOf(sektion)) + 2;
        return text.replace(at, alt.size(), neu);
    };
    return {
        {QStringLiteral("4000 Zufallsbytes"), Zufallsbytes(4000), keine},
        {QStringLiteral("[Fi"), ganz.left(3), kopf},
        {QStringLiteral("mitten im Schlüssel Version"), ganz.left(version + 4), kopf},
        {QStringLiteral("mitten im Wert von Version"), ganz.left(version + 10), kopf},
        {QStringLiteral("nur [File]"), ganz.left(ganz.indexOf("\r\n") + 2), kopf},
        {QStringLiteral("ein Text"), QByteArray("Gemeinde Musterbach\r\nKanalerneuerung, 2. Bauabschnitt\r\n"), keine},
        {QStringLiteral("eine andere INI-Datei"), QByteArray("[Allgemein]\r\nFontName=Segoe UI\r\n"), keine},
        {QStringLiteral("Strang_Anzahl gesenkt"), gesenkt("[Allgemein]", "Strang_Anzahl=3", "Strang_Anzahl=2"),
         QStringLiteral("Die Datei enthält den Abschnitt [Strang_3], obwohl sie nur 2 Stränge nennt.")},
        {QStringLiteral("Anzahl_Haltung des ersten Strangs gesenkt"),
         gesenkt("[Strang_1]", "Anzahl_Haltung=5", "Anzahl_Haltung=4"),
         QStringLiteral("Die Datei enthält den Abschnitt [Strang_1_Schacht 6], obwohl sie für Strang 1 nur 4 "
                        "Haltungen und 5 Schächte nennt.")},
        {QStringLiteral("Anzahl_Haltung des letzten Strangs gesenkt"),
         gesenkt("[Strang_3]", "Anzahl_Haltung=3", "Anzahl_Haltung=2"),
         QStringLiteral("Die Datei enthält den Abschnitt [Strang_3_Schacht 4], obwohl sie für Strang 3 nur 2 "
                        "Haltungen und 3 Schächte nennt.")},
    };
}

// Files without anything: no byte, blank lines. Each opens as a new project
// under its name.
inline std::vector<Projekt_Fassung> Leere_Projekte()
{
    return {
        {QStringLiteral("0 Bytes"), QByteArray()},
        {QStringLiteral("Leerzeilen"), QByteArray("\r\n\r\n  \r\n\t\r\n\r\n")},
    };
}
