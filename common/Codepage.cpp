#include "common/Codepage.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <array>
#include <cstdint>

namespace {

// Upper halves (0x80..0xFF); the lower half is ASCII in both.
constexpr char16_t Upper_1252[128] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152,
    0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122,
    0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, 0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6,
    0x00A7, 0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF, 0x00B0, 0x00B1, 0x00B2, 0x00B3,
    0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x00B9, 0x00BA, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF, 0x00C0,
    0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5, 0x00C6, 0x00C7, 0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD,
    0x00CE, 0x00CF, 0x00D0, 0x00D1, 0x00D2, 0x00D3, 0x00D4, 0x00D5, 0x00D6, 0x00D7, 0x00D8, 0x00D9, 0x00DA,
    0x00DB, 0x00DC, 0x00DD, 0x00DE, 0x00DF, 0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x00E7,
    0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED, 0x00EE, 0x00EF, 0x00F0, 0x00F1, 0x00F2, 0x00F3, 0x00F4,
    0x00F5, 0x00F6, 0x00F7, 0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x00FD, 0x00FE, 0x00FF,
};

constexpr char16_t Upper_850[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
    0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
    0x00BA, 0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x00C1, 0x00C2, 0x00C0, 0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x00A4, 0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE, 0x00CF, 0x2518, 0x250C,
    0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580, 0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4, 0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6,
    0x00A7, 0x00F7, 0x00B8, 0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,
};

// Reverse table: one byte per UTF-16 unit, '?' for what the set lacks
// (a surrogate pair thus becomes two '?').
struct Reverse_Table {
    std::array<uint8_t, 65536> byte{};
    explicit Reverse_Table(const char16_t (&upper)[128])
    {
        byte.fill(static_cast<uint8_t>('?'));
        for (int i = 0; i < 128; ++i) byte[static_cast<std::size_t>(i)] = static_cast<uint8_t>(i);
        for (int i = 0; i < 128; ++i) byte[upper[i]] = static_cast<uint8_t>(0x80 + i);
    }
};

const Reverse_Table& Reverse_1252()
{
    static const Reverse_Table t(Upper_1252);
    return t;
}

const Reverse_Table& Reverse_850()
{
    static const Reverse_Table t(Upper_850);
    return t;
}

QByteArray Encode(const QString& text, const Reverse_Table& table)
{
    QByteArray out(text.size(), Qt::Uninitialized);
    const char16_t* s = reinterpret_cast<const char16_t*>(text.utf16());
    char* d = out.data();
    for (qsizetype i = 0, n = text.size(); i < n; ++i) d[i] = static_cast<char>(table.byte[s[i]]);
    return out;
}

QString Decode(const char* bytes, qsizetype size, const char16_t (&upper)[128])
{
    QString out(size, Qt::Uninitialized);
    char16_t* d = reinterpret_cast<char16_t*>(out.data());
    const auto* s = reinterpret_cast<const unsigned char*>(bytes);
    for (qsizetype i = 0; i < size; ++i) d[i] = s[i] < 0x80 ? char16_t(s[i]) : upper[s[i] - 0x80];
    return out;
}

}  // namespace

QByteArray Ansi_Encode(const QString& text) { return Encode(text, Reverse_1252()); }
QString Ansi_Decode(const QByteArray& bytes) { return Decode(bytes.constData(), bytes.size(), Upper_1252); }
QString Ansi_Decode(const char* bytes, qsizetype size) { return Decode(bytes, size, Upper_1252); }
QByteArray Oem_Encode(const QString& text) { return Encode(text, Reverse_850()); }

namespace {

void Encode_Append(QByteArray& out, QStringView text, const Reverse_Table& table)
{
    const qsizetype start = out.size();
    out.resize(start + text.size());
    char* d = out.data() + start;
    const char16_t* s = reinterpret_cast<const char16_t*>(text.utf16());
    for (qsizetype i = 0, n = text.size(); i < n; ++i) d[i] = static_cast<char>(table.byte[s[i]]);
}

}  // namespace

char* Ansi_Encode_Into(char* ziel, QStringView text)
{
    const Reverse_Table& table = Reverse_1252();
    const char16_t* s = reinterpret_cast<const char16_t*>(text.utf16());
    const qsizetype n = text.size();
    qsizetype i = 0;
#if defined(__SSE2__)
    // Eight ASCII characters at a time are their own bytes.
    const __m128i hoch = _mm_set1_epi16(static_cast<short>(0xFF80));
    for (; i + 8 <= n; i += 8) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(x, hoch), _mm_setzero_si128())) != 0xFFFF) {
            for (qsizetype j = i; j < i + 8; ++j) ziel[j] = static_cast<char>(table.byte[s[j]]);
            continue;
        }
        _mm_storel_epi64(reinterpret_cast<__m128i*>(ziel + i), _mm_packus_epi16(x, x));
    }
#endif
    for (; i < n; ++i) ziel[i] = static_cast<char>(table.byte[s[i]]);
    return ziel + n;
}
void Oem_Encode_Append(QByteArray& out, QStringView text) { Encode_Append(out, text, Reverse_850()); }
QString Oem_Decode(const QByteArray& bytes) { return Decode(bytes.constData(), bytes.size(), Upper_850); }

QString Ansi_To_Oem(const QString& text) { return Ansi_Decode(Oem_Encode(text)); }
QString Oem_To_Ansi(const QString& text) { return Oem_Decode(Ansi_Encode(text)); }
