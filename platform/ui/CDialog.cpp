#include "platform/ui/CDialog.h"

#include "platform/ui/CDialogTemplate.h"
#include "platform/ui/CResources.h"
#include "platform/ui/CWinApp.h"

#include <QDialog>
#include <QWindow>

// The Qt side of a CDialog: Escape reaches the dialog's OnCancel.
class CDialogWindow : public QDialog
{
public:
    using QDialog::QDialog;

    void reject() override
    {
        if (auto *dialog = dynamic_cast<CDialog *>(CWnd::FromWidget(this))) {
            dialog->HandleReject();
            return;
        }
        QDialog::reject();
    }
};

namespace {

CDialog::ModalHook g_modalHook;

} // namespace

void CDialog::SetModalHook(ModalHook hook)
{
    g_modalHook = std::move(hook);
}

CDialog::CDialog(int templateId, CWnd *parent) : m_templateId(templateId), m_pParentWnd(parent)
{
}

CDialog::~CDialog() = default;

QWidget *CDialog::BuildWindow(const CDialogTemplate &dialogTemplate, QWidget *parent)
{
    auto *window = new CDialogWindow(parent);
    window->setWindowTitle(QString::fromUtf8(dialogTemplate.caption ? dialogTemplate.caption : ""));
    if (dialogTemplate.size.isValid())
        window->setFixedSize(dialogTemplate.size);
    dialogTemplate.CreateControls(window);
    return window;
}

int CDialog::DoModal()
{
    const CDialogTemplate *dialogTemplate = CResources::Instance().FindDialog(m_templateId);
    if (!dialogTemplate || IsWindow())
        return -1;
    CWnd *parent = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
    QWidget *parentWidget = parent && parent->IsWindow() ? parent->GetWidget()->window() : nullptr;
    auto *window = static_cast<QDialog *>(BuildWindow(*dialogTemplate, parentWidget));
    Attach(window, true);
    m_ended = false;
    m_result = IDCANCEL;
    OnInitDialog();
    // A dialog that ended itself while it initialised is not shown at all.
    if (IsWindow() && !m_ended) {
        if (const ModalHook hook = g_modalHook)
            hook(*this);
        window->exec();
    }
    DestroyWindow();
    return m_result;
}

bool CDialog::Create(int templateId, CWnd *parent)
{
    CWnd *owner = parent ? parent : AfxGetMainWnd();
    return CreateModeless(templateId, owner, owner);
}

bool CDialog::CreateModeless(int templateId, CWnd *qtParent, CWnd *owner)
{
    m_templateId = templateId;
    const CDialogTemplate *dialogTemplate = CResources::Instance().FindDialog(templateId);
    if (!dialogTemplate || IsWindow())
        return false;
    QWidget *parentWidget = qtParent && qtParent->IsWindow() ? qtParent->GetWidget()->window() : nullptr;
    QWidget *window = BuildWindow(*dialogTemplate, parentWidget);
    Attach(window, true);
    SetOwner(owner);
    if (owner && owner->IsWindow()) {
        QWidget *ownerWindow = owner->GetWidget()->window();
        window->winId();
        if (window->windowHandle() && ownerWindow->windowHandle())
            window->windowHandle()->setTransientParent(ownerWindow->windowHandle());
    }
    OnInitDialog();
    if (!IsWindow())
        return false;
    CenterWindow(owner);
    window->show();
    return true;
}

void CDialog::EndDialog(int result)
{
    m_result = result;
    m_ended = true;
    if (auto *window = qobject_cast<QDialog *>(GetWidget()))
        window->done(result);
}

bool CDialog::OnInitDialog()
{
    UpdateData(false);
    return true;
}

void CDialog::OnOK()
{
    if (!UpdateData(true))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

bool CDialog::OnCommand(int id)
{
    if (CWnd::OnCommand(id))
        return true;
    if (id == IDOK) {
        OnOK();
        return true;
    }
    if (id == IDCANCEL) {
        OnCancel();
        return true;
    }
    return false;
}

void CDialog::OnClose()
{
    OnCancel();
}
