#include "model/CAvailabilityLine.h"

#include "model/CRecordText.h"

CAvailabilityLine &CAvailabilityLine::FromString(CString text)
{
    if (text.IsEmpty())
        return *this;
    CRecordText record(text);
    text4 = record.NextText();
    hours = record.NextDouble();
    return *this;
}
