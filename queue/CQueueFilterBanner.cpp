#include "queue/CQueueFilterBanner.h"

#include "platform/ui/CResources.h"
#include "platform/ui/QtText.h"
#include "res/Resource.h"

#include <QLabel>

void CQueueFilterBanner::Create(QWidget *parent)
{
    m_label = new QLabel(parent);
    m_label->setObjectName("queueFilterBanner");
    m_label->setAutoFillBackground(true);
    m_label->setBackgroundRole(QPalette::ToolTipBase);
    m_label->setForegroundRole(QPalette::ToolTipText);
    m_label->setContentsMargins(6, 2, 6, 2);
    m_label->hide();
}

void CQueueFilterBanner::Show(const CString &filterName)
{
    if (!m_label)
        return;
    if (filterName.IsEmpty()) {
        m_label->hide();
        return;
    }
    CString text;
    text.Format(AfxLoadString(IDS_QUEUE_FILTER_APPLIED).GetString(), filterName.GetString());
    m_label->setText(ToQString(text));
    m_label->show();
}

bool CQueueFilterBanner::IsShown() const
{
    return m_label && !m_label->isHidden();
}

CString CQueueFilterBanner::GetText() const
{
    return m_label && IsShown() ? ToCString(m_label->text()) : CString();
}

int CQueueFilterBanner::Place(int width)
{
    if (!IsShown())
        return 0;
    const int height = m_label->sizeHint().height();
    m_label->setGeometry(0, 0, width, height);
    return height;
}
