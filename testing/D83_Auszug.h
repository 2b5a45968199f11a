#pragma once
// The smallest tender a D83 reference file holds, in code page 850 as the
// file does (ü is 0x81, ä 0x84): the area 01 with the title 01.02 and its
// position 01.02.003 under the mask 1122PPP.
#include <QByteArray>

inline const QByteArray D83_Auszug =
    "00                          AUFTR-01                          1122PPP    \r\n"
    "11 1\r\n"
    "12Kanalbau\r\n"
    "11 1 2\r\n"
    "12Erdarbeiten f\x81r Kan\x84le\r\n"
    "21 1 2 3\r\n"
    "25Aushub Graben\r\n";
