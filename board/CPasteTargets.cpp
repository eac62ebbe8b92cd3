// What the pastes onto the chart share: the target checks made before any question, the
// rows found again by their engineer code, the removal of a bar through the chart's one
// removal door.

#include "board/CPlandoraView.h"

#include "document/CPlandoraDoc.h"
#include "model/CServiceEmployee.h"

bool CPlandoraView::PasteTargetReady(int row, const COleDateTime &time, bool engineerRow,
                                     CServiceEmployee *engineer) const
{
    if (row < 0 || row >= m_chart.GetRowCount() || time.GetStatus() != COleDateTime::valid)
        return false;
    if (!engineerRow)
        return true;
    CServiceEmployee found;
    m_chart.GetEngineerFromRow(row, found);
    CString code = found.emno;
    if (code.TrimLeft().IsEmpty())
        return false;
    if (engineer)
        *engineer = found;
    return true;
}

int CPlandoraView::FindEngineerRow(const CString &code) const
{
    for (int row = 0; row < m_chart.GetRowCount(); ++row) {
        CServiceEmployee engineer;
        m_chart.GetEngineerFromRow(row, engineer);
        if (engineer.emno == code)
            return row;
    }
    return -1;
}

void CPlandoraView::RemovePastedBar(int bar)
{
    if (bar < 0 || bar >= m_chart.GetBlockCount())
        return;
    m_chart.SetAutoRedraw(false);
    m_chart.RemoveBars({bar});
    m_chart.SetAutoRedraw(true);
}
