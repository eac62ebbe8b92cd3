#pragma once

#include "model/CRecordList.h"
#include "platform/afx/CString.h"

// Texts with a cursor, such as the list of user-settings codes.
class CCursorStringList : public CRecordList<CString>
{
};
