#pragma once
// How the lines of an INI file read, shared by the direct reads and writes
// (Ini.cpp) and the write of many entries at once (Ini_Eintraege.cpp).
#include <QByteArray>
#include <QString>
#include <QStringView>

// Reads the whole file. False when it is missing, cannot be opened or a read
// fails on the way.
bool Ini_Read_File(const QString& file, QByteArray& bytes);

struct Text_Kodierung;
// The text of an INI file's bytes, read as the cache reads them: by their
// encoding (Text_Kodierung_Erkennen, given back in kodierung), without the
// marks of the file's end (^Z, NUL) after its last line end.
QString Ini_Text_Von(const QByteArray& bytes, Text_Kodierung* kodierung = nullptr);

// Blanks and tabs are trimmed (an editor puts either around a "="); other
// spaces (a no-break space) belong to the name or value.
inline bool Ini_Blank(QChar c) { return c == u' ' || c == u'\t'; }
inline QStringView Ini_Trim_Blanks(QStringView s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && Ini_Blank(s[b])) ++b;
    while (e > b && Ini_Blank(s[e - 1])) --e;
    return s.mid(b, e - b);
}

// Section name of a header line (starting with "["), trimmed.
inline QStringView Ini_Header_Name(QStringView line)
{
    QStringView rest = line.mid(1);
    const qsizetype close = rest.indexOf(u']');
    if (close >= 0) rest = rest.left(close);
    return Ini_Trim_Blanks(rest);
}

// Section and key names compare without regard to case.
inline bool Ini_Same_Name(QStringView a, QStringView b)
{
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && a[i].toUpper() != b[i].toUpper()) return false;
    return true;
}
