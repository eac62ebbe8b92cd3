#include "DocTestSupport.h"

#include "model/CFilter.h"

#include <functional>
#include <set>

namespace {

using Keys = std::multiset<std::string>;

Keys OrderKeys(const CServiceOrderList &list)
{
    Keys keys;
    for (POSITION pos = list.GetHeadPosition(); pos;)
        keys.insert(list.GetNext(pos).orno.Str());
    return keys;
}

Keys ActivityKeys(const CServiceActivityList &list)
{
    Keys keys;
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        const CServiceActivity &a = list.GetNext(pos);
        keys.insert(a.orno.Str() + "/" + std::to_string(a.acln) + "/" + std::to_string(a.asln));
    }
    return keys;
}

Keys PlanKeys(const CSpcPlanList &list)
{
    Keys keys;
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        const CSpcPlan &p = list.GetNext(pos);
        keys.insert(p.ccfg.Str() + "/" + p.crac.Str() + "/" + std::to_string(p.aseq));
    }
    return keys;
}

Keys EngineerKeys(const CServiceEmployeeList &list)
{
    Keys keys;
    for (POSITION pos = list.GetHeadPosition(); pos;)
        keys.insert(list.GetNext(pos).emno.Str());
    return keys;
}

Keys ConfigurationKeys(const CConfigurationList &list)
{
    Keys keys;
    for (POSITION pos = list.GetHeadPosition(); pos;)
        keys.insert(list.GetNext(pos).ccfg.Str());
    return keys;
}

Keys ObjectKeys(const CServiceObjectList &list)
{
    Keys keys;
    for (POSITION pos = list.GetHeadPosition(); pos;)
        keys.insert(list.GetNext(pos).crob.Str());
    return keys;
}

Keys FilterNames(const CFilterList &list)
{
    Keys keys;
    for (POSITION pos = list.GetHeadPosition(); pos;)
        keys.insert(list.GetNext(pos).fltr.Str());
    return keys;
}

const COleDateTime January1(2024, 1, 1, 0, 0, 0);
const COleDateTime January31(2024, 1, 31, 0, 0, 0);
const COleDateTime February1(2024, 2, 1, 0, 0, 0);
const COleDateTime February29(2024, 2, 29, 0, 0, 0);

} // namespace

// The planning horizon is January, the availability bar's window February: the world's
// orders and plans of the two months tell which window a data set used.
class DataSetTest : public DocWorldTest
{
public:
    void SetUp() override
    {
        DocWorldTest::SetUp();
        m_document = ConnectedDocument();
        CPlandoraDoc &d = *m_document;
        d.m_settings.seco = "DEMO";
        d.m_settings.pbst = January1;
        d.m_settings.pbet = January31;
        d.m_refreshFrom = February1;
        d.m_refreshTo = February29;
        d.m_objectViewConfiguration.ccfg = "CFG1";
        // An order of the queue: free, without engineer and start.
        m_database->Execute("INSERT INTO tssoc200 (orno, ccfg, osta, cwoc, csar, emno, blyn, ordu, tvdu) "
                            "VALUES ('SO9', 'CFG1', 5, 'C1', 'A1', '', 0, 1, 0)");
        for (int view : {1, 2}) {
            CFilter filter;
            filter.fltr = view == 1 ? "order filter" : "activity filter";
            ASSERT_EQ(0, d.m_dataAccess.InsertUpdateFilter("DEMO", view, &filter, 1));
        }
    }

    // Puts one stale element into every list, so that a data set shows what it empties.
    void FillWithStaleRows()
    {
        CPlandoraDoc &d = *m_document;
        CServiceEmployee engineer;
        engineer.emno = "STALE";
        d.m_engineers.AddEmployee(engineer);
        CServiceOrder order;
        order.orno = "STALE";
        d.m_chartOrders.AddOrder(order);
        d.m_queueOrders.AddOrder(order);
        CServiceActivity activity;
        activity.orno = "STALE";
        d.m_chartActivities.AddActivity(activity);
        d.m_queueActivities.AddActivity(activity);
        CSpcPlan plan;
        plan.ccfg = "STALE";
        d.m_plannedActivities.AddPlan(plan);
        CServiceObject object;
        object.crob = "STALE";
        d.m_objects.AddObject(object);
        CConfiguration configuration;
        configuration.ccfg = "STALE";
        d.m_configurations.AddConfiguration(configuration);
    }

    std::unique_ptr<CPlandoraDoc> m_document;
};

// Each data set fills exactly its lists from its window; the other lists end empty.
TEST_P(DataSetTest, EachModeFillsItsListsFromItsWindow)
{
    CPlandoraDoc &d = *m_document;
    CDataAccess &access = d.m_dataAccess;
    const Keys none;
    const Keys stale{"STALE"};

    struct Expected
    {
        Keys engineers, chartOrders, queueOrders, chartActivities, queueActivities, plans, objects, configurations,
            filters;
    };
    struct Case
    {
        const char *name;
        int reloadPending, availabilityWindow, getLatest;
        void (CPlandoraDoc::*dataSet)();
        std::function<Expected()> expected;
    };

    auto engineers = [&](COleDateTime from, COleDateTime to) {
        CServiceEmployeeList list;
        access.LaodServiceEmployees(d.m_settings, &list, from, to);
        return EngineerKeys(list);
    };
    auto queueOrders = [&] {
        CServiceOrderList list;
        access.LoadServiceOrders(30, d.m_settings, &list, January1, January31);
        return OrderKeys(list);
    };
    auto queueActivities = [&] {
        CServiceActivityList list;
        access.LaodServiceActivities(30, d.m_settings, &list, January1, January31);
        return ActivityKeys(list);
    };
    auto configurations = [&] {
        CConfigurationList list;
        access.LoadConfigurations(d.m_settings, &list);
        return ConfigurationKeys(list);
    };
    auto configurationOrders = [&](COleDateTime from, COleDateTime to) {
        CServiceOrderList list;
        access.LoadServiceOrdersByConfiguration(10, d.m_settings, &list, from, to);
        return OrderKeys(list);
    };
    auto objects = [&] {
        CServiceObjectList list;
        access.LoadObjects(d.m_settings, d.m_objectViewConfiguration, &list);
        return ObjectKeys(list);
    };
    auto objectActivities = [&](COleDateTime from, COleDateTime to) {
        CServiceActivityList list;
        access.LoadServiceActivitiesByObjects(d.m_settings, d.m_objectViewConfiguration, &list, from, to);
        return ActivityKeys(list);
    };
    auto plans = [&](COleDateTime from, COleDateTime to) {
        CSpcPlanList list;
        access.LoadSPCPlans(d.m_settings, &list, from, to);
        return PlanKeys(list);
    };
    auto objectPlans = [&](COleDateTime from, COleDateTime to) {
        CSpcPlanList list;
        access.LoadSPCPlansByObjects(d.m_settings, d.m_objectViewConfiguration, &list, from, to);
        return PlanKeys(list);
    };
    const Keys orderFilter{"order filter"};
    const Keys activityFilter{"activity filter"};

    const std::vector<Case> cases = {
        {"orders by engineer", 1, 0, 0, &CPlandoraDoc::LoadOrdersByEngineerData,
         [&] { return Expected{engineers(January1, January31), none, queueOrders(), none, none, none, none, none,
                               orderFilter}; }},
        {"orders by engineer during Get Latest Data", 1, 0, 1, &CPlandoraDoc::LoadOrdersByEngineerData,
         [&] { return Expected{engineers(January1, January31), none, none, none, none, none, none, none,
                               orderFilter}; }},
        {"orders by engineer after Reload All Data", 1, 1, 0, &CPlandoraDoc::LoadOrdersByEngineerData,
         [&] { return Expected{engineers(February1, February29), none, queueOrders(), none, none, none, none, none,
                               orderFilter}; }},
        {"orders by engineer without reload keeps the engineers", 0, 0, 0,
         &CPlandoraDoc::LoadOrdersByEngineerData,
         [&] { return Expected{stale, none, queueOrders(), none, none, none, none, none, orderFilter}; }},
        {"activities by engineer", 1, 0, 0, &CPlandoraDoc::LoadActivitiesByEngineerData,
         [&] { return Expected{engineers(January1, January31), none, none, none, queueActivities(), none, none,
                               none, activityFilter}; }},
        {"activities by engineer during Get Latest Data", 1, 0, 1, &CPlandoraDoc::LoadActivitiesByEngineerData,
         [&] { return Expected{engineers(January1, January31), none, none, none, none, none, none, none,
                               activityFilter}; }},
        {"orders by configuration", 1, 0, 0, &CPlandoraDoc::LoadOrdersByConfigurationData,
         [&] { return Expected{none, configurationOrders(January1, January31), none, none, none, none, none,
                               configurations(), orderFilter}; }},
        {"orders by configuration during Get Latest Data", 0, 0, 1, &CPlandoraDoc::LoadOrdersByConfigurationData,
         [&] { return Expected{stale, configurationOrders(February1, February29), none, none, none, none, none,
                               configurations(), orderFilter}; }},
        {"activities by object", 0, 0, 0, &CPlandoraDoc::LoadActivitiesByObjectData,
         [&] { return Expected{stale, none, none, objectActivities(January1, January31), none, none, objects(),
                               stale, activityFilter}; }},
        {"planned by configuration", 1, 0, 0, &CPlandoraDoc::LoadPlannedByConfigurationData,
         [&] { return Expected{none, none, none, none, none, plans(January1, January31), none, configurations(),
                               none}; }},
        {"planned by configuration during Get Latest Data", 0, 0, 1,
         &CPlandoraDoc::LoadPlannedByConfigurationData,
         [&] { return Expected{stale, none, none, none, none, plans(February1, February29), none,
                               configurations(), none}; }},
        {"planned by object", 0, 0, 0, &CPlandoraDoc::LoadPlannedByObjectData,
         [&] { return Expected{stale, none, none, none, none, objectPlans(January1, January31), objects(), stale,
                               none}; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        d.m_engineers.RemoveAll();
        d.m_configurations.RemoveAll();
        d.m_filters.RemoveAll();
        FillWithStaleRows();
        d.m_reloadPending = c.reloadPending;
        d.m_availabilityWindow = c.availabilityWindow;
        d.m_getLatest = c.getLatest;
        (d.*c.dataSet)();
        const Expected e = c.expected();
        EXPECT_EQ(e.engineers, EngineerKeys(d.m_engineers));
        EXPECT_EQ(e.chartOrders, OrderKeys(d.m_chartOrders));
        EXPECT_EQ(e.queueOrders, OrderKeys(d.m_queueOrders));
        EXPECT_EQ(e.chartActivities, ActivityKeys(d.m_chartActivities));
        EXPECT_EQ(e.queueActivities, ActivityKeys(d.m_queueActivities));
        EXPECT_EQ(e.plans, PlanKeys(d.m_plannedActivities));
        EXPECT_EQ(e.objects, ObjectKeys(d.m_objects));
        EXPECT_EQ(e.configurations, ConfigurationKeys(d.m_configurations));
        EXPECT_EQ(e.filters, FilterNames(d.m_filters));
        EXPECT_EQ(0, d.m_availabilityWindow);
    }
}

// The world must make the windows tell apart, or the table above proves nothing.
TEST_P(DataSetTest, WorldTellsTheWindowsApart)
{
    CPlandoraDoc &d = *m_document;
    d.m_getLatest = 0;
    d.LoadOrdersByConfigurationData();
    const Keys january = OrderKeys(d.m_chartOrders);
    d.m_getLatest = 1;
    d.LoadOrdersByConfigurationData();
    EXPECT_NE(january, OrderKeys(d.m_chartOrders));
    EXPECT_FALSE(january.empty());
    d.m_reloadPending = 1;
    d.m_getLatest = 0;
    d.LoadOrdersByEngineerData();
    EXPECT_FALSE(d.m_engineers.IsEmpty());
    EXPECT_FALSE(d.m_queueOrders.IsEmpty());
    d.LoadActivitiesByEngineerData();
    EXPECT_FALSE(d.m_queueActivities.IsEmpty());
    d.LoadActivitiesByObjectData();
    EXPECT_FALSE(d.m_objects.IsEmpty());
    EXPECT_FALSE(d.m_chartActivities.IsEmpty());
    d.LoadPlannedByConfigurationData();
    EXPECT_FALSE(d.m_plannedActivities.IsEmpty());
    EXPECT_FALSE(d.m_configurations.IsEmpty());
    d.LoadPlannedByObjectData();
    EXPECT_FALSE(d.m_plannedActivities.IsEmpty());
}

TEST_P(DataSetTest, ReferenceDataAndSettingCodesReload)
{
    CPlandoraDoc &d = *m_document;
    CServiceType stale;
    d.m_serviceTypes.AddTail(stale);
    d.ReloadMasterData();
    CServiceTypeList types;
    d.m_dataAccess.LoadServiceTypes(&types);
    EXPECT_EQ(types.GetCount(), d.m_serviceTypes.GetCount());

    CUserSettings other;
    other.seco = "OTHER";
    StoreSettings(other);
    d.m_settingsList.AddSettings(d.m_settings);
    d.m_settingCodes.AddTail(CString("STALE"));
    d.ReloadSettingCodes();
    EXPECT_TRUE(d.m_settingsList.IsEmpty());
    std::set<std::string> codes;
    for (POSITION pos = d.m_settingCodes.GetHeadPosition(); pos;) {
        CString code = d.m_settingCodes.GetNext(pos);
        code.TrimRight();
        codes.insert(code.Str());
    }
    EXPECT_EQ((std::set<std::string>{"DEMO", "OTHER"}), codes);

    d.m_configurations.RemoveAll();
    d.ReloadConfigurations();
    d.ReloadConfigurations();
    CConfigurationList configurations;
    d.m_dataAccess.LoadConfigurations(d.m_settings, &configurations);
    EXPECT_EQ(configurations.GetCount(), d.m_configurations.GetCount());
}

INSTANTIATE_TEST_SUITE_P(Engines, DataSetTest, testing::ValuesIn(TestEngines()), TestEngineName());
