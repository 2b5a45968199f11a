// The item lists of the drop-down list, without widgets.
#include "controls/entry/List_Items.h"

#include <gtest/gtest.h>

namespace list_items_test {

namespace {
// Checks List_Items alone: sorted and unsorted order, insertion at a position, search, selection
// and clearing. Texts reads a list out through Count and Text so that a test can compare the whole
// order at once.
QStringList Texts(const List_Items& l)
{
    QStringList t;
    for (int32_t i = 0; i < l.Count(); ++i) t << l.Text(i);
    return t;
}
}  // namespace

TEST(List_Items, SortedIgnoresLetterCaseUnsortedKeepsTheOrder)
{
    List_Items sorted(true), unsorted(false);
    for (const char* t : {"b", "a", "c"}) {
        sorted.Add(QString::fromLatin1(t), 0);
        unsorted.Add(QString::fromLatin1(t), 0);
    }
    EXPECT_EQ(Texts(sorted), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(Texts(unsorted), (QStringList{"b", "a", "c"}));
    // Ignoring case, "b" is the beginning of "B2" and so stands before it; ordered by character
    // code, the capitals would come first.
    sorted.Add(QStringLiteral("B2"), 0);
    sorted.Add(QStringLiteral("A1"), 0);
    EXPECT_EQ(Texts(sorted), (QStringList{"a", "A1", "b", "B2", "c"}));
}

TEST(List_Items, AnEntryAtAPositionStaysThereOutOfOrder)
{
    List_Items sorted(true);
    for (const char* t : {"a", "b", "c"}) sorted.Add(QString::fromLatin1(t), 0);
    // The third argument wins over the sorting: "x" goes to 1 although it sorts last, and Add
    // returns the index it got.
    EXPECT_EQ(sorted.Add(QStringLiteral("x"), 7, 1), 1);
    EXPECT_EQ(Texts(sorted), (QStringList{"a", "x", "b", "c"}));
    EXPECT_EQ(sorted.Data(1), 7);
}

TEST(List_Items, SelectionSearchAndReplacement)
{
    List_Items l(false);
    l.Add(QStringLiteral("ABC"), 5);
    l.Add(QStringLiteral("def"), 7);
    l.Add(QStringLiteral("ghi"), 7);
    EXPECT_EQ(l.Selected(), -1);
    EXPECT_EQ(l.Find_Text(QStringLiteral("abc")), 0);
    EXPECT_EQ(l.Find_Text(QStringLiteral("xyz")), -1);
    EXPECT_EQ(l.Find_Data(7), 1);  // the lower index wins
    EXPECT_TRUE(l.Select(2));
    // The valid indexes are 0 to 2; a refused selection leaves the old one standing, as the check
    // for 2 shows.
    EXPECT_FALSE(l.Select(3));
    EXPECT_FALSE(l.Select(-2));
    EXPECT_EQ(l.Selected(), 2);
    EXPECT_TRUE(l.Set_Text(1, QStringLiteral("neu")));
    EXPECT_FALSE(l.Set_Text(3, QStringLiteral("neu")));
    EXPECT_EQ(l.Text(1), QStringLiteral("neu"));
    // Reading outside the list gives an empty text and data 0.
    EXPECT_EQ(l.Text(-1), QString());
    EXPECT_EQ(l.Data(-1), 0);
    l.Clear();
    EXPECT_EQ(l.Count(), 0);
    EXPECT_EQ(l.Selected(), -1);
}

}  // namespace list_items_test
