// The typed operations of CErpServiceSession that open a screen of the ERP
// client for a configuration or an engineer. Their return value is handed
// back; nothing is read from the answer. Opening a screen is not repeated
// once the call may have reached the client.

#include "erp/CErpServiceSession.h"

#include "erp/CErpCallText.h"

CString CErpServiceSession::ShowObjects(CConfiguration configuration)
{
    return RunWithoutOutputs("vodeveve400021.show.objects(%d,\"%s\")",
                             {CErpCallArgument::Whole(GetCompany()), CErpCallArgument::Text(configuration.ccfg)});
}

CString CErpServiceSession::ShowConfigurationDetails(CConfiguration configuration)
{
    return RunWithoutOutputs("vodeveve400021.show.configuration.details(%d,\"%s\")",
                             {CErpCallArgument::Whole(GetCompany()), CErpCallArgument::Text(configuration.ccfg)});
}

CString CErpServiceSession::ShowSkillsByEngineer(CServiceEmployee engineer)
{
    return RunWithoutOutputs("vodeveve400021.show.skills.by.engineer(%d,\"%s\")",
                             {CErpCallArgument::Whole(GetCompany()), CErpCallArgument::Text(engineer.emno)});
}

CString CErpServiceSession::ShowHoursAccountingByEmployee(CServiceEmployee engineer)
{
    return RunWithoutOutputs("vodeveve400021.show.hoursaccounting.by.emno(%d,\"%s\")",
                             {CErpCallArgument::Whole(GetCompany()), CErpCallArgument::Text(engineer.emno)});
}
