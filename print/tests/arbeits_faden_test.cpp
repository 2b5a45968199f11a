// The thread that runs tasks one after the other.
#include "print/Arbeits_Faden.h"

#include <gtest/gtest.h>
#include <set>
#include <thread>
#include <vector>

namespace arbeits_faden_test {

TEST(ArbeitsFaden, AufgabenNacheinanderAufEinemFadenUndDasEndeFührtSieAus)
{
    // Both are filled without a lock: the tasks take turns, and the test reads them only after f
    // is gone.
    std::vector<int> reihenfolge;
    std::set<std::thread::id> fäden;
    {
        Arbeits_Faden f;
        // The first task waits until all five are given.
        std::promise<void> los;
        std::shared_future<void> tor = los.get_future().share();
        std::future<void> erste = f.Geben([&, tor] {
            tor.wait();
            reihenfolge.push_back(1);
            fäden.insert(std::this_thread::get_id());
        });
        for (int i = 2; i <= 5; ++i)
            f.Geben([&, i] {
                reihenfolge.push_back(i);
                fäden.insert(std::this_thread::get_id());
            });
        // The gate is still shut, so a timeout shows that Geben returned without running the task
        // to its end.
        EXPECT_EQ(erste.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
        los.set_value();
        erste.wait();
    }
    // Only the first task was waited for; 2 to 5 must have run by the time f's destructor
    // returned.
    EXPECT_EQ(reihenfolge, (std::vector<int>{1, 2, 3, 4, 5}));
    ASSERT_EQ(fäden.size(), 1u);
    EXPECT_NE(*fäden.begin(), std::this_thread::get_id());
}

}  // namespace arbeits_faden_test
