#pragma once

#include "platform/afx/COleDateTime.h"
#include "platform/afx/CString.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDateTimeCtrl.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CEdit.h"

#include <cstdint>

class CPlandoraDoc;

// Sets up timescale 5 (Custom): the view start, the unit and label format of the major
// and the minor scale, and the minor scale's ticks and count. Reads and writes the
// custom-timescale fields of the document's current settings in memory only.
//
// The caller reads the count text afterwards: "999" after Cancel, the count edit's text
// after OK. A count of 999 typed by the planner therefore counts as Cancel as well.
class CCustomTimescaleDlg : public CDialog
{
public:
    static constexpr int UnitCount = 7;      // Years .. Minutes
    static constexpr std::int64_t MaxValue = 9999; // ticks and count
    static constexpr int LastYear = 2030;

    explicit CCustomTimescaleDlg(CWnd *parent = nullptr);

    CPlandoraDoc *m_pDoc = nullptr;

    // "999" after Cancel, the count edit's text after OK.
    const CString &GetCountText() const { return m_countText; }
    const CString &GetTicksText() const { return m_ticksText; }

    // The value of an edit's text: leading blanks, an optional sign and the digits that
    // follow; no digits read as 0. Saturates instead of overflowing.
    static std::int64_t ReadDecimal(const CString &text);
    // The format string ids of a unit (empty for an unknown unit).
    static int FormatCount(int unit);
    static int FormatStringId(int unit, int index);

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void LoadFromDocument();

private:
    void OnMajorUnitChange();
    void OnMinorUnitChange();
    void OnMajorFormatChange();
    void OnMinorFormatChange();
    static void FillFormats(CComboBox &list, int unit);
    static void FillUnits(CComboBox &list);
    // True when ticks and count pass the range checks for the picked year.
    bool RangeIsValid(std::int64_t ticks, std::int64_t count, int year) const;
    COleDateTime PickedStart() const;

    CComboBox m_majorUnit;
    CComboBox m_majorFormat;
    CComboBox m_minorUnit;
    CComboBox m_minorFormat;
    CEdit m_ticksEdit;
    CEdit m_countEdit;
    CDateTimeCtrl m_datePicker;
    CDateTimeCtrl m_timePicker;
    CString m_ticksText;
    CString m_countText;
    COleDateTime m_date;
    COleDateTime m_time;
    COleDateTime m_viewStart;
    int m_majorUnitIndex = 0;
    int m_majorFormatIndex = 0;
    int m_minorUnitIndex = 0;
    int m_minorFormatIndex = 0;
};
