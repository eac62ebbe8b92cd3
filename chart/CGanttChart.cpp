#include "chart/CGanttChart.h"

#include "chart/CBarKeyIndex.h"
#include "chart/CChartLookupMemo.h"
#include "chart/IChartFrameState.h"

CGanttChart::CGanttChart()
    : m_barIndex(std::make_unique<CBarKeyIndex>()), m_memo(std::make_unique<CChartLookupMemo>())
{
    m_twinBars.reserve(MaxTwins);
}

CGanttChart::~CGanttChart()
{
    m_menuBars.RemoveAll();
    m_flashingBars.RemoveAll();
    m_stoppedBars.RemoveAll();
}

::ViewMode CGanttChart::ViewMode() const
{
    return m_frame ? m_frame->GetViewMode() : ViewMode::OrdersByEngineer;
}

bool CGanttChart::PlannedProgress() const
{
    return m_frame && m_frame->IsPlannedProgress();
}

CString CGanttChart::ActivitiesByOrderOrder() const
{
    return m_frame ? m_frame->GetActivitiesByOrderOrder() : CString();
}

COleDateTime CGanttChart::Now() const
{
    return m_clock ? m_clock() : COleDateTime::GetCurrentTime();
}

CGanttChart::LookupRun::LookupRun(CGanttChart &chart) : m_chart(chart)
{
    // Nested runs share the outermost one's memo.
    if (m_chart.m_memoDepth++ == 0) {
        m_chart.m_memo->Begin();
        m_owner = true;
    }
}

CGanttChart::LookupRun::~LookupRun()
{
    --m_chart.m_memoDepth;
    if (m_owner)
        m_chart.m_memo->End();
}

long CGanttChart::GetLookupReadCount() const
{
    return m_memo->GetReadCount();
}
