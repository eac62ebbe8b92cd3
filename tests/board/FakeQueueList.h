#pragma once

#include "board/IQueueList.h"
#include "model/CServiceActivity.h"
#include "model/CServiceOrder.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

// The unassigned queue's list in memory: one order number and activity line per row, sorted
// by order number and activity line (or in no sort, when sorted is false); it keeps a log of
// what was done to it.
class FakeQueueList : public IQueueList
{
public:
    struct Row
    {
        std::string orno;
        int acln = 0;
        std::string emno = {}; // what the row shows of the record's engineer
    };
    int GetItemCount() const override { return static_cast<int>(rows.size()); }
    int GetFirstSelectedRow() const override { return selected; }
    CString GetItemText(int row, int column) const override
    {
        if (row < 0 || row >= GetItemCount())
            return CString();
        return column == kOrderNumberColumn ? CString(rows[row].orno) : CString(std::to_string(rows[row].acln));
    }
    int PlaceOrderRow(const CServiceOrder &order, int index = -1) override
    {
        return Place({order.orno.Str(), 0, order.emno.Str()}, index);
    }
    int PlaceActivityRow(const CServiceActivity &activity, int index = -1) override
    {
        return Place({activity.orno.Str(), activity.acln, activity.emno.Str()}, index);
    }
    void DeleteRow(int row) override
    {
        deleted.push_back(Key(rows[row]));
        rows.erase(rows.begin() + row);
    }
    void RedrawRow(int row) override { redrawn.push_back(row); }
    void SelectRow(int row) override { selected = row; }
    void UpdateOrderRow(int row, const CServiceOrder &order) override
    {
        updated.push_back(row);
        updatedOrders.push_back(order);
    }
    void RecolorRows(ViewMode) override { ++recoloured; }
    void UpdateFlashingRows(ViewMode) override { ++flashUpdates; }
    int Place(Row row, int index = -1)
    {
        if (!sorted) {
            const int at = index >= 0 && index <= GetItemCount() ? index : GetItemCount();
            rows.insert(rows.begin() + at, row);
            return at;
        }
        const auto at = std::find_if(rows.begin(), rows.end(), [&](const Row &other) {
            return std::tie(row.orno, row.acln) < std::tie(other.orno, other.acln);
        });
        return static_cast<int>(rows.insert(at, row) - rows.begin());
    }
    // The rows by order number (and "/" activity line), top to bottom.
    std::vector<std::string> Keys() const
    {
        std::vector<std::string> keys;
        for (const Row &row : rows)
            keys.push_back(Key(row));
        return keys;
    }
    static std::string Key(const Row &row)
    {
        return row.acln == 0 ? row.orno : row.orno + "/" + std::to_string(row.acln);
    }
    int Count(const std::string &orno) const
    {
        return static_cast<int>(std::count_if(rows.begin(), rows.end(), [&](const Row &row) { return row.orno == orno; }));
    }

    std::vector<Row> rows;
    bool sorted = true;
    int selected = -1;
    // The rows deleted, by order number (and "/" activity line).
    std::vector<std::string> deleted;
    std::vector<int> redrawn;
    std::vector<int> updated;
    std::vector<CServiceOrder> updatedOrders;
    int recoloured = 0;
    int flashUpdates = 0;
};
