#include "model/CServiceEmployeeList.h"

#include "model/CodeLookup.h"

int CServiceEmployeeList::FindEmployee(CServiceEmployee &probe)
{
    const CString wanted = probe.emno;
    return FindWithCursor(probe, [&](const CServiceEmployee &employee) { return employee.emno == wanted; });
}

void CServiceEmployeeList::CollectByCalendar(CString calendarCode, CServiceEmployeeList &output) const
{
    const CString wanted = WithoutTrailingBlanks(calendarCode);
    // Collect first: output may be this very list.
    CServiceEmployeeList found;
    for (POSITION pos = GetHeadPosition(); pos;) {
        const CServiceEmployee &employee = GetNext(pos);
        if (WithoutTrailingBlanks(employee.ccal) == wanted)
            found.AddTail(employee);
    }
    for (POSITION pos = found.GetHeadPosition(); pos;)
        output.AddTail(found.GetNext(pos));
}
