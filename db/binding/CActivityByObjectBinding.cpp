#include "db/binding/CActivityByObjectBinding.h"

// Text limits are in characters.
CActivityByObjectBinding::CActivityByObjectBinding()
{
    BindFlag(54, blyn.value, blyn.status);
    BindFlag(55, emer.value, emer.status);
    BindText(56, lcad.value, 9, lcad.status);
    BindText(57, stna.value, 35, stna.status);
    BindText(58, orderConfiguration.value, 8, orderConfiguration.status);
    BindText(59, cadr.value, 9, cadr.status);
    BindText(60, cdel.value, 9, cdel.status);
    BindAddress(61, objectAddress);
    BindAddress(66, configurationAddress);
    BindAddress(71, locationAddress);
}
