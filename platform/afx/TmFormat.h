#pragma once

#include <ctime>
#include <string>

namespace detail {

// Formats a broken-down time with a strftime pattern. The numeric conversions %Y %m %d %e
// %H %M %S %y %j are written directly (fast, locale-free); every other conversion is handed
// to strftime one at a time, so names and markers follow the process's LC_TIME locale.
std::string FormatTm(const char *pattern, const std::tm &tm);

} // namespace detail
