#pragma once

#include "platform/afx/CString.h"

class CWnd;
class QWidget;

// Dialog data exchange between a window's controls and its members: with
// m_bSaveAndValidate the controls are read into the members, otherwise the members are
// written into the controls. A field that does not pass shows a message box, gets the
// focus back, and Fail ends the exchange (UpdateData then answers false).
class CDataExchange
{
public:
    CDataExchange(CWnd *dialog, bool saveAndValidate) : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}

    // The control of id (remembered for Fail); null when the window has none.
    QWidget *PrepareCtrl(int id);
    QWidget *PrepareEditCtrl(int id) { return PrepareCtrl(id); }
    // Puts the focus on the last prepared control and ends the exchange.
    [[noreturn]] void Fail();

    bool m_bSaveAndValidate;
    CWnd *m_pDlgWnd;
    int m_idLastControl = 0;

    // Thrown by Fail, caught by UpdateData.
    struct Failure
    {
    };
};

void DDX_Text(CDataExchange *pDX, int id, CString &value);
void DDX_Text(CDataExchange *pDX, int id, int &value);
void DDX_Text(CDataExchange *pDX, int id, long &value);
void DDX_Text(CDataExchange *pDX, int id, double &value);
void DDX_Check(CDataExchange *pDX, int id, int &value);
// Index of the checked radio button in the group that starts at id, -1 for none.
void DDX_Radio(CDataExchange *pDX, int id, int &value);
void DDX_CBIndex(CDataExchange *pDX, int id, int &index);
// Save: the combo's text. Load: selects the first item that begins with the value, or
// for a combo with an edit part puts the value there when no item matches.
void DDX_CBString(CDataExchange *pDX, int id, CString &value);
void DDX_CBStringExact(CDataExchange *pDX, int id, CString &value);
void DDX_LBIndex(CDataExchange *pDX, int id, int &index);
void DDX_LBString(CDataExchange *pDX, int id, CString &value);
// Binds a member control object to the control of id.
void DDX_Control(CDataExchange *pDX, int id, CWnd &control);

void DDV_MaxChars(CDataExchange *pDX, const CString &value, int maxChars);
void DDV_MinMaxInt(CDataExchange *pDX, int value, int minValue, int maxValue);
void DDV_MinMaxDouble(CDataExchange *pDX, double value, double minValue, double maxValue);
