#include "BarTestSupport.h"
#include "model/ViewMode.h"

#include <QRect>

void FillReferenceLists(CPlandoraDoc &doc)
{
    for (const char *code : {"A", "B", "C"}) {
        CServiceCenter center;
        center.cwoc = code;
        center.dsca = CString("Centre ") + code;
        doc.m_serviceCenters.AddTail(center);
        CServiceArea area;
        area.csar = code;
        area.dsca = CString("Area ") + code;
        doc.m_serviceAreas.AddTail(area);
        CSkill skill;
        skill.code = code;
        skill.description = CString("Skill ") + code;
        doc.m_skills.AddTail(skill);
    }
    for (int n = 1; n <= 3; ++n) {
        CConfiguration configuration;
        configuration.ccfg = CString::Formatted("CFG%d", n);
        configuration.dsca = CString::Formatted("Configuration %d", n);
        doc.m_configurations.AddTail(configuration);
    }
    for (const char *code : {"WORK", "HOLI", "ABS"}) {
        CAvailabilityType type;
        type.code = code;
        type.description = CString("Type ") + code;
        doc.m_availabilityTypes.AddTail(type);
    }
    doc.m_settings.seco = "DEMO";
    CUserSettings other;
    other.seco = "OTHER";
    doc.m_settingsList.AddSettings(doc.m_settings);
    doc.m_settingsList.AddSettings(other);
}

void RefillFor(CSelectionBar &bar, ViewMode mode)
{
    switch (mode) {
    case ViewMode::OrdersByEngineer:
        bar.ShowForOrdersByEngineer();
        break;
    case ViewMode::OrdersByConfiguration:
        bar.ShowForOrdersByConfiguration();
        break;
    case ViewMode::ActivitiesByEngineer:
        bar.ShowForActivitiesByEngineer();
        break;
    case ViewMode::ActivitiesByObject:
        bar.ShowForActivitiesByObject();
        break;
    case ViewMode::PlannedActivitiesByConfiguration:
        bar.ShowForPlannedByConfiguration();
        break;
    case ViewMode::PlannedActivitiesByObject:
        bar.ShowForPlannedByObject();
        break;
    default:
        bar.ShowForActivitiesByOrder();
        break;
    }
}

void BarTest::SetUp()
{
    m_boxes = std::make_shared<CScriptedMessageBox>();
    CMessageBoxService::Install(m_boxes);
    ASSERT_TRUE(m_host.Create(nullptr, 0, QRect(0, 0, 1200, 80)));
}

void BarTest::TearDown()
{
    CMessageBoxService::Install(nullptr);
}
