#pragma once
// Code pages of the files the system reads and writes: Windows-1252 (the
// "ANSI" set of every INI and project file) and code page 850 (the "OEM" set
// of the tender-exchange files). Characters a code page cannot hold become
// "?". Bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D, which Windows-1252 leaves
// open, stand for the control characters of the same number, so every byte
// survives a decode and encode unchanged.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

QByteArray Ansi_Encode(const QString& text);
// The same bytes written at ziel (room for text.size() bytes); returns the end.
char* Ansi_Encode_Into(char* ziel, QStringView text);
QString Ansi_Decode(const QByteArray& bytes);
QString Ansi_Decode(const char* bytes, qsizetype size);
QByteArray Oem_Encode(const QString& text);
// The same bytes appended to out (for files written line by line).
void Oem_Encode_Append(QByteArray& out, QStringView text);
QString Oem_Decode(const QByteArray& bytes);

// Whether Windows-1252 holds the character: its byte, or -1. (A character
// beyond the 16-bit plane never is.)
int Ansi_Byte(char32_t zeichen);
// The same for code page 850.
int Oem_Byte(char32_t zeichen);
// What a record of fixed columns in code page 850 (a DA11 file) holds in
// place of a character. Where code page 850 lacks it, its plain equivalent
// where one says the same: the dashes and the minus sign as "-", the
// typographic quotes as "'" and '"', the ellipsis as "...", the euro sign
// as "EUR", the typographic spaces as " ". And what a reader of the record
// would not see, though code page 850 may hold it: a control character (a
// tab, a line break) and the no-break space as " ", the soft hyphen and the
// characters of no width (the zero-width space and joiners, the direction
// marks, the byte order mark) as nothing. None for every other character:
// it stands as itself, or, where code page 850 lacks it, as "?".
std::optional<QStringView> Oem_Schlicht(char16_t zeichen);
// Where the first character of text stands that Windows-1252 cannot hold
// (its first unit, for a pair of surrogates), from von on; -1 when none.
qsizetype Ansi_Fremd(QStringView text, qsizetype von = 0);

// Which code page the bytes of a text meant to be in code page 850 were
// written in, judged by the German umlauts and ß: other programs write the
// tender-exchange files in Windows-1252. Its bytes of them (C4 D6 DC E4 F6
// FC DF) and none of code page 850's (8E 99 9A 84 94 81 E1) is Windows-1252;
// the reverse, or no byte above 127, code page 850; both, or other bytes
// above 127 only, cannot be decided (Offen).
enum class Oem_Seite : uint8_t { Oem, Ansi, Offen };
Oem_Seite Oem_Seite_Erkennen(QByteArrayView bytes);

// How the bytes of a text file are encoded. This system writes
// Windows-1252; text editors save UTF-8 (with or without a byte-order
// mark) and UTF-16.
enum class Text_Form : uint8_t { Ansi, Utf8, Utf8_Marke, Utf16_LE, Utf16_BE };

struct Text_Kodierung {
    Text_Form Form = Text_Form::Ansi;
    qsizetype Marke = 0;  // bytes of the byte-order mark at the start, not part of the text
};

// The encoding of a file's bytes:
// - UTF-16 by its mark (FF FE, FE FF), or without one where the first two
//   characters are ASCII in UTF-16's form (a Windows-1252 text never holds
//   a 00 byte there);
// - UTF-8 by its mark (EF BB BF) when the bytes after it are valid UTF-8,
//   or without one when they are valid UTF-8 holding at least one
//   character of several bytes: a German text in Windows-1252 practically
//   never is (an umlaut's byte followed by a letter is no valid sequence);
// - Windows-1252 else. A UTF-8 mark before bytes that are not UTF-8 was
//   put before a Windows-1252 text by an editor that adds one to every
//   file: it is dropped, and the text read as Windows-1252. So is a file
//   whose UTF-8 sequences stand beside bytes that are none (a text of
//   Windows-1252 with characters that were read as such once and saved
//   again): it is read as it was always read.
Text_Kodierung Text_Kodierung_Erkennen(QByteArrayView bytes);
// The bytes as text by their encoding, without the mark.
QString Text_Decode(QByteArrayView bytes, const Text_Kodierung& kodierung);
QString Text_Decode(QByteArrayView bytes);
// The text in the encoding, with the mark in front where the encoding has
// one (a Windows-1252 text that had a UTF-8 mark keeps it); Windows-1252
// as Ansi_Encode.
QByteArray Text_Encode(QStringView text, const Text_Kodierung& kodierung);

// The length of a text (bytes or UTF-16 units) without the marks of a
// file's end after the line end of its last line: DOS tools and some mail
// programs end a file with ^Z (1A), a sync that stopped or a file system
// after a crash leaves NUL bytes there. Only blanks and line ends may stand
// among them; within a line, or in a file of nothing else, they are text.
template <class C>
qsizetype Länge_Ohne_Dateiende(const C* d, qsizetype n)
{
    auto zeilenende = [](C c) { return c == C('\r') || c == C('\n'); };
    auto ende = [&](C c) { return c == C(0) || c == C(0x1A) || c == C(' ') || c == C('\t') || zeilenende(c); };
    qsizetype t = n;
    while (t > 0 && ende(d[t - 1])) --t;
    qsizetype z = t;
    bool hat_zeilenende = false;
    for (; z < n && d[z] != C(0) && d[z] != C(0x1A); ++z) hat_zeilenende = hat_zeilenende || zeilenende(d[z]);
    return t > 0 && hat_zeilenende ? z : n;
}
