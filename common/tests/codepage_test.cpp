#include "common/Codepage.h"
#include "testing/Kodierte_Projekte.h"

#include <gtest/gtest.h>

namespace codepage_test {

namespace {

struct Cp_Case {
    char16_t ch;
    unsigned char ansi;
    unsigned char oem;
};

TEST(Codepage, KnownCharactersBothWays)
{
    const Cp_Case cases[] = {
        {u'A', 'A', 'A'},        {u'\r', '\r', '\r'}, {u'\u00E4', 0xE4, 0x84},  // ä
        {u'\u00DF', 0xDF, 0xE1},                                                // ß
        {u'\u00DC', 0xDC, 0x9A},                                                // Ü
        {u'\u00FC', 0xFC, 0x81},                                                // ü
        {u'\u00AF', 0xAF, 0xEE},                                                // ¯
        {u'\u00B2', 0xB2, 0xFD},                                                // ²
        {u'\u00B3', 0xB3, 0xFC},                                                // ³
        {u'\u00B0', 0xB0, 0xF8},                                                // °
        {u'\u20AC', 0x80, '?'},                                                 // € only in 1252
        {u'\u2500', '?', 0xC4},                                                 // box line only in 850
        {u'\u0192', 0x83, 0x9F},                                                // ƒ in both
    };
    for (const auto& c : cases) {
        const QString s(QChar(c.ch));
        EXPECT_EQ(Ansi_Encode(s), QByteArray(1, static_cast<char>(c.ansi))) << int(c.ch);
        EXPECT_EQ(Oem_Encode(s), QByteArray(1, static_cast<char>(c.oem))) << int(c.ch);
        if (c.ansi != '?') {
            EXPECT_EQ(Ansi_Decode(QByteArray(1, static_cast<char>(c.ansi))), s);
        }
        if (c.oem != '?') {
            EXPECT_EQ(Oem_Decode(QByteArray(1, static_cast<char>(c.oem))), s);
        }
    }
}

TEST(Codepage, UnmappableBecomesQuestionMark)
{
    EXPECT_EQ(Ansi_Encode(QString::fromUtf8("a\u4E2Db")), QByteArray("a?b"));
    EXPECT_EQ(Ansi_Encode(QString::fromUtf8("\U0001F600")), QByteArray("??"));
}

TEST(Codepage, EveryByteSurvives)
{
    QByteArray all(256, 0);
    for (int i = 0; i < 256; ++i) all[i] = static_cast<char>(i);
    EXPECT_EQ(Ansi_Encode(Ansi_Decode(all)), all);
    EXPECT_EQ(Oem_Encode(Oem_Decode(all)), all);
    EXPECT_EQ(Ansi_Decode(QByteArray("\x81\x8d", 2)), QString(QChar(0x81)) + QChar(0x8D));
}

TEST(Codepage, OemAppendedToBytesBefore)
{
    QByteArray out("00");
    Oem_Encode_Append(out, u"Maß ä€");
    Oem_Encode_Append(out, QStringView());
    EXPECT_EQ(out, QByteArray("00Ma\xE1 \x84?"));
}

TEST(Codepage, AnsiWrittenIntoGivenRoom)
{
    // Runs of eight plain characters and the ones between them, as Ansi_Encode writes them.
    const QString text = QString::fromUtf8("Haltung 1 Länge 12.345 m³ — Straße € \u4E2D und Ende!");
    QByteArray out(text.size() + 2, 'x');
    char* ende = Ansi_Encode_Into(out.data() + 1, text);
    EXPECT_EQ(ende - out.constData(), text.size() + 1);
    EXPECT_EQ(out, "x" + Ansi_Encode(text) + "x");
    EXPECT_EQ(Ansi_Encode(text).count('?'), 1);
}

}  // namespace

}  // namespace codepage_test

namespace codepage_test {

namespace {

// What each form of bytes is taken for: a mark decides where what follows
// it fits; UTF-8 without one only where it holds a character of several
// bytes and no byte outside its sequences.
TEST(Text_Kodierung, EncodingByMarkAndByWhatTheBytesHold)
{
    struct Fall {
        QByteArray bytes;
        Text_Form form;
        qsizetype marke;
    };
    const Fall fälle[] = {
        {QByteArray(), Text_Form::Ansi, 0},
        {"[File]\r\n", Text_Form::Ansi, 0},
        {"L\xE4nge=1", Text_Form::Ansi, 0},
        {"L\xC3\xA4nge=1", Text_Form::Utf8, 0},
        {"\xEF\xBB\xBF[File]", Text_Form::Utf8_Marke, 3},
        {"\xEF\xBB\xBFL\xC3\xA4nge", Text_Form::Utf8_Marke, 3},
        {"\xEF\xBB\xBFL\xE4nge", Text_Form::Ansi, 3},
        {QByteArray("\xFF\xFE[\0", 4), Text_Form::Utf16_LE, 2},
        {QByteArray("\xFE\xFF\0[", 4), Text_Form::Utf16_BE, 2},
        {QByteArray("[\0F\0", 4), Text_Form::Utf16_LE, 0},
        {QByteArray("\0[\0F", 4), Text_Form::Utf16_BE, 0},
        // A NUL block is no UTF-16.
        {QByteArray("[\0\0\0", 4), Text_Form::Ansi, 0},
        // Sequences beside bytes that are none: as it was always read.
        {"Stra\xC3\x9F"
         "e L\xE4nge",
         Text_Form::Ansi, 0},
        // An overlong form, a surrogate, a sequence cut at the end.
        {"a\xC0\xAF", Text_Form::Ansi, 0},
        {"a\xED\xA0\x80", Text_Form::Ansi, 0},
        {"Stra\xC3", Text_Form::Ansi, 0},
        {"\xF4\x90\x80\x80", Text_Form::Ansi, 0},
        {"\xF0\x9F\x98\x80", Text_Form::Utf8, 0},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.bytes.toHex().toStdString());
        const Text_Kodierung k = Text_Kodierung_Erkennen(f.bytes);
        EXPECT_EQ(k.Form, f.form);
        EXPECT_EQ(k.Marke, f.marke);
    }
}

// Each encoding gives the same text, and writes it back as it was.
TEST(Text_Kodierung, EachEncodingReadsAndWritesTheSameText)
{
    const QString text = QStringLiteral("Länge=1\r\nName=Müller – Süd \U0001F600\r\n");
    struct Fall {
        Text_Kodierung k;
        QByteArray bytes;
    };
    const QByteArray utf8(
        "L\xC3\xA4nge=1\r\nName=M\xC3\xBCller \xE2\x80\x93 S\xC3\xBC"
        "d \xF0\x9F\x98\x80\r\n");
    const Fall fälle[] = {
        {{Text_Form::Utf8, 0}, utf8},
        {{Text_Form::Utf8_Marke, 3}, "\xEF\xBB\xBF" + utf8},
        {{Text_Form::Utf16_LE, 2}, Als_Utf16(text, true)},
        {{Text_Form::Utf16_BE, 2}, Als_Utf16(text, false)},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.bytes.toHex().toStdString());
        EXPECT_EQ(Text_Kodierung_Erkennen(f.bytes).Form, f.k.Form);
        EXPECT_EQ(Text_Decode(f.bytes), text);
        EXPECT_EQ(Text_Encode(text, f.k), f.bytes);
    }
    // Windows-1252 with and without a mark an editor put before it.
    const QByteArray ansi(
        "L\xE4nge=1\r\nName=M\xFCller \x96 S\xFC"
        "d\r\n");
    const QString ohne_bild = QStringLiteral("Länge=1\r\nName=Müller – Süd\r\n");
    EXPECT_EQ(Text_Decode(ansi), ohne_bild);
    EXPECT_EQ(Text_Decode("\xEF\xBB\xBF" + ansi), ohne_bild);
    EXPECT_EQ(Text_Encode(ohne_bild, {Text_Form::Ansi, 3}), "\xEF\xBB\xBF" + ansi);
    EXPECT_EQ(Text_Encode(ohne_bild, {}), ansi);
}

TEST(Text_Kodierung, WhatWindows1252Holds)
{
    EXPECT_EQ(Ansi_Byte(U'ä'), 0xE4);
    EXPECT_EQ(Ansi_Byte(U'€'), 0x80);
    EXPECT_EQ(Ansi_Byte(U'?'), '?');
    EXPECT_EQ(Ansi_Byte(U'Ω'), -1);
    EXPECT_EQ(Ansi_Byte(U'\U0001F600'), -1);
    EXPECT_EQ(Ansi_Fremd(u"Straße – €"), -1);
    EXPECT_EQ(Ansi_Fremd(u"a Ω b ≤"), 2);
    EXPECT_EQ(Ansi_Fremd(u"a Ω b ≤", 3), 6);
    EXPECT_EQ(Ansi_Fremd(u"x\U0001F600"), 1);
}

}  // namespace

}  // namespace codepage_test
