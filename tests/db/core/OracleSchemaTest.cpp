// The Oracle script of the program's own objects cannot run here; what can be checked is
// that it creates what the program asks Oracle for, in the column order the program reads.

#include "db/core/CDataAccessCore.h"
#include "platform/ado/CSqlScript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Opens the statement texts the data access keeps to itself.
class StatementTexts : public CDataAccessCore
{
public:
    using CDataAccessCore::NextFilterIdSql;
};

std::string ReadSchema(const std::string &name)
{
    std::ifstream file(std::string(PLANDORA_SCHEMA_DIR) + "/" + name);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char ch) { return std::tolower(ch); });
    return text;
}

// The column names of each CREATE TABLE of the script, in order, by lower-case table name.
std::map<std::string, std::vector<std::string>> TableColumns(const std::string &script)
{
    std::map<std::string, std::vector<std::string>> tables;
    for (const std::string &statement : CSqlScript::Split(script)) {
        std::istringstream words(statement);
        std::string create;
        std::string table;
        std::string name;
        words >> create >> table >> name;
        if (Lower(create) != "create" || Lower(table) != "table")
            continue;
        std::vector<std::string> &columns = tables[Lower(name)];
        std::istringstream lines(statement.substr(statement.find('(') + 1));
        std::string line;
        while (std::getline(lines, line)) {
            std::istringstream first(line);
            std::string column;
            first >> column;
            const std::string word = Lower(column);
            if (!word.empty() && word != "primary" && word != "constraint" && word != ")")
                columns.push_back(word);
        }
    }
    return tables;
}

TEST(OracleSchemaTest, CreatesTheFilterSequenceTheProgramDrawsFrom)
{
    const std::string script = ReadSchema("oracle-program-objects.sql");
    ASSERT_FALSE(script.empty());
    const std::string draw = StatementTexts::NextFilterIdSql().Str();
    const std::size_t dot = draw.find(".NEXTVAL");
    ASSERT_NE(dot, std::string::npos) << draw;
    const std::string sequence = draw.substr(draw.rfind(' ', dot) + 1, dot - draw.rfind(' ', dot) - 1);
    EXPECT_EQ(sequence, "Filters_cflt");
    bool created = false;
    for (const std::string &statement : CSqlScript::Split(script))
        created = created || statement.rfind("CREATE SEQUENCE " + sequence + " ", 0) == 0;
    EXPECT_TRUE(created) << "no CREATE SEQUENCE " << sequence;
}

TEST(OracleSchemaTest, TablesHaveTheColumnsOfTheOtherEnginesInTheirOrder)
{
    const auto oracle = TableColumns(ReadSchema("oracle-program-objects.sql"));
    const auto postgresql = TableColumns(ReadSchema("postgresql.sql"));
    for (const char *table : {"filters", "filterconditions", "tslmt001", "tslmt002", "tslmt003"}) {
        ASSERT_EQ(oracle.count(table), 1u) << table;
        ASSERT_EQ(postgresql.count(table), 1u) << table;
        EXPECT_EQ(oracle.at(table), postgresql.at(table)) << table;
        EXPECT_FALSE(oracle.at(table).empty()) << table;
    }
}

} // namespace
