#pragma once

#include "db/binding/BoundColumn.h"
#include "platform/ado/CADORecordBinding.h"
#include "platform/afx/COleDateTime.h"
#include "platform/afx/CString.h"

// Row of "SELECT tssoc200.*": the 30 columns of the order row (66 columns)
// that a service order keeps, bound by their position in tssoc200.
class COrderTableBinding : public CADORecordBinding
{
public:
    COrderTableBinding();

    BoundColumn<CString> orno;          // 1
    BoundColumn<CString> ccfg;          // 2
    BoundColumn<CString> project;       // 4
    BoundColumn<COleDateTime> ordt;     // 5
    BoundColumn<int> osta;              // 6
    BoundColumn<CString> cwoc;          // 7
    BoundColumn<CString> csar;          // 8
    BoundColumn<CString> emno;          // 9
    BoundColumn<unsigned char> blyn;    // 11
    BoundColumn<unsigned char> emer;    // 61
    BoundColumn<unsigned char> ityn;    // 12
    BoundColumn<CString> crit;          // 13
    BoundColumn<double> ordu;           // 14
    BoundColumn<double> tvdu;           // 15
    BoundColumn<COleDateTime> pstm;     // 16
    BoundColumn<COleDateTime> pftm;     // 17
    BoundColumn<COleDateTime> estm;     // 18
    BoundColumn<COleDateTime> lftm;     // 19
    BoundColumn<unsigned char> otim;    // 20
    BoundColumn<unsigned char> appo;    // 21
    BoundColumn<unsigned char> rsrp;    // 22
    BoundColumn<COleDateTime> ract;     // 63
    BoundColumn<COleDateTime> tstm;     // 23
    BoundColumn<COleDateTime> astm;     // 24
    BoundColumn<COleDateTime> aftm;     // 25
    BoundColumn<CString> csco;          // 41
    BoundColumn<CString> csqu;          // 42
    BoundColumn<CString> stbp;          // 55
    BoundColumn<CString> stna;          // 65
    BoundColumn<CString> lcad;          // 3
};
