#pragma once

#include "platform/afx/COleDateTime.h"
#include "platform/afx/CString.h"
#include "platform/gantt/GanttTime.h"
#include "platform/ui/CWnd.h"

#include <QRect>

#include <vector>

class CSchedOCXEvents;
class GanttControl;

// The system's wrapper of the Gantt chart control: one member per operation of the
// control that the system uses, nothing of its own beyond the window.
//
// Indexes and counts are 32-bit (rows, bars and styles may pass 32767). Dates cross as the
// user's locale date-time text (COleDateTime::FormatLocale), lossless to the second;
// reading a bar or scale date gives that text, writing one parses it. Colours are
// 0x00BBGGRR values.
//
// A call the control rejects (an index out of range, a date text that does not parse, a
// unit or snap interval it does not know) throws GanttCallError and changes nothing. Row
// reads of row -1 (what GetRowAtPoint gives outside the rows) give empty text.
// All members belong to the user-interface thread; a call from another thread is caught
// by a debug check.
class CSchedOCX : public CWnd
{
public:
    CSchedOCX();
    ~CSchedOCX() override;

    static const char *GetRuntimeClassName() { return "CSchedOCX"; }
    virtual const char *GetRuntimeClass() const { return GetRuntimeClassName(); }

    // Creates the control with the design-time state of the planning form. `style` is
    // kept for its visibility bit (WS_VISIBLE, 0x10000000).
    bool Create(const CString &windowName, unsigned long style, const QRect &rect, CWnd *parent, int id);
    // Takes over a control that someone else created (the control of a form).
    void AttachControl(GanttControl *control);
    GanttControl *GetControl() const;

    // Receiver of the control's events; not owned. Null stops them.
    void SetEventSink(CSchedOCXEvents *sink);

    // Control-wide.
    CString GetDateFormat() const;
    void SetDateFormat(const CString &format);
    void SetAltDateFormat(const CString &format);
    void SetSelectedBlock(int bar);
    // The highlighted bar drawn as the selection the keys act on, or as one kept while
    // another view has them.
    void SetSelectionActive(bool active);
    void SetAutoRedraw(bool redraw);
    void ClearAll();
    void ClearBlocks();
    void SetResourceHeaderColor(long color);
    void SetResourceViewColor(long color);
    void SetNonWorkColor(long color);
    int GetFontIndex(const CString &fontName);
    void SetResourceFont(int fontIndex);
    void SetBlockFont(int fontIndex);
    void SetWeekStartDay(int day);
    void SetWeekStartRule(long rule);
    void SetSnapInterval(const CString &interval);
    void SetRowOption(int option);

    // Rows and the row list.
    void SetRowCount(int count);
    int GetLastRow() const;
    int SetRowData(int row, const CString &name, int field, const CString &user1, const CString &user2,
                   const CString &user3, const CString &user4, int lineHeight, long rowColor, long fontColor,
                   const CString &fontName, int fontSize, bool bold, bool italic);
    CString GetRowName(int row) const;
    CString GetRowUser1(int row) const;
    CString GetRowUser2(int row) const;
    CString GetRowUser3(int row) const;
    void SetRowFontSize(int row, int size);
    // The row's line height (20 for a normal row); the row list's text grows with it unless
    // the font size shrinks in step.
    int GetRowLineHeight(int row) const;
    void SetRowLineHeight(int row, int height);
    void SetTopRow(int row);
    void SetRowColumnTitle(int column, const CString &title);
    void SetRowColumnWidth(int column, int width);
    void SetRowColumnVisible(int column, int visible);

    // Bars and the bar list.
    int GetBlockCount() const;
    void SetBlockCount(int count);
    int GetLastBlock() const;
    int SetBlockData(int bar, int row, const CString &start, const CString &end, const CString &text, int style,
                     int number, const CString &user1, const CString &user2, const CString &user3,
                     const CString &user4);
    // The same with the dates as values, for the chart's own bulk loads: the same bar as the
    // locale text of these dates would give, without formatting and parsing each one. A date
    // that is not valid (it has no text) throws GanttCallError and changes nothing.
    int SetBlockData(int bar, int row, const COleDateTime &start, const COleDateTime &end, const CString &text,
                     int style, int number, const CString &user1, const CString &user2, const CString &user3,
                     const CString &user4);
    void SetBlockFlag(int bar, int flag);
    int GetBlockRow(int bar) const;
    void SetBlockRow(int bar, int row);
    CString GetBlockStart(int bar) const;
    void SetBlockStart(int bar, const CString &start);
    CString GetBlockEnd(int bar) const;
    void SetBlockEnd(int bar, const CString &end);
    // The bar's start and end as values, for the board's own reckoning (invalid when unset).
    COleDateTime GetBlockStartTime(int bar) const;
    COleDateTime GetBlockEndTime(int bar) const;
    // Writing them as values, as SetBlockStart and SetBlockEnd do with text.
    void SetBlockStartTime(int bar, const COleDateTime &start);
    void SetBlockEndTime(int bar, const COleDateTime &end);
    int GetBlockStyle(int bar) const;
    CString GetBlockUser1(int bar) const;
    CString GetBlockUser2(int bar) const;
    CString GetBlockUser3(int bar) const;
    CString GetBlockUser4(int bar) const;
    // The four user texts of a bar; its row, dates, text, style and number stay.
    void SetBlockUsers(int bar, const CString &user1, const CString &user2, const CString &user3,
                       const CString &user4);
    void SetBlockDeleted(int bar, int deleted);
    // Takes several bars off at once (ascending, no repeats).
    void SetBlocksDeleted(const std::vector<int> &bars);
    int NextBlockOfRow(int afterBar, int row) const;
    void SetBlockColumnField(int column, int field);
    void SetBlockColumnFormat(int column, const CString &format);
    void SetBlockColumnTitle(int column, const CString &title);
    void SetBlockColumnWidth(int column, int width);
    void SetBlockColumnVisible(int column, int visible);

    // Bar styles.
    int GetStyleCount() const;
    void SetStyleCount(int count);
    int SetStyleData(int style, const CString &label, int barHeight, int barOffset, long barColor, int pattern,
                     int barType, int field163, int field164, const CString &field165, bool field166,
                     long field167, const CString &fontName, int fontSize, bool bold, bool italic,
                     int startShape, int field173, long startColor, int startHeight, int startOffset,
                     int endShape, int field178, long endColor, int endHeight, int endOffset);
    void SetStyleBarHeight(int style, int height);
    void SetStyleBarOffset(int style, int offset);
    void SetStyleBarColor(int style, long color);
    int GetStylePattern(int style) const;
    void SetStylePattern(int style, int pattern);
    void SetStyleBarType(int style, int barType);
    void SetStyleLabel(int style, const CString &label);
    void SetStyleStartShape(int style, int shape);
    void SetStyleStartColor(int style, long color);
    void SetStyleStartHeight(int style, int height);
    void SetStyleStartOffset(int style, int offset);
    void SetStyleEndShape(int style, int shape);
    void SetStyleEndColor(int style, long color);
    void SetStyleEndHeight(int style, int height);
    void SetStyleEndOffset(int style, int offset);

    // Timescale (index 0, the chart's one timescale).
    void SetScaleColor(int scale, long color);
    void SetScaleMajorUnit(int scale, int unit);
    void SetScaleMinorUnit(int scale, int unit);
    void SetScaleMajorFormat(int scale, int format);
    void SetScaleMinorFormat(int scale, int format);
    void SetScaleTicks(int scale, int ticks);
    void SetScaleCount(int scale, int count);
    void SetScaleMinDate(int scale, const CString &date);
    void SetScaleMaxDate(int scale, const CString &date);
    CString GetScaleStart(int scale) const;
    void SetScaleStart(int scale, const CString &date);
    CString GetScaleEnd(int scale) const;
    // The shown period as values.
    COleDateTime GetScaleStartTime(int scale) const;
    COleDateTime GetScaleEndTime(int scale) const;
    void SetScaleWeekFormat(int scale, const CString &format);

    // Hit tests in the control's client pixels.
    int GetBlockAtPoint(int x, int y, int &bar) const; // > 0 and bar set on a bar, else 0 and bar -1
    int GetRowAtPoint(int x, int y) const;             // -1 outside the rows
    CString GetDateAtPoint(int x, int y) const;        // empty outside the time area
    COleDateTime GetTimeAtPoint(int x, int y) const;   // the same as a value; invalid outside

    // Calendar blocks.
    int AddCalendarBlock(int field1, int field2, int field3, const CString &start, const CString &end,
                         const CString &text, int field4, int row, long color);
    // The same with the dates as values (as SetBlockData's twin).
    int AddCalendarBlock(int field1, int field2, int field3, const COleDateTime &start, const COleDateTime &end,
                         const CString &text, int field4, int row, long color);
    void ClearCalendarBlocks();

protected:
    QWidget *CreateWidget(QWidget *parent) override;
    // The rows whose bars joined, left or moved in time, told before they are drawn: right
    // after the change while redraw is on, when redraw is switched on again otherwise.
    virtual void OnBarRowsChanged(const std::vector<int> & /*rows*/) {}

private:
    GanttControl &Control() const;
    void ConnectEvents();
    // What the text and the value forms share once their dates are the control's times.
    int SetBlockDataAt(int bar, int row, GanttTime start, GanttTime end, const CString &text, int style,
                       int number, const CString &user1, const CString &user2, const CString &user3,
                       const CString &user4);
    int AddCalendarBlockAt(int field1, int field2, int field3, GanttTime start, GanttTime end,
                           const CString &text, int field4, int row, long color);

    CSchedOCXEvents *m_sink = nullptr;
    GanttControl *m_connected = nullptr;
};
