#pragma once
// A D83 file of 50,000 positions for the benchmarks: 500 areas of two levels
// with 100 positions of two short-text lines each.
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
