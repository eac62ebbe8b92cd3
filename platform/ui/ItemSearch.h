#pragma once

#include <QString>

// The search of the list and combo boxes: the first item after start whose text begins
// with text (exact: equals it), ignoring case, going on from the top after the last item.
// A start of -1, or any start that names no item, searches from the top. Answers the
// index, or -1 when no item matches.
template<typename ItemText>
int FindItemIndex(int count, int start, const QString &text, bool exact, ItemText itemText)
{
    const int from = start >= 0 && start < count ? start : -1;
    for (int step = 1; step <= count; ++step) {
        const int index = (from + step) % count;
        const QString item = itemText(index);
        const bool match = exact ? item.compare(text, Qt::CaseInsensitive) == 0 : item.startsWith(text, Qt::CaseInsensitive);
        if (match)
            return index;
    }
    return -1;
}
