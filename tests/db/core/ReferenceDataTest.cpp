#include "CoreTestSupport.h"

#include "model/CAvailabilityTypeList.h"
#include "model/CPairList.h"
#include "model/CPriorityTimeScaleList.h"
#include "model/CResponseTimeList.h"
#include "model/CServiceAreaList.h"
#include "model/CServiceCenterList.h"
#include "model/CServiceTypeList.h"
#include "model/CSkillList.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

template<typename List, typename Field>
std::vector<std::string> Collect(List &list, Field field)
{
    std::vector<std::string> values;
    for (POSITION pos = list.GetHeadPosition(); pos;)
        values.push_back(field(list.GetNext(pos)));
    return values;
}

using Strings = std::vector<std::string>;

class ReferenceDataTest : public CoreEngineTest
{
};

TEST_P(ReferenceDataTest, ListsComeInTheirOrderWithTextAsStored)
{
    Exec("INSERT INTO tsclm024 (sltt, dsca) VALUES (24, 'Day')");
    Exec("INSERT INTO tsclm024 (sltt, dsca) VALUES (2, 'Urgent')");
    Exec("INSERT INTO tsclm024 (sltt, dsca) VALUES (8, 'Shift')");
    Exec("INSERT INTO tsmdm130 (skll, dsca) VALUES ('WELD', 'Müller''s \"weld\"')");
    Exec("INSERT INTO tsmdm130 (skll, dsca) VALUES ('ELEC', 'Äöüß electrical work 30 chars')");
    Exec("INSERT INTO tsmdm130 (skll, dsca) VALUES ('GAS', NULL)");
    Exec("INSERT INTO tsmdm030 (cstp, dsca, dscb, cwoc, bill) VALUES ('MNT', 'Maintenance', NULL, 'C1', 1)");
    Exec("INSERT INTO tsclm020 (crtc, dsca, cuni, rstm, rptm, rctm) VALUES ('R1', 'Fast', 'h', 1.5, 2, 3)");
    Exec("INSERT INTO tsmdm100 (cwoc, dsca, wctp, cmwc) VALUES ('C2', 'North', 1, NULL)");
    Exec("INSERT INTO tsmdm100 (cwoc, dsca, wctp, cmwc) VALUES ('C1', 'South', 2, 'C2')");
    Exec("INSERT INTO tsmdm105 (csar, dsca, artp, cmsa, cwoc) VALUES ('A2', 'Hills', 3, 'A1', 'C1')");
    Exec("INSERT INTO tsmdm105 (csar, dsca, artp, cmsa, cwoc) VALUES ('A1', 'Coast', 4, NULL, 'C2')");

    CPriorityTimeScaleList scales;
    ASSERT_EQ(1, m_access.LoadPriorityTimeScales(&scales));
    EXPECT_EQ((Strings{"Urgent", "Shift", "Day"}),
              Collect(scales, [](const CPriorityTimeScale &s) { return s.description.Str(); }));

    CSkillList skills;
    ASSERT_EQ(1, m_access.LoadSkills(&skills));
    EXPECT_EQ((Strings{"ELEC:Äöüß electrical work 30 chars", "GAS:", "WELD:Müller's \"weld\""}),
              Collect(skills, [](const CSkill &s) { return s.code.Str() + ":" + s.description.Str(); }));

    CServiceTypeList types;
    ASSERT_EQ(1, m_access.LoadServiceTypes(&types));
    ASSERT_EQ(1, types.GetCount());
    EXPECT_STREQ("Maintenance", types.GetHead().description);
    EXPECT_STREQ("", types.GetHead().column3);
    EXPECT_NE(0, types.GetHead().column5);

    CResponseTimeList times;
    ASSERT_EQ(1, m_access.LoadResponseTimes(&times));
    ASSERT_EQ(1, times.GetCount());
    EXPECT_DOUBLE_EQ(1.5, times.GetHead().column4);

    CServiceCenterList centres;
    ASSERT_EQ(1, m_access.LoadServiceCenters(&centres));
    EXPECT_EQ((Strings{"C1:C2", "C2: "}),
              Collect(centres, [](const CServiceCenter &c) { return c.cwoc.Str() + ":" + c.cmwc.Str(); }));

    CServiceAreaList areas;
    ASSERT_EQ(1, m_access.LoadServiceAreas(&areas));
    EXPECT_EQ((Strings{"A1:C2", "A2:C1"}),
              Collect(areas, [](const CServiceArea &a) { return a.csar.Str() + ":" + a.cwoc.Str(); }));
    EXPECT_EQ("", ReadErrorLog());
}

TEST_P(ReferenceDataTest, EmptyTablesGiveEmptyLists)
{
    CResponseTimeList times;
    CAvailabilityTypeList types;
    EXPECT_EQ(1, m_access.LoadResponseTimes(&times));
    EXPECT_EQ(1, m_access.LoadAvailabilityType(&types));
    EXPECT_TRUE(times.IsEmpty());
    EXPECT_TRUE(types.IsEmpty());
}

TEST_P(ReferenceDataTest, AvailabilityTypesOnlyThoseInCalendarsOnce)
{
    Exec("INSERT INTO tcccp001 (ract, dsca) VALUES ('WORK', 'Working')");
    Exec("INSERT INTO tcccp001 (ract, dsca) VALUES ('HOLI', 'Holiday')");
    Exec("INSERT INTO tcccp001 (ract, dsca) VALUES ('IDLE', 'Never used')");
    for (const char *day : {"05", "06", "07"}) {
        Exec(std::string("INSERT INTO tcccp030 (ccal, ract, ustm, uftm, stdt, endt) VALUES ('CAL', 'WORK', "
                         "'2024-01-") + day + " 08:00:00', '2024-01-" + day + " 17:00:00', '2024-01-" + day
             + " 08:00:00', '2024-01-" + day + " 17:00:00')");
    }
    Exec("INSERT INTO tcccp030 (ccal, ract, ustm, uftm) VALUES ('CAL', 'HOLI', '2024-01-08 00:00:00', "
         "'2024-01-08 23:59:59')");

    CAvailabilityTypeList types;
    ASSERT_EQ(1, m_access.LoadAvailabilityType(&types));
    EXPECT_EQ((Strings{"HOLI", "WORK"}), Collect(types, [](const CAvailabilityType &t) { return t.code.Str(); }));
}

TEST_P(ReferenceDataTest, CentresOfTheEngineersOfOneOrder)
{
    Exec("INSERT INTO tsmdm140 (emno, dsca, cwoc) VALUES ('E1', 'Ann', 'C1')");
    Exec("INSERT INTO tsmdm140 (emno, dsca, cwoc) VALUES ('E2', 'Bob', 'C2')");
    Exec("INSERT INTO tsmdm140 (emno, dsca, cwoc) VALUES ('E3', 'Cid', 'C1')");
    Exec("INSERT INTO tssoc206 (orno, asln, acln, emno) VALUES ('O''1', 1, 1, 'E1')");
    Exec("INSERT INTO tssoc206 (orno, asln, acln, emno) VALUES ('O''1', 2, 1, 'E3')");
    Exec("INSERT INTO tssoc206 (orno, asln, acln, emno) VALUES ('O''1', 3, 2, 'E2')");
    Exec("INSERT INTO tssoc206 (orno, asln, acln, emno) VALUES ('O2', 1, 1, 'E9')");

    CPairList centres;
    ASSERT_EQ(1, m_access.LoadServiceCentersofEngineers("O'1", &centres));
    const Strings codes = Collect(centres, [](const CPair &p) { return p.text.Str(); });
    EXPECT_EQ((std::set<std::string>{"C1", "C2"}), std::set<std::string>(codes.begin(), codes.end()));
    EXPECT_EQ(2u, codes.size());

    CPairList none;
    ASSERT_EQ(1, m_access.LoadServiceCentersofEngineers("O2", &none));
    EXPECT_TRUE(none.IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Engines, ReferenceDataTest, testing::ValuesIn(TestEngines()), TestEngineName());

} // namespace
