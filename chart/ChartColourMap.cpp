#include "chart/ChartColourMap.h"

#include <cstdlib>
#include <string>

int LookupColourMap(const CString &map, const CString &key)
{
    const std::string &text = map.Str();
    const std::size_t entry = text.find('\x01' + key.Str());
    if (entry == std::string::npos)
        return -1;
    const std::size_t separator = text.find('\x02', entry + 1);
    if (separator == std::string::npos)
        return -1;
    const std::size_t first = separator + 1;
    const std::size_t close = text.find('\x01', first + 1);
    const std::string colour = text.substr(first, close == std::string::npos ? std::string::npos : close - first);
    return std::atoi(colour.c_str());
}
