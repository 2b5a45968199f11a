/*
 * Checks the small helpers of the setup programs one by one: splitting text into fields, turning a
 * version into a number, testing for files, completing folder paths, and reading, writing and
 * deleting registry values. The text helpers are called with plain values, the others work on
 * files in a temporary folder. Most cases sit at the edges, such as empty fields, blanks, NUL
 * characters and values that are not there.
 */
#include "setup/Setup_Module.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace setup_module_test {

// Fields count from 1. Number 0 and numbers past the last field give an empty text, not an error.
TEST(SetupModule, GetFieldSplitsAtTheSeparatorAndTakesBlankRunsAsOne)
{
    struct Fall {
        const char* text;
        int n;
        QString sep;
        const char* erwartet;
    };
    const QString nul(QChar(0));
    const Fall fälle[] = {
        {"2018.1.0", 1, QStringLiteral("."), "2018"},
        {"2018.1.0", 3, QStringLiteral("."), "0"},
        {"2018.1.0", 4, QStringLiteral("."), ""},
        {"a  b   c", 2, QStringLiteral(" "), "b"},
        {"a  b   c", 3, QStringLiteral(" "), "c"},
        {"  a b", 1, QStringLiteral(" "), "a"},  // leading blanks belong to the first separator
        {"a..b", 2, QStringLiteral("."), ""},    // other separators count each time
        {"", 1, QStringLiteral("."), ""},
        {"x", 0, QStringLiteral("."), ""},
    };
    // For example "a  b   c" with a blank as separator: the two and the three blanks each count
    // once, so field 3 is "c". In "a..b" the second dot opens a new field, so field 2 is empty.
    for (const Fall& f : fälle)
        EXPECT_EQ(Setup_Get_Field(QString::fromUtf8(f.text), f.n, f.sep), QString::fromUtf8(f.erwartet))
            << f.text << " " << f.n;
    // A service-pack text cut at its first NUL.
    EXPECT_EQ(Setup_Get_Field(QStringLiteral("Service Pack 6a") + nul + QStringLiteral("Müll"), 1, nul),
              QStringLiteral("Service Pack 6a"));
}

// The first field is the whole part, and the fields after it are strung together as decimals:
// 2018, 1 and 5 give 2018.15.
TEST(SetupModule, VersionNumbersCompareAsNumbers)
{
    const double soll = Setup_Version_Number(QStringLiteral("2018.1"));
    // Compared with a literal, hence the small tolerance. Results of the function are compared
    // exactly with each other, as equal digits must give equal numbers.
    EXPECT_DOUBLE_EQ(soll, 2018.1);
    // "," is turned into "." before the number is read.
    QString komma = QStringLiteral("2018,1");
    // The replacement is made here by the caller; the function is only ever given dots in this
    // test.
    komma.replace(QLatin1Char(','), QLatin1Char('.'));
    EXPECT_EQ(Setup_Version_Number(komma), soll);
    EXPECT_EQ(Setup_Version_Number(QStringLiteral("2018.1.0")), soll);  // 2018.10
    EXPECT_NE(Setup_Version_Number(QStringLiteral("2018.01")), soll);   // 2018.01
    EXPECT_NE(Setup_Version_Number(QStringLiteral("2018.1.5")), soll);  // 2018.15
    EXPECT_EQ(Setup_Version_Number(QString()), 0.0);
    EXPECT_EQ(Setup_Version_Number(QStringLiteral(".1")), 0.0);                 // first field empty
    EXPECT_DOUBLE_EQ(Setup_Version_Number(QStringLiteral("2018..5")), 2018.0);  // stops at the empty field
}

TEST(SetupModule, FileExistsAndBackslash)
{
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("a")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The file stays empty: being there is what counts, not its content.
    f.close();
    EXPECT_TRUE(Setup_File_Exists(dir.filePath(QStringLiteral("a"))));
    EXPECT_FALSE(Setup_File_Exists(dir.path()));  // a folder is no file
    EXPECT_FALSE(Setup_File_Exists(QStringLiteral("   ")));
    EXPECT_FALSE(Setup_File_Exists(dir.filePath(QStringLiteral("b"))));
    // What is added is "/", and only where the path does not already end in one.
    EXPECT_EQ(Setup_Add_Backslash(QStringLiteral("/x")), QStringLiteral("/x/"));
    EXPECT_EQ(Setup_Add_Backslash(QStringLiteral("/x/")), QStringLiteral("/x/"));
}

TEST(SetupModule, RegistryReadTrimsAndCutsAtNul)
{
    QTemporaryDir dir;
    Registry_Store store(dir.filePath(QStringLiteral("u.txt")), dir.filePath(QStringLiteral("m.txt")));
    const QString key = QStringLiteral("SOFTWARE\\KORVAT_1610\\Version");
    // A marker that shows whether a failed read touches the variable.
    QString v = QStringLiteral("vorher");
    EXPECT_EQ(Setup_Reg_Read(store, Reg_Hive::HKEY_LOCAL_MACHINE, key, QStringLiteral("CurrentVersion"), v),
              Setup_Fehler::Nicht_Gefunden);
    EXPECT_EQ(v, QStringLiteral("vorher"));
    struct Fall {
        QString gespeichert, gelesen;
    };
    // The text is cut at the first NUL and loses its trailing blanks, while leading ones stay. A
    // NUL in front leaves an empty text, and the read still succeeds.
    const Fall fälle[] = {
        {QStringLiteral("2018.1   "), QStringLiteral("2018.1")},
        {QStringLiteral("2018.1") + QChar(0) + QStringLiteral("x"), QStringLiteral("2018.1")},
        {QString(QChar(0)) + QStringLiteral("2018.1"), QString()},
        {QStringLiteral("  2018.1"), QStringLiteral("  2018.1")},
    };
    // v keeps the result of the row before, so the row with the empty text also proves that a
    // successful read overwrites it.
    for (const Fall& f : fälle) {
        ASSERT_EQ(
            Setup_Reg_Write(store, Reg_Hive::HKEY_LOCAL_MACHINE, key, QStringLiteral("CurrentVersion"), f.gespeichert),
            Setup_Fehler::Erfolg);
        EXPECT_EQ(Setup_Reg_Read(store, Reg_Hive::HKEY_LOCAL_MACHINE, key, QStringLiteral("CurrentVersion"), v),
                  Setup_Fehler::Erfolg);
        EXPECT_EQ(v, f.gelesen);
    }
    // The first call deletes and the second finds nothing, so the result tells whether there was a
    // value.
    EXPECT_EQ(Setup_Reg_Delete_Value(store, Reg_Hive::HKEY_LOCAL_MACHINE, key, QStringLiteral("CurrentVersion")),
              Setup_Fehler::Erfolg);
    EXPECT_EQ(Setup_Reg_Delete_Value(store, Reg_Hive::HKEY_LOCAL_MACHINE, key, QStringLiteral("CurrentVersion")),
              Setup_Fehler::Nicht_Gefunden);
}

}  // namespace setup_module_test
