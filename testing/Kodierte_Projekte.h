#pragma once
// Project files as text editors, old tools and damaged disks leave them,
// made from the bytes of a whole file in Windows-1252 (the sample project):
// the same project in UTF-8 and UTF-16, with a byte-order mark before its
// Windows-1252 bytes, with tabs where blanks may stand, with the marks of
// a file's end after it; and the file with NUL bytes inside. Every program
// that reads a project reads the first ones as the project the original
// holds and refuses the others, naming the line.
#include "testing/Gekuerzte_Projekte.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <gtest/gtest.h>

// ganz as text, by the table of Windows-1252 and not by the program's:
// the sample holds letters of Latin-1 and, of the 32 characters in which
// Windows-1252 differs from it, only the en dash (96).
inline QString Text_Aus_1252(const QByteArray& ganz)
{
    QString text = QString::fromLatin1(ganz);
    text.replace(QChar(0x96), QChar(0x2013));
    return text;
}

// text in UTF-16, little- or big-endian, with its byte-order mark or not.
inline QByteArray Als_Utf16(const QString& text, bool le, bool marke = true)
{
    QByteArray out;
    for (const QChar c : (marke ? QString(QChar(0xFEFF)) : QString()) + text) {
        const char hoch = static_cast<char>(c.unicode() >> 8), tief = static_cast<char>(c.unicode() & 0xFF);
        out += le ? tief : hoch;
        out += le ? hoch : tief;
    }
    return out;
}

// Every "key=value" line of ganz as key<TAB>=<TAB>value; with am_rand also
// a tab at the start and end of each header and entry, and each blank line
// a tab alone.
inline QByteArray Mit_Tabulatoren(const QByteArray& ganz, bool am_rand)
{
    QByteArray out;
    for (const QByteArray& zeile : ganz.split('\n')) {
        QByteArray z = zeile;
        const bool cr = z.endsWith('\r');
        if (cr) z.chop(1);
        const qsizetype gleich = z.indexOf('=');
        if (gleich > 0 && !z.startsWith('[')) z = z.left(gleich) + "\t=\t" + z.mid(gleich + 1);
        if (am_rand) z = z.isEmpty() ? QByteArray("\t") : "\t" + z + "\t";
        out += z + (cr ? "\r\n" : "\n");
    }
    out.chop(1);  // split gave an empty piece after the last line end
    return out;
}

// ganz (a whole project in Windows-1252 with CR LF) in the forms an editor
// saves it or a tool or a hand leaves it, each the same project.
inline std::vector<Projekt_Fassung> Projekte_Wie_Editoren_Sie_Schreiben(const QByteArray& ganz)
{
    const QString text = Text_Aus_1252(ganz);
    const QByteArray utf8 = text.toUtf8();
    return {
        {QStringLiteral("ganz"), ganz},
        {QStringLiteral("UTF-8 mit CR LF"), utf8},
        {QStringLiteral("UTF-8 mit LF"), QByteArray(utf8).replace("\r\n", "\n")},
        {QStringLiteral("UTF-8 mit Byte-Order-Mark"), "\xEF\xBB\xBF" + utf8},
        {QStringLiteral("UTF-16 LE mit Byte-Order-Mark"), Als_Utf16(text, true)},
        {QStringLiteral("UTF-16 BE mit Byte-Order-Mark"), Als_Utf16(text, false)},
        {QStringLiteral("Byte-Order-Mark vor Windows-1252"), "\xEF\xBB\xBF" + ganz},
        {QStringLiteral("Tabulatoren um ="), Mit_Tabulatoren(ganz, false)},
        {QStringLiteral("Tabulatoren am Zeilenanfang und -ende"), Mit_Tabulatoren(ganz, true)},
        {QStringLiteral("1A nach dem Ende"), ganz + "\x1A"},
        {QStringLiteral("00 nach dem Ende"), ganz + QByteArray(512, '\0')},
        {QStringLiteral("1A 0D 0A nach dem Ende"), ganz + "\x1A\r\n"},
        // Its three lines deleted by hand: the records are the current
        // generation's, so it is read as that, asked about as version 1.0.
        {QStringLiteral("ohne [File]"), ganz.mid(ganz.indexOf("[Allgemein]"))},
    };
}

// The line (counted from 1) in which byte at of text stands.
inline qsizetype Zeile_Von(const QByteArray& text, qsizetype at) { return text.left(at).count('\n') + 1; }

// ganz with NUL bytes where its text is, each damaged with the line of the
// first: 4,096 of them over its middle (as a damaged disk or an interrupted
// copy leaves them), and one in place of the point of a section's length.
inline std::vector<Projekt_Fassung> Projekte_Mit_Nullbytes(const QByteArray& ganz)
{
    auto grund = [](qsizetype zeile) {
        return QStringLiteral("Die Datei ist beschädigt: Zeile %1 enthält ein Nullbyte.").arg(zeile);
    };
    QByteArray block = ganz;
    const qsizetype mitte = ganz.size() / 2 - 2048;
    block.replace(mitte, 4096, QByteArray(4096, '\0'));
    QByteArray wert = ganz;
    const qsizetype punkt = ganz.indexOf("L\xE4nge=38.2\r\n") + 8;
    wert[punkt] = '\0';
    return {
        {QStringLiteral("4096 Nullbytes in der Mitte"), block, grund(Zeile_Von(ganz, mitte))},
        {QStringLiteral("ein Nullbyte im Wert von Länge"), wert, grund(Zeile_Von(ganz, punkt))},
    };
}

// ganz in UTF-8 with characters Windows-1252 lacks in two texts: the first
// line's name ends in " Ω", the first section's description in " ≤ 3 ‰"
// (‰ it holds).
inline QByteArray Mit_Fremden_Zeichen(const QByteArray& ganz)
{
    QString text = Text_Aus_1252(ganz);
    text.replace(QStringLiteral("Bezeichnung=Hauptsammler Lindenstraße\r\n"),
                 QStringLiteral("Bezeichnung=Hauptsammler Lindenstraße Ω\r\n"));
    const qsizetype b = text.indexOf(QStringLiteral("\r\nBeschreibung=")) + 2;
    const qsizetype e = text.indexOf(QStringLiteral("\r\n"), b);
    text.insert(e, QStringLiteral(" ≤ 3 ‰"));
    return text.toUtf8();
}

// Two project files record by record: each section with its lines.
inline void Datensätze_Gleich(const QByteArray& a, const QByteArray& b)
{
    const QList<QByteArray> da = a.split('['), db = b.split('[');
    for (qsizetype i = 0; i < std::min(da.size(), db.size()); ++i) {
        ASSERT_EQ(da[i].toStdString(), db[i].toStdString());
    }
    EXPECT_EQ(da.size(), db.size());
}
