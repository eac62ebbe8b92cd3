#pragma once

#include "platform/ui/CDataExchange.h"
#include "platform/ui/CView.h"

// A view whose face is a dialog template: its controls report to the view like a
// dialog's, and data exchange works as in a dialog.
class CFormView : public CView
{
public:
    explicit CFormView(int templateId) : m_templateId(templateId) {}

    int GetTemplateId() const { return m_templateId; }

    // Default: fills the controls from the members (UpdateData(false)).
    void OnInitialUpdate() override;

protected:
    // A plain widget holding the template's controls (an empty one without template).
    QWidget *CreateWidget(QWidget *parent) override;

    int m_templateId;
};
