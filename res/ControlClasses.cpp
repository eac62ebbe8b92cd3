#include "res/Resources.h"

#include "platform/ui/CCheckComboBox.h"
#include "platform/ui/CListCtrl.h"

// The control classes that dialog templates name (report lists, check combo boxes).
void RegisterControlClasses()
{
    CListCtrl::RegisterControlClass();
    CCheckComboBox::RegisterControlClass();
}
