#pragma once

#include "platform/afx/CString.h"

// One row of the capacity and overtime analyses. The capacity calculation puts
// the engineer's code and name into text2 and text3, the availability type that
// the ERP returned with the hours into text4 and the hours into hours; the
// analysis dialogs use text1 and the four numbers for their own figures.
class CAvailabilityLine
{
public:
    // One piece of the ERP's capacity text: the availability type, a separator
    // (0x01 or 0x02) and the hours. Fills text4 and hours; an empty text changes
    // nothing, a piece without hours sets them to 0.
    CAvailabilityLine &FromString(CString text);

    CString text1;
    CString text2;
    CString text3;
    CString text4;
    double hours = 0.0;
    int number1 = 0;
    int number2 = 0;
    int number3 = 0;
    int number4 = 0;
};
