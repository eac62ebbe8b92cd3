#pragma once

#include "platform/ui/CWnd.h"

#include <cstdint>

inline constexpr int CB_ERR = -1;

class QComboBox;

// Combo box: a drop-down list, or a drop-down combo whose edit part accepts typing.
// Indexes count from 0; CB_ERR means none. A sorted combo box (the sorted style of its
// template, or SetSortedStyle) puts every added string at its place in text order,
// letters compared without case, so "0", "10", "100", "20" read in that order.
class CComboBox : public CWnd
{
public:
    // The sorted style lives with the control, so every wrapper of it adds alike.
    static void SetSortedStyle(QComboBox *combo, bool sorted);
    bool IsSorted() const;

    // Appends, or in a sorted combo box inserts in text order; answers the index.
    int AddString(const CString &text);
    int InsertString(int index, const CString &text); // -1 appends
    int DeleteString(int index);                      // remaining count, CB_ERR for a bad index
    void ResetContent();
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int index); // -1 clears the selection; answers CB_ERR for a bad index
    void GetLBText(int index, CString &text) const;
    CString GetLBText(int index) const;
    int GetLBTextLen(int index) const;
    // First item after start (-1: from the top, wrapping) whose text begins with text,
    // ignoring case; FindStringExact compares the whole text, ignoring case.
    int FindString(int start, const CString &text) const;
    int FindStringExact(int start, const CString &text) const;
    int SelectString(int start, const CString &text);
    int SetItemData(int index, std::uintptr_t data);
    std::uintptr_t GetItemData(int index) const;
};
