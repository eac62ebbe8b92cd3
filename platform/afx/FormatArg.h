#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

class CString;

namespace detail {

// One argument of CString::Format, captured with its type so that the formatter can
// check every conversion against what was really passed. A mismatch is rendered in a
// defined way (a number for %s, the number's value for a mismatched numeric
// conversion, "" for a string under %d) instead of reading the wrong type.
class FormatArg
{
public:
    enum class Kind { Signed, Unsigned, Floating, Char, Text, Pointer };

    template<typename T>
        requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>)
    FormatArg(T value)
    {
        if constexpr (std::is_signed_v<T>) {
            m_kind = Kind::Signed;
            m_signed = value;
        } else {
            m_kind = Kind::Unsigned;
            m_unsigned = value;
        }
    }
    template<typename T>
        requires std::is_enum_v<T>
    FormatArg(T value)
        : FormatArg(static_cast<std::underlying_type_t<T>>(value))
    {
    }
    FormatArg(bool value) : m_kind(Kind::Signed), m_signed(value ? 1 : 0) {}
    FormatArg(char value) : m_kind(Kind::Char), m_signed(static_cast<unsigned char>(value)) {}
    FormatArg(double value) : m_kind(Kind::Floating), m_double(value) {}
    FormatArg(float value) : m_kind(Kind::Floating), m_double(value) {}
    FormatArg(long double value) : m_kind(Kind::Floating), m_double(static_cast<double>(value)) {}
    FormatArg(const char *value) : m_kind(Kind::Text), m_text(value ? value : "(null)") {}
    FormatArg(char *value) : FormatArg(static_cast<const char *>(value)) {}
    FormatArg(const std::string &value) : m_kind(Kind::Text), m_text(value) {}
    FormatArg(std::string_view value) : m_kind(Kind::Text), m_text(value) {}
    FormatArg(const CString &value);
    FormatArg(std::nullptr_t) : m_kind(Kind::Text), m_text("(null)") {}
    FormatArg(const void *value) : m_kind(Kind::Pointer), m_pointer(value) {}

    Kind kind() const { return m_kind; }
    long long asSigned() const;
    unsigned long long asUnsigned() const;
    double asDouble() const;
    std::string_view asText() const { return m_text; }
    const void *asPointer() const { return m_pointer; }

private:
    Kind m_kind = Kind::Signed;
    long long m_signed = 0;
    unsigned long long m_unsigned = 0;
    double m_double = 0.0;
    std::string_view m_text;
    const void *m_pointer = nullptr;
};

} // namespace detail
