#include "model/CAssignmentLine.h"

#include "model/CRecordText.h"

CAssignmentLine &CAssignmentLine::FromString(CString text)
{
    text.Trim();
    if (text.IsEmpty())
        return *this;
    CRecordText record(text);
    orno = record.NextText();
    asln = record.NextInt();
    emno = record.NextText();
    acln = record.NextInt();
    return *this;
}
