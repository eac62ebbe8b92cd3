#include "board/CToolTipFormatter.h"

#include "model/CServiceActivity.h"
#include "model/CServiceOrder.h"
#include "model/CServiceOrderList.h"
#include "model/CSpcPlan.h"
#include "model/ValueConversions.h"
#include "model/ViewMode.h"
#include "platform/ui/CResources.h"

#include <cstdio>

namespace {

CString Line(int labelId, const CString &value)
{
    return AfxLoadString(labelId) + " : " + value;
}

CString Line(const CString &label, const CString &value)
{
    return label + " : " + value;
}

// Two labels joined by a blank ("Object Location", "Downloaded Time").
CString Joined(int first, int second)
{
    return AfxLoadString(first) + " " + AfxLoadString(second);
}

CString Int(int value)
{
    return IntToString(value);
}

CString Duration(double value)
{
    return FloatToString(static_cast<float>(value));
}

CString Flag(int value)
{
    return BoolToYesNo(value);
}

// The zero day is no date a record holds: it shows nothing, as a null date does.
CString Date(const COleDateTime &date)
{
    if (date.GetOleDate() == 0.0)
        return CString();
    return OleDateTimeToDisplayString(date);
}

COleDateTime OrderDate(const CServiceOrder &order, CServiceOrderList *chartOrders)
{
    if (order.ordt.IsValid() || !chartOrders)
        return order.ordt;
    CServiceOrder probe;
    probe.orno = order.orno;
    return chartOrders->FindOrder(probe) ? probe.ordt : order.ordt;
}

} // namespace

CString CToolTipFormatter::FormatOrder(int id, const CServiceOrder &o, CServiceOrderList *chartOrders)
{
    switch (id) {
    case 0: return Line(59145, o.orno);
    case 1: return Line(59146, o.ccfg);
    case 2: return Line(59502, o.configurationDescription);
    case 3: return Line(59497, o.preferredEngineer);
    case 4: return Line(59150, o.nama);
    case 5: return Line(59147, o.namc);
    case 6: return Line(59149, o.hono);
    case 7: return Line(59148, o.name);
    case 8: return Line(59151, o.pstc);
    case 9: return Line(59152, o.project);
    case 10: return Line(59153, Date(OrderDate(o, chartOrders)));
    case 11: return Line(59154, OrderStatusToName(o.osta));
    case 12: return Line(59155, o.cwoc);
    case 13: return Line(59156, o.csar);
    case 14: return Line(59157, o.emno);
    case 15: return Line(59158, Flag(o.blyn));
    case 16: return Line(59160, Flag(o.ityn));
    case 17: return Line(59159, Flag(o.emer));
    case 18: return Line(59161, Duration(o.ordu));
    case 19: return Line(59162, Duration(o.tvdu));
    case 20: return Line(59163, Date(o.pstm));
    case 21: return Line(59164, Date(o.pftm));
    case 22: return Line(59165, Date(o.estm));
    case 23: return Line(59166, Date(o.lftm));
    case 24: return Line(59167, Flag(o.otim));
    case 25: return Line(59168, Flag(o.appo));
    case 26: return Line(59169, Flag(o.rsrp));
    case 27: return Line(59170, Date(o.ract));
    case 28: return Line(59171, Date(o.tstm));
    case 29: return Line(59172, Date(o.astm));
    case 30: return Line(59173, Date(o.aftm));
    case 31: return Line(59174, o.csco);
    case 32: return Line(59175, o.csqu);
    case 33: return Line(59176, o.stbp);
    case 34: return Line(59177, o.stna);
    case 35: return Line(59431, o.crit);
    default: return CString();
    }
}

CString CToolTipFormatter::FormatActivity(int id, const CServiceActivity &a, ViewMode viewMode)
{
    const bool engineerView = ShowsEngineerActivities(viewMode);
    // The object view's table is the engineer view's without the assignment line (id 2)
    // and the four acceptance times at its end.
    int field = id;
    if (engineerView) {
        if (id < 0 || id > LastEngineerActivityField)
            return CString();
    } else {
        if (id < 0 || id > LastObjectActivityField)
            return CString();
        field = id < 2 ? id : id + 1;
    }
    const CAddressBlock &shown = a.shownAddress;
    switch (field) {
    case 0: return Line(59178, a.orno);
    case 1: return Line(59179, Int(a.acln));
    case 2: return Line(59594, Int(a.asln));
    case 3: return Line(59181, a.dsca);
    case 4: return Line(59180, OrderStatusToName(a.asta));
    case 5: return Line(59182, a.crac);
    case 6: return Line(59183, a.cstp);
    case 7: return Line(59184, a.cagr);
    case 8: return Line(59185, a.ccfg);
    case 9: return Line(59502, a.configurationDescription);
    case 10: return Line(59186, a.crob);
    case 11: return Line(59503, a.objectDescription);
    case 12: return Line(59187, Int(a.oseq));
    case 13: return Line(59498, a.preferredEngineer);
    case 14: return Line(59188, a.ccll);
    case 15: return Line(59189, a.crtc);
    case 16: return Line(59190, Int(a.prpr));
    case 17: return Line(59191, Int(a.cupr));
    case 18: return Line(59192, Int(a.obpr));
    case 19: return Line(59193, a.cprl);
    case 20: return Line(59194, a.cstn);
    case 21: return Line(59195, a.skla);
    case 22: return Line(59196, a.sklb);
    case 23: return Line(59197, a.sklc);
    case 24: return Line(59198, Duration(a.acdu));
    case 25: return Line(59199, Flag(a.appo));
    case 26: return Line(59200, Date(engineerView ? a.pstm : a.activityPstm));
    case 27: return Line(59201, Date(engineerView ? a.pftm : a.activityPftm));
    case 28: return Line(59202, Date(a.estm));
    case 29: return Line(59203, Date(a.lftm));
    case 30: return Line(59204, Date(a.astm));
    case 31: return Line(59205, Date(a.aftm));
    case 32: return Line(Joined(59186, 59150), shown.nama);
    case 33: return Line(59177, a.stna);
    case 34: return Line(59147, shown.namc);
    case 35: return Line(59149, shown.hono);
    case 36: return Line(59148, shown.name);
    case 37: return Line(59151, shown.pstc);
    case 38: return Line(Joined(59590, 59595), Date(a.dltm));
    case 39: return Line(Joined(59591, 59595), Date(a.actm));
    case 40: return Line(Joined(59592, 59595), Date(a.jctm));
    case 41: return Line(Joined(59593, 59595), Date(a.rjtm));
    default: return CString();
    }
}

CString CToolTipFormatter::FormatPlanned(int id, const CSpcPlan &p)
{
    switch (id) {
    case 0: return Line(59318, p.ccfg);
    case 1: return Line(59319, p.crac);
    case 2: return Line(59320, Int(p.aseq));
    case 3: return Line(59321, p.dsca);
    case 4: return Line(59322, p.cagr);
    case 5: return Line(59323, p.cstp);
    case 6: return Line(59324, p.cwoc);
    case 7: return Line(59325, p.crob);
    case 8: return Line(59326, Int(p.oseq));
    case 9: return Line(59327, Date(p.esct));
    case 10: return Line(59328, Date(p.psct));
    case 11: return Line(59329, Date(p.pfct));
    case 12: return Line(59330, Date(p.lfct));
    case 13: return Line(59331, Duration(p.adur));
    case 14: return Line(59332, Duration(p.trtm));
    case 15: return Line(59333, p.skla);
    case 16: return Line(59334, p.sklb);
    case 17: return Line(59335, p.sklc);
    case 18: return Line(59336, p.orno);
    case 19: return Line(59337, Int(p.acln));
    case 20: return Line(59338, PlanStatusToName(p.stat));
    case 21: return Line(59339, Flag(p.appo));
    default: return CString();
    }
}

std::vector<int> CToolTipFormatter::ParseFieldList(const CString &list)
{
    std::vector<int> ids;
    const std::string text = list.Str();
    for (std::size_t at = 0; at < text.size(); at += 2)
        ids.push_back(StringToInt(CString(text.substr(at, 2).c_str())));
    return ids;
}
