#pragma once

#include "model/CUserSettings.h"
#include "model/ViewMode.h"
#include "platform/afx/COleDateTime.h"
#include "platform/afx/CString.h"

class CServiceActivity;
class CServiceOrder;

// Where a changed order or activity that Get Latest Data read again belongs on the board:
// exactly where a fresh load of the same view would put it. Each test is the condition of
// the loader that fills that part of the view - the queue's loaders, the engineer-row
// loaders and the configuration and object loaders - evaluated on the record, so that
// the outcome is the same whichever SQL dialect read it and whatever the reader itself
// left out.
//
// The caller still needs the chart: a record that passes a chart test gets its bar only
// where the chart has its row (an engineer of the selection, a configuration, an object).
class CChangedDataFilter
{
public:
    // What the activity tests read of the activity's order; found is false when the
    // order could not be read (the loaders' outer join then gives no centre, area or
    // interruption).
    struct OrderFacts
    {
        bool found = false;
        CString cwoc;
        CString csar;
        int ityn = 0;
    };

    // viewOrder: the order of Activities by Order (view mode 6); viewConfiguration: the
    // configuration whose objects Activities by Object shows (view mode 3).
    CChangedDataFilter(const CUserSettings &settings, ViewMode viewMode, const CString &viewOrder = CString(),
                       const CString &viewConfiguration = CString());

    // Orders by Engineer's queue: selected centre and area, a shown status, the planned
    // start empty or within the horizon, and no planned start, interrupted or no engineer.
    bool IsQueueOrder(const CServiceOrder &order) const;
    // Orders by Engineer: a bar on the engineer's row (an engineer, a shown status, not
    // interrupted, a planned start within the horizon). Orders by Configuration: selected
    // centre and area, a shown status, the planned start within the horizon.
    bool IsChartOrder(const CServiceOrder &order) const;

    // The queue of Activities by Engineer and Activities by Order: the order's centre and
    // area selected, a shown status, the activity's own planned start empty or within the
    // horizon, and no planned start, an interrupted order or no assignment line at all
    // (hasLines); in view mode 6 only activities of the view's order.
    bool IsQueueActivity(const CServiceActivity &activity, const OrderFacts &order, bool hasLines) const;
    // View modes 2 and 6: one assignment line (asln, emno and the line's planned start)
    // with a shown status, its order found and not interrupted, the line's planned start
    // within the horizon. View mode 3: the activity of the view's configuration, its
    // order's centre and area selected, a shown status, its own planned start within the
    // horizon.
    bool IsChartActivity(const CServiceActivity &activity, const OrderFacts &order) const;

    // True when the "^" code list names code: a list without "^" names every code (no
    // selection); otherwise each code between the carets, trimmed, is compared whole with
    // the trimmed code ("A1" is not "BA1"; a bare "^" names the empty code).
    static bool ListNames(const CString &list, const CString &code);

    // True when the list selects anything (holds a "^").
    static bool HasCodes(const CString &list);

private:
    bool StatusShown(int status) const;
    bool CentreAndAreaSelected(const CString &cwoc, const CString &csar) const;
    bool OrderSelected(const OrderFacts &order) const;
    // Within the horizon, each side from the whole day (00:00:00 of the start, 23:59:59
    // of the end); a side at the zero date is open. A date that is not valid passes only
    // when both sides are open.
    bool WithinHorizon(const COleDateTime &date) const;
    // The same, but a date that is not valid (no planned start) always passes.
    bool EmptyOrWithinHorizon(const COleDateTime &date) const;

    CUserSettings m_settings;
    ViewMode m_viewMode;
    CString m_viewOrder;
    CString m_viewConfiguration;
};
