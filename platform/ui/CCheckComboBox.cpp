#include "platform/ui/CCheckComboBox.h"

#include "platform/ui/CCheckComboWidget.h"
#include "platform/ui/CDialogTemplate.h"
#include "platform/ui/QtText.h"

#include <QAbstractItemView>

#include <algorithm>

void CCheckComboBox::RegisterControlClass()
{
    CDialogTemplate::RegisterCustomControl(kCheckComboBoxClassName, [](QWidget *parent) -> QWidget * {
        return new CCheckComboWidget(parent);
    });
}

QWidget *CCheckComboBox::CreateWidget(QWidget *parent)
{
    return new CCheckComboWidget(parent);
}

CCheckComboWidget *CCheckComboBox::Widget() const
{
    return dynamic_cast<CCheckComboWidget *>(GetWidget());
}

int CCheckComboBox::GetCheck(int index) const
{
    CCheckComboWidget *combo = Widget();
    if (!combo || index < 0 || index >= combo->count())
        return CB_ERR;
    return combo->IsChecked(index) ? 1 : 0;
}

int CCheckComboBox::SetCheck(int index, bool check)
{
    CCheckComboWidget *combo = Widget();
    return combo && combo->SetChecked(index, check) ? 0 : CB_ERR;
}

int CCheckComboBox::SetDroppedWidth(int width)
{
    CCheckComboWidget *combo = Widget();
    if (!combo || width < 0)
        return CB_ERR;
    combo->view()->setMinimumWidth(width);
    return GetDroppedWidth();
}

int CCheckComboBox::GetDroppedWidth() const
{
    CCheckComboWidget *combo = Widget();
    if (!combo)
        return CB_ERR;
    return std::max(combo->width(), combo->view()->minimumWidth());
}

CString CCheckComboBox::GetCheckedText() const
{
    CCheckComboWidget *combo = Widget();
    return combo ? ToCString(combo->CheckedText()) : CString();
}
