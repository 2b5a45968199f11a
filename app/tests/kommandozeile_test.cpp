// Splitting and reading the command line.
#include "app/Kommandozeile.h"

#include <gtest/gtest.h>

namespace kommandozeile_test {

namespace {

// An argument list and what the program takes from it.
struct Fall {
    QStringList Argumente;
    const char* Datei;
    bool Batch;
};

void Prüfen(const Fall& f, const Kommandozeile& k)
{
    EXPECT_EQ(k.Massen_Datei, QString::fromUtf8(f.Datei)) << f.Argumente.join(' ').toStdString();
    EXPECT_EQ(k.Batch_Modus, f.Batch) << f.Argumente.join(' ').toStdString();
}

}  // namespace

TEST(Kommandozeile, BatchSwitchesAndTheProjectFile)
{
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
    for (const Fall& f : fälle) Prüfen(f, Kommandozeile_Lesen(f.Argumente));
}

// Qt's own options, which a launcher or a session manager puts before or
// after the file, are no part of the program's command line, in the window
// as in the batch run.
TEST(Kommandozeile, QtsOptionsAreLeftToQt)
{
    const Fall fälle[] = {
        {{"-stylesheet", "dark.qss", "/pfad/Eigenes.Massen"}, "/pfad/Eigenes.Massen", false},
        {{"/pfad/Eigenes.Massen", "-stylesheet", "dark.qss"}, "/pfad/Eigenes.Massen", false},
        {{"-stylesheet=dark.qss", "a.Massen", "-CALC"}, "a.Massen", true},
        {{"-style", "Fusion", "a.Massen", "-calc"}, "a.Massen", true},
        {{"--style", "Fusion", "a.Massen"}, "a.Massen", false},
        {{"-style=Adwaita-Dark", "a.Massen"}, "a.Massen", false},
        {{"-platform", "offscreen", "a.Massen", "-KONVERT"}, "a.Massen", true},
        {{"-platformtheme", "gtk3", "-plugin", "evdevtouch", "a.Massen"}, "a.Massen", false},
        {{"-reverse", "a.Massen"}, "a.Massen", false},
        {{"a.Massen", "-reverse", "-CALC"}, "a.Massen", true},
        // As a session manager restores the program.
        {{"a.Massen", "-session", "10d3a5e7f1c2000170028617400000064970012_1700000000_123456"}, "a.Massen", false},
        {{"-session", "10d3a5e7f1_1700000000", "a.Massen"}, "a.Massen", false},
        {{"-qwindowgeometry", "800x600+0+0", "-qwindowtitle", "KORVAT", "a.Massen"}, "a.Massen", false},
        {{"-display", ":0", "-geometry", "1366x768", "-name", "korvat", "a.Massen", "-CALC"}, "a.Massen", true},
        {{"-widgetcount", "-testability", "-nograb", "a.Massen"}, "a.Massen", false},
        {{"-qmljsdebugger=port:1234", "a.Massen"}, "a.Massen", false},
        // An option's value is the next argument, whatever it looks like.
        {{"-style", "-CALC", "a.Massen"}, "a.Massen", false},
        // Qt takes the platform's options first, so "-style" then takes the
        // file as its value.
        {{"-style", "-platform", "xcb", "a.Massen"}, "", false},
        // An option without its value at the end takes nothing.
        {{"a.Massen", "-stylesheet"}, "a.Massen", false},
        {{"-session", "10d3a5e7f1_1700000000"}, "", false},
        // Qt knows its options by their exact names: "-Style" is none of
        // them, so argument 1 stays the program's.
        {{"-Style", "Fusion", "a.Massen"}, "-Style", false},
    };
    for (const Fall& f : fälle) Prüfen(f, Kommandozeile_Lesen(Ohne_Qt_Optionen(f.Argumente)));
    // The program's own arguments stay as they were given.
    EXPECT_EQ(Ohne_Qt_Optionen({"-platform", "xcb", " a b.Massen", "- Calc ", "-CALCX"}),
              QStringList({" a b.Massen", "- Calc ", "-CALCX"}));
}

}  // namespace kommandozeile_test
