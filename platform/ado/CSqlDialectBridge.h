#pragma once

#include "platform/ado/SqlEngine.h"

#include <string>
#include <string_view>
#include <vector>

// Rewrites statements written for SQL Server (and the few Oracle forms the data layer
// uses) into what SQLite or PostgreSQL accept. Every rule works outside string literals,
// quoted identifiers and comments only, and only on the engines it names. Statements that
// have no meaning on these engines (session switches) become empty text: the caller does
// not send them. For SqlEngine::Other the text is returned unchanged.
class CSqlDialectBridge
{
public:
    struct Rule
    {
        const char *name;
        bool sqlite;
        bool postgresql;
        std::string (*apply)(std::string_view sql, SqlEngine engine);
    };

    static const std::vector<Rule> &Rules();
    static bool AppliesTo(const Rule &rule, SqlEngine engine);
    // All rules of the engine, in table order.
    static std::string Translate(std::string_view sql, SqlEngine engine);
};
