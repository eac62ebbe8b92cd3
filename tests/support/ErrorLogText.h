#pragma once

#include <string>

// The whole error log of the current directory ("" when there is none).
std::string ReadErrorLog();
// How often text occurs in the error log.
int CountInErrorLog(const std::string &text);
