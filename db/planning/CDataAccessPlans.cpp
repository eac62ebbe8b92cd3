// Planned activities (tsspc200): the loaders of the two planned-activity views and the write.

#include "db/planning/CDataAccess.h"

#include "db/planning/ColumnTexts.h"
#include "model/CConfiguration.h"
#include "db/binding/CSpcPlanBinding.h"
#include "model/CSpcPlanList.h"
#include "model/CUserSettings.h"
#include "model/ValueConversions.h"

namespace {

constexpr const char *LoadSPCPlansLog = " LoadSPCPlans: ";
constexpr const char *LoadSPCPlansByObjectsLog = " LoadSPCPlansByObjects: ";
constexpr const char *UpdateLog = " Update: ";
constexpr const char *GetPlanLog = " GetPlan: ";

// The texts of the plan's statement (configuration, activity code and number are its key;
// the order number here is the plan's link to an order, a value like any other).
const ColumnTexts::Column<CSpcPlan> PlanTexts[] = {
    {"tsspc200.dsca", 30, &CSpcPlan::dsca}, {"tsspc200.cagr", 3, &CSpcPlan::cagr},
    {"tsspc200.cstp", 3, &CSpcPlan::cstp},  {"tsspc200.cwoc", 6, &CSpcPlan::cwoc},
    {"tsspc200.crob", 50, &CSpcPlan::crob}, {"tsspc200.skla", 4, &CSpcPlan::skla},
    {"tsspc200.sklb", 4, &CSpcPlan::sklb},  {"tsspc200.sklc", 4, &CSpcPlan::sklc},
    {"tsspc200.orno", 9, &CSpcPlan::orno},
};

bool AnyPlanCategory(const CUserSettings &s)
{
    return s.vfrp || s.vrlp || s.vfip || s.vtrp || s.vcmp;
}

} // namespace

namespace {

// The conditions shared by both loaders after their select part.
struct PlanFilter
{
    bool sqlServer;
    bool byObject;
    CString sqlN;
};

CString PlanStatusGroup(const CUserSettings &s, const PlanFilter &f)
{
    const CString noOrder = f.sqlServer ? CString("tsspc200.orno = '' ")
                                        : "(tsspc200.orno = " + f.sqlN + "' ' OR tsspc200.orno IS NULL)) ";
    CString terms[5];
    terms[0] = " tsspc200.stat = 5 ";
    terms[1] = f.sqlServer ? CString(" ( tsspc200.stat = 10 AND tsspc200.orno = '' ) ")
                           : " ( tsspc200.stat = 10 AND " + noOrder;
    if (!f.byObject)
        terms[2] = " ( tsspc200.stat = 15) ";
    else
        terms[2] = f.sqlServer ? CString(" ( tsspc200.stat = 15 AND tsspc200.orno = '' ) ")
                               : " ( tsspc200.stat = 15 AND " + noOrder;
    const CString transferredExists = f.byObject && f.sqlServer
        ? CString(" tsspc200.orno <> '' AND EXISTS ( SELECT * FROM tssoc210 WHERE tssoc210.orno ")
            + " = tsspc200.orno AND tssoc210.acln = tsspc200.acln AND tssoc210.asta < 20) "
        : CString(" EXISTS ( SELECT * FROM tssoc210 WHERE tssoc210.orno = ")
            + "tsspc200.orno AND tssoc210.acln = tsspc200.acln AND tssoc210.asta < 20) ";
    if (f.sqlServer)
        terms[3] = f.byObject ? transferredExists : " tsspc200.orno <> '' AND" + transferredExists;
    else
        terms[3] = " tsspc200.orno <> " + f.sqlN + "' ' AND" + transferredExists;
    terms[4] = CString(" EXISTS ( SELECT * FROM tssoc210 WHERE tssoc210.orno = tsspc200.orno AND ")
        + " tssoc210.acln = tsspc200.acln AND tssoc210.asta >= 20) ";
    const unsigned char flags[5] = {s.vfrp, s.vrlp, s.vfip, s.vtrp, s.vcmp};
    CString group = " AND (";
    bool first = true;
    for (int i = 0; i < 5; ++i) {
        if (!flags[i])
            continue;
        if (!first)
            group += " OR ";
        first = false;
        group += terms[i];
    }
    return group + " )";
}

} // namespace

CString CDataAccess::LoadSPCPlansSql(CUserSettings settings, const COleDateTime &from, const COleDateTime &to) const
{
    if (!AnyPlanCategory(settings))
        return CString();
    const bool sqlServer = IsSqlServer();
    CString sql = sqlServer ? CString(" SELECT tsspc200.* , tssoc210.asta FROM tsspc200 LEFT JOIN tssoc210 ON ")
            + "(tssoc210.orno = tsspc200.orno AND tssoc210.acln = tsspc200.acln), tscfg220 "
            + "WHERE tsspc200.ccfg = tscfg220.ccfg "
                            : CString(" SELECT tsspc200.* , tssoc210.asta FROM tsspc200, tssoc210, tscfg220 WHERE ")
            + "(tssoc210.orno (+)= tsspc200.orno AND tssoc210.acln (+)= tsspc200.acln) AND "
            + " tsspc200.ccfg = tscfg220.ccfg ";
    sql += CentreAreaTerms(settings, "tscfg220");
    sql += PlanStatusGroup(settings, PlanFilter{sqlServer, false, m_sqlN});
    sql += DayWindow("tsspc200.psct", from, to);
    return sql + " ORDER BY tsspc200.ccfg, tsspc200.psct ";
}

CString CDataAccess::LoadSPCPlansByObjectsSql(CUserSettings settings, const CConfiguration &configuration,
                                              const COleDateTime &from, const COleDateTime &to) const
{
    if (!AnyPlanCategory(settings))
        return CString();
    const bool sqlServer = IsSqlServer();
    CString sql = sqlServer
        ? CString(" SELECT tsspc200.* ,tssoc210.asta FROM tsspc200 LEFT JOIN tssoc210 ON (tssoc210.orno = ")
            + "tsspc200.orno AND tssoc210.acln = tsspc200.acln), tscfg220 WHERE tscfg220.ccfg = "
            + "tsspc200.ccfg AND tsspc200.ccfg = '" + EscapeQuotes(configuration.ccfg) + "' "
        : CString(" SELECT tsspc200.* ,tssoc210.asta FROM tsspc200, tssoc210, tscfg220 WHERE (tssoc210.orno (+)= ")
            + "tsspc200.orno AND tssoc210.acln (+)= tsspc200.acln) AND tscfg220.ccfg = "
            + "tsspc200.ccfg AND tsspc200.ccfg = " + NationalLiteral(configuration.ccfg) + " ";
    sql += CentreAreaTerms(settings, "tscfg220");
    sql += PlanStatusGroup(settings, PlanFilter{sqlServer, true, m_sqlN});
    sql += DayWindow("tsspc200.psct", from, to);
    return sql + "ORDER BY tsspc200.crob, tsspc200.oseq, tsspc200.psct ";
}

int CDataAccess::LoadSPCPlans(CUserSettings settings, CSpcPlanList *plans, COleDateTime from, COleDateTime to)
{
    return LoadRecords(LoadSPCPlansLog, LoadSPCPlansSql(settings, from, to), &CSpcPlan::FromBinding,
                       [&](const CSpcPlan &plan) { plans->AddPlan(plan); });
}

int CDataAccess::LoadSPCPlansByObjects(CUserSettings settings, CConfiguration configuration, CSpcPlanList *plans,
                                       COleDateTime from, COleDateTime to)
{
    return LoadRecords(LoadSPCPlansByObjectsLog, LoadSPCPlansByObjectsSql(settings, configuration, from, to),
                       &CSpcPlan::FromBinding, [&](const CSpcPlan &plan) { plans->AddPlan(plan); });
}

int CDataAccess::GetPlan(CSpcPlan &plan)
{
    const CString keys = " tsspc200.ccfg = " + NationalLiteral(plan.ccfg) + " AND tsspc200.crac = "
        + NationalLiteral(plan.crac) + " AND tsspc200.aseq = " + IntToString(plan.aseq);
    const CString sql = IsSqlServer()
        ? CString(" SELECT tsspc200.* , tssoc210.asta FROM tsspc200 LEFT JOIN tssoc210 ON ")
            + "(tssoc210.orno = tsspc200.orno AND tssoc210.acln = tsspc200.acln) WHERE" + keys
        : CString(" SELECT tsspc200.* , tssoc210.asta FROM tsspc200, tssoc210 WHERE ")
            + "(tssoc210.orno (+)= tsspc200.orno AND tssoc210.acln (+)= tsspc200.acln) AND" + keys;
    int found = 0;
    const int ok = Guarded(GetPlanLog, [&] {
        CSpcPlanBinding row;
        ForEachRow(sql, row, [&] {
            if (found)
                return;
            plan.FromBinding(row);
            found = 1;
        });
    });
    return ok ? found : 0;
}

CString CDataAccess::UpdatePlanSql(CSpcPlan p) const
{
    p.dsca.TrimRight();
    auto text = [&](const char *fragment, const CString &value) { return fragment + NationalLiteral(value) + ","; };
    auto date = [&](const char *fragment, const COleDateTime &value) {
        return fragment + TimestampLiteral(value) + ",";
    };
    return CString(" UPDATE tsspc200 SET ") + text(" tsspc200.dsca = ", p.dsca) + text(" tsspc200.cagr = ", p.cagr)
        + text(" tsspc200.cstp = ", p.cstp) + text(" tsspc200.cwoc = ", p.cwoc) + text(" tsspc200.crob = ", p.crob)
        + " tsspc200.oseq = " + IntToString(p.oseq) + "," + date(" tsspc200.esct = ", p.esct)
        + date(" tsspc200.psct = ", p.psct) + date(" tsspc200.pfct = ", p.pfct) + date(" tsspc200.lfct = ", p.lfct)
        + " tsspc200.adur = " + DurationToString(p.adur) + ","
        + " tsspc200.trtm = " + DurationToString(p.trtm) + "," + text(" tsspc200.skla = ", p.skla)
        + text(" tsspc200.sklb = ", p.sklb) + text(" tsspc200.sklc = ", p.sklc) + text(" tsspc200.orno = ", p.orno)
        + " tsspc200.acln = " + IntToString(p.acln) + "," + " tsspc200.stat = " + IntToString(p.stat) + ","
        + " tsspc200.appo = " + FlagText(p.appo) + " WHERE tsspc200.ccfg= " + NationalLiteral(p.ccfg)
        + " AND tsspc200.crac= " + NationalLiteral(p.crac) + " AND tsspc200.aseq= " + IntToString(p.aseq);
}

int CDataAccess::Update(CSpcPlan plan)
{
    bool found = false;
    const int ok = Transacted(UpdateLog, [&] {
        CAdoRecordsetPtr rows = OpenQuery("SELECT * FROM tsspc200 WHERE tsspc200.ccfg= " + NationalLiteral(plan.ccfg)
                                          + " AND tsspc200.crac= " + NationalLiteral(plan.crac)
                                          + " AND tsspc200.aseq= " + IntToString(plan.aseq));
        if (rows->IsEOF())
            return;
        found = true;
        // The description is stored without trailing blanks; only what is left counts.
        plan.dsca.TrimRight();
        ColumnTexts::FitAll(plan, PlanTexts, [&](const CString &message) { LogMessage(UpdateLog, message); });
        ExecuteCommand(UpdatePlanSql(plan));
        rows->Close();
    });
    return ok && found ? 1 : 0;
}
