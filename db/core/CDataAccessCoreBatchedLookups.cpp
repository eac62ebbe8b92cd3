#include "db/core/CDataAccessCore.h"

#include "db/binding/CCalendarLineBinding.h"
#include "model/CCalendarLine.h"

#include <set>

bool CDataAccessCore::BatchesKeyLookups() const
{
    if (!m_pConnection)
        return false;
    const SqlEngine engine = m_pConnection->GetEngine();
    return engine == SqlEngine::SQLite || engine == SqlEngine::PostgreSQL;
}

std::vector<std::vector<CString>> CDataAccessCore::KeyBatches(const std::vector<CString> &keys, std::size_t size)
{
    std::vector<std::vector<CString>> batches;
    std::set<std::string> seen;
    for (const CString &key : keys) {
        CString trimmed = key;
        if (trimmed.TrimLeft().IsEmpty() || !seen.insert(key.Str()).second)
            continue;
        if (batches.empty() || batches.back().size() == size)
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

// The single-key statement with the calendar condition widened to the list; the further sort
// keys only fix the order of lines the single statement leaves tied.
CString CDataAccessCore::LoadCalendarLinesOfCalendarsSql(const std::vector<CString> &calendars,
                                                         const CUserSettings &settings, const COleDateTime &from,
                                                         const COleDateTime &to) const
{
    return " SELECT ccal, ract, ustm, uftm, ahrs FROM tcccp030 WHERE tcccp030.ccal IN " + NationalInList(calendars)
        + CalendarLinesWindowSql(settings, from, to)
        + " ORDER BY tcccp030.ccal, tcccp030.ract, tcccp030.ustm, tcccp030.uftm, tcccp030.ahrs ";
}

int CDataAccessCore::LoadCalendarLinesOfCalendars(const std::vector<CString> &calendars,
                                                  const CUserSettings &settings, const COleDateTime &from,
                                                  const COleDateTime &to,
                                                  BatchedKeyAnswers::RowAnswers<CCalendarLine> *answers)
{
    if (!BatchesKeyLookups())
        return 1;
    int ok = 1;
    for (const std::vector<CString> &batch : KeyBatches(calendars)) {
        ok &= Guarded(" LoadCalendarLinesOfCalendars: ", [&] {
            std::vector<std::pair<CString, CCalendarLine>> rows;
            CCalendarLineBinding binding;
            CAdoRecordsetPtr result = OpenQuery(LoadCalendarLinesOfCalendarsSql(batch, settings, from, to));
            rows.reserve(static_cast<std::size_t>(result->GetRecordCount()));
            result->Bind(binding);
            // The key as stored, not as the binding's width keeps it.
            for (; !result->IsEOF(); result->MoveNext()) {
                CCalendarLine line;
                line.FromBinding(binding);
                rows.emplace_back(result->GetText(0), std::move(line));
            }
            result->Close();
            BatchedKeyAnswers::AnswerRows(batch, rows, *answers);
        });
    }
    return ok;
}
