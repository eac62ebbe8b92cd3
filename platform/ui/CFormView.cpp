#include "platform/ui/CFormView.h"

#include "platform/ui/CDialogTemplate.h"
#include "platform/ui/CResources.h"

#include <QWidget>

QWidget *CFormView::CreateWidget(QWidget *parent)
{
    auto *form = new QWidget(parent);
    if (const CDialogTemplate *formTemplate = CResources::Instance().FindDialog(m_templateId)) {
        if (formTemplate->size.IsValid())
            form->resize(formTemplate->PixelSize(form->font()));
        formTemplate->CreateControls(form);
    }
    return form;
}

void CFormView::OnInitialUpdate()
{
    UpdateData(false);
}
