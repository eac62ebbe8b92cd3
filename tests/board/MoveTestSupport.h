#pragma once

#include "BoardOpsTestSupport.h"

#include "platform/ui/CScriptedMessageBox.h"
#include "tests/erp/ErpStandInFixture.h"
#include "tests/erp/ErpTap.h"
#include "tests/support/ScopedTempDir.h"

#include "platform/com/AutomationDriver.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// One planning board on the stand-in's database: a document connected to the test
// database and, through a tap, to the stand-in; a view on an offscreen form with the rows
// of a view mode; a scripted message box shared by every board of the process.
class MoveBoard
{
public:
    MoveBoard(TestDatabase &database, const std::string &tapProgId);
    ~MoveBoard();

    // Empties the chart and adds the rows of the mode: engineers (0, 2, 6) from tsmdm140,
    // configurations CFG1 and CFG2 (1, 4), objects OBJ1 and OBJ2 of CFG1 (3, 5).
    void Reset(ViewMode viewMode);
    int Row(const CString &key) const;
    // Bars from the database: an order on its engineer's or configuration's row, an
    // activity's assignment line on its engineer's row (2, 6) or the activity on its
    // object's row (3), a planned activity on its configuration's or object's row.
    int AddOrder(const char *number);
    int AddActivity(const char *number, int line, int assignment);
    int AddPlanned(const char *configuration, const char *code, int number);
    // The control's move of a bar: the press recorded downStart, the move began (event
    // 45), the control put the bar on row with start and end, and the move ended (46).
    void Move(int bar, int row, const COleDateTime &start, const COleDateTime &end,
              const COleDateTime *downStart = nullptr);
    // The bar of an order or activity, found by its user texts (-1 when none).
    int FindBar(const CString &user1, const CString &user2 = CString()) const;
    COleDateTime BarStart(int bar) const;
    COleDateTime BarEnd(int bar) const;

    // A single value of the database ("" for NULL or no row), and one as a date (null).
    std::string Value(const std::string &sql) const;
    COleDateTime DateValue(const std::string &sql) const;

    TestDatabase &m_database;
    std::unique_ptr<CPlandoraDoc> doc;
    OpsFrame frame;
    std::unique_ptr<CPlandoraView> view;
    std::shared_ptr<ErpTap> tap;
};

// The table's world: the stand-in's database (one per engine), one board, a scripted
// message box and a temporary folder; Berlin time.
class MoveWorldTest : public testing::TestWithParam<std::string>, public ErpStandInFixture
{
public:
    MoveWorldTest();
    void SetUp() override;
    void TearDown() override;

    // A fresh world for the next case: the stand-in's rows again, no audit rows, no
    // trigger, no boxes, no recorded calls, the board reset to the mode.
    void FreshWorld(ViewMode viewMode);
    std::vector<std::string> Texts() const;

    std::unique_ptr<ScopedTempDir> m_dir;
    std::shared_ptr<CScriptedMessageBox> m_boxes;
    std::unique_ptr<MoveBoard> m_board;
};

std::string TimeText(const COleDateTime &time); // "YYYY-MM-DD HH:MM:SS"
std::string TimeValueText(const COleDateTime &time); // the ERP's time value
// A statement that refuses the update of one order's tssoc200 row, for the engine.
std::vector<std::string> RefuseOrderUpdateSql(const std::string &engine, const std::string &orderNumber);
std::vector<std::string> DropRefusalSql(const std::string &engine);
