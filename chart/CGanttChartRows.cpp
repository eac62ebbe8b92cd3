#include "chart/CGanttChart.h"
#include "platform/afx/UiThreadCheck.h"

#include "document/CPlandoraDoc.h"
#include "model/CConfiguration.h"
#include "model/CServiceEmployee.h"
#include "model/CServiceObject.h"
#include "model/CUserSettings.h"
#include "model/CodeLookup.h"
#include "model/ValueConversions.h"

namespace {

constexpr int RowLineHeight = 20;
constexpr int RowFontSize = 90;

std::string ObjectKey(const CString &configuration, const CString &object, int number)
{
    return WithoutTrailingBlanks(configuration).Str() + '\x01' + WithoutTrailingBlanks(object).Str() + '\x01'
        + std::to_string(number);
}

} // namespace

void CGanttChart::ResetChart(CString title)
{
    const int getLatest = m_doc ? m_doc->m_getLatest : 0;
    const bool rebuildRows = m_doc && (m_doc->m_reloadPending == 1 || m_doc->m_configObjectView == 1);
    try {
        if (getLatest == 0)
            ClearBlocks();
        if (rebuildRows) {
            ClearAll();
            ClearCalendarBlocks();
        }
        SetAutoRedraw(false); // the view setup switches it on at its end
        SetRowColumnTitle(1, title);
        m_barCount = 0;
        m_currentBar = 0;
        ClearBarIndex();
        if (rebuildRows) {
            m_rowCount = 0;
            m_currentRow = 0;
            ClearRowIndex();
        }
        m_newBarNumber = 0;
        SetBlockCount(0);
        m_styleCount = 2;
        m_currentStyle = 1;
        SetStyleCount(2);
        const CUserSettings settings = m_doc ? m_doc->m_settings : CUserSettings();
        const CString font = m_doc ? m_doc->m_fontName : CString("Arial");
        SetStyleData(1, "", 100, 0, settings.bcna, 6, 4, 0, 0, "", false, 0, font, 100, false, false, 0, 0,
                     settings.bcna, 100, 0, 0, 0, settings.bcna, 100, 0);
    } catch (...) {
        SetAutoRedraw(true);
        throw;
    }
    // A bar that comes next may get the old selected index: nothing is selected now.
    m_selectedBar = -1;
    if (m_onSelectionReset)
        m_onSelectionReset();
}

int CGanttChart::AppendRow(const CString &name, const CString &user1, const CString &user2, const CString &user3,
                           const CString &user4)
{
    const long rowColour = m_doc ? m_doc->m_settings.bcrv : CUserSettings().bcrv;
    const CString font = m_doc ? m_doc->m_fontName : CString("Arial");
    SetRowCount(m_rowCount + 1);
    ++m_rowCount;
    m_currentRow = GetLastRow();
    SetRowData(m_currentRow, name, 0, user1, user2, user3, user4, RowLineHeight, rowColour, 0, font, RowFontSize,
               false, false);
    IndexRow(m_currentRow, user1, user2, user3);
    return m_currentRow;
}

void CGanttChart::IndexRow(int row, const CString &user1, const CString &user2, const CString &user3)
{
    // The first row of a key answers; later rows with the same key are never found.
    m_rowsByKey.emplace(WithoutTrailingBlanks(user1).Str(), row);
    m_rowsByObject.emplace(ObjectKey(user1, user2, StringToInt(WithoutTrailingBlanks(user3))), row);
}

void CGanttChart::ClearRowIndex()
{
    m_rowsByKey.clear();
    m_rowsByObject.clear();
    m_plannerRowHeights.clear();
}

void CGanttChart::AddEngineerRow(CServiceEmployee engineer)
{
    const CString name = engineer.dsca.IsEmpty() ? CString("   ") : engineer.dsca;
    AppendRow(name, engineer.emno, engineer.cwoc, engineer.csar, engineer.ccal);
}

void CGanttChart::AddConfigurationRow(CConfiguration configuration)
{
    AppendRow(configuration.dsca, configuration.ccfg, "", "", "");
}

void CGanttChart::AddObjectRow(CServiceObject object)
{
    AppendRow(object.dsca, object.ccfg, object.crob, IntToString(object.oseq), object.column11);
}

void CGanttChart::AddPlainRow(CString name, CString key)
{
    AppendRow(name, key, "", "", "");
}

int CGanttChart::FindRow(CString key) const
{
    AssertUiThread("chart");
    const auto found = m_rowsByKey.find(WithoutTrailingBlanks(key).Str());
    return found == m_rowsByKey.end() ? -1 : found->second;
}

int CGanttChart::FindConfigurationRow(CConfiguration configuration) const
{
    return FindRow(configuration.ccfg);
}

int CGanttChart::FindObjectRow(CServiceObject object) const
{
    const auto found = m_rowsByObject.find(ObjectKey(object.ccfg, object.crob, object.oseq));
    return found == m_rowsByObject.end() ? -1 : found->second;
}

void CGanttChart::GetRowKeyAndName(const int &row, CString &key, CString &name) const
{
    key = GetRowUser1(row);
    name = GetRowName(row);
}

void CGanttChart::GetObjectFromRow(const int &row, CServiceObject &object) const
{
    object.ccfg = GetRowUser1(row);
    object.crob = GetRowUser2(row);
    object.oseq = static_cast<int>(StringToLong(GetRowUser3(row)));
}

void CGanttChart::GetEngineerFromRow(const int &row, CServiceEmployee &engineer) const
{
    engineer.emno = GetRowUser1(row);
    engineer.dsca = GetRowName(row);
    engineer.cwoc = GetRowUser2(row);
    engineer.csar = GetRowUser3(row);
}
