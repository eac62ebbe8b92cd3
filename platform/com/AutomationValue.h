#pragma once

// One argument or result of an automation call: empty, text, 32-bit integer,
// double, boolean or date (days since 1899-12-30, as the date type of the
// class library counts them). Conversions between the kinds use the "C" form
// of numbers whatever the process locale.

#include <cstdint>
#include <string>
#include <variant>

class AutomationValue
{
public:
    enum class Type : std::uint8_t { Empty = 0, Text = 1, Int = 2, Double = 3, Bool = 4, Date = 5 };

    AutomationValue() = default;

    static AutomationValue FromText(std::string text);
    static AutomationValue FromInt(std::int32_t value);
    static AutomationValue FromDouble(double value);
    static AutomationValue FromBool(bool value);
    static AutomationValue FromDate(double oleDate);

    Type GetType() const { return static_cast<Type>(m_value.index()); }
    bool IsEmpty() const { return GetType() == Type::Empty; }

    // Coercions as a dispatch call applies them to its arguments; false when
    // the value has no such form (a text that is not a number, for example).
    bool ToText(std::string &text) const;
    bool ToInt(std::int32_t &value) const;
    bool ToDouble(double &value) const;
    bool ToBool(bool &value) const;

    // Convenience forms: empty text, 0 or false when the coercion fails.
    std::string AsText() const;
    std::int32_t AsInt() const;
    double AsDouble() const;
    bool AsBool() const;

    bool operator==(const AutomationValue &other) const = default;

private:
    struct DateValue
    {
        double days = 0;
        bool operator==(const DateValue &other) const = default;
    };
    std::variant<std::monostate, std::string, std::int32_t, double, bool, DateValue> m_value;
};
