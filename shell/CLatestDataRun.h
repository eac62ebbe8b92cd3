#pragma once

#include "model/CChangeKeyList.h"
#include "model/ViewMode.h"
#include "platform/afx/COleDateTime.h"
#include "platform/afx/CString.h"

#include <functional>

class CGanttChart;
class IQueueList;
class CPlandoraDoc;

// One incremental refresh of the board's items, after the frame has decided that the
// audit trail since the last load is usable: lists the changed keys, reads the changed
// records again, takes the listed items off the chart and the queue and places what was
// read where a fresh load of the view would show it (CChangedDataFilter).
//
// The records are read before anything is taken off, so a failed read leaves the board
// as it was. Nothing is written to the database: the store's reader answers every key it
// listed, so no audit row has to be stamped to bring an item back.
class CLatestDataRun
{
public:
    enum Outcome {
        NotRead,        // a reader failed; nothing on the board changed
        NothingChanged, // no audit entry since the last load
        Placed,         // the listed items were replaced
    };

    // queue may be null (no rows to take off or put there). viewOrder: the order of
    // Activities by Order.
    CLatestDataRun(CPlandoraDoc &doc, CGanttChart &chart, IQueueList *queue, ViewMode viewMode,
                   const CString &viewOrder);

    // The order views (0 and 1) and the activity views (2, 3 and 6); engineers is the IN
    // text of the document's engineer list.
    Outcome RunOrders(const COleDateTime &since, const CString &engineers);
    Outcome RunActivities(const COleDateTime &since, const CString &engineers);

    // Walks the queue's rows from the top and deletes every row whose item is listed
    // (column 2 the order number; with activities column 3 the activity line, text that
    // is no number counting as 0). After a deletion the row that moved up is examined
    // next, so neighbouring listed rows all go. removed is told each deleted row's key.
    // Answers the number of rows deleted.
    using RowRemoved = std::function<void(const CString &orderNumber, int activityLine)>;
    static int RemoveListedRows(IQueueList &queue, const CChangeKeyList &keys, bool activities,
                                const RowRemoved &removed = RowRemoved());

private:
    bool IsQueueMode() const;

    CPlandoraDoc &m_doc;
    CGanttChart &m_chart;
    IQueueList *m_queue;
    ViewMode m_viewMode;
    CString m_viewOrder;
};
