#include "db/core/CDataAccessCore.h"

#include "model/CAvailabilityType.h"
#include "db/binding/CAvailabilityTypeBinding.h"
#include "model/CAvailabilityTypeList.h"
#include "db/binding/CCenterCodeBinding.h"
#include "model/CPairList.h"
#include "model/CPriorityTimeScale.h"
#include "db/binding/CPriorityTimeScaleBinding.h"
#include "model/CPriorityTimeScaleList.h"
#include "model/CResponseTime.h"
#include "db/binding/CResponseTimeBinding.h"
#include "model/CResponseTimeList.h"
#include "model/CServiceArea.h"
#include "db/binding/CServiceAreaBinding.h"
#include "model/CServiceAreaList.h"
#include "model/CServiceCenter.h"
#include "db/binding/CServiceCenterBinding.h"
#include "model/CServiceCenterList.h"
#include "model/CServiceType.h"
#include "db/binding/CServiceTypeBinding.h"
#include "model/CServiceTypeList.h"
#include "model/CSkill.h"
#include "db/binding/CSkillBinding.h"
#include "model/CSkillList.h"

int CDataAccessCore::LoadServiceTypes(CServiceTypeList *list)
{
    return Guarded(" LoadServiceTypes: ", [&] {
        CServiceTypeBinding binding;
        ForEachRow("SELECT * FROM tsmdm030", binding, [&] {
            CServiceType record;
            record.FromBinding(binding);
            list->AddServiceType(record);
        });
    });
}

int CDataAccessCore::LoadPriorityTimeScales(CPriorityTimeScaleList *list)
{
    return Guarded(" LoadPriorityTimeScales: ", [&] {
        CPriorityTimeScaleBinding binding;
        ForEachRow("SELECT * FROM tsclm024 ORDER BY sltt", binding, [&] {
            CPriorityTimeScale record;
            record.FromBinding(binding);
            list->AddTimeScale(record);
        });
    });
}

int CDataAccessCore::LoadResponseTimes(CResponseTimeList *list)
{
    return Guarded(" LoadResponseTimes: ", [&] {
        CResponseTimeBinding binding;
        ForEachRow("SELECT * FROM tsclm020", binding, [&] {
            CResponseTime record;
            record.FromBinding(binding);
            list->AddResponseTime(record);
        });
    });
}

int CDataAccessCore::LoadSkills(CSkillList *list)
{
    return Guarded(" LoadSkills: ", [&] {
        CSkillBinding binding;
        ForEachRow("SELECT * FROM tsmdm130 order by skll", binding, [&] {
            CSkill record;
            record.FromBinding(binding);
            list->AddSkill(record);
        });
    });
}

CString CDataAccessCore::LoadAvailabilityTypeSql() const
{
    if (IsSqlServer())
        return "SELECT * FROM tcccp001 WHERE EXISTS( SELECT tcccp030.ract FROM tcccp030 WHERE tcccp030.ract = "
               "tcccp001.ract) ORDER BY tcccp001.ract ";
    return "SELECT DISTINCT tcccp001.* FROM tcccp001, tcccp030 WHERE tcccp001.ract = tcccp030.ract ORDER BY "
           "tcccp001.ract ";
}

int CDataAccessCore::LoadAvailabilityType(CAvailabilityTypeList *list)
{
    return Guarded(" LoadAvailability Type: ", [&] {
        CAvailabilityTypeBinding binding;
        ForEachRow(LoadAvailabilityTypeSql(), binding, [&] {
            CAvailabilityType record;
            record.FromBinding(binding);
            list->AddType(record);
        });
    });
}

int CDataAccessCore::LoadServiceCenters(CServiceCenterList *list)
{
    return Guarded(" LoadServiceCenters: ", [&] {
        CServiceCenterBinding binding;
        ForEachRow("SELECT cwoc,dsca,wctp,cmwc FROM tsmdm100 order by cwoc", binding, [&] {
            CServiceCenter record;
            record.FromBinding(binding);
            list->AddCenter(record);
        });
    });
}

CString CDataAccessCore::LoadServiceCentersofEngineersSql(const CString &orderNumber) const
{
    return "SELECT DISTINCT cwoc FROM tsmdm140,tssoc206 WHERE tssoc206.orno = " + NationalLiteral(orderNumber)
        + " AND tssoc206.emno = tsmdm140.emno";
}

int CDataAccessCore::LoadServiceCentersofEngineers(CString orderNumber, CPairList *list)
{
    return Guarded(" LoadServiceCentersofEngineers: ", [&] {
        CCenterCodeBinding binding;
        ForEachRow(LoadServiceCentersofEngineersSql(orderNumber), binding, [&] {
            CPair pair;
            pair.text = binding.cwocStatus == BindStatus::Ok ? binding.cwoc : CString();
            list->AddTail(pair);
        });
    });
}

int CDataAccessCore::LoadServiceAreas(CServiceAreaList *list)
{
    return Guarded(" LoadServiceAreas: ", [&] {
        CServiceAreaBinding binding;
        ForEachRow("SELECT csar, dsca,artp,cmsa,cwoc FROM tsmdm105 order by csar", binding, [&] {
            CServiceArea record;
            record.FromBinding(binding);
            list->AddArea(record);
        });
    });
}
