#include "common/Codepage.h"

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

TEST(Codepage, AnsiToOemAndBack)
{
    const QString text = QString::fromUtf8("Straße Länge Öl Müll 5m²");
    const QString oem = Ansi_To_Oem(text);
    EXPECT_EQ(oem.size(), text.size());
    // Written as ANSI, the converted text gives the OEM bytes.
    EXPECT_EQ(Ansi_Encode(oem), Oem_Encode(text));
    EXPECT_EQ(Ansi_To_Oem(QString::fromUtf8("ä")), QString::fromUtf8("\u201E"));  // byte 0x84
    EXPECT_EQ(Oem_To_Ansi(oem), text);
    EXPECT_EQ(Ansi_To_Oem(QString::fromUtf8("€")), "?");
}

}  // namespace

}  // namespace codepage_test
