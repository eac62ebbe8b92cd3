#include "PlanningTestSupport.h"

#include "model/CServiceActivityList.h"
#include "model/CServiceOrderList.h"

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
