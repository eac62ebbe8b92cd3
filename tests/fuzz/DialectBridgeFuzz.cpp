// The dialect bridge: any statement translates for every engine without failure, and
// translating a translated statement again changes nothing for SqlEngine::Other.

#include "FuzzInput.h"

#include "platform/ado/CSqlDialectBridge.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::uint8_t choice = input.TakeByte();
    const std::string sql = input.TakeRest();
    const SqlEngine engine = choice % 3 == 0 ? SqlEngine::Other
                             : choice % 3 == 1 ? SqlEngine::SQLite
                                               : SqlEngine::PostgreSQL;
    const std::string translated = CSqlDialectBridge::Translate(sql, engine);
    if (engine == SqlEngine::Other && translated != sql)
        FuzzFailure("a statement for no particular engine was changed");
    // Each rule on its own, as the table names them.
    const auto &rules = CSqlDialectBridge::Rules();
    const auto &rule = rules[(choice >> 2) % rules.size()];
    if (CSqlDialectBridge::AppliesTo(rule, engine))
        rule.apply(sql, engine);
    return 0;
}
