#include "model/CAvailabilityTypeList.h"
#include "model/CPriorityTimeScaleList.h"
#include "model/CServiceAreaList.h"
#include "model/CServiceCenterList.h"
#include "model/CServiceType.h"
#include "model/CSkillList.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

namespace {

CPriorityTimeScaleList Scales(std::initializer_list<std::pair<double, const char *>> entries)
{
    CPriorityTimeScaleList list;
    for (const auto &[threshold, text] : entries) {
        CPriorityTimeScale scale;
        scale.threshold = threshold;
        scale.description = text;
        list.AddTimeScale(scale);
    }
    return list;
}
} // namespace

TEST(CPriorityTimeScaleList, SmallestThresholdNotBelowTheValue)
{
    const CPriorityTimeScaleList list = Scales({{2, "two"}, {8, "eight"}, {24, "day"}});
    struct Case
    {
        double value;
        const char *expected;
    };
    const Case cases[] = {{5, "eight"}, {8, "eight"}, {0, "two"}, {100, "day"}, {24, "day"}};
    for (const Case &c : cases)
        EXPECT_EQ(list.GetPriorityTimeScale(c.value).description, CString(c.expected)) << c.value;

    EXPECT_EQ(Scales({{8, "first"}, {8, "second"}}).GetPriorityTimeScale(3).description, CString("first"));
    const CPriorityTimeScale none = CPriorityTimeScaleList().GetPriorityTimeScale(3);
    EXPECT_EQ(none.threshold, 0.0);
    EXPECT_TRUE(none.description.IsEmpty());
}

TEST(ReferenceLists, FindsCompareCodesWithoutTrailingBlanksWhereTheyShould)
{
    CAvailabilityTypeList types;
    CAvailabilityType type;
    type.code = "WORK";
    type.description = "Working";
    types.AddType(type);
    CAvailabilityType probe;
    probe.code = "WORK  ";
    EXPECT_EQ(types.FindType(probe), 1);
    EXPECT_EQ(probe.code, CString("WORK"));
    EXPECT_EQ(probe.description, CString("Working"));

    CSkillList skills;
    CSkill skill;
    skill.code = "EL  ";
    skills.AddSkill(skill);
    CSkill skillProbe;
    skillProbe.code = "EL";
    EXPECT_EQ(skills.FindSkill(skillProbe), 1);
    EXPECT_EQ(skillProbe.code, CString("EL"));

    CServiceCenterList centers;
    CServiceCenter center;
    center.cwoc = "C1   ";
    center.dsca = "North";
    centers.AddCenter(center);
    CServiceCenter centerProbe;
    centerProbe.cwoc = "C1";
    EXPECT_EQ(centers.FindCenter(centerProbe), 1);
    EXPECT_EQ(centerProbe.cwoc, CString("C1"));
    EXPECT_EQ(centerProbe.dsca, CString("North"));
    centerProbe.cwoc = "C1 "; // the probe's code is taken as it stands
    EXPECT_EQ(centers.FindCenter(centerProbe), 0);

    CServiceAreaList areas;
    CServiceArea area;
    area.csar = "A1";
    areas.AddArea(area);
    CServiceArea areaProbe;
    areaProbe.csar = "A1 ";
    EXPECT_EQ(areas.FindArea(areaProbe), 0);
    EXPECT_EQ(areaProbe.csar, CString("A1 "));
    areaProbe.csar = "A1";
    EXPECT_EQ(areas.FindArea(areaProbe), 1);
}
