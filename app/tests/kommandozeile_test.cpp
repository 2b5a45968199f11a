// Splitting and reading the command line.
#include "app/Kommandozeile.h"

#include <gtest/gtest.h>

namespace kommandozeile_test {

TEST(Kommandozeile, SplitsAtBlanksAndKeepsQuotedArgumentsWhole)
{
    struct Fall {
        const char* Zeile;
        QStringList Erwartet;
    };
    const Fall fälle[] = {
        {"", {}},
        {"   ", {}},
        {"a.Massen -CALC", {"a.Massen", "-CALC"}},
        {"\"/home/p 1/a b.Massen\" -Calc", {"/home/p 1/a b.Massen", "-Calc"}},
        {"\"/x/a.Massen\"   \"- Calc \"", {"/x/a.Massen", "- Calc"}},
        {"  a   b  ", {"a", "b"}},
        {"\"\" b", {"b"}},
        {"\"offen bis zum Ende", {"offen bis zum Ende"}},
    };
    for (const Fall& f : fälle) EXPECT_EQ(Split_Command_Line(QString::fromUtf8(f.Zeile)), f.Erwartet) << f.Zeile;
}

TEST(Kommandozeile, BatchSwitchesAndTheProjectFile)
{
    struct Fall {
        QStringList Argumente;
        const char* Datei;
        bool Batch;
    };
    const Fall fälle[] = {
        {{"a.Massen", "-calc"}, "a.Massen", true},
        {{"a.Massen", "-KONVERT"}, "a.Massen", true},
        {{"a.Massen", "- Calc"}, "a.Massen", true},
        {{"a.Massen", "-CALCX"}, "a.Massen", false},
        {{"a.Massen"}, "a.Massen", false},
        // Only argument 1 names the project: a switch first leaves none.
        {{"-CALC", "a.Massen"}, "-CALC", true},
        {{"a.Massen", "b.Massen"}, "a.Massen", false},
        {{}, "", false},
    };
    for (const Fall& f : fälle) {
        const Kommandozeile k = Kommandozeile_Lesen(f.Argumente);
        EXPECT_EQ(k.Massen_Datei, QString::fromUtf8(f.Datei)) << f.Argumente.join(' ').toStdString();
        EXPECT_EQ(k.Batch_Modus, f.Batch) << f.Argumente.join(' ').toStdString();
    }
    EXPECT_EQ(Command_Arg_Bereinigen(QStringLiteral("  \"/a b/c.Massen\"  ")), QStringLiteral("/a b/c.Massen"));
}

}  // namespace kommandozeile_test
