#include "queue/filters/FilterAttributes.h"

#include "model/CServiceActivity.h"
#include "model/CServiceOrder.h"
#include "model/ResourceText.h"
#include "model/ValueConversions.h"
#include "res/Resource.h"

#include <array>

namespace {

struct AttributeCaption
{
    unsigned int id;
    const char *english;
    int type;
};

constexpr std::array<AttributeCaption, kOrderAttributeCount> kOrderAttributes = {{
    {59145, "Service Order", FilterTypeCode},
    {59146, "Configuration", FilterTypeCode},
    {59150, "Location", FilterTypeText},
    {59147, "Address", FilterTypeText},
    {59149, "House Number", FilterTypeText},
    {59148, "City", FilterTypeText},
    {59151, "Zip Code", FilterTypeCode},
    {59152, "Project", FilterTypeCode},
    {59153, "Order Date", FilterTypeDate},
    {59154, "Status", FilterTypeInteger},
    {59155, "Service Center", FilterTypeCode},
    {59156, "Service Area", FilterTypeCode},
    {59157, "Service Engineer", FilterTypeCode},
    {59158, "Blocked", FilterTypeText},
    {59160, "Interrupted", FilterTypeText},
    {59431, "Interrupt Code", FilterTypeCode},
    {59159, "Emergency", FilterTypeText},
    {59161, "Order Duration", FilterTypeDecimal},
    {59162, "Travel Duration", FilterTypeDecimal},
    {59163, "Planned Start Time", FilterTypeDate},
    {59164, "Planned Finish Time", FilterTypeDate},
    {59165, "Earliest Start Time", FilterTypeDate},
    {59166, "Latest Finish Time", FilterTypeDate},
    {59167, "Overtime", FilterTypeText},
    {59168, "Appointment", FilterTypeText},
    {59169, "Reschedule with DSRP", FilterTypeText},
    {59170, "Dispatch Time", FilterTypeDate},
    {59171, "Travel Start Time", FilterTypeDate},
    {59172, "Execution Start Time", FilterTypeDate},
    {59173, "Execution Finish Time", FilterTypeDate},
    {59174, "Service Contract", FilterTypeCode},
    {59175, "Service Order Quotation", FilterTypeCode},
    {59176, "Ship-to BP", FilterTypeCode},
    {59177, "Sold-to BP Name", FilterTypeText},
    {59497, "Preferred Engineer", FilterTypeText},
    {59502, "Configuration Description", FilterTypeText},
}};

// Index 28 is not in the table: its caption joins two texts.
constexpr int kActivityObjectLocation = 28;

constexpr std::array<AttributeCaption, kActivityAttributeCount> kActivityAttributes = {{
    {59178, "Service Order", FilterTypeCode},
    {59179, "Activity", FilterTypeInteger},
    {59181, "Description", FilterTypeText},
    {59180, "Status", FilterTypeInteger},
    {59182, "Reference Activity", FilterTypeCode},
    {59183, "Service Type", FilterTypeCode},
    {59184, "Activity Group", FilterTypeCode},
    {59185, "Configuration", FilterTypeCode},
    {59186, "Object", FilterTypeCode},
    {59187, "Object Number", FilterTypeInteger},
    {59188, "Call", FilterTypeCode},
    {59189, "Response Time", FilterTypeCode},
    {59190, "Problem Priority", FilterTypeInteger},
    {59191, "Customer Priority", FilterTypeInteger},
    {59192, "Object Priority", FilterTypeInteger},
    {59193, "Problem", FilterTypeCode},
    {59194, "Solution", FilterTypeCode},
    {59195, "Skill 1", FilterTypeText},
    {59196, "Skill 2", FilterTypeText},
    {59197, "Skill 3", FilterTypeText},
    {59198, "Activity Duration", FilterTypeDecimal},
    {59199, "Appointment", FilterTypeText},
    {59200, "Planned Start Time", FilterTypeDate},
    {59201, "Planned Finish Time", FilterTypeDate},
    {59202, "Earliest Start Time", FilterTypeDate},
    {59203, "Latest Finish Time", FilterTypeDate},
    {59204, "Execution Start Time", FilterTypeDate},
    {59205, "Execution Finish Time", FilterTypeDate},
    {0, nullptr, FilterTypeCode},
    {59177, "Sold-to BP Name", FilterTypeText},
    {59498, "Preferred Engineer", FilterTypeText},
    {59502, "Configuration Description", FilterTypeText},
    {59503, "Object Description", FilterTypeText},
    {59147, "Address", FilterTypeText},
    {59149, "House Number", FilterTypeText},
    {59148, "City", FilterTypeText},
    {59151, "Zip Code", FilterTypeCode},
}};

struct ConditionName
{
    unsigned int id;
    const char *english;
};

constexpr ConditionName kIsExactly{IDS_CONDITION_IS_EXACTLY, "Is exactly"};
constexpr ConditionName kIsNot{IDS_CONDITION_IS_NOT, "Is not"};
constexpr ConditionName kIsAfter{IDS_CONDITION_IS_AFTER, "Is after"};
constexpr ConditionName kIsBefore{IDS_CONDITION_IS_BEFORE, "Is before"};
constexpr ConditionName kIn{IDS_CONDITION_IN, "In"};
constexpr ConditionName kNotIn{IDS_CONDITION_NOT_IN, "Not in"};

constexpr std::array<ConditionName, 8> kNumberNames = {
    {kIsExactly,
     kIsNot,
     {IDS_CONDITION_AT_LEAST, "Is at least"},
     {IDS_CONDITION_AT_MOST, "Is at most"},
     {IDS_CONDITION_MORE_THAN, "Is more than"},
     {IDS_CONDITION_LESS_THAN, "Is less than"},
     kIn,
     kNotIn}};
constexpr std::array<ConditionName, 6> kDateNames = {
    {kIsExactly,
     kIsNot,
     {IDS_CONDITION_ON_OR_BEFORE, "On or before"},
     {IDS_CONDITION_ON_OR_AFTER, "On or after"},
     kIsAfter,
     kIsBefore}};
constexpr std::array<ConditionName, 10> kTextNames = {
    {kIsExactly,
     kIsNot,
     {IDS_CONDITION_EQUALS_OR_BEFORE, "Equals or before"},
     {IDS_CONDITION_EQUALS_OR_AFTER, "Equals or after"},
     kIsAfter,
     kIsBefore,
     kIn,
     kNotIn,
     {IDS_CONDITION_CONTAINS, "Contains"},
     {IDS_CONDITION_DOES_NOT_CONTAIN, "Does not Contain"}}};

template <std::size_t N>
CString NameOf(const std::array<ConditionName, N> &names, int oper) {
  if (oper < 0 || oper >= static_cast<int>(N))
    return CString();
  return LoadResourceText(names[oper].id, names[oper].english);
}

CString DateText(const COleDateTime &date)
{
    return OleDateTimeToDisplayString(date);
}

CString Decimal(double value)
{
    return DoubleToString(value);
}

CString Integer(int value)
{
    return IntToString(value);
}

CString OrderValue(int index, const CServiceOrder &order)
{
    switch (index) {
    case 0: return order.orno;
    case 1: return order.ccfg;
    case 2: return order.nama;
    case 3: return order.namc;
    case 4: return order.hono;
    case 5: return order.name;
    case 6: return order.pstc;
    case 7: return order.project;
    case 8: return DateText(order.ordt);
    case 9: return Integer(order.osta);
    case 10: return order.cwoc;
    case 11: return order.csar;
    case 12: return order.emno;
    case 13: return BoolToYesNo(order.blyn);
    case 14: return BoolToYesNo(order.ityn);
    case 15: return order.crit;
    case 16: return BoolToYesNo(order.emer);
    case 17: return Decimal(order.ordu);
    case 18: return Decimal(order.tvdu);
    case 19: return DateText(order.pstm);
    case 20: return DateText(order.pftm);
    case 21: return DateText(order.estm);
    case 22: return DateText(order.lftm);
    case 23: return BoolToYesNo(order.otim);
    case 24: return BoolToYesNo(order.appo);
    case 25: return BoolToYesNo(order.rsrp);
    case 26: return DateText(order.ract);
    case 27: return DateText(order.tstm);
    case 28: return DateText(order.astm);
    case 29: return DateText(order.aftm);
    case 30: return order.csco;
    case 31: return order.csqu;
    case 32: return order.stbp;
    case 33: return order.stna;
    case 34: return order.preferredEngineer;
    default: return order.configurationDescription;
    }
}

CString ActivityValue(int index, const CServiceActivity &activity)
{
    switch (index) {
    case 0: return activity.orno;
    case 1: return Integer(activity.acln);
    case 2: return activity.dsca;
    case 3: return Integer(activity.asta);
    case 4: return activity.crac;
    case 5: return activity.cstp;
    case 6: return activity.cagr;
    case 7: return activity.ccfg;
    case 8: return activity.crob;
    case 9: return Integer(activity.oseq);
    case 10: return activity.ccll;
    case 11: return activity.crtc;
    case 12: return Integer(activity.prpr);
    case 13: return Integer(activity.cupr);
    case 14: return Integer(activity.obpr);
    case 15: return activity.cprl;
    case 16: return activity.cstn;
    case 17: return activity.skla;
    case 18: return activity.sklb;
    case 19: return activity.sklc;
    case 20: return Decimal(activity.acdu);
    case 21: return BoolToYesNo(activity.appo);
    case 22: return DateText(activity.activityPstm);
    case 23: return DateText(activity.activityPftm);
    case 24: return DateText(activity.estm);
    case 25: return DateText(activity.lftm);
    case 26: return DateText(activity.astm);
    case 27: return DateText(activity.aftm);
    case 28: return activity.shownAddress.nama;
    case 29: return activity.stna;
    case 30: return activity.preferredEngineer;
    case 31: return activity.configurationDescription;
    case 32: return activity.objectDescription;
    case 33: return activity.shownAddress.namc;
    case 34: return activity.shownAddress.hono;
    case 35: return activity.shownAddress.name;
    default: return activity.shownAddress.pstc;
    }
}

} // namespace

void GetOrderAttributeCaption(int index, CString &caption, int &type)
{
    if (index < 0 || index >= kOrderAttributeCount)
        return;
    const AttributeCaption &attribute = kOrderAttributes[index];
    caption = LoadResourceText(attribute.id, attribute.english);
    type = attribute.type;
}

void GetActivityAttributeCaption(int index, CString &caption, int &type)
{
    if (index < 0 || index >= kActivityAttributeCount)
        return;
    const AttributeCaption &attribute = kActivityAttributes[index];
    if (index == kActivityObjectLocation)
        caption = LoadResourceText(59186, "Object") + " " + LoadResourceText(59150, "Location");
    else
        caption = LoadResourceText(attribute.id, attribute.english);
    type = attribute.type;
}

void GetOrderAttributeValue(int index, const CServiceOrder &order, CString &value, int &type)
{
    if (index < 0 || index >= kOrderAttributeCount)
        return;
    value = OrderValue(index, order);
    type = kOrderAttributes[index].type;
}

void GetActivityAttributeValue(int index, const CServiceActivity &activity, CString &value, int &type)
{
    if (index < 0 || index >= kActivityAttributeCount)
        return;
    value = ActivityValue(index, activity);
    type = kActivityAttributes[index].type;
}

bool GetOrderAttributeDate(int index, const CServiceOrder &order, COleDateTime &date)
{
    const COleDateTime *source = nullptr;
    switch (index) {
    case 8: source = &order.ordt; break;
    case 19: source = &order.pstm; break;
    case 20: source = &order.pftm; break;
    case 21: source = &order.estm; break;
    case 22: source = &order.lftm; break;
    case 26: source = &order.ract; break;
    case 27: source = &order.tstm; break;
    case 28: source = &order.astm; break;
    case 29: source = &order.aftm; break;
    default: return false;
    }
    date = *source;
    return true;
}

bool GetActivityAttributeDate(int index, const CServiceActivity &activity, COleDateTime &date)
{
    const COleDateTime *source = nullptr;
    switch (index) {
    case 22: source = &activity.activityPstm; break;
    case 23: source = &activity.activityPftm; break;
    case 24: source = &activity.estm; break;
    case 25: source = &activity.lftm; break;
    case 26: source = &activity.astm; break;
    case 27: source = &activity.aftm; break;
    default: return false;
    }
    date = *source;
    return true;
}

CString GetNumberConditionName(int oper)
{
    return NameOf(kNumberNames, oper);
}

CString GetDateConditionName(int oper)
{
    return NameOf(kDateNames, oper);
}

CString GetTextConditionName(int oper)
{
    return NameOf(kTextNames, oper);
}

CString GetConditionName(int type, int oper)
{
    switch (type) {
    case FilterTypeInteger:
    case FilterTypeDecimal:
        return GetNumberConditionName(oper);
    case FilterTypeDate:
        return GetDateConditionName(oper);
    case FilterTypeText:
    case FilterTypeCode:
        return GetTextConditionName(oper);
    default:
        return CString();
    }
}

int GetConditionCount(int type)
{
    switch (type) {
    case FilterTypeInteger:
    case FilterTypeDecimal:
        return static_cast<int>(kNumberNames.size());
    case FilterTypeDate:
        return static_cast<int>(kDateNames.size());
    case FilterTypeText:
    case FilterTypeCode:
        return static_cast<int>(kTextNames.size());
    default:
        return 0;
    }
}
