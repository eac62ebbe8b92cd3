#include "BoardTestSupport.h"

#include "res/Resource.h"

#include <QTest>

// The view's reset, snap and duration services, the busy count a press holds, and the
// one door of bar removals.

TEST(BusyGuard, NestsAndReleasesOnlyItsOwnLevel)
{
    CBusyCount count;
    EXPECT_FALSE(count);
    {
        CBusyGuard outer(count);
        {
            CBusyGuard inner(count);
            EXPECT_EQ(count.Get(), 2);
        }
        EXPECT_EQ(count.Get(), 1);
        EXPECT_TRUE(count);
        CBusyGuard none(static_cast<CBusyCount *>(nullptr));
        EXPECT_EQ(count.Get(), 1);
    }
    EXPECT_EQ(count.Get(), 0);
    // Leaving by an exception releases as well.
    try {
        CBusyGuard thrown(count);
        throw 1;
    } catch (int) {
    }
    EXPECT_EQ(count.Get(), 0);
}

TEST_F(BoardViewTest, ConstructionSelectsNothingAndOffersNothing)
{
    CPlandoraView fresh;
    EXPECT_EQ(fresh.m_selectedRow, -1);
    EXPECT_EQ(fresh.m_selectedBar, -1);
    EXPECT_EQ(fresh.m_highlightedStyle, 1);
    EXPECT_FALSE(fresh.m_canCut || fresh.m_canCopy || fresh.m_canRelease || fresh.m_canInterrupt
                 || fresh.m_canRemoveInterrupt || fresh.m_canMakeAppointment || fresh.m_canRemoveAppointment
                 || fresh.m_canUnassign || fresh.m_canActivitiesByOrder);
    EXPECT_FALSE(fresh.m_dragging || fresh.m_moveSaved || fresh.m_hoverTimerFired);
    EXPECT_EQ(fresh.m_pDragImage, nullptr);
}

TEST_F(BoardViewTest, AnyTimerMarksTheHoverTimerFired)
{
    view.m_hoverTimerFired = false;
    view.SetTimer(77, 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return view.m_hoverTimerFired; }, 5000));
    view.KillTimer(77);
}

TEST_F(BoardViewTest, TheControlCoversTheViewAfterASize)
{
    for (const QSize size : {QSize(900, 420), QSize(640, 300)}) {
        view.GetWidget()->resize(size);
        QCoreApplication::processEvents();
        const QRect window = view.GetWindowRect();
        EXPECT_EQ(Control()->geometry(), QRect(0, 0, window.width(), window.height()));
        EXPECT_GE(window.width(), size.width());
    }
}

TEST_F(BoardViewTest, ResetViewStateClearsAllNineAndTheSelection)
{
    view.m_selectedBar = 3;
    view.m_selectedRow = 0;
    view.m_dragging = true;
    view.m_canRelease = view.m_canCut = view.m_canCopy = view.m_canInterrupt = view.m_canRemoveInterrupt = true;
    view.m_canMakeAppointment = view.m_canRemoveAppointment = view.m_canUnassign = view.m_canActivitiesByOrder = true;
    view.ResetViewState();
    EXPECT_EQ(view.m_selectedBar, -1);
    EXPECT_EQ(view.m_selectedRow, -1);
    EXPECT_FALSE(view.m_dragging);
    EXPECT_FALSE(view.m_canRelease || view.m_canCut || view.m_canCopy || view.m_canInterrupt
                 || view.m_canRemoveInterrupt || view.m_canMakeAppointment || view.m_canRemoveAppointment
                 || view.m_canUnassign || view.m_canActivitiesByOrder);
}

TEST_F(BoardViewTest, ResetActionStatesOnlyForTheLeftButtonWithAShiftState)
{
    struct Case
    {
        int button;
        int shift;
        bool cleared;
    };
    const Case cases[] = {{1, 1, true}, {1, 2, true}, {1, 4, true}, {1, 0, false}, {2, 1, false}, {2, 0, false}};
    for (const Case &c : cases) {
        view.m_canRelease = view.m_canCut = view.m_canCopy = view.m_canInterrupt = view.m_canRemoveInterrupt = true;
        view.m_canMakeAppointment = view.m_canRemoveAppointment = view.m_canUnassign = true;
        view.m_canActivitiesByOrder = true;
        view.ResetActionStates(c.button, c.shift, 10, 10);
        const bool all[] = {view.m_canRelease,         view.m_canCut,           view.m_canCopy,
                            view.m_canInterrupt,       view.m_canRemoveInterrupt, view.m_canMakeAppointment,
                            view.m_canRemoveAppointment, view.m_canUnassign};
        for (bool state : all)
            EXPECT_EQ(state, !c.cleared) << "button " << c.button << " shift " << c.shift;
        EXPECT_TRUE(view.m_canActivitiesByOrder);
    }
}

TEST_F(BoardViewTest, SnapMinutesFollowTheGridSetting)
{
    const std::pair<int, int> cases[] = {{0, 1}, {1, 5}, {2, 10}, {3, 15}, {4, 20}, {5, 30}, {6, 1}, {-1, 1}, {99, 1}};
    for (const auto &[grid, minutes] : cases) {
        doc.m_settings.grid = grid;
        EXPECT_EQ(view.GetSnapMinutes(), minutes) << "grid " << grid;
    }
}

TEST_F(BoardViewTest, SelectedDurationIsTheLengthTheBarShows)
{
    struct Case
    {
        const char *name;
        ViewMode viewMode;
        COleDateTime start;
        COleDateTime end;
        double days;
    };
    const Case cases[] = {
        {"a day's plan", ViewMode::OrdersByEngineer, At(2024, 5, 15, 8), At(2024, 5, 15, 20), 0.5},
        {"no length", ViewMode::OrdersByEngineer, At(2024, 5, 15, 9), At(2024, 5, 15, 9), 0.0},
        {"orders by configuration", ViewMode::OrdersByConfiguration, At(2024, 5, 15, 9), At(2024, 5, 15, 15), 0.25},
    };
    for (const Case &c : cases) {
        Reset(c.viewMode);
        view.m_selectedBar = AddOrder("SO1", 10, c.start, c.end);
        EXPECT_NEAR(view.GetSelectedDuration(), c.days, 1e-9) << c.name;
    }
    view.m_selectedBar = -1;
    EXPECT_EQ(view.GetSelectedDuration(), 0.0);
}

TEST_F(BoardViewTest, APressHoldsTheFrameBusyUntilItsRelease)
{
    const int bar = AddOrder("SO1", 10, At(2024, 5, 15, 10), At(2024, 5, 15, 12));
    const QPoint point = BarPoint(bar);
    QTest::mousePress(Control(), Qt::LeftButton, {}, point);
    EXPECT_EQ(frame.busy.Get(), 1);
    frame.Tick();
    // The control's own end of a move (33, 34) releases nothing it did not take.
    view.OnMoveFinished(33, bar);
    EXPECT_EQ(frame.busy.Get(), 1);
    {
        // An update pass inside the gesture (what idle time does in a modal loop).
        CBusyGuard pass(frame.GetBusyCount());
        Enabled(ID_EDIT_CUT);
        EXPECT_EQ(frame.busy.Get(), 2);
        frame.Tick();
    }
    QTest::mouseRelease(Control(), Qt::LeftButton, {}, point);
    EXPECT_EQ(frame.droppedTicks, 2);
    EXPECT_EQ(frame.busy.Get(), 0);
    frame.Tick();
    EXPECT_EQ(frame.ranTicks, 1);
}

TEST_F(BoardViewTest, RemovalsLowerTheSelectionOrClearIt)
{
    AddOrder("SO0", 10, At(2024, 5, 15, 8), At(2024, 5, 15, 9));
    AddOrder("SO1", 10, At(2024, 5, 15, 9), At(2024, 5, 15, 10));
    const int x = AddOrder("SOX", 10, At(2024, 5, 15, 11), At(2024, 5, 15, 12));
    AddOrder("SO3", 10, At(2024, 5, 15, 13), At(2024, 5, 15, 14));
    view.OnBarSelected(15, x);
    view.m_hoverBar = 3;
    ASSERT_TRUE(Enabled(ID_UNASSIGN));

    view.m_chart.RemoveBar(1);
    EXPECT_EQ(view.m_selectedBar, x - 1);
    EXPECT_EQ(view.m_chart.GetBlockUser1(view.m_selectedBar), CString("SOX"));
    EXPECT_EQ(view.m_hoverBar, 2);
    EXPECT_TRUE(Enabled(ID_UNASSIGN));

    view.m_chart.RemoveBar(view.m_selectedBar);
    EXPECT_EQ(view.m_selectedBar, -1);
    EXPECT_EQ(view.m_hoverBar, 1);
    EXPECT_FALSE(view.m_canUnassign || view.m_canCut || view.m_canRelease || view.m_canActivitiesByOrder);
    EXPECT_FALSE(Enabled(ID_UNASSIGN));
}

TEST_F(BoardViewTest, AGestureFindsItsBarAgainAfterARemovalBelowIt)
{
    AddOrder("SO0", 10, At(2024, 5, 15, 8), At(2024, 5, 15, 9));
    const int bar = AddOrder("SOX", 10, At(2024, 5, 15, 11, 7), At(2024, 5, 15, 12));
    doc.m_settings.grid = 3;
    frame.viewMode = ViewMode::OrdersByConfiguration;
    const QPoint point = BarPoint(bar);
    QTest::mousePress(Control(), Qt::LeftButton, {}, point);
    EXPECT_EQ(view.GetGestureBar(), bar);
    view.m_chart.RemoveBar(0);
    EXPECT_EQ(view.GetGestureBar(), 0);
    QTest::mouseRelease(Control(), Qt::LeftButton, {}, point);
    EXPECT_EQ(view.m_chart.GetBlockStart(0), At(2024, 5, 15, 11, 7).FormatLocale());
    EXPECT_EQ(frame.busy.Get(), 0);
}
