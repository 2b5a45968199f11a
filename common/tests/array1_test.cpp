/*
 * Checks that Array1 counts from one and that an index out of range ends the process with a
 * message.
 */
#include "common/Array1.h"

#include <gtest/gtest.h>

namespace array1_test {

TEST(Array1_Test, IndexesCountFromOne)
{
    Array1<int> a(3);
    a(1) = 10;
    a[3] = 30;
    EXPECT_EQ(a.raw().front(), 10);
    EXPECT_EQ(a.raw().back(), 30);
    a.insert_at(4, 40);  // one past the end appends
    a.erase_at(1);
    // The second element, never set and so 0, has moved to 1, and the 40 from 4 to 3.
    EXPECT_EQ(a(1), 0);
    EXPECT_EQ(a(3), 40);
}

TEST(Array1_Death_Test, OutOfRangeStopsInEveryBuild)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Array1<int> a(2);
    EXPECT_DEATH(a(0), "Index 0 außerhalb von 1..2");
    EXPECT_DEATH(a(3), "Index 3 außerhalb von 1..2");
    const Array1<int> empty;
    EXPECT_DEATH(empty[1], "Index 1 außerhalb von 1..0");
    EXPECT_DEATH(a.erase_at(5), "Index 5");
    // With two elements 3 would still append; 4 is the first position refused.
    EXPECT_DEATH(a.insert_at(4, 1), "Index 4");
}

}  // namespace array1_test
