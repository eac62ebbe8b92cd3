#include "BoardTestSupport.h"

#include "model/CServiceEmployee.h"
#include "platform/gantt/GanttControl.h"
#include "platform/ui/CCmdUI.h"
#include "res/Resource.h"
#include "tests/support/TestEnvironment.h"

COleDateTime At(int year, int month, int day, int hour, int minute, int second)
{
    return COleDateTime(year, month, day, hour, minute, second);
}

BoardViewTest::BoardViewTest()
{
    PinBerlinTime();
}

BoardViewTest::~BoardViewTest()
{
    view.SetDocument(nullptr);
}

void BoardViewTest::SetUp()
{
    doc.m_fontName = "Arial";
    doc.m_settings.obdc = "0";
    view.SetBoardFrame(&frame);
    ASSERT_TRUE(view.Create(nullptr, 0, QRect(0, 0, 1200, 600)));
    view.SetDocument(&doc);
    view.OnInitialUpdate();
    ASSERT_NE(view.m_chart.GetControl(), nullptr);
    view.m_chart.SetClock([] { return At(2024, 5, 15, 10, 30, 0); });
    Reset(ViewMode::OrdersByEngineer);
}

void BoardViewTest::Reset(ViewMode viewMode)
{
    frame.viewMode = viewMode;
    doc.m_reloadPending = 1;
    view.ResetViewState();
    view.m_chart.ResetChart("Rows");
    doc.m_reloadPending = 0;
    CServiceEmployee engineer;
    engineer.emno = "E1";
    view.m_chart.AddEngineerRow(engineer);
    // One day from 08:00 across the whole chart, so every bar is wide enough to hit.
    view.m_chart.SetScaleStart(0, At(2024, 5, 15, 8, 0, 0).FormatLocale());
    view.m_chart.SetAutoRedraw(true);
}

int BoardViewTest::AddOrder(const CString &number, int status, const COleDateTime &start, const COleDateTime &end,
                            int interrupted, int appointment)
{
    CServiceOrder order;
    order.orno = number;
    order.emno = "E1";
    order.osta = status;
    order.ityn = static_cast<unsigned char>(interrupted);
    order.appo = static_cast<unsigned char>(appointment);
    order.pstm = start;
    order.pftm = end;
    // Not started, as the database gives an order without actual times.
    order.astm = COleDateTime::Null();
    order.aftm = COleDateTime::Null();
    doc.m_chartOrders.AddOrder(order);
    view.m_chart.AddOrderBarToRow(0, order);
    return view.m_chart.m_currentBar;
}

int BoardViewTest::AddActivity(const CServiceActivity &activity)
{
    doc.m_chartActivities.AddActivity(activity);
    view.m_chart.AddActivityBarToRow(0, activity);
    return view.m_chart.m_currentBar;
}

QWidget *BoardViewTest::Control() const
{
    return view.m_chart.GetWidget();
}

QPoint BoardViewTest::BarPoint(int bar) const
{
    return view.m_chart.GetControl()->barRectangle(bar).center().toPoint();
}

QPoint BoardViewTest::EmptyPoint() const
{
    const QRect area = view.m_chart.GetControl()->chartArea();
    const QPoint anyBar = view.m_chart.GetBlockCount() > 0 ? BarPoint(0) : QPoint(area.left() + 5, area.top() + 10);
    return QPoint(area.right() - 5, anyBar.y());
}

bool BoardViewTest::Enabled(int commandId)
{
    CCmdUI ui(commandId);
    ui.DoUpdate(&view, true);
    return ui.IsEnabled();
}
