#pragma once

// Makes the database refuse the rows added to one table, as a site's own trigger or a full
// table would: every INSERT into it fails, on either test engine, until allowed again.
// Tests use it on an audit table to make the board's write of a planning record fail
// while the ERP's own change (made without an audit row) stands.

#include "tests/support/TestDatabase.h"

#include <string>

void RefuseInsertsInto(TestDatabase &database, const std::string &table);
void AllowInsertsInto(TestDatabase &database, const std::string &table);

// Refuses while in scope.
class ScopedRefusedInserts
{
public:
    ScopedRefusedInserts(TestDatabase &database, std::string table);
    ~ScopedRefusedInserts();
    ScopedRefusedInserts(const ScopedRefusedInserts &) = delete;
    ScopedRefusedInserts &operator=(const ScopedRefusedInserts &) = delete;

private:
    TestDatabase &m_database;
    std::string m_table;
};
