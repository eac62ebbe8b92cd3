#include "platform/ui/CSortClass.h"

#include "platform/afx/COleDateTime.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/CListCtrlModel.h"
#include "platform/ui/CResources.h"
#include "platform/ui/QtText.h"

#include <QCollator>

#include <algorithm>
#include <array>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numeric>
#include <optional>
#include <string>

namespace {

// The sort key of one row: valid false for empty and unreadable texts (lowest values).
struct SortKey
{
    bool valid = false;
    long long integer = 0;
    double number = 0.0;
    std::string bytes;
};

std::string_view Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

bool ReadInteger(std::string_view text, long long &value)
{
    text = Trimmed(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

bool ReadDecimal(std::string_view text, double &value)
{
    text = Trimmed(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

// Status names of the string table (the language layer's when present) with their codes.
struct StatusName
{
    int stringId;
    const char *builtIn;
    int code;
};

constexpr std::array<StatusName, 7> kStatusNames{{
    {59276, "Free", 5},
    {59277, "Planned", 10},
    {59278, "Released", 15},
    {59279, "Completed", 20},
    {59280, "Costed", 23},
    {59281, "Closed", 25},
    {59282, "Canceled", 35},
}};

std::vector<std::pair<QString, int>> StatusCodes()
{
    std::vector<std::pair<QString, int>> codes;
    for (const StatusName &status : kStatusNames) {
        CString name;
        if (!CResources::Instance().FindString(status.stringId, name) || name.IsEmpty())
            name = status.builtIn;
        codes.emplace_back(ToQString(name).trimmed().toUpper(), status.code);
    }
    return codes;
}

// The key of one text of the sort column (an empty text gives no key).
void ReadKey(const QString &text, int type, const QCollator &collator,
             const std::vector<std::pair<QString, int>> &statusCodes, SortKey &key,
             std::optional<QCollatorSortKey> *textKey)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return;
    switch (type) {
    case CompareInteger:
        key.valid = ReadInteger(text.toStdString(), key.integer);
        break;
    case CompareDecimal:
        key.valid = ReadDecimal(text.toStdString(), key.number);
        break;
    case CompareDateTime: {
        COleDateTime value;
        key.valid = value.ParseDateTime(trimmed.toUtf8().constData()) && value.IsValid();
        if (key.valid)
            key.integer = value.GetLinearSeconds();
        break;
    }
    case CompareText:
        key.valid = true;
        *textKey = collator.sortKey(text.toCaseFolded());
        break;
    case CompareCode:
        key.valid = true;
        key.bytes = std::string(Trimmed(text.toStdString()));
        break;
    case CompareStatus: {
        const QString name = trimmed.toUpper();
        for (const auto &[statusName, code] : statusCodes) {
            if (statusName == name) {
                key.valid = true;
                key.integer = code;
                break;
            }
        }
        break;
    }
    }
}

// What a kept key was read with besides its text: the compare type, the locale whose date
// format reads dates, the status names of the string table.
std::uint64_t KeyContext(int type, const std::vector<std::pair<QString, int>> &statusCodes)
{
    std::string what = std::to_string(type);
    if (type == CompareDateTime) {
        const char *locale = std::setlocale(LC_TIME, nullptr);
        what += '\x01';
        what += locale ? locale : "C";
    }
    for (const auto &[name, code] : statusCodes) {
        what += '\x01';
        what += name.toStdString() + '\x02' + std::to_string(code);
    }
    return std::hash<std::string>{}(what);
}

// The keys of one column, each row's read once when first compared; a number, date or
// status key of the column the row keeps (read by an earlier sort under the same context)
// is taken from the row, and the keys read are kept there for the next sort.
class ColumnKeys
{
public:
    ColumnKeys(CListCtrlModel &model, int column, int compareType, bool keep)
        : m_model(model), m_column(column),
          m_type(compareType >= CompareInteger && compareType <= CompareStatus ? compareType : CompareText),
          m_keep(keep && m_type != CompareText && m_type != CompareCode),
          m_statusCodes(m_type == CompareStatus ? StatusCodes() : decltype(StatusCodes())()),
          m_context(m_keep ? KeyContext(m_type, m_statusCodes) : 0),
          m_keys(static_cast<std::size_t>(model.rowCount())),
          m_textKeys(m_type == CompareText ? m_keys.size() : 0)
    {
        m_collator.setCaseSensitivity(Qt::CaseInsensitive);
        m_collator.setNumericMode(false);
    }

    // Negative, 0 or positive as row a's text comes before, with or after row b's;
    // empty and unreadable texts first.
    int Compare(int a, int b)
    {
        const SortKey &left = Key(a);
        const SortKey &right = Key(b);
        if (left.valid != right.valid)
            return left.valid ? 1 : -1;
        if (!left.valid)
            return 0;
        switch (m_type) {
        case CompareDecimal:
            return left.number < right.number ? -1 : right.number < left.number ? 1 : 0;
        case CompareText:
            return m_textKeys[static_cast<std::size_t>(a)]->compare(*m_textKeys[static_cast<std::size_t>(b)]);
        case CompareCode:
            return left.bytes.compare(right.bytes);
        default:
            return left.integer < right.integer ? -1 : right.integer < left.integer ? 1 : 0;
        }
    }

private:
    const SortKey &Key(int row)
    {
        std::optional<SortKey> &slot = m_keys[static_cast<std::size_t>(row)];
        if (slot)
            return *slot;
        SortKey &key = slot.emplace();
        if (m_keep) {
            const CListCtrlModel::SortKey *kept = m_model.GetSortKey(row);
            if (kept && kept->column == m_column && kept->context == m_context) {
                key.valid = kept->valid;
                key.integer = kept->integer;
                key.number = kept->number;
                return key;
            }
        }
        const QString &text = m_model.GetCell(row, m_column)->text;
        ReadKey(text, m_type, m_collator, m_statusCodes, key,
                m_textKeys.empty() ? nullptr : &m_textKeys[static_cast<std::size_t>(row)]);
        if (m_keep)
            m_model.SetSortKey(row, {m_column, m_context, key.valid, key.integer, key.number});
        return key;
    }

    CListCtrlModel &m_model;
    int m_column;
    int m_type;
    bool m_keep;
    QCollator m_collator;
    std::vector<std::pair<QString, int>> m_statusCodes;
    std::uint64_t m_context;
    std::vector<std::optional<SortKey>> m_keys;
    std::vector<std::optional<QCollatorSortKey>> m_textKeys;
};

// The order of the rows: the sort column in its direction, then the ties in theirs.
class RowOrder
{
public:
    RowOrder(CListCtrlModel &model, int column, bool ascending, ListCompareType compareType,
             const std::vector<CSortClass::Tie> &ties)
    {
        if (column >= 0)
            m_columns.push_back({ColumnKeys(model, column, compareType, true), ascending});
        for (const CSortClass::Tie &tie : ties) {
            if (tie.column >= 0 && tie.column < model.columnCount())
                m_columns.push_back({ColumnKeys(model, tie.column, tie.compareType, false), tie.ascending});
        }
    }

    bool Less(int a, int b)
    {
        for (auto &[keys, ascending] : m_columns) {
            const int order = keys.Compare(a, b);
            if (order != 0)
                return ascending ? order < 0 : order > 0;
        }
        return false;
    }

private:
    std::vector<std::pair<ColumnKeys, bool>> m_columns;
};

} // namespace

CSortClass::CSortClass(CListCtrl *list, int column) : m_list(list), m_column(column)
{
}

CListCtrlModel *CSortClass::Model() const
{
    CListCtrlModel *model = m_list ? m_list->GetModel() : nullptr;
    if (!model || m_column >= model->columnCount() || (m_column < 0 && m_ties.empty()))
        return nullptr;
    return model;
}

void CSortClass::Sort(bool ascending, ListCompareType compareType)
{
    CListCtrlModel *model = Model();
    if (!model)
        return;
    m_list->SetSortIndicator(m_column, ascending);
    const int count = model->rowCount();
    if (count < 2)
        return;
    RowOrder order(*model, m_column, ascending, compareType, m_ties);
    // Sort positions, then apply them as one permutation.
    std::vector<int> positions(static_cast<std::size_t>(count));
    std::iota(positions.begin(), positions.end(), 0);
    std::stable_sort(positions.begin(), positions.end(), [&](int a, int b) { return order.Less(a, b); });
    if (std::is_sorted(positions.begin(), positions.end()))
        return;
    model->ApplyPermutation(positions);
}

int CSortClass::Place(int row, bool ascending, ListCompareType compareType)
{
    CListCtrlModel *model = Model();
    if (!model || row < 0 || row >= model->rowCount())
        return row;
    RowOrder order(*model, m_column, ascending, compareType, m_ties);
    // Before the first other row that the order puts after it, found by halving (the other
    // rows stand in the order, as a sort left them); the others keep their order.
    auto other = [row](int index) { return index < row ? index : index + 1; };
    int low = 0;
    int high = model->rowCount() - 1;
    while (low < high) {
        const int middle = (low + high) / 2;
        if (order.Less(row, other(middle)))
            high = middle;
        else
            low = middle + 1;
    }
    model->MoveRow(row, low);
    return low;
}
