#include "platform/ado/CADORecordBinding.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

std::string_view TrimBlanks(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

bool ParseInteger(std::string_view text, long long &value)
{
    text = TrimBlanks(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

bool ParseDouble(std::string_view text, double &value)
{
    text = TrimBlanks(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty() && std::isfinite(value);
}

// Byte length of the first maxChars UTF-8 characters; a character begins at every byte
// that is not a continuation byte (10xxxxxx).
std::size_t Utf8Prefix(std::string_view text, int maxChars, bool &cut)
{
    int chars = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool continuation = (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
        if (continuation)
            continue;
        if (chars == maxChars) {
            cut = true;
            return i;
        }
        ++chars;
    }
    cut = false;
    return text.size();
}

} // namespace

void BindingEntry::SetStatus(BindStatus value) const
{
    if (status)
        *status = value;
}

void BindingEntry::SetEmpty() const
{
    if (!buffer)
        return;
    switch (type) {
    case BindType::Text: static_cast<CString *>(buffer)->Empty(); break;
    case BindType::Int: *static_cast<int *>(buffer) = 0; break;
    case BindType::Double: *static_cast<double *>(buffer) = 0.0; break;
    case BindType::Flag: *static_cast<unsigned char *>(buffer) = 0; break;
    case BindType::Date: *static_cast<COleDateTime *>(buffer) = COleDateTime::Null(); break;
    }
}

void BindingEntry::SetNull() const
{
    SetEmpty();
    SetStatus(BindStatus::Null);
}

void BindingEntry::SetText(std::string_view utf8) const
{
    if (!buffer)
        return;
    switch (type) {
    case BindType::Text: {
        bool cut = false;
        const std::size_t length = maxChars > 0 ? Utf8Prefix(utf8, maxChars, cut) : utf8.size();
        // Assigned in place: the buffer keeps its capacity from row to row.
        static_cast<CString *>(buffer)->Str().assign(utf8.data(), length);
        SetStatus(cut ? BindStatus::Truncated : BindStatus::Ok);
        return;
    }
    case BindType::Int:
    case BindType::Flag: {
        long long value = 0;
        if (ParseInteger(utf8, value))
            return SetInt(value);
        double d = 0;
        if (ParseDouble(utf8, d))
            return SetDouble(d);
        SetEmpty();
        SetStatus(BindStatus::CantConvert);
        return;
    }
    case BindType::Double: {
        double value = 0;
        if (ParseDouble(utf8, value))
            return SetDouble(value);
        SetEmpty();
        SetStatus(BindStatus::CantConvert);
        return;
    }
    case BindType::Date: {
        COleDateTime value;
        if (COleDateTime::ParseIsoDateTime(utf8, value))
            return SetDate(value);
        SetEmpty();
        SetStatus(BindStatus::CantConvert);
        return;
    }
    }
}

void BindingEntry::SetInt(long long value) const
{
    if (!buffer)
        return;
    switch (type) {
    case BindType::Text:
        return SetText(std::to_string(value));
    case BindType::Int:
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
            SetEmpty();
            SetStatus(BindStatus::CantConvert);
            return;
        }
        *static_cast<int *>(buffer) = static_cast<int>(value);
        SetStatus(BindStatus::Ok);
        return;
    case BindType::Double:
        *static_cast<double *>(buffer) = static_cast<double>(value);
        SetStatus(BindStatus::Ok);
        return;
    case BindType::Flag:
        *static_cast<unsigned char *>(buffer) = value != 0 ? 0xFF : 0;
        SetStatus(BindStatus::Ok);
        return;
    case BindType::Date:
        SetEmpty();
        SetStatus(BindStatus::CantConvert);
        return;
    }
}

void BindingEntry::SetDouble(double value) const
{
    if (!buffer)
        return;
    if (!std::isfinite(value) && type != BindType::Double) {
        SetEmpty();
        SetStatus(BindStatus::CantConvert);
        return;
    }
    switch (type) {
    case BindType::Text: {
        char text[64];
        const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
        return SetText(ec == std::errc() ? std::string_view(text, static_cast<std::size_t>(end - text)) : std::string_view());
    }
    case BindType::Int: {
        const double rounded = std::nearbyint(value);
        if (rounded < std::numeric_limits<int>::min() || rounded > std::numeric_limits<int>::max()) {
            SetEmpty();
            SetStatus(BindStatus::CantConvert);
            return;
        }
        *static_cast<int *>(buffer) = static_cast<int>(rounded);
        SetStatus(BindStatus::Ok);
        return;
    }
    case BindType::Double:
        *static_cast<double *>(buffer) = value;
        SetStatus(BindStatus::Ok);
        return;
    case BindType::Flag:
        *static_cast<unsigned char *>(buffer) = value != 0 ? 0xFF : 0;
        SetStatus(BindStatus::Ok);
        return;
    case BindType::Date:
        SetEmpty();
        SetStatus(BindStatus::CantConvert);
        return;
    }
}

void BindingEntry::SetDate(const COleDateTime &value) const
{
    if (!buffer)
        return;
    switch (type) {
    case BindType::Date:
        if (value.GetStatus() != COleDateTime::valid)
            return SetNull();
        *static_cast<COleDateTime *>(buffer) = value;
        SetStatus(BindStatus::Ok);
        return;
    case BindType::Text:
        if (value.GetStatus() != COleDateTime::valid)
            return SetNull();
        return SetText(value.Format("%Y-%m-%d %H:%M:%S").View());
    default:
        SetEmpty();
        SetStatus(BindStatus::CantConvert);
        return;
    }
}

CADORecordBinding::CADORecordBinding() = default;

CADORecordBinding::~CADORecordBinding() = default;

void CADORecordBinding::ClearAll()
{
    for (const BindingEntry &entry : m_entries)
        entry.SetNull();
}

void CADORecordBinding::Add(int ordinal, BindType type, int maxChars, void *buffer, BindStatus &status)
{
    BindingEntry entry;
    entry.ordinal = ordinal;
    entry.type = type;
    entry.maxChars = maxChars;
    entry.buffer = buffer;
    entry.status = &status;
    entry.SetNull();
    m_entries.push_back(entry);
}

void CADORecordBinding::BindText(int ordinal, CString &value, int maxChars, BindStatus &status)
{
    Add(ordinal, BindType::Text, maxChars, &value, status);
}

void CADORecordBinding::BindInt(int ordinal, int &value, BindStatus &status)
{
    Add(ordinal, BindType::Int, 0, &value, status);
}

void CADORecordBinding::BindDouble(int ordinal, double &value, BindStatus &status)
{
    Add(ordinal, BindType::Double, 0, &value, status);
}

void CADORecordBinding::BindFlag(int ordinal, unsigned char &value, BindStatus &status)
{
    Add(ordinal, BindType::Flag, 0, &value, status);
}

void CADORecordBinding::BindDate(int ordinal, COleDateTime &value, BindStatus &status)
{
    Add(ordinal, BindType::Date, 0, &value, status);
}
