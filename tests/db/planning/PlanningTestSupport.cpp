#include "PlanningTestSupport.h"

#include "db/binding/CAssignedActivityBinding.h"
#include "db/binding/COrderJoinedBinding.h"
#include "model/CServiceActivityList.h"
#include "model/CServiceOrderList.h"

CServiceActivityList PlanningProbe::ReadJoinedActivities(const CString &sql)
{
    CServiceActivityList activities;
    CAssignedActivityBinding row;
    ForEachRow(sql, row, [&] {
        CServiceActivity activity;
        activity.FromAssignedBinding(row);
        activities.AddActivity(activity);
    });
    return activities;
}

CServiceOrderList PlanningProbe::ReadJoinedOrders(const CString &sql)
{
    CServiceOrderList orders;
    COrderJoinedBinding row;
    ForEachRow(sql, row, [&] {
        CServiceOrder order;
        order.FromJoinedBinding(row);
        orders.AddOrder(order);
    });
    return orders;
}

COleDateTime Day(int year, int month, int day)
{
    return COleDateTime(year, month, day, 0, 0, 0);
}

COleDateTime At(int year, int month, int day, int hour, int minute, int second)
{
    return COleDateTime(year, month, day, hour, minute, second);
}

std::vector<std::string> OrderKeys(const CServiceOrderList &orders)
{
    std::vector<std::string> keys;
    for (POSITION pos = orders.GetHeadPosition(); pos;)
        keys.push_back(orders.GetNext(pos).orno.Str());
    return keys;
}

std::vector<std::string> ActivityKeys(const CServiceActivityList &activities, bool withLine)
{
    std::vector<std::string> keys;
    for (POSITION pos = activities.GetHeadPosition(); pos;) {
        const CServiceActivity &activity = activities.GetNext(pos);
        std::string key = activity.orno.Str() + "/" + std::to_string(activity.acln);
        if (withLine)
            key += "/" + std::to_string(activity.asln);
        keys.push_back(key);
    }
    return keys;
}

std::multiset<std::string> AsSet(const std::vector<std::string> &keys)
{
    return std::multiset<std::string>(keys.begin(), keys.end());
}

namespace {

std::string DateText(const COleDateTime &date)
{
    return date.Format("%Y-%m-%d %H:%M:%S").Str() + " ";
}

} // namespace

std::string OrderRowText(const CServiceOrder &o)
{
    return o.orno.Str() + " " + o.ccfg.Str() + " " + DateText(o.ordt) + std::to_string(o.osta) + " " + o.cwoc.Str()
        + " " + o.csar.Str() + " " + o.emno.Str() + " " + std::to_string(o.blyn) + std::to_string(o.emer)
        + std::to_string(o.ityn) + " " + o.crit.Str() + " " + std::to_string(o.ordu) + " " + std::to_string(o.tvdu)
        + " " + DateText(o.pstm) + DateText(o.pftm) + DateText(o.estm) + DateText(o.lftm) + std::to_string(o.otim)
        + std::to_string(o.appo) + std::to_string(o.rsrp) + " " + DateText(o.ract) + DateText(o.tstm)
        + DateText(o.astm) + DateText(o.aftm) + o.stna.Str() + " " + o.lcad.Str() + " " + o.nama.Str() + " "
        + o.name.Str() + " " + o.pstc.Str() + " " + o.namc.Str() + " " + o.hono.Str() + " " + o.csco.Str() + " "
        + o.csqu.Str() + " " + o.stbp.Str() + " " + o.configurationDescription.Str() + " " + o.tecaName.Str() + " "
        + o.tecbName.Str() + " " + o.tecrName.Str() + " " + o.objectEngineerName.Str();
}

std::multiset<std::string> OrderRowTexts(const CServiceOrderList &orders)
{
    std::multiset<std::string> texts;
    for (POSITION pos = orders.GetHeadPosition(); pos;)
        texts.insert(OrderRowText(orders.GetNext(pos)));
    return texts;
}

std::multiset<std::string> LineTexts(const std::vector<CServiceActivity> &lines)
{
    std::multiset<std::string> texts;
    for (const CServiceActivity &a : lines) {
        texts.insert(a.orno.Str() + "/" + std::to_string(a.acln) + "/" + std::to_string(a.asln) + " " + a.emno.Str()
                     + " " + std::to_string(a.asta) + " " + a.dsca.Str() + " " + DateText(a.activityPstm)
                     + DateText(a.pstm) + DateText(a.pftm) + a.ccfg.Str() + " " + a.crob.Str() + " "
                     + std::to_string(a.oseq) + " " + std::to_string(a.blyn) + std::to_string(a.emer) + " "
                     + a.lcad.Str() + " " + a.stna.Str() + " " + a.cdel.Str() + " " + a.locationAddress.nama.Str()
                     + " " + a.objectAddress.nama.Str());
    }
    return texts;
}

std::vector<CServiceActivity> Lines(const CServiceActivityList &list)
{
    std::vector<CServiceActivity> lines;
    for (POSITION pos = list.GetHeadPosition(); pos;)
        lines.push_back(list.GetNext(pos));
    return lines;
}
