#pragma once

#include "board/CChangeSequence.h"
#include "model/ViewMode.h"
#include "platform/afx/CString.h"

#include <functional>
#include <optional>
#include <vector>

class CClipboardRecord;
class CGanttChart;
class CPlandoraDoc;
class CPlandoraView;
class CServiceActivity;
class CServiceEmployee;
class CServiceOrder;
class IBoardFrame;
class IQueueList;

// The frame's commands on one selected item: appointments, release, transfer, interrupt,
// remove interruption and unassign, with the two unassign routines that Paste into the
// queue shares. Each runs as an entry of the change sequence (CChangeSequence): the
// frame's busy count is held for the whole run, the keys of the item's bar are captured
// once it is read and the bar is found again by them after the ERP call, every write goes
// through the write door, and a refused write is told once at the end of the command.
//
// An ERP call that was not done ("-20") or ran out of time ("-10") changes nothing: no
// record is rebuilt or written, no list, bar or queue row moves, and the planner is told.
// The ERP's own refusal changes nothing either and is told only where the command's
// message for it is one of its own (an unassign's). A done command whose answer holds no
// whole record of the item (cut short, or of other keys) takes nothing from it: the item
// is read back from the ERP and stored as read. A write the planning tables refuse after a
// done call is told to the planner once; the board then shows what the ERP holds.
class CItemCommands
{
public:
    explicit CItemCommands(IBoardFrame &frame) : m_frame(frame) {}
    CItemCommands(const CItemCommands &) = delete;
    CItemCommands &operator=(const CItemCommands &) = delete;

    void OnMakeAppointment();
    void OnRemoveAppointment();
    void OnRelease();
    void OnTransfer();
    void OnInterrupt();
    void OnRemoveInterruption();
    void OnUnassign();

    // Removes the engineers of an order of status 5, 10 or 15 in the ERP and the database;
    // 1 when it was unassigned, else 0. The order record follows the change.
    int UnassignOrder(CServiceOrder *order, CServiceEmployee *engineer);
    // Removes one engineer from an activity; answers the ERP's result code (0, 10 and 20
    // are handled by the callers, any other value is a failure).
    int UnassignActivity(CServiceActivity *activity, CServiceEmployee *engineer);

    // A record cut or copied from the chart, pasted while the queue is active: made in
    // view mode viewMode, of order orno (and activity line acln), from the row of
    // rowEngineer.
    void PasteIntoQueue(ViewMode viewMode, const CString &orno, int acln, const CString &rowEngineer);
    void PasteIntoQueue(const CClipboardRecord *record);

    // True for the answers of a call that was not done or ran out of time.
    static bool IsFailedCall(const CString &answer) { return CChangeSequence::IsFailedCall(answer); }

private:
    // The change sequence over the board view's chart, the document and the queue.
    CChangeSequence NewSequence();
    // The entry of an item command: no rule checks, no question, no rebuild from the ERP's
    // text and no saving steps of the sequence's own, and the ERP's refusal untold; the
    // command's hooks say what follows.
    static CChangeEntry CommandEntry(ChangeItemKind kind, ChangeErpFunction function, ChangeDoneRule rule);
    // Runs entry as one change in a sequence of its own: read builds the item in the
    // context, done follows a done call with the sequence to show it by.
    using ReadStep = std::function<bool(CChangeContext &)>;
    using DoneStep = std::function<void(CChangeSequence &, const CChangeEntry &, CChangeContext &)>;
    CChangeResult RunCommand(const CChangeEntry &entry, CChangeContext &context, const ReadStep &read,
                             const DoneStep &done);
    // The queue of the frame; without one the queue's side of a command is left out.
    IQueueList *Queue() const;
    // The queue row that shows the order (and activity line, when not 0), the hint first;
    // -1 when none does any more.
    int FindQueueRow(int hint, const CString &orno, int acln = 0) const;
    enum class Source { None, Chart, Queue };
    Source ActiveSource() const;
    CPlandoraView *View() const;
    CPlandoraDoc *Doc() const;
    int SelectedBar() const;
    // The first selected queue row; -1 when none is (or there is no queue).
    int SelectedQueueRow() const;
    bool RecolorsByPriority() const;
    // The record a bar shows, and the one a queue row shows as the queue's list holds it.
    void ReadBar(int bar, CServiceOrder &order) const;
    void ReadBar(int bar, CServiceActivity &activity) const;
    void ReadQueueRow(int row, CServiceOrder &order) const;
    void ReadQueueRow(int row, CServiceActivity &activity) const;

    // What a blank record text (the placeholder left as sent) does to the item: it leaves the
    // record as the board holds it, written back unchanged all the same, or it writes nothing.
    enum class BlankRecord { WrittenBack, WritesNothing };
    // The record (an order or an activity) of a done call taken over from the ERP's text and
    // written. A blank text does as said; any other text that holds no whole record of the
    // item asked gives none and writes nothing. A refused write is told once; the record
    // still comes back, as the ERP holds it.
    template <class Record>
    std::optional<Record> Store(const CString &text, const Record &asked, BlankRecord blank = BlankRecord::WrittenBack);
    // The same for the record read again from the ERP; none when the read did not run.
    template <class Record>
    std::optional<Record> StoreFromErp(const Record &asked, BlankRecord blank = BlankRecord::WrittenBack);
    // The context's item taken over from the ERP's answer text and stored; a text that
    // holds no record of it gives the item as read back from the ERP. False (and the
    // not-stored notice counted) when neither gives it.
    template <class Record>
    bool TakeOverAnswer(CChangeContext &context);

    void ChangeAppointment(int flag);
    template <class Record>
    void Appointment(int flag, bool fromChart);

    void ReleaseOrder(ViewMode mode, bool fromChart);
    void ReleaseActivity(ViewMode mode);

    void RemoveInterruption(bool fromChart);

    // The unassign of an order as an entry: Remove.only.header.engineer for a released
    // order (its failure told with 59605), Remove.allengineers for a free or planned one
    // (its refusal untold, a call that did not run told with 59605),
    // then the database work; done, the order record follows the change and onDone gets it
    // in the context, its bar to be found again by the sequence (bar -1: none of its own).
    bool RunUnassignOrder(CServiceOrder &order, int bar, const DoneStep &onDone);
    void StoreUnassignedOrder(CServiceOrder &order, bool released);
    // The unassign of an activity's engineer as an entry: Remove.engineerforactivity, done
    // on 0, 10 and 20 (any other answer told with failureMessage, none when 0), the line's
    // delete and read-backs of 0, then onDone. Answers the ERP's result code (-1 when it
    // was not asked).
    int RunUnassignActivity(CServiceActivity &activity, const CServiceEmployee &engineer, int bar,
                            int failureMessage, const DoneStep &onDone);
    void UnassignSelectedOrder();
    void UnassignSelectedActivity(ViewMode mode);
    // What the board does with an activity's unassign result 0, 10 or 20 (the context's
    // answer), the same for the command and the paste; the context's bar is the item's bar
    // on the engineer's row (-1 when none).
    void ApplyActivityUnassign(CChangeSequence &sequence, const CChangeEntry &entry, CChangeContext &context);
    // Whether the stored assignment line is another engineer's now (another planner gave it
    // on meanwhile); a missing line is nobody's.
    bool HeldByAnother(const CServiceActivity &line, const CString &engineer);
    int FindEngineerRow(const CString &engineer) const;
    // Writes the order's interruption flag; a refused write is reported.
    void StoreInterrupt(const CServiceOrder &order, int interrupted);

    IBoardFrame &m_frame;
};
