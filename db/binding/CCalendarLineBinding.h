#pragma once

#include "platform/ado/CADORecordBinding.h"

// A row of the calendar-line query: ccal, ract, ustm, uftm, ahrs.
class CCalendarLineBinding : public CADORecordBinding
{
public:
    CCalendarLineBinding();

    CString ccal;
    CString ract;
    COleDateTime ustm;
    COleDateTime uftm;
    CString ahrs;
    BindStatus ccalStatus = BindStatus::Null;
    BindStatus ractStatus = BindStatus::Null;
    BindStatus ustmStatus = BindStatus::Null;
    BindStatus uftmStatus = BindStatus::Null;
    BindStatus ahrsStatus = BindStatus::Null;
};
