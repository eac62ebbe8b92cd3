#pragma once

#include <string>
#include <string_view>
#include <vector>

// Splits an SQL script into its statements: at semicolons outside string literals and
// quoted names; "--" comments and blank statements are dropped.
class CSqlScript
{
public:
    static std::vector<std::string> Split(std::string_view script);
};
