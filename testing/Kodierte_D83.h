#pragma once
// One small tender (GAEB D83) as the programs that make them save it: in
// code page 850 as the exchange format has it, with CR LF or LF, in UTF-8
// with and without a byte-order mark, a mark before code page 850 bytes,
// and one of ASCII letters only. Each reads as the same tender: its heading
// and the tree of the position picker (korvat_export d83 prints that tree).
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

struct D83_Fassung {
    const char* name;
    QByteArray bytes;
    QString Überschrift;  // the "01" record's text (columns 3 to 50)
    QStringList Baum;     // per node: depth, OZ and text, joined by "|"
};

inline std::vector<D83_Fassung> D83_Wie_Programme_Sie_Schreiben()
{
    // The tender's lines, its letters as written; "ü", "ä" and "ß" are put
    // in by each form.
    const QStringList zeilen{
        QStringLiteral("00                          AUFTR-01                          1122PPP    "),
        QStringLiteral("01Kanalerneuerung Mühlweg, Straßenbau Süd"),
        QStringLiteral("11 1"),
        QStringLiteral("12Erdarbeiten für Kanäle"),
        QStringLiteral("11 1 2"),
        QStringLiteral("12Gräben"),
        QStringLiteral("21 1 2 3"),
        QStringLiteral("25Verfüllung Straße"),
    };
    // Code page 850 by its table: ü 81, ä 84, ß E1.
    const auto cp850 = [](QString z) {
        QByteArray b;
        for (const QChar c : z)
            b += c == u'ü' ? '\x81' : c == u'ä' ? '\x84' : c == u'ß' ? '\xE1' : static_cast<char>(c.unicode());
        return b;
    };
    const auto utf8 = [](const QString& z) { return z.toUtf8(); };
    const auto ascii = [&](QString z) {
        return z.replace(u'ü', QStringLiteral("ue"))
            .replace(u'ä', QStringLiteral("ae"))
            .replace(u'ß', QStringLiteral("ss"))
            .toLatin1();
    };
    const auto datei = [&](auto&& form, const char* ende) {
        QByteArray b;
        for (const QString& z : zeilen) b += form(z) + ende;
        return b;
    };
    const QString kopf = QStringLiteral("Kanalerneuerung Mühlweg, Straßenbau Süd");
    const QStringList baum{QStringLiteral("0|01|01    Erdarbeiten für Kanäle"),
                           QStringLiteral("1|01.02|01.02    Gräben"),
                           QStringLiteral("1|01.02.003|01.02.003    Verfüllung Straße")};
    QStringList baum_ascii;
    for (QString z : baum)
        baum_ascii << z.replace(u'ü', QStringLiteral("ue"))
                          .replace(u'ä', QStringLiteral("ae"))
                          .replace(u'ß', QStringLiteral("ss"));
    const QByteArray marke("\xEF\xBB\xBF");
    return {
        {"cp850 CR LF", datei(cp850, "\r\n"), kopf, baum},
        {"cp850 LF", datei(cp850, "\n"), kopf, baum},
        {"UTF-8 ohne Marke, CR LF", datei(utf8, "\r\n"), kopf, baum},
        {"UTF-8 mit Marke, LF", marke + datei(utf8, "\n"), kopf, baum},
        {"Marke vor cp850", marke + datei(cp850, "\r\n"), kopf, baum},
        {"nur ASCII", datei(ascii, "\r\n"), QStringLiteral("Kanalerneuerung Muehlweg, Strassenbau Sued"), baum_ascii},
    };
}
