// Another program's copy on the clipboard, on a real X display, where the clipboard belongs to
// the program that copied last and every question about it (the formats it offers, the data
// of one) goes to that program, which answers from its own event loop. While it answers, the
// board asks it once per change and Paste follows its copies; when it hangs, the board keeps
// painting, its menus open, and Paste tells the dispatcher the copied item could not be read.
// The other program is a process of its own (tests/board/peer) that may stop itself (SIGSTOP)
// as a hung program would. These tests skip offscreen: ctest -R on_screen_xvfb.

#include "board/CBoardOperations.h"
#include "model/PlanningHorizon.h"
#include "platform/afx/COleDateTimeSpan.h"
#include "platform/ui/CClipboard.h"
#include "platform/ui/CClipboardFormats.h"
#include "platform/ui/CResources.h"
#include "platform/ui/IdleUpdateTrigger.h"
#include "res/Resource.h"
#include "tests/shell/BoardOnScreen.h"
#include "tests/shell/erp/FrameInputDriver.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <sys/types.h>

namespace {

// The program of the tests between two processes (tests/board/peer): it offers a copied
// activity and tells every request of its list of formats and of its data, or clears the
// clipboard; it may stop answering.
class ClipboardPeer
{
public:
    ~ClipboardPeer()
    {
        if (m_process.state() != QProcess::NotRunning) {
            Continue();
            m_process.closeWriteChannel();
            if (!m_process.waitForFinished(5000)) {
                m_process.kill();
                m_process.waitForFinished(5000);
            }
        }
    }
    // Offers a copy of the activity that starts at start; false when it does not come to.
    // hang: "offered" stops the program right after it offered the copy, before it answers
    // anything; "read" stops it at the first request of the copy's data.
    bool Copy(const CString &order, int line, const COleDateTime &start, const QString &hang = {})
    {
        QStringList arguments{"copy", QString::fromStdString(order.Str()), QString::number(line),
                              QString::number(start.GetOleDate(), 'f', 6)};
        if (!hang.isEmpty())
            arguments << hang;
        m_process.start(CLIPBOARD_PEER_PATH, arguments);
        return m_process.waitForStarted(10000) && m_process.waitForReadyRead(10000)
            && m_process.readLine().trimmed() == "offered";
    }
    // Clears the clipboard, as a program that empties it.
    static bool Clear()
    {
        QProcess clear;
        clear.start(CLIPBOARD_PEER_PATH, {"clear"});
        return clear.waitForFinished(10000) && clear.exitCode() == 0;
    }
    // The requests of the copy's data served since the last call.
    int Reads()
    {
        Drain();
        return std::exchange(m_reads, 0);
    }
    // The requests of its list of formats served since the last call.
    int TargetRequests()
    {
        Drain();
        return std::exchange(m_targets, 0);
    }
    // Whether the program has stopped itself (the kernel's state of the process).
    bool Stopped() const
    {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(m_process.processId()));
        if (!stat.open(QIODevice::ReadOnly))
            return false;
        const QByteArray line = stat.readAll();
        const qsizetype end = line.lastIndexOf(')');
        return end > 0 && line.mid(end + 2, 1) == "T";
    }
    // Lets a stopped program go on: it answers what was asked meanwhile.
    void Continue()
    {
        if (m_process.processId() > 0)
            ::kill(static_cast<pid_t>(m_process.processId()), SIGCONT);
    }
    // Ends the program at once, as a crash does.
    void Kill()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }

private:
    void Drain()
    {
        do {
            while (m_process.canReadLine()) {
                const QByteArray line = m_process.readLine().trimmed();
                m_reads += line == "read" ? 1 : 0;
                m_targets += line == "targets" ? 1 : 0;
            }
        } while (m_process.waitForReadyRead(300));
    }

    QProcess m_process;
    int m_reads = 0;
    int m_targets = 0;
};

// Counts the paint events of a widget that a timer asks to repaint every 20 ms, as a flashing
// bar does: while the event loop runs, the count goes up.
class RepaintCounter : public QObject
{
public:
    explicit RepaintCounter(QWidget *widget)
    {
        widget->installEventFilter(this);
        QObject::connect(&m_timer, &QTimer::timeout, widget, [widget] { widget->update(); });
        m_timer.start(20);
    }
    int Paints() const { return m_paints; }

protected:
    bool eventFilter(QObject * /*watched*/, QEvent *event) override
    {
        m_paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }

private:
    QTimer m_timer;
    int m_paints = 0;
};

// The board in Activities by Engineer with another program's copy of its first bar's activity.
class ClipboardOnScreen : public BoardOnScreen
{
protected:
    // What a paste from a row's context menu came to.
    struct MenuPaste
    {
        bool shown = false;                       // the menu opened
        bool pasteEnabled = false;                // its Paste item could be chosen
        qint64 openMs = -1;                       // from the right press to the open menu
        qint64 pasteMs = -1;                      // from the click on Paste until the command is done
        int paintsWhilePasting = -1;              // repaints from the click on Paste to its first message
        std::optional<MessageBoxRequest> message; // the first message the paste showed
    };

    // Shows the board on a laptop's screen in Activities by Engineer; false when the chart
    // has no activity bar.
    bool ShowActivities()
    {
        Show(QSize(1366, 768));
        m_frame->RunViewModeCommand(ViewMode::ActivitiesByEngineer);
        QApplication::processEvents();
        Chart().m_chart.GetActivityFromBar(0, m_activity);
        return !m_activity.orno.IsEmpty();
    }

    bool Offered() { return CClipboard::HasFormat(BoardFormatOfViewMode(ToStored(ViewMode::ActivitiesByEngineer))); }

    // A point on an empty part of an engineer row that does not hold the copied activity, on
    // a day of the planning horizon and away from the row's borders.
    std::optional<QPoint> EmptyRowPoint()
    {
        GanttControl *control = Control();
        const QRect area = control->chartArea();
        for (int y = area.top() + 4; y < area.bottom() - 4; y += 4) {
            for (int x = area.left() + 4; x < area.right() - 4; x += 8) {
                const QPoint point(x, y);
                const int row = control->rowAtPoint(point);
                if (row < 0 || control->rowAtPoint(point - QPoint(0, 3)) != row
                    || control->rowAtPoint(point + QPoint(0, 3)) != row || control->barAtPoint(point) >= 0
                    || Chart().m_chart.RowHasActivity(row, m_activity))
                    continue;
                const COleDateTime time = Chart().m_chart.GetTimeAtPoint(x, y);
                if (time.IsValid()
                    && !PlanningHorizon::StartsOutside(time, m_doc.m_settings.pbst, m_doc.m_settings.pbet))
                    return point;
            }
        }
        return std::nullopt;
    }

    // A right press at the point of the chart opens the row's menu; when choose is set and its
    // Paste can be chosen, it is clicked, as the dispatcher does.
    MenuPaste PasteFromMenuAt(const QPoint &point, bool choose)
    {
        MenuPaste result;
        GanttControl *control = Control();
        RepaintCounter repaints(control);
        QElapsedTimer clock;
        int paintsAtClick = 0;
        m_boxes->SetOnShow([&](const MessageBoxRequest &request, int) {
            if (result.message)
                return;
            result.message = request;
            result.paintsWhilePasting = repaints.Paints() - paintsAtClick;
        });
        QTimer picker;
        picker.setInterval(2);
        QObject::connect(&picker, &QTimer::timeout, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu || !menu->isVisible())
                return;
            picker.stop();
            result.shown = true;
            result.openMs = clock.elapsed();
            // The right button's release reaches the open menu, which leaves it alone.
            QTest::mouseRelease(menu, Qt::RightButton, {}, QPoint(1, 1));
            std::vector<QMenu *> path;
            QAction *item = FrameInputDriver::FindItem(menu, ID_EDIT_PASTE, path);
            result.pasteEnabled = item && item->isEnabled();
            if (!result.pasteEnabled || !choose) {
                menu->close();
                return;
            }
            paintsAtClick = repaints.Paints();
            clock.restart();
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        });
        picker.start();
        clock.start();
        QTest::mousePress(control, Qt::RightButton, {}, point);
        if (!result.shown) {
            // The context-menu request that the desktop sends with the right press.
            QContextMenuEvent request(QContextMenuEvent::Mouse, point, control->mapToGlobal(point), Qt::NoModifier);
            QApplication::sendEvent(control, &request);
        }
        if (result.pasteEnabled && choose)
            result.pasteMs = clock.elapsed();
        picker.stop();
        m_boxes->SetOnShow(nullptr);
        QApplication::processEvents();
        return result;
    }

    // What the paste may change: the stored assignment lines and audit rows, the chart's bars
    // and the queue's rows.
    std::vector<std::string> Stored()
    {
        return {"tssoc206 " + m_database->Value("SELECT COUNT(*) FROM tssoc206"),
                "tssoc206_audit " + m_database->Value("SELECT COUNT(*) FROM tssoc206_audit"),
                "tssoc210_audit " + m_database->Value("SELECT COUNT(*) FROM tssoc210_audit"),
                "bars " + std::to_string(Chart().m_chart.GetBlockCount()),
                "queue rows " + std::to_string(Queue().GetItemCount())};
    }

    // The times, for whoever reads the run; no test decides on them.
    static void Report(const char *what, const MenuPaste &paste)
    {
        std::printf("[ measured ] %s: menu open %lld ms, paste %lld ms\n", what, static_cast<long long>(paste.openMs),
                    static_cast<long long>(paste.pasteMs));
    }

    CServiceActivity m_activity;
};

// On a real X display the clipboard belongs to the program that copied last, and every read
// of its data is a transfer from that program. While another program holds a copied
// activity, the passes that keep the toolbar up to date ask it for the copy once, not once
// per pass, and Paste follows the copies it offers and its clearing.
TEST_F(BoardOnScreen, AnotherProgramsCopyIsAskedForOncePerChangeAndPasteFollowsIt)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs another program on the same X display: ctest -R on_screen_xvfb";
    Show(QSize(1366, 768));
    m_frame->RunViewModeCommand(ViewMode::ActivitiesByEngineer);
    QApplication::processEvents();
    CServiceActivity activity;
    Chart().m_chart.GetActivityFromBar(0, activity);
    ASSERT_FALSE(activity.orno.IsEmpty()) << "no activity on the chart";
    const QAction *paste = m_frame->FindCommandAction(ID_EDIT_PASTE);
    ASSERT_NE(paste, nullptr);
    GanttControl *control = Control();
    const QPoint point = control->chartArea().center();
    // Clicks on the chart, each followed by the idle pass that brings the toolbar up to date.
    const auto clicks = [&](int count) {
        for (int click = 0; click < count; ++click) {
            const int passes = IdleUpdateTrigger::PassCount();
            QTest::mouseClick(control, Qt::LeftButton, {}, point + QPoint(click, 0));
            EventuallyTrue([&] { return IdleUpdateTrigger::PassCount() != passes; });
        }
    };
    const unsigned format = BoardFormatOfViewMode(ToStored(ViewMode::ActivitiesByEngineer));
    const COleDateTime now = COleDateTime::GetCurrentTime();
    const COleDateTime past = m_doc.m_settings.pbet + COleDateTimeSpan(2, 0, 0, 0);

    // A copy that starts now, within the planning horizon.
    ClipboardPeer within;
    ASSERT_TRUE(within.Copy(activity.orno, activity.acln, now));
    ASSERT_TRUE(EventuallyTrue([&] { return CClipboard::HasFormat(format); }));
    clicks(4);
    EXPECT_TRUE(paste->isEnabled()) << "a copy within the horizon";
    EXPECT_EQ(within.Reads(), 1) << "requests of the copy over four passes";

    // Another copy, past the horizon, replaces it: it is read once, and offered nowhere.
    ClipboardPeer later;
    ASSERT_TRUE(later.Copy(activity.orno, activity.acln, past));
    clicks(4);
    EXPECT_TRUE(EventuallyTrue([&] {
        clicks(1);
        return !paste->isEnabled();
    })) << "a copy past the horizon";
    EXPECT_EQ(later.Reads(), 1) << "requests of the second copy over the passes";
    EXPECT_EQ(within.Reads(), 0) << "requests of the first copy once replaced";

    // Another program clears the clipboard; then the first copy comes again.
    ASSERT_TRUE(ClipboardPeer::Clear());
    EXPECT_TRUE(EventuallyTrue([&] { return !CClipboard::HasFormat(format); }));
    clicks(2);
    EXPECT_FALSE(paste->isEnabled()) << "the cleared clipboard";
    ClipboardPeer again;
    ASSERT_TRUE(again.Copy(activity.orno, activity.acln, now));
    EXPECT_TRUE(EventuallyTrue([&] {
        clicks(1);
        return paste->isEnabled();
    })) << "a copy within the horizon after the clearing";
    clicks(3);
    EXPECT_EQ(again.Reads(), 1) << "requests of the third copy over the passes";
}

// The program that copied stops at the first request of the copy's data (it had told what it
// offers). The row's menu opens with Paste; Paste waits for the copy a short while with the
// window painting, then tells the dispatcher the copied item could not be read, and nothing
// changes. The copy was asked for once: when the program goes on, its late answer is kept,
// and the next Paste takes it at once.
TEST_F(ClipboardOnScreen, AProgramThatStopsBeforeHandingItsCopyOverLeavesTheBoardPaintingAndPasteSaysSo)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs another program on the same X display: ctest -R on_screen_xvfb";
    ASSERT_TRUE(ShowActivities()) << "no activity on the chart";
    const std::optional<QPoint> point = EmptyRowPoint();
    ASSERT_TRUE(point) << "no empty row time within the horizon";
    ClipboardPeer hung;
    ASSERT_TRUE(hung.Copy(m_activity.orno, m_activity.acln, COleDateTime::GetCurrentTime(), "read"));
    ASSERT_TRUE(EventuallyTrue([&] { return Offered(); })) << "the board learns what the copy offers";
    const std::vector<std::string> before = Stored();

    const MenuPaste paste = PasteFromMenuAt(*point, true);
    Report("owner stopped at the data", paste);
    EXPECT_TRUE(hung.Stopped()) << "the program was asked for the copy and stopped";
    ASSERT_TRUE(paste.shown);
    EXPECT_TRUE(paste.pasteEnabled) << "the copy's format is known";
    ASSERT_TRUE(paste.message) << "Paste said nothing";
    EXPECT_EQ(paste.message->text, AfxLoadString(IDS_COPIED_ITEM_NOT_READ));
    EXPECT_EQ(paste.message->Icon(), unsigned(MB_ICONEXCLAMATION));
    EXPECT_GT(paste.paintsWhilePasting, 0) << "the window did not paint while Paste waited";
    EXPECT_EQ(m_boxes->Count(), 1);
    EXPECT_EQ(Stored(), before);

    // The program goes on and answers the one request it was sent; the board keeps the copy.
    hung.Continue();
    EXPECT_EQ(hung.Reads(), 1) << "requests of the copy's data";
    m_boxes->Clear();
    m_boxes->PlanAnswer(IDNO);
    const MenuPaste again = PasteFromMenuAt(*point, true);
    Report("owner going on", again);
    ASSERT_TRUE(again.message) << "the second Paste said nothing";
    EXPECT_EQ(again.message->text, CString("Save Activity?"));
    EXPECT_EQ(hung.Reads(), 0) << "the kept copy was asked for again";
    EXPECT_EQ(Stored(), before);
}

// The program that copied stops before it answers anything: the board does not know what it
// offers. The board asks it once (not on every pass of the toolbar, nor for every menu),
// offers no Paste, and its menus open; once the program goes on, Paste follows its copy.
TEST_F(ClipboardOnScreen, AProgramThatStopsRightAfterCopyingIsAskedOnceAndPasteWaitsForItsAnswer)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs another program on the same X display: ctest -R on_screen_xvfb";
    ASSERT_TRUE(ShowActivities()) << "no activity on the chart";
    const std::optional<QPoint> point = EmptyRowPoint();
    ASSERT_TRUE(point) << "no empty row time within the horizon";
    const QAction *toolbarPaste = m_frame->FindCommandAction(ID_EDIT_PASTE);
    ASSERT_NE(toolbarPaste, nullptr);
    ClipboardPeer hung;
    ASSERT_TRUE(hung.Copy(m_activity.orno, m_activity.acln, COleDateTime::GetCurrentTime(), "offered"));
    ASSERT_TRUE(EventuallyTrue([&] { return hung.Stopped(); }));
    // X tells the board a moment later that the clipboard changed hands; until then the copy
    // it kept of the program before answers, as it does for any program.
    ASSERT_TRUE(EventuallyTrue([&] { return !Offered(); })) << "the board never learnt that the clipboard changed hands";
    const std::vector<std::string> before = Stored();

    // Passes of the toolbar and two menus.
    for (int click = 0; click < 3; ++click) {
        const int passes = IdleUpdateTrigger::PassCount();
        QTest::mouseClick(Control(), Qt::LeftButton, {}, *point + QPoint(click, 0));
        EventuallyTrue([&] { return IdleUpdateTrigger::PassCount() != passes; });
    }
    EXPECT_FALSE(toolbarPaste->isEnabled());
    for (int menu = 0; menu < 2; ++menu) {
        const MenuPaste paste = PasteFromMenuAt(*point, true);
        Report("owner stopped before answering", paste);
        EXPECT_TRUE(paste.shown);
        EXPECT_FALSE(paste.pasteEnabled) << "nothing is known to be offered";
    }
    EXPECT_EQ(m_boxes->Count(), 0);
    EXPECT_EQ(Stored(), before);

    hung.Continue();
    EXPECT_EQ(hung.TargetRequests(), 1) << "requests of the list of formats";
    EXPECT_TRUE(EventuallyTrue([&] {
        const int passes = IdleUpdateTrigger::PassCount();
        QTest::mouseClick(Control(), Qt::LeftButton, {}, *point);
        EventuallyTrue([&] { return IdleUpdateTrigger::PassCount() != passes; });
        return toolbarPaste->isEnabled();
    })) << "Paste once the program answered";
}

// A program that answers: the row's Paste reads its copy and asks "Save Activity?" at once.
// When that program ends (it crashed), its copy leaves the clipboard: Paste is offered no
// more, and run all the same it does nothing and says nothing.
TEST_F(ClipboardOnScreen, AnAnsweringProgramsCopyPastesAtOnceAndAnEndedProgramsCopyIsGone)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs another program on the same X display: ctest -R on_screen_xvfb";
    ASSERT_TRUE(ShowActivities()) << "no activity on the chart";
    const std::optional<QPoint> point = EmptyRowPoint();
    ASSERT_TRUE(point) << "no empty row time within the horizon";
    ClipboardPeer owner;
    ASSERT_TRUE(owner.Copy(m_activity.orno, m_activity.acln, COleDateTime::GetCurrentTime()));
    ASSERT_TRUE(EventuallyTrue([&] { return Offered(); }));
    const std::vector<std::string> before = Stored();

    m_boxes->PlanAnswer(IDNO);
    const MenuPaste paste = PasteFromMenuAt(*point, true);
    Report("owner answering", paste);
    EXPECT_TRUE(paste.pasteEnabled);
    ASSERT_TRUE(paste.message);
    EXPECT_EQ(paste.message->text, CString("Save Activity?"));
    EXPECT_EQ(owner.Reads(), 1) << "requests of the copy's data";
    EXPECT_EQ(Stored(), before);

    owner.Kill();
    EXPECT_TRUE(EventuallyTrue([&] { return !Offered(); })) << "the ended program's copy";
    m_boxes->Clear();
    const MenuPaste gone = PasteFromMenuAt(*point, true);
    Report("owner ended", gone);
    EXPECT_TRUE(gone.shown);
    EXPECT_FALSE(gone.pasteEnabled);
    m_frame->ExecuteAction(ActionPaste);
    EXPECT_EQ(m_boxes->Count(), 0);
    EXPECT_EQ(Stored(), before);
}

} // namespace
