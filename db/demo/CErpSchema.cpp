#include "db/demo/CErpSchema.h"

#include "platform/ado/CSqlScript.h"

#include <fstream>
#include <sstream>

std::string CErpSchema::Script(SqlEngine engine)
{
    const char *file = engine == SqlEngine::SQLite       ? "sqlite.sql"
                       : engine == SqlEngine::PostgreSQL ? "postgresql.sql"
                                                         : nullptr;
    if (file == nullptr)
        throw CAdoException("HY000", "The ERP schema exists for SQLite and PostgreSQL only");
    const std::string path = std::string(PLANDORA_SCHEMA_DIR) + "/" + file;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw CAdoException("HY000", "Cannot read the schema file " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void CErpSchema::Apply(CAdoConnection &connection)
{
    for (const std::string &statement : CSqlScript::Split(Script(connection.GetEngine())))
        connection.Execute(statement.c_str());
}
