#include "appui/CProgressDlg.h"

#include "res/Resource.h"

#include "platform/ui/CResources.h"
#include "platform/ui/CWinApp.h"

#include <QCoreApplication>
#include <QWidget>

namespace {

const int kDefaultCaptionId = IDS_PROGRESS_CAPTION;

} // namespace

CProgressDlg::CProgressDlg(int captionId)
    : CDialog(IDD_PROGRESS), m_captionId(captionId != 0 ? captionId : kDefaultCaptionId)
{
}

CProgressDlg::~CProgressDlg()
{
    if (IsWindow())
        Close();
}

bool CProgressDlg::Create(CWnd *parent)
{
    // A second Create must not forget that the open window disabled the owner.
    if (IsWindow())
        return false;
    CWnd *owner = parent ? parent->GetTopLevelOwner() : AfxGetMainWnd();
    m_ownerDisabled = false;
    m_disabledOwner = nullptr;
    if (owner && owner->IsWindow() && owner->IsWindowEnabled()) {
        owner->EnableWindow(false);
        m_disabledOwner = owner->GetWidget();
        m_ownerDisabled = true;
    }
    if (!CreateModeless(IDD_PROGRESS, nullptr, owner)) {
        if (m_ownerDisabled && m_disabledOwner)
            m_disabledOwner->setEnabled(true);
        m_ownerDisabled = false;
        return false;
    }
    return true;
}

void CProgressDlg::Close()
{
    if (m_ownerDisabled && m_disabledOwner)
        m_disabledOwner->setEnabled(true);
    m_ownerDisabled = false;
    m_disabledOwner = nullptr;
    DestroyWindow();
}

bool CProgressDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_progress.SetRange(m_lower, m_upper);
    m_progress.SetStep(m_step);
    m_progress.SetPos(m_lower);
    SetWindowText(AfxLoadString(m_captionId));
    return true;
}

void CProgressDlg::DoDataExchange(CDataExchange *pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PROGRESS_BAR, m_progress);
}

void CProgressDlg::OnCancel()
{
    m_cancel = true;
}

void CProgressDlg::SetRange(int lower, int upper)
{
    m_lower = lower;
    m_upper = upper;
    if (m_progress.IsWindow())
        m_progress.SetRange(lower, upper);
}

void CProgressDlg::SetStep(int step)
{
    m_step = step;
    if (m_progress.IsWindow())
        m_progress.SetStep(step);
}

void CProgressDlg::SetStatusText(const CString &text)
{
    if (IsWindow())
        SetDlgItemText(IDC_PROGRESS_STATUS, text);
}

void CProgressDlg::StepIt()
{
    PumpMessages();
    if (!m_progress.IsWindow())
        return;
    // The bar takes each new position without painting it at once (a bar grown by a chunk
    // repaints itself synchronously, which costs more than many a step it reports on); the
    // next pump of messages paints the latest position.
    QWidget *bar = m_progress.GetWidget();
    const bool updates = bar && bar->updatesEnabled();
    if (updates)
        bar->setUpdatesEnabled(false);
    // The percentage follows the position the bar would reach without starting over.
    const int position = m_progress.StepIt() + m_step;
    if (updates)
        bar->setUpdatesEnabled(true);
    ShowPercent(position);
}

bool CProgressDlg::CheckCancelled()
{
    PumpMessages();
    const bool cancelled = m_cancel;
    m_cancel = false;
    return cancelled;
}

void CProgressDlg::PumpMessages()
{
    if (m_sincePump.isValid() && m_sincePump.elapsed() < PumpIntervalMs)
        return;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    m_sincePump.start();
}

void CProgressDlg::ShowPercent(int position)
{
    // An empty range would divide by zero; such a bar is full. Wide integers keep a long
    // range from overflowing.
    const long long span = static_cast<long long>(m_upper) - m_lower;
    const int percent = span == 0 ? 100 : static_cast<int>((static_cast<long long>(position) - m_lower) * 100 / span);
    const CString text = CString::Formatted("%d%c", percent == 100 ? percent : percent % 100, '%');
    if (GetDlgItemText(IDC_PROGRESS_PERCENT) != text)
        SetDlgItemText(IDC_PROGRESS_PERCENT, text);
}
