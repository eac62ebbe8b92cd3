#include "ProgressSnapshots.h"

#include "dialogs/COrderProgressDlg.h"
#include "dialogs/COvertimeInfoDlg.h"
#include "dialogs/COvertimeSpentDlg.h"
#include "document/CPlandoraDoc.h"
#include "platform/ado/CAdoConnection.h"
#include "platform/ado/CAdoRecordset.h"
#include "platform/com/AutomationRegistry.h"
#include "platform/com/AutomationRuntime.h"
#include "platform/ui/GrabToPng.h"
#include "res/Resource.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <string>
#include <sys/stat.h>

namespace {

std::string DataSource()
{
    const char *env = std::getenv("PLANDORA_DSN");
    return env ? env : "dsn=plandora_demo;uid=;pwd=";
}

// The ERP client stand-in on the demo database, in a runtime folder of this run.
bool ConnectStandIn(CPlandoraDoc &doc)
{
    char folder[] = "/tmp/pldlgsnap-XXXXXX";
    if (!::mkdtemp(folder))
        return false;
    ::setenv("PLANDORA_COM_RUNTIME_DIR", folder, 1);
    ::setenv("PLANDORA_COM_SERVER_LINGER_MS", "500", 1);
    const std::string file = AutomationRuntime::Directory() + "/erp-database";
    {
        std::ofstream out(file, std::ios::trunc);
        out << DataSource() << "\n";
    }
    ::chmod(file.c_str(), 0600);
    ::setenv("PLANDORA_ERP_STANDIN_DB_FILE", file.c_str(), 1);
    AutomationRegistry::Instance().RegisterLocalServer("Vorn.Application", PLANDORA_ERP_STANDIN);
    if (doc.m_erpSession.Connect("Vorn.Application") != 0) {
        std::fprintf(stderr, "the ERP client stand-in does not start\n");
        return false;
    }
    doc.m_erpSession.SetCompany(doc.m_company != 0 ? doc.m_company : 100);
    return true;
}

// The first row of a query on the demo database; empty texts when there is none.
std::vector<CString> FirstRow(const char *sql, int columns)
{
    std::vector<CString> row(columns);
    try {
        CAdoConnection connection;
        connection.Open(DataSource().c_str());
        CAdoRecordsetPtr rows = connection.Execute(sql);
        if (!rows->IsEOF()) {
            for (int i = 0; i < columns; ++i)
                row[i] = rows->GetText(i);
        }
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
    }
    return row;
}

// Modeless opening for a picture: the dialog's own initialisation runs as when it is modal.
template<typename Dialog>
class Shown : public Dialog
{
public:
    bool Open() { return this->CreateModeless(this->GetTemplateId(), nullptr, nullptr); }
    void Press(int id) { qobject_cast<QAbstractButton *>(this->GetDlgItemWidget(id))->click(); }
    void Type(int id, const QString &text) { qobject_cast<QLineEdit *>(this->GetDlgItemWidget(id))->setText(text); }
};

template<typename Dialog>
QSize Picture(Shown<Dialog> &dialog, const QString &path)
{
    if (!GrabToPng(dialog.GetWidget(), path))
        return QSize();
    const QSize size = dialog.GetWidget()->size();
    dialog.DestroyWindow();
    return size;
}

// The week of the latest work the demo's engineers reported: year and week number.
std::pair<int, int> LatestWorkedWeek()
{
    const std::vector<CString> row = FirstRow("SELECT MAX(astm) FROM tssoc206 WHERE astm IS NOT NULL", 1);
    QDate date = QDate::fromString(QString::fromUtf8(row[0].Left(10).GetString()), "yyyy-MM-dd");
    if (!date.isValid())
        date = QDate::currentDate();
    int year = 0;
    const int week = date.weekNumber(&year);
    return {year, week};
}

// The overtime dialog with the figures of that week calculated for the engineers the
// board shows with the demo settings.
bool CalculateLatestWeek(Shown<COvertimeInfoDlg> &dialog)
{
    CPlandoraDoc &doc = *dialog.m_pDoc;
    if (doc.m_engineers.IsEmpty())
        doc.m_dataAccess.LaodServiceEmployees(doc.m_settings, &doc.m_engineers, doc.m_settings.pbst, doc.m_settings.pbet);
    const auto [year, week] = LatestWorkedWeek();
    dialog.Type(IDC_OVERTIME_YEAR, QString::number(year));
    dialog.Type(IDC_OVERTIME_WEEK, QString::number(week));
    dialog.Press(IDC_OVERTIME_CALCULATE);
    return !dialog.GetLines().IsEmpty();
}

} // namespace

QSize OrderProgressPicture(CPlandoraDoc &doc, const QString &path)
{
    if (!ConnectStandIn(doc))
        return QSize();
    // An activity line that has been worked on, so both figures show.
    const std::vector<CString> line =
        FirstRow("SELECT orno, acln FROM tssoc206 WHERE astm IS NOT NULL AND aftm IS NOT NULL AND acln > 0 "
                 "ORDER BY orno, acln",
                 2);
    CServiceOrder order;
    order.orno = line[0];
    Shown<COrderProgressDlg> dialog;
    dialog.m_pDoc = &doc;
    dialog.SetOrder(order);
    if (!dialog.Open())
        return QSize();
    auto *combo = qobject_cast<QComboBox *>(dialog.GetDlgItemWidget(IDC_ORDER_PROGRESS_ACTIVITY));
    combo->setCurrentIndex(std::max(0, combo->findText(QString::fromUtf8(line[1].GetString()))));
    dialog.Press(IDC_ORDER_PROGRESS_SHOW);
    return Picture(dialog, path);
}

QSize OvertimeInfoPicture(CPlandoraDoc &doc, const QString &path)
{
    if (!ConnectStandIn(doc))
        return QSize();
    Shown<COvertimeInfoDlg> dialog;
    dialog.m_pDoc = &doc;
    if (!dialog.Open())
        return QSize();
    CalculateLatestWeek(dialog);
    return Picture(dialog, path);
}

QSize OvertimeSpentPicture(CPlandoraDoc &doc, const QString &path)
{
    if (!ConnectStandIn(doc))
        return QSize();
    Shown<COvertimeInfoDlg> info;
    info.m_pDoc = &doc;
    if (!info.Open())
        return QSize();
    if (!CalculateLatestWeek(info))
        std::fprintf(stderr, "the ERP answered no engineer's hours\n");
    const COvertimeLineList lines = info.GetLines();
    info.DestroyWindow();
    Shown<COvertimeSpentDlg> spent;
    spent.m_pDoc = &doc;
    spent.SetLines(lines);
    if (!spent.Open())
        return QSize();
    return Picture(spent, path);
}
