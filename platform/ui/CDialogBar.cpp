#include "platform/ui/CDialogBar.h"

#include "platform/ui/CDialogTemplate.h"
#include "platform/ui/CResources.h"
#include "platform/ui/DialogUnits.h"

bool CDialogBar::Create(CWnd *parent, int templateId, unsigned /*style*/, int id)
{
    const CDialogTemplate *dialogTemplate = CResources::Instance().FindDialog(templateId);
    if (!dialogTemplate || IsWindow())
        return false;
    if (!CWnd::Create(parent, id))
        return false;
    m_templateId = templateId;
    QWidget *bar = GetWidget();
    if (dialogTemplate->size.IsValid())
        bar->setFixedSize(DialogUnits(bar->font()).ToPixels(dialogTemplate->size));
    dialogTemplate->CreateControls(bar);
    if (!OnInitDialog()) {
        DestroyWindow();
        m_templateId = 0;
        return false;
    }
    return true;
}

bool CDialogBar::OnInitDialog()
{
    UpdateData(false);
    return true;
}

CWnd *CDialogBar::Frame() const
{
    CWnd *top = GetTopLevelParent();
    return top != this ? top : nullptr;
}

bool CDialogBar::OnCommand(int id)
{
    if (CWnd::OnCommand(id))
        return true;
    CWnd *frame = Frame();
    return frame && frame->OnCommand(id);
}

bool CDialogBar::OnNotify(int id, int code)
{
    if (CWnd::OnNotify(id, code))
        return true;
    CWnd *frame = Frame();
    return frame && frame->OnNotify(id, code);
}
