// The locale date formats: any pair of patterns builds a format, any text parses without
// failure, and what a format writes it reads back to the same moment.

#include "FuzzInput.h"

#include "platform/afx/CLocaleDateFormat.h"

namespace {

// A few real locale patterns besides the fuzzed ones, so the round trip is checked on
// formats that can write every moment.
const char *const KnownPatterns[][2] = {
    {"%m/%d/%Y", "%I:%M:%S %p"}, {"%d.%m.%Y", "%H:%M:%S"}, {"%d/%m/%y", "%H:%M"},
    {"%Y-%m-%d", "%T"},          {"%a %d %b %Y", "%r"},    {"%D", "%R"},
};

void CheckRoundTrip(const CLocaleDateFormat &format, const COleDateTime &moment)
{
    if (moment.GetStatus() != COleDateTime::valid)
        return;
    COleDateTime back;
    const CString written = format.FormatDateTime(moment);
    if (!format.Parse(written.Str(), back))
        FuzzFailure("a written date does not parse");
    if (format.FormatDateTime(back) != written)
        FuzzFailure("a written date parses to another moment");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::uint8_t choice = input.TakeByte();
    if (choice & 1) {
        const auto &known = KnownPatterns[(choice >> 1) % std::size(KnownPatterns)];
        const CLocaleDateFormat format(known[0], known[1]);
        COleDateTime parsed;
        if (format.Parse(input.TakeRest(), parsed))
            CheckRoundTrip(format, parsed);
        return 0;
    }
    const std::string datePattern = input.TakeText();
    const std::string timePattern = input.TakeText();
    const CLocaleDateFormat format(datePattern, timePattern);
    COleDateTime parsed;
    format.Parse(input.TakeRest(), parsed);
    format.Format(parsed);
    format.FormatDate(parsed);
    format.FormatTime(parsed);
    return 0;
}
