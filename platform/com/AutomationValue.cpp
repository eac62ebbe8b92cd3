#include "platform/com/AutomationValue.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

std::string NumberText(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    return std::string(buffer, result.ptr);
}

std::string_view Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

bool ParseDouble(std::string_view text, double &value)
{
    text = Trimmed(text);
    if (text.empty())
        return false;
    if (text.front() == '+')
        text.remove_prefix(1);
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

bool RoundToInt(double number, std::int32_t &value)
{
    if (!std::isfinite(number))
        return false;
    const double rounded = std::nearbyint(number);
    if (rounded < std::numeric_limits<std::int32_t>::min() || rounded > std::numeric_limits<std::int32_t>::max())
        return false;
    value = static_cast<std::int32_t>(rounded);
    return true;
}

} // namespace

AutomationValue AutomationValue::FromText(std::string text)
{
    AutomationValue result;
    result.m_value = std::move(text);
    return result;
}

AutomationValue AutomationValue::FromInt(std::int32_t value)
{
    AutomationValue result;
    result.m_value = value;
    return result;
}

AutomationValue AutomationValue::FromDouble(double value)
{
    AutomationValue result;
    result.m_value = value;
    return result;
}

AutomationValue AutomationValue::FromBool(bool value)
{
    AutomationValue result;
    result.m_value = value;
    return result;
}

AutomationValue AutomationValue::FromDate(double oleDate)
{
    AutomationValue result;
    result.m_value = DateValue{oleDate};
    return result;
}

bool AutomationValue::ToText(std::string &text) const
{
    switch (GetType()) {
    case Type::Empty: text.clear(); return true;
    case Type::Text: text = std::get<std::string>(m_value); return true;
    case Type::Int: text = std::to_string(std::get<std::int32_t>(m_value)); return true;
    case Type::Double: text = NumberText(std::get<double>(m_value)); return true;
    case Type::Bool: text = std::get<bool>(m_value) ? "-1" : "0"; return true;
    case Type::Date: text = NumberText(std::get<DateValue>(m_value).days); return true;
    }
    return false;
}

bool AutomationValue::ToInt(std::int32_t &value) const
{
    switch (GetType()) {
    case Type::Empty: value = 0; return true;
    case Type::Int: value = std::get<std::int32_t>(m_value); return true;
    case Type::Bool: value = std::get<bool>(m_value) ? -1 : 0; return true;
    case Type::Double: return RoundToInt(std::get<double>(m_value), value);
    case Type::Date: return RoundToInt(std::get<DateValue>(m_value).days, value);
    case Type::Text: {
        double number = 0;
        return ParseDouble(std::get<std::string>(m_value), number) && RoundToInt(number, value);
    }
    }
    return false;
}

bool AutomationValue::ToDouble(double &value) const
{
    switch (GetType()) {
    case Type::Empty: value = 0; return true;
    case Type::Int: value = std::get<std::int32_t>(m_value); return true;
    case Type::Bool: value = std::get<bool>(m_value) ? -1 : 0; return true;
    case Type::Double: value = std::get<double>(m_value); return true;
    case Type::Date: value = std::get<DateValue>(m_value).days; return true;
    case Type::Text: return ParseDouble(std::get<std::string>(m_value), value);
    }
    return false;
}

bool AutomationValue::ToBool(bool &value) const
{
    double number = 0;
    if (GetType() == Type::Bool) {
        value = std::get<bool>(m_value);
        return true;
    }
    if (!ToDouble(number))
        return false;
    value = number != 0;
    return true;
}

std::string AutomationValue::AsText() const
{
    std::string text;
    return ToText(text) ? text : std::string();
}

std::int32_t AutomationValue::AsInt() const
{
    std::int32_t value = 0;
    return ToInt(value) ? value : 0;
}

double AutomationValue::AsDouble() const
{
    double value = 0;
    return ToDouble(value) ? value : 0;
}

bool AutomationValue::AsBool() const
{
    bool value = false;
    return ToBool(value) && value;
}
