#pragma once

#include "BoardTestSupport.h"

#include "model/CServiceActivity.h"
#include "model/CServiceOrder.h"
#include "model/CSpcPlan.h"
#include "platform/ui/CScriptedMessageBox.h"
#include "tests/erp/ErpStandInFixture.h"

#include <memory>
#include <string>
#include <vector>

// The frame of the details sessions: it records the orders the board hands to the queue.
class DetailsFrame : public FakeBoardFrame
{
public:
    void PlaceOrderInQueue(const CServiceOrder &order) override { queued.push_back(order.orno); }

    std::vector<CString> queued;
};

// A board view on an offscreen form whose document works on a fresh ERP database and
// whose ERP session is the stand-in in its own process, serving that same database. Rows
// per view mode: engineers E1, E2, E3 (0, 2, 6), configuration CFG1 (1, 4), object
// CFG1/OBJ1/1 (3, 5). Bars are added from the stored records. Berlin time.
class BoardDetailsWorld : public testing::TestWithParam<std::string>, public ErpStandInFixture
{
protected:
    BoardDetailsWorld();
    ~BoardDetailsWorld() override;
    void SetUp() override;
    void TearDown() override;

    // A fresh world for one case of a table: the fixture's rows again, no audit rows, the
    // document's lists empty, the chart reset for the view mode with its rows.
    void Fresh(ViewMode viewMode);
    // Bars of stored records on a row, with the document's list holding the record.
    int AddOrderBar(const char *orderNumber, int row);
    int AddActivityBar(const char *orderNumber, int line, int assignmentLine, int row);
    int AddPlannedBar(const char *configuration, const char *activity, int number, int row);
    // Selects a bar as a click does.
    void Select(int bar);

    // What the bar shows: its row and its dates as "YYYY-MM-DD HH:MM".
    int BarRow(int bar) const;
    std::string BarStart(int bar) const;
    std::string BarEnd(int bar) const;
    // The bars that carry an order number, in index order.
    std::vector<int> BarsOf(const char *orderNumber) const;
    // Rows of the audit tables for an order (and an activity line).
    int OrderAuditRows(const char *orderNumber);
    int ActivityAuditRows(const char *orderNumber, int line);
    // A stored timestamp to the minute, "YYYY-MM-DD HH:MM".
    std::string StoredTime(const std::string &sql);

    CPlandoraDoc doc{CPlandoraDoc::NoStartup{}};
    DetailsFrame frame;
    CPlandoraView view;
    std::shared_ptr<CScriptedMessageBox> boxes;
};
