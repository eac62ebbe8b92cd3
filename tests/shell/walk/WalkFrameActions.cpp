// The frame's own commands: view modes, timescales (the custom one through its dialog),
// scrolling the chart, Reload All Data and Get Latest Data, each from its menu, its toolbar
// button or its accelerator as the seed picks.

#include "WalkActions.h"
#include "WalkBoard.h"
#include "WalkInput.h"

#include "model/ViewMode.h"
#include "res/Resource.h"

#include <QDialog>
#include <QKeySequence>
#include <QPushButton>
#include <QTest>

namespace WalkActions {

namespace {

using Pick = FrameInputDriver::Pick;

const char *PickName(Pick pick)
{
    return pick == Pick::Chosen ? "chosen" : pick == Pick::Grey ? "grey" : pick == Pick::Enabled ? "enabled" : "not offered";
}

// A command from the toolbar, the frame's menu or its keys (keys may be null).
void Run(WalkBoard &board, int id, const char *name, const char *keys)
{
    const int way = board.Random().Below(keys ? 3 : 2);
    if (way == 2) {
        board.Note(std::string(name) + " by " + keys);
        board.Driver().Keys(QKeySequence(keys));
        return;
    }
    if (way == 1) {
        const Pick pick = board.Driver().ToolBar(id);
        if (pick != Pick::Missing) {
            board.Note(std::string(name) + " from the toolbar: " + PickName(pick));
            return;
        }
    }
    board.Note(std::string(name) + " from the frame's menu: " + PickName(board.Driver().FrameMenu(id)));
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
            Run(board, mode.id, mode.name, nullptr);
            board.FullLoadDone();
            return true;
        }
        draw -= mode.weight;
    }
    return false;
}

bool SwitchTimescale(WalkBoard &board)
{
    struct Timescale
    {
        int id;
        const char *name;
        const char *keys;
    };
    const std::vector<Timescale> timescales = {
        {ID_TIMESCALE_TODAY, "Today", "Ctrl+D"},           {ID_TIMESCALE_WEEK, "Current Week", "Ctrl+W"},
        {ID_TIMESCALE_MONTH, "Current Month", "Ctrl+M"},   {ID_TIMESCALE_QUARTER, "Current Quarter", "Ctrl+Q"},
        {ID_TIMESCALE_YEAR, "Current Year", "Ctrl+Y"},     {ID_TIMESCALE_CUSTOM, "Custom Timescale", "Ctrl+U"},
    };
    const Timescale timescale = board.Random().Pick(timescales);
    if (timescale.id == ID_TIMESCALE_CUSTOM) {
        // The dialog as it opens, confirmed or cancelled.
        board.AnswerNextDialog([&board](QDialog &dialog) {
            const bool ok = board.Random().Chance(70);
            board.Note(ok ? "OK" : "Cancel");
            for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
                if (button->text().remove('&') == (ok ? "OK" : "Cancel")) {
                    QTest::mouseClick(button, Qt::LeftButton);
                    return;
                }
            }
            dialog.reject();
        });
    }
    Run(board, timescale.id, timescale.name, timescale.keys);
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
        return true;
    }
    board.Note(std::string("click the ") + (way == 2 ? "timescale's" : "rows'") + " scroll bar towards "
               + (later ? "the end" : "the start"));
    return WalkInput::ClickChartScrollBar(board, way == 2, later);
}

bool ReloadAllData(WalkBoard &board)
{
    Run(board, ID_RELOAD_ALL_DATA, "Reload All Data", "F5");
    board.FullLoadDone();
    return true;
}

bool GetLatestData(WalkBoard &board)
{
    if (ShowsPlannedActivities(board.Frame().m_viewMode))
        return false;
    Run(board, ID_GET_LATEST_DATA, "Get Latest Data", "F8");
    board.ChangesFetched();
    return true;
}

} // namespace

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
