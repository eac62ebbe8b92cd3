#include "platform/afx/FormatArg.h"

#include "platform/afx/CString.h"

#include <cmath>
#include <limits>

namespace detail {

FormatArg::FormatArg(const CString &value)
    : m_kind(Kind::Text)
    , m_text(value.View())
{
}

long long FormatArg::asSigned() const
{
    switch (m_kind) {
    case Kind::Signed:
    case Kind::Char:
        return m_signed;
    case Kind::Unsigned:
        return static_cast<long long>(m_unsigned);
    case Kind::Floating:
        // Out-of-range and NaN values would be undefined in a plain cast.
        if (!std::isfinite(m_double))
            return 0;
        if (m_double >= 9.2e18)
            return std::numeric_limits<long long>::max();
        if (m_double <= -9.2e18)
            return std::numeric_limits<long long>::min();
        return static_cast<long long>(m_double);
    case Kind::Pointer:
        return static_cast<long long>(reinterpret_cast<std::uintptr_t>(m_pointer));
    case Kind::Text:
        return 0;
    }
    return 0;
}

unsigned long long FormatArg::asUnsigned() const
{
    switch (m_kind) {
    case Kind::Unsigned:
        return m_unsigned;
    case Kind::Pointer:
        return reinterpret_cast<std::uintptr_t>(m_pointer);
    case Kind::Floating:
        if (!std::isfinite(m_double) || m_double <= -9.2e18)
            return 0;
        if (m_double >= 1.8e19)
            return std::numeric_limits<unsigned long long>::max();
        if (m_double < 0)
            return static_cast<unsigned long long>(static_cast<long long>(m_double));
        return static_cast<unsigned long long>(m_double);
    default:
        return static_cast<unsigned long long>(asSigned());
    }
}

double FormatArg::asDouble() const
{
    switch (m_kind) {
    case Kind::Floating:
        return m_double;
    case Kind::Unsigned:
        return static_cast<double>(m_unsigned);
    case Kind::Text:
        return 0.0;
    default:
        return static_cast<double>(asSigned());
    }
}

} // namespace detail
