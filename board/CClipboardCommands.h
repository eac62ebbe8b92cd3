#pragma once

#include "board/CClipboardRecord.h"
#include "platform/afx/COleDateTime.h"
#include "platform/ui/CClipboard.h"

#include <functional>
#include <optional>

class CCmdUI;
class CPlandoraDoc;
class CPlandoraView;
class IBoardFrame;

// The paste routine that a clipboard record goes to.
enum class PasteRoutine {
    None,
    OntoRow,     // the item rescheduled on its own row, or a copied activity onto a further engineer
    BetweenRows, // a cut bar moved from its engineer row to another
    IntoQueue,   // a chart item unassigned into the queue
    FromQueue,   // a queue item assigned to an engineer row
};

// The four paste routines, one entry each; an empty entry does nothing. The frame fills
// the table with the view's and its own routines; tests put spies in it.
struct PasteRoutines
{
    using Routine = std::function<void(CClipboardRecord &)>;
    Routine pasteOntoRow;
    Routine pasteBetweenRows;
    Routine pasteIntoQueue;
    Routine pasteFromQueue;
};

// Cut, Copy and Paste of the main frame: one selected item goes to the clipboard under
// the private format of the view mode, and comes back to the paste routine that the
// record's own view mode, its source, its cut flag and the active view choose. Each
// command holds the frame's busy count while it runs.
class CClipboardCommands
{
public:
    explicit CClipboardCommands(IBoardFrame &frame) : m_frame(frame) {}

    CClipboardCommands(const CClipboardCommands &) = delete;
    CClipboardCommands &operator=(const CClipboardCommands &) = delete;

    PasteRoutines &Routines() { return m_routines; }

    void OnCut();
    void OnCopy();
    // Reads the record of the view mode's format and dispatches it; a record made by Cut
    // leaves the clipboard afterwards, whatever the routine did. Unreadable data, or a
    // record whose keys cannot name a stored row, is no data: nothing runs, nothing is said.
    // A record that another program offers but does not hand over within the paste's wait
    // (it hangs, or is stopped) is not pasted either, and the dispatcher is told.
    void OnPaste();
    // Enabled exactly when IsPasteAvailable answers 1.
    void OnUpdatePaste(CCmdUI *cmdUI) const;

    // Fills the record from the selection of the active source, by the frame's view mode.
    void FillClipboardRecord(CClipboardRecord &record) const;
    // 1 when the queue is the active view, else 0.
    int IsQueueViewActive() const;
    // 1 when the clipboard offers a format that Paste reads in the current view mode.
    int IsPasteAvailable() const;
    // The clipboard's block under the view mode's format (modes 2 and 6: either activity
    // format, the own one first); none when it offers none, or when the program that offers
    // it does not hand it over within the paste's wait.
    std::optional<CClipboardRecord::Bytes> GetClipboardFile() const;

    // The routine of a record pasted with the queue (destination 1) or the chart (0) active.
    static PasteRoutine ChoosePasteRoutine(const CClipboardRecord &record, int destination);
    // The start the clipboard's item keeps when pasted onto the chart in a view mode (a
    // copied activity onto a further engineer keeps its own times); none when the paste
    // starts the item at the chosen point, or when the record did not come within the
    // wait. Reads the clipboard only when it has changed since the last read, and keeps the
    // answer until it changes again.
    static std::optional<COleDateTime> KeptStartOfChartPaste(ViewMode viewMode, CClipboard::Wait wait);
    void DispatchPaste(CClipboardRecord &record, int destination);

private:
    // GetClipboardFile with what became of the read.
    CClipboard::Fetched FetchClipboardFile() const;
    void PutOnClipboard(bool cut);
    void FillFromChart(CClipboardRecord &record, CPlandoraView &view, ViewMode viewMode) const;
    void FillFromQueue(CClipboardRecord &record, CPlandoraDoc &doc, ViewMode viewMode) const;

    IBoardFrame &m_frame;
    PasteRoutines m_routines;
};
