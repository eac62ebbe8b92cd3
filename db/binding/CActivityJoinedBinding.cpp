#include "db/binding/CActivityJoinedBinding.h"

// Text limits are in characters.
CActivityJoinedBinding::CActivityJoinedBinding()
{
    BindFlag(54, blyn.value, blyn.status);
    BindFlag(55, emer.value, emer.status);
    BindText(56, lcad.value, 9, lcad.status);
    BindText(57, stna.value, 35, stna.status);
    BindText(58, orderConfiguration.value, 8, orderConfiguration.status);
    BindText(59, tecaName.value, 35, tecaName.status);
    BindText(60, tecbName.value, 35, tecbName.status);
    BindText(61, tecrName.value, 35, tecrName.status);
    BindText(62, objectEngineerName.value, 35, objectEngineerName.status);
    BindText(63, configurationDescription.value, 50, configurationDescription.status);
    BindText(64, objectDescription.value, 30, objectDescription.status);
    BindAddress(65, objectAddress);
    BindAddress(70, configurationAddress);
    BindAddress(75, locationAddress);
}
