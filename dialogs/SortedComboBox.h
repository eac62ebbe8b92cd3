#pragma once

#include "platform/afx/CString.h"

class CComboBox;

// A combo box whose entries stand in alphabetical order (case ignored), whatever order they
// are added in: the settings store the position in that order (bar labels, horizon mode,
// grid interval), so the order of adding never decides a stored value.
namespace SortedComboBox {

// Inserts text before the first entry that sorts after it; answers its position.
int AddString(CComboBox &combo, const CString &text);

// Alphabetical order, case ignored.
bool SortsBefore(const CString &left, const CString &right);

} // namespace SortedComboBox
