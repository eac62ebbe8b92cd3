// Saves a picture of one of the settings dialogs, opened on the demo settings code:
//   dialog_snapshot <name> out.png
// The data source is PLANDORA_DSN when set, else "dsn=plandora_demo;uid=;pwd=" (written by
// scripts/setup.sh under var/); without it the dialogs show the defaults of a new settings
// record with a planning horizon around today.
#include "CapacitySnapshots.h"
#include "ProgressSnapshots.h"
#include "SnapshotArguments.h"
#include "dialogs/CCustomTimescaleDlg.h"
#include "dialogs/CPageFlashingBackGround.h"
#include "dialogs/CPageOrder.h"
#include "dialogs/CPagePlan.h"
#include "dialogs/CPageSetting.h"
#include "dialogs/CPagePriorityServiceType.h"
#include "dialogs/CPageSelection.h"
#include "dialogs/CSettingsEditor.h"
#include "dialogs/CSheetMain.h"
#include "dialogs/CToolTipFieldsDlg.h"
#include "document/CPlandoraDoc.h"
#include "platform/afx/COleDateTimeSpan.h"
#include "platform/ui/CPropertySheet.h"
#include "platform/ui/CResources.h"
#include "platform/ui/GrabToPng.h"
#include "res/Resource.h"
#include "res/Resources.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

std::string Value(const std::string &connection, const std::string &key)
{
    const std::string prefix = key + "=";
    size_t start = 0;
    while (start <= connection.size()) {
        const size_t end = std::min(connection.find(';', start), connection.size());
        const std::string part = connection.substr(start, end - start);
        if (part.rfind(prefix, 0) == 0)
            return part.substr(prefix.size());
        start = end + 1;
    }
    return std::string();
}

// The demo settings code from the database, or the defaults of a new record.
void OpenDemoSettings(CPlandoraDoc &doc)
{
    const char *env = std::getenv("PLANDORA_DSN");
    const std::string source = env ? env : "dsn=plandora_demo;uid=;pwd=";
    const std::string dsn = Value(source, "dsn");
    CDataAccess &access = doc.m_dataAccess;
    if (access.OpenCommunication(CUserSettings(), Value(source, "uid").c_str(), Value(source, "pwd").c_str(),
                                 dsn.c_str(), "", "1")
        == 1) {
        access.SetDialect(CDataAccessCore::SqlServer);
        access.ChangeSettingsForDatabase("");
        access.LoadSettingCodeDetails("DEMO", &doc.m_settings);
        doc.m_settings.seco = "DEMO";
        doc.ReloadMasterData();
        return;
    }
    std::fprintf(stderr, "no demo database (%s): showing the defaults of a new settings record\n", dsn.c_str());
    const COleDateTime today = COleDateTime::GetCurrentTime();
    CUserSettings &settings = doc.m_settings;
    settings.seco = "DEMO";
    settings.pbst = COleDateTime(today.GetYear(), today.GetMonth(), 1, 0, 0, 0);
    settings.pbet = settings.pbst + COleDateTimeSpan(365, 0, 0, 0);
    settings.cvst = COleDateTime(today.GetYear(), today.GetMonth(), today.GetDay(), 8, 0, 0);
}

// Writes the picture of one dialog or page to path; answers the size, empty on failure.
using Snapshot = std::function<QSize(CPlandoraDoc &doc, const QString &path)>;

struct Entry
{
    const char *name;
    Snapshot take;
};

// Modeless opening for a picture: the dialog's own initialisation runs as when it is modal.
template<typename Dialog>
class Shown : public Dialog
{
public:
    bool Open(int templateId) { return this->CreateModeless(templateId, nullptr, nullptr); }
};

template<typename Dialog>
QSize DialogPicture(CPlandoraDoc &doc, const QString &path)
{
    Shown<Dialog> dialog;
    dialog.m_pDoc = &doc;
    if (!dialog.Open(dialog.GetTemplateId()) || !GrabToPng(dialog.GetWidget(), path))
        return QSize();
    const QSize size = dialog.GetWidget()->size();
    dialog.DestroyWindow();
    return size;
}

// A page in the sheet that holds it, as the planner sees it.
QSize PagePicture(CPropertyPage &page, const QString &path)
{
    CPropertySheet sheet(AfxLoadString(IDS_USER_SETTINGS_TITLE));
    sheet.AddPage(&page);
    QSize size;
    QObject call;
    QTimer::singleShot(0, &call, [&] {
        if (GrabToPng(sheet.GetWidget(), path))
            size = sheet.GetWidget()->size();
        sheet.EndDialog(IDCANCEL);
    });
    sheet.DoModal();
    return size;
}

// The whole "User Settings" sheet as View or Modify User Settings opens it, each of its six
// pages shown in turn, the pictures in two columns in tab order; the sheet is cancelled.
QSize SheetPicture(CPlandoraDoc &doc, const QString &path)
{
    CSettingsEditor editor;
    std::vector<QImage> shots;
    QObject call;
    QTimer::singleShot(0, &call, [&] {
        CSheetMain &sheet = *editor.GetSheet();
        for (int page = 0; page < sheet.GetPageCount(); ++page) {
            sheet.SetActivePage(page);
            QApplication::processEvents();
            shots.push_back(sheet.GetWidget()->grab().toImage());
        }
        sheet.EndDialog(IDCANCEL);
    });
    editor.EditSettings(doc.m_settings.seco, CSettingsEditor::AllPages, 0, &doc);
    if (shots.empty())
        return QSize();
    const QSize cell = shots.front().size();
    const int rows = (static_cast<int>(shots.size()) + 1) / 2;
    QImage whole(cell.width() * 2, cell.height() * rows, QImage::Format_ARGB32);
    whole.fill(Qt::white);
    QPainter painter(&whole);
    for (size_t i = 0; i < shots.size(); ++i)
        painter.drawImage(static_cast<int>(i % 2) * cell.width(), static_cast<int>(i / 2) * cell.height(), shots[i]);
    painter.end();
    return whole.save(path, "PNG") ? whole.size() : QSize();
}

const Entry kEntries[] = {
    {"timescale", DialogPicture<CCustomTimescaleDlg>},
    {"sheet", SheetPicture},
    {"tooltips", DialogPicture<CToolTipFieldsDlg>},
    {"selection",
     [](CPlandoraDoc &doc, const QString &path) {
         CPageSelection page;
         page.SetSource(&doc);
         page.m_centres = doc.m_settings.scse;
         page.m_areas = doc.m_settings.sase;
         page.m_skills = doc.m_settings.skse;
         page.m_availabilityTypes = doc.m_settings.avse;
         return PagePicture(page, path);
     }},
    {"refresh",
     [](CPlandoraDoc &doc, const QString &path) {
         const CUserSettings &s = doc.m_settings;
         CPageFlashingBackGround page;
         page.SetData(s.aurf, s.rein, s.flyn, s.flin, s.ftna, s.fonr, s.fonc, s.fint, s.bcna, s.bcrs, s.bcrv, s.bctv,
                      s.bcsa);
         return PagePicture(page, path);
     }},
    {"colors",
     [](CPlandoraDoc &doc, const QString &path) {
         CPagePriorityServiceType page;
         page.SetSource(&doc);
         page.m_priorityMap = doc.m_settings.cpts;
         page.m_serviceTypeMap = doc.m_settings.csrp;
         page.m_availabilityMap = doc.m_settings.cavb;
         return PagePicture(page, path);
     }},
    {"general",
     [](CPlandoraDoc &doc, const QString &path) {
         const CUserSettings &s = doc.m_settings;
         CPageSetting page;
         page.SetSource(&doc);
         page.SetData(s.seco, s.dsca, s.vers, s.pbst, s.pbet, s.tost, s.toet, s.uset, s.vxpa, s.vidt, s.vitt, s.dspr,
                      s.crla, s.grid, s.plmd, s.zefpath, s.zefEngineMachine);
         return PagePicture(page, path);
     }},
    {"order",
     [](CPlandoraDoc &doc, const QString &path) {
         const CUserSettings &s = doc.m_settings;
         CPageOrder page;
         page.SetData(s.vfro, s.vplo, s.vrlo, s.vcao, s.vcmo, s.vcoo, s.vclo, s.cfro, s.cplo, s.crlo, s.ccao, s.ccmo,
                      s.ccoo, s.cclo, s.sybl, s.syem, s.syap, s.syaa, std::atoi(s.dsuo.GetString()),
                      std::atoi(s.dsua.GetString()), std::atoi(s.obdc.GetString()), std::atoi(s.abdc.GetString()));
         return PagePicture(page, path);
     }},
    {"plan",
     [](CPlandoraDoc &doc, const QString &path) {
         const CUserSettings &s = doc.m_settings;
         CPagePlan page;
         page.SetData(s.vcmp, s.vrlp, s.vtrp, s.vfip, s.vfrp, s.ccmp, s.crlp, s.ctrp, s.cflp, s.cfrp, s.crtm, s.cjtm,
                      s.cctm, s.cdtm, s.catm);
         return PagePicture(page, path);
     }},
    {"capacity", CapacityCalculatorPicture},
    {"capacitydetails", CapacityDetailsPicture},
    {"weekly", WeeklyAnalysisPicture},
    // Order progress and overtime, through the ERP client stand-in.
    {"progress", OrderProgressPicture},
    {"overtime", OvertimeInfoPicture},
    {"overtimespent", OvertimeSpentPicture},
};

void Usage(const char *program)
{
    std::fprintf(stderr, "usage: %s <name> out.png\n  names:", program);
    for (const Entry &entry : kEntries)
        std::fprintf(stderr, " %s", entry.name);
    std::fprintf(stderr, "\n");
}

} // namespace

int main(int argc, char **argv)
{
    const char *program = argc > 0 ? argv[0] : "dialog_snapshot";
    const Entry *entry = nullptr;
    for (const Entry &candidate : kEntries) {
        if (argc == 3 && std::strcmp(argv[1], candidate.name) == 0)
            entry = &candidate;
    }
    if (!entry) {
        Usage(program);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    UseProjectOdbcFiles();
    QApplication app(argc, argv);
    RegisterResources();

    CPlandoraDoc doc{CPlandoraDoc::NoStartup{}};
    OpenDemoSettings(doc);
    const QSize size = entry->take(doc, QString::fromLocal8Bit(argv[2]));
    if (size.isEmpty()) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    std::printf("%s: %s, %dx%d pixels\n", argv[2], entry->name, size.width(), size.height());
    return 0;
}
