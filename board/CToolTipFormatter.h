#pragma once

#include "model/ViewMode.h"
#include "platform/afx/CString.h"

#include <vector>

class CServiceActivity;
class CServiceOrder;
class CServiceOrderList;
class CSpcPlan;

// The lines of a bar's tooltip: one line per field id, the field's label from the string
// table, " : " and the value in the field's format. An id outside a table gives the empty
// line. The tooltip-field lists of the settings name the ids, two digits each.
class CToolTipFormatter
{
public:
    static constexpr int LastOrderField = 35;
    static constexpr int LastEngineerActivityField = 41; // activities by engineer, by order
    static constexpr int LastObjectActivityField = 36;   // activities by object
    static constexpr int LastPlannedField = 21;

    // chartOrders: where an order without order date finds its date (may be null).
    static CString FormatOrder(int id, const CServiceOrder &order, CServiceOrderList *chartOrders);
    // The table by view mode: 2 and 6 the engineer and order views, any other mode the
    // object view's (no assignment line, the activity's own planned times).
    static CString FormatActivity(int id, const CServiceActivity &activity, ViewMode viewMode);
    static CString FormatPlanned(int id, const CSpcPlan &plan);

    // The field ids of a tooltip-field list, in its order: two characters each, read as a
    // decimal number from their leading digits (0 when there are none); an odd tail is a
    // one-character id.
    static std::vector<int> ParseFieldList(const CString &list);
};
