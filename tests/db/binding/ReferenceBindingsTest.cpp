#include "db/binding/CServiceCenterBinding.h"
#include "db/binding/CServiceTypeBinding.h"
#include "model/CAvailabilityTypeList.h"
#include "model/CPriorityTimeScaleList.h"
#include "model/CServiceAreaList.h"
#include "model/CServiceCenterList.h"
#include "model/CServiceType.h"
#include "model/CSkillList.h"

#include "RecordBindingFill.h"

#include <gtest/gtest.h>

#include <utility>

using bindingfill::Column;

TEST(ReferenceRecords, FromBindingTakesOnlyColumnsThatReadWell)
{
    CServiceCenterBinding centerRow;
    Column(centerRow, 1).SetText("C1");
    Column(centerRow, 2).SetText("A description far longer than the thirty characters of its column");
    Column(centerRow, 3).SetInt(4);
    Column(centerRow, 4).SetNull();
    CServiceCenter center;
    center.FromBinding(centerRow);
    EXPECT_EQ(center.cwoc, CString("C1"));
    EXPECT_EQ(center.dsca, CString()); // truncated reads as empty
    EXPECT_EQ(center.wctp, 4);
    EXPECT_EQ(center.cmwc, CString(" "));

    CServiceTypeBinding typeRow;
    Column(typeRow, 1).SetText("MNT");
    Column(typeRow, 5).SetInt(1);
    Column(typeRow, 2).SetNull();
    CServiceType type;
    type.description = "old";
    type.FromBinding(typeRow);
    EXPECT_EQ(type.code, CString("MNT"));
    EXPECT_EQ(type.description, CString());
    EXPECT_NE(type.column5, 0);
}
