#include "db/core/CDataAccessCore.h"

#include "model/CConfiguration.h"
#include "db/binding/CConfigurationBinding.h"
#include "model/CConfigurationList.h"
#include "model/CServiceActivity.h"
#include "model/CServiceObject.h"
#include "db/binding/CServiceObjectBinding.h"
#include "model/CServiceObjectList.h"
#include "model/CUserSettings.h"
#include "model/ValueConversions.h"

CString CDataAccessCore::LoadConfigurationsSql(CUserSettings settings) const
{
    return "SELECT tscfg220.* FROM tscfg220 WHERE 1 = 1 " + CentreAreaTerms(settings, "tscfg220") + " ORDER BY ccfg ";
}

int CDataAccessCore::LoadConfigurations(CUserSettings settings, CConfigurationList *list)
{
    return Guarded(" LoadConfigurations: ", [&] {
        CConfigurationBinding binding;
        ForEachRow(LoadConfigurationsSql(settings), binding, [&] {
            CConfiguration record;
            record.FromBinding(binding);
            list->AddConfiguration(record);
        });
    });
}

CString CDataAccessCore::LoadObjectsSql(const CConfiguration &configuration) const
{
    return "SELECT tscfg200.* FROM tscfg200, tscfg220 WHERE tscfg220.ccfg = tscfg200.ccfg AND "
           "tscfg200.ccfg = "
        + NationalLiteral(configuration.ccfg);
}

int CDataAccessCore::LoadObjects(CUserSettings, CConfiguration configuration, CServiceObjectList *list)
{
    return Guarded(" LoadObjects: ", [&] {
        CServiceObjectBinding binding;
        ForEachRow(LoadObjectsSql(configuration), binding, [&] {
            CServiceObject record;
            record.FromBinding(binding);
            list->AddObject(record);
        });
    });
}

CString CDataAccessCore::GetObjectDescSql(const CServiceActivity &activity) const
{
    return " SELECT tscfg200.dsca FROM tscfg200 WHERE  tscfg200.ccfg = " + NationalLiteral(activity.ccfg)
        + " AND  tscfg200.crob = " + NationalLiteral(activity.crob) + " AND  tscfg200.oseq = "
        + IntToString(activity.oseq);
}

int CDataAccessCore::GetObjectDesc(CServiceActivity activity, CString *description)
{
    return Guarded(" GetObjectDesc: ", [&] {
        CAdoRecordsetPtr rows = OpenQuery(GetObjectDescSql(activity));
        const CString text = rows->GetText(0);
        rows->Close();
        *description = text;
    });
}

CString CDataAccessCore::GetConfigurationDescSql(const CString &configuration) const
{
    CString sql = IsSqlServer() ? CString(" SELECT ISNULL(tscfg220.dsca,'') FROM tscfg220")
                                : " SELECT NVL(tscfg220.dsca," + m_sqlN + "' ') FROM tscfg220";
    return sql + " WHERE tscfg220.ccfg = " + NationalLiteral(configuration) + " ";
}

int CDataAccessCore::GetConfigurationDesc(CString configuration, CString *description)
{
    CString trimmed = configuration;
    if (trimmed.TrimLeft().IsEmpty()) {
        description->Empty();
        return 1;
    }
    int found = 0;
    const int ran = Guarded(" GetConfigurationDesc: ", [&] {
        CAdoRecordsetPtr rows = OpenQuery(GetConfigurationDescSql(configuration));
        if (rows->IsEOF()) {
            rows->Close();
            return;
        }
        const CString text = rows->GetText(0);
        rows->Close();
        *description = text;
        found = 1;
    });
    return ran && found;
}
