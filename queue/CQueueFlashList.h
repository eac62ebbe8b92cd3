#pragma once

#include <cstddef>
#include <vector>

// One flashing queue row: its index at the time the flash list was made and the Flash
// image it blinks (2 due soon, 3 interruption to be removed).
struct CQueueFlashItem
{
    int row = 0;
    int image = 0;
};

// The rows of the queue that flash, kept in ascending row order, with a cursor for the
// blink walks. The row indexes refer to the list as it was when the pairs were made.
class CQueueFlashList
{
public:
    // A pair goes before the first pair with a greater row index, else at the end.
    void Insert(const CQueueFlashItem &item);
    // Copies the first pair out and puts the cursor after it; 0 when the list is empty.
    int GetFirst(CQueueFlashItem &item);
    // Copies the pair under the cursor out and advances; 0 at the end.
    int GetNext(CQueueFlashItem &item);
    void RemoveAll();
    int GetCount() const { return static_cast<int>(m_items.size()); }
    bool IsEmpty() const { return m_items.empty(); }

    static bool IsRowLess(const CQueueFlashItem &a, const CQueueFlashItem &b) { return a.row < b.row; }

private:
    std::vector<CQueueFlashItem> m_items;
    std::size_t m_cursor = 0;
};
