/*
 * Pins down how typed words are understood: column keywords become numbers, and filter texts
 * become either a database expression or a decision about one cell. Each test walks a table of
 * inputs and expected results and prints the input of a failing row. The expression and the
 * decision both depend on the column's data type, so the same text can mean different things in
 * two columns.
 */
#include "grid/Grid_Keywords.h"
#include "gridcontrol/Grid_Model.h"

#include <gtest/gtest.h>

namespace keywords_test {

namespace {

// Matching is exact: lower case or a leading space gives 0, the same number that an unknown word
// and some valid words give. Words joined by " + " or " Or " are combined, so TYPE_TEXT with
// TYPE_IMAGE is 1 + 512 = 513, while " OR " in capitals is not a joiner.
TEST(Column_Keywords, Table)
{
    struct Fall {
        const char* word;
        int32_t number;
    };
    // Only the first entry names its type. The list's element type is deduced from it, since bare
    // braces cannot supply one.
    for (const Fall f : {Fall{"ALIGNMENT_LEFT", 0},
                         {"DTTEXT", 0},
                         {"TYPE_TEXT", 1},
                         {"type_text", 0},
                         {"ALIGNMENT_RIGHT", 1},
                         {"VERTICAL_BOTTOM_TO_TOP", 1},
                         {"TYPE_CHECKBOX", 2},
                         {"DTBOOLEAN", 2},
                         {"DTDATE", 3},
                         {"SORT_DATETIME", 3},
                         {"TYPE_URL", 4},
                         {"DTMEMO", 4},
                         {"DTHYPERLINK", 5},
                         {"INPUT_UPPERCASE", 5},
                         {"DTCURRENCY", 6},
                         {"INPUT_DATETIME", 7},
                         {"TYPE_EMAIL", 8},
                         {"INPUT_SUBNETMASK", 9},
                         {"INPUT_USER", 10},
                         {"TYPE_DOCUMENT", 16},
                         {"TYPE_COMBOBOX", 32},
                         {"TYPE_COMBOLIST", 64},
                         {"TYPE_PASSWORD", 128},
                         {"TYPE_IMAGE", 512},
                         {"TYPE_TEXT + TYPE_IMAGE", 513},
                         {"TYPE_TEXT Or TYPE_IMAGE", 513},
                         {"TYPE_TEXT OR TYPE_IMAGE", 0},
                         {"", 0},
                         {" TYPE_TEXT", 0}})
        EXPECT_EQ(Parse_Column_Keyword(QString::fromLatin1(f.word)), f.number) << f.word;
}

// The text is cut at the whole words AND and OR, and each piece gets its own [Key] and operator.
// That is why "x ANDY" stays one value. A piece without an operator becomes LIKE with a trailing %
// in a text column, but = in a numeric one.
TEST(Filter_Expression, Table)
{
    using namespace Grid_Data_Type;
    struct Fall {
        int32_t type;
        const char* text;
        const char* expected;
    };
    // The type also decides how a value is written: text in apostrophes, numbers bare, dates
    // between # signs with the month first, so 1.2.2010 becomes #2-1-10#. A * turns into %, and
    // operators typed loosely are put in order, "=>" as >= and "< >" as <>.
    const Fall cases[] = {
        {Text, "abc", "([Key] LIKE 'abc%')"},
        {Text, "*abc", "([Key] LIKE '%abc%')"},
        {Text, "=abc", "([Key] = 'abc')"},
        {Text, "a OR b AND c", "([Key] LIKE 'a%' OR [Key] LIKE 'b%' AND [Key] LIKE 'c%')"},
        {Hyperlink, "abc", "([Key] LIKE '#abc%')"},
        {Numeric, "> 100 AND < 200", "([Key] > 100 AND [Key] < 200)"},
        {Numeric, "100", "([Key] = 100)"},
        {Numeric, "=> 5", "([Key] >= 5)"},
        {Numeric, "< > 0", "([Key] <> 0)"},
        {Boolean, "<> ja", "([Key] <> True)"},
        {Boolean, "JA", "([Key] = True)"},
        {Boolean, "true", "([Key] = False)"},
        {Boolean, "-1", "([Key] = False)"},
        {Date, "> 1.2.2010", "([Key] > #2-1-10#)"},
        {Date, "> gestern", "([Key] > gestern)"},
        {Text, "x ANDY", "([Key] LIKE 'x ANDY%')"},
        {Text, "''", "([Key] LIKE '')"},
        {Text, "\"\"", "([Key] LIKE )"},
        {Text, "", "([Key]  )"},
        {Text, "not like a*", "([Key] NOT LIKE 'a%')"},
        {Memo, "LIKE 'a*'", "([Key] LIKE 'a%')"},
        // Apostrophes in a value are doubled, so the value stays one text.
        {Text, "O'Brien", "([Key] LIKE 'O''Brien%')"},
        {Text, "= d'Arc", "([Key] = 'd''Arc')"},
        {Text, "'x' OR '1'='1'", "([Key] LIKE 'x%' OR [Key] LIKE '1''=''1%')"},
    };
    for (const Fall& f : cases)
        EXPECT_EQ(Parse_Filter_Expression(QStringLiteral("Key"), f.type, QString::fromUtf8(f.text)),
                  QString::fromUtf8(f.expected))
            << f.text;
}

}  // namespace

namespace {

// What the filter row lets through, by column kind: the parts the expression
// is made of decide, AND before OR.
TEST(Filter_Erfüllt, ZahlenTexteUndWahrheitswerte)
{
    // hat_zahl keeps an empty cell apart from one holding 0. Without it an empty cell would pass
    // "<= 12,5" as if it were zero.
    struct Fall {
        int32_t typ;
        const char* filter;
        const char* text;
        bool hat_zahl;
        double zahl;
        bool erfüllt;
    };
    const int32_t N = Grid_Data_Type::Numeric, T = Grid_Data_Type::Text, B = Grid_Data_Type::Boolean;
    // For 150, "< 10 OR > 100 AND < 200" fails on the left but passes as 150 > 100 and 150 < 200.
    // For 50 both sides fail. Boolean columns compare the cell's text, where "True" answers to ja
    // and an empty cell to nein.
    const Fall fälle[] = {
        {N, "> 30", "31,5", true, 31.5, true},
        {N, "> 30", "30", true, 30, false},
        {N, "> 30", "", false, 0, false},  // an empty cell passes no comparison
        {N, "<= 12,5", "12,5", true, 12.5, true},
        {N, "> 100 AND < 200", "150", true, 150, true},
        {N, "> 100 AND < 200", "250", true, 250, false},
        {N, "< 10 OR > 100 AND < 200", "5", true, 5, true},  // AND binds first
        {N, "< 10 OR > 100 AND < 200", "150", true, 150, true},
        {N, "< 10 OR > 100 AND < 200", "50", true, 50, false},
        {N, "300", "300", true, 300, true},
        {N, "<> 0", "0", true, 0, false},
        {T, "ab", "Abend", false, 0, true},  // LIKE 'ab%', case ignored
        {T, "ab", "Haben", false, 0, false},
        {T, "*ab", "Haben", false, 0, true},
        {T, "=abc", "ABC", false, 0, true},
        {T, "NOT LIKE 'a*'", "Berta", false, 0, true},
        {T, "NOT LIKE 'a*'", "anna", false, 0, false},
        {T, "> m", "Öse", false, 0, true},  // German order: Ö as O, after M
        {B, "ja", "True", false, 0, true},
        {B, "<> ja", "True", false, 0, false},
        {B, "nein", "", false, 0, true},
    };
    for (const Fall& f : fälle) {
        // The cell carries its text and its number side by side. Numeric rows supply both, while
        // text and boolean rows leave the number unset and are decided by the text.
        Filter_Zelle z;
        z.Text = QString::fromUtf8(f.text);
        z.Hat_Zahl = f.hat_zahl;
        z.Zahl = f.zahl;
        // The filter is first split into parts for the column type, then the parts are weighed
        // against the cell. Both steps must be given the same type.
        EXPECT_EQ(Filter_Erfüllt(Filter_Teile(f.typ, QString::fromUtf8(f.filter)), f.typ, z), f.erfüllt)
            << f.filter << " / " << f.text;
    }
}

}  // namespace

}  // namespace keywords_test
