// The main window as a dispatcher meets it on a real screen: it fits the screen with every
// status pane, a bar's tooltip opens when the mouse rests on the bar, the splitter between
// chart and queue can be caught, and a queue drag leaves nothing behind (another program's
// copy on the clipboard: ClipboardOnScreenTest.cpp). The same tests run offscreen and, as
// their own test, on a virtual X display (Xvfb started by x_screen_run, Qt's xcb platform), where the mouse
// moves are real pointer moves of the X server.

#include "board/CPlandoraView.h"
#include "document/CPlandoraDoc.h"
#include "platform/gantt/GanttControl.h"
#include "platform/gantt/GanttRenderer.h"
#include "queue/CListCtrlView.h"
#include "res/Resource.h"
#include "shell/CMainFrame.h"
#include "tests/shell/BoardOnScreen.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QScreen>
#include <QSplitter>
#include <QSplitterHandle>
#include <QStatusBar>
#include <QTest>
#include <QTableView>
#include <QToolBar>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// --- The window fits the screen ----------------------------------------------------------

TEST_F(BoardOnScreen, TheWindowFitsLaptopAndDesktopScreensWithEveryStatusPaneInside)
{
    for (const QSize screen : {QSize(1366, 768), QSize(1920, 1080)}) {
        SCOPED_TRACE(std::to_string(screen.width()) + " x " + std::to_string(screen.height()));
        CMainFrame &frame = Show(screen);
        QMainWindow *window = frame.GetMainWindow();
        // Texts the panes show on a working day: a long message, the synchronisation state.
        CStatusBar &status = frame.GetStatusBar();
        status.SetPaneText(CMainFrame::PaneMessage,
                           "Dataset might be incomplete due to the last Synchronization. Please reload all data "
                           "once the synchronisation server has finished writing the tables of this view.");
        status.SetPaneText(2, "Synchronization Busy");
        QApplication::processEvents();

        EXPECT_LE(window->minimumSizeHint().width(), screen.width());
        EXPECT_LE(window->minimumSizeHint().height(), screen.height());
        EXPECT_LE(window->minimumWidth(), screen.width());
        EXPECT_LE(window->width(), screen.width()) << "the window keeps the size it was given";

        const QRect inside = window->rect();
        const QList<QLabel *> panes = window->statusBar()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
        ASSERT_EQ(panes.size(), status.GetCount());
        for (int pane = 1; pane < status.GetCount(); ++pane) {
            QLabel *label = panes[pane];
            const QRect where(label->mapTo(window, QPoint(0, 0)), label->size());
            EXPECT_TRUE(label->isVisible()) << "pane " << pane;
            EXPECT_TRUE(inside.contains(where)) << "pane " << pane;
            EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text())) << "pane " << pane;
        }
        // The bands and the chart's right edge with its scroll bar are inside too.
        for (int band = 0; band < frame.GetReBar().GetBandCount(); ++band) {
            QToolBar *bar = frame.GetReBar().GetBand(band);
            EXPECT_TRUE(inside.contains(QRect(bar->mapTo(window, QPoint(0, 0)), bar->size()))) << "band " << band;
        }
        QWidget *control = Control();
        EXPECT_LE(control->mapTo(window, QPoint(control->width(), 0)).x(), inside.width());
        m_frame.reset();
    }
}

TEST_F(BoardOnScreen, RestoredFromMaximisedTheWindowHasAUsableSizeWithinItsScreen)
{
    m_frame = std::make_unique<CMainFrame>();
    ASSERT_TRUE(m_frame->CreateFrame(&m_doc, false, false));
    QMainWindow *window = m_frame->GetMainWindow();
    const QSize available = window->screen()->availableGeometry().size();
    EXPECT_LE(window->width(), available.width());
    EXPECT_LE(window->height(), available.height());
    EXPECT_GE(window->width(), available.width() / 2);
    EXPECT_GE(window->height(), available.height() / 2);
}

// --- The row list's column titles ---------------------------------------------------------

// Every view mode's row-list titles are read whole on either screen: each line of a title
// fits its column (a word that does not fit is cut at both ends, as "onfiguratio"), and
// the lines fit the header's height.
TEST_F(BoardOnScreen, EveryViewModesRowListTitlesFitTheirColumns)
{
    if (m_doc.m_settings.cfse.IsEmpty())
        m_doc.m_settings.cfse = "CF000001";
    for (const QSize screen : {QSize(1366, 768), QSize(1920, 1080)}) {
        SCOPED_TRACE(std::to_string(screen.width()) + " x " + std::to_string(screen.height()));
        CMainFrame &frame = Show(screen);
        for (const ViewMode mode : {ViewMode::OrdersByEngineer, ViewMode::OrdersByConfiguration,
                                    ViewMode::ActivitiesByEngineer, ViewMode::ActivitiesByObject,
                                    ViewMode::PlannedActivitiesByConfiguration, ViewMode::PlannedActivitiesByObject}) {
            SCOPED_TRACE("view mode " + std::to_string(ToStored(mode)));
            frame.RunViewModeCommand(mode);
            ASSERT_EQ(frame.m_viewMode, mode);
            QApplication::processEvents();
            GanttControl *control = Control();
            const QFontMetrics metrics(GanttRenderer::rowListTitleFont(control->appearance()));
            const int headerHeight = control->chartArea().top();
            int shown = 0;
            for (int column = 0; column < GanttModel::rowColumnCount; ++column) {
                const GanttRowColumn &c = control->model().rowColumn(column);
                if (!c.visible || c.width <= 0 || c.title.isEmpty())
                    continue;
                ++shown;
                const QStringList lines = c.title.split('\n');
                for (const QString &line : lines) {
                    EXPECT_LE(metrics.horizontalAdvance(line), GanttRenderer::rowListTitleRoom(c.width))
                        << "column " << column << " cuts \"" << line.toStdString() << "\" ("
                        << metrics.horizontalAdvance(line) << " px in a column of " << c.width << ")";
                }
                EXPECT_LE(lines.size() * metrics.lineSpacing(), headerHeight - 2) << "column " << column;
            }
            EXPECT_GE(shown, 2) << "the view shows its row list";
        }
        m_frame.reset();
    }
}

// --- Bar tooltips --------------------------------------------------------------------------

TEST_F(BoardOnScreen, ABarsTooltipOpensWhereTheMouseRestsOnIt)
{
    Show(QSize(1366, 768));
    GanttControl *control = Control();
    ASSERT_GT(Chart().m_chart.GetBlockCount(), 0);
    // A bar in full view, wide enough for a few pixels of movement.
    int bar = -1;
    const QRect chartArea = control->rect().adjusted(0, 60, -40, -40);
    for (int b = 0; b < Chart().m_chart.GetBlockCount() && bar < 0; ++b) {
        const QRect r = control->barRectangle(b).toRect();
        if (r.width() >= 12 && chartArea.contains(r))
            bar = b;
    }
    ASSERT_GE(bar, 0);
    const QPoint rest = control->barRectangle(bar).toRect().center();

    // The mouse comes from the row list onto the bar and stops there.
    const QPoint offBars(10, rest.y());
    QTest::mouseMove(control, offBars);
    QTest::mouseMove(control, rest - QPoint(3, 0));
    ASSERT_TRUE(EventuallyTrue([&] { return Chart().m_hoverBar == bar; }));
    QTest::mouseMove(control, rest);
    ASSERT_TRUE(EventuallyTrue([&] { return Chart().m_hoverX == rest.x(); }));

    // Resting on the bar: the box opens at the cursor without a further move.
    ASSERT_TRUE(EventuallyTrue([&] { return Chart().m_toolTip.IsShown(); }));
    const QRect box(Chart().m_hoverX, Chart().m_hoverY, Chart().m_toolTip.GetBoxWidth(),
                    Chart().m_toolTip.GetBoxHeight());
    EXPECT_TRUE(box.contains(control->mapTo(Chart().GetWidget(), rest + QPoint(2, 2))));
    // What the screen shows there is the box's pale yellow, above the chart.
    QWidget *view = Chart().GetWidget();
    const QPoint inBox = view->mapToGlobal(QPoint(box.left() + 3, box.bottom() - 3));
    ASSERT_TRUE(EventuallyTrue([&] {
        const QImage shot = view->screen()->grabWindow(0, inBox.x(), inBox.y(), 1, 1).toImage();
        return !shot.isNull() && shot.pixelColor(0, 0) == QColor(255, 255, 192);
    }));

    // Leaving the bars takes it away again.
    QTest::mouseMove(control, offBars);
    EXPECT_TRUE(EventuallyTrue([&] { return !Chart().m_toolTip.IsShown(); }));
}

// --- Splitter and queue drag ----------------------------------------------------------------

class QueueOnScreen : public BoardOnScreen
{
protected:
    void SetUp() override
    {
        BoardOnScreen::SetUp();
        // The offscreen platform knows no window under a screen point; there the drag finds
        // it in the frame's own widget tree. On X the server answers.
        if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
            CListCtrlView::SetWidgetAtHook([this](const QPoint &screenPoint) -> QWidget * {
                QMainWindow *window = m_frame ? m_frame->GetMainWindow() : nullptr;
                return window ? window->childAt(window->mapFromGlobal(screenPoint)) : nullptr;
            });
        }
    }
    void TearDown() override
    {
        CListCtrlView::SetWidgetAtHook(nullptr);
        BoardOnScreen::TearDown();
    }
    QSplitter *Splitter() { return qobject_cast<QSplitter *>(m_frame->GetSplitter().GetWidget()); }
    // The view grabs the mouse once a row drag begins: the window system hands it every
    // further move and the release, whatever lies under the cursor.
    QWidget *MouseTarget(QWidget *fallback)
    {
        QWidget *grabber = QWidget::mouseGrabber();
        return grabber ? grabber : fallback;
    }
    // Presses the left button on the first queue row and drags with it held through the
    // points (global), releasing at the last.
    void DragFirstRowThrough(const std::vector<QPoint> &globalPoints)
    {
        QWidget *viewport = List()->viewport();
        const QPoint press = viewport->mapFrom(List(), Queue().GetListCtrl().GetItemRect(0).center());
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, press);
        QTest::mouseMove(viewport, press - QPoint(0, 2 * QApplication::startDragDistance()));
        ASSERT_EQ(Queue().m_dragging, 1) << "the row drag has begun";
        for (const QPoint &point : globalPoints) {
            QWidget *target = MouseTarget(viewport);
            QTest::mouseMove(target, target->mapFromGlobal(point));
        }
        QWidget *target = MouseTarget(viewport);
        QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, target->mapFromGlobal(globalPoints.back()));
        EXPECT_EQ(Queue().m_dragging, 0);
    }
    QPoint Global(QWidget *widget, QPoint point) { return widget->mapToGlobal(point); }
    // The drag asks the window system which window lies under the cursor: the frame stays
    // inside the screen (offscreen, a small one).
    CMainFrame &ShowInsideScreen()
    {
        const QSize screen = QApplication::primaryScreen()->availableGeometry().size();
        return Show(QSize(1366, 768).boundedTo(screen));
    }
};

TEST_F(QueueOnScreen, TheSplitterHandleIsWideEnoughToCatchAndMovesTheRows)
{
    ShowInsideScreen();
    QSplitter *splitter = Splitter();
    ASSERT_NE(splitter, nullptr);
    QSplitterHandle *handle = splitter->handle(1);
    ASSERT_NE(handle, nullptr);
    EXPECT_GE(handle->height(), 6);
    EXPECT_TRUE(handle->isVisible());

    // The planner drags the handle 60 pixels down: the chart grows by as much.
    const int chartBefore = splitter->sizes().at(0);
    const QPoint grip = handle->rect().center();
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, grip);
    QTest::mouseMove(handle, grip + QPoint(0, 60));
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, grip + QPoint(0, 60));
    EXPECT_EQ(splitter->sizes().at(0), chartBefore + 60);
}

TEST_F(QueueOnScreen, ARowDragThatMissesTheChartChangesNothing)
{
    ShowInsideScreen();
    ASSERT_GT(Queue().GetItemCount(), 2);
    const std::vector<std::string> before = QueueOrders();
    QWidget *header = static_cast<QTableView *>(List())->horizontalHeader();
    ASSERT_NE(header, nullptr);
    QSplitterHandle *handle = Splitter()->handle(1);

    // Up onto the column header, on to the splitter handle, back onto the header, let go.
    const QPoint onHeader = Global(header, QPoint(header->width() / 3, header->height() / 2));
    DragFirstRowThrough({onHeader, Global(handle, handle->rect().center()), onHeader});
    EXPECT_EQ(QueueOrders(), before);

    // Let go on the splitter handle itself.
    DragFirstRowThrough({onHeader, Global(handle, handle->rect().center())});
    EXPECT_EQ(QueueOrders(), before);
}

TEST_F(QueueOnScreen, TheDragTimeLeavesTheStatusBarWhenTheDragEnds)
{
    CMainFrame &frame = ShowInsideScreen();
    GanttControl *control = Control();
    QWidget *header = static_cast<QTableView *>(List())->horizontalHeader();
    ASSERT_NE(header, nullptr);
    const QPoint overChart = Global(control, QPoint(control->width() * 3 / 4, control->height() / 2));
    const QPoint onHeader = Global(header, QPoint(header->width() / 3, header->height() / 2));

    // Over the chart the first pane shows the time under the cursor; back in the queue the
    // planner lets go.
    QWidget *viewport = List()->viewport();
    const QPoint press = viewport->mapFrom(List(), Queue().GetListCtrl().GetItemRect(0).center());
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, press);
    QTest::mouseMove(viewport, press - QPoint(0, 2 * QApplication::startDragDistance()));
    ASSERT_EQ(Queue().m_dragging, 1);
    QWidget *target = MouseTarget(viewport);
    QTest::mouseMove(target, target->mapFromGlobal(overChart));
    EXPECT_FALSE(frame.GetStatusBar().GetPaneText(CMainFrame::PaneMessage).IsEmpty()) << "the time under the cursor";
    QTest::mouseMove(target, target->mapFromGlobal(onHeader));
    QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, target->mapFromGlobal(onHeader));
    EXPECT_EQ(Queue().m_dragging, 0);
    EXPECT_TRUE(frame.GetStatusBar().GetPaneText(CMainFrame::PaneMessage).IsEmpty());
}

} // namespace
