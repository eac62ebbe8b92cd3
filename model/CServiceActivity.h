#pragma once

#include "model/CAddressBlock.h"
#include "platform/afx/COleDateTime.h"
#include "platform/afx/CString.h"

class CActivityByObjectBinding;
class CActivityJoinedBinding;
class CActivityTableBinding;
class CAssignedActivityBinding;
class CRecordText;

// One service activity of the ERP (tssoc210, key orno and acln) as the board
// needs it: the activity row, some fields of its order, the descriptions and
// engineer names of its configuration and object, three addresses of which
// one is shown, and the assignment line (tssoc206) of the engineer it was
// loaded for.
//
// Two sets of times: activityPstm, activityPftm, activityAstm, activityAftm
// are the activity's own; pstm, pftm, astm, aftm those of the assignment line.
//
// A plain value: texts start empty, numbers and flags 0 (asln included),
// dates at 0 with the status valid.
class CServiceActivity
{
public:
    // Full record text, separated at 0x01 only (0x02 may be part of a value).
    // readable (when given) is set false when a number of the text is not decimal text
    // or beyond a double (CRecordText::IsReadable); the field then reads as 0.
    CServiceActivity &FromString(CString text, bool *readable = nullptr);
    // Partial record texts (separators 0x01 and 0x02); other fields keep their values.
    CServiceActivity &ParseTimes(CString text);
    CServiceActivity &ParseAssignmentLine(CString text);

    // The four row readers are defined beside their bindings (db/binding).
    void FromTableBinding(const CActivityTableBinding &row);
    // Also clears the assignment line; derives preferredEngineer and shownAddress.
    void FromJoinedBinding(const CActivityJoinedBinding &row);
    // Leaves names, descriptions, preferred engineer and assignment line as they were.
    void FromByObjectBinding(const CActivityByObjectBinding &row);
    void FromAssignedBinding(const CAssignedActivityBinding &row);

    // preferredEngineer: the object's engineer, else tecaName, tecbName, tecrName.
    void ChoosePreferredEngineer();
    // shownAddress: the object's address, else the configuration's, else the location's.
    void ChooseShownAddress();
    // No assignment line: asln 0, emno empty, the line's dates null (ltct kept).
    void ClearAssignmentLine();

    bool IsSameActivity(const CServiceActivity &other) const;

    CString orno;
    int acln = 0;
    int asta = 0;
    CString dsca;
    CString crac;
    CString cstp;
    CString cagr;
    CString ccfg;
    CString configurationDescription;
    CString crob;
    CString objectDescription;
    int oseq = 0;
    CString preferredEngineer;
    CString orderConfiguration;
    CString tecaName;
    CString tecbName;
    CString tecrName;
    CString objectEngineerName;
    CString ccll;
    CString crtc;
    int prpr = 0;
    int cupr = 0;
    int obpr = 0;
    CString cprl;
    CString cstn;
    CString skla;
    CString sklb;
    CString sklc;
    double acdu = 0.0;
    unsigned char appo = 0;
    COleDateTime pstm;
    COleDateTime pftm;
    COleDateTime estm;
    COleDateTime lftm;
    COleDateTime astm;
    COleDateTime aftm;
    unsigned char blyn = 0;
    unsigned char emer = 0;
    CString lcad;
    CString stna;
    CString cadr;
    CString cdel;
    CAddressBlock shownAddress;
    CAddressBlock objectAddress;
    CAddressBlock configurationAddress;
    CAddressBlock locationAddress;
    int asln = 0;
    CString emno;
    COleDateTime dltm;
    COleDateTime actm;
    COleDateTime rjtm;
    COleDateTime jctm;
    COleDateTime ltct;
    COleDateTime activityPstm;
    COleDateTime activityPftm;
    COleDateTime activityAstm;
    COleDateTime activityAftm;

private:
    void ReadLineTimes(CRecordText &record);
};
