#include "db/binding/COrderJoinedBinding.h"

// Text limits are in characters. The address columns have the same limits in
// every binding that reads tccom130 (namc: 36 characters).
COrderJoinedBinding::COrderJoinedBinding()
{
    BindText(68, nama.value, 35, nama.status);
    BindText(69, namc.value, 36, namc.status);
    BindText(70, hono.value, 10, hono.status);
    BindText(71, name.value, 30, name.status);
    BindText(72, pstc.value, 10, pstc.status);
    BindText(74, tecaName.value, 35, tecaName.status);
    BindText(75, tecbName.value, 35, tecbName.status);
    BindText(76, tecrName.value, 35, tecrName.status);
    BindText(77, objectEngineerName.value, 35, objectEngineerName.status);
    BindText(78, configurationDescription.value, 50, configurationDescription.status);
}
