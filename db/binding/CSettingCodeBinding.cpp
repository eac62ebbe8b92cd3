#include "db/binding/CSettingCodeBinding.h"

CSettingCodeBinding::CSettingCodeBinding()
{
    BindText(1, seco, 10, secoStatus);
}
