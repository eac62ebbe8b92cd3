// The frame's own commands: view modes, timescales (the custom one through its dialog),
// scrolling the chart, Reload All Data and Get Latest Data, each from its menu, its toolbar
// button or its accelerator as the seed picks.

#include "WalkActions.h"
#include "WalkBoard.h"
#include "WalkCaptions.h"
#include "WalkInput.h"

#include "dialogs/CCustomTimescaleDlg.h"
#include "model/ViewMode.h"
#include "res/Resource.h"

#include "document/CPlandoraDoc.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialog>
#include <QKeySequence>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <memory>

namespace WalkActions {

namespace {

using Pick = FrameInputDriver::Pick;

struct Timescale
{
    int id;
    int mode;
    const char *name;
    const char *keys;
};

const std::vector<Timescale> kTimescales = {
    {ID_TIMESCALE_TODAY, 0, "Today", "Ctrl+D"},           {ID_TIMESCALE_WEEK, 1, "Current Week", "Ctrl+W"},
    {ID_TIMESCALE_MONTH, 2, "Current Month", "Ctrl+M"},   {ID_TIMESCALE_QUARTER, 3, "Current Quarter", "Ctrl+Q"},
    {ID_TIMESCALE_YEAR, 4, "Current Year", "Ctrl+Y"},     {ID_TIMESCALE_CUSTOM, 5, "Custom Timescale", "Ctrl+U"},
};

// What the walk sets in the Custom Timescale dialog: the unit and label format of each band
// (the values the settings store, which are the lists' indexes), the ticks and the minor
// units per column. The first leaves the dialog as it opens; the others show counting
// captions ("Day 1, Day 2,...", "Hour 1, Hour 2,....", "...Month 2, Month 1"), which count
// from the first unit of the planning horizon whatever the view starts at, and week numbers
// ("1,2,...52,1,2").
struct CustomSetup
{
    const char *name;
    int majorUnit, majorFormat, minorUnit, minorFormat;
    int ticks, count;
};

const std::vector<CustomSetup> kCustomSetups = {
    {"as it opens", -1, -1, -1, -1, 0, 0},
    {"numbered weeks over counted days", 3, 6, 4, 11, 21, 1},
    {"days over counted hours in twos", 4, 3, 5, 5, 12, 2},
    {"months counted down over numbered weeks", 2, 7, 3, 6, 10, 1},
};

// The dialog set as the setup says, as a planner sets it: the view start today at midnight,
// each list's entry chosen with the mouse, the ticks and the count typed over the edits'
// texts.
void SetUpCustom(WalkBoard &board, QDialog &dialog, const CustomSetup &setup)
{
    auto *custom = dynamic_cast<CCustomTimescaleDlg *>(CWnd::FromWidget(&dialog));
    if (!custom || setup.majorUnit < 0)
        return;
    const COleDateTime now = COleDateTime::GetCurrentTime();
    if (auto *date = qobject_cast<QDateTimeEdit *>(custom->GetDlgItemWidget(IDC_TIMESCALE_DATE)))
        date->setDate(QDate(now.GetYear(), now.GetMonth(), now.GetDay()));
    if (auto *time = qobject_cast<QDateTimeEdit *>(custom->GetDlgItemWidget(IDC_TIMESCALE_TIME)))
        time->setTime(QTime(0, 0));
    const auto choose = [&](int id, int index) {
        board.Driver().ChooseFromCombo(qobject_cast<QComboBox *>(custom->GetDlgItemWidget(id)), index);
    };
    const auto type = [&](int id, int value) {
        QWidget *edit = custom->GetDlgItemWidget(id);
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, QString::number(value));
    };
    choose(IDC_TIMESCALE_MAJOR_UNIT, setup.majorUnit);
    choose(IDC_TIMESCALE_MAJOR_FORMAT, setup.majorFormat);
    choose(IDC_TIMESCALE_MINOR_UNIT, setup.minorUnit);
    choose(IDC_TIMESCALE_MINOR_FORMAT, setup.minorFormat);
    type(IDC_TIMESCALE_TICKS, setup.ticks);
    type(IDC_TIMESCALE_COUNT, setup.count);
}

ViewMode ModeOf(int command)
{
    switch (command) {
    case ID_VIEW_ORDERS_BY_CONFIGURATION: return ViewMode::OrdersByConfiguration;
    case ID_VIEW_ACTIVITIES_BY_ENGINEER: return ViewMode::ActivitiesByEngineer;
    case ID_VIEW_ACTIVITIES_BY_OBJECT: return ViewMode::ActivitiesByObject;
    case ID_VIEW_PLANNED_BY_CONFIGURATION: return ViewMode::PlannedActivitiesByConfiguration;
    case ID_VIEW_PLANNED_BY_OBJECT: return ViewMode::PlannedActivitiesByObject;
    default: return ViewMode::OrdersByEngineer;
    }
}

// A command from the toolbar, the frame's menu or its keys (keys may be null); false when
// the command was not offered.
bool Run(WalkBoard &board, int id, const char *name, const char *keys)
{
    const int way = board.Random().Below(keys ? 3 : 2);
    if (way == 2) {
        board.Note(std::string(name) + " by " + keys);
        if (!board.Enabled(id)) {
            board.NotOffered(std::string(name) + " disabled");
            return false;
        }
        board.Driver().Keys(QKeySequence(keys));
        return true;
    }
    if (way == 1) {
        const Pick pick = board.Driver().ToolBar(id);
        if (pick != Pick::Missing) {
            return board.Picked(std::string(name) + " from the toolbar", pick, name);
        }
    }
    const Pick pick = board.Driver().FrameMenu(id);
    return board.Picked(std::string(name) + " from the frame's menu", pick, name);
}

// The load the command asks for happened: the board stamped its last load anew, at the
// time the command began at the earliest (the stamp has whole seconds: a load in the same
// second as the one before keeps its value), and Get Latest Data did not say it could not
// read the changes.
void AsksALoad(WalkBoard &board, std::function<bool()> more = {})
{
    // The planned activities' views keep no last load (they have no Get Latest Data).
    if (ShowsPlannedActivities(board.Frame().m_viewMode)) {
        board.Asks("", std::move(more));
        return;
    }
    const COleDateTime before = board.Doc().m_lastLoadTime;
    const COleDateTime now = COleDateTime::GetCurrentTime();
    const COleDateTime began(now.GetYear(), now.GetMonth(), now.GetDay(), now.GetHour(), now.GetMinute(),
                             now.GetSecond());
    board.Asks("", [&board, before, began, more] {
        const COleDateTime after = board.Doc().m_lastLoadTime;
        const bool stamped = after.IsValid() && ((before.IsValid() && after != before) || !(after < began));
        const bool read = board.Frame().GetStatusBar().GetPaneText(CMainFrame::PaneMessage).Str()
                       != "Latest data could not be read.";
        return stamped && read && (!more || more());
    });
}

bool SwitchViewMode(WalkBoard &board)
{
    struct Mode
    {
        int id;
        const char *name;
        int weight;
    };
    const std::vector<Mode> modes = {
        {ID_VIEW_ORDERS_BY_ENGINEER, "Service Orders by Engineer", 6},
        {ID_VIEW_ORDERS_BY_CONFIGURATION, "Service Orders by Configuration", 2},
        {ID_VIEW_ACTIVITIES_BY_ENGINEER, "Activities by Engineer", 6},
        {ID_VIEW_ACTIVITIES_BY_OBJECT, "Activities by Objects", 2},
        {ID_VIEW_PLANNED_BY_CONFIGURATION, "Planned Activities by Configuration", 2},
        {ID_VIEW_PLANNED_BY_OBJECT, "Planned Activities by Objects", 2},
    };
    int draw = board.Random().Below(20);
    for (const Mode &mode : modes) {
        if (draw < mode.weight) {
            if (ShowsPlannedActivities(ModeOf(mode.id)))
                board.Asks("", [&board, id = mode.id] { return board.Frame().m_viewMode == ModeOf(id); });
            else
                AsksALoad(board, [&board, id = mode.id] { return board.Frame().m_viewMode == ModeOf(id); });
            if (Run(board, mode.id, mode.name, nullptr))
                board.FullLoadDone();
            WalkCaptions::Check(board, std::string("the switch to ") + mode.name);
            return true;
        }
        draw -= mode.weight;
    }
    return false;
}

bool SwitchTimescale(WalkBoard &board)
{
    const Timescale drawn = board.Random().Pick(kTimescales);
    const int steered = board.Steer().timescale;
    const Timescale timescale = steered >= 0 && steered < static_cast<int>(kTimescales.size())
                                  ? kTimescales[static_cast<std::size_t>(steered)] : drawn;
    // The tour's steering names the custom setup (and confirms it).
    const int drawnSetup = board.Random().Below(static_cast<int>(kCustomSetups.size()));
    const bool steeredSetup = board.Steer().way >= 0 && board.Steer().way < static_cast<int>(kCustomSetups.size());
    const CustomSetup setup = kCustomSetups[static_cast<std::size_t>(steeredSetup ? board.Steer().way : drawnSetup)];
    const auto setUp = std::make_shared<bool>(false);
    if (timescale.id == ID_TIMESCALE_CUSTOM) {
        // The dialog set up (or as it opens), confirmed or cancelled.
        board.AnswerNextDialog([&board, setup, steeredSetup, setUp](QDialog &dialog) {
            const bool ok = board.Random().Chance(70) || steeredSetup;
            board.Note(std::string(setup.name) + ", " + (ok ? "OK" : "Cancel"));
            SetUpCustom(board, dialog, setup);
            if (!ok)
                board.Cancelled();
            *setUp = ok && setup.majorUnit >= 0;
            for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
                if (button->text().remove('&') == (ok ? "OK" : "Cancel")) {
                    QTest::mouseClick(button, Qt::LeftButton);
                    return;
                }
            }
            dialog.reject();
        });
    }
    // The custom settings hold what the dialog was set to.
    board.Asks("", [&board, mode = timescale.mode, setup, setUp] {
        const CUserSettings &settings = board.Doc().m_settings;
        return board.Frame().m_timescaleMode == mode
            && (!*setUp
                || (settings.cvma == setup.majorUnit && settings.vmaf == setup.majorFormat
                    && settings.cvmi == setup.minorUnit && settings.vmif == setup.minorFormat
                    && settings.cvmt == setup.ticks && settings.cvmc == setup.count));
    });
    const bool followed = board.Random().Chance(40);
    const bool ran = Run(board, timescale.id, timescale.name, timescale.keys);
    WalkCaptions::Check(board, std::string("the switch to ") + timescale.name);
    if (ran && followed && steered < 0) {
        // A planner often fetches the changes right after switching the timescale.
        board.FollowWith(GetLatestData);
    }
    return true;
}

bool Scroll(WalkBoard &board)
{
    const int way = board.Random().Below(4);
    const bool later = board.Random().Chance(50);
    if (way < 2) {
        const int notches = (1 + board.Random().Below(4)) * (later ? 1 : -1);
        board.Note("turn the wheel " + std::to_string(notches) + (way == 0 ? " across the timescale" : " over the rows"));
        WalkInput::TurnWheel(board, notches, way == 0);
        WalkCaptions::Check(board, "a turn of the wheel");
        return true;
    }
    board.Note(std::string("click the ") + (way == 2 ? "timescale's" : "rows'") + " scroll bar towards "
               + (later ? "the end" : "the start"));
    const bool clicked = WalkInput::ClickChartScrollBar(board, way == 2, later);
    if (clicked)
        WalkCaptions::Check(board, "a click on the scroll bar");
    return clicked;
}

bool ReloadAllData(WalkBoard &board)
{
    AsksALoad(board);
    if (Run(board, ID_RELOAD_ALL_DATA, "Reload All Data", "F5"))
        board.FullLoadDone();
    WalkCaptions::Check(board, "Reload All Data");
    return true;
}

} // namespace

bool GetLatestData(WalkBoard &board)
{
    if (ShowsPlannedActivities(board.Frame().m_viewMode))
        return false;
    const int mode = board.Frame().m_timescaleMode;
    const auto timescale = std::find_if(kTimescales.begin(), kTimescales.end(),
                                        [&](const Timescale &each) { return each.mode == mode; });
    board.Kind(std::string("get latest data in the ") + (timescale != kTimescales.end() ? timescale->name : "?")
               + " timescale");
    AsksALoad(board);
    if (Run(board, ID_GET_LATEST_DATA, "Get Latest Data", "F8"))
        board.ChangesFetched();
    WalkCaptions::Check(board, "Get Latest Data");
    return true;
}

std::vector<WalkAction> Frame()
{
    return {
        {"switch the view mode", 6, Faults::None, SwitchViewMode},
        {"switch the timescale", 4, Faults::None, SwitchTimescale},
        {"scroll the chart", 3, Faults::None, Scroll},
        {"reload all data", 2, Faults::None, ReloadAllData},
        {"get latest data", 6, Faults::None, GetLatestData},
    };
}

} // namespace WalkActions
