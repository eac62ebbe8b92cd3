#pragma once

#include "platform/afx/COleDateTime.h"
#include "platform/afx/CString.h"

#include <cstdint>

// Audit rows carry UTC times to the whole second. Writers stamp the instant they write;
// readers compare against the board's last-load time, which the document keeps as a local
// date and time.
namespace AuditTime {

// Seconds since 1970 (UTC) as "%Y-%m-%d %H:%M:%S" in UTC.
CString FormatUtc(std::int64_t utcSeconds);

// The instant of a local date and time, in seconds since 1970 (64-bit). A local time that
// occurs twice (the repeated hour when clocks go back) gives the earlier instant, so a
// reader never skips a change; a local time that does not occur (the hour skipped when
// clocks go forward) is read as the system reads it.
std::int64_t LocalToUtcSeconds(const COleDateTime &local);

// The local date and time of an instant.
COleDateTime UtcToLocal(std::int64_t utcSeconds);

} // namespace AuditTime
