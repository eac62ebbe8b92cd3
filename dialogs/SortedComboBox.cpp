#include "dialogs/SortedComboBox.h"

#include "platform/ui/CComboBox.h"

#include <cctype>

bool SortedComboBox::SortsBefore(const CString &left, const CString &right)
{
    const std::string &a = left.Str();
    const std::string &b = right.Str();
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        const int x = std::tolower(static_cast<unsigned char>(a[i]));
        const int y = std::tolower(static_cast<unsigned char>(b[i]));
        if (x != y)
            return x < y;
    }
    return a.size() < b.size();
}

int SortedComboBox::AddString(CComboBox &combo, const CString &text)
{
    int position = 0;
    while (position < combo.GetCount() && !SortsBefore(text, combo.GetLBText(position)))
        ++position;
    return combo.InsertString(position == combo.GetCount() ? -1 : position, text);
}
