#include "platform/ui/CPropertyPage.h"

#include "platform/ui/CDialogTemplate.h"
#include "platform/ui/CPropertySheet.h"
#include "platform/ui/CResources.h"

#include <QWidget>

CPropertyPage::CPropertyPage(int templateId) : CDialog(templateId)
{
}

CString CPropertyPage::GetTitle() const
{
    const CDialogTemplate *dialogTemplate = CResources::Instance().FindDialog(m_templateId);
    return dialogTemplate && dialogTemplate->caption ? CString(dialogTemplate->caption) : CString();
}

bool CPropertyPage::CreatePage(CPropertySheet *sheet, QWidget *parent)
{
    if (IsWindow())
        return true;
    const CDialogTemplate *dialogTemplate = CResources::Instance().FindDialog(m_templateId);
    if (!dialogTemplate || !parent)
        return false;
    m_sheet = sheet;
    auto *page = new QWidget(parent);
    if (dialogTemplate->size.IsValid())
        page->setFixedSize(dialogTemplate->PixelSize(page->font()));
    dialogTemplate->CreateControls(page);
    // A page first shown after the sheet opened is created inside a visible holder, where a
    // new child stays hidden until shown.
    page->show();
    Attach(page, true);
    OnInitDialog();
    return true;
}

void CPropertyPage::SetModified(bool changed)
{
    m_modified = changed;
    if (m_sheet)
        m_sheet->UpdateApplyButton();
}

bool CPropertyPage::OnSetActive()
{
    return true;
}

bool CPropertyPage::OnKillActive()
{
    return UpdateData(true);
}

void CPropertyPage::OnOK()
{
}

void CPropertyPage::OnCancel()
{
}
