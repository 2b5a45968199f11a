// The cache's lookups by prepared names, and line forms the main sample
// does not hold.
#include "common/Ini.h"

#include "common/Codepage.h"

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

}  // namespace ini_cache_test
