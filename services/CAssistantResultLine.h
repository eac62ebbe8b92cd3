#pragma once

// One line of the scheduling assistant's answer: five fields separated by
// ";" — order number, activity line (0 stands for the order itself), planned
// start, planned finish ("%Y/%m/%d %H:%M:%S") and engineer code, which runs to
// a further ";" or to the end of the line.
//
// The answer comes from another program, so a line is used only when it is
// whole: five fields, both dates exactly 19 characters and valid, and an order
// number of 1 to 9 characters. A line read for its engineer (the questions
// for an order or an activity) also needs an engineer code of 1 to 6
// characters once its trailing blanks are cut, the width of the engineer
// columns the proposal is written to (a longer code cut to fit would name
// another engineer); the questions for an engineer take no engineer from the
// line, so there the field may be empty. A trailing "\r" is dropped first.
// Anything else is rejected; nothing is cut to fit.

#include "platform/afx/COleDateTime.h"
#include "platform/afx/CString.h"

class CAssistantResultLine
{
public:
    static constexpr int MaxOrderNumberLength = 9;
    static constexpr int MaxEngineerLength = 6;
    static constexpr int DateTextLength = 19;

    // Fills the five fields from one line, the engineer code without its
    // trailing blanks. False when the line is not usable; the fields are then
    // empty (activity line 0, dates null). engineerUsed: the engineer code is
    // read from the line and must be one.
    bool Parse(const CString &line, bool engineerUsed = true);

    const CString &GetOrderNumber() const { return m_orderNumber; }
    int GetActivityLine() const { return m_activityLine; }
    const CString &GetPlannedStartText() const { return m_plannedStart; }
    const CString &GetPlannedFinishText() const { return m_plannedFinish; }
    const CString &GetEngineer() const { return m_engineer; }
    COleDateTime GetPlannedStart() const { return m_plannedStartDate; }
    COleDateTime GetPlannedFinish() const { return m_plannedFinishDate; }

private:
    void Clear();

    CString m_orderNumber;
    int m_activityLine = 0;
    CString m_plannedStart;
    CString m_plannedFinish;
    CString m_engineer;
    COleDateTime m_plannedStartDate = COleDateTime::Null();
    COleDateTime m_plannedFinishDate = COleDateTime::Null();
};
