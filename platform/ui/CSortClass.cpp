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

} // namespace

CSortClass::CSortClass(CListCtrl *list, int column) : m_list(list), m_column(column)
{
}

void CSortClass::Sort(bool ascending, ListCompareType compareType)
{
    CListCtrlModel *model = m_list ? m_list->GetModel() : nullptr;
    if (!model || m_column < 0 || m_column >= model->columnCount())
        return;
    m_list->SetSortIndicator(m_column, ascending);
    const int count = model->rowCount();
    if (count < 2)
        return;
    const int type = compareType >= CompareInteger && compareType <= CompareStatus ? compareType : CompareText;

    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(false);
    const std::vector<std::pair<QString, int>> statusCodes = type == CompareStatus ? StatusCodes() : decltype(StatusCodes())();

    // Decorate: one key per row, read once; a number, date or status key read by an
    // earlier sort under the same context is taken from the row.
    const bool keepable = type != CompareText && type != CompareCode;
    const std::uint64_t context = keepable ? KeyContext(type, statusCodes) : 0;
    std::vector<SortKey> keys(static_cast<std::size_t>(count));
    std::vector<std::optional<QCollatorSortKey>> textKeys(type == CompareText ? keys.size() : 0);
    for (int row = 0; row < count; ++row) {
        SortKey &key = keys[static_cast<std::size_t>(row)];
        if (keepable) {
            const CListCtrlModel::SortKey *kept = model->GetSortKey(row);
            if (kept && kept->column == m_column && kept->context == context) {
                key.valid = kept->valid;
                key.integer = kept->integer;
                key.number = kept->number;
                continue;
            }
        }
        const QString &text = model->GetCell(row, m_column)->text;
        ReadKey(text, type, collator, statusCodes, key, textKeys.empty() ? nullptr : &textKeys[static_cast<std::size_t>(row)]);
        if (keepable)
            model->SetSortKey(row, {m_column, context, key.valid, key.integer, key.number});
    }

    auto less = [&](int a, int b) {
        const SortKey &left = keys[static_cast<std::size_t>(a)];
        const SortKey &right = keys[static_cast<std::size_t>(b)];
        if (left.valid != right.valid)
            return !left.valid;
        if (!left.valid)
            return false;
        switch (type) {
        case CompareDecimal:
            return left.number < right.number;
        case CompareText:
            return textKeys[static_cast<std::size_t>(a)]->compare(*textKeys[static_cast<std::size_t>(b)]) < 0;
        case CompareCode:
            return left.bytes < right.bytes;
        default:
            return left.integer < right.integer;
        }
    };

    // Sort positions, then apply them as one permutation.
    std::vector<int> order(static_cast<std::size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    if (ascending)
        std::stable_sort(order.begin(), order.end(), less);
    else
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return less(b, a); });
    if (std::is_sorted(order.begin(), order.end()))
        return;
    model->ApplyPermutation(order);
}
