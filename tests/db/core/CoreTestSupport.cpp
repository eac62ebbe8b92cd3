#include "CoreTestSupport.h"

#include "model/CUserSettings.h"

CUserSettings Selection(const char *centres, const char *areas, const char *skills, const char *types,
                        unsigned char allSkills)
{
    CUserSettings settings;
    settings.scse = centres;
    settings.sase = areas;
    settings.skse = skills;
    settings.avse = types;
    settings.alsk = allSkills;
    return settings;
}

void CoreEngineTest::BreakConnection()
{
    m_access.Connection().Close();
}
