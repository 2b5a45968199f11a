// The cache's lookups by prepared names, and line forms the main sample
// does not hold.
#include "common/Ini.h"

#include "common/Codepage.h"
#include "testing/Kodierte_Projekte.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace ini_cache_test {

namespace {

class Ini_Cache_Test : public ::testing::Test {
protected:
    QTemporaryDir dir;
    Ini_Cache cache;

    QString Write(const QString& name, const QByteArray& bytes) const
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
};

struct Case {
    const char* section;
    const char* key;
    const char* expected;  // nullptr: missing
};

// Line ends of all three kinds, a header without "]", an empty header,
// blanks before "=", a last line without line end, characters of the upper
// half of the code page (š/Š and µ, whose capital lies outside it).
const char* const Sample =
    "[Erste]\r\n"
    "a=1\r"
    "b = 2 \n"
    "  [ ohne Klammer \r\n"
    "c=3\r\n"
    "[]\r\n"
    "d=4\r\n"
    "[Gr\xFC\xDF"
    "e \x9A\xB5]\r\n"
    "\xE4=\xC4rger\\\\\r\n"
    "[Erste]\r\n"
    "a=zweite\r\n"
    "e=5";

TEST_F(Ini_Cache_Test, PreparedNamesReadAsTextsDo)
{
    const QString file = Write("a.ini", Sample);
    const Case cases[] = {
        {"Erste", "a", "1"},         {"ERSTE", "B", "2"},     {"erste", "e", "5"},        {"OHNE KLAMMER", "c", "3"},
        {"", "d", nullptr},          {"Erste", "d", nullptr}, {"GRÜßE ŠΜ", "Ä", "Ärger"}, {"grüße šµ", "ä", "Ärger"},
        {"GRÜSSE ŠΜ", "Ä", nullptr}, {"Fehlt", "a", nullptr},
    };
    QString value = QStringLiteral("vorher");
    for (const Case& c : cases) {
        const QString section = QString::fromUtf8(c.section), key = QString::fromUtf8(c.key);
        bool found = false;
        const QString read = cache.Read(section, key, file, QStringLiteral("DEF"), found, Ini_Cache::Projekt);
        const QString before = value;
        const bool prepared = cache.Read_Value(Ini_Name(section), Ini_Name(key), file, value, Ini_Cache::Projekt);
        EXPECT_EQ(found, c.expected != nullptr) << c.section << "|" << c.key;
        EXPECT_EQ(prepared, found) << c.section << "|" << c.key;
        if (c.expected) {
            EXPECT_EQ(read, QString::fromUtf8(c.expected)) << c.section << "|" << c.key;
            EXPECT_EQ(value, read) << c.section << "|" << c.key;
        } else {
            EXPECT_EQ(read, "DEF");
            EXPECT_EQ(value, before);
        }
    }
}

TEST_F(Ini_Cache_Test, AValueReadIntoTheSameTextLeavesCopiesAlone)
{
    const QString file = Write("b.ini", "[S]\r\nk1=eins\r\nk2=zwei\r\n");
    QString value;
    ASSERT_TRUE(cache.Read_Value(Ini_Name(u"S"), Ini_Name(u"k1"), file, value, Ini_Cache::Import));
    const QString copy = value;
    ASSERT_TRUE(cache.Read_Value(Ini_Name(u"S"), Ini_Name(u"k2"), file, value, Ini_Cache::Import));
    EXPECT_EQ(copy, "eins");
    EXPECT_EQ(value, "zwei");
}

TEST_F(Ini_Cache_Test, BarInsideASectionName)
{
    const QString file = Write("c.ini", "[A|B]\r\nC=1\r\n[A]\r\nB|D=2\r\n");
    EXPECT_EQ(cache.Read("a|b", "c", file, "", Ini_Cache::Projekt), "1");
    EXPECT_EQ(cache.Read("A", "B|D", file, "", Ini_Cache::Projekt), "2");
    EXPECT_TRUE(cache.Has_Key("A|B|C", Ini_Cache::Projekt));
    EXPECT_TRUE(cache.Has_Key("A|B|D", Ini_Cache::Projekt));
    EXPECT_FALSE(cache.Has_Key("A|B|E", Ini_Cache::Projekt));
    EXPECT_FALSE(cache.Has_Key("A", Ini_Cache::Projekt));
}

TEST_F(Ini_Cache_Test, ManySectionsRepeatedKeepTheirFirstValues)
{
    // Every section twice: the second time with other values and one more key.
    QByteArray text;
    for (int round = 0; round < 2; ++round)
        for (int s = 0; s < 3000; ++s) {
            text += "[Abschnitt " + QByteArray::number(s) + "]\r\n";
            for (int k = 0; k < 5 + round; ++k)
                text +=
                    "Wert_" + QByteArray::number(k) + "=" + QByteArray::number(s * 10 + k + round * 100000) + "\r\n";
        }
    const QString file = Write("d.ini", text);
    for (int s = 0; s < 3000; s += 7) {
        const QString section = QStringLiteral("abschnitt %1").arg(s);
        EXPECT_EQ(cache.Read(section, "WERT_4", file, "", Ini_Cache::Projekt), QString::number(s * 10 + 4));
        EXPECT_EQ(cache.Read(section, "WERT_5", file, "", Ini_Cache::Projekt), QString::number(s * 10 + 5 + 100000));
    }
}

}  // namespace

TEST_F(Ini_Cache_Test, NamesMatchOnlyAsAWhole)
{
    const QString file = Write("d.ini", "[S]\r\nab  =1\r\na b=2\r\nabc=3\r\n");
    const Case cases[] = {
        {"S", "ab", "1"},    {"s", "A B", "2"},      {"S", "abc", "3"},      {"S", "ab ", nullptr},
        {"S", "a", nullptr}, {"S", "ab=1", nullptr}, {"S", "abcd", nullptr}, {"S", "", nullptr},
    };
    QString value;
    for (const Case& c : cases) {
        const QString key = QString::fromUtf8(c.key);
        const bool found = cache.Read_Value(Ini_Name(u"S"), Ini_Name(key), file, value, Ini_Cache::Projekt);
        EXPECT_EQ(found, c.expected != nullptr) << c.key;
        if (found) {
            EXPECT_EQ(value, QString::fromUtf8(c.expected)) << c.key;
        }
    }
}

TEST_F(Ini_Cache_Test, ASectionOfManyMegabytesKeepsItsFirstValues)
{
    // A section longer than a key table can count goes on in further tables
    // of the same name; the first value of a key still wins.
    QByteArray text = "[Lang]\r\nerst=1\r\nfuell=";
    text += QByteArray(17 << 20, 'x');
    text += "\r\nspaet=2\r\nerst=3\r\n[Lang]\r\nspaet=4\r\nneu=5\r\n";
    const QString file = Write("e.ini", text);
    EXPECT_EQ(cache.Read("Lang", "erst", file, "", Ini_Cache::Projekt), "1");
    EXPECT_EQ(cache.Read("lang", "SPAET", file, "", Ini_Cache::Projekt), "2");
    EXPECT_EQ(cache.Read("Lang", "neu", file, "", Ini_Cache::Projekt), "5");
    EXPECT_EQ(cache.Read("Lang", "fuell", file, "", Ini_Cache::Projekt).size(), 17 << 20);
    EXPECT_TRUE(cache.Has_Key("LANG|SPAET", Ini_Cache::Projekt));
}

// The headers in file order (a header without a name is none, a long
// section's further key tables are no header), the first keys under each in
// file order with their count, and a file of nothing but blank lines.
TEST_F(Ini_Cache_Test, HeadersInFileOrderTheirKeysAndABlankFile)
{
    QByteArray text = Sample;
    text += "\r\n[Lang]\r\nx=1\r\nfuell=";
    text += QByteArray(17 << 20, 'x');
    text += "\r\nspaet=2\r\nx=3\r\n";
    const QString file = Write("k.ini", text);
    QStringList namen;
    std::vector<qsizetype> orte;
    cache.Visit_Sections(file, Ini_Cache::Projekt, [&](qsizetype ort, QByteArrayView name) {
        namen << Ansi_Decode(name.data(), name.size());
        orte.push_back(ort);
        return true;
    });
    EXPECT_EQ(namen, (QStringList{"Erste", "ohne Klammer", "Grüße šµ", "Erste", "Lang"}));
    ASSERT_EQ(orte.size(), 5u);
    const auto schlüssel = [&](std::size_t k, qsizetype most) {
        qsizetype alle = -1;
        const QStringList keys = cache.Keys_Under(file, Ini_Cache::Projekt, orte[k], most, &alle);
        return std::pair(keys, alle);
    };
    EXPECT_EQ(schlüssel(0, 10), std::pair(QStringList{"a", "b"}, qsizetype{2}));
    EXPECT_EQ(schlüssel(2, 10), std::pair(QStringList{"ä"}, qsizetype{1}));
    EXPECT_EQ(schlüssel(3, 1), std::pair(QStringList{"a"}, qsizetype{2}));
    // The key after 16 MB lies in a further table of the same header.
    EXPECT_EQ(schlüssel(4, 10), std::pair(QStringList{"x", "fuell", "spaet", "x"}, qsizetype{4}));
    EXPECT_EQ(schlüssel(4, 0), std::pair(QStringList{}, qsizetype{4}));
    EXPECT_FALSE(cache.End_Of(file, Ini_Cache::Projekt).Blank);

    for (const QByteArray& leer : {QByteArray(), QByteArray("\r\n  \t\n\r")}) {
        const QString datei = Write("leer.ini", leer);
        cache.Refresh();
        const Ini_Cache::File_End ende = cache.End_Of(datei, Ini_Cache::Projekt);
        EXPECT_TRUE(ende.Blank);
        EXPECT_FALSE(ende.Line_Cut);
    }
    cache.Refresh();
    EXPECT_FALSE(cache.End_Of(Write("n.ini", QByteArray(3, '\0')), Ini_Cache::Projekt).Blank);
    EXPECT_FALSE(cache.End_Of(dir.filePath("fehlt.ini"), Ini_Cache::Projekt).Blank);
}

// One file as editors save it: in UTF-8 (LF or CR LF, with or without a
// mark, its umlauts composed or as a letter and a combining mark), in
// UTF-16 (with or without a mark), in Windows-1252 behind a UTF-8 mark,
// with tabs where blanks may stand, and with the marks of a file's end
// after its last line. Each reads as its Windows-1252 form.
TEST_F(Ini_Cache_Test, FilesAsEditorsSaveThemReadAsTheirWindows1252Form)
{
    const QString text = QStringLiteral("[Straße]\r\nLänge=12.5\r\nName=Müller – Süd\r\n\r\n[Zweite]\r\nx=1\r\n");
    const QByteArray ansi = Ansi_Encode(text);
    const QByteArray utf8 = text.toUtf8();
    const QByteArray fälle[] = {
        ansi,
        utf8,
        QByteArray(utf8).replace("\r\n", "\n"),
        "\xEF\xBB\xBF" + utf8,
        QString(text)
            .replace(QStringLiteral("ä"), QStringLiteral("a\u0308"))
            .replace(QStringLiteral("ü"), QStringLiteral("u\u0308"))
            .toUtf8(),
        Als_Utf16(text, true),
        Als_Utf16(text, false),
        Als_Utf16(text, true, false),
        "\xEF\xBB\xBF" + ansi,
        "\t[\tStra\xDF"
        "e\t]\t\r\n\tL\xE4nge\t=\t12.5\t\r\nName\t= M\xFCller \x96 S\xFC"
        "d\t\r\n\t\r\n[Zweite]\r\nx\t=1\r\n",
        ansi + "\x1A",
        ansi + QByteArray(100, '\0'),
        ansi + "\x1A\r\n",
    };
    int nr = 0;
    for (const QByteArray& bytes : fälle) {
        SCOPED_TRACE(bytes.toHex().toStdString());
        const QString file = Write(QStringLiteral("e%1.ini").arg(++nr), bytes);
        EXPECT_EQ(cache.Read("STRASSE", "Länge", file, "", Ini_Cache::Projekt), "");
        EXPECT_EQ(cache.Read("straße", "LÄNGE", file, "", Ini_Cache::Projekt), "12.5");
        EXPECT_EQ(cache.Read("Straße", "Name", file, "", Ini_Cache::Projekt), "Müller – Süd");
        QString wert;
        EXPECT_TRUE(cache.Read_Value(Ini_Name(u"Zweite"), Ini_Name(u"X"), file, wert, Ini_Cache::Projekt));
        EXPECT_EQ(wert, "1");
        EXPECT_TRUE(cache.Has_Key("STRAßE|LÄNGE", Ini_Cache::Projekt));
        const Ini_Cache::File_End ende = cache.End_Of(file, Ini_Cache::Projekt);
        EXPECT_FALSE(ende.Line_Cut);
        EXPECT_FALSE(ende.Blank);
        EXPECT_EQ(ende.Nul_Line, 0);
        EXPECT_EQ(ende.Last_Section, "Zweite");
        EXPECT_EQ(Ansi_Decode(cache.Text_Of(file, Ini_Cache::Projekt).toByteArray()).left(8),
                  bytes.startsWith('\t') ? "\t[\tStraß" : "[Straße]");
    }
}

// Characters of a UTF-8 or UTF-16 file that Windows-1252 lacks are given
// back as they stand, also where several follow each other and a pair of
// surrogates; a combining mark without a letter it joins stays as it is.
TEST_F(Ini_Cache_Test, CharactersWindows1252LacksAreReadAsTheyStand)
{
    const QString wert = QStringLiteral("Ω≤ x \U0001F600 – ä\u0301 ü");
    const QString text = QStringLiteral("[A]\r\nv=") + wert + QStringLiteral("\r\nw=Ende\r\n[Schlüssel]\r\nΩ=1\r\n");
    for (const QByteArray& bytes : {text.toUtf8(), Als_Utf16(text, true)}) {
        const QString file = Write("f.ini", bytes);
        cache.Refresh();
        EXPECT_EQ(cache.Read("A", "v", file, "", Ini_Cache::Projekt), wert);
        QString gelesen = QStringLiteral("etwas anderes");
        EXPECT_TRUE(cache.Read_Value(Ini_Name(u"A"), Ini_Name(u"v"), file, gelesen, Ini_Cache::Projekt));
        EXPECT_EQ(gelesen, wert);
        EXPECT_EQ(cache.Read("A", "w", file, "", Ini_Cache::Projekt), "Ende");
        // The places that follow are where they were.
        std::vector<qsizetype> orte;
        cache.Visit_Sections(file, Ini_Cache::Projekt, [&](qsizetype ort, QByteArrayView) {
            orte.push_back(ort);
            return true;
        });
        ASSERT_EQ(orte.size(), 2u);
        EXPECT_EQ(cache.Keys_Under(file, Ini_Cache::Projekt, orte[1], 5), QStringList{"Ω"});
    }
}

// A NUL byte where the text is is noted with its line (lines end at CR LF,
// CR or LF), also in the last line; after the line end of the last line,
// with nothing but line ends and blanks among them, NUL and ^Z end the
// text; a file of nothing else is no text.
TEST_F(Ini_Cache_Test, NulBytesInsideAreNotedWithTheirLine)
{
    struct Fall {
        QByteArray bytes;
        qsizetype zeile;
    };
    auto b = [](const char* text, std::size_t länge) { return QByteArray(text, static_cast<qsizetype>(länge) - 1); };
#define B(text) b(text, sizeof text)
    const Fall fälle[] = {
        {B("[a]\r\nx=1\r\ny=\0\r\n"), 3},
        {B("[a]\rx=1\ny=2\r\n\r\n\0\0z=3\r\n"), 5},
        {B("[a]\r\nx=1\r\n\0\0\r\n\0"), 0},
        {B("[a]\r\nx=1\r\n \x1A\t\0"), 0},
        {B("[a]\r\nx=1\x1A\0\r\n"), 2},
        {B("\0\0\0"), 1},
        {B("\r\n\0"), 2},
        {B("[\0\0\0a]\r\n"), 1},
        {B("\xFF\xFE[\0a\0]\0\r\0\n\0\0\0=\0\x31\0\r\0\n\0"), 2},
    };
#undef B
    int nr = 0;
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.bytes.toHex().toStdString());
        const QString file = Write(QStringLiteral("n%1.ini").arg(++nr), f.bytes);
        EXPECT_EQ(cache.End_Of(file, Ini_Cache::Projekt).Nul_Line, f.zeile);
    }
    EXPECT_EQ(cache.Read("a", "x", dir.filePath("n4.ini"), "", Ini_Cache::Projekt), "1");
}

}  // namespace ini_cache_test
