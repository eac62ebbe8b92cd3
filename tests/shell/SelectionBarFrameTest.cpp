// The selection bar in the main frame on the small demo company, on each engine: a
// configuration picked in the object views loads that configuration, and the rebuilt
// chart keeps nothing of the old one (selection, flashing).
#include "board/CPlandoraView.h"
#include "document/CPlandoraDoc.h"
#include "model/ViewMode.h"
#include "queue/CListCtrlView.h"
#include "shell/CMainFrame.h"
#include "tests/support/DemoBoard.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

constexpr int FlashMinutes = 5;

class SelectionBarFrame : public DemoBoardTest
{
protected:
    void AdjustDocument() override
    {
        m_doc.m_settings.flyn = 1;
        m_doc.m_settings.flin = FlashMinutes;
        m_doc.m_settings.scse = "";
        m_doc.m_settings.sase = "";
        m_doc.m_settings.cfse = "";
        m_doc.m_settingsList.AddSettings(m_doc.m_settings);
    }

    CSelectionBar &Bar() { return m_frame->GetSelectionBar(); }
    int Bars() { return Chart().m_chart.GetBlockCount(); }
    bool FlashTimerRuns() const
    {
        for (QTimer *timer : m_frame->GetWidget()->findChildren<QTimer *>()) {
            if (timer->isActive() && timer->interval() == FlashMinutes * 60000)
                return true;
        }
        return false;
    }
    // The planner picks item index in the configuration combo and leaves it.
    void Pick(int index)
    {
        Bar().GetConfigurationCombo().SetCurSel(index);
        Bar().OnCloseUpConfiguration();
        Bar().OnKillFocusConfiguration();
    }
};

// The areas change in activities by object; the configuration the planner then picks
// from the combo is the one that loads.
TEST_P(SelectionBarFrame, AConfigurationPickedAfterChangedAreasLoads)
{
    m_frame->OnViewActivitiesByObject();
    const int all = m_doc.m_configurations.GetCount();
    ASSERT_GT(all, 2);
    ASSERT_EQ(Bar().GetConfigurationCombo().GetCount(), all);

    CCheckComboBox &areas = Bar().GetAreaCombo();
    int narrowed = 0;
    for (int item = 1; item < areas.GetCount() && (narrowed == 0 || narrowed == all); ++item) {
        for (int other = 0; other < areas.GetCount(); ++other)
            areas.SetCheck(other, other == item);
        Bar().OnCloseUpServiceAreas();
        Bar().OnKillFocusServiceAreas();
        narrowed = m_doc.m_configurations.GetCount();
    }
    ASSERT_GT(narrowed, 0);
    ASSERT_LT(narrowed, all);

    const CString shown = Bar().GetConfigurationCombo().GetLBText(narrowed - 1);
    const CString wanted = m_doc.m_configurations.GetTail().ccfg;
    EXPECT_EQ(shown.Left(wanted.GetLength() + 1), "[" + wanted);
    Pick(narrowed - 1);

    EXPECT_EQ(m_doc.m_settings.cfse, wanted);
    EXPECT_EQ(m_doc.m_objectViewConfiguration.ccfg, wanted);
    ASSERT_GT(m_doc.m_objects.GetCount(), 0);
    for (POSITION pos = m_doc.m_objects.GetHeadPosition(); pos;)
        EXPECT_EQ(m_doc.m_objects.GetNext(pos).ccfg, wanted);
    EXPECT_GE(Chart().m_chart.GetRowCount(), m_doc.m_objects.GetCount());
    // The combo still shows the pick after the view was rebuilt.
    EXPECT_EQ(Bar().GetConfigurationCombo().GetCurSel(), narrowed - 1);
}

// A selected bar and flashing bars of the old chart: the pick of another configuration
// rebuilds the chart as the view-mode command does, so none of their indexes survive.
TEST_P(SelectionBarFrame, AnotherConfigurationLeavesNoSelectionOrFlashingOfTheOldChart)
{
    for (ViewMode mode : {ViewMode::ActivitiesByObject, ViewMode::PlannedActivitiesByObject}) {
        SCOPED_TRACE(mode);
        m_doc.m_settings.cfse = "";
        m_frame->RunViewModeCommand(mode);
        const int configurations = m_doc.m_configurations.GetCount();
        ASSERT_GT(configurations, 1);
        // The first configuration with bars in this mode.
        int first = 0;
        for (; first < configurations; ++first) {
            Pick(first);
            if (Bars() > 1)
                break;
        }
        ASSERT_LT(first, configurations) << "no configuration with bars";
        ASSERT_EQ(m_frame->GetViewMode(), mode);
        const int oldBars = Bars();
        Chart().m_selectedBar = oldBars - 1;
        Chart().m_chart.StartFlashing(0);
        Chart().m_chart.StartFlashing(oldBars - 1);
        ASSERT_TRUE(Chart().m_chart.IsFlashing(oldBars - 1));

        Pick(first == 0 ? 1 : 0);

        EXPECT_EQ(Chart().m_selectedBar, -1);
        EXPECT_EQ(Chart().m_chart.m_flashingBars.GetCount(), 0);
        for (int bar = 0; bar < Bars(); ++bar)
            EXPECT_FALSE(Chart().m_chart.IsFlashing(bar)) << bar;
        EXPECT_EQ(m_frame->GetBusyCount().Get(), 0);
        EXPECT_EQ(FlashTimerRuns(), mode == ViewMode::ActivitiesByObject);
        EXPECT_EQ(m_frame->GetViewMode(), mode);
        EXPECT_EQ(m_doc.m_objectViewConfiguration.ccfg, m_doc.m_settings.cfse);
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, SelectionBarFrame, testing::ValuesIn(TestEngines()), TestEngineName());

} // namespace
