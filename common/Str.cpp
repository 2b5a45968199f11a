#include "common/Str.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

// Number texts are built in plain char buffers with std::to_chars/from_chars:
// neither looks at the C or C++ locale, so a German desktop still gets "."
// as the decimal point, and nothing here allocates more than the result.

namespace {
namespace hier {

// The first 'digits' significant decimal digits of |value| (correctly rounded
// from its exact binary value) and the decimal exponent of the first one:
// |value| = d1.d2d3... x 10^exp10.
struct Decimal_Digits {
    char digit[24];
    int count = 0;
    int exp10 = 0;
    bool negative = false;
    bool zero = false;
    bool finite = true;
};

// The powers of ten that a double holds exactly.
constexpr double Exact_Pow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                  1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The common case of Split_Digits without the digit string of to_chars: a
// (positive, finite) times 10^k, with k such that the product has 'digits'
// digits before the point, is computed in binary with a single rounding
// (10^|k| is exact up to 10^22) and rounded to a whole number. That is the
// correctly rounded digit sequence unless the product lies within its
// rounding error (half a unit in its last place; one unit is kept) of a halfway
// point. Returns false where to_chars has to decide.
bool Fast_Digits(double a, int digits, uint64_t& d, int& exp10)
{
    if (digits < 1 || digits > 15) return false;
    // a in [2^b, 2^(b+1)) with b its binary exponent; subnormals are left
    // to to_chars.
    const int field = static_cast<int>((std::bit_cast<uint64_t>(a) >> 52) & 0x7FF);
    if (field == 0) return false;
    const int b = field - 1023;
    // floor(log10(a)) is this estimate (b * log10(2) rounded down, 78913 /
    // 2^18 lying just below log10(2)) or one more.
    int e = (b * 78913) >> 18;
    const double low = Exact_Pow10[digits - 1];
    const double high = Exact_Pow10[digits];
    for (int attempt = 0; attempt < 2; ++attempt, ++e) {
        const int k = digits - 1 - e;
        if (k > 22 || k < -22) return false;
        const double s = k >= 0 ? a * Exact_Pow10[k] : a / Exact_Pow10[-k];
        if (s >= high) continue;
        if (s < low) return false;
        const auto whole = static_cast<int64_t>(s);
        const double frac = s - static_cast<double>(whole);
        if (std::fabs(frac - 0.5) <= s * 2.3e-16) return false;
        d = static_cast<uint64_t>(whole) + (frac > 0.5 ? 1u : 0u);
        exp10 = e;
        if (static_cast<double>(d) >= high) {  // 99...9.5 and above: one digit more
            d /= 10;
            ++exp10;
        }
        return true;
    }
    return false;
}

Decimal_Digits Split_Digits(double value, int digits)
{
    Decimal_Digits d;
    if (!std::isfinite(value)) {
        d.finite = false;
        d.negative = std::signbit(value);
        return d;
    }
    if (value == 0.0) {
        d.zero = true;
        d.count = 1;
        d.digit[0] = '0';
        return d;
    }
    d.negative = value < 0;
    uint64_t whole = 0;
    if (Fast_Digits(std::fabs(value), digits, whole, d.exp10)) {
        d.count = digits;
        for (int i = digits - 1; i >= 0; --i) {
            d.digit[i] = static_cast<char>('0' + whole % 10);
            whole /= 10;
        }
        return d;
    }
    char buf[48];
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, digits - 1);
    const char* p = buf;
    const char* end = res.ptr;
    while (p < end && *p != 'e') {
        if (*p >= '0' && *p <= '9') d.digit[d.count++] = *p;
        ++p;
    }
    if (p < end) {  // exponent
        ++p;
        bool neg = false;
        if (p < end && (*p == '+' || *p == '-')) {
            neg = *p == '-';
            ++p;
        }
        int e = 0;
        std::from_chars(p, end, e);
        d.exp10 = neg ? -e : e;
    }
    return d;
}

// Appends the text form of a non-finite value.
void Append_Non_Finite(std::string& out, const Decimal_Digits& d) { out += d.negative ? "-Inf" : "Inf"; }

// Fixed decimals, half away from zero on the 15-digit decimal form, decided
// on the decimal digit string.
void Format_Fixed_Exact(std::string& out, double value, int decimals)
{
    if (std::isnan(value)) {
        out += "NaN";
        return;
    }
    Decimal_Digits d = Split_Digits(value, 15);
    if (!d.finite) {
        Append_Non_Finite(out, d);
        return;
    }
    if (d.negative) out += '-';

    // Digits kept: those whose place value is at least 10^-decimals.
    // digit i (0-based) has place value 10^(exp10 - i).
    const long kept = static_cast<long>(d.exp10) + 1 + decimals;
    // m holds the rounded value times 10^decimals as decimal digits.
    std::string m;
    if (d.zero || kept < 0) {
        m = "0";
    } else if (kept == 0) {
        m = d.digit[0] >= '5' ? "1" : "0";
    } else {
        const int take = kept < d.count ? static_cast<int>(kept) : d.count;
        m.assign(d.digit, take);
        if (kept < d.count && d.digit[kept] >= '5') {
            int i = take - 1;
            while (i >= 0 && m[i] == '9') {
                m[i] = '0';
                --i;
            }
            if (i >= 0)
                ++m[i];
            else
                m.insert(m.begin(), '1');
        }
        if (kept > d.count) m.append(static_cast<std::size_t>(kept - d.count), '0');
    }
    // At least one digit before the point.
    if (static_cast<int>(m.size()) < decimals + 1)
        m.insert(0, static_cast<std::size_t>(decimals + 1 - static_cast<int>(m.size())), '0');
    const std::size_t int_len = m.size() - static_cast<std::size_t>(decimals);
    out.append(m, 0, int_len);
    if (decimals > 0) {
        out += '.';
        out.append(m, int_len, std::string::npos);
    }
}

constexpr double Pow10[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};

// The common case without the decimal digit string: |value| * 10^decimals is
// computed in binary and rounded directly. That is the same as rounding the
// 15-digit decimal form unless the scaled value lies within the error of both
// (15-digit rounding: 5e-15 relative; the product: one rounding) of a halfway
// point, and as long as the result has no more than 15 significant digits.
// Returns false where the exact decimal path has to decide.
inline bool Fast_Scaled(double value, int decimals, uint64_t& scaled)
{
    if (decimals > 9 || !(std::fabs(value) < 1e14)) return false;
    const double s = std::fabs(value) * Pow10[decimals];
    if (!(s < 1e14)) return false;
    // Below 2^53 the whole part is exact as an integer and the fraction is
    // exact as a difference (signed conversions are single instructions).
    const int64_t whole = static_cast<int64_t>(s);
    const double frac = s - static_cast<double>(whole);
    if (std::fabs(frac - 0.5) <= s * 1e-14) return false;
    scaled = static_cast<uint64_t>(whole) + (frac > 0.5 ? 1u : 0u);
    return true;
}

constexpr char Digit_Pairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes the two last digits of v in front of z and drops them from v.
template <typename U, typename C>
C* Pair_Backwards(C* z, U& v)
{
    const auto pair = static_cast<unsigned>(v % 100) * 2;
    v /= 100;
    z -= 2;
    z[0] = static_cast<C>(Digit_Pairs[pair]);
    z[1] = static_cast<C>(Digit_Pairs[pair + 1]);
    return z;
}

constexpr uint64_t Pow10_Int[] = {1ull,
                                  10ull,
                                  100ull,
                                  1000ull,
                                  10000ull,
                                  100000ull,
                                  1000000ull,
                                  10000000ull,
                                  100000000ull,
                                  1000000000ull,
                                  10000000000ull,
                                  100000000000ull,
                                  1000000000000ull,
                                  10000000000000ull,
                                  100000000000000ull,
                                  1000000000000000ull};

// Number of decimal digits of v (1 for 0), for v below 10^15.
template <typename U>
int Digit_Count(U v)
{
    // log10 from the bit length (1233/4096 is just above log10(2)), then one
    // comparison corrects it. 0 counts as 1; v | 1 crosses no power of ten
    // above 1, which are all even.
    const uint64_t w = static_cast<uint64_t>(v) | 1u;
    const int t = (std::bit_width(w) * 1233) >> 12;
    return t + (w >= Pow10_Int[t] ? 1 : 0);
}

// Writes the fast path's text: sign, the digits of scaled with the point
// before the last 'decimals' of them, at least one digit before the point.
// scaled has at most 15 digits and decimals is at most 9. The text is
// written from its end, two digits at a time, without a buffer of its own.
template <typename U>
char16_t* Write_Scaled_As(char16_t* out, bool negative, U scaled, int decimals)
{
    const int digits = Digit_Count(scaled);
    const int whole_digits = digits > decimals ? digits - decimals : 1;
    char16_t* const end = out + (negative ? 1 : 0) + whole_digits + (decimals > 0 ? decimals + 1 : 0);
    char16_t* z = end;
    if (decimals > 0) {
        int rest = decimals;
        for (; rest >= 2; rest -= 2) z = Pair_Backwards(z, scaled);
        if (rest == 1) {
            *--z = static_cast<char16_t>(u'0' + scaled % 10);
            scaled /= 10;
        }
        *--z = u'.';
    }
    while (scaled >= 100) z = Pair_Backwards(z, scaled);
    if (scaled >= 10)
        z = Pair_Backwards(z, scaled);
    else
        *--z = static_cast<char16_t>(u'0' + scaled);
    if (negative) *--z = u'-';
    return end;
}

char16_t* Write_Scaled(char16_t* out, bool negative, uint64_t scaled, int decimals)
{
    // Most values fit 32 bits, whose divisions are cheaper.
    if (scaled <= 0xFFFFFFFFu) return Write_Scaled_As(out, negative, static_cast<uint32_t>(scaled), decimals);
    return Write_Scaled_As(out, negative, scaled, decimals);
}

// The exact decimal path, kept out of the common one.
[[gnu::noinline]] char16_t* Write_Fixed_Exact(char16_t* out, double value, int decimals)
{
    std::string exact;
    Format_Fixed_Exact(exact, value, decimals);
    for (char c : exact) *out++ = static_cast<char16_t>(c);
    return out;
}

// Fixed decimals, half away from zero on the 15-digit decimal form, written
// to out (room for Str_Format_Dec_Room characters).
char16_t* Write_Fixed(char16_t* out, double value, int decimals)
{
    if (decimals < 0) decimals = 0;
    uint64_t scaled = 0;
    if (Fast_Scaled(value, decimals, scaled)) return Write_Scaled(out, value < 0, scaled, decimals);
    return Write_Fixed_Exact(out, value, decimals);
}

// General form with at most 'precision' (1 to 15) significant digits,
// written into out: the longest text is 22 characters
// ("-d.ddddddddddddddE-308"). Returns the end.
template <typename Char>
Char* General_Chars(Char* out, double value, int precision)
{
    Char* o = out;
    auto put = [&o](const char* text) {
        while (*text) *o++ = static_cast<Char>(*text++);
    };
    if (std::isnan(value)) {
        put("NaN");
        return o;
    }
    const Decimal_Digits d = Split_Digits(value, precision);
    if (!d.finite) {
        put(d.negative ? "-Inf" : "Inf");
        return o;
    }
    if (d.zero) {
        put("0");
        return o;
    }
    auto copy = [&o](const char* from, int n) {
        for (int i = 0; i < n; ++i) *o++ = static_cast<Char>(from[i]);
    };
    if (d.negative) *o++ = '-';
    int n = d.count;
    while (n > 1 && d.digit[n - 1] == '0') --n;
    const int e = d.exp10;
    if (e < -4 || e >= precision) {
        *o++ = static_cast<Char>(d.digit[0]);
        if (n > 1) {
            *o++ = '.';
            copy(d.digit + 1, n - 1);
        }
        *o++ = 'E';
        *o++ = e < 0 ? '-' : '+';
        const int ae = e < 0 ? -e : e;
        if (ae < 10) *o++ = '0';
        char exp[8];
        const char* exp_end = std::to_chars(exp, exp + sizeof exp, ae).ptr;
        copy(exp, static_cast<int>(exp_end - exp));
    } else if (e >= 0) {
        if (n <= e + 1) {
            copy(d.digit, n);
            for (int i = n; i < e + 1; ++i) *o++ = '0';
        } else {
            copy(d.digit, e + 1);
            *o++ = '.';
            copy(d.digit + e + 1, n - e - 1);
        }
    } else {
        *o++ = '.';
        for (int i = 0; i < -e - 1; ++i) *o++ = '0';
        copy(d.digit, n);
    }
    return o;
}

QString General_Text(double value, int precision)
{
    // The most frequent texts need no storage of their own.
    if (std::isnan(value)) return QStringLiteral("NaN");
    if (value == 0.0) return QStringLiteral("0");
    char buf[32];
    const char* end = General_Chars(buf, value, precision);
    return QString::fromLatin1(buf, end - buf);
}

inline bool Is_Val_Blank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n'; }
inline bool Is_Digit(char16_t c) { return c >= u'0' && c <= u'9'; }

// A leading number as scanned once: where its characters stand (after the
// sign), its significant digits as a whole number (the first 15), how many
// digits there are and how many stand behind the point, and the exponent.
struct Gescannte_Zahl {
    const char16_t* von = nullptr;
    const char16_t* bis = nullptr;
    bool negative = false;
    uint64_t mantissa = 0;
    int significant = 0;
    int fraction_digits = 0;
    int mantissa_digits = 0;
    int exponent = 0;
};

// Blanks, tabs and line feeds count nowhere in a number.
inline const char16_t* Skip_Val_Blanks(const char16_t* p, const char16_t* end)
{
    while (p < end && Is_Val_Blank(*p)) ++p;
    return p;
}

// The digits before and after the point; p moves past them.
inline void Scan_Mantissa(const char16_t*& p, const char16_t* end, Gescannte_Zahl& z)
{
    auto take = [&](char16_t c) {
        const auto digit = static_cast<unsigned>(c - u'0');
        if (z.mantissa != 0 || digit != 0) {
            if (++z.significant <= 15) z.mantissa = z.mantissa * 10 + digit;
        }
        ++z.mantissa_digits;
    };
    for (;;) {
        p = Skip_Val_Blanks(p, end);
        if (p < end && Is_Digit(*p))
            take(*p++);
        else
            break;
    }
    if (p < end && *p == u'.') {
        ++p;
        for (;;) {
            p = Skip_Val_Blanks(p, end);
            if (p < end && Is_Digit(*p)) {
                take(*p++);
                ++z.fraction_digits;
            } else
                break;
        }
    }
}

// An exponent after E or D (either case) with its sign; without a digit it
// is no exponent and p stays before the letter.
inline void Scan_Exponent(const char16_t*& p, const char16_t* end, Gescannte_Zahl& z)
{
    if (!(p < end && (*p == u'E' || *p == u'e' || *p == u'D' || *p == u'd'))) return;
    const char16_t* save = p;
    ++p;
    p = Skip_Val_Blanks(p, end);
    bool exponent_negative = false;
    if (p < end && (*p == u'-' || *p == u'+')) {
        exponent_negative = *p == u'-';
        ++p;
    }
    int exponent = 0, exp_digits = 0;
    for (;;) {
        p = Skip_Val_Blanks(p, end);
        if (p < end && Is_Digit(*p)) {
            if (exponent < 100000) exponent = exponent * 10 + (*p - u'0');
            ++exp_digits;
            ++p;
        } else
            break;
    }
    if (exp_digits == 0)
        p = save;
    else
        z.exponent = exponent_negative ? -exponent : exponent;
}

// The value of a number beyond the exact case: from_chars decides on its
// characters without the blanks.
double Value_From_Chars(const Gescannte_Zahl& z)
{
    char small[128];
    std::string big;
    char* buf = small;
    const auto extent = static_cast<std::size_t>(z.bis - z.von);
    if (extent > sizeof small) {
        big.resize(extent);
        buf = big.data();
    }
    std::size_t len = 0;
    for (const char16_t* q = z.von; q < z.bis; ++q) {
        if (Is_Val_Blank(*q)) continue;
        buf[len++] = (*q == u'E' || *q == u'D' || *q == u'd') ? 'e' : static_cast<char>(*q);
    }
    double v = 0.0;
    auto r = std::from_chars(buf, buf + len, v, std::chars_format::general);
    // Too small: zero. Too large: no number that a file could hold.
    if (r.ec != std::errc()) v = 0.0;
    return v;
}

// Reads the leading number of text (blanks, tabs and line feeds skipped
// wherever they stand). full_match: the whole text was one number.
double Read_Leading_Number(QStringView text, bool* full_match)
{
    const char16_t* p = reinterpret_cast<const char16_t*>(text.utf16());
    const char16_t* const end = p + text.size();
    Gescannte_Zahl z;
    p = Skip_Val_Blanks(p, end);
    if (p < end && (*p == u'-' || *p == u'+')) {
        z.negative = *p == u'-';
        ++p;
    }
    z.von = p;
    Scan_Mantissa(p, end, z);
    if (z.mantissa_digits == 0) {
        if (full_match) *full_match = false;
        return 0.0;
    }
    Scan_Exponent(p, end, z);
    z.bis = p;
    if (full_match) *full_match = Skip_Val_Blanks(p, end) == end;

    double v = 0.0;
    const int scale = z.exponent - z.fraction_digits;
    if (z.significant <= 15 && scale >= -22 && scale <= 22) {
        // Up to 15 digits and a power of ten up to 10^22 are exact doubles:
        // one multiplication or division rounds as from_chars does.
        const double m = static_cast<double>(z.mantissa);
        v = scale >= 0 ? m * Exact_Pow10[scale] : m / Exact_Pow10[-scale];
    } else
        v = Value_From_Chars(z);
    return z.negative ? -v : v;
}

// 1-based InStr semantics over 0-based QStringView::indexOf.
inline qsizetype Find(QStringView s, QStringView what, qsizetype from0)
{
    return s.indexOf(what, from0, Qt::CaseSensitive);
}

// Walks the fields of text as the field splitter counts them. The working
// text is delimiter & text & delimiter.
class Field_Walker {
public:
    Field_Walker(const QString& text, const QString& delim)
        : s_(delim + text + delim), d_(delim), blank_(delim == QLatin1String(" "))
    {}

    // Moves to the start of the next field; false when there is none.
    bool Step()
    {
        const QStringView s(s_);
        qsizetype q = Find(s, d_, p_);
        if (q < 0) return false;
        if (blank_) {
            while (q + 1 < s.size() && s[q + 1] == u' ') ++q;
            if (q + 1 >= s.size()) return false;
        }
        // The leading copy of the delimiter is passed as a whole so that the
        // first field starts with the text itself; every later field starts
        // one character after its delimiter's first character.
        p_ = first_ && !blank_ ? q + d_.size() : q + 1;
        first_ = false;
        return true;
    }
    // The field at the current position; found false when no delimiter closes it.
    QString Current(bool& found) const
    {
        const qsizetype q = Find(QStringView(s_), d_, p_);
        if (q < 0) {
            found = false;
            return QString();
        }
        found = true;
        return s_.mid(p_, q - p_);
    }

private:
    QString s_;
    QString d_;
    bool blank_;
    bool first_ = true;
    qsizetype p_ = 0;
};

}  // namespace hier
}  // namespace

QString Str_Field(const QString& text, int16_t n, const QString& delim, int16_t decimals, bool& found)
{
    if (delim.isEmpty()) return QString();
    hier::Field_Walker w(text, delim);
    for (int i = 0; i < n; ++i)
        if (!w.Step()) return QString();
    if (n <= 0) {
        // No step taken: the field lies in front of the leading delimiter.
        found = true;
        return QString();
    }
    QString field = w.Current(found);
    if (!found || decimals < 0) return field;
    return Str_Format_Dec(Str_Val(field), decimals);
}

QString Str_Field(const QString& text, int16_t n, const QString& delim)
{
    bool found = false;
    return Str_Field(text, n, delim, -1, found);
}

int16_t Str_Field_Count(const QString& text, const QString& delim)
{
    if (text.isEmpty() || delim.isEmpty()) return 0;
    hier::Field_Walker w(text, delim);
    int count = 0;
    while (count < std::numeric_limits<int16_t>::max()) {
        if (!w.Step()) break;
        bool found = false;
        if (w.Current(found).isEmpty()) break;
        ++count;
    }
    return static_cast<int16_t>(count);
}

QString Str_Up_To_Field(const QString& text, int16_t n, const QString& delim)
{
    if (n <= 0 || delim.isEmpty()) return QString();
    const QStringView sv(text);
    qsizetype start = 0, last = -1;
    int i = 0;
    for (; i < n; ++i) {
        const qsizetype q = hier::Find(sv, delim, start);
        if (q < 0) break;
        last = q;
        start = q + 1;
    }
    if (i == n) return text.left(last + 1);
    if (delim == QLatin1String(" ")) return QString();
    const QString blank(QLatin1Char(' '));
    for (i = 0; i < n; ++i) {
        const qsizetype q = hier::Find(sv, blank, start);
        if (q < 0) return QString();
        last = q;
        start = q + 1;
    }
    return text.left(last + 1);
}

QString Str_Replace(const QString& text, const QString& search, const QString& replacement, int16_t max_count,
                    int32_t start_limit)
{
    if (search.isEmpty()) return text;  // an empty search would insert forever
    // A replacement that holds the search text would be found again at once;
    // such a replacement is taken as final and the search goes on behind it.
    const bool skip_inserted = max_count == 0 && replacement.contains(search);
    QString s = text;
    qsizetype from = 0;
    int count = 0;
    for (;;) {
        const qsizetype q = s.indexOf(search, from, Qt::CaseSensitive);
        if (q < 0) break;
        if (start_limit > 0 && q + 1 > start_limit) break;
        s.replace(q, search.size(), replacement);
        ++count;
        if (max_count != 0 && count >= max_count) break;
        if (skip_inserted) {
            from = q + replacement.size();
        } else {
            // Searching again from the start finds nothing before this point:
            // the first new occurrence can begin at most search-length - 1
            // characters before the replaced one.
            from = q - (search.size() - 1);
            if (from < 0) from = 0;
        }
    }
    return s;
}

QString Str_Trim(QStringView text) { return Str_Trim_View(text).toString(); }

QStringView Str_Trim_View(QStringView text)
{
    qsizetype a = 0, e = text.size();
    while (a < e && text[a] == u' ') ++a;
    while (e > a && text[e - 1] == u' ') --e;
    return text.mid(a, e - a);
}

QString Str_RTrim(QStringView text)
{
    qsizetype e = text.size();
    while (e > 0 && text[e - 1] == u' ') --e;
    return text.first(e).toString();
}

bool Str_Blank(QStringView text)
{
    for (QChar c : text)
        if (c != u' ') return false;
    return true;
}

QString Str_Upper(QStringView text)
{
    const char16_t* s = text.utf16();
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && !((s[i] >= u'a' && s[i] <= u'z') || s[i] >= 0x80)) ++i;
    QString out = text.toString();
    if (i == n) return out;
    char16_t* d = reinterpret_cast<char16_t*>(out.data());
    for (; i < n; ++i) {
        const char16_t c = d[i];
        if (c >= u'a' && c <= u'z')
            d[i] = static_cast<char16_t>(c - 32);
        else if (c >= 0x80)
            d[i] = QChar(c).toUpper().unicode();  // one to one: "ß" stays
    }
    return out;
}

QString Str_Right_Align(const QString& text, int16_t width)
{
    if (width <= 0) return QString();
    if (text.size() >= width) return text.right(width);
    return QString(width - text.size(), QLatin1Char(' ')) + text;
}

QString Str_Left_Align(const QString& text, int32_t width)
{
    if (width <= 0) return QString();
    if (text.size() >= width) return text.left(width);
    return text + QString(width - text.size(), QLatin1Char(' '));
}

char16_t* Str_Format_Dec_In(char16_t* out, double value, int16_t decimals)
{
    return hier::Write_Fixed(out, value, decimals);
}

QString Str_Format_Dec(double value, int16_t decimals)
{
    QString text(Str_Format_Dec_Room(value, decimals), Qt::Uninitialized);
    char16_t* const begin = reinterpret_cast<char16_t*>(text.data());
    text.truncate(hier::Write_Fixed(begin, value, decimals) - begin);
    return text;
}

QString Str_Format_Dec(float value, int16_t decimals) { return Str_Format_Dec(static_cast<double>(value), decimals); }

QString Str_Format_Dec(const QString& value, int16_t decimals) { return Str_Format_Dec(Str_Val(value), decimals); }

QString Str_Value(float value) { return hier::General_Text(static_cast<double>(value), 7); }

char16_t* Str_Value_In(char16_t* out, float value) { return hier::General_Chars(out, static_cast<double>(value), 7); }

char16_t* Str_Value_In(char16_t* out, double value) { return hier::General_Chars(out, value, 15); }

char* Str_Value_In(char* out, float value) { return hier::General_Chars(out, static_cast<double>(value), 7); }

QString Str_Value(double value) { return hier::General_Text(value, 15); }

QString Str_Value(int64_t value)
{
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    return QString::fromLatin1(buf, r.ptr - buf);
}

QString Str_Value(const QString& value)
{
    bool number = false;
    const double v = hier::Read_Leading_Number(value, &number);
    return number ? Str_Value(v) : value;
}

double Str_Val(const QString& text) { return hier::Read_Leading_Number(text, nullptr); }

double Round_Dec(double value, int16_t decimals)
{
    uint64_t scaled = 0;
    if (decimals >= 0 && hier::Fast_Scaled(value, decimals, scaled)) {
        // scaled < 2^53 and 10^decimals are exact: the quotient is the double
        // nearest to the decimal text, as reading the text back would give.
        const double v = static_cast<double>(scaled) / hier::Pow10[decimals];
        return value < 0 ? -v : v;
    }
    std::string out;
    hier::Format_Fixed_Exact(out, value, decimals < 0 ? 0 : decimals);
    double v = 0.0;
    const char* b = out.data();
    const char* e = b + out.size();
    const bool neg = b < e && *b == '-';
    if (neg) ++b;
    if (std::from_chars(b, e, v).ec != std::errc()) return 0.0;
    return neg ? -v : v;
}

double Deg_To_Rad(double degrees) { return PI_UVO / 180.0 * degrees; }

float Device_To_MM(int16_t dpi, int32_t units)
{
    if (dpi == 0) return 0.0f;
    return static_cast<float>(units) / static_cast<float>(dpi) / 0.03937f;
}

QString Zahl_Mit_Komma(double wert, int16_t stellen)
{
    QString t = Str_Format_Dec(wert, stellen);
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    return t;
}

QString Zahl_Im_Format(double wert, const QString& format)
{
    if (format.isEmpty()) {
        QString t = Str_Value(wert);
        t.replace(QLatin1Char('.'), QLatin1Char(','));
        return t;
    }
    const qsizetype punkt = format.indexOf(QLatin1Char('.'));
    return Zahl_Mit_Komma(wert, static_cast<int16_t>(punkt < 0 ? 0 : format.size() - punkt - 1));
}

bool Zahl_Lesen(QStringView text, double& wert)
{
    QString t = text.trimmed().toString();
    if (t.isEmpty()) return false;
    if (t.contains(QLatin1Char(','))) {
        t.remove(QLatin1Char('.'));
        t.replace(QLatin1Char(','), QLatin1Char('.'));
    }
    // Only signs, digits, one point and an exponent: "0x1A", "inf" or "1 2" are no numbers here.
    for (const QChar c : t)
        if (!(c.isDigit() || c == u'.' || c == u'-' || c == u'+' || c == u'e' || c == u'E')) return false;
    const QByteArray b = t.toLatin1();
    const char* first = b.constData();
    const char* last = first + b.size();
    if (*first == '+') ++first;
    double v = 0;
    const auto [end, ec] = std::from_chars(first, last, v);
    if (ec != std::errc() || end != last) return false;
    wert = v;
    return true;
}
