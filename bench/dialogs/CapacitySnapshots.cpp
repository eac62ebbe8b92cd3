#include "CapacitySnapshots.h"

#include "dialogs/CCapacityCalculatorDlg.h"
#include "dialogs/CCapacityDetailsDlg.h"
#include "dialogs/CWeeklyAnalysisDlg.h"
#include "document/CPlandoraDoc.h"
#include "platform/afx/COleDateTimeSpan.h"
#include "platform/com/AutomationRegistry.h"
#include "platform/com/AutomationRuntime.h"
#include "platform/ui/CCheckComboBox.h"
#include "platform/ui/GrabToPng.h"
#include "res/Resource.h"

#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/stat.h>

namespace {

// The stand-in serves "Vorn.Application" on the data source the document reads, from a
// runtime folder of this program that is removed at its end.
bool ConnectStandIn(CPlandoraDoc &doc)
{
    static std::string folder;
    if (folder.empty()) {
        char name[] = "/tmp/plsnapshot-capacity-XXXXXX";
        if (!::mkdtemp(name))
            return false;
        folder = name;
        ::setenv("PLANDORA_COM_RUNTIME_DIR", name, 1);
        ::setenv("PLANDORA_COM_SERVER_LINGER_MS", "500", 1);
        std::atexit([] { std::system(("rm -rf " + folder).c_str()); });
    }
    const char *env = std::getenv("PLANDORA_DSN");
    const std::string source = env ? env : "dsn=plandora_demo;uid=;pwd=";
    const std::string file = AutomationRuntime::Directory() + "/erp-database";
    std::ofstream(file, std::ios::trunc) << source << "\n";
    ::chmod(file.c_str(), 0600);
    ::setenv("PLANDORA_ERP_STANDIN_DB_FILE", file.c_str(), 1);
    AutomationRegistry::Instance().RegisterLocalServer("Vorn.Application", PLANDORA_ERP_STANDIN);
    if (doc.m_erpSession.Connect("Vorn.Application") != 0) {
        std::fprintf(stderr, "the ERP stand-in does not start\n");
        return false;
    }
    doc.m_erpSession.SetCompany(doc.m_company > 0 ? doc.m_company : 100);
    return true;
}

// The calculator after Calculate and Calculate Weekly over four weeks from today.
bool Calculated(CPlandoraDoc &doc, CCapacityCalculatorDlg &dialog)
{
    if (!ConnectStandIn(doc))
        return false;
    // The engineers of the settings' selection, as the board loads them.
    if (doc.m_engineers.IsEmpty())
        doc.m_dataAccess.LaodServiceEmployees(doc.m_settings, &doc.m_engineers, doc.m_settings.pbst,
                                              doc.m_settings.pbet);
    dialog.m_pDoc = &doc;
    if (!dialog.Create(IDD_CAPACITY_CALCULATOR))
        return false;
    // Four whole weeks from the coming Monday (today when it is one).
    const COleDateTime today = COleDateTime::GetCurrentTime();
    const COleDateTime monday = today + COleDateTimeSpan((9 - today.GetDayOfWeek()) % 7, 0, 0, 0);
    dialog.SetWindow(monday, monday + COleDateTimeSpan(27, 0, 0, 0));
    dialog.OnCalculate();
    dialog.OnCalculateWeekly();
    if (dialog.GetCalculation().GetLines().IsEmpty()) {
        std::fprintf(stderr, "the ERP gave no capacity for the %d engineers\n", doc.m_engineers.GetCount());
        return false;
    }
    return true;
}

QSize Grab(CDialog &dialog, const QString &path)
{
    QWidget *window = dialog.GetWidget();
    if (!window || !GrabToPng(window, path))
        return QSize();
    const QSize size = window->size();
    dialog.DestroyWindow();
    return size;
}

} // namespace

QSize CapacityCalculatorPicture(CPlandoraDoc &doc, const QString &path)
{
    CCapacityCalculatorDlg dialog;
    if (!Calculated(doc, dialog))
        return QSize();
    return Grab(dialog, path);
}

QSize CapacityDetailsPicture(CPlandoraDoc &doc, const QString &path)
{
    CCapacityCalculatorDlg calculator;
    if (!Calculated(doc, calculator))
        return QSize();
    CCapacityDetailsDlg dialog;
    dialog.m_pDoc = &doc;
    dialog.m_lines = calculator.GetCalculation().GetLines();
    if (!dialog.Create(IDD_CAPACITY_DETAILS))
        return QSize();
    return Grab(dialog, path);
}

QSize WeeklyAnalysisPicture(CPlandoraDoc &doc, const QString &path)
{
    CCapacityCalculatorDlg calculator;
    if (!Calculated(doc, calculator))
        return QSize();
    const CCapacityCalculation &calculation = calculator.GetCalculation();
    CWeeklyAnalysisDlg dialog;
    dialog.m_weekNumbers = calculation.GetWeekNumbers();
    dialog.m_weeklyLines = calculation.GetWeeklyLines();
    dialog.m_orderWork = calculation.GetOrderWorkByWeek();
    dialog.m_orderTravel = calculation.GetOrderTravelByWeek();
    dialog.m_planWork = calculation.GetPlanWorkByWeek();
    dialog.m_planTravel = calculation.GetPlanTravelByWeek();
    if (!dialog.Create(IDD_WEEKLY_ANALYSIS))
        return QSize();
    return Grab(dialog, path);
}
