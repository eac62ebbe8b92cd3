#pragma once

#include "platform/ado/CAdoConnection.h"

#include <string>

// The ERP tables of the service module for the engines we run on besides the ERP's own:
// db/schema/sqlite.sql and db/schema/postgresql.sql.
class CErpSchema
{
public:
    // The script for the connection's engine; raises CAdoException for other engines.
    static std::string Script(SqlEngine engine);
    // Creates every table and index on an empty database.
    static void Apply(CAdoConnection &connection);
};
