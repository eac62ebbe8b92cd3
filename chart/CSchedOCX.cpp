#include "chart/CSchedOCX.h"

#include "chart/CSchedOCXEvents.h"
#include "chart/GanttDateText.h"
#include "chart/GanttDesignTime.h"
#include "platform/gantt/GanttCallError.h"
#include "platform/gantt/GanttControl.h"
#include "platform/ui/IdleUpdateTrigger.h"
#include "platform/ui/QtText.h"

#include <QRegularExpression>

#include <string>

namespace {

constexpr unsigned long windowVisible = 0x10000000UL;

[[noreturn]] void reject(const std::string &what)
{
    throw GanttCallError(what);
}

void checkScale(int scale)
{
    if (scale != 0)
        reject("timescale " + std::to_string(scale) + " does not exist");
}

GanttUnit toUnit(int unit)
{
    if (!GanttTimeMath::isUnit(unit))
        reject("time unit " + std::to_string(unit) + " is not known");
    return static_cast<GanttUnit>(unit);
}

GanttColor toColor(long color)
{
    return static_cast<GanttColor>(color) & 0xFFFFFFu;
}

std::array<QString, 4> users(const CString &u1, const CString &u2, const CString &u3, const CString &u4)
{
    return {ToQString(u1), ToQString(u2), ToQString(u3), ToQString(u4)};
}

CString rowText(const GanttControl &control, int row, int user)
{
    if (row == -1)
        return CString();
    const GanttRow &r = control.model().row(row);
    return ToCString(user < 0 ? r.name : r.user[static_cast<size_t>(user)]);
}

// The numbers of the control's events in the hosting window's event map, for the events
// that come in two kinds and share one handler there: the only place where they stand.
struct EventNumbers
{
    int leftOrStart;
    int rightOrEnd;
};
constexpr EventNumbers kBarSelected{15, 16};  // Click::Left, Click::Right
constexpr EventNumbers kRowClicked{21, 22};   // Click::Left, Click::Right
constexpr EventNumbers kChartClicked{42, 43}; // Click::Left, Click::Right
constexpr EventNumbers kStretching{44, 48};   // Edge::Start, Edge::End
constexpr EventNumbers kMoveFinished{33, 34}; // Drag::Moved, Drag::Stretched

constexpr int eventNumber(const EventNumbers &numbers, GanttControl::Click click)
{
    return click == GanttControl::Click::Left ? numbers.leftOrStart : numbers.rightOrEnd;
}

constexpr int eventNumber(const EventNumbers &numbers, GanttControl::Edge edge)
{
    return edge == GanttControl::Edge::Start ? numbers.leftOrStart : numbers.rightOrEnd;
}

constexpr int eventNumber(const EventNumbers &numbers, GanttControl::Drag drag)
{
    return drag == GanttControl::Drag::Moved ? numbers.leftOrStart : numbers.rightOrEnd;
}

} // namespace

CSchedOCX::CSchedOCX() = default;

CSchedOCX::~CSchedOCX()
{
    // A control that outlives its wrapper (one of a form, or one whose deletion waits for
    // the event loop) tells nobody any more: its events still queued (the end of a move)
    // would reach a wrapper that is gone.
    if (GanttControl *control = GetControl()) {
        QObject::disconnect(control, nullptr, control, nullptr);
        control->setBarRowsHandler({});
    }
}

bool CSchedOCX::Create(const CString &windowName, unsigned long style, const QRect &rect, CWnd *parent, int id)
{
    if (!CWnd::Create(parent, id, rect, (style & windowVisible) != 0))
        return false;
    SetWindowText(windowName);
    ConnectEvents();
    return true;
}

QWidget *CSchedOCX::CreateWidget(QWidget *parent)
{
    auto *control = new GanttControl(parent);
    ApplyGanttDesignTime(*control);
    return control;
}

void CSchedOCX::AttachControl(GanttControl *control)
{
    Attach(control);
    ConnectEvents();
}

GanttControl *CSchedOCX::GetControl() const
{
    return qobject_cast<GanttControl *>(GetWidget());
}

GanttControl &CSchedOCX::Control() const
{
    GanttControl *control = GetControl();
    if (!control)
        reject("the Gantt control has no window");
    control->checkThread();
    if (control != m_connected)
        const_cast<CSchedOCX *>(this)->ConnectEvents();
    return *control;
}

void CSchedOCX::SetEventSink(CSchedOCXEvents *sink)
{
    m_sink = sink;
    ConnectEvents();
}

void CSchedOCX::ConnectEvents()
{
    GanttControl *control = GetControl();
    if (m_connected == control)
        return;
    if (m_connected) {
        QObject::disconnect(m_connected, nullptr, m_connected, nullptr);
        m_connected->setBarRowsHandler({});
    }
    m_connected = control;
    if (!control)
        return;
    control->setBarRowsHandler([this](const std::vector<int> &rows) { OnBarRowsChanged(rows); });
    // Each event runs as a handler of the program: no update-UI pass comes in between,
    // even when the handler shows a message box.
    auto sink = [this] { return m_sink; };
    QObject::connect(control, &GanttControl::barActivated, control, [sink](int bar) {
        const IdleUpdateTrigger::HandlerScope handler;
        if (auto *s = sink()) s->OnBarActivated(bar);
    });
    QObject::connect(control, &GanttControl::barSelected, control, [sink](GanttControl::Click click, int bar) {
        const IdleUpdateTrigger::HandlerScope handler;
        if (auto *s = sink()) s->OnBarSelected(eventNumber(kBarSelected, click), bar);
    });
    QObject::connect(control, &GanttControl::rowHeaderActivated, control, [sink](int row, int column) {
        const IdleUpdateTrigger::HandlerScope handler;
        if (auto *s = sink()) s->OnRowHeaderActivated(row, column);
    });
    QObject::connect(control, &GanttControl::rowClicked, control,
                     [sink](GanttControl::Click click, int row, int column) {
        const IdleUpdateTrigger::HandlerScope handler;
        if (auto *s = sink()) s->OnRowClicked(eventNumber(kRowClicked, click), row, column);
    });
    QObject::connect(control, &GanttControl::afterMove, control, [sink](GanttControl::Drag drag, int bar) {
        const IdleUpdateTrigger::HandlerScope handler;
        if (auto *s = sink()) s->OnMoveFinished(eventNumber(kMoveFinished, drag), bar);
    });
    QObject::connect(control, &GanttControl::rowHeightChanged, control, [sink](int row, int height) {
        const IdleUpdateTrigger::HandlerScope handler;
        if (auto *s = sink()) s->OnRowHeightChanged(row, height);
    });
    QObject::connect(control, &GanttControl::chartClicked, control,
                     [sink](GanttControl::Click click, GanttTime date, int row, int button) {
        const IdleUpdateTrigger::HandlerScope handler;
        if (auto *s = sink())
            s->OnChartClicked(eventNumber(kChartClicked, click), GanttDateText::Format(date), row, button);
    });
    QObject::connect(control, &GanttControl::stretching, control,
                     [sink](GanttControl::Edge edge, int bar, GanttTime date) {
        const IdleUpdateTrigger::HandlerScope handler;
        if (auto *s = sink()) s->OnBarStretched(eventNumber(kStretching, edge), bar, GanttDateText::Format(date));
    });
    QObject::connect(control, &GanttControl::moveBegins, control, [sink](int bar, int row, int part) {
        const IdleUpdateTrigger::HandlerScope handler;
        if (auto *s = sink()) s->OnBarMoveBegin(bar, row, part);
    });
    QObject::connect(control, &GanttControl::moveEnded, control, [sink](int bar) {
        const IdleUpdateTrigger::HandlerScope handler;
        if (auto *s = sink()) s->OnBarMoved(bar);
    });
    QObject::connect(control, &GanttControl::timescaleScrolled, control,
                     [sink](GanttTime start, int columns, int code) {
        const IdleUpdateTrigger::HandlerScope handler;
        if (auto *s = sink()) s->OnTimescaleScrolled(GanttDateText::Format(start), columns, code);
    });
    QObject::connect(control, &GanttControl::mouseDown, control, [sink](int button, int shift, int x, int y) {
        const IdleUpdateTrigger::HandlerScope handler;
        if (auto *s = sink()) s->OnMouseDown(button, shift, x, y);
    });
    QObject::connect(control, &GanttControl::mouseMove, control, [sink](int button, int shift, int x, int y) {
        const IdleUpdateTrigger::HandlerScope handler;
        if (auto *s = sink()) s->OnMouseMove(button, shift, x, y);
    });
    QObject::connect(control, &GanttControl::mouseUp, control, [sink](int button, int shift, int x, int y) {
        const IdleUpdateTrigger::HandlerScope handler;
        if (auto *s = sink()) s->OnMouseUp(button, shift, x, y);
    });
}

// Control-wide ------------------------------------------------------------------------

CString CSchedOCX::GetDateFormat() const
{
    return ToCString(Control().properties().dateFormat);
}

void CSchedOCX::SetDateFormat(const CString &format)
{
    Control().properties().dateFormat = ToQString(format);
}

void CSchedOCX::SetAltDateFormat(const CString &format)
{
    Control().properties().altDateFormat = ToQString(format);
}

void CSchedOCX::SetSelectedBlock(int bar)
{
    Control().properties().selectedBar = bar;
}

void CSchedOCX::SetSelectionActive(bool active)
{
    Control().setSelectionActive(active);
}

void CSchedOCX::SetAutoRedraw(bool redraw)
{
    Control().setAutoRedraw(redraw);
}

void CSchedOCX::ClearAll()
{
    Control().model().clearAll();
}

void CSchedOCX::ClearBlocks()
{
    Control().model().clearBars();
}

void CSchedOCX::SetResourceHeaderColor(long color)
{
    GanttControl &control = Control();
    control.appearance().headerColor = toColor(color);
    control.appearanceChanged();
}

void CSchedOCX::SetResourceViewColor(long color)
{
    GanttControl &control = Control();
    control.appearance().viewColor = toColor(color);
    control.appearanceChanged();
}

void CSchedOCX::SetNonWorkColor(long color)
{
    GanttControl &control = Control();
    control.appearance().nonWorkColor = toColor(color);
    control.appearanceChanged();
}

int CSchedOCX::GetFontIndex(const CString &fontName)
{
    return Control().fontIndex(ToQString(fontName));
}

void CSchedOCX::SetResourceFont(int fontIndex)
{
    GanttControl &control = Control();
    control.appearance().rowFontName = control.fontName(fontIndex);
    control.appearanceChanged();
}

void CSchedOCX::SetBlockFont(int fontIndex)
{
    GanttControl &control = Control();
    control.appearance().barFontName = control.fontName(fontIndex);
    control.appearanceChanged();
}

void CSchedOCX::SetWeekStartDay(int day)
{
    GanttControl &control = Control();
    control.properties().weekStartDay = day;
    // The ERP's first day of the week counts from Sunday as 1 (Monday is 2); the time
    // scale counts from Sunday as 0. Another value leaves the weeks as they are.
    if (day >= 1 && day <= 7) {
        control.scale().setWeekStartDay(day - 1);
        control.scaleChanged();
    }
}

void CSchedOCX::SetWeekStartRule(long rule)
{
    GanttControl &control = Control();
    control.properties().weekStartRule = static_cast<qint32>(rule);
    // Which week is week 1 of a year, as the ERP numbers weeks: 1 the week of 1 January,
    // 2 the first with four days, 3 the first whole week. Another value numbers as 2 does.
    control.scale().setWeekRule(static_cast<int>(rule));
    control.scaleChanged();
}

void CSchedOCX::SetSnapInterval(const CString &interval)
{
    static const QRegularExpression pattern(QStringLiteral("^\\s*(\\d{1,4})\\s*Min\\s*$"),
                                            QRegularExpression::CaseInsensitiveOption);
    GanttControl &control = Control();
    const QRegularExpressionMatch match = pattern.match(ToQString(interval));
    if (!match.hasMatch() || match.captured(1).toInt() < 1)
        reject("snap interval \"" + interval.Str() + "\" is not known");
    control.setSnapMinutes(match.captured(1).toInt());
}

void CSchedOCX::SetRowOption(int option)
{
    Control().properties().rowOption = option;
}

// Rows --------------------------------------------------------------------------------

void CSchedOCX::SetRowCount(int count)
{
    Control().model().setRowCount(count);
}

int CSchedOCX::GetLastRow() const
{
    return Control().model().lastRow();
}

int CSchedOCX::SetRowData(int row, const CString &name, int field, const CString &user1, const CString &user2,
                          const CString &user3, const CString &user4, int lineHeight, long rowColor,
                          long fontColor, const CString &fontName, int fontSize, bool bold, bool italic)
{
    GanttModel &model = Control().model();
    if (lineHeight < 1)
        reject("line height " + std::to_string(lineHeight) + " is out of range");
    if (fontSize < 1)
        reject("font size " + std::to_string(fontSize) + " is out of range");
    GanttRow data;
    data.name = ToQString(name);
    data.field = field;
    data.user = users(user1, user2, user3, user4);
    data.lineHeight = lineHeight;
    data.rowColor = toColor(rowColor);
    data.fontColor = toColor(fontColor);
    data.fontName = ToQString(fontName);
    data.fontSize = fontSize;
    data.bold = bold;
    data.italic = italic;
    model.setRowData(row, data);
    return 0;
}

CString CSchedOCX::GetRowName(int row) const
{
    return rowText(Control(), row, -1);
}

CString CSchedOCX::GetRowUser1(int row) const
{
    return rowText(Control(), row, 0);
}

CString CSchedOCX::GetRowUser2(int row) const
{
    return rowText(Control(), row, 1);
}

CString CSchedOCX::GetRowUser3(int row) const
{
    return rowText(Control(), row, 2);
}

void CSchedOCX::SetRowFontSize(int row, int size)
{
    Control().model().setRowFontSize(row, size);
}

int CSchedOCX::GetRowLineHeight(int row) const
{
    return Control().model().row(row).lineHeight;
}

void CSchedOCX::SetRowLineHeight(int row, int height)
{
    Control().model().setRowLineHeight(row, height);
}

void CSchedOCX::SetTopRow(int row)
{
    Control().setTopRow(row);
}

void CSchedOCX::SetRowColumnTitle(int column, const CString &title)
{
    const QString text = ToQString(title);
    Control().model().editRowColumn(column, [&](GanttRowColumn &c) { c.title = text; });
}

void CSchedOCX::SetRowColumnWidth(int column, int width)
{
    if (width < 0)
        reject("column width " + std::to_string(width) + " is out of range");
    Control().model().editRowColumn(column, [&](GanttRowColumn &c) { c.width = width; });
}

void CSchedOCX::SetRowColumnVisible(int column, int visible)
{
    Control().model().editRowColumn(column, [&](GanttRowColumn &c) { c.visible = visible != 0; });
}

// Bars --------------------------------------------------------------------------------

int CSchedOCX::GetBlockCount() const
{
    return Control().model().barCount();
}

void CSchedOCX::SetBlockCount(int count)
{
    Control().model().setBarCount(count);
}

int CSchedOCX::GetLastBlock() const
{
    return Control().model().lastBar();
}

int CSchedOCX::SetBlockData(int bar, int row, const CString &start, const CString &end, const CString &text,
                            int style, int number, const CString &user1, const CString &user2,
                            const CString &user3, const CString &user4)
{
    // Both dates are read before anything changes: a bad text keeps the bar as it was.
    const GanttTime from = GanttDateText::ParseOrThrow(start);
    const GanttTime to = GanttDateText::ParseOrThrow(end);
    return SetBlockDataAt(bar, row, from, to, text, style, number, user1, user2, user3, user4);
}

int CSchedOCX::SetBlockData(int bar, int row, const COleDateTime &start, const COleDateTime &end,
                            const CString &text, int style, int number, const CString &user1,
                            const CString &user2, const CString &user3, const CString &user4)
{
    const GanttTime from = GanttDateText::FromDateTimeOrThrow(start);
    const GanttTime to = GanttDateText::FromDateTimeOrThrow(end);
    return SetBlockDataAt(bar, row, from, to, text, style, number, user1, user2, user3, user4);
}

int CSchedOCX::SetBlockDataAt(int bar, int row, GanttTime start, GanttTime end, const CString &text, int style,
                              int number, const CString &user1, const CString &user2, const CString &user3,
                              const CString &user4)
{
    Control().model().setBarData(bar, row, start, end, ToQString(text), style, number,
                                 users(user1, user2, user3, user4));
    return 0;
}

void CSchedOCX::SetBlockFlag(int bar, int flag)
{
    Control().model().setBarFlag(bar, flag);
}

int CSchedOCX::GetBlockRow(int bar) const
{
    return Control().model().bar(bar).row;
}

void CSchedOCX::SetBlockRow(int bar, int row)
{
    Control().model().setBarRow(bar, row);
}

CString CSchedOCX::GetBlockStart(int bar) const
{
    const GanttBar &b = Control().model().bar(bar);
    return b.hasStart ? GanttDateText::Format(b.start) : CString();
}

void CSchedOCX::SetBlockStart(int bar, const CString &start)
{
    GanttModel &model = Control().model();
    if (!model.isBar(bar))
        reject("bar " + std::to_string(bar) + " is out of range");
    model.setBarStart(bar, GanttDateText::ParseOrThrow(start));
}

void CSchedOCX::SetBlockStartTime(int bar, const COleDateTime &start)
{
    GanttModel &model = Control().model();
    if (!model.isBar(bar))
        reject("bar " + std::to_string(bar) + " is out of range");
    model.setBarStart(bar, GanttDateText::FromDateTimeOrThrow(start));
}

CString CSchedOCX::GetBlockEnd(int bar) const
{
    const GanttBar &b = Control().model().bar(bar);
    return b.hasEnd ? GanttDateText::Format(b.end) : CString();
}

namespace {

COleDateTime InvalidTime()
{
    COleDateTime none;
    none.SetStatus(COleDateTime::invalid);
    return none;
}

} // namespace

COleDateTime CSchedOCX::GetBlockStartTime(int bar) const
{
    const GanttBar &b = Control().model().bar(bar);
    return b.hasStart ? GanttDateText::ToDateTime(b.start) : InvalidTime();
}

COleDateTime CSchedOCX::GetBlockEndTime(int bar) const
{
    const GanttBar &b = Control().model().bar(bar);
    return b.hasEnd ? GanttDateText::ToDateTime(b.end) : InvalidTime();
}

void CSchedOCX::SetBlockEnd(int bar, const CString &end)
{
    GanttModel &model = Control().model();
    if (!model.isBar(bar))
        reject("bar " + std::to_string(bar) + " is out of range");
    model.setBarEnd(bar, GanttDateText::ParseOrThrow(end));
}

void CSchedOCX::SetBlockEndTime(int bar, const COleDateTime &end)
{
    GanttModel &model = Control().model();
    if (!model.isBar(bar))
        reject("bar " + std::to_string(bar) + " is out of range");
    model.setBarEnd(bar, GanttDateText::FromDateTimeOrThrow(end));
}

int CSchedOCX::GetBlockStyle(int bar) const
{
    return Control().model().bar(bar).style;
}

CString CSchedOCX::GetBlockUser1(int bar) const
{
    return ToCString(Control().model().bar(bar).user[0]);
}

CString CSchedOCX::GetBlockUser2(int bar) const
{
    return ToCString(Control().model().bar(bar).user[1]);
}

CString CSchedOCX::GetBlockUser3(int bar) const
{
    return ToCString(Control().model().bar(bar).user[2]);
}

CString CSchedOCX::GetBlockUser4(int bar) const
{
    return ToCString(Control().model().bar(bar).user[3]);
}

void CSchedOCX::SetBlockUsers(int bar, const CString &user1, const CString &user2, const CString &user3,
                              const CString &user4)
{
    GanttModel &model = Control().model();
    const GanttBar current = model.bar(bar);
    model.setBarData(bar, current.row, current.start, current.end, current.text, current.style, current.number,
                     users(user1, user2, user3, user4));
}

void CSchedOCX::SetBlockDeleted(int bar, int deleted)
{
    GanttModel &model = Control().model();
    if (!model.isBar(bar))
        reject("bar " + std::to_string(bar) + " is out of range");
    if (deleted != 0)
        model.deleteBar(bar);
}

void CSchedOCX::SetBlocksDeleted(const std::vector<int> &bars)
{
    GanttModel &model = Control().model();
    for (std::size_t i = 0; i < bars.size(); ++i) {
        if (!model.isBar(bars[i]) || (i > 0 && bars[i] <= bars[i - 1]))
            reject("bar " + std::to_string(bars[i]) + " is out of range or out of order");
    }
    model.deleteBars(bars);
}

int CSchedOCX::NextBlockOfRow(int afterBar, int row) const
{
    return Control().model().nextBarOfRow(afterBar, row);
}

void CSchedOCX::SetBlockColumnField(int column, int field)
{
    Control().model().editBarColumn(column, [&](GanttBarColumn &c) { c.field = field; });
}

void CSchedOCX::SetBlockColumnFormat(int column, const CString &format)
{
    const QString text = ToQString(format);
    Control().model().editBarColumn(column, [&](GanttBarColumn &c) { c.format = text; });
}

void CSchedOCX::SetBlockColumnTitle(int column, const CString &title)
{
    const QString text = ToQString(title);
    Control().model().editBarColumn(column, [&](GanttBarColumn &c) { c.title = text; });
}

void CSchedOCX::SetBlockColumnWidth(int column, int width)
{
    if (width < 0)
        reject("column width " + std::to_string(width) + " is out of range");
    Control().model().editBarColumn(column, [&](GanttBarColumn &c) { c.width = width; });
}

void CSchedOCX::SetBlockColumnVisible(int column, int visible)
{
    Control().model().editBarColumn(column, [&](GanttBarColumn &c) { c.visible = visible != 0; });
}

// Styles ------------------------------------------------------------------------------

int CSchedOCX::GetStyleCount() const
{
    return Control().model().styleCount();
}

void CSchedOCX::SetStyleCount(int count)
{
    Control().model().setStyleCount(count);
}

int CSchedOCX::SetStyleData(int style, const CString &label, int barHeight, int barOffset, long barColor,
                            int pattern, int barType, int field163, int field164, const CString &field165,
                            bool field166, long field167, const CString &fontName, int fontSize, bool bold,
                            bool italic, int startShape, int field173, long startColor, int startHeight,
                            int startOffset, int endShape, int field178, long endColor, int endHeight,
                            int endOffset)
{
    GanttStyle data;
    data.label = ToQString(label);
    data.height = barHeight;
    data.offset = barOffset;
    data.color = toColor(barColor);
    data.pattern = pattern;
    data.barType = barType;
    data.field163 = field163;
    data.field164 = field164;
    data.field165 = ToQString(field165);
    data.field166 = field166;
    data.field167 = static_cast<qint32>(field167);
    data.fontName = ToQString(fontName);
    data.fontSize = fontSize;
    data.bold = bold;
    data.italic = italic;
    data.startSymbol = GanttSymbol{startShape, field173, toColor(startColor), startHeight, startOffset};
    data.endSymbol = GanttSymbol{endShape, field178, toColor(endColor), endHeight, endOffset};
    Control().model().setStyle(style, data);
    return 0;
}

void CSchedOCX::SetStyleBarHeight(int style, int height)
{
    Control().model().editStyle(style, [&](GanttStyle &s) { s.height = height; });
}

void CSchedOCX::SetStyleBarOffset(int style, int offset)
{
    Control().model().editStyle(style, [&](GanttStyle &s) { s.offset = offset; });
}

void CSchedOCX::SetStyleBarColor(int style, long color)
{
    Control().model().editStyle(style, [&](GanttStyle &s) { s.color = toColor(color); });
}

int CSchedOCX::GetStylePattern(int style) const
{
    return Control().model().style(style).pattern;
}

void CSchedOCX::SetStylePattern(int style, int pattern)
{
    Control().model().editStyle(style, [&](GanttStyle &s) { s.pattern = pattern; });
}

void CSchedOCX::SetStyleBarType(int style, int barType)
{
    Control().model().editStyle(style, [&](GanttStyle &s) { s.barType = barType; });
}

void CSchedOCX::SetStyleLabel(int style, const CString &label)
{
    Control().model().editStyle(style, [&](GanttStyle &s) { s.label = ToQString(label); });
}

void CSchedOCX::SetStyleStartShape(int style, int shape)
{
    Control().model().editStyle(style, [&](GanttStyle &s) { s.startSymbol.shape = shape; });
}

void CSchedOCX::SetStyleStartColor(int style, long color)
{
    Control().model().editStyle(style, [&](GanttStyle &s) { s.startSymbol.color = toColor(color); });
}

void CSchedOCX::SetStyleStartHeight(int style, int height)
{
    Control().model().editStyle(style, [&](GanttStyle &s) { s.startSymbol.height = height; });
}

void CSchedOCX::SetStyleStartOffset(int style, int offset)
{
    Control().model().editStyle(style, [&](GanttStyle &s) { s.startSymbol.offset = offset; });
}

void CSchedOCX::SetStyleEndShape(int style, int shape)
{
    Control().model().editStyle(style, [&](GanttStyle &s) { s.endSymbol.shape = shape; });
}

void CSchedOCX::SetStyleEndColor(int style, long color)
{
    Control().model().editStyle(style, [&](GanttStyle &s) { s.endSymbol.color = toColor(color); });
}

void CSchedOCX::SetStyleEndHeight(int style, int height)
{
    Control().model().editStyle(style, [&](GanttStyle &s) { s.endSymbol.height = height; });
}

void CSchedOCX::SetStyleEndOffset(int style, int offset)
{
    Control().model().editStyle(style, [&](GanttStyle &s) { s.endSymbol.offset = offset; });
}

// Timescale ---------------------------------------------------------------------------

void CSchedOCX::SetScaleColor(int scale, long color)
{
    checkScale(scale);
    GanttControl &control = Control();
    control.scale().setColor(toColor(color));
    control.scaleChanged();
}

void CSchedOCX::SetScaleMajorUnit(int scale, int unit)
{
    checkScale(scale);
    GanttControl &control = Control();
    control.scale().setMajorUnit(toUnit(unit));
    control.scaleChanged();
}

void CSchedOCX::SetScaleMinorUnit(int scale, int unit)
{
    checkScale(scale);
    GanttControl &control = Control();
    control.scale().setMinorUnit(toUnit(unit));
    control.scaleChanged();
}

void CSchedOCX::SetScaleMajorFormat(int scale, int format)
{
    checkScale(scale);
    GanttControl &control = Control();
    control.scale().setMajorFormat(format);
    control.scaleChanged();
}

void CSchedOCX::SetScaleMinorFormat(int scale, int format)
{
    checkScale(scale);
    GanttControl &control = Control();
    control.scale().setMinorFormat(format);
    control.scaleChanged();
}

void CSchedOCX::SetScaleTicks(int scale, int ticks)
{
    checkScale(scale);
    if (ticks < 1)
        reject("column count " + std::to_string(ticks) + " is out of range");
    GanttControl &control = Control();
    control.scale().setTicks(ticks);
    control.scaleChanged();
}

void CSchedOCX::SetScaleCount(int scale, int count)
{
    checkScale(scale);
    if (count < 1)
        reject("unit count " + std::to_string(count) + " is out of range");
    GanttControl &control = Control();
    control.scale().setCount(count);
    control.scaleChanged();
}

void CSchedOCX::SetScaleMinDate(int scale, const CString &date)
{
    checkScale(scale);
    GanttControl &control = Control();
    control.scale().setMinDate(GanttDateText::ParseOrThrow(date));
    control.scaleChanged();
}

void CSchedOCX::SetScaleMaxDate(int scale, const CString &date)
{
    checkScale(scale);
    GanttControl &control = Control();
    control.scale().setMaxDate(GanttDateText::ParseOrThrow(date));
    control.scaleChanged();
}

CString CSchedOCX::GetScaleStart(int scale) const
{
    checkScale(scale);
    return GanttDateText::Format(Control().scale().start());
}

void CSchedOCX::SetScaleStart(int scale, const CString &date)
{
    checkScale(scale);
    GanttControl &control = Control();
    control.setScaleStart(GanttDateText::ParseOrThrow(date));
}

CString CSchedOCX::GetScaleEnd(int scale) const
{
    checkScale(scale);
    return GanttDateText::Format(Control().scale().end());
}

COleDateTime CSchedOCX::GetScaleStartTime(int scale) const
{
    checkScale(scale);
    return GanttDateText::ToDateTime(Control().scale().start());
}

COleDateTime CSchedOCX::GetScaleEndTime(int scale) const
{
    checkScale(scale);
    return GanttDateText::ToDateTime(Control().scale().end());
}

void CSchedOCX::SetScaleWeekFormat(int scale, const CString &format)
{
    checkScale(scale);
    GanttControl &control = Control();
    control.scale().setWeekFormat(ToQString(format));
    control.scaleChanged();
}

// Hit tests ---------------------------------------------------------------------------

int CSchedOCX::GetBlockAtPoint(int x, int y, int &bar) const
{
    const int hit = Control().barAtPoint(QPoint(x, y));
    bar = hit;
    return hit >= 0 ? 1 : 0;
}

int CSchedOCX::GetRowAtPoint(int x, int y) const
{
    return Control().rowAtPoint(QPoint(x, y));
}

CString CSchedOCX::GetDateAtPoint(int x, int y) const
{
    const std::optional<GanttTime> date = Control().dateAtPoint(QPoint(x, y));
    return date ? GanttDateText::Format(*date) : CString();
}

COleDateTime CSchedOCX::GetTimeAtPoint(int x, int y) const
{
    const std::optional<GanttTime> date = Control().dateAtPoint(QPoint(x, y));
    return date ? GanttDateText::ToDateTime(*date) : InvalidTime();
}

// Calendar blocks ---------------------------------------------------------------------

int CSchedOCX::AddCalendarBlock(int field1, int field2, int field3, const CString &start, const CString &end,
                                const CString &text, int field4, int row, long color)
{
    const GanttTime from = GanttDateText::ParseOrThrow(start);
    const GanttTime to = GanttDateText::ParseOrThrow(end);
    return AddCalendarBlockAt(field1, field2, field3, from, to, text, field4, row, color);
}

int CSchedOCX::AddCalendarBlock(int field1, int field2, int field3, const COleDateTime &start,
                                const COleDateTime &end, const CString &text, int field4, int row, long color)
{
    const GanttTime from = GanttDateText::FromDateTimeOrThrow(start);
    const GanttTime to = GanttDateText::FromDateTimeOrThrow(end);
    return AddCalendarBlockAt(field1, field2, field3, from, to, text, field4, row, color);
}

int CSchedOCX::AddCalendarBlockAt(int field1, int field2, int field3, GanttTime start, GanttTime end,
                                  const CString &text, int field4, int row, long color)
{
    GanttCalendarBlock block;
    block.start = start;
    block.end = end;
    block.text = ToQString(text);
    block.color = toColor(color);
    block.fields = {field1, field2, field3, field4};
    Control().model().addCalendarBlock(row, block);
    return 0;
}

void CSchedOCX::ClearCalendarBlocks()
{
    Control().model().clearCalendarBlocks();
}
