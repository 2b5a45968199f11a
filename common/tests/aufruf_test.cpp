#include "common/Aufruf.h"

#include <gtest/gtest.h>

#include <optional>

namespace aufruf_test {

// What a tool's command line becomes: names, known options, or the end of
// the program with its code (0 for help, 2 for a call it cannot take).
TEST(Aufruf, HelpEndsWithZeroAndAnOptionIsNeverAName)
{
    struct Fall {
        QStringList argumente;
        std::optional<int> ende;
        QStringList namen;
        QStringList schalter;
    };
    const Fall fälle[] = {
        {{}, std::nullopt, {}, {}},
        {{"bilder"}, std::nullopt, {"bilder"}, {}},
        {{"--help"}, 0, {}, {}},
        {{"-h"}, 0, {}, {}},
        {{"a", "--help"}, 0, {}, {}},  // help wins wherever it stands
        {{"--version"}, 0, {}, {}},
        {{"a", "b", "--version"}, 0, {}, {}},              // before the names are counted
        {{"--hilfe"}, 2, {}, {}},                          // unknown: refused, no folder "--hilfe"
        {{"-x", "--help"}, 0, {}, {}},                     // help even after a wrong option
        {{"--", "--help"}, std::nullopt, {"--help"}, {}},  // after "--" a name
        {{"-"}, std::nullopt, {"-"}, {}},
        {{"a", "b"}, 2, {"a", "b"}, {}},  // one name too many
        {{"db", "--synthetisch"}, std::nullopt, {"db"}, {"--synthetisch"}},
    };
    for (const Fall& f : fälle) {
        const Aufruf a = Aufruf_Lesen(f.argumente, QStringLiteral("Aufruf: werkzeug [ORDNER]"), 0, 1,
                                      {QStringLiteral("--synthetisch")});
        const std::string fall = f.argumente.join(' ').toStdString();
        EXPECT_EQ(a.Ende, f.ende) << fall;
        if (!f.ende || *f.ende == 2) {
            if (!f.ende) {
                EXPECT_EQ(a.Namen, f.namen) << fall;
            }
            EXPECT_EQ(a.Schalter, f.schalter) << fall;
        }
    }
    EXPECT_EQ(Aufruf_Lesen(QStringList{}, QStringLiteral("Aufruf: w NAME"), 1, 1).Ende, 2);  // a name missing
}

// --version names the tool as its usage does and the suite's version, on
// standard output, as korvat1610 --version does: "korvat1610 2018.0".
TEST(Aufruf, VersionNamesTheToolAndTheSuitesVersion)
{
    testing::internal::CaptureStdout();
    const Aufruf a = Aufruf_Lesen(QStringList{QStringLiteral("--version")},
                                  QStringLiteral("Aufruf: korvat_link\nLegt die Verknüpfungen an."), 0, 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "korvat_link 2018.0\n");
    EXPECT_EQ(a.Ende, 0);
}

}  // namespace aufruf_test
