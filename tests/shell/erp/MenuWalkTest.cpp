// No dead menu item: every enabled item of the context menus, picked through the real
// menu, reaches a command handler. The routing trace of the command maps tells which
// handler ran; boxes are answered by the scripted box service and a modal dialog that opens
// is closed again from the event loop.

#include "FrameInputFixture.h"

#include "platform/ui/CResources.h"
#include "platform/ui/CommandTrace.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <set>

namespace {

void CollectIds(const std::vector<CMenuItemTemplate> &items, std::vector<int> &ids)
{
    for (const CMenuItemTemplate &item : items) {
        if (!item.popup.empty())
            CollectIds(item.popup, ids);
        else if (item.id != 0)
            ids.push_back(item.id);
    }
}

std::vector<int> MenuIds(int menu)
{
    std::vector<int> ids;
    if (const CMenuTemplate *found = CResources::Instance().FindMenu(menu))
        CollectIds(found->items, ids);
    return ids;
}

} // namespace

class MenuWalk : public FrameInput
{
protected:
    void SetUp() override
    {
        FrameInput::SetUp();
        SetCommandTrace([this](int id, const CCmdTarget &) { m_handled.insert(id); });
        // A modal dialog that a command opens is closed as soon as it shows.
        m_closer.setInterval(0);
        QObject::connect(&m_closer, &QTimer::timeout, [] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                dialog->reject();
        });
        m_closer.start();
    }
    void TearDown() override
    {
        m_closer.stop();
        SetCommandTrace({});
        FrameInput::TearDown();
    }

    // Opens the menu once per item and picks each enabled one.
    void Walk(const char *where, int menu, const std::function<FrameInputDriver::Pick(int id)> &open)
    {
        int chosen = 0;
        for (int id : MenuIds(menu)) {
            m_handled.clear();
            if (open(id) != FrameInputDriver::Pick::Chosen)
                continue;
            ++chosen;
            EXPECT_TRUE(m_handled.count(id)) << "item " << id << " of menu " << menu << " on " << where
                                             << " reaches no handler";
        }
        EXPECT_GT(chosen, 0) << "no item of menu " << menu << " on " << where << " was enabled";
    }

    std::set<int> m_handled;
    QTimer m_closer;
};

TEST_P(MenuWalk, EveryEnabledContextMenuItemReachesAHandler)
{
    const int bar = FindBar([&](int b) { return Input().BarPoint(b).has_value() && OrderOfBar(b).osta <= 15; });
    ASSERT_GE(bar, 0);
    const std::string orno = BarOrder(bar);
    Walk("a bar", IDR_MENU_ORDER_ACTIVITY, [&](int id) {
        SwitchTo(0);
        const int b = FindBar([&](int i) { return BarOrder(i) == orno && Input().BarPoint(i); });
        return b < 0 ? FrameInputDriver::Pick::Missing : Input().ContextMenuOnBar(b, id);
    });
    Walk("a chart row", IDR_MENU_EMPLOYEE, [&](int id) {
        SwitchTo(0);
        return Input().ContextMenuOnChartRow(0, id);
    });
    Walk("a queue row", IDR_MENU_ORDER_ACTIVITY, [&](int id) {
        SwitchTo(0);
        return Input().ContextMenuOnRow(0, id);
    });
}

INSTANTIATE_TEST_SUITE_P(Engines, MenuWalk, ::testing::ValuesIn(TestEngines()), TestEngineName());
