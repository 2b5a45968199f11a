#pragma once
// A D83 file of 50,000 positions for the benchmarks: 500 areas of two levels
// with 100 positions of two short-text lines each, its numbers as parts
// separated by blanks; and the same tender as a GAEB 90 file filled with
// zeros under its own mask "1122PPP00"; and a malformed one of 33 MB: one
// position followed by 400,000 short-text records.
#include <QByteArray>

inline QByteArray Bench_D83_Datei()
{
    QByteArray d = "00                          AUFTRAG                           1122PPP    \r\n";
    int n = 0;
    for (int a = 1; a <= 5; ++a) {
        d += "11 " + QByteArray::number(a) + "\r\n12Bereich " + QByteArray::number(a) + "\r\n";
        for (int b = 1; b <= 100; ++b) {
            d += "11 " + QByteArray::number(a) + " " + QByteArray::number(b) + "\r\n12Titel\r\n";
            for (int p = 1; p <= 100; ++p, ++n) {
                d += "21 " + QByteArray::number(a) + " " + QByteArray::number(b) + " " + QByteArray::number(p) +
                     "\r\n25Kurztext der Position " + QByteArray::number(n) + "\r\n25zweite Zeile\r\n";
            }
        }
    }
    return d;
}

inline QByteArray Bench_D83_Gaeb90()
{
    const auto zahl = [](int wert, int breite) { return QByteArray::number(wert).rightJustified(breite, '0'); };
    QByteArray d = "00        83L" + QByteArray(49, ' ') + "1122PPP0090\r\n";
    int n = 0;
    for (int a = 1; a <= 5; ++a) {
        d += "11" + zahl(a, 2) + "       N\r\n12Bereich " + QByteArray::number(a) + "\r\n";
        for (int b = 1; b <= 100; ++b) {
            d += "11" + zahl(a, 2) + zahl(b, 2) + "     N\r\n12Titel\r\n";
            for (int p = 1; p <= 100; ++p, ++n)
                d += "21" + zahl(a, 2) + zahl(b, 2) + zahl(p, 3) + "  NNN\r\n25Kurztext der Position " +
                     QByteArray::number(n) + "\r\n25zweite Zeile\r\n";
        }
    }
    return d;
}

inline QByteArray Bench_D83_Langer_Kurztext()
{
    QByteArray d = "00        83L" + QByteArray(49, ' ') +
                   "1122PPP0090\r\n11 1\r\n12Bereich\r\n11 1 1\r\n12Titel\r\n"
                   "21 1 1 1\r\n";
    const QByteArray satz = QByteArray("25Kurztext").leftJustified(74, ' ') + "000000\r\n";
    d.reserve(d.size() + 400000 * satz.size());
    for (int i = 0; i < 400000; ++i) d += satz;
    return d;
}
