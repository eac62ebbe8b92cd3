#include "BoardOpsTestSupport.h"

#include "chart/ChartDateText.h"
#include "model/CCalendarLineList.h"
#include "model/CConfiguration.h"
#include "model/CServiceEmployee.h"
#include "model/CServiceObject.h"
#include "model/ViewMode.h"
#include "platform/com/AutomationRegistry.h"
#include "tests/support/TestEnvironment.h"

#include <map>

AutomationReply BoardErpRecorder::Invoke(const AutomationCall &call, std::chrono::milliseconds)
{
    switch (call.dispId) {
    case 1:
        return call.kind == InvokeKind::PropertyPut ? AutomationReply::Success()
                                                    : AutomationReply::Success(AutomationValue::FromInt(0));
    case 2:
        return AutomationReply::Success(AutomationValue::FromInt(0));
    case 3:
        return AutomationReply::Success(AutomationValue::FromText("0"));
    case 4:
        return AutomationReply::Success(AutomationValue::FromText(lastCall));
    case 7:
        return AutomationReply::Success();
    case 8:
        lastCall = call.arguments.at(1).AsText();
        calls.push_back(lastCall);
        return AutomationReply::Success(AutomationValue::FromInt(0));
    default:
        return AutomationReply::Failure(AutomationStatus::UnknownMember);
    }
}

std::shared_ptr<BoardErpRecorder> BoardErpRecorder::Register()
{
    auto recorder = std::make_shared<BoardErpRecorder>();
    AutomationRegistry::Instance().RegisterInProcess("Test.BoardRecorder", [recorder] { return recorder; });
    AutomationRegistry::Instance().RevokeActiveObject("Test.BoardRecorder");
    return recorder;
}

BoardOpsTest::BoardOpsTest()
{
    PinBerlinTime();
}

BoardOpsTest::~BoardOpsTest()
{
    view.SetDocument(nullptr);
}

void BoardOpsTest::SetUp()
{
    doc.m_fontName = "Arial";
    doc.m_settings.obdc = "0";
    doc.m_settings.pbst = At(2024, 1, 1);
    doc.m_settings.pbet = At(2024, 12, 31);
    doc.m_timescale = 1; // week: 13 load days
    for (const char *code : {"E1", "E2"}) {
        CServiceEmployee engineer;
        engineer.emno = code;
        engineer.ccal = code[1] == '1' ? "CAL1" : "CAL2";
        doc.m_engineers.AddTail(engineer);
    }
    view.SetBoardFrame(&frame);
    ASSERT_TRUE(view.Create(nullptr, 0, QRect(0, 0, 1200, 600)));
    view.SetDocument(&doc);
    view.OnInitialUpdate();
    ASSERT_NE(view.m_chart.GetControl(), nullptr);
    view.m_chart.SetClock([] { return At(2024, 5, 15, 10, 30, 0); });
    view.m_chart.SetCalendarReader(
        [this](const CString &code, CCalendarLineList &, const COleDateTime &from, const COleDateTime &to) {
            reads.push_back({code.Str(), from, to});
            return 1;
        });
    Reset(ViewMode::OrdersByEngineer);
}

void BoardOpsTest::Reset(ViewMode viewMode)
{
    frame.viewMode = viewMode;
    doc.m_reloadPending = 1;
    view.ResetViewState();
    view.m_chart.ResetChart("Rows");
    doc.m_reloadPending = 0;
    doc.m_loadedIntervals.RemoveAll();
    if (HasEngineerRows(viewMode)) {
        for (POSITION pos = doc.m_engineers.GetHeadPosition(); pos;)
            view.m_chart.AddEngineerRow(doc.m_engineers.GetNext(pos));
    } else if (HasConfigurationRows(viewMode)) {
        for (const char *code : {"CFG1", "CFG2"}) {
            CConfiguration configuration;
            configuration.ccfg = code;
            configuration.dsca = CString("Configuration ") + code;
            view.m_chart.AddConfigurationRow(configuration);
        }
    } else {
        for (int number : {1, 2}) {
            CServiceObject object;
            object.ccfg = "CFG1";
            object.crob = number == 1 ? "OBJ1" : "OBJ2";
            object.oseq = number;
            view.m_chart.AddObjectRow(object);
        }
    }
    view.m_chart.SetScaleStart(0, ChartDateText::ToText(At(2024, 5, 15, 8, 0, 0)));
    view.m_chart.SetAutoRedraw(true);
}

int BoardOpsTest::AddOrder(const CServiceOrder &order, int row)
{
    doc.m_chartOrders.AddOrder(order);
    view.m_chart.AddOrderBarToRow(row, order);
    return view.m_chart.m_currentBar;
}

int BoardOpsTest::AddActivity(const CServiceActivity &activity, int row)
{
    doc.m_chartActivities.AddActivity(activity);
    view.m_chart.m_currentRow = row;
    view.m_chart.AddActivityBar(activity);
    return view.m_chart.m_currentBar;
}

int BoardOpsTest::AddPlanned(const CSpcPlan &plan, int row)
{
    doc.m_plannedActivities.AddPlan(plan);
    view.m_chart.m_currentRow = row;
    view.m_chart.AddPlannedBar(plan);
    return view.m_chart.m_currentBar;
}

COleDateTime BoardOpsTest::VisibleStart() const
{
    return ChartDateText::FromText(view.m_chart.GetScaleStart(0));
}

bool BoardOpsTest::NoPeriodReadTwice() const
{
    std::map<std::string, std::vector<const CalendarRead *>> byCode;
    for (const CalendarRead &read : reads)
        byCode[read.code].push_back(&read);
    for (const auto &[code, list] : byCode) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            for (std::size_t j = i + 1; j < list.size(); ++j) {
                if (list[i]->from < list[j]->to && list[j]->from < list[i]->to) {
                    ADD_FAILURE() << code << " read twice: " << list[i]->from.Format().Str() << " - "
                                  << list[i]->to.Format().Str() << " and " << list[j]->from.Format().Str() << " - "
                                  << list[j]->to.Format().Str();
                    return false;
                }
            }
        }
    }
    return true;
}
