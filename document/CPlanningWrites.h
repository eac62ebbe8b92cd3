#pragma once

// The one door for every write of a planning record that the board, the frame's details
// commands, the ERP read-backs and the assistant's apply step make: one function per
// record kind, each answering done or refused.
//
// The deletes of assignment lines go through the same door and answer the same way.
//
// One policy for a refused write: the caller changes nothing on screen as if the record
// were stored (its lists, bars and queue rows keep what a fresh load would show), and the
// planner is told once, with the not-stored notice, at the end of the action that wrote.
// An action opens a CRefusedWriteNotice for its whole run; every write inside it, the
// read-backs included, counts towards that one notice. A refused write outside any
// notice is only answered (the database layer has logged it).

#include "model/CAssignmentLine.h"
#include "model/CServiceActivity.h"
#include "model/CServiceOrder.h"
#include "model/CSpcPlan.h"

#include <functional>

class CDataAccess;

enum class WriteOutcome { Done, Refused };

class CPlanningWrites
{
public:
    explicit CPlanningWrites(CDataAccess &data) : m_data(data) {}

    // The order's planning columns of tssoc200 and its audit row.
    WriteOutcome WriteOrder(const CServiceOrder &order);
    // The order's interruption flag alone.
    WriteOutcome WriteInterruption(const CServiceOrder &order, int interrupted);
    // The activity's row of tssoc210, its audit row, and the activity's planned start and
    // finish on every one of its assignment lines: for a change that gives every line the
    // activity's times (the assistant's proposal for a bar).
    WriteOutcome WriteActivity(const CServiceActivity &activity);
    // The activity's row of tssoc210 and its audit row; its assignment lines keep their
    // times. For every change the ERP carried out: the ERP moves no line but the one it
    // names (written from its answer or its read-back), and a command that changes no time
    // (appointments, release, a details screen that moved the activity alone) moves none.
    WriteOutcome WriteActivityKeepingLines(const CServiceActivity &activity);
    // The ERP's times laid over the stored activity (its other columns as stored); its
    // assignment lines keep their times, which the order's lines' read-back writes.
    WriteOutcome WriteActivityTimes(const CServiceActivity &activity);
    // The planning columns of the planned activity's tsspc200 row (no audit row).
    WriteOutcome WritePlanned(const CSpcPlan &plan);
    // An assignment line of an activity (tssoc206), updated or added, with its audit row.
    WriteOutcome WriteAssignmentLine(const CServiceActivity &line);
    // An engineer line of an order (tssoc207), updated or added.
    WriteOutcome WriteEngineerLine(const CAssignmentLine &line);

    // Deletes of assignment lines (tssoc206), each deleted line with its audit row 'D'.
    // The one line of an activity, by order number, activity line and assignment line.
    WriteOutcome DeleteAssignmentLine(const CServiceActivity &line);
    // Every line of an order's activity line (0: the lines of the order as a whole).
    WriteOutcome DeleteAssignmentLines(const CString &orderNumber, int activityLine);
    // The lines of one engineer on an order's activity line (0: of the order as a whole).
    WriteOutcome DeleteEngineerLines(const CString &orderNumber, int activityLine, const CString &engineer);

    // A change the ERP carried out whose record the board could not get to write at all
    // (its answer and its read-back both unreadable): it counts as a refused write, so the
    // action's notice tells the planner that the planning data lags behind the ERP.
    void NoteNotStored() { Count(false); }

    // Refused writes since the document was made; a notice compares it before and after.
    int GetRefusedCount() const { return m_refused; }

private:
    friend class CRefusedWriteNotice;
    WriteOutcome Count(bool done);

    CDataAccess &m_data;
    int m_refused = 0;
    int m_openNotices = 0;
};

// The planner's one notice of the writes refused during an action: open for the action's
// whole run; the outermost notice shows the not-stored notice once when any write inside it
// was refused. Inner notices (a change that runs read-backs) add nothing of their own.
class CRefusedWriteNotice
{
public:
    // How the not-stored notice reaches the planner (by default a warning box).
    using Teller = std::function<void()>;

    explicit CRefusedWriteNotice(CPlanningWrites &writes, Teller tell = {});
    ~CRefusedWriteNotice();
    CRefusedWriteNotice(const CRefusedWriteNotice &) = delete;
    CRefusedWriteNotice &operator=(const CRefusedWriteNotice &) = delete;

    // Any write refused since this notice opened.
    bool AnyRefused() const { return m_writes.GetRefusedCount() != m_refusedAtOpen; }

private:
    CPlanningWrites &m_writes;
    int m_refusedAtOpen = 0;
    Teller m_tell;
};
