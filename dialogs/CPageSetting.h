#pragma once

#include "platform/afx/COleDateTime.h"
#include "platform/afx/CString.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDateTimeCtrl.h"
#include "platform/ui/CPropertyPage.h"

#include <functional>

class CPlandoraDoc;

// The "General" page of the user-settings sheet: which settings code is edited, its
// description, the ERP client's version and configuration file, the planning horizon and
// its mode, the Today timescale's times, the start view, timescale, queue sort order, colour
// procedure and snap grid, and the scheduling assistant's folder and engine machine.
//
// Picking another code in the code list asks the sheet to reload every page from that
// code's stored record (SetCodeLoader); this page then shows its new values at once.
// The page has no pending data: SetData keeps the values, and the page shows them when it
// opens or when another code is loaded.
class CPageSetting : public CPropertyPage
{
public:
    using Clock = std::function<COleDateTime()>;
    using CodeLoader = std::function<void(const CString &code)>;

    CPageSetting();

    void SetSource(CPlandoraDoc *doc) { m_pDoc = doc; }
    // The sheet's reload of all pages from the stored record of another code.
    void SetCodeLoader(CodeLoader loader) { m_codeLoader = std::move(loader); }
    // The clock of the relative horizon; the local time when none is set.
    void SetClock(Clock clock) { m_clock = std::move(clock); }

    void SetData(const CString &seco, const CString &dsca, int vers, const COleDateTime &pbst,
                 const COleDateTime &pbet, const COleDateTime &tost, const COleDateTime &toet, unsigned char uset,
                 const CString &vxpa, int vidt, int vitt, int dspr, int crla, int grid, int plmd,
                 const CString &zefpath, const CString &zefEngineMachine);
    void GetData(CString *seco, CString *dsca, int *vers, COleDateTime *pbst, COleDateTime *pbet, COleDateTime *tost,
                 COleDateTime *toet, unsigned char *uset, CString *vxpa, int *vidt, int *vitt, int *dspr, int *crla,
                 int *grid, int *plmd, CString *zefpath, CString *zefEngineMachine) const;
    void GetSettingsId(CString *seco) const { *seco = m_selectedCode; }
    // Writes the members into the controls (the page must have its window).
    void ShowData();

    // The whole days from the horizon start to now (rlst) and from now to the horizon end
    // (rlen), each truncated toward zero; OK of the sheet computes them into m_rlst and
    // m_rlen, Apply through ComputeRelativeHorizon.
    static void RelativeDays(const COleDateTime &start, const COleDateTime &end, const COleDateTime &now, int *rlst,
                             int *rlen);
    void ComputeRelativeHorizon();
    int m_rlst = 0;
    int m_rlen = 0;

    // Whether the horizon's end day lies before its start day, however the dates were set
    // (a date stepped or typed into a picker is not compared while it is edited).
    bool HorizonEndsBeforeStart() const;
    // Tells the planner that the end lies before the start and puts the focus on the date
    // picker he changed last (the end's when he changed neither). The page must be shown.
    void ReportHorizon();

    void OnOK() override;
    // Leaving the page (for another page or by OK) takes the texts of its four edits, also
    // when the focus never left the edit last typed in.
    bool OnKillActive() override;

protected:
    bool OnInitDialog() override;

private:
    void FillLists();
    void FillCodes();
    void TakeEditText(int id, CString &member);
    COleDateTime Now() const;
    void OnStartDateChange();
    void OnEndDateChange();
    void OnEndDateCloseUp();
    void OnTodayTimeChange(CDateTimeCtrl &picker, COleDateTime &member);
    void OnCodeChange();
    void OnCodeKillFocus();
    void OnConfigurationFile();

    CString m_givenCode;
    CString m_selectedCode;
    CString m_description;
    int m_version = 0;
    COleDateTime m_horizonStart;
    COleDateTime m_horizonEnd;
    COleDateTime m_todayStart;
    COleDateTime m_todayEnd;
    unsigned char m_useTodayTimes = 0;
    CString m_configurationFile;
    CString m_assistantFolder;
    CString m_engineMachine;
    int m_startView = 0;
    int m_startTimescale = 0;
    int m_sortOrder = 0;
    int m_colourProcedure = 0;
    int m_gridInterval = 0;
    int m_horizonMode = 0;
    // The horizon picker last changed: IDC_GENERAL_START_DATE or IDC_GENERAL_END_DATE.
    int m_lastHorizonPicker;

    CPlandoraDoc *m_pDoc = nullptr;
    CodeLoader m_codeLoader;
    Clock m_clock;

    CComboBox m_codes;
    CComboBox m_versions;
    CComboBox m_views;
    CComboBox m_timescales;
    CComboBox m_sortOrders;
    CComboBox m_colourProcedures;
    CComboBox m_gridIntervals;
    CComboBox m_horizonModes;
    CDateTimeCtrl m_startDate;
    CDateTimeCtrl m_endDate;
    CDateTimeCtrl m_todayStartTime;
    CDateTimeCtrl m_todayEndTime;
    CButton m_useTimes;
};
