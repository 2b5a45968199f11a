/*
 * Converts between Qt's UTF-16 strings and the bytes of Windows-1252 (Ansi), code page 850 (Oem),
 * UTF-8 and UTF-16. Two tables of upper halves drive the single-byte sets: decoding indexes them
 * directly, encoding uses reverse tables built from them on first use. Text_Kodierung_Erkennen
 * guesses form and mark from the bytes, and Text_Decode and Text_Encode take that result, so a
 * text can be written back in the form it was read in. Characters a single-byte set lacks become
 * '?' without an error; Ansi_Byte, Oem_Byte and Ansi_Fremd let a caller find them beforehand.
 */
#include "common/Codepage.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace {
namespace hier {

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

// The index is the byte minus 0x80, as in Upper_1252. The order of the entries is the mapping
// itself, and the reverse table is derived from it.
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
    // One entry for every value of a char16_t, so a lookup needs no range check.
    std::array<uint8_t, 65536> byte{};
    explicit Reverse_Table(const char16_t (&upper)[128])
    {
        // The fill has to come first, as the two loops then overwrite the entries the set does
        // have. With Upper_1252, whose first entry is 0x20AC, byte[0x20AC] becomes 0x80.
        byte.fill(static_cast<uint8_t>('?'));
        for (int i = 0; i < 128; ++i) byte[static_cast<std::size_t>(i)] = static_cast<uint8_t>(i);
        for (int i = 0; i < 128; ++i) byte[upper[i]] = static_cast<uint8_t>(0x80 + i);
    }
};

// Built on the first call and kept until the program ends; C++ guarantees that threads calling at
// the same time get one finished table.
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

// The result has as many bytes as the text has UTF-16 units: "10 €" in Windows-1252 gives the four
// bytes 31 30 20 80.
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
    // Read as unsigned: where char is signed, 0xE4 would be negative, pass the test for ASCII and
    // miss the table.
    const auto* s = reinterpret_cast<const unsigned char*>(bytes);
    for (qsizetype i = 0; i < size; ++i) d[i] = s[i] < 0x80 ? char16_t(s[i]) : upper[s[i] - 0x80];
    return out;
}

}  // namespace hier
}  // namespace

QByteArray Ansi_Encode(const QString& text) { return hier::Encode(text, hier::Reverse_1252()); }
QString Ansi_Decode(const QByteArray& bytes) { return hier::Decode(bytes.constData(), bytes.size(), hier::Upper_1252); }
QString Ansi_Decode(const char* bytes, qsizetype size) { return hier::Decode(bytes, size, hier::Upper_1252); }
QByteArray Oem_Encode(const QString& text) { return hier::Encode(text, hier::Reverse_850()); }

namespace {
namespace hier {

// Does the work of Encode at the end of an existing array, without a temporary one. The write
// pointer is taken after resize, which may move the data.
void Encode_Append(QByteArray& out, QStringView text, const Reverse_Table& table)
{
    const qsizetype start = out.size();
    out.resize(start + text.size());
    char* d = out.data() + start;
    const char16_t* s = reinterpret_cast<const char16_t*>(text.utf16());
    for (qsizetype i = 0, n = text.size(); i < n; ++i) d[i] = static_cast<char>(table.byte[s[i]]);
}

}  // namespace hier
}  // namespace

// Writes exactly text.size() bytes without a terminating zero and returns the position behind
// them, so calls can be chained. The caller provides the room at ziel.
char* Ansi_Encode_Into(char* ziel, QStringView text)
{
    const hier::Reverse_Table& table = hier::Reverse_1252();
    const char16_t* s = reinterpret_cast<const char16_t*>(text.utf16());
    const qsizetype n = text.size();
    qsizetype i = 0;
#if defined(__SSE2__)
    // Eight ASCII characters at a time are their own bytes.
    const __m128i hoch = _mm_set1_epi16(static_cast<short>(0xFF80));
    // The bound i + 8 <= n keeps the 16-byte load inside the text.
    for (; i + 8 <= n; i += 8) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        // The mask keeps bits 7 to 15 of each unit, and these are all zero only for values below
        // 0x80. One other character among the eight sends the whole block through the table.
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(x, hoch), _mm_setzero_si128())) != 0xFFFF) {
            for (qsizetype j = i; j < i + 8; ++j) ziel[j] = static_cast<char>(table.byte[s[j]]);
            continue;
        }
        // The pack narrows eight units to eight bytes, unchanged since all are below 0x80. Only
        // the low half is stored, so nothing is written beyond ziel + i + 8.
        _mm_storel_epi64(reinterpret_cast<__m128i*>(ziel + i), _mm_packus_epi16(x, x));
    }
#endif
    // Takes the last units, fewer than eight, or the whole text where SSE2 is not available.
    for (; i < n; ++i) ziel[i] = static_cast<char>(table.byte[s[i]]);
    return ziel + n;
}
void Oem_Encode_Append(QByteArray& out, QStringView text) { hier::Encode_Append(out, text, hier::Reverse_850()); }
QString Oem_Decode(const QByteArray& bytes) { return hier::Decode(bytes.constData(), bytes.size(), hier::Upper_850); }

// The byte of a character, or -1 if the set lacks it. In the table '?' stands both for itself and
// for a missing character, so the character decides: U'?' gives 0x3F, while U+2500 also finds '?'
// but gives -1.
int Ansi_Byte(char32_t zeichen)
{
    // Has to come before the lookup, as the table ends at 0xFFFF.
    if (zeichen > 0xFFFF) return -1;
    const uint8_t b = hier::Reverse_1252().byte[zeichen];
    return b == '?' && zeichen != U'?' ? -1 : b;
}

int Oem_Byte(char32_t zeichen)
{
    if (zeichen > 0xFFFF) return -1;
    const uint8_t b = hier::Reverse_850().byte[zeichen];
    return b == '?' && zeichen != U'?' ? -1 : b;
}

// Gives a plain substitute for a character, with three kinds of answer: a text to write instead
// (0x2026 gives "..."), an empty view for a character to be dropped (0x200B), and nullopt when
// there is no substitute here, as for 'A'. Control characters, tab and line feed among them,
// become a blank. The views point to literals and stay valid after the call.
std::optional<QStringView> Oem_Schlicht(char16_t zeichen)
{
    if (zeichen < 0x20 || (zeichen >= 0x7F && zeichen <= 0x9F)) return QStringView(u" ");
    struct Schlicht {
        char16_t zeichen;
        const char16_t* als;
    };
    static constexpr Schlicht tabelle[] = {
        {0x00A0, u" "},  {0x00AD, u""},   {0x02C6, u"^"},   {0x02DC, u"~"},   {0x2002, u" "},  {0x2003, u" "},
        {0x2004, u" "},  {0x2005, u" "},  {0x2006, u" "},   {0x2007, u" "},   {0x2008, u" "},  {0x2009, u" "},
        {0x200A, u" "},  {0x200B, u""},   {0x200C, u""},    {0x200D, u""},    {0x200E, u""},   {0x200F, u""},
        {0x2010, u"-"},  {0x2011, u"-"},  {0x2012, u"-"},   {0x2013, u"-"},   {0x2014, u"-"},  {0x2015, u"-"},
        {0x2018, u"'"},  {0x2019, u"'"},  {0x201A, u"'"},   {0x201B, u"'"},   {0x201C, u"\""}, {0x201D, u"\""},
        {0x201E, u"\""}, {0x201F, u"\""}, {0x2026, u"..."}, {0x2028, u" "},   {0x2029, u" "},  {0x202A, u""},
        {0x202B, u""},   {0x202C, u""},   {0x202D, u""},    {0x202E, u""},    {0x202F, u" "},  {0x2032, u"'"},
        {0x2033, u"\""}, {0x2039, u"'"},  {0x203A, u"'"},   {0x205F, u" "},   {0x2060, u""},   {0x2061, u""},
        {0x2062, u""},   {0x2063, u""},   {0x2064, u""},    {0x20AC, u"EUR"}, {0x2212, u"-"},  {0xFEFF, u""},
    };
    // The binary search below needs ascending order; an entry put in the wrong place stops the
    // build.
    static_assert(std::is_sorted(std::begin(tabelle), std::end(tabelle),
                                 [](const Schlicht& a, const Schlicht& b) { return a.zeichen < b.zeichen; }));
    const auto* t = std::lower_bound(std::begin(tabelle), std::end(tabelle), zeichen,
                                     [](const Schlicht& e, char16_t z) { return e.zeichen < z; });
    // lower_bound finds the first entry not below the character, which need not be the same one:
    // 0x2100 lands on 0x2212 and has to be refused.
    if (t != std::end(tabelle) && t->zeichen == zeichen) return QStringView(t->als);
    return std::nullopt;
}

// Index of the first unit from von on that Windows-1252 lacks, or -1. Testing for 0x80 and above
// keeps a real '?' from counting as missing. Half of a surrogate pair counts, as the table has no
// byte for it.
qsizetype Ansi_Fremd(QStringView text, qsizetype von)
{
    const hier::Reverse_Table& table = hier::Reverse_1252();
    const char16_t* s = reinterpret_cast<const char16_t*>(text.utf16());
    for (qsizetype i = von, n = text.size(); i < n; ++i)
        if (s[i] >= 0x80 && table.byte[s[i]] == '?') return i;
    return -1;
}

namespace {
namespace hier {

// Whether bytes are valid UTF-8 (no overlong forms, no surrogates, nothing
// beyond U+10FFFF); mehrbytig: at least one character of several bytes.
bool Gültiges_Utf8(const uchar* p, const uchar* e, bool& mehrbytig)
{
    mehrbytig = false;
    while (p < e) {
        // Eight ASCII bytes at a time.
        if (e - p >= 8) {
            uint64_t w;
            std::memcpy(&w, p, 8);
            // The top bit of all eight bytes is tested at once, whatever the byte order of the
            // machine. If one is set, the steps below go on byte by byte.
            if ((w & 0x8080808080808080ull) == 0) {
                p += 8;
                continue;
            }
        }
        const uchar c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        int folge;
        char32_t min;
        // C0 and C1 could only begin overlong forms, and 80 to BF are continuation bytes; both
        // fall through to the refusal.
        if (c >= 0xC2 && c <= 0xDF) {
            folge = 1;
            min = 0x80;
        } else if (c >= 0xE0 && c <= 0xEF) {
            folge = 2;
            min = 0x800;
        } else if (c >= 0xF0 && c <= 0xF4) {
            folge = 3;
            min = 0x10000;
        } else {
            return false;
        }
        // The character needs folge + 1 bytes, so one cut off at the end makes the text invalid
        // and p[k] stays inside it.
        if (e - p <= folge) return false;
        // The shift leaves the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for one, two or
        // three continuation bytes. C3 A4 gives 3, then 3 << 6 | 0x24 = 0xE4.
        char32_t cp = c & (0x3F >> folge);
        for (int k = 1; k <= folge; ++k) {
            if ((p[k] & 0xC0) != 0x80) return false;
            cp = cp << 6 | (p[k] & 0x3F);
        }
        // min catches overlong forms the lead byte does not betray: E0 80 80 comes out as 0, below
        // 0x800.
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        mehrbytig = true;
        p += folge + 1;
    }
    return true;
}

}  // namespace hier
}  // namespace

Oem_Seite Oem_Seite_Erkennen(QByteArrayView bytes)
{
    // The umlauts and ß of each code page: never letters in the other one
    // that a German text would hold (C4 is a box line in code page 850, 84
    // a low quote in Windows-1252).
    static constexpr uchar ansi[] = {0xC4, 0xD6, 0xDC, 0xE4, 0xF6, 0xFC, 0xDF};
    static constexpr uchar oem[] = {0x8E, 0x99, 0x9A, 0x84, 0x94, 0x81, 0xE1};
    bool hoch = false, a = false, o = false;
    for (const char z : bytes) {
        const auto c = static_cast<uchar>(z);
        if (c < 0x80) continue;
        hoch = true;
        a = a || std::find(std::begin(ansi), std::end(ansi), c) != std::end(ansi);
        o = o || std::find(std::begin(oem), std::end(oem), c) != std::end(oem);
    }
    // Pure ASCII reads the same in both and counts as Oem. Otherwise only one-sided evidence
    // decides: DF alone gives Ansi, 84 alone Oem. Both kinds together, or high bytes from neither
    // list, leave it open.
    if (!hoch || (o && !a)) return Oem_Seite::Oem;
    return a && !o ? Oem_Seite::Ansi : Oem_Seite::Offen;
}

// The order matters: marks for UTF-16 come first, then zero bytes beside ASCII, then UTF-8, and
// Ansi takes what is left. Empty input ends there too.
Text_Kodierung Text_Kodierung_Erkennen(QByteArrayView bytes)
{
    const auto* b = reinterpret_cast<const uchar*>(bytes.data());
    const qsizetype n = bytes.size();
    if (n >= 2 && b[0] == 0xFF && b[1] == 0xFE) return {Text_Form::Utf16_LE, 2};
    if (n >= 2 && b[0] == 0xFE && b[1] == 0xFF) return {Text_Form::Utf16_BE, 2};
    auto ascii = [](uchar c) { return c != 0 && c < 0x80; };
    // UTF-16 without a mark is recognised by its first two characters, both of which must be
    // ASCII: 41 00 42 00 is little-endian, 00 41 00 42 big-endian.
    if (n >= 4 && ascii(b[0]) && b[1] == 0 && ascii(b[2]) && b[3] == 0) return {Text_Form::Utf16_LE, 0};
    if (n >= 4 && b[0] == 0 && ascii(b[1]) && b[2] == 0 && ascii(b[3])) return {Text_Form::Utf16_BE, 0};
    bool mehrbytig = false;
    // With a mark but invalid UTF-8 behind it the text is read as Ansi, yet the length 3 is kept
    // so that the mark does not show up as characters.
    if (n >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF)
        return {hier::Gültiges_Utf8(b + 3, b + n, mehrbytig) ? Text_Form::Utf8_Marke : Text_Form::Ansi, 3};
    // ASCII alone is valid UTF-8 too, but is reported as Ansi; at least one character of several
    // bytes is needed for Utf8.
    if (hier::Gültiges_Utf8(b, b + n, mehrbytig) && mehrbytig) return {Text_Form::Utf8, 0};
    return {Text_Form::Ansi, 0};
}

QString Text_Decode(QByteArrayView bytes, const Text_Kodierung& kodierung)
{
    // The minimum keeps the cut within the data when the bytes are shorter than the mark.
    const QByteArrayView text = bytes.sliced(std::min(kodierung.Marke, bytes.size()));
    switch (kodierung.Form) {
    case Text_Form::Ansi: return Ansi_Decode(text.data(), text.size());
    case Text_Form::Utf8:
    case Text_Form::Utf8_Marke: return QString::fromUtf8(text);
    case Text_Form::Utf16_LE:
    case Text_Form::Utf16_BE: {
        // The division drops an odd last byte, so the loop reads whole pairs only.
        QString out(text.size() / 2, Qt::Uninitialized);
        char16_t* d = reinterpret_cast<char16_t*>(out.data());
        const auto* s = reinterpret_cast<const uchar*>(text.data());
        const bool le = kodierung.Form == Text_Form::Utf16_LE;
        for (qsizetype i = 0; i < out.size(); ++i)
            d[i] = le ? char16_t(s[2 * i] | s[2 * i + 1] << 8) : char16_t(s[2 * i] << 8 | s[2 * i + 1]);
        return out;
    }
    }
    return QString();
}

QString Text_Decode(QByteArrayView bytes) { return Text_Decode(bytes, Text_Kodierung_Erkennen(bytes)); }

// Counterpart of Text_Decode: a Marke above 0 writes the mark again, in the bytes that suit the
// form. For Ansi, characters outside the set turn into '?'.
QByteArray Text_Encode(QStringView text, const Text_Kodierung& kodierung)
{
    const bool marke = kodierung.Marke > 0;
    switch (kodierung.Form) {
    case Text_Form::Ansi: {
        // Ansi with a mark is the case in which Text_Kodierung_Erkennen found the UTF-8 mark
        // before invalid UTF-8; the three bytes are put back.
        QByteArray out = marke ? QByteArray("\xEF\xBB\xBF") : QByteArray();
        out.resize(out.size() + text.size());
        // The text starts behind the mark: with two characters the array has 5 bytes, and writing
        // begins at 5 - 2 = 3.
        Ansi_Encode_Into(out.data() + out.size() - text.size(), text);
        return out;
    }
    case Text_Form::Utf8:
    case Text_Form::Utf8_Marke: return (marke ? QByteArray("\xEF\xBB\xBF") : QByteArray()) + text.toUtf8();
    case Text_Form::Utf16_LE:
    case Text_Form::Utf16_BE: {
        const bool le = kodierung.Form == Text_Form::Utf16_LE;
        QByteArray out;
        out.reserve(2 * text.size() + 2);
        // Writes one unit in the chosen byte order: 0x20AC becomes AC 20 in little-endian and 20
        // AC in big-endian.
        auto einheit = [&](char16_t c) {
            out += static_cast<char>(le ? c & 0xFF : c >> 8);
            out += static_cast<char>(le ? c >> 8 : c & 0xFF);
        };
        // The same function writes the mark, so FEFF comes out as FF FE or FE FF, just what the
        // recognition looks for.
        if (marke) einheit(0xFEFF);
        for (const QChar c : text) einheit(c.unicode());
        return out;
    }
    }
    return QByteArray();
}
