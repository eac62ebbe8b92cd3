// The selection bar refilled for orders by engineer with 500 service centres (every fifth
// one checked), 20 areas and 20 skills, followed by one close-up of the centres. The floor
// puts the same item texts and check marks into three bare check combo widgets directly
// and joins the checked codes once. Target: the refill and close-up under 10 ms.
#include "bench/support/RunObjects.h"
#include "document/CPlandoraDoc.h"
#include "platform/ui/CCheckComboWidget.h"
#include "res/Resource.h"
#include "res/Resources.h"
#include "shell/CSelectionBar.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kCenters = 500;
constexpr int kAreas = 20;
constexpr int kSkills = 20;

struct BarWorld
{
    BarWorld()
    {
        RegisterResources();
        for (int i = 0; i < kCenters; ++i) {
            CServiceCenter center;
            center.cwoc = CString::Formatted("SC%03d", i);
            center.dsca = CString::Formatted("Service centre number %d", i);
            doc.m_serviceCenters.AddTail(center);
            if (i % 5 == 0)
                doc.m_settings.scse += "^" + center.cwoc;
        }
        for (int i = 0; i < kAreas; ++i) {
            CServiceArea area;
            area.csar = CString::Formatted("AR%02d", i);
            area.dsca = CString::Formatted("Area %d", i);
            doc.m_serviceAreas.AddTail(area);
        }
        for (int i = 0; i < kSkills; ++i) {
            CSkill skill;
            skill.code = CString::Formatted("SK%02d", i);
            skill.description = CString::Formatted("Skill %d", i);
            doc.m_skills.AddTail(skill);
        }
        doc.m_settings.sase = "^^AR03";
        doc.m_settings.skse = "^SK07";
        doc.m_settings.seco = "BENCH";
        host.Create(nullptr, 0, QRect(0, 0, 1200, 80));
        created = bar.Create(&host, IDD_SELECTION_BAR, CBRS_ALIGN_TOP, AFX_IDW_DIALOGBAR);
        bar.SetDocument(&doc);
    }

    CPlandoraDoc doc{CPlandoraDoc::NoStartup{}};
    CWnd host;
    CSelectionBar bar;
    bool created = false;
};

BarWorld &World()
{
    return RunObject<BarWorld>();
}

void BM_SelectionBarRefill500CentresAndCloseUp(benchmark::State &state)
{
    BarWorld &world = World();
    if (!world.created) {
        state.SkipWithError("the selection bar could not be created");
        return;
    }
    const CString selected = world.doc.m_settings.scse;
    for (auto _ : state) {
        world.bar.ShowForOrdersByEngineer();
        world.bar.OnCloseUpServiceCenters();
    }
    if (world.doc.m_settings.scse != selected)
        state.SkipWithError("the close-up did not write back the selection it was filled with");
}
BENCHMARK(BM_SelectionBarRefill500CentresAndCloseUp)->Unit(benchmark::kMillisecond);

// The floor: the same texts and marks straight into bare widgets.
void BM_FloorFillCheckCombosDirectly(benchmark::State &state)
{
    QWidget parent;
    CCheckComboWidget centres(&parent);
    CCheckComboWidget areas(&parent);
    CCheckComboWidget skills(&parent);
    struct Item
    {
        QString code;
        QString text;
    };
    auto items = [](const char *code, const char *text, int count) {
        std::vector<Item> list;
        for (int i = 0; i < count; ++i)
            list.push_back({QString::asprintf(code, i), QString::asprintf(text, i)});
        return list;
    };
    const std::vector<Item> centreItems = items("SC%03d", "[SC%03d] - Service centre number", kCenters);
    const std::vector<Item> areaItems = items("AR%02d", "[AR%02d] - Area", kAreas);
    const std::vector<Item> skillItems = items("SK%02d", "[SK%02d] - Skill", kSkills);
    for (auto _ : state) {
        for (CCheckComboWidget *combo : {&centres, &areas, &skills})
            combo->clear();
        for (const Item &item : centreItems)
            centres.addItem(item.text);
        areas.addItem("[ ] - ");
        for (const Item &item : areaItems)
            areas.addItem(item.text);
        skills.addItem("[ ] - ");
        for (const Item &item : skillItems)
            skills.addItem(item.text);
        for (int i = 0; i < kCenters; i += 5)
            centres.SetChecked(i, true);
        areas.SetChecked(0, true);
        areas.SetChecked(4, true);
        skills.SetChecked(8, true);
        QString written;
        for (int i = 0; i < kCenters; ++i) {
            if (centres.IsChecked(i))
                written += "^" + centreItems[static_cast<std::size_t>(i)].code;
        }
        benchmark::DoNotOptimize(written);
    }
}
BENCHMARK(BM_FloorFillCheckCombosDirectly)->Unit(benchmark::kMillisecond);

} // namespace
