#pragma once

#include "platform/ui/CWnd.h"

#include <cstdint>

inline constexpr int LB_ERR = -1;

// List box with single selection. Indexes count from 0; LB_ERR means none.
class CListBox : public CWnd
{
public:
    int AddString(const CString &text);
    int InsertString(int index, const CString &text);
    int DeleteString(int index);
    void ResetContent();
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int index);
    void GetText(int index, CString &text) const;
    CString GetText(int index) const;
    int FindString(int start, const CString &text) const;
    int FindStringExact(int start, const CString &text) const;
    int SetItemData(int index, std::uintptr_t data);
    std::uintptr_t GetItemData(int index) const;
};
