/*
 * Checks the text and number helpers of Str.h in two ways. Tables and single calls pin chosen edge
 * cases, while long loops feed generated values to the formatting and reading functions and
 * compare them with reference functions built on std::to_chars and std::from_chars, which ignore
 * the locale. The generators start from fixed seeds, and the failure messages print the input, so
 * a failing value can be traced. The tests depend on no order among themselves; the locale test
 * changes process-wide state and puts it back at its end.
 */
#include "common/Str.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace str_test {

namespace {

struct Field_Case {
    const char* text;
    int n;
    const char* delim;
    const char* expected;
    bool found;
};

TEST(Str_Field, SplitsAsFieldsAreCounted)
{
    // A run of blanks separates fields once, and leading blanks open no field, so "  12   34 " has
    // 12 as field 1. Other delimiters each count: in "a;;b" field 2 is empty yet found, and "b" is
    // field 3. Asking "a;b" for field 3 also gives an empty text, so only the flag tells the two
    // apart.
    const Field_Case cases[] = {
        {"  12   34 ", 2, " ", "34", true}, {"  12   34 ", 1, " ", "12", true}, {"a;b", 3, ";", "", false},
        {"a;;b", 2, ";", "", true},         {"a;;b", 3, ";", "b", true},        {"7_3", 2, "_", "3", true},
        {"7_3", 1, "_", "7", true},         {"key=a=b", 2, "=", "a", true},
    };
    for (const auto& c : cases) {
        bool found = false;
        // With -1 for the decimals the field comes back as written; a count from 0 up would format
        // it as a number.
        const QString r =
            Str_Field(QString::fromUtf8(c.text), static_cast<int16_t>(c.n), QString::fromUtf8(c.delim), -1, found);
        EXPECT_EQ(r, QString::fromUtf8(c.expected)) << c.text << " n=" << c.n;
        EXPECT_EQ(found, c.found) << c.text << " n=" << c.n;
    }
}

TEST(Str_Field, BlankRunToEndKeepsFound)
{
    // Field 3 of '  12   34 ': the blank run after 34 reaches the end.
    bool found = true;
    // The flag goes in once as true and once as false and comes out unchanged both times. Here the
    // function leaves it alone, so a caller has to set it before the call.
    EXPECT_EQ(Str_Field("  12   34 ", 3, " ", -1, found), QString());
    EXPECT_TRUE(found);
    found = false;
    EXPECT_EQ(Str_Field("  12   34 ", 3, " ", -1, found), QString());
    EXPECT_FALSE(found);
}

TEST(Str_Field, DecimalsFormatTheField)
{
    bool found = false;
    // The field's text 2.345 is read as a number and rounded half away from zero, which gives 2.35
    // and not the raw field.
    EXPECT_EQ(Str_Field("1;2.345;3", 2, ";", 2, found), "2.35");
    EXPECT_TRUE(found);
}

TEST(Str_Field, CrlfLaterFieldsBeginWithLf)
{
    const QString t = "one\r\ntwo\r\nthree";
    // After a match the next field starts one character past the delimiter's beginning, not past
    // its whole length. With "\r\n" the LF therefore stays at the front of fields 2 and 3, and a
    // caller splitting such lines has to expect it.
    EXPECT_EQ(Str_Field(t, 1, "\r\n"), "one");
    EXPECT_EQ(Str_Field(t, 2, "\r\n"), "\ntwo");
    EXPECT_EQ(Str_Field(t, 3, "\r\n"), "\nthree");
}

TEST(Str_Field_Count, StopsAtFirstEmptyField)
{
    // Counting ends at the first empty field even if more follow: "a;;b" counts 1, although
    // Str_Field can still fetch "b" as field 3. For a blank delimiter the double blank in "a  b"
    // is one separator, hence 2.
    EXPECT_EQ(Str_Field_Count("", ";"), 0);
    EXPECT_EQ(Str_Field_Count("a;;b", ";"), 1);
    EXPECT_EQ(Str_Field_Count("a  b", " "), 2);
    EXPECT_EQ(Str_Field_Count("a;b;c", ";"), 3);
}

TEST(Str_Up_To_Field, CutsAtNthDelimiterOrBlank)
{
    // The result includes the delimiter it was cut at, so "a=b=c" cut at the first "=" gives "a="
    // and not "a".
    EXPECT_EQ(Str_Up_To_Field("a=b=c", 1, "="), "a=");
    EXPECT_EQ(Str_Up_To_Field("a=b=c", 2, "="), "a=b=");
    // Only one "=": the search goes on with blanks, twice, from after the "=".
    EXPECT_EQ(Str_Up_To_Field("x = y z w", 2, "="), "x = y ");
    // No blank follows the only "=", so the fallback search fails too, and the result is empty
    // instead of the whole text.
    EXPECT_EQ(Str_Up_To_Field("a=b", 2, "="), "");
    EXPECT_EQ(Str_Up_To_Field("a b", 2, " "), "");
}

TEST(Str_Replace, RestartsAtTheBeginning)
{
    // Each replacement is followed by a new search from the start, so the result shrinks step by
    // step: "aaaa", "aaa", "aa", "a". A single pass over the text would have stopped at "aa".
    EXPECT_EQ(Str_Replace("aaaa", "aa", "a"), "a");
    // The fourth argument limits the number of replacements; the 0 in the next call sets no such
    // limit. There the fifth argument, 2, lets the comma at index 1 be replaced but not the one at
    // index 3.
    EXPECT_EQ(Str_Replace("aaaa", "aa", "a", 1), "aaa");
    EXPECT_EQ(Str_Replace("x,y,z", ",", ".", 0, 2), "x.y,z");
    EXPECT_EQ(Str_Replace("x,y,z", ",", "."), "x.y.z");
    EXPECT_EQ(Str_Replace("abc", "x", "y"), "abc");
    // A replacement creating an occurrence that begins before it.
    EXPECT_EQ(Str_Replace("abbc", "bc", "c"), "ac");
    // The first replacement turns "aab" into "ab", which is itself a new match starting one
    // character earlier, so a second one leaves "b".
    EXPECT_EQ(Str_Replace("aab", "ab", "b"), "b");
}

TEST(Str_Replace, ReplacementHoldingTheSearchEnds)
{
    // The replacement contains the search text, so restarting without a limit would never end. The
    // search goes on behind the inserted text instead, and each original comma is doubled once.
    EXPECT_EQ(Str_Replace("a,b,c", ",", ",,"), "a,,b,,c");
    EXPECT_EQ(Str_Replace("x", "x", "xx"), "xx");
    EXPECT_EQ(Str_Replace("ab", "b", "bb", 3), "abbbb");  // limited: restarts as ever
    // An empty search text would match everywhere; the input comes back unchanged.
    EXPECT_EQ(Str_Replace("abc", "", "x"), "abc");
}

TEST(Str_Trim_Upper, BlanksOnlyAndOneCharacterForOne)
{
    // Only the space character counts as blank. Tabs survive trimming, and a single tab makes a
    // text non-blank for Str_Blank.
    EXPECT_EQ(Str_Trim(u"  a b  "), QStringLiteral("a b"));
    EXPECT_EQ(Str_Trim(u"\ta\t"), QStringLiteral("\ta\t"));
    EXPECT_EQ(Str_Trim(u"   "), QString());
    EXPECT_TRUE(Str_Blank(u"   "));
    EXPECT_TRUE(Str_Blank(u""));
    EXPECT_FALSE(Str_Blank(u" \t "));
    EXPECT_EQ(Str_Upper(u"Guß-straße äö 1a"), QString::fromUtf8("GUß-STRAßE ÄÖ 1A"));
}

TEST(Str_Align, PadsAndCuts)
{
    // Right alignment cuts at the front and keeps the last characters, left alignment cuts at the
    // end and keeps the first; both fill with blanks when the text is too short.
    EXPECT_EQ(Str_Right_Align("12345", 3), "345");
    EXPECT_EQ(Str_Right_Align("12", 4), "  12");
    EXPECT_EQ(Str_Left_Align("ab", 4), "ab  ");
    EXPECT_EQ(Str_Left_Align("abcdef", 3), "abc");
}

struct Dec_Case {
    double value;
    int decimals;
    const char* expected;
};

TEST(Str_Format_Dec, RoundsHalfAwayFromZeroOn15Digits)
{
    // The value is first taken to 15 significant digits and only then rounded, so 1.005 rounds up
    // despite its binary value. A negative value that rounds to zero keeps its sign (-0.004 gives
    // "-0.00"), and a negative count of decimals works as 0, so 1.5 with -1 gives "2".
    const Dec_Case cases[] = {
        {3, 3, "3.000"},
        {0.5, 0, "1"},
        {-0.004, 2, "-0.00"},
        {1.005, 2, "1.01"},  // binary 1.00499999999999989...: 15 digits say 1.005
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {0.125, 2, "0.13"},
        {-0.125, 2, "-0.13"},
        {0.0, 2, "0.00"},
        {123.456, 1, "123.5"},
        {9.995, 2, "10.00"},  // carry into a new digit
        {99.96, 1, "100.0"},
        {0.0004, 3, "0.000"},
        {0.0005, 3, "0.001"},
        {0.04, 0, "0"},
        {-0.4, 0, "-0"},
        {1234567.891, 2, "1234567.89"},
        {1e16, 0, "10000000000000000"},
        {1.5, -1, "2"},
        {2.0, 5, "2.00000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Str_Format_Dec(c.value, static_cast<int16_t>(c.decimals)), c.expected)
            << c.value << " / " << c.decimals;
}

// A decimal text's value, correctly rounded as strtod reads it in the C
// locale, whatever the process's locale.
double Decimal_Value(const std::string& text)
{
    double v = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text must be consumed, otherwise a malformed reference would be compared by its
    // leading part. EXPECT is needed because the ASSERT macros return without a value and don't
    // compile in a function returning double.
    EXPECT_TRUE(r.ec == std::errc() && r.ptr == text.data() + text.size()) << text;
    return v;
}

// The rule written out independently: the 15 significant digits that printf
// gives in the C locale, rounded half away from zero at the decimals' place.
std::string Reference_Fixed(double value, int decimals)
{
    // Expects a finite value and decimals of at least 0. Scientific form with 14 places yields
    // exactly 15 significant digits, at most 21 characters here, and the last byte of the buffer
    // is held back for the terminator. The sign is left out and added at the end, so rounding
    // works on magnitudes.
    char buf[64];
    *std::to_chars(buf, buf + sizeof buf - 1, std::fabs(value), std::chars_format::scientific, 14).ptr = '\0';
    std::string digits;
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') digits += *p;
    // The loop stopped on the "e", so the exponent starts one character later; atoi accepts its
    // sign and leading zero, reading "+05" as 5.
    const int exp10 = std::atoi(p + 1);
    // Digits as an integer string scaled by 10^decimals.
    const int kept = exp10 + 1 + decimals;
    std::string m;
    // kept is the number of significant digits in front of the cut. For 9.995 with 2 decimals it
    // is 0 + 1 + 2 = 3. At 0 the first digit still decides the rounding, as in 0.5 with no
    // decimals; below 0, as for 0.04 (-2 + 1 + 0 = -1), even that digit lies too far right and the
    // result is zero.
    if (value == 0.0 || kept < 0) {
        m = "0";
    } else {
        // Only 15 digits exist, so places beyond them are filled with zeros: 1e16 without decimals
        // keeps 17 digits, 15 taken and two added. With kept at 0 nothing is taken, and "0" stands
        // in as the digit to round.
        m = digits.substr(0, static_cast<std::size_t>(std::min<int>(kept, 15)));
        if (m.empty()) m = "0";
        while (static_cast<int>(m.size()) < kept) m += '0';
        // Only the first dropped digit matters: 5 or more rounds up the magnitude, which means
        // away from zero for both signs.
        if (kept < 15 && digits[static_cast<std::size_t>(kept)] >= '5') {
            // The carry runs leftwards through nines. For 9.995 "999" becomes "000", no digit is
            // left to raise, and a "1" is put in front: "1000", which the point later splits into
            // "10.00".
            int i = static_cast<int>(m.size()) - 1;
            while (i >= 0 && m[static_cast<std::size_t>(i)] == '9') m[static_cast<std::size_t>(i--)] = '0';
            if (i >= 0)
                ++m[static_cast<std::size_t>(i)];
            else
                m.insert(m.begin(), '1');
            if (kept == 0) m = "1";
        }
    }
    while (static_cast<int>(m.size()) < decimals + 1) m.insert(m.begin(), '0');
    // The padding before this leaves at least one digit ahead of the point. The sign follows the
    // original value, so -0.004 gives "-0.00", while negative zero is not below zero and gets no
    // sign.
    std::string out = value < 0 ? "-" : "";
    out += m.substr(0, m.size() - static_cast<std::size_t>(decimals));
    if (decimals > 0) out += "." + m.substr(m.size() - static_cast<std::size_t>(decimals));
    return out;
}

TEST(Str_Format_Dec, AgreesWithTheDecimalRuleNearAndAwayFromHalves)
{
    // Values as the engine produces them: thousandths and their halves, sums and
    // products of float inputs, and neighbours one ulp away from halfway points.
    unsigned state = 12345;
    // A linear congruential generator whose unsigned arithmetic wraps by definition. The low 8
    // bits, which repeat after short periods, are shifted away, leaving numbers from 0 to 65535.
    auto next = [&state] {
        state = state * 1103515245u + 12345u;
        return (state >> 8) & 0xFFFFu;
    };
    for (int i = 0; i < 200000; ++i) {
        const int decimals = static_cast<int>(next() % 5);
        // The steps of 0.0005 put many values exactly halfway between two thousandths in decimal,
        // which is where rounding is hardest.
        double v = static_cast<double>(next()) / 1000.0 + static_cast<double>(next() % 10) * 0.0005;
        // The variants attack the halfway points differently. Narrowing to float adds an error
        // large enough to show in 15 digits, while a step of one ulp below 2.0005 still reads
        // 2.00050000000000 and must round up like 2.0005 itself.
        switch (i % 4) {
        case 1: v = static_cast<double>(static_cast<float>(v)); break;
        case 2: v = std::nextafter(v, 0.0); break;
        case 3: v = -v * 1.7; break;
        default: break;
        }
        ASSERT_EQ(Str_Format_Dec(v, static_cast<int16_t>(decimals)).toStdString(), Reference_Fixed(v, decimals))
            << v << " / " << decimals;
        // The rounded number must be the very double that the rounded text reads as, not merely a
        // close one. A text such as "-0.00" reads as negative zero, which compares equal to 0.0.
        ASSERT_EQ(Round_Dec(v, static_cast<int16_t>(decimals)), Decimal_Value(Reference_Fixed(v, decimals)))
            << v << " / " << decimals;
    }
}

TEST(Str_Format_Dec, AgreesWithTheDecimalRuleAroundPowersOfTen)
{
    // Every count of digits the fast path writes: values just below, at and
    // above each power of ten, with up to nine decimals, both signs.
    for (int p = -9; p <= 14; ++p) {
        const double power = std::pow(10.0, p);
        // The factors just below 1 force carries into a new digit, and the offsets of 0.0005
        // create halves at the third decimal. For powers smaller than 0.0005 the subtraction
        // changes the sign, which is harmless as both signs are tried anyway.
        for (const double v0 : {power, std::nextafter(power, 0.0), std::nextafter(power, 1e300), power * 0.9999999,
                                power * 1.0000001, power - 0.0005, power + 0.0005, power * 0.5}) {
            for (int decimals = 0; decimals <= 9; ++decimals) {
                for (const double v : {v0, -v0}) {
                    ASSERT_EQ(Str_Format_Dec(v, static_cast<int16_t>(decimals)).toStdString(),
                              Reference_Fixed(v, decimals))
                        << v << " / " << decimals;
                }
            }
        }
    }
}

TEST(Str_Format_Dec, WrittenIntoABufferWithinItsRoom)
{
    // The buffer form gives the same text and never writes past the room it
    // asks for: fast path, halfway points, carries, huge values and many
    // decimals, non-finite values.
    const double values[] = {0.0,
                             -0.0,
                             3,
                             -0.004,
                             1.005,
                             9.995,
                             99.96,
                             0.0005,
                             2.0005,
                             123456.789,
                             999999999999999.9,
                             -999999999999999.9,
                             1e15,
                             -1e15,
                             1e16,
                             9.999999999999999e14,
                             1.7976931348623157e308,
                             -1.7976931348623157e308,
                             5e-324,
                             1e-7,
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()};
    const int decimals[] = {-3, 0, 1, 3, 9, 10, 17, 40};
    std::vector<char16_t> buf;
    for (double v : values)
        for (int d : decimals) {
            const auto dec = static_cast<int16_t>(d);
            // The room depends on both the value and the decimals, so it is asked for anew for
            // each pair.
            const qsizetype room = Str_Format_Dec_Room(v, dec);
            // Eight marker characters follow the requested room and are refilled for each pair. A
            // write past the room would alter one of them, which the last check of the loop
            // notices.
            buf.assign(static_cast<std::size_t>(room) + 8, u'#');
            char16_t* const end = Str_Format_Dec_In(buf.data(), v, dec);
            // The room is an upper bound, so a shorter text is fine; the end pointer alone gives
            // the length, as the comparison below takes it from there.
            ASSERT_LE(end - buf.data(), room) << v << " / " << d;
            EXPECT_EQ(QStringView(buf.data(), end - buf.data()).toString(), Str_Format_Dec(v, dec)) << v << " / " << d;
            EXPECT_TRUE(std::all_of(buf.begin() + room, buf.end(), [](char16_t c) { return c == u'#'; }));
        }
    // The longest text below 1e15 without decimals: sign and a carry into a
    // 16th digit.
    EXPECT_EQ(Str_Format_Dec(-999999999999999.9, 0), "-1000000000000000");
}

TEST(Str_Format_Dec, FloatIsWidenedExactly)
{
    // 2.675f is 2.67499995231628...: two decimals round down.
    EXPECT_EQ(Str_Format_Dec(2.675f, 2), "2.67");
    // The float's own error has to show in the text. Shortening 0.1f to 0.1 before widening would
    // give 0.100000000000000 here.
    EXPECT_EQ(Str_Format_Dec(0.1f, 15), "0.100000001490116");
    // The double 2.675 also lies slightly below its decimal form, but by so little that 15 digits
    // show 2.67500000000000, so it rounds up where the float rounded down.
    EXPECT_EQ(Str_Format_Dec(2.675, 2), "2.68");
}

TEST(Str_Format_Dec, TextIsReadAsLeadingNumber)
{
    // Text is turned into a number by the rule of Str_Val before formatting: blanks inside are
    // skipped, a comma ends the number, and an empty text counts as 0.
    EXPECT_EQ(Str_Format_Dec(QString("2.345"), 2), "2.35");
    EXPECT_EQ(Str_Format_Dec(QString(""), 1), "0.0");
    EXPECT_EQ(Str_Format_Dec(QString("1,5"), 1), "1.0");
    EXPECT_EQ(Str_Format_Dec(QString(" 1 2.5"), 1), "12.5");
}

TEST(Str_Format_Dec, IntArgument)
{
    EXPECT_EQ(Str_Format_Dec(3, 3), "3.000");
    EXPECT_EQ(Str_Format_Dec(static_cast<int16_t>(-7), 1), "-7.0");
}

struct Value_Case {
    double value;
    const char* expected;
};

TEST(Str_Value, DoubleGeneralForm)
{
    // Up to 15 significant digits, no zero before the point, no trailing zeros. Plain form covers
    // decimal exponents from -4 to 14, so .0001 and 999999999999999 stay plain while 0.00001 and
    // 1e15 switch to "E" with a sign and at least two exponent digits.
    const Value_Case cases[] = {
        {0.5, ".5"},
        {-0.25, "-.25"},
        {-3, "-3"},
        {0, "0"},
        {100, "100"},
        {1.5, "1.5"},
        {1e16, "1E+16"},
        {1e15, "1E+15"},
        {999999999999999.0, "999999999999999"},
        {0.0001, ".0001"},
        {0.00001, "1E-05"},
        {-1.5e-7, "-1.5E-07"},
        {0.1, ".1"},
        {1.0 / 3.0, ".333333333333333"},
        {2.0 / 3.0, ".666666666666667"},
        {123456.789, "123456.789"},
        {1.23456789012346e20, "1.23456789012346E+20"},
        {1e100, "1E+100"},
    };
    for (const auto& c : cases) EXPECT_EQ(Str_Value(c.value), c.expected) << c.value;
}

TEST(Str_Value, FloatSevenDigits)
{
    // A float gets 7 digits, so the exponent form starts at 1E+07. The same limit hides the binary
    // error: 2.675f is slightly below 2.675 but shows as "2.675", unlike in Str_Format_Dec.
    EXPECT_EQ(Str_Value(0.1f), ".1");
    EXPECT_EQ(Str_Value(2.675f), "2.675");
    EXPECT_EQ(Str_Value(1234567.0f), "1234567");
    EXPECT_EQ(Str_Value(10000000.0f), "1E+07");
    EXPECT_EQ(Str_Value(1.0f / 3.0f), ".3333333");
    EXPECT_EQ(Str_Value(-0.5f), "-.5");
    EXPECT_EQ(Str_Value(0.00001f), "1E-05");
}

// The texts written into a buffer are the texts Str_Value returns, nothing
// written past the end given back.
TEST(Str_Value, InBuffer)
{
    // A generic lambda keeps the argument's type, so float and double each reach their own
    // overload; a double parameter would give the floats 15 digits.
    auto text = [](auto value) {
        char16_t buf[Str_Value_Room + 1];
        buf[Str_Value_Room] = u'#';
        const char16_t* end = Str_Value_In(buf, value);
        EXPECT_EQ(buf[Str_Value_Room], u'#');
        return QString::fromUtf16(buf, end - buf);
    };
    EXPECT_EQ(text(0.1f), ".1");
    EXPECT_EQ(text(1234567.0f), "1234567");
    EXPECT_EQ(text(10000000.0f), "1E+07");
    EXPECT_EQ(text(-0.5f), "-.5");
    EXPECT_EQ(text(-0.0f), "0");
    EXPECT_EQ(text(1.0 / 3.0), ".333333333333333");
    EXPECT_EQ(text(-1.5e-7), "-1.5E-07");
    EXPECT_EQ(text(1e100), "1E+100");
    EXPECT_EQ(text(-1.23456789012345e-300), "-1.23456789012345E-300");
    EXPECT_EQ(text(std::numeric_limits<double>::quiet_NaN()), "NaN");
    EXPECT_EQ(text(-std::numeric_limits<double>::infinity()), "-Inf");
}

// The general form written out independently: the significant digits that
// printf gives in the C locale (correctly rounded, ties to even), trailing
// zeros dropped, exponent form below 1E-4 and from 10^digits on.
std::string Reference_General(double value, int digits)
{
    // Taken first, and also true for negative zero, which therefore loses its sign.
    if (value == 0.0) return "0";
    char buf[64];
    *std::to_chars(buf, buf + sizeof buf - 1, std::fabs(value), std::chars_format::scientific, digits - 1).ptr = '\0';
    std::string d;
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') d += *p;
    // The exponent is read after rounding to the given digits, so the choice of form follows the
    // rounded value: 999999999999999.9 at 15 digits becomes 1.00000000000000e+15 and is written
    // "1E+15", although it lies below 1e15.
    const int e = std::atoi(p + 1);
    while (d.size() > 1 && d.back() == '0') d.pop_back();
    std::string out = value < 0 ? "-" : "";
    if (e < -4 || e >= digits) {
        out += d.substr(0, 1);
        // The point appears only if digits remain after the first, so 1e16 gives "1E+16" and not
        // "1.E+16".
        if (d.size() > 1) out += "." + d.substr(1);
        char eb[16];
        std::snprintf(eb, sizeof eb, "E%c%02d", e < 0 ? '-' : '+', std::abs(e));
        return out + eb;
    }
    if (e >= 0) {
        // Puts back the zeros dropped above for whole numbers: 100 has been cut to "1" with
        // exponent 2, so two zeros are appended.
        if (static_cast<int>(d.size()) <= e + 1)
            return out + d + std::string(static_cast<std::size_t>(e + 1) - d.size(), '0');
        return out + d.substr(0, static_cast<std::size_t>(e + 1)) + "." + d.substr(static_cast<std::size_t>(e + 1));
    }
    // Exponents from -4 to -1 remain here. For 0.0001 the exponent -4 gives three zeros between
    // the point and the "1".
    return out + "." + std::string(static_cast<std::size_t>(-e - 1), '0') + d;
}

TEST(Str_Value, AgreesWithTheGeneralRule)
{
    // Values as files hold them (hundredths, thousandths and their float
    // forms), ties of the last digit that a float holds exactly, neighbours
    // of powers of ten, and values far beyond the common range.
    unsigned state = 4711;
    auto next = [&state] {
        state = state * 1103515245u + 12345u;
        return (state >> 8) & 0xFFFFu;
    };
    std::vector<double> values;
    for (int i = 0; i < 100000; ++i) {
        double v = static_cast<double>(next()) * std::pow(10.0, static_cast<int>(next() % 24) - 12) +
                   static_cast<double>(next() % 1000) / 1000.0;
        // The periods 3 and 5 share no factor, so the sign change and the one-ulp step occur alone
        // as well as together.
        if (i % 3 == 1) v = -v;
        if (i % 5 == 2) v = std::nextafter(v, 0.0);
        values.push_back(v);
    }
    for (int p = -30; p <= 30; ++p) {
        const double power = std::pow(10.0, p);
        // The factors with many nines sit at the edge of 7 and of 15 digits, where rounding may
        // carry into the next power of ten and change the form.
        for (const double v : {power, std::nextafter(power, 0.0), std::nextafter(power, 1e300), power * 9.9999995,
                               power * 9.999999999999995, power * 1.5})
            values.push_back(v);
    }
    // A float holds 1234567.5 and 1234568.5 exactly, and both must give "1234568" at 7 digits,
    // since ties go to the even digit here and not away from zero as in Str_Format_Dec.
    for (const double v : {1234567.5, 1234568.5, 0.5, 2.5e-5, 1e300, 4.9e-324, 123456789012345.5}) values.push_back(v);
    for (const double v : values) {
        ASSERT_EQ(Str_Value(v).toStdString(), Reference_General(v, 15)) << v;
        const float f = static_cast<float>(v);
        // 1e300 is beyond the range of float and turns into infinity, for which Reference_General
        // has no form.
        if (std::isfinite(f)) {
            ASSERT_EQ(Str_Value(f).toStdString(), Reference_General(f, 7)) << f;
        }
    }
}

TEST(Str_Value, WholeNumbersAndTexts)
{
    EXPECT_EQ(Str_Value(int64_t{-3}), "-3");
    EXPECT_EQ(Str_Value(int32_t{123456789}), "123456789");
    EXPECT_EQ(Str_Value(int16_t{0}), "0");
    // A text that is a number as a whole is rewritten in the general form; any other text comes
    // back untouched. "1,5" is therefore kept, although Str_Val would read 1 from it.
    EXPECT_EQ(Str_Value(QString("abc")), "abc");
    EXPECT_EQ(Str_Value(QString("0.50")), ".5");
    EXPECT_EQ(Str_Value(QString("1,5")), "1,5");
}

struct Val_Case {
    const char* text;
    double expected;
};

TEST(Str_Val, LeadingNumberRule)
{
    // Blanks, tabs and line feeds are skipped even inside the number, so "\t-\n3.25x" is -3.25. An
    // exponent letter without digits is ignored ("1e+" is 1), "d" works like "e", and reading ends
    // at the first character that doesn't fit. A number too large for a double gives 0, not
    // infinity.
    const Val_Case cases[] = {
        {"", 0},        {"abc", 0},      {"1,5", 1},   {" 1 2.5", 12.5}, {"\t-\n3.25x", -3.25},
        {".5", 0.5},    {"-.25", -0.25}, {"+7", 7},    {"1E+16", 1e16},  {"1E-05", 1e-5},
        {"2.5d2", 250}, {"1e", 1},       {"1e+", 1},   {"3 e 2", 300},   {"1.2.3", 1.2},
        {"--5", 0},     {".", 0},        {"-", 0},     {"\r5", 0},  // a carriage return is not skipped
        {"12abc", 12},  {"0.1", 0.1},    {"1e400", 0}, {"1e-400", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(Str_Val(QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST(Str_Val, AgreesWithCorrectRounding)
{
    // Random decimal texts (leading zeros, up to 20 digits, a point anywhere,
    // an exponent) read as strtod reads them in the C locale.
    unsigned state = 99;
    auto next = [&state] {
        state = state * 1103515245u + 12345u;
        return (state >> 8) & 0xFFFFu;
    };
    for (int i = 0; i < 100000; ++i) {
        std::string text = i % 4 == 0 ? "-" : "";
        const int digits = 1 + static_cast<int>(next() % 20);
        // Ranges from -1 to digits; the two end values match no position in the loop below, so
        // some texts have no point, and none ends in one.
        const int point = static_cast<int>(next() % static_cast<unsigned>(digits + 2)) - 1;
        for (int k = 0; k < digits; ++k) {
            if (k == point) text += '.';
            // Favours leading zeros: the first digit is forced to 0 in about two of three texts,
            // the second in about one of three, and later ones are free.
            text += static_cast<char>('0' + (k < static_cast<int>(next() % 3) ? 0 : next() % 10));
        }
        if (i % 3 == 0) text += (i % 2 ? "E" : "d") + std::to_string(static_cast<int>(next() % 61) - 30);
        // Blanks anywhere in the number are skipped; "d" is an exponent too.
        std::string plain = text;
        // std::from_chars knows no "d" exponent and skips no blanks, so the reference reads this
        // copy while Str_Val gets the spaced original.
        std::replace(plain.begin(), plain.end(), 'd', 'e');
        std::string spaced;
        for (char c : text) {
            if (i % 5 != 0 && next() % 8 == 0) spaced += ' ';
            spaced += c;
        }
        ASSERT_EQ(Str_Val(QString::fromLatin1(spaced)), Decimal_Value(plain)) << spaced;
    }
}

TEST(Str_Val, LongDigitRun)
{
    // All 300 digits must count towards the size of the number, even those beyond a double's
    // precision: the 299 after the first cancel against the exponent -299.
    const QString t = QString(300, QLatin1Char('1')) + "e-299";
    EXPECT_NEAR(Str_Val(t), 1.1111111111111111, 1e-12);  // 1.11...e299 x 1e-299
}

TEST(Str_Val, RoundTripsStrValue)
{
    const double values[] = {0.5, -0.25, 1e16, 1e-5, 123.456, 2.0 / 3.0};
    // Only 15 digits are written, so 2.0 / 3.0 comes back from .666666666666667 slightly changed;
    // hence a relative tolerance.
    for (double v : values) EXPECT_NEAR(Str_Val(Str_Value(v)), v, std::fabs(v) * 1e-14) << v;
    // Seven digits are enough to restore these particular floats exactly; a float in general can
    // need nine.
    for (float f : {0.1f, 2.675f, 1234.567f, -0.0625f}) EXPECT_EQ(static_cast<float>(Str_Val(Str_Value(f))), f) << f;
}

TEST(Round_Dec, WritesAndReadsBack)
{
    EXPECT_EQ(Round_Dec(1.005, 2), 1.01);
    EXPECT_EQ(Round_Dec(2.5, 0), 3.0);
    EXPECT_EQ(Round_Dec(-2.5, 0), -3.0);
    EXPECT_EQ(Round_Dec(1.23456, 3), 1.235);
    EXPECT_EQ(Round_Dec(-0.004, 2), 0.0);
}

TEST(Str_Units, DegreesAndDeviceUnits)
{
    // Compared for exact equality, so both the 15-digit constant and the order, division first,
    // matter; a more precise pi would give a different double.
    EXPECT_EQ(Deg_To_Rad(180.0), 3.14159265358979 / 180.0 * 180.0);
    EXPECT_EQ(Deg_To_Rad(45.0), 3.14159265358979 / 180.0 * 45.0);
    // 96 dots per inch, 96 units: one inch = 1 / 0.03937 mm.
    EXPECT_FLOAT_EQ(Device_To_MM(96, 96), 1.0f / 0.03937f);
    EXPECT_EQ(Device_To_MM(0, 10), 0.0f);
}

// The numbers stay with "." under a locale whose decimal point is ",".
TEST(Str_Locale, GermanLocaleKeepsThePoint)
{
    const char* old = std::setlocale(LC_ALL, nullptr);
    // Copied because later calls of setlocale may overwrite the string that the pointer refers to.
    const std::string saved = old ? old : "C";
    const char* names[] = {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "German"};
    bool set = false;
    // Locale names differ between platforms, so the first one accepted is used. A refused name
    // returns null and leaves the locale as it was, which is why the skip below has nothing to
    // restore.
    for (const char* n : names)
        if (std::setlocale(LC_ALL, n)) {
            set = true;
            break;
        }
    if (!set) GTEST_SKIP() << "no German locale installed";
    EXPECT_EQ(Str_Format_Dec(1234.5, 2), "1234.50");
    EXPECT_EQ(Str_Value(0.5), ".5");
    EXPECT_EQ(Str_Val("1.5"), 1.5);
    EXPECT_EQ(Str_Val("1,5"), 1.0);
    // The locale belongs to the whole process and would otherwise carry over into later tests. The
    // checks above use EXPECT, which continues after a failure, so this line is still reached.
    std::setlocale(LC_ALL, saved.c_str());
}

}  // namespace

}  // namespace str_test
