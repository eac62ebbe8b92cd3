#pragma once

#include "platform/afx/COleDateTime.h"
#include "platform/afx/CString.h"

class COrderColumnsBinding;
class COrderJoinedBinding;
class COrderTableBinding;

// One service order of the ERP (tssoc200) as the planning board needs it: the
// order row, its location address (tccom130), its configuration's description
// and the engineer names from which the preferred engineer is derived.
//
// A plain value: texts start empty, numbers and flags 0, dates at 0 with the
// status valid. A date the database returned as NULL has the status null; a
// date that record text gave as 0 has the status invalid. Flags are 0 for no
// and any other value for yes.
class CServiceOrder
{
public:
    // Record text of the ERP functions; the order number is not part of it.
    // Text that is empty after trimming leaves the order unchanged.
    // readable (when given) is set false when a number of the text is not decimal text
    // or beyond a double (CRecordText::IsReadable); the field then reads as 0.
    CServiceOrder &FromString(CString text, bool *readable = nullptr);

    // The three row readers are defined beside their bindings (db/binding).
    void FromTableBinding(const COrderTableBinding &row);
    // Also derives preferredEngineer from the trimmed engineer names.
    void FromJoinedBinding(const COrderJoinedBinding &row);
    // Also empties project, csco, csqu and stbp, which the row does not carry.
    void FromColumnsBinding(const COrderColumnsBinding &row);

    // preferredEngineer: the object's engineer, else tecaName, tecbName, tecrName.
    void ChoosePreferredEngineer();

    CString orno;
    CString ccfg;
    CString configurationDescription;
    CString preferredEngineer;
    CString project;
    COleDateTime ordt;
    int osta = 0;
    CString cwoc;
    CString csar;
    CString emno;
    unsigned char blyn = 0;
    unsigned char emer = 0;
    unsigned char ityn = 0;
    double ordu = 0.0;
    double tvdu = 0.0;
    COleDateTime pstm;
    COleDateTime pftm;
    COleDateTime estm;
    COleDateTime lftm;
    unsigned char otim = 0;
    unsigned char appo = 0;
    unsigned char rsrp = 0;
    COleDateTime ract;
    COleDateTime tstm;
    COleDateTime astm;
    COleDateTime aftm;
    CString csco;
    CString csqu;
    CString stbp;
    CString stna;
    CString lcad;
    CString nama;
    CString namc;
    CString hono;
    CString name;
    CString pstc;
    CString crit;
    CString tecaName;
    CString tecbName;
    CString tecrName;
    CString objectEngineerName;
};
