#include "db/binding/CCalendarLineBinding.h"
#include "db/binding/CServiceEmployeeBinding.h"
#include "db/binding/CServiceObjectBinding.h"
#include "model/CAddressList.h"
#include "model/CCalendarLineList.h"
#include "model/CConfigurationList.h"
#include "model/CServiceEmployeeList.h"
#include "model/CServiceObjectList.h"

#include "RecordBindingFill.h"

#include <gtest/gtest.h>

#include <vector>

using bindingfill::Column;

TEST(CCalendarLine, NullColumnsGiveDefaultHoursAndNullDates)
{
    CCalendarLineBinding row;
    Column(row, 1).SetText("CAL1");
    Column(row, 2).SetText("WORK");
    Column(row, 3).SetDate(COleDateTime(2024, 5, 6, 8, 0, 0));
    Column(row, 4).SetNull();
    Column(row, 5).SetNull();
    CCalendarLine line;
    line.uftm = COleDateTime(2000, 1, 1, 0, 0, 0);
    line.FromBinding(row);
    EXPECT_EQ(line.ccal, CString("CAL1"));
    EXPECT_EQ(line.ustm, COleDateTime(2024, 5, 6, 8, 0, 0));
    EXPECT_EQ(line.uftm.GetStatus(), COleDateTime::null);
    EXPECT_EQ(line.ahrs, CString("0 hrs"));

    Column(row, 5).SetText("8 hrs");
    line.FromBinding(row);
    EXPECT_EQ(line.ahrs, CString("8 hrs"));

    CCalendarLineList lines;
    lines.AddLine(line);
    CCalendarLineList copy(lines);
    CCalendarLine out;
    ASSERT_EQ(copy.GetFirst(out), 1);
    EXPECT_EQ(out.ract, CString("WORK"));
}

TEST(CServiceObject, FromBindingReadsTheKeyColumns)
{
    CServiceObjectBinding row;
    Column(row, 1).SetText("CFG1");
    Column(row, 2).SetText("PUMP");
    Column(row, 3).SetInt(7);
    Column(row, 4).SetText("Main pump");
    Column(row, 11).SetText("K11");
    CServiceObject object;
    object.FromBinding(row);
    EXPECT_EQ(object.crob, CString("PUMP"));
    EXPECT_EQ(object.oseq, 7);
    EXPECT_EQ(object.dsca, CString("Main pump"));
    EXPECT_EQ(object.column11, CString("K11"));
    EXPECT_EQ(object.column22, CString()); // not read: empty
}

TEST(CServiceEmployee, FromBindingReadsColumnsByOrdinal)
{
    CServiceEmployeeBinding row;
    Column(row, 1).SetText("E1");
    Column(row, 2).SetText("Jane Doe");
    Column(row, 7).SetDouble(1.5);
    Column(row, 9).SetText("CAL1");
    CServiceEmployee engineer;
    engineer.FromBinding(row);
    EXPECT_EQ(engineer.emno, CString("E1"));
    EXPECT_EQ(engineer.dsca, CString("Jane Doe"));
    EXPECT_DOUBLE_EQ(engineer.column7, 1.5);
    EXPECT_EQ(engineer.ccal, CString("CAL1"));
}
