#pragma once
// Texts and numbers. Every number a protocol or message shows is written by
// Str_Format_Dec; every number an INI or project file holds is written by
// Str_Value and read back by Str_Val. None of them depends on the locale.
// Character positions are 1-based; text comparisons are exact.
#include <QString>
#include <QStringView>
#include <cstdint>

// Field n (1-based) of text split at delim. A single blank as delimiter
// collapses runs of blanks. decimals >= 0 formats the field as a number.
QString Str_Field(const QString& text, int16_t n, const QString& delim, int16_t decimals, bool& found);
// The form every caller uses: field as text, found not needed.
QString Str_Field(const QString& text, int16_t n, const QString& delim);
int16_t Str_Field_Count(const QString& text, const QString& delim);
QString Str_Up_To_Field(const QString& text, int16_t n, const QString& delim);

// max_count 0: no limit; start_limit 0: no limit (else occurrences starting
// after that 1-based position are left alone).
QString Str_Replace(const QString& text, const QString& search, const QString& replacement, int16_t max_count = 0,
                    int32_t start_limit = 0);

// Blanks (only " ", not tabs or other spaces) removed at both ends, as names
// and file texts are trimmed; the view form copies nothing.
QString Str_Trim(QStringView text);
QStringView Str_Trim_View(QStringView text);
// Blanks removed at the end only.
QString Str_RTrim(QStringView text);
// True when the text holds nothing but blanks (or nothing): not entered.
bool Str_Blank(QStringView text);
// Capitals character by character: every character keeps its place ("ß"
// stays "ß"), as names are compared in capitals.
QString Str_Upper(QStringView text);

QString Str_Right_Align(const QString& text, int16_t width);
QString Str_Left_Align(const QString& text, int32_t width);

// Fixed decimals, "." as point, half away from zero decided on the value's
// 15-significant-digit decimal form; "-0.00" keeps its sign.
QString Str_Format_Dec(double value, int16_t decimals);
// The same text written straight into a buffer (for texts built of many
// numbers, such as the calculation protocols): out must have room for
// Str_Format_Dec_Room(value, decimals) characters; returns the end.
char16_t* Str_Format_Dec_In(char16_t* out, double value, int16_t decimals);
// At least the length of Str_Format_Dec(value, decimals): sign, up to 16
// digits before the point below 1e15 (310 above), point and decimals.
inline qsizetype Str_Format_Dec_Room(double value, int16_t decimals)
{
    return (value < 1e15 && value > -1e15 ? 18 : 312) + (decimals > 0 ? decimals : 0);
}
QString Str_Format_Dec(float value, int16_t decimals);  // widened exactly
QString Str_Format_Dec(const QString& value, int16_t decimals);
inline QString Str_Format_Dec(int value, int16_t decimals)
{
    return Str_Format_Dec(static_cast<double>(value), decimals);
}

// General number form: no digit before the point below 1 (".5"), at most 7
// significant digits for float and 15 for double, exponent form where needed.
QString Str_Value(float value);
QString Str_Value(double value);
QString Str_Value(int64_t value);
inline QString Str_Value(int32_t value) { return Str_Value(static_cast<int64_t>(value)); }
inline QString Str_Value(int16_t value) { return Str_Value(static_cast<int64_t>(value)); }
QString Str_Value(const QString& value);
// The same texts of a float or double written straight into a buffer (for
// texts rebuilt in place, such as the quantity list's cells): out must have
// room for Str_Value_Room characters; returns the end.
inline constexpr qsizetype Str_Value_Room = 24;
char16_t* Str_Value_In(char16_t* out, float value);
char16_t* Str_Value_In(char16_t* out, double value);
// The text of a float in one-byte characters (a number text is all ASCII),
// for file writers that need no wide text on the way.
char* Str_Value_In(char* out, float value);

// The leading-number reading rule for every file value and every number text:
// "." as point, blanks/tabs/line feeds skipped wherever they stand, reading
// stops at the first character that cannot continue the number; no number: 0.
double Str_Val(const QString& text);

// Numbers as lists show them to the user: the decimal comma, no thousands
// separators. Zahl_Mit_Komma: exactly stellen decimals, rounded as
// Str_Format_Dec. Zahl_Im_Format: a column's number format ("0" whole
// numbers, "0.000" three decimals: every character after the point is one);
// an empty format gives the general number text (Str_Value).
QString Zahl_Mit_Komma(double wert, int16_t stellen);
QString Zahl_Im_Format(double wert, const QString& format);
// A number as a German user writes it: "12,5", "-3", ",25", "1.234,5" (the
// points of thousands go when a comma follows) or "12.5"; blanks around it
// are allowed. False for a text that is not one number as a whole.
bool Zahl_Lesen(QStringView text, double& wert);

// Rounded results: write with Str_Format_Dec(decimals) and read back.
double Round_Dec(double value, int16_t decimals);

double Deg_To_Rad(double degrees);
float Device_To_MM(int16_t dpi, int32_t units);

// Pi as the engine uses it throughout (not the full-precision constant).
inline constexpr double PI_UVO = 3.14159265358979;
