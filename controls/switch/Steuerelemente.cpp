/*
 * Small conversions between stored values and their parts or text.
 */
#include "controls/switch/Steuerelemente.h"

#include <cmath>

void Split_RGB(int32_t& color, int16_t& red, int16_t& green, int16_t& blue)
{
    // Unsigned, so that a system colour with its top bit set shifts cleanly. 0xFF8040 gives red
    // 64, green 128 and blue 255.
    const auto c = static_cast<uint32_t>(color);
    red = static_cast<int16_t>(c & 0xFF);
    green = static_cast<int16_t>((c >> 8) & 0xFF);
    blue = static_cast<int16_t>((c >> 16) & 0xFF);
}

QString Num_To_Text(double value)
{
    // Also catches negative zero, which would otherwise carry a sign.
    if (value == 0) return QStringLiteral("0");
    QString s = Ole_Number_Text(value, 15).toUpper();
    // "0.5" -> ".5", "-0.5" -> "-.5"
    if (s.startsWith(QLatin1String("0.")))
        s.remove(0, 1);
    else if (s.startsWith(QLatin1String("-0.")))
        s.remove(1, 1);
    // Exponent without leading zeros: "1E+020" never appears, "1E+20" does.
    const int e = s.indexOf(QLatin1Char('E'));
    // Leading zeros go only while more than two digits remain: "1E+020" becomes "1E+20", but
    // "1E-05" stays. The character after the E is taken to be the sign.
    if (e >= 0) {
        QString mantissa = s.left(e), exponent = s.mid(e + 1);
        const QChar sign = exponent.at(0);
        QString digits = exponent.mid(1);
        while (digits.size() > 2 && digits.startsWith(QLatin1Char('0'))) digits.remove(0, 1);
        s = mantissa + QLatin1Char('E') + sign + digits;
    }
    return s;
}
