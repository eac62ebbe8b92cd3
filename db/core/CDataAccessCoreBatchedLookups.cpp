#include "db/core/CDataAccessCore.h"

#include <set>

bool CDataAccessCore::BatchesKeyLookups() const
{
    if (!m_pConnection)
        return false;
    const SqlEngine engine = m_pConnection->GetEngine();
    return engine == SqlEngine::SQLite || engine == SqlEngine::PostgreSQL;
}

std::vector<std::vector<CString>> CDataAccessCore::KeyBatches(const std::vector<CString> &keys)
{
    std::vector<std::vector<CString>> batches;
    std::set<std::string> seen;
    for (const CString &key : keys) {
        CString trimmed = key;
        if (trimmed.TrimLeft().IsEmpty() || !seen.insert(key.Str()).second)
            continue;
        if (batches.empty() || batches.back().size() == KeyBatchSize)
            batches.emplace_back();
        batches.back().push_back(key);
    }
    return batches;
}

CString CDataAccessCore::NationalInList(const std::vector<CString> &keys) const
{
    CString list = "(";
    for (std::size_t index = 0; index < keys.size(); ++index) {
        if (index > 0)
            list += ",";
        list += NationalLiteral(keys[index]);
    }
    return list + ")";
}

// The single-key statement's column with the key beside it, for many keys at once.
CString CDataAccessCore::GetConfigurationDescsSql(const std::vector<CString> &configurations) const
{
    CString sql = IsSqlServer() ? CString(" SELECT tscfg220.ccfg, ISNULL(tscfg220.dsca,'') FROM tscfg220")
                                : " SELECT tscfg220.ccfg, NVL(tscfg220.dsca," + m_sqlN + "' ') FROM tscfg220";
    return sql + " WHERE tscfg220.ccfg IN " + NationalInList(configurations) + " ";
}

int CDataAccessCore::GetConfigurationDescs(const std::vector<CString> &configurations,
                                           BatchedKeyAnswers::Answers<CString> *answers)
{
    if (!BatchesKeyLookups())
        return 1;
    int ok = 1;
    for (const std::vector<CString> &batch : KeyBatches(configurations)) {
        ok &= Guarded(" GetConfigurationDescs: ", [&] {
            std::vector<std::pair<CString, CString>> rows;
            CAdoRecordsetPtr result = OpenQuery(GetConfigurationDescsSql(batch));
            for (; !result->IsEOF(); result->MoveNext())
                rows.emplace_back(result->GetText(0), result->GetText(1));
            result->Close();
            BatchedKeyAnswers::Answer(batch, rows, *answers);
        });
    }
    return ok;
}
