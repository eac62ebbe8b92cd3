#include "db/core/CDataAccessCore.h"

#include "db/core/CTransactionScope.h"
#include "model/CCursorStringList.h"
#include "db/binding/CSettingCodeBinding.h"
#include "model/CUserSettings.h"
#include "db/binding/CUserSettingsBinding.h"

namespace {

constexpr int SettingsTables = 3;

} // namespace

int CDataAccessCore::LoadSettingCodeList(CCursorStringList *list)
{
    return Guarded(" LoadSettingCodeList: ", [&] {
        CSettingCodeBinding binding;
        ForEachRow("SELECT seco FROM tslmt001", binding, [&] { list->AddTail(binding.seco); });
    });
}

int CDataAccessCore::LoadSettingCodeDetails(CString code, CUserSettings *settings)
{
    return Guarded(" LoadSettingCodeDetails: ", [&] {
        CUserSettingsBinding binding;
        CAdoRecordsetPtr rows = OpenQuery(LoadSettingCodeDetailsSql(code));
        rows->Bind(binding);
        // A code list or colour map longer than its column comes without its cut-off
        // last entry (the record's FromBinding drops it).
        if (!rows->IsEOF())
            settings->FromBinding(binding);
        rows->Close();
    });
}

// The three rows are inserted together or not at all.
bool CDataAccessCore::Insert(CUserSettings settings)
{
    return Guarded(" Insert: ", [&] {
        CTransactionScope transaction(*this);
        for (int table = 1; table <= SettingsTables; ++table)
            ExecuteCommand(InsertSettingsSql(table, settings, " Insert: "));
        transaction.Commit();
    });
}

// The three rows are rewritten together or not at all. Settings writes carry long texts, so
// from the first one on every statement gets four times the login's command time-out.
// A code that lacks its row in one of the tables (deleted meanwhile, or never stored
// whole) is not saved: the answer is false and nothing is written, so that a caller never
// takes an unsaved record for a stored one.
bool CDataAccessCore::Update(CUserSettings settings)
{
    bool stored = false;
    const int ran = Guarded(" Update: ", [&] {
        Connection().PutCommandTimeout(4L * m_commandTimeout);
        CTransactionScope transaction(*this);
        for (int table = 1; table <= SettingsTables; ++table) {
            long rows = 0;
            Connection().Execute(UpdateSettingsSql(table, settings, " Update: "), &rows);
            if (rows == 0) {
                LogMessage(" Update: ", CString::Formatted("tslmt00%d holds no row of the settings code ", table)
                                            + settings.seco);
                return; // the scope rolls back what the earlier tables took
            }
        }
        transaction.Commit();
        stored = true;
    });
    return ran == 1 && stored;
}

int CDataAccessCore::UpdateToolTipFields(CUserSettings settings)
{
    return Guarded(" Update: ", [&] { ExecuteCommand(UpdateToolTipFieldsSql(settings)); });
}

bool CDataAccessCore::Delete(CString code)
{
    return DeleteSettings(code, " Delete: ");
}

bool CDataAccessCore::DeleteSettingRows(CUserSettings settings)
{
    return DeleteSettings(settings.seco, " DeleteSettingRows: ");
}

// The rows of a code in the three tables go together or stay together.
bool CDataAccessCore::DeleteSettings(const CString &code, const char *logName)
{
    return Guarded(logName, [&] {
        CTransactionScope transaction(*this);
        for (int table = 1; table <= SettingsTables; ++table)
            ExecuteCommand(DeleteSettingsSql(table, code));
        transaction.Commit();
    });
}
