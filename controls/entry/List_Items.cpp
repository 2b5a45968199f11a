/*
 * Serves texts with their data numbers by list position, whatever order they arrived in. An index
 * from a caller is range-checked and then translated through order_ into a place in entries_; a
 * wrong one gives an empty text, 0, false or no action. Add and Clear change both arrays together,
 * so they keep the same length.
 */
#include "controls/entry/List_Items.h"

#include <QLocale>

List_Items::List_Items(bool sorted) : sorted_(sorted), collator_(QLocale(QLocale::German, QLocale::Germany))
{
    collator_.setCaseSensitivity(Qt::CaseInsensitive);
}

int32_t List_Items::Sorted_Place(const QString& text) const
{
    // After the entries that compare equal, as a sorted list adds them.
    int32_t lo = 0, hi = Count();
    while (lo < hi) {
        const int32_t mid = lo + (hi - lo) / 2;
        // Only a strictly smaller text moves hi down. With Abel, Berg, berg, Celle, adding BERG
        // tests position 2 (equal, lo = 3), then 3 (smaller, hi = 3) and lands at 3.
        if (collator_.compare(text, entries_[static_cast<size_t>(order_[static_cast<size_t>(mid)])].Text) < 0)
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo;
}

int32_t List_Items::Add(const QString& text, int32_t data, int32_t position)
{
    int32_t at = position;
    if (at < 0 || at > Count()) at = sorted_ ? Sorted_Place(text) : Count();
    entries_.push_back(Entry{text, data});
    order_.insert(order_.begin() + at, static_cast<int32_t>(entries_.size() - 1));
    // Keeps the selection on the same entry: with 2 selected, an insertion at 2 makes it 3.
    // Without a selection, -1 stays below any place.
    if (selected_ >= at) ++selected_;
    return at;
}

void List_Items::Clear()
{
    entries_.clear();
    order_.clear();
    selected_ = -1;
}

QString List_Items::Text(int32_t index) const
{
    if (index < 0 || index >= Count()) return QString();
    return entries_[static_cast<size_t>(order_[static_cast<size_t>(index)])].Text;
}

int32_t List_Items::Data(int32_t index) const
{
    if (index < 0 || index >= Count()) return 0;
    return entries_[static_cast<size_t>(order_[static_cast<size_t>(index)])].Data;
}

bool List_Items::Set_Text(int32_t index, const QString& text)
{
    if (index < 0 || index >= Count()) return false;
    entries_[static_cast<size_t>(order_[static_cast<size_t>(index)])].Text = text;
    return true;
}

void List_Items::Set_Data(int32_t index, int32_t data)
{
    if (index >= 0 && index < Count()) entries_[static_cast<size_t>(order_[static_cast<size_t>(index)])].Data = data;
}

bool List_Items::Select(int32_t index)
{
    if (index < -1 || index >= Count()) return false;
    selected_ = index;
    return true;
}

int32_t List_Items::Find_Text(const QString& text) const
{
    const QString wanted = text.toUpper();
    for (int32_t i = 0; i < Count(); ++i)
        if (Text(i).toUpper() == wanted) return i;
    return -1;
}

int32_t List_Items::Find_Data(int32_t data) const
{
    for (int32_t i = 0; i < Count(); ++i)
        if (Data(i) == data) return i;
    return -1;
}
