// The value conversions between record fields, texts and time values: any text reads
// without failure, and what is written reads back to the same value.

#include "FuzzInput.h"

#include "model/ValueConversions.h"

#include <cmath>
#include <cstring>

namespace {

void CheckNumbers(const CString &text)
{
    const int whole = StringToInt(text);
    if (StringToInt(IntToString(whole)) != whole)
        FuzzFailure("a whole number does not read back");
    const long wide = StringToLong(text);
    if (StringToLong(LongToString(wide)) != wide)
        FuzzFailure("a long number does not read back");
    const double decimal = StringToDouble(text);
    if (std::isfinite(decimal) && std::fabs(decimal) < 1e12) {
        const double again = StringToDouble(DoubleToString(decimal));
        if (std::fabs(again - decimal) > 0.005 + 1e-9 * std::fabs(decimal))
            FuzzFailure("a decimal number does not read back to two places");
    }
}

void CheckDates(const CString &text)
{
    const COleDateTime date = ParseDateTimeString(text);
    if (date.GetStatus() == COleDateTime::valid) {
        const CString written = FormatDateTimeString(date);
        if (ParseDateTimeString(written) != date)
            FuzzFailure("a date text does not read back");
    }
    const long seconds = StringToLong(text);
    const COleDateTime fromSeconds = TimeToOleDateTime(seconds);
    OleDateTimeToTime(fromSeconds);
    TimeToDisplayString(seconds);
    OleDateTimeToDisplayString(date);
}

void CheckTexts(const CString &text)
{
    const CString escaped = EscapeQuotes(text);
    int quotes = 0;
    for (int i = 0; i < text.GetLength(); ++i)
        quotes += text[i] == '\'' ? 1 : 0;
    if (escaped.GetLength() != text.GetLength() + quotes)
        FuzzFailure("escaping does not double exactly the quotes");
    StatusNameToCode(text);
}

void CheckWide(const std::string &bytes)
{
    std::u16string wide(bytes.size() / 2, u'\0');
    std::memcpy(wide.data(), bytes.data(), wide.size() * 2);
    char *narrow = WideToNarrow(wide.c_str());
    delete[] narrow;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::uint8_t choice = input.TakeByte();
    const std::string rest = input.TakeRest();
    const CString text(rest);
    switch (choice % 4) {
    case 0: CheckNumbers(text); break;
    case 1: CheckDates(text); break;
    case 2: CheckTexts(text); break;
    default: CheckWide(rest); break;
    }
    return 0;
}
