#include "tests/support/ErrorLogText.h"

#include <fstream>
#include <sstream>

std::string ReadErrorLog()
{
    std::ifstream file("errlog.txt", std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

int CountInErrorLog(const std::string &text)
{
    const std::string log = ReadErrorLog();
    int count = 0;
    for (std::size_t pos = log.find(text); pos != std::string::npos; pos = log.find(text, pos + text.size()))
        ++count;
    return count;
}
