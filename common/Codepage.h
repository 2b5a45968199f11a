#pragma once
// Code pages of the files the system reads and writes: Windows-1252 (the
// "ANSI" set of every INI and project file) and code page 850 (the "OEM" set
// of the tender-exchange files). Characters a code page cannot hold become
// "?". Bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D, which Windows-1252 leaves
// open, stand for the control characters of the same number, so every byte
// survives a decode and encode unchanged.
#include <QByteArray>
#include <QString>

QByteArray Ansi_Encode(const QString& text);
// The same bytes written at ziel (room for text.size() bytes); returns the end.
char* Ansi_Encode_Into(char* ziel, QStringView text);
QString Ansi_Decode(const QByteArray& bytes);
QString Ansi_Decode(const char* bytes, qsizetype size);
QByteArray Oem_Encode(const QString& text);
// The same bytes appended to out (for files written line by line).
void Oem_Encode_Append(QByteArray& out, QStringView text);
QString Oem_Decode(const QByteArray& bytes);

// Text held as ANSI characters turned into the OEM characters of the same
// meaning, still held as ANSI characters (one byte each, same length): what
// a file written as ANSI then holds is OEM.
QString Ansi_To_Oem(const QString& text);
// The reverse: text read as ANSI from an OEM file gets its real characters.
QString Oem_To_Ansi(const QString& text);
