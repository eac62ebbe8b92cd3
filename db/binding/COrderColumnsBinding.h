#pragma once

#include "db/binding/BoundColumn.h"
#include "platform/ado/CADORecordBinding.h"
#include "platform/afx/COleDateTime.h"
#include "platform/afx/CString.h"

// Row of the explicit order column list: orno, ccfg, ordt, osta, cwoc, csar,
// emno, blyn, emer, ityn, crit, ordu, tvdu, pstm, pftm, estm, lftm, otim, appo,
// rsrp, ract, tstm, astm, aftm, stna, lcad of tssoc200, then nama, name, pstc
// of tccom130: 29 columns, bound by their position in the select list.
class COrderColumnsBinding : public CADORecordBinding
{
public:
    COrderColumnsBinding();

    BoundColumn<CString> orno;          // 1
    BoundColumn<CString> ccfg;          // 2
    BoundColumn<COleDateTime> ordt;     // 3
    BoundColumn<int> osta;              // 4
    BoundColumn<CString> cwoc;          // 5
    BoundColumn<CString> csar;          // 6
    BoundColumn<CString> emno;          // 7
    BoundColumn<unsigned char> blyn;    // 8
    BoundColumn<unsigned char> emer;    // 9
    BoundColumn<unsigned char> ityn;    // 10
    BoundColumn<CString> crit;          // 11
    BoundColumn<double> ordu;           // 12
    BoundColumn<double> tvdu;           // 13
    BoundColumn<COleDateTime> pstm;     // 14
    BoundColumn<COleDateTime> pftm;     // 15
    BoundColumn<COleDateTime> estm;     // 16
    BoundColumn<COleDateTime> lftm;     // 17
    BoundColumn<unsigned char> otim;    // 18
    BoundColumn<unsigned char> appo;    // 19
    BoundColumn<unsigned char> rsrp;    // 20
    BoundColumn<COleDateTime> ract;     // 21
    BoundColumn<COleDateTime> tstm;     // 22
    BoundColumn<COleDateTime> astm;     // 23
    BoundColumn<COleDateTime> aftm;     // 24
    BoundColumn<CString> stna;          // 25
    BoundColumn<CString> lcad;          // 26
    BoundColumn<CString> nama;          // 27
    BoundColumn<CString> name;          // 28
    BoundColumn<CString> pstc;          // 29
};
