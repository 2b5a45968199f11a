#pragma once
// One item list of the drop-down list: entries (a text and a Long item data)
// with a selection, kept in insertion order or in ascending alphabetical
// order with letter case ignored. Sorted lists keep their entries where they
// arrive and an order of positions beside them, so adding thousands of
// entries moves only small integers.
#include <QCollator>
#include <QString>
#include <cstdint>
#include <vector>

class List_Items {
public:
    explicit List_Items(bool sorted);

    bool Sorted() const { return sorted_; }
    int32_t Count() const { return static_cast<int32_t>(order_.size()); }
    // Adds an entry: at its sorted place (sorted list) or at the end, or at
    // position (0 <= position <= Count) whatever the order. Returns its index.
    int32_t Add(const QString& text, int32_t data, int32_t position = -1);
    void Clear();
    // The text of an entry; an empty text for an index outside the list.
    QString Text(int32_t index) const;
    int32_t Data(int32_t index) const;
    // Replaces the text of an entry in place (it keeps its position and data).
    bool Set_Text(int32_t index, const QString& text);
    void Set_Data(int32_t index, int32_t data);
    int32_t Selected() const { return selected_; }
    // -1 removes the selection; an index outside the list does nothing and gives false.
    bool Select(int32_t index);
    // First entry from index 0 upward whose text equals text in capitals; -1 when none.
    int32_t Find_Text(const QString& text) const;
    // First entry with this item data; -1 when none.
    int32_t Find_Data(int32_t data) const;

private:
    struct Entry {
        QString Text;
        int32_t Data = 0;
    };
    int32_t Sorted_Place(const QString& text) const;

    bool sorted_;
    QCollator collator_;
    std::vector<Entry> entries_;  // in the order they arrived
    std::vector<int32_t> order_;  // list position -> entry
    int32_t selected_ = -1;
};
