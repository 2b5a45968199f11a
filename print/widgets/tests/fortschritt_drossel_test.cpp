// A worker's many reports shown at most every 50 ms, the last one at once.
#include "hosting/Control_Environment.h"
#include "print/widgets/Fortschritt_Drossel.h"

#include <gtest/gtest.h>
#include <vector>

namespace fortschritt_drossel_test {

namespace {

struct Lauf {
    Manual_Timers uhr;
    std::vector<int64_t> gezeigt;  // when the window was brought up to date
    Fortschritt_Drossel drossel{uhr.Create_Timer(), 50, [this] { gezeigt.push_back(uhr.Now()); }};

    // Reports at the times given (ms from the start; -t: the last report at t).
    void Melden(std::initializer_list<int> zeiten)
    {
        for (const int t : zeiten) {
            uhr.Advance(int(std::abs(t) - uhr.Now()));
            drossel.Melden(t < 0);
        }
    }
};

TEST(FortschrittDrossel, ShownAtMostEveryIntervalAndTheLastReportAtOnce)
{
    struct Fall {
        const char* name;
        std::initializer_list<int> meldungen;
        int danach_ms;
        std::vector<int64_t> gezeigt;
    };
    const Fall fälle[] = {
        // One page a millisecond: the first at once, then one each 50 ms.
        {"dicht", {0, 1, 2, 30, 49, 51, 99, 120}, 200, {0, 50, 100, 150}},
        // A quiet interval ends the spell: the next report is shown at once.
        {"mit Pause", {0, 10, 130, 140}, 300, {0, 50, 130, 180}},
        // Reports but no more after one shown: nothing more to show.
        {"einzeln", {0}, 500, {0}},
        // The last report is shown at once, nothing after it.
        {"letzte", {0, 10, 20, -30}, 300, {0, 30}},
        {"nur die letzte", {-5}, 100, {5}},
    };
    for (const Fall& f : fälle) {
        Lauf lauf;
        lauf.Melden(f.meldungen);
        lauf.uhr.Advance(f.danach_ms - int(lauf.uhr.Now()));
        EXPECT_EQ(lauf.gezeigt, f.gezeigt) << f.name;
        EXPECT_EQ(lauf.uhr.Running(), 0) << f.name;
    }
}

}  // namespace

}  // namespace fortschritt_drossel_test
