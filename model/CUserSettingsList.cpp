#include "model/CUserSettingsList.h"

void CUserSettingsList::AddSettings(const CUserSettings &settings)
{
    AddTail(settings);
}

void CUserSettingsList::RemoveSettings(CUserSettings settings)
{
    const POSITION pos = FindPosition(settings);
    if (pos)
        RemoveAt(pos);
}

int CUserSettingsList::FindSettings(CUserSettings &probe)
{
    const CString seco = probe.seco;
    return FindWithCursor(probe, [&seco](const CUserSettings &element) { return element.seco == seco; });
}

POSITION CUserSettingsList::FindPosition(CUserSettings settings, POSITION start) const
{
    return FindPositionIf([&settings](const CUserSettings &element) { return element.IsSameCode(settings); }, start);
}
