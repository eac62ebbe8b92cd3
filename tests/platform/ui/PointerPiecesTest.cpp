// The pointer pieces a drag out of a window needs: the context-menu message with its
// point, the mouse capture, the window under a screen point and the drag image.

#include "platform/ui/CDragImageWnd.h"
#include "platform/ui/CImageList.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/CMouseCapture.h"
#include "platform/ui/CWindowFromPoint.h"
#include "platform/ui/CWnd.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

struct MenuMessage
{
    CWnd *window;
    QPoint point;
};

class MenuWnd : public CWnd
{
public:
    std::vector<MenuMessage> messages;

protected:
    bool OnContextMenu(CWnd *window, int screenX, int screenY) override
    {
        messages.push_back({window, QPoint(screenX, screenY)});
        return true;
    }
};

class PointerPieces : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_window.Create(nullptr, 0, QRect(100, 100, 300, 200)));
        m_window.GetWidget()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.GetWidget()));
        m_child = new QWidget(m_window.GetWidget());
        m_child->setGeometry(50, 40, 100, 60);
        m_child->show();
    }
    void TearDown() override
    {
        CMouseCapture::ReleaseCapture();
        CWindowFromPoint::SetHook(nullptr);
    }

    MenuWnd m_window;
    QWidget *m_child = nullptr;
};

TEST_F(PointerPieces, ContextMenuMessageCarriesItsPointForMouseAndMenuKey)
{
    // Right button over a child that has no menu of its own: the window gets the message
    // at the point of the click.
    const QPoint local(20, 10);
    QContextMenuEvent mouse(QContextMenuEvent::Mouse, local, m_child->mapToGlobal(local));
    QApplication::sendEvent(m_child, &mouse);
    ASSERT_EQ(1u, m_window.messages.size());
    EXPECT_EQ(&m_window, m_window.messages[0].window);
    EXPECT_EQ(m_child->mapToGlobal(local), m_window.messages[0].point);

    // The menu key: the platform asks for the menu at a point of its choosing (the cursor
    // or the focus widget); the window gets that point.
    const QPoint keyPoint = m_child->mapToGlobal(QPoint(50, 30));
    QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(50, 30), keyPoint);
    QApplication::sendEvent(m_child, &key);
    ASSERT_EQ(2u, m_window.messages.size());
    EXPECT_EQ(keyPoint, m_window.messages[1].point);
}

TEST_F(PointerPieces, CaptureSendsMovesAndTheLeftReleaseInClientPointsUntilReleased)
{
    std::vector<QPoint> moves;
    std::vector<QPoint> ups;
    CMouseCapture::Handlers handlers;
    handlers.onMove = [&](unsigned, const QPoint &p) { moves.push_back(p); };
    handlers.onLeftButtonUp = [&](unsigned, const QPoint &p) { ups.push_back(p); };
    ASSERT_TRUE(CMouseCapture::SetCapture(&m_window, handlers));
    EXPECT_EQ(&m_window, CMouseCapture::GetCapture());

    QWidget *widget = m_window.GetWidget();
    // A move far outside the window still reaches it, in its client coordinates.
    const QPoint outside = widget->mapToGlobal(QPoint(500, -40));
    QMouseEvent move(QEvent::MouseMove, widget->mapFromGlobal(outside), outside, Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
    ASSERT_EQ(1u, moves.size());
    EXPECT_EQ(QPoint(500, -40), moves[0]);

    // A right release is swallowed; the left release is handed on.
    QMouseEvent right(QEvent::MouseButtonRelease, QPoint(5, 5), widget->mapToGlobal(QPoint(5, 5)), Qt::RightButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &right);
    EXPECT_TRUE(ups.empty());
    EXPECT_TRUE(CMouseCapture::DeliverLeftButtonUp(widget->mapToGlobal(QPoint(7, 8))));
    ASSERT_EQ(1u, ups.size());
    EXPECT_EQ(QPoint(7, 8), ups[0]);

    EXPECT_TRUE(CMouseCapture::ReleaseCapture());
    EXPECT_EQ(nullptr, CMouseCapture::GetCapture());
    EXPECT_FALSE(CMouseCapture::ReleaseCapture());
    QApplication::sendEvent(widget, &move);
    EXPECT_EQ(1u, moves.size()) << "no capture, no handler";
    EXPECT_FALSE(CMouseCapture::DeliverMove(QPoint(1, 1)));
}

TEST_F(PointerPieces, CaptureEndsWithItsWindowAndPassesToANewHolder)
{
    MenuWnd other;
    ASSERT_TRUE(other.Create(nullptr, 0, QRect(0, 0, 50, 50)));
    ASSERT_TRUE(CMouseCapture::SetCapture(&other, {}));
    CWnd *previous = nullptr;
    ASSERT_TRUE(CMouseCapture::SetCapture(&m_window, {}, &previous));
    EXPECT_EQ(&other, previous);
    EXPECT_EQ(&m_window, CMouseCapture::GetCapture());

    ASSERT_TRUE(CMouseCapture::SetCapture(&other, {}));
    other.DestroyWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(nullptr, CMouseCapture::GetCapture());
    EXPECT_FALSE(CMouseCapture::SetCapture(nullptr, {}));
}

TEST_F(PointerPieces, WindowFromPointFindsTheInnermostWidgetOrTheHooksAnswer)
{
    QWidget *widget = m_window.GetWidget();
    const QPoint inChild = m_child->mapToGlobal(QPoint(10, 10));
    EXPECT_EQ(m_child, CWindowFromPoint::Find(inChild));
    EXPECT_EQ(widget, CWindowFromPoint::Find(widget->mapToGlobal(QPoint(5, 5))));
    EXPECT_TRUE(CWindowFromPoint::IsWithin(m_child, widget));
    EXPECT_FALSE(CWindowFromPoint::IsWithin(widget, m_child));
    EXPECT_FALSE(CWindowFromPoint::IsWithin(widget, nullptr));

    CWindowFromPoint::SetHook([&](const QPoint &) { return widget; });
    EXPECT_EQ(widget, CWindowFromPoint::Find(inChild));
}

TEST_F(PointerPieces, DragImageFollowsTheHotSpotAndHidesWhileBelowRepaints)
{
    CImageList images(QSize(32, 8));
    QPixmap icon(32, 32);
    icon.fill(Qt::red);
    ASSERT_EQ(0, images.Add(icon));

    CDragImageWnd drag;
    EXPECT_FALSE(drag.DragEnter(&m_window, QPoint(0, 0))) << "no drag begun";
    EXPECT_FALSE(drag.BeginDrag(images, 3, QPoint()));
    ASSERT_TRUE(drag.BeginDrag(images, 0, QPoint(0, 0)));
    EXPECT_EQ(QSize(32, 8), drag.GetImage().size()) << "the icon squeezed into the list's size";

    ASSERT_TRUE(drag.DragEnter(&m_window, QPoint(30, 40)));
    EXPECT_TRUE(drag.IsImageVisible());
    EXPECT_EQ(m_window.GetWidget()->mapToGlobal(QPoint(30, 40)), drag.GetImageScreenPosition());

    drag.DragShowNolock(false);
    EXPECT_FALSE(drag.IsImageVisible());
    ASSERT_TRUE(drag.DragMove(QPoint(60, 70)));
    drag.DragShowNolock(true);
    EXPECT_TRUE(drag.IsImageVisible());
    EXPECT_EQ(m_window.GetWidget()->mapToGlobal(QPoint(60, 70)), drag.GetImageScreenPosition());

    drag.EndDrag();
    EXPECT_FALSE(drag.IsImageVisible());
    EXPECT_FALSE(drag.IsDragging());
    EXPECT_FALSE(drag.DragMove(QPoint(1, 1)));
}

TEST_F(PointerPieces, ListRowsCarryTheDropHighlightApartFromTheSelection)
{
    CListCtrl list;
    ASSERT_TRUE(list.Create(&m_window, 7, QRect(0, 0, 200, 150)));
    list.InsertColumn(0, "Order", 0, 100);
    list.InsertItem(0, "A");
    list.InsertItem(1, "B");
    list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    ASSERT_TRUE(list.SetItemState(1, LVIS_DROPHILITED, LVIS_DROPHILITED));
    EXPECT_EQ(LVIS_DROPHILITED, list.GetItemState(1, LVIS_DROPHILITED | LVIS_SELECTED));
    EXPECT_EQ(LVIS_SELECTED, list.GetItemState(0, LVIS_DROPHILITED | LVIS_SELECTED));
    list.SetItemState(1, 0, LVIS_DROPHILITED);
    EXPECT_EQ(0u, list.GetItemState(1, LVIS_DROPHILITED));
}

} // namespace
