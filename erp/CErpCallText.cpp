#include "erp/CErpCallText.h"

#include <charconv>
#include <string>

namespace {

// "%.6g" in the C locale: to_chars never looks at the process locale.
std::string GeneralNotation(double value)
{
    char digits[64];
    const auto result = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::general, 6);
    return std::string(digits, result.ptr);
}

} // namespace

CErpCallArgument CErpCallArgument::TextOutput(int size)
{
    return CErpCallArgument(Kind::Text, CString(' ', size > 1 ? size - 1 : 0), 0, 0, true);
}

bool CErpCallText::IsCarriableText(const CString &value)
{
    return value.FindOneOf("\"\x01\x02") < 0;
}

CString CErpCallText::FormatDecimal(double value)
{
    return CString(GeneralNotation(value));
}

bool CErpCallText::Build(const char *pattern, std::initializer_list<CErpCallArgument> arguments, CString &callText,
                         CString &error)
{
    std::string text;
    auto next = arguments.begin();
    for (const char *p = pattern; *p; ++p) {
        if (*p != '%') {
            text.push_back(*p);
            continue;
        }
        const char conversion = *++p;
        if (next == arguments.end() || conversion == '\0') {
            error = "the call pattern and its arguments do not match";
            return false;
        }
        const CErpCallArgument &argument = *next++;
        switch (conversion) {
        case 's':
            if (argument.GetKind() != CErpCallArgument::Kind::Text)
                break;
            if (!IsCarriableText(argument.GetText())) {
                error = CString("a text argument holds a double quote or a separator byte: ") + pattern;
                return false;
            }
            text += argument.GetText().Str();
            continue;
        case 'd':
            if (argument.GetKind() != CErpCallArgument::Kind::Whole)
                break;
            text += std::to_string(argument.GetWhole());
            continue;
        case 'g':
            if (argument.GetKind() != CErpCallArgument::Kind::Decimal)
                break;
            text += GeneralNotation(argument.GetDecimal());
            continue;
        default:
            break;
        }
        error = "the call pattern and its arguments do not match";
        return false;
    }
    if (next != arguments.end()) {
        error = "the call pattern and its arguments do not match";
        return false;
    }
    callText = CString(std::move(text));
    return true;
}
