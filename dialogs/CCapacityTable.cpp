#include "dialogs/CCapacityTable.h"

#include "model/ValueConversions.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/CResources.h"
#include "res/Resource.h"

#include <algorithm>
#include <map>

namespace {

constexpr int EngineerWidth = 250;
constexpr int TypeWidth = 100;
constexpr int WeekWidth = 60;

CString EngineerTitle(const CAvailabilityLine &line)
{
    return "[" + line.text2 + "] - " + line.text3;
}

CString TypeTitle(CString type)
{
    type.TrimLeft();
    return type.IsEmpty() ? AfxLoadString(IDS_ANALYSIS_BLANK) : type;
}

} // namespace

std::vector<CString> CCapacityTable::Pieces(const CString &text)
{
    std::vector<CString> pieces;
    CString piece;
    for (const char c : text.Str()) {
        if (c == '\x01' || c == '\x02') {
            if (!piece.IsEmpty())
                pieces.push_back(piece);
            piece.Empty();
            continue;
        }
        piece += c;
    }
    if (!piece.IsEmpty())
        pieces.push_back(piece);
    return pieces;
}

int CCapacityTable::AddColumn(const CString &title, int width)
{
    m_columns.push_back({title, width});
    for (Row &row : m_rows)
        row.resize(m_columns.size());
    return static_cast<int>(m_columns.size()) - 1;
}

CCapacityTable::Row &CCapacityTable::AddRow(const CString &title)
{
    Row &row = m_rows.emplace_back(m_columns.size());
    row[0] = title;
    return row;
}

void CCapacityTable::RotateTotalFirst()
{
    const CString total = AfxLoadString(IDS_ANALYSIS_TOTAL);
    const auto first = std::find_if(m_rows.begin(), m_rows.end(), [&](const Row &row) { return row[0] == total; });
    std::rotate(m_rows.begin(), first, m_rows.end());
}

CCapacityTable CCapacityTable::Details(const CAvailabilityLineList &lines)
{
    CCapacityTable table(Kind::Details);
    table.AddColumn(AfxLoadString(IDS_ANALYSIS_ENGINEER), EngineerWidth);
    std::map<CString, std::size_t> rowOfEngineer;
    std::map<CString, int> columnOfType;
    POSITION position = lines.GetHeadPosition();
    while (position) {
        const CAvailabilityLine &line = lines.GetNext(position);
        const CString type = TypeTitle(line.text4);
        auto row = rowOfEngineer.find(line.text2);
        if (row == rowOfEngineer.end()) {
            table.AddRow(EngineerTitle(line));
            row = rowOfEngineer.emplace(line.text2, table.m_rows.size() - 1).first;
        }
        auto column = columnOfType.find(type);
        if (column == columnOfType.end())
            column = columnOfType.emplace(type, table.AddColumn(type, TypeWidth)).first;
        table.m_rows[row->second][column->second] = DoubleToString(line.hours);
    }
    if (!table.HasValueColumns())
        return table;

    Row total(table.m_columns.size());
    total[0] = AfxLoadString(IDS_ANALYSIS_TOTAL);
    for (std::size_t column = 1; column < table.m_columns.size(); ++column) {
        double sum = 0;
        for (const Row &row : table.m_rows) {
            if (!row[column].IsEmpty())
                sum += StringToDouble(row[column]);
        }
        total[column] = DoubleToString(sum);
    }
    table.m_rows.push_back(std::move(total));
    table.AddRow(CString());
    table.RotateTotalFirst();
    return table;
}

CCapacityTable CCapacityTable::Weekly(const CString &weekNumbers, const CAvailabilityLineList &weeklyLines,
                                      const CString &orderWork, const CString &orderTravel, const CString &planWork,
                                      const CString &planTravel)
{
    CCapacityTable table(Kind::Weekly);
    table.AddColumn(AfxLoadString(IDS_ANALYSIS_ENGINEER), EngineerWidth);
    table.AddColumn(AfxLoadString(IDS_ANALYSIS_TYPES), TypeWidth);
    const std::vector<CString> weeks = Pieces(weekNumbers);
    for (const CString &week : weeks)
        table.AddColumn(week, WeekWidth);
    const std::size_t weekCount = weeks.size();
    table.m_rows.reserve(static_cast<std::size_t>(weeklyLines.GetCount()) + 12);

    std::vector<double> available(weekCount, 0.0);
    POSITION position = weeklyLines.GetHeadPosition();
    while (position) {
        const CAvailabilityLine &line = weeklyLines.GetNext(position);
        Row &row = table.AddRow(EngineerTitle(line));
        row[1] = TypeTitle(line.text4);
        const std::vector<CString> values = Pieces(line.text1);
        for (std::size_t week = 0; week < weekCount && week < values.size(); ++week) {
            const double hours = StringToDouble(values[week]);
            row[week + 2] = DoubleToString(hours);
            available[week] += hours;
        }
    }

    auto figureRow = [&](const CString &title, const std::vector<double> &figures) {
        Row &row = table.AddRow(title);
        for (std::size_t week = 0; week < weekCount; ++week)
            row[week + 2] = DoubleToString(figures[week]);
    };
    figureRow(AfxLoadString(IDS_ANALYSIS_TOTAL), available);
    table.AddRow(CString());
    table.AddRow(CString());

    std::vector<double> required(weekCount, 0.0);
    const std::pair<int, const CString *> requirements[] = {{IDS_ANALYSIS_ORDER, &orderWork},
                                                            {IDS_ANALYSIS_ORDER_TRAVEL, &orderTravel},
                                                            {IDS_ANALYSIS_PLANNED, &planWork},
                                                            {IDS_ANALYSIS_PLANNED_TRAVEL, &planTravel}};
    for (const auto &[title, text] : requirements) {
        Row &row = table.AddRow(AfxLoadString(title));
        const std::vector<CString> values = Pieces(*text);
        for (std::size_t week = 0; week < weekCount && week < values.size(); ++week) {
            const double hours = StringToDouble(values[week]);
            row[week + 2] = DoubleToString(hours);
            required[week] += hours;
        }
    }
    figureRow(AfxLoadString(IDS_ANALYSIS_TOTAL), required);
    table.AddRow(CString());
    std::vector<double> gap(weekCount);
    for (std::size_t week = 0; week < weekCount; ++week)
        gap[week] = available[week] - required[week];
    figureRow(AfxLoadString(IDS_ANALYSIS_GAP), gap);

    if (weekCount > 0) {
        table.AddRow(CString());
        table.RotateTotalFirst();
    }
    return table;
}

int CCapacityTable::TotalsRowCount() const
{
    if (m_kind == Kind::Details)
        return std::min<int>(1, static_cast<int>(m_rows.size()));
    const CString gap = AfxLoadString(IDS_ANALYSIS_GAP);
    for (std::size_t row = 0; row < m_rows.size(); ++row) {
        if (m_rows[row][0] == gap)
            return static_cast<int>(std::min(row + 2, m_rows.size()));
    }
    return static_cast<int>(m_rows.size());
}

CString CCapacityTable::CopyText(bool totalsOnly) const
{
    if (!HasValueColumns())
        return CString();
    std::string text;
    auto addLine = [&text](const auto &cells) {
        bool first = true;
        for (const CString &cell : cells) {
            if (!first)
                text += '\t';
            first = false;
            text += cell.Str();
        }
        text += '\n';
    };
    std::vector<CString> titles;
    for (const Column &column : m_columns)
        titles.push_back(column.title);
    addLine(titles);
    const int count = totalsOnly ? TotalsRowCount() : static_cast<int>(m_rows.size());
    for (int row = 0; row < count; ++row)
        addLine(m_rows[static_cast<std::size_t>(row)]);
    return CString(text);
}

void CCapacityTable::FillList(CListCtrl &list) const
{
    list.SetRedraw(false);
    list.DeleteAllItems();
    while (list.GetColumnCount() > 0)
        list.DeleteColumn(0);
    for (std::size_t column = 0; column < m_columns.size(); ++column)
        list.InsertColumn(static_cast<int>(column), m_columns[column].title, LVCFMT_LEFT, m_columns[column].width);
    int index = 0;
    for (const Row &row : m_rows) {
        list.InsertItem(index, row[0]);
        for (std::size_t column = 1; column < row.size(); ++column) {
            if (!row[column].IsEmpty())
                list.SetItemText(index, static_cast<int>(column), row[column]);
        }
        ++index;
    }
    // The widths above are the least a column gets: long figures and type names show whole.
    for (std::size_t column = 0; column < m_columns.size(); ++column)
        list.FitColumnToCells(static_cast<int>(column));
    list.SetRedraw(true);
}
