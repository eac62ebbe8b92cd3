#pragma once

#include "db/binding/BoundColumn.h"
#include "platform/ado/CADORecordBinding.h"
#include "platform/afx/COleDateTime.h"
#include "platform/afx/CString.h"

// Row of "SELECT tssoc210.*" (and of statements that select tssoc210.* first):
// the 28 columns of the activity row (53 columns) that an activity keeps,
// bound by their position in tssoc210. The other activity bindings start with
// these entries.
class CActivityTableBinding : public CADORecordBinding
{
public:
    CActivityTableBinding();

    // The five address columns of tccom130 as the joined activity rows bring them.
    struct Address
    {
        BoundColumn<CString> nama;
        BoundColumn<CString> namc;
        BoundColumn<CString> hono;
        BoundColumn<CString> name;
        BoundColumn<CString> pstc;
    };

    BoundColumn<CString> orno;                  // 1
    BoundColumn<int> acln;                      // 2
    BoundColumn<int> asta;                      // 29
    BoundColumn<CString> dsca;                  // 4
    BoundColumn<CString> crac;                  // 3
    BoundColumn<CString> cstp;                  // 5
    BoundColumn<CString> cagr;                  // 7
    BoundColumn<CString> ccfg;                  // 8
    BoundColumn<CString> crob;                  // 9
    BoundColumn<int> oseq;                      // 10
    BoundColumn<CString> ccll;                  // 14
    BoundColumn<CString> crtc;                  // 18
    BoundColumn<int> prpr;                      // 19
    BoundColumn<int> cupr;                      // 20
    BoundColumn<int> obpr;                      // 21
    BoundColumn<CString> cprl;                  // 22
    BoundColumn<CString> cstn;                  // 23
    BoundColumn<CString> skla;                  // 30
    BoundColumn<CString> sklb;                  // 31
    BoundColumn<CString> sklc;                  // 32
    BoundColumn<double> acdu;                   // 45
    BoundColumn<unsigned char> appo;            // 46
    BoundColumn<COleDateTime> activityPstm;     // 47 pstm
    BoundColumn<COleDateTime> activityPftm;     // 48 pftm
    BoundColumn<COleDateTime> estm;             // 49
    BoundColumn<COleDateTime> lftm;             // 50
    BoundColumn<COleDateTime> activityAstm;     // 51 astm
    BoundColumn<COleDateTime> activityAftm;     // 52 aftm

protected:
    // Binds nama, namc, hono, name and pstc at five positions from firstOrdinal.
    void BindAddress(int firstOrdinal, Address &address);
};
