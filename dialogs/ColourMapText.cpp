#include "dialogs/ColourMapText.h"

#include <cstdlib>
#include <string>

namespace {

constexpr char kOpen = '\x01';
constexpr char kClose = '\x02';

// Where the colour text of key's entry starts and how long it is; false without entry.
bool FindColour(const std::string &map, const CString &key, size_t &start, size_t &length)
{
    const std::string probe = std::string(1, kOpen) + key.Str() + kClose;
    const size_t at = map.find(probe);
    if (at == std::string::npos)
        return false;
    start = at + probe.size();
    // The next entry's 0x01 is searched from the colour's second character on.
    const size_t end = map.find(kOpen, start + 1);
    length = (end == std::string::npos ? map.size() : end) - start;
    return true;
}

} // namespace

namespace ColourMapText {

bool Lookup(const CString &map, const CString &key, long &colour)
{
    size_t start = 0, length = 0;
    if (!FindColour(map.Str(), key, start, length))
        return false;
    colour = std::strtol(map.Str().substr(start, length).c_str(), nullptr, 10);
    return true;
}

void Write(CString &map, const CString &key, const CString &colourText)
{
    std::string text = map.Str();
    size_t start = 0, length = 0;
    if (FindColour(text, key, start, length)) {
        text.replace(start, length, colourText.Str());
        map = CString(text);
        return;
    }
    map.Trim();
    if (map.IsEmpty())
        map = CString(std::string(1, kOpen) + key.Str() + kClose + colourText.Str() + kOpen);
    else {
        // A map whose closing 0x01 got lost gets it back, so the new entry can be found.
        if (map.Str().back() != kOpen)
            map += CString(std::string(1, kOpen));
        map += CString(key.Str() + kClose + colourText.Str() + kOpen);
    }
}

CString AvailabilityKey(const CString &code)
{
    CString key = code;
    key.TrimRight();
    return key.IsEmpty() ? CString("      ") : key;
}

} // namespace ColourMapText
