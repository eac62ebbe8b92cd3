#pragma once

// Makes the database refuse the rows added to one table, as a site's own trigger or a full
// table would: every INSERT into it fails, on either test engine, until allowed again.
// Tests use it on an audit table to make the board's write of a planning record fail
// while the ERP's own change (made without an audit row) stands.

#include "tests/support/TestDatabase.h"

#include <string>
#include <vector>

void RefuseInsertsInto(TestDatabase &database, const std::string &table);
void AllowInsertsInto(TestDatabase &database, const std::string &table);

// Makes the database refuse every UPDATE of the table that leaves all the columns as they
// were, on either test engine, until allowed again. For a table without audit rows: the
// ERP's own change of the columns stands, and the board's write of the record after it
// (which repeats the ERP's values) is refused.
void RefuseUpdatesKeeping(TestDatabase &database, const std::string &table, const std::vector<std::string> &columns);
void AllowUpdatesOf(TestDatabase &database, const std::string &table);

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
