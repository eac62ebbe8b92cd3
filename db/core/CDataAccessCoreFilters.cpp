#include "db/core/CDataAccessCore.h"

#include "db/core/CTransactionScope.h"
#include "db/core/TextLimits.h"
#include "model/CFilter.h"
#include "db/binding/CFilterBinding.h"
#include "model/CFilterCondition.h"
#include "db/binding/CFilterConditionBinding.h"
#include "model/CFilterConditionCopyList.h"
#include "model/CFilterConditionList.h"
#include "model/CFilterList.h"
#include "model/CUserSettings.h"
#include "model/ValueConversions.h"

namespace {

constexpr const char *InsertUpdateFilterLog = " InsertUpdateFilter: ";
constexpr const char *UpdateFilterConditionsLog = " UpdateFilterConditions: ";
constexpr int FilterTextLimit = 30; // characters of Filters.fltr and FilterConditions.valu

} // namespace

CString CDataAccessCore::LoadFiltersSql(const CString &settingsCode, int view) const
{
    return "SELECT cflt,fltr FROM Filters WHERE seco= " + NationalLiteral(settingsCode) + " AND tviw="
        + IntToString(view) + " ORDER BY cflt ASC";
}

int CDataAccessCore::LoadFilters(CUserSettings settings, CFilterList *list, int view)
{
    list->RemoveAll();
    return Guarded(" LoadFilters: ", [&] {
        CFilterBinding binding;
        ForEachRow(LoadFiltersSql(settings.seco, view), binding, [&] {
            CFilter filter;
            filter.FromBinding(binding);
            list->Add(filter);
        });
    });
}

CString CDataAccessCore::LoadFilterConditionsSql(int filterId) const
{
    return "SELECT seqn,cfld,oper,valu FROM FilterConditions WHERE cflt=" + IntToString(filterId);
}

int CDataAccessCore::LoadFilterConditions(CFilter filter, CFilterConditionList *list)
{
    return Guarded(" LoadFilterConditions: ", [&] {
        CFilterConditionBinding binding;
        ForEachRow(LoadFilterConditionsSql(filter.cflt), binding, [&] {
            CFilterCondition condition;
            condition.FromBinding(binding);
            list->Add(condition);
        });
    });
}

CString CDataAccessCore::FilterNameSql(const CString &settingsCode, int view, const CString &name) const
{
    return "SELECT cflt FROM Filters WHERE fltr = " + NationalLiteral(name) + " AND seco = "
        + NationalLiteral(settingsCode) + " AND tviw = " + IntToString(view);
}

// The new filter's id comes from its own insert, never from a look-up by name, so that a
// planner cannot be handed the id of another planner's filter of the same name:
// - SQL Server: the insert hands it back with OUTPUT INSERTED.cflt;
// - PostgreSQL (SQL Server statements through the dialect bridge): RETURNING cflt;
// - SQLite: its driver returns no rows from an insert, so the id is the connection's
//   last_insert_rowid() read right after it (under the access lock, in the same transaction);
// - Oracle: the id is drawn from the sequence Filters_cflt first and inserted with the row.
CString CDataAccessCore::InsertFilterSql(const CString &settingsCode, int view, const CString &name,
                                         int filterId) const
{
    const CString values = NationalLiteral(settingsCode) + ", " + IntToString(view) + " , " + NationalLiteral(name);
    if (!IsSqlServer())
        return "INSERT INTO Filters (cflt,seco,tviw,fltr)  VALUES ( " + IntToString(filterId) + ", " + values + ")";
    const SqlEngine engine = m_pConnection ? m_pConnection->GetEngine() : SqlEngine::Other;
    if (engine == SqlEngine::SQLite)
        return "INSERT INTO Filters (seco,tviw,fltr)  VALUES ( " + values + ")";
    if (engine == SqlEngine::PostgreSQL)
        return "INSERT INTO Filters (seco,tviw,fltr)  VALUES ( " + values + ") RETURNING cflt";
    return "INSERT INTO Filters (seco,tviw,fltr)  OUTPUT INSERTED.cflt VALUES ( " + values + ")";
}

CString CDataAccessCore::NextFilterIdSql()
{
    return "SELECT Filters_cflt.NEXTVAL FROM DUAL";
}

int CDataAccessCore::InsertFilterRow(const CString &settingsCode, int view, const CString &name)
{
    int filterId = 0;
    if (IsSqlServer() && Connection().GetEngine() == SqlEngine::SQLite) {
        ExecuteCommand(InsertFilterSql(settingsCode, view, name, 0));
        CAdoRecordsetPtr rows = OpenQuery("SELECT last_insert_rowid()");
        filterId = rows->GetInt(0);
        rows->Close();
    } else if (IsSqlServer()) {
        CAdoRecordsetPtr rows = OpenQuery(InsertFilterSql(settingsCode, view, name, 0));
        filterId = rows->GetInt(0);
        rows->Close();
    } else {
        CAdoRecordsetPtr rows = OpenQuery(NextFilterIdSql());
        filterId = rows->GetInt(0);
        rows->Close();
        ExecuteCommand(InsertFilterSql(settingsCode, view, name, filterId));
    }
    if (filterId <= 0)
        throw CAdoException("HY000", "The new filter got no positive id");
    return filterId;
}

CString CDataAccessCore::RenameFilterSql(int filterId, const CString &name) const
{
    return "UPDATE Filters SET fltr = " + NationalLiteral(name) + " " + " WHERE cflt = " + IntToString(filterId);
}

int CDataAccessCore::InsertUpdateFilter(CString settingsCode, int view, CFilter *filter, int newFilter)
{
    filter->fltr.Trim();
    if (TextLimits::CharacterCount(filter->fltr) > FilterTextLimit) {
        filter->fltr = TextLimits::CutToCharacters(filter->fltr, FilterTextLimit).TrimRight();
        LogMessage(InsertUpdateFilterLog, "fltr cut to its 30 characters: " + filter->fltr);
    }
    // A refused name is no failure: the check runs before the transaction, so that a
    // caller's transaction around this call is not rolled back for it.
    if (newFilter != 0 && AnotherFilterWithSameNameExists(settingsCode, view, filter) == 1)
        return -1;
    try {
        CTransactionScope transaction(*this);
        if (newFilter != 0) {
            const int filterId = InsertFilterRow(settingsCode, view, filter->fltr);
            transaction.Commit();
            filter->cflt = filterId;
        } else {
            ExecuteCommand(RenameFilterSql(filter->cflt, filter->fltr));
            transaction.Commit();
        }
        return 0;
    } catch (const CAdoException &error) {
        LogFailure(InsertUpdateFilterLog, error);
        return -2;
    }
}

int CDataAccessCore::AnotherFilterWithSameNameExists(CString settingsCode, int view, CFilter *filter)
{
    filter->fltr.Trim();
    int exists = 1; // a name that cannot be looked up counts as taken
    Guarded(" AnotherFilterWithSameNameExists: ", [&] {
        CAdoRecordsetPtr rows = OpenQuery(FilterNameSql(settingsCode, view, filter->fltr));
        const bool found = !rows->IsEOF() && rows->GetInt(0) > 0;
        rows->Close();
        exists = found ? 1 : 0;
    });
    return exists;
}

CString CDataAccessCore::DeleteFilterConditionsSql(int filterId) const
{
    return "DELETE FROM FilterConditions WHERE cflt = " + IntToString(filterId);
}

CString CDataAccessCore::DeleteFilterSql(int filterId) const
{
    return "DELETE FROM Filters WHERE cflt = " + IntToString(filterId);
}

int CDataAccessCore::DeleteFilterAndConditions(CFilter filter)
{
    return Guarded(" DeleteFilterAndConditions: ", [&] {
        CTransactionScope transaction(*this);
        ExecuteCommand(DeleteFilterConditionsSql(filter.cflt));
        ExecuteCommand(DeleteFilterSql(filter.cflt));
        transaction.Commit();
    });
}

CString CDataAccessCore::InsertFilterConditionSql(int filterId, int sequence, int field, int op,
                                                  const CString &value) const
{
    return "INSERT INTO FilterConditions (cflt,seqn,cfld,oper,valu)  VALUES ( " + IntToString(filterId) + " , "
        + IntToString(sequence) + " , " + IntToString(field) + " , " + IntToString(op) + " , "
        + NationalLiteral(value) + ")";
}

// The old conditions are replaced only when every new one is stored.
int CDataAccessCore::UpdateFilterConditions(CFilter filter, CFilterConditionCopyList conditions)
{
    return Guarded(UpdateFilterConditionsLog, [&] {
        CTransactionScope transaction(*this);
        ExecuteCommand(DeleteFilterConditionsSql(filter.cflt));
        CFilterCondition condition;
        for (int more = conditions.GetFirst(&condition); more; more = conditions.GetNext(&condition)) {
            CString value = condition.valu;
            if (TextLimits::CharacterCount(value) > FilterTextLimit) {
                value = TextLimits::CutToCharacters(value, FilterTextLimit);
                LogMessage(UpdateFilterConditionsLog, "valu cut to its 30 characters: " + value);
            }
            ExecuteCommand(
                InsertFilterConditionSql(filter.cflt, condition.seqn, condition.cfld, condition.oper, value));
        }
        transaction.Commit();
    });
}
