#include "WalkBoard.h"

#include "WalkInvariants.h"
#include "WalkItems.h"

#include "chart/ChartDateText.h"
#include "model/ViewMode.h"

#include "platform/com/AutomationDriver.h"
#include "platform/com/AutomationRegistry.h"
#include "platform/gantt/GanttControl.h"
#include "platform/gantt/GanttRowLayout.h"
#include "platform/afx/SystemClock.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/CWindowFromPoint.h"
#include "platform/ui/WindowConstants.h"
#include "services/UiDispatcher.h"
#include "services/jobs/CZEFThread.h"
#include "tests/support/RefusedWrites.h"

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QPointer>
#include <QTest>

#include <QAction>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <tuple>

namespace {

std::mutex g_notes;

// The window under a screen point as the frame's own widget tree has it: the offscreen
// platform knows no windows under points, a desktop's window system does.
QWidget *FrameChildAt(CMainFrame *frame, const QPoint &screenPoint)
{
    QMainWindow *window = frame ? frame->GetMainWindow() : nullptr;
    if (!window)
        return nullptr;
    QWidget *child = window->childAt(window->mapFromGlobal(screenPoint));
    return child ? child : window;
}

} // namespace

// Answers each modal dialog once it shows, from inside the dialog's own loop. It watches for
// the dialog's show rather than polling with a timer: a timer's every tick would count as
// work the frames' update-UI pass runs after, and the walk would spend its waits re-running
// that pass.
class WalkBoard::ModalDialogWatcher : public QObject
{
public:
    explicit ModalDialogWatcher(std::function<void(QDialog *)> answer) : m_answer(std::move(answer))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~ModalDialogWatcher() override { QCoreApplication::instance()->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *dialog = event->type() == QEvent::Show ? qobject_cast<QDialog *>(watched) : nullptr;
        if (dialog && dialog->isModal()) {
            QMetaObject::invokeMethod(
                this,
                [this, shown = QPointer<QDialog>(dialog)] {
                    if (shown && shown == QApplication::activeModalWidget())
                        m_answer(shown);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void(QDialog *)> m_answer;
};

WalkBoard::WalkBoard() = default;
WalkBoard::~WalkBoard() = default;

std::int64_t WalkBoard::ClockStart(std::uint64_t seed)
{
    // A morning of 2025 in local time: the seed picks the day and the hour (6 to 11).
    std::tm local{};
    local.tm_year = 2025 - 1900;
    local.tm_mon = 0;
    local.tm_mday = 1 + static_cast<int>(seed % 365);
    local.tm_hour = 6 + static_cast<int>(seed % 6);
    local.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&local));
}

void WalkBoard::SetUp()
{
    // Every time the board, the walk and the stand-ins read comes from one clock the seed
    // fixes, held before the demo company is made around its day: a replay of a seed sees
    // the same times again.
    SystemClock::Hold(ClockStart(ClockSeed()));
    FrameInput::SetUp();
    if (HasFatalFailure())
        return;
    // The planner gives the chart most of the window: rows shown whole, whose bars the walk
    // aims at whatever lanes the load order gave them (BarsOnScreen).
    GiveTheChartRoom();
    m_dispatcher = std::make_unique<UiDispatcher>();
    // The frame is the application's main window, as in the program: what looks for the
    // main window (Find, the dialogs' owner) finds it.
    m_app = std::make_unique<CWinApp>();
    m_app->m_pMainWnd = m_frame.get();
    // The loaders read the frame's view state (Activities by Order's order), as the
    // application connects them.
    m_doc.SetViewState(m_frame.get());
    // No timer work between the actions: flashing and the automatic refresh stay off, so
    // that what the board shows follows from the actions alone.
    m_doc.m_settings.flyn = 0;
    m_doc.m_settings.aurf = 0;
    m_doc.m_settings.cfse = Value("SELECT ccfg FROM tssoc210 WHERE ccfg <> '' GROUP BY ccfg "
                                  "ORDER BY COUNT(*) DESC, ccfg").c_str();

    // The board's ERP calls go through a tap on the running stand-in, which notes what the
    // ERP holds after each; the fixture's own session keeps the stand-in running.
    ASSERT_EQ(m_session.Connect("Vorn.Application"), 0);
    m_session.SetCompany(100);
    m_ledger = std::make_unique<ErpLedger>(*m_database);
    m_tap = ErpTap::Register("Test.WalkTap");
    m_tap->afterCall = [this](const std::string &callText) { m_ledger->AfterCall(callText); };
    // The document reads the ERP's first day of the week and its rule of week 1, as the
    // program's start-up does; the chart numbers its weeks by them.
    ASSERT_EQ(m_doc.m_erpSession.GetFirstDayOfWeek(&m_doc.m_weekStartDay, &m_doc.m_weekStartRule), CString("0"));
    m_doc.m_erpSession.Disconnect();
    ASSERT_EQ(m_doc.m_erpSession.Connect("Test.WalkTap"), 0);
    m_doc.m_erpSession.SetCompany(100);

    // The scheduling assistant's engine and wizard stand-ins, answering what the walk plans.
    AutomationRegistry::Instance().RegisterLocalServer("ZefAssistant.Engine", PLANDORA_ASSISTANT_ENGINE);
    m_doc.m_settings.zefpath = PLANDORA_ASSISTANT_WIZARD_DIR;
    // The wizard logs in to the database the board works on.
    const std::string connection = m_database->ConnectionString();
    m_doc.m_login = ConnectionValue(connection, "uid").c_str();
    m_doc.m_password = ConnectionValue(connection, "pwd").c_str();
    m_doc.m_dataSource = m_database->Dsn().c_str();
    m_scenarioPath = (m_dir->Path() / "assistant-scenario").string();
    ::setenv("PLANDORA_ASSISTANT_SCENARIO", m_scenarioPath.c_str(), 1);
    ::setenv("PLANDORA_ASSISTANT_HEADLESS", "1", 1);
    CZEFThread::Assistant assistant = CZEFThread::DefaultAssistant();
    const CZEFThread::ScheduleFunction schedule = assistant.schedule;
    assistant.schedule = [this, schedule](const CAssistantContext &context, CString &order, int &line,
                                          CString &engineer, COleDateTime &from, COleDateTime &until, int kind,
                                          const COleDateTime &start) {
        const int found = schedule(context, order, line, engineer, from, until, kind, start);
        // The wizard has written its proposal as the ERP would.
        if (found && !order.IsEmpty())
            m_ledger->NoteOrder(Trimmed(order));
        return found;
    };
    m_frame->SetAssistant(assistant);

    CWindowFromPoint::SetHook([this](const QPoint &point) { return FrameChildAt(m_frame.get(), point); });
    CListCtrlView::SetWidgetAtHook([this](const QPoint &point) { return FrameChildAt(m_frame.get(), point); });
    m_boxes->SetOnShow([this](const MessageBoxRequest &request, int index) { Answer(request, index); });
    m_dialogs = std::make_unique<ModalDialogWatcher>([this](QDialog *dialog) { AnswerDialog(dialog); });

    ASSERT_TRUE(m_fresh.Open(m_database->ConnectionString(), m_database->Dsn(), m_doc.m_settings));
    // The second board also works as another planner's board, with an ERP session of its own.
    CPlandoraDoc &peer = m_fresh.Document();
    peer.m_company = 100;
    peer.m_planningMethod = m_doc.m_planningMethod;
    peer.m_erpSession.SetDeadlineMargin(std::chrono::milliseconds(2000));
    ASSERT_EQ(peer.m_erpSession.Connect("Vorn.Application"), 0);
    peer.m_erpSession.SetCompany(100);
    ASSERT_TRUE(OpenFollower());
    // The board loads its first view again with the walk's settings.
    ASSERT_EQ(Input().FrameMenu(ID_VIEW_ORDERS_BY_ENGINEER), FrameInputDriver::Pick::Chosen);
    m_ledger->Differences();
}

void WalkBoard::TearDown()
{
    m_dialogs.reset();
    if (m_frame)
        m_frame->GetJobRegistry().WaitIdle(std::chrono::seconds(30));
    if (m_boxes)
        m_boxes->SetOnShow(nullptr);
    CWindowFromPoint::SetHook(nullptr);
    CListCtrlView::SetWidgetAtHook(nullptr);
    m_fresh.Document().m_erpSession.Disconnect();
    m_fresh.Close();
    m_follower.Close();
    m_reads.reset();
    if (m_app)
        m_app->m_pMainWnd = nullptr;
    m_app.reset();
    m_doc.SetViewState(nullptr);
    FrameInput::TearDown();
    m_session.Disconnect();
    m_dispatcher.reset();
    ::unsetenv("PLANDORA_ASSISTANT_SCENARIO");
    SystemClock::Release();
}

void WalkBoard::Note(const std::string &text)
{
    std::lock_guard lock(g_notes);
    m_notes += (m_notes.empty() ? "" : "; ") + text;
}

std::string WalkBoard::TakeNotes()
{
    std::lock_guard lock(g_notes);
    std::string notes;
    notes.swap(m_notes);
    return notes;
}

std::string WalkBoard::Read(const std::string &sql)
{
    CAdoRecordsetPtr result = Query(sql);
    if (result->IsEOF() || result->IsNull(0))
        return {};
    return result->GetText(0).Str();
}

CAdoRecordsetPtr WalkBoard::Query(const std::string &sql)
{
    if (!m_reads)
        m_reads = m_database->Connect();
    return m_reads->Execute(sql.c_str());
}

// --- What the action asks ----------------------------------------------------------------

void WalkBoard::Asks(const std::string &item, std::function<bool()> done)
{
    m_action.item = item;
    m_action.done = std::move(done);
}

void WalkBoard::AimsAt(const std::string &order)
{
    if (order.empty())
        return;
    m_action.orders.insert(order);
    if (!m_spansBefore.count(order))
        m_spansBefore[order] = WalkInvariants::SpanOf(*this, order);
    if (!m_rowsBefore.count(order))
        m_rowsBefore[order] = WalkInvariants::RowsOf(*this, order);
    if (!m_barsBefore.count(order)) {
        std::set<std::pair<int, int>> &drawn = m_barsBefore[order];
        for (int bar = 0; bar < Gantt().GetBlockCount(); ++bar) {
            if (Trimmed(Gantt().GetBlockUser1(bar)) != order)
                continue;
            const WalkItem item = ItemOfBar(*this, bar);
            drawn.insert({item.acln, item.asln});
        }
    }
}

void WalkBoard::Plans(const WalkItem &item, const std::string &engineer, double span, bool keepsDuration,
                      double spanTolerance)
{
    AimsAt(item.orno);
    PlannedItem planned;
    planned.item = item;
    planned.engineer = engineer;
    planned.span = span;
    planned.spanTolerance = spanTolerance;
    planned.keepsDuration = keepsDuration;
    planned.durationBefore = StateOf(*this, item).duration;
    m_planned.push_back(std::move(planned));
}

bool WalkBoard::SteeredTo(const WalkItem &item, bool aimed)
{
    return (!m_steer.item || m_steer.item(StateOf(*this, item))) && (!aimed || !m_steer.aim || m_steer.aim(*this, item));
}

void WalkBoard::DrawnOn(const std::string &engineer)
{
    if (!m_planned.empty())
        m_planned.back().drawnOn = engineer;
}

void WalkBoard::Leaves(const std::string &engineer)
{
    if (!m_planned.empty())
        m_planned.back().leaves = engineer;
}

std::string WalkBoard::InterruptedBarsAsStored()
{
    const ViewMode mode = m_frame->m_viewMode;
    if (m_interruptedAsBars.empty() || !HasEngineerRows(mode))
        return {};
    std::string wrong;
    // A bar's times are the chart's, to the minute.
    constexpr double kMinute = 60.0;
    for (int bar = 0; bar < Gantt().GetBlockCount(); ++bar) {
        if (!m_interruptedAsBars.count(Trimmed(Gantt().GetBlockUser1(bar))))
            continue;
        const WalkItem item = ItemOfBar(*this, bar);
        const ItemState state = StateOf(*this, item);
        const std::string engineer = RowEngineer(Gantt().GetBlockRow(bar));
        // The pair the board draws a bar added on a row at: the actual times when both are
        // set, else the planned ones; an activity's of its line, an order's of its own or,
        // on a further engineer's row, of that engineer's order-level line.
        auto [start, finish] = state.DrawnPair();
        bool onRow = state.found;
        if (item.kind == WalkItem::Kind::Activity) {
            const auto line = state.lines.find(item.asln);
            onRow = line != state.lines.end() && line->second.engineer == engineer;
        } else if (const std::optional<ItemState::Line> line = state.LineOf(engineer);
                   state.engineer != engineer && line) {
            std::tie(start, finish) = ItemState::DrawnPair(*line);
        } else {
            onRow = onRow && state.engineer == engineer;
        }
        if (onRow && std::abs(BarStart(bar) - start) < kMinute && std::abs(BarEnd(bar) - finish) < kMinute)
            continue;
        wrong += "\n  the board draws " + item.KindName() + " " + item.Name() + " (its order interrupted) on engineer "
               + engineer + "'s row at " + TimeText(BarStart(bar)) + " - " + TimeText(BarEnd(bar))
               + ", where the planning tables hold: " + state.Text();
    }
    return wrong;
}

void WalkBoard::PlansAt(double start, double finish, double tolerance)
{
    if (m_planned.empty())
        return;
    m_planned.back().askedStart = start;
    m_planned.back().askedFinish = finish;
    m_planned.back().timeTolerance = tolerance;
}

void WalkBoard::SnapsDownFrom(double time, double step)
{
    if (m_planned.empty())
        return;
    m_planned.back().snappedFrom = time;
    m_planned.back().snapStep = step;
}

double WalkBoard::DurationUnitSeconds()
{
    if (m_durationUnitSeconds == 0) {
        CString parameters;
        m_session.GetParameterData(&parameters);
        std::string unit = parameters.Str().substr(0, parameters.Str().find('\x01'));
        for (char &c : unit)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        m_durationUnitSeconds = unit.rfind("day", 0) == 0      ? 86400.0
                              : unit.rfind("hour", 0) == 0     ? 3600.0
                              : unit.rfind("minute", 0) == 0   ? 60.0
                                                               : 0.0;
        EXPECT_NE(m_durationUnitSeconds, 0.0) << "the ERP's parameter data names a duration unit the walk does not "
                                                 "know: \"" << unit << "\"";
        if (m_durationUnitSeconds == 0)
            m_durationUnitSeconds = 3600.0;
    }
    return m_durationUnitSeconds;
}

double WalkBoard::DurationPrecision()
{
    return std::max(1.0, DurationUnitSeconds() * 0.5e-6);
}

void WalkBoard::Watch(const WalkItem &item)
{
    AimsAt(item.orno);
    m_action.before = StateOf(*this, item).Text();
    m_action.after = [this, item] { return StateOf(*this, item).Text(); };
}

void WalkBoard::NotOffered(const std::string &why)
{
    m_action.notOffered = why;
    Note("not offered: " + why);
}

bool WalkBoard::Offered(FrameInputDriver::Pick pick, const std::string &what)
{
    using Pick = FrameInputDriver::Pick;
    if (pick == Pick::Chosen || pick == Pick::Enabled)
        return true;
    NotOffered(what + (pick == Pick::Grey ? " shown grey" : " not in its menu"));
    return false;
}

bool WalkBoard::Picked(const std::string &how, FrameInputDriver::Pick pick, const std::string &what)
{
    Note(how + ": " + FrameInputDriver::PickName(pick));
    return Offered(pick, what);
}

void WalkBoard::BoardRule(const std::string &text, const std::string &condition)
{
    m_action.boardRules.emplace_back(text, condition);
}

bool WalkBoard::Enabled(int id)
{
    m_frame->UpdateCommandUI();
    const QAction *action = m_frame->FindCommandAction(id);
    return action && action->isEnabled();
}

bool WalkBoard::ErpCalled(const std::string &function, const std::string &text)
{
    for (const std::string &call : m_tap->Calls()) {
        if (call.find("." + function + "(") != std::string::npos && call.find(text) != std::string::npos)
            return true;
    }
    return false;
}

void WalkBoard::BeginAction(const std::string &kind)
{
    m_tap->ClearCalls();
    std::lock_guard lock(g_notes);
    m_action = ActionRecord();
    m_action.kind = kind;
    m_planned.clear();
    m_spansBefore.clear();
    m_rowsBefore.clear();
    m_barsBefore.clear();
    m_actionUtc = NowUtc();
    m_changedBefore = m_changedElsewhere;
}

ActionRecord WalkBoard::TakeAction(const std::string &faultMet)
{
    std::vector<ErpRefusal> refusals = TakeErpRefusals();
    std::lock_guard lock(g_notes);
    ActionRecord record = std::move(m_action);
    m_action = ActionRecord();
    record.refusals = std::move(refusals);
    record.fault = faultMet;
    for (const std::string &order : record.orders) {
        if (m_changedBefore.count(order) || m_changedElsewhere.count(order))
            record.changedElsewhere = true;
        for (const std::string &function : record.erpFunctions)
            record.erpCalled = record.erpCalled || ErpCalled(function, order);
    }
    return record;
}

std::vector<ErpRefusal> WalkBoard::TakeErpRefusals()
{
    std::vector<ErpRefusal> refusals;
    std::istringstream log(RefusalLog());
    std::vector<std::string> lines;
    for (std::string line; std::getline(log, line);)
        lines.push_back(line);
    // A log cleared meanwhile starts again from its first line.
    if (lines.size() < m_refusalsSeen)
        m_refusalsSeen = 0;
    for (std::size_t i = m_refusalsSeen; i < lines.size(); ++i) {
        const std::size_t tab = lines[i].find('\t');
        refusals.push_back({lines[i].substr(0, tab), tab == std::string::npos ? "" : lines[i].substr(tab + 1)});
    }
    m_refusalsSeen = lines.size();
    return refusals;
}

// --- What the actions aim at -----------------------------------------------------------

std::vector<int> WalkBoard::BarsOnScreen(const std::function<bool(int bar)> &test)
{
    auto *control = dynamic_cast<GanttControl *>(Input().Chart());
    if (!control)
        return {};
    // The rows the chart shows whole: as many of their pixel rows on the screen as they have.
    const QRect area = control->chartArea();
    std::map<int, int> shownPixels;
    for (int y = area.top(); y <= area.bottom(); ++y)
        ++shownPixels[control->rowAtPoint(QPoint(area.left() + 2, y))];
    const auto shownWhole = [&](int row) {
        const auto shown = shownPixels.find(row);
        return row >= 0 && row < control->model().rowCount() && shown != shownPixels.end()
            && shown->second >= GanttRowLayout::pixelsForUnits(control->model().row(row).lineHeight);
    };
    std::map<int, std::vector<int>> barsOfRow;
    for (int bar = 0; bar < Gantt().GetBlockCount(); ++bar)
        barsOfRow[Gantt().GetBlockRow(bar)].push_back(bar);
    std::vector<std::pair<std::string, int>> keyed;
    for (const auto &[row, bars] : barsOfRow) {
        if (!shownWhole(row))
            continue;
        for (const int bar : bars) {
            const std::optional<QPoint> point = Input().BarPoint(bar);
            if (!point)
                continue;
            const QPointF middle = QPointF(*point) + QPointF(0.5, 0.5);
            const bool alone = std::none_of(bars.begin(), bars.end(), [&](int other) {
                return other != bar && control->barRectangle(other).contains(middle);
            });
            if (alone && (!test || test(bar)))
                keyed.emplace_back(BarKey(bar), bar);
        }
    }
    std::sort(keyed.begin(), keyed.end());
    std::vector<int> bars;
    for (const auto &[key, bar] : keyed)
        bars.push_back(bar);
    return bars;
}

std::string WalkBoard::BarKey(int bar)
{
    return ItemOfBar(*this, bar).Name() + " on " + RowKey(Gantt().GetBlockRow(bar)) + " "
         + Gantt().GetBlockStart(bar).Str();
}

std::vector<int> WalkBoard::QueueRows()
{
    // The planner works near the top of the queue: its first rows, and any further ones of
    // the same sort value as the last of them (which of those come first is the database's
    // choice). A queue in no sort's order gives all its rows.
    constexpr int kTopRows = 40;
    const int count = QueueRowCount();
    const int column = CListCtrlView::CurrentSortColumn();
    const CListCtrl &list = Queue().GetListCtrl();
    int end = count;
    if (m_doc.m_settings.dspr != 0 && !m_queueMovedByHand && column >= 0 && column < list.GetColumnCount()) {
        end = std::min(count, kTopRows);
        while (end > 0 && end < count && list.GetItemText(end, column) == list.GetItemText(end - 1, column))
            ++end;
    }
    std::vector<std::pair<std::string, int>> keyed;
    for (int row = 0; row < end; ++row)
        keyed.emplace_back(ItemOfQueueRow(*this, row).Name(), row);
    std::sort(keyed.begin(), keyed.end());
    std::vector<int> rows;
    for (const auto &[key, row] : keyed)
        rows.push_back(row);
    return rows;
}

std::vector<int> WalkBoard::RowsOnScreen()
{
    auto *control = dynamic_cast<GanttControl *>(Input().Chart());
    std::vector<int> rows;
    if (!control)
        return rows;
    const QRect area = control->chartArea();
    std::vector<std::pair<std::string, int>> keyed;
    int last = -1;
    for (int y = area.top(); y < area.bottom(); y += 2) {
        const int row = control->rowAtPoint(QPoint(area.left() + 2, y));
        if (row >= 0 && row != last && Input().RowHeaderPoint(row)) {
            CGanttChart &chart = Gantt();
            keyed.emplace_back(Trimmed(chart.GetRowUser1(row)) + "|" + Trimmed(chart.GetRowUser2(row)) + "|"
                                   + Trimmed(chart.GetRowUser3(row)) + "|" + Trimmed(chart.GetRowName(row)),
                               row);
        }
        last = row;
    }
    // In the order of their keys: the rows of one configuration's objects come in the order the
    // database returned them.
    std::sort(keyed.begin(), keyed.end());
    for (const auto &[key, row] : keyed)
        rows.push_back(row);
    return rows;
}

std::optional<QPoint> WalkBoard::PointOnRow(int row, double fraction)
{
    auto *control = dynamic_cast<GanttControl *>(Input().Chart());
    const std::optional<QPoint> header = Input().RowHeaderPoint(row);
    if (!control || !header)
        return std::nullopt;
    const QRect area = control->chartArea();
    return QPoint(area.left() + 2 + static_cast<int>((area.width() - 4) * fraction), header->y());
}

std::optional<double> WalkBoard::TimeAt(const QPoint &point)
{
    auto *control = dynamic_cast<GanttControl *>(Input().Chart());
    const std::optional<GanttTime> time = control ? control->dateAtPoint(point) : std::nullopt;
    if (!time)
        return std::nullopt;
    return static_cast<double>(*time);
}

std::optional<int> WalkBoard::PixelOf(double time)
{
    auto *control = dynamic_cast<GanttControl *>(Input().Chart());
    if (!control)
        return std::nullopt;
    const QRect area = control->chartArea();
    const auto at = [&](int x) { return TimeAt(QPoint(x, area.center().y())); };
    const std::optional<double> first = at(area.left());
    const std::optional<double> last = at(area.right());
    if (!first || !last || time < *first || time >= *last)
        return std::nullopt;
    // The times grow from pixel to pixel: the last pixel at or before the time.
    int low = area.left();
    int high = area.right();
    while (high - low > 1) {
        const int middle = (low + high) / 2;
        const std::optional<double> there = at(middle);
        if (there && *there <= time)
            low = middle;
        else
            high = middle;
    }
    return low;
}

double WalkBoard::SnapTolerance()
{
    auto *control = dynamic_cast<GanttControl *>(Input().Chart());
    // A time taken from the chart starts on its minute, snapped to the chart's snap interval;
    // in Today's timescale with the grid on, down to the grid's interval, or to the full hour
    // within the hour's first interval.
    int interval = control ? std::max(1, control->snapMinutes()) : 1;
    if (m_frame->m_timescaleMode == 0 && m_doc.m_settings.grid > 0)
        interval = std::max(interval, m_frame->GetChartView()->GetSnapMinutes());
    return 60.0 * interval + 60.0;
}

double WalkBoard::PressSnap()
{
    // The press on a bar of an orders or planned activities view snaps its start to the grid
    // (whatever the timescale) and leaves its finish.
    const ViewMode mode = m_frame->m_viewMode;
    const bool snapping = ShowsOrders(mode) || ShowsPlannedActivities(mode);
    return snapping && m_doc.m_settings.grid > 0 ? 60.0 * m_frame->GetChartView()->GetSnapMinutes() : 0.0;
}

double WalkBoard::TimeTolerance()
{
    auto *control = dynamic_cast<GanttControl *>(Input().Chart());
    if (!control)
        return 0.0;
    const QPoint middle = control->chartArea().center();
    const std::optional<GanttTime> here = control->dateAtPoint(middle);
    const std::optional<GanttTime> there = control->dateAtPoint(middle + QPoint(1, 0));
    const double pixel = here && there ? static_cast<double>(*there - *here) : 0.0;
    // A dragged bar moves by the pixels the mouse went, to the chart's snap, from its start
    // as the press snapped it.
    return pixel + 60.0 * std::max(1, control->snapMinutes()) + 60.0 + PressSnap();
}

int WalkBoard::QueueRowCount()
{
    return HasQueue(m_frame->m_viewMode) && m_frame->IsQueueRowShown() ? Queue().GetItemCount() : 0;
}

std::string WalkBoard::BarText(int bar)
{
    CGanttChart &chart = Gantt();
    return Trimmed(chart.GetBlockUser1(bar)) + "/" + Trimmed(chart.GetBlockUser2(bar)) + "/"
         + Trimmed(chart.GetBlockUser4(bar)) + " on " + RowKey(chart.GetBlockRow(bar)) + " "
         + chart.GetBlockStart(bar).Str() + "-" + chart.GetBlockEnd(bar).Str();
}

double WalkBoard::BarStart(int bar)
{
    return Seconds(ChartDateText::FromText(Gantt().GetBlockStart(bar)).Format("%Y-%m-%d %H:%M:%S").Str());
}

double WalkBoard::BarEnd(int bar)
{
    return Seconds(ChartDateText::FromText(Gantt().GetBlockEnd(bar)).Format("%Y-%m-%d %H:%M:%S").Str());
}

std::string WalkBoard::RowEngineer(int row)
{
    return HasEngineerRows(m_frame->m_viewMode) ? Trimmed(Gantt().GetRowUser1(row)) : std::string();
}

std::string WalkBoard::RowKey(int row)
{
    const std::string key = Trimmed(Gantt().GetRowUser1(row));
    return "row " + (key.empty() ? Trimmed(Gantt().GetRowName(row)) : key);
}

std::string WalkBoard::QueueRowText(int row)
{
    const CListCtrl &list = Queue().GetListCtrl();
    const std::string line = ShowsActivities(m_frame->m_viewMode) ? "/" + Trimmed(list.GetItemText(row, 3)) : "";
    // Named by its item alone: the queue keeps rows of equal sort values in the order the
    // database returned them, so a row's place may differ between two runs of a seed.
    return "queue row " + Trimmed(list.GetItemText(row, 2)) + line;
}

// --- Waiting -----------------------------------------------------------------------------

void WalkBoard::Settle()
{
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // A running assistant job ends with its proposal posted to this thread.
        while (m_frame->GetJobRegistry().GetRunningCount() > 0) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QTest::qWait(5);
        }
    }
    QCoreApplication::processEvents();
}

// --- Faults ------------------------------------------------------------------------------

void WalkBoard::ScriptErp(const std::string &function, const std::string &action, const std::string &parameter)
{
    Script(function, action, parameter);
}

void WalkBoard::ArmFault(bool erpCallsOnly)
{
    WalkRandom &random = Random();
    if (random.Chance(40) && !erpCallsOnly) {
        if (ShowsPlannedActivities(m_frame->m_viewMode)) {
            RefuseUpdatesKeeping(*m_database, "tsspc200", {"psct", "pfct"});
            m_plansRefused = true;
            m_armedFault = "the planned activity's rewrite refused";
            Note("fault: the planned activity's rewrite is refused");
            return;
        }
        const std::vector<std::string> tables = {"tssoc200_audit", "tssoc210_audit", "tssoc206_audit"};
        const std::string table = random.Pick(tables);
        RefuseInsertsInto(*m_database, table);
        m_refusedTables.push_back(table);
        m_armedFault = "inserts into " + table + " refused";
        Note("fault: inserts into " + table + " refused");
        return;
    }
    struct ErpFault
    {
        const char *action;
        const char *parameter;
    };
    const std::vector<ErpFault> faults = {{"return", "1"}, {"return", "-1"}, {"fail", ""}, {"code", "-10"}};
    const ErpFault fault = random.Pick(faults);
    // "1" refuses every planning call but Interrupt, where it tells that the order is now
    // interrupted: an ERP that says so has done it. Interrupt gets its own refusal instead.
    m_scriptsArmed = 1;
    if (std::string(fault.action) == "return" && std::string(fault.parameter) == "1") {
        ScriptErp("interruptorder", "return", "-1");
        m_scriptsArmed = 2;
    }
    ScriptErp("*", fault.action, fault.parameter);
    m_armedFault = std::string("the ERP's next call ") + fault.action + " " + fault.parameter;
    Note(std::string("fault: the ERP's next call ") + fault.action + " " + fault.parameter);
}

std::string WalkBoard::DisarmFaults()
{
    // A refused write is met by the board's own writes, which the walk cannot count; an
    // ERP fault is met by the board's first ERP call (the stand-in's next call takes it).
    const std::string met = m_scriptsArmed == 0 || !m_tap->Calls().empty() ? m_armedFault : std::string();
    for (const std::string &table : m_refusedTables)
        AllowInsertsInto(*m_database, table);
    m_refusedTables.clear();
    if (m_plansRefused)
        AllowUpdatesOf(*m_database, "tsspc200");
    m_plansRefused = false;
    // What the action left scripted (a fault it did not meet, a screen's edit for a details
    // session that did not open) goes with it.
    AutomationDriver control;
    if (control.AttachActive("Vorn.Application") == AutomationStatus::Ok)
        control.InvokeMethod(102, {});
    m_scriptsArmed = 0;
    m_armedFault.clear();
    return met;
}

// --- Other parties -----------------------------------------------------------------------

void WalkBoard::PlanAssistantAnswer(const std::string &line, int wizardOpenMs, int assignmentLine)
{
    std::ofstream file(m_scenarioPath, std::ios::trunc);
    // The wizard stamps what it writes on the walk's clock.
    file << "answer = " << line << "\nanswer =\nnow = " << SystemClock::Now() << "\n";
    if (wizardOpenMs > 0)
        file << "wizard-hang-ms = " << wizardOpenMs << "\n";
    if (assignmentLine > 0)
        file << "assignment-line = " << assignmentLine << "\n";
}

std::string WalkBoard::NowUtc()
{
    const std::time_t now = static_cast<std::time_t>(SystemClock::Now());
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc);
    return text;
}

void WalkBoard::FullLoadDone()
{
    ChangesFetched();
    m_transferred.clear();
    m_movedByAssistant.clear();
    m_interruptedAsBars.clear();
    m_queueMovedByHand = false;
}

void WalkBoard::ChangesFetched()
{
    for (const std::string &order : m_changedElsewhere) {
        if (Interrupted(order) && ShowsActivities(m_frame->m_viewMode))
            m_interruptedAsBars.insert(order);
        else
            m_interruptedAsBars.erase(order);
    }
    m_changedElsewhere.clear();
    m_keptInPlace.clear();
}

// --- Questions and dialogs -----------------------------------------------------------------

void WalkBoard::Answer(const MessageBoxRequest &request, int)
{
    const unsigned buttons = request.Buttons();
    std::string text = request.text.Str();
    for (char &c : text)
        c = c == '\n' ? ' ' : c;
    WalkBox box{text, request.style, IDOK};
    if (buttons == MB_YESNO || buttons == MB_YESNOCANCEL) {
        const bool yes = Random().AnswerYes(m_yesPercent);
        m_boxes->PlanAnswer(yes ? IDYES : IDNO);
        box.answer = yes ? IDYES : IDNO;
        Note("asked \"" + text + "\": " + (yes ? "yes" : "no"));
    } else {
        Note("told \"" + text + "\"");
    }
    std::lock_guard lock(g_notes);
    m_action.boxes.push_back(std::move(box));
}

void WalkBoard::AnswerDialog(QDialog *dialog)
{
    // Answering runs the dialog's own loop meanwhile: the dialog is answered once.
    if (m_answeringDialog)
        return;
    m_answeringDialog = true;
    const std::function<void(QDialog &)> answer = std::move(m_nextDialog);
    m_nextDialog = nullptr;
    if (answer) {
        answer(*dialog);
    } else {
        Note("dialog \"" + dialog->windowTitle().toStdString() + "\" closed");
        dialog->reject();
    }
    m_answeringDialog = false;
}
